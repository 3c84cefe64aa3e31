#pragma once
// Runs the event loop until the condition holds or the time is up, and says whether it holds. It
// sleeps between events; a timer of its own wakes it when no other timer runs any more (after a
// failure, say), so that it ends at its time instead of waiting for good.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

template <typename Condition>
bool RunUntil(Condition condition, int timeoutMs) {
  QTimer wake;
  wake.start(50);
  QElapsedTimer clock;
  clock.start();
  while (!condition() && clock.elapsed() < timeoutMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  return condition();
}

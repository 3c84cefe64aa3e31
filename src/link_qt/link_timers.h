#pragma once
// The session's three timers as QTimers (Timer1 1000 ms scan, Timer2 100 ms stepper, HoldTimer
// 20 ms supervision), each calling its tick function, and the session's posted prompt. Whoever runs
// the session owns one: the link driver, or a run without a window. HoldTimer sleeps through
// the ticks that would only count (HoldQuietTicks) and hands them over in one go.

#include <QElapsedTimer>
#include <QObject>

#include "link_session.h"

class DeviceSession;
class QTimer;

class LinkTimers : public QObject {
  Q_OBJECT
 public:
  LinkTimers(DeviceSession& session, QObject* parent = nullptr);
  void Set(LinkTimer timer, bool on);
  // LinkPrompt once the event loop is back, after the event being handled.
  void PostPrompt();
  // The supervision ticks within 20 ms, the quiet ticks since its last one counted.
  void WakeHold();

 private:
  QTimer* Hold() const;
  void PlanHold(int ticks);
  void HoldTimeout();

  DeviceSession& session_;
  QTimer* timers_[3] = {};  // indexed by LinkTimer
  int holdTicks_ = 1;       // the supervision ticks the running HoldTimer interval stands for
  QElapsedTimer holdSince_;
};

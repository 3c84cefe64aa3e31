#include "quit_signals.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <windows.h>

namespace {

// Read on the UI thread only: the console's handler runs on a thread of its own and only posts there.
QPointer<QWidget> quitWindow;

BOOL WINAPI OnConsoleControl(DWORD event) {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { QuitOnRequest(quitWindow); }, Qt::QueuedConnection);
  // When its console closes (or the user logs off, or the system shuts down) Windows ends the process
  // as soon as this returns: waiting here gives the window's close handling its time. The process
  // ends when the application leaves its event loop, or when the system's grace time is up.
  if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) Sleep(INFINITE);
  return TRUE;
}

}  // namespace

void InstallQuitSignals(QWidget* mainWindow) {
  quitWindow = mainWindow;
  // Taken out first, so a second call does not leave the handler installed twice.
  SetConsoleCtrlHandler(OnConsoleControl, FALSE);
  SetConsoleCtrlHandler(OnConsoleControl, TRUE);
}

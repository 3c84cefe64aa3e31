#include "quit_signals.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The signal handler may only write to a descriptor; the notifier reads it on the UI thread.
int quitPipe[2] = {-1, -1};

void OnQuitSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(quitPipe[0], &byte, 1);
  errno = saved;
}

// Both ends close on exec and never block. Set one by one: not every system takes them as flags of
// socketpair (macOS does not).
bool MakeQuitPipe() {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, quitPipe) != 0) return false;
  for (const int end : quitPipe) {
    ::fcntl(end, F_SETFD, FD_CLOEXEC);
    ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
  }
  return true;
}

}  // namespace

void InstallQuitSignals(QWidget* mainWindow) {
  if (quitPipe[0] < 0 && !MakeQuitPipe()) return;
  // Owned by the application, so that a signal after the window is gone still quits.
  static QPointer<QSocketNotifier> notifier;
  delete notifier;
  notifier = new QSocketNotifier(quitPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
  QPointer<QWidget> window(mainWindow);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [window] {
    char bytes[16];
    while (::read(quitPipe[1], bytes, sizeof bytes) > 0) {}
    QuitOnRequest(window);
  });

  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

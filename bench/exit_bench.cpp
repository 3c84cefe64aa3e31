// Times how long dsp-panel --demo takes to end once asked to close, over repeated runs. SIGTERM
// closes the window as its close button does (the goodbye frame to a connected device included),
// so the time runs from the request to the end of the process: the close handling, the teardown
// of the window and the link, and the stop of the built-in virtual device.
//
// Cases: connected and idle; in the middle of the connect download; and with the virtual device's
// process stopped (SIGSTOP), as a device process that cannot answer its stop request would be.
//
// Usage: exit_bench [runs [panel]]   (default 5 runs of the panel built beside it, on the offscreen
// platform; another build of the panel may be named to compare)

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Case {
  const char* name;
  int closeAfterMs;  // how long the panel runs before it is asked to close
  bool stopSimulator;
};

constexpr Case Cases[] = {
    {"connected, idle", 6000, false},
    {"during the connect download", 1500, false},
    {"virtual device stopped", 6000, true},
};

// The child processes of a process, from /proc.
std::vector<qint64> ChildrenOf(qint64 parent) {
  std::vector<qint64> children;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool number = false;
    const qint64 pid = entry.toLongLong(&number);
    if (!number) continue;
    std::ifstream stat("/proc/" + entry.toStdString() + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    long long ppid = 0;
    if (std::sscanf(line.c_str() + close + 1, " %c %lld", &state, &ppid) == 2 && ppid == parent)
      children.push_back(pid);
  }
  return children;
}

// Milliseconds from the close request to the end of the process; negative when it failed to run.
double TimeOneExit(const Case& c, const QString& program) {
  QProcess panel;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  panel.setProcessEnvironment(environment);
  panel.setProcessChannelMode(QProcess::ForwardedChannels);
  panel.start(program, {QStringLiteral("--demo")});
  if (!panel.waitForStarted(5000)) return -1;
  QThread::msleep(static_cast<unsigned long>(c.closeAfterMs));
  std::vector<qint64> simulators = ChildrenOf(panel.processId());
  if (c.stopSimulator)
    for (const qint64 pid : simulators) ::kill(static_cast<pid_t>(pid), SIGSTOP);
  QElapsedTimer clock;
  clock.start();
  ::kill(static_cast<pid_t>(panel.processId()), SIGTERM);
  if (!panel.waitForFinished(10000)) return -1;
  const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  for (const qint64 pid : simulators) ::kill(static_cast<pid_t>(pid), SIGCONT);  // one left behind ends now
  return ms;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const QString program = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(DSP_PANEL_PROGRAM);
  std::printf("%-30s %8s %8s %8s   (ms from the close request to the end of the process, %d runs)\n", "case", "min",
              "median", "max", runs);
  for (const Case& c : Cases) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
      const double ms = TimeOneExit(c, program);
      if (ms >= 0) times.push_back(ms);
    }
    if (times.empty()) {
      std::printf("%-30s did not run\n", c.name);
      continue;
    }
    std::sort(times.begin(), times.end());
    std::printf("%-30s %8.1f %8.1f %8.1f\n", c.name, times.front(), times[times.size() / 2], times.back());
  }
  return 0;
}

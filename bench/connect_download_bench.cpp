// Times the link's transfers against the line: dsp-device-sim paces its replies at 57600 baud on a
// pseudo-terminal, and the panel's own waits are what the times add beyond the wire.
//
// Each run starts a fresh simulator and measures, in wall time:
// - connect: from Connect to "Device is Connected" (the scan's hello, then the whole download);
// - download: from "Linking..." to "Device is Connected", with the bytes that crossed the line
//   meanwhile (both directions, 10 bits a byte); its ratio to their wire time is the panel's
//   overhead (1 would be a panel that never waits);
// - reload: from a preset recall to "Device is Connected" again;
// - backup and restore: `dsp-panel --backup FILE` and `--restore FILE` as programs, start to end.
//
// Usage: connect_download_bench [runs] [--paced-link]   (default 5 runs; offscreen by default)

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "com_port.h"
#include "device_session.h"
#include "link_session.h"
#include "link_texts.h"
#include "param_image.h"
#include "receiver.h"
#include "send_state.h"
#include "senders.h"
#include "system_addresses.h"
#include "link_driver.h"

namespace {

constexpr double WireMsPerByte = 10.0 * 1000.0 / 57600.0;
constexpr int TransferLimitMs = 30000;
constexpr int RecalledSlot = 1;

// Passes everything through to the real port and counts the bytes while counting is on.
class CountingPort : public ComPort {
 public:
  explicit CountingPort(ComPort& port) : port_(port) {}
  bool Open(const std::string& name) override { return port_.Open(name); }
  void Close() override { port_.Close(); }
  bool IsOpen() const override { return port_.IsOpen(); }
  bool Write(const std::uint8_t* data, std::size_t size) override {
    if (counting) bytes += size;
    return port_.Write(data, size);
  }
  std::size_t BytesAvailable() const override { return port_.BytesAvailable(); }
  std::size_t Read(std::uint8_t* out, std::size_t max) override {
    const std::size_t got = port_.Read(out, max);
    if (counting) bytes += got;
    return got;
  }

  bool counting = false;
  std::size_t bytes = 0;

 private:
  ComPort& port_;
};

// Stands in for the main window: notes when the status texts change.
class TimingWindow : public LinkWindow {
 public:
  void SelectLinkButton(bool) override {}
  void ImageReloaded() override {}
  void ShowMainWindow() override {}
  void RebuildPresetList() override {}
  void ShowLinkTexts() override {
    if (session->texts.LinkLabel == "Linking..." && linkingMs < 0) {
      linkingMs = Now();
      port->counting = true;
    } else if (session->texts.LinkLabel == "Device is Connected" && !connected) {
      connectedMs = Now();
      port->counting = false;
      connected = true;
    }
  }
  double Now() const { return clock.nsecsElapsed() / 1e6; }
  bool Await() const {
    QElapsedTimer limit;
    limit.start();
    while (!connected && limit.elapsed() < TransferLimitMs)
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return connected;
  }

  const DeviceSession* session = nullptr;
  CountingPort* port = nullptr;
  QElapsedTimer clock;
  double linkingMs = -1;
  double connectedMs = 0;
  bool connected = false;
};

struct RunResult {
  bool ok = false;
  double connectMs = 0;
  double downloadMs = 0;
  double wireMs = 0;
  double reloadMs = 0;
  double backupMs = 0;
  double restoreMs = 0;
};

QString StartSimulator(QProcess& sim) {
  sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  sim.start(QStringLiteral(DSP_DEVICE_SIM_PATH), {});
  if (!sim.waitForStarted(5000)) return {};
  while (!sim.canReadLine())
    if (!sim.waitForReadyRead(5000)) return {};
  return QString::fromLocal8Bit(sim.readLine()).trimmed();
}

// dsp-panel run without a window; its wall time in ms, or -1 when it failed.
double TimePanel(const QStringList& arguments) {
  QProcess panel;
  panel.setProcessChannelMode(QProcess::ForwardedOutputChannel);
  panel.setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer clock;
  clock.start();
  panel.start(QStringLiteral(DSP_PANEL_PROGRAM), arguments);
  if (!panel.waitForFinished(TransferLimitMs) || panel.exitCode() != 0) return -1;
  return clock.nsecsElapsed() / 1e6;
}

RunResult RunOnce(bool paced) {
  RunResult result;
  QProcess sim;
  const QString path = StartSimulator(sim);
  if (path.isEmpty()) return result;

  SessionOptions options;
  options.pacedLink = paced;
  LinkDriver form(options);
  DeviceSession& session = form.Session();
  form.SetFixedPorts({path.toStdString()});
  CountingPort counting(form.Port());
  session.port = &counting;
  TimingWindow window;
  window.session = &session;
  window.port = &counting;
  form.SetLinkWindow(&window);

  window.clock.start();
  LinkConnect(session);
  bool ok = window.Await();
  result.connectMs = window.connectedMs;
  result.downloadMs = window.connectedMs - window.linkingMs;
  result.wireMs = counting.bytes * WireMsPerByte;

  if (ok) {
    window.connected = false;
    const double recallMs = window.Now();
    WriteParam(session, PresetRecallAddress, RecalledSlot);
    ok = window.Await();
    result.reloadMs = window.connectedMs - recallMs;
  }
  SayGoodbyeIfConnected(session);
  form.SetLinkWindow(nullptr);
  session.port = &form.Port();
  form.Port().Close();

  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("bench.Nddt"));
  QStringList common{QStringLiteral("--port"), path};
  if (paced) common << QStringLiteral("--paced-link");
  if (ok) result.backupMs = TimePanel(QStringList{QStringLiteral("--backup"), file} + common);
  if (ok && result.backupMs >= 0) result.restoreMs = TimePanel(QStringList{QStringLiteral("--restore"), file} + common);
  result.ok = ok && result.backupMs >= 0 && result.restoreMs >= 0;
  sim.terminate();
  sim.waitForFinished(3000);
  return result;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  int runs = 5;
  bool paced = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--paced-link") == 0)
      paced = true;
    else
      runs = std::max(1, std::atoi(argv[i]));
  }

  std::printf("%-4s %10s %11s %8s %9s %9s %9s %10s %10s\n", "run", "connect ms", "download ms", "wire ms", "dl/wire",
              "conn/wire", "reload ms", "backup ms", "restore ms");
  std::vector<double> connect, download, ratio, reload, backup, restore;
  for (int run = 1; run <= runs; ++run) {
    const RunResult r = RunOnce(paced);
    if (!r.ok) {
      std::printf("%-4d a transfer or a run of dsp-panel did not finish\n", run);
      return 1;
    }
    std::printf("%-4d %10.1f %11.1f %8.1f %9.2f %9.2f %9.1f %10.1f %10.1f\n", run, r.connectMs, r.downloadMs, r.wireMs,
                r.downloadMs / r.wireMs, r.connectMs / r.wireMs, r.reloadMs, r.backupMs, r.restoreMs);
    connect.push_back(r.connectMs);
    download.push_back(r.downloadMs);
    ratio.push_back(r.downloadMs / r.wireMs);
    reload.push_back(r.reloadMs);
    backup.push_back(r.backupMs);
    restore.push_back(r.restoreMs);
  }
  std::printf(
      "median: connect %.1f ms, download %.1f ms (%.2f x its wire time), reload %.1f ms, backup %.1f ms, "
      "restore %.1f ms\n",
      Median(connect), Median(download), Median(ratio), Median(reload), Median(backup), Median(restore));
  return 0;
}

/*
 * Serves one or more devices over the network with no window: RunServe makes one ServedLink per
 * --port, each owning its own LinkDriver and a HeadlessView in place of the window, and registers
 * each session with a single DeviceServer in the order given. Once the server starts, every link
 * that is idle, failed or lost and not held down by a client is connected, and this repeats every
 * few seconds until the event loop ends. Then each connected device is said goodbye to.
 * ServerOptionsOf and SayServing also serve the window's own --serve path.
 */
#include "serve_run.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device_server.h"
#include "headless_view.h"
#include "link_driver.h"
#include "quit_signals.h"
#include "server_token.h"
#include "tls_files.h"
#include "ui_text.h"

namespace {

// How often a device that could not be reached, or whose link was given up, is looked for again.
constexpr int RetryIntervalMs = 5000;

void Report(const std::string& text) { std::fprintf(stderr, "%s%s\n", MessagePrefix, text.c_str()); }

// One served device: its driver, and in place of a window the view rebuilt after each transfer and
// a line on stderr when the device's set has been read.
class ServedLink : public LinkWindow {
 public:
  // driver_ is declared before view_, so it is built first and view_ can take its session.
  ServedLink(std::string number, const std::string& port, SessionOptions options)
      : number_(std::move(number)), port_(port), driver_(options), view_(driver_.Session()) {
    // A single fixed port means the scan never tries any other port.
    driver_.SetFixedPorts({port});
    driver_.SetLinkWindow(this);
  }
  // Detached before the members are destroyed, so the driver cannot call back into this object
  // while it is torn down.
  ~ServedLink() override { driver_.SetLinkWindow(nullptr); }

  DeviceSession& Session() { return driver_.Session(); }
  PanelLock& Lock() { return view_; }

  void SelectLinkButton(bool) override {}
  void ImageReloaded() override {
    view_.ImageReloaded();
    // Reported only when the last transfer was a download, so an upload that ends connected prints
    // nothing.
    if (Session().Phase() == SessionPhase::Connected && Session().link.TransferLast == TransferStepsDownload)
      Report(FillText(UiText("Panel", "device %1 read on %2"), {number_, port_}));
  }
  void ShowMainWindow() override {}
  void RebuildPresetList() override {}
  void ShowLinkTexts() override {}

 private:
  std::string number_;
  std::string port_;
  LinkDriver driver_;
  HeadlessView view_;
};

// Connecting and Connected are left out, so the retry timer never interrupts a link that is in
// use.
bool NeedsConnect(SessionPhase phase) {
  return phase == SessionPhase::Idle || phase == SessionPhase::Failed || phase == SessionPhase::Lost;
}

}  // namespace

bool ServerOptionsOf(const CommandLine& options, ServerOptions* serverOptions) {
  // The TLS files are loaded even for a loopback address; only the token check is skipped there.
  ParseServeAddress(options.serve, &serverOptions->address, &serverOptions->port);  // checked with the options
  if (!options.tlsCert.isEmpty()) {
    const TlsFiles tls = LoadTlsFiles(options.tlsCert, options.tlsKey);
    if (!tls.configuration) {
      Report(FillText(UiText("Panel", "no TLS for the server: %1"), {tls.error.toStdString()}));
      return false;
    }
    serverOptions->tls = tls.configuration;
  }
  if (serverOptions->address.isLoopback()) return true;
  // A kept token is looked for in the folder of the settings file.
  const QString configFolder = QFileInfo(QSettings().fileName()).absolutePath();
  const ServerToken token = LoadServerToken(options.tokenFile, configFolder);
  if (token.token.isEmpty()) {
    Report(FillText(UiText("Panel", "no token for the server: %1"), {token.error.toStdString()}));
    return false;
  }
  serverOptions->token = token.token;
  // Only a newly made token is printed, since a client cannot learn it any other way.
  if (token.generated)
    Report(FillText(UiText("Panel", "clients send the token %1 (kept in %2)"),
                    {token.token.toStdString(), token.keptIn.toStdString()}));
  return true;
}

void SayServing(const QString& serve, std::size_t devices, quint16 port, bool tls) {
  const QString host = serve.section(':', 0, -2);
  Report(FillText(UiText("Panel", "serving %1 devices on %2://%3:%4/api/v1"),
                  {std::to_string(devices), tls ? "https" : "http",
                   host.isEmpty() ? std::string("127.0.0.1") : host.toStdString(), std::to_string(port)}));
}

HeadlessExit RunServe(const CommandLine& options) {
  ServerOptions serverOptions;
  if (!ServerOptionsOf(options, &serverOptions)) return HeadlessExit::Usage;

  SessionOptions sessionOptions;
  sessionOptions.pacedLink = options.pacedLink;
  sessionOptions.reconnectLostPort = true;
  std::vector<std::unique_ptr<ServedLink>> links;
  DeviceServer server(serverOptions);
  for (const QString& port : options.ports) {
    // Numbered before the push, so the first device is "1" and the second is "2".
    links.push_back(std::make_unique<ServedLink>(std::to_string(links.size() + 1), port.toStdString(), sessionOptions));
    server.AddDevice(links.back()->Session(), port).SetPanelLock(&links.back()->Lock());
  }
  // With --log, only the first device's log is copied.
  StartLogCopy(options, links.front()->Session().log);
  QString error;
  if (!server.Start(&error)) {
    Report(FillText(UiText("Panel", "the server did not start: %1"), {error.toStdString()}));
    return HeadlessExit::Usage;
  }
  SayServing(options.serve, links.size(), server.Port(), serverOptions.tls.has_value());

  // A link a client disconnected stays down until a client connects it.
  const auto connectWaiting = [&links, &server] {
    // Index i names the same device in both lists, because devices were added to the server in the
    // order of links.
    for (std::size_t i = 0; i < links.size(); ++i)
      if (NeedsConnect(links[i]->Session().Phase()) && !server.Devices()[i]->HeldDown())
        LinkConnect(links[i]->Session());
  };
  // The first attempt runs at once rather than after the first interval.
  connectWaiting();
  QTimer retry;
  QObject::connect(&retry, &QTimer::timeout, connectWaiting);
  retry.start(RetryIntervalMs);
  InstallQuitSignals(nullptr);
  QCoreApplication::exec();
  // Runs after the event loop has returned, while every session still exists.
  for (const auto& link : links) SayGoodbyeIfConnected(link->Session());
  return HeadlessExit::Done;
}

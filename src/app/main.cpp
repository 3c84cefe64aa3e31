// dsp-panel: the control panel of the audio effect processor.

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QSettings>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "command_line.h"
#include "console_output.h"
#include "demo_device.h"
#include "diagnostic_log.h"
#include "filter_files.h"
#include "headless_run.h"
#include "link_session.h"
#include "main_window.h"
#include "message_dialogs.h"
#include "panel_settings.h"
#include "quit_signals.h"
#include "serve_run.h"
#include "sheet_printer.h"
#include "link_status_dialog.h"
#include "link_driver.h"
#include "window_server.h"

int main(int argc, char* argv[]) {
  UseUtf8Console();
  QCoreApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
  QCoreApplication::setApplicationVersion(QStringLiteral(DSP_PANEL_VERSION));
  QCoreApplication::setOrganizationDomain(QString::fromUtf8(SettingsDomain));
  // Help, version, backup, restore and a mistaken command line run on a plain application object,
  // without any display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (NeedsNoWindow(arguments)) {
    QCoreApplication application(argc, argv);
    ApplyStartSettings(QCoreApplication::arguments(), false);
    const CommandLine options = ParseCommandLine(QCoreApplication::arguments());
    return static_cast<int>(RunHeadless(options));
  }

  QApplication application(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  // Installed, the window takes the icon of its launcher entry, and task bars match the two.
  QGuiApplication::setDesktopFileName(QStringLiteral(DSP_APP_ID));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(DSP_APP_ID)));
  ApplyStartSettings(QApplication::arguments(), true);
  const CommandLine options = ParseCommandLine(QApplication::arguments());
  LinkDriver link;
  DeviceSession& session = link.Session();
  StartLogCopy(options, session.log);
  QSettings settings;
  PanelSettings kept = ReadPanelSettings(settings, session.log);

  DemoDevice demo;
  std::vector<std::string> ports;
  for (const QString& port : options.ports) ports.push_back(port.toStdString());
  if (options.demo) {
    const QString port = demo.Start();
    if (port.isEmpty()) std::fprintf(stderr, "%sthe built-in virtual device did not start\n", MessagePrefix);
    ports = {port.toStdString()};
  }

  // --paced-link is remembered: a device that needs the time keeps needing it.
  session.options.pacedLink = options.pacedLink || kept.pacedLink;
  session.options.reconnectLostPort = true;
  if (!options.demo) session.link.LinkPort = kept.lastPort;  // the scan tries it first
  MainWindow window(session);
  MessageDialogs messageDialogs(&window);
  session.dialogs = &messageDialogs;
  DialogSheetPrinter printDialog(&window);
  window.SetSheetPrinter(&printDialog);
  DialogFilterFiles filterDialog(&window);
  window.SetFilterFiles(&filterDialog);
  LinkStatusDialog statusDialog(session);
  link.SetStatusDialog(&statusDialog);
  link.SetLinkWindow(&window);
  if (!ports.empty()) link.SetFixedPorts(ports);
  std::unique_ptr<DeviceServer> server;
  if (!options.serve.isEmpty()) {
    ServerOptions serverOptions;
    if (!ServerOptionsOf(options, &serverOptions)) return static_cast<int>(HeadlessExit::Usage);
    QString error;
    server = ServeBesideWindow(serverOptions, session, window, &error);
    if (!server) {
      std::fprintf(stderr, "%s%s\n", MessagePrefix,
                   FillText(UiText("Panel", "the server did not start: %1"), {error.toStdString()}).c_str());
      return static_cast<int>(HeadlessExit::Usage);
    }
    SayServing(options.serve, 1, server->Port(), serverOptions.tls.has_value());
  }
  InstallQuitSignals(&window);

  ShowWindowAsKept(window, kept);
  OpenKeptPage(window, kept);
  const int result = QApplication::exec();
  CaptureWindow(window, kept);
  kept.pacedLink = session.options.pacedLink;
  // The built-in device's port is made afresh each run; it is not worth trying first.
  if (!options.demo && !session.link.LinkPort.empty()) kept.lastPort = session.link.LinkPort;
  WritePanelSettings(settings, kept);
  session.dialogs = nullptr;
  return result;
}

// dsp-panel: the control panel of the audio effect processor.

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QSettings>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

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
#include "sheet_printer.h"
#include "link_status_dialog.h"
#include "link_driver.h"

namespace {

// --log: the diagnostic log is copied to the file from here on. A file that cannot be written ends
// the program before anything else happens, as a wrong option does.
void StartLogCopy(const CommandLine& options) {
  if (options.logFile.isEmpty() || CopyLogToFile(options.logFile.toStdString())) return;
  std::fprintf(stderr, "dsp-panel: the log file %s cannot be opened for appending.\n", qPrintable(options.logFile));
  std::exit(static_cast<int>(HeadlessExit::Usage));
}

}  // namespace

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
    StartLogCopy(options);
    return static_cast<int>(RunHeadless(options));
  }

  QApplication application(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  // Installed, the window takes the icon of its launcher entry, and task bars match the two.
  QGuiApplication::setDesktopFileName(QStringLiteral(DSP_APP_ID));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(DSP_APP_ID)));
  ApplyStartSettings(QApplication::arguments(), true);
  const CommandLine options = ParseCommandLine(QApplication::arguments());
  StartLogCopy(options);
  QSettings settings;
  PanelSettings kept = ReadPanelSettings(settings);

  DemoDevice demo;
  std::vector<std::string> ports;
  for (const QString& port : options.ports) ports.push_back(port.toStdString());
  if (options.demo) {
    const QString port = demo.Start();
    if (port.isEmpty()) std::fprintf(stderr, "%sthe built-in virtual device did not start\n", MessagePrefix);
    ports = {port.toStdString()};
  }

  // --paced-link is remembered: a device that needs the time keeps needing it.
  sessionState.PacedLink = options.pacedLink || kept.pacedLink;
  sessionState.ReconnectLostPort = true;
  if (!options.demo) sessionState.LinkPort = kept.lastPort;  // the scan tries it first
  MainWindow form1;
  MessageDialogs messageDialogs(&form1);
  dialogs = &messageDialogs;
  DialogSheetPrinter printDialog(&form1);
  form1.SetSheetPrinter(&printDialog);
  DialogFilterFiles filterDialog(&form1);
  form1.SetFilterFiles(&filterDialog);
  LinkDriver form3;
  LinkStatusDialog form2;
  form3.SetStatusDialog(&form2);
  form3.SetLinkWindow(&form1);
  if (!ports.empty()) form3.SetFixedPorts(ports);
  InstallQuitSignals(&form1);

  ShowWindowAsKept(form1, kept);
  OpenKeptPage(form1, kept);
  const int result = QApplication::exec();
  CaptureWindow(form1, kept);
  kept.pacedLink = sessionState.PacedLink;
  // The built-in device's port is made afresh each run; it is not worth trying first.
  if (!options.demo && !sessionState.LinkPort.empty()) kept.lastPort = sessionState.LinkPort;
  WritePanelSettings(settings, kept);
  dialogs = nullptr;
  return result;
}

// dsp-ctl: reads and sets a served device's parameters from the command line (src/client/).

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

#include "console_output.h"
#include "ctl_options.h"
#include "ctl_output.h"
#include "ctl_run.h"
#include "language.h"
#include "panel_settings.h"
#include "quit_signals.h"
#include "window_captions.h"

int main(int argc, char* argv[]) {
  UseUtf8Console();
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
  QCoreApplication::setApplicationVersion(QStringLiteral(DSP_PANEL_VERSION));
  // dsp-panel's settings: without --language the client speaks the language the panel remembers.
  QCoreApplication::setOrganizationDomain(QString::fromUtf8(SettingsDomain));
  UseLanguage(StartLanguage(CtlLanguageArgument(QCoreApplication::arguments()).toStdString()));

  const CtlCommandLine line = ReadCtlCommandLine(QCoreApplication::arguments(), qgetenv(TokenVariable));
  if (line.help || line.version) {
    std::fputs(qPrintable(line.help ? line.helpText : QStringLiteral("dsp-ctl %1\n").arg(DSP_PANEL_VERSION)), stdout);
    return 0;
  }
  ConsoleOutput output;
  if (!line.mistake.isEmpty()) {
    output.Say(line.mistake);
    return static_cast<int>(CtlExit::Usage);
  }
  CtlRun run(line.options, output, [](CtlExit status) { QCoreApplication::exit(static_cast<int>(status)); });
  QTimer::singleShot(0, &run, &CtlRun::Start);
  InstallQuitSignals(nullptr);  // Ctrl+C ends a watch with 0
  return QCoreApplication::exec();
}

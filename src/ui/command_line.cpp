/*
 * Reads the command line in two passes that register the same options through Options.
 * NeedsNoWindow only parses, to find help, version, --backup or --restore, so the caller can tell
 * before any window exists whether one is needed. ParseCommandLine adds the description, lets
 * QCommandLineParser::process handle help, version and unknown options, and then checks the
 * combinations of options. A rejected combination goes to Refuse, which prints one line on stderr
 * and exits with the headless usage status.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>

#include "headless_run.h"

namespace {

[[noreturn]] void Refuse(const QString& text) {
  std::fprintf(stderr, "%s\n", qPrintable(text));
  // Every refusal ends the process with HeadlessExit::Usage, so a headless run reports a bad
  // command line through its exit status.
  std::exit(static_cast<int>(HeadlessExit::Usage));
}

// The program's options, set up on a parser.
struct Options {
  QCommandLineOption port{QStringLiteral("port"),
                          QStringLiteral("Try only this port (repeatable, tried in order): a serial device such as "
                                         "/dev/ttyUSB0, or tcp://HOST:PORT for a serial line passed through a network "
                                         "socket."),
                          QStringLiteral("path")};
  QCommandLineOption demo{QStringLiteral("demo"), QStringLiteral("Run on the built-in virtual device instead of hardware.")};
  QCommandLineOption backup{QStringLiteral("backup"),
                            QStringLiteral("Without a window: connect, save the device's whole set as the mode file "
                                           "<file>, and end."),
                            QStringLiteral("file")};
  QCommandLineOption restore{QStringLiteral("restore"),
                             QStringLiteral("Without a window: check the mode file <file>, connect, upload it, read the "
                                            "device again and compare every value, and end."),
                             QStringLiteral("file")};

  QCommandLineOption log{QStringLiteral("log"),
                         QStringLiteral("Append every line of the diagnostic log to <file> as it is written, each with "
                                        "its time stamp (for support)."),
                         QStringLiteral("file")};

  // The five options are registered on the given parser. Their objects stay in this struct for
  // lookups.
  explicit Options(QCommandLineParser& parser) { parser.addOptions({port, demo, backup, restore, log}); }
};

}  // namespace

bool NeedsNoWindow(const QStringList& arguments) {
  QCommandLineParser parser;
  // addHelpOption returns only the --help option, so --help-all is checked by name below.
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const Options options(parser);
  parser.parse(arguments);  // mistakes are reported by ParseCommandLine
  return parser.isSet(help) || parser.isSet(QStringLiteral("help-all")) || parser.isSet(version) ||
         parser.isSet(options.backup) || parser.isSet(options.restore);
}

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Control panel of the digital audio effect processor. Without options it lists the system's "
                     "serial ports and connects to the first one where the device answers.\n\n"
                     "--backup and --restore run without a window (no display needed), print one line of "
                     "progress or error at a time on stderr and end with the exit status\n%1")
          .arg(QString::fromUtf8(HeadlessExitHelp)));
  parser.addHelpOption();
  parser.addVersionOption();
  const Options o(parser);
  // process prints help, version or a parse error and ends the program itself. Execution continues
  // only for a valid command line.
  parser.process(arguments);
  // parser.values gathers every --port in the order given. value gives an empty string for an
  // option that was not set.
  CommandLine options{parser.values(o.port), parser.isSet(o.demo), parser.value(o.backup), parser.value(o.restore)};
  options.logFile = parser.value(o.log);
  // The exclusion check comes first, so a command line with both options gets this message rather
  // than one of the later ones.
  if (parser.isSet(o.backup) && parser.isSet(o.restore)) Refuse(QStringLiteral("--backup and --restore exclude each other."));
  if (options.Headless() && options.demo) Refuse(QStringLiteral("--demo opens a window; give --port instead."));
  // This catches --backup or --restore set with an empty file name.
  if ((parser.isSet(o.backup) || parser.isSet(o.restore)) && !options.Headless())
    Refuse(QStringLiteral("--backup and --restore need a file name."));
  return options;
}

#include "command_line.h"

#include <QCommandLineParser>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "headless_run.h"
#include "tcp_port.h"

namespace {

[[noreturn]] void Refuse(const QString& text) {
  std::fprintf(stderr, "%s%s\n", MessagePrefix, qPrintable(text));
  std::exit(static_cast<int>(HeadlessExit::Usage));
}

// The options that Qt's window layer takes out of the command line when the window's application
// object is made, in either spelling (-platform or --platform, -style fusion or -style=fusion);
// the first ones take a value.
struct QtWindowOption {
  const char* name;
  bool takesValue;
};
constexpr QtWindowOption QtWindowOptions[] = {{"platform", true},        {"platformpluginpath", true},
                                              {"platformtheme", true},   {"plugin", true},
                                              {"qwindowgeometry", true}, {"geometry", true},
                                              {"qwindowtitle", true},    {"title", true},
                                              {"qwindowicon", true},     {"icon", true},
                                              {"display", true},         {"name", true},
                                              {"visual", true},          {"session", true},
                                              {"style", true},           {"stylesheet", true},
                                              {"reverse", false},        {"widgetcount", false},
                                              {"testability", false},    {"nograb", false},
                                              {"dograb", false},         {"qmljsdebugger", false}};

// The arguments as the program sees them once Qt's window layer has taken its own out.
QStringList WithoutQtWindowOptions(const QStringList& arguments) {
  QStringList kept;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    const QString word = argument.startsWith(QStringLiteral("--")) ? argument.mid(2)
                         : argument.startsWith(u'-')               ? argument.mid(1)
                                                                   : QString();
    const QString name = word.section(u'=', 0, 0);
    const auto option = std::find_if(std::begin(QtWindowOptions), std::end(QtWindowOptions),
                                     [&name](const QtWindowOption& o) { return name == QLatin1String(o.name); });
    if (i == 0 || word.isEmpty() || option == std::end(QtWindowOptions)) {
      kept << argument;
      continue;
    }
    if (option->takesValue && !word.contains(u'=')) ++i;  // its value goes with it
  }
  return kept;
}

// The program's options, set up on a parser. Options are long words, so a single dash reads as one
// too (-platform is one option, not eight letters).
struct Options {
  QCommandLineOption help;
  QCommandLineOption version;
  QCommandLineOption port{QStringLiteral("port"),
                          QStringLiteral("Try only this port (repeatable, tried in order): a serial device such as "
                                         "/dev/ttyUSB0, or tcp://HOST:PORT for a serial line passed through a network "
                                         "socket."),
                          QStringLiteral("path")};
  QCommandLineOption demo{QStringLiteral("demo"),
                          QStringLiteral("Run on the built-in virtual device instead of hardware.")};
  QCommandLineOption backup{QStringLiteral("backup"),
                            QStringLiteral("Without a window: connect, save the device's whole set as the mode file "
                                           "<file>, and end."),
                            QStringLiteral("file")};
  QCommandLineOption restore{
      QStringLiteral("restore"),
      QStringLiteral("Without a window: check the mode file <file>, connect, upload it, read the "
                     "device again and compare every value, and end."),
      QStringLiteral("file")};
  QCommandLineOption force{QStringLiteral("force"),
                           QStringLiteral("With --restore: upload the file even when values lie outside the ranges of "
                                          "their controls (the device may accept more than the panel knows).")};

  QCommandLineOption pacedLink{
      QStringLiteral("paced-link"),
      QStringLiteral("Send each transfer request on the link's 100 ms tick rather than as soon "
                     "as the device has answered the one before, for a device that needs "
                     "the time.")};

  QCommandLineOption log{QStringLiteral("log"),
                         QStringLiteral("Append every line of the diagnostic log to <file> as it is written, each with "
                                        "its time stamp (for support)."),
                         QStringLiteral("file")};

  QCommandLineOption language{QStringLiteral("language"),
                              QStringLiteral("Show every text in <language>: original, en or zh_CN (the window "
                                             "remembers the choice)."),
                              QStringLiteral("language")};

  explicit Options(QCommandLineParser& parser) : help(parser.addHelpOption()), version(parser.addVersionOption()) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({port, demo, backup, restore, force, pacedLink, log, language});
  }
};

// What is wrong with the arguments, in one line; empty when nothing is.
QString Mistake(const QCommandLineParser& parser, bool parsed, const Options& o) {
  if (!parsed) return parser.errorText() + QStringLiteral(" (--help lists the options)");
  if (!parser.positionalArguments().isEmpty())
    return QStringLiteral("unexpected argument '%1' (--help lists the options)")
        .arg(parser.positionalArguments().first());
  const bool backup = parser.isSet(o.backup), restore = parser.isSet(o.restore);
  if (backup && restore) return QStringLiteral("--backup and --restore exclude each other.");
  if ((backup || restore) && parser.isSet(o.demo)) return QStringLiteral("--demo opens a window; give --port instead.");
  if ((backup && parser.value(o.backup).isEmpty()) || (restore && parser.value(o.restore).isEmpty()))
    return QStringLiteral("--backup and --restore need a file name.");
  if (parser.isSet(o.force) && !restore) return QStringLiteral("--force goes with --restore only.");
  for (const QString& port : parser.values(o.port)) {
    const std::string name = port.toStdString();
    if (IsTcpPortName(name) && !ParseTcpPortName(name))
      return QStringLiteral("--port %1: %2").arg(port, QString::fromStdString(TcpPortRefusal(name)));
  }
  return {};
}

}  // namespace

bool NeedsNoWindow(const QStringList& arguments) {
  QCommandLineParser parser;
  const Options o(parser);
  const bool parsed = parser.parse(WithoutQtWindowOptions(arguments));
  return !Mistake(parser, parsed, o).isEmpty() || parser.isSet(o.help) || parser.isSet(QStringLiteral("help-all")) ||
         parser.isSet(o.version) || parser.isSet(o.backup) || parser.isSet(o.restore);
}

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Control panel of the digital audio effect processor. Without options it lists the system's "
                     "serial ports and connects to the first one where the device answers.\n\n"
                     "--backup and --restore run without a window (no display needed), print one line of "
                     "progress or error at a time on stderr and end with the exit status\n%1\n"
                     "Any other run ends with 0, or with 1 for wrong options.")
          .arg(QString::fromUtf8(HeadlessExitHelp)));
  const Options o(parser);
  // Without a window Qt's window options stay in the list; they are not the program's mistakes.
  const QStringList own = WithoutQtWindowOptions(arguments);
  const QString mistake = Mistake(parser, parser.parse(own), o);
  if (!mistake.isEmpty()) Refuse(mistake);
  parser.process(own);  // --help, --help-all and --version print and end the program here
  return {parser.values(o.port), parser.isSet(o.demo),  parser.value(o.backup),    parser.value(o.restore),
          parser.value(o.log),   parser.isSet(o.force), parser.isSet(o.pacedLink), parser.value(o.language)};
}

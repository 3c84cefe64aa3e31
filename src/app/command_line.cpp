/*
 * Reads the program's arguments at three moments of a start, each time building a fresh
 * QCommandLineParser with the same Options and the same Qt window options taken out. NeedsNoWindow
 * chooses the kind of application object before one exists. ApplyStartSettings then resets the
 * remembered settings and picks the language. ParseCommandLine last refuses any mistake and
 * returns the options as a CommandLine. Mistake is shared by all three, so a faulty command line
 * is reported without a window, does not trigger a reset, and ends with the Usage exit status.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QHostAddress>
#include <QSettings>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "device_server.h"
#include "headless_run.h"
#include "language.h"
#include "tcp_port.h"

namespace {

// A text of the command line in the language chosen.
QString Text(const char* text) { return QCoreApplication::translate("Panel", text); }

// The parser's own texts, which Qt looks up under its own context: named here so that the
// catalogues translate them along with the program's.
[[maybe_unused]] constexpr const char* ParserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

// The text goes to stderr behind the shared prefix, and the process exits with the Usage status,
// so ParseCommandLine never sees a return after a mistake.
[[noreturn]] void Refuse(const QString& text) {
  std::fprintf(stderr, "%s%s\n", MessagePrefix, qPrintable(text));
  std::exit(static_cast<int>(HeadlessExit::Usage));
}

// The options that Qt's window layer takes out of the command line when the window's application
// object is made, in either spelling (-platform or --platform, -style fusion or -style=fusion);
// the first ones take a value.
struct QtWindowOption {
  // Spelled without dashes; it is matched exactly against the part of an argument before any '='.
  const char* name;
  // When set and the argument has no '=', the argument that follows is its value and is dropped as
  // well.
  bool takesValue;
};
// Names are compared case-sensitively and whole, so "-Style" or "-styles" stay in the list and
// reach the program's parser.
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
    // Strips two dashes or one; an argument with no leading dash gives an empty word and is kept.
    // For "--style=fusion" the word is "style=fusion".
    const QString word = argument.startsWith(QStringLiteral("--")) ? argument.mid(2)
                         : argument.startsWith(u'-')               ? argument.mid(1)
                                                                   : QString();
    // The part before the first '=', or the whole word when there is none: "style" in both "-style
    // fusion" and "-style=fusion".
    const QString name = word.section(u'=', 0, 0);
    const auto option = std::find_if(std::begin(QtWindowOptions), std::end(QtWindowOptions),
                                     [&name](const QtWindowOption& o) { return name == QLatin1String(o.name); });
    // Index 0 is the program's name and is always kept. A bare "-" or "--" gives an empty word,
    // and an unknown option is kept so that the program's parser can judge it.
    if (i == 0 || word.isEmpty() || option == std::end(QtWindowOptions)) {
      kept << argument;
      continue;
    }
    // For "-style fusion" this skips "fusion". When such an option is the last argument, the index
    // passes the end and the loop stops.
    if (option->takesValue && !word.contains(u'=')) ++i;  // its value goes with it
  }
  return kept;
}

// The program's options, set up on a parser. Options are long words, so a single dash reads as one
// too (-platform is one option, not eight letters).
struct Options {
  // Set in the constructor from the parser's own help option, so isSet on it answers for -h and
  // --help.
  QCommandLineOption help;
  QCommandLineOption version;
  QCommandLineOption port{
      QStringLiteral("port"),
      Text(QT_TRANSLATE_NOOP("Panel",
                             "Try only this port (repeatable, tried in order): a serial device such as "
                             "/dev/ttyUSB0, or tcp://HOST:PORT (also socket://HOST:PORT) for a serial line "
                             "passed through a network socket.")),
      QStringLiteral("path")};
  QCommandLineOption demo{QStringLiteral("demo"),
                          Text(QT_TRANSLATE_NOOP("Panel", "Run on the built-in virtual device instead of hardware."))};
  QCommandLineOption backup{
      QStringLiteral("backup"),
      Text(QT_TRANSLATE_NOOP("Panel",
                             "Without a window: connect, save the device's whole set as the mode file "
                             "<file>, and end.")),
      QStringLiteral("file")};
  QCommandLineOption restore{
      QStringLiteral("restore"),
      Text(QT_TRANSLATE_NOOP("Panel",
                             "Without a window: check the mode file <file>, connect, upload it, read the "
                             "device again and compare every value, and end.")),
      QStringLiteral("file")};
  QCommandLineOption force{
      QStringLiteral("force"),
      Text(QT_TRANSLATE_NOOP("Panel",
                             "With --restore: upload the file even when values lie outside the ranges of "
                             "their controls (the device may accept more than the panel knows)."))};

  QCommandLineOption pacedLink{
      QStringLiteral("paced-link"),
      Text(QT_TRANSLATE_NOOP("Panel",
                             "Send each transfer request on the link's 100 ms tick rather than as soon "
                             "as the device has answered the one before, for a device that needs "
                             "the time."))};

  QCommandLineOption resetSettings{
      QStringLiteral("reset-settings"),
      Text(QT_TRANSLATE_NOOP("Panel",
                             "Forget what the panel remembers between runs (the window's place and size, the page "
                             "last shown, --paced-link, the port where the device last answered) and start with "
                             "the defaults."))};

  QCommandLineOption log{
      QStringLiteral("log"),
      Text(QT_TRANSLATE_NOOP("Panel",
                             "Append every line of the diagnostic log to <file> as it is written, each with "
                             "its time stamp (for support).")),
      QStringLiteral("file")};

  QCommandLineOption language{QStringLiteral("language"),
                              Text(QT_TRANSLATE_NOOP("Panel",
                                                     "Show every text in <language>: original, en or zh_CN (the window "
                                                     "remembers the choice).")),
                              QStringLiteral("language")};

  QCommandLineOption headless{
      QStringLiteral("headless"),
      Text(QT_TRANSLATE_NOOP("Panel",
                             "Without a window: with --serve, serve the device of each --port (devices 1, 2, ... "
                             "in the order given) until the program is asked to end."))};
  QCommandLineOption serve{
      QStringLiteral("serve"),
      Text(QT_TRANSLATE_NOOP("Panel",
                             "Serve the JSON API and live events on [<address>:]<port> (127.0.0.1 unless an "
                             "address is given; any other address needs a token): the window's device, or with "
                             "--headless the device of each --port.")),
      QStringLiteral("address")};
  QCommandLineOption tokenFile{
      QStringLiteral("token-file"),
      Text(QT_TRANSLATE_NOOP("Panel",
                             "With --serve on an address other machines reach: the file holding the token clients "
                             "send (without it, one is made and kept in the configuration folder).")),
      QStringLiteral("file")};
  QCommandLineOption tlsCert{
      QStringLiteral("tls-cert"),
      Text(QT_TRANSLATE_NOOP("Panel",
                             "With --serve and --tls-key: serve HTTPS (and wss) with the PEM certificate in "
                             "<file>.")),
      QStringLiteral("file")};
  QCommandLineOption tlsKey{QStringLiteral("tls-key"),
                            Text(QT_TRANSLATE_NOOP("Panel", "With --tls-cert: the certificate's PEM private key.")),
                            QStringLiteral("file")};

  // The options take their texts from Text() when built, so they show in whichever language was in
  // force at construction; ApplyStartSettings sets it before ParseCommandLine builds its parser.
  explicit Options(QCommandLineParser& parser) : help(parser.addHelpOption()), version(parser.addVersionOption()) {
    // Without this mode, "-demo" would read as the letters d, e, m, o.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({port, demo, backup, restore, force, pacedLink, log, language, headless, serve, tokenFile});
    parser.addOptions({tlsCert, tlsKey});
    parser.addOption(resetSettings);
  }
};

// What is wrong with the arguments, in one line; empty when nothing is.
QString Mistake(const QCommandLineParser& parser, bool parsed, const Options& o) {
  // Checks run in a fixed order and only the first mistake found is returned; a parse failure
  // comes before every rule about combinations.
  if (!parsed) return parser.errorText() + Text(QT_TRANSLATE_NOOP("Panel", " (--help lists the options)"));
  if (!parser.positionalArguments().isEmpty())
    return Text(QT_TRANSLATE_NOOP("Panel", "unexpected argument '%1' (--help lists the options)"))
        .arg(parser.positionalArguments().first());
  const bool backup = parser.isSet(o.backup), restore = parser.isSet(o.restore);
  if (backup && restore) return Text(QT_TRANSLATE_NOOP("Panel", "--backup and --restore exclude each other."));
  if ((backup || restore) && parser.isSet(o.demo))
    return Text(QT_TRANSLATE_NOOP("Panel", "--demo opens a window; give --port instead."));
  // Catches an explicit empty value such as --backup="", which the parser accepts as set.
  if ((backup && parser.value(o.backup).isEmpty()) || (restore && parser.value(o.restore).isEmpty()))
    return Text(QT_TRANSLATE_NOOP("Panel", "--backup and --restore need a file name."));
  if (parser.isSet(o.force) && !restore) return Text(QT_TRANSLATE_NOOP("Panel", "--force goes with --restore only."));
  const bool serve = parser.isSet(o.serve);
  if (serve && (backup || restore)) return Text(QT_TRANSLATE_NOOP("Panel", "--serve excludes --backup and --restore."));
  QHostAddress address;
  quint16 servePort = 0;
  // The address and port found here serve only to test the value; the server reads the text again
  // itself.
  if (serve && !ParseServeAddress(parser.value(o.serve), &address, &servePort))
    return Text(QT_TRANSLATE_NOOP("Panel", "--serve %1: give [ADDRESS:]PORT, such as 8080 or 192.168.1.20:8080."))
        .arg(parser.value(o.serve));
  // For example, --headless --serve 8080 with no --port, or with --demo, is refused.
  if (parser.isSet(o.headless) && (!serve || parser.values(o.port).isEmpty() || parser.isSet(o.demo)))
    return Text(QT_TRANSLATE_NOOP("Panel", "--headless and --serve go together, with one --port per device."));
  if (parser.isSet(o.tokenFile) && !serve)
    return Text(QT_TRANSLATE_NOOP("Panel", "--token-file goes with --serve only."));
  // Either TLS option alone, or both without --serve, is refused. For example, --serve 8080
  // --tls-cert c.pem without --tls-key.
  if ((parser.isSet(o.tlsCert) || parser.isSet(o.tlsKey)) &&
      !(serve && parser.isSet(o.tlsCert) && parser.isSet(o.tlsKey)))
    return Text(QT_TRANSLATE_NOOP("Panel", "--tls-cert and --tls-key go together, with --serve."));
  if (parser.isSet(o.language) && !LanguageOfCode(parser.value(o.language).toStdString()))
    return Text(QT_TRANSLATE_NOOP("Panel", "--language %1: one of original, en and zh_CN."))
        .arg(parser.value(o.language));
  for (const QString& port : parser.values(o.port)) {
    const std::string name = port.toStdString();
    if (IsTcpPortName(name) && !ParseTcpPortName(name))
      return QStringLiteral("--port %1: %2").arg(port, QString::fromStdString(TcpPortRefusal(name)));
  }
  // An empty text means no mistake; the callers test it with isEmpty.
  return {};
}

}  // namespace

// A parse error or a broken rule also counts as needing no window, so the refusal can be printed
// where no display exists.
bool NeedsNoWindow(const QStringList& arguments) {
  QCommandLineParser parser;
  const Options o(parser);
  const bool parsed = parser.parse(WithoutQtWindowOptions(arguments));
  // "help-all" is tested by name because the parser adds it along with the help option and Options
  // holds no member for it.
  return !Mistake(parser, parsed, o).isEmpty() || parser.isSet(o.help) || parser.isSet(QStringLiteral("help-all")) ||
         parser.isSet(o.version) || parser.isSet(o.backup) || parser.isSet(o.restore) || parser.isSet(o.headless);
}

void ApplyStartSettings(const QStringList& arguments, bool remember) {
  QCommandLineParser parser;
  const Options o(parser);
  const bool parsed = parser.parse(WithoutQtWindowOptions(arguments));
  // A run that only prints help or version and ends must not wipe what the panel remembers.
  const bool ends = parser.isSet(o.help) || parser.isSet(QStringLiteral("help-all")) || parser.isSet(o.version);
  // A mistake also prevents the reset, so the faulty command line changes nothing that is stored.
  if (parser.isSet(o.resetSettings) && !ends && Mistake(parser, parsed, o).isEmpty()) {
    QSettings settings;
    // Written to storage at once, so every setting read later in the start sees the defaults.
    settings.clear();
    settings.sync();
  }
  const Language language = StartLanguage(parser.value(o.language).toStdString());
  UseLanguage(language);
  // Only a language named on this command line is saved, after any reset. So --reset-settings
  // --language en keeps en and forgets the earlier choice.
  if (remember && parser.isSet(o.language)) SaveLanguage(language);
}

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      Text(QT_TRANSLATE_NOOP("Panel",
                             "Control panel of the digital audio effect processor. Without options it lists the "
                             "system's serial ports and connects to the first one where the device answers.\n\n"
                             "--backup and --restore run without a window (no display needed), print one line of "
                             "progress or error at a time on stderr and end with the exit status\n%1\n"
                             "Any other run ends with 0, or with 1 for wrong options."))
          .arg(Text(HeadlessExitHelp)));
  // Built after the description is set, in the language ApplyStartSettings chose, so --help shows
  // both translated.
  const Options o(parser);
  // Without a window Qt's window options stay in the list; they are not the program's mistakes.
  const QStringList own = WithoutQtWindowOptions(arguments);
  // A first parse without process(), so that a mistake goes through Refuse with the program's
  // prefix and exit status instead of the parser's own error and exit.
  const QString mistake = Mistake(parser, parser.parse(own), o);
  if (!mistake.isEmpty()) Refuse(mistake);
  // Runs only on arguments that passed Mistake, so its own error path is not reached for anything
  // Mistake has judged.
  parser.process(own);  // --help, --help-all and --version print and end the program here
  // The values go in the order of CommandLine's fields (ports, demo, backup, restore, logFile,
  // force, pacedLink, headless, serve, tokenFile, tlsCert, tlsKey), so a new field must take the
  // same place here.
  return {parser.values(o.port), parser.isSet(o.demo),      parser.value(o.backup),    parser.value(o.restore),
          parser.value(o.log),   parser.isSet(o.force),     parser.isSet(o.pacedLink), parser.isSet(o.headless),
          parser.value(o.serve), parser.value(o.tokenFile), parser.value(o.tlsCert),   parser.value(o.tlsKey)};
}

/*
 * Parses dsp-ctl's command line into CtlOptions. Options declares every option and the positional
 * command on a QCommandLineParser. Negative numbers are marked before parsing so the parser does
 * not read them as options, and unmarked afterwards. Mistake then checks the command word, its
 * argument count, the options it allows, the preset number, the server URL and the token file,
 * returning the first problem's text or an empty string. CtlLanguageArgument is a separate parse
 * that reads only --language.
 */
#include "ctl_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <utility>

#include "language.h"
#include "ctl_text.h"

namespace {

// One command word with the number of arguments it takes and their names for the usage line;
// Mistake finds the typed word here by exact, case-sensitive match.
struct CommandWord {
  const char* word;
  CtlCommand command;
  int arguments;      // set's VALUE may be several words: "-3 dB" unquoted
  const char* usage;  // its arguments, as the help names them
};
constexpr std::array<CommandWord, 7> Commands{{
    {"list", CtlCommand::List, 0, ""},
    {"get", CtlCommand::Get, 1, "NAME"},
    {"set", CtlCommand::Set, 2, "NAME VALUE"},
    {"preset", CtlCommand::Preset, 1, "N"},
    {"backup", CtlCommand::Backup, 1, "FILE"},
    {"restore", CtlCommand::Restore, 1, "FILE"},
    {"watch", CtlCommand::Watch, 0, ""},
}};

// Declares each option once with its translated help, so both parses see the same set; help and
// version come from the parser itself.
struct Options {
  QCommandLineOption help;
  QCommandLineOption version;
  QCommandLineOption server{
      QStringLiteral("server"),
      CtlText(QT_TRANSLATE_NOOP("Panel",
                                "The server's address (default http://127.0.0.1:8080), as dsp-panel --serve "
                                "names it: http://HOST:PORT or HOST:PORT.")),
      QStringLiteral("url")};
  QCommandLineOption tokenFile{
      QStringLiteral("token-file"),
      CtlText(QT_TRANSLATE_NOOP("Panel",
                                "The file whose first line is the server's token (without it, the "
                                "environment variable DSP_TOKEN holds it, if the server wants one).")),
      QStringLiteral("file")};
  QCommandLineOption device{QStringLiteral("device"),
                            CtlText(QT_TRANSLATE_NOOP("Panel", "The device served as <id> (default 1).")),
                            QStringLiteral("id")};
  QCommandLineOption json{
      QStringLiteral("json"),
      CtlText(QT_TRANSLATE_NOOP("Panel",
                                "Print the server's JSON instead of the texts (watch: one message a line), "
                                "for scripts."))};
  QCommandLineOption step{QStringLiteral("step"),
                          CtlText(QT_TRANSLATE_NOOP("Panel", "With set: VALUE is the step the device stores."))};
  QCommandLineOption force{
      QStringLiteral("force"),
      CtlText(QT_TRANSLATE_NOOP("Panel",
                                "With restore: upload the file even when values lie outside the ranges of "
                                "their controls."))};
  QCommandLineOption language{
      QStringLiteral("language"),
      CtlText(QT_TRANSLATE_NOOP("Panel",
                                "Show every text in <language>: original, en or zh_CN (without it, the "
                                "language dsp-panel remembers).")),
      QStringLiteral("language")};

  explicit Options(QCommandLineParser& parser) : help(parser.addHelpOption()), version(parser.addVersionOption()) {
    // A single-dash word such as -json is read as one long option, not as bundled letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({server, tokenFile, device, json, step, force, language});
    parser.addPositionalArgument(
        QStringLiteral("command"),
        CtlText(QT_TRANSLATE_NOOP("Panel",
                                  "list | get NAME | set NAME VALUE | preset N | backup FILE | restore FILE | "
                                  "watch")));
  }
};

// A negative number is a value to set, which the parser would take for an option: such a word is
// marked so that it does not start with a dash, and the mark is taken off the arguments again.
constexpr QChar NumberMark = QChar(0xE000);  // a private-use character, never typed

// Marks from index 1, leaving the program name. A word counts when a dash is followed by a digit,
// dot or comma, so "-3" and "-.5" are marked but "-x" is not. For example, "set gain -3 dB" keeps
// -3 as a positional word.
QStringList WithNumbersMarked(const QStringList& arguments) {
  static const QRegularExpression negativeNumber(QStringLiteral("^-[0-9.,]"));
  QStringList marked = arguments;
  for (qsizetype i = 1; i < marked.size(); ++i)
    if (negativeNumber.match(marked[i]).hasMatch()) marked[i].prepend(NumberMark);
  return marked;
}

// One leading mark is taken off per word, matching the one WithNumbersMarked adds.
QStringList Unmarked(QStringList words) {
  for (QString& word : words)
    if (word.startsWith(NumberMark)) word.remove(0, 1);
  return words;
}

// The server's root from what --server gives: a URL, or a bare HOST:PORT; a trailing /api/v1 is the
// root's too. Invalid when it names no host.
QUrl ServerUrl(QString text) {
  if (!text.contains(QLatin1String("://"))) text.prepend(QLatin1String("http://"));
  QUrl url(text, QUrl::StrictMode);
  QString path = url.path();
  while (path.endsWith(u'/')) path.chop(1);
  if (path.endsWith(QLatin1String("/api/v1"))) path.chop(7);
  url.setPath(path);
  const bool known = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
  // A scheme other than http or https, or a URL without a host, yields an empty QUrl, which
  // Mistake reports.
  return url.isValid() && known && !url.host().isEmpty() ? url : QUrl();
}

// For example, set gives "dsp-ctl [options] set NAME VALUE"; list leaves a trailing space, which
// the caller trims.
QString UsageOf(const CommandWord& command) {
  return QStringLiteral("dsp-ctl [options] %1 %2").arg(QLatin1String(command.word), QLatin1String(command.usage));
}

// Checks in order and returns the first mistake's text, filling options as it goes; an empty
// result means every check passed. Positional words are unmarked first, so a negative value reads
// as typed.
QString Mistake(const QCommandLineParser& parser, bool parsed, const Options& o, CtlOptions& options) {
  if (!parsed) return parser.errorText() + CtlText(QT_TRANSLATE_NOOP("Panel", " (--help lists the options)"));
  if (parser.isSet(o.language) && !LanguageOfCode(parser.value(o.language).toStdString()))
    return CtlText(QT_TRANSLATE_NOOP("Panel", "--language %1: one of original, en and zh_CN."))
        .arg(parser.value(o.language));
  QStringList words = Unmarked(parser.positionalArguments());
  if (words.isEmpty())
    return CtlText(QT_TRANSLATE_NOOP("Panel",
                                     "give a command: list, get, set, preset, backup, restore or watch (--help "
                                     "lists them)"));
  const QString word = words.takeFirst();
  const auto command = std::find_if(Commands.begin(), Commands.end(),
                                    [&word](const CommandWord& c) { return word == QLatin1String(c.word); });
  if (command == Commands.end())
    return CtlText(QT_TRANSLATE_NOOP("Panel", "unknown command '%1' (--help lists the commands)")).arg(word);
  // An unquoted set value such as "-3 dB" splits into several words. For example, "set gain -3 dB"
  // leaves three words; arguments become "gain" and "-3" and then the last is replaced by the
  // joined "-3 dB". Set with fewer than two words fails the usage check.
  const bool valueWords = command->command == CtlCommand::Set && words.size() > command->arguments;
  if (words.size() != command->arguments && !valueWords)
    return CtlText(QT_TRANSLATE_NOOP("Panel", "usage: %1")).arg(UsageOf(*command).trimmed());
  options.command = command->command;
  options.arguments = words.mid(0, command->arguments);
  if (valueWords) options.arguments.last() = words.mid(1).join(u' ');
  // --step and --force are refused with any other command rather than ignored.
  if (parser.isSet(o.step) && options.command != CtlCommand::Set)
    return CtlText(QT_TRANSLATE_NOOP("Panel", "--step goes with set only."));
  if (parser.isSet(o.force) && options.command != CtlCommand::Restore)
    return CtlText(QT_TRANSLATE_NOOP("Panel", "--force goes with restore only."));
  // The preset must parse as a whole number of at least 1; "0" and "two" are both refused, the
  // latter because toInt fails and returns 0.
  if (options.command == CtlCommand::Preset) {
    bool number = false;
    if (words[0].toInt(&number) < 1 || !number)
      return CtlText(QT_TRANSLATE_NOOP("Panel", "preset %1: give the preset's number.")).arg(words[0]);
  }
  const QString server = parser.isSet(o.server) ? parser.value(o.server) : QString::fromLatin1(DefaultServer);
  options.server = ServerUrl(server);
  if (options.server.isEmpty())
    return CtlText(QT_TRANSLATE_NOOP("Panel", "--server %1: give http://HOST:PORT, such as http://127.0.0.1:8080."))
        .arg(server);
  // Without --device, options.device keeps whatever CtlOptions already holds.
  if (parser.isSet(o.device)) options.device = parser.value(o.device);
  options.json = parser.isSet(o.json);
  options.step = parser.isSet(o.step);
  options.force = parser.isSet(o.force);
  // A token file replaces the environment's token, which ReadCtlCommandLine stored before this
  // call. Only its first line, trimmed, is kept, so an empty first line gives an empty token.
  if (parser.isSet(o.tokenFile)) {
    QFile file(parser.value(o.tokenFile));
    if (!file.open(QIODevice::ReadOnly))
      return CtlText(QT_TRANSLATE_NOOP("Panel", "the token file %1 cannot be read")).arg(parser.value(o.tokenFile));
    options.token = file.readLine().trimmed();
  }
  return {};
}

}  // namespace

// The parse result is ignored, so --language is read even from a command line the full parse
// refuses; with no --language the value is an empty string.
QString CtlLanguageArgument(const QStringList& arguments) {
  QCommandLineParser parser;
  const Options o(parser);
  parser.parse(WithNumbersMarked(arguments));
  return parser.value(o.language);
}

// Help and version count only when the parse succeeded; otherwise the parser's error reaches the
// caller through mistake. helpText is filled in every case.
CtlCommandLine ReadCtlCommandLine(const QStringList& arguments, const QByteArray& environmentToken) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      CtlText(QT_TRANSLATE_NOOP(
                  "Panel",
                  "Reads and sets the parameters of a device that dsp-panel serves (dsp-panel --serve), from the "
                  "command line.\n\n"
                  "Commands:\n"
                  "  list            every parameter with its value\n"
                  "  get NAME        one parameter's value\n"
                  "  set NAME VALUE  sets it: VALUE as the value is shown (-3, -3 dB, 1.2k, 80 Hz), one of a list's "
                  "choices, or with --step the step the device stores\n"
                  "  preset N        recalls preset N and waits until the device has read it again\n"
                  "  backup FILE     saves the device's set as the mode file FILE\n"
                  "  restore FILE    puts the mode file FILE on the device, reads it back and compares\n"
                  "  watch           prints every change as it comes (name, value, who made it) until Ctrl+C\n\n"
                  "NAME is a parameter's name as list prints it, any beginning of it that only one name has (case does "
                  "not matter), or its address (0811); a name that fits none or several is answered with the names "
                  "meant. The token is read from --token-file, or else from the environment variable DSP_TOKEN. "
                  "Messages go to stderr; the exit status is\n%1"))
          .arg(CtlText(CtlExitHelp)));
  const Options o(parser);
  CtlCommandLine result;
  const bool parsed = parser.parse(WithNumbersMarked(arguments));
  // help-all, which the parser's help option also brings, counts as help too.
  result.help = parsed && (parser.isSet(o.help) || parser.isSet(QStringLiteral("help-all")));
  result.version = parsed && parser.isSet(o.version);
  result.helpText = parser.helpText();
  if (result.help || result.version) return result;
  // The environment token is set before Mistake runs, so a --token-file can replace it.
  result.options.token = environmentToken;
  result.mistake = Mistake(parser, parsed, o, result.options);
  return result;
}

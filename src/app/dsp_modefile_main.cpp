// dsp-modefile: look inside mode files, check them and pack edited dumps back into files.
//   dsp-modefile show FILE              every setting named and worded as the window shows it
//   dsp-modefile diff A B               the settings in which two files differ
//   dsp-modefile dump FILE              header codes, one line per value, count and checksum
//   dsp-modefile check FILE             the verdict, and the values outside their controls' ranges
//   dsp-modefile pack DUMPFILE OUTFILE  writes a mode file from the dump text
//   dsp-modefile sheet FILE OUT.pdf     the settings sheet to print (a full build only)
//   dsp-modefile eq-import FILE CHANNEL FILTERS.txt   a channel's bands from REW / Equalizer APO text
//   dsp-modefile eq-export FILE CHANNEL               a channel's bands as that text
// Exit status: 0 good, 1 a damaged or unreadable file, 2 a usage error, 3 (check) a good file with
// values outside their controls' ranges; diff as diff(1) does. Every message starts with the
// program's name.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console_output.h"
#include "filter_import.h"
#include "mode_dump.h"
#include "mode_eq.h"
#include "mode_library.h"
#include "settings_sheet.h"
#include "ui_text.h"
#ifdef DSP_MODEFILE_SHEET
#include <QGuiApplication>

#include "language.h"
#include "printed_sheet.h"
#endif

namespace {

// Exit statuses for every command except diff, which has its own three below. Main returns Usage
// itself for a bad argument list, and EqImport and EqExport return it for an unknown channel.
constexpr int Good = 0;
constexpr int Bad = 1;
constexpr int Usage = 2;
// Only Check returns this. The file decoded and passed its checks, but some of its values lie
// outside their controls' ranges.
constexpr int OutOfRange = 3;
// diff, as diff(1): the same, different, or a file that cannot be compared.
constexpr int Same = 0;
// These share their numbers with Good, Bad and Usage but not their meaning: Diff reports a damaged
// file as 2, where the other commands report 1.
constexpr int Different = 1;
constexpr int Trouble = 2;

// Say writes this before each stderr message, so every complaint starts with the program's name.
constexpr char Prefix[] = "dsp-modefile: ";

// The overview of --help, in three parts around the line of the command only a full build has.
constexpr const char* OverviewStart =
    UI_TEXT_NOOP("Panel",
                 "usage: dsp-modefile [--language original|en|zh_CN] COMMAND [ARGS]\n"
                 "Look inside the panel's mode files (*.Nddt), check them and pack edited dumps into files.\n"
                 "\n"
                 "commands:\n"
                 "  show FILE              print every setting as the window shows it: page, row, value and unit\n"
                 "  diff A B               print the settings in which two mode files differ\n"
                 "  dump FILE              print the header codes, one line per value, the count and the checksum\n"
                 "  check FILE             print the verdict and the values outside their controls' ranges\n"
                 "  pack DUMPFILE OUTFILE  write a mode file from the text that dump prints\n");
#ifdef DSP_MODEFILE_SHEET
// Compiled under the same condition as the sheet entry in Commands, so --help lists sheet only in
// a build that can run it.
constexpr const char* OverviewSheet =
    UI_TEXT_NOOP("Panel", "  sheet FILE OUT.pdf     write the settings sheet to print: curves and tables, A4 PDF\n");
#endif
// Ends the command list and carries the exit-status summary. It must stay in step with the
// constants above and with the help text of each command.
constexpr const char* OverviewEnd =
    UI_TEXT_NOOP("Panel",
                 "  eq-import FILE CHANNEL FILTERS.txt\n"
                 "                         set a channel's equaliser bands from REW / Equalizer APO filter text\n"
                 "  eq-export FILE CHANNEL print a channel's equaliser bands as that filter text\n"
                 "\n"
                 "'dsp-modefile COMMAND --help' describes a command. Exit status: 0 good, 1 a damaged or\n"
                 "unreadable file, 2 a usage error, 3 (check) values outside their controls' ranges;\n"
                 "diff: 0 the same, 1 different, 2 trouble.\n"
                 "--language shows these texts and the names and values that show, diff and sheet print in English\n"
                 "or Chinese (\"original\", the default, as the window's first wording); what dump, pack and\n"
                 "eq-export print never changes.\n");

// Each part goes through UiText on its own, because each was marked with UI_TEXT_NOOP as a
// separate text. The optional middle part is spliced in only in the full build.
std::string Overview() {
  std::string text = UiText("Panel", OverviewStart);
#ifdef DSP_MODEFILE_SHEET
  text += UiText("Panel", OverviewSheet);
#endif
  return text + UiText("Panel", OverviewEnd);
}

// One row of the dispatch table. Main matches name against the first argument and insists on
// exactly `arguments` further arguments. It then passes only those to run, so run may index
// args[0] to args[arguments-1] without checking. help holds the marked text untranslated; it is
// translated when printed.
struct Command {
  std::string_view name;
  int arguments;
  const char* help;
  int (*run)(const std::vector<std::string>& args);
};

// One message on stderr, after the program's name.
std::ostream& Say() { return std::cerr << Prefix; }

// The message is always printed, translated. The untranslated detail is added in brackets only
// when it says something new. It is skipped when it equals the message or already appears in it,
// and an empty detail is always skipped, since find of an empty text returns 0.
void Complain(const std::string& file, const ModeFileResult& result) {
  Say() << file << ": " << UiText("Panel", result.message);
  if (result.detail != result.message && result.message.find(result.detail) == std::string::npos)
    std::cerr << " (" << result.detail << ")";
  std::cerr << "\n";
}

// Writes to stdout one line per entry. Nothing is printed for an empty list.
void PrintLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) std::cout << line << "\n";
}

// Any file that passes CheckModeFile is printed and returns Good, even one with values outside
// their ranges. Only check turns those into a status of its own.
int Show(const std::vector<std::string>& args) {
  const ModeFileReport report = CheckModeFile(args[0]);
  if (!report.result.ok()) {
    Complain(args[0], report.result);
    return Bad;
  }
  PrintLines(SettingsSheet(report.content));
  return Good;
}

// Both files are read and checked before either is compared. That way a complaint is printed for
// each damaged file, not only the first one met.
int Diff(const std::vector<std::string>& args) {
  const ModeFileReport before = CheckModeFile(args[0]);
  const ModeFileReport after = CheckModeFile(args[1]);
  // The pairs hold pointers, so the two reports are not copied just to be looped over.
  for (const auto& [file, report] : {std::pair{args[0], &before}, std::pair{args[1], &after}})
    if (!report->result.ok()) Complain(file, report->result);
  if (!before.result.ok() || !after.result.ok()) return Trouble;
  const std::vector<std::string> differences = SettingsDifferences(before.content, after.content);
  PrintLines(differences);
  // No differing settings means Same (0), as diff(1) reports identical files.
  return differences.empty() ? Same : Different;
}

// Whatever was decoded is printed whenever report.complete holds, even if the checks failed. A
// file with a wrong count or checksum thus still shows its lines on stdout, marked invalid, before
// the reason goes to stderr.
int Dump(const std::vector<std::string>& args) {
  const ModeFileReport report = CheckModeFile(args[0]);
  if (report.complete) std::cout << FormatModeDump(report);
  if (report.result.ok()) return Good;
  Complain(args[0], report.result);
  return Bad;
}

// The verdict goes to stdout even for a damaged file. A script reading only stdout still gets
// "damaged", while the reason goes to stderr.
int Check(const std::vector<std::string>& args) {
  const ModeFileReport report = CheckModeFile(args[0]);
  if (!report.result.ok()) {
    std::cout << "damaged\n";
    Complain(args[0], report.result);
    return Bad;
  }
  const std::vector<ModeValue> outside = ValuesOutOfRange(report.content);
  std::cout << (outside.empty() ? "good" : "out of range") << "\n";
  // Each value outside its range gets one stderr line naming the file, after the verdict line on
  // stdout.
  for (const ModeValue& value : outside) Say() << args[0] << ": " << OutOfRangeText(value) << "\n";
  return outside.empty() ? Good : OutOfRange;
}

// Pack reads the whole dump as bytes, parses it, encodes it and checks the encoding. It writes
// OUTFILE only after every step has passed, so a refused dump leaves any existing OUTFILE as it
// was.
int Pack(const std::vector<std::string>& args) {
  std::ifstream in(args[0], std::ios::binary);
  std::string text;
  if (in) text.assign(std::istreambuf_iterator<char>(in), {});
  // Only a stream that is bad without having reached end of file is refused here. A stream that
  // ended at the end of its file still counts as read.
  if (!in && !in.eof()) {
    Say() << FillText(UiText("Panel", "%1: cannot read"), {args[0]}) << "\n";
    return Bad;
  }
  const ModeDumpParse parse = ParseModeDump(text);
  if (!parse.ok) {
    // Parse errors are printed as the parser words them, after the dump file's name.
    Say() << args[0] << ": " << parse.error << "\n";
    return Bad;
  }
  // Only files the panel accepts are written.
  const std::string bytes = EncodeModeFile(parse.content);
  // The encoded bytes are decoded again and put through CheckModeLines. A dump that parses but
  // would make a file the checks refuse, such as another model code or a cell outside channels 0
  // to 8, is caught before anything is written.
  const ModeFileResult check = CheckModeLines(DecodeModeFile(bytes).lines).result;
  if (!check.ok()) {
    Complain(args[0], check);
    return Bad;
  }
  const ModeFileResult written = WriteModeFile(args[1], bytes);
  if (written.ok()) return Good;
  // A write failure prints only its detail, with no file name added in front, unlike Complain.
  Say() << written.detail << "\n";
  return Bad;
}

#ifdef DSP_MODEFILE_SHEET
// Sheet checks the file first, so a damaged file produces no PDF. WriteSettingsSheetPdf reports
// success as an empty text and failure as the text to show. The file's name is passed without its
// folder.
int Sheet(const std::vector<std::string>& args) {
  const ModeFileReport report = CheckModeFile(args[0]);
  if (!report.result.ok()) {
    Complain(args[0], report.result);
    return Bad;
  }
  const std::string failure = WriteSettingsSheetPdf(args[1], {std::filesystem::path(args[0]).filename().string(), "",
                                                              DSP_PANEL_VERSION, TableOfContent(report.content)});
  if (failure.empty()) return Good;
  Say() << failure << "\n";
  return Bad;
}
#endif

// The channel named on the command line, or a complaint listing the names.
std::optional<EqChannelName> ChannelArgument(const std::string& name) {
  // On an unknown name, the complaint and every known channel name share one stderr line. The
  // callers then return Usage, before any file is opened.
  std::optional<EqChannelName> channel = FindEqChannel(name);
  if (channel) return channel;
  Say() << FillText(UiText("Panel", "unknown channel '%1'; one of:"), {name});
  for (const EqChannelName& known : EqChannelNames()) std::cerr << " " << known.name;
  std::cerr << "\n";
  return std::nullopt;
}

// The order of steps matters. The channel is checked first, then the mode file, then the filter
// text. The mode file is rewritten only after ImportFilterText accepts the whole text, so a
// refused text leaves the file byte for byte as it was.
int EqImport(const std::vector<std::string>& args) {
  const std::optional<EqChannelName> channel = ChannelArgument(args[1]);
  if (!channel) return Usage;
  ModeFileReport report = CheckModeFile(args[0]);
  if (!report.result.ok()) {
    Complain(args[0], report.result);
    return Bad;
  }
  std::ifstream in(args[2], std::ios::binary);
  if (!in) {
    Say() << FillText(UiText("Panel", "%1: cannot read"), {args[2]}) << "\n";
    return Bad;
  }
  const std::string text(std::istreambuf_iterator<char>(in), {});
  // The channel's current bands and its flat bands are both passed in, so the import has what it
  // needs to fill the bands no filter reaches.
  const FilterImportResult result =
      ImportFilterText(text, ModeFileBands(report.content, *channel), FlatBands(*channel));
  if (!result.ok()) {
    // The refusal names the filter file and its reason, and says the mode file was left unchanged.
    Say() << FillText(UiText("Panel", "%1: %2; %3 left unchanged"), {args[2], RefusalText(*result.refusal), args[0]})
          << "\n";
    return Bad;
  }
  // This changes report.content in place, which is why report is not const here, unlike in the
  // other commands.
  SetModeFileBands(report.content, *channel, result.import.bands);
  // The whole file is re-encoded and written over args[0]. The import report is printed only once
  // that write has succeeded.
  const ModeFileResult written = WriteModeFile(args[0], EncodeModeFile(report.content));
  if (!written.ok()) {
    Say() << written.detail << "\n";
    return Bad;
  }
  PrintLines(ImportReportLines(result.import));
  return Good;
}

// The output here never passes through UiText, so it reads the same whatever --language says.
int EqExport(const std::vector<std::string>& args) {
  const std::optional<EqChannelName> channel = ChannelArgument(args[1]);
  if (!channel) return Usage;
  const ModeFileReport report = CheckModeFile(args[0]);
  if (!report.result.ok()) {
    Complain(args[0], report.result);
    return Bad;
  }
  std::cout << FormatFilterText(FiltersOfBands(ModeFileBands(report.content, *channel)));
  return Good;
}

// Main walks this table in order and runs the first row whose name matches. In a plain build the
// sheet row does not exist, so "sheet" falls through to "unknown command".
constexpr Command Commands[] = {
    {"show", 1,
     UI_TEXT_NOOP("Panel",
                  "usage: dsp-modefile show FILE\n"
                  "Prints every setting of the mode file as the main window shows it, one a line: the page (with\n"
                  "the MIC group or the Effect column, and \"Disco\" for the Disco copy of a setting), the row\n"
                  "caption or the band and field, and the value with its unit, for example\n"
                  "  SUB output, Limit Level, -14 dBu\n"
                  "  Music, band 3, frequency, 250.0 Hz\n"
                  "A value outside the range of its control shows as its number, marked:\n"
                  "  Music, band 3, frequency, 65304 (outside 0 to 361)\n"
                  "Exit status 0 for a good file (marked values or not); 1 for a damaged one, with the reason\n"
                  "on stderr.\n"),
     Show},
    {"diff", 2,
     UI_TEXT_NOOP("Panel",
                  "usage: dsp-modefile diff A B\n"
                  "Prints the settings in which the mode files A and B differ, named as 'show' names them, one\n"
                  "a line: the name, the value in A, \" -> \", the value in B.\n"
                  "Exit status 0 when they hold the same settings, 1 when they differ, 2 when a file is damaged\n"
                  "or unreadable (the reason on stderr).\n"),
     Diff},
    {"dump", 1,
     UI_TEXT_NOOP("Panel",
                  "usage: dsp-modefile dump FILE\n"
                  "Prints what the mode file holds, one item a line:\n"
                  "  model N                the model code (177 for this panel)\n"
                  "  second N               the second header code\n"
                  "  CHANNEL COLUMN VALUE   one line per value line of the file, in file order\n"
                  "  count N valid|invalid  the line count check\n"
                  "  checksum N valid|invalid\n"
                  "Exit status 0 for a good file; 1 for a damaged one, with the reason on stderr.\n"),
     Dump},
    {"check", 1,
     UI_TEXT_NOOP("Panel",
                  "usage: dsp-modefile check FILE\n"
                  "Prints \"good\", \"damaged\" or \"out of range\". The reason for a damaged file goes to\n"
                  "stderr; so does each value that lies outside the range of its control, one a line:\n"
                  "  dsp-modefile: FILE: Music, band 3, frequency, 65304 outside 0 to 361\n"
                  "Exit status 0 for a good file, 1 for a damaged one, 3 for a good file with values outside\n"
                  "their ranges (the panel refuses to restore it without --force).\n"),
     Check},
    {"pack", 2,
     UI_TEXT_NOOP("Panel",
                  "usage: dsp-modefile pack DUMPFILE OUTFILE\n"
                  "Writes the mode file that DUMPFILE (in the form 'dump' prints) describes to OUTFILE, replacing\n"
                  "it. The count and checksum are computed, so values may be edited, added or removed; blank\n"
                  "lines and lines starting with '#' are skipped. Packing the dump of a file gives that file back\n"
                  "byte for byte. A file the panel would refuse (another model code, a cell outside channels\n"
                  "0 to 8) is not written. Exit status 0 when written, 1 otherwise.\n"),
     Pack},
#ifdef DSP_MODEFILE_SHEET
    {"sheet", 2,
     UI_TEXT_NOOP("Panel",
                  "usage: dsp-modefile sheet FILE OUT.pdf\n"
                  "Writes the settings sheet of the mode file to OUT.pdf (A4), replacing it: a title block, then a\n"
                  "page per channel group (Music Sing, Music Disco, MIC A, MIC B, Effect, Main, Center, SUB, SUR)\n"
                  "with its equaliser curve as the window draws it, the band table, the filters and the other\n"
                  "settings, named and worded as 'show' prints them.\n"
                  "Exit status 0 when written; 1 for a damaged file (the reason on stderr, nothing written).\n"),
     Sheet},
#endif
    {"eq-import", 3,
     UI_TEXT_NOOP("Panel",
                  "usage: dsp-modefile eq-import FILE CHANNEL FILTERS.txt\n"
                  "Sets the equaliser bands of one channel of the mode file from filter text as Room EQ Wizard\n"
                  "exports it (\"Generic\") or Equalizer APO reads it, and rewrites the file in place; every other\n"
                  "value stays. CHANNEL is one of music, music-disco, mic-a, mic-b, echo, main, sub, center, sur.\n"
                  "Each ON filter takes the next band: PK a peaking band, LS/LSC a low shelf, HS/HSC a high\n"
                  "shelf, each value the nearest step of its scale; the bands left over are set flat. Prints what\n"
                  "was set past a scale's end, the largest difference in dB between the response asked for and\n"
                  "the one the steps give, and a Preamp (never applied). More ON filters than the channel has\n"
                  "bands, another filter type or a line that cannot be read refuses the text: the reason and\n"
                  "line go to stderr and the file is left as it was.\n"
                  "Exit status 0 when written; 1 for a refused text or a damaged or unwritable file.\n"),
     EqImport},
    {"eq-export", 2,
     UI_TEXT_NOOP("Panel",
                  "usage: dsp-modefile eq-export FILE CHANNEL\n"
                  "Prints the equaliser bands of one channel of the mode file as filter text that Room EQ Wizard\n"
                  "and Equalizer APO read, one line per band:\n"
                  "  Filter 1: ON PK Fc 63.5 Hz Gain -5.2 dB Q 4.30\n"
                  "CHANNEL as for eq-import. Exit status 0; 1 for a damaged file.\n"),
     EqExport},
};

// Only the exact texts count as help. Main honours them only as the sole argument: "show --help x"
// is treated as two arguments and fails the count.
bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

// Recognised only as the very first argument. Written after a command, it counts as one of that
// command's arguments.
constexpr std::string_view LanguageOption = "--language";

// What a language other than the original needs for the run: Qt's catalogues want the application
// object. It is the one the settings sheet draws with, off screen whatever the session, and it goes
// before the catalogue does.
struct LanguageRun {
#ifdef DSP_MODEFILE_SHEET
  // Kept in an optional inside a struct that main owns. The application is built only when
  // TakeLanguage emplaces it, and it lives until main returns.
  std::optional<QGuiApplication> application;
#endif
};

// Takes "--language CODE" from the front of the arguments and shows every text for people in that
// language from then on. False, with the complaint said, for a code the build does not know. Only a
// full build carries the catalogues; the plain one shows its texts as written.
bool TakeLanguage(std::vector<std::string>& args, int& argc, char** argv, LanguageRun& run) {
  // No option given means the original texts, and the run goes on.
  if (args.empty() || args[0] != LanguageOption) return true;
  if (args.size() < 2) {
    Say() << UiText("Panel", "--language needs a value: original, en or zh_CN") << "\n";
    return false;
  }
  const std::string code = args[1];
  // The option and its value are removed, so the command lookup in main sees the command name
  // first.
  args.erase(args.begin(), args.begin() + 2);
#ifdef DSP_MODEFILE_SHEET
  const std::optional<Language> language = LanguageOfCode(code);
  if (!language) {
    Say() << FillText(UiText("Panel", "unknown language '%1'; one of: original, en, zh_CN"), {code}) << "\n";
    return false;
  }
  if (*language == Language::Original) return true;
  // This is set before the application is constructed, since Qt picks its platform when the
  // application object is made.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // argc comes by reference because a Qt application keeps referring to the argc it was given. A
  // copy local to this function would be gone once it returned.
  run.application.emplace(argc, argv);
  UseLanguage(*language);
  return true;
#else
  (void)argc;
  (void)argv;
  (void)run;
  // The plain build has no catalogues, so "original" is the only code it takes. Every other code
  // is a usage error.
  if (code == "original") return true;
  Say() << FillText(UiText("Panel", "this build shows its texts as written only; --language takes original, not '%1'"),
                    {code})
        << "\n";
  return false;
#endif
}

}  // namespace

// Main takes --language first, then a lone --help, then the command lookup. Every usage fault ends
// with the overview on stderr and status 2.
int main(int argc, char** argv) {
  UseUtf8Console();
  // When argc is 0 both ends are argv, which gives an empty list rather than a range starting past
  // the end.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : argc), argv + argc);
  LanguageRun run;
  if (!TakeLanguage(args, argc, argv, run)) {
    std::cerr << Overview();
    return Usage;
  }
  // --help is honoured here only as the sole remaining argument. Given with other arguments, it
  // reaches the lookup and is reported as an unknown command.
  if (args.size() == 1 && IsHelp(args[0])) {
    std::cout << Overview();
    return Good;
  }
  for (const Command& command : Commands) {
    // With no arguments every row is skipped, and the run falls through to "no command given".
    if (args.empty() || args[0] != command.name) continue;
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (rest.size() == 1 && IsHelp(rest[0])) {
      std::cout << UiText("Panel", command.help);
      return Good;
    }
    // For example, "pack a" gives one remaining argument against the two pack needs. It prints
    // "pack takes 2 arguments, not 1", then pack's help, and returns 2.
    if (static_cast<int>(rest.size()) != command.arguments) {
      // Singular and plural are marked as separate texts, so each can be translated whole.
      const char* takes = command.arguments == 1 ? UI_TEXT_NOOP("Panel", "%1 takes %2 argument, not %3")
                                                 : UI_TEXT_NOOP("Panel", "%1 takes %2 arguments, not %3");
      Say() << FillText(UiText("Panel", takes),
                        {std::string(command.name), std::to_string(command.arguments), std::to_string(rest.size())})
            << "\n"
            << UiText("Panel", command.help);
      return Usage;
    }
    return command.run(rest);
  }
  // Either complaint is followed by the full overview on stderr.
  if (args.empty())
    Say() << UiText("Panel", "no command given") << "\n";
  else
    Say() << FillText(UiText("Panel", "unknown command '%1'"), {args[0]}) << "\n";
  std::cerr << Overview();
  return Usage;
}

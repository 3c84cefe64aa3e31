// Runs the dsp-modefile program on temporary files, as a technician's script would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <regex>
#include <set>
#include <string>

#include "device_memory.h"
#include "mode_file.h"
#include "mode_library.h"
#include "mode_line.h"
#include "latin_words.h"
#include "temp_folder.h"

namespace {

// One finished dsp-modefile run; status stays -1 if the shell did not exit normally.
struct Outcome {
  int status = -1;
  std::string out, err;
};

class DspModefileTest : public ::testing::Test {
 protected:
  // Arguments are pasted into the shell command as given, so file names go through Path to be
  // quoted; each run overwrites the stdout and stderr files before they are read back.
  Outcome Program(const std::string& arguments) {
    const std::string command = std::string("'") + DSP_MODEFILE_PROGRAM + "' " + arguments + " >'" +
                                (folder / "stdout").string() + "' 2>'" + (folder / "stderr").string() + "'";
    // std::system returns a wait status, so the exit code is taken with WIFEXITED and WEXITSTATUS.
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(folder / "stdout"), ReadBytes(folder / "stderr")};
  }

  // Quotes a file in the test folder for the shell; the names used contain no single quote.
  std::string Path(const char* name) { return "'" + (folder / name).string() + "'"; }

  TempFolder folder;
};

// Gives every cell of channels 0 to 8 its own value: channel 8 column 53 holds (8*3001 + 53*17) %
// 65536 = 24909, which the dump test looks for.
ModeFileContent Varied() {
  DeviceTableCells table{};
  for (int c = 0; c <= 8; ++c)
    for (int j = 0; j <= ModeLastColumn(c); ++j) table[c][j] = (c * 3001 + j * 17) % 65536;
  return ModeFileContentOf(table);
}

// Three contents: the varied one, an empty one, and one with an unusual second code, out-of-order
// addresses and one address written twice; the round trip must keep order and duplicates.
TEST_F(DspModefileTest, DumpThenPackGivesTheFileBackByteForByte) {
  ModeFileContent unusual;
  unusual.secondCode = 77;
  unusual.values = {{0x0305, 3}, {0x0000, 1}, {0x0305, 65535}, {0x0870, 0}};
  // Each pass reuses the same file names, overwriting the previous pass's files.
  for (const ModeFileContent& content : {Varied(), ModeFileContent{}, unusual}) {
    const std::string original = EncodeModeFile(content);
    WriteBytes(folder / "in.Nddt", original);
    const Outcome dump = Program("dump " + Path("in.Nddt"));
    ASSERT_EQ(dump.status, 0) << dump.err;
    WriteBytes(folder / "dump.txt", dump.out);
    const Outcome pack = Program("pack " + Path("dump.txt") + " " + Path("out.Nddt"));
    ASSERT_EQ(pack.status, 0) << pack.err;
    EXPECT_EQ(ReadBytes(folder / "out.Nddt"), original);
  }
}

TEST_F(DspModefileTest, DumpPrintsHeadersValuesCountAndChecksum) {
  WriteBytes(folder / "in.Nddt", EncodeModeFile(Varied()));
  const Outcome dump = Program("dump " + Path("in.Nddt"));
  EXPECT_EQ(dump.status, 0);
  EXPECT_EQ(dump.err, "");
  // The first value lines are channel 0 column 0, holding 0, and column 1, holding 17.
  EXPECT_EQ(dump.out.substr(0, 28), "model 177\nsecond 1\n0 0 0\n0 1");
  EXPECT_NE(dump.out.find("\n8 53 " + std::to_string((8 * 3001 + 53 * 17) % 65536) + "\ncount 515 valid\nchecksum "),
            std::string::npos);
  EXPECT_EQ(dump.out.substr(dump.out.size() - 7), " valid\n");
  const Outcome check = Program("check " + Path("in.Nddt"));
  // Varied values are not chosen to fit each control, so check finds a sound file with values out
  // of range.
  EXPECT_EQ(check.status, 3) << "sound as a file, but most of its values lie outside their controls' ranges";
  EXPECT_EQ(check.out, "out of range\n");
}

// A file may be sound and still hold values no control offers: check lists them with a status of
// its own, show marks them, and a later line for a cell is the one judged, as loading would.
TEST_F(DspModefileTest, CheckAndShowJudgeEachValueAgainstItsControlsRange) {
  // The same cell 0x0004 appears twice, first with 3, outside its range, then with 2.
  const ModeFileContent content{
      ModeModelCode, ModeSecondCode, {{0x000F, 65304}, {0x0616, 6}, {0x0004, 3}, {0x0004, 2}}};
  WriteBytes(folder / "odd.Nddt", EncodeModeFile(content));
  const Outcome check = Program("check " + Path("odd.Nddt"));
  EXPECT_EQ(check.status, 3);
  EXPECT_EQ(check.out, "out of range\n");
  // Only the first value is listed: the out-of-range 3 at 0x0004 is overridden by the later 2,
  // which is in range.
  EXPECT_EQ(check.err,
            "dsp-modefile: " + (folder / "odd.Nddt").string() + ": Music, band 3, frequency, 65304 outside 0 to 361\n");
  const Outcome show = Program("show " + Path("odd.Nddt"));
  EXPECT_EQ(show.status, 0) << show.err;
  // show lists every line in file order and marks each value outside its range, including the
  // overridden 3.
  EXPECT_EQ(show.out,
            "Music, band 3, frequency, 65304 (outside 0 to 361)\n"
            "SUB output, Limit Level, -14 dBu\n"
            "Music, band 1, type, 3 (outside 0 to 2)\n"
            "Music, band 1, type, HSEQ\n");
  // Status 3 is documented both in the general help and in the check help.
  EXPECT_NE(Program("--help").out.find("3 (check) values outside their controls' ranges"), std::string::npos);
  EXPECT_NE(Program("check --help").out.find("3 for a good file with values outside"), std::string::npos);
}

TEST_F(DspModefileTest, DamagedFilesFailWithTheReason) {
  std::string wrongChecksum = EncodeModeFile(Varied());
  // The search starts before the final CRLF, so it finds the end of the line before last; +2 is
  // the start of the last line.
  const std::size_t lastLine = wrongChecksum.rfind("\r\n", wrongChecksum.size() - 3) + 2;
  // Only the checksum line changes, so every line still reads but the checksum no longer fits.
  wrongChecksum.replace(lastLine, std::string::npos, EncodeModeLine("CCCCK: 300") + "\r\n");
  WriteBytes(folder / "checksum.Nddt", wrongChecksum);
  ModeFileContent otherModel;
  // A model code other than ModeModelCode; 0xB2 is 178, which pack also refuses.
  otherModel.modelCode = 0xB2;
  WriteBytes(folder / "model.Nddt", EncodeModeFile(otherModel));
  WriteBytes(folder / "junk.Nddt", "\x01\x02 not a mode file");

  const struct {
    const char* file;
    const char* message;
  } cases[] = {{"checksum.Nddt", "数据文件损坏!"},
               {"model.Nddt", "文件格式错误!"},
               {"missing.Nddt", "文件不存在"},
               {"junk.Nddt", "not hexadecimal"}};
  for (const auto& c : cases) {
    // Both dump and check must exit 1 with the reason on stderr.
    for (const char* command : {"dump ", "check "}) {
      const Outcome run = Program(command + Path(c.file));
      EXPECT_EQ(run.status, 1) << command << c.file;
      EXPECT_NE(run.err.find(c.message), std::string::npos) << command << c.file << ": " << run.err;
    }
    // check also prints its verdict word on stdout for a damaged file.
    EXPECT_EQ(Program("check " + Path(c.file)).out, "damaged\n") << c.file;
  }
  // The dump of a file whose lines all read still shows everything, with the verdicts.
  const Outcome dump = Program("dump " + Path("checksum.Nddt"));
  // The dump still exits 1 but prints all values and marks the bad checksum as invalid.
  EXPECT_NE(dump.out.find("count 515 valid\nchecksum 300 invalid\n"), std::string::npos) << dump.out;
}

TEST_F(DspModefileTest, AnEditedDumpPacksIntoAGoodFile) {
  // Holds a comment line, a blank line, a CRLF ending, cell 0 20 twice and wrong count and
  // checksum lines, all of which pack must accept.
  WriteBytes(folder / "dump.txt",
             "# the hall preset\nmodel 177\nsecond 1\n\n0 20 1234\r\n8 5 7\n0 20 99\ncount 1 invalid\nchecksum 5\n");
  const Outcome pack = Program("pack " + Path("dump.txt") + " " + Path("out.Nddt"));
  ASSERT_EQ(pack.status, 0) << pack.err;
  EXPECT_EQ(Program("check " + Path("out.Nddt")).status, 0);
  const Outcome dump = Program("dump " + Path("out.Nddt"));
  // The count and checksum lines in the edited dump are not kept: the checksum comes from the
  // values written, 1234 + 7 + 99 = 1340.
  EXPECT_EQ(dump.out, "model 177\nsecond 1\n0 20 1234\n8 5 7\n0 20 99\ncount 5 valid\nchecksum " +
                          std::to_string(ModeChecksum(1234 + 7 + 99)) + " valid\n");
}

TEST_F(DspModefileTest, PackRefusesDumpsItCannotReadAndFilesThePanelWouldRefuse) {
  const struct {
    const char* dump;
    const char* reason;
  } cases[] = {
      {"model 177\nsecond 1\n0 20\n", "line 3"},           {"model 177\nsecond 1\n0 x 5\n", "line 3"},
      {"model 177\nmodel 177\nsecond 1\n", "line 2"},      {"second 1\n0 1 2\n", "\"model\" line is missing"},
      {"model 177\nsecond 1\n11 0 5\n", "数据文件损坏!"},  {"model 177\nsecond 1\n9 4 5\n", "数据文件损坏!"},
      {"model 177\nsecond 1\n0 113 5\n", "数据文件损坏!"}, {"model 177\nsecond 1\n0 256 5\n", "line 3"},
      {"model 178\nsecond 1\n", "文件格式错误!"},
  };
  for (const auto& c : cases) {
    WriteBytes(folder / "dump.txt", c.dump);
    const Outcome pack = Program("pack " + Path("dump.txt") + " " + Path("out.Nddt"));
    EXPECT_EQ(pack.status, 1) << c.dump;
    EXPECT_NE(pack.err.find(c.reason), std::string::npos) << c.dump << ": " << pack.err;
    // A refused pack leaves no output file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "out.Nddt")) << c.dump;
  }
  // A dump file that does not exist is refused with the same status.
  EXPECT_EQ(Program("pack " + Path("no-dump.txt") + " " + Path("out.Nddt")).status, 1);
}

TEST_F(DspModefileTest, ShowWordsEverySettingAndDiffListsTheChangedOnes) {
  const ModeFileContent known{ModeModelCode, ModeSecondCode, {{0x0616, 6}, {0x000F, 132}, {0x051A, 1}}};
  WriteBytes(folder / "a.Nddt", EncodeModeFile(known));
  const Outcome show = Program("show " + Path("a.Nddt"));
  EXPECT_EQ(show.status, 0) << show.err;
  EXPECT_EQ(show.out,
            "SUB output, Limit Level, -14 dBu\n"
            "Music, band 3, frequency, 250.0 Hz\n"
            "Main output, L CH Mute, on\n");

  ModeFileContent changed = known;
  // Changes only the first value, 6 to 8, which show words as -14 dBu to -12 dBu.
  changed.values[0].value = 8;
  WriteBytes(folder / "b.Nddt", EncodeModeFile(changed));
  const Outcome diff = Program("diff " + Path("a.Nddt") + " " + Path("b.Nddt"));
  // diff exits 1 when the files differ and 0 when they do not, so scripts can test it.
  EXPECT_EQ(diff.status, 1) << diff.err;
  EXPECT_EQ(diff.out, "SUB output, Limit Level, -14 dBu -> -12 dBu\n");
  const Outcome same = Program("diff " + Path("a.Nddt") + " " + Path("a.Nddt"));
  EXPECT_EQ(same.status, 0) << same.err;
  EXPECT_EQ(same.out, "");
}

TEST_F(DspModefileTest, ShowAndDiffRefuseDamagedFilesWithTheReason) {
  ModeFileContent otherModel;
  otherModel.modelCode = 0xB2;
  WriteBytes(folder / "model.Nddt", EncodeModeFile(otherModel));
  WriteBytes(folder / "good.Nddt", EncodeModeFile(Varied()));
  const Outcome show = Program("show " + Path("model.Nddt"));
  EXPECT_EQ(show.status, 1);
  EXPECT_EQ(show.out, "");
  EXPECT_NE(show.err.find("文件格式错误!"), std::string::npos) << show.err;
  for (const std::string& args : {"diff " + Path("good.Nddt") + " " + Path("model.Nddt"),
                                  "diff " + Path("missing.Nddt") + " " + Path("good.Nddt")}) {
    const Outcome diff = Program(args);
    // diff uses 2 for a file it cannot read, keeping 1 for files that differ.
    EXPECT_EQ(diff.status, 2) << args;
    EXPECT_EQ(diff.out, "") << args;
    EXPECT_NE(diff.err, "") << args;
  }
}

TEST_F(DspModefileTest, UsageAndHelp) {
  for (const char* args :
       {"--help", "show --help", "diff --help", "dump --help", "check --help", "pack --help", "-h"}) {
    const Outcome run = Program(args);
    EXPECT_EQ(run.status, 0) << args;
    // Help goes to stdout and exits 0, unlike a mistake.
    EXPECT_EQ(run.out.rfind("usage: dsp-modefile", 0), 0u) << args;
  }
  const struct {
    const char* args;
    const char* says;
  } mistakes[] = {
      {"", "dsp-modefile: no command given\n"},
      {"frobnicate x", "dsp-modefile: unknown command 'frobnicate'\n"},
      {"--version", "dsp-modefile: unknown command '--version'\n"},
      {"show", "dsp-modefile: show takes 1 argument, not 0\n"},
      {"diff a", "dsp-modefile: diff takes 2 arguments, not 1\n"},
      {"dump", "dsp-modefile: dump takes 1 argument"},
      {"dump a b", "dsp-modefile: dump takes 1 argument, not 2\n"},
      {"check", "dsp-modefile: check takes 1 argument"},
      {"pack one", "dsp-modefile: pack takes 2 arguments"},
      {"pack a b c", "dsp-modefile: pack takes 2 arguments, not 3\n"},
  };
  for (const auto& m : mistakes) {
    const Outcome run = Program(m.args);
    EXPECT_EQ(run.status, 2) << m.args;
    EXPECT_EQ(run.out, "") << m.args;
    // A mistake prints its message first and the usage after it, on stderr with status 2 and
    // nothing on stdout.
    EXPECT_EQ(run.err.rfind(m.says, 0), 0u) << m.args << ": " << run.err;
    EXPECT_NE(run.err.find("usage:"), std::string::npos) << m.args;
  }
}

// The equaliser cells of a channel, band b role r, in a file the panel wrote.
ModeValue EqCell(const ModeFileContent& content, int channel, int column) {
  // Returns the first value at that cell, or a default ModeValue when the file has none.
  for (const ModeValue& v : content.values)
    if (v.address == MakeAddress(channel, column)) return v;
  return {};
}

TEST_F(DspModefileTest, EqImportSetsOneChannelsBandsAndEqExportWritesThemBack) {
  const ModeFileContent before = Varied();
  WriteBytes(folder / "in.Nddt", EncodeModeFile(before));
  WriteBytes(folder / "rew.txt",
             "Preamp: -4 dB\nFilter 1: ON PK Fc 1000 Hz Gain -6 dB Q 4.00\nFilter 2: ON LSC Fc 25000 Hz Gain 3 dB\n");
  // music-disco is the Disco copy of the Music bands.
  const Outcome import = Program("eq-import " + Path("in.Nddt") + " music-disco " + Path("rew.txt"));
  ASSERT_EQ(import.status, 0) << import.err;
  // Two of the channel's ten bands come from the filters; the 25000 Hz shelf is clamped to the top
  // of the scale, which explains the reported difference from the curve asked for.
  EXPECT_EQ(import.out,
            "2 of 10 bands set from the filters; the others set flat.\n"
            "line 3: Fc 25000 Hz is past the scale, set to 20600.0 Hz\n"
            "Largest difference from the filters asked for: 0.31 dB.\n"
            "Preamp -4 dB not applied: set the channel's level by hand.\n");
  const ModeFileReport after = CheckModeFile(folder / "in.Nddt");
  ASSERT_TRUE(after.result.ok());
  // The Disco copy of the Music bands (slot 4 on, columns 56 on) changed; the Sing bands did not.
  // The clamped shelf costs a little of the asked-for curve at the top of the graph.
  EXPECT_EQ(EqCell(after.content, 0, 56).value, 0);            // band 1 type PEQ
  EXPECT_EQ(EqCell(after.content, 0, 57).value, 204);          // 1000 Hz
  EXPECT_EQ(EqCell(after.content, 0, 58).value, 90);           // -6 dB
  EXPECT_EQ(EqCell(after.content, 0, 59).value, 40);           // Q 4.00
  EXPECT_EQ(EqCell(after.content, 0, 61).value, 1);            // band 2 a low shelf
  EXPECT_EQ(EqCell(after.content, 0, 65).value, 10);           // its Q 0.71
  EXPECT_EQ(EqCell(after.content, 0, 67).value, 11 + 24 * 2);  // band 3 flat at its Disco default
  // Counts cells that differ between the two files; the import must stay within one channel's band
  // cells.
  std::size_t changed = 0;
  for (std::size_t i = 0; i < before.values.size(); ++i) changed += before.values[i] != after.content.values[i];
  EXPECT_LE(changed, 50u);
  // Columns below 56 of channel 0 are the other bands of the channel and stay as they were.
  for (int column = 0; column < 56; ++column) EXPECT_EQ(EqCell(after.content, 0, column), EqCell(before, 0, column));

  const Outcome exported = Program("eq-export " + Path("in.Nddt") + " music-disco");
  ASSERT_EQ(exported.status, 0) << exported.err;
  // Only the first two filters are checked; the frequency now shows the clamped 20600 Hz and the
  // shelf its Q 0.71.
  EXPECT_EQ(exported.out.substr(0, exported.out.find("Filter 3")),
            "Filter 1: ON PK Fc 1000.0 Hz Gain -6.0 dB Q 4.00\nFilter 2: ON LSC Fc 20600.0 Hz Gain 3.0 dB Q 0.71\n");
  // Exported text imports to the same file, into this channel or another with as many bands.
  WriteBytes(folder / "back.txt", exported.out);
  // Importing the exported text again must leave the file byte for byte the same.
  const std::string once = ReadBytes(folder / "in.Nddt");
  ASSERT_EQ(Program("eq-import " + Path("in.Nddt") + " music-disco " + Path("back.txt")).status, 0);
  EXPECT_EQ(ReadBytes(folder / "in.Nddt"), once);
}

TEST_F(DspModefileTest, EqImportRefusalsLeaveTheFileAsItWas) {
  const std::string original = EncodeModeFile(Varied());
  WriteBytes(folder / "in.Nddt", original);
  std::string sixFilters;
  // Six ON filters for a channel with five bands: the sixth line is refused.
  for (int i = 0; i < 6; ++i) sixFilters += "Filter: ON PK Fc 100 Hz Gain 1 dB Q 1\n";
  const struct {
    const char* channel;
    std::string text;
    int status;
    const char* message;
  } cases[] = {
      {"main", sixFilters, 1, "line 6: more ON filters than the channel's 5 bands"},
      {"sub", "Filter 1: ON HP Fc 30 Hz Q 0.7\n", 1, "line 1: filter type HP cannot be imported"},
      {"mic-b", "Filter 1: ON PK Fc 1O0 Hz Gain 1 dB Q 1\n", 1, "line 1: '1O0' is not a number"},
      {"reverb", "", 2, "unknown channel 'reverb'; one of: music music-disco mic-a mic-b echo main sub center sur"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.channel);
    WriteBytes(folder / "rew.txt", c.text);
    const Outcome outcome =
        Program(std::string("eq-import ") + Path("in.Nddt") + " " + c.channel + " " + Path("rew.txt"));
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    // Each refusal, whatever its status, writes nothing to the mode file.
    EXPECT_EQ(ReadBytes(folder / "in.Nddt"), original);
  }
}

// --language changes the texts for people: help, messages, and the names show prints. What scripts
// read (the verdict word, the dump) stays the same in every language. A plain build carries no
// catalogue and takes only the original.
TEST_F(DspModefileTest, LanguageChangesTheTextsForPeopleAndNeverTheData) {
  // A value with a unit, a band field, one outside its range and a switch.
  const ModeFileContent known{
      ModeModelCode, ModeSecondCode, {{0x0616, 6}, {0x000F, 132}, {0x000F, 65304}, {0x051A, 1}}};
  WriteBytes(folder / "a.Nddt", EncodeModeFile(known));
  ModeFileContent otherModel;
  otherModel.modelCode = 0xB2;
  WriteBytes(folder / "model.Nddt", EncodeModeFile(otherModel));
  // The dump in the default language is the reference every language must reproduce.
  const std::string dump = Program("dump " + Path("a.Nddt")).out;

  const struct {
    const char* code;
    const char* help;
    const char* wrongModel;
    const char* show;
    const char* mistake;
  } languages[] = {
      {"original", "usage: dsp-modefile", "文件格式错误!",
       "SUB output, Limit Level, -14 dBu\nMusic, band 3, frequency, 250.0 Hz\n"
       "Music, band 3, frequency, 65304 (outside 0 to 361)\nMain output, L CH Mute, on\n",
       "dsp-modefile: show takes 1 argument, not 0\n"},
#ifdef DSP_MODEFILE_LANGUAGES
      {"en", "usage: dsp-modefile", "Wrong file format!",
       "SUB output, Limit level, -14 dBu\nMusic, band 3, frequency, 250.0 Hz\n"
       "Music, band 3, frequency, 65304 (outside 0 to 361)\nMain output, Mute L, on\n",
       "dsp-modefile: show takes 1 argument, not 0\n"},
      {"zh_CN", "用法：dsp-modefile", "文件格式错误！",
       "超低音输出, 限幅电平, -14 dBu\n音乐, 第3段，频率, 250.0 Hz\n"
       "音乐, 第3段，频率, 65304（超出 0 至 361）\n主输出, 左声道静音, 开\n",
       "dsp-modefile: show 需要 1 个参数，而不是 0 个\n"},
#endif
  };
  for (const auto& l : languages) {
    SCOPED_TRACE(l.code);
    const std::string language = std::string("--language ") + l.code + " ";
    for (const char* help : {"--help", "show --help", "eq-import --help"}) {
      const Outcome run = Program(language + help);
      EXPECT_EQ(run.status, 0) << help;
      EXPECT_EQ(run.out.rfind(l.help, 0), 0u) << help << ": " << run.out;
    }
    const Outcome check = Program(language + "check " + Path("model.Nddt"));
    EXPECT_EQ(check.status, 1);
    // The verdict word stays "damaged" in every language, since scripts read it.
    EXPECT_EQ(check.out, "damaged\n");
    EXPECT_NE(check.err.find(l.wrongModel), std::string::npos) << check.err;
    const Outcome show = Program(language + "show " + Path("a.Nddt"));
    EXPECT_EQ(show.status, 0) << show.err;
    EXPECT_EQ(show.out, l.show);
    // The dump is data for scripts and must not change with the language.
    EXPECT_EQ(Program(language + "dump " + Path("a.Nddt")).out, dump);
    const Outcome mistake = Program(language + "show");
    EXPECT_EQ(mistake.status, 2);
    EXPECT_NE(mistake.err.find(l.mistake), std::string::npos) << mistake.err;
  }

  const Outcome english = Program("--language en --help");
#ifdef DSP_MODEFILE_LANGUAGES
  EXPECT_EQ(english.status, 0) << english.err;
#else
  // Without the catalogue only "original" is accepted, so "en" is a usage mistake.
  EXPECT_EQ(english.status, 2);
  EXPECT_NE(english.err.find("--language takes original, not 'en'"), std::string::npos) << english.err;
#endif
  // A missing code, an unknown one and one in the wrong case are each refused as usage mistakes.
  for (const char* wrong : {"--language", "--language xx --help", "--language EN --help"}) {
    const Outcome run = Program(wrong);
    EXPECT_EQ(run.status, 2) << wrong;
    EXPECT_EQ(run.out, "") << wrong;
    EXPECT_NE(run.err.find("usage:"), std::string::npos) << wrong;
  }
}

#ifdef DSP_MODEFILE_LANGUAGES
// show and diff speak one language: in Chinese no English word is left in a name or a value (units
// and the band types' abbreviations are the window's own in every language); in English the values
// read as the window's English does, units spaced alike.
TEST_F(DspModefileTest, ShowAndDiffSpeakTheLanguageChosenThroughout) {
  // Uses the factory set so every value fits its control and show words them all.
  const DeviceMemory memory = FactoryMemory();
  DeviceTableCells table{};
  for (int c = 0; c <= ModeFileLastChannel; ++c)
    for (std::size_t j = 0; j < memory.rows[static_cast<std::size_t>(c)].size(); ++j)
      table[static_cast<std::size_t>(c)][j] = memory.rows[static_cast<std::size_t>(c)][j];
  WriteBytes(folder / "a.Nddt", EncodeModeFile(ModeFileContentOf(table)));
  // The cell holds 0 or 1, so 1 - value flips it.
  table[0][0] = 1 - table[0][0];  // Manual/Auto
  table[1][1] = 1 - table[1][1];  // MIC FBE
  table[6][8] = 3;                // SUB HPF type: USER 12dB
  table[1][4] = 2;                // MIC A band 1 type: HSEQ
  WriteBytes(folder / "b.Nddt", EncodeModeFile(ModeFileContentOf(table)));

  const Outcome show = Program("--language zh_CN show " + Path("a.Nddt"));
  const Outcome diff = Program("--language zh_CN diff " + Path("a.Nddt") + " " + Path("b.Nddt"));
  EXPECT_EQ(show.status, 0) << show.err;
  EXPECT_EQ(diff.status, 1) << diff.err;
  // The only Latin words allowed in Chinese output: units and the band types' abbreviations.
  const std::set<std::string> units{"Hz", "kHz", "dB", "dBu", "ms", "PEQ", "LSEQ", "HSEQ"};
  for (const Outcome* run : {&show, &diff})
    for (const std::string& word : LatinWords(run->out)) EXPECT_TRUE(units.count(word)) << word << "\n" << run->out;
  EXPECT_NE(diff.out.find("超低音输出, 高通类型, 巴特沃斯 24 dB/倍频程 -> 自定义 12 dB/倍频程\n"), std::string::npos)
      << diff.out;

  const Outcome english = Program("--language en show " + Path("b.Nddt"));
  EXPECT_EQ(english.status, 0) << english.err;
  EXPECT_NE(english.out.find("SUB output, HPF type, User 12 dB/oct\n"), std::string::npos) << english.out;
  EXPECT_NE(english.out.find("Main output, Music HPF, 28.4 Hz\n"), std::string::npos) << english.out;
  // Rejects a unit stuck to its number, "USER" in capitals and a doubled space before "output".
  EXPECT_FALSE(std::regex_search(english.out, std::regex("[0-9](Hz|dB|ms)|USER|SUR  output"))) << english.out;
}
#endif

}  // namespace

// dsp-modefile sheet run as a program on temporary files; the PDF read back with poppler's
// pdftotext and pdffonts, as an installer's viewer would find the words in it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "device_memory.h"
#include "mode_file.h"
#include "latin_words.h"
#include "temp_folder.h"

namespace {

struct Outcome {
  int status = -1;
  std::string out, err;
};

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

class PrintedSheetTest : public ::testing::Test {
 protected:
  Outcome Run(const std::string& command) {
    const std::string line = command + " >" + Quoted(folder / "stdout") + " 2>" + Quoted(folder / "stderr");
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(folder / "stdout"), ReadBytes(folder / "stderr")};
  }
  Outcome Tool(const std::string& arguments) { return Run(std::string("'") + DSP_MODEFILE_PROGRAM + "' " + arguments); }

  // The text of one page (1-based), or of every page with form feeds between them (page 0).
  std::string PageText(const std::filesystem::path& pdf, int page = 0) {
    const std::string range = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    const Outcome text = Run("pdftotext -layout" + range + " " + Quoted(pdf) + " -");
    EXPECT_EQ(text.status, 0) << text.err;
    return text.out;
  }

  // A factory-fresh set with a few values a person would check on paper.
  std::filesystem::path KnownFile(const char* name) {
    const DeviceMemory memory = FactoryMemory();
    DeviceTableCells table{};
    for (int c = 0; c <= ModeFileLastChannel; ++c) table[c] = memory.rows[static_cast<std::size_t>(c)];
    table[0][0x0F] = 132;  // Music, band 3, frequency, 250.0 Hz
    table[0][0x10] = 150;  // Music, band 3, gain, 6.0 dB
    table[0][0x43] = 180;  // Music, Disco, band 3, frequency, 630.0 Hz
    table[0][0x44] = 90;   // Music, Disco, band 3, gain, -6.0 dB
    table[6][0x16] = 6;    // SUB output, Limit Level, -14 dBu
    const std::filesystem::path file = folder / name;
    WriteBytes(file, EncodeModeFile(ModeFileContentOf(table)));
    return file;
  }

  TempFolder folder;
};

TEST_F(PrintedSheetTest, OnePagePerChannelGroupWithItsNamesAndValues) {
  const std::filesystem::path pdf = folder / "sheet.pdf";
  const Outcome run = Tool("sheet " + Quoted(KnownFile("venue.Nddt")) + " " + Quoted(pdf));
  ASSERT_EQ(run.status, 0) << run.err;

  const std::string all = PageText(pdf);
  EXPECT_EQ(std::count(all.begin(), all.end(), '\f'), 9);
  struct Page {
    int number;
    const char* heading;
    std::vector<const char*> words;
  };
  const Page pages[] = {
      {1,
       "Music, Sing",
       {"Settings sheet", "venue.Nddt", "dsp-panel", "250.0 Hz", "6.0 dB", "Manual/Auto", "20KHz", "-24dB"}},
      {2, "Music, Disco", {"630.0 Hz", "-6.0 dB"}},
      {3, "MIC, MIC A group", {"MIC HPF", "PEQ"}},
      {4, "MIC, MIC B group", {"Filters"}},
      {5, "Effect, Echo", {"Echo Delay Time", "Effect, Reverb", "Reverb Time", "ms"}},
      {6, "Main output", {"Disco, Music Level", "Limit Level"}},
      {7, "Center output", {"Equaliser"}},
      {8, "SUB output", {"HPF Mode", "Limit Level", "-14 dBu"}},
      {9, "SUR", {"Limit Level", "page 9 of 9"}},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(page.heading);
    const std::string text = PageText(pdf, page.number);
    EXPECT_NE(text.find(page.heading), std::string::npos) << text;
    for (const char* word : page.words) EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;
  }
  // Each bank's values on its own page.
  EXPECT_EQ(PageText(pdf, 1).find("630.0 Hz"), std::string::npos);
}

TEST_F(PrintedSheetTest, ChineseTextIsRealTextInAnEmbeddedFont) {
  const std::filesystem::path pdf = folder / "sheet.pdf";
  ASSERT_EQ(Tool("sheet " + Quoted(KnownFile("卡拉OK模式.Nddt")) + " " + Quoted(pdf)).status, 0);
  EXPECT_NE(PageText(pdf, 1).find("OK模式.Nddt"), std::string::npos);
  const Outcome fonts = Run("pdffonts " + Quoted(pdf));
  ASSERT_EQ(fonts.status, 0);
  for (const char* font : {"WenQuanYiMicroHei", "DejaVuSans"}) {
    SCOPED_TRACE(font);
    const std::size_t line = fonts.out.find(font);
    ASSERT_NE(line, std::string::npos) << fonts.out;
    // pdffonts' "emb" column: the font travels with the file.
    EXPECT_NE(fonts.out.substr(line, fonts.out.find('\n', line) - line).find(" yes "), std::string::npos) << fonts.out;
  }
}

TEST_F(PrintedSheetTest, ADamagedFileIsRefusedAsShowRefusesItAndNothingIsWritten) {
  const std::filesystem::path file = KnownFile("damaged.Nddt");
  std::string bytes = ReadBytes(file);
  bytes[bytes.size() / 2] ^= 0x01;  // a value digit: the checksum no longer fits
  WriteBytes(file, bytes);
  const std::filesystem::path pdf = folder / "sheet.pdf";
  const Outcome sheet = Tool("sheet " + Quoted(file) + " " + Quoted(pdf));
  const Outcome show = Tool("show " + Quoted(file));
  EXPECT_EQ(sheet.status, 1);
  EXPECT_EQ(show.status, 1);
  EXPECT_FALSE(sheet.err.empty());
  EXPECT_EQ(sheet.err, show.err);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3);  // the file, stdout, stderr
}

// The refusal speaks as every other message of the program does: its name first, in the language
// chosen.
TEST_F(PrintedSheetTest, AnUnwritablePlaceLeavesNoFileAndSaysSoInTheLanguageChosen) {
  const std::filesystem::path pdf = folder / "missing" / "sheet.pdf";
  const std::string file = Quoted(KnownFile("venue.Nddt"));
  for (const auto& [language, words] : {std::pair{"original", "cannot write"}, std::pair{"zh_CN", "无法写入"}}) {
    SCOPED_TRACE(language);
    const Outcome run = Tool(std::string("--language ") + language + " sheet " + file + " " + Quoted(pdf));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("dsp-modefile: " + pdf.string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(words), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(pdf.parent_path()));
  }
}

// In Chinese every heading, title and value is Chinese, save units and the band types' abbreviations,
// and the text layer holds the characters drawn: no Kangxi radical stands in for an ideograph.
TEST_F(PrintedSheetTest, AChineseSheetIsChineseThroughAndReadsBackAsWritten) {
  const std::filesystem::path pdf = folder / "sheet.pdf";
  const Outcome run = Tool("--language zh_CN sheet " + Quoted(KnownFile("venue.Nddt")) + " " + Quoted(pdf));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string all = PageText(pdf);
  for (const char* words : {"设置表", "音乐, 唱歌", "音乐, 迪斯科", "均衡器", "滤波器", "频段", "第 1 页，共 9 页",
                            "手动/自动", "超低音输出", "巴特沃斯", "1 kHz"})
    EXPECT_NE(all.find(words), std::string::npos) << words << "\n" << all;
  const std::set<std::string> allowed{"Hz",   "kHz",  "dB",    "dBu",  "ms",  "PEQ",
                                      "LSEQ", "HSEQ", "venue", "Nddt", "dsp", "panel"};
  for (const std::string& word : LatinWords(all)) EXPECT_TRUE(allowed.count(word)) << word;
  // U+2F00..U+2FFF (the Kangxi radicals and their neighbours) are E2 BC..BF xx in UTF-8.
  for (std::size_t i = 0; i + 1 < all.size(); ++i)
    EXPECT_FALSE(static_cast<unsigned char>(all[i]) == 0xE2 && static_cast<unsigned char>(all[i + 1]) >= 0xBC &&
                 static_cast<unsigned char>(all[i + 1]) <= 0xBF)
        << all.substr(i > 20 ? i - 20 : 0, 40);
}

// In English units are spaced alike, the axis counts kHz and the slopes are per octave.
TEST_F(PrintedSheetTest, AnEnglishSheetSpacesItsUnits) {
  const std::filesystem::path pdf = folder / "sheet.pdf";
  ASSERT_EQ(Tool("--language en sheet " + Quoted(KnownFile("venue.Nddt")) + " " + Quoted(pdf)).status, 0);
  const std::string all = PageText(pdf);
  for (const char* words : {"1 kHz", "20 kHz", "-24 dB", "100 Hz", "SUR output", "24 dB/oct"})
    EXPECT_NE(all.find(words), std::string::npos) << words << "\n" << all;
  EXPECT_FALSE(std::regex_search(all, std::regex("[0-9](Hz|KHz|kHz|dB)|KHz|SUR  output"))) << all;
}

}  // namespace

// The settings sheet names every cell as the window shows it and words its value with the window's
// scales and units; diff lists the cells two files differ in by the same names.

#include "settings_sheet.h"

#include "device_memory.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ui_text.h"

namespace {

struct Named {
  std::int32_t address;
  std::int32_t value;
  const char* line;
};

TEST(SettingsSheetTest, NamesCellsAndWordsValuesAsTheWindowShowsThem) {
  const Named cases[] = {
      {0x0616, 6, "SUB output, Limit Level, -14 dBu"},             // limiter level: value - 20 dBu
      {0x000F, 132, "Music, band 3, frequency, 250.0 Hz"},         // band 3 of 10 from slot 4
      {0x0043, 132, "Music, Disco, band 3, frequency, 250.0 Hz"},  // the Disco copy 52 columns on
      {0x000B, 120, "Music, band 2, gain, 0.0 dB"},
      {0x0001, 1, "Music, Sing/Disco, Disco"},
      {0x0000, 0, "Music, Manual/Auto, Manual"},
      {0x0204, 2, "MIC, MIC B group, band 1, type, HSEQ"},
      {0x0101, 0, "MIC, MIC A group, MIC FBE, OFF"},
      {0x0100, 0, "MIC, MIC A group, MIC HPF, Off"},
      {0x0403, 50, "Effect, Reverb, MIC Direct Level, 50 %"},
      {0x0303, 50, "Effect, Echo, MIC Direct Level, 50 %"},
      {0x0502, 0, "Main output, Music Level, phase, -"},
      {0x0503, 1, "Main output, Disco, Music Level, phase, +"},  // odd columns: the Disco copies
      {0x051A, 1, "Main output, L CH Mute, on"},
      {0x0522, 16, "Main output, band 1, shelving Q, 1.00"},
      {0x0608, 1, "SUB output, HPF Mode, Butterworth 24dB"},
      {0x0814, 25, "SUR  output, Limit Level, 5 dBu"},
      {0x006A, 7, "Music, spare cell past the block, 7"},  // the spare column past both banks
      {0x0002, 0, "Music, unused setting 2, 0"},           // a slot the window has no control for
      {0x0036, 0, "Music, Disco, unused setting 2, 0"},    // and its Disco copy
      {0x0203, 0, "MIC, MIC B group, unused setting 3, 0"},
      {0x0004, 7, "Music, band 1, type, 7 (outside 0 to 2)"},  // no item for it: the number, marked
      {0x0A00, 3, "channel 10, column 0, 3"},                  // outside the file's channels
      {0x0920, 40, "System, Music, 40"},                       // the page bar's master volume
      {0x0907, 70, "System, Music Limit, 70"},
      {0x090D, 1, "System, Auto Key Lock, Enable"},
      {0x0903, 1, "Music, Music Gain, 3dB"},  // a System channel's cell on the Music page
      {0x0904, 3, "channel 9, column 4, 3"},  // a password: no control shows it
  };
  for (const Named& c : cases) {
    SCOPED_TRACE(c.line);
    const std::vector<std::string> sheet = SettingsSheet({ModeModelCode, ModeSecondCode, {{c.address, c.value}}});
    ASSERT_EQ(sheet.size(), 1u);
    EXPECT_EQ(sheet[0], c.line);
  }
}

// Each cell's range is its control's: a slider's length, a list's items, a radio group's or a pair's
// buttons, on/off, a band field's kind (the shelving Q stops at 28).
// With a catalogue attached every part of a name is in its language, a caption without the
// translation's own colon; without one the names stay as written.
TEST(SettingsSheetTest, NamesSpeakTheAttachedCatalogue) {
  class Catalogue : public TextCatalogue {
    std::string Translate(const char*, const char* text) const override {
      static const std::map<std::string, std::string> texts{
          {"Music", "音乐"},        {"Disco", "迪斯科"},       {"band %1, %2", "第%1段，%2"},
          {"frequency", "频率"},    {"Main output", "主输出"}, {"Music Level：", "Music level:"},
          {"%1, phase", "%1，相位"}};
      const auto it = texts.find(text);
      return it == texts.end() ? text : it->second;
    }
  } catalogue;
  AttachTextCatalogue(&catalogue);
  EXPECT_EQ(CellName(0x0043), "音乐, 迪斯科, 第3段，频率");
  EXPECT_EQ(CellName(0x0502), "主输出, Music level，相位");
  AttachTextCatalogue(nullptr);
  EXPECT_EQ(CellName(0x0043), "Music, Disco, band 3, frequency");
}

TEST(SettingsSheetTest, EachCellTakesTheRangeOfItsControl) {
  const struct {
    std::int32_t address;
    std::optional<CellRange> range;
  } cases[] = {
      {0x000F, CellRange{0, 361}},  // Music band 3 frequency
      {0x000B, CellRange{0, 180}},  // band gain
      {0x0004, CellRange{0, 2}},    // band type
      {0x0522, CellRange{0, 28}},   // Main band 1 shelving Q
      {0x0521, CellRange{0, 100}},  // Main band 1 Q
      {0x0616, CellRange{0, 34}},   // SUB limit level
      {0x0608, CellRange{0, 4}},    // SUB HPF mode list: five items
      {0x0001, CellRange{0, 1}},    // Sing/Disco pair
      {0x0502, CellRange{0, 1}},    // phase
      {0x051A, CellRange{0, 1}},    // mute toggle
      {0x006A, std::nullopt},       // the spare column: no control judges it
      {0x0A00, std::nullopt},       // outside the file's channels
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CellName(c.address));
    const std::optional<CellRange> range = CellValueRange(c.address);
    ASSERT_EQ(range.has_value(), c.range.has_value());
    if (range) {
      EXPECT_EQ(std::pair(range->low, range->high), std::pair(c.range->low, c.range->high));
    }
  }
}

TEST(SettingsSheetTest, ValuesOutsideTheirRangesAreListedByTheValueEachCellEndsWith) {
  const ModeFileContent content{
      ModeModelCode,
      ModeSecondCode,
      {{0x000F, 65304}, {0x0616, 6}, {0x0004, 3}, {0x0004, 2}, {0x0010, 181}, {0x006A, 9999}}};
  std::vector<std::string> texts;
  for (const ModeValue& value : ValuesOutOfRange(content)) texts.push_back(OutOfRangeText(value));
  EXPECT_EQ(texts, (std::vector<std::string>{"Music, band 3, frequency, 65304 outside 0 to 361",
                                             "Music, band 3, gain, 181 outside 0 to 180"}));
  EXPECT_EQ(SettingsSheet(content)[0], "Music, band 3, frequency, 65304 (outside 0 to 361)");
}

// The ranges are no tighter than a device holds: the virtual device's factory set fits them all.
TEST(SettingsSheetTest, AFactoryDevicesSetHoldsNoValueOutsideItsRange) {
  DeviceTableCells table{};
  const DeviceMemory memory = FactoryMemory();
  for (int c = 0; c <= ModeFileLastChannel; ++c)
    for (std::size_t j = 0; j < memory.rows[static_cast<std::size_t>(c)].size(); ++j)
      table[static_cast<std::size_t>(c)][j] = memory.rows[static_cast<std::size_t>(c)][j];
  std::vector<std::string> texts;
  for (const ModeValue& value : ValuesOutOfRange(ModeFileContentOf(table))) texts.push_back(OutOfRangeText(value));
  EXPECT_EQ(texts, std::vector<std::string>{});
}

TEST(SettingsSheetTest, NamePartsTellThePageTheBankTheControlAndTheBand) {
  struct Parts {
    std::int32_t address;
    const char *page, *bank, *control;
    bool shown;
    int band;
  };
  const Parts cases[] = {
      {0x0043, "Music", "Disco", "band 3, frequency", true, 2},
      {0x020E, "MIC, MIC B group", "", "band 3, type", true, 2},
      {0x0616, "SUB output", "", "Limit Level", true, -1},
      {0x0503, "Main output", "Disco", "Music Level, phase", true, -1},
      {0x006A, "Music", "", "spare cell past the block", false, -1},
      {0x0036, "Music", "Disco", "unused setting 2", false, -1},
  };
  for (const Parts& c : cases) {
    SCOPED_TRACE(c.control);
    const CellNameParts parts = NameParts(c.address);
    EXPECT_EQ(parts.page, c.page);
    EXPECT_EQ(parts.bank, c.bank);
    EXPECT_EQ(parts.control, c.control);
    EXPECT_EQ(parts.shown, c.shown);
    EXPECT_EQ(parts.band, c.band);
  }
}

// Named for what it is, never by its bare position in the table.
TEST(SettingsSheetTest, EveryCellOfAFileHasItsOwnName) {
  DeviceTableCells table{};
  const ModeFileContent content = ModeFileContentOf(table);
  std::set<std::string> names;
  for (const ModeValue& value : content.values) {
    const std::string name = CellName(value.address);
    EXPECT_EQ(name.find("column"), std::string::npos) << name;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), content.values.size());
}

// With a catalogue attached the values speak it as the names do: list items, button captions,
// on/off, units, the pass filters' off position and unit, a missing value.
TEST(SettingsSheetTest, ValuesSpeakTheAttachedCatalogue) {
  class Catalogue : public TextCatalogue {
    std::string Translate(const char*, const char* text) const override {
      static const std::map<std::string, std::string> texts{
          {"Auto", "自动"}, {"Disco", "迪斯科"},     {"OFF", "关"},     {"Butterworth 24dB", "巴特沃斯 24 dB/倍频程"},
          {"on", "开"},     {"Off", "关闭"},         {"%1Hz", "%1 Hz"}, {"(none)", "（无）"},
          {"dBu", "分贝u"}, {"24dB", "24 dB/倍频程"}};
      const auto it = texts.find(text);
      return it == texts.end() ? text : it->second;
    }
  } catalogue;
  const Named cases[] = {
      {0x0000, 1, "自动"},                   // a pair's button
      {0x0001, 1, "迪斯科"},                 // the Sing/Disco pair
      {0x0101, 0, "关"},                     // a radio group's button
      {0x0608, 1, "巴特沃斯 24 dB/倍频程"},  // a list's item
      {0x051A, 1, "开"},                     // a toggle
      {0x0616, 6, "-14 分贝u"},              // a row's unit
      {0x0100, 0, "关闭"},                   // a pass filter off
      {0x0100, 60, "61.3 Hz"},               // and its frequency
      {0x0512, 1, "24 dB/倍频程"},           // a slope button
  };
  AttachTextCatalogue(&catalogue);
  for (const Named& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(CellValueText(c.address, c.value), c.line);
  }
  EXPECT_EQ(SettingsDifferences({ModeModelCode, ModeSecondCode, {{0x051A, 1}}}, {ModeModelCode, ModeSecondCode, {}}),
            std::vector<std::string>{"Main output, L CH Mute, 开 -> （无）"});
  AttachTextCatalogue(nullptr);
  EXPECT_EQ(CellValueText(0x0608, 1), "Butterworth 24dB");
  EXPECT_EQ(CellValueText(0x0100, 60), "61.3Hz");
}

TEST(SettingsSheetTest, DifferencesNameTheCellsThatDifferInAddressOrder) {
  const ModeFileContent before{ModeModelCode, ModeSecondCode, {{0x0616, 6}, {0x000F, 132}, {0x051A, 0}, {0x0101, 1}}};
  // The later line for a cell wins, as when the file is loaded.
  const ModeFileContent after{
      ModeModelCode, ModeSecondCode, {{0x051A, 1}, {0x0616, 6}, {0x000F, 133}, {0x000F, 204}, {0x0403, 50}}};
  const std::vector<std::string> expected{
      "Music, band 3, frequency, 250.0 Hz -> 1000.0 Hz",
      "MIC, MIC A group, MIC FBE, 1 -> (none)",
      "Effect, Reverb, MIC Direct Level, (none) -> 50 %",
      "Main output, L CH Mute, off -> on",
  };
  EXPECT_EQ(SettingsDifferences(before, after), expected);
  EXPECT_TRUE(SettingsDifferences(after, after).empty());
}

}  // namespace

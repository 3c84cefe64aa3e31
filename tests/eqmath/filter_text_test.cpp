// The filter text reader and writer, on lines as REW, Equalizer APO and people write them.
#include "filter_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "row_name.h"

namespace {

struct LineCase {
  const char* text;
  bool read;  // one ON filter read; otherwise nothing (skipped)
  FilterType type = FilterType::Peaking;
  double frequency = 0;
  double gain = 0;
  // An empty q means the line gives no Q. EXPECT_EQ on the optional then also requires the parsed
  // Q to be empty, as for the LSC and HSC rows.
  std::optional<double> q = std::nullopt;
};
// A row shows as the text it tries.
void PrintTo(const LineCase& row, std::ostream* out) { *out << row.text; }

class FilterLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(FilterLineTest, ReadsTheLine) {
  const LineCase& c = GetParam();
  // The known-good first line means a skipped row still yields one filter. The size check can then
  // tell a skip (1) from a read (2), rather than an empty result from a full one.
  const FilterTextParse parse = ParseFilterText(std::string("Filter 1: ON PK Fc 100 Hz Gain 1 dB Q 1\n") + c.text);
  // The streamed message is only built when the assertion fails, so RefusalText never dereferences
  // the refusal of a successful parse.
  ASSERT_TRUE(parse.ok()) << RefusalText(*parse.refusal);
  ASSERT_EQ(parse.text.filters.size(), c.read ? 2u : 1u);
  if (!c.read) return;
  const FilterSpec& f = parse.text.filters[1];
  EXPECT_EQ(f.line, 2);
  EXPECT_EQ(f.type, c.type);
  // EXPECT_DOUBLE_EQ allows only a few ULPs, so "63,5" must read as the same double as 63.5, not
  // merely a close one.
  EXPECT_DOUBLE_EQ(f.frequency, c.frequency);
  EXPECT_DOUBLE_EQ(f.gain, c.gain);
  EXPECT_EQ(f.q, c.q);
}

// A comma reads as the decimal point, and kHz scales by 1000: "1,2 kHz" gives 1200. Missing Hz and
// dB units, mixed case, a leading tab and a trailing carriage return are all accepted. OFF lines,
// a '#' line and a blank line are skipped.
INSTANTIATE_TEST_SUITE_P(
    RealWorldLines, FilterLineTest,
    ::testing::Values(
        LineCase{"Filter 1: ON PK Fc 63.5 Hz Gain -5.2 dB Q 4.32", true, FilterType::Peaking, 63.5, -5.2, 4.32},
        LineCase{"Filter  12: ON  PK       Fc   46.50 Hz  Gain  -9.10 dB  Q  5.270", true, FilterType::Peaking, 46.5,
                 -9.1, 5.27},
        LineCase{"Filter: ON PK Fc 2500 Hz Gain -1.5 dB Q 2.0", true, FilterType::Peaking, 2500, -1.5, 2.0},
        LineCase{"Filter7: on pk fc 2500 hz gain +1.5 DB q 2", true, FilterType::Peaking, 2500, 1.5, 2.0},
        LineCase{"Filter 1: ON PK Fc 63,5 Hz Gain -5,2 dB Q 4,32", true, FilterType::Peaking, 63.5, -5.2, 4.32},
        LineCase{"Filter 1: ON PK Fc 1,2 kHz Gain 3 dB Q 1", true, FilterType::Peaking, 1200, 3, 1.0},
        LineCase{"Filter 1: ON PK Fc 440 Gain 3 Q 1", true, FilterType::Peaking, 440, 3, 1.0},
        LineCase{"Filter 2: ON LS Fc 105 Hz Gain 3.0 dB Q 0.71", true, FilterType::LowShelf, 105, 3, 0.71},
        LineCase{"Filter 2: ON LSC Fc 105 Hz Gain 3.0 dB", true, FilterType::LowShelf, 105, 3, std::nullopt},
        LineCase{"Filter 3: ON HSC Fc 8000 Hz Gain -2.0 dB", true, FilterType::HighShelf, 8000, -2, std::nullopt},
        LineCase{"Filter 3: ON hs Fc 8000 Hz Gain -2.0 dB Q 0.5", true, FilterType::HighShelf, 8000, -2, 0.5},
        LineCase{"\tFilter 1: ON PK Fc 30000 Hz Gain 40 dB Q 300\r", true, FilterType::Peaking, 30000, 40, 300.0},
        LineCase{"Filter 4: OFF PK Fc 1000 Hz Gain 0 dB Q 1.00", false}, LineCase{"Filter 11: OFF None", false},
        LineCase{"Filter 11: OFF LP Fc 100 Hz", false}, LineCase{"# Filter 5: ON LP Fc 100 Hz", false},
        LineCase{"   ", false}),
    [](const auto& row) { return RowName(row.index, row.param.text); });

// line is the 1-based line the refusal must name. reason is only a fragment that must occur
// somewhere in the refusal's reason text.
struct RefusalCase {
  const char* text;
  int line;
  const char* reason;
};
// A row shows as the text it tries.
void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.text; }

class FilterRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(FilterRefusalTest, RefusesWithLineAndReason) {
  const RefusalCase& c = GetParam();
  const FilterTextParse parse = ParseFilterText(c.text);
  ASSERT_FALSE(parse.ok());
  EXPECT_EQ(parse.refusal->line, c.line);
  EXPECT_NE(parse.refusal->reason.find(c.reason), std::string::npos) << parse.refusal->reason;
}

// A peaking filter is refused without a Q, while LS is refused for a missing Gain, not a missing
// Q. A number with both separators, "1.000,5", is refused rather than read as a thousands group.
INSTANTIATE_TEST_SUITE_P(
    Refusals, FilterRefusalTest,
    ::testing::Values(RefusalCase{"Filter 1: ON LP Fc 100 Hz", 1, "type LP cannot be imported"},
                      RefusalCase{"Preamp: -3 dB\n\nFilter 2: ON HP Fc 30 Hz Q 0.7", 3, "type HP"},
                      RefusalCase{"Filter 1: ON NO Fc 100 Hz", 1, "type NO"},
                      RefusalCase{"Filter 1: ON AP Fc 100 Hz Q 1", 1, "type AP"},
                      RefusalCase{"Filter 1: ON", 1, "no filter type"},
                      RefusalCase{"Filter 1: PK Fc 100 Hz", 1, "ON or OFF"},
                      RefusalCase{"Filter 1: ON PK Fc 100 Hz Gain 1 dB", 1, "needs a Q"},
                      RefusalCase{"Filter 1: ON PK Gain 1 dB Q 1", 1, "no Fc"},
                      RefusalCase{"Filter 1: ON LS Fc 100 Hz", 1, "no Gain"},
                      RefusalCase{"Filter 1: ON PK Fc abc Hz Gain 1 Q 1", 1, "'abc' is not a number"},
                      RefusalCase{"Filter 1: ON PK Fc 1.000,5 Hz Gain 1 Q 1", 1, "not a number"},
                      RefusalCase{"Filter 1: ON PK Fc nan Hz Gain 1 Q 1", 1, "not a number"},
                      RefusalCase{"Filter 1: ON PK Fc 100 Hz Gain 1 Q", 1, "no number after Q"},
                      RefusalCase{"Filter 1: ON PK Fc 100 Hz Gain 1 Q 1 Q 2", 1, "given twice"},
                      RefusalCase{"Filter 1: ON PK Fc 100 Hz Gain 1 BW Oct 1", 1, "unexpected 'BW'"},
                      RefusalCase{"Filter 1: ON PK Fc 0 Hz Gain 1 Q 1", 1, "above 0 Hz"},
                      RefusalCase{"Filter 1: ON PK Fc 100 Hz Gain 1 Q -1", 1, "Q must be above 0"},
                      RefusalCase{"Preamp: loud", 1, "not a number"},
                      RefusalCase{"Filter 1: ON PK Fc 100 Hz Gain 1 Q 1\nChannel: L", 2, "not a Filter or Preamp line"},
                      RefusalCase{"Preamp: 1 dB\nsome words", 2, "not a Filter or Preamp line"}),
    [](const auto& row) { return RowName(row.index, row.param.text); });

TEST(FilterTextTest, ReadsAWholeRewFileWithItsHeading) {
  const FilterTextParse parse = ParseFilterText(
      "\xEF\xBB\xBF"
      "Filter Settings file\r\n\r\nRoom EQ V5.20\r\nDated: Jan 1, 2024 10:00:00 AM\r\n\r\nNotes:\r\n\r\n"
      "Equaliser: Generic\r\nAverage 1\r\n"
      "Filter  1: ON  PK       Fc   46.50 Hz  Gain  -9.10 dB  Q  5.270\r\n"
      "Filter  2: ON  LS       Fc   105.0 Hz  Gain   3.00 dB\r\n"
      "Filter  3: OFF None\r\n");
  ASSERT_TRUE(parse.ok()) << RefusalText(*parse.refusal);
  ASSERT_EQ(parse.text.filters.size(), 2u);
  EXPECT_EQ(parse.text.filters[0].line, 10);
  EXPECT_EQ(parse.text.filters[1].type, FilterType::LowShelf);
  // The OFF line is counted in offFilters but not added to filters. With no Preamp line, preamp
  // stays empty.
  EXPECT_EQ(parse.text.offFilters, 1);
  EXPECT_FALSE(parse.text.preamp);
}

TEST(FilterTextTest, PreampLinesAddUp) {
  // Preamp lines are summed: -6.2 + -1.3 = -7.5. The second line uses a comma decimal and no unit.
  const FilterTextParse parse = ParseFilterText("Preamp: -6.2 dB\nPreamp: -1,3\n");
  ASSERT_TRUE(parse.ok());
  EXPECT_DOUBLE_EQ(*parse.text.preamp, -7.5);
  EXPECT_TRUE(parse.text.filters.empty());
}

TEST(FilterTextTest, WrittenTextReadsBack) {
  // The first field is line, 0 here because these specs come from no text.
  const std::vector<FilterSpec> filters{
      {0, FilterType::Peaking, 63.5, -5.2, 4.32},
      {0, FilterType::LowShelf, 105, 3, 0.71},
      {0, FilterType::HighShelf, 20600, -24, std::nullopt},
  };
  // Whole values gain ".0" (105 gives "105.0"). Shelves are written as LSC and HSC, and Q is left
  // off when the spec has none.
  const std::string text = FormatFilterText(filters);
  EXPECT_EQ(text,
            "Filter 1: ON PK Fc 63.5 Hz Gain -5.2 dB Q 4.32\n"
            "Filter 2: ON LSC Fc 105.0 Hz Gain 3.0 dB Q 0.71\n"
            "Filter 3: ON HSC Fc 20600.0 Hz Gain -24.0 dB\n");
  // Reading back must give the same specs, except that line now holds each filter's 1-based line
  // in the written text.
  const FilterTextParse parse = ParseFilterText(text);
  ASSERT_TRUE(parse.ok());
  ASSERT_EQ(parse.text.filters.size(), filters.size());
  for (std::size_t i = 0; i < filters.size(); ++i) {
    SCOPED_TRACE(i);
    FilterSpec expected = filters[i];
    expected.line = static_cast<int>(i) + 1;
    EXPECT_EQ(parse.text.filters[i], expected);
  }
}

}  // namespace

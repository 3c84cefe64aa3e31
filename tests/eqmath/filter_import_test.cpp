// Filter text into a channel's bands: the steps chosen, what is reported, the refusals, the round
// trip through the written text and the cost of rounding to the scales.
#include "filter_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>

#include "row_name.h"
#include "value_scales.h"

namespace {

constexpr int Bands = 5;

class FilterImportTest : public ::testing::Test {
 protected:
  FilterImportTest() {
    for (int b = 0; b < Bands; ++b) {
      flat.push_back(DefaultBand(b, Bands, false));
      // The channel's bands now: anything but flat, with both Q slots set apart from the defaults.
      current.push_back({HighShelfBand, 300, 60, 70, 20});
    }
  }

  FilterImportResult Import(const std::string& text) { return ImportFilterText(text, current, flat); }

  std::vector<BandSteps> current, flat;
};

struct StepCase {
  const char* line;
  BandSteps steps;      // the band after the import (the other Q slot keeps current's value)
  const char* clamped;  // the start of the note, or "" when nothing was clamped
};
// A row shows as the text it tries.
void PrintTo(const StepCase& row, std::ostream* out) { *out << row.line; }

class FilterStepTest : public FilterImportTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FilterStepTest, TakesTheNearestSteps) {
  const StepCase& c = GetParam();
  const FilterImportResult result = Import(c.line);
  ASSERT_TRUE(result.ok()) << RefusalText(*result.refusal);
  EXPECT_EQ(result.import.bands[0], c.steps);
  if (*c.clamped) {
    ASSERT_EQ(result.import.clamped.size(), 1u);
    EXPECT_EQ(result.import.clamped[0].rfind(c.clamped, 0), 0u) << result.import.clamped[0];
  } else {
    EXPECT_TRUE(result.import.clamped.empty()) << result.import.clamped[0];
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, FilterStepTest,
                         ::testing::Values(
                             // 1000 Hz is step 204, -5.2 dB step 94, Q 4.32 lies nearer 4.20 (41) than 4.50 (42).
                             StepCase{"Filter 1: ON PK Fc 1000 Hz Gain -5.2 dB Q 4.32", {0, 204, 94, 41, 20}, ""},
                             // 1010 Hz lies halfway between 1000 and 1020: the lower step; 0.1 dB halfway between 0.0
                             // and 0.2: the even step; 0.3 dB: 0.4 dB; Q 1.03 halfway between 1.00 and 1.06: 1.00.
                             StepCase{"Filter 1: ON PK Fc 1010 Hz Gain 0.1 dB Q 1.03", {0, 204, 120, 16, 20}, ""},
                             StepCase{"Filter 1: ON PK Fc 1011 Hz Gain 0.3 dB Q 1.04", {0, 205, 122, 17, 20}, ""},
                             StepCase{"Filter 1: ON PK Fc 20300 Hz Gain 12 dB Q 128", {0, 360, 180, 100, 20}, ""},
                             StepCase{"Filter: ON LS Fc 105 Hz Gain 3.0 dB Q 0.71", {1, 87, 135, 70, 10}, ""},
                             StepCase{"Filter: ON LSC Fc 105 Hz Gain 3.0 dB", {1, 87, 135, 70, 10}, ""},
                             StepCase{"Filter: ON HSC Fc 8000 Hz Gain -2.0 dB", {2, 312, 110, 70, 10}, ""},
                             StepCase{"Filter: ON HS Fc 8000 Hz Gain -2.0 dB Q 3.0",
                                      {2, 312, 110, 70, 28},
                                      "line 1: Q 3 is past the scale, set to 2.00"},
                             StepCase{"Filter 1: ON PK Fc 25000 Hz Gain 0 dB Q 1",
                                      {0, 361, 120, 16, 20},
                                      "line 1: Fc 25000 Hz is past the scale, set to 20600.0 Hz"},
                             StepCase{"Filter 1: ON PK Fc 12.5 Hz Gain 0 dB Q 1",
                                      {0, 0, 120, 16, 20},
                                      "line 1: Fc 12.5 Hz is past the scale, set to 19.7 Hz"},
                             StepCase{"Filter 1: ON PK Fc 1000 Hz Gain -30,5 dB Q 1",
                                      {0, 204, 0, 16, 20},
                                      "line 1: Gain -30.5 dB is past the scale, set to -24.0 dB"},
                             StepCase{"Filter 1: ON PK Fc 1000 Hz Gain 12.1 dB Q 1",
                                      {0, 204, 180, 16, 20},
                                      "line 1: Gain 12.1 dB is past the scale, set to 12.0 dB"},
                             StepCase{"Filter 1: ON PK Fc 1000 Hz Gain 0 dB Q 0.3",
                                      {0, 204, 120, 0, 20},
                                      "line 1: Q 0.3 is past the scale, set to 0.40"},
                             StepCase{"Filter 1: ON PK Fc 1000 Hz Gain 0 dB Q 300",
                                      {0, 204, 120, 100, 20},
                                      "line 1: Q 300 is past the scale, set to 128.00"}),
                         [](const auto& row) { return RowName(row.index, row.param.line); });

// Every frequency and Q step is found from its own number and from the points between it and the next:
// the step whose number is nearest, the lower one on a tie, as a look at every step finds it.
TEST_F(FilterImportTest, EveryStepIsFoundFromItsNumberAndFromBetweenItsNeighbours) {
  const struct {
    const char* field;
    BandRole role;
    int last;
    double (*number)(int);
  } scales[] = {{"Fc", BandFrequencyRole, FrequencySteps - 1, FrequencyNumber},
                {"Q", BandPeakQRole, ValueKindRange(ValueKind::Q, PeakingBand)->high, QNumber}};
  for (const auto& scale : scales) {
    for (int step = 0; step <= scale.last; ++step) {
      const double next = scale.number(std::min(step + 1, scale.last));
      for (const double asked :
           {scale.number(step), (scale.number(step) + next) / 2, (3 * scale.number(step) + next) / 4}) {
        char text[128];
        std::snprintf(text, sizeof text, "Filter: ON PK Fc %.6f Hz Gain 0 dB Q %.6f",
                      scale.role == BandFrequencyRole ? asked : 1000.0, scale.role == BandPeakQRole ? asked : 1.0);
        const double read = std::strtod(std::strstr(text, scale.field) + std::strlen(scale.field), nullptr);
        int nearest = 0;
        for (int s = 1; s <= scale.last; ++s)
          if (std::fabs(scale.number(s) - read) < std::fabs(scale.number(nearest) - read)) nearest = s;
        const FilterImportResult result = Import(text);
        ASSERT_TRUE(result.ok()) << text;
        ASSERT_EQ(result.import.bands[0][scale.role], nearest) << text;
      }
    }
  }
}

TEST_F(FilterImportTest, FiltersTakeBandsInOrderAndTheRestGoFlat) {
  const FilterImportResult result = Import(
      "Preamp: -6.2 dB\n"
      "Filter 1: ON PK Fc 63.5 Hz Gain -5.2 dB Q 4.32\n"
      "Filter 2: OFF PK Fc 1000 Hz Gain 0 dB Q 1.00\n"
      "# a remark\n"
      "Filter 3: ON HSC Fc 8000 Hz Gain -2.0 dB\n");
  ASSERT_TRUE(result.ok());
  const FilterImport& import = result.import;
  ASSERT_EQ(import.bands.size(), std::size_t{Bands});
  EXPECT_EQ(import.bands[0][BandTypeRole], PeakingBand);
  EXPECT_EQ(import.bands[1][BandTypeRole], HighShelfBand);
  for (int b = 2; b < Bands; ++b) EXPECT_EQ(import.bands[b], flat[b]) << "band " << b;
  EXPECT_EQ(import.filtersImported, 2);
  EXPECT_EQ(import.preamp, -6.2);
  const std::vector<std::string> report = ImportReportLines(import);
  ASSERT_EQ(report.size(), 3u);
  EXPECT_EQ(report[0], "2 of 5 bands set from the filters; the others set flat.");
  EXPECT_EQ(report[1].rfind("Largest difference from the filters asked for: ", 0), 0u);
  EXPECT_EQ(report[2], "Preamp -6.2 dB not applied: set the channel's level by hand.");
}

// The report's first line says the rest went flat only when there is a rest.
TEST_F(FilterImportTest, TheReportSaysTheOthersWentFlatOnlyWhenBandsWereLeftOver) {
  const struct {
    int filters;
    const char* says;
  } cases[] = {
      {0, "0 of 5 bands set from the filters; the others set flat."},
      {4, "4 of 5 bands set from the filters; the others set flat."},
      {5, "5 of 5 bands set from the filters."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filters);
    std::string text = "Filter: OFF PK Fc 100 Hz Gain 1 dB Q 1\n";
    for (int i = 0; i < c.filters; ++i) text += "Filter: ON PK Fc 100 Hz Gain 1 dB Q 1\n";
    const FilterImportResult result = Import(text);
    ASSERT_TRUE(result.ok()) << RefusalText(*result.refusal);
    EXPECT_EQ(ImportReportLines(result.import).front(), c.says);
  }
}

TEST_F(FilterImportTest, MoreOnFiltersThanBandsIsRefusedAtTheFirstOneTooMany) {
  std::string text = "Filter: OFF PK Fc 100 Hz Gain 1 dB Q 1\n";
  for (int i = 0; i < Bands; ++i) text += "Filter: ON PK Fc 100 Hz Gain 1 dB Q 1\n";
  ASSERT_TRUE(Import(text).ok());
  text += "\nFilter: ON PK Fc 200 Hz Gain 1 dB Q 1\n";
  const FilterImportResult result = Import(text);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(RefusalText(*result.refusal), "line 8: more ON filters than the channel's 5 bands");
}

TEST_F(FilterImportTest, ARefusedTextIsRefusedWhole) {
  const FilterImportResult result = Import("Filter 1: ON PK Fc 100 Hz Gain 1 dB Q 1\nFilter 2: ON LP Fc 80 Hz\n");
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.refusal->line, 2);
  EXPECT_TRUE(result.import.bands.empty());
}

TEST_F(FilterImportTest, WrittenBandsImportToTheSameSteps) {
  // Every frequency, gain and Q step of each band type, a few bands at a time.
  std::vector<BandSteps> all;
  for (int type : {PeakingBand, LowShelfBand, HighShelfBand})
    for (int i = 0; i < FrequencySteps; ++i) {
      const int qSteps = ValueKindRange(ValueKind::Q, type)->high + 1;
      BandSteps band{type, i, (i * 7) % GainSteps, 16, 10};
      band[QRoleOfType(type)] = (i * 5) % qSteps;
      all.push_back(band);
    }
  for (std::size_t first = 0; first < all.size(); first += Bands) {
    const std::span<const BandSteps> bands =
        std::span(all).subspan(first, std::min<std::size_t>(Bands, all.size() - first));
    const std::string text = FormatFilterText(FiltersOfBands(bands));
    const FilterImportResult result = ImportFilterText(text, bands, std::span(flat).first(bands.size()));
    ASSERT_TRUE(result.ok()) << text;
    ASSERT_EQ(result.import.bands, std::vector<BandSteps>(bands.begin(), bands.end())) << text;
    EXPECT_TRUE(result.import.clamped.empty()) << text;
    EXPECT_LT(result.import.largestDifference, 1e-4) << text;
  }
}

double Difference(const std::string& line) {
  std::vector<BandSteps> current{DefaultBand(0, 1, false)};
  const FilterImportResult result = ImportFilterText(line, current, current);
  EXPECT_TRUE(result.ok()) << line;
  return result.import.largestDifference;
}

TEST(FilterImportCostTest, TheDifferenceGrowsWithTheDistanceFromTheSteps) {
  EXPECT_LT(Difference("Filter: ON PK Fc 1000 Hz Gain -6 dB Q 4.00"), 1e-4);
  // 1000 Hz and 1020 Hz are neighbouring steps: further from a step, further from the asked curve.
  const double near = Difference("Filter: ON PK Fc 1003 Hz Gain -6 dB Q 4.00");
  const double far = Difference("Filter: ON PK Fc 1009 Hz Gain -6 dB Q 4.00");
  EXPECT_GT(near, 0.01);
  EXPECT_GT(far, 2 * near);
  // Gain between two steps: about the distance to the step at the centre.
  EXPECT_NEAR(Difference("Filter: ON PK Fc 1000 Hz Gain -6.09 dB Q 4.00"), 0.09, 0.01);
  // A gain past the scale costs what was cut off.
  EXPECT_NEAR(Difference("Filter: ON LS Fc 100 Hz Gain 18 dB"), 6, 0.1);
  EXPECT_TRUE(std::isfinite(Difference("Filter: ON PK Fc 1e300 Hz Gain 1e300 dB Q 1e-300")));
}

}  // namespace

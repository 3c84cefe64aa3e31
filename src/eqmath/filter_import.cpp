/*
 * Turns parsed filters into band steps and bands back into filters. ImportFilters refuses more
 * filters than bands, then gives filter i band i: it sets the type, snaps Fc, gain and the type's
 * Q to the nearest scale steps, notes each clamp, and adds both the exact response asked for and
 * the one the chosen steps give into two rows whose largest column difference is kept.
 * ImportFilterText parses before importing, ImportReportLines words the result for the user, and
 * FiltersOfBands reads bands back at their steps' numbers.
 */
#include "filter_import.h"

#include <algorithm>
#include <cmath>

#include "band_response.h"
#include "ui_text.h"
#include "value_scales.h"

namespace {

// PK, and any value the switch does not list, maps to the peaking code.
std::int32_t TypeCode(FilterType type) {
  switch (type) {
    case FilterType::LowShelf: return LowShelfBand;
    case FilterType::HighShelf: return HighShelfBand;
    case FilterType::Peaking: break;
  }
  return PeakingBand;
}

// Fills a Field's number slot, which takes a function of type double(int).
double GainOfStep(int step) { return GainNumber(step); }

// The step of [range] whose number is nearest the value, and whether the value lies past the
// range's ends. A tie goes to the lower step, but a gain is rounded as a typed gain is (half to
// even: its steps' numbers are not exact in binary, so comparing distances would decide ties by
// rounding noise).
struct Nearest {
  int step = 0;
  bool clamped = false;
};
Nearest NearestStep(double value, ValueKind kind, KindRange range, double (*number)(int)) {
  // clamped is set when the value lies outside the numbers of the range's two ends.
  Nearest nearest{range.low, value < number(range.low) || value > number(range.high)};
  if (kind == ValueKind::Gain) {
    nearest.step = static_cast<int>(std::clamp(TextToIndex(kind, value), double(range.low), double(range.high)));
    return nearest;
  }
  // The numbers rise with the step: the nearest is the first step at or above the value, or the one
  // below it.
  int first = range.low;
  // A lower-bound search over the steps; it needs the numbers to rise with the step.
  for (int count = range.high - range.low + 1; count > 0;) {
    const int half = count / 2;
    if (number(first + half) < value) {
      first += half + 1;
      count -= half + 1;
    } else {
      count = half;
    }
  }
  // When every number is below the value the search ends at high + 1, brought back to high.
  nearest.step = std::min(first, range.high);
  // Ties go down: numbers 100 and 110 and a value of 105 give the step of 100.
  if (nearest.step > range.low &&
      std::fabs(number(nearest.step - 1) - value) <= std::fabs(number(nearest.step) - value))
    --nearest.step;
  return nearest;
}

struct Field {
  ValueKind kind;
  double (*number)(int);
  const char* name;
  const char* unit;
};

std::string ClampNote(const FilterSpec& filter, const Field& field, double value, int step) {
  return FillText(
      UiText("Panel", "line %1: %2 %3%4 is past the scale, set to %5%4"),
      {std::to_string(filter.line), field.name, FilterNumberText(value), field.unit, *ValueKindText(field.kind, step)});
}

// Exact placement and unsnapped Q, so the comparison measures only the rounding to steps.
void AddResponse(ResponseRow& sum, std::int32_t type, double frequency, double gain, double q) {
  ResponseRow row;
  ExactBandResponse(row, type, frequency, static_cast<float>(gain), static_cast<float>(q));
  for (int k = 0; k <= GraphColumns; ++k) sum[k] += row[k];
}

}  // namespace

FilterImportResult ImportFilters(const FilterText& text, std::span<const BandSteps> current,
                                 std::span<const BandSteps> flat) {
  FilterImportResult result;
  // The refusal names the line of the first filter with no band left; the import stays empty.
  if (text.filters.size() > current.size()) {
    result.refusal = FilterRefusal{
        text.filters[current.size()].line,
        FillText(UiText("Panel", "more ON filters than the channel's %1 bands"), {std::to_string(current.size())})};
    return result;
  }
  FilterImport& import = result.import;
  import.preamp = text.preamp;
  import.filtersImported = static_cast<int>(text.filters.size());
  import.bands.assign(flat.begin(), flat.end());
  ResponseRow asked{}, quantised{};
  for (std::size_t i = 0; i < text.filters.size(); ++i) {
    const FilterSpec& filter = text.filters[i];
    BandSteps& band = import.bands[i];
    // Starting from the current band keeps the Q slot the type does not use.
    band = current[i];
    const std::int32_t type = TypeCode(filter.type);
    // A missing Q reads 0.71 for every type, peaking included.
    const double q = filter.q.value_or(StandardShelfQ);
    const BandRole qRole = QRoleOfType(type);
    band[BandTypeRole] = type;
    const struct {
      BandRole role;
      Field field;
      double value;
    } fields[] = {
        {BandFrequencyRole, {ValueKind::Frequency, FrequencyNumber, "Fc", " Hz"}, filter.frequency},
        {BandGainRole, {ValueKind::Gain, GainOfStep, "Gain", " dB"}, filter.gain},
        {qRole, {ValueKind::Q, QNumber, "Q", ""}, q},
    };
    for (const auto& [role, field, value] : fields) {
      // The range is the band type's own, so a shelf's Q snaps within its narrower range.
      const Nearest nearest = NearestStep(value, field.kind, *ValueKindRange(field.kind, type), field.number);
      band[role] = nearest.step;
      if (nearest.clamped) import.clamped.push_back(ClampNote(filter, field, value, nearest.step));
    }
    // The asked row uses the filter's numbers as written, so a clamped value counts in the
    // difference.
    AddResponse(asked, type, filter.frequency, filter.gain, q);
    AddResponse(quantised, type, FrequencyNumber(band[BandFrequencyRole]), GainNumber(band[BandGainRole]),
                QNumber(band[qRole]));
  }
  for (int k = 0; k <= GraphColumns; ++k)
    import.largestDifference =
        std::max(import.largestDifference, static_cast<double>(std::fabs(asked[k] - quantised[k])));
  return result;
}

FilterImportResult ImportFilterText(std::string_view text, std::span<const BandSteps> current,
                                    std::span<const BandSteps> flat) {
  const FilterTextParse parse = ParseFilterText(text);
  // A parse refusal comes back with an empty import.
  if (!parse.ok()) return {{}, parse.refusal};
  return ImportFilters(parse.text, current, flat);
}

std::vector<std::string> ImportReportLines(const FilterImport& import) {
  std::vector<std::string> lines;
  const int bands = static_cast<int>(import.bands.size());
  // Only bands the filters left over are set flat; when they took every band, none is.
  const char* const taken = import.filtersImported < bands
                                ? UI_TEXT_NOOP("Panel", "%1 of %2 bands set from the filters; the others set flat.")
                                : UI_TEXT_NOOP("Panel", "%1 of %2 bands set from the filters.");
  lines.push_back(FillText(UiText("Panel", taken), {std::to_string(import.filtersImported), std::to_string(bands)}));
  lines.insert(lines.end(), import.clamped.begin(), import.clamped.end());
  constexpr int DifferenceDigits = 2;
  // The difference is shown to two decimals: 0.456 dB becomes Round(45.6) / 100 = 0.46.
  const double scale = std::pow(10.0, DifferenceDigits);
  lines.push_back(FillText(UiText("Panel", "Largest difference from the filters asked for: %1 dB."),
                           {FilterNumberText(std::round(import.largestDifference * scale) / scale)}));
  if (import.preamp)
    lines.push_back(FillText(UiText("Panel", "Preamp %1 dB not applied: set the channel's level by hand."),
                             {FilterNumberText(*import.preamp)}));
  return lines;
}

std::vector<FilterSpec> FiltersOfBands(std::span<const BandSteps> bands) {
  std::vector<FilterSpec> filters;
  for (const BandSteps& band : bands) {
    const std::int32_t type = band[BandTypeRole];
    // Band types other than the three are skipped, so there may be fewer filters than bands.
    if (type != PeakingBand && type != LowShelfBand && type != HighShelfBand) continue;
    FilterSpec filter;
    filter.type = type == LowShelfBand    ? FilterType::LowShelf
                  : type == HighShelfBand ? FilterType::HighShelf
                                          : FilterType::Peaking;
    filter.frequency = FrequencyNumber(band[BandFrequencyRole]);
    // Only the gain step is clamped to its table before being read.
    filter.gain = GainNumber(std::clamp(band[BandGainRole], 0, GainSteps - 1));
    filter.q = QNumber(band[QRoleOfType(type)]);
    filters.push_back(filter);
  }
  return filters;
}

// Any bytes as filter text, imported into a channel of fifteen bands. The reader must never crash
// or hang; an import must give steps inside their scales and a finite difference; and the bands it
// gives, written out and imported again, must give the same steps.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "filter_import.h"
#include "value_scales.h"

namespace {

constexpr int Bands = 15;

bool InsideScales(const BandSteps& band) {
  const KindRange q = *ValueKindRange(ValueKind::Q, band[BandTypeRole]);
  const std::int32_t steps = band[QRoleOfType(band[BandTypeRole])];
  return band[BandTypeRole] >= PeakingBand && band[BandTypeRole] <= HighShelfBand && band[BandFrequencyRole] >= 0 &&
         band[BandFrequencyRole] < FrequencySteps && band[BandGainRole] >= 0 && band[BandGainRole] < GainSteps &&
         steps >= q.low && steps <= q.high;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<BandSteps> flat;
  for (int b = 0; b < Bands; ++b) flat.push_back(DefaultBand(b, Bands, false));

  const FilterImportResult result = ImportFilterText(text, flat, flat);
  if (!result.ok()) {
    if (result.refusal->line < 1) std::abort();
    return 0;
  }
  const FilterImport& import = result.import;
  if (import.bands.size() != flat.size() || !std::isfinite(import.largestDifference) || import.largestDifference < 0)
    std::abort();
  for (const BandSteps& band : import.bands)
    if (!InsideScales(band)) std::abort();
  ImportReportLines(import);

  const FilterImportResult again = ImportFilterText(FormatFilterText(FiltersOfBands(import.bands)), import.bands, flat);
  if (!again.ok() || again.import.bands != import.bands || !again.import.clamped.empty()) std::abort();
  return 0;
}

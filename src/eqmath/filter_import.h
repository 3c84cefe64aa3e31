#pragma once
// Filter text into a channel's equaliser bands, and the bands back out as filter text.
//
// Each ON filter in order takes the next band: PK a peaking band, LS/LSC a low shelf, HS/HSC a
// high shelf. Fc, Gain and Q go to the nearest step of their scales (a tie to the lower step); the
// Q to the nearest step of the band type's own range (a shelf's is narrower), and a shelf without
// Q to the step that reads 0.71. A value past its scale is set to the scale's end and reported. The
// band's other Q slot keeps its value. Bands no filter takes are set flat to their factory values.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "band_defaults.h"
#include "filter_text.h"

// The standard Q of a shelf whose text gives none.
inline constexpr double StandardShelfQ = 0.71;

struct FilterImport {
  std::vector<BandSteps> bands;      // every band of the channel, after the import
  std::vector<std::string> clamped;  // one note per value set to a scale's end
  std::optional<double> preamp;      // dB, reported, never applied
  int filtersImported = 0;
  // The largest difference in dB, over the graph's columns, between the response the filters ask
  // for and the one the imported steps give.
  double largestDifference = 0;
};

struct FilterImportResult {
  FilterImport import;
  std::optional<FilterRefusal> refusal;  // set: nothing is to change
  bool ok() const { return !refusal; }
};

// current: the channel's bands now; flat: the factory value of each (the same count).
FilterImportResult ImportFilters(const FilterText& text, std::span<const BandSteps> current,
                                 std::span<const BandSteps> flat);

// Reads and imports in one: a text the reader refuses is refused the same way.
FilterImportResult ImportFilterText(std::string_view text, std::span<const BandSteps> current,
                                    std::span<const BandSteps> flat);

// What the user is told after an import, one sentence a line.
std::vector<std::string> ImportReportLines(const FilterImport& import);

// The bands as filters at their steps' numbers, one per band; a band of any type other than
// peaking or shelving is left out.
std::vector<FilterSpec> FiltersOfBands(std::span<const BandSteps> bands);

#pragma once
// Parametric filters as text, one filter a line, as Room EQ Wizard exports them ("Generic") and
// Equalizer APO, CamillaDSP and PipeWire users exchange them:
//   Preamp: -6.2 dB
//   Filter 1: ON PK Fc 63.5 Hz Gain -5.2 dB Q 4.32
//   Filter 2: ON LS Fc 105 Hz Gain 3.0 dB Q 0.71
//   Filter: ON HSC Fc 8000 Hz Gain -2.0 dB
//   Filter 4: OFF PK Fc 1000 Hz Gain 0 dB Q 1.00
// Words and units in any letter case; a number with a decimal point or a decimal comma; Fc in Hz
// or kHz. Blank lines and lines starting with '#' are skipped, and so are the lines before the
// first Filter or Preamp line (REW heads its files with a few lines of its own). An OFF filter is
// read and skipped whatever follows its OFF.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class FilterType { Peaking, LowShelf, HighShelf };

// One ON filter. line counts the text's lines from 1.
struct FilterSpec {
  int line = 0;
  FilterType type = FilterType::Peaking;
  double frequency = 0;     // Hz, above 0
  double gain = 0;          // dB
  std::optional<double> q;  // above 0; a peaking filter always has one, a shelf may not
  bool operator==(const FilterSpec&) const = default;
};

// Why a text is refused, and where (the line, counted from 1).
struct FilterRefusal {
  int line = 0;
  std::string reason;
};

struct FilterText {
  std::optional<double> preamp;     // dB, the sum of the Preamp lines when there are any
  std::vector<FilterSpec> filters;  // the ON filters in text order
  int offFilters = 0;
};

struct FilterTextParse {
  FilterText text;
  std::optional<FilterRefusal> refusal;  // set: the whole text is refused and `text` means nothing
  bool ok() const { return !refusal; }
};

// Reads the whole text. A line that is not blank, a comment, a heading line before the first
// filter, a Preamp line or a Filter line refuses the text; so does a Filter line that cannot be
// read, an ON filter of a type other than PK, LS, LSC, HS and HSC, and a peaking filter without Q.
FilterTextParse ParseFilterText(std::string_view text);

// "line 3: <reason>".
std::string RefusalText(const FilterRefusal& refusal);

// A number as the text shows it: the shortest form that reads back to the same value.
std::string FilterNumberText(double value);

// The filters as text, numbered from 1, every one ON, one a line ending in a line feed: Fc with one
// digit after the point, Gain with one, Q with two (a shelf without Q is written without it). PK,
// LSC and HSC, the forms REW and Equalizer APO read with a Q.
std::string FormatFilterText(std::span<const FilterSpec> filters);

/*
 * Reads parametric filter text into a FilterText and writes FilterSpecs back out as text.
 * ParseFilterText removes a leading mark and splits the text at line feeds. It trims each line and
 * sorts it by the lower-cased words before its colon: Preamp lines go to ReadPreamp and ON Filter
 * lines go to ReadFilter. The first refused line stops the parse, recording its number and a
 * translated reason. Both readers split words with Words and read numbers with Number, and
 * FormatFilterText numbers the filters and writes each value in fixed notation through Fixed.
 */
#include "filter_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "ui_text.h"

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
// Carriage return is in the set, so a line ending in carriage return and line feed trims to the
// same text as one ending in a bare line feed.
constexpr std::string_view Blanks = " \t\r\v\f";
constexpr double HzPerKHz = 1000;

// Only ASCII A to Z are lowered; every other byte, including each byte of a multibyte UTF-8
// character, is copied unchanged, so the result never depends on the locale.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return lower;
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(Blanks);
  // An empty or all-blank text returns here; going on would pass npos to substr, which throws.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  for (std::size_t at = 0;;) {
    at = text.find_first_not_of(Blanks, at);
    if (at == std::string_view::npos) return words;
    const std::size_t end = std::min(text.find_first_of(Blanks, at), text.size());
    words.emplace_back(text.substr(at, end - at));
    at = end;
  }
}

// A whole word as a finite number, with a decimal point or a decimal comma.
std::optional<double> Number(std::string word) {
  // A decimal comma becomes a point, so "4,32" reads as 4.32, while "1,000" reads as 1.
  std::replace(word.begin(), word.end(), ',', '.');
  const char* first = word.data();
  const char* last = word.data() + word.size();
  // from_chars takes no leading plus, so one is stepped over: "+3" reads 3 and "++3" is refused.
  if (first != last && *first == '+') ++first;
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  // Every character must be used, so "3dB" is refused. An out-of-range value sets an error, and
  // "inf" or "nan", which from_chars accepts, fail isfinite.
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

// "filter", "filter 3", "filter3" (lower case, before the colon).
bool IsFilterHead(std::string_view head) {
  constexpr std::string_view word = "filter";
  // The caller has already lower-cased and trimmed head. "filters" fails because the rest must be
  // digits, and a bare "filter" passes because all_of is true on an empty range.
  if (head.substr(0, word.size()) != word) return false;
  const std::string_view number = Trim(head.substr(word.size()));
  return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct TypeName {
  std::string_view word;
  FilterType type;
};
constexpr std::array<TypeName, 5> TypeNames{{
    {"pk", FilterType::Peaking},
    {"ls", FilterType::LowShelf},
    {"lsc", FilterType::LowShelf},
    {"hs", FilterType::HighShelf},
    {"hsc", FilterType::HighShelf},
}};

using LineResult = std::optional<std::string>;  // a reason when the line is refused

// The words after ON: the type, then Fc, Gain and Q each with its number and optional unit.
LineResult ReadFilter(const std::vector<std::string>& words, std::size_t first, FilterSpec& filter) {
  if (first >= words.size()) return UiText("Panel", "no filter type after ON");
  const std::string type = Lower(words[first]);
  const auto name = std::find_if(TypeNames.begin(), TypeNames.end(), [&](const TypeName& n) { return n.word == type; });
  if (name == TypeNames.end())
    return FillText(UiText("Panel", "filter type %1 cannot be imported (only PK, LS, LSC, HS and HSC)"),
                    {words[first]});
  filter.type = name->type;
  std::optional<double> frequency, gain;
  for (std::size_t i = first + 1; i < words.size(); ++i) {
    const std::string key = Lower(words[i]);
    // Keys may come in any order. Frequency and gain go into locals that reach filter only after
    // all checks pass, while q goes straight into filter.q; the caller does not add a refused
    // filter to the list.
    std::optional<double>* target = key == "fc" ? &frequency : key == "gain" ? &gain : key == "q" ? &filter.q : nullptr;
    if (!target) return FillText(UiText("Panel", "unexpected '%1'"), {words[i]});
    if (target->has_value()) return FillText(UiText("Panel", "%1 given twice"), {words[i]});
    if (++i >= words.size()) return FillText(UiText("Panel", "no number after %1"), {words[i - 1]});
    *target = Number(words[i]);
    if (!target->has_value()) return FillText(UiText("Panel", "'%1' is not a number"), {words[i]});
    // A unit is taken only right after its own key's number: Hz or kHz after Fc, dB after Gain.
    // Any other word, a unit after Q included, is refused on the next pass as unexpected. "Fc 1.5
    // kHz" gives 1500 Hz.
    if (i + 1 < words.size()) {
      const std::string unit = Lower(words[i + 1]);
      if (key == "fc" && (unit == "hz" || unit == "khz")) {
        if (unit == "khz") **target *= HzPerKHz;
        ++i;
      } else if (key == "gain" && unit == "db") {
        ++i;
      }
    }
  }
  if (!frequency) return UiText("Panel", "no Fc");
  if (!gain) return UiText("Panel", "no Gain");
  if (!(*frequency > 0)) return UiText("Panel", "Fc must be above 0 Hz");
  if (filter.q && !(*filter.q > 0)) return UiText("Panel", "Q must be above 0");
  if (filter.type == FilterType::Peaking && !filter.q) return UiText("Panel", "a PK filter needs a Q");
  filter.frequency = *frequency;
  filter.gain = *gain;
  return std::nullopt;
}

LineResult ReadPreamp(const std::vector<std::string>& words, std::optional<double>& preamp) {
  const bool withUnit = words.size() == 2 && Lower(words[1]) == "db";
  if (words.size() != 1 && !withUnit) return UiText("Panel", "a Preamp line holds one number and dB");
  const std::optional<double> value = Number(words[0]);
  if (!value) return FillText(UiText("Panel", "'%1' is not a number"), {words[0]});
  // Preamp lines add up: "Preamp: -3" followed by "Preamp: -2,5 dB" gives -5.5.
  preamp = preamp.value_or(0) + *value;
  return std::nullopt;
}

}  // namespace

FilterTextParse ParseFilterText(std::string_view text) {
  FilterTextParse parse;
  if (text.substr(0, Utf8Mark.size()) == Utf8Mark) text.remove_prefix(Utf8Mark.size());
  bool inFilters = false;  // a Filter or Preamp line has been read: no more heading lines
  int lineNumber = 0;
  auto refuse = [&](std::string reason) {
    parse.refusal = FilterRefusal{lineNumber, std::move(reason)};
    return parse;
  };
  // Using <= reads a last line that has no line feed after it. A text ending in a line feed yields
  // one more empty line, which is skipped; after that, start passes the text's size and the loop
  // ends.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const std::size_t colon = line.find(':');
    // A line without a colon gets an empty head and no words. It is therefore a heading line
    // before the first filter and refused after it.
    const std::string head = colon == std::string_view::npos ? std::string() : Lower(Trim(line.substr(0, colon)));
    const std::vector<std::string> words =
        colon == std::string_view::npos ? std::vector<std::string>{} : Words(line.substr(colon + 1));
    LineResult result;
    if (head == "preamp") {
      result = ReadPreamp(words, parse.text.preamp);
    } else if (!head.empty() && IsFilterHead(head)) {
      const std::string state = words.empty() ? std::string() : Lower(words[0]);
      if (state == "off") {
        ++parse.text.offFilters;
      } else if (state == "on") {
        FilterSpec filter;
        filter.line = lineNumber;
        result = ReadFilter(words, 1, filter);
        if (!result) parse.text.filters.push_back(filter);
      } else {
        result = UiText("Panel", "ON or OFF expected after the colon");
      }
    } else if (inFilters) {
      result = UiText("Panel", "not a Filter or Preamp line");
    } else {
      continue;  // a heading line
    }
    if (result) return refuse(std::move(*result));
    // Only accepted Preamp and Filter lines, OFF ones included, reach here and end the heading
    // part.
    inFilters = true;
  }
  return parse;
}

std::string RefusalText(const FilterRefusal& refusal) {
  return FillText(UiText("Panel", "line %1: %2"), {std::to_string(refusal.line), refusal.reason});
}

namespace {

// Room for every finite double written out in full.
constexpr std::size_t NumberRoom = 400;

std::string Fixed(double value, int digits) {
  std::array<char, NumberRoom> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, digits);
  return std::string(buffer.data(), result.ptr);
}

constexpr int FrequencyDigits = 1;
constexpr int GainDigits = 1;
constexpr int QDigits = 2;

std::string_view TypeWord(FilterType type) {
  switch (type) {
    case FilterType::LowShelf: return "LSC";
    case FilterType::HighShelf: return "HSC";
    case FilterType::Peaking: break;
  }
  return "PK";
}

}  // namespace

std::string FilterNumberText(double value) {
  std::array<char, NumberRoom> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

std::string FormatFilterText(std::span<const FilterSpec> filters) {
  std::string text;
  int number = 0;
  for (const FilterSpec& filter : filters) {
    // Numbering follows list order, not filter.line. A first peaking filter at 63.5 Hz, -5.2 dB
    // and Q 4.32 gives "Filter 1: ON PK Fc 63.5 Hz Gain -5.2 dB Q 4.32".
    text += "Filter " + std::to_string(++number) + ": ON " + std::string(TypeWord(filter.type)) + " Fc " +
            Fixed(filter.frequency, FrequencyDigits) + " Hz Gain " + Fixed(filter.gain, GainDigits) + " dB";
    if (filter.q) text += " Q " + Fixed(*filter.q, QDigits);
    text += "\n";
  }
  return text;
}

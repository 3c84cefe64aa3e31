/*
 * Converts a mode file report into an editable text form and back. FormatModeDump writes the model
 * and second codes, then one "channel column value" line per value in file order, then the count
 * and checksum with their verdicts. ParseModeDump reads that form and skips blank lines, lines
 * starting with '#', and the count and checksum lines, so those two numbers are never taken from
 * the text. Parsing stops at the first bad line with an error that names its 1-based line number;
 * after the loop, a missing header line is reported without a number.
 */
#include "mode_dump.h"

#include <optional>
#include <vector>

#include "mode_line.h"

namespace {

std::string Verdict(bool valid) { return valid ? " valid\n" : " invalid\n"; }

// Splits on spaces, tabs and CR, so text with CR LF line ends parses like text with LF only.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  constexpr std::string_view blanks = " \t\r";
  for (auto start = line.find_first_not_of(blanks); start != std::string_view::npos;
       start = line.find_first_not_of(blanks, start)) {
    // find_first_of returns npos for the last word, and min turns that into the end of the line.
    const auto end = std::min(line.find_first_of(blanks, start), line.size());
    words.push_back(line.substr(start, end - start));
    start = end;
  }
  return words;
}

// A value line's cell: a column of one byte and a channel that keeps the address within 32 bits.
constexpr std::int32_t ChannelLimit = 1 << 23;

}  // namespace

std::string FormatModeDump(const ModeFileReport& report) {
  std::string text = "model " + std::to_string(report.content.modelCode) + "\nsecond " +
                     std::to_string(report.content.secondCode) + "\n";
  for (const ModeValue& v : report.content.values)
    text += std::to_string(v.channel()) + " " + std::to_string(v.column()) + " " + std::to_string(v.value) + "\n";
  text += "count " + std::to_string(report.count) + Verdict(report.countValid);
  text += "checksum " + std::to_string(report.checksum) + Verdict(report.checksumValid);
  return text;
}

ModeDumpParse ParseModeDump(std::string_view text) {
  ModeDumpParse parse;
  std::optional<std::int32_t> model, second;
  std::size_t number = 0;
  // Returns a copy of parse carrying the error; ok is still false there.
  const auto fail = [&parse, &number](const std::string& why) {
    parse.error = "line " + std::to_string(number) + ": " + why;
    return parse;
  };
  for (std::size_t start = 0; start < text.size();) {
    const auto end = std::min(text.find('\n', start), text.size());
    const auto words = Words(text.substr(start, end - start));
    // Moving past the newline ends the loop once end reaches the text's size, so a last line
    // without a newline is still read.
    start = end + 1;
    ++number;
    // Words never yields an empty word, so front() is defined here.
    if (words.empty() || words[0].front() == '#') continue;
    if (words[0] == "count" || words[0] == "checksum") continue;
    if (words[0] == "model" || words[0] == "second") {
      auto& code = words[0] == "model" ? model : second;
      // The keyword must be followed by exactly one word; any other word count fails like a
      // non-integer.
      const auto value = words.size() == 2 ? ParseModeInteger(words[1]) : std::nullopt;
      if (!value) return fail("expected \"" + std::string(words[0]) + "\" and one integer");
      if (code) return fail("\"" + std::string(words[0]) + "\" given twice");
      code = value;
      continue;
    }
    std::optional<std::int32_t> numbers[3];
    // The loop only runs when the line has exactly three words; any other count leaves all three
    // empty and fails below.
    for (std::size_t i = 0; i < 3 && words.size() == 3; ++i) numbers[i] = ParseModeInteger(words[i]);
    if (!numbers[0] || !numbers[1] || !numbers[2]) return fail("expected channel, column and value as integers");
    const std::int32_t channel = *numbers[0], column = *numbers[1];
    // The column must fit one byte, and the channel must fit 24 bits, so shifting it by 8 cannot
    // overflow 32 bits.
    if (column < 0 || column > 0xFF || channel < -ChannelLimit || channel >= ChannelLimit)
      return fail("no cell has channel " + std::to_string(channel) + ", column " + std::to_string(column));
    // Example: channel -1 and column 5 give 0xFFFFFF05, stored as -251; the arithmetic shift in
    // channel() reads -1 back, and the low byte reads 5.
    parse.content.values.push_back(
        {static_cast<std::int32_t>(static_cast<std::uint32_t>(channel) << 8 | column), *numbers[2]});
  }
  if (!model || !second) {
    parse.error = std::string("the \"") + (model ? "second" : "model") + "\" line is missing";
    return parse;
  }
  parse.content.modelCode = *model;
  parse.content.secondCode = *second;
  parse.ok = true;
  return parse;
}

/*
 * Encodes, decodes and checks mode files. Saving turns the device table into values with
 * ModeFileContentOf, and EncodeModeFile scrambles each value with its line number and appends the
 * count and checksum lines. Loading gets plain lines from DecodeModeFile, parses and verifies them
 * in CheckModeLines, and stores them through ApplyModeLines only when every check passed.
 * CheckModeLines keeps the first failure it finds. After a count or address failure it reads on,
 * so the report still carries the content and both checksums; a field that is no number stops it
 * early.
 */
#include "mode_file.h"

#include <algorithm>
#include <optional>

#include "mode_line.h"
#include "ui_text.h"

namespace {

// Line indices are 0-based, but the user sees them counted from 1.
std::string LineName(std::size_t line) { return FillText(UiText("Panel", "line %1"), {std::to_string(line + 1)}); }

// Field `index` of a line as an integer; nothing when the line has no such field or it is no number.
std::optional<std::int32_t> Field(const std::string& line, std::size_t index) {
  const auto fields = SplitFields(line);
  if (index >= fields.size()) return std::nullopt;
  return ParseModeInteger(fields[index]);
}

ModeFileResult NotANumber(std::size_t line, std::size_t index) {
  return ModeFileFailure(ModeFileStatus::Unreadable,
                         FillText(UiText("Panel", "%1: field %2 is missing or not an integer"),
                                  {LineName(line), std::to_string(index + 1)}));
}

// A mode file carries the sound channels only: a cell of the System channel (passwords, key lock,
// volumes) or of the channel without parameters never comes from a file.
bool InModeChannels(std::int32_t address) {
  // A negative address, a channel above 8, or a column at or past DeviceColumns is refused; for
  // example 0x0905 is channel 9.
  return address >= 0 && (address >> 8) <= ModeFileLastChannel && (address & 0xFF) < DeviceColumns;
}

std::string PlainLine(std::string_view keyword, std::int64_t number) {
  return std::string(keyword) + std::to_string(number);
}

}  // namespace

ModeFileResult ModeFileFailure(ModeFileStatus status, std::string detail) {
  std::string message;
  switch (status) {
    case ModeFileStatus::Missing: message = ModeFileMissingText; break;
    case ModeFileStatus::WrongModel: message = ModeFileFormatText; break;
    case ModeFileStatus::Damaged: message = ModeFileDamagedText; break;
    case ModeFileStatus::Unreadable:
    // These two statuses show their detail; the others show one of the fixed texts.
    case ModeFileStatus::NotWritten: message = FillText(UiText("Panel", "Mode file: %1"), {detail}); break;
    case ModeFileStatus::Ok: break;
  }
  return {status, std::move(message), std::move(detail)};
}

// Channel 0 lists 52 more columns because its row holds both mode banks.
int ModeLastColumn(int channel) { return ChannelParamCount[channel] + (channel == 0 ? 52 : 0); }

std::int32_t ModeChecksum(std::int64_t sum) {
  // Example: a sum of 300 gives (-300) mod 256 = 212, and 300 + 212 = 512, a multiple of 256; a
  // sum of 0 gives 0. Going through uint64 makes a negative sum work the same way.
  return static_cast<std::int32_t>((0 - static_cast<std::uint64_t>(sum)) & 0xFF);
}

ModeFileContent ModeFileContentOf(const DeviceTableCells& table) {
  ModeFileContent content;
  for (int channel = 0; channel <= ModeFileLastChannel; ++channel)
    for (int column = 0; column <= ModeLastColumn(channel); ++column)
      content.values.push_back({MakeAddress(channel, column), table[channel][column]});
  return content;
}

std::string EncodeModeFile(const ModeFileContent& content) {
  std::string bytes;
  const auto append = [&bytes](const std::string& plain) { bytes += EncodeModeLine(plain) + "\r\n"; };
  append(PlainLine("Q8 ", content.modelCode ^ ModeHeaderMask));
  append(PlainLine("Velor ", content.secondCode ^ ModeHeaderMask));
  std::int32_t k = 1;
  std::int64_t sum = 0;
  for (const ModeValue& v : content.values) {
    ++k;
    append(std::to_string(v.address ^ k) + " " + std::to_string(v.value ^ k));
    // The checksum covers the plain values, not the scrambled ones.
    sum += v.value;
  }
  append(PlainLine("Intoal: ", k + 1));
  append(PlainLine("CCCCK: ", ModeChecksum(sum)));
  return bytes;
}

ModeFileLines DecodeModeFile(std::string_view bytes) {
  ModeFileLines decoded;
  std::size_t start = 0;
  while (start < bytes.size()) {
    // A line ends at the first CR or LF.
    const auto end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
    auto plain = DecodeModeLine(bytes.substr(start, end - start));
    if (!plain) {
      decoded.result =
          ModeFileFailure(ModeFileStatus::Unreadable,
                          FillText(UiText("Panel", "%1 is not hexadecimal text"), {LineName(decoded.lines.size())}));
      // A failed decode carries no lines at all, never a partial set.
      decoded.lines.clear();
      return decoded;
    }
    decoded.lines.push_back(std::move(*plain));
    start = end + 1;
    // CR LF counts as one line end, but a lone CR or LF ends a line by itself, so "\n\n" leaves an
    // empty line. A final CR LF leaves no empty last line.
    if (end < bytes.size() && bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return decoded;
}

ModeFileReport CheckModeLines(const std::vector<std::string>& lines) {
  ModeFileReport report;
  if (lines.size() < 2) {
    report.result = ModeFileFailure(ModeFileStatus::Unreadable,
                                    FillText(UiText("Panel", "the file has %1 lines, fewer than its two header lines"),
                                             {std::to_string(lines.size())}));
    return report;
  }
  for (std::size_t header = 0; header < 2; ++header) {
    const auto number = Field(lines[header], 1);
    if (!number) {
      report.result = NotANumber(header, 1);
      return report;
    }
    (header == 0 ? report.content.modelCode : report.content.secondCode) = *number ^ ModeHeaderMask;
  }
  if (report.content.modelCode != ModeModelCode) {
    report.result =
        ModeFileFailure(ModeFileStatus::WrongModel,
                        FillText(UiText("Panel", "model code %1, expected %2"),
                                 {std::to_string(report.content.modelCode), std::to_string(ModeModelCode)}));
    return report;
  }

  // n is the number of the last line, the checksum line; the count line before it holds n - 1.
  const std::size_t n = lines.size() - 1;
  const auto count = Field(lines[n - 1], 1);
  const auto checksum = Field(lines[n], 1);
  if (!count || !checksum) {
    // When only the checksum line failed, the report points at it; otherwise it points at the
    // count line.
    report.result = NotANumber(count ? n : n - 1, 1);
    return report;
  }
  report.count = *count;
  report.checksum = *checksum;
  report.countValid = *count >= 0 && static_cast<std::size_t>(*count) == n - 1;
  if (!report.countValid)
    report.result = ModeFileFailure(ModeFileStatus::Damaged,
                                    FillText(UiText("Panel", "%1: count %2, the file has %3"),
                                             {LineName(n - 1), std::to_string(*count), std::to_string(n - 1)}));

  std::int64_t sum = 0;
  // The value lines are indices 2 to n - 2; the last two lines are the count and checksum.
  for (std::size_t line = 2; line + 1 < n; ++line) {
    // The line index is the XOR key, matching k in EncodeModeFile.
    const auto k = static_cast<std::int32_t>(line);
    const auto address = Field(lines[line], 0);
    const auto value = Field(lines[line], 1);
    if (!address || !value) {
      // An earlier failure takes precedence. Returning here leaves complete false and the content
      // partial.
      if (report.result.ok()) report.result = NotANumber(line, address ? 1 : 0);
      return report;
    }
    const ModeValue v{*address ^ k, *value ^ k};
    // An address out of range is reported, but the value is still kept and reading goes on.
    if (!InModeChannels(v.address) && report.result.ok())
      report.result = ModeFileFailure(
          ModeFileStatus::Damaged,
          FillText(UiText("Panel", "%1: channel %2, column %3 lies outside the channels 0 to %4 of a mode file"),
                   {LineName(line), std::to_string(v.channel()), std::to_string(v.column()),
                    std::to_string(ModeFileLastChannel)}));
    report.content.values.push_back(v);
    sum += v.value;
  }
  // Reached only when every value line parsed as numbers.
  report.complete = true;
  report.valuesChecksum = ModeChecksum(sum);
  report.checksumValid = report.valuesChecksum == report.checksum;
  if (!report.checksumValid && report.result.ok())
    report.result = ModeFileFailure(
        ModeFileStatus::Damaged,
        FillText(UiText("Panel", "%1: checksum %2, the values give %3"),
                 {LineName(n), std::to_string(report.checksum), std::to_string(report.valuesChecksum)}));
  return report;
}

ModeFileReport ApplyModeLines(ParamImage& image, const std::vector<std::string>& lines) {
  ModeFileReport report = CheckModeLines(lines);
  // A good result means every address passed InModeChannels, so each channel and column falls
  // within the table's rows 0 to 8 and DeviceColumns. Values are stored in file order, so a later
  // line for a cell overwrites an earlier one.
  if (report.result.ok())
    for (const ModeValue& v : report.content.values) image.DeviceTable[v.channel()][v.column()] = v.value;
  return report;
}

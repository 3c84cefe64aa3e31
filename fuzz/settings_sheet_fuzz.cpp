// Any bytes as the mode file that `dsp-modefile show`, `check`, `diff` and `dump` read: whatever the
// file holds, naming and wording every value must never crash, and every line of the sheet must
// name a setting.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "mode_dump.h"
#include "mode_file.h"
#include "settings_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ModeFileLines decoded = DecodeModeFile(bytes);
  if (!decoded.result.ok()) return 0;
  const ModeFileReport report = CheckModeLines(decoded.lines);
  if (report.complete) FormatModeDump(report);
  if (!report.result.ok()) return 0;

  for (const std::string& line : SettingsSheet(report.content))
    if (line.empty()) std::abort();
  for (const ModeValue& value : ValuesOutOfRange(report.content))
    if (OutOfRangeText(value).empty()) std::abort();
  // Against a set of zeros and against itself: the latter must differ in nothing.
  ModeFileContent zeros = report.content;
  for (ModeValue& value : zeros.values) value.value = 0;
  SettingsDifferences(zeros, report.content);
  if (!SettingsDifferences(report.content, report.content).empty()) std::abort();
  return 0;
}

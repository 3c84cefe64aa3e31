/*
 * Saves the virtual device's memory as line-by-line text and reads it back. FormatDeviceState
 * writes a header, then keyword lines for the identity, both passwords, each channel row and each
 * preset's name and rows. ParseDeviceState needs the exact header, starts from the factory memory
 * and overwrites whatever the later lines give, so any line left out keeps its factory value. A
 * single bad line fails the whole parse.
 */
#include "device_state_file.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "safe_file.h"

namespace {

constexpr const char* Header = "dsp-device-sim state 1";

std::string Hex(const std::string& bytes) {
  std::string out;
  char pair[3];
  for (char c : bytes) {
    // Casting through uint8_t stops bytes of 0x80 and above from sign-extending, so byte 0xE9
    // gives "E9" and not "FFFFFFE9".
    std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned>(static_cast<std::uint8_t>(c)));
    out += pair;
  }
  return out;
}

std::optional<std::string> Unhex(const std::string& text) {
  // An odd length fails. Either case is accepted, but one non-hex character fails the whole
  // string.
  if (text.size() % 2 != 0) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    unsigned value = 0;
    for (char c : text.substr(i, 2)) {
      const auto digit =
          std::string("0123456789ABCDEF").find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
      if (digit == std::string::npos) return std::nullopt;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    out.push_back(static_cast<char>(value));
  }
  return out;
}

void FormatRow(std::ostream& out, const DeviceRow& row) {
  // Each value is preceded by a space, so a line reads "row 3 0 12 ...".
  for (std::int32_t v : row) out << ' ' << v;
  out << '\n';
}

bool ParseRow(std::istream& in, DeviceRow& row) {
  for (std::int32_t& v : row)
    if (!(in >> v) || v < 0 || v > 0xFFFF) return false;
  std::string rest;
  // A trailing token fails the row. A row left half-filled does no harm, because ParseDeviceState
  // then discards the whole memory.
  return !(in >> rest);
}

bool IsDigits(const std::string& text, std::size_t length) {
  return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool ParseIndex(std::istream& in, int count, int& index) { return (in >> index) && index >= 0 && index < count; }

bool ParseLine(const std::string& line, DeviceMemory& memory) {
  std::istringstream in(line);
  std::string keyword, word;
  in >> keyword;
  int k = 0, channel = 0;
  // Blank and whitespace-only lines are accepted and skipped.
  if (keyword.empty()) return true;
  if (keyword == "identity") {
    if (!(in >> word)) return false;
    const auto bytes = Unhex(word);
    // The identity must decode to exactly as many bytes as it holds.
    if (!bytes || bytes->size() != memory.identity.size()) return false;
    std::copy(bytes->begin(), bytes->end(), memory.identity.begin());
    return true;
  }
  if (keyword == "system-password" || keyword == "keylock-password") {
    const bool system = keyword == "system-password";
    if (!(in >> word) || !IsDigits(word, system ? SystemPasswordLength : KeyLockPasswordLength)) return false;
    (system ? memory.systemPassword : memory.keyLockPassword) = word;
    return true;
  }
  // The && order checks the index before the row is used.
  if (keyword == "row") return ParseIndex(in, DeviceChannels, channel) && ParseRow(in, memory.rows[channel]);
  if (keyword == "preset-name") {
    if (!ParseIndex(in, PresetCount, k) || !(in >> word)) return false;
    const auto name = Unhex(word);
    // The name is kept in hex so that its blanks survive the word-by-word reading, and it must
    // decode to exactly 20 bytes.
    if (!name || name->size() != PresetNameLength) return false;
    memory.presets[k].name = *name;
    return true;
  }
  if (keyword == "preset-row")
    return ParseIndex(in, PresetCount, k) && ParseIndex(in, DeviceChannels, channel) &&
           ParseRow(in, memory.presets[k].rows[channel]);
  // An unknown keyword fails the parse.
  return false;
}

}  // namespace

std::string FormatDeviceState(const DeviceMemory& memory) {
  std::ostringstream out;
  out << Header << '\n';
  out << "identity " << Hex({memory.identity.begin(), memory.identity.end()}) << '\n';
  out << "system-password " << memory.systemPassword << '\n';
  out << "keylock-password " << memory.keyLockPassword << '\n';
  for (int c = 0; c < DeviceChannels; ++c) {
    out << "row " << c;
    FormatRow(out, memory.rows[c]);
  }
  for (int k = 0; k < PresetCount; ++k) {
    // The fitted name always decodes back to the 20 bytes that parsing demands.
    out << "preset-name " << k << ' ' << Hex(FitPresetName(memory.presets[k].name)) << '\n';
    for (int c = 0; c < DeviceChannels; ++c) {
      out << "preset-row " << k << ' ' << c;
      FormatRow(out, memory.presets[k].rows[c]);
    }
  }
  return out.str();
}

std::optional<DeviceMemory> ParseDeviceState(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != Header) return std::nullopt;
  // Starting from the factory memory lets a file that names only some rows still load.
  DeviceMemory memory = FactoryMemory();
  while (std::getline(in, line))
    if (!ParseLine(line, memory)) return std::nullopt;
  return memory;
}

bool SaveDeviceState(const DeviceMemory& memory, const std::string& path) {
  // ReplaceFile's text is empty on success, so a non-empty one means the save failed.
  return ReplaceFile(path, FormatDeviceState(memory)).empty();
}

std::optional<DeviceMemory> LoadDeviceState(const std::string& path) {
  std::ifstream in(path);
  // A missing or unreadable file gives nothing, the same as a badly formed one.
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return ParseDeviceState(text.str());
}

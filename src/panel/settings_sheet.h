#pragma once
// A mode file as a person reads it: every cell named as the window shows it (page, the MIC group or
// Effect column where a page shows two channels, the Disco bank where the cell is its copy, the row
// caption or the band and field) with its value in the window's own text and unit:
//   "SUB output, Limit Level, -14 dBu"
//   "Music, band 3, frequency, 250.0 Hz"
//   "Music, Disco, band 3, frequency, 250.0 Hz"
// Names and units come from the window's tables and the value scales, so the sheet says what the
// window would show. Plain C++: no Qt here.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mode_file.h"

// A cell's name in its parts: the page's words ("Main output", "MIC, MIC B group"), the bank's word
// ("Disco" for the Disco copy of a setting, else empty), the control's words ("Limit Level",
// "band 3, frequency"; "unused setting 2" or "spare cell past the block" for a cell no control
// shows), whether a control shows it, and
// for an equaliser band's field the band (0-based; -1 otherwise).
struct CellNameParts {
  std::string page;
  std::string bank;
  std::string control;
  bool shown = false;
  int band = -1;
  int pageNumber = -1;  // the window's page that shows the cell, as Pages orders them
};
CellNameParts NameParts(std::int32_t address);

// The name of a DeviceTable cell (channel << 8 | column): its parts joined by commas. A cell that no control shows is
// named by its page and what it is ("Music, Disco, unused setting 2", "Music, spare cell past the
// block"); a cell outside channels 0..8 by its numbers, but for a System channel's cell that a control
// edits ("System, Music Limit", "Music, Music Gain"), which no mode file holds.
std::string CellName(std::int32_t address);

// The value of a cell as the window shows it, with its unit ("-14 dBu", "PEQ", "on"), in the language
// chosen; a value that no text of the control fits is shown as its number.
std::string CellValueText(std::int32_t address, std::int32_t value);

// The values the control showing a cell offers, low and high included; none for a cell that no
// control shows (the panel cannot judge it).
struct CellRange {
  std::int32_t low = 0;
  std::int32_t high = 0;
  bool Holds(std::int32_t value) const { return value >= low && value <= high; }
};
std::optional<CellRange> CellValueRange(std::int32_t address);

// The physical number of a cell's value where its control shows one (Hz, dB, dBu, ms, a ratio, a
// Q): the number of its text, without the unit. None for a list, a switch, a text without a number
// ("Off") or a cell that no control shows.
std::optional<double> CellValueNumber(std::int32_t address, std::int32_t value);

// The unit a cell's value is shown in, as the tables write it and untranslated ("dB", "Hz", "dBu",
// "ms", "%"); empty for a cell whose value has none (a list, a switch, a Q).
std::string CellValueUnit(std::int32_t address);

// The value lines whose values lie outside their cells' ranges, in file order.
std::vector<ModeValue> ValuesOutOfRange(const ModeFileContent& content);

// A value outside its range, for a list of them: "Music, band 3, frequency, 65304 outside 0 to 361".
std::string OutOfRangeText(const ModeValue& value);

// A file's value that the device, read back, holds otherwise: "Main output, Limit Level: file -14 dBu,
// device -12 dBu".
std::string MismatchText(const ModeValue& fileValue, std::int32_t deviceValue);

// One line per value line of the file, in file order: name, a comma, the value. A value outside its
// cell's range shows as its number, marked: "Music, band 3, frequency, 65304 (outside 0 to 361)".
std::vector<std::string> SettingsSheet(const ModeFileContent& content);

// A cell whose values differ: its name and its value in each set as the window shows it ("(none)"
// where a set lacks the cell).
struct SettingDifference {
  std::int32_t address = 0;
  std::string name;
  std::string before;
  std::string after;
};

// The cells whose values differ, in the order of their addresses. A later line for the same cell
// wins, as when the file is loaded.
std::vector<SettingDifference> SettingDifferences(const ModeFileContent& before, const ModeFileContent& after);

// The same, one line each: name, a comma, the value in `before`, " -> ", the value in `after`.
std::vector<std::string> SettingsDifferences(const ModeFileContent& before, const ModeFileContent& after);

#include "settings_sheet.h"

#include <charconv>
#include <map>
#include <optional>
#include <unordered_map>

#include "panel_tables.h"
#include "value_scales.h"

namespace {

constexpr int DiscoBank = 1;
constexpr const char* OnOff[2] = {UI_TEXT_NOOP("Panel", "off"), UI_TEXT_NOOP("Panel", "on")};
constexpr char MissingValue[] = UI_TEXT_NOOP("Panel", "(none)");

bool IsBanked(int channel, int slot) { return BankSlot(channel, slot, 0) != BankSlot(channel, slot, DiscoBank); }

// The page showing a channel, and for a page that shows two channels (the MIC groups, the Effect
// columns) the words that tell them apart.
struct PageOfChannel {
  const PageInfo* page = nullptr;
  std::string part;
  int viewChannel = 0;  // the channel the page's controls carry in their addresses
};

PageOfChannel PageOf(int channel) {
  PageOfChannel result;
  result.viewChannel = channel == 2 ? 1 : channel;
  for (const PageInfo& page : Pages)
    if (page.channel == result.viewChannel || (page.channel == 3 && channel == 4)) result.page = &page;
  if (channel == 1 || channel == 2) result.part = MicGroupRow().buttons[static_cast<std::size_t>(channel - 1)].caption;
  if (channel == 3 || channel == 4) result.part = EffectColumnWords[static_cast<std::size_t>(channel - 3)];
  return result;
}

// A text of the tables in the language chosen.
std::string Shown(const std::string& text) { return UiText("Panel", text); }

std::string WithoutColon(std::string caption) {
  static const std::string colon = "：";
  if (caption.size() >= colon.size() && caption.compare(caption.size() - colon.size(), colon.size(), colon) == 0)
    caption.resize(caption.size() - colon.size());
  return caption;
}

// A row's caption in the language chosen, without the colon that ends it (a translation's own
// colon too).
std::string CaptionName(const std::string& caption) {
  std::string shown = Shown(caption);
  if (shown != caption && !shown.empty() && shown.back() == ':') shown.pop_back();
  return WithoutColon(shown);
}

// A row's or a button's words for a cell, and how its value reads.
struct CellControl {
  std::string name;
  const PageRow* row = nullptr;
  enum class Role { Row, Phase, Toggle, BandField } role = Role::Row;
  int bandRole = 0;
  int band = -1;
};

std::string ButtonCaptions(const PageRow& row) {
  std::string words;
  for (const RowButton& button : row.buttons) words += (words.empty() ? "" : "/") + Shown(button.caption);
  return words;
}

// The first row that shows each address, and how: its own value, its phase, or one of its toggles.
// Found once; the sheet asks for every cell of a mode file.
struct RowShowing {
  const PageRow* row;
  CellControl::Role role;
  const RowButton* toggle;
};

const std::unordered_map<ParamAddress, RowShowing>& RowsByAddress() {
  static const auto index = [] {
    std::unordered_map<ParamAddress, RowShowing> rows;
    for (const PageRow* row : AllRows()) {
      if (row->bound && row->type != RowType::Toggle)
        rows.try_emplace(row->address, RowShowing{row, CellControl::Role::Row, nullptr});
      if (!row->phase.empty()) rows.try_emplace(row->phaseAddress, RowShowing{row, CellControl::Role::Phase, nullptr});
      if (row->type == RowType::Toggle)
        for (const RowButton& button : row->buttons)
          rows.try_emplace(button.address, RowShowing{row, CellControl::Role::Toggle, &button});
    }
    return rows;
  }();
  return index;
}

std::optional<CellControl> RowControl(ParamAddress address) {
  const auto found = RowsByAddress().find(address);
  if (found == RowsByAddress().end()) return std::nullopt;
  const auto& [row, role, toggle] = found->second;
  switch (role) {
    case CellControl::Role::Phase:
      return CellControl{FillText(UiText("Panel", "%1, phase"), {CaptionName(row->caption)}), row, role};
    case CellControl::Role::Toggle: return CellControl{Shown(toggle->caption), row, role};
    default: return CellControl{row->caption.empty() ? ButtonCaptions(*row) : CaptionName(row->caption), row};
  }
}

std::optional<CellControl> BandControl(int channel, ParamAddress address) {
  if (channel >= EqChannelCount) return std::nullopt;
  const auto [band, role] = LocateBand(address);
  if (role >= static_cast<int>(BandFields.size()) || band >= EqBandCount[static_cast<std::size_t>(channel)])
    return std::nullopt;
  CellControl control{FillText(UiText("Panel", "band %1, %2"),
                               {std::to_string(band + 1), Shown(BandFields[static_cast<std::size_t>(role)].name)})};
  control.role = CellControl::Role::BandField;
  control.bandRole = role;
  control.band = band;
  return control;
}

// The control showing a DeviceTable cell, and whether the cell is its Disco copy. A column may be
// the Sing cell of one slot and the Disco copy of another (the output channels' odd columns); the
// slot that has a control wins. The MIC page's controls carry channel 1 for both groups.
struct ShownCell {
  CellControl control;
  bool disco = false;
};

std::optional<ShownCell> ShownCellOf(int channel, int column) {
  const int slots = ChannelParamCount[static_cast<std::size_t>(channel)];
  for (int bank : {0, DiscoBank})
    for (int slot = 0; slot < slots; ++slot) {
      if (BankSlot(channel, slot, bank) != column || (bank == DiscoBank && !IsBanked(channel, slot))) continue;
      const ParamAddress address = MakeAddress(PageOf(channel).viewChannel, slot);
      std::optional<CellControl> control = RowControl(address);
      if (!control) control = BandControl(channel, address);
      if (control) return ShownCell{*control, bank == DiscoBank};
    }
  return std::nullopt;
}

// A cell that no control shows: a slot the window leaves out (its Disco copy named as such), or the
// column past the channel's block that a file lists too.
struct HiddenCell {
  std::string name;
  bool disco = false;
};

HiddenCell HiddenCellOf(int channel, int column) {
  if (column >= ModeLastColumn(channel)) return {UiText("Panel", "spare cell past the block")};
  for (int bank : {0, DiscoBank})
    for (int slot = 0; slot < ChannelParamCount[static_cast<std::size_t>(channel)]; ++slot)
      if (BankSlot(channel, slot, bank) == column)
        return {FillText(UiText("Panel", "unused setting %1"), {std::to_string(slot)}), bank == DiscoBank};
  return {FillText(UiText("Panel", "column %1"), {std::to_string(column)})};
}

bool OnTable(int channel, int column) {
  return channel >= 0 && channel <= ModeFileLastChannel && column >= 0 && column < DeviceColumns;
}

// The System channel is in no mode file, but its cells that a control edits (the volumes, the key
// lock, the Music input's port and gain, ...) are named and judged as the others; its passwords and
// status cells are not.
bool ShownSystemCell(int channel, int column) {
  return channel == SystemChannel && column >= 0 && column < ChannelParamCount[SystemChannel] &&
         ShownCellOf(channel, column).has_value();
}

// The channel page whose rows hold the row, or null: the System channel's cells are shown on the
// Music page (the input's port and gain) as well as on the System page and the page bar.
const PageInfo* ChannelPageOfRow(const PageRow& row) {
  for (int page = 0; page < SystemPage; ++page)
    for (const RowColumn& column : PageRows(page))
      for (const PageRow& shown : column)
        if (&shown == &row) return &Pages[static_cast<std::size_t>(page)];
  return nullptr;
}

bool Named(int channel, int column) { return OnTable(channel, column) || ShownSystemCell(channel, column); }

// The text of a list item or a button caption for the value, in the language chosen.
std::string Listed(const std::vector<std::string>& texts, std::int32_t value) {
  if (value >= 0 && value < static_cast<std::int32_t>(texts.size()))
    return Shown(texts[static_cast<std::size_t>(value)]);
  return std::to_string(value);
}

std::string WithUnit(ValueKind kind, std::int32_t value, const std::string& unit) {
  const std::optional<std::string> text = ValueKindText(kind, value);
  if (!text) return std::to_string(value);
  return unit.empty() ? *text : *text + " " + Shown(unit);
}

std::string RowValue(const PageRow& row, std::int32_t value) {
  switch (row.type) {
    case RowType::Slider: return WithUnit(row.kind, value, row.unit);
    case RowType::Choice: return Listed(row.items, value);
    case RowType::Radio:
    case RowType::Pair: {
      std::vector<std::string> captions;
      for (const RowButton& button : row.buttons) captions.push_back(button.caption);
      return Listed(captions, value);
    }
    case RowType::Toggle: break;
  }
  return std::to_string(value);
}

std::string BandValue(int role, std::int32_t value) {
  if (role == 0) return Listed({BandModeItems.begin(), BandModeItems.end()}, value);
  const BandField& field = BandFields[static_cast<std::size_t>(role)];
  return WithUnit(DesignOf(field.part).kind, value, field.unit);
}

std::int32_t LastIndex(std::size_t count) { return static_cast<std::int32_t>(count) - 1; }

CellRange RowRange(const PageRow& row) {
  switch (row.type) {
    case RowType::Slider: return {0, row.max};
    case RowType::Choice: return {0, LastIndex(row.items.size())};
    case RowType::Radio:
    case RowType::Pair: return {0, LastIndex(row.buttons.size())};
    case RowType::Toggle: break;
  }
  return {0, 1};
}

// A band's type is one of the mode list's items; the other fields take their edit's kind, the
// shelving Q the shelving types' shorter range.
CellRange BandRange(int role) {
  if (role == 0) return {0, LastIndex(BandModeItems.size())};
  constexpr int ShelvingType = 1;
  const ValueKind kind = DesignOf(BandFields[static_cast<std::size_t>(role)].part).kind;
  const std::optional<KindRange> range = ValueKindRange(kind, role == 4 ? ShelvingType : 0);
  return range ? CellRange{range->low, range->high} : CellRange{};
}

std::string RangeText(const CellRange& range) {
  return FillText(UiText("Panel", "%1 to %2"), {std::to_string(range.low), std::to_string(range.high)});
}

}  // namespace

std::optional<CellRange> CellValueRange(std::int32_t address) {
  const int channel = address >> 8, column = address & 0xFF;
  if (!Named(channel, column)) return std::nullopt;
  const std::optional<ShownCell> cell = ShownCellOf(channel, column);
  if (!cell) return std::nullopt;
  const CellControl& control = cell->control;
  switch (control.role) {
    case CellControl::Role::Row: return RowRange(*control.row);
    case CellControl::Role::Phase:
    case CellControl::Role::Toggle: return CellRange{0, 1};
    case CellControl::Role::BandField: return BandRange(control.bandRole);
  }
  return std::nullopt;
}

namespace {

// A text that is one decimal number, perhaps followed by its unit's letters ("250.0", "-14 dBu",
// "4.5 ms"); anything else ("Off", "1:4") has no number.
std::optional<double> NumberOfText(const std::string& text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc()) return std::nullopt;
  for (const char* c = rest; c != end; ++c)
    if (*c != ' ' && !((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z'))) return std::nullopt;
  return number;
}

}  // namespace

std::optional<double> CellValueNumber(std::int32_t address, std::int32_t value) {
  const int channel = address >> 8, column = address & 0xFF;
  if (!Named(channel, column)) return std::nullopt;
  const std::optional<ShownCell> cell = ShownCellOf(channel, column);
  if (!cell) return std::nullopt;
  const CellControl& control = cell->control;
  ValueKind kind = ValueKind::None;
  if (control.role == CellControl::Role::Row && control.row->type == RowType::Slider) kind = control.row->kind;
  if (control.role == CellControl::Role::BandField && control.bandRole != 0)
    kind = DesignOf(BandFields[static_cast<std::size_t>(control.bandRole)].part).kind;
  // A slider without a scale (a volume) shows its position as its number.
  if (kind == ValueKind::None && control.role == CellControl::Role::Row && control.row->type == RowType::Slider)
    return value;
  if (kind == ValueKind::None) return std::nullopt;
  const std::optional<std::string> text = ValueKindText(kind, value);
  return text ? NumberOfText(*text) : std::nullopt;
}

std::string CellValueUnit(std::int32_t address) {
  const int channel = address >> 8, column = address & 0xFF;
  if (!Named(channel, column)) return {};
  const std::optional<ShownCell> cell = ShownCellOf(channel, column);
  if (!cell) return {};
  const CellControl& control = cell->control;
  if (control.role == CellControl::Role::Row && control.row->type == RowType::Slider) return control.row->unit;
  if (control.role == CellControl::Role::BandField) return BandFields[static_cast<std::size_t>(control.bandRole)].unit;
  return {};
}

std::vector<ModeValue> ValuesOutOfRange(const ModeFileContent& content) {
  // A later line for the same cell wins, as when the file is loaded: only that one is judged.
  std::map<std::int32_t, std::size_t> lastLine;
  for (std::size_t i = 0; i < content.values.size(); ++i) lastLine[content.values[i].address] = i;
  std::vector<ModeValue> outside;
  for (std::size_t i = 0; i < content.values.size(); ++i) {
    const ModeValue& value = content.values[i];
    const std::optional<CellRange> range = CellValueRange(value.address);
    if (lastLine[value.address] == i && range && !range->Holds(value.value)) outside.push_back(value);
  }
  return outside;
}

std::string OutOfRangeText(const ModeValue& value) {
  const std::optional<CellRange> range = CellValueRange(value.address);
  return FillText(UiText("Panel", "%1, %2 outside %3"), {CellName(value.address), std::to_string(value.value),
                                                         range ? RangeText(*range) : UiText("Panel", "its range")});
}

std::string MismatchText(const ModeValue& fileValue, std::int32_t deviceValue) {
  return FillText(UiText("Panel", "%1: file %2, device %3"),
                  {CellName(fileValue.address), CellValueText(fileValue.address, fileValue.value),
                   CellValueText(fileValue.address, deviceValue)});
}

CellNameParts NameParts(std::int32_t address) {
  const int channel = address >> 8, column = address & 0xFF;
  const std::string columnName = FillText(UiText("Panel", "column %1"), {std::to_string(column)});
  if (!Named(channel, column))
    return {FillText(UiText("Panel", "channel %1"), {std::to_string(channel)}), "", columnName};
  const std::optional<ShownCell> cell = ShownCellOf(channel, column);
  PageOfChannel page = PageOf(channel);
  if (channel == SystemChannel && cell && cell->control.row)
    if (const PageInfo* shownOn = ChannelPageOfRow(*cell->control.row)) page.page = shownOn;
  CellNameParts parts;
  parts.page = Shown(page.page->buttonCaption);
  parts.pageNumber = static_cast<int>(page.page - Pages.data());
  if (!page.part.empty()) parts.page += ", " + Shown(page.part);
  const std::string discoWord = Shown(BottomBarRows()[SingDiscoRow].buttons[DiscoBank].caption);
  if (!cell) {
    const HiddenCell hidden = HiddenCellOf(channel, column);
    if (hidden.disco) parts.bank = discoWord;
    parts.control = hidden.name;
    return parts;
  }
  if (cell->disco) parts.bank = discoWord;
  parts.control = cell->control.name;
  parts.shown = true;
  parts.band = cell->control.band;
  return parts;
}

std::string CellName(std::int32_t address) {
  const CellNameParts parts = NameParts(address);
  return parts.page + (parts.bank.empty() ? "" : ", " + parts.bank) + ", " + parts.control;
}

std::string CellValueText(std::int32_t address, std::int32_t value) {
  const int channel = address >> 8, column = address & 0xFF;
  if (!Named(channel, column)) return std::to_string(value);
  const std::optional<ShownCell> cell = ShownCellOf(channel, column);
  if (!cell) return std::to_string(value);
  const CellControl& control = cell->control;
  switch (control.role) {
    case CellControl::Role::Row: return RowValue(*control.row, value);
    case CellControl::Role::Phase: return Listed({PhaseCaptions.begin(), PhaseCaptions.end()}, value);
    case CellControl::Role::Toggle: return Listed({OnOff[0], OnOff[1]}, value);
    case CellControl::Role::BandField: return BandValue(control.bandRole, value);
  }
  return std::to_string(value);
}

std::vector<std::string> SettingsSheet(const ModeFileContent& content) {
  std::vector<std::string> lines;
  for (const ModeValue& value : content.values) {
    const std::optional<CellRange> range = CellValueRange(value.address);
    const std::string text =
        !range || range->Holds(value.value)
            ? CellValueText(value.address, value.value)
            : FillText(UiText("Panel", "%1 (outside %2)"), {std::to_string(value.value), RangeText(*range)});
    lines.push_back(CellName(value.address) + ", " + text);
  }
  return lines;
}

std::vector<SettingDifference> SettingDifferences(const ModeFileContent& before, const ModeFileContent& after) {
  // Per cell: the value in each file, the later line winning.
  std::map<std::int32_t, std::pair<std::optional<std::int32_t>, std::optional<std::int32_t>>> cells;
  for (const ModeValue& value : before.values) cells[value.address].first = value.value;
  for (const ModeValue& value : after.values) cells[value.address].second = value.value;
  const auto text = [](std::int32_t address, const std::optional<std::int32_t>& value) {
    return value ? CellValueText(address, *value) : UiText("Panel", MissingValue);
  };
  std::vector<SettingDifference> differences;
  for (const auto& [address, values] : cells)
    if (values.first != values.second)
      differences.push_back({address, CellName(address), text(address, values.first), text(address, values.second)});
  return differences;
}

std::vector<std::string> SettingsDifferences(const ModeFileContent& before, const ModeFileContent& after) {
  std::vector<std::string> lines;
  for (const SettingDifference& difference : SettingDifferences(before, after))
    lines.push_back(difference.name + ", " + difference.before + " -> " + difference.after);
  return lines;
}

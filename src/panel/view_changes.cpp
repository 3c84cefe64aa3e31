#include "view_changes.h"

#include <algorithm>
#include <bitset>
#include <string_view>

#include "control_cells.h"
#include "control_names.h"
#include "panel_tables.h"

namespace {

constexpr int MicBChannel = 2;
constexpr std::size_t AddressCount = std::size_t{ChannelCount} << 8;

bool IsMasterVolume(ParamAddress address) {
  for (const auto* rows : {&MasterVolumeRows(), &VolumeManagementRows()})
    if (std::any_of(rows->begin(), rows->end(), [address](const PageRow& row) { return row.address == address; }))
      return true;
  return false;
}

// The cells a control of the window edits: those with a control of their own in the primary layer,
// and the equaliser channels' EQ-pass slots, which the one shared button edits page by page. A slot
// held by the placeholder may still change in the view (in Disco some alias a parameter of another
// slot) but is nobody's edit.
const std::bitset<AddressCount>& ControlledCells() {
  static const std::bitset<AddressCount> cells = [] {
    std::bitset<AddressCount> edited;
    for (const ControlCell& cell : ControlCells())
      if (cell.layer == Layer::Primary && std::string_view(cell.name) != ControlName::Example)
        edited.set(static_cast<std::size_t>(cell.address));
    for (int channel = 0; channel < EqChannelCount; ++channel)
      if (EqBandCount[static_cast<std::size_t>(channel)] > 0)
        edited.set(static_cast<std::size_t>(EqPassAddress(channel)));
    return edited;
  }();
  return cells;
}

bool IsEdited(int channel, int slot) {
  if (channel == MicBChannel || channel > SystemChannel || slot >= ChannelParamCount[static_cast<std::size_t>(channel)])
    return false;
  const ParamAddress address = MakeAddress(channel, slot);
  if (channel == SystemChannel) return IsMasterVolume(address);
  return ControlledCells().test(static_cast<std::size_t>(address));
}

}  // namespace

std::vector<CellChange> ChangedCells(const ViewRows& before, const ViewRows& after) {
  std::vector<CellChange> changes;
  for (int c = 0; c < ChannelCount; ++c)
    for (int s = 0; s < ViewColumns; ++s) {
      const std::int32_t was = before[static_cast<std::size_t>(c)][static_cast<std::size_t>(s)];
      const std::int32_t now = after[static_cast<std::size_t>(c)][static_cast<std::size_t>(s)];
      if (was != now && IsEdited(c, s)) changes.push_back({MakeAddress(c, s), was, now});
    }
  return changes;
}

bool IsBandField(ParamAddress address) {
  const int channel = ChannelOf(address), slot = SlotOf(address);
  if (channel >= EqChannelCount) return false;
  return slot >= BandFieldSlot(channel, 0, BandTypeRole) &&
         slot < BandFieldSlot(channel, EqBandCount[static_cast<std::size_t>(channel)], BandTypeRole);
}

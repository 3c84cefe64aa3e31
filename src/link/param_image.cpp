/*
 * Keeps two tables of parameter values: a view table by channel and slot, and a device table by
 * device column, where some channels hold one copy per bank. StoreValue writes both, going through
 * MapMicGroup for the mic group and BankSlot for the active bank. RebuildView refills the view
 * from the device table for a given bank. LocateBand and ResolveQSlot map a slot onto an equaliser
 * band and role.
 */
#include "param_image.h"

// Only the low byte decides: 0x100 is not a disco bank, 0x101 is.
bool IsDiscoBank(std::int32_t bank) { return (bank & 0xFF) != 0; }

namespace {

// The filter handles are located as bands past a channel's real bands, always with role 0.
int FilterHandleBand(int channel, int slot) {
  switch (channel) {
    case 1:
    case 2: return slot == 0 ? 15 : -1;
    case 3:
      if (slot == 4) return 3;
      if (slot == 5) return 4;
      return -1;
    case 5:
    case 7:
    case 8: return slot == 16 ? 5 : -1;
    case 6:
      if (slot == 8 || slot == 10 || slot == 12) return 3;
      if (slot == 14 || slot == 16 || slot == 18) return 4;
      return -1;
    default: return -1;
  }
}

}  // namespace

std::int32_t ViewValue(const ParamImage& image, ParamAddress address) {
  const int channel = ChannelOf(address), slot = SlotOf(address);
  // A negative address, or one past either table, reads as 0 rather than reaching outside
  // ViewTable.
  if (address < 0 || channel >= ChannelCount || slot >= ViewColumns) return 0;
  return image.ViewTable[static_cast<std::size_t>(channel)][static_cast<std::size_t>(slot)];
}

ParamAddress MapMicGroup(const ParamImage& image, ParamAddress address) {
  if (ChannelOf(address) == 1 && image.MicGroupB == 1) return address + 0x100;
  return address;
}

int EqGroupOfChannel(ParamAddress address) {
  switch (ChannelOf(address)) {
    case 1:
    case 2: return 1;
    case 3:
    case 4: return 2;
    case 5: return 3;
    // Channel 7 maps to group 4 and channel 6 to group 5; channel 0 and channels past 8 have no
    // group.
    case 7: return 4;
    case 6: return 5;
    case 8: return 6;
    default: return 0;
  }
}

BandLocation LocateBand(ParamAddress address) {
  const int channel = ChannelOf(address);
  const int slot = SlotOf(address);
  if (channel == 4 || channel >= 9) return NoGraphBand;
  if (const int band = FilterHandleBand(channel, slot); band >= 0) return {band, 0};
  const int first = EqFirstSlot[channel];
  if (slot < first) return NotAnEqSlot;
  // The slots from the first EQ slot on come in runs of BandRoleCount: the offset's quotient is
  // the band and its remainder the role.
  return {(slot - first) / BandRoleCount, (slot - first) % BandRoleCount};
}

ParamAddress ResolveQSlot(const ParamImage& image, ParamAddress address) {
  // An address past the view row is no band's Q field: the band counting runs on past the row.
  if (SlotOf(address) >= ViewColumns) return address;
  const int role = LocateBand(address).role;
  if (role != 3 && role != 4) return address;
  const ParamAddress base = address - role;
  // Roles 3 and 4 are two forms of one Q field: the band's role-0 value picks which, with 0
  // selecting role 3 and any other value role 4.
  return ViewValue(image, base) == 0 ? base + 3 : base + 4;
}

int BankSlot(int channel, int slot, std::int32_t bank) {
  const int b = BankIndex(bank);
  switch (channel) {
    // Example: bank index 2 and slot 5 give column 5 + 104 = 109, while slots 0 and 1 are shared
    // by every bank.
    case 0: return slot < 2 ? slot : slot + 52 * b;
    case 5:
    case 6:
    case 7: return slot <= 19 ? slot + b : slot;
    case 8: return slot <= 17 ? slot + b : slot;
    default: return slot;
  }
}

namespace {

// Cells outside the tables are never written: addresses come from controls and the wire, and a
// stray one must not reach past a row.
void SetView(ParamImage& image, ParamAddress address, std::int32_t value) {
  const int channel = ChannelOf(address);
  const int slot = SlotOf(address);
  if (channel < ChannelCount && slot < ViewColumns) image.ViewTable[channel][slot] = value;
}

}  // namespace

void StoreViewValue(ParamImage& image, ParamAddress address, std::int32_t value) {
  SetView(image, address, value);
  SetView(image, MapMicGroup(image, address), value);
}

void StoreValue(ParamImage& image, ParamAddress address, std::int32_t value) {
  StoreViewValue(image, address, value);
  const ParamAddress mapped = MapMicGroup(image, address);
  const int channel = ChannelOf(mapped);
  const int column = BankSlot(channel, SlotOf(mapped), image.ActiveBank);
  if (channel < ChannelCount && column < DeviceColumns) image.DeviceTable[channel][column] = value;
}

void RebuildView(ParamImage& image, std::int32_t bank) {
  for (int channel = 0; channel <= 9; ++channel) {
    // Mirrors MapMicGroup: with MicGroupB at 1, channel 1's view is filled from channel 2's device
    // row.
    const int source = (channel == 1 && image.MicGroupB == 1) ? 2 : channel;
    for (int slot = 0; slot < ChannelParamCount[channel]; ++slot)
      image.ViewTable[channel][slot] = image.DeviceTable[source][BankSlot(channel, slot, bank)];
  }
}

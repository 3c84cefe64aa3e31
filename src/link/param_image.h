#pragma once
// The in-memory image of every device parameter, its addressing, and the pure helpers over it.
// A ParamAddress is 16 bits: high byte = channel, low byte = slot.

#include <array>
#include <cstdint>
#include <string>

using ParamAddress = int;

inline constexpr int ChannelCount = 11;    // 0..9 carry parameters, 10 has none
inline constexpr int ViewColumns = 86;     // the panel's slot layout
inline constexpr int DeviceColumns = 113;  // the device's block layout, both mode banks
inline constexpr int EqChannelCount = 9;   // channels 0..8 have an equaliser
inline constexpr int SystemChannel = 9;    // the System page's values, and the device's state
inline constexpr int PresetNameCount = 21;

// Channels: 0 Music, 1 MIC A, 2 MIC B, 3 Echo, 4 Reverb, 5 Main, 6 SUB, 7 Center, 8 SUR, 9 System.
inline constexpr std::array<int, ChannelCount> ChannelParamCount{54, 79, 79, 28, 8, 55, 43, 53, 53, 35, 0};
inline constexpr std::array<int, EqChannelCount> EqFirstSlot{4, 4, 4, 13, 0, 30, 28, 28, 28};
inline constexpr std::array<int, EqChannelCount> EqBandCount{10, 15, 15, 3, 0, 5, 3, 5, 5};
inline constexpr std::array<ParamAddress, EqChannelCount> EqBlockAddress{0x0002, 0x0102, 0x0202, 0x030B, 0x0408,
                                                                         0x051C, 0x061A, 0x071A, 0x081A};

// The Sing/Disco switch (Music slot 1): the device's active bank, to which it applies band writes.
inline constexpr ParamAddress ActiveBankAddress = 0x0001;

// Where LocateBand finds an address among a channel's equaliser bands: the band (counted from 0) and
// the field's role in it (a BandRole; 0 for a filter handle).
struct BandLocation {
  int band = 0;
  int role = 0;
  bool operator==(const BandLocation&) const = default;
};
// LocateBand's two answers for an address that is no band field.
inline constexpr BandLocation NoGraphBand{255, 0};  // the channel has no graph
inline constexpr BandLocation NotAnEqSlot{0, 255};  // a slot before the channel's first band

struct ParamImage {
  std::array<std::array<std::int32_t, ViewColumns>, ChannelCount> ViewTable{};
  std::array<std::array<std::int32_t, DeviceColumns>, ChannelCount> DeviceTable{};
  std::array<std::string, PresetNameCount> PresetNames{};
  std::string SystemPassword;
  std::string PanelPassword;
  std::int32_t ActiveBank = 0;  // low byte 0 = Sing, anything else = Disco
  std::int32_t MicGroupB = 0;   // exactly 1 = the MIC page shows MIC B
};

constexpr int ChannelOf(ParamAddress address) { return (address >> 8) & 0xFF; }
constexpr int SlotOf(ParamAddress address) { return address & 0xFF; }
constexpr ParamAddress MakeAddress(int channel, int slot) { return (channel << 8) | slot; }

// The fields of an equaliser band, in the order of its five slots.
enum BandRole : int { BandTypeRole, BandFrequencyRole, BandGainRole, BandPeakQRole, BandShelfQRole, BandRoleCount };

// The view slot of field `role` of band `band` (counted from 0) of an equaliser channel (0..8): the
// bands' fields follow each other from the channel's EqFirstSlot on. Whether the channel has that
// band is the caller's to know; LocateBand goes the other way.
constexpr int BandFieldSlot(int channel, int band, int role) {
  return EqFirstSlot[static_cast<std::size_t>(channel)] + BandRoleCount * band + role;
}
constexpr ParamAddress BandFieldAddress(int channel, int band, int role) {
  return MakeAddress(channel, BandFieldSlot(channel, band, role));
}
// The equaliser pass switch of a channel with bands: the slot just before its first band's fields.
constexpr ParamAddress EqPassAddress(int channel) {
  return MakeAddress(channel, EqFirstSlot[static_cast<std::size_t>(channel)] - 1);
}

// Whether a bank value selects Disco (its low byte is not 0).
bool IsDiscoBank(std::int32_t bank);
// The bank a bank value selects: 0 Sing, 1 Disco.
inline int BankIndex(std::int32_t bank) { return IsDiscoBank(bank) ? 1 : 0; }
// The view's value at an address; an address outside the view reads 0.
std::int32_t ViewValue(const ParamImage& image, ParamAddress address);
// Whether a bank selector (ActiveBank, the Sing/Disco slot) chooses Disco: only its low byte counts.
bool IsDiscoBank(std::int32_t bank);
ParamAddress MapMicGroup(const ParamImage& image, ParamAddress address);
int EqGroupOfChannel(ParamAddress address);
BandLocation LocateBand(ParamAddress address);
ParamAddress ResolveQSlot(const ParamImage& image, ParamAddress address);
int BankSlot(int channel, int slot, std::int32_t bank);
void StoreValue(ParamImage& image, ParamAddress address, std::int32_t value);
// Stores into the view alone, leaving the device side as the device has it: for a change that the
// next rebuild of the view from the device side is to replace.
void StoreViewValue(ParamImage& image, ParamAddress address, std::int32_t value);
void RebuildView(ParamImage& image, std::int32_t bank);

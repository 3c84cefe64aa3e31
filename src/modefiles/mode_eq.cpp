/*
 * Maps the command line's equaliser channel names onto mode file cells and reads or writes a
 * channel's bands in a file's values. Each band field's cell comes from BandFieldSlot and
 * BankSlot, combined into an address by MakeAddress. ModeFileBands scans every value for those
 * cells, and SetModeFileBands changes the last matching line or appends a new one. FlatBands
 * builds the default bands, using the Disco variant only for the Disco bank.
 */
#include "mode_eq.h"

#include <algorithm>

namespace {

constexpr int SingBank = 0;
constexpr int DiscoBank = 1;

std::int32_t CellOf(const EqChannelName& channel, int band, int role) {
  // The slot of a band's field within the channel, which BankSlot then moves into the entry's bank
  // before it becomes an address.
  const int slot = BandFieldSlot(channel.channel, band, role);
  return MakeAddress(channel.channel, BankSlot(channel.channel, slot, channel.bank));
}

int BandsOf(const EqChannelName& channel) { return EqBandCount[static_cast<std::size_t>(channel.channel)]; }

// The file's last line for the cell, or null.
ModeValue* LastLineOf(std::vector<ModeValue>& values, std::int32_t cell) {
  // The search runs in reverse, so it finds the line that a load applies last.
  const auto line =
      std::find_if(values.rbegin(), values.rend(), [cell](const ModeValue& v) { return v.address == cell; });
  return line == values.rend() ? nullptr : &*line;
}

}  // namespace

const std::vector<EqChannelName>& EqChannelNames() {
  static const std::vector<EqChannelName> names{
      {"music", 0, SingBank}, {"music-disco", 0, DiscoBank}, {"mic-a", 1, SingBank},
      {"mic-b", 2, SingBank}, {"echo", 3, SingBank},         {"main", 5, SingBank},
      {"sub", 6, SingBank},   {"center", 7, SingBank},       {"sur", 8, SingBank},
  };
  return names;
}

std::optional<EqChannelName> FindEqChannel(std::string_view name) {
  for (const EqChannelName& channel : EqChannelNames())
    if (channel.name == name) return channel;
  return std::nullopt;
}

std::vector<BandSteps> ModeFileBands(const ModeFileContent& content, const EqChannelName& channel) {
  // One zero-valued entry per band of the channel, so a cell the file lacks reads 0.
  std::vector<BandSteps> bands(static_cast<std::size_t>(BandsOf(channel)), BandSteps{});
  for (const ModeValue& line : content.values)  // in file order: a later line for a cell wins
    for (int b = 0; b < BandsOf(channel); ++b)
      for (int role = 0; role < BandRoleCount; ++role)
        if (line.address == CellOf(channel, b, role)) bands[b][role] = line.value;
  return bands;
}

std::vector<BandSteps> FlatBands(const EqChannelName& channel) {
  std::vector<BandSteps> bands;
  for (int b = 0; b < BandsOf(channel); ++b)
    bands.push_back(DefaultBand(b, BandsOf(channel), channel.bank == DiscoBank));
  return bands;
}

void SetModeFileBands(ModeFileContent& content, const EqChannelName& channel, const std::vector<BandSteps>& bands) {
  // Bands beyond the channel's count are ignored; if fewer are given, the remaining bands' cells
  // are not touched.
  for (int b = 0; b < static_cast<int>(bands.size()) && b < BandsOf(channel); ++b)
    for (int role = 0; role < BandRoleCount; ++role) {
      const std::int32_t cell = CellOf(channel, b, role);
      // Only the last line for a cell changes; earlier duplicates keep their old values, but a
      // load overrides them with this line.
      if (ModeValue* line = LastLineOf(content.values, cell))
        line->value = bands[b][role];
      else
        content.values.push_back({cell, bands[b][role]});
    }
}

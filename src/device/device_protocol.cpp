/*
 * Applies write requests to the virtual device's memory and answers its read requests, dispatching
 * on the request address. ApplyWrite first handles the block writes, each recognised by its exact
 * address and, where it matters, its size: channel upload, preset save, the two passwords and one
 * equaliser band. After these it accepts only single two-byte values, which go to the current mode
 * bank for channels below the system channel, or unbanked to the system row. AnswerRead gives
 * channel blocks and preset names for a one-value argument and needs an empty request for
 * everything else. Values travel as two bytes, low byte first.
 */
#include "device_protocol.h"

#include <algorithm>
#include <string>
#include <vector>

#include "device_layout.h"
#include "system_addresses.h"

namespace {

constexpr int ValueBytes = 2;
constexpr int BandWriteBytes = 12;
constexpr int PresetSaveBytes = 2 + PresetNameLength;
constexpr int NameOffset = 0x20;  // name characters travel reduced by this

std::int32_t ValueAt(std::span<const std::uint8_t> data, std::size_t index) {
  // index counts values, not bytes: bytes 0x10, 0x02 give 0x0210 = 528.
  return data[2 * index] | (data[2 * index + 1] << 8);
}

void Store(DeviceMemory& memory, int channel, int column, std::int32_t value) {
  // A write that falls outside the memory rows is dropped without any sign.
  if (channel < DeviceChannels && column >= 0 && column < DeviceColumns) memory.rows[channel][column] = value;
}

// The number of values a channel read answers with: the Music row carries both mode banks.
int ChannelBlockSize(int channel) { return ChannelParamCount[channel] + (channel == 0 ? 52 : 0); }

bool IsSystemValue(ParamAddress address) {
  // The password addresses sit inside the system value range but are kept out, so they are read
  // and written only as digit strings.
  return (address >= SystemValuesFirst && address <= SystemValuesLast && address != SystemPasswordAddress &&
          address != PanelPasswordAddress) ||
         (address >= SystemVolumesFirst && address <= SystemVolumesLast);
}

void WriteBand(DeviceMemory& memory, int channel, std::span<const std::uint8_t> data) {
  // Twelve bytes are six values: first the band, then one value for each role in role order. A
  // band past the channel's count is ignored.
  const int band = ValueAt(data, 0);
  if (band >= EqBandCount[channel]) return;
  // A band write changes only the current mode bank.
  const int bank = CurrentBank(memory);
  for (int role = 0; role < BandRoleCount; ++role) {
    const int slot = BandFieldSlot(channel, band, role);
    Store(memory, channel, MemoryColumn(channel, slot, bank), ValueAt(data, 1 + role));
  }
}

void Upload(DeviceMemory& memory, std::span<const std::uint8_t> data) {
  // Byte 0 names the channel, byte 1 is skipped and the values start at byte 2. An odd trailing
  // byte is ignored, and columns past the values sent keep their old contents.
  if (data.size() < 2 || data[0] >= DeviceChannels) return;
  const int channel = data[0];
  const std::size_t count = std::min<std::size_t>((data.size() - 2) / 2, DeviceColumns);
  for (std::size_t i = 0; i < count; ++i) memory.rows[channel][i] = ValueAt(data.subspan(2), i);
}

void SaveDigits(std::string& target, std::size_t length, std::span<const std::uint8_t> data) {
  // The password is replaced whole or not at all: a wrong length or any byte above 9 leaves it as
  // it was. Digits travel as the values 0 to 9, not as characters.
  if (data.size() != length || std::any_of(data.begin(), data.end(), [](std::uint8_t d) { return d > 9; })) return;
  target.clear();
  for (std::uint8_t d : data) target.push_back(static_cast<char>('0' + d));
}

void SavePreset(DeviceMemory& memory, std::span<const std::uint8_t> data) {
  // Byte 0 is the preset and byte 1 is unused; each of the 20 name bytes gets NameOffset added
  // back. The preset takes a copy of every current row, the system row included.
  if (data.size() != PresetSaveBytes || data[0] >= PresetCount) return;
  DevicePreset& preset = memory.presets[data[0]];
  preset.name.clear();
  for (std::uint8_t b : data.subspan(2)) preset.name.push_back(static_cast<char>(b + NameOffset));
  preset.rows = memory.rows;
}

// A recall loads the preset's channels 0..8; the system channel stays, apart from the preset number.
void RecallPreset(DeviceMemory& memory, std::int32_t slot) {
  if (slot < 0 || slot >= PresetCount) return;
  std::copy_n(memory.presets[slot].rows.begin(), SystemChannel, memory.rows.begin());
  memory.rows[SystemChannel][PresetSlotColumn] = slot;
}

Frame Reply(ParamAddress address, const std::vector<std::uint8_t>& data) { return BuildFrame(CmdRead, address, data); }

std::vector<std::uint8_t> Digits(const std::string& digits) {
  std::vector<std::uint8_t> data;
  // Each digit character becomes its value, the reverse of SaveDigits.
  for (char c : digits) data.push_back(static_cast<std::uint8_t>(c - '0'));
  return data;
}

}  // namespace

void ApplyWrite(DeviceMemory& memory, const DeviceRequest& request) {
  const ParamAddress address = request.address;
  const auto data = request.data;
  const int channel = ChannelOf(address);
  if (address == ChannelUploadAddress) return Upload(memory, data);
  if (address == PresetSaveAddress) return SavePreset(memory, data);
  if (address == SystemPasswordAddress) return SaveDigits(memory.systemPassword, SystemPasswordLength, data);
  if (address == PanelPasswordAddress) return SaveDigits(memory.keyLockPassword, KeyLockPasswordLength, data);
  // A band write is known by its channel's block address together with exactly 12 bytes; any other
  // size at that address falls through to the single-value rules.
  if (channel < EqChannelCount && address == EqBlockAddress[channel] && data.size() == BandWriteBytes)
    return WriteBand(memory, channel, data);
  if (data.size() != ValueBytes) return;
  const std::int32_t value = ValueAt(data, 0);
  // A recall is checked before the channel dispatch, whatever channel its address carries.
  if (address == PresetRecallAddress) return RecallPreset(memory, value);
  if (channel < SystemChannel)
    return Store(memory, channel, MemoryColumn(channel, SlotOf(address), CurrentBank(memory)), value);
  // The system row is not banked: the slot is the column, and addresses outside the system values
  // are ignored.
  if (channel == SystemChannel && IsSystemValue(address)) Store(memory, channel, SlotOf(address), value);
}

std::optional<Frame> AnswerRead(const DeviceMemory& memory, const DeviceRequest& request) {
  const ParamAddress address = request.address;
  const auto data = request.data;
  // The channel number is the first byte of a two-byte argument. The reply comes from the
  // channel's slot 0 and carries ChannelBlockSize values, which for channel 0 includes 52 more so
  // that both banks travel.
  if (address == ChannelReadAddress && data.size() == 2 && data[0] < DeviceChannels) {
    const int channel = data[0];
    std::vector<std::uint8_t> values;
    for (int i = 0; i < ChannelBlockSize(channel); ++i) AppendValue(values, memory.rows[channel][i]);
    return Reply(MakeAddress(channel, 0), values);
  }
  if (address == PresetNameAddress && data.size() == 2 && data[0] < PresetCount) {
    std::vector<std::uint8_t> name;
    // FitPresetName makes the reply exactly 20 bytes, even when the stored name has some other
    // length.
    for (char c : FitPresetName(memory.presets[data[0]].name))
      name.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) - NameOffset));
    return Reply(PresetNameAddress, name);
  }
  // Every remaining read takes no argument; a request with data gets no reply.
  if (!data.empty()) return std::nullopt;
  if (address == SystemPasswordAddress) return Reply(address, Digits(memory.systemPassword));
  if (address == PanelPasswordAddress) return Reply(address, Digits(memory.keyLockPassword));
  if (address == DeviceIdentityAddress) return Reply(address, {memory.identity.begin(), memory.identity.end()});
  if (IsSystemValue(address)) {
    std::vector<std::uint8_t> value;
    AppendValue(value, memory.rows[SystemChannel][SlotOf(address)]);
    return Reply(address, value);
  }
  // Any unknown address gets no reply at all.
  return std::nullopt;
}

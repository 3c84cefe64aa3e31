/*
 * Receives the device's bytes in three stages kept in the session's ReceiveState. The first hunts
 * for a start byte. The second reads the rest of a 4-byte header or a 2-byte acknowledgement one
 * byte at a time. The third reads a frame body in one call once the port holds all of it.
 * ComPortRxChar runs the stages on each arrival until one stalls, and ReceiverTimePassed drops a
 * unit that stalls too long. An acknowledgement sets the send state's clear-to-send. A whole frame
 * passes IsAwaitedReply, and DecodeFrame then stores equaliser blocks in DeviceTable and hands
 * other channels to ApplySystemReply.
 */
#include "receiver.h"

#include <algorithm>
#include <array>
#include <string>

#include "device_session.h"
#include "diagnostic_log.h"
#include "link_texts.h"
#include "param_image.h"
#include "send_state.h"
#include "system_addresses.h"
#include "ui_text.h"

namespace {

constexpr std::size_t HeaderSize = 4;  // start bytes, length, command
// DecodeFrame rejects anything shorter; a frame's data is whatever it holds beyond this size.
constexpr std::size_t MinFrameSize = FrameOverhead;
// In the system area, slots from here on are not stored by ApplySystemReply's default case.
constexpr int FirstIgnoredSystemSlot = 48;

constexpr char HexDigits[] = "0123456789ABCDEF";
// LoggableDump shows this many leading bytes of a password unit and masks the rest.
constexpr std::size_t FirstDataByte = 6;
constexpr char MaskedByte[] = "**";

void AppendHex(std::string& text, std::uint8_t byte) {
  text += HexDigits[byte >> 4];
  text += HexDigits[byte & 0x0F];
}

// The buffer's bytes are not cleared; setting its size to 0 is what makes them forgotten.
void Restart(DeviceSession& s) {
  auto& rx = s.receive;
  rx.RxStage = RxHunting;
  rx.RxNeed = 0;
  rx.RxGot = 0;
  rx.RxBuffer.size = 0;
  rx.RxQuietMs = 0;
}

// Reads and forgets whatever the port holds; returns how many bytes that was.
std::size_t DiscardWaiting(DeviceSession& s) {
  std::size_t dropped = 0;
  std::array<std::uint8_t, 256> scratch{};
  while (const std::size_t n = s.port->Read(scratch.data(), scratch.size())) dropped += n;
  return dropped;
}

bool ReadByte(DeviceSession& s, std::uint8_t& byte) { return s.port->Read(&byte, 1) == 1; }

// Stage 0: drops bytes up to a start byte. True when one was found.
bool Hunt(DeviceSession& s) {
  auto& rx = s.receive;
  rx.RxBuffer.size = 0;
  std::uint8_t byte = 0;
  while (ReadByte(s, byte)) {
    // Any other byte, such as the tail of a unit cut off earlier, is dropped here.
    if (byte != StartByte1 && byte != AckStart) continue;
    rx.RxBuffer.bytes[0] = byte;
    rx.RxBuffer.size = 1;
    rx.RxStage = RxUnit;
    // A frame start needs three more header bytes (second start byte, length, command); an
    // acknowledgement needs one more. ReadUnit tells the two apart by this count.
    rx.RxNeed = byte == StartByte1 ? 3 : 1;
    rx.RxGot = 0;
    return true;
  }
  return false;
}

// A good header announces a known command and at least an address and a checksum.
void CheckHeader(DeviceSession& s) {
  auto& rx = s.receive;
  const auto& b = rx.RxBuffer.bytes;
  // The length byte counts command, address, data and checksum, so 4 is the least: a command, two
  // address bytes and a checksum.
  const bool good = b[1] == StartByte2 && (b[3] == CmdWrite || b[3] == CmdRead) && b[2] >= 4;
  if (!good) {
    Restart(s);
    return;
  }
  rx.RxStage = RxBody;
  // Example: a length of 6 leaves 5 body bytes, which are two address bytes, two data bytes and
  // the checksum.
  rx.RxNeed = static_cast<std::uint16_t>(b[2] - 1);  // address, data and checksum
  rx.RxGot = 0;
}

void CheckAcknowledgement(DeviceSession& s) {
  const std::uint8_t second = s.receive.RxBuffer.bytes[1];
  // Restarts before checking, so a bad second byte still ends the unit.
  Restart(s);
  if (second != AckOk && second != AckAlt) return;
  s.send.DeviceAnswered = 1;
  s.send.ClearToSend = true;
  // A read step waits for a data frame: a stray acknowledgement must neither hide its reply nor
  // stop its time-out.
  if (!s.send.AwaitedReply.waiting) s.send.TransferEvent = TransferEvent::Acknowledged;
}

// True when the frame is the reply the running read step asked for, or no read step is running.
// Anything else is logged and dropped.
bool IsAwaitedReply(DeviceSession& s, std::span<const std::uint8_t> frame) {
  AwaitedRead& awaited = s.send.AwaitedReply;
  if (!awaited.waiting) return true;
  const ParamAddress address = MakeAddress(frame[4], frame[5]);
  // Equaliser channels are read as blocks, so any reply on the asked channel counts: while 0x0102
  // is awaited, a reply at 0x0140 is accepted. System addresses must match exactly.
  const bool asked = ChannelOf(awaited.address) < EqChannelCount ? ChannelOf(address) == ChannelOf(awaited.address)
                                                                 : address == awaited.address;
  // Only the first matching reply is passed on; any later one is logged as a duplicate.
  if (asked && !awaited.answered) {
    awaited.answered = true;
    return true;
  }
  const char* dropped = asked ? UI_TEXT_NOOP("Panel", "duplicate reply dropped: %1 while waiting for %2")
                              : UI_TEXT_NOOP("Panel", "stray reply dropped: %1 while waiting for %2");
  AppendLog(s.log, FillText(UiText("Panel", dropped), {AddressText(address), AddressText(awaited.address)}));
  return false;
}

// Stage 1: the rest of a header or acknowledgement, a byte at a time. True when it is complete.
bool ReadUnit(DeviceSession& s) {
  auto& rx = s.receive;
  std::uint8_t byte = 0;
  while (rx.RxGot < rx.RxNeed) {
    if (!ReadByte(s, byte)) return false;
    rx.RxBuffer.bytes[rx.RxBuffer.size++] = byte;
    ++rx.RxGot;
  }
  if (rx.RxNeed == 3) {
    CheckHeader(s);
  } else {
    CheckAcknowledgement(s);
  }
  return true;
}

// Stage 2: the body in one piece once it has all arrived. True when the frame was decoded.
bool ReadBody(DeviceSession& s, std::size_t count) {
  auto& rx = s.receive;
  auto& buffer = rx.RxBuffer;
  const std::size_t missing = rx.RxNeed - rx.RxGot;
  // Waits until the whole remainder is in the port. Until then the unit stays in this stage, and
  // ReceiverTimePassed ends a body that never completes.
  if (s.port->BytesAvailable() < missing) return false;
  // Logs once per body, at the first attempt to read it.
  if (rx.RxGot == 0)
    //: The bytes that arrived with this receive event (%1), and the frame body's length (%2).
    AppendLog(s.log,
              FillText(UiText("Panel", "缓存长度K:C:L=%1 %1 %2"), {std::to_string(count), std::to_string(rx.RxNeed)}));
  const std::size_t got = s.port->Read(buffer.bytes.data() + buffer.size, missing);
  buffer.size += got;
  rx.RxGot = static_cast<std::uint16_t>(rx.RxGot + got);
  // A short read keeps the unit in this stage for the next arrival.
  if (rx.RxGot < rx.RxNeed) return false;
  if (IsAwaitedReply(s, buffer.view())) {
    DecodeFrame(s, buffer.view());
    s.send.TransferEvent = TransferEvent::DataFrame;
  }
  // Restarts whether the frame was decoded or dropped.
  Restart(s);
  return true;
}

// A stage that only this file sets; anything else (a hand-made state) starts hunting afresh.
bool StateIsSound(DeviceSession& s) {
  const auto& rx = s.receive;
  const std::size_t capacity = rx.RxBuffer.bytes.size();
  // The order matters: RxGot <= RxNeed and size <= capacity are checked before the unsigned
  // subtractions that rely on them. The last test ensures the bytes still expected fit in the
  // buffer.
  return rx.RxStage <= RxBody && rx.RxGot <= rx.RxNeed && rx.RxBuffer.size <= capacity &&
         capacity - rx.RxBuffer.size >= static_cast<std::size_t>(rx.RxNeed - rx.RxGot);
}

// Whether the unit's data are the digits of a password, as ApplySystemReply reads them.
bool CarriesPassword(std::span<const std::uint8_t> unit) {
  // A channel of the system area or above, with a password's slot, counts as a password.
  if (unit.size() <= AddressLowByte || unit[AddressHighByte] < EqChannelCount) return false;
  const int slot = unit[AddressLowByte];
  return slot == SlotOf(SystemPasswordAddress) || slot == SlotOf(PanelPasswordAddress);
}

void LogChecksumMismatch(DeviceSession& s, std::span<const std::uint8_t> frame, std::uint8_t computed) {
  const bool password = CarriesPassword(frame);
  // The checksums are masked too, because their sum would give the digits away.
  const auto checksum = [password](std::uint8_t value) { return password ? MaskedByte : std::to_string(value); };
  AppendLog(s.log, std::to_string(frame[AddressHighByte]) + "********************");
  AppendLog(s.log, FillText(UiText("Panel", "校验数据匹配不一致:%1得到的验证数据：%2"),
                            {checksum(computed), checksum(frame.back())}));
  AppendLog(s.log, UiText("Panel", "接收到的错误数据：") + LoggableDump(frame));
}

void StoreBlock(DeviceSession& s, int channel, int slot, std::span<const std::uint8_t> data) {
  auto& row = s.image.DeviceTable[channel];
  // Stores little-endian pairs from `slot` on, and ignores an odd trailing byte. Example: slot 4
  // with data {0x10, 0x02, 0x05, 0x00} gives column 4 = 528 and column 5 = 5.
  for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
    const std::size_t column = slot + i / 2;
    // Bytes past the row's DeviceColumns entries are dropped.
    if (column >= row.size()) break;
    row[column] = data[i] + 256 * data[i + 1];
  }
}

void StorePresetName(DeviceSession& s, std::span<const std::uint8_t> data) {
  const int slot = s.send.NameSlot;
  // NameSlot counts from 1 and indexes PresetNames at slot - 1; a value outside 1..PresetNameCount
  // means no name request is waiting.
  if (slot < 1 || slot > PresetNameCount) {
    AppendLog(s.log, FillText(UiText("Panel", "preset name ignored: no name request waits (name slot %1)"),
                              {std::to_string(slot)}));
    return;
  }
  if (data.size() == std::size_t{PresetNameChars} + 1) return;  // a 21-character name is not stored
  std::string name;
  for (const std::uint8_t b : data.first(std::min<std::size_t>(data.size(), PresetNameChars)))
    name += b + 32 > 127 ? '?' : static_cast<char>(b + 32);
  s.image.PresetNames[slot - 1] = name;
}

std::string Digits(std::span<const std::uint8_t> data) {
  std::string text;
  // Each byte becomes its decimal digits with no fixed width: {1, 2, 3} and {12, 3} both give
  // "123".
  for (const std::uint8_t b : data) text += std::to_string(b);
  return text;
}

void LogShortReply(DeviceSession& s, int channel, int slot, std::size_t need, std::size_t got) {
  AppendLog(s.log,
            FillText(UiText("Panel", "system reply ignored: %1:%2 carries %3 of %4 bytes"),
                     {std::to_string(channel), std::to_string(slot), std::to_string(got), std::to_string(need)}));
}

void ApplySystemReply(DeviceSession& s, int channel, int slot, std::span<const std::uint8_t> data) {
  // Dispatches on the slot alone, so these cases apply on any channel that reaches here.
  switch (slot) {
    case SlotOf(PresetNameAddress): StorePresetName(s, data); return;
    case SlotOf(SystemPasswordAddress): s.image.SystemPassword = Digits(data); return;
    case SlotOf(PanelPasswordAddress): s.image.PanelPassword = Digits(data); return;
    case SlotOf(DeviceIdentityAddress): {
      // Needs 4 bytes, which show as 8 hex digits: {0x01, 0x2A, 0x00, 0xFF} gives "012A00FF".
      if (data.size() < 4) return LogShortReply(s, channel, slot, 4, data.size());
      std::string id;
      for (const std::uint8_t b : data.first(4)) AppendHex(id, b);
      SetDeviceIDLabel(s, id);
      return;
    }
    case SlotOf(PresetSaveAddress):
    case SlotOf(PresetRecallAddress):
    case SlotOf(ChannelUploadAddress):
    // Replies to these commands carry nothing to store.
    case SlotOf(ChannelReadAddress): return;
    default:
      if (slot >= FirstIgnoredSystemSlot) return;
      if (data.size() < 2) return LogShortReply(s, channel, slot, 2, data.size());
      // The value is little-endian, and the channel test keeps the row index inside DeviceTable.
      if (channel < ChannelCount) s.image.DeviceTable[channel][slot] = data[0] + 256 * data[1];
  }
}

}  // namespace

void ComPortRxChar(DeviceSession& s, std::size_t count) {
  if (s.port == nullptr) return;
  // A state set outside this file could make the reads write past the buffer, so it is reset
  // before any byte is taken.
  if (!StateIsSound(s)) Restart(s);
  // Any arrival restarts the silence clock.
  s.receive.RxQuietMs = 0;
  // Runs stages until one stalls, so a single arrival can finish several units.
  for (;;) {
    bool progressed = false;
    switch (s.receive.RxStage) {
      case RxHunting: progressed = Hunt(s); break;
      case RxUnit: progressed = ReadUnit(s); break;
      default: progressed = ReadBody(s, count);
    }
    if (!progressed) return;
  }
}

void AttachReceiver(DeviceSession& s, ComPort& port) {
  s.port = &port;
  // The handler holds the session by reference, so the session must outlive the port's use of it.
  port.onReceived = [&s](std::size_t count) { ComPortRxChar(s, count); };
}

void ResetReceiver(DeviceSession& s) { Restart(s); }

void ReceiverTimePassed(DeviceSession& s, int elapsedMs) {
  auto& rx = s.receive;
  // A receiver that is hunting holds no unit, so there is nothing to time out.
  if (rx.RxStage == RxHunting) return;
  rx.RxQuietMs += elapsedMs;
  // Example: with 100 ms reports, the fifth report reaches the limit.
  if (rx.RxQuietMs < RxSilenceLimitMs) return;
  std::string line = FillText(UiText("Panel", "unfinished unit dropped after %1 ms without bytes: %2"),
                              {std::to_string(rx.RxQuietMs), LoggableDump(rx.RxBuffer.view())});
  // The waiting bytes are the rest of the dropped unit's body.
  if (const std::size_t dropped = s.port ? DiscardWaiting(s) : 0)
    line += FillText(UiText("Panel", " and %1 bytes of its body"), {std::to_string(dropped)});
  AppendLog(s.log, line);
  Restart(s);
}

void DecodeFrame(DeviceSession& s, std::span<const std::uint8_t> frame) {
  if (frame.size() < MinFrameSize) {
    AppendLog(s.log, UiText("Panel", "frame too short: ") + LoggableDump(frame));
    return;
  }
  const std::uint8_t computed = FrameChecksum(frame, frame[1]);
  // A mismatch is only logged; the frame is still applied.
  if (computed != frame.back()) LogChecksumMismatch(s, frame, computed);
  const int channel = frame[4];
  const int slot = frame[5];
  // The data start after the header and address (index 6) and take every byte beyond the overhead;
  // a minimum-size frame gives an empty span.
  const auto data = frame.subspan(HeaderSize + 2, frame.size() - MinFrameSize);
  // Channels 0..8 carry equaliser blocks; the rest are system replies.
  if (channel < EqChannelCount) {
    StoreBlock(s, channel, slot, data);
  } else {
    ApplySystemReply(s, channel, slot, data);
  }
}

std::string HexDump(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (const std::uint8_t b : bytes) {
    // Puts a blank before every byte but the first: {0x0A, 0xFF} gives "0A FF".
    if (!text.empty()) text += ' ';
    AppendHex(text, b);
  }
  return text;
}

std::string LoggableDump(std::span<const std::uint8_t> unit) {
  if (!CarriesPassword(unit)) return HexDump(unit);
  // The header and address stay readable; every later byte, the checksum included, shows as "**".
  std::string text = HexDump(unit.first(FirstDataByte));
  for (std::size_t i = FirstDataByte; i < unit.size(); ++i) text += std::string(" ") + MaskedByte;
  return text;
}

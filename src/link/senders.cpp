#include "senders.h"

#include <array>

#include "com_port.h"
#include "device_session.h"
#include "diagnostic_log.h"
#include "frame.h"
#include "held_changes.h"
#include "link_session.h"
#include "link_texts.h"
#include "receiver.h"
#include "send_queues.h"
#include "send_state.h"
#include "system_addresses.h"
#include "ui_text.h"

namespace {

// The data of one frame, gathered without allocating; bytes past the frame's limit are dropped.
struct FrameData {
  std::array<std::uint8_t, MaxFrameData> bytes{};
  std::size_t size = 0;
  void push_back(std::uint8_t byte) {
    if (size < bytes.size()) bytes[size++] = byte;
  }
  operator std::span<const std::uint8_t>() const { return {bytes.data(), size}; }
};

// A write counts as sent once it is handed to the port: a refused write is a frame lost on the
// line, which the acknowledgement supervision already recovers from by sending it again.
SendResult WriteFrame(DeviceSession& s, const Frame& frame) {
  if (s.port == nullptr || !s.port->IsOpen()) return SendResult::Skipped;
  if (frame.bytes[3] == CmdWrite) s.send.Unacknowledged = frame;
  if (s.port->Write(frame.bytes.data(), frame.size)) return SendResult::Sent;
  AppendLog(s.log, UiText("Panel", "write failed: ") + LoggableDump(frame.view()));
  return SendResult::WriteFailed;
}

// What becomes of a change the user makes now.
enum class ChangeRoute {
  ImageOnly,          // the panel is being refreshed, or no link runs: the image keeps it
  Send,               // connected and idle: sent at once or queued
  AfterSave,          // a preset save waits: queued, sent once the save has completed
  ReplacedByRefresh,  // a transfer runs: shown until the refresh that ends it shows the device's value
  Held,               // the link waits for its lost port: kept, and sent once it is back
};

ChangeRoute RouteOfChange(DeviceSession& s) {
  const SendState& sending = s.send;
  const bool transferRuns = s.StepperRuns() || sending.PendingAction == LinkAction::Reload;
  // A value applied again without being sent (a band edit's click shows its value once more) must not
  // reach the device side while a transfer runs either: the transfer may have read that channel
  // already, and the value shown may be a change the refresh is to replace.
  if (sending.SendSuppressed) return transferRuns ? ChangeRoute::ReplacedByRefresh : ChangeRoute::ImageOnly;
  if (!s.link.WaitingPort.empty()) return ChangeRoute::Held;  // also during the download that ends the wait
  if (sending.LinkState == LinkState::Connected) return ChangeRoute::Send;
  if (sending.PendingAction == LinkAction::SendWaitingSave || sending.PendingAction == LinkAction::SaveAcknowledged)
    return ChangeRoute::AfterSave;
  if (transferRuns) return ChangeRoute::ReplacedByRefresh;
  return ChangeRoute::ImageOnly;
}

bool Sends(ChangeRoute route) { return route == ChangeRoute::Send || route == ChangeRoute::AfterSave; }

// While a transfer runs the change stays out of the device side of the image, which the transfer
// fills from the device, so the refresh at its end rebuilds the view with the device's value.
void StoreFor(DeviceSession& s, ChangeRoute route, ParamAddress address, std::int32_t value) {
  if (route != ChangeRoute::ReplacedByRefresh) {
    StoreValue(s.image, address, value);
  } else {
    StoreViewValue(s.image, address, value);
    const int channel = ChannelOf(address), slot = SlotOf(address);
    if (channel < ChannelCount && slot < ViewColumns) s.send.ReplacedChanges.set(channel * ViewColumns + slot);
  }
  if (s.observer) s.observer->ViewValueStored(address, s.changeOrigin);
}

// The view slot of a band's first field, or -1 when (channel, band) is not a real band.
int BandFirstSlot(int channel, int band) {
  if (channel < 0 || channel >= EqChannelCount || band < 0 || band >= EqBandCount[channel]) return -1;
  return BandFieldSlot(channel, band, BandTypeRole);
}

FrameData PresetSaveData(std::string_view text) {
  FrameData data;
  for (std::size_t i = 0; i < 2 + std::size_t{PresetNameChars}; ++i) {
    const auto c = i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0;
    data.push_back(i < 2 || i >= text.size() ? c : static_cast<std::uint8_t>(c - 0x20));
  }
  return data;
}

FrameData ChannelUploadData(DeviceSession& s, int channel) {
  const int count = ChannelParamCount[channel] + (channel == 0 ? 52 : 0);
  FrameData data;
  data.push_back(static_cast<std::uint8_t>(channel));
  data.push_back(0);
  for (int column = 0; column < count; ++column) AppendValue(data, s.image.DeviceTable[channel][column]);
  return data;
}

// The address of a system value read step, or -1.
ParamAddress SystemReadAddress(int step) {
  if (step >= 10 && step <= 23) return SystemValuesFirst + (step - 10);
  if (step >= 24 && step <= 26) return SystemVolumesFirst + (step - 24);
  if (step == 27) return DeviceIdentityAddress;
  return -1;
}

void AwaitReply(DeviceSession& s, ParamAddress address) { s.send.AwaitedReply = {true, address, false}; }

}  // namespace

std::string SendFailureMessage(SendResult result) {
  switch (result) {
    case SendResult::WriteFailed: return UiText("Panel", "The data could not be written to the serial port.");
    case SendResult::NotDigits: return UiText("Panel", "Only the digits 0 to 9 can be sent.");
    default: return {};
  }
}

SendResult SendShort(DeviceSession& s, std::uint8_t command, ParamAddress address, std::int32_t value) {
  FrameData data;
  AppendValue(data, value);
  return SendLong(s, command, address, data);
}

SendResult SendLong(DeviceSession& s, std::uint8_t command, ParamAddress address, std::span<const std::uint8_t> data) {
  return WriteFrame(s, BuildFrame(command, address, data));
}

SendResult SendLinkControl(DeviceSession& s, std::uint8_t code) {
  return SendShort(s, CmdWrite, LinkControlAddress, code);
}

void StoreChange(DeviceSession& s, ParamAddress address, std::int32_t value) {
  StoreFor(s, RouteOfChange(s), address, value);
}

void WriteParam(DeviceSession& s, ParamAddress address, std::int32_t value) {
  const ChangeRoute route = RouteOfChange(s);
  StoreFor(s, route, address, value);
  if (route == ChangeRoute::Held) return HoldChange(s, address, value, false);
  if (!Sends(route)) return;
  const ParamAddress a = MapMicGroup(s.image, address);
  // Behind a waiting save the write only queues; it must not hold back the save's time-out.
  if (route == ChangeRoute::AfterSave) return QueuePlainWrite(s, a, value);
  s.send.IdleTicks = 0;
  RestartSupervision(s);
  if (!s.send.ClearToSend || s.send.PlainQueue.count != 0 || (a == ActiveBankAddress && BankSwitchWaits(s, value))) {
    QueuePlainWrite(s, a, value);
    return;
  }
  s.send.PlainQueue.entries[0] = {a, value, BankIndex(s.image.ActiveBank)};
  s.send.TransferEvent = TransferEvent::None;
  StartPresetAction(s, a);
  SendShort(s, CmdWrite, a, value);
  s.send.ClearToSend = false;
}

void StartPresetAction(DeviceSession& s, ParamAddress address) {
  if (address == PresetRecallAddress) {
    s.link.Phase = SessionPhase::Recalling;
    SetLinkLabel(s, PhaseStatusText(s.link.Phase));
    s.send.LinkState = LinkState::NotReady;
    s.send.NoReplySeconds = 0;
    s.send.PendingAction = LinkAction::Reload;
  } else {
    s.send.PendingAction = address == PresetSaveAddress ? LinkAction::SaveAcknowledged : LinkAction::None;
  }
}

SendResult WriteEqField(DeviceSession& s, ParamAddress address, std::int32_t value) {
  const ChangeRoute route = RouteOfChange(s);
  StoreFor(s, route, address, value);
  if (route == ChangeRoute::Held) {
    HoldChange(s, address, value, true);
    return SendResult::Queued;
  }
  if (!Sends(route)) return SendResult::Skipped;
  const ParamAddress a = MapMicGroup(s.image, address);
  const int channel = ChannelOf(a);
  const int band = LocateBand(a).band;
  if (BandFirstSlot(channel, band) < 0) {
    AppendLog(s.log,
              FillText(UiText("Panel", "band write not sent: %1 is no field of an equaliser band"), {AddressText(a)}));
    return SendResult::Skipped;
  }
  const BandEntry entry{EqBlockAddress[channel], band, BankIndex(s.image.ActiveBank)};
  if (route == ChangeRoute::AfterSave) {
    QueueBandWrite(s, entry);
    return SendResult::Queued;
  }
  s.send.TransferEvent = TransferEvent::None;
  s.send.IdleTicks = 0;
  RestartSupervision(s);
  if (!s.send.ClearToSend || s.send.BandQueue.count == 0 || BandWaitsForBankSwitch(s, entry)) {
    QueueBandWrite(s, entry);
    return SendResult::Queued;
  }
  s.send.BandQueue.entries[0] = entry;
  const SendResult result = SendBandWrite(s, entry);
  s.send.ClearToSend = false;
  return result;
}

SendResult SendBandWrite(DeviceSession& s, const BandEntry& entry) {
  const int channel = ChannelOf(entry.block);
  const int first = BandFirstSlot(channel, entry.band);
  if (first < 0) return SendResult::Skipped;
  FrameData data;
  AppendValue(data, entry.band);
  const auto& row = s.image.DeviceTable[channel];
  for (int r = 0; r < BandRoleCount; ++r) AppendValue(data, row[BankSlot(channel, first + r, entry.bank)]);
  return SendLong(s, CmdWrite, entry.block, data);
}

SendResult WriteText(DeviceSession& s, ParamAddress address, std::string_view text) {
  FrameData data;
  if (address == PresetSaveAddress) {
    data = PresetSaveData(text);
  } else {
    for (const char c : text) {
      if (c < '0' || c > '9') {
        AppendLog(s.log,
                  FillText(UiText("Panel", "digit string not sent to %1: it holds a character other than 0 to 9"),
                           {AddressText(address)}));
        return SendResult::NotDigits;
      }
      data.push_back(static_cast<std::uint8_t>(c - '0'));
    }
  }
  // A text leaves out of turn, and its acknowledgement would pass for the change still awaiting one.
  RequeueWriteAwaitingAcknowledgement(s);
  return SendLong(s, CmdWrite, address, data);
}

SendResult RequestStep(DeviceSession& s, int step, TransferDirection direction, int presetSlot) {
  s.send.AwaitedReply = {};
  if (direction == TransferDirection::Upload) {
    if (step < 0 || step >= EqChannelCount) return SendResult::Skipped;
    return SendLong(s, CmdWrite, ChannelUploadAddress, ChannelUploadData(s, step));
  }
  if (direction != TransferDirection::Read) return SendResult::Skipped;
  if (step >= 0 && step <= 8) {
    AwaitReply(s, MakeAddress(step, 0));
    return SendShort(s, CmdRead, ChannelReadAddress, step);
  }
  if (step == 9) {
    AwaitReply(s, PresetNameAddress);
    const std::array<std::uint8_t, 2> data{static_cast<std::uint8_t>(presetSlot), 0};
    return SendLong(s, CmdRead, PresetNameAddress, data);
  }
  const ParamAddress system = SystemReadAddress(step);
  if (system < 0) return SendResult::Skipped;
  AwaitReply(s, system);
  return SendLong(s, CmdRead, system, {});
}

SendResult ResendUnacknowledged(DeviceSession& s) {
  if (s.send.Unacknowledged.size == 0) return SendLinkControl(s, LinkKeepAlive);
  return WriteFrame(s, s.send.Unacknowledged);
}

std::optional<ParamAddress> ChangeAwaitingAcknowledgement(DeviceSession& s) {
  const Frame& frame = s.send.Unacknowledged;
  if (s.send.ClearToSend || frame.size <= AddressLowByte) return std::nullopt;
  const ParamAddress address = frame.bytes[AddressHighByte] << 8 | frame.bytes[AddressLowByte];
  if (address == LinkControlAddress) return std::nullopt;
  return address;
}

AwaitedWrite WriteAwaitingAcknowledgement(DeviceSession& s) {
  const std::optional<ParamAddress> address = ChangeAwaitingAcknowledgement(s);
  if (!address) return AwaitedWrite::None;
  constexpr std::size_t PlainFrameSize = FrameOverhead + 2;
  const std::size_t size = s.send.Unacknowledged.size;
  if (size > PlainFrameSize && *address == s.send.BandQueue.entries[0].block) return AwaitedWrite::Band;
  if (size == PlainFrameSize && *address == s.send.PlainQueue.entries[0].address) return AwaitedWrite::Plain;
  return AwaitedWrite::None;
}

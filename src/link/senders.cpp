#include "senders.h"

#include <array>

#include "com_port.h"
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
SendResult WriteFrame(const Frame& frame) {
  if (comPort == nullptr || !comPort->IsOpen()) return SendResult::Skipped;
  if (frame.bytes[3] == CmdWrite) sendState.Unacknowledged = frame;
  if (comPort->Write(frame.bytes.data(), frame.size)) return SendResult::Sent;
  AppendLog(UiText("Panel", "write failed: ") + LoggableDump(frame.view()));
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

ChangeRoute RouteOfChange() {
  const SendState& sending = sendState;
  const bool transferRuns = sessionState.Timer2On || sending.PendingAction == LinkAction::Reload;
  // A value applied again without being sent (a band edit's click shows its value once more) must not
  // reach the device side while a transfer runs either: the transfer may have read that channel
  // already, and the value shown may be a change the refresh is to replace.
  if (sending.SendSuppressed) return transferRuns ? ChangeRoute::ReplacedByRefresh : ChangeRoute::ImageOnly;
  if (!sessionState.WaitingPort.empty()) return ChangeRoute::Held;
  if (sending.LinkState == LinkState::Connected) return ChangeRoute::Send;
  if (sending.PendingAction == LinkAction::SendWaitingSave || sending.PendingAction == LinkAction::SaveAcknowledged)
    return ChangeRoute::AfterSave;
  if (transferRuns) return ChangeRoute::ReplacedByRefresh;
  return ChangeRoute::ImageOnly;
}

bool Sends(ChangeRoute route) { return route == ChangeRoute::Send || route == ChangeRoute::AfterSave; }

// While a transfer runs the change stays out of the device side of the image, which the transfer
// fills from the device, so the refresh at its end rebuilds the view with the device's value.
void StoreFor(ChangeRoute route, ParamAddress address, std::int32_t value) {
  if (route != ChangeRoute::ReplacedByRefresh) return StoreValue(address, value);
  StoreViewValue(address, value);
  const int channel = ChannelOf(address), slot = SlotOf(address);
  if (channel < ChannelCount && slot < ViewColumns) sendState.ReplacedChanges.set(channel * ViewColumns + slot);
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

FrameData ChannelUploadData(int channel) {
  const int count = ChannelParamCount[channel] + (channel == 0 ? 52 : 0);
  FrameData data;
  data.push_back(static_cast<std::uint8_t>(channel));
  data.push_back(0);
  for (int column = 0; column < count; ++column) AppendValue(data, paramImage.DeviceTable[channel][column]);
  return data;
}

// The address of a system value read step, or -1.
ParamAddress SystemReadAddress(int step) {
  if (step >= 10 && step <= 23) return SystemValuesFirst + (step - 10);
  if (step >= 24 && step <= 26) return SystemVolumesFirst + (step - 24);
  if (step == 27) return DeviceIdentityAddress;
  return -1;
}

void AwaitReply(ParamAddress address) { sendState.AwaitedReply = {true, address, false}; }

}  // namespace

std::string SendFailureMessage(SendResult result) {
  switch (result) {
    case SendResult::WriteFailed: return UiText("Panel", "The data could not be written to the serial port.");
    case SendResult::NotDigits: return UiText("Panel", "Only the digits 0 to 9 can be sent.");
    default: return {};
  }
}

SendResult SendShort(std::uint8_t command, ParamAddress address, std::int32_t value) {
  FrameData data;
  AppendValue(data, value);
  return SendLong(command, address, data);
}

SendResult SendLong(std::uint8_t command, ParamAddress address, std::span<const std::uint8_t> data) {
  return WriteFrame(BuildFrame(command, address, data));
}

SendResult SendLinkControl(std::uint8_t code) { return SendShort(CmdWrite, LinkControlAddress, code); }

void StoreChange(ParamAddress address, std::int32_t value) { StoreFor(RouteOfChange(), address, value); }

void WriteParam(ParamAddress address, std::int32_t value) {
  const ChangeRoute route = RouteOfChange();
  StoreFor(route, address, value);
  if (route == ChangeRoute::Held) return HoldChange(address, value, false);
  if (!Sends(route)) return;
  const ParamAddress a = MapMicGroup(address);
  // Behind a waiting save the write only queues; it must not hold back the save's time-out.
  if (route == ChangeRoute::AfterSave) return QueuePlainWrite(a, value);
  sendState.IdleTicks = 0;
  RestartSupervision();
  if (!sendState.ClearToSend || sendState.PlainQueue.count != 0 || (a == ActiveBankAddress && BankSwitchWaits(value))) {
    QueuePlainWrite(a, value);
    return;
  }
  sendState.PlainQueue.entries[0] = {a, value, BankIndex(paramImage.ActiveBank)};
  sendState.TransferEvent = TransferEvent::None;
  StartPresetAction(a);
  SendShort(CmdWrite, a, value);
  sendState.ClearToSend = false;
}

void StartPresetAction(ParamAddress address) {
  if (address == PresetRecallAddress) {
    SetLinkLabel(UI_TEXT_NOOP("Panel", "Loading..."));
    sendState.LinkState = LinkState::NotReady;
    sendState.NoReplySeconds = 0;
    sendState.PendingAction = LinkAction::Reload;
  } else {
    sendState.PendingAction = address == PresetSaveAddress ? LinkAction::SaveAcknowledged : LinkAction::None;
  }
}

SendResult WriteEqField(ParamAddress address, std::int32_t value) {
  const ChangeRoute route = RouteOfChange();
  StoreFor(route, address, value);
  if (route == ChangeRoute::Held) {
    HoldChange(address, value, true);
    return SendResult::Queued;
  }
  if (!Sends(route)) return SendResult::Skipped;
  const ParamAddress a = MapMicGroup(address);
  const int channel = ChannelOf(a);
  const int band = LocateBand(a).band;
  if (BandFirstSlot(channel, band) < 0) {
    AppendLog(FillText(UiText("Panel", "band write not sent: %1 is no field of an equaliser band"), {AddressText(a)}));
    return SendResult::Skipped;
  }
  const BandEntry entry{EqBlockAddress[channel], band, BankIndex(paramImage.ActiveBank)};
  if (route == ChangeRoute::AfterSave) {
    QueueBandWrite(entry);
    return SendResult::Queued;
  }
  sendState.TransferEvent = TransferEvent::None;
  sendState.IdleTicks = 0;
  RestartSupervision();
  if (!sendState.ClearToSend || sendState.BandQueue.count == 0 || BandWaitsForBankSwitch(entry)) {
    QueueBandWrite(entry);
    return SendResult::Queued;
  }
  sendState.BandQueue.entries[0] = entry;
  const SendResult result = SendBandWrite(entry);
  sendState.ClearToSend = false;
  return result;
}

SendResult SendBandWrite(const BandEntry& entry) {
  const int channel = ChannelOf(entry.block);
  const int first = BandFirstSlot(channel, entry.band);
  if (first < 0) return SendResult::Skipped;
  FrameData data;
  AppendValue(data, entry.band);
  const auto& row = paramImage.DeviceTable[channel];
  for (int r = 0; r < BandRoleCount; ++r) AppendValue(data, row[BankSlot(channel, first + r, entry.bank)]);
  return SendLong(CmdWrite, entry.block, data);
}

SendResult WriteText(ParamAddress address, std::string_view text) {
  FrameData data;
  if (address == PresetSaveAddress) {
    data = PresetSaveData(text);
  } else {
    for (const char c : text) {
      if (c < '0' || c > '9') {
        AppendLog(FillText(UiText("Panel", "digit string not sent to %1: it holds a character other than 0 to 9"),
                           {AddressText(address)}));
        return SendResult::NotDigits;
      }
      data.push_back(static_cast<std::uint8_t>(c - '0'));
    }
  }
  // A text leaves out of turn, and its acknowledgement would pass for the change still awaiting one.
  RequeueWriteAwaitingAcknowledgement();
  return SendLong(CmdWrite, address, data);
}

SendResult RequestStep(int step, TransferDirection direction, int presetSlot) {
  sendState.AwaitedReply = {};
  if (direction == TransferDirection::Upload) {
    if (step < 0 || step >= EqChannelCount) return SendResult::Skipped;
    return SendLong(CmdWrite, ChannelUploadAddress, ChannelUploadData(step));
  }
  if (direction != TransferDirection::Read) return SendResult::Skipped;
  if (step >= 0 && step <= 8) {
    AwaitReply(MakeAddress(step, 0));
    return SendShort(CmdRead, ChannelReadAddress, step);
  }
  if (step == 9) {
    AwaitReply(PresetNameAddress);
    const std::array<std::uint8_t, 2> data{static_cast<std::uint8_t>(presetSlot), 0};
    return SendLong(CmdRead, PresetNameAddress, data);
  }
  const ParamAddress system = SystemReadAddress(step);
  if (system < 0) return SendResult::Skipped;
  AwaitReply(system);
  return SendLong(CmdRead, system, {});
}

SendResult ResendUnacknowledged() {
  if (sendState.Unacknowledged.size == 0) return SendLinkControl(LinkKeepAlive);
  return WriteFrame(sendState.Unacknowledged);
}

std::optional<ParamAddress> ChangeAwaitingAcknowledgement() {
  const Frame& frame = sendState.Unacknowledged;
  if (sendState.ClearToSend || frame.size <= AddressLowByte) return std::nullopt;
  const ParamAddress address = frame.bytes[AddressHighByte] << 8 | frame.bytes[AddressLowByte];
  if (address == LinkControlAddress) return std::nullopt;
  return address;
}

AwaitedWrite WriteAwaitingAcknowledgement() {
  const std::optional<ParamAddress> address = ChangeAwaitingAcknowledgement();
  if (!address) return AwaitedWrite::None;
  constexpr std::size_t PlainFrameSize = FrameOverhead + 2;
  const std::size_t size = sendState.Unacknowledged.size;
  if (size > PlainFrameSize && *address == sendState.BandQueue.entries[0].block) return AwaitedWrite::Band;
  if (size == PlainFrameSize && *address == sendState.PlainQueue.entries[0].address) return AwaitedWrite::Plain;
  return AwaitedWrite::None;
}

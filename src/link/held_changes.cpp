#include "held_changes.h"

#include <algorithm>
#include <iterator>

#include "device_session.h"
#include "link_session.h"
#include "send_queues.h"
#include "send_state.h"
#include "senders.h"
#include "system_addresses.h"

namespace {

std::vector<HeldChange>& Held(DeviceSession& s) { return s.send.HeldChanges; }

int DeviceColumn(const HeldChange& change) {
  return BankSlot(ChannelOf(change.address), SlotOf(change.address), change.bank);
}

// The band a field address belongs to, or -1 when it is no field of one of the channel's bands.
int BandOf(ParamAddress address) {
  const int channel = ChannelOf(address);
  const auto [band, role] = LocateBand(address);
  if (channel >= EqChannelCount || role >= BandRoleCount || band >= EqBandCount[static_cast<std::size_t>(channel)])
    return -1;
  return band;
}

void Keep(DeviceSession& s, const HeldChange& change) {
  auto& held = Held(s);
  if (change.address == ActiveBankAddress) {
    // A switch orders only the band changes after it: one without any since replaces the last.
    const auto last = std::find_if(held.rbegin(), held.rend(),
                                   [](const HeldChange& c) { return c.band || c.address == ActiveBankAddress; });
    if (last != held.rend() && !last->band) held.erase(std::next(last).base());
  } else {
    std::erase_if(held, [&change](const HeldChange& c) {
      return c.address != ActiveBankAddress && ChannelOf(c.address) == ChannelOf(change.address) &&
             DeviceColumn(c) == DeviceColumn(change);
    });
  }
  held.push_back(change);
}

// Keeps a band's five fields as the image holds them for the bank it was queued in.
void KeepBand(DeviceSession& s, const BandEntry& entry) {
  const int channel = ChannelOf(entry.block);
  const auto& row = s.image.DeviceTable[static_cast<std::size_t>(channel)];
  for (int role = 0; role < BandRoleCount; ++role) {
    const int slot = BandFieldSlot(channel, entry.band, role);
    Keep(s, {MakeAddress(channel, slot), row[static_cast<std::size_t>(BankSlot(channel, slot, entry.bank))], entry.bank,
             true});
  }
}

// The write whose acknowledgement had not come when the port went: the device may never have taken
// it.
void KeepWriteInFlight(DeviceSession& s) {
  switch (WriteAwaitingAcknowledgement(s)) {
    case AwaitedWrite::Band: return KeepBand(s, s.send.BandQueue.entries[0]);
    case AwaitedWrite::Plain: {
      const PlainEntry& plain = s.send.PlainQueue.entries[0];
      return Keep(s, {plain.address, plain.value, plain.bank, false});
    }
    case AwaitedWrite::None: return;
  }
}

// Whether the device keeps the change's value once a bank: a field of the Music channel's bands, or
// a banked parameter of an output channel.
bool Banked(const HeldChange& change) {
  const int channel = ChannelOf(change.address), slot = SlotOf(change.address);
  return change.address != ActiveBankAddress && BankSlot(channel, slot, 0) != BankSlot(channel, slot, 1);
}

// The value that switches the device to a bank: the panel's own when that is the bank it shows.
std::int32_t BankSwitchValue(DeviceSession& s, int bank) {
  return bank == BankIndex(s.image.ActiveBank) ? s.image.ActiveBank : bank;
}

// Keeps the plain writes waiting in the queue beyond the channels a transfer reads or uploads (0 to 8),
// a preset recall among them only when asked to.
void HoldWaitingSystemWrites(DeviceSession& s, bool recalls) {
  const auto& plain = s.send.PlainQueue;
  for (int k = 1; k <= plain.count; ++k) {
    const PlainEntry& entry = plain.entries[static_cast<std::size_t>(k)];
    if (ChannelOf(entry.address) <= TransferStepsChannels) continue;
    if (entry.address == PresetRecallAddress && !recalls) continue;
    Keep(s, {entry.address, entry.value, entry.bank, false});
  }
}

}  // namespace

void HoldChange(DeviceSession& s, ParamAddress address, std::int32_t value, bool band) {
  const ParamAddress mapped = MapMicGroup(s.image, address);
  if (band && BandOf(mapped) < 0) return;
  Keep(s, {mapped, value, BankIndex(s.image.ActiveBank), band});
}

void HoldQueuedWrites(DeviceSession& s) {
  KeepWriteInFlight(s);
  auto& plain = s.send.PlainQueue;
  for (int k = 1; k <= plain.count; ++k) {
    const PlainEntry& entry = plain.entries[static_cast<std::size_t>(k)];
    Keep(s, {entry.address, entry.value, entry.bank, false});
  }
  auto& bands = s.send.BandQueue;
  for (int k = 1; k <= bands.count; ++k) KeepBand(s, bands.entries[static_cast<std::size_t>(k)]);
  plain.count = 0;
  s.send.RepeatLast = false;
  bands.count = 0;
}

void HoldWritesTheReloadMisses(DeviceSession& s) { HoldWaitingSystemWrites(s, true); }

void HoldWritesTheUploadMisses(DeviceSession& s) { HoldWaitingSystemWrites(s, false); }

void ApplyHeldChanges(DeviceSession& s) {
  for (const HeldChange& change : Held(s)) {
    const int channel = ChannelOf(change.address), column = DeviceColumn(change);
    if (channel < ChannelCount && column < DeviceColumns)
      s.image.DeviceTable[static_cast<std::size_t>(channel)][static_cast<std::size_t>(column)] = change.value;
  }
}

void SendHeldChanges(DeviceSession& s, std::int32_t deviceBank) {
  // The device puts a banked value into the bank it is in, which may not be the one the change was
  // made in: the held changes were made over several switches, and the device's bank is what the
  // reconnect's download found. Where they differ a switch goes first, and the device ends in the
  // bank the panel shows.
  int bank = BankIndex(deviceBank);
  const auto switchTo = [&s, &bank](int wanted) {
    if (wanted == bank) return;
    QueuePlainWrite(s, ActiveBankAddress, BankSwitchValue(s, wanted));
    bank = wanted;
  };
  auto& held = Held(s);
  auto change = held.begin();
  for (; change != held.end(); ++change) {
    const int channel = ChannelOf(change->address);
    if (change->address == ActiveBankAddress) {
      switchTo(BankIndex(change->value));
      continue;
    }
    if (Banked(*change)) switchTo(change->bank);
    if (change->band)
      QueueBandWrite(s, {EqBlockAddress[static_cast<std::size_t>(channel)], BandOf(change->address), change->bank});
    else
      QueuePlainWrite(s, change->address, change->value);
    // A recall makes the link read the channels again, and the writes waiting behind it are dropped
    // for that reload: the changes made after the recall stay held until the reload is done.
    if (change->address == PresetRecallAddress) {
      ++change;
      break;
    }
  }
  if (change == held.end()) switchTo(BankIndex(s.image.ActiveBank));
  held.erase(held.begin(), change);
}

void DropHeldChanges(DeviceSession& s) { Held(s).clear(); }

int HeldChangeCount(DeviceSession& s) {
  // A band leaves as one write however many of its fields were changed.
  int count = 0;
  const auto& held = Held(s);
  for (auto c = held.begin(); c != held.end(); ++c) {
    const auto sameBand = [&c](const HeldChange& o) {
      return o.band && ChannelOf(o.address) == ChannelOf(c->address) && BandOf(o.address) == BandOf(c->address) &&
             o.bank == c->bank;
    };
    if (!c->band || std::find_if(held.begin(), c, sameBand) == c) ++count;
  }
  return count;
}

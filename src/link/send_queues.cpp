#include "send_queues.h"

#include <algorithm>
#include <string>

#include "device_session.h"
#include "diagnostic_log.h"
#include "frame.h"
#include "system_addresses.h"
#include "ui_text.h"

namespace {

// Entries 1..count move down by one; the oldest waiting entry becomes entry 0.
template <typename Queue>
void ShiftDown(Queue& queue) {
  std::copy(queue.entries.begin() + 1, queue.entries.begin() + queue.count + 1, queue.entries.begin());
}

// Puts an entry at the tail. A full queue drops back one and overwrites its last entry, a loss that
// cannot happen at these capacities in practice and is logged should it ever.
template <typename Queue, typename Entry>
void Append(DeviceSession& s, Queue& queue, const Entry& entry, const char* name) {
  if (queue.count >= Queue::capacity) {
    queue.count = Queue::capacity - 1;
    AppendLog(s.log, FillText(UiText("Panel", "%1 queue full: a waiting write was overwritten"), {name}));
  } else {
    ++queue.count;
  }
  queue.entries[queue.count] = entry;
}

// Puts an entry at the head, ahead of every waiting one; a full queue loses its last entry (logged).
template <typename Queue, typename Entry>
void PushFront(DeviceSession& s, Queue& queue, const Entry& entry, const char* name) {
  Append(s, queue, entry, name);
  std::rotate(queue.entries.begin() + 1, queue.entries.begin() + queue.count, queue.entries.begin() + queue.count + 1);
}

// The bank that the next Sing/Disco switch waiting in the plain queue selects, or -1.
int NextBankSwitch(DeviceSession& s) {
  const auto& queue = s.send.PlainQueue;
  for (int k = 1; k <= queue.count; ++k)
    if (queue.entries[k].address == ActiveBankAddress) return BankIndex(queue.entries[k].value);
  return -1;
}

void StartDrain(DeviceSession& s) {
  s.send.ClearToSend = false;
  s.send.NoReplySeconds = 0;
  s.send.IdleTicks = 0;
}

}  // namespace

// The waiting entry a long queue folds a write into: the latest one for the same address and bank,
// with no Sing/Disco switch behind it, never the one about to leave (entry 1); none for a switch or a
// preset command, whose every frame acts.
PlainEntry* FoldTarget(SendQueue<PlainEntry, PlainQueueCapacity>& queue, const PlainEntry& entry) {
  if (entry.address == ActiveBankAddress || entry.address == PresetRecallAddress || entry.address == PresetSaveAddress)
    return nullptr;
  for (int k = queue.count; k >= 2; --k) {
    PlainEntry& waiting = queue.entries[k];
    if (waiting.address == ActiveBankAddress) return nullptr;
    if (waiting.address == entry.address && waiting.bank == entry.bank) return &waiting;
  }
  return nullptr;
}

void QueuePlainWrite(DeviceSession& s, ParamAddress address, std::int32_t value) {
  auto& queue = s.send.PlainQueue;
  if (queue.count >= 2 && queue.entries[queue.count].address == address && address != ActiveBankAddress) {
    queue.entries[queue.count].value = value;
    return;
  }
  const PlainEntry entry{address, value, BankIndex(s.image.ActiveBank)};
  if (queue.count >= PlainQueueFoldLength)
    if (PlainEntry* waiting = FoldTarget(queue, entry)) {
      waiting->value = value;
      return;
    }
  Append(s, queue, entry, "plain");
}

void QueueBandWrite(DeviceSession& s, BandEntry entry) {
  auto& queue = s.send.BandQueue;
  const auto waiting = queue.entries.begin() + 1;
  if (std::find(waiting, waiting + queue.count, entry) != waiting + queue.count) return;
  Append(s, queue, entry, "band");
}

void RequeueWriteAwaitingAcknowledgement(DeviceSession& s) {
  switch (WriteAwaitingAcknowledgement(s)) {
    case AwaitedWrite::Plain: return PushFront(s, s.send.PlainQueue, s.send.PlainQueue.entries[0], "plain");
    case AwaitedWrite::Band: return PushFront(s, s.send.BandQueue, s.send.BandQueue.entries[0], "band");
    case AwaitedWrite::None: return;
  }
}

bool BankSwitchWaits(DeviceSession& s, std::int32_t bank) {
  const auto& bands = s.send.BandQueue;
  return bands.count > 0 && bands.entries[1].bank != BankIndex(bank);
}

bool BandWaitsForBankSwitch(DeviceSession& s, const BandEntry& entry) { return NextBankSwitch(s) == entry.bank; }

void DrainPlainQueue(DeviceSession& s) {
  auto& queue = s.send.PlainQueue;
  if (!s.send.ClearToSend || (queue.count == 0 && !s.send.RepeatLast)) return;
  const PlainEntry& next = queue.entries[1];
  if (queue.count > 0 && next.address == ActiveBankAddress && BankSwitchWaits(s, next.value)) return;
  StartDrain(s);
  if (queue.count >= 1) {
    ShiftDown(queue);
    --queue.count;
  }
  s.send.RepeatLast = queue.count == 0 && !s.send.RepeatLast;
  StartPresetAction(s, queue.entries[0].address);
  SendShort(s, CmdWrite, queue.entries[0].address, queue.entries[0].value);
}

SendResult DrainBandQueue(DeviceSession& s) {
  auto& queue = s.send.BandQueue;
  if (!s.send.ClearToSend || queue.count == 0 || BandWaitsForBankSwitch(s, queue.entries[1]))
    return SendResult::Skipped;
  StartDrain(s);
  ShiftDown(queue);
  const BandEntry& sent = queue.entries[0];
  const SendResult result = SendBandWrite(s, sent);
  //: The band writes waiting, this one included (%1), and the band sent, counted from 0 (%2) and from 1 (%3).
  AppendLog(s.log, FillText(UiText("Panel", "2:%1 %2"),
                            {std::to_string(queue.count), std::to_string(sent.band), std::to_string(sent.band + 1)}));
  --queue.count;
  return result;
}

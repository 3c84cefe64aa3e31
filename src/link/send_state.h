#pragma once
// The send side of the link: connection flags, the acknowledgement handshake and the two write
// queues. Each device session has its own; its receiver and its steps read and change it.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "frame.h"
#include "link_action.h"
#include "link_state.h"
#include "param_image.h"

// The plain queue is far larger than a user can fill between two acknowledgements; the band
// queue holds every equaliser band of every channel (61) at once, and never holds one twice.
inline constexpr int PlainQueueCapacity = 1024;
inline constexpr int BandQueueCapacity = 64;
// A plain queue this long is fed faster than the line drains it (a client writing many parameters
// many times a second): a write then takes the place of a waiting write of the same parameter, so
// the queue stays bounded by the parameters written and each still ends with its latest value.
inline constexpr int PlainQueueFoldLength = 64;

struct PlainEntry {
  ParamAddress address = 0;
  std::int32_t value = 0;
  // The bank active when the write was made: the device puts a banked value into the bank it is in
  // when the write arrives, which the switches queued before it decide.
  int bank = 0;
  bool operator==(const PlainEntry&) const = default;
};

// A band write leaves with the values of its own block's row, in the bank it was queued for: the
// device applies it to its active bank, and MIC A and MIC B share one row of the view.
struct BandEntry {
  ParamAddress block = 0;  // the channel's equaliser block address
  int band = 0;
  int bank = 0;  // 1: queued while Disco was active
  bool operator==(const BandEntry&) const = default;
};

// Entry 0 is the write sent last; entries 1..count wait, oldest first.
template <typename Entry, int Capacity>
struct SendQueue {
  static constexpr int capacity = Capacity;
  std::array<Entry, Capacity + 1> entries{};
  int count = 0;
};

// A change made while the link waits for its lost port to come back: the address as the device
// takes it (the MIC group mapped), its value, the bank active when it was made, and whether it is a
// field of an equaliser band (sent as the whole band) rather than a plain parameter.
struct HeldChange {
  ParamAddress address = 0;
  std::int32_t value = 0;
  int bank = 0;
  bool band = false;
};

// The reply that the running read step of a transfer waits for. Only the frame it asked for is
// taken as its reply: a late duplicate of an earlier reply, or a frame nobody asked for, would
// otherwise pass for the next step's reply (and a preset name would land under the next slot).
struct AwaitedRead {
  bool waiting = false;      // a read step is running
  ParamAddress address = 0;  // what it asked for: a channel's block (any slot of it) or a system address
  bool answered = false;     // its reply has come; a second one is a duplicate
};

struct SendState {
  ::LinkState LinkState = ::LinkState::NotReady;
  bool ClearToSend = false;     // the device has acknowledged the last frame sent
  bool SendSuppressed = false;  // raised while the panel is refreshed: writes change the image only
  // What the session does when the device acknowledges: a preset recall was sent (Reload), a preset
  // save was sent (SaveAcknowledged), or a save waits for the device to be clear to send
  // (SendWaitingSave).
  LinkAction PendingAction = LinkAction::None;
  std::string PresetSaveText;  // the waiting preset save: slot, a zero, the name (see WriteText)
  SendQueue<PlainEntry, PlainQueueCapacity> PlainQueue;
  SendQueue<BandEntry, BandQueueCapacity> BandQueue;
  bool RepeatLast = false;  // the plain drain sends its entry 0 once more
  int IdleTicks = 0;        // 20 ms ticks since the last write, drain or supervision step
  int NoReplySeconds = 0;   // one-second periods without an acknowledgement
  ::TransferEvent TransferEvent = ::TransferEvent::None;
  int NameSlot = 0;        // preset slot of the next name request; a name reply goes to NameSlot - 1
  int DeviceAnswered = 0;  // 1 after any acknowledgement
  AwaitedRead AwaitedReply;
  // The last frame sent that the device acknowledges: what the supervision sends again while its
  // acknowledgement is missing, whatever it was (a write, a band, a keep-alive).
  Frame Unacknowledged{};
  // View cells the user changed while a transfer ran: never sent, they wait for the refresh that
  // ends the transfer to put the device's values back.
  std::bitset<ChannelCount * ViewColumns> ReplacedChanges;
  // Changes kept while the link waits for its lost port, sent again once it is back (held_changes.h).
  std::vector<HeldChange> HeldChanges;
};

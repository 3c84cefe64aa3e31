#pragma once
// Everything that puts bytes on the serial line: the two frame senders, link control, parameter and
// band writes, text writes and the requests of the transfer steps. All write to the session's port.
//
// Failures are never thrown. Senders whose failure the user should see return a SendResult;
// SendFailureMessage turns it into the text of a message box. Every failed write also leaves a line
// in the diagnostic log.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "param_image.h"
#include "send_state.h"

class DeviceSession;

enum class SendResult {
  Sent,         // the frame went to the port
  Queued,       // the write waits in a queue for the next acknowledgement
  Skipped,      // nothing was sent: port closed, link down, sending suppressed, or no such request
  WriteFailed,  // the port refused the bytes; they count as sent and lost on the line
  NotDigits,    // a digit string held a character other than 0..9; nothing was sent
};

// The message for a failure, or an empty text for Sent, Queued and Skipped.
std::string SendFailureMessage(SendResult result);

// A frame with one 16-bit value as data. Does nothing while the port is closed.
SendResult SendShort(DeviceSession& session, std::uint8_t command, ParamAddress address, std::int32_t value);
// A frame with the given data (possibly none). Does nothing while the port is closed.
SendResult SendLong(DeviceSession& session, std::uint8_t command, ParamAddress address,
                    std::span<const std::uint8_t> data);
// Hello, keep-alive or goodbye (LinkHello, LinkKeepAlive, LinkGoodbye).
SendResult SendLinkControl(DeviceSession& session, std::uint8_t code);

// Stores a plain parameter and, while connected and not suppressed, sends it at once when the
// device is clear and nothing waits, else queues it. Write errors are only logged. While a preset
// save waits the write is queued and leaves once the save has completed. While a transfer runs (or
// a preset recall waits for the reload it starts) the change goes to the view alone and is marked
// in ReplacedChanges: the refresh that ends the transfer shows the device's value instead. While the
// link waits for its lost port, the change is held and sent once the port is back (held_changes.h).
void WriteParam(DeviceSession& session, ParamAddress address, std::int32_t value);
// Stores a change as WriteParam does, without sending it: the view alone while a transfer runs.
void StoreChange(DeviceSession& session, ParamAddress address, std::int32_t value);
// Called for every plain write as it leaves for the device, at once or from the queue: a write to
// the preset recall address starts the reload that follows its acknowledgement ("Loading...", the
// link busy), one to the preset save address the save report; any other clears the pending action.
void StartPresetAction(DeviceSession& session, ParamAddress address);
// Stores one field of an equaliser band and, while connected and not suppressed, sends or queues
// the whole band, for the bank active now; a save or a transfer running, as WriteParam. An address
// outside the channel's real bands is stored and not sent.
SendResult WriteEqField(DeviceSession& session, ParamAddress address, std::int32_t value);
// The band write: the band number and its five values from the device side of the image, in the
// block's own row and the entry's bank, as they are when the frame is built.
SendResult SendBandWrite(DeviceSession& session, const BandEntry& entry);

// Preset save (PresetSaveAddress): text = slot character, a zero character, then the name (one
// byte per character; cut to 20). Any other address: a digit string, one byte 0..9 per digit.
SendResult WriteText(DeviceSession& session, ParamAddress address, std::string_view text);

// The frame of one transfer step. Direction 0 reads: steps 0..8 channel reads, 9 the preset name of
// presetSlot, 10..27 the system values; the request is remembered as the reply awaited. Direction 1
// uploads channel `step` (0..8) from DeviceTable.
SendResult RequestStep(DeviceSession& session, int step, TransferDirection direction, int presetSlot = 0);

// Sends again the last frame that the device acknowledges (a keep-alive when none was sent yet):
// the frame whose acknowledgement is missing.
SendResult ResendUnacknowledged(DeviceSession& session);

// The address of the change (a write or a band) whose acknowledgement is awaited; none while the
// device is clear to send, or when the frame awaited is a keep-alive or another word to the device's
// link control.
std::optional<ParamAddress> ChangeAwaitingAcknowledgement(DeviceSession& session);
// Which queue's entry 0 that change is: it is the last write sent, and its frame tells the two apart
// (a band's frame carries the band and its five fields, a plain write one value).
enum class AwaitedWrite { None, Plain, Band };
AwaitedWrite WriteAwaitingAcknowledgement(DeviceSession& session);

#pragma once
// The changes that wait for a lost link to come back. When the port vanishes, the writes still
// queued, and the one whose acknowledgement had not come, are kept here, and so is every change the user makes until
// the reconnect's download is done: newest value per parameter, in the order made. After the download they go into the
// image over the device's values and leave as ordinary queued writes. A Sing/Disco switch keeps its place among the
// band changes, since the device applies a band write to its active bank.

#include <cstdint>

#include "param_image.h"

class DeviceSession;

// Keeps a change the window made (its view address): a plain parameter, or a field of an
// equaliser band (band = true; an address outside the channel's real bands is not kept).
void HoldChange(DeviceSession& session, ParamAddress address, std::int32_t value, bool band);
// Moves the write awaiting its acknowledgement and those waiting in the two queues into the held
// changes, and empties the queues.
void HoldQueuedWrites(DeviceSession& session);
// Holds the writes waiting behind a recall that its reload does not read again (anything outside the
// channels it reads: system values, another recall), so they leave once the reload is done. The
// channels' own edits are left to be dropped: the reload shows the preset's values in their place.
void HoldWritesTheReloadMisses(DeviceSession& session);
// Holds the writes waiting when an upload starts that it does not carry (the system values: a mode
// file holds the channels only), so they leave once it is done. A recall waiting then is not held:
// sent after the upload, it would put a preset over the file's values.
void HoldWritesTheUploadMisses(DeviceSession& session);
// Puts the held values into the device side of the image, over what the download brought.
void ApplyHeldChanges(DeviceSession& session);
// Queues the held changes as writes (plain writes and whole bands), each banked one in the bank it
// was made in, and forgets them; deviceBank is the bank the device is in now. A held preset recall is
// the last queued: the changes after it stay held for the end of the reload it starts.
void SendHeldChanges(DeviceSession& session, std::int32_t deviceBank);
// Forgets the held changes: the user chose to keep the device's values.
void DropHeldChanges(DeviceSession& session);
int HeldChangeCount(DeviceSession& session);

#pragma once
// The two write queues: plain parameter writes and equaliser band writes wait here until the
// device has acknowledged the frame before, and the session's 20 ms tick drains them in turn.

#include "param_image.h"
#include "send_state.h"
#include "senders.h"

class DeviceSession;

// Queues a plain write. A repeated write to the address at the tail updates it in place once at
// least two writes wait, except a Sing/Disco switch: each switch keeps its place between the band
// writes of the banks on either side. A full queue drops back one entry and overwrites the last
// (logged).
void QueuePlainWrite(DeviceSession& session, ParamAddress address, std::int32_t value);
// Queues a band write unless the same band already waits for the same bank: the frame is built from
// the image when it leaves, so the waiting entry carries that bank's latest values anyway.
void QueueBandWrite(DeviceSession& session, BandEntry entry);

// Puts the write whose acknowledgement is awaited back at the head of its queue, so that it leaves
// again: a frame sent out of turn takes its place as the one awaited, and the device may never have
// heard it (a write it did take is simply repeated).
void RequeueWriteAwaitingAcknowledgement(DeviceSession& session);

// The device applies a band write to its active bank, so band writes and Sing/Disco switches leave
// in the order they were made: a switch waits while the oldest waiting band write is for another
// bank, and a band write waits while the next switch waiting in the plain queue selects its bank.
// (The two never wait for each other at once: when a switch heads the plain queue, one of them is
// free to go.)
bool BankSwitchWaits(DeviceSession& session, std::int32_t bank);
bool BandWaitsForBankSwitch(DeviceSession& session, const BandEntry& entry);

// When clear to send and a plain write waits (or the last one is to be repeated): sends the next
// one. After the last waiting write has left, it is sent once more, then the queue falls silent.
// A preset recall or save that had to wait starts its preset action as it leaves, as it would have
// had it left at once.
void DrainPlainQueue(DeviceSession& session);
// When clear to send and a band waits (and no Sing/Disco switch must go first): sends the next
// band write and logs it.
SendResult DrainBandQueue(DeviceSession& session);

#pragma once
// A session's three timers run on the simulated clock of a VirtualDevicePort, in one thread: each
// tick moves the device's clock on by the supervision interval and runs the timers due then, as the
// window's timers would.

#include "device_session.h"
#include "link_session.h"
#include "virtual_device_port.h"

inline constexpr int LinkTickMs = HoldIntervalMs;  // the finest timer; the others tick every 5th and 50th

// Tick number `tick` (counted from 0 by the caller): the port's clock moves on and the timers run.
void TickLink(DeviceSession& session, VirtualDevicePort& port, int tick);

// Connected, no scan or transfer running, nothing queued, every write acknowledged and no preset
// action waiting.
bool LinkSettled(const DeviceSession& session);

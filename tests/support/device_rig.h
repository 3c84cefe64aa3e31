#pragma once
// One virtual device and the session that drives it, as the window's program runs them: the
// session scans one port, waits for it when it is lost, and runs the prompts it posts after each
// tick, as the event loop would.

#include <cstdint>
#include <utility>

#include "device_memory.h"
#include "device_session.h"
#include "fake_link_host.h"
#include "link_clock.h"
#include "link_session.h"
#include "virtual_device_port.h"

struct DeviceRig {
  explicit DeviceRig(DeviceMemory memory) : device(std::move(memory)) {
    host.ports = {"ttyDSP0"};
    session.host = &host;
    session.options.reconnectLostPort = true;
    AttachLink(session, port);
  }
  // One supervision tick of the session's timers, then the prompts it asked for.
  void Tick() {
    TickLink(session, port, tick++);
    for (; promptsRun < host.prompts; ++promptsRun) LinkPrompt(session);
  }
  // The value the device holds for an address, in the bank it has active.
  std::int32_t Held(ParamAddress address) const {
    const int channel = ChannelOf(address);
    return device.memory().rows[channel][BankSlot(channel, SlotOf(address), CurrentBank(device.memory()))];
  }

  FakeHost host;
  VirtualDevice device;
  VirtualDevicePort port{device};
  DeviceSession session;
  int tick = 0;
  int promptsRun = 0;
};

#pragma once
// One virtual device and the session that drives it, as a server without a display runs them: the
// view it rebuilds after each transfer (which also keeps its panel lock), and each tick run as the
// link driver runs it, the session's observer hearing of it afterwards.

#include <utility>

#include "device_rig.h"
#include "headless_view.h"
#include "link_clock.h"
#include "link_session.h"

inline constexpr int ServedTickLimit = 20000;

struct ServedRig : DeviceRig {
  explicit ServedRig(DeviceMemory memory) : DeviceRig(std::move(memory)) { host.window = &view; }
  void Tick() {
    DeviceRig::Tick();
    LinkEventDone(session);
  }
  // Runs the link until it is connected and every write is acknowledged.
  bool Settle() {
    for (int i = 0; i < ServedTickLimit; ++i) {
      Tick();
      if (LinkSettled(session)) return true;
    }
    return false;
  }

  HeadlessView view{session};
};

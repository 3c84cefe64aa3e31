#pragma once
// Who learns of every change to a session's parameter view, whatever made it: the device server
// pushes each to its clients. The session holds at most one observer and calls it only where the
// view's values change, so a session that nobody observes pays one pointer test per change.

#include "param_image.h"

// What made a change: a control of the window, a client of the server, or the device itself (a
// download, a recall's reload, an upload read back).
enum class ChangeOrigin { Window, Api, Device };

class ParamObserver {
 public:
  virtual ~ParamObserver() = default;
  // The view's value at `address` was stored (perhaps the value it already had).
  virtual void ViewValueStored(ParamAddress address, ChangeOrigin origin) = 0;
  // A transfer's end has put the device's values into the whole view.
  virtual void ViewReloaded() = 0;
  // The link has handled an event (a tick, received bytes, a lost port): its phase, the changes it
  // holds, the preset names or the system values may have changed.
  virtual void LinkEventHandled() {}
};

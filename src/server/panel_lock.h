#pragma once
// The key lock of the panel that drives a served device (the window's lock panel, or its stand-in
// without a display): it engages at the first refresh after a Connect that finds the device's Auto
// Key Lock on, and only the lock panel's password lifts it. While it holds, the panel takes no
// change; the server refuses the same writes.

class PanelLock {
 public:
  virtual ~PanelLock() = default;
  virtual bool Locked() const = 0;
  // The password was right: the panel is free again.
  virtual void Unlock() = 0;
};

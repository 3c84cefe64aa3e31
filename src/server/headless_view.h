#pragma once
// The session's window when none is shown (a server without a display): what the window's refresh
// does after a transfer, the view rebuilt from the device side for the active bank, so that the
// served values are the device's, and the key lock engaged as the window engages its lock panel.
// Nothing is shown.

#include "device_session.h"
#include "link_window.h"
#include "panel_lock.h"
#include "system_addresses.h"

class HeadlessView : public LinkWindow, public PanelLock {
 public:
  explicit HeadlessView(DeviceSession& session) : session_(session) {}
  void SelectLinkButton(bool) override {}
  void ImageReloaded() override {
    ParamImage& image = session_.image;
    RebuildView(image, image.ActiveBank);
    image.ActiveBank = image.ViewTable[0][1];
    if (session_.link.FirstRefreshStage == 1 && ViewValue(image, KeyLockAddress) == 1) {
      session_.link.FirstRefreshStage = 2;
      locked_ = true;
    }
  }
  void ShowMainWindow() override {}
  void RebuildPresetList() override {}
  void ShowLinkTexts() override {}

  bool Locked() const override { return locked_; }
  void Unlock() override { locked_ = false; }

 private:
  DeviceSession& session_;
  bool locked_ = false;
};

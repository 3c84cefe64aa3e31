#pragma once
// The session's window when none is shown (a server without a display): what the window's refresh
// does to the image after a transfer, the view rebuilt from the device side for the active bank,
// so that the served values are the device's. Nothing is shown.

#include "link_window.h"
#include "param_image.h"

class HeadlessView : public LinkWindow {
 public:
  explicit HeadlessView(ParamImage& image) : image_(image) {}
  void SelectLinkButton(bool) override {}
  void ImageReloaded() override {
    RebuildView(image_, image_.ActiveBank);
    image_.ActiveBank = image_.ViewTable[0][1];
  }
  void ShowMainWindow() override {}
  void RebuildPresetList() override {}
  void ShowLinkTexts() override {}

 private:
  ParamImage& image_;
};

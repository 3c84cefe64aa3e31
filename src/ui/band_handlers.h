#pragma once
// The equaliser band controls: the band edits (click, keys, leaving), the wheel, the spin buttons,
// the band gain sliders and the common band editor's, the mode boxes and images, and the band
// numbers. The keys, the wheel and the spin buttons act on the current band edit.

#include <QChar>

#include "wheel_notches.h"

class ComboBox;
class DeviceSession;
class Edit;
class Image;
class Label;
class PanelWindow;
struct PanelState;
class SpinButtons;
class SystemHandlers;
class TrackBar;

class BandHandlers {
 public:
  // panel: the binding's state; window: told when a change moved the last change; system: whether the
  // key lock holds the panel.
  BandHandlers(PanelState& panel, PanelWindow& window, const SystemHandlers& system, DeviceSession& session)
      : panel_(panel), window_(window), system_(system), session_(session) {}

  void BandEditClicked(Edit& sender);
  void BandEditKeyPressed(Edit& sender, QChar& key);
  void BandEditKeyDown(Edit& sender, int key);
  void BandEditLeft(Edit& sender);
  // True when the wheel stepped (or was kept from stepping) the current band edit.
  bool WheelTurned(int delta);
  void SpinUpClicked(SpinButtons& sender);
  void SpinDownClicked(SpinButtons& sender);
  void BandSliderMoved(TrackBar& sender);  // band gain sliders and the common band editor's
  void BandModeChosen(ComboBox& sender);
  void BandModeImageClicked(Image& sender);
  void BandNumberClicked(Label& sender);

 private:
  PanelState& panel_;
  PanelWindow& window_;
  const SystemHandlers& system_;
  DeviceSession& session_;
  WheelNotches wheel_;  // the turn stepping the current band edit
};

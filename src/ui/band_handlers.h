#pragma once
// The equaliser band controls: the band edits (click, keys, leaving), the wheel, the spin buttons,
// the band gain sliders and the common band editor's, the mode boxes and images, and the band
// numbers. The keys, the wheel and the spin buttons act on the current band edit.

#include <QChar>

#include "wheel_notches.h"

class ComboBox;
class Edit;
class Image;
class Label;
class PanelWindow;
class SpinButtons;
class SystemHandlers;
class TrackBar;

class BandHandlers {
 public:
  // window: told when a change moved the last change; system: whether the key lock holds the panel.
  BandHandlers(PanelWindow& window, const SystemHandlers& system) : window_(window), system_(system) {}

  void MusFreEdit1Click(Edit& sender);
  void MusFreEdit1KeyPress(Edit& sender, QChar& key);
  void MusFreEdit1KeyDown(Edit& sender, int key);
  void MusFreEdit1Exit(Edit& sender);
  // True when the wheel stepped (or was kept from stepping) the current band edit.
  bool FormMouseWheel(int delta);
  void MusFreUpDownBtn1UpRightClick(SpinButtons& sender);
  void MusFreUpDownBtn1DownLeftClick(SpinButtons& sender);
  void MusEQGainBar1Change(TrackBar& sender);  // band gain sliders and the common band editor's
  void MusModeBox1Change(ComboBox& sender);
  void MusPEQBtn1Click(Image& sender);
  void MusEQPointLabel1Click(Label& sender);

 private:
  PanelWindow& window_;
  const SystemHandlers& system_;
  WheelNotches wheel_;  // the turn stepping the current band edit
};

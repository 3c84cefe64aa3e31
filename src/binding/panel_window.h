#pragma once
// What the binding asks of the main window: the page handlers that a panel refresh runs as a user's
// action would, and the drawing of the equaliser graph. The window implements it and hands it to
// BuildControlTable.

#include "param_image.h"

class BmpButton;
class ComboBox;

class PanelWindow {
 public:
  virtual ~PanelWindow() = default;
  virtual void PhaseButtonClicked(BmpButton& sender) = 0;
  virtual void ToggleButtonClicked(BmpButton& sender) = 0;  // on/off buttons
  // The radio group of the address chooses the button with this index; an index past the group's
  // buttons shows none pressed.
  virtual void ChooseRadio(ParamAddress group, int index) = 0;
  virtual void BandModeChosen(ComboBox& sender) = 0;
  virtual void AutoManualClicked(BmpButton& sender) = 0;
  virtual void PresetListChosen(ComboBox& sender) = 0;
  virtual void PageButtonClicked(BmpButton& sender) = 0;
  virtual void DrawGraph(int band, int channel) = 0;
  // A user's change moved LastChangedAddress or LastChangedValue: the graph's follow-up draw is due.
  virtual void LastChangeMoved() = 0;
};

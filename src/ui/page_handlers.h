#pragma once
// The channel pages: the page bar's page buttons, the MIC group, the rows' sliders, buttons and
// lists, the radio groups, the bottom bar's pairs and commands, and the device's preset list. Each
// handler is shared by every control of its kind and finds its parameter through the sender's Tag.

#include "param_image.h"

class BmpButton;
class ComboBox;
class DeviceSession;
class EditHistory;
class GraphHandlers;
class TrackBar;
struct WindowState;
struct WindowViews;

class PageHandlers {
 public:
  PageHandlers(WindowState& state, const WindowViews& views, GraphHandlers& graph, EditHistory& history,
               DeviceSession& session)
      : state_(state), views_(views), graph_(graph), history_(history), session_(session) {}

  void PageButtonClicked(BmpButton& sender);  // the sender's Tag is the page
  void MicGroupClicked(BmpButton& sender);
  void MicBandsScrolled(TrackBar& sender);
  void RowSliderMoved(TrackBar& sender);  // sliders with a read-out pane on channels 1..8
  void PhaseButtonClicked(BmpButton& sender);
  void ToggleButtonClicked(BmpButton& sender);
  void EqPassClicked(BmpButton& sender);
  void EqResetClicked(BmpButton& sender);
  void AutoManualClicked(BmpButton& sender);
  void SingDiscoClicked(BmpButton& sender);
  void RadioButtonClicked(BmpButton& sender);
  // The radio group of the address chooses the button with this index; an index past the group's
  // buttons shows none pressed.
  void ChooseRadio(ParamAddress group, int index);
  void RowListChosen(ComboBox& sender);  // the SUB filter types and the music input gain
  void VolumeSliderMoved(TrackBar& sender);
  void PresetListChosen(ComboBox& sender);

 private:
  WindowState& state_;
  const WindowViews& views_;
  GraphHandlers& graph_;
  EditHistory& history_;
  DeviceSession& session_;
};

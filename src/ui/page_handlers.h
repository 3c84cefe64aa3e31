#pragma once
// The channel pages: the page bar's page buttons, the MIC group, the rows' sliders, buttons and
// lists, the radio groups, the bottom bar's pairs and commands, and the device's preset list. Each
// handler is shared by every control of its kind and finds its parameter through the sender's Tag.

#include "param_image.h"

class BmpButton;
class ComboBox;
class EditHistory;
class GraphHandlers;
class TrackBar;
struct WindowViews;

class PageHandlers {
 public:
  PageHandlers(const WindowViews& views, GraphHandlers& graph, EditHistory& history)
      : views_(views), graph_(graph), history_(history) {}

  void FormTabBtn1Click(BmpButton& sender);  // page buttons; the sender's Tag is the page
  void MicABtnClick(BmpButton& sender);
  void MusPanScrollBarChange(TrackBar& sender);
  void MicHPFreBarChange(TrackBar& sender);  // sliders with a read-out pane on channels 1..8
  void EchoEffPhaseBtnClick(BmpButton& sender);
  void MainLmuteBtnClick(BmpButton& sender);
  void MusEQAllpassBtnClick(BmpButton& sender);
  void EQResetBtnClick(BmpButton& sender);
  void AutoModeBtnClick(BmpButton& sender);
  void SingModeBtnClick(BmpButton& sender);
  void SysMusInputLevelClick(BmpButton& sender);  // radio-group buttons
  // The radio group of the address chooses the button with this index; an index past the group's
  // buttons shows none pressed.
  void ChooseRadio(ParamAddress group, int index);
  void SubMusHPTypeChange(ComboBox& sender);  // the SUB filter types and the music input gain
  void SysMusNormalVolBarChange(TrackBar& sender);
  void SysModeBoxChange(ComboBox& sender);

 private:
  const WindowViews& views_;
  GraphHandlers& graph_;
  EditHistory& history_;
};

/*
 * Builds the table of control handlers that the window hands to its controls. Each entry is a
 * lambda capturing this, which forwards the sender, and any key or pointer data, to the area that
 * owns that kind of control: pages, bands, graph, system or library. Because every lambda holds
 * this, the WindowAreas must outlive every control holding one of its handlers.
 */
#include "window_areas.h"

#include "bmp_button.h"
#include "combo_box.h"
#include "device_session.h"
#include "edit.h"
#include "image.h"
#include "label.h"
#include "link_session.h"
#include "spin_buttons.h"
#include "track_bar.h"
#include "value_list.h"

ControlHandlers WindowAreas::Handlers() {
  ControlHandlers h;
  h.pageButton = [this](BmpButton& s) { pages.PageButtonClicked(s); };
  h.rowSlider = [this](TrackBar& s) { pages.RowSliderMoved(s); };
  h.volumeSlider = [this](TrackBar& s) { pages.VolumeSliderMoved(s); };
  h.phaseButton = [this](BmpButton& s) { pages.PhaseButtonClicked(s); };
  h.toggleButton = [this](BmpButton& s) { pages.ToggleButtonClicked(s); };
  h.radioButton = [this](BmpButton& s) { pages.RadioButtonClicked(s); };
  h.rowList = [this](ComboBox& s) { pages.RowListChosen(s); };
  h.presetList = [this](ComboBox& s) { pages.PresetListChosen(s); };
  h.spinUp = [this](SpinButtons& s) { bands.SpinUpClicked(s); };
  h.spinDown = [this](SpinButtons& s) { bands.SpinDownClicked(s); };
  h.micGroup = [this](BmpButton& s) { pages.MicGroupClicked(s); };
  h.autoManual = [this](BmpButton& s) { pages.AutoManualClicked(s); };
  h.singDisco = [this](BmpButton& s) { pages.SingDiscoClicked(s); };
  h.eqReset = [this](BmpButton& s) { pages.EqResetClicked(s); };
  h.eqPass = [this](BmpButton& s) { pages.EqPassClicked(s); };
  // Connect and disconnect ignore the button that was pressed and act on the device session
  // through LinkConnect and LinkDisconnect.
  h.connect = [this](BmpButton&) { LinkConnect(session); };
  h.disconnect = [this](BmpButton&) { LinkDisconnect(session); };
  h.bandEditClick = [this](Edit& s) { bands.BandEditClicked(s); };
  h.bandEditKeyPress = [this](Edit& s, QChar& key) { bands.BandEditKeyPressed(s, key); };
  h.bandEditKeyDown = [this](Edit& s, int key) { bands.BandEditKeyDown(s, key); };
  h.bandEditExit = [this](Edit& s) { bands.BandEditLeft(s); };
  h.bandSlider = [this](TrackBar& s) { bands.BandSliderMoved(s); };
  h.bandModeBox = [this](ComboBox& s) { bands.BandModeChosen(s); };
  h.bandModeImage = [this](Image& s) { bands.BandModeImageClicked(s); };
  h.bandNumber = [this](Label& s) { bands.BandNumberClicked(s); };
  h.micBandScroll = [this](TrackBar& s) { pages.MicBandsScrolled(s); };
  h.handleDown = [this](Image& s, Qt::MouseButton button, QPoint at) { graph.HandlePressed(s, button, at); };
  h.handleMove = [this](Image& s, Qt::MouseButtons buttons, QPoint at) { graph.HandlePointerMoved(s, buttons, at); };
  h.handleUp = [this](Image& s, Qt::MouseButton button, QPoint at) { graph.HandlePointerReleased(s, button, at); };
  // The plot handlers drop the Image that sent the event, and the read-out handler drops all of
  // its arguments; those areas act only on their own state.
  h.plotMove = [this](Image&, Qt::MouseButtons buttons, QPoint at) { graph.PlotPointerMoved(buttons, at); };
  h.plotUp = [this](Image&, Qt::MouseButton button, QPoint at) { graph.PlotReleased(button, at); };
  h.readoutUp = [this](Label&, Qt::MouseButton, QPoint) { graph.ReadoutReleased(); };
  h.filterMenu = [this](BmpButton& s) { library.FilterMenuClicked(s); };
  // Key handlers receive the character by reference, so the area they forward to may rewrite it.
  h.digitsOnly = [this](Edit& s, QChar& key) { system.DigitsOnlyKeyPressed(s, key); };
  h.systemPasswordChange = [this](Edit& s, QChar& key) { system.SystemPasswordChangeKeyPressed(s, key); };
  h.keyLockPasswordChange = [this](Edit& s, QChar& key) { system.KeyLockPasswordChangeKeyPressed(s, key); };
  h.systemPasswordOk = [this](BmpButton& s) { system.SystemPasswordOkClicked(s); };
  h.unlockOk = [this](BmpButton& s) { system.UnlockOkClicked(s); };
  h.presetCommand = [this](BmpButton& s) { system.PresetCommandClicked(s); };
  h.saveModeFile = [this](BmpButton& s) { library.SaveModeFileClicked(s); };
  h.uploadModeFile = [this](BmpButton& s) { library.UploadModeFileClicked(s); };
  h.printSheet = [this](BmpButton& s) { library.PrintSheetClicked(s); };
  h.modeListClick = [this](ValueList& s) { library.ModeListClicked(s); };
  h.modeListSelect = [this](ValueList& s) { library.ModeListRowSelected(s); };
  h.modeListKeyPress = [this](ValueList& s, QChar& key) { library.ModeListKeyPressed(s, key); };
  return h;
}

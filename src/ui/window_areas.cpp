#include "window_areas.h"

#include "bmp_button.h"
#include "combo_box.h"
#include "edit.h"
#include "image.h"
#include "label.h"
#include "link_session.h"
#include "spin_buttons.h"
#include "track_bar.h"
#include "value_list.h"

ControlHandlers WindowAreas::Handlers() {
  ControlHandlers h;
  h.pageButton = [this](BmpButton& s) { pages.FormTabBtn1Click(s); };
  h.rowSlider = [this](TrackBar& s) { pages.MicHPFreBarChange(s); };
  h.volumeSlider = [this](TrackBar& s) { pages.SysMusNormalVolBarChange(s); };
  h.phaseButton = [this](BmpButton& s) { pages.EchoEffPhaseBtnClick(s); };
  h.toggleButton = [this](BmpButton& s) { pages.MainLmuteBtnClick(s); };
  h.radioButton = [this](BmpButton& s) { pages.SysMusInputLevelClick(s); };
  h.rowList = [this](ComboBox& s) { pages.SubMusHPTypeChange(s); };
  h.presetList = [this](ComboBox& s) { pages.SysModeBoxChange(s); };
  h.spinUp = [this](SpinButtons& s) { bands.MusFreUpDownBtn1UpRightClick(s); };
  h.spinDown = [this](SpinButtons& s) { bands.MusFreUpDownBtn1DownLeftClick(s); };
  h.micGroup = [this](BmpButton& s) { pages.MicABtnClick(s); };
  h.autoManual = [this](BmpButton& s) { pages.AutoModeBtnClick(s); };
  h.singDisco = [this](BmpButton& s) { pages.SingModeBtnClick(s); };
  h.eqReset = [this](BmpButton& s) { pages.EQResetBtnClick(s); };
  h.eqPass = [this](BmpButton& s) { pages.MusEQAllpassBtnClick(s); };
  h.connect = [](BmpButton&) { LinkConnect(); };
  h.disconnect = [](BmpButton&) { LinkDisconnect(); };
  h.bandEditClick = [this](Edit& s) { bands.MusFreEdit1Click(s); };
  h.bandEditKeyPress = [this](Edit& s, QChar& key) { bands.MusFreEdit1KeyPress(s, key); };
  h.bandEditKeyDown = [this](Edit& s, int key) { bands.MusFreEdit1KeyDown(s, key); };
  h.bandEditExit = [this](Edit& s) { bands.MusFreEdit1Exit(s); };
  h.bandSlider = [this](TrackBar& s) { bands.MusEQGainBar1Change(s); };
  h.bandModeBox = [this](ComboBox& s) { bands.MusModeBox1Change(s); };
  h.bandModeImage = [this](Image& s) { bands.MusPEQBtn1Click(s); };
  h.bandNumber = [this](Label& s) { bands.MusEQPointLabel1Click(s); };
  h.micBandScroll = [this](TrackBar& s) { pages.MusPanScrollBarChange(s); };
  h.handleDown = [this](Image& s, Qt::MouseButton button, QPoint at) { graph.EP1MouseDown(s, button, at); };
  h.handleMove = [this](Image& s, Qt::MouseButtons buttons, QPoint at) { graph.HandlePointerMoved(s, buttons, at); };
  h.handleUp = [this](Image& s, Qt::MouseButton button, QPoint at) { graph.HandlePointerReleased(s, button, at); };
  h.plotMove = [this](Image&, Qt::MouseButtons buttons, QPoint at) { graph.Image1MouseMove(buttons, at); };
  h.plotUp = [this](Image&, Qt::MouseButton button, QPoint at) { graph.Image1MouseUp(button, at); };
  h.readoutUp = [this](Label&, Qt::MouseButton, QPoint) { graph.EQlabelMouseUp(); };
  h.filterMenu = [this](BmpButton& s) { library.FilterMenuBtnClick(s); };
  h.digitsOnly = [this](Edit& s, QChar& key) { system.SysPassEditKeyPress(s, key); };
  h.systemPasswordChange = [this](Edit& s, QChar& key) { system.SysPanelLabel1KeyPress(s, key); };
  h.keyLockPasswordChange = [this](Edit& s, QChar& key) { system.PassPanelLabel1KeyPress(s, key); };
  h.systemPasswordOk = [this](BmpButton& s) { system.RzBmpButton118Click(s); };
  h.unlockOk = [this](BmpButton& s) { system.RzBmpButton4Click(s); };
  h.presetCommand = [this](BmpButton& s) { system.RzBmpButton121Click(s); };
  h.saveModeFile = [this](BmpButton& s) { library.RzBmpButton120Click(s); };
  h.uploadModeFile = [this](BmpButton& s) { library.RzBmpButton119Click(s); };
  h.printSheet = [this](BmpButton& s) { library.PrintSheetButtonClick(s); };
  h.modeListClick = [this](ValueList& s) { library.ValueListEditor1Click(s); };
  h.modeListSelect = [this](ValueList& s) { library.ValueListEditor1SelectCell(s); };
  h.modeListKeyPress = [this](ValueList& s, QChar& key) { library.ValueListEditor1KeyPress(s, key); };
  return h;
}

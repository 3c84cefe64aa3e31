#pragma once
// What each kind of control does when it is used: the builders give every control its handler from
// here as they make it, chosen by the control's row in the tables. The window fills it from its
// areas; a handler left empty leaves its controls without one, so a test that builds one part of the
// window wires only what it drives.

#include <QChar>
#include <QObject>
#include <QPoint>

#include "control_data.h"

class BmpButton;
class ComboBox;
class Edit;
class Image;
class Label;
class SpinButtons;
class TrackBar;
class ValueList;

struct ControlHandlers {
  // The page bar's page buttons.
  Event<BmpButton&> pageButton;
  // The rows: sliders of channels 1..8 with a read-out, the System channel's volume sliders, phase
  // buttons, on/off buttons, radio buttons, lists and the device's preset list, and the spin buttons
  // of rows, band columns and the common band editor.
  Event<TrackBar&> rowSlider;
  Event<TrackBar&> volumeSlider;
  Event<BmpButton&> phaseButton;
  Event<BmpButton&> toggleButton;
  Event<BmpButton&> radioButton;
  Event<ComboBox&> rowList;
  Event<ComboBox&> presetList;
  Event<SpinButtons&> spinUp;
  Event<SpinButtons&> spinDown;
  // The buttons of the pairs: the MIC group on its page, and the bottom bar's.
  Event<BmpButton&> micGroup;
  Event<BmpButton&> autoManual;
  Event<BmpButton&> singDisco;
  Event<BmpButton&> eqReset;
  Event<BmpButton&> eqPass;
  Event<BmpButton&> connect;
  Event<BmpButton&> disconnect;
  // The band columns; the band sliders' handler also serves the common band editor's sliders.
  Event<Edit&> bandEditClick;
  Event<Edit&, QChar&> bandEditKeyPress;
  Event<Edit&, int> bandEditKeyDown;
  Event<Edit&> bandEditExit;
  Event<TrackBar&> bandSlider;
  Event<ComboBox&> bandModeBox;
  Event<Image&> bandModeImage;
  Event<Label&> bandNumber;
  Event<TrackBar&> micBandScroll;  // the MIC page's band columns scrolled sideways
  // The graph: its handles, its plot and its read-outs.
  Event<Image&, Qt::MouseButton, QPoint> handleDown;
  Event<Image&, Qt::MouseButtons, QPoint> handleMove;
  Event<Image&, Qt::MouseButton, QPoint> handleUp;
  Event<Image&, Qt::MouseButtons, QPoint> plotMove;
  Event<Image&, Qt::MouseButton, QPoint> plotUp;
  Event<Label&, Qt::MouseButton, QPoint> readoutUp;
  Event<BmpButton&> filterMenu;
  // The System page and the lock panel.
  Event<Edit&, QChar&> digitsOnly;            // the system password and the unlock password
  Event<Edit&, QChar&> systemPasswordChange;  // the three fields of each password change
  Event<Edit&, QChar&> keyLockPasswordChange;
  Event<BmpButton&> systemPasswordOk;
  Event<BmpButton&> unlockOk;
  Event<BmpButton&> presetCommand;  // recall and save of a device preset
  Event<BmpButton&> saveModeFile;
  Event<BmpButton&> uploadModeFile;
  Event<BmpButton&> printSheet;
  Event<ValueList&> modeListClick;
  Event<ValueList&> modeListSelect;
  Event<ValueList&, QChar&> modeListKeyPress;
};

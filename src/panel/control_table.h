#pragma once
// The control table: from a parameter address to the controls that show and edit it, in four
// layers indexed by channel and slot, plus the side lists the handlers use and the window's single
// controls that the binding reaches. It refers to the window's controls without owning them; the
// window fills it when it is first shown and empties it when it goes away.
//
// Plain data: the control classes are only named here, so the table builds without Qt. Callers tell
// a cell's class with qobject_cast (see control_lookup.h) before they use it; an empty cell, or a
// control of another class, means there is nothing to do.

#include <array>

#include "param_image.h"

class QWidget;
class DeviceSession;
class PanelWindow;
struct PanelControls;
class BmpButton;
struct ButtonTemplates;
class ComboBox;
class Edit;
class Image;
class Label;
class PageControl;
class ScrollBox;
class SpinButtons;
class StatusPane;
class TrackBar;

inline constexpr int SlotColumns = 81;
inline constexpr int EqGroupCount = 7;
inline constexpr int BandPointCells = 22;
inline constexpr int RadioGroupCells = 4;

template <class T>
using LayerCells = std::array<std::array<T, SlotColumns>, ChannelCount>;

struct ControlTable {
  LayerCells<QWidget*> PrimaryControls{};
  LayerCells<QWidget*> ReadoutControls{};
  LayerCells<QWidget*> StepControls{};
  LayerCells<std::array<QWidget*, 3>> TripleControls{};
  std::array<BmpButton*, 8> PageButtons{};
  std::array<std::array<Label*, BandPointCells>, EqGroupCount> BandPointLabels{};
  std::array<std::array<TrackBar*, BandPointCells>, EqGroupCount> BandFreqSliders{};
  std::array<BmpButton*, RadioGroupCells> RadioGroupButtons{};
  // The window's single controls, which the window holds and hands over when it builds the table.
  const PanelControls* panel = nullptr;
};

// The window's single controls that the binding and the page handlers reach. The window fills them
// from what its builders made and keeps them while it lives.
struct PanelControls {
  QWidget* form = nullptr;                     // the main window the table belongs to
  PanelWindow* window = nullptr;               // its page handlers and graph
  DeviceSession* session = nullptr;            // the device the panel shows and edits
  Edit* Example = nullptr;                     // the placeholder in the cells of slots without a control of their own
  const ButtonTemplates* templates = nullptr;  // the looks page buttons and radio groups take
  BmpButton* SysInput = nullptr;               // lends the pressed mark to every radio group
  std::array<Image*, 3> ModeOnImages{};
  std::array<Image*, 3> ModeOffImages{};
  BmpButton* AutoModeBtn = nullptr;
  BmpButton* ManulModeBtn = nullptr;
  BmpButton* SingModeBtn = nullptr;
  BmpButton* DiscoModeBtn = nullptr;
  BmpButton* MicABtn = nullptr;
  BmpButton* MicBBtn = nullptr;
  BmpButton* LinkBtn = nullptr;
  BmpButton* UnLinkBtn = nullptr;
  BmpButton* MusEQAllpassBtn = nullptr;
  BmpButton* EQResetBtn = nullptr;
  Label* EQPassLabel = nullptr;
  Label* EQlabel = nullptr;
  ScrollBox* MusScrollBox = nullptr;
  ScrollBox* MicScrollBox = nullptr;
  TrackBar* MicPanScrollBar = nullptr;
  PageControl* FormPageItem = nullptr;
  QWidget* TopTileGrop = nullptr;
  QWidget* AdvPanel1 = nullptr;
  QWidget* EQCotrolGrop = nullptr;
  QWidget* SingleDiscoGrop = nullptr;
  ComboBox* SubMusHPType = nullptr;
  ComboBox* SubMusLPType = nullptr;
  TrackBar* SubMusHPuserQBar = nullptr;
  TrackBar* SubMusLPuserQBar = nullptr;
  // The common band editor, in the order of its columns: frequency, gain, Q.
  std::array<TrackBar*, 3> BandEditorSliders{};
  std::array<SpinButtons*, 3> BandEditorSpins{};
  std::array<Edit*, 3> BandEditorEdits{};
  Label* COMEQlabel = nullptr;
  // The System page and the lock panel.
  QWidget* SysUserMangerGrop = nullptr;
  QWidget* SignRzGroup = nullptr;
  BmpButton* RzBmpButton138 = nullptr;
  ComboBox* SysModeBox = nullptr;
  Edit* PresetModeEdit = nullptr;
  Label* CurrentModeLabel = nullptr;
  QWidget* FirstCheckGrop = nullptr;
  Edit* PanelPassWordEdit = nullptr;
};

// The single controls of the window the table was built for; all null before the table is built and
// after the window is gone.
const PanelControls& BoundPanel(const ControlTable& table);

// The cell of an address in a layer, or null for an empty cell or an address outside the table
// (any channel or slot past its end, including an address read from an unstamped control).
QWidget* CellOf(const LayerCells<QWidget*>& layer, ParamAddress address);
QWidget* TripleOf(const ControlTable& table, ParamAddress address, int index);

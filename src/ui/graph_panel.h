#pragma once
// Builds the graph panel AdvPanel1: the plot area AdvPanel2 with the plot Image1, the read-out
// EQlabel, the "EQ PASS" marker, the band and filter handles and the hidden mode-image templates;
// and under it the bottom bar RzGroupBox3 with the link buttons, the Auto/Manual and Sing/Disco
// buttons, "EQ Reset" and "EQ pass". The plot follows the panel's size; the bottom bar stays at the
// bottom.

#include <array>

#include "graph_state.h"

class BmpButton;
class Image;
class Label;
class Panel;
class QWidget;
struct ControlHandlers;

struct BottomBarView {
  Panel* bar = nullptr;
  BmpButton* LinkBtn = nullptr;
  BmpButton* UnLinkBtn = nullptr;
  BmpButton* UndoBtn = nullptr;  // the history buttons are the shell's: it wires them itself
  BmpButton* RedoBtn = nullptr;
  BmpButton* FilterMenuBtn = nullptr;
  Label* SyncStateLabel = nullptr;
  Panel* SingleDiscoGrop = nullptr;
  BmpButton* AutoModeBtn = nullptr;
  BmpButton* ManulModeBtn = nullptr;
  BmpButton* SingModeBtn = nullptr;
  BmpButton* DiscoModeBtn = nullptr;
  BmpButton* EQResetBtn = nullptr;
  BmpButton* MusEQAllpassBtn = nullptr;
};

struct GraphPanelView {
  Panel* AdvPanel1 = nullptr;
  Panel* AdvPanel2 = nullptr;
  Image* Image1 = nullptr;
  Label* EQlabel = nullptr;
  Label* EQPassLabel = nullptr;
  std::array<Image*, GraphSlotCount> handles{};  // EP1 .. EP15, HPF, LPF
  std::array<Image*, 3> modeOnImages{};
  std::array<Image*, 3> modeOffImages{};
  BottomBarView bottomBar;
};

GraphPanelView BuildGraphPanel(const ControlHandlers& handlers, QWidget* parent);

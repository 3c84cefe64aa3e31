#pragma once
// Builds a page's equaliser band panel: its title, the header labels, and one column per band
// (number, mode images, mode box, gain slider, gain, frequency and Q edits with spin buttons) side by
// side in a sideways-scrolling box.

#include <array>
#include <vector>

#include "panel_tables.h"

class ComboBox;
class Edit;
class Image;
class Label;
class Panel;
class QWidget;
class ScrollBox;
class SpinButtons;
class TrackBar;
struct ControlHandlers;

// The controls of one band column.
struct BandColumnView {
  Label* number = nullptr;
  std::array<Image*, 3> modeImages{};  // PEQ, LSEQ, HSEQ
  ComboBox* modeBox = nullptr;
  TrackBar* gainBar = nullptr;
  std::array<Edit*, 3> edits{};  // gain, frequency, Q
  std::array<SpinButtons*, 3> spins{};
};

struct BandPanelView {
  Panel* panel = nullptr;
  ScrollBox* scrollBox = nullptr;
  TrackBar* scroller = nullptr;         // MicPanScrollBar, on a panel that shows fewer columns than it has
  std::vector<BandColumnView> columns;  // band 1 first
};

inline constexpr int MicColumnPitch = 72;  // the MIC box scrolls by one column per step
inline constexpr int MicShownColumns = 10;

// pitch: the width of a band column; shown: how many columns the box shows at a time.
BandPanelView BuildBandPanel(const EqGroup& group, int pitch, int shown, int height, const ControlHandlers& handlers,
                             QWidget* parent);

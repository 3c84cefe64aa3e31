#pragma once
// Builds the common band editor EQCotrolGrop: three vertical sliders for the frequency, gain and Q of
// the band changed last, each with its labels, a read-only edit and spin buttons, under the title
// COMEQlabel.

#include <array>

class Edit;
class Label;
class Panel;
class QWidget;
class SpinButtons;
class TrackBar;
struct ControlHandlers;

// The editor's controls; its columns in the order frequency, gain, Q.
struct BandEditorView {
  Panel* group = nullptr;
  Label* title = nullptr;
  std::array<TrackBar*, 3> sliders{};
  std::array<SpinButtons*, 3> spins{};
  std::array<Edit*, 3> edits{};
};

// Its sliders act as band sliders, its spin buttons as band spin buttons; its edits only show values.
BandEditorView BuildBandEditor(int height, const ControlHandlers& handlers, QWidget* parent);

#pragma once
// Draws the equaliser graph of the page on show on the main window's plot: the grid (kept as a
// background picture, redrawn only when the plot's size changes), the axis labels beside the plot,
// one handle per band and filter centred on its point, the summed response curve as a smooth spline
// in the page's colour, and the three-line read-out beside the selected handle. The plot is drawn
// at the screen's device pixel ratio.

#include <QImage>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "cardinal_spline.h"
#include "graph_state.h"
#include "ui_text.h"

class Image;
class Label;
class QPainter;
class QPainterPath;
class QWidget;

inline constexpr int GainLabelCount = 7;  // -24 dB .. +12 dB in steps of 6
inline constexpr int GainStepsPerLabel = 6;
inline constexpr int FrequencyLabelCount = 10;  // 20 Hz .. 20 kHz
inline constexpr double CurveTension = 0.4;
inline constexpr double CurvePenWidth = 1.8;

// The frequency axis's labels: where each lies and what it says.
struct FrequencyLabel {
  double frequency;
  const char* caption;
};
inline constexpr FrequencyLabel FrequencyAxisLabels[FrequencyLabelCount] = {
    {20, UI_TEXT_NOOP("Panel", "20Hz")},     {50, UI_TEXT_NOOP("Panel", "50Hz")},
    {100, UI_TEXT_NOOP("Panel", "100Hz")},   {200, UI_TEXT_NOOP("Panel", "200Hz")},
    {500, UI_TEXT_NOOP("Panel", "500Hz")},   {1000, UI_TEXT_NOOP("Panel", "1KHz")},
    {2000, UI_TEXT_NOOP("Panel", "2KHz")},   {5000, UI_TEXT_NOOP("Panel", "5KHz")},
    {10000, UI_TEXT_NOOP("Panel", "10KHz")}, {20000, UI_TEXT_NOOP("Panel", "20KHz")}};

// What the axis labels say in the language chosen: the gain of label 0 .. GainLabelCount - 1
// ("-24dB") and a frequency label's caption ("1KHz"). The window's plot and the printed sheet both
// word their axes with these.
std::string GainAxisCaption(int label);
std::string FrequencyAxisCaption(const FrequencyLabel& label);
// Words the window's axis labels anew in the language chosen and puts them back in place.
void CaptionAxisLabels();

// The graph's controls on the window (the window fills them in when it is created) and what the
// drawing keeps between draws.
struct GraphView {
  QWidget* AdvPanel1 = nullptr;                       // the graph panel; the axis labels lie on it
  QWidget* AdvPanel2 = nullptr;                       // the plot area: the plot, the read-out and the handles
  Image* Image1 = nullptr;                            // the plot
  Label* EQlabel = nullptr;                           // the read-out
  std::array<Image*, GraphSlotCount> GraphHandles{};  // EP1 .. EP15, HPF, LPF; each Tag is its index
  std::array<Label*, GainLabelCount> GainLabels{};
  std::array<Label*, FrequencyLabelCount> FrequencyLabels{};
  QImage GridBackground;  // the plot with its grid and no curve
  int readoutSlot = -1;   // the slot the read-out shows; a full draw brings it up to date too
  // Working storage of the curve, kept so a draw allocates nothing.
  ResponseRow sum{};
  std::vector<SplinePoint> points;
  std::vector<BezierSegment> segments;
};

extern GraphView graphView;

enum GridMode { GridCreate = 0, GridResize = 1, GridRestore = 2 };

// Forgets the window's controls (the window is going).
void DetachGraph();

// GridCreate and GridResize draw a new grid of the plot's size (GridCreate also makes the axis
// labels); GridRestore puts the background back on the plot.
void DrawGrid(int mode);
void PlaceAxisLabels(int mode);

// band AllGraphBands: loads (from the image's view) and draws every band of the channel; 0..16: recomputes that slot
// only and shows its read-out. Does nothing while the binding refreshes the panel, for a band past 20 or for a channel
// without a graph.
void DrawGraph(const ParamImage& image, int band, int channel);

// The drawing shared by the window's plot and the printed sheet, in plot units (a w x h plot with
// its top left corner at the painter's origin):
// the black plot with its grid: a line for every whole dB (every third brighter, the ends and 0 dB
// brightest) and the decade and in-between frequencies;
void PaintGrid(QPainter& painter, int w, int h);
// the summed response as a smooth curve through its points (CurvePoints) in the colour (ARGB).
void PaintCurve(QPainter& painter, std::span<const SplinePoint> points, std::uint32_t colour,
                std::vector<BezierSegment>& segments);

// The gain a gain label stands at (label 0 at the bottom).
int GainLabelValue(int label);

// The path of a cardinal spline through the points.
void AppendCurve(QPainterPath& path, std::span<const SplinePoint> points, std::vector<BezierSegment>& segments);

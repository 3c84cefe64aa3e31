/*
 * Paints the equaliser plot. DrawGraph drives each draw: it loads the channel's slots and restores
 * the cached grid picture onto the plot's canvas, which wipes the previous curve. It then
 * recomputes the requested slot responses, moves the handles and the read-out, sums the slot rows
 * into view.sum and strokes the sum as a cardinal spline. Only DrawGrid with GridCreate or
 * GridResize builds view.GridBackground and places the axis labels (GridCreate also creates them),
 * so one of those modes must run before a restore shows a grid. PaintGrid and PaintCurve need only
 * a painter and a size.
 */
#include "graph_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "decimal_format.h"
#include "graph_bands.h"
#include "graph_geometry.h"
#include "image.h"
#include "label.h"
#include "ui_text.h"

namespace {

const QColor GridBright(0, 200, 0);
const QColor GridMedium(0, 103, 51);
const QColor GridDim(0, 18, 9);

// The bright vertical lines mark the decades; the medium ones mark the other whole multiples
// between 20 Hz and 20 kHz.
constexpr double MediumFrequencyLines[] = {20,  30,  40,  50,   60,   70,   80,   90,   200,  300,  400,  500,  600,
                                           700, 800, 900, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 20000};
constexpr double BrightFrequencyLines[] = {100, 1000, 10000};

constexpr int FirstFrequencyLabelNumber = 11;  // the frequency labels are EQLabelX11 .. EQLabelX20

int PlotWidth(const GraphView& view) { return view.Image1 ? view.Image1->width() : 0; }
int PlotHeight(const GraphView& view) { return view.Image1 ? view.Image1->height() : 0; }
int RoundToInt(double value) { return static_cast<int>(RoundHalfEven(value)); }

void HorizontalLine(QPainter& painter, const QColor& colour, double gain, int w, int h) {
  painter.setPen(QPen(colour, 1));
  const int y = RoundToInt(GainToY(gain, h));
  painter.drawLine(0, y, w, y);
}

void VerticalLine(QPainter& painter, const QColor& colour, int x, int h) {
  painter.setPen(QPen(colour, 1));
  painter.drawLine(x, 0, x, h);
}

// The grid on a new picture of the plot's size.
QImage GridPicture(const GraphView& view) {
  const int w = PlotWidth(view), h = PlotHeight(view);
  const qreal ratio = view.Image1->devicePixelRatioF();
  // The image is scaled by the device pixel ratio so that it stays sharp. It is at least 1 x 1 so
  // that a plot with no size still gives a valid image.
  QImage picture(QSize(std::max(w, 1), std::max(h, 1)) * ratio, QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  QPainter painter(&picture);
  PaintGrid(painter, w, h);
  return picture;
}

// The panel becomes the label's Qt parent and so deletes it; the label is bold white on a
// transparent ground, sized to its caption.
Label* NewAxisLabel(const GraphView& view, const QString& name, const QString& caption) {
  auto* label = new Label(caption, view.AdvPanel1);
  label->setObjectName(name);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->SetFontColor(Qt::white);
  label->SetTransparent(true);
  label->adjustSize();
  label->show();
  return label;
}

Image* HandleOfSlot(const GraphView& view, const GraphState& graph, int slot) {
  const BandCode code = graph.GraphBands[static_cast<std::size_t>(slot)].code;
  // A band uses its own slot's handle. Codes 100..199 map to the high-pass handle and 200..299 to
  // the low-pass one, so a high-pass filter in slot 5 with code 102 uses handle 15. Any other code
  // gets no handle.
  const int handle = code < 100 ? slot : code < 200 ? HighPassHandle : code < 300 ? LowPassHandle : -1;
  return handle < 0 ? nullptr : view.GraphHandles[static_cast<std::size_t>(handle)];
}

void ShowHandles(const GraphView& view, int bands, int filters) {
  for (int i = 0; i < GraphSlotCount; ++i) {
    Image* handle = view.GraphHandles[static_cast<std::size_t>(i)];
    if (!handle) continue;
    // Example: 4 bands and 1 filter show handles 0..3 and 15; handle 16 needs a second filter.
    const bool shown = i < HighPassHandle ? i < bands : i == HighPassHandle ? filters >= 1 : filters >= 2;
    handle->setVisible(shown);
  }
}

void PlaceHandle(Image& handle, const GraphBand& slot, int w, int h) {
  // Both coordinates are offset by half the handle's height, so that the handle is centred on its
  // point.
  const int half = handle.height() / 2;
  handle.move(RoundToInt(FreqToX(slot.frequency, w) - half), RoundToInt(GainToY(slot.gain, h) - half));
}

// In the language shown, as the axis and the edits word their units.
QString ReadoutText(const GraphBand& slot) {
  const std::string frequency = FormatDecimals(slot.frequency, 2);
  std::string text;
  // The bare codes 100 and 200 are filters that are off. Any other code from 100 up is a filter
  // and shows only its frequency; a band shows its gain, Q and frequency.
  if (slot.code == 100 || slot.code == 200)
    text = UiText("Panel", "OFF");
  else if (slot.code >= 100)
    text = FillText(UiText("Panel", "%1Hz"), {frequency});
  else
    text = FillText(UiText("Panel", "%1dB\nQ:%2\n%3Hz"),
                    {FormatDecimals(slot.gain, 1), FormatDecimals(slot.q, 2), frequency});
  return QString::fromStdString(text);
}

// The read-out sits under a raised band's handle and over a lowered one's, under a filter's handle;
// it is kept inside the plot so it is never cut off at an edge.
void ShowReadout(GraphView& view, const GraphState& graph, int slot) {
  Label* readout = view.EQlabel;
  Image* handle = HandleOfSlot(view, graph, slot);
  if (!readout || !handle) return;
  const GraphBand& band = graph.GraphBands[static_cast<std::size_t>(slot)];
  const QString text = ReadoutText(band);
  if (readout->Caption() != text) {
    readout->SetCaption(text);
    readout->adjustSize();
  }
  int left = handle->x() + handle->width() / 2 - readout->width() / 2;
  // A filter's read-out overlaps the bottom of its handle by 5 pixels. A band with a gain of 0 or
  // more puts the read-out below its handle, and a cut band puts it above with a 1-pixel gap.
  int top = band.code >= 100 ? handle->y() + handle->height() - 5
            : band.gain >= 0 ? handle->y() + handle->height()
                             : handle->y() - readout->height() - 1;
  if (const QWidget* area = readout->parentWidget()) {
    // The std::max keeps the upper bound at 0 or more, which std::clamp needs, when the read-out
    // is larger than its area; the read-out then sits at 0.
    left = std::clamp(left, 0, std::max(0, area->width() - readout->width()));
    top = std::clamp(top, 0, std::max(0, area->height() - readout->height()));
  }
  if (readout->pos() != QPoint(left, top)) readout->move(left, top);
  readout->show();
  view.readoutSlot = slot;
}

void DrawCurve(GraphView& view, std::uint32_t colour) {
  Image* plot = view.Image1;
  QPixmap& canvas = plot->Canvas();
  if (canvas.isNull()) return;
  // The points are built at the canvas's pixel ratio into view.points, reusing its storage.
  CurvePoints(view.sum, PlotWidth(view), PlotHeight(view), canvas.devicePixelRatio(), view.points);
  QPainter painter(&canvas);
  PaintCurve(painter, view.points, colour, view.segments);
}

}  // namespace

void PaintGrid(QPainter& painter, int w, int h) {
  // The save and restore leave the caller's painter settings as they were.
  painter.save();
  painter.fillRect(QRect(0, 0, std::max(w, 1), std::max(h, 1)), Qt::black);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Each whole dB gets a line: -7 is dim, -6 is medium as a multiple of 3, and the bottom, 0 and
  // top lines are bright.
  for (int d = static_cast<int>(GraphBottomGain); d <= static_cast<int>(GraphTopGain); ++d) {
    const bool bright = d == GraphBottomGain || d == 0 || d == GraphTopGain;
    HorizontalLine(painter, d % 3 != 0 ? GridDim : bright ? GridBright : GridMedium, d, w, h);
  }
  VerticalLine(painter, GridBright, 0, h);
  for (double f : BrightFrequencyLines) VerticalLine(painter, GridBright, RoundToInt(FreqToX(f, w)), h);
  VerticalLine(painter, GridBright, w - 1, h);
  for (double f : MediumFrequencyLines) VerticalLine(painter, GridMedium, RoundToInt(FreqToX(f, w)), h);
  HorizontalLine(painter, GridBright, GraphTopGain, w, h);
  HorizontalLine(painter, GridBright, GraphBottomGain, w, h);
  painter.restore();
}

void PaintCurve(QPainter& painter, std::span<const SplinePoint> points, std::uint32_t colour,
                std::vector<BezierSegment>& segments) {
  QPainterPath path;
  AppendCurve(path, points, segments);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  QPen pen(QColor::fromRgba(colour), CurvePenWidth);
  // Flat caps end the stroke exactly at the first and last points, and round joins avoid spikes at
  // sharp bends.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  painter.restore();
}

// The labels stand 6 dB apart from the bottom: with the bottom at -24 dB, label 2 stands at -12
// dB.
int GainLabelValue(int label) { return static_cast<int>(GraphBottomGain) + GainStepsPerLabel * label; }

std::string GainAxisCaption(int label) {
  return FillText(UiText("Panel", "%1dB"), {std::to_string(GainLabelValue(label))});
}

std::string FrequencyAxisCaption(const FrequencyLabel& label) { return UiText("Panel", label.caption); }

void CaptionAxisLabels(GraphView& view) {
  const auto recaption = [](Label* label, const std::string& caption) {
    if (!label) return;
    label->SetCaption(QString::fromStdString(caption));
    label->adjustSize();
  };
  // Missing labels are skipped. The placing runs with GridResize, so no label is created, but the
  // new widths are centred again.
  for (int i = 0; i < GainLabelCount; ++i) recaption(view.GainLabels[static_cast<std::size_t>(i)], GainAxisCaption(i));
  for (int i = 0; i < FrequencyLabelCount; ++i)
    recaption(view.FrequencyLabels[static_cast<std::size_t>(i)], FrequencyAxisCaption(FrequencyAxisLabels[i]));
  PlaceAxisLabels(view, GridResize);
}

void DrawGrid(GraphView& view, int mode) {
  Image* plot = view.Image1;
  if (!plot) return;
  // Source composition replaces every pixel, old curve included. A canvas of another size or pixel
  // ratio is replaced by the background outright.
  if (mode == GridRestore) {
    QPixmap& canvas = plot->Canvas();
    if (canvas.size() == view.GridBackground.size() &&
        canvas.devicePixelRatio() == view.GridBackground.devicePixelRatio()) {
      QPainter painter(&canvas);
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.drawImage(0, 0, view.GridBackground);
    } else {
      canvas = QPixmap::fromImage(view.GridBackground);
    }
    plot->update();
    return;
  }
  // The other modes rebuild the background, place the labels again and set the background as the
  // plot's picture.
  view.GridBackground = GridPicture(view);
  PlaceAxisLabels(view, mode);
  plot->SetPicture(QPixmap::fromImage(view.GridBackground));
}

void PlaceAxisLabels(GraphView& view, int mode) {
  const QWidget* area = view.AdvPanel2;
  if (!area || !view.AdvPanel1) return;
  const int w = PlotWidth(view), h = PlotHeight(view);
  for (int i = 0; i < GainLabelCount; ++i) {
    Label*& label = view.GainLabels[static_cast<std::size_t>(i)];
    const int gain = GainLabelValue(i);
    if (!label) {
      // Labels are created only in GridCreate; in the other modes a missing label is skipped.
      if (mode != GridCreate) continue;
      label = NewAxisLabel(view, QStringLiteral("EQLabelY%1").arg(i), QString::fromStdString(GainAxisCaption(i)));
      label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Each gain label is placed left of the plot area with a 2-pixel gap and centred on its gain
    // line. The area's position converts the plot's y into the panel's coordinates.
    label->move(area->x() - label->width() - 2, RoundToInt(GainToY(gain, h)) + area->y() - label->height() / 2);
  }
  for (int i = 0; i < FrequencyLabelCount; ++i) {
    Label*& label = view.FrequencyLabels[static_cast<std::size_t>(i)];
    const FrequencyLabel& entry = FrequencyAxisLabels[i];
    if (!label) {
      if (mode != GridCreate) continue;
      label = NewAxisLabel(view, QStringLiteral("EQLabelX%1").arg(FirstFrequencyLabelNumber + i),
                           QString::fromStdString(FrequencyAxisCaption(entry)));
    }
    // Each frequency label is centred on its frequency's x, just below the plot's bottom edge.
    label->move(RoundToInt(FreqToX(entry.frequency, w)) + area->x() - label->width() / 2, area->y() + h);
  }
}

void DrawGraph(GraphView& view, GraphState& graph, const ParamImage& image, const ControlTable& controls, int band,
               int channel) {
  // band must lie in 0..AllGraphBands, and the channel must be an equaliser channel with a graph.
  if (band < 0 || band > AllGraphBands || channel < 0 || channel >= EqChannelCount) return;
  if (!view.Image1 || !HasGraph(channel)) return;
  const std::optional<LoadedBands> loaded = LoadGraphBands(graph, image, controls, band, channel);
  if (!loaded) return;
  if (band == AllGraphBands) ShowHandles(view, loaded->bands, loaded->filters);
  graph.LastGraphSlot = loaded->LastSlot();
  // Restoring the grid first erases the previous curve before the new one is painted.
  DrawGrid(view, GridRestore);
  const int w = PlotWidth(view), h = PlotHeight(view);
  for (int i = 0; i <= graph.LastGraphSlot; ++i) {
    // A single-band draw recomputes only that slot; the other slots keep the rows from earlier
    // draws, and the sum still uses them.
    if (band != AllGraphBands && i != band) continue;
    ComputeSlotResponse(graph, i);
    const GraphBand& slot = graph.GraphBands[static_cast<std::size_t>(i)];
    // No handle is moved while a handle drag is in progress.
    if (Image* handle = HandleOfSlot(view, graph, i); handle && !graph.HandleDragging) PlaceHandle(*handle, slot, w, h);
  }
  // A full draw (after a download, say) also brings the read-out's values up to date.
  const int readout = band == AllGraphBands ? view.readoutSlot : band;
  // A read-out slot of -1, or one past the last slot in use, is not shown.
  if (readout >= 0 && readout <= graph.LastGraphSlot) ShowReadout(view, graph, readout);
  SumSlotResponses(graph, graph.LastGraphSlot, view.sum);
  DrawCurve(view, graph.CurveColour);
  view.Image1->update();
}

void AppendCurve(QPainterPath& path, std::span<const SplinePoint> points, std::vector<BezierSegment>& segments) {
  if (points.empty()) return;
  // The segments vector is refilled in place. The path starts at the first point and adds one
  // cubic per segment.
  CardinalSplineSegments(points, CurveTension, segments);
  path.moveTo(points.front().x, points.front().y);
  for (const BezierSegment& s : segments)
    path.cubicTo(s.control1.x, s.control1.y, s.control2.x, s.control2.y, s.end.x, s.end.y);
}

#include "graph_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "binding_state.h"
#include "decimal_format.h"
#include "graph_bands.h"
#include "graph_geometry.h"
#include "image.h"
#include "label.h"
#include "ui_text.h"

GraphView graphView;

namespace {

const QColor GridBright(0, 200, 0);
const QColor GridMedium(0, 103, 51);
const QColor GridDim(0, 18, 9);

constexpr double MediumFrequencyLines[] = {20,  30,  40,  50,   60,   70,   80,   90,   200,  300,  400,  500,  600,
                                           700, 800, 900, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 20000};
constexpr double BrightFrequencyLines[] = {100, 1000, 10000};

constexpr int FirstFrequencyLabelNumber = 11;  // the frequency labels are EQLabelX11 .. EQLabelX20

int PlotWidth() { return graphView.Image1 ? graphView.Image1->width() : 0; }
int PlotHeight() { return graphView.Image1 ? graphView.Image1->height() : 0; }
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
QImage GridPicture() {
  const int w = PlotWidth(), h = PlotHeight();
  const qreal ratio = graphView.Image1->devicePixelRatioF();
  QImage picture(QSize(std::max(w, 1), std::max(h, 1)) * ratio, QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  QPainter painter(&picture);
  PaintGrid(painter, w, h);
  return picture;
}

Label* NewAxisLabel(const QString& name, const QString& caption) {
  auto* label = new Label(caption, graphView.AdvPanel1);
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

Image* HandleOfSlot(int slot) {
  const BandCode code = graphState.GraphBands[static_cast<std::size_t>(slot)].code;
  const int handle = code < 100 ? slot : code < 200 ? HighPassHandle : code < 300 ? LowPassHandle : -1;
  return handle < 0 ? nullptr : graphView.GraphHandles[static_cast<std::size_t>(handle)];
}

void ShowHandles(int bands, int filters) {
  for (int i = 0; i < GraphSlotCount; ++i) {
    Image* handle = graphView.GraphHandles[static_cast<std::size_t>(i)];
    if (!handle) continue;
    const bool shown = i < HighPassHandle ? i < bands : i == HighPassHandle ? filters >= 1 : filters >= 2;
    handle->setVisible(shown);
  }
}

void PlaceHandle(Image& handle, const GraphBand& slot, int w, int h) {
  const int half = handle.height() / 2;
  handle.move(RoundToInt(FreqToX(slot.frequency, w) - half), RoundToInt(GainToY(slot.gain, h) - half));
}

// In the language shown, as the axis and the edits word their units.
QString ReadoutText(const GraphBand& slot) {
  const std::string frequency = FormatDecimals(slot.frequency, 2);
  std::string text;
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
void ShowReadout(int slot) {
  Label* readout = graphView.EQlabel;
  Image* handle = HandleOfSlot(slot);
  if (!readout || !handle) return;
  const GraphBand& band = graphState.GraphBands[static_cast<std::size_t>(slot)];
  const QString text = ReadoutText(band);
  if (readout->Caption() != text) {
    readout->SetCaption(text);
    readout->adjustSize();
  }
  int left = handle->x() + handle->width() / 2 - readout->width() / 2;
  int top = band.code >= 100 ? handle->y() + handle->height() - 5
            : band.gain >= 0 ? handle->y() + handle->height()
                             : handle->y() - readout->height() - 1;
  if (const QWidget* area = readout->parentWidget()) {
    left = std::clamp(left, 0, std::max(0, area->width() - readout->width()));
    top = std::clamp(top, 0, std::max(0, area->height() - readout->height()));
  }
  if (readout->pos() != QPoint(left, top)) readout->move(left, top);
  readout->show();
  graphView.readoutSlot = slot;
}

void DrawCurve() {
  Image* plot = graphView.Image1;
  QPixmap& canvas = plot->Canvas();
  if (canvas.isNull()) return;
  CurvePoints(graphView.sum, PlotWidth(), PlotHeight(), canvas.devicePixelRatio(), graphView.points);
  QPainter painter(&canvas);
  PaintCurve(painter, graphView.points, graphState.CurveColour, graphView.segments);
}

}  // namespace

void DetachGraph() { graphView = {}; }

void PaintGrid(QPainter& painter, int w, int h) {
  painter.save();
  painter.fillRect(QRect(0, 0, std::max(w, 1), std::max(h, 1)), Qt::black);
  painter.setRenderHint(QPainter::Antialiasing, false);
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
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  painter.restore();
}

int GainLabelValue(int label) { return static_cast<int>(GraphBottomGain) + GainStepsPerLabel * label; }

std::string GainAxisCaption(int label) {
  return FillText(UiText("Panel", "%1dB"), {std::to_string(GainLabelValue(label))});
}

std::string FrequencyAxisCaption(const FrequencyLabel& label) { return UiText("Panel", label.caption); }

void CaptionAxisLabels() {
  const auto recaption = [](Label* label, const std::string& caption) {
    if (!label) return;
    label->SetCaption(QString::fromStdString(caption));
    label->adjustSize();
  };
  for (int i = 0; i < GainLabelCount; ++i)
    recaption(graphView.GainLabels[static_cast<std::size_t>(i)], GainAxisCaption(i));
  for (int i = 0; i < FrequencyLabelCount; ++i)
    recaption(graphView.FrequencyLabels[static_cast<std::size_t>(i)], FrequencyAxisCaption(FrequencyAxisLabels[i]));
  PlaceAxisLabels(GridResize);
}

void DrawGrid(int mode) {
  Image* plot = graphView.Image1;
  if (!plot) return;
  if (mode == GridRestore) {
    QPixmap& canvas = plot->Canvas();
    if (canvas.size() == graphView.GridBackground.size() &&
        canvas.devicePixelRatio() == graphView.GridBackground.devicePixelRatio()) {
      QPainter painter(&canvas);
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.drawImage(0, 0, graphView.GridBackground);
    } else {
      canvas = QPixmap::fromImage(graphView.GridBackground);
    }
    plot->update();
    return;
  }
  graphView.GridBackground = GridPicture();
  PlaceAxisLabels(mode);
  plot->SetPicture(QPixmap::fromImage(graphView.GridBackground));
}

void PlaceAxisLabels(int mode) {
  const QWidget* area = graphView.AdvPanel2;
  if (!area || !graphView.AdvPanel1) return;
  const int w = PlotWidth(), h = PlotHeight();
  for (int i = 0; i < GainLabelCount; ++i) {
    Label*& label = graphView.GainLabels[static_cast<std::size_t>(i)];
    const int gain = GainLabelValue(i);
    if (!label) {
      if (mode != GridCreate) continue;
      label = NewAxisLabel(QStringLiteral("EQLabelY%1").arg(i), QString::fromStdString(GainAxisCaption(i)));
      label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    label->move(area->x() - label->width() - 2, RoundToInt(GainToY(gain, h)) + area->y() - label->height() / 2);
  }
  for (int i = 0; i < FrequencyLabelCount; ++i) {
    Label*& label = graphView.FrequencyLabels[static_cast<std::size_t>(i)];
    const FrequencyLabel& entry = FrequencyAxisLabels[i];
    if (!label) {
      if (mode != GridCreate) continue;
      label = NewAxisLabel(QStringLiteral("EQLabelX%1").arg(FirstFrequencyLabelNumber + i),
                           QString::fromStdString(FrequencyAxisCaption(entry)));
    }
    label->move(RoundToInt(FreqToX(entry.frequency, w)) + area->x() - label->width() / 2, area->y() + h);
  }
}

void DrawGraph(const ParamImage& image, int band, int channel) {
  if (band < 0 || band > AllGraphBands || bindingState.BindingBusy || channel < 0 || channel >= EqChannelCount) return;
  if (!graphView.Image1 || !HasGraph(channel)) return;
  const int r = LoadGraphBands(image, band, channel);
  const int bands = r % 100 + 1, filters = r / 100;
  if (band == AllGraphBands) ShowHandles(bands, filters);
  graphState.LastGraphSlot = bands - 1 + filters;
  DrawGrid(GridRestore);
  const int w = PlotWidth(), h = PlotHeight();
  for (int i = 0; i <= graphState.LastGraphSlot; ++i) {
    if (band != AllGraphBands && i != band) continue;
    ComputeSlotResponse(i);
    const GraphBand& slot = graphState.GraphBands[static_cast<std::size_t>(i)];
    if (Image* handle = HandleOfSlot(i); handle && !graphState.HandleDragging) PlaceHandle(*handle, slot, w, h);
  }
  // A full draw (after a download, say) also brings the read-out's values up to date.
  const int readout = band == AllGraphBands ? graphView.readoutSlot : band;
  if (readout >= 0 && readout <= graphState.LastGraphSlot) ShowReadout(readout);
  SumSlotResponses(graphState.LastGraphSlot, graphView.sum);
  DrawCurve();
  graphView.Image1->update();
}

void AppendCurve(QPainterPath& path, std::span<const SplinePoint> points, std::vector<BezierSegment>& segments) {
  if (points.empty()) return;
  CardinalSplineSegments(points, CurveTension, segments);
  path.moveTo(points.front().x, points.front().y);
  for (const BezierSegment& s : segments)
    path.cubicTo(s.control1.x, s.control1.y, s.control2.x, s.control2.y, s.end.x, s.end.y);
}

#include "printed_sheet.h"

#include <QDate>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <initializer_list>
#include <cstdio>
#include <optional>
#include <vector>

#include "control_table.h"
#include "graph_bands.h"
#include "graph_drawing.h"
#include "graph_geometry.h"
#include "panel_tables.h"
#include "settings_sheet.h"
#include "ui_text.h"

namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr double PageMargin = 15;     // mm, every side
constexpr double GraphHeight = 58;    // mm, the plot
constexpr double GainAxisWidth = 11;  // mm left of the plot for the gain labels
constexpr double SectionGap = 4;      // mm before a section's heading
constexpr double ColumnGap = 6;       // mm between the two halves of a settings table
constexpr double RowSpacing = 1.3;    // a table row's height in lines of its font
// The plot is drawn in the window's units at this size and scaled onto the page.
constexpr int PlotWidth = 1078;
constexpr int PlotHeight = 297;
constexpr double TitleSize = 16, HeadingSize = 12, TextSize = 8.5, AxisSize = 6.5;  // points
constexpr int PrintResolution = 600;                                                // dpi of the PDF's coordinates
// Latin text in DejaVu Sans; Chinese falls back to WenQuanYi Micro Hei, both embedded. (Text set in
// the CJK font alone loses its digits when the PDF is searched or copied from.) The PDF's text layer
// gives each glyph the lowest character the font maps to it: fonts that draw a Kangxi radical
// (U+2F00..) with the glyph of its ideograph, as Noto Sans CJK does, turn 音 into ⾳ there, so
// searching and copying Chinese words from the sheet would fail; WenQuanYi Micro Hei has no radicals.
constexpr const char* SheetFontFamilies[] = {"DejaVu Sans", "WenQuanYi Micro Hei"};
constexpr int SingBank = 0, DiscoBank = 1;
constexpr int ReverbChannel = 4;
constexpr char SheetTitle[] = UI_TEXT_NOOP("Panel", "Settings sheet");
constexpr char ProgramName[] = "dsp-panel";

// One page: a channel with a graph, the bank it shows (Music prints each bank on its own page; the
// outputs list their Disco copies beside the rest) and a channel printed as a table beside it.
struct SheetGroup {
  int channel;
  int bank;
  bool bankPage;
  int tableChannel;
};
constexpr SheetGroup Groups[SheetPageCount] = {
    {0, SingBank, true, -1},
    {0, DiscoBank, true, -1},
    {1, SingBank, false, -1},
    {2, SingBank, false, -1},
    {3, SingBank, false, ReverbChannel},
    {5, SingBank, false, -1},
    {7, SingBank, false, -1},
    {6, SingBank, false, -1},
    {8, SingBank, false, -1},
};

int ViewChannel(int channel) { return channel == 2 ? 1 : channel; }

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A text of the sheet in the language chosen, its marks filled in.
QString Said(const char* text, std::initializer_list<std::string> args = {}) {
  return Text(FillText(UiText("Panel", text), args));
}

using Row = std::vector<std::string>;

std::string CellValue(const SheetSource& source, int channel, int column) {
  return CellValueText(MakeAddress(channel, column),
                       source.table[static_cast<std::size_t>(channel)][static_cast<std::size_t>(column)]);
}

// The device columns of a channel's filter settings (frequency, type, slope, Q), in both banks.
std::vector<int> FilterColumns(int channel) {
  std::vector<int> columns;
  for (int handle : {HighPassHandle, LowPassHandle})
    if (const FilterRule* rule = FilterOfHandle(ViewChannel(channel), handle))
      for (int slot : {rule->frequencySlot, rule->typeSlot, rule->slopeSlot, rule->qSlot})
        for (int bank : {SingBank, DiscoBank})
          if (slot >= 0) columns.push_back(BankSlot(channel, slot, bank));
  return columns;
}

// Name and value rows of a channel's cells that are not band fields: its filters, or the rest.
std::vector<Row> SettingRows(const SheetSource& source, const SheetGroup& group, int channel, bool filters) {
  const std::vector<int> filterColumns = FilterColumns(channel);
  std::vector<Row> rows;
  for (int column = 0; column <= ModeLastColumn(channel); ++column) {
    const CellNameParts parts = NameParts(MakeAddress(channel, column));
    const bool isFilter = std::find(filterColumns.begin(), filterColumns.end(), column) != filterColumns.end();
    if (!parts.shown || parts.band >= 0 || isFilter != filters) continue;
    if (group.bankPage && parts.bank.empty() != (group.bank == SingBank)) continue;
    const std::string name = parts.bank.empty() || group.bankPage ? parts.control : parts.bank + ", " + parts.control;
    rows.push_back({name, CellValue(source, channel, column)});
  }
  return rows;
}

// One row per band: its number, type, frequency, gain and the Q its type uses.
std::vector<Row> BandRows(const SheetSource& source, const SheetGroup& group) {
  const int c = group.channel;
  std::vector<Row> rows;
  for (int band = 0; band < EqBandCount[static_cast<std::size_t>(c)]; ++band) {
    const auto column = [&](int role) { return BankSlot(c, BandFieldSlot(c, band, role), group.bank); };
    const bool peaking = source.table[static_cast<std::size_t>(c)][static_cast<std::size_t>(column(0))] == 0;
    rows.push_back({std::to_string(band + 1), CellValue(source, c, column(0)), CellValue(source, c, column(1)),
                    CellValue(source, c, column(2)), CellValue(source, c, column(peaking ? 3 : 4))});
  }
  return rows;
}

std::string GroupHeading(const SheetGroup& group) {
  std::string heading = NameParts(MakeAddress(group.channel, 0)).page;
  if (group.bankPage)
    heading +=
        ", " + UiText("Panel", BottomBarRows()[SingDiscoRow].buttons[static_cast<std::size_t>(group.bank)].caption);
  return heading;
}

class SheetPainter {
 public:
  SheetPainter(QPagedPaintDevice& device, const SheetSource& source)
      : device_(device), source_(source), painter_(&device), date_(QDate::currentDate().toString(Qt::ISODate)) {
    unit_ = device.logicalDpiY() / MillimetresPerInch;
    const QRect page = painter_.viewport();
    left_ = PageMargin * unit_;
    right_ = page.width() - PageMargin * unit_;
  }

  void Paint() {
    for (int i = 0; i < SheetPageCount; ++i) {
      if (i > 0) device_.newPage();
      y_ = PageMargin * unit_;
      if (i == 0) TitleBlock();
      Group(Groups[i], i);
    }
  }

 private:
  QFont Font(double points, bool bold = false) const {
    QFont font;
    QStringList families;
    for (const char* family : SheetFontFamilies) families << QString::fromLatin1(family);
    font.setFamilies(families);
    font.setStyleStrategy(QFont::PreferNoShaping);  // no ligatures: "Effect" stays searchable
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
  }

  double LineHeight(const QFont& font) const { return QFontMetricsF(font, &device_).height(); }

  void Line(const QString& text, const QFont& font, double x = -1) {
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    const double h = LineHeight(font);
    painter_.drawText(QRectF(x < 0 ? left_ : x, y_, right_ - left_, h), Qt::AlignLeft | Qt::AlignVCenter, text);
    y_ += h;
  }

  void TitleBlock() {
    Line(Said(SheetTitle), Font(TitleSize, true));
    const QFont font = Font(TextSize + 1);
    Line(Said(UI_TEXT_NOOP("Panel", "Settings of: %1"), {source_.origin}), font);
    Line(Said(UI_TEXT_NOOP("Panel", "Date: %1"), {date_.toStdString()}), font);
    if (!source_.identity.empty()) Line(Said(UI_TEXT_NOOP("Panel", "Device identity: %1"), {source_.identity}), font);
    Line(Said(UI_TEXT_NOOP("Panel", "Program: %1 %2"), {ProgramName, source_.version}), font);
    y_ += SectionGap * unit_;
  }

  void Group(const SheetGroup& group, int index) {
    const QFont heading = Font(HeadingSize, true);
    painter_.setFont(Font(TextSize));
    painter_.setPen(Qt::black);
    painter_.drawText(
        QRectF(left_, y_, right_ - left_, LineHeight(heading)), Qt::AlignRight | Qt::AlignVCenter,
        Said(UI_TEXT_NOOP("Panel", "%1 · %2 · page %3 of %4"),
             {source_.origin, date_.toStdString(), std::to_string(index + 1), std::to_string(SheetPageCount)}));
    Line(Text(GroupHeading(group)), heading);
    painter_.setPen(QPen(Qt::black, unit_ / 4));
    painter_.drawLine(QPointF(left_, y_), QPointF(right_, y_));
    y_ += SectionGap * unit_ / 2;
    Graph(group);
    Section(Said(UI_TEXT_NOOP("Panel", "Equaliser")));
    Row header{UiText("Panel", "band")};
    for (int role = 0; role <= 3; ++role)
      header.push_back(UiText("Panel", BandFields[static_cast<std::size_t>(role)].name));
    Table(header, BandRows(source_, group), {0.1, 0.2, 0.25, 0.2, 0.25});
    if (const std::vector<Row> filters = SettingRows(source_, group, group.channel, true); !filters.empty()) {
      Section(Said(UI_TEXT_NOOP("Panel", "Filters")));
      Table({}, filters, {0.6, 0.4});
    }
    Settings(Said(UI_TEXT_NOOP("Panel", "Settings")), SettingRows(source_, group, group.channel, false));
    if (group.tableChannel >= 0) {
      const SheetGroup table{group.tableChannel, SingBank, false, -1};
      Settings(Text(NameParts(MakeAddress(table.channel, 0)).page), SettingRows(source_, table, table.channel, false));
    }
  }

  void Section(const QString& title) {
    y_ += SectionGap * unit_;
    Line(title, Font(TextSize + 1.5, true));
  }

  // Name and value rows in two halves side by side.
  void Settings(const QString& title, const std::vector<Row>& rows) {
    if (rows.empty()) return;
    Section(title);
    const std::size_t half = (rows.size() + 1) / 2;
    const double top = y_, width = (right_ - left_ - ColumnGap * unit_) / 2;
    const double end =
        TableAt(left_, width, {}, {rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(half)}, {0.62, 0.38});
    y_ = top;
    TableAt(left_ + width + ColumnGap * unit_, width, {},
            {rows.begin() + static_cast<std::ptrdiff_t>(half), rows.end()}, {0.62, 0.38});
    y_ = end;
  }

  void Table(const Row& header, const std::vector<Row>& rows, const std::vector<double>& widths) {
    y_ = TableAt(left_, right_ - left_, header, rows, widths);
  }

  // A table whose columns take the fractions of the width; a header row in bold. Returns its bottom.
  double TableAt(double x, double width, const Row& header, const std::vector<Row>& rows,
                 const std::vector<double>& widths) {
    const QFont plain = Font(TextSize), bold = Font(TextSize, true);
    const double h = LineHeight(plain) * RowSpacing;
    const auto paintRow = [&](const Row& row, const QFont& font) {
      painter_.setFont(font);
      painter_.setPen(Qt::black);
      double cx = x;
      for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i) {
        painter_.drawText(QRectF(cx, y_, widths[i] * width, h), Qt::AlignLeft | Qt::AlignVCenter, Text(row[i]));
        cx += widths[i] * width;
      }
      y_ += h;
      painter_.setPen(QPen(Qt::lightGray, unit_ / 6));
      painter_.drawLine(QPointF(x, y_), QPointF(x + width, y_));
    };
    if (!header.empty()) paintRow(header, bold);
    for (const Row& row : rows) paintRow(row, plain);
    return y_;
  }

  // The channel's curve on the window's grid, with the window's axis labels.
  void Graph(const SheetGroup& group) {
    const QFont axis = Font(AxisSize, true);
    const double labelHeight = LineHeight(axis);
    const QRectF plot(left_ + GainAxisWidth * unit_, y_ + labelHeight / 2, right_ - left_ - GainAxisWidth * unit_,
                      GraphHeight * unit_);
    painter_.save();
    painter_.translate(plot.topLeft());
    painter_.scale(plot.width() / PlotWidth, plot.height() / PlotHeight);
    painter_.setClipRect(QRect(0, 0, PlotWidth, PlotHeight));  // as the window's plot picture ends there
    PaintGrid(painter_, PlotWidth, PlotHeight);
    PaintCurve(painter_, CurveOf(group), CurveColourOf(group.channel, group.channel == 2), segments_);
    painter_.restore();
    painter_.setFont(axis);
    painter_.setPen(Qt::black);
    const double sx = plot.width() / PlotWidth, sy = plot.height() / PlotHeight;
    for (int i = 0; i < GainLabelCount; ++i) {
      const double gy = plot.top() + GainToY(GainLabelValue(i), PlotHeight) * sy;
      painter_.drawText(QRectF(left_, gy - labelHeight / 2, GainAxisWidth * unit_ - unit_, labelHeight),
                        Qt::AlignRight | Qt::AlignVCenter, Text(GainAxisCaption(i)));
    }
    for (const FrequencyLabel& label : FrequencyAxisLabels) {
      const double fx = plot.left() + FreqToX(label.frequency, PlotWidth) * sx;
      painter_.drawText(QRectF(fx - GainAxisWidth * unit_, plot.bottom(), 2 * GainAxisWidth * unit_, labelHeight),
                        Qt::AlignHCenter | Qt::AlignTop, Text(FrequencyAxisCaption(label)));
    }
    y_ = plot.bottom() + labelHeight;
  }

  // The curve's points as the window computes them for the same settings.
  const std::vector<SplinePoint>& CurveOf(const SheetGroup& group) {
    image_.DeviceTable = source_.table;
    image_.MicGroupB = group.channel == 2 ? 1 : 0;
    RebuildView(image_, group.bank);
    // Paper has no controls to bind the bands to.
    static const ControlTable noControls{};
    const std::optional<LoadedBands> loaded =
        LoadGraphBands(graph_, image_, noControls, AllGraphBands, ViewChannel(group.channel));
    const int last = loaded ? loaded->LastSlot() : -1;
    for (int i = 0; i <= last; ++i) ComputeSlotResponse(graph_, i);
    SumSlotResponses(graph_, last, sum_);
    CurvePoints(sum_, PlotWidth, PlotHeight, 1.0, points_);
    return points_;
  }

  QPagedPaintDevice& device_;
  const SheetSource& source_;
  QPainter painter_;
  QString date_;
  double unit_ = 1;  // device units per millimetre
  double left_ = 0, right_ = 0, y_ = 0;
  GraphState graph_;  // the sheet's own, never the window's
  ResponseRow sum_{};
  ParamImage image_;  // the source's values, as the view of the group drawn shows them
  std::vector<SplinePoint> points_;
  std::vector<BezierSegment> segments_;
};

}  // namespace

DeviceTableCells TableOfContent(const ModeFileContent& content) {
  DeviceTableCells table{};
  for (const ModeValue& value : content.values)
    if (value.channel() >= 0 && value.channel() <= ModeFileLastChannel && value.column() < DeviceColumns)
      table[static_cast<std::size_t>(value.channel())][static_cast<std::size_t>(value.column())] = value.value;
  return table;
}

void PaintSettingsSheet(QPagedPaintDevice& device, const SheetSource& source) { SheetPainter(device, source).Paint(); }

std::string WriteSettingsSheetPdf(const std::string& file, const SheetSource& source) {
  std::optional<QGuiApplication> app;
  static int argc = 1;
  static char name[] = "dsp-modefile";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) {
    // The command line has no window: draw off screen whatever the session.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own remarks (an unset runtime folder, say) speak with the command's voice too.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
      std::fprintf(stderr, "%s: %s\n", name, qPrintable(message));
    });
    app.emplace(argc, argv);
  }
  QSaveFile out(QString::fromStdString(file));
  const auto failure = [&out, &file] {
    return FillText(UiText("Panel", "%1: cannot write (%2)"), {file, out.errorString().toStdString()});
  };
  if (!out.open(QIODevice::WriteOnly)) return failure();
  {
    QPdfWriter writer(&out);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setResolution(PrintResolution);
    writer.setTitle(Said(UI_TEXT_NOOP("Panel", "%1: %2"), {UiText("Panel", SheetTitle), source.origin}));
    writer.setCreator(QString::fromLatin1(ProgramName) + QStringLiteral(" ") + QString::fromStdString(source.version));
    PaintSettingsSheet(writer, source);
  }
  if (!out.commit()) return failure();
  return {};
}

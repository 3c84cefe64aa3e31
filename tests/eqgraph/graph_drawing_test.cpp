// The graph on the real window: which handles each page shows, where the handles and the read-out
// sit, a few pixels of the plot, and nothing drawn during a refresh.

#include <QImage>
#include <functional>

#include "bmp_button.h"
#include "graph_drawing.h"
#include "graph_geometry.h"
#include "image.h"
#include "label.h"
#include "panel_fixture.h"
#include "panel_tables.h"

namespace {

class GraphDrawingTest : public PanelTest {
 protected:
  void ShowPage(int page) { C<BmpButton>(Pages[page].button)->Click(); }
  Image* Handle(int i) { return State().graphView.GraphHandles[i]; }
  QPoint Centre(Image* handle) { return handle->pos() + QPoint(handle->width() / 2, handle->height() / 2); }
  QImage Plot() { return State().graphView.Image1->Picture().toImage(); }
  int W() { return State().graphView.Image1->width(); }
  int H() { return State().graphView.Image1->height(); }
  int X(double frequency) { return static_cast<int>(std::nearbyint(FreqToX(frequency, W()))); }
  int Y(double gain) { return static_cast<int>(std::nearbyint(GainToY(gain, H()))); }
};

TEST_F(GraphDrawingTest, EachPageShowsOneHandlePerBandAndFilter) {
  struct Case {
    int page, bands;
    bool highPass, lowPass;
    int lastSlot;
  } cases[] = {{0, 10, false, false, 9}, {1, 15, true, false, 15}, {2, 3, true, true, 4}, {3, 5, true, false, 5},
               {4, 5, true, false, 5},   {5, 3, true, true, 4},    {6, 5, true, false, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    ShowPage(c.page);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(Handle(i)->isVisible(), i < c.bands) << i;
    EXPECT_EQ(Handle(HighPassHandle)->isVisible(), c.highPass);
    EXPECT_EQ(Handle(LowPassHandle)->isVisible(), c.lowPass);
    EXPECT_EQ(State().graph.LastGraphSlot, c.lastSlot);
  }
}

TEST_F(GraphDrawingTest, TheDesignSizePlotHasItsGridAndCurve) {
  ShowPage(0);  // every Music band flat: the curve lies on the 0 dB line
  ASSERT_EQ(W(), 1078);
  ASSERT_EQ(H(), 297);
  const QImage plot = Plot();
  const int x = 300;  // no vertical line here
  EXPECT_EQ(plot.pixelColor(x, Y(-3)), QColor(0, 103, 51));
  EXPECT_EQ(plot.pixelColor(x, Y(-1)), QColor(0, 18, 9));
  EXPECT_EQ(plot.pixelColor(x, Y(-24)), QColor(0, 200, 0));
  EXPECT_EQ(plot.pixelColor(X(1000), Y(-10.5)), QColor(0, 200, 0));
  EXPECT_EQ(plot.pixelColor(X(500), Y(-10.5)), QColor(0, 103, 51));
  EXPECT_EQ(plot.pixelColor(X(1000) + 3, Y(-10.5)), QColor(Qt::black));
  EXPECT_GT(plot.pixelColor(x, 98).blue(), 200);  // the curve's colour (0, 204, 255) at 0 dB, y = 98.67
  EXPECT_EQ(plot.pixelColor(x, 95), QColor(Qt::black));
  // Axis labels beside and below the plot.
  EXPECT_EQ(form->findChild<Label*>(QStringLiteral("EQLabelY4"))->Caption(), QStringLiteral("0dB"));
  EXPECT_EQ(form->findChild<Label*>(QStringLiteral("EQLabelX16"))->Caption(), QStringLiteral("1KHz"));
}

TEST_F(GraphDrawingTest, APeakOf12dBAt1kHzReachesTheTopLine) {
  for (auto [slot, value] : {std::pair{4, 0}, {5, 204}, {6, 180}, {7, 16}}) session.image.ViewTable[0][slot] = value;
  ShowPage(0);
  const QImage plot = Plot();
  EXPECT_GT(plot.pixelColor(X(1000), 0).blue(), 150);
  EXPECT_EQ(Centre(Handle(0)), QPoint(X(1000), 0));
}

TEST_F(GraphDrawingTest, TheReadoutSitsUnderARaisedBandAndOverALoweredOne) {
  ShowPage(0);
  auto* readout = State().graphView.EQlabel;
  session.image.ViewTable[0][5] = 204;  // 1000 Hz
  session.image.ViewTable[0][6] = 120;  // 0 dB
  session.image.ViewTable[0][7] = 16;   // Q 1.00
  form->DrawGraph(0, 0);
  EXPECT_EQ(readout->Caption(), QStringLiteral("0.0dB\nQ:1.00\n1000.00Hz"));
  EXPECT_EQ(readout->y(), Handle(0)->y() + Handle(0)->height());
  EXPECT_EQ(readout->x() + readout->width() / 2, Handle(0)->x() + Handle(0)->width() / 2);
  session.image.ViewTable[0][6] = 103;  // -3.4 dB
  form->DrawGraph(0, 0);
  EXPECT_TRUE(readout->Caption().startsWith(QStringLiteral("-3.4dB")));
  EXPECT_EQ(readout->y(), Handle(0)->y() - readout->height() - 1);
  // A full draw, as after a download, shows the selected band's new values.
  session.image.ViewTable[0][6] = 125;
  form->DrawGraph(AllGraphBands, 0);
  EXPECT_TRUE(readout->Caption().startsWith(QStringLiteral("1.0dB")));
  EXPECT_EQ(readout->y(), Handle(0)->y() + Handle(0)->height());
  // At the plot's right edge the read-out stays whole.
  session.image.ViewTable[0][5] = 361;
  form->DrawGraph(0, 0);
  EXPECT_EQ(readout->x() + readout->width(), State().graphView.AdvPanel2->width());
}

TEST_F(GraphDrawingTest, FilterHandlesAtTheirOffPositions) {
  session.image.ViewTable[1][0] = 0;  // the MIC high-pass off
  ShowPage(1);
  form->DrawGraph(15, 1);
  EXPECT_EQ(State().graphView.EQlabel->Caption(), QStringLiteral("OFF"));
  EXPECT_EQ(Centre(Handle(HighPassHandle)), QPoint(X(19.0), Y(0)));
  for (float gain : State().graph.GraphBands[15].row) ASSERT_EQ(gain, 0.0f);

  session.image.ViewTable[3][5] = 194;  // the echo low-pass off, at 20 600 Hz
  ShowPage(2);
  form->DrawGraph(4, 3);
  EXPECT_EQ(State().graphView.EQlabel->Caption(), QStringLiteral("OFF"));
  EXPECT_EQ(Centre(Handle(LowPassHandle)).x(), X(20600));
  session.image.ViewTable[3][5] = 0;  // at 500 Hz
  form->DrawGraph(4, 3);
  EXPECT_EQ(Centre(Handle(LowPassHandle)).x(), X(500));
  EXPECT_EQ(State().graphView.EQlabel->Caption(), QStringLiteral("500.00Hz"));
}

TEST_F(GraphDrawingTest, NothingIsDrawnWhileThePanelIsRefreshed) {
  ShowPage(0);
  const QImage before = Plot();
  const QPoint handle = Handle(0)->pos();
  session.image.ViewTable[0][6] = 180;
  State().panel.binding.BindingBusy = true;
  form->DrawGraph(AllGraphBands, 0);
  EXPECT_EQ(Plot(), before);
  EXPECT_EQ(Handle(0)->pos(), handle);
  State().panel.binding.BindingBusy = false;
  form->DrawGraph(AllGraphBands, 0);
  EXPECT_NE(Plot(), before);
}

// However resizes and page switches interleave (the graph panel is hidden on the System page, and is
// laid out anew only when it shows again), the grid, the axis labels, the handles and the curve match
// the plot's size on the next channel page.
TEST_F(GraphDrawingTest, TheGraphFollowsThePlotsSizeWhateverPageWasOnShowAtTheResize) {
  const QSize design = form->size(), large = design + QSize(100, 50), larger = design + QSize(260, 120);
  const auto page = [this](int p) { return [this, p] { ShowPage(p); }; };
  const auto size = [this](QSize s) { return [this, s] { form->resize(s); }; };
  const struct {
    const char* name;
    std::vector<std::function<void()>> steps;
  } cases[] = {
      {"resized on System", {page(SystemPage), size(large), page(1)}},
      {"resized on a channel page", {page(1), size(large)}},
      {"resized twice on System", {page(SystemPage), size(large), size(larger), page(5)}},
      {"back to the design size on System", {page(3), size(large), page(SystemPage), size(design), page(0)}},
      {"System again between resizes",
       {page(SystemPage), size(large), page(2), page(SystemPage), size(larger), page(6)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form->resize(design);
    ShowPage(0);
    QCoreApplication::processEvents();
    for (const auto& step : c.steps) {
      step();
      QCoreApplication::processEvents();
    }
    const qreal ratio = State().graphView.Image1->devicePixelRatioF();
    EXPECT_EQ(State().graphView.Image1->Picture().deviceIndependentSize().toSize(), QSize(W(), H()));
    EXPECT_EQ(State().graphView.GridBackground.size(), QSize(W(), H()) * ratio);
    EXPECT_EQ(Plot().pixelColor(QPoint(W() - 1, Y(-10.5)) * ratio), QColor(0, 200, 0));  // the right edge line
    const QWidget* area = State().graphView.AdvPanel2;
    const auto* kHz = form->findChild<Label*>(QStringLiteral("EQLabelX16"));
    const auto* zero = form->findChild<Label*>(QStringLiteral("EQLabelY4"));
    EXPECT_EQ(kHz->x(), X(1000) + area->x() - kHz->width() / 2);
    EXPECT_EQ(kHz->y(), area->y() + H());
    EXPECT_EQ(zero->y(), Y(0) + area->y() - zero->height() / 2);
    for (int i = 0; i <= State().graph.LastGraphSlot; ++i) {
      const GraphBand& slot = State().graph.GraphBands[static_cast<std::size_t>(i)];
      Image* handle = Handle(slot.code < 100 ? i : slot.code < 200 ? HighPassHandle : LowPassHandle);
      EXPECT_EQ(Centre(handle), QPoint(X(slot.frequency), Y(slot.gain))) << i;
    }
  }
  EXPECT_GT(W(), 1078);
}

TEST_F(GraphDrawingTest, ATinyWindowDrawsInsideItsPlot) {
  for (QSize size : {QSize(60, 40), QSize(1, 1)}) {
    form->resize(size);
    QCoreApplication::processEvents();
    for (int page = 0; page < 7; ++page) {
      ShowPage(page);
      form->DrawGraph(0, ChannelOf(State().panel.binding.CurrentPageAddress));
    }
    EXPECT_FALSE(State().graphView.Image1->Picture().isNull());
    const QWidget* area = State().graphView.AdvPanel2;
    EXPECT_TRUE(area->rect().contains(State().graphView.EQlabel->geometry()) ||
                State().graphView.EQlabel->width() > area->width());
  }
}

// Run under a scale factor of 2 (a test of its own in the test list): the plot is drawn at the
// screen's density, its grid lines on whole device pixels.
TEST_F(GraphDrawingTest, HighDensityPlotIsDrawnAtTheScreensRatio) {
  if (form->devicePixelRatioF() < 2) GTEST_SKIP() << "runs with QT_SCALE_FACTOR=2";
  ShowPage(0);
  const QPixmap& picture = State().graphView.Image1->Picture();
  EXPECT_EQ(picture.devicePixelRatio(), 2.0);
  EXPECT_EQ(picture.size(), State().graphView.Image1->size() * 2);
  const QImage plot = picture.toImage();
  EXPECT_EQ(plot.pixelColor(600, 2 * Y(-3)), QColor(0, 103, 51));
}

}  // namespace

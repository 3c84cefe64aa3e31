// The graph's handles dragged with the mouse, as the window system delivers the events (the pressed
// handle holds on to the pointer): what is stored, shown and sent, the pins and limits, the Q drag,
// the locked Music page, and the timer's follow-up draw.

#include <QCoreApplication>
#include <QImage>
#include <QTimer>

#include "bmp_button.h"
#include "control_lookup.h"
#include "edit.h"
#include "graph_drawing.h"
#include "graph_geometry.h"
#include "image.h"
#include "label.h"
#include "panel_fixture.h"
#include "panel_refresh.h"
#include "panel_tables.h"
#include "status_pane.h"
#include "value_scales.h"

namespace {

constexpr ParamAddress MicBand4 = 0x0100 + 4 + 5 * 3;  // its type; +1 frequency, +2 gain, +3 Q
constexpr ParamAddress MicBlock = 0x0102;

class GraphHandlersTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    window = form->windowHandle();
  }
  void ShowPage(int page) { C<BmpButton>(Pages[page].button)->Click(); }
  Image* Handle(int i) { return State().graphView.GraphHandles[i]; }
  QPoint At(QWidget* w, QPoint local) { return w->mapTo(form.get(), local); }
  // A press in the middle of a handle; the pointer's moves are then relative to that point.
  void Press(Image* handle, Qt::MouseButton button = Qt::LeftButton) {
    pointer = At(handle, QPoint(handle->width() / 2, handle->height() / 2));
    QTest::mousePress(window, button, {}, pointer);
  }
  // Pointer positions stay inside the window, as a real pointer's do.
  void MoveToX(int x) { MoveBy(x - pointer.x(), 0); }
  void MoveBy(int dx, int dy) {
    pointer += QPoint(dx, dy);
    QTest::mouseMove(window, pointer);
  }
  void Release(Qt::MouseButton button = Qt::LeftButton) { QTest::mouseRelease(window, button, {}, pointer); }
  // The band writes of MIC band 4 among the frames sent; a repeat of the last write counts once
  // (the queue sends its last write a second time).
  std::vector<Sent> Band4Writes() {
    std::vector<Sent> band;
    for (const Sent& s : Sends())
      if (s.address == MicBlock && !s.values.empty() && s.values[0] == 3 && (band.empty() || band.back() != s))
        band.push_back(s);
    return band;
  }
  // Moves the pointer right a pixel at a time until the band's frequency has moved a step.
  void DragOneFrequencyStep() {
    const int from = View(MicBand4 + 1);
    for (int i = 0; i < 10 && View(MicBand4 + 1) == from; ++i) MoveBy(1, 0);
    ASSERT_EQ(View(MicBand4 + 1), from + 1);
  }
  int X(double frequency) {
    return static_cast<int>(std::nearbyint(FreqToX(frequency, State().graphView.Image1->width())));
  }
  int CentreX(Image* handle) { return handle->x() + handle->width() / 2; }
  // Moves the pointer sideways until the pressed handle's centre sits at the frequency. The first
  // move may be short: a filter handle pressed at its off position first snaps to the 19.5 Hz edge
  // and then follows the pointer from there.
  void MoveCentreTo(Image* handle, double frequency) {
    for (int i = 0; i < 2 && CentreX(handle) != X(frequency); ++i) MoveBy(X(frequency) - CentreX(handle), 0);
  }

  QWindow* window = nullptr;
  QPoint pointer;
};

TEST_F(GraphHandlersTest, OneFrequencyStepSendsTheBandOnce) {
  ShowPage(1);
  Sends();
  const int gain = View(MicBand4 + 2);
  Press(Handle(3));
  EXPECT_EQ(State().panel.binding.CurrentEdit,
            PrimaryAs<Edit>(State().panel.table, MicBand4 + 2));  // the wheel now steps the gain
  EXPECT_EQ(Handle(3)->cursor().shape(), Qt::CrossCursor);
  DragOneFrequencyStep();
  const std::vector<Sent> sent = Band4Writes();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].values[2], View(MicBand4 + 1));
  EXPECT_EQ(View(MicBand4 + 2), gain);
  EXPECT_EQ(PrimaryAs<Edit>(State().panel.table, MicBand4 + 1)->Text().toStdString(),
            FrequencyScale[View(MicBand4 + 1)]);
  Release();
  EXPECT_FALSE(Handle(3)->testAttribute(Qt::WA_SetCursor));
}

TEST_F(GraphHandlersTest, ADiagonalMoveSendsTheBandOnceWithBothFields) {
  ShowPage(1);
  Sends();
  const int frequency = View(MicBand4 + 1), gain = View(MicBand4 + 2);
  Press(Handle(3));
  MoveBy(12, 20);
  const std::vector<Sent> sent = Band4Writes();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_GT(View(MicBand4 + 1), frequency);
  EXPECT_LT(View(MicBand4 + 2), gain);
  EXPECT_EQ(sent[0].values[2], View(MicBand4 + 1));
  EXPECT_EQ(sent[0].values[3], View(MicBand4 + 2));
  Release();
}

TEST_F(GraphHandlersTest, ABandStopsAtThePlotsLimits) {
  ShowPage(1);
  Press(Handle(3));
  MoveBy(0, -pointer.y() + 2);
  MoveToX(form->width() - 2);
  EXPECT_EQ(View(MicBand4 + 1), 361);
  EXPECT_EQ(PrimaryAs<Edit>(State().panel.table, MicBand4 + 2)->Text(), QStringLiteral("12.0"));
  EXPECT_EQ(CentreX(Handle(3)), X(20600));
  EXPECT_EQ(Handle(3)->y() + Handle(3)->height() / 2, 0);
  MoveToX(2);
  EXPECT_EQ(CentreX(Handle(3)), X(19.5));
  EXPECT_EQ(View(MicBand4 + 1), 0);  // 20 Hz: the scale's first step
  Release();
}

TEST_F(GraphHandlersTest, FilterHandlesStopAtTheirPinsAndWriteTheirPanesCounting) {
  ShowPage(1);
  const int top = Handle(HighPassHandle)->y();
  Press(Handle(HighPassHandle));
  MoveBy(600, 40);
  EXPECT_EQ(Handle(HighPassHandle)->y(), top);  // sideways only
  EXPECT_EQ(CentreX(Handle(HighPassHandle)), X(309));
  EXPECT_EQ(View(0x0100), 143);
  EXPECT_EQ(ReadoutAs<StatusPane>(State().panel.table, 0x0100)->Caption(), QStringLiteral("303.0Hz"));
  Release();

  ShowPage(2);
  Press(Handle(LowPassHandle));
  MoveToX(form->width() - 2);
  EXPECT_EQ(View(0x0305), 194);  // off
  MoveToX(2);
  EXPECT_EQ(View(0x0305), 0);
  EXPECT_EQ(CentreX(Handle(LowPassHandle)), X(500));
  Release();

  // The Echo high-pass moves freely up to 2000 Hz and stops there.
  Press(Handle(HighPassHandle));
  MoveCentreTo(Handle(HighPassHandle), 1000);
  EXPECT_EQ(View(0x0304), 204);
  MoveToX(form->width() - 2);
  EXPECT_EQ(CentreX(Handle(HighPassHandle)), X(2000));
  EXPECT_EQ(View(0x0304), 240);
  EXPECT_EQ(ReadoutAs<StatusPane>(State().panel.table, 0x0304)->Caption(), QStringLiteral("1960.0Hz"));
  Release();
}

// The filters of the output pages: each handle writes its own slot, shown in its own pane, stops at
// 309 Hz, and stays still while the device is in Auto. Every pane takes the frequency step as it is
// (only the Echo low-pass pane counts from 500 Hz).
TEST_F(GraphHandlersTest, OutputFilterHandlesWriteTheirOwnSlotAndStopAt309Hz) {
  constexpr int FreeStep = 132, PinnedStep = 143;  // 250 Hz, and the step of 309 Hz
  const struct {
    int page;
    int handle;
    ParamAddress address;
    const char* pane;
    int graphSlot;
    float drawnAtPin;  // a high-pass slot draws the step below the one it holds
  } cases[] = {
      {MainPage, HighPassHandle, 0x0510, "MainMusHPFrePane", 5, 303.0f},
      {CenterPage, HighPassHandle, 0x0710, "CenterMusHPFrePane", 5, 303.0f},
      {SurPage, HighPassHandle, 0x0810, "SurMusHPFrePane", 5, 303.0f},
      {SubPage, HighPassHandle, 0x060A, "SubMusHPFrePane", 3, 303.0f},
      {SubPage, LowPassHandle, 0x0610, "SubMusLPFrePane", 4, 309.0f},
  };
  session.image.DeviceTable[6][16] = 300;  // the SUB low-pass high up, as a device has it, off the high-pass handle
  RefreshPanel(State().panel, 6);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pane);
    ShowPage(c.page);
    Sends();
    Image* handle = Handle(c.handle);
    const int top = handle->y();
    Press(handle);
    EXPECT_EQ(State().graphView.readoutSlot, c.graphSlot);
    MoveBy(0, 30);
    MoveCentreTo(handle, 250);
    EXPECT_EQ(handle->y(), top);
    EXPECT_EQ(View(c.address), FreeStep);
    EXPECT_EQ(C<StatusPane>(c.pane)->Caption(),
              QString::fromStdString(ValueKindText(ValueKind::HighPass, FreeStep).value()));
    const std::vector<int> written = WritesTo(c.address, Sends());
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back(), FreeStep);
    MoveToX(form->width() - 2);
    EXPECT_EQ(CentreX(handle), X(309));
    EXPECT_EQ(View(c.address), PinnedStep);
    EXPECT_EQ(C<StatusPane>(c.pane)->Caption(), QStringLiteral("303.0Hz"));
    EXPECT_EQ(WritesTo(c.address, Sends()), std::vector<int>{PinnedStep});
    Release();
    form->Graph().OnGraphFollowTick();
    EXPECT_FLOAT_EQ(State().graph.GraphBands[static_cast<std::size_t>(c.graphSlot)].frequency, c.drawnAtPin);

    session.image.ViewTable[0][0] = 0;  // Auto
    const QPoint at = handle->pos();
    Press(handle);
    MoveBy(-60, 0);
    Release();
    EXPECT_EQ(handle->pos(), at);
    EXPECT_EQ(View(c.address), PinnedStep);
    EXPECT_TRUE(Sends().empty());
    session.image.ViewTable[0][0] = 1;
  }
}

TEST_F(GraphHandlersTest, TheRightButtonStepsTheQSidewaysOnTheHandleAndOverThePlot) {
  ShowPage(1);
  const int q = View(MicBand4 + 3);
  Press(Handle(3), Qt::RightButton);
  EXPECT_EQ(State().panel.binding.CurrentEdit, PrimaryAs<Edit>(State().panel.table, MicBand4 + 3));
  MoveBy(1, 0);
  EXPECT_EQ(View(MicBand4 + 3), q + 1);
  MoveBy(1, 0);
  EXPECT_EQ(View(MicBand4 + 3), q + 2);
  MoveBy(-1, 0);
  EXPECT_EQ(View(MicBand4 + 3), q + 1);
  // Off the handle, over the plot: its first step compares the plot's coordinates. Upwards, as the
  // graph's timer may draw the read-out below the handle at any time, and a move over it does nothing.
  MoveBy(0, -40);
  const int over = View(MicBand4 + 3);
  MoveBy(2, 0);
  EXPECT_EQ(View(MicBand4 + 3), over);
  MoveBy(1, 0);
  EXPECT_EQ(View(MicBand4 + 3), over + 1);
  EXPECT_FALSE(State().graph.HandleDragging);  // so the timer draws the new Q while the button is held
  Release(Qt::RightButton);
  EXPECT_FALSE(State().graph.QDragMode);
  EXPECT_EQ(State().panel.binding.CurrentEdit, PrimaryAs<Edit>(State().panel.table, MicBand4 + 2));
}

TEST_F(GraphHandlersTest, TheMusicPageInAutoIgnoresTheHandles) {
  session.image.ViewTable[0][0] = 0;
  ShowPage(0);
  State().panel.binding.CurrentEdit = nullptr;
  Sends();
  const QPoint at = Handle(2)->pos();
  Press(Handle(2));
  MoveBy(40, 30);
  Release();
  EXPECT_EQ(State().panel.binding.CurrentEdit, nullptr);
  EXPECT_EQ(Handle(2)->pos(), at);
  EXPECT_TRUE(Sends().empty());
}

TEST_F(GraphHandlersTest, ADragStartsFromThePressedBandsOwnValues) {
  ShowPage(1);
  const int from = View(MicBand4 + 1);
  Press(Handle(3));
  DragOneFrequencyStep();
  Release();
  // The band goes back by its edit; the same drag again must reach the device again.
  auto* edit = PrimaryAs<Edit>(State().panel.table, MicBand4 + 1);
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_Down);
  ASSERT_EQ(View(MicBand4 + 1), from);
  form->Graph().OnGraphFollowTick();
  Sends();
  Press(Handle(3));
  DragOneFrequencyStep();
  EXPECT_EQ(Band4Writes().size(), 1u);
  Release();
}

TEST_F(GraphHandlersTest, TheTimerDrawsTheLastChangeOfThePageOnShowAfterRelease) {
  ShowPage(1);
  const auto changeBand5 = [this] {
    session.image.ViewTable[1][4 + 5 * 4 + 2] = 150;  // MIC band 5 at +6 dB
    State().panel.binding.LastChangedAddress = MicBand4 + 5 + 2;
    State().panel.binding.LastChangedValue = 150;
  };
  Press(Handle(0));
  changeBand5();
  form->Graph().OnGraphFollowTick();
  EXPECT_NE(State().graph.DrawnAddress, MicBand4 + 5 + 2);  // nothing while a handle is held
  Release();
  changeBand5();  // the release made band 1's gain edit current, a change of its own
  form->Graph().OnGraphFollowTick();
  EXPECT_FLOAT_EQ(State().graph.GraphBands[4].gain, 6.0f);
  EXPECT_TRUE(State().graphView.EQlabel->Caption().startsWith(QStringLiteral("6.0dB")));

  // A change on another channel (the common band editor follows the last change anywhere) leaves
  // the graph of the page on show alone.
  ShowPage(0);
  State().panel.binding.LastChangedAddress = MicBand4 + 2;
  State().panel.binding.LastChangedValue = 170;
  form->Graph().OnGraphFollowTick();
  EXPECT_EQ(State().graph.LastGraphSlot, 9);
  EXPECT_EQ(State().graph.GraphBands[3].gainControl, C<Edit>("MusGainEdit4"));
}

// An unchanged panel lets the graph timer sleep: it runs from a change made anywhere on the panel
// (here a band edit's key) and stops once that change is drawn, one tick later.
TEST_F(GraphHandlersTest, TheFollowUpTimerRunsFromAChangeUntilTheGraphHasCaughtUp) {
  ShowPage(1);
  auto* timer = form->findChild<QTimer*>(QStringLiteral("Timer1"));
  ASSERT_NE(timer, nullptr);
  form->Graph().OnGraphFollowTick();
  EXPECT_FALSE(timer->isActive()) << "nothing changed: the timer sleeps";
  auto* edit = PrimaryAs<Edit>(State().panel.table, MicBand4 + 2);
  QTest::mouseClick(edit, Qt::LeftButton);
  form->Graph().OnGraphFollowTick();
  QTest::keyClick(edit, Qt::Key_Up);
  ASSERT_EQ(State().panel.binding.LastChangedAddress, MicBand4 + 2);
  EXPECT_TRUE(timer->isActive()) << "the change started the follow-up draw";
  form->Graph().OnGraphFollowTick();
  EXPECT_EQ(State().graph.DrawnAddress, MicBand4 + 2);
  EXPECT_EQ(State().graph.DrawnValue, View(MicBand4 + 2));
  EXPECT_FALSE(timer->isActive());

  // While a handle is held the timer keeps running; the release draws and it stops.
  Press(Handle(3));
  DragOneFrequencyStep();
  form->Graph().OnGraphFollowTick();
  EXPECT_TRUE(timer->isActive());
  Release();
  QCoreApplication::processEvents();  // the gesture's end
  EXPECT_FALSE(timer->isActive());
}

}  // namespace

// The main window's shell: its frame and size, the start-up sequence, moving, maximising,
// minimising and closing, page switching and the plot surface.

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bmp_button.h"
#include "device_session.h"
#include "image.h"
#include "link_session.h"
#include "link_texts.h"
#include "main_window.h"
#include "memory_port.h"
#include "mode_folders.h"
#include "page_control.h"
#include "scripted_dialogs.h"
#include "send_state.h"
#include "startup_state.h"
#include "track_bar.h"

namespace {

class WindowShellTest : public ::testing::Test {
 protected:
  void Show() {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }
  void Click(const char* button) { form.Control<BmpButton>(button)->Click(); }
  int PageOnShow() { return form.Control<PageControl>("FormPageItem")->ActivePageIndex(); }
  QTimer* GraphTimer() { return form.findChild<QTimer*>(QStringLiteral("Timer1")); }

  DeviceSession session;
  MainWindow form{session};
};

TEST_F(WindowShellTest, IsABorderlessWindowWithA1131By659ClientInsideA2PixelBorder) {
  EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(form.size(), QSize(1131 + 4, 659 + 4));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Zadav Udedaz Evavozazad Ov"));
  Show();
  const auto onForm = [this](const char* name) {
    const QWidget* region = form.Control<QWidget>(name);
    return QRect(region->mapTo(&form, QPoint(0, 0)), region->size());
  };
  EXPECT_EQ(onForm("TopTileGrop"), QRect(2, 2 + 22, 1131, 26));
  EXPECT_EQ(onForm("RzGroupBox2").topLeft(), QPoint(2, 2 + 48));
  EXPECT_EQ(onForm("AdvPanel1"), QRect(2, 2 + 295, 1131, 659 - 295));
  EXPECT_EQ(onForm("Image2"), QRect(2, 2, 1131, 28));
  const QImage picture = form.grab().toImage();
  EXPECT_EQ(picture.pixelColor(0, 300), picture.pixelColor(1, 300));   // the border
  EXPECT_EQ(picture.pixelColor(300, 2 + 48 + 1), QColor(0, 51, 153));  // bare background above the pages
}

TEST_F(WindowShellTest, StartsCentredOnTheScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(form.geometry().center(), screen.center());
}

TEST_F(WindowShellTest, TheFirstShowRunsTheStartUpStepsInOrder) {
  // At creation the plot already has its surface.
  EXPECT_EQ(form.Control<Image>("Image1")->Picture().size(), form.Control<Image>("Image1")->size());
  EXPECT_EQ(PageOnShow(), 1);  // the design's page
  EXPECT_FALSE(GraphTimer()->isActive());
  form.show();
  // The show starts the graph's timer, which stops by itself once the graph has caught up: on a slow
  // machine that can happen while the window is being exposed.
  EXPECT_TRUE(GraphTimer()->isActive());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // Connect was pressed: the port scan runs.
  EXPECT_TRUE(session.ScanRuns());
  EXPECT_EQ(session.texts.LinkLabel, "Equipment search...");
  EXPECT_TRUE(std::filesystem::is_directory(form.State().modeFolders.ModeFolder));
  EXPECT_EQ(PageOnShow(), 0);
  EXPECT_TRUE(form.Control<QWidget>("FormTabBtn1")->hasFocus());
  EXPECT_TRUE(form.State().startup.finished);

  // The sequence runs once only.
  session.link.Phase = SessionPhase::Idle;  // the scan has ended
  form.hide();
  form.show();
  EXPECT_FALSE(session.ScanRuns());
}

// A link host whose port list cannot be read: Connect at start-up raises what the list raised.
class FailingPortListHost : public LinkHost {
 public:
  explicit FailingPortListHost(std::function<void()> raise) : raise_(std::move(raise)) {}
  void SetTimer(LinkTimer, bool) override {}
  std::vector<std::string> ListPorts() override {
    raise_();
    return {};
  }
  std::string RefusalReason(const std::string&) override { return {}; }
  void UpdateStatusDialog(int, bool) override {}
  LinkWindow* Window() override { return nullptr; }
  void PostPrompt() override {}
  void WakeHold() override {}

 private:
  std::function<void()> raise_;
};

TEST_F(WindowShellTest, AFailingConnectAtStartUpIsShownWithItsReasonAndStartUpGoesOn) {
  const struct {
    const char* what;
    std::function<void()> raise;
    std::string reason;
  } cases[] = {
      {"a standard exception", [] { throw std::runtime_error("the port list is unreadable"); },
       "the port list is unreadable"},
      {"anything else thrown", [] { throw 7; }, "an unknown error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedDialogs shown;
    DeviceSession device;
    device.dialogs = &shown;
    FailingPortListHost host(c.raise);
    device.host = &host;
    MainWindow window(device);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(shown.shown.size(), 1u);
    EXPECT_EQ(shown.shown[0].caption, "Zadav Udedaz Evavozazad Ov");
    EXPECT_EQ(shown.shown[0].text,
              "The connection could not be started: " + c.reason + ".\nPress Connect to try again.");
    EXPECT_EQ(shown.shown[0].buttons, DialogButtons::Ok);
    // The steps after Connect still ran.
    EXPECT_TRUE(std::filesystem::is_directory(window.State().modeFolders.ModeFolder));
    EXPECT_EQ(window.Control<PageControl>("FormPageItem")->ActivePageIndex(), 0);
    EXPECT_TRUE(window.State().startup.finished);
    window.hide();
  }
}

TEST_F(WindowShellTest, MaximiseFillsTheScreensFreeAreaAndTheSecondPressRestores) {
  Show();
  const QRect normal = form.geometry();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  Click("RzBmpButton1");
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.isMaximized() && form.frameGeometry() == screen; }));
  // The regions follow, down to the least width their layout needs (the content scrolls on a screen
  // narrower than that).
  EXPECT_EQ(form.Control<QWidget>("AdvPanel1")->width(),
            std::max(form.width() - 4, form.Control<QWidget>("WindowSurface")->minimumWidth()));
  Click("RzBmpButton1");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isMaximized() && form.geometry() == normal; }));
}

TEST_F(WindowShellTest, MinimiseIsPostedAndTakesEffectAfterTheClick) {
  Show();
  Click("RzBmpButton2");
  EXPECT_FALSE(form.isMinimized());
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.isMinimized(); }));
}

TEST_F(WindowShellTest, CloseSaysGoodbyeWhenConnectedAndClosesTheWindow) {
  Show();
  MemoryPort port;
  port.Open("COM1");
  session.port = &port;
  session.send.LinkState = LinkState::Connected;
  Click("RzBmpButton3");
  ASSERT_EQ(port.writes.size(), 1u);
  EXPECT_EQ(port.writes[0], (std::vector<std::uint8_t>{0xFC, 0xB1, 0x06, 0xA7, 0x09, 0x30, 0xAA, 0x00, 0x37}));
  EXPECT_FALSE(form.isVisible());
}

TEST_F(WindowShellTest, DraggingTheTitleMovesTheWindowAndDraggingASliderMovesTheSlider) {
  Show();
  QWindow* window = form.windowHandle();
  const QPoint start = form.pos();
  QTest::mousePress(window, Qt::LeftButton, {}, QPoint(400, 10));  // on the title picture
  QTest::mouseMove(window, QPoint(460, 40));
  // The window followed the pointer, so the pointer is over the same point of the title again.
  QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(400, 10));
  EXPECT_EQ(form.pos(), start + QPoint(60, 30));

  form.Control<TrackBar>("SysMusMaxVolBar")->SetPosition(84);   // room for the master volume to rise
  auto* slider = form.Control<TrackBar>("SysMusNormalVolBar");  // on the page bar
  const QPoint moved = form.pos();
  const int before = slider->Position();
  const QPoint thumb = slider->mapTo(&form, QPoint(slider->width() / 2, slider->height() / 2));
  QTest::mousePress(window, Qt::LeftButton, {}, thumb);
  QTest::mouseMove(window, thumb + QPoint(30, 20));
  QTest::mouseRelease(window, Qt::LeftButton, {}, thumb + QPoint(30, 20));
  EXPECT_EQ(form.pos(), moved);
  EXPECT_NE(slider->Position(), before);
}

// A disabled control passes its press on to its parents; it must not reach the window as a press
// on its surface.
TEST_F(WindowShellTest, APressOnADisabledSliderDoesNotMoveTheWindow) {
  Show();
  QWindow* window = form.windowHandle();
  const QPoint start = form.pos();
  form.Control<QWidget>("TopTileGrop")->setEnabled(false);  // as while the lock panel shows
  auto* slider = form.Control<TrackBar>("SysMusNormalVolBar");
  const QPoint thumb = slider->mapTo(&form, QPoint(slider->width() / 2, slider->height() / 2));
  QTest::mousePress(window, Qt::LeftButton, {}, thumb);
  QTest::mouseMove(window, thumb + QPoint(30, 20));
  QTest::mouseRelease(window, Qt::LeftButton, {}, thumb + QPoint(30, 20));
  EXPECT_EQ(form.pos(), start);
}

TEST_F(WindowShellTest, APressOnAPanelDoesNotMoveTheWindow) {
  Show();
  QWindow* window = form.windowHandle();
  const QPoint start = form.pos();
  const QPoint panel = QPoint(600, 600);  // the graph panel's bottom bar, between its buttons
  QTest::mousePress(window, Qt::LeftButton, {}, panel);
  QTest::mouseMove(window, panel + QPoint(40, 0));
  QTest::mouseRelease(window, Qt::LeftButton, {}, panel + QPoint(40, 0));
  EXPECT_EQ(form.pos(), start);
}

TEST_F(WindowShellTest, PageButtonsShowTheirPageAndTheSystemPageHidesTheGraph) {
  Show();
  const char* buttons[] = {"FormTabBtn1", "FormTabBtn2", "FormTabBtn3", "FormTabBtn4",
                           "FormTabBtn5", "FormTabBtn6", "FormTabBtn7", "FormTabBtn8"};
  const bool singDisco[] = {true, false, false, true, true, true, true, false};
  for (int page = 0; page < 8; ++page) {
    SCOPED_TRACE(page);
    Click(buttons[page]);
    EXPECT_EQ(PageOnShow(), page);
    EXPECT_EQ(form.Control<QWidget>("AdvPanel1")->isVisible(), page != 7);
    EXPECT_EQ(form.Control<QWidget>("EQCotrolGrop")->isVisible(), page != 7);
    EXPECT_EQ(form.Control<QWidget>("SingleDiscoGrop")->isVisible(), singDisco[page]);
  }
}

// The window goes no smaller than its layout needs. Where the screen is smaller than that (as the
// tests' screen may be), the window may shrink to the screen's size, and its content keeps the size
// it needs and scrolls; at the size it needs nothing scrolls.
TEST_F(WindowShellTest, IsNoSmallerThanItsLayoutNeedsUnlessTheScreenIs) {
  Show();
  auto* content = form.Control<QWidget>("WindowSurface");
  auto* scroller = form.Control<QScrollArea>("WindowScroller");
  const auto scrolls = [scroller] {
    return scroller->horizontalScrollBar()->isVisible() || scroller->verticalScrollBar()->isVisible();
  };
  const QSize border(4, 4);
  const QSize needs = content->minimumSize();
  const QSize screen = form.screen()->availableGeometry().size();
  ASSERT_GT(needs.width(), 0);

  const QSize least = (needs + border).boundedTo(screen);
  form.resize(1, 1);
  QCoreApplication::processEvents();  // the scroll bars show or hide on a posted event
  EXPECT_EQ(form.size(), least);
  EXPECT_EQ(content->size(), needs);
  EXPECT_EQ(scrolls(), least != needs + border);

  form.resize(needs + border);
  QCoreApplication::processEvents();
  EXPECT_EQ(content->size(), needs);
  EXPECT_FALSE(scrolls());
}

TEST_F(WindowShellTest, AResizeGivesThePlotANewSurfaceOfItsNewSize) {
  Show();
  auto* plot = form.Control<Image>("Image1");
  EXPECT_EQ(plot->size(), QSize(1078, 297));
  form.resize(form.width() + 100, form.height() + 50);
  EXPECT_EQ(plot->size(), QSize(1178, 347));
  EXPECT_EQ(plot->Picture().size(), plot->size());
}

}  // namespace

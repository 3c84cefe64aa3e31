/*
 * Tests the Image and Label controls inside a shown top-level window, driving the mouse through
 * the window handle so each event reaches whichever child lies under the point. The Surface window
 * counts the presses that no child took, which tells whether a control kept a press or let it
 * through. Image is checked for keeping the mouse from press to release, for reporting resizes
 * even while hidden, and for sharing a picture with another Image; Label for taking clicks only
 * when it has a handler, and for filling its box when opaque.
 */
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "image.h"
#include "label.h"
#include "pictures.h"

namespace {

// A window that records the presses that reach it.
struct Surface : QWidget {
  // Runs only for presses that reach the window itself, so a count of zero means a child took
  // them.
  void mousePressEvent(QMouseEvent*) override { ++presses; }
  int presses = 0;
};

struct WindowWith : ::testing::Test {
  // The window must be exposed before mouse events sent to its QWindow are routed to the children;
  // the check is EXPECT rather than ASSERT because a constructor cannot return early.
  WindowWith() {
    surface.resize(200, 200);
    surface.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&surface));
  }
  // Events sent to the QWindow go through Qt's normal dispatch and land on the child under the
  // point, which is what the capture and pass-through tests need.
  QWindow* Window() { return surface.windowHandle(); }
  Surface surface;
};

TEST_F(WindowWith, AnImageKeepsTheMouseFromPressToReleaseAlsoOutsideItself) {
  auto* image = new Image(&surface);
  image->setGeometry(10, 10, 20, 20);
  image->show();
  std::vector<std::string> events;
  // Points arrive in the image's own coordinates: the image starts at x 10, so window x 15 is
  // reported as 5 and window x 150 as 140.
  image->OnMouseDown = [&](Image&, Qt::MouseButton b, QPoint at) {
    events.push_back("down " + std::to_string(at.x()) + (b == Qt::RightButton ? " right" : " left"));
  };
  image->OnMouseMove = [&](Image&, Qt::MouseButtons b, QPoint at) {
    events.push_back("move " + std::to_string(at.x()) + (b & Qt::RightButton ? " right" : ""));
  };
  image->OnMouseUp = [&](Image&, Qt::MouseButton, QPoint at) { events.push_back("up " + std::to_string(at.x())); };
  image->OnClick = [&](Image&) { events.push_back("click"); };

  QTest::mouseMove(Window(), QPoint(15, 15));  // moves without a button are reported too
  ASSERT_EQ(events, std::vector<std::string>{"move 5"});
  events.clear();
  QTest::mousePress(Window(), Qt::RightButton, {}, QPoint(15, 15));
  // The move and the release at 150,150 lie far outside the 20 by 20 image, yet both still reach
  // it while the right button is held, and the window sees no press.
  QTest::mouseMove(Window(), QPoint(150, 150));
  QTest::mouseRelease(Window(), Qt::RightButton, {}, QPoint(150, 150));
  EXPECT_EQ(events, (std::vector<std::string>{"down 5 right", "move 140 right", "up 140"}));
  EXPECT_EQ(surface.presses, 0);
}

// OnResize sees the new size; an image resized while its parent is hidden hears of it when it shows.
TEST_F(WindowWith, AnImageReportsItsNewSizeAlsoWhenResizedWhileHidden) {
  auto* holder = new QWidget(&surface);
  auto* image = new Image(holder);
  holder->show();
  std::vector<QSize> sizes;
  image->OnResize = [&](Image& sender) { sizes.push_back(sender.size()); };
  // A resize of a visible image reports the new size at once.
  image->resize(50, 40);
  EXPECT_EQ(sizes, (std::vector<QSize>{{50, 40}}));
  holder->hide();
  // The holder is hidden here, so this size is only reported once the holder is shown again, and
  // it is still the new size, 70 by 30.
  image->resize(70, 30);
  holder->show();
  EXPECT_EQ(sizes, (std::vector<QSize>{{50, 40}, {70, 30}}));
}

TEST_F(WindowWith, AnImageTakesItsPictureFromAnother) {
  Image on(&surface), shown(&surface);
  on.SetPicture(ModePicture(0, true));
  shown.SetPicture(ModePicture(0, false));
  shown.SetPicture(on.Picture());
  // An equal cache key means the second image now shows the very pixmap the first one holds.
  EXPECT_EQ(shown.Picture().cacheKey(), on.Picture().cacheKey());
}

TEST_F(WindowWith, ALabelWithAClickHandlerTakesThePressAPlainOneLetsItThrough) {
  auto* number = new Label(QStringLiteral("3"), &surface);
  number->setGeometry(10, 10, 30, 20);
  auto* caption = new Label(QStringLiteral("Ratio："), &surface);
  caption->setGeometry(10, 50, 60, 20);
  number->show();
  caption->show();
  int clicks = 0;
  number->OnClick = [&](Label& sender) {
    ++clicks;
    EXPECT_EQ(sender.Caption(), QStringLiteral("3"));
  };
  // Window point 20,20 falls inside the number's box (x 10 to 40, y 10 to 30), which has a handler
  // and so keeps the press.
  QTest::mouseClick(Window(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(surface.presses, 0);
  // Point 20,60 falls inside the caption's box (y 50 to 70); without an OnClick handler the
  // caption lets the press through to the window.
  QTest::mouseClick(Window(), Qt::LeftButton, {}, QPoint(20, 60));
  EXPECT_EQ(surface.presses, 1);
}

TEST(LabelTest, AnOpaqueLabelFillsItsBoxWithItsColour) {
  // The caption is a single space, so no glyph covers the pixel sampled at 2,2 and only the fill
  // colour shows there.
  Label label(QStringLiteral(" "));
  label.resize(20, 20);
  label.SetColor(QColor(82, 171, 225));
  label.SetTransparent(false);
  EXPECT_FALSE(label.Transparent());
  EXPECT_EQ(label.grab().toImage().pixelColor(2, 2), QColor(82, 171, 225));
}

}  // namespace

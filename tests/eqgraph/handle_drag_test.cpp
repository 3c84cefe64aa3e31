// Where a dragged handle goes on the design-size plot (1078 x 297): the page rules, the pins and
// the plot's limits.

#include <gtest/gtest.h>

#include <cmath>

#include "graph_geometry.h"
#include "graph_state.h"
#include "handle_drag.h"
#include "value_scales.h"

namespace {

// W and H are the plot's design size; every expected position below comes from them through
// FreqToX and GainToY, so the tests follow the scales rather than fixed pixel numbers.
constexpr int W = 1078, H = 297;
// Half of each size is the offset from a handle's left or top to its centre: the literal 7s below
// are Band / 2.
constexpr int Band = 14, Filter = 24;  // handle sizes

// The left of a handle of this size centred on the frequency, as the drag places it.
int LeftAt(double frequency, int size) { return static_cast<int>(std::nearbyint(FreqToX(frequency, W) - size / 2)); }
// TopAt works like LeftAt on the vertical axis: the centre is the gain's row, and the top sits
// half a handle above it, rounded to the nearest pixel.
int TopAt(double gain, int size) { return static_cast<int>(std::nearbyint(GainToY(gain, H) - size / 2)); }

// An empty result from DragHandleBy means the drag was refused. The third field of the request is
// the Auto flag: it holds some handles on some pages and leaves the rest free.
TEST(HandleDrag, LockedPagesKeepTheirHandlesStill) {
  const HandleBox band{LeftAt(1000, Band), TopAt(0, Band), Band};
  const HandleBox filter{LeftAt(100, Filter), TopAt(0, Filter), Filter};
  // With the flag set, page 0's handle 3 is refused; the next line makes the same drag with the
  // flag clear, and it moves.
  EXPECT_FALSE(DragHandleBy({0, 3, true, W, H}, band, 20, 20));  // Music in Auto
  EXPECT_TRUE(DragHandleBy({0, 3, false, W, H}, band, 20, 20));
  for (int page : {3, 4, 5, 6}) {
    SCOPED_TRACE(page);
    // On pages 3 to 6, the flag holds the high-pass handle, while handle 1 on the same pages still
    // moves.
    EXPECT_FALSE(DragHandleBy({page, HighPassHandle, true, W, H}, filter, 20, 0));
    EXPECT_TRUE(DragHandleBy({page, 1, true, W, H}, band, 20, 20));  // bands stay free
  }
  EXPECT_TRUE(DragHandleBy({1, HighPassHandle, true, W, H}, filter, 20, 0));  // MIC has no Auto lock
}

TEST(HandleDrag, BandsMoveFreelyWithinTheLimits) {
  const HandleBox start{LeftAt(1000, Band), TopAt(0, Band), Band};
  struct Case {
    const char* what;
    int dx, dy;
    int left, top;
    // The horizontal cases expect the gain read back from the centre row start.top + 7, not
    // exactly 0 dB, so rounding the start to a whole pixel does not matter.
    float frequency, gain;
  } cases[] = {
      {"far right stops at 20600 Hz", 900, 0, LeftAt(20600, Band), start.top, 20600, float(YToGain(start.top + 7, H))},
      {"far left stops at 19.5 Hz", -900, 0, int(std::nearbyint(FreqToX(19.5, W))) - 7, start.top, 19,
       float(YToGain(start.top + 7, H))},
      {"above the plot: centre on the top row", 0, -500, start.left, -7, 0, 12.0f},
      {"below the plot: gain stops at -24", 0, 500, start.left, H - 7, 0, -24.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Page 1, handle 4, flag clear. Each case drags the 1000 Hz, 0 dB band far enough to hit one
    // limit, and the other axis must keep start's position.
    const auto moved = DragHandleBy({1, 4, false, W, H}, start, c.dx, c.dy);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->box.left, c.left);
    EXPECT_EQ(moved->box.top, c.top);
    // A frequency of 0 in a case leaves the frequency unchecked; the vertical cases use it.
    if (c.frequency > 0) {
      EXPECT_FLOAT_EQ(moved->frequency, c.frequency);
    }
    EXPECT_FLOAT_EQ(moved->gain, c.gain);
  }
}

TEST(HandleDrag, FiltersMoveSidewaysAndStopAtTheirPins) {
  struct Case {
    const char* what;
    int page, handle;
    double from;
    int dx;
    double pinned;  // the frequency the handle ends on, or 0 when it simply moves
  } cases[] = {
      {"MIC high-pass past 309 Hz", 1, HighPassHandle, 100, 300, 309},
      {"MIC high-pass below it", 1, HighPassHandle, 100, 40, 0},
      {"SUB low-pass past 309 Hz", 5, LowPassHandle, 100, 300, 309},
      {"Effect high-pass past 2000 Hz", 2, HighPassHandle, 1000, 200, 2000},
      {"Effect low-pass below 500 Hz", 2, LowPassHandle, 1000, -200, 500},
      {"Effect low-pass above it", 2, LowPassHandle, 1000, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HandleBox start{LeftAt(c.from, Filter), TopAt(0, Filter), Filter};
    // dy is 30 in every case, yet the top must stay put: filter handles move only sideways.
    const auto moved = DragHandleBy({c.page, c.handle, false, W, H}, start, c.dx, 30);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->box.top, start.top);
    // A free handle moves exactly dx pixels. A pinned one sits where a handle centred on the pin's
    // frequency would sit.
    EXPECT_EQ(moved->box.left, c.pinned > 0 ? LeftAt(c.pinned, Filter) : start.left + c.dx);
    if (c.pinned > 0) {  // the step written is the pin's
      // Comparing frequency-scale indexes rather than floats checks only that the reported
      // frequency falls on the pin's step.
      EXPECT_EQ(TextToIndex(ValueKind::Frequency, moved->frequency), TextToIndex(ValueKind::Frequency, c.pinned));
    }
  }
}

TEST(HandleDrag, TheLowPassHandleStopsAtTheRightEdge) {
  const HandleBox start{LeftAt(5000, Filter), TopAt(0, Filter), Filter};
  // 2000 pixels right from 5000 Hz overshoots, and the low-pass handle ends on 20600 Hz, the same
  // right limit the bands have.
  const auto moved = DragHandleBy({2, LowPassHandle, false, W, H}, start, 2000, 0);
  ASSERT_TRUE(moved);
  EXPECT_FLOAT_EQ(moved->frequency, 20600.0f);
  EXPECT_EQ(moved->box.left, LeftAt(20600, Filter));
}

TEST(HandleDrag, ATinyPlotGivesNumbers) {
  // A plot 0 wide and 1 high: the test asks only for finite numbers, not for any position.
  const auto moved = DragHandleBy({1, 2, false, 0, 1}, {0, 0, Band}, 5, 5);
  ASSERT_TRUE(moved);
  EXPECT_TRUE(std::isfinite(moved->frequency));
  EXPECT_TRUE(std::isfinite(moved->gain));
}

}  // namespace

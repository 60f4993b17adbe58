// The scrollbar: thumb size and place, arrow auto-repeat (400 ms, then
// every 80 ms), paging, dragging, the inverted form and independent ids.
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "support/ui_fixture.h"

namespace {

const Color kThumb{90, 170, 240, 255};

class ScrollTest : public zt::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    loadSheets({});
    scrollHeldId = scrollDragId = -1;
    style.thumbColour = kThumb;
  }
  // Draws scrollbar `id` at x: up arrow at y 88, track 100-249, down arrow at 250.
  void bar(int id, int* pos, int maxPos, int page = 5, int x = 700, bool inverted = false) {
    drawScrollbar(id, {x, 88, 12, 12}, {x, 250, 12, 12}, pos, {x, 100, 12, trackH}, maxPos, page, &style, false,
                  inverted);
  }
  // The thumb's top and bottom rows along the track's middle column.
  std::pair<int, int> thumbRows(int x = 706) {
    int top = -1, bottom = -1;
    for (int y = 100; y < 100 + trackH; ++y)
      if (pixel(x, y) == zt::argb({kThumb.r, kThumb.g, kThumb.b, 255})) {
        if (top < 0) top = y;
        bottom = y;
      }
    return {top, bottom};
  }
  // One frame with the mouse at (x, y): press, hold or release.
  void frame(int x, int y, bool pressed, bool held) {
    nextFrame();
    clear();
    mouse(x, y, pressed, held, !held && !pressed);
  }

  ScrollStyle style;
  int trackH = 150;
};

TEST_F(ScrollTest, ThumbSizeFollowsThePageAndHasAMinimum) {
  int pos = 5;
  bar(1, &pos, 10, 5);
  // 150 * 5 / 15 = 50 high, top at +50 (the rounded ends may spare the last row).
  EXPECT_EQ(thumbRows().first, 150);
  EXPECT_NEAR(thumbRows().second, 199, 1);
  clear();
  trackH = 100;
  pos = 0;
  bar(1, &pos, 1000, 5);
  EXPECT_EQ(thumbRows().first, 100);
  EXPECT_NEAR(thumbRows().second, 113, 1);  // 14, the minimum
}

TEST_F(ScrollTest, DownArrowStepsAtOnceThenAfter400MsThenEvery80Ms) {
  int pos = 0;
  frame(706, 255, true, true);
  bar(1, &pos, 50);
  EXPECT_EQ(pos, 1);
  EXPECT_FALSE(in.leftPressed);  // the press is consumed
  struct Step {
    uint32_t advance;
    int x;
    int pos;
  } steps[] = {
      {399, 706, 1}, {1, 706, 2},  {79, 706, 2},  {1, 706, 3},
      {80, 300, 3},  // off the arrow: paused, not ended
      {80, 300, 3},  {80, 706, 4},                // back on: resumes
      {80, 706, 5},
  };
  for (const Step& s : steps) {
    platform::advanceTestTicks(s.advance);
    frame(s.x, 255, false, true);
    bar(1, &pos, 50);
    EXPECT_EQ(pos, s.pos) << "after " << s.advance << " ms at x " << s.x;
  }
  frame(706, 255, false, false);  // released
  bar(1, &pos, 50);
  EXPECT_EQ(scrollHeldId, -1);
  platform::advanceTestTicks(500);
  frame(706, 255, false, true);
  bar(1, &pos, 50);
  EXPECT_EQ(pos, 5);
}

TEST_F(ScrollTest, TrackPressPagesAndRepeatsButNeverIntoTheThumb) {
  int pos = 0;  // maxPos 20, page 5: the thumb is 150 * 5 / 25 = 30 high
  frame(706, 175, true, true);
  bar(1, &pos, 20);
  EXPECT_EQ(pos, 5);  // thumb now at rows 130-159
  platform::advanceTestTicks(400);
  frame(706, 175, false, true);
  bar(1, &pos, 20);
  EXPECT_EQ(pos, 10);  // thumb at rows 160-189: it covers the mouse
  for (int i = 0; i < 3; ++i) {
    platform::advanceTestTicks(80);
    frame(706, 175, false, true);
    bar(1, &pos, 20);
    EXPECT_EQ(pos, 10);
  }
  // Above the thumb a press pages up.
  frame(706, 105, true, true);
  bar(1, &pos, 20);
  EXPECT_EQ(pos, 5);
}

TEST_F(ScrollTest, InvertedBarHasPositionZeroAtTheBottom) {
  int pos = 0;
  bar(1, &pos, 20, 5, 700, true);
  EXPECT_NEAR(thumbRows().second, 249, 1);
  frame(706, 92, true, true);  // the up arrow
  bar(1, &pos, 20, 5, 700, true);
  EXPECT_EQ(pos, 1);
}

TEST_F(ScrollTest, DragFollowsTheMouseAndClampsAtBothEnds) {
  int pos = 0;  // thumb rows 100-129
  frame(706, 110, true, true);
  bar(1, &pos, 20);
  EXPECT_EQ(scrollDragId, 1);
  EXPECT_EQ(scrollDragOffset, 10);
  // Position = (mouse y - track top - grip offset) * 20 / (150 - 30).
  struct Case {
    int mouseY, pos;
  } cases[] = {{170, 10}, {20, 0}, {400, 20}, {128, 3}};
  for (const Case& c : cases) {
    frame(706, c.mouseY, false, true);
    bar(1, &pos, 20);
    EXPECT_EQ(pos, c.pos) << c.mouseY;
  }
  // Rounded to the nearest, halves away from zero: 15 * 20 / 120 = 2.5.
  frame(706, 125, false, true);
  bar(1, &pos, 20);
  EXPECT_EQ(pos, 3);
  frame(706, 125, false, false);
  bar(1, &pos, 20);
  EXPECT_EQ(scrollDragId, -1);
}

TEST_F(ScrollTest, TwoBarsOnOneFrameKeepTheirOwnHoldAndDrag) {
  int a = 0, b = 0;
  frame(606, 255, true, true);  // press bar 2's down arrow
  bar(1, &a, 30, 5, 700);
  bar(2, &b, 30, 5, 600);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  for (int i = 0; i < 3; ++i) {
    platform::advanceTestTicks(400);
    frame(606, 255, false, true);
    bar(1, &a, 30, 5, 700);
    bar(2, &b, 30, 5, 600);
  }
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 4);
  EXPECT_EQ(scrollHeldId, 2);
}

TEST_F(ScrollTest, NothingToScrollMeansNoThumbNoReactionAndPositionZero) {
  int pos = 7;
  frame(706, 255, true, true);
  bar(1, &pos, 0);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(scrollHeldId, -1);
  EXPECT_TRUE(in.leftPressed);  // left for whatever lies underneath
  EXPECT_EQ(thumbRows().first, -1);
}

TEST_F(ScrollTest, UnderAnOverlayOnlyForcedBarsReact) {
  int pos = 0;
  overlayOpen = true;
  frame(706, 255, true, true);
  bar(1, &pos, 20);
  EXPECT_EQ(pos, 0);
  drawScrollbar(1, {700, 88, 12, 12}, {700, 250, 12, 12}, &pos, {700, 100, 12, 150}, 20, 5, &style, true, false);
  EXPECT_EQ(pos, 1);
}

}  // namespace

// The board's built-in images: every table name decodes at its size, the
// nine-piece stretching on rectangles smaller than the borders, and the
// light sweep's period, bounds and clip.
#include <gtest/gtest.h>

#include <vector>

#include "community/community.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "support/canvas.h"

namespace {

// Drawing tests compare blocks of pixels: one block drawn by the code under test, the other drawn
// by hand or at another time. The clock is fixed so that real time cannot change a picture between
// the two.
class RankArt : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT here skips the test body, but TearDown still runs and closes the canvas.
    ASSERT_TRUE(canvas.open()) << SDL_GetError();
    platform::setTestTicks(100000);
  }
  void TearDown() override {
    canvas.close();
    platform::clearTestClock();
  }
  // Pixels are copied row by row, so two grabs of equally sized rectangles can be compared as
  // whole vectors.
  std::vector<uint32_t> grab(SDL_Rect r) const {
    std::vector<uint32_t> out;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) out.push_back(canvas.pixel(x, y));
    return out;
  }
  zt::Canvas canvas;
};

TEST_F(RankArt, EveryImageDecodesAtItsTabledSize) {
  struct Size {
    const char* name;
    int w, h;
  } sizes[] = {{"row", 38, 42},   {"rowbron", 38, 42}, {"rk", 27, 41},    {"me", 43, 46},      {"sel", 24, 26},
               {"tabon", 63, 23}, {"taboff", 34, 22},  {"go", 25, 26},    {"empty", 66, 66},   {"m1", 32, 25},
               {"m3", 28, 25},    {"r1", 16, 24},      {"r3", 18, 24},    {"dig", 64, 32},     {"digbron", 64, 32}};
  for (const Size& s : sizes) {
    const EmbeddedImage* e = nullptr;
    SDL_Texture* t = embeddedTexture(s.name, &e);
    ASSERT_NE(t, nullptr) << s.name;
    ASSERT_NE(e, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, s.w) << s.name;
    EXPECT_EQ(h, s.h) << s.name;
    // The same pointer on a second call proves that the texture is kept and not decoded again.
    EXPECT_EQ(embeddedTexture(s.name), t);  // decoded once
  }
  const EmbeddedImage* me = nullptr;
  embeddedTexture("me", &me);
  EXPECT_EQ(me->top, 10);
  EXPECT_EQ(me->bottom, 15);
  // A non-null start value shows that a failed look-up itself writes null to the output; the
  // pointer is never followed.
  const EmbeddedImage* none = reinterpret_cast<const EmbeddedImage*>(1);
  EXPECT_EQ(embeddedTexture("nope", &none), nullptr);
  EXPECT_EQ(none, nullptr);
  canvas.clear();
  // An unknown name must draw nothing, so the pixel inside the rectangle stays black.
  drawNineSlice("nope", {10, 10, 50, 50});
  EXPECT_EQ(canvas.pixel(30, 30), 0xFF000000u);
}

TEST_F(RankArt, NarrowRectangleHalvesTheSidesAndSkipsTheMiddle) {
  SDL_Texture* row = embeddedTexture("row");
  ASSERT_NE(row, nullptr);
  // The side borders need 10 + 10 = 20 px but the rectangle is 12 wide, so each gets 12 / 2 = 6.
  // The height equals the image's 42 px, so nothing is scaled vertically.
  const SDL_Rect r{100, 100, 12, 42};
  canvas.clear();
  drawNineSlice("row", r);
  const std::vector<uint32_t> drawn = grab(r);
  // Expected: the 10 px borders squeezed into 6 px each, nothing between.
  canvas.clear();
  // These cuts split the height into a top of 11, a middle of 20 and a bottom of 11 px. The right
  // border starts at 38 - 10 = 28 in the image and at 100 + 6 = 106 on the canvas.
  const int sy[4] = {0, 11, 31, 42};
  for (int j = 0; j < 3; ++j) {
    const SDL_Rect srcL{0, sy[j], 10, sy[j + 1] - sy[j]}, srcR{28, sy[j], 10, sy[j + 1] - sy[j]};
    const SDL_Rect dstL{100, 100 + sy[j], 6, sy[j + 1] - sy[j]}, dstR{106, 100 + sy[j], 6, sy[j + 1] - sy[j]};
    SDL_RenderCopy(canvas.renderer, row, &srcL, &dstL);
    SDL_RenderCopy(canvas.renderer, row, &srcR, &dstR);
  }
  EXPECT_EQ(drawn, grab(r));
  // An image without borders is one stretched piece.
  SDL_Texture* go = embeddedTexture("go");
  // Twice the image's 25 by 26 px, so the copy really is stretched.
  const SDL_Rect g{300, 300, 50, 52};
  canvas.clear();
  drawNineSlice("go", g);
  const std::vector<uint32_t> whole = grab(g);
  canvas.clear();
  SDL_RenderCopy(canvas.renderer, go, nullptr, &g);
  EXPECT_EQ(whole, grab(g));
}

TEST_F(RankArt, ShineRepeatsStaysInsideAndRestoresTheClip) {
  const SDL_Rect r{200, 200, 300, 40};
  // The rectangle with 50 px added on each side, so light spilling over any edge is caught.
  const SDL_Rect around{150, 150, 400, 140};
  canvas.clear();
  drawShine(r, 4200, 120, 1850);
  const std::vector<uint32_t> a = grab(around);
  canvas.clear();
  // One full period later, at 6050, the picture must be identical.
  drawShine(r, 4200, 120, 1850 + 4200);
  EXPECT_EQ(a, grab(around));
  // A quarter into the period the band is inside the rectangle, and only there.
  bool lit = false;
  for (int y = around.y; y < around.y + around.h; ++y)
    for (int x = around.x; x < around.x + around.w; ++x) {
      const bool in = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
      const uint32_t p = canvas.pixel(x, y);
      if (!in) {
        ASSERT_EQ(p, 0xFF000000u) << x << "," << y;
      }
      lit = lit || p != 0xFF000000u;
    }
  EXPECT_TRUE(lit);
  // An earlier clip is intersected and put back; one apart draws nothing.
  const SDL_Rect clip{0, 0, 260, 600};
  canvas.clear();
  SDL_RenderSetClipRect(canvas.renderer, &clip);
  drawShine(r, 4200, 120, 1850);
  SDL_Rect after{};
  SDL_RenderGetClipRect(canvas.renderer, &after);
  EXPECT_TRUE(SDL_RectEquals(&after, &clip));
  for (int x = 260; x < 500; ++x) ASSERT_EQ(canvas.pixel(x, 220), 0xFF000000u) << x;
  SDL_RenderSetClipRect(canvas.renderer, nullptr);
  drawShine(r, 4200, 120, 1850);
  // With no clip set beforehand, clipping must be off again afterwards, or later drawing would be
  // cut to the rectangle.
  EXPECT_FALSE(SDL_RenderIsClipEnabled(canvas.renderer));
}

}  // namespace

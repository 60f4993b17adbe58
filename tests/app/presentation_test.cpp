// The notice line, the closing fade, the mouse pointer and the letterbox copy,
// drawn on a software renderer and read back.
#include <gtest/gtest.h>

#include "gfx/gfx.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

// Draws the last layer of a frame into an 800x600 memory surface and judges it by single pixels.
// Each test sets the globals that drive a part (toastText and toastUntil, quitAt, canvasTex, the
// mouse input), calls its draw function once or more, then reads colours back or looks in gfx's
// caches to see which text was asked for at which width. Text widths are mostly planted in the
// width cache, so line breaks do not depend on a font. The pointer tests build on the same
// fixture, adding a window for mouse focus and a small sheet of coloured frames.
uint8_t redOf(uint32_t p) { return (p >> 16) & 0xFF; }
uint8_t greenOf(uint32_t p) { return (p >> 8) & 0xFF; }
uint8_t blueOf(uint32_t p) { return p & 0xFF; }

class PresentTest : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    ASSERT_EQ(TTF_Init(), 0);
    gfx = Gfx();
    surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    // The member hides the global of the same name. The code under test draws through the global
    // and through gfx.renderer, so all three must be the same renderer.
    renderer = ::renderer = SDL_CreateSoftwareRenderer(surface);
    gfx.renderer = renderer;
    platform::setTestTicks(100000);
    toastText.clear();
    toastUntil = 0;
    quitAt = 0;
    quitSlowFade = false;
    running = true;
    cursorState = -1;
    // No mouse position on the canvas equals this, so the first pointer drawn counts as a movement
    // and starts the resting time.
    cursorLastPos = {-1, -1};
    in = InputSnapshot{};
    clear();
  }
  void TearDown() override {
    // Fonts and textures are released while gfx still lists them and before the renderer goes,
    // because destroying a renderer also frees its textures.
    for (auto& [key, f] : gfx.fontCache)
      if (f) TTF_CloseFont(f);
    for (auto& [name, s] : gfx.sheetCache)
      if (s.tex) SDL_DestroyTexture(s.tex);
    gfx = Gfx();
    if (canvasTex) SDL_DestroyTexture(canvasTex);
    if (upscaleTex) SDL_DestroyTexture(upscaleTex);
    canvasTex = upscaleTex = nullptr;
    SDL_DestroyRenderer(renderer);
    ::renderer = nullptr;
    // The software renderer draws into this surface, so it has to outlive the renderer.
    SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    platform::clearTestClock();
    // nullopt ends the override; nullptr would instead mean that no window has the mouse.
    platform::setTestMouseFocus(std::nullopt);
    DataDirTest::TearDown();
  }
  void clear() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  uint32_t pixel(int x, int y) {
    uint32_t p = 0;
    SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    return p;
  }
  // The background is cleared to black, so a clear amount of blue shows that the notice box covers
  // the point.
  bool boxAt(int x, int y) { return blueOf(pixel(x, y)) > 40; }
  // A notice whose measured width is forced, with its two halves' widths.
  void notice(const std::string& t, int w) {
    toastText = t;
    toastUntil = nowTicks() + 3200;
    // Planted under the key that measuring looks up, so the text counts as w wide whatever its
    // real width.
    gfx.widthCache["13|1|" + t] = w;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(PresentTest, NoticeOf670PixelsStaysOnOneLine) {
  notice("Không đủ vàng để mua", 670);
  drawNoticeLine();
  EXPECT_TRUE(boxAt(400, 530));
  EXPECT_FALSE(boxAt(400, 510));  // the two-line box would start at 506
  // The box is 700 wide, 30 more than the text, so centred on 400 it starts at 50 and this point
  // is just inside.
  EXPECT_TRUE(boxAt(400 - 350 + 2, 536));
  EXPECT_TRUE(gfx.cutCache.count("13|1|680|Không đủ vàng để mua"));
}

TEST_F(PresentTest, NoticeOf671PixelsSplitsAtTheSpaceNearestTheMiddle) {
  struct Case {
    std::string text, first, second;
    // cutTo is the width the lines are held to: the wider half plus 10, at most 740. Halves of 40
    // and 200 give 210, while 900 gives 740.
    int w1, w2, cutTo;
  };
  const Case cases[] = {
      {"a b c", "a b", "c", 100, 50, 110},               // a tie goes right of the middle
      {"aaaa bbbbbbbbbb", "aaaa", "bbbbbbbbbb", 40, 200, 210},
      {"x yyyyyyyyyyyyyyyyyyyyyy", "x", "yyyyyyyyyyyyyyyyyyyyyy", 10, 900, 740},
      {"khongcokhoangtrang", "khongcokhoangtrang", "", 800, 0, 740},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    gfx.cutCache.clear();
    clear();
    // 671 is one pixel too wide for a single line. A text without a space stays whole as its own
    // first line, so both share one cache entry and its real case width is used.
    notice(c.text, c.first == c.text ? c.w1 : 671);
    if (c.first != c.text) gfx.widthCache["13|1|" + c.first] = c.w1;
    gfx.widthCache["13|1|" + c.second] = c.w2;
    drawNoticeLine();
    EXPECT_TRUE(boxAt(400, 510));
    // Asked at 13, or up to two sizes smaller where it is too wide.
    const auto asked = [&](const std::string& line) {
      for (const char* px : {"13", "12", "11"})
        if (gfx.cutCache.count(px + std::string("|1|") + std::to_string(c.cutTo) + "|" + line)) return true;
      return false;
    };
    EXPECT_TRUE(asked(c.first));
    if (!c.second.empty()) {
      EXPECT_TRUE(asked(c.second));
    }
  }
}

// A notice of 1 MB is measured and drawn as the canvas shows it: each of its
// two lines held to a line of the canvas before it is measured.
TEST_F(PresentTest, ANoticeOf1MbIsHeldToWhatTheCanvasShows) {
  std::string text;
  for (int i = 0; text.size() < 1000000; ++i) text += "Thông báo số " + std::to_string(i) + " ";
  toastText = text;
  toastUntil = nowTicks() + 3200;
  gfx.textCache.clear();
  drawNoticeLine();
  EXPECT_TRUE(boxAt(400, 510));
  EXPECT_EQ(gfx.textCache.size(), 4u) << "two lines, each with its shadow";
  for (const auto& [key, tex] : gfx.textCache) {
    // A UTF-8 character takes at most four bytes, and the 20 leaves room for the size and style
    // fields at the front of the key.
    EXPECT_LT(key.size(), 4 * lineHold(800) + 20);
    EXPECT_LE(tex.w / gfx.uiScale, 740.f);
  }
  // Had the whole notice been measured before it was shortened, its text of about 1 MB would be a
  // key here.
  for (const auto& [key, w] : gfx.widthCache) EXPECT_LT(key.size(), 4 * lineHold(800) + 20);
}

TEST_F(PresentTest, NoticeShowsOnlyUntilItsTime) {
  notice("Đã lưu", 60);
  // The end time itself is already too late; the notice shows only while the clock is below it.
  toastUntil = nowTicks();
  drawNoticeLine();
  EXPECT_FALSE(boxAt(400, 530));
  toastUntil = nowTicks() + 1;  // a new time shows the old text again
  drawNoticeLine();
  EXPECT_TRUE(boxAt(400, 530));
}

TEST_F(PresentTest, ClosingFadeDarkensAndEndsTheLoop) {
  struct Case {
    bool slow;
    uint32_t after;
    uint8_t alpha;
    bool stillRunning;
  };
  // The fade takes 200 ms, or 4000 ms when slow, and its alpha is rounded down: 100 * 255 / 200
  // gives 127 and 3999 * 255 / 4000 gives 254. The loop ends once the full time is reached.
  const Case cases[] = {{false, 100, 127, true}, {false, 200, 255, false}, {true, 2000, 127, true},
                        {true, 3999, 254, true}, {true, 4000, 255, false}, {true, 9000, 255, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.after) + (c.slow ? " slow" : ""));
    running = true;
    quitSlowFade = c.slow;
    quitAt = nowTicks() - c.after;
    // On white, the brightness left is 255 minus the fade's alpha, give or take one for rounding
    // in the blend.
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    drawFadeOrPointer();
    EXPECT_NEAR(redOf(pixel(10, 10)), 255 - c.alpha, 1);
    EXPECT_EQ(running, c.stillRunning);
  }
}

TEST_F(PresentTest, CanvasReachesTheLetterboxThroughTheUpscale) {
  canvasTex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 100, 75);
  upscaleTex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 200, 150);
  SDL_SetRenderTarget(renderer, canvasTex);
  SDL_SetRenderDrawColor(renderer, 200, 0, 0, 255);
  SDL_RenderClear(renderer);
  // Covers columns 100 to 279, so the points read at 99 and 281 lie in the margins on either side.
  canvasRect = {100, 50, 180, 135};
  presentCanvas();
  // pixel() reads the current target, so the window must be the target again before the checks
  // below mean anything.
  EXPECT_EQ(SDL_GetRenderTarget(renderer), nullptr);
  EXPECT_EQ(redOf(pixel(150, 100)), 200);
  EXPECT_EQ(redOf(pixel(99, 100)), 0);   // margins stay black
  EXPECT_EQ(redOf(pixel(281, 100)), 0);
  SDL_DestroyTexture(upscaleTex);
  // Without the upscale texture the canvas is copied straight to the window. Clearing the pointer
  // also keeps TearDown from destroying the texture twice.
  upscaleTex = nullptr;
  canvasRect = {0, 0, 50, 50};
  presentCanvas();
  EXPECT_EQ(redOf(pixel(25, 25)), 200);
  // This point was red after the first copy, so black shows that the window is cleared before each
  // copy.
  EXPECT_EQ(redOf(pixel(150, 100)), 0);
}

TEST_F(PresentTest, WithoutACanvasTheWindowKeepsWhatWasDrawn) {
  SDL_SetRenderDrawColor(renderer, 0, 90, 0, 255);
  SDL_RenderClear(renderer);
  presentCanvas();
  EXPECT_EQ(greenOf(pixel(400, 300)), 90);
}

class PointerTest : public PresentTest {
 protected:
  void SetUp() override {
    PresentTest::SetUp();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    // Nothing is drawn in this window; it only serves as the one that has the mouse. The pointer
    // still lands on the memory surface.
    window = SDL_CreateWindow("t", 0, 0, 800, 600, 0);
    ASSERT_TRUE(window);
    platform::setTestMouseFocus(window);
    // Five 4x4 frames: frame i lit in red 50 * i + 10, pivot at the centre.
    Sheet s;
    s.tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 20, 4);
    for (int i = 0; i < 5; ++i) {
      SDL_SetRenderTarget(renderer, s.tex);
      SDL_SetRenderDrawColor(renderer, uint8_t(50 * i + 10), 0, 0, 255);
      SDL_Rect r{4 * i, 0, 4, 4};
      SDL_RenderFillRect(renderer, &r);
      Frame f;
      f.l = 4 * i, f.t = 0, f.r = 4 * i + 4, f.b = 4, f.ax = 2, f.ay = 2;
      s.frames.push_back(f);
    }
    // Otherwise the later clears and draws would go into the sheet instead of the surface.
    SDL_SetRenderTarget(renderer, nullptr);
    gfx.sheetCache["V/Etc/Cursor"] = s;
  }
  // The pointer frame drawn at the mouse, or -1 when none.
  int drawnFrame() {
    clear();
    drawFadeOrPointer();
    int red = redOf(pixel(in.x, in.y));
    // Reds of 10, 60, 110, 160 and 210 give frames 0 to 4. The added 10 keeps frame 0 apart from
    // the black of no pointer.
    return red == 0 ? -1 : (red - 10) / 50;
  }
};

TEST_F(PointerTest, PointerAnimatesAndHidesWhenRestingInAMatch) {
  scene = Scene::Match;
  in.x = 300, in.y = 200;
  uint32_t t0 = nowTicks() / 210 * 210;  // start of a 210 ms step
  platform::setTestTicks(t0);
  int first = drawnFrame();
  EXPECT_EQ(cursorState, 1);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  // Frame 0 is the pressed look, so the animation runs through frames 1 to 4. With the clock at
  // 99960 the step is 476, a multiple of 4, and the first frame is 1.
  EXPECT_EQ(first, int((t0 / 210) % 4) + 1);
  platform::advanceTestTicks(210);
  EXPECT_EQ(drawnFrame(), first % 4 + 1);
  // The rest is counted from the first draw at t0, as the mouse has not moved since. At 2000 ms
  // the pointer still shows; one millisecond later it is gone.
  platform::setTestTicks(t0 + 2000);
  EXPECT_NE(drawnFrame(), -1);
  platform::setTestTicks(t0 + 2001);
  EXPECT_EQ(drawnFrame(), -1);
  in.leftHeld = true;  // holding the button brings the pressed look back
  EXPECT_EQ(drawnFrame(), 0);
  in.leftHeld = false;
  in.x = 301;  // so does a movement
  EXPECT_NE(drawnFrame(), -1);
  scene = Scene::Lobby;  // outside matches it never rests
  platform::advanceTestTicks(10000);
  EXPECT_NE(drawnFrame(), -1);
}

TEST_F(PointerTest, NoPointerWhileTheMouseIsOutsideTheWindow) {
  in.x = 300, in.y = 200;
  platform::setTestMouseFocus(nullptr);
  EXPECT_EQ(drawnFrame(), -1);
  EXPECT_EQ(cursorState, -1);  // not even looked up yet
  platform::setTestMouseFocus(window);
  EXPECT_NE(drawnFrame(), -1);
}

TEST_F(PointerTest, NoArtLeavesTheSystemPointer) {
  SDL_DestroyTexture(gfx.sheetCache["V/Etc/Cursor"].tex);
  // Emptied after its texture is destroyed, so that TearDown does not destroy it again.
  gfx.sheetCache.clear();
  // Pointer visibility is SDL's own state and outlasts a test, and a test that draws the sheet's
  // pointer leaves it disabled.
  SDL_ShowCursor(SDL_ENABLE);
  in.x = 300, in.y = 200;
  EXPECT_EQ(drawnFrame(), -1);
  EXPECT_EQ(cursorState, 0);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

}  // namespace

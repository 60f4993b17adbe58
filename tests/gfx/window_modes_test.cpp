// Window modes, canvas sizing and the letterbox rectangle on a fake display.
#include <gtest/gtest.h>

#include "gfx/gfx.h"
#include "platform/display.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

// Checks how the canvas, its upscale texture and the letterbox rectangle follow the output size,
// and how the window size and the saved mode follow the desktop. The tests put sizes into a
// TestDisplay or pass them straight to buildCanvas, call resetRenderScale or applyWindowMode, and
// read the results from globals such as canvasTex, canvasRect and lastWindowMode. A software
// renderer over a 64 x 64 surface is enough, since sizes are compared and no pixels. The globals
// outlive a test, so TearDown puts them back.
class WindowModeTest : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    gfx = Gfx();
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    gfx.renderer = renderer;
    platform::setTestDisplay(&display);
  }
  // The order matters: SDL_DestroyRenderer frees the textures made with it, so both textures go
  // before it, and the software renderer draws into the surface, which therefore goes after it.
  // The display pointer is cleared because the fixture owns that object and dies with it.
  void TearDown() override {
    platform::setTestDisplay(nullptr);
    if (canvasTex) SDL_DestroyTexture(canvasTex);
    if (upscaleTex) SDL_DestroyTexture(upscaleTex);
    canvasTex = upscaleTex = nullptr;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    gfx = Gfx();
    winMode = lastWindowMode = 5;
    canvasRect = {0, 0, 800, 600};
    SDL_Quit();
    DataDirTest::TearDown();
  }
  static SDL_Point sizeOf(SDL_Texture* t) {
    SDL_Point p{0, 0};
    if (t) SDL_QueryTexture(t, nullptr, nullptr, &p.x, &p.y);
    return p;
  }
  // One empty pack is enough to switch buildCanvas to its HD sizes.
  void withHdPack() { gfx.hdPacks.emplace_back(); }

  platform::TestDisplay display;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(WindowModeTest, CanvasFollowsTheOutputSize) {
  struct Case {
    int W, H;
    bool hd;
    SDL_Point canvas;
    SDL_Point upscale;  // 0 x 0 = none
    SDL_Rect rect;
    float ui;
  };
  // With s = min(W / 800, H / 600), 1920 x 1080 gives 1.8 and a 1440 x 1080 rectangle, leaving
  // (1920 - 1440) / 2 = 240 on the left. Without HD art the canvas stays 800 x 600 and gets a 2x
  // upscale; with it the canvas itself is 1440 x 1080. Below 1 the canvas shrinks even without HD
  // art, but 100 x 100 stops at 200 x 150, so its rectangle hangs over by 50 and 25.
  const Case cases[] = {
      {1920, 1080, false, {800, 600}, {1600, 1200}, {240, 0, 1440, 1080}, 1.0f},
      {1920, 1080, true, {1440, 1080}, {0, 0}, {240, 0, 1440, 1080}, 1.8f},
      {400, 300, false, {400, 300}, {0, 0}, {0, 0, 400, 300}, 0.5f},
      {100, 100, false, {200, 150}, {0, 0}, {-50, -25, 200, 150}, 0.25f},
      {1608, 1206, false, {800, 600}, {0, 0}, {4, 3, 1600, 1200}, 1.0f},     // s = 2.01 snaps to 2
      {1592, 1194, true, {1600, 1200}, {0, 0}, {-4, -3, 1600, 1200}, 2.0f},  // s = 1.99 snaps to 2
      {1280, 960, true, {1280, 960}, {0, 0}, {0, 0, 1280, 960}, 1.6f},
      {800, 600, false, {800, 600}, {0, 0}, {0, 0, 800, 600}, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H) + (c.hd ? " hd" : ""));
    gfx.hdPacks.clear();
    if (c.hd) withHdPack();
    buildCanvas(renderer, c.W, c.H);
    SDL_Point cv = sizeOf(canvasTex), up = sizeOf(upscaleTex);
    EXPECT_EQ(cv.x, c.canvas.x);
    EXPECT_EQ(cv.y, c.canvas.y);
    EXPECT_EQ(up.x, c.upscale.x);
    EXPECT_EQ(up.y, c.upscale.y);
    EXPECT_EQ(canvasRect.x, c.rect.x);
    EXPECT_EQ(canvasRect.y, c.rect.y);
    EXPECT_EQ(canvasRect.w, c.rect.w);
    EXPECT_EQ(canvasRect.h, c.rect.h);
    EXPECT_FLOAT_EQ(gfx.uiScale, c.ui);
  }
}

TEST_F(WindowModeTest, CanvasOfTheRightSizeIsKept) {
  // Both this size and the next are limited by the height, 1080 / 600 = 1.8, so equal pointers
  // mean that neither texture was replaced.
  buildCanvas(renderer, 1920, 1080);
  SDL_Texture* canvas = canvasTex;
  SDL_Texture* up = upscaleTex;
  buildCanvas(renderer, 1900, 1080);  // still s > 1, still 2x upscale
  EXPECT_EQ(canvasTex, canvas);
  EXPECT_EQ(upscaleTex, up);
  buildCanvas(renderer, 2600, 1950);  // s = 3.25 needs a 4x upscale
  EXPECT_EQ(sizeOf(upscaleTex).x, 3200);
}

TEST_F(WindowModeTest, ResetRestoresTheCanvasTargetAndScale) {
  display.output = SDL_Point{1440, 1080};
  withHdPack();
  resetRenderScale(renderer);
  ASSERT_TRUE(canvasTex);
  // The output changes while the old canvas is the render target at scale 1.8. The reset has to
  // move the target to the new canvas and set 1600 / 800 = 2, or later drawing would miss the
  // canvas that is shown.
  SDL_SetRenderTarget(renderer, canvasTex);
  SDL_RenderSetScale(renderer, gfx.uiScale, gfx.uiScale);
  display.output = SDL_Point{1600, 1200};
  resetRenderScale(renderer);
  EXPECT_EQ(SDL_GetRenderTarget(renderer), canvasTex);  // the new canvas
  EXPECT_EQ(sizeOf(canvasTex).x, 1600);
  float sx = 0, sy = 0;
  SDL_RenderGetScale(renderer, &sx, &sy);
  EXPECT_FLOAT_EQ(sx, 2.0f);
  EXPECT_FLOAT_EQ(sy, 2.0f);
}

struct ModeCase {
  int mode;
  SDL_Point desktop;
  SDL_Rect usable;
  // Height of the top border; it counts against the usable height together with the window's own.
  int top;
  SDL_Point window;
};

TEST_F(WindowModeTest, WindowSizeFollowsModeAndDesktop) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  window = SDL_CreateWindow("t", 0, 0, 800, 600, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  ASSERT_TRUE(window);
  display.output = SDL_Point{800, 600};
  display.borders = true;
  // In the third row 1200 + 28 exceeds the usable 1200, while 900 + 28 = 928 fits.
  const ModeCase cases[] = {
      {4, {3840, 2160}, {0, 0, 3840, 2100}, 28, {2400, 1800}},  // 1800 + 28 fits 2100
      {4, {2560, 1440}, {0, 0, 2560, 1400}, 28, {1600, 1200}},
      {4, {2560, 1440}, {0, 0, 2560, 1200}, 28, {1200, 900}},   // 2.0 does not fit: 1.5
      {2, {1920, 1080}, {0, 0, 1920, 1040}, 28, {1200, 900}},   // capped at the desktop's 1.5
      {5, {1920, 1080}, {0, 0, 1920, 1040}, 28, {1200, 900}},
      {1, {1024, 768}, {0, 0, 1024, 740}, 28, {800, 600}},
      {9, {3840, 2160}, {0, 0, 3840, 2100}, 28, {800, 600}},    // unknown mode
      {2, {1920, 1080}, {0, 0, 1920, 1000}, 0, {1200, 900}},    // no top border counts as 32
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " on " + std::to_string(c.desktop.x));
    display.desktop = c.desktop;
    display.usable = c.usable;
    display.top = c.top;
    winMode = c.mode;
    applyWindowMode(renderer, false);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, c.window.x);
    EXPECT_EQ(h, c.window.y);
    EXPECT_EQ(lastWindowMode, c.mode);
  }
  // An unreadable desktop allows only 800 x 600.
  display.desktop.reset();
  display.desktopFails = true;
  winMode = 2;
  applyWindowMode(renderer, false);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, 800);
}

// Mode 3 reaches the file but leaves lastWindowMode at 2, so leaving full screen can return to the
// earlier window mode. Passing true asks for the save, which happens here although no window
// exists.
TEST_F(WindowModeTest, FullScreenKeepsTheLastWindowModeAndSaves) {
  windowPath = (home / "window.txt").string();
  display.output = SDL_Point{800, 600};
  display.desktop = SDL_Point{1920, 1080};
  winMode = 2;
  applyWindowMode(renderer, true);
  EXPECT_EQ(zt::readText(windowPath), "2\n");
  winMode = 3;
  applyWindowMode(renderer, true);
  EXPECT_EQ(lastWindowMode, 2);
  EXPECT_EQ(zt::readText(windowPath), "3\n");
  winMode = lastWindowMode;
  applyWindowMode(renderer, true);
  EXPECT_EQ(zt::readText(windowPath), "2\n");
  // The path is global and points into this test's home, so it must not stay set for later tests.
  windowPath.clear();
}

}  // namespace

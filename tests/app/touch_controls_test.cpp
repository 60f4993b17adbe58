// The touch controls' layout and drawing in window pixels: where the stick
// and the two buttons lie for a window size, their looks, and when they are
// not drawn at all.
#include <gtest/gtest.h>

#include "gfx/gfx.h"
#include "platform/platform.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

const Color kWhite{255, 255, 255, 255};

class TouchControls : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    ASSERT_EQ(TTF_Init(), 0);
    platform::setTestTicks(100000);
    touchSeen = true;
    scene = Scene::Match;
    closeDialog();
  }
  void TearDown() override {
    closeWindow();
    TTF_Quit();
    platform::clearTestClock();
    DataDirTest::TearDown();
  }
  void closeWindow() {
    for (auto& [key, f] : gfx.fontCache)
      if (f) TTF_CloseFont(f);
    gfx = Gfx();
    if (::renderer) SDL_DestroyRenderer(::renderer);
    ::renderer = nullptr;
    if (surface) SDL_FreeSurface(surface);
    surface = nullptr;
  }
  // A black W x H window whose canvas is canvasW wide, then one drawing.
  void draw(int W, int H, int canvasW) {
    closeWindow();
    surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    ::renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(::renderer, nullptr);
    gfx.renderer = ::renderer;
    gfx.uiScale = 1.5f;  // the canvas scale, which the labels must not take
    canvasRect = {(W - canvasW) / 2, 0, canvasW, H};
    SDL_SetRenderDrawColor(::renderer, 0, 0, 0, 255);
    SDL_RenderClear(::renderer);
    drawTouchControls();
  }
  uint32_t pixel(int x, int y) { return zt::readPixel(::renderer, x, y); }
  // (r, g, b) at alpha a over black.
  static uint32_t over(int r, int g, int b, int a) { return mix(0xFF000000u, r, g, b, a); }
  // (r, g, b) at alpha a over the colour dst.
  static uint32_t mix(uint32_t dst, int r, int g, int b, int a) {
    auto c = [&](int v, int shift) {
      return static_cast<uint32_t>((v * a + static_cast<int>((dst >> shift) & 0xFF) * (255 - a)) / 255) << shift;
    };
    return 0xFF000000u | c(r, 16) | c(g, 8) | c(b, 0);
  }
  static void expectNear(uint32_t got, uint32_t want) {
    for (int shift : {16, 8, 0})
      EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF), static_cast<int>((want >> shift) & 0xFF), 2)
          << std::hex << got << " vs " << want;
  }

  SDL_Surface* surface = nullptr;
};

TEST_F(TouchControls, WideWindowPutsTheControlsInTheMargins) {
  draw(1280, 600, 800);
  EXPECT_FLOAT_EQ(touchButtons[0].x, 1160);
  EXPECT_FLOAT_EQ(touchButtons[0].y, 450);
  EXPECT_FLOAT_EQ(touchButtons[0].r, 58);
  EXPECT_FLOAT_EQ(touchButtons[1].x, 1160);
  EXPECT_FLOAT_EQ(touchButtons[1].y, 300);
  EXPECT_FLOAT_EQ(touchButtons[1].r, 40);
  // Alpha 120 in the margins: the base at (120, 450), the knob over it.
  const uint32_t base = over(20, 40, 90, 120);
  expectNear(pixel(120, 450), mix(base, 120, 190, 255, 180));
  expectNear(pixel(120 + 50, 450), base);                  // the base ring, outside the knob (r 27.9)
  expectNear(pixel(1160 - 50, 450), over(30, 60, 130, 150));  // the bomb button, not pressed
  expectNear(pixel(1160, 330), over(30, 60, 130, 150));  // the item button, below its label
  expectNear(pixel(1000, 450), 0xFF000000u);                // nothing over the canvas
  EXPECT_TRUE(zt::textCached("BÓNG", 13, kWhite, true));
  EXPECT_TRUE(zt::textCached("VẬT PHẨM", 13, kWhite, true));
}

TEST_F(TouchControls, WithoutMarginsTheyLieOverTheCanvasFainter) {
  draw(800, 600, 800);
  EXPECT_FLOAT_EQ(touchButtons[0].x, 705);
  EXPECT_FLOAT_EQ(touchButtons[0].y, 450);
  EXPECT_FLOAT_EQ(touchButtons[1].x, 695);
  EXPECT_FLOAT_EQ(touchButtons[1].y, 300);
  expectNear(pixel(110 + 50, 450), over(20, 40, 90, 70));  // the stick at (110, 450), alpha 70
  expectNear(pixel(110 + 70, 450), 0xFF000000u);
  expectNear(pixel(705 + 50, 450), over(30, 60, 130, 100));
}

TEST_F(TouchControls, HeldStickAndPressedButton) {
  touchStickOn = true;
  touchStickBase = {300, 400};
  touchStickPos = {340, 400};
  touchButtons[0].finger = 9;
  draw(800, 600, 800);
  expectNear(pixel(300 - 50, 400), over(20, 40, 90, 70));  // the base where the finger set it
  expectNear(pixel(366, 400), over(120, 190, 255, 130));  // the knob under the finger, past the base
  expectNear(pixel(705 + 50, 450), over(255, 200, 60, 150));    // pressed look while held
  touchStickOn = false;
  touchButtons[0].finger = -1;
  touchButtons[0].downAt = nowTicks() - 119;  // and a moment after the finger left
  draw(800, 600, 800);
  expectNear(pixel(705 + 50, 450), over(255, 200, 60, 150));
  touchButtons[0].downAt = nowTicks() - 120;
  draw(800, 600, 800);
  expectNear(pixel(705 + 50, 450), over(30, 60, 130, 100));
}

TEST_F(TouchControls, LabelsFollowTheWindowHeight) {
  draw(1600, 1200, 1600);
  EXPECT_FLOAT_EQ(touchButtons[0].x, 1600 - 190);
  EXPECT_FLOAT_EQ(touchButtons[0].r, 116);
  EXPECT_TRUE(zt::textCached("BÓNG", 26, kWhite, true));
  EXPECT_FLOAT_EQ(gfx.uiScale, 1.5f);  // put back after the labels
}

TEST_F(TouchControls, DrawnOnlyAfterATouchInMatchesAndThePictureGame) {
  struct Case {
    bool seen;
    Scene scene;
    Dialog modal;
    bool picture, drawn;
  } cases[] = {
      {false, Scene::Match, Dialog::None, false, false},       {true, Scene::Match, Dialog::None, false, true},
      {true, Scene::Match, Dialog::MatchResult, false, false}, {true, Scene::Room, Dialog::None, false, false},
      {true, Scene::Picture, Dialog::None, false, false},      {true, Scene::Picture, Dialog::None, true, true},
  };
  for (const Case& c : cases) {
    touchSeen = c.seen;
    scene = c.scene;
    switchDialog(c.modal);
    pictureTouch = c.picture;
    draw(800, 600, 800);
    EXPECT_EQ(pixel(705 + 50, 450) != 0xFF000000u, c.drawn)
        << static_cast<int>(c.scene) << " " << static_cast<int>(c.modal);
  }
}

}  // namespace

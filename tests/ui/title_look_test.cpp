// The title look of the entry screens: where the clouds and bubbles are at
// a given time, the logo's two texts, and the clipped sheet part.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "ui/ui.h"
#include "support/ui_fixture.h"

namespace {

class TitleLook : public zt::UiTest {
 protected:
  // The sky gradient's colour on row y.
  static SDL_Color sky(int y) {
    const float f = (y - y % 4) / 600.0f;
    return {uint8_t(28 + 120 * f), uint8_t(110 + 110 * f), uint8_t(214 + 38 * f), 255};
  }
  // Whether (x, y) shows the bare sky (to within rounding).
  bool bareSky(int x, int y) {
    const uint32_t p = pixel(x, y);
    const SDL_Color s = sky(y);
    return std::abs(zt::redOf(p) - s.r) <= 1 && std::abs(zt::greenOf(p) - s.g) <= 1 &&
           std::abs(zt::blueOf(p) - s.b) <= 1;
  }
  // Whether (x, y) is clearly lightened over the sky (cloud or bubble).
  bool lightened(int x, int y) { return zt::redOf(pixel(x, y)) > sky(y).r + 8; }
  void drawAt(uint32_t t) {
    platform::setTestTicks(t);
    clear();
    drawSkyBackdrop();
  }
};

TEST_F(TitleLook, SkyRunsFromDeepToPaleBlue) {
  drawAt(0);
  EXPECT_EQ(pixel(400, 0), zt::argb({28, 110, 214, 255}));
  EXPECT_TRUE(bareSky(400, 300));
  EXPECT_EQ(pixel(790, 599), zt::argb(sky(599)));
}

TEST_F(TitleLook, FirstCloudDriftsOnePixelEvery120Ms) {
  // The first cloud's large part ends at x 50 at t 0 and at x 58 at t 1000.
  drawAt(0);
  EXPECT_TRUE(lightened(45, 120));
  EXPECT_TRUE(bareSky(54, 120));
  EXPECT_TRUE(bareSky(62, 120));
  drawAt(1000);
  EXPECT_TRUE(lightened(45, 120));
  EXPECT_TRUE(lightened(54, 120));
  EXPECT_TRUE(bareSky(62, 120));
}

TEST_F(TitleLook, FirstBubbleRisesEighteenPixelsASecond) {
  // Bubble 0: radius 6 at x 31, on the bottom edge at t 0, 18 px higher at t 1000.
  drawAt(0);
  EXPECT_TRUE(lightened(34, 597));
  EXPECT_TRUE(bareSky(34, 585));
  drawAt(1000);
  EXPECT_TRUE(lightened(34, 585));
  EXPECT_TRUE(bareSky(34, 597));
}

TEST_F(TitleLook, LogoTitleAndSubtitleSizes) {
  drawTitleLogo(400, 92, 58);
  EXPECT_TRUE(drawn("ZINDRA", 58, {255, 214, 64, 255}, true));
  EXPECT_TRUE(drawn("ZINDRA", 58, {12, 48, 110, 255}, true));
  EXPECT_TRUE(drawn("RAZUZI", 31, {255, 255, 255, 255}, true));
  EXPECT_TRUE(drawn("RAZUZI", 31, {12, 48, 110, 255}, true));
}

TEST_F(TitleLook, EmptySheetPartDrawsNothingAndKeepsTheClip) {
  loadSheets({{"V/Etc/Part", 40, 40, {{255, 0, 0, 255}}}});
  const SDL_Rect outer{10, 10, 300, 300};
  SDL_RenderSetClipRect(renderer, &outer);
  drawSheetPart("V/Etc/Part", 0, 0, 20, 0, 50, 50);
  drawSheetPart("V/Etc/Part", 0, 0, 0, 20, 50, 50);
  SDL_Rect now{};
  SDL_RenderGetClipRect(renderer, &now);
  EXPECT_TRUE(SDL_RectEquals(&now, &outer));
  EXPECT_EQ(pixel(55, 55), zt::argb({0, 0, 0, 255}));
  SDL_RenderSetClipRect(renderer, nullptr);
  // A real part lands clipped to its own size.
  drawSheetPart("V/Etc/Part", 10, 10, 20, 20, 50, 50);
  EXPECT_EQ(pixel(55, 55), zt::argb({255, 0, 0, 255}));
  EXPECT_EQ(pixel(75, 55), zt::argb({0, 0, 0, 255}));
}

}  // namespace

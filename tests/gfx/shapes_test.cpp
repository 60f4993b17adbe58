// Rectangles, rounded panels and whole images.
#include "gfx_fixture.h"

namespace {

using zt::GfxTest;


TEST_F(GfxTest, FillBlendsAndRectOutlines) {
  gfx.fill({10, 10, 20, 20}, {255, 255, 255, 128});
  EXPECT_EQ(zt::redOf(pixel(15, 15)), 128);
  EXPECT_EQ(pixel(30, 15), 0xFF000000);
  gfx.rect({50, 50, 10, 10}, kWhite);
  EXPECT_EQ(pixel(50, 55), 0xFFFFFFFF);
  EXPECT_EQ(pixel(59, 59), 0xFFFFFFFF);
  EXPECT_EQ(pixel(55, 55), 0xFF000000);
}

TEST_F(GfxTest, RoundedCornersUseTheClampedRadius) {
  // Radius 10 on 12 x 40 uses 6: the straight sides start 6 pixels down.
  gfx.round({20, 20, 12, 40}, 10, kWhite);
  EXPECT_EQ(pixel(20, 20), 0xFF000000);  // corner cut
  EXPECT_EQ(pixel(31, 59), 0xFF000000);
  EXPECT_EQ(pixel(20, 27), 0xFFFFFFFF);  // side, inside the radius-6 arc's span
  EXPECT_EQ(pixel(26, 20), 0xFFFFFFFF);  // top of the arc
  EXPECT_EQ(pixel(26, 40), 0xFFFFFFFF);
  // On 1 x 40 the radius is 0: a plain rectangle, corners included.
  gfx.round({60, 20, 1, 40}, 10, kWhite);
  EXPECT_EQ(pixel(60, 20), 0xFFFFFFFF);
  EXPECT_EQ(pixel(60, 59), 0xFFFFFFFF);
}

TEST_F(GfxTest, AColourBlendedOverAnOpaqueOneMatchesTheRenderersBlend) {
  // Blended by the renderer on the canvas, then filled straight with the
  // worked-out colour: the two pixels agree to the bit, for a near-opaque
  // panel and a half-transparent one.
  const Color below{120, 180, 240, 255};
  for (const Color top : {Color{10, 40, 90, 252}, Color{255, 0, 77, 128}, Color{3, 3, 3, 1}}) {
    gfx.fill({0, 0, 4, 4}, below);
    gfx.fill({0, 0, 4, 4}, top);
    const Color straight = Gfx::blendedOver(top, below);
    EXPECT_EQ(straight.a, 255);
    gfx.fill({4, 0, 4, 4}, straight);
    EXPECT_EQ(pixel(1, 1) & 0xFFFFFF, pixel(5, 1) & 0xFFFFFF);
  }
}

TEST_F(GfxTest, WholeImagesTakeTheirLogicalSize) {
  pack("hd_taffo.dat", {{"game2x/p.png", zt::solidPng(200, 100, {255, 255, 255, 255})}});
  ASSERT_TRUE(initWith(json::object(), {{"game/p.png", zt::solidPng(100, 50, {255, 255, 255, 255})}}));
  gfx.setK(2.0f);
  gfx.imageAt("game/p.png", 0, 0, 0, 0, 255);  // 2x art of 200 x 100 draws 100 x 50
  EXPECT_EQ(pixel(99, 49), 0xFFFFFFFF);
  EXPECT_EQ(pixel(100, 49), 0xFF000000);
  EXPECT_EQ(pixel(99, 50), 0xFF000000);
  clear();
  gfx.imageAt("game/p.png", 0, 0, 150, 0, 255);  // width given, natural height
  EXPECT_EQ(pixel(149, 49), 0xFFFFFFFF);
  EXPECT_EQ(pixel(149, 50), 0xFF000000);
  clear();
  gfx.globalAlpha = 0;  // the global fade does not apply to whole images
  gfx.imageAt("game/p.png", 0, 0, 0, 0, 128);
  EXPECT_EQ(zt::redOf(pixel(5, 5)), 128);
  gfx.imageAt("game/none.png", 0, 0, 10, 10, 255);  // missing: nothing, no crash
}

}  // namespace

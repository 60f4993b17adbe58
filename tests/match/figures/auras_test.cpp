// Glow, skin auras, blur rows and the tile glide.
#include "match/match.h"

#include "match/figure_fixture.h"

namespace zt {
namespace {

class AurasTest : public FigureTest {};

// The default is 120, 200, 255. A sheet that isn't loaded gets it, and so does one whose aura
// holds a non-number: the "x" rejects the whole colour, not just its red part.
TEST_F(AurasTest, AuraColourFromTheSkinOrDefault) {
  loadSheets({{"Bomb/Red", 4, 4, ramp(1), {{"aura", {255, 0, 0}}}},
              {"Bomb/Odd", 4, 4, ramp(1), {{"aura", {"x", 0, 0}}}}});
  EXPECT_EQ(auraColourOf("Bomb/Plain"), (120u << 16 | 200u << 8 | 255u));
  EXPECT_EQ(auraColourOf("Bomb/Red"), 0xFF0000u);
  EXPECT_EQ(auraColourOf("Bomb/Odd"), (120u << 16 | 200u << 8 | 255u));
}

// The surface isn't cleared between calls, so the order matters: both calls that must draw nothing
// come first, and the last pixel read then shows one glow on black.
TEST_F(AurasTest, AuraGlowsOnlyWithASkinAndStrength) {
  loadSheets({{"Bomb/Red", 4, 4, ramp(1), {{"aura", {255, 0, 0}}}}});
  Pl p;
  p.id = "p1";
  drawAura(p, true, 200, 300, 1);
  EXPECT_EQ(pixel(200, 297) & 0xFFFFFF, 0u);  // no skin: nothing
  W.bombSkins["p1"] = "Bomb/Red";
  drawAura(p, true, 200, 300, 0);
  EXPECT_EQ(pixel(200, 297) & 0xFFFFFF, 0u);  // k = 0: nothing
  drawAura(p, true, 200, 300, 1);
  const uint32_t glow = pixel(200, 297);
  EXPECT_GT((glow >> 16) & 255, 100u);  // red ground glow
  EXPECT_EQ(glow & 255, 0u);
  EXPECT_EQ((glow >> 8) & 255, 0u);
}

// Facing names are case-sensitive. The "~A1+B2" part of a character id doesn't change its row, and
// an id without a row gives -1. BLURPLUS must match a whole look entry, at whatever place in the
// list, so BLURPLUS2 doesn't count.
TEST_F(AurasTest, FacingsAndBlurRows) {
  EXPECT_EQ(facingIndex("Left"), 0);
  EXPECT_EQ(facingIndex("Down"), 3);
  EXPECT_EQ(facingIndex("down"), -1);
  EXPECT_EQ(blurCharIndex("C17"), 5);
  EXPECT_EQ(blurCharIndex("C18~A1+B2"), 8);
  EXPECT_EQ(blurCharIndex("C16"), -1);
  W.looks["p1"] = {"X", "BLURPLUS"};
  W.looks["p2"] = {"BLURPLUS2"};
  Pl a, b;
  a.id = "p1";
  b.id = "p2";
  EXPECT_TRUE(hasBlurPlus(a));
  EXPECT_FALSE(hasBlurPlus(b));
}

// Tile (0, 0) lies at (20, 20), so start is the distance left to go. The y of 33 is off the axis
// of travel and snaps to 20 in the first step. Only the last 15 px finish the glide.
TEST_F(AurasTest, GlideStepsShrinkNearTheTile) {
  struct Case {
    float start;
    float step;
  } cases[] = {{600, 5}, {520, 8}, {100, 2}, {15, 15}};
  for (const Case& c : cases) {
    GlidePos g{20 + c.start, 33, 0, 0, 0};
    float x = 0, y = 0;
    const bool done = stepToTile(g, 1, x, y);
    EXPECT_FLOAT_EQ(g.x - x, c.step) << c.start;
    EXPECT_FLOAT_EQ(y, 20);
    EXPECT_EQ(done, c.start == 15) << c.start;
  }
  GlidePos v{20, 220, 0, 0, 1};  // vertical
  float x = 0, y = 0;
  EXPECT_FALSE(stepToTile(v, 1, x, y));
  EXPECT_FLOAT_EQ(y, 217);  // 200 px away: steps of 3
  EXPECT_FALSE(stepToTile(v, 0, x, y));
  // A factor far larger than the distance needs still lands on 20 exactly, without overshoot.
  EXPECT_TRUE(stepToTile(v, 200, x, y));
  EXPECT_FLOAT_EQ(y, 20);
}

TEST_F(AurasTest, StandingTrailPointsDrawOnlyThePlainCopies) {
  const SDL_Color walk{200, 120, 40, 255};
  loadSheets({{"Character/C00-WalkDownLayerAdjust", 10, 10, {walk, walk}}, {"Blur/RainbowBlurAdjust", 10, 10, ramp(16)}});
  std::deque<TrailPoint> trail{{100, 100, "Down"}, {100, 100, "Down"}};
  Pl p;
  p.id = "p1";
  p.cid = "C00";
  TrailContext c;
  c.trail = &trail;
  c.player = &p;
  c.kind = 'a';
  c.facing = 3;
  c.charIndex = 0;
  // The 10 x 10 sheet stands on (100, 120) and covers rows 110 to 119, so row 115 is inside it.
  drawTrailPoint(c, 1, 255, 0);
  EXPECT_TRUE(is(100, 115, walk));  // bottom centre at (100, 120)
  drawTrailPoint(c, 0, 255, 0);     // the first point has no after-image
  clear();
  c.kind = 'r';
  // With the flag set and the sheet loaded, the two equal trail positions are what keeps the image
  // away.
  c.rainbowSheet = true;
  drawTrailPoint(c, 1, 255, 0);
  EXPECT_EQ(pixel(100, 115) & 0xFFFFFF, 0u);  // a rainbow image needs movement
}

}  // namespace
}  // namespace zt

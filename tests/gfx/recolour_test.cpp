// Team colours, checked on pixels read back from the recoloured textures.
#include "gfx/avatar_internal.h"
#include "gfx/gfx_internal.h"
#include "gfx_fixture.h"

namespace {

using zt::GfxTest;

class Recolour : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    ASSERT_TRUE(initWith({{"Red", zt::stripSheet(1, 4, 4)},
                          {"Character/Z01-DieLayerStatic", zt::stripSheet(1, 4, 4)}},
                         {{"img/red.png", zt::solidPng(4, 4, {255, 0, 0, 255})},
                          {"img/grey.png", zt::solidPng(4, 4, {128, 128, 128, 255})},
                          {"img/clear.png", zt::solidPng(4, 4, {200, 30, 60, 0})},
                          {"sprites/Red.png", zt::solidPng(4, 4, {255, 0, 0, 255})},
                          {"sprites/Character/Z01-DieLayerStatic.png", zt::solidPng(4, 4, {255, 0, 0, 255})}}));
  }

  // A null texture or a failed read gives 0xDEADBEEF, which no case here expects as a colour, so a
  // missing texture fails the comparison instead of crashing the test.
  uint32_t firstPixel(SDL_Texture* tex) {
    std::vector<uint32_t> px;
    if (!tex || !readBackPixels(renderer, tex, 4, 4, px)) return 0xDEADBEEF;
    return px[0];
  }
};

// Wanted values are ARGB. Pure red becomes FFBF00 for team 1, a hue turn of about 45 degrees (191
// / 255 of the 60 between red and yellow). Grey has no saturation, so only a lightness change can
// show on it: 128 goes to 153, 64 and 90 for teams 2, 3 and 4 and stays 128 for the others.
TEST_F(Recolour, TeamsShiftHueSaturationAndLightness) {
  struct Case {
    const char* image;
    int team;
    uint32_t want;
  } cases[] = {
      {"img/red.png", 1, 0xFFFFBF00},  {"img/grey.png", 1, 0xFF808080}, {"img/grey.png", 2, 0xFF999999},
      {"img/grey.png", 3, 0xFF404040}, {"img/grey.png", 4, 0xFF5A5A5A}, {"img/grey.png", 5, 0xFF808080},
      {"img/grey.png", 6, 0xFF808080}, {"img/grey.png", 7, 0xFF808080},
  };
  for (const Case& c : cases) {
    SDL_Texture* tex = gfx.imageTeam(c.image, c.team);
    EXPECT_EQ(firstPixel(tex), c.want) << c.image << " team " << c.team;
    // The per-pixel function, fed the plain image's pixel, must give the same value as the texture
    // built by imageTeam.
    EXPECT_EQ(teamTonePixel(firstPixel(gfx.image(c.image, false)), c.team), c.want);
  }
}

TEST_F(Recolour, TransparentPixelsKeepTheirBytes) {
  // The first value is the pixel of img/clear.png (200, 30, 60 at alpha 0). Colour bytes under
  // zero alpha must survive too, not just the alpha.
  for (uint32_t p : {0x00C81E3Cu, 0x00FFFFFFu, 0x00000000u}) {
    for (int team = 1; team <= 7; ++team) EXPECT_EQ(teamTonePixel(p, team), p);
  }
  SDL_Texture* src = gfx.image("img/clear.png", false);
  SDL_Texture* tex = gfx.hslTex(src, 3, false);
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(firstPixel(tex), firstPixel(src));
  SDL_DestroyTexture(tex);
}

TEST_F(Recolour, TeamsOutsideOneToSevenLeaveTheArtPlain) {
  for (int team : {0, 8}) {
    size_t images = gfx.imageCache.size();
    EXPECT_EQ(gfx.imageTeam("img/red.png", team), gfx.image("img/red.png", false));
    // Starting from an empty cache, the plain image is the one entry added. On later passes it is
    // already there and the count must not move, so no separate entry is made for team 0 or 8.
    EXPECT_EQ(gfx.imageCache.size(), images + (images == 0 ? 1 : 0));
    EXPECT_EQ(gfx.hslTex(gfx.image("img/red.png", false), team, false), nullptr);
    EXPECT_EQ(gfx.sheet("Red#c" + std::to_string(team)), gfx.sheet("Red"));
  }
  EXPECT_EQ(gfx.sheetCache.count("Red#c8"), 0u);
}

TEST_F(Recolour, TeamSheetsAreCachedCopiesWithTheBaseFrames) {
  Sheet* team = gfx.sheet("Red#c1");
  ASSERT_NE(team, nullptr);
  EXPECT_NE(team->tex, gfx.sheet("Red")->tex);
  EXPECT_EQ(team->frames.size(), 1u);
  // 4 x 4 pixels at 4 bytes each, 64 in all.
  EXPECT_EQ(team->bytes, 4 * 4 * 4);
  EXPECT_EQ(firstPixel(team->tex), 0xFFFFBF00);
  EXPECT_EQ(gfx.sheet("Red#c1"), team);
  // A still of a character without layers is not recoloured.
  EXPECT_EQ(gfx.sheet("Character/Z01-DieLayerStatic#c3"), gfx.sheet("Character/Z01-DieLayerStatic"));
}

TEST_F(Recolour, TeamNamesWithTrailingTextReuseTheStoredCopy) {
  // "#c" and the digits that follow select the team; whatever the name
  // carries after them, the copy is made once and found again.
  Sheet* team = gfx.sheet("Red#c1x");
  ASSERT_NE(team, nullptr);
  // The texture is what the later lookups are compared with: a second copy made for another
  // spelling would have a different one.
  SDL_Texture* tex = team->tex;
  EXPECT_EQ(firstPixel(tex), 0xFFFFBF00);
  for (const char* name : {"Red#c1x", "Red#c01", "Red#c1", "Red#c1x"}) {
    Sheet* again = gfx.sheet(name);
    ASSERT_NE(again, nullptr) << name;
    EXPECT_EQ(again->tex, tex) << name;
  }
  EXPECT_TRUE(gfx.retiredTex.empty());
  // The copy must not be stored under the spelling that was asked for, or each new suffix would
  // add an entry.
  EXPECT_EQ(gfx.sheetCache.count("Red#c1x"), 0u);
}

TEST_F(Recolour, AFailedRecolourFallsBackToThePlainImage) {
  // The plain image is missing as well, so the fallback itself is null, and no team entry may be
  // left behind for it.
  EXPECT_EQ(gfx.imageTeam("img/none.png", 2), nullptr);
  EXPECT_EQ(gfx.imageCache.count("img/none.png#c2"), 0u);
}

}  // namespace

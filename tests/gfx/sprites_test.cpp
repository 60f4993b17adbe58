// Sprite drawing, read back from a software renderer.
#include "support/pixel_colours.h"
#include "gfx/gfx_internal.h"
#include "gfx_fixture.h"

namespace {

using zt::GfxTest;


class Sprites : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    ASSERT_TRUE(initWith({{"Four", zt::stripSheet(4, 10, 10)},
                          {"White", zt::stripSheet(1, 40, 20)},
                          {"Pivot", zt::stripSheet(1, 4, 4, 2, 3)}},
                         {{"sprites/Four.png", zt::stripPng(10, 10, {kRed, kGreen, kBlue, kWhitePx})},
                          {"sprites/White.png", zt::solidPng(40, 20, kWhitePx)},
                          {"sprites/Pivot.png", zt::solidPng(4, 4, kWhitePx)}}));
  }
};

TEST_F(Sprites, FrameIndexesWrap) {
  struct Case {
    int index;
    uint32_t want;
  } cases[] = {{0, 0xFFFF0000}, {-1, 0xFFFFFFFF}, {9, 0xFF00FF00}, {-6, 0xFF0000FF}, {INT32_MIN, 0xFFFF0000}};
  for (const Case& c : cases) {
    gfx.drawCell("Four", c.index, 0, 0);
    EXPECT_EQ(pixel(5, 5), c.want) << c.index;
  }
  EXPECT_EQ(gfx.frames("Four"), 4);
  EXPECT_EQ(gfx.frames("Nothing"), 0);
}

TEST_F(Sprites, GlobalAlphaFadesOnlyTheFadingCalls) {
  gfx.globalAlpha = 128;
  gfx.drawSprite("White", 0, 20, 20, 1, 0, 0, 255);  // bottom centre (20, 20)
  EXPECT_EQ(zt::redOf(pixel(20, 10)), 128);
  gfx.drawCentered("White", 0, 100, 100, 1, 255);
  EXPECT_EQ(zt::redOf(pixel(100, 100)), 255);
  clear();
  gfx.drawPivot("White", 0, 0, 0, 255);
  EXPECT_EQ(zt::redOf(pixel(5, 5)), 128);
  clear();
  gfx.globalAlpha = 255;
  gfx.drawPivot("White", 0, 0, 0, 102);
  EXPECT_EQ(zt::redOf(pixel(5, 5)), 102);
}

TEST_F(Sprites, SizeLimitsApplyOnTheirOwn) {
  // maxW 10 on a 40 x 20 frame draws 10 x 20, bottom centre at (100, 100).
  gfx.drawSprite("White", 0, 100, 100, 1, 10, 0, 255);
  EXPECT_EQ(pixel(95, 80), 0xFFFFFFFF);
  EXPECT_EQ(pixel(104, 99), 0xFFFFFFFF);
  EXPECT_EQ(pixel(94, 90), 0xFF000000);
  EXPECT_EQ(pixel(105, 90), 0xFF000000);
  EXPECT_EQ(pixel(100, 79), 0xFF000000);
  EXPECT_EQ(pixel(100, 100), 0xFF000000);
}

TEST_F(Sprites, AnchorsOfEachCall) {
  struct Case {
    const char* what;
    std::function<void()> draw;
    SDL_Rect want;  // where the 4 x 4 frame lands (scale 2 where used)
  } cases[] = {
      {"pivot", [] { gfx.drawPivot("Pivot", 0, 50, 50); }, {48, 47, 4, 4}},
      {"cell", [] { gfx.drawCell("Pivot", 0, 50, 50, 2); }, {50, 50, 8, 8}},
      {"centred", [] { gfx.drawCentered("Pivot", 0, 50, 50, 2); }, {46, 46, 8, 8}},
      {"sprite", [] { gfx.drawSprite("Pivot", 0, 50, 50, 2); }, {46, 42, 8, 8}},
      {"pivotW", [] { gfx.drawPivotW("Pivot", 0, 50, 50, 9); }, {48, 47, 9, 4}},
  };
  for (const Case& c : cases) {
    clear();
    c.draw();
    const SDL_Rect& r = c.want;
    EXPECT_EQ(pixel(r.x, r.y), 0xFFFFFFFF) << c.what;
    EXPECT_EQ(pixel(r.x + r.w - 1, r.y + r.h - 1), 0xFFFFFFFF) << c.what;
    EXPECT_EQ(pixel(r.x - 1, r.y), 0xFF000000) << c.what;
    EXPECT_EQ(pixel(r.x, r.y - 1), 0xFF000000) << c.what;
    EXPECT_EQ(pixel(r.x + r.w, r.y + r.h - 1), 0xFF000000) << c.what;
    EXPECT_EQ(pixel(r.x + r.w - 1, r.y + r.h), 0xFF000000) << c.what;
  }
}

TEST_F(Sprites, PositionsSnapToTheRenderGrid) {
  EXPECT_FLOAT_EQ(snapToGrid(10.2f, 1.5f), 10.0f);
  EXPECT_NEAR(snapToGrid(-0.4f, 1.5f), -0.6667f, 1e-4);
  EXPECT_FLOAT_EQ(snapToGrid(0.5f, 1.0f), 1.0f);    // halves away from zero
  EXPECT_FLOAT_EQ(snapToGrid(-0.5f, 1.0f), -1.0f);
  // At UI scale 1.5 a cell at x 10.4 (15.6 render pixels) starts at pixel 16.
  gfx.uiScale = 1.5f;
  SDL_RenderSetScale(renderer, 1.5f, 1.5f);
  gfx.drawCell("Pivot", 0, 10.4f, 0);
  SDL_RenderSetScale(renderer, 1, 1);
  EXPECT_EQ(pixel(15, 2), 0xFF000000);
  EXPECT_EQ(pixel(16, 2), 0xFFFFFFFF);
}

TEST_F(Sprites, TintModulatesOnceAndResets) {
  gfx.drawTinted("White", 0, 100, 100, 1, 255, 0, 0, true);
  EXPECT_EQ(pixel(100, 100), 0xFFFF0000);
  gfx.drawPivot("White", 0, 0, 0);
  EXPECT_EQ(pixel(5, 5), 0xFFFFFFFF);
  // Off the whole scales the tint is drawn smooth, and the sheet keeps its
  // own filter for the draws after.
  gfx.uiScale = 1.5f;
  gfx.drawTinted("White", 0, 100, 100, 1, 0, 255, 0, true);
  SDL_ScaleMode mode;
  SDL_GetTextureScaleMode(gfx.sheet("White")->tex, &mode);
  EXPECT_EQ(mode, SDL_ScaleModeNearest);
}

// What one draw needs of a shared sheet (a tint, an added blend, a filter)
// is the draw's: whichever call draws with it, the sheet's next plain draw
// looks as it did before, and the texture holds the state it had.
TEST_F(Sprites, ADrawsLookLeavesTheSheetAsItWas) {
  // A 2 x 1 frame, red then blue; drawn 8 x 4 the middle columns mix only
  // when filtered smoothly.
  ASSERT_TRUE(initWith({{"Duo", zt::stripSheet(1, 2, 1)}}, {{"sprites/Duo.png", zt::stripPng(1, 1, {kRed, kBlue})}}));
  SDL_Texture* tex = gfx.sheet("Duo")->tex;
  ASSERT_NE(tex, nullptr);
  auto stateOf = [tex] {
    uint8_t r, g, b, a;
    SDL_BlendMode blend;
    SDL_ScaleMode mode;
    SDL_GetTextureColorMod(tex, &r, &g, &b);
    SDL_GetTextureAlphaMod(tex, &a);
    SDL_GetTextureBlendMode(tex, &blend);
    SDL_GetTextureScaleMode(tex, &mode);
    return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + "," + std::to_string(a) + "/" +
           std::to_string(int(blend)) + "/" + std::to_string(int(mode));
  };
  SDL_SetTextureAlphaMod(tex, 255);
  const std::string before = stateOf();
  const SDL_Rect src{0, 0, 2, 1};
  const DrawLook green{{0, 255, 0, 255}}, added{kWhite, true}, smooth{kWhite, false, DrawLook::Filter::Linear};
  struct Case {
    const char* what;
    std::function<void()> draw;
    uint32_t at20x10;  // the drawn pixel over a grey ground: left half of the frame
  } cases[] = {
      {"sprite, tinted", [&] { gfx.drawSprite("Duo", 0, 21, 14, 4, 0, 0, 255, green); }, 0xFF000000},
      {"pivot, tinted", [&] { gfx.drawPivot("Duo", 0, 20, 10, 255, green); }, 0xFF000000},
      {"copy, tinted", [&] { gfx.copy(tex, &src, SDL_FRect{20, 10, 2, 1}, 255, green); }, 0xFF000000},
      {"pivot, added", [&] { gfx.drawPivot("Duo", 0, 20, 10, 255, added); }, 0xFFFF4040},
      {"copy, added at half alpha", [&] { gfx.copy(tex, &src, SDL_Rect{20, 10, 2, 1}, 128, added); }, 0xFFC04040},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gfx.fill({0, 0, 200, 200}, {64, 64, 64, 255});
    c.draw();
    EXPECT_EQ(pixel(20, 10), c.at20x10);
    EXPECT_EQ(stateOf(), before);
    // The next plain draw of the sheet.
    gfx.drawPivot("Duo", 0, 50, 50);
    EXPECT_EQ(pixel(50, 50), 0xFFFF0000);
    EXPECT_EQ(pixel(51, 50), 0xFF0000FF);
  }
  // A filter asked for one draw: the stretched pair mixes in its middle,
  // the sheet's own sharp filter draws the next stretch unmixed.
  clear();
  gfx.copy(tex, &src, SDL_Rect{0, 0, 8, 4}, 255, smooth);
  EXPECT_NE(pixel(3, 1), 0xFFFF0000);
  EXPECT_NE(pixel(3, 1), 0xFF0000FF);
  EXPECT_EQ(stateOf(), before);
  gfx.copy(tex, &src, SDL_Rect{0, 0, 8, 4});
  EXPECT_EQ(pixel(3, 1), 0xFFFF0000);
  EXPECT_EQ(pixel(4, 1), 0xFF0000FF);
}

// An added fill or line puts back the draw blend it found, so a raw draw
// after it that set its blend before keeps it.
TEST_F(Sprites, AddedShapesAddAndLeaveTheDrawBlend) {
  gfx.fill({0, 0, 100, 100}, {64, 64, 64, 255});
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_MOD);
  gfx.fillAdded({10, 10, 5, 5}, {100, 0, 0, 255});
  gfx.line(20, 20, 30, 20, {0, 100, 0, 255}, true);
  EXPECT_EQ(pixel(12, 12), 0xFFA44040);
  EXPECT_EQ(pixel(25, 20), 0xFF40A440);
  SDL_BlendMode blend;
  SDL_GetRenderDrawBlendMode(renderer, &blend);
  EXPECT_EQ(blend, SDL_BLENDMODE_MOD);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

TEST_F(Sprites, StretchedWidthKeepsHdEdgePixelsOut) {
  // A scale-2 frame 3 units wide: 6 texture pixels, red | green x4 | blue.
  SDL_Surface* s = mkpack::newSurface(6, 8);
  mkpack::fill(s, 0, 0, 1, 8, 255, 0, 0);
  mkpack::fill(s, 1, 0, 4, 8, 0, 255, 0);
  mkpack::fill(s, 5, 0, 1, 8, 0, 0, 255);
  pack("hd_taffo.dat", {{"sprites2x/Edge.png", mkpack::png(s)}});
  SDL_FreeSurface(s);
  ASSERT_TRUE(initWith({{"Edge", zt::stripSheet(1, 3, 4)}}, {{"sprites/Edge.png", zt::solidPng(3, 4, kWhitePx)}}));
  gfx.setK(2.0f);
  ASSERT_EQ(gfx.sheet("Edge")->scale, 2);
  gfx.drawPivotW("Edge", 0, 10, 10, 40);
  for (int x : {10, 30, 49}) EXPECT_EQ(pixel(x, 12), 0xFF00FF00) << x;
  EXPECT_EQ(pixel(9, 12), 0xFF000000);
  EXPECT_EQ(pixel(50, 12), 0xFF000000);
  clear();
  gfx.drawPivotW("Edge", 0, 10, 10, 0);
  EXPECT_EQ(pixel(10, 12), 0xFF000000);
}

TEST_F(Sprites, Silhouettes) {
  ASSERT_TRUE(initWith({{"Px", zt::stripSheet(4, 1, 1)}},
                       {{"sprites/Px.png", zt::stripPng(1, 1, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 128, 0, 255},
                                                               {9, 9, 9, 0}})}}));
  auto pixelsOf = [&](const std::string& name) {
    std::vector<uint32_t> px;
    Sheet* s = gfx.sheet(name);
    EXPECT_NE(s, nullptr) << name;
    if (s) {
      EXPECT_TRUE(readBackPixels(renderer, s->tex, 4, 1, px));
    }
    return px;
  };
  // Grey: alpha * green / 255; fully transparent pixels become 0.
  EXPECT_EQ(pixelsOf("Px#g"), (std::vector<uint32_t>{0x00FFFFFF, 0xFFFFFFFF, 0x80FFFFFF, 0}));
  // White keeps each pixel's alpha; transparent pixels are left as they are.
  std::vector<uint32_t> white = pixelsOf("Px#w");
  ASSERT_EQ(white.size(), 4u);
  EXPECT_EQ(white[0], 0xFFFFFFFF);
  EXPECT_EQ(white[2], 0xFFFFFFFF);
  EXPECT_EQ(zt::alphaOf(white[3]), 0);
  EXPECT_EQ(gfx.sheetCache["Px#g"].frames.size(), 4u);
}

// The one guard of a clipped pass: replaceClip replaces the caller's clip,
// clipTo stays within it (empty where they do not meet), clipOff lifts
// it; whichever was used, the caller's clip (or none) comes back.
TEST_F(Sprites, AClippedPassPutsBackTheCallersClip) {
  const SDL_Rect outer{10, 10, 100, 100};
  struct Case {
    const char* name;
    bool outerOn;
    int how;  // 0 replaceClip, 1 clipTo, 2 clipOff
    SDL_Rect inner, during;
    bool clippedDuring;
  };
  const Case cases[] = {
      {"replacing, within a clip", true, 0, {80, 80, 60, 60}, {80, 80, 60, 60}, true},
      {"to, within a clip", true, 1, {80, 80, 60, 60}, {80, 80, 30, 30}, true},
      {"to, apart from the clip", true, 1, {200, 200, 5, 5}, {200, 200, 0, 0}, true},
      {"to, with no clip", false, 1, {80, 80, 60, 60}, {80, 80, 60, 60}, true},
      {"off, within a clip", true, 2, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_RenderSetClipRect(renderer, c.outerOn ? &outer : nullptr);
    {
      SavedRenderState pass(renderer);
      if (c.how == 0) pass.replaceClip(c.inner);
      if (c.how == 1) pass.clipTo(c.inner);
      if (c.how == 2) pass.clipOff();
      EXPECT_EQ(SDL_RenderIsClipEnabled(renderer) == SDL_TRUE, c.clippedDuring);
      SDL_Rect now;
      SDL_RenderGetClipRect(renderer, &now);
      if (c.clippedDuring) {
        EXPECT_TRUE(SDL_RectEquals(&now, &c.during)) << now.x << " " << now.y << " " << now.w;
      }
    }
    EXPECT_EQ(SDL_RenderIsClipEnabled(renderer) == SDL_TRUE, c.outerOn);
    SDL_Rect after;
    SDL_RenderGetClipRect(renderer, &after);
    if (c.outerOn) {
      EXPECT_TRUE(SDL_RectEquals(&after, &outer));
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

// A pass drawn at a scale of its own, inside a caller's that is not the UI
// scale (a thumbnail's target, a bubble's), gives the caller's back.
TEST_F(Sprites, AScaledPassPutsBackTheCallersScale) {
  gfx.uiScale = 1;
  SDL_RenderSetScale(renderer, 1.5f, 1.5f);
  {
    SavedRenderState pass(renderer);
    pass.scaleTo(3, 3);
    float sx, sy;
    SDL_RenderGetScale(renderer, &sx, &sy);
    EXPECT_FLOAT_EQ(sx, 3);
  }
  float sx, sy;
  SDL_RenderGetScale(renderer, &sx, &sy);
  EXPECT_FLOAT_EQ(sx, 1.5f);
  EXPECT_FLOAT_EQ(sy, 1.5f);
  SDL_RenderSetScale(renderer, 1, 1);
}

TEST_F(Sprites, SilhouetteRestoresTheRenderState) {
  SDL_Texture* canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 100, 100);
  SDL_SetRenderTarget(renderer, canvas);
  SDL_RenderSetScale(renderer, 1.5f, 1.5f);
  SDL_Rect clip{3, 4, 20, 30};
  SDL_RenderSetClipRect(renderer, &clip);
  ASSERT_NE(gfx.sheet("Four#w"), nullptr);
  EXPECT_EQ(SDL_GetRenderTarget(renderer), canvas);
  float sx, sy;
  SDL_RenderGetScale(renderer, &sx, &sy);
  EXPECT_FLOAT_EQ(sx, 1.5f);
  EXPECT_TRUE(SDL_RenderIsClipEnabled(renderer));
  SDL_Rect now;
  SDL_RenderGetClipRect(renderer, &now);
  EXPECT_TRUE(SDL_RectEquals(&now, &clip));
  SDL_BlendMode mode;
  SDL_GetTextureBlendMode(gfx.sheet("Four")->tex, &mode);
  EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer, nullptr);
}

}  // namespace

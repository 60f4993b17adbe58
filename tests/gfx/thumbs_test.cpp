// Character thumbnails: fitting and placement, what widens the picture
// (decorations, pet), the per-frame build limit and the size limit.
#include "support/pixel_colours.h"
#include "gfx_fixture.h"

namespace {

using zt::GfxTest;


class Thumbs : public GfxTest {
 protected:
  // Characters C06 and C16: a red 10 x 20 walk-down Adjust frame standing
  // on its pivot, with a green 10 x 10 Static frame over its upper half.
  // Decoration A1 is a 2 x 2 blue piece 30 pixels above the pivot; pets
  // P12 (white, with a drawn box) and its grown form (green).
  void SetUp() override {
    GfxTest::SetUp();
    json manifest = json::object();
    std::vector<mkpack::Entry> entries;
    for (const char* cid : {"C06", "C16"}) {
      const std::string base = std::string("Character/") + cid + "-WalkDownLayer";
      manifest[base + "Adjust"] = {{"frames", {zt::frameJson(0, 0, 10, 20, 5, 20)}}};
      manifest[base + "Static"] = {{"frames", {zt::frameJson(0, 0, 10, 10, 5, 20)}}};
      entries.push_back({"sprites/" + base + "Adjust.png", zt::solidPng(10, 20, kRed)});
      entries.push_back({"sprites/" + base + "Static.png", zt::solidPng(10, 10, kGreen)});
    }
    json pet = zt::frameJson(0, 0, 6, 6, 3, 6);
    pet["ob"] = {0, 0, 6, 6};
    manifest["Pet/P12_Blink"] = {{"frames", {pet}}};
    manifest["Pet/P12_03_Blink"] = {{"frames", {pet}}};
    entries.push_back({"sprites/Pet/P12_Blink.png", zt::solidPng(6, 6, kWhitePx)});
    entries.push_back({"sprites/Pet/P12_03_Blink.png", zt::solidPng(6, 6, kGreen)});
    json deco = {{"A1", {{"dirs", {{"Down", json::array({{{"src", "a1"}, {"f", {{0, 0, 2, 2, -1, -30}}}}})}}}}}};
    entries.push_back({"deco/manifest.json", deco.dump()});
    entries.push_back({"deco/a1.png", zt::solidPng(2, 2, kBlue)});
    ASSERT_TRUE(initWith(manifest, entries));
  }

  // The smallest rectangle holding every pixel that is not black.
  SDL_Rect drawnBounds() {
    const int w = surface->w, h = surface->h;
    std::vector<uint32_t> px(size_t(w) * h);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if ((px[size_t(y) * w + x] & 0xFFFFFF) == 0) continue;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    }
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  }

  // A new frame as the frame loop starts it.
  void nextFrame() {
    gfx.frameTick();
    gfx.thumbsThisFrame = 0;
  }
};

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST_F(Thumbs, FittedIntoTheRectangleAtWholeScalesWhenEnlarged) {
  struct Case {
    SDL_Rect dst;
    float maxScale;
    bool centre;
    SDL_Rect drawn;
  } cases[] = {
      {{0, 0, 40, 40}, 10, true, {10, 0, 20, 40}},    // 2x, limited by the height
      {{0, 0, 40, 60}, 10, false, {5, 0, 30, 60}},    // 3x, limited by the height
      {{0, 0, 40, 60}, 2, false, {10, 20, 20, 40}},   // maxScale; standing on the bottom edge
      {{0, 0, 40, 60}, 2, true, {10, 10, 20, 40}},    // ... or centred
      {{0, 0, 40, 34}, 10, true, {15, 7, 10, 20}},    // 1.7 becomes 1
      {{50, 50, 20, 16}, 10, true, {56, 50, 8, 16}},  // 0.8 stays 0.8
  };
  for (const Case& c : cases) {
    clear();
    gfx.drawCharThumb("C06", {}, c.dst, c.maxScale, c.centre);
    SDL_Rect got = drawnBounds();
    EXPECT_TRUE(sameRect(got, c.drawn)) << c.dst.w << "x" << c.dst.h << " max " << c.maxScale << ": got " << got.x
                                        << "," << got.y << " " << got.w << "x" << got.h;
  }
  // Static over Adjust, in the one cached picture.
  EXPECT_EQ(gfx.thumbCache.size(), 1u);
  EXPECT_EQ(gfx.thumbCache.begin()->second.bytes, 10u * 20 * 4);
  clear();
  gfx.drawCharThumb("C06", {}, {0, 0, 10, 20}, 1, true);
  EXPECT_EQ(pixel(5, 5), 0xFF00FF00u);
  EXPECT_EQ(pixel(5, 15), 0xFFFF0000u);
}

TEST_F(Thumbs, DecorationsAndThePetWidenThePicture) {
  // A1 is lifted by C16's head offset (-21): the picture runs from 51
  // above the pivot to it; the pet's drawn box ends 43 right of it.
  gfx.drawCharThumb("C16", {"A1", "PET:P12"}, {0, 0, 48, 51}, 1, true);
  ASSERT_EQ(gfx.thumbCache.size(), 1u);
  const ThumbEntry& t = gfx.thumbCache.begin()->second;
  EXPECT_EQ(t.w, 48);
  EXPECT_EQ(t.h, 51);
  EXPECT_EQ(pixel(4, 0), 0xFF0000FFu);    // the decoration
  EXPECT_EQ(pixel(5, 31), 0xFF00FF00u);   // the character's top
  EXPECT_EQ(pixel(44, 48), 0xFFFFFFFFu);  // the pet, pivot 40 right of the character's
  EXPECT_EQ(pixel(20, 40), 0xFF000000u);
}

TEST_F(Thumbs, AGrownPetUsesItsOwnArtWhenThereIsSome) {
  struct Case {
    const char* pet;
    uint32_t colour;
  } cases[] = {{"PET:P12@3", 0xFF00FF00u}, {"PET:P12@2", 0xFFFFFFFFu}, {"PET:P12", 0xFFFFFFFFu}};
  for (const Case& c : cases) {
    clear();
    gfx.drawCharThumb("C06", {c.pet}, {0, 0, 48, 20}, 1, true);
    EXPECT_EQ(pixel(44, 17), c.colour) << c.pet;
  }
  // Without the grown art the plain one stands in.
  gfx.sheetCache["Pet/P13_03_Blink"] = Sheet{};
  gfx.sheetCache["Pet/P13_Blink"] = gfx.sheetCache["Pet/P12_Blink"];
  nextFrame();  // three were built in this one
  clear();
  gfx.drawCharThumb("C06", {"PET:P13@5"}, {0, 0, 48, 20}, 1, true);
  EXPECT_EQ(pixel(44, 17), 0xFFFFFFFFu);
  gfx.sheetCache.erase("Pet/P13_Blink");  // shares P12's texture
}

TEST_F(Thumbs, APetLevelPastTheIntRangeSticksAtItsEnds) {
  struct Case {
    const char* pet;
    uint32_t colour;
  } cases[] = {{"PET:P12@99999999999999999999", 0xFF00FF00u},
               {"PET:P12@4294967298", 0xFF00FF00u},
               {"PET:P12@-4294967293", 0xFFFFFFFFu}};
  for (const Case& c : cases) {
    nextFrame();
    clear();
    gfx.drawCharThumb("C06", {c.pet}, {0, 0, 48, 20}, 1, true);
    EXPECT_EQ(pixel(44, 17), c.colour) << c.pet;
  }
}

TEST_F(Thumbs, AtMostThreeAreBuiltInOneFrame) {
  auto drawRow = [&] {
    clear();
    for (int i = 0; i < 4; ++i) gfx.drawCharThumb("C06", {"x" + std::to_string(i)}, {i * 20, 0, 10, 20}, 1, true);
  };
  drawRow();
  EXPECT_EQ(gfx.thumbCache.size(), 3u);
  EXPECT_EQ(pixel(45, 15), 0xFFFF0000u);
  EXPECT_EQ(pixel(65, 15), 0xFF000000u);  // the fourth waits
  nextFrame();
  drawRow();
  EXPECT_EQ(gfx.thumbCache.size(), 4u);
  EXPECT_EQ(pixel(65, 15), 0xFFFF0000u);
  EXPECT_EQ(gfx.thumbsThisFrame, 1);  // cached ones cost no build
}

TEST_F(Thumbs, MissingArtNeitherDrawsNorHoldsBackTheRest) {
  for (const char* cid : {"C01", "C02", "C03", "C04"}) gfx.drawCharThumb(cid, {}, {0, 0, 10, 20}, 1, true);
  EXPECT_EQ(pixel(5, 15), 0xFF000000u);
  EXPECT_TRUE(gfx.thumbCache.empty());
  gfx.drawCharThumb("C06", {}, {0, 0, 10, 20}, 1, true);
  EXPECT_EQ(pixel(5, 15), 0xFFFF0000u);
}

TEST_F(Thumbs, AFullCacheDropsItsLeastRecentlyUsedThird) {
  for (int i = 0; i < 240; ++i) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    gfx.thumbCache["old" + std::to_string(i)] = ThumbEntry{t, 1, 1, 1000 - i, 4};
  }
  gfx.frameNo = 2000;
  gfx.drawCharThumb("C06", {}, {0, 0, 10, 20}, 1, true);
  EXPECT_EQ(gfx.thumbCache.size(), 161u);
  EXPECT_EQ(gfx.thumbCache.count("old159"), 1u);
  EXPECT_EQ(gfx.thumbCache.count("old160"), 0u);
  EXPECT_EQ(gfx.thumbCache.count("old239"), 0u);
  // Copied earlier in this frame, perhaps: destroyed at the next frame head.
  EXPECT_EQ(gfx.retiredTex.size(), 80u);
  nextFrame();
  EXPECT_TRUE(gfx.retiredTex.empty());
}

TEST_F(Thumbs, ACallersFadeIsNotBakedIntoTheCachedPicture) {
  gfx.globalAlpha = 128;
  gfx.drawCharThumb("C06", {}, {0, 0, 10, 20}, 1, true);
  EXPECT_EQ(gfx.globalAlpha, 128);
  EXPECT_EQ(pixel(5, 15), 0xFFFF0000u);
}

TEST_F(Thumbs, PictureFollowsTheUiScale) {
  gfx.uiScale = 1.5f;
  gfx.drawCharThumb("C06", {}, {0, 0, 10, 20}, 1, true);
  ASSERT_EQ(gfx.thumbCache.size(), 1u);
  const ThumbEntry& t = gfx.thumbCache.begin()->second;
  int w = 0, h = 0;
  SDL_QueryTexture(t.tex, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 15);
  EXPECT_EQ(h, 30);
  EXPECT_EQ(t.bytes, 15u * 30 * 4);
  EXPECT_EQ(SDL_GetRenderTarget(renderer), nullptr);
}

TEST_F(Thumbs, BuildingLeavesTheCallersTargetScaleAndClip) {
  SDL_Texture* canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 100, 100);
  ASSERT_NE(canvas, nullptr);
  ASSERT_EQ(SDL_SetRenderTarget(renderer, canvas), 0);
  SDL_RenderSetScale(renderer, 2.0f, 2.0f);
  SDL_Rect clip{4, 6, 20, 10};
  SDL_RenderSetClipRect(renderer, &clip);
  gfx.drawCharThumb("C06", {}, {0, 0, 40, 40}, 1, true);
  ASSERT_EQ(gfx.thumbCache.size(), 1u);
  EXPECT_EQ(SDL_GetRenderTarget(renderer), canvas);
  float sx = 0, sy = 0;
  SDL_RenderGetScale(renderer, &sx, &sy);
  EXPECT_FLOAT_EQ(sx, 2.0f);
  EXPECT_FLOAT_EQ(sy, 2.0f);
  EXPECT_TRUE(SDL_RenderIsClipEnabled(renderer));
  SDL_Rect now{};
  SDL_RenderGetClipRect(renderer, &now);
  EXPECT_TRUE(sameRect(now, clip)) << now.x << "," << now.y << " " << now.w << "x" << now.h;
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_DestroyTexture(canvas);
}

TEST_F(Thumbs, APictureLargerThanTheDeviceTakesIsNotBuilt) {
  gfxSetMaxTexture(15, 15);  // the character is 10 x 20
  gfx.drawCharThumb("C06", {}, {0, 0, 100, 100}, 1, true);
  EXPECT_TRUE(gfx.thumbCache.empty());
  EXPECT_EQ(drawnBounds().w, 0);
  gfxSetMaxTexture(-1, -1);
}

}  // namespace

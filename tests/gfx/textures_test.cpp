// Whole images: caching, HD twins, filtering and the UI scale.
#include "support/pixel_colours.h"
#include <SDL2/SDL_image.h>

#include <filesystem>

#include "gfx/gfx_internal.h"
#include "gfx_fixture.h"

namespace {

using zt::GfxTest;


SDL_ScaleMode modeOf(SDL_Texture* t) {
  SDL_ScaleMode m = SDL_ScaleModeBest;
  SDL_GetTextureScaleMode(t, &m);
  return m;
}

class Images : public GfxTest {
 protected:
  // A main pack with 1x images and an HD pack with the "game2x/" twin.
  void initWithTwins(bool withHd = true) {
    if (withHd) pack("hd_taffo.dat", {{"game2x/bg.png", zt::solidPng(200, 100, kBlue)}});
    ASSERT_TRUE(initWith(json::object(), {{"game/bg.png", zt::solidPng(100, 50, kRed)},
                                          {"gamex/bg.png", zt::solidPng(100, 50, kRed)},
                                          {"broken.png", "not an image"}}));
  }
  int pixelW(SDL_Texture* t) {
    int w = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
    return w;
  }
};

TEST_F(Images, FilteringFollowsTheWholeNumberRule) {
  initWithTwins(false);
  struct Case {
    float scale;
    bool smooth;
    SDL_ScaleMode want;
  } cases[] = {{1.0f, false, SDL_ScaleModeNearest}, {2.0f, false, SDL_ScaleModeNearest},
               {1.5f, false, SDL_ScaleModeLinear},  {1.0f, true, SDL_ScaleModeLinear},
               {2.005f, false, SDL_ScaleModeNearest}, {2.02f, false, SDL_ScaleModeLinear}};
  for (const Case& c : cases) {
    gfx.uiScale = c.scale;
    SDL_Texture* t = gfx.loadTex("game/bg.png", c.smooth);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(modeOf(t), c.want) << c.scale << " smooth " << c.smooth;
    SDL_DestroyTexture(t);
  }
}

TEST_F(Images, HdTwinAtScaleOnePointSix) {
  initWithTwins();
  gfx.setK(1.6f);
  ASSERT_EQ(gfx.k, 2);
  SDL_Texture* t = gfx.image("game/bg.png", false);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(pixelW(t), 200);
  EXPECT_EQ(modeOf(t), SDL_ScaleModeLinear);  // HD art is always filtered linearly
  int w, h;
  gfx.logicalSize(t, w, h);
  EXPECT_EQ(w, 100);
  EXPECT_EQ(h, 50);

  // src (10, 10, 20, 20) in logical units copies texture pixels (20, 20, 40, 40):
  // a 2x texture whose left half is red shows where the copy came from.
  SDL_Surface* s = mkpack::newSurface(200, 100);
  mkpack::fill(s, 0, 0, 40, 100, 255, 0, 0);     // x 0-39 red
  mkpack::fill(s, 40, 0, 160, 100, 0, 255, 0);   // x 40+ green
  pack("hd_taffo.dat", {{"game2x/part.png", mkpack::png(s)}});
  SDL_FreeSurface(s);
  ASSERT_TRUE(initWith(json::object(), {{"game/part.png", zt::solidPng(100, 50, kBlue)}}));
  gfx.imagePart("game/part.png", {10, 10, 20, 20}, {0, 0, 40, 40}, 255);
  EXPECT_EQ(zt::redOf(pixel(1, 1)), 255);    // texture x 20: red
  EXPECT_EQ(zt::greenOf(pixel(39, 1)), 255);  // texture x 59: green
}

TEST_F(Images, OneXArtWithoutHdOrAtScaleOne) {
  initWithTwins();
  EXPECT_EQ(pixelW(gfx.image("game/bg.png", false)), 100);  // scale 1.0
  gfx = Gfx();
  gfx.renderer = renderer;
  std::filesystem::remove(dataDir() / "hd_taffo.dat");
  initWithTwins(false);
  gfx.setK(1.6f);
  EXPECT_EQ(gfx.k, 1);  // no HD pack
  EXPECT_EQ(pixelW(gfx.image("game/bg.png", false)), 100);
}

TEST_F(Images, OnlyTheExactFoldersHaveHdTwins) {
  pack("hd_taffo.dat", {{"gamex2x/bg.png", zt::solidPng(200, 100, kBlue)}, {"Game2x/bg.png", zt::solidPng(200, 100, kBlue)}});
  ASSERT_TRUE(initWith(json::object(), {{"gamex/bg.png", zt::solidPng(100, 50, kRed)},
                                        {"Game/bg.png", zt::solidPng(100, 50, kRed)},
                                        {"game/solo.png", zt::solidPng(100, 50, kRed)}}));
  gfx.setK(2.0f);
  EXPECT_EQ(pixelW(gfx.image("gamex/bg.png", false)), 100);
  EXPECT_EQ(pixelW(gfx.image("Game/bg.png", false)), 100);
  // At k 2 with the twin missing, the 1x art serves and has no scale.
  SDL_Texture* solo = gfx.image("game/solo.png", false);
  EXPECT_EQ(pixelW(solo), 100);
  EXPECT_FALSE(gfx.texScale.count(solo));
}

TEST_F(Images, FailuresAreCachedAsEntriesWithoutTexture) {
  initWithTwins(false);
  for (const char* name : {"nowhere.png", "broken.png"}) {
    EXPECT_EQ(gfx.image(name, false), nullptr);
    ASSERT_TRUE(gfx.imageCache.count(name));
    EXPECT_EQ(gfx.imageCache[name].tex, nullptr);
    EXPECT_EQ(gfx.imageCache[name].bytes, 0u);
  }
  // The cached failure answers without a new load: a pack that now holds
  // the image is not consulted.
  ASSERT_TRUE(initWith(json::object(), {{"nowhere.png", zt::solidPng(4, 4, kRed)}}));
  EXPECT_EQ(gfx.image("nowhere.png", false), nullptr);
}

TEST_F(Images, ImageAndImage1xAreCachedApart) {
  initWithTwins();
  gfx.setK(1.6f);
  SDL_Texture* hd = gfx.image("game/bg.png", false);
  SDL_Texture* one = gfx.image1x("game/bg.png");
  EXPECT_NE(hd, one);
  EXPECT_EQ(pixelW(one), 100);
  EXPECT_EQ(modeOf(one), SDL_ScaleModeLinear);  // 1.6 is off the whole numbers
  EXPECT_FALSE(gfx.texScale.count(one));
  EXPECT_TRUE(gfx.imageCache.count("1x:game/bg.png"));
  EXPECT_EQ(gfx.imageCache["game/bg.png"].bytes, 200u * 100 * 4);
  gfx.frameNo = 77;
  gfx.image1x("game/bg.png");
  EXPECT_EQ(gfx.imageCache["1x:game/bg.png"].lastUse, 77);
}

TEST_F(Images, SetKDropsWhatDependsOnTheScale) {
  initWithTwins();
  gfx.setK(1.0f);
  gfx.image("game/bg.png", false);
  gfx.widthCache["w"] = 1;
  gfx.setK(1.0005f);  // below the threshold: nothing changes
  EXPECT_FLOAT_EQ(gfx.uiScale, 1.0f);
  EXPECT_EQ(gfx.widthCache.size(), 1u);
  gfx.setK(1.1f);  // text caches go, images stay at k 1
  EXPECT_TRUE(gfx.widthCache.empty());
  EXPECT_EQ(gfx.k, 1);
  EXPECT_EQ(gfx.imageCache.size(), 1u);
  gfx.setK(1.15f);  // k becomes 2: images and sheets go
  EXPECT_EQ(gfx.k, 2);
  EXPECT_TRUE(gfx.imageCache.empty());
  EXPECT_TRUE(gfx.sheetCache.empty());
  gfx.setK(2.5f);
  EXPECT_EQ(gfx.k, 1);
}

TEST_F(Images, JpegGainsAnAlphaChannel) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 255));
  std::string path = (home / "x.jpg").string();
  ASSERT_EQ(IMG_SaveJPG(s, path.c_str(), 90), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  ASSERT_TRUE(initWith(json::object(), {{"game/x.jpg", zt::readText(path)}}));
  SDL_Texture* t = gfx.image("game/x.jpg", false);
  ASSERT_NE(t, nullptr);
  SDL_BlendMode mode;
  SDL_GetTextureBlendMode(t, &mode);
  EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
  gfx.imageAt("game/x.jpg", 0, 0, 0, 0, 255);
  EXPECT_GT(zt::blueOf(pixel(3, 3)), 200);
}

}  // namespace

namespace {

TEST(MemoryReader, RefusesBuffersSdlSizesCannotHold) {
  // Only the sizes are looked at: no byte past the three below is read.
  static const uint8_t bytes[3] = {7, 8, 9};
  EXPECT_EQ(memReader(bytes, 0), nullptr);
  EXPECT_EQ(memReader(nullptr, 3), nullptr);
  EXPECT_EQ(memReader(bytes, size_t(INT32_MAX) + 1), nullptr);
  EXPECT_EQ(memReader(bytes, size_t(4) << 30), nullptr);  // 4 GiB would wrap to 0 as an int
  EXPECT_EQ(memReader(bytes, SIZE_MAX), nullptr);
  SDL_RWops* rw = memReader(bytes, sizeof bytes);
  ASSERT_NE(rw, nullptr);
  EXPECT_EQ(SDL_RWsize(rw), 3);
  uint8_t got[3] = {};
  EXPECT_EQ(SDL_RWread(rw, got, 1, 3), 3u);
  EXPECT_EQ(got[2], 9);
  SDL_RWclose(rw);
}

}  // namespace

// The trim pass: idle rule, byte budget, retries of failed loads, partial
// avatars, sound chunks, and what lost targets or a lost device drop.
#include <SDL2/SDL_mixer.h>

#include "gfx_fixture.h"

namespace {

using zt::GfxTest;

constexpr uint64_t kMiB = 1 << 20;

class Trim : public GfxTest {
 protected:
  // An image entry of `mib` MiB whose last use was `lastUse`.
  void addImage(const std::string& name, uint64_t mib, int lastUse) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    gfx.imageCache[name] = ImageEntry{t, lastUse, mib * kMiB};
  }
  // Runs the trim as the frame tick would at frame n.
  void trimAt(int n, bool force = false) {
    gfx.frameNo = n;
    gfx.trimCache(force);
    gfx.frameTick();  // destroys what the pass retired
  }
};

TEST_F(Trim, OnlyIdleTexturesGoAndOnlyDownToSeventyPercent) {
  for (int i = 0; i < 33; ++i) addImage("img" + std::to_string(i), 10, 1000 + i);
  trimAt(1200);
  EXPECT_EQ(gfx.imageCache.size(), 33u);
  EXPECT_EQ(gfx.texBytes, 330 * kMiB);
  trimAt(1000 + 32 + 301);  // everything idle for more than 300 frames
  EXPECT_EQ(gfx.imageCache.size(), 22u);  // 220 MiB <= 224 MiB
  EXPECT_EQ(gfx.texBytes, 220 * kMiB);
  EXPECT_EQ(gfx.imageCache.count("img10"), 0u);
  EXPECT_EQ(gfx.imageCache.count("img11"), 1u);
  EXPECT_EQ(gfx.trimEvictions, 1);
}

// Images built into the program (names starting with byte 1) are decoded
// once for the program's life: the budget never drops them and a failed one
// is not tried again.
TEST_F(Trim, BuiltInImagesStayAndAFailedOneStaysFailed) {
  addImage("\x01" "bomb-list/a", 200, 1);
  addImage("plain", 200, 2);
  gfx.imageCache["\x01" "rank-art/missing"] = ImageEntry{};
  trimAt(30);
  trimAt(1000);
  EXPECT_EQ(gfx.imageCache.count("plain"), 0u);
  EXPECT_EQ(gfx.imageCache.count("\x01" "bomb-list/a"), 1u);
  EXPECT_EQ(gfx.imageCache.count("\x01" "rank-art/missing"), 1u) << "no second decoding";
}

TEST_F(Trim, AMatchKeepsTexturesIdleForLonger) {
  addImage("old", 330, 1);
  gfx.inMatch = true;
  trimAt(1001);
  EXPECT_EQ(gfx.imageCache.count("old"), 1u);
  gfx.inMatch = false;
  trimAt(1001);
  EXPECT_EQ(gfx.imageCache.count("old"), 0u);
}

TEST_F(Trim, FailedLoadsAreRetriedAfter301FramesFortyAPass) {
  for (int i = 0; i < 50; ++i) gfx.imageCache["missing" + std::to_string(i)] = ImageEntry{};
  trimAt(30);  // first seen
  trimAt(300);
  EXPECT_EQ(gfx.imageCache.size(), 50u);
  trimAt(331);
  EXPECT_EQ(gfx.imageCache.size(), 10u);
  EXPECT_EQ(gfx.trimRetries, 40);
  trimAt(360);
  EXPECT_TRUE(gfx.imageCache.empty());
  // A failed image asked for every frame stays failed until released.
  EXPECT_EQ(gfx.image("img/none.png", false), nullptr);
  gfx.frameNo = 400;
  EXPECT_EQ(gfx.image("img/none.png", false), nullptr);
  EXPECT_EQ(gfx.imageCache.count("img/none.png"), 1u);
}

TEST_F(Trim, PartialAvatarsAreDroppedTenAPass) {
  for (int i = 0; i < 12; ++i) {
    std::string name = "Character/C06~A06_10_000" + std::to_string(i) + "-WalkLayerStatic";
    gfx.sheetCache[name] = Sheet{SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1),
                                 {}, 1, 400, 4};
    gfx.partialSheets[name] = i == 11 ? 200 : 90;
  }
  trimAt(400);
  EXPECT_EQ(gfx.sheetCache.size(), 2u);
  EXPECT_EQ(gfx.partialSheets.size(), 2u);
  trimAt(401);  // the youngest is 201 frames old: it stays
  EXPECT_EQ(gfx.sheetCache.size(), 1u);
  EXPECT_EQ(gfx.trimRetries, 11);
}

TEST_F(Trim, APlayingSoundIsNeverFreed) {
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) != 0) GTEST_SKIP() << Mix_GetError();
  // 30 MiB each of silence: 60 MiB is over the 48 MiB limit.
  static std::vector<uint8_t> silence(30 * kMiB, 0);
  Mix_Chunk* oldest = Mix_QuickLoad_RAW(silence.data(), uint32_t(silence.size()));
  Mix_Chunk* newer = Mix_QuickLoad_RAW(silence.data(), uint32_t(silence.size()));
  gfx.sfxCache = {{"old", oldest}, {"new", newer}};
  gfx.sfxLastUse = {{"old", 1}, {"new", 2}};
  ASSERT_GE(Mix_PlayChannel(-1, oldest, -1), 0);
  trimAt(30);
  EXPECT_EQ(gfx.sfxCache.count("old"), 1u);
  EXPECT_EQ(gfx.sfxCache.count("new"), 0u);
  EXPECT_EQ(gfx.sfxBytes, 30 * kMiB);
  Mix_HaltChannel(-1);
  gfx.trimCache(true);
  EXPECT_TRUE(gfx.sfxCache.empty());
  EXPECT_EQ(gfx.sfxBytes, 0u);
  Mix_CloseAudio();
}

TEST_F(Trim, LostTargetsDropComposedAvatarsAndLostDeviceDropsAll) {
  auto tex = [&] { return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1); };
  gfx.sheetCache["Character/C06~-WalkLayerStatic"] = Sheet{tex(), {}, 1, 1, 4};
  gfx.sheetCache["Plain"] = Sheet{tex(), {}, 1, 1, 4};
  gfx.thumbCache["C06"] = ThumbEntry{tex(), 1, 1, 1, 4};
  addImage("img", 1, 1);
  gfx.lostTargets();
  EXPECT_EQ(gfx.sheetCache.count("Plain"), 1u);
  EXPECT_EQ(gfx.sheetCache.size(), 1u);
  EXPECT_TRUE(gfx.thumbCache.empty());
  gfx.partialSheets["x"] = 1;
  gfx.lostDevice();
  EXPECT_TRUE(gfx.sheetCache.empty());
  EXPECT_TRUE(gfx.imageCache.empty());
  EXPECT_TRUE(gfx.partialSheets.empty());
  EXPECT_EQ(gfx.trimEvictions, 1);
  gfx.frameTick();
}

TEST_F(Trim, AWindowModeChangeKeepsThisFramesTexturesAlive) {
  SDL_Texture* held = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  gfx.thumbCache["C06"] = ThumbEntry{held, 1, 1, 1, 4};
  gfx.setK(1.5f);
  EXPECT_TRUE(gfx.thumbCache.empty());
  // Still drawable by whoever fetched it earlier in this frame.
  SDL_Rect dst{0, 0, 1, 1};
  EXPECT_EQ(SDL_RenderCopy(renderer, held, nullptr, &dst), 0);
  gfx.frameTick();
  EXPECT_TRUE(gfx.retiredTex.empty());
}

TEST_F(Trim, StatisticsOfAnEmptyGfx) {
  EXPECT_EQ(gfx.memStats(), "img 0/0MB sheet 0/0MB thumb 0/0MB text 0/0MB sfx 0/0MB w0 cut0 ev0 nl0");
}

}  // namespace

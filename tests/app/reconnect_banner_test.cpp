// The reconnect banner: its countdown text and where it is drawn.
#include <gtest/gtest.h>

#include "gfx/gfx.h"
#include "platform/platform.h"
#include "app/app.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

// Checks the banner shown while the client waits to reconnect, first as text and then as pixels.
// reconnectBannerText() takes the current tick and depends on the globals reconnecting, retryAt
// and scene, which the fixture sets to an outage in the lobby with no attempt scheduled. The
// drawing test measures that same text to work out where drawReconnectBanner() should place its
// box.
class BannerTest : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    platform::setTestTicks(100000);
    reconnecting = true;
    retryAt = 0;
    scene = Scene::Lobby;
  }
  void TearDown() override {
    reconnecting = false;
    retryAt = 0;
    platform::clearTestClock();
    DataDirTest::TearDown();
  }
};

TEST_F(BannerTest, CountdownRoundsUpToWholeSecondsUntilTheAttempt) {
  struct Case {
    int32_t untilRetry;  // retryAt - now; INT32_MIN: none scheduled
    const char* text;
  };
  const Case cases[] = {
      {2500, "Mất kết nối — thử nối lại sau 3 giây…"},
      {3000, "Mất kết nối — thử nối lại sau 3 giây…"},
      {30000, "Mất kết nối — thử nối lại sau 30 giây…"},
      {1, "Mất kết nối — thử nối lại sau 1 giây…"},
      {0, "Đang nối lại máy chủ…"},
      {-5000, "Đang nối lại máy chủ…"},
      {INT32_MIN, "Đang nối lại máy chủ…"},
  };
  const uint32_t now = nowTicks();
  for (const Case& c : cases) {
    // A negative offset wraps in unsigned arithmetic and lands before now, so -5000 means an
    // attempt that was due 5 s ago.
    retryAt = c.untilRetry == INT32_MIN ? 0 : now + static_cast<uint32_t>(c.untilRetry);
    EXPECT_EQ(reconnectBannerText(now), c.text) << c.untilRetry;
  }
  // Across the wrap of the tick counter the difference still counts.
  retryAt = 1500;
  // This tick is 256 ms before the wrap, so the attempt is 256 + 1500 = 1756 ms away, which rounds
  // up to 2 s.
  EXPECT_EQ(reconnectBannerText(0xFFFFFF00u), "Mất kết nối — thử nối lại sau 2 giây…");
}

TEST_F(BannerTest, NoBannerOnTheLoginScreenTheUpdaterOrWhileConnected) {
  retryAt = nowTicks() + 4000;
  // Runs through every scene number, so a scene added to the enum is checked too.
  for (int s = 0; s < kSceneCount; ++s) {
    scene = static_cast<Scene>(s);
    EXPECT_EQ(reconnectBannerText(nowTicks()).empty(), scene == Scene::Login || scene == Scene::Update) << s;
  }
  scene = Scene::Lobby;
  reconnecting = false;
  EXPECT_EQ(reconnectBannerText(nowTicks()), "");
}

TEST_F(BannerTest, DrawsARedBoxAtTheTopCentre) {
  ASSERT_EQ(TTF_Init(), 0);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(r, nullptr);
  gfx = Gfx();
  gfx.renderer = renderer = r;
  auto pixel = [&](int x, int y) {
    // The pitch is in bytes and a pixel takes four, hence the division.
    return static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
  };
  auto draw = [&] {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    drawReconnectBanner();
    // SDL may hold draw commands back; presenting carries them out, so the surface's memory is up
    // to date when it is read.
    SDL_RenderPresent(r);
  };
  retryAt = nowTicks() + 8000;
  int w = gfx.textW(reconnectBannerText(nowTicks()), 11, true);
  // The box is the text's width plus 12 on each side, centred on column 400.
  int left = 400 - (w + 24) / 2;
  draw();
  uint32_t inside = pixel(left + 5, 14);
  EXPECT_GT((inside >> 16) & 0xFF, 100u) << std::hex << inside;
  EXPECT_LT((inside >> 8) & 0xFF, 60u) << std::hex << inside;
  EXPECT_EQ(pixel(left - 3, 14) & 0xFFFFFF, 0u) << "nothing beside the box";
  EXPECT_EQ(pixel(400, 40) & 0xFFFFFF, 0u) << "nothing below it";

  scene = Scene::Update;
  draw();
  EXPECT_EQ(pixel(left + 5, 14) & 0xFFFFFF, 0u);

  for (auto& [key, f] : gfx.fontCache)
    if (f) TTF_CloseFont(f);
  // Drops the closed fonts and the renderer pointer, so nothing in gfx refers to them after they
  // are gone.
  gfx = Gfx();
  renderer = nullptr;
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  TTF_Quit();
}

}  // namespace

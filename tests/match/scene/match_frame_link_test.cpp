// The whole match frame fed by the test server's scripted match over the
// real link, drawn with the demo art: the field and the HUD column beside
// it, and no pass leaving the renderer's clip, target or scale changed for
// the passes after it. With ZX_MATCH_SHOT set to a file path the frame is
// saved there as a PNG, to look at.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "match/link_support.h"
#include "match/match.h"
#include "support/canvas.h"

namespace {

class MatchFrameLink : public zt::DemoMatchLinkTest {
 protected:
  void SetUp() override {
    DemoMatchLinkTest::SetUp();
    ASSERT_TRUE(canvas.open()) << SDL_GetError();
    ASSERT_TRUE(zt::openDemoPack(dataDir(), canvas.renderer));
  }
  void TearDown() override {
    canvas.close();
    DemoMatchLinkTest::TearDown();
  }
  // Into the match with a bot, until the server's states have placed both.
  void startMatch() {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(startWithBot());
    ASSERT_TRUE(play([] { return W.players.size() == 2 && serverTs > 0; }));
  }
  std::vector<uint32_t> pixelsOf(SDL_Rect r) {
    std::vector<uint32_t> out;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) out.push_back(canvas.pixel(x, y));
    return out;
  }

  zt::Canvas canvas;
};

TEST_F(MatchFrameLink, TheHudColumnIsDrawnBesideTheField) {
  ASSERT_NO_FATAL_FAILURE(startMatch());
  at(nowTicks() + 20);
  sceneMatch(0.02f);
  if (const char* shot = std::getenv("ZX_MATCH_SHOT")) IMG_SavePNG(canvas.surface, shot);
  struct Place {
    const char* what;
    SDL_Rect r;
  };
  const Place places[] = {
      {"the timer", {715, 58, 40, 18}},
      {"my card", {650, 84, 126, 50}},
      {"the item box", {660, 480, 120, 60}},
      {"the hotkey row", {200, 572, 400, 24}},
  };
  std::vector<std::vector<uint32_t>> drawn;
  for (const Place& p : places) drawn.push_back(pixelsOf(p.r));
  // The bare stage under the same places.
  SDL_RenderSetClipRect(canvas.renderer, nullptr);
  gfx.imageAt("game/bg/Game/XKStage.jpg", 0, 0, 800, 600, 255);
  for (size_t i = 0; i < std::size(places); ++i) {
    const std::vector<uint32_t> bare = pixelsOf(places[i].r);
    int changed = 0;
    for (size_t k = 0; k < bare.size(); ++k) changed += bare[k] != drawn[i][k];
    EXPECT_GT(changed, 20) << places[i].what;
  }
}

TEST_F(MatchFrameLink, NoPassLeavesTheRendererChanged) {
  ASSERT_NO_FATAL_FAILURE(startMatch());
  struct Pass {
    const char* name;
    std::function<void()> run;
  };
  const Pass passes[] = {
      {"world", [] { matchWorldPass(0.02f); }},
      {"effects 0", [] { matchWorldEffects(0); }},
      {"overlays 0", [] { matchModeOverlays(0); }},
      {"effects 1", [] { matchWorldEffects(1); }},
      {"overlays 1", [] { matchModeOverlays(1); }},
      {"name labels", [] { drawNameLabels(); }},
      {"effects 2", [] { matchWorldEffects(2); }},
      {"overlays 2", [] { matchModeOverlays(2); }},
      {"chat", [] { matchChat(); }},
      {"hud", [] { matchHud(); }},
      {"mission dialogs", [] { matchMissionDialogs(); }},
      {"item bar", [] { matchItemBar(); }},
      {"banners", [] { matchBanners(); }},
      {"last layer", [] { matchLastLayer(true); }},
  };
  SDL_Renderer* r = canvas.renderer;
  const SDL_Rect outer{3, 5, 777, 555};
  for (const Pass& p : passes) {
    SDL_RenderSetClipRect(r, &outer);
    p.run();
    SDL_Rect clip{};
    SDL_RenderGetClipRect(r, &clip);
    EXPECT_TRUE(SDL_RenderIsClipEnabled(r) && SDL_RectEquals(&clip, &outer))
        << p.name << " left the clip at " << clip.x << "," << clip.y << " " << clip.w << "x" << clip.h;
    float sx = 0, sy = 0;
    SDL_RenderGetScale(r, &sx, &sy);
    EXPECT_EQ(sx, 1.f) << p.name;
    EXPECT_EQ(sy, 1.f) << p.name;
    EXPECT_EQ(SDL_GetRenderTarget(r), nullptr) << p.name;
  }
  SDL_RenderSetClipRect(r, nullptr);
}

}  // namespace

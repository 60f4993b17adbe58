// The seasonal particles: how many are spawned per step, how they fall,
// land and vanish, which sheets and frames are drawn, and the waiting
// room's greeting.
#include <gtest/gtest.h>

#include "screens/lobby/lobby.h"
#include "support/second_overlay_fixture.h"
#include "app/app.h"

namespace {

const Color kTipYellow{255, 246, 0, 255};
const Color kTipOutline{0, 37, 88, 255};

class SeasonParticles : public zt::SecondOverlayTest {
 protected:
  void SetUp() override {
    SecondOverlayTest::SetUp();
    scene = Scene::Room;
    closeDialog();
    seasonDoc = SeasonDoc{};
    seasonDoc.fx = "snow";
    seasonActive = true;
    seasonMode = 1;
  }
  // Snowflake sheets 1 and 2 (red falling, green landed) and the bubble.
  void withArt(std::vector<int> numbers = {1, 2}) {
    std::vector<mkpack::Entry> extra;
    json manifest = json::object();
    for (int n : numbers) {
      const std::string name = "V/Game/SnowFlake0" + std::to_string(n);
      SDL_Surface* img = mkpack::newSurface(8, 4);
      mkpack::fill(img, 0, 0, 4, 4, 255, 0, 0);
      mkpack::fill(img, 4, 0, 4, 4, 0, 255, 0);
      extra.push_back({"sprites/" + name + ".png", mkpack::png(img)});
      SDL_FreeSurface(img);
      json f0 = {{"l", 0}, {"t", 0}, {"r", 4}, {"b", 4}, {"ax", 0}, {"ay", 0}};
      json f1 = {{"l", 4}, {"t", 0}, {"r", 8}, {"b", 4}, {"ax", 0}, {"ay", 0}};
      manifest[name] = {{"frames", {f0, f1}}};
    }
    SDL_Surface* tip = mkpack::newSurface(40, 20);
    mkpack::fill(tip, 0, 0, 40, 20, 0, 0, 255);
    extra.push_back({"sprites/V/Etc/SnowTooltip.png", mkpack::png(tip)});
    SDL_FreeSurface(tip);
    manifest["V/Etc/SnowTooltip"] = {{"frames", {{{"l", 0}, {"t", 0}, {"r", 40}, {"b", 20}, {"ax", 0}, {"ay", 0}}}}};
    extra.push_back({"sprites/manifest.json", manifest.dump()});
    std::filesystem::create_directories(dataDir());
    const std::string path = dataDir().string() + "/taffo.dat";
    ASSERT_TRUE(mkpack::writePack(path, extra));
    ASSERT_TRUE(gfx.init(renderer, path));
  }
  void frame(uint32_t ms = 0) {
    nextFrame(ms);
    seasonParticles();
  }
  // One 30 ms step after a first frame that sets the time base.
  void oneStep() {
    if (seasonLastTick == 0) frame();
    frame(30);
  }
  // A particle high above its landing height, lingering long.
  static SeasonFlake falling(int x = 400) { return {x, 0, 2, 600, 10, 0, 0, 0}; }
};

TEST_F(SeasonParticles, SpawnBatchesFillSlowlyToEightyPercentThenFast) {
  withArt();
  struct Case {
    int32_t mode;
    int n;
    int32_t stepCount;
    size_t after;
  } cases[] = {
      {1, 0, 0, 5},     {1, 0, 1, 0},     {1, 0, 2, 0},     {1, 279, 1, 279}, {1, 280, 1, 285},
      {1, 314, 1, 319}, {1, 315, 1, 325}, {1, 345, 1, 350}, {1, 350, 1, 350}, {2, 0, 0, 2},
      {2, 143, 1, 143}, {2, 144, 1, 146}, {2, 162, 1, 167}, {2, 179, 1, 180},
  };
  for (const Case& c : cases) {
    seasonMode = c.mode;
    seasonFlakes.assign(c.n, falling());
    seasonStepCount = c.stepCount;
    seasonLastTick = 0;
    oneStep();
    EXPECT_EQ(seasonFlakes.size(), c.after) << "mode " << c.mode << ", " << c.n << " particles, step " << c.stepCount;
    EXPECT_EQ(seasonStepCount, c.stepCount + 1);
  }
}

TEST_F(SeasonParticles, FromNothingFivePerThirdStep) {
  withArt();
  frame();
  std::vector<size_t> counts;
  for (int i = 0; i < 6; ++i) {
    frame(30);
    counts.push_back(seasonFlakes.size());
  }
  EXPECT_EQ(counts, (std::vector<size_t>{5, 5, 5, 10, 10, 10}));
  EXPECT_EQ(seasonTarget, 350);
  EXPECT_EQ(seasonArea[0], 800);
  EXPECT_EQ(seasonArea[1], 600);
  for (const SeasonFlake& f : seasonFlakes) {
    EXPECT_TRUE(f.variant == 0 || f.variant == 1);
    EXPECT_TRUE(f.speed >= 2 && f.speed <= 4);
    EXPECT_TRUE(f.x >= -800 + 1 && f.x < 1600 + 12);  // spawned in -800 .. 1599, then drifted right
    EXPECT_TRUE(f.floor >= 0 && f.floor <= 600);
    EXPECT_TRUE(f.spin <= 0 && f.spin > -9.87f);
  }
}

TEST_F(SeasonParticles, FallDriftLandingAndLife) {
  withArt();
  seasonStepCount = 1;  // no spawn in the next two steps
  seasonFlakes = {{100, 0, 4, 600, 5, 0, 0, 0}, {100, 0, 3, 600, 5, 0, 0, 0}, {100, 0, 2, 0, 1, 0, 0, 0}};
  oneStep();
  ASSERT_EQ(seasonFlakes.size(), 3u);
  EXPECT_EQ(seasonFlakes[0].y, 4);
  EXPECT_EQ(seasonFlakes[0].x, 102);  // half its speed to the right
  EXPECT_EQ(seasonFlakes[1].x, 101);
  EXPECT_EQ(seasonFlakes[2].x, 101);
  EXPECT_EQ(seasonFlakes[2].life, 0);  // landed at once on floor 0
  EXPECT_EQ(seasonFlakes[0].life, 5);
  frame(30);
  EXPECT_EQ(seasonFlakes.size(), 2u);  // life below 0: gone, the others keep their order
  EXPECT_EQ(seasonFlakes[0].speed, 4);
}

TEST_F(SeasonParticles, StepsAreThirtyMillisecondsAndAStallRunsTenAtMost) {
  withArt();
  seasonFlakes = {falling()};
  frame();
  frame(29);
  EXPECT_EQ(seasonStepCount, 0);
  frame(1);
  EXPECT_EQ(seasonStepCount, 1);
  frame(5000);
  EXPECT_EQ(seasonStepCount, 11);
  EXPECT_EQ(seasonStepAcc, 0);
}

TEST_F(SeasonParticles, DrawsFallingAndLandedFramesInsideTheCanvasOnly) {
  withArt();
  seasonStepCount = 1;
  seasonFlakes = {{100, 100, 2, 600, 5, 0, 0, 0}, {200, 300, 2, 300, 5, 1, 0, 0}, {-3, 50, 2, 600, 5, 0, 0, 0}};
  oneStep();
  EXPECT_EQ(pixel(102, 103), rgb(255, 0, 0));  // falling: frame 0 at (101, 102)
  EXPECT_EQ(pixel(202, 303), rgb(0, 255, 0));  // landed: frame 1 at (201, 302)
  EXPECT_EQ(pixel(0, 52), rgb(0, 0, 0));       // at x = -2: not drawn, although it would reach x 0-1
}

TEST_F(SeasonParticles, SheetsAreCountedUpToTheFirstGap) {
  withArt({1, 3});
  frame();
  EXPECT_EQ(seasonSprite, "V/Game/SnowFlake0");
  EXPECT_EQ(seasonVariants, 1);
  EXPECT_TRUE(seasonActive);
}

TEST_F(SeasonParticles, WithoutArtTheDecorationSwitchesOff) {
  withArt({});
  seasonDoc.fx = "sakura";
  frame();
  EXPECT_EQ(seasonSprite, "V/Game/UI_Sakura_0");
  EXPECT_EQ(seasonVariants, 0);
  EXPECT_FALSE(seasonActive);
  EXPECT_TRUE(seasonFlakes.empty());
}

TEST_F(SeasonParticles, ModeZeroEmptiesTheScreenAndStartsAfresh) {
  withArt();
  frame();
  frame(30);
  ASSERT_FALSE(seasonFlakes.empty());
  seasonMode = 0;
  frame(30);
  EXPECT_TRUE(seasonFlakes.empty());
  EXPECT_EQ(seasonTarget, 0);
  EXPECT_EQ(seasonLastTick, 0u);
  seasonMode = 2;
  frame(10000);  // a fresh time base: no steps for the time spent off
  EXPECT_TRUE(seasonFlakes.empty());
  EXPECT_EQ(seasonTarget, 180);
}

TEST_F(SeasonParticles, GreetingShowsFiveSecondsOnEnteringTheRoom) {
  withArt();
  seasonDoc.tooltip = true;
  seasonDoc.msg = "";
  scene = Scene::Lobby;
  frame();
  scene = Scene::Room;
  frame();
  EXPECT_EQ(pixel(485, 265), rgb(0, 0, 255));  // the bubble at (483, 263)
  EXPECT_TRUE(zt::textCached("Giáng sinh an lành!", 11, kTipYellow, true));
  EXPECT_TRUE(zt::textCached("Giáng sinh an lành!", 11, kTipOutline, true));
  frame(4999);
  EXPECT_EQ(pixel(485, 265), rgb(0, 0, 255));
  frame(1);
  EXPECT_EQ(pixel(485, 265), rgb(0, 0, 0));
}

TEST_F(SeasonParticles, GreetingIsArmedOnlyOnEntering) {
  withArt();
  seasonDoc.msg = "Chúc mừng năm mới!";
  scene = Scene::Lobby;
  frame();
  scene = Scene::Room;
  frame();  // entered without the tooltip flag
  seasonDoc.tooltip = true;
  frame(10);
  EXPECT_EQ(pixel(485, 265), rgb(0, 0, 0));
  scene = Scene::Lobby;  // leaving and coming back arms it again
  frame(10);
  scene = Scene::Room;
  frame(10);
  EXPECT_EQ(pixel(485, 265), rgb(0, 0, 255));
  EXPECT_TRUE(zt::textCached("Chúc mừng năm mới!", 11, kTipYellow, true));
  openDialog(Dialog::Report);  // a dialog hides it; the five seconds run on beneath it
  frame(10);
  EXPECT_EQ(pixel(485, 265), rgb(0, 0, 0));
  closeDialog();
  frame(10);
  EXPECT_EQ(pixel(485, 265), rgb(0, 0, 255));
  frame(5000);
  EXPECT_EQ(pixel(485, 265), rgb(0, 0, 0));
}

}  // namespace

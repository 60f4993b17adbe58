// The shop's try-on stage: held keys move the figure along one axis, a test
// bomb bursts into a cross that traps the figure, the trail run, and the
// match world's fire list left as it was.
#include "shop/try_on_walk.h"

#include <gtest/gtest.h>

#include <set>

#include "records/records.h"
#include "match/figure_fixture.h"
#include "support/fixture.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"
#include "shop/shop_scene.h"

namespace {

class TryOnWalk : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    loggedIn = true;
    PROF = {{"level", 20}, {"inventory", json::object()}};
    scene = Scene::Shop;
    SW_ = ShopWalk();
    SHOPS = ShopState();
    held.clear();
    in = InputSnapshot();
  }
  void TearDown() override {
    SW_ = ShopWalk();
    SHOPS = ShopState();
    emoteShow.clear();
    W.looks.clear();
    setFocus(nullptr);
    FigureTest::TearDown();
  }
  // One stage frame `ms` after the last, with the keys of `held` held and
  // Space pressed `spaces` times.
  void step(uint32_t ms = 50, int spaces = 0) {
    platform::advanceTestTicks(ms);
    in = InputSnapshot();
    zt::holdInSnapshot(held);
    for (int i = 0; i < spaces; ++i) in.keys.push_back(SDLK_SPACE);
    shopTryOnWalk();
  }
  // Frames of 50 ms for `ms` in all.
  void run(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 50) step(50);
  }
  std::set<int32_t> held;  // scancodes
};

TEST_F(TryOnWalk, HeldKeysMoveAlongOneAxisOnly) {
  step();
  held = {SDL_SCANCODE_RIGHT, SDL_SCANCODE_S};
  step();
  EXPECT_FLOAT_EQ(SW_.x, 553 + 7.5f);
  EXPECT_FLOAT_EQ(SW_.y, 465);
  EXPECT_EQ(SW_.facing, "Right");
  held = {SDL_SCANCODE_DOWN};
  step();
  EXPECT_FLOAT_EQ(SW_.y, 465 + 7.5f);
  EXPECT_EQ(SW_.facing, "Down");
  // A long pause is one short step, and the edge holds.
  held = {SDL_SCANCODE_A};
  step(5000);
  EXPECT_FLOAT_EQ(SW_.x, 553);
  run(2000);
  EXPECT_FLOAT_EQ(SW_.x, 529);
  // The search box keeps the keys.
  TextField field;
  setFocus(&field);
  held = {SDL_SCANCODE_RIGHT};
  step(50, 1);
  EXPECT_FLOAT_EQ(SW_.x, 529);
  EXPECT_EQ(SW_.bombCount, 0);
}

TEST_F(TryOnWalk, BombBurstsIntoACrossThatTrapsAndReturnsTheFigure) {
  step();
  EXPECT_TRUE(zt::textCached("Mũi tên: đi · Space: đặt bóng thử", 11, kWhite, true));
  step(50, 2);
  EXPECT_EQ(SW_.bombCount, 1);
  EXPECT_EQ(SW_.bombCol, 1);
  EXPECT_EQ(SW_.bombRow, 2);
  const std::vector<Blast> theMatchs{Blast{}};
  W.blasts = theMatchs;
  step(2801);
  EXPECT_EQ(SW_.bombCol, -1);
  std::set<std::tuple<int, int, int>> cells;
  for (const Blast& b : SW_.fire) cells.insert({b.col, b.row, b.k});
  const std::set<std::tuple<int, int, int>> want{{1, 2, 0}, {0, 2, 2}, {2, 2, 1}, {3, 2, 2},
                                                 {1, 1, 1}, {1, 0, 2}, {1, 3, 1}, {1, 4, 2}};
  EXPECT_EQ(cells, want);
  EXPECT_TRUE(SW_.trapped);
  EXPECT_EQ(W.blasts.size(), 1u);  // the match's list is back
  // Keys do nothing while trapped; the fire burns out.
  held = {SDL_SCANCODE_RIGHT};
  run(1000);
  EXPECT_FLOAT_EQ(SW_.x, 553);
  EXPECT_TRUE(SW_.fire.empty());
  held.clear();
  run(2050);
  EXPECT_FALSE(SW_.trapped);
  EXPECT_TRUE(SW_.dying);
  run(2050);
  EXPECT_FALSE(SW_.dying);
  EXPECT_FLOAT_EQ(SW_.x, 553);
  EXPECT_FLOAT_EQ(SW_.y, 465);
  EXPECT_EQ(SW_.facing, "Right");
}

TEST_F(TryOnWalk, ATriedTrailRunsBackAndForthUntilAKey) {
  SHOPS.tried = json::array({{{"id", "deco:tr9"}, {"blur", "f:tr9"}}});
  held = {SDL_SCANCODE_D};
  step();
  held.clear();
  run(1450);
  EXPECT_FALSE(SW_.walking);
  float far = 0;
  bool turned = false;
  for (int i = 0; i < 80; ++i) {
    step(50);
    far = std::max(far, SW_.x);
    if (SW_.facing == "Left") turned = true;
    if (turned && SW_.x <= 537) break;
  }
  EXPECT_GE(far, 769.f);
  EXPECT_TRUE(turned);
  EXPECT_LE(SW_.x, 537.f);
  const float x = SW_.x;
  held = {SDL_SCANCODE_UP};
  step();
  EXPECT_FLOAT_EQ(SW_.x, x);
  held.clear();
  step();
  EXPECT_FALSE(SW_.walking);
}

TEST_F(TryOnWalk, PlayerRecordUsesTheMatchNames) {
  SW_.x = 600, SW_.y = 400, SW_.animT = 4.5f, SW_.trapT = 1.25f, SW_.dieT = 0.5f, SW_.facing = "Up";
  const Pl p = shopWalkPlayer("C07");
  EXPECT_EQ(p.id, "__shopwalk");
  EXPECT_FLOAT_EQ(p.drawX, 600);
  EXPECT_FLOAT_EQ(p.drawY, 400 - 16.8f);
  EXPECT_FLOAT_EQ(p.walkClock, 4.5f);
  EXPECT_FLOAT_EQ(p.trapClock, 1.25f);
  EXPECT_FLOAT_EQ(p.deadClock, 0.5f);
  EXPECT_EQ(p.speed, 7);
  EXPECT_EQ(p.s2hp, -1);
}

}  // namespace

// Monsters in the world pass, read from the pixels of a software canvas:
// the appear blink, a held "die", a scripted right-facing exit and its end,
// the cheer row after a lost boss match, the head point, and the cap on
// loop sounds playing at once.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "match/match.h"
#include "match/figure_fixture.h"
#include "gfx/gfx.h"
#include "common/common.h"

namespace zt {
namespace {

class WorldMonstersTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    W = World{};
    bossMap = BossMap{};
    bossMap.active = true;
    colours = ramp(6);
    loadSheets({{"V/Mon/G", 8, 8, colours}});
    nlohmann::json rows = nlohmann::json::array();
    rows.push_back({"Walk_Down", "Mon/G", {{0, 1}}});
    rows.push_back({"Die", "Mon/G", {{1, 2}, {2, 2}}});
    rows.push_back({"DieRight", "Mon/G", {{3, 2}}});
    while (rows.size() < 33) rows.push_back({"Pad", "Mon/G", {{0, 1}}});
    rows.push_back({"Hurrah", "Mon/G", {{5, 1}}});
    setTemplates({{"Game/MonGolem", rows}});
  }
  // A monster whose frame lands at (80, 120) with the origin at (0, 0).
  static BossObj monster(const std::string& state) {
    BossObj m;
    m.id = 7;
    m.img = "Game/MonGolem";
    m.a = state;
    m.x = 100, m.y = 100;
    m.start = 100000;
    return m;
  }
  // The frame drawn at the monster's spot, or -1 for none.
  int drawnFrame(uint32_t t) {
    clear();
    at(t);
    drawMonsterEntry(0, 0, 0, t);
    for (int i = 0; i < static_cast<int>(colours.size()); ++i)
      if (is(82, 122, colours[static_cast<size_t>(i)])) return i;
    return -1;
  }
  std::vector<SDL_Color> colours;
};

TEST_F(WorldMonstersTest, AppearDelayHidesThenBlinks) {
  BossObj m = monster("walk");
  m.appearMs = 1000;
  bossMap.objs = {m};
  EXPECT_EQ(drawnFrame(100000), -1);
  EXPECT_EQ(drawnFrame(100519), -1);
  EXPECT_EQ(drawnFrame(100560), -1);
  EXPECT_EQ(drawnFrame(100580), 0) << "blinking: three ticks on";
  EXPECT_EQ(drawnFrame(100670), -1) << "two ticks off";
  EXPECT_EQ(drawnFrame(100700), -1);
  EXPECT_EQ(drawnFrame(100730), 0);
  EXPECT_EQ(drawnFrame(101000), 0);
  EXPECT_EQ(drawnFrame(101060), 0) << "steady once the delay is over";
}

TEST_F(WorldMonstersTest, DieHoldsItsLastFrame) {
  bossMap.objs = {monster("die")};
  EXPECT_EQ(drawnFrame(100000), 1);
  EXPECT_EQ(drawnFrame(100060), 2);
  EXPECT_EQ(drawnFrame(105000), 2);
  ASSERT_TRUE(monHeadAt.count(7));
  EXPECT_FLOAT_EQ(monHeadAt[7].x, 84);  // left edge 80 + half the 8 px frame
  EXPECT_FLOAT_EQ(monHeadAt[7].y, 120);
}

TEST_F(WorldMonstersTest, ScriptedRightFacingExitThenGone) {
  BossObj m = monster("stop");
  m.scripted = true;
  m.motion = 0;
  m.f = "RIGHT";
  bossMap.objs = {m};
  EXPECT_EQ(drawnFrame(100000), 3) << "the first row named die-right";
  EXPECT_EQ(drawnFrame(100059), 3);
  EXPECT_EQ(drawnFrame(100060), -1) << "a scripted one-shot ends";
  bossMap.objs[0].f = "Left";
  EXPECT_EQ(drawnFrame(100000), 0);
  bossMap.objs[0].motion = 99;
  EXPECT_EQ(drawnFrame(100000), -1) << "an out-of-range motion draws nothing";
}

TEST_F(WorldMonstersTest, LostBossMatchCheersWithRow33) {
  BossObj m = monster("walk");
  m.ty = "bossgolem2";
  bossMap.objs = {m};
  W.mode = "BOSS";
  W.over = true;
  matchOutcome = false;
  resultAt = 99000;
  EXPECT_EQ(drawnFrame(100000), 5);
  matchOutcome = true;
  EXPECT_EQ(drawnFrame(100000), 0) << "no cheer when the players won";
}

TEST_F(WorldMonstersTest, AtMostThreeLoopsPlayAtOnce) {
  scene = Scene::Match;
  W.over = false;
  for (int i = 0; i < 4; ++i) {
    BossObj m = monster("walk");
    m.id = i;
    bossMap.objs.push_back(m);
    monLoops[i] = MonLoopSlot{};
  }
  auto named = [] {
    int n = 0;
    for (auto& [id, slot] : monLoops) n += slot.name == "M_G_bossMove";
    return n;
  };
  monsterLoopSounds();
  EXPECT_EQ(named(), 3);
  EXPECT_TRUE(monLoops[3].name.empty());
  for (int frame = 0; frame < 3; ++frame) monsterLoopSounds();
  EXPECT_EQ(named(), 3) << "the loops that go on hold the fourth back";
  EXPECT_TRUE(monLoops[3].name.empty());
  // A loop kept from before counts even when it comes later in the list.
  monLoops[0] = MonLoopSlot{};
  monsterLoopSounds();
  EXPECT_EQ(named(), 3);
  bossMap.objs[1].v = false;
  monsterLoopSounds();
  EXPECT_TRUE(monLoops[1].name.empty()) << "an unseen monster's loop stops";
  EXPECT_EQ(named(), 3) << "and its place goes to a waiting one";
  W.over = true;
  monsterLoopSounds();
  EXPECT_TRUE(monLoops.empty());
}

}  // namespace
}  // namespace zt

// The hero helpers: each hero's level, and the pick's OK with its reply:
// the current hero needs no request, a first choice starts the
// introduction, a change opens what the player asked for.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "records/records.h"
#include "support/calls.h"
#include "support/fixture.h"

namespace {

class Heroes : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    platform::setTestTicks(50000);
    loggedIn = true;
    rqHero.pickOpen = true;
  }
  void TearDown() override {
    pendingCalls.clear();
    platform::clearTestClock();
    DataDirTest::TearDown();
  }
  static json heroes(json five, json six) {
    five["hero"] = 5;
    six["hero"] = 6;
    return json::array({five, six});
  }
};

TEST_F(Heroes, LevelOfEachHero) {
  struct Case {
    json heroes;
    int32_t five, six;
  };
  const std::vector<Case> cases{
      {heroes({{"created", true}, {"lv", 12}}, {{"created", false}, {"lv", 30}}), 12, 0},
      {heroes({{"created", true}}, {{"created", true}, {"lv", 0}}), 1, 1},
      {heroes({{"created", 1}, {"lv", 5}}, {{"created", true}, {"lv", 1000}}), 0, 1000},
      {json::array({{{"hero", 6}, {"created", true}, {"lv", 4}}, {{"hero", 6}, {"created", false}}}), 0, 4},
      {{{"a", {{"hero", 5}, {"created", true}, {"lv", 2}}}}, 2, 0},  // an object's values count too
      {"none", 0, 0},
  };
  for (const Case& c : cases) {
    rqHero.rpgq = {{"heroes", c.heroes}};
    EXPECT_EQ(rqHeroLv(false), c.five) << c.heroes.dump();
    EXPECT_EQ(rqHeroLv(true), c.six) << c.heroes.dump();
  }
}

TEST_F(Heroes, CurrentHeroClosesWithoutARequest) {
  rqHero.rpgq = {{"hero", 6}, {"hero_set", true}, {"heroes", heroes({{"created", true}}, {{"created", true}})}};
  rqHero.pickSel = 1;
  rqHero.next = 0;
  rqqPickOk();
  EXPECT_FALSE(rqHero.pickOpen);
  EXPECT_TRUE(zt::requestsTo("/api/rpgeq").empty());
  EXPECT_TRUE(rqHero.boardOpen);  // the board the player asked for
  // Opened from the hero screen: nothing more opens.
  rqHero.boardOpen = false;
  rqHero.pickOpen = rqHero.pickStay = true;
  rqqPickOk();
  EXPECT_FALSE(rqHero.pickOpen);
  EXPECT_FALSE(rqHero.boardOpen);
}

TEST_F(Heroes, FirstChoiceStartsTheIntroduction) {
  // No choice made yet, though the hero already has a level.
  rqHero.rpgq = {{"hero", 6}, {"heroes", heroes({}, {{"created", true}, {"lv", 9}})}};
  rqHero.pickSel = 1;
  rqHero.next = 0;
  rqState.selUid = 4;
  rqState.selSn = 300003;
  rqState.selSlot = 2;
  rqHero.selSkill = 3;
  gfx.bgm("StageChannel");
  rqqPickOk();
  EXPECT_TRUE(rqHero.pickOpen);  // up until the reply
  const auto sent = zt::requestsTo("/api/rpgeq");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["body"], (json{{"op", "hero"}, {"n", 6}}));
  in.click = true;
  zt::answerNewestCall({{"ok", true}});
  EXPECT_FALSE(rqHero.pickOpen);
  EXPECT_EQ(toastText, "Đã tạo anh hùng Ra Vivi.");
  EXPECT_TRUE(rqHero.introOn);
  EXPECT_EQ(rqHero.introStep, 0);
  EXPECT_EQ(rqHero.introAt, 50000u);
  EXPECT_EQ(rqHero.introBgm, "StageChannel");
  EXPECT_EQ(gfx.musicName, "rpgintro");
  EXPECT_FALSE(in.click);
  EXPECT_EQ(rqState.selUid, 0u);
  EXPECT_EQ(rqState.selSn, 0);
  EXPECT_EQ(rqState.selSlot, -1);
  EXPECT_EQ(rqHero.selSkill, -1);
  EXPECT_FALSE(rqHero.boardOpen);  // the board waits for the introduction
}

TEST_F(Heroes, ChangeOpensTheScreenAskedFor) {
  rqHero.rpgq = {{"hero", 5}, {"hero_set", true}, {"heroes", heroes({{"created", true}}, {{"created", true}})}};
  rqHero.pickSel = 1;
  rqHero.next = 0;
  rqqPickOk();
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(toastText, "Đã đổi sang anh hùng Ra Vivi.");
  EXPECT_FALSE(rqHero.introOn);
  EXPECT_TRUE(rqHero.boardOpen);
  // A new hero after the choice is made is created all the same.
  rqHero.rpgq = {{"hero", 6}, {"hero_set", true}, {"heroes", heroes({{"created", false}}, {{"created", true}})}};
  rqHero.pickSel = 0;
  rqHero.pickOpen = true;
  rqqPickOk();
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(toastText, "Đã tạo anh hùng Riv Ovi.");
  EXPECT_TRUE(rqHero.introOn);
}

TEST_F(Heroes, RefusedPickStaysUp) {
  rqHero.rpgq = {{"hero", 5}, {"hero_set", true}};
  rqHero.pickSel = 1;
  rqqPickOk();
  zt::answerNewestCall({{"ok", false}, {"error", "BAD_HERO"}});
  EXPECT_TRUE(rqHero.pickOpen);
  EXPECT_FALSE(rqHero.introOn);
  EXPECT_EQ(toastText, "Anh hùng không hợp lệ.");
}

}  // namespace

// Sheet timing, template motions and the cheering bosses.
#include "match/match.h"

#include "adventure/adventure.h"
#include "match/figure_fixture.h"

namespace zt {
namespace {

json seqs(json s) { return {{"st", s}}; }

class AnimTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    loadSheets({{"Test/Four", 4, 4, ramp(4)},
                {"Test/St", 4, 4, ramp(4), seqs({{{0, 5}, {1, 5}, {2, 5}}})},
                {"Water/Bomb135", 4, 4, ramp(2), seqs({{{0, 1}}, {{1, 1}}})},
                {"Test/Two", 4, 4, ramp(2), seqs({{{0, 1}}, {{1, 1}}})},
                {"Test/Clamp", 4, 4, ramp(4), seqs({{{0, 0}, {1, -3}, {2, 250000}, {3, 5}}})},
                {"Test/High", 4, 4, ramp(4), seqs({{{9, 5}}})},
                {"Test/Bad", 4, 4, ramp(4), seqs({{"x", {2}, {1, 5}, {3, 5}}})},
                {"Test/Delay", 4, 4, ramp(3), {{"frames", {{{"l", 0}, {"t", 0}, {"r", 4}, {"b", 4}, {"ax", 0}, {"ay", 0}, {"delay", 3}},
                                                           {{"l", 4}, {"t", 0}, {"r", 8}, {"b", 4}, {"ax", 0}, {"ay", 0}},
                                                           {{"l", 8}, {"t", 0}, {"r", 12}, {"b", 4}, {"ax", 0}, {"ay", 0}, {"delay", 0}}}}}}});
  }
};

TEST_F(AnimTest, SheetFrameFallsBackToOneFrameEverySixTicks) {
  EXPECT_EQ(sheetFrameAt("Test/Four", 0, 0, 0.5f), 2);  // 16 ticks
  EXPECT_EQ(sheetFrameAt("Test/Four", 0, 0, -1.f), 0);
  EXPECT_EQ(sheetFrameAt("Nope/Missing", 0, 0, 3.f), 0);
}

TEST_F(AnimTest, SheetFrameWalksTheChosenSequence) {
  EXPECT_EQ(sheetFrameAt("Test/St", 0, 1, 0.2f), 1);   // 6 ticks
  EXPECT_EQ(sheetFrameAt("Test/St", 0, 1, 0.45f), 0);  // 15 ticks: pos 0 again
  // Variant 5 of two sequences is (5 - 1) mod 2 = the first.
  EXPECT_EQ(sheetFrameAt("Test/Two", 2, 5, 0.f), 0);
  EXPECT_EQ(sheetFrameAt("Test/Two", 2, 2, 0.f), 1);
  // A "Bomb135" sheet takes the seed's pick even with a variant: seed 1
  // hashes to the first of two sequences, seed 2 to the second.
  EXPECT_EQ(sheetFrameAt("Water/Bomb135", 1, 2, 0.f), 0);
  EXPECT_EQ(sheetFrameAt("Water/Bomb135", 2, 1, 0.f), 1);
}

TEST_F(AnimTest, SheetFrameClampsDelaysAndFrames) {
  // Delays 0 and -3 count 1 tick; 250000 counts 100000.
  EXPECT_EQ(sheetFrameAt("Test/Clamp", 0, 1, 0.f), 0);
  EXPECT_EQ(sheetFrameAt("Test/Clamp", 0, 1, 0.031f), 1);
  EXPECT_EQ(sheetFrameAt("Test/Clamp", 0, 1, 0.061f), 2);
  EXPECT_EQ(sheetFrameAt("Test/Clamp", 0, 1, 2999.9f), 2);   // 99,997 ticks
  EXPECT_EQ(sheetFrameAt("Test/Clamp", 0, 1, 3000.1f), 3);   // 100,003 ticks
  EXPECT_EQ(sheetFrameAt("Test/High", 0, 1, 0.f), 3);        // frame 9 of 4
  // Steps that are not [frame, delay] are skipped.
  EXPECT_EQ(sheetFrameAt("Test/Bad", 0, 1, 0.f), 1);
  EXPECT_EQ(sheetFrameAt("Test/Bad", 0, 1, 0.16f), 3);
}

TEST_F(AnimTest, DelayFrameFollowsPerFrameDelays) {
  // Delays 3, 5 (default) and 1 (0 counts 1): 9 ticks of 1/30 s.
  EXPECT_EQ(delayFrameAt("Test/Delay", false, 0.f), 0);
  EXPECT_EQ(delayFrameAt("Test/Delay", false, 0.1f), 1);   // tick 3
  EXPECT_EQ(delayFrameAt("Test/Delay", false, 5.f), 2);    // past the end: the last
  EXPECT_EQ(delayFrameAt("Test/Delay", true, 0.3f), 0);    // tick 9 starts over
  EXPECT_EQ(delayFrameAt("Nope/Missing", true, 0.3f), 0);
}

TEST_F(AnimTest, MotionKeyNormalisesNames) {
  EXPECT_EQ(motionKey("01 Walk_Left"), "walkleft");
  EXPECT_EQ(motionKey("-Boss_Stop"), "bossstop");
  EXPECT_EQ(motionKey("Ánh_Sáng"), "Ánhsáng");  // bytes outside ASCII stay
}

TEST_F(AnimTest, CommonPrefixNeedsThreeMotions) {
  setTemplates({{"Mon/Three", {{"Boss_Walk", "s", {{0, 1}}}, {"Boss_Stop", "s", {{1, 1}}}, {"Boss_Attack", "s", {{2, 1}}}}},
                {"Mon/Two", {{"Boss_Walk", "s", {{0, 1}}}, {"Boss_Stop", "s", {{1, 1}}}}}});
  const json* e = monsterAnimResolve("Mon/Three", "attack", "Down");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ((*e)[0], "Boss_Attack");
  // Two motions give no prefix: "stop" matches nothing, the first entry stands in.
  e = monsterAnimResolve("Mon/Two", "stop", "Down");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ((*e)[0], "Boss_Walk");
  EXPECT_EQ(monsterAnimResolve("Mon/None", "stop", "Down"), nullptr);
}

TEST_F(AnimTest, ResolveTriesCandidatesInOrder) {
  setTemplates({{"Mon/Walker", {{"walk_down", "a", {{0, 1}}}, {"walk_left", "b", {{1, 1}}}, {"stop", "c", {{2, 1}}}}},
                {"Mon/In", {{"only", "x"}, {"stop", "c", {{2, 1}}}}}});
  const json* e = monsterAnimResolve("Mon/Walker", "walk", "Left");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ((*e)[0], "walk_left");
  e = monsterAnimResolve("Mon/Walker", "walk", "Up");
  EXPECT_EQ((*e)[0], "walk_down");  // "walkup", "up", "walk" miss; "walkdown" hits
  // "in" without an "in" motion and a short first entry goes on to the search.
  e = monsterAnimResolve("Mon/In", "in", "");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ((*e)[0], "stop");
}

TEST_F(AnimTest, MotionFrameLoopsEndsOrIsMissing) {
  setTemplates({{"Game/RPG_SkillHitStun", {{"hit", "s", {{4, 2}, {5, 3}}}, {"short", "s"}}}});
  EXPECT_EQ(motionFrameAt("Game/RPG_SkillHitStun", 0, -50, false), 4);
  EXPECT_EQ(motionFrameAt("Game/RPG_SkillHitStun", 0, 60, false), 5);
  EXPECT_EQ(motionFrameAt("Game/RPG_SkillHitStun", 0, 150, false), -1);
  EXPECT_EQ(motionFrameAt("Game/RPG_SkillHitStun", 0, 150, true), 4);
  EXPECT_EQ(motionFrameAt("Game/RPG_SkillHitStun", 2, 0, true), -2);  // index = count
  EXPECT_EQ(motionFrameAt("Game/RPG_SkillHitStun", 1, 0, true), -2);  // no steps
  EXPECT_EQ(motionFrameAt("Nope", 0, 0, true), -2);
}

TEST_F(AnimTest, OnlyBossesOfALostBossMatchCheer) {
  BossObj bear;
  bear.ty = "snowbear";
  BossObj angry;
  angry.img = "Game/BigMonster_Angry";
  W.mode = "BOSS";
  EXPECT_FALSE(isCheeringBoss(bear));  // still running
  W.over = true;
  matchOutcome = true;
  EXPECT_FALSE(isCheeringBoss(bear));  // won
  matchOutcome = false;
  EXPECT_TRUE(isCheeringBoss(bear));
  EXPECT_TRUE(isCheeringBoss(angry));
  angry.d = true;
  EXPECT_FALSE(isCheeringBoss(angry));
  BossObj typed = bear;
  typed.ty = "slime";
  typed.img = "Game/BigMonster";  // a type decides over the sprite
  EXPECT_FALSE(isCheeringBoss(typed));
  W.mode = "FFA";
  EXPECT_FALSE(isCheeringBoss(bear));
}

}  // namespace
}  // namespace zt

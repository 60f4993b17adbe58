// The test server's training ground: row 6's boxes drop the three
// power-ups, a player takes what lies on its cell, the needle frees a
// trapped player, and touching the trapped dummy wins the match.
#include <gtest/gtest.h>

#include "demo/rooms/rooms.h"

namespace {

// The dummy goes in flagged as a bot, so the first test can show that trainingInit clears the
// flag. Player 0 is the learner and player 1 the dummy in all tests here.
ts::DemoWorld trainingWorld() {
  ts::DemoWorld w;
  ts::DemoPlayer me, dummy;
  me.id = "me";
  dummy.id = "bot";
  dummy.bot = true;
  ts::trainingInit(w, {me, dummy});
  return w;
}

TEST(DemoTraining, BoxesDropPowerUpsThatRaiseTheCounters) {
  ts::DemoWorld w = trainingWorld();
  EXPECT_TRUE(ts::isTrainingRoom("__tutorial"));
  EXPECT_FALSE(w.players[1].bot) << "the dummy stands still";
  for (int c = 6; c <= 8; ++c) EXPECT_EQ(w.grid[static_cast<size_t>(6 * w.kW + c)], 2);
  // Emptying the cells stands in for a blast: the next tick finds the boxes gone and leaves one
  // item for each.
  for (int c = 6; c <= 8; ++c) w.grid[static_cast<size_t>(6 * w.kW + c)] = 0;
  EXPECT_FALSE(ts::trainingTick(w));
  ASSERT_EQ(w.training.items.size(), 3u);
  ts::DemoPlayer& me = w.players[0];
  for (int c = 6; c <= 8; ++c) {
    // The centre of a 40 px cell: column 6 gives 6 * 40 + 20 = 260. One tick on each cell is
    // enough to pick up its item.
    me.x = c * 40 + 20.0f;
    me.y = 6 * 40 + 20.0f;
    ts::trainingTick(w);
  }
  EXPECT_TRUE(w.training.items.empty());
  bnet::StateFrame s = ts::worldState(w);
  ts::trainingState(w, s);
  // The dummy collected nothing, so its counters serve as the starting values to compare with.
  EXPECT_EQ(s.players[0].maxBombs, s.players[1].maxBombs + 1);
  EXPECT_EQ(s.players[0].power, s.players[1].power + 1);
  EXPECT_EQ(s.players[0].speed, s.players[1].speed + 1);
}

TEST(DemoTraining, TheNeedleFreesAndTouchingTheTrappedDummyWins) {
  ts::DemoWorld w = trainingWorld();
  ts::DemoPlayer &me = w.players[0], &dummy = w.players[1];
  me.trappedFor = 4;
  ts::trainingUse(w, "me", "shield");
  EXPECT_GT(me.trappedFor, 0);
  ts::trainingUse(w, "me", "needle");
  EXPECT_EQ(me.trappedFor, 0);

  // Half a cell apart counts as touching.
  me.x = dummy.x - 20;
  me.y = dummy.y;
  EXPECT_FALSE(ts::trainingTick(w)) << "a free dummy is only touched";
  dummy.trappedFor = 3;
  EXPECT_TRUE(ts::trainingTick(w));
  bnet::ResultRec r = ts::trainingResult(w);
  ASSERT_TRUE(r.winner.has_value());
  EXPECT_EQ(*r.winner, "me");
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.rows[0].res, "win");
  EXPECT_EQ(r.rows[1].res, "lose");
}

TEST(DemoTraining, OnlyTheCourseQuestsAreClaimedAndTheGiftGoesOnce) {
  // The flag is carried from call to call: the first "__tut2" claim sets it, so the second is
  // still accepted but its reply has no gift.
  bool given = false;
  std::string body;
  EXPECT_FALSE(ts::trainingClaim("daily1", given, body));
  ASSERT_TRUE(ts::trainingClaim("__tut1", given, body));
  EXPECT_EQ(body, R"({"ok":true})");
  ASSERT_TRUE(ts::trainingClaim("__tut2", given, body));
  EXPECT_EQ(body, R"({"gift":[{"cid":"needle","n":3},{"cid":"shield","n":1}],"ok":true,"shown":false})");
  ASSERT_TRUE(ts::trainingClaim("__tut2", given, body));
  EXPECT_EQ(body, R"({"ok":true})");
}

}  // namespace

// The wriggle block applied to its record: the side numbers, the local
// side, and each worm effect taken once by its stamp.
#include <gtest/gtest.h>

#include "match/match.h"
#include "match/match_support.h"

namespace {

class WriggleState : public zt::MatchTest {
 protected:
  // Adds the two members every block here carries, so a test lists just the ones it is about.
  static void block(json members) {
    members["wrig"] = 1;
    members["qel"] = 1;
    bossBlockApply(members);
  }
};

TEST_F(WriggleState, FirstBlockStartsTheModeAndLaterOnesKeepItsClock) {
  at(5000);
  // "sc" is one number short, so its second side reads 0; "cb" is text instead of a list and also
  // reads 0. Without "gm" the value is 4.
  block({{"sc", {5}}, {"gg", {1, 7}}, {"cb", "x"}});
  EXPECT_TRUE(bossWrig.active);
  EXPECT_EQ(bossWrig.startedAt, 5000u);
  EXPECT_EQ(bossWrig.sc[0], 5);
  EXPECT_EQ(bossWrig.sc[1], 0);
  EXPECT_EQ(bossWrig.gg[1], 7);
  EXPECT_EQ(bossWrig.cb[0], 0);
  EXPECT_EQ(bossWrig.gm, 4);
  block({{"gm", 6}, {"wfx", {{3, 0.0, "h", 1, 2}}}});
  ASSERT_EQ(bossWrig.fx.size(), 1u);
  at(9000);
  // Text in a side's place counts as 0, and 2.9 is cut to 2, not rounded.
  block({{"sc", {"a", 2.9}}});
  EXPECT_EQ(bossWrig.startedAt, 5000u);
  EXPECT_EQ(bossWrig.fx.size(), 1u);
  EXPECT_EQ(bossWrig.sc[0], 0);
  EXPECT_EQ(bossWrig.sc[1], 2);
  EXPECT_EQ(bossWrig.gm, 4);  // absent again: back to 4
}

TEST_F(WriggleState, LocalSideFromTheTeamMap) {
  block({{"dm", {{"other", 0}}}});
  EXPECT_EQ(bossWrig.myTeam, -1);
  block({{"dm", {{"me", 1}}}});
  EXPECT_EQ(bossWrig.myTeam, 1);
  // A map without the local player leaves the side as it was, so 1 stays.
  block({{"dm", json::object()}});
  EXPECT_EQ(bossWrig.myTeam, 1);
}

TEST_F(WriggleState, EffectsByKindAndStamp) {
  at(7000);
  // Each entry is led by its stamp, with the kind third and that kind's values after it. "junk" is
  // skipped without ending the list: stamp 10 behind it is still taken.
  block({{"dm", {{"me", 0}}},
         {"wfx",
          {{5, 0.0, "s", 1},
           {4, 0.0, "s", 0},
           {6, 0.0, "g", 1, 2, 3},
           {7, 0.0, "", 1, 2, 3, 4},
           {8, 0.0, "k", 1.5, 2.5, 3},
           {9, 0.0, "w", 1, 2, 3, 4},
           "junk",
           {10, 0.0, "h", 1, 9}}}});
  // 4 comes after 5 and is passed over; the short "g" and the kindless
  // entry take their stamps but add nothing.
  ASSERT_EQ(bossWrig.fx.size(), 4u);
  EXPECT_EQ(bossWrig.fx[0].kind, 's');
  EXPECT_EQ(bossWrig.fx[0].side, 1);
  EXPECT_EQ(bossWrig.fx[0].addedAt, 7000u);
  EXPECT_EQ(bossWrig.fx[1].kind, 'k');
  EXPECT_EQ(bossWrig.fx[1].x0, 1.5f);
  EXPECT_EQ(bossWrig.fx[1].amount, 3);
  EXPECT_EQ(bossWrig.fx[2].kind, 'w');
  EXPECT_EQ(bossWrig.fx[2].y1, 4.0f);
  EXPECT_EQ(bossWrig.fx[3].kind, 'h');
  EXPECT_EQ(bossWrig.fx[3].amount, 9);
  EXPECT_EQ(bossWrig.lastFxStamp, 10);
  // The server repeats its effects in later states: nothing new.
  block({{"wfx", {{5, 0.0, "s", 1}, {10, 0.0, "h", 1, 9}}}});
  // Neither 5 nor 10 is above the last stamp, 10.
  EXPECT_EQ(bossWrig.fx.size(), 4u);
}

TEST_F(WriggleState, WrongKindEndsTheBlockKeepingWhatWasWritten) {
  // The text in entry 2 stops the block there: entry 1 stays, stamp 2 is already recorded, and
  // entry 3 is never reached.
  block({{"gm", 2}, {"wfx", {{1, 0.0, "h", 1, 2}, {2, 0.0, "k", "x", 1, 1}, {3, 0.0, "h", 1, 2}}}});
  EXPECT_EQ(bossWrig.gm, 2);
  EXPECT_EQ(bossWrig.fx.size(), 1u);
  EXPECT_EQ(bossWrig.lastFxStamp, 2);
  // Unlike an absent "gm", one of the wrong kind keeps the old 2, and "sc" is not applied.
  block({{"gm", "many"}, {"sc", {3}}});
  EXPECT_EQ(bossWrig.gm, 2);
  EXPECT_EQ(bossWrig.sc[0], 0);
}

TEST_F(WriggleState, MatchStartPutsTheRecordBack) {
  block({{"dm", {{"me", 1}}}, {"wfx", {{3, 0.0, "s", 1}}}});
  modeRecordsReset();
  EXPECT_FALSE(bossWrig.active);
  EXPECT_EQ(bossWrig.myTeam, -1);
  EXPECT_TRUE(bossWrig.fx.empty());
  EXPECT_EQ(bossWrig.lastFxStamp, 0);
  // Stamp 3 counts as new again because the reset took the last stamp back to 0.
  block({{"wfx", {{3, 0.0, "s", 1}}}});
  EXPECT_EQ(bossWrig.fx.size(), 1u);
}

}  // namespace

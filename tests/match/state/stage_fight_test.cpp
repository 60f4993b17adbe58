// The stage-fight record and its event lines; the saturating numbers of
// event texts.
#include <gtest/gtest.h>

#include <limits>

#include "match/match.h"
#include "match/match_support.h"
#include "ui/ui.h"

namespace {

using zt::MatchTest;

class StageFight : public MatchTest {};

TEST_F(StageFight, MapKindsAndRoundStages) {
  W.mode = "SF";
  // "Special" gives kind 3 and wins over "Super2", which gives 2 only at the start of the name:
  // "XSuper2" stays at 1.
  const std::pair<const char*, int> kinds[] = {{"Super2A", 2}, {"Super2Special", 3}, {"ASpecial", 3}, {"", 1}, {"XSuper2", 1}};
  for (auto [name, kind] : kinds) {
    sfgReset(name);
    EXPECT_TRUE(SFG.on);
    EXPECT_EQ(SFG.mapKind, kind) << name;
  }
  // The mode has to match exactly; "SF2" also switches off a record that was on.
  W.mode = "SF2";
  sfgReset("");
  EXPECT_FALSE(SFG.on);

  struct Case {
    const char* line;
    int mapKind;
    int stage;
  };
  // The first value is the round. Round 1, or a number below it, gives stage 0, and round 3 gives
  // 3. In round 2 the next two values decide: 0,1 gives 1 and 1,0 gives 2. Map kind 3 is at stage
  // 3 in any of these rounds.
  const Case cases[] = {{"SFR:1,0,0,0,0,0", 1, 0}, {"SFR:2,0,1,0,0,0", 1, 1}, {"SFR:3,0,0,0,0,0", 1, 3},
                        {"SFR:2,1,0,0,0,0", 1, 2}, {"SFR:1,0,0,0,0,0", 3, 3},  {"SFR:2,1,0,0,0,0", 3, 3},
                        {"SFR:-5,0,0,0,0,0", 1, 0}};
  for (const Case& c : cases) {
    sfgReset("");
    // Set after sfgReset, which writes the kind itself.
    SFG.mapKind = c.mapKind;
    EXPECT_TRUE(onSfEvent(c.line));
    at(100500);
    sfRoundStart();
    EXPECT_EQ(SFG.stage, c.stage) << c.line;
    EXPECT_EQ(SFG.roundStartAt, 100500u);
  }
}

TEST_F(StageFight, EventLines) {
  sfgReset("");
  // The return value says that the line was recognised, not that it was applied: the round stays
  // at 1 from the reset.
  EXPECT_TRUE(onSfEvent("SFR:4,0,2,1,7"));  // five values: nothing
  EXPECT_EQ(SFG.round, 1);
  EXPECT_TRUE(onSfEvent("SFR:4,0,2,1,7,9"));
  EXPECT_EQ(SFG.round, 4);
  EXPECT_EQ(SFG.scoreA, 2);
  EXPECT_EQ(SFG.homeTeam, 7);

  SFG.roundStartAt = 5;
  EXPECT_TRUE(onSfEvent("SFE:0,3,1,1,0"));  // the fourth value set: no round result
  EXPECT_EQ(SFG.scoreA, 3);
  EXPECT_EQ(SFG.resultUntil, 0u);
  EXPECT_EQ(SFG.roundStartAt, 0u);
  SFG.countPlayed = true;
  EXPECT_TRUE(onSfEvent("SFE:0,4,2,0,0"));
  // The result stays up for 1200 ms from the test clock's 100000. The shown scores are set only
  // with a round result, unlike scoreA above.
  EXPECT_EQ(SFG.resultUntil, 101200u);
  EXPECT_EQ(SFG.shownA, 4);
  EXPECT_EQ(SFG.shownB, 2);
  EXPECT_FALSE(SFG.countPlayed);

  EXPECT_TRUE(onSfEvent("SFK:Bo,1"));  // one value after the comma
  EXPECT_TRUE(onSfEvent("SFK:Bo"));
  EXPECT_TRUE(SFG.kills.empty());
  EXPECT_TRUE(onSfEvent("SFK:Bo,1,2"));
  ASSERT_EQ(SFG.kills.size(), 1u);
  EXPECT_EQ(SFG.kills[0].name, "Bo");
  EXPECT_EQ(SFG.kills[0].b, 2);
  EXPECT_TRUE(onSfEvent("SFF:Tuyệt vời"));
  EXPECT_EQ(SFG.fantastic.back().text, "Tuyệt vời");
  EXPECT_TRUE(onSfEvent("SFS:1"));
  // False is kept for an unknown letter or a line too short to have one.
  EXPECT_FALSE(onSfEvent("SFX:1"));
  EXPECT_FALSE(onSfEvent("SF"));

  // A stream of lines keeps only the latest entries.
  for (int n = 0; n < 200; ++n) onSfEvent("SFK:P" + std::to_string(n) + ",1,2");
  EXPECT_EQ(SFG.kills.size(), kSfListMax);
  EXPECT_EQ(SFG.kills.back().name, "P199");
}

TEST_F(StageFight, NumbersInEventTextSaturate) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
  // A field that is no number still takes its place as 0, so later values keep their index.
  // Numbers out of range stop at the limits.
  EXPECT_EQ(parseIntList("1,x,-3, 4,99999999999999999999,-99999999999", 0),
            (std::vector<int>{1, 0, -3, 4, kMax, kMin}));
  EXPECT_EQ(parseIntList("", 0), std::vector<int>{0}) << "an empty text is one empty field";
  EXPECT_EQ(parseIntList(",", 0), (std::vector<int>{0, 0}));
  EXPECT_EQ(textInt("  42abc"), 42);
  EXPECT_EQ(textInt("2147483648"), kMax);
  EXPECT_EQ(textInt("+"), 0);
  int32_t v[4] = {7, 7, 7, 7};
  // Reading stops at the first mismatch, and the count tells how many values were written; v[3]
  // keeps its 7. A space may precede a number but not a comma, so "1 ,2" yields one value.
  EXPECT_EQ(scanInts("1, -2,3", 4, v), 3);
  EXPECT_EQ(v[1], -2);
  EXPECT_EQ(v[3], 7);
  EXPECT_EQ(scanInts("1 ,2", 4, v), 1);
  EXPECT_EQ(scanInts("x", 4, v), 0);
  // Unlike the whole numbers, a float out of range becomes 0, not the largest value.
  EXPECT_EQ(textFloat("1e999"), 0);
  EXPECT_EQ(textFloat("12.5,3"), 12.5f);
}

}  // namespace

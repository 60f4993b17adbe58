// The rabbit, bula, clover, lava-nest, snowball and kart blocks applied to
// their records: defaults, event lists applied once per seq, the notices,
// blocks that break off half way, and the bounds on what they keep.
#include <gtest/gtest.h>

#include "gfx/gfx.h"
#include "match/match.h"
#include "match/match_support.h"

namespace {

// Feeds JSON blocks to the handlers of the modes, mostly directly and once through a whole match
// start, then reads the global records back. The clock starts at 100000 and moves only through
// at(), so a stored tick tells which block wrote it. Within a test the records carry over from
// block to block, so the order of the calls is part of what is checked: some members keep their
// old value when a block leaves them out, others are emptied.
class ModesTwoState : public zt::MatchTest {
 protected:
  // gfx is global, so a track started by one test would still be named in the next.
  void TearDown() override {
    gfx.musicName.clear();
    MatchTest::TearDown();
  }
  // Notices print the name found here, and clover effects take their place from drawX and drawY.
  static void player(const std::string& id, const std::string& name, float x = 0, float y = 0) {
    Pl p;
    p.id = id;
    p.name = name;
    p.drawX = x;
    p.drawY = y;
    W.players.push_back(p);
  }
};

// ---- rabbit

TEST_F(ModesTwoState, RabbitClockGoalAndScores) {
  onBossRabb({{"rabb", 1}, {"left", 80}, {"rb", {{1, 2, 3, 1, 0, "r"}}}});
  // No "goal" in the block gives 20, while a goal of 0 that is sent, as in the next block, is
  // kept.
  EXPECT_EQ(bossRabb.goal, 20);
  EXPECT_EQ(bossRabb.left, 80);
  EXPECT_EQ(bossRabb.since, 100000u);
  EXPECT_EQ(bossRabb.rb.size(), 1u);
  at(100500);
  // Keys in key order: "02" sorts before "2", so the later 5 stands.
  onBossRabb({{"rabb", 1}, {"goal", 0}, {"sc", {{"02", 7}, {"2", 5}, {" -3", 1}, {"x", 4}, {"99999999999", 2}}}});
  EXPECT_EQ(bossRabb.goal, 0);
  // since holds the tick of the first block; rbAt moves on with the later one.
  EXPECT_EQ(bossRabb.since, 100000u);
  EXPECT_EQ(bossRabb.rbAt, 100500u);
  EXPECT_TRUE(bossRabb.rb.empty());
  // Keys are turned into numbers leniently: " -3" gives -3, "x" gives 0 and a key too large for 32
  // bits is held at 2147483647.
  const std::map<int32_t, int32_t> sc = {{2, 5}, {-3, 1}, {0, 4}, {2147483647, 2}};
  EXPECT_EQ(bossRabb.sc, sc);
}

TEST_F(ModesTwoState, RabbitPopsAddUpAndStayBounded) {
  // {"p2"} and 7 keep this a JSON array; a braced list of nothing but pairs led by a string would
  // become an object. Both are skipped as pops, and as pops carry no seq, sending the block twice
  // adds "p1" twice.
  json block = {{"rabb", 1}, {"pop", {{"p1", 3}, {"p2"}, 7}}};
  onBossRabb(block);
  onBossRabb(block);
  ASSERT_EQ(bossRabb.pops.size(), 2u);
  EXPECT_EQ(bossRabb.pops[1].id, "p1");
  EXPECT_EQ(bossRabb.pops[1].points, 3);
  // A bad pop stops the block; the ones before it stay.
  onBossRabb({{"rabb", 1}, {"left", 9}, {"pop", {{"p3", 1}, {4, 1}, {"p5", 1}}}});
  EXPECT_EQ(bossRabb.pops.size(), 3u);
  EXPECT_EQ(bossRabb.left, 9);

  json many = json::array();
  for (int n = 0; n < 300; ++n) many.push_back({"p" + std::to_string(n), n});
  onBossRabb({{"rabb", 1}, {"pop", many}});
  // 3 pops plus 300 make 303, and the oldest 47 go: the 3 from before and the new ones numbered 0
  // to 43, so 44 is now in front.
  ASSERT_EQ(bossRabb.pops.size(), 256u);
  EXPECT_EQ(bossRabb.pops.back().points, 299);
  EXPECT_EQ(bossRabb.pops.front().points, 44);
}

// ---- bula

TEST_F(ModesTwoState, BulaBoardAndOwnersShareTheirCells) {
  // A box entry has its first two numbers swapped in the key, so {3, 5, 2} is stored under {5, 3},
  // while "own" entries below are already in key order. The short dot {3}, the value 2.0 and the
  // string "3" are skipped: a box value must be a whole number.
  onBulaBoard({{"bl", {{"dots", {{1, 2}, {3}, {4, 5}}}, {"box", {{3, 5, 2}, {1, 1, 2.0}, {2, 2, "3"}, {7, 8, 1}}}}}});
  ASSERT_EQ(bossBula.dots.size(), 2u);
  EXPECT_EQ(bossBula.dots[1].r, 4);
  EXPECT_EQ(bossBula.dots[1].c, 5);
  const std::map<BulaCell, int32_t> box = {{{5, 3}, 2}, {{8, 7}, 1}};
  EXPECT_EQ(bossBula.box, box);

  onBossBula({{"bula", 1}, {"hurry", 2}, {"dd", "x01"}, {"own", {{5, 3, 1}, {9}}}, {"sc", {{"1", 2}}}});
  EXPECT_TRUE(bossBula.hurry);
  EXPECT_EQ(bossBula.dd, "x01");
  const std::map<BulaCell, int32_t> own = {{{5, 3}, 1}};
  EXPECT_EQ(bossBula.own, own);
  // Without "dd" and "own" both stay; an empty "own" clears the owners.
  onBossBula({{"bula", 1}, {"hurry", 0}});
  EXPECT_FALSE(bossBula.hurry);
  EXPECT_EQ(bossBula.dd, "x01");
  EXPECT_EQ(bossBula.own, own);
  // Scores do not stay like "dd" and "own": a block without "sc" empties them.
  EXPECT_TRUE(bossBula.sc.empty());
  onBossBula({{"bula", 1}, {"own", json::array()}});
  EXPECT_TRUE(bossBula.own.empty());
}

// The match start reads the board in every mode: coordinates that are not
// numbers are skipped, and the match start goes on to its end.
TEST_F(ModesTwoState, ABulaBoardOfTheWrongShapeDoesNotStopTheMatchStart) {
  json omap = {{"t", {"O/A"}}, {"g", {{0}}}, {"name", "Bula01"},
               {"bl", {{"dots", {{"a", 1}, {2, 3}}}, {"box", {{"r", 1, 4}, {1, 2, 3}}}}}};
  handle({{"t", "match_start"}, {"grid", gridOf(15, 13)}, {"omap", omap}, {"boss", {{"bula", 1}, {"left", 90}}}});
  EXPECT_EQ(scene, Scene::Match);
  EXPECT_EQ(leaveDelayMs, 12000);
  EXPECT_TRUE(bossBula.active);
  ASSERT_EQ(bossBula.dots.size(), 1u);
  EXPECT_EQ(bossBula.dots[0].r, 2);
  // Only {1, 2, 3} is kept, under the swapped key {2, 1}; the entry with "r" for a coordinate is
  // dropped.
  const std::map<BulaCell, int32_t> box = {{{2, 1}, 3}};
  EXPECT_EQ(bossBula.box, box);
}

// ---- clover

TEST_F(ModesTwoState, CloverEventsApplyOncePerSeq) {
  player("p1", "An", 40, 80);
  // Seq 6 comes after 7 and is dropped even within the same list, and the string "8" is no seq at
  // all, so two events apply and lastFx ends at 7.
  onBossClov({{"clov", 1}, {"fx", {{5, 0, "E", "p1"}, {7, 0, "C", 3, 4}, {6, 0, "E", "p1"}, {"8", 0, "E", "p1"}}}});
  ASSERT_EQ(bossClov.fx.size(), 2u);
  EXPECT_EQ(bossClov.fx[0].kind, 'E');
  // The event carries no coordinates; they come from where player "p1" is drawn.
  EXPECT_EQ(bossClov.fx[0].x, 40);
  EXPECT_EQ(bossClov.fx[0].y, 80);
  EXPECT_EQ(bossClov.fx[1].column, 3);
  EXPECT_EQ(bossClov.fx[1].row, 4);
  EXPECT_EQ(bossClov.lastFx, 7);
  // A repeated 7 is nothing; an "X" takes its seq and does nothing else; a
  // "C" of four members and a "D" of four: only the "D" stays, amount 0.
  onBossClov({{"clov", 1}, {"fx", {{7, 0, "E", "p1"}, {8, 0, "X"}, {9, 0, "C", 1}, {10, 0, "D", "zz"}}}});
  ASSERT_EQ(bossClov.fx.size(), 3u);
  EXPECT_EQ(bossClov.fx[2].kind, 'D');
  EXPECT_EQ(bossClov.fx[2].amount, 0);
  // "zz" is not among the players, so the effect falls back to 0.
  EXPECT_EQ(bossClov.fx[2].x, 0);
  EXPECT_EQ(bossClov.lastFx, 10);
}

TEST_F(ModesTwoState, CloverNoticesWordForWord) {
  player("p1", "An");
  player("p2", "Bình");
  // Seqs must rise from row to row, as all rows go into the same record and a repeated seq would
  // be ignored. An unknown player prints as "?" and a missing amount as 0.
  const struct {
    json event;
    const char* text;
  } cases[] = {
      {{1, 0, "L", "p1", "sensor", 0}, "An gặp may: Kính dò 8 giây!"},
      {{2, 0, "L", "p1", "super", 0}, "An gặp may: Siêu nhân 8 giây!"},
      {{3, 0, "L", "p1", "", 50}, "An gặp may: +50 vàng!"},
      {{4, 0, "L", "p9"}, "? gặp may: +0 vàng!"},
      {{5, 0, "M", "p1", "", 0}, "An bị nhốt — không mất cỏ."},
      {{6, 0, "M", "p1", "p2", 3}, "An bị Bình bắt — rơi 3 cỏ may mắn!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    onBossClov({{"clov", 1}, {"fx", {c.event}}});
    ASSERT_FALSE(bossClov.notices.empty());
    EXPECT_EQ(bossClov.notices.back().text, c.text);
  }
  // Only the lucky pick-ups leave effects.
  EXPECT_EQ(bossClov.fx.size(), 4u);

  json six = json::array();
  for (int n = 0; n < 6; ++n) six.push_back({20 + n, 0, "L", "p1", "", n});
  onBossClov({{"clov", 1}, {"fx", six}});
  // Only the newest four notices are kept: of the amounts 0 to 5 the last four, 2 to 5, remain.
  ASSERT_EQ(bossClov.notices.size(), 4u);
  EXPECT_EQ(bossClov.notices[0].text, "An gặp may: +2 vàng!");
  EXPECT_EQ(bossClov.notices[3].text, "An gặp may: +5 vàng!");
}

TEST_F(ModesTwoState, CloverScoresAndCarriedCounts) {
  onBossClov({{"clov", 1}, {"left", 60}, {"sc", {{"2", 5}, {"x", 3}}}, {"ps", {{"p1", 3}}}, {"bs", {1, "2", 3}}});
  EXPECT_EQ(bossClov.left, 60);
  EXPECT_EQ(bossClov.startTick, 100000u);
  const std::map<int32_t, int32_t> sc = {{2, 5}, {0, 3}};
  EXPECT_EQ(bossClov.sc, sc);
  // A first count has nothing to compare with, so it is not recorded as a change.
  EXPECT_TRUE(bossClov.psChange.empty());
  // The string "2" is skipped, not converted, unlike the keys of "sc".
  EXPECT_EQ(bossClov.bs, (std::set<int32_t>{1, 3}));
  at(100700);
  onBossClov({{"clov", 1}, {"ps", {{"p1", 0}, {"p2", 1}}}});
  EXPECT_TRUE(bossClov.sc.empty());
  // "p1" went from 3 to 0 and is recorded with its old count; "p2" is new and is not.
  EXPECT_EQ(bossClov.psChange.size(), 1u);
  EXPECT_EQ(bossClov.psChange["p1"].prev, 3);
  EXPECT_EQ(bossClov.psChange["p1"].tick, 100700u);
  // A block without "ps" keeps the counts; a bad score stops the block.
  onBossClov({{"clov", 1}, {"left", 5}, {"sc", {{"1", "x"}}}, {"cl", {1}}});
  EXPECT_EQ(bossClov.ps.size(), 2u);
  EXPECT_EQ(bossClov.left, 5);
  // "left" is applied before the scores are read and "cl" after them, so the bad score lets the
  // first through and blocks the second.
  EXPECT_TRUE(bossClov.cl.empty());
}

TEST_F(ModesTwoState, CloverKeepsTheMostRecentPlayers) {
  // One player per block, a millisecond apart, gives the entries an age. Counts are merged across
  // blocks up to 64, so of 70 players the oldest six, "p0" to "p5", are dropped.
  for (int n = 0; n < 70; ++n) {
    at(100000 + n);
    onBossClov({{"clov", 1}, {"ps", {{"p" + std::to_string(n), 1}}}});
  }
  EXPECT_EQ(bossClov.ps.size(), 64u);
  EXPECT_FALSE(bossClov.ps.contains("p5"));
  EXPECT_TRUE(bossClov.ps.contains("p6"));
}

// ---- lava nest

TEST_F(ModesTwoState, LavaNestPointsAndKills) {
  onBossMagn({{"magn", 1},
              {"left", 40},
              {"sc", {{"1", 6}, {"abc", 2}}},
              {"ps", {{"p1", 3}}},
              {"rv", {{"me", 2.5}}},
              {"fx",
               {{1, 0, "K", "p1", 3},
                {2, 0, "k", "p1", 1},
                {3, 0, "KK", 7, 1},
                {4, 0, "K", "p1"},
                {3, 0, "K", "p1", 3},
                {5, 0, "D", "p2", "x"}}}});
  const std::map<int32_t, int32_t> sc = {{1, 6}, {0, 2}};
  EXPECT_EQ(bossMagn.sc, sc);
  EXPECT_EQ(bossMagn.rv["me"], 2.5f);
  // Seqs 1 to 4 are kept, the second 3 is stale, and 5 adds no entry though it still moves lastFx
  // on.
  ASSERT_EQ(bossMagn.fx.size(), 4u);
  // Only the exact string "K" is a kill; "k" and "KK" are kept as ordinary entries, the latter
  // with an empty player because 7 is not a string.
  EXPECT_TRUE(bossMagn.fx[0].kill);
  EXPECT_FALSE(bossMagn.fx[1].kill);
  EXPECT_FALSE(bossMagn.fx[2].kill);
  EXPECT_EQ(bossMagn.fx[2].player, "");
  EXPECT_EQ(bossMagn.fx[3].points, 0);
  EXPECT_EQ(bossMagn.lastFx, 5);
  // A repeated block adds nothing; a block without "ps" empties it.
  onBossMagn({{"magn", 1}, {"fx", {{5, 0, "D", "p2", 1}}}});
  EXPECT_EQ(bossMagn.fx.size(), 4u);
  // The opposite of the clover counts, which stay when "ps" is left out.
  EXPECT_TRUE(bossMagn.ps.empty());
  EXPECT_TRUE(bossMagn.rv.empty());
}

// ---- snowball fight

TEST_F(ModesTwoState, SnowballStatesAndClock) {
  onBossSnowf({{"snowf", 1}, {"st", {{"p1", {3, 50}}, {"p2", {"x"}}}}});
  // -1 stands for a block without "av", which keeps it apart from the 0.0 sent below.
  EXPECT_EQ(bossSnowf.av, -1.0f);
  EXPECT_EQ(bossSnowf.stTick["p1"], 100000u);
  // "x" is not a number, so the state of "p2" is taken as 3.
  EXPECT_EQ(bossSnowf.stPrev["p2"], 3);
  EXPECT_EQ(snowfStat("p1", 1, 9), 50);
  // The last argument comes back whenever there is no number to read: an index past the end or
  // negative, a value that is text, or an unknown player.
  EXPECT_EQ(snowfStat("p1", 2, 9), 9);
  EXPECT_EQ(snowfStat("p1", -1, 9), 9);
  EXPECT_EQ(snowfStat("p2", 0, 9), 9);
  EXPECT_EQ(snowfStat("p3", 0, 9), 9);
  at(100300);
  onBossSnowf({{"snowf", 1}, {"av", 0.0}, {"st", {{"p1", {2}}, {"p2", {3}}}}});
  EXPECT_EQ(bossSnowf.av, 0.0f);
  EXPECT_EQ(bossSnowf.avTick, 100300u);
  EXPECT_EQ(bossSnowf.stTick["p1"], 100300u);
  // stTick moves only when the state changes: "p1" went from 3 to 2, while "p2" was already held
  // as 3.
  EXPECT_EQ(bossSnowf.stTick["p2"], 100000u);
  EXPECT_EQ(bossSnowf.startTick, 100000u);
}

TEST_F(ModesTwoState, SnowballEvents) {
  at(100100);
  onBossSnowf({{"snowf", 1},
               {"fx",
                {{1, 0, "H", "me", 0, "me"},
                 {2, 0, "N", "p1"},
                 {3, 0, "E", "p1"},
                 {4, 0, "X", "p2", 1.5},
                 {5, 0, "X", "p3", 1.5, 2.5},
                 {6, 0, "R", "p4", 1, 2, 3, 4, 5},
                 {7, 0, 7, "p1"}}}});
  // A hit on the local player that names "me" again as its last value marks hitTick but not
  // hitMeTick; the one with an empty last value further down sets both.
  EXPECT_EQ(bossSnowf.hitMeTick, 0u);
  EXPECT_EQ(bossSnowf.hitTick["me"], 100100u);
  EXPECT_EQ(bossSnowf.noBigTick, 0u);
  EXPECT_EQ(bossSnowf.fastOff["p1"], 100100u);
  // An "X" needs both coordinates, and "p2" sent only one.
  EXPECT_FALSE(bossSnowf.locks.contains("p2"));
  ASSERT_TRUE(bossSnowf.locks.contains("p3"));
  EXPECT_FALSE(bossSnowf.locks["p3"].carried);
  EXPECT_EQ(bossSnowf.locks["p3"].y, 2.5f);
  EXPECT_EQ(bossSnowf.locks["p3"].steps, -1);
  ASSERT_TRUE(bossSnowf.locks.contains("p4"));
  EXPECT_TRUE(bossSnowf.locks["p4"].carried);
  EXPECT_EQ(bossSnowf.locks["p4"].column, 3);
  EXPECT_EQ(bossSnowf.locks["p4"].n, 5);
  // The event whose kind is a number does not take its seq, so 7 is still free for the next block.
  EXPECT_EQ(bossSnowf.lastFx, 6);
  at(100200);
  onBossSnowf({{"snowf", 1}, {"fx", {{7, 0, "H", "me", 0, ""}, {8, 0, "N", "me"}, {9, 0, "F", "p1"}}}});
  EXPECT_EQ(bossSnowf.hitMeTick, 100200u);
  EXPECT_EQ(bossSnowf.noBigTick, 100200u);
  EXPECT_EQ(bossSnowf.fastOn["p1"], 100200u);
  // "F" sets fastOn and also removes the fastOff mark that "E" left for the same player.
  EXPECT_FALSE(bossSnowf.fastOff.contains("p1"));
}

// ---- kart

TEST_F(ModesTwoState, KartBlocks) {
  onBossKart({{"kart", 1}, {"rk", {"a", 5, "b"}}, {"k", {{"a", {2, 1}}, {"b", nullptr}}}});
  EXPECT_TRUE(bossKart.active);
  // Laps and checkpoints default to 3 and 4 when the block leaves them out.
  EXPECT_EQ(bossKart.laps, 3);
  EXPECT_EQ(bossKart.ncp, 4);
  EXPECT_EQ(bossKart.rank, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(bossKart.progress["a"].lap, 2);
  EXPECT_EQ(bossKart.progress["a"].cp, 1);
  // A null entry still creates the player, with all values at zero.
  EXPECT_EQ(bossKart.progress["b"].speed, 0);
  // A string among the values ends the entries there.
  onBossKart({{"kart", 1}, {"laps", 5}, {"k", {{"0", {1, 1, 1, 7}}, {"a", {1, "x"}}, {"b", {1}}}}});
  EXPECT_EQ(bossKart.laps, 5);
  // Object keys are visited in sorted order: "0" is stored, "a" fails on its string and "b" is not
  // reached. The earlier entries of "a" and "b" are gone too, as the block replaces the progress.
  EXPECT_EQ(bossKart.progress.size(), 1u);
  EXPECT_EQ(bossKart.progress["0"].speed, 7);
  EXPECT_TRUE(bossKart.rank.empty());
}

TEST_F(ModesTwoState, KartMusicSpeedsUpOnTheLeadersLastLap) {
  const struct {
    const char* what;
    int lap;
    bool over;
    const char* music;
  } cases[] = {{"last lap", 2, false, "Kartfast"},
               {"second lap", 1, false, ""},
               {"finished", 3, false, ""},
               {"after the result", 2, true, ""}};
  for (const auto& c : cases) {
    gfx.musicName.clear();
    scene = Scene::Match;
    W.over = c.over;
    // Laps count from 0, so with 3 laps the last one is lap 2. "b" is on lap 2 in all the cases,
    // which shows that only the first in "rk" decides.
    onBossKart({{"kart", 1}, {"laps", 3}, {"rk", {"a", "b"}}, {"k", {{"a", {c.lap}}, {"b", {2}}}}});
    EXPECT_EQ(gfx.musicName, c.music) << c.what;
  }
  gfx.musicName.clear();
  W.over = false;
  // Lap 2 of the default 3 would start the fast music, but the string spoils the leader's entry
  // and so the music stays as it was.
  onBossKart({{"kart", 1}, {"rk", {"a"}}, {"k", {{"a", {2, "x"}}}}});
  EXPECT_EQ(gfx.musicName, "");
}

}  // namespace

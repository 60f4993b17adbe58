// The survival, time-bomb, seal, captain, hedgehog, NPC-captain and zombie
// blocks applied to their records through the dispatcher.
#include <gtest/gtest.h>

#include "gfx/gfx.h"
#include "match/match.h"
#include "match/match_support.h"

namespace {

// Applies JSON mode blocks to the match and checks the global record each one leaves behind.
// block() sends a block inside a state and start() inside a match_start with a 15 by 13 grid; the
// captain test calls bossBlockApply directly. The clock reads 100000 until at() moves it, which
// lets the stamps show which block set them. Blocks within a test build on the records left by the
// ones before, so their order is part of what is tested.
class ModesOne : public zt::MatchTest {
 protected:
  void TearDown() override {
    // The music tests write this global name, and the seal one expects it to be empty at its
    // start, so no track may be left over.
    gfx.musicName.clear();
    MatchTest::TearDown();
  }
  static void block(const json& boss) { state({{"boss", boss}}); }
  static void start(const json& boss) {
    handle({{"t", "match_start"}, {"grid", gridOf(15, 13)}, {"boss", boss}});
  }
  // `extra` is merged last, so a key it shares with the defaults, such as left, replaces the
  // default.
  static json surv(json kl, json extra = json::object()) {
    json b = {{"surv", 1}, {"left", 90}, {"kl", std::move(kl)}};
    b.update(extra);
    return b;
  }
  static Pl player(const std::string& id) {
    Pl p;
    p.id = id;
    return p;
  }
};

TEST_F(ModesOne, KillsAreAnnouncedOnceAndNeverFromTheFirstBlock) {
  block(surv({{7, "a", "b", 1, 0}}));
  EXPECT_TRUE(bossSurv.active);
  EXPECT_EQ(bossSurv.lastKillId, 7);
  // The first block only moves the mark to 7; later kills are announced when their number is above
  // the mark.
  EXPECT_TRUE(bossSurv.feed.empty());
  EXPECT_EQ(bossSurv.startTicks, 100000u);

  at(100500);
  // Kill 7 is repeated and skipped; 8 is above the mark and gives the one entry, stamped with the
  // time of this block.
  block(surv({{7, "a", "b", 1, 0}, {8, "a", "b", 2, 0}}));
  ASSERT_EQ(bossSurv.feed.size(), 1u);
  EXPECT_EQ(bossSurv.feed[0].id, "b");
  EXPECT_EQ(bossSurv.feed[0].count, 2);
  EXPECT_EQ(bossSurv.feed[0].at, 100500u);

  block(surv({{9, "a", "", 1, 0}, {12, "a", "b", 1}}));  // no one to show it over; four elements
  // Kill 9 has an empty name: it moves the mark but adds no entry. Row 12 is one element short and
  // is passed over entirely, or the mark would be 12.
  EXPECT_EQ(bossSurv.lastKillId, 9);
  // Once 10 is taken, the 9 behind it counts as old, so "d" is not announced.
  block(surv({{10, "a", "c", 1, 3}, {9, "a", "d", 1, 0}}));
  ASSERT_EQ(bossSurv.feed.size(), 2u);
  EXPECT_EQ(bossSurv.feed[1].id, "c");
  EXPECT_EQ(bossSurv.feed[1].extra, 3);
  EXPECT_EQ(bossSurv.lastKillId, 10);

  // The feed keeps only its newest announcements.
  json many = json::array();
  // Kills 11 to 50 join the two entries already held, 42 in all, which is enough to overrun the
  // cap.
  for (int s = 11; s < 11 + 40; ++s) many.push_back({s, "a", "p" + std::to_string(s), 1, 0});
  block(surv(many));
  ASSERT_EQ(bossSurv.feed.size(), kSurvFeedCap);
  EXPECT_EQ(bossSurv.feed.back().id, "p50");

  // A new match starts a fresh feed.
  start(surv({{3, "a", "b", 1, 0}}));
  EXPECT_TRUE(bossSurv.feed.empty());
  // The mark starts over as well: had 50 survived, kill 3 would count as old and leave it
  // unchanged.
  EXPECT_EQ(bossSurv.lastKillId, 3);
}

TEST_F(ModesOne, SurvivalMembersReplaceTheirValuesWhole) {
  block(surv(json::array(), {{"lead", 2}, {"k", {{"a", 3}}}, {"rv", {{"me", {1, 2, 2.5}}}}, {"pr", {"a", 5}}}));
  EXPECT_EQ(bossSurv.lead, 2);
  EXPECT_EQ(bossSurv.left, 90);
  EXPECT_EQ(bossSurv.kills, json({{"a", 3}}));
  // The 5 in the list is not a string and is dropped without ending the block.
  EXPECT_EQ(bossSurv.blink, (std::set<std::string>{"a"}));
  // Set by hand to show that a later block leaves this field alone.
  bossSurv.reviveDigit = 2;
  // Members missing from a block do not keep their old values: left falls to 0 and the maps are
  // emptied, while a null lead reads as -1.
  block({{"surv", 1}, {"lead", nullptr}});
  EXPECT_EQ(bossSurv.lead, -1);
  EXPECT_EQ(bossSurv.left, 0);
  EXPECT_EQ(bossSurv.kills, json::object());
  EXPECT_EQ(bossSurv.revives, json::object());
  EXPECT_TRUE(bossSurv.blink.empty());
  EXPECT_EQ(bossSurv.reviveDigit, 2);  // the screen's, once active
  // A wrong type ends the block where it stands.
  block({{"surv", 1}, {"left", 30}, {"lead", 1}, {"k", {{"a", 1}}}, {"kl", {{"x", "a", "b", 1, 0}}}});
  // The kills come before the list in reading order, so they are kept; the text "x" in place of a
  // kill number stops the block there.
  EXPECT_EQ(bossSurv.kills, json({{"a", 1}}));
  EXPECT_EQ(bossSurv.lastKillId, 0);
}

TEST_F(ModesOne, TimeBombRecord) {
  block({{"tb", 1}, {"ph", "spin"}, {"cur", "a"}, {"h", nullptr}, {"e", 300}});
  EXPECT_TRUE(bossTb.active);
  EXPECT_EQ(bossTb.phase, "spin");
  EXPECT_EQ(bossTb.cur, "a");
  EXPECT_EQ(bossTb.elapsed, 300);
  EXPECT_EQ(bossTb.elapsedTicks, 100000u);
  EXPECT_EQ(bossTb.startTicks, 100000u);
  at(100200);
  block({{"tb", 1}, {"cur", 7}, {"e", 50}});
  // A missing phase reads as "idle" and a number for cur as an empty name. elapsedTicks is stamped
  // anew with this block, while startTicks stays at the first one.
  EXPECT_EQ(bossTb.phase, "idle");
  EXPECT_EQ(bossTb.cur, "");
  EXPECT_EQ(bossTb.elapsedTicks, 100200u);
  EXPECT_EQ(bossTb.startTicks, 100000u);
  // Unlike cur, a phase of the wrong type stops the block before the elapsed time is read, so 50
  // remains and 9 is lost.
  block({{"tb", 1}, {"ph", 3}, {"e", 9}});  // ends at once
  EXPECT_EQ(bossTb.elapsed, 50);
}

TEST_F(ModesOne, SealRecord) {
  block({{"seal", 1}, {"sid", "me"}, {"hp", 40}, {"mx", 0}, {"cd", {3.5, 1.0}}, {"cdm", {10.0, 6.0}}, {"tr", 2},
         {"a", "roll"}, {"inv", true}, {"nukes", {{{"c", 4}, {"r", 5}}, {{"c", 1}}}}, {"scores", {{"me", 7}}}});
  EXPECT_TRUE(bossSeal.active);
  EXPECT_EQ(bossSeal.sid, "me");
  // The maximum is held to at least 1: both 0 here and -5 below come out as 1.
  EXPECT_EQ(bossSeal.hpMax, 1);
  EXPECT_EQ(bossSeal.cd2, 1.0f);
  EXPECT_EQ(bossSeal.trTicks, 100000u);
  EXPECT_TRUE(bossSeal.inv);
  ASSERT_EQ(bossSeal.nukes.size(), 2u);
  EXPECT_EQ(bossSeal.nukes[1].col, 1);
  // A cell without a row gets row 0.
  EXPECT_EQ(bossSeal.nukes[1].row, 0);
  at(101000);
  // No boss (null) still brings the rest; a short cooldown list keeps cd2.
  block({{"seal", 1}, {"sid", nullptr}, {"hp", 12}, {"mx", -5}, {"left", 30}, {"cd", {3.5}}, {"tr", 2}});
  EXPECT_EQ(bossSeal.sid, "");
  EXPECT_EQ(bossSeal.hp, 12);
  EXPECT_EQ(bossSeal.hpMax, 1);
  EXPECT_EQ(bossSeal.left, 30);
  EXPECT_EQ(bossSeal.cd1, 3.5f);
  EXPECT_EQ(bossSeal.cd2, 1.0f);
  EXPECT_EQ(bossSeal.trTicks, 100000u);  // the counter did not change
  EXPECT_TRUE(bossSeal.nukes.empty());
  EXPECT_EQ(bossSeal.scores, json::object());
  EXPECT_EQ(bossSeal.startTicks, 100000u);
  block({{"seal", 1}, {"mx", 250}});
  EXPECT_EQ(bossSeal.hpMax, 250);
  // Marked cells that are not a list end the block before the scores.
  block({{"seal", 1}, {"nukes", {{{"c", 2}, {"r", 2}}}}});
  // One marked cell is in place first, so the empty list after the first bad value shows that it
  // was cleared.
  ASSERT_EQ(bossSeal.nukes.size(), 1u);
  for (const json& bad : {json("c4r5"), json(7), json::object({{"c", 1}})}) {
    block({{"seal", 1}, {"hp", 3}, {"nukes", bad}, {"scores", {{"me", 9}}}});
    EXPECT_EQ(bossSeal.hp, 3) << bad;
    EXPECT_TRUE(bossSeal.nukes.empty()) << bad;
    EXPECT_EQ(bossSeal.scores, json::object()) << bad;
  }
}

TEST_F(ModesOne, SealMusicSwitchesAtTenSecondsInTheMatchOnly) {
  scene = Scene::Room;
  block({{"seal", 1}, {"left", 11}});
  EXPECT_EQ(gfx.musicName, "");
  scene = Scene::Match;
  block({{"seal", 1}, {"left", 11}});
  EXPECT_EQ(gfx.musicName, "IamBoss");
  // The switch lies between 11 and 10 seconds left, and a null sid does not prevent it.
  block({{"seal", 1}, {"sid", nullptr}, {"left", 10}});
  EXPECT_EQ(gfx.musicName, "IamBoss10s");
  // With the match over, 9 seconds left would otherwise select "IamBoss10s" and replace the result
  // music.
  gfx.musicName = "Result";
  W.over = true;
  block({{"seal", 1}, {"left", 9}});
  EXPECT_EQ(gfx.musicName, "Result");
}

TEST_F(ModesOne, CaptainAndHedgehogSetsAndStamps) {
  // Straight to the mode chain: a state without players would empty the list.
  W.players = {player("a"), player("b")};
  bossBlockApply({{"capt", 1}, {"caps", {"a", "x"}}});
  EXPECT_TRUE(bossCapt.isCaptain);
  EXPECT_FALSE(bossCapt.isHedgehog);
  // "x" matches no player in the match and is still kept in the set.
  EXPECT_EQ(bossCapt.caps, (std::set<std::string>{"a", "x"}));
  EXPECT_TRUE(bossCapt.fk.empty() && bossCapt.st.empty() && bossCapt.sp.empty() && bossCapt.wh.empty());

  // The sets accept several shapes: a list loses its non-strings (1 goes), a bare string becomes a
  // set of one, and an object gives its values, so wh holds "a" and not "k".
  bossBlockApply({{"hg", 1}, {"fk", {"a"}}, {"st", {1, "b", "ghost"}}, {"sp", "b"}, {"wh", {{"k", "a"}}}});
  EXPECT_TRUE(bossCapt.isHedgehog);
  EXPECT_FALSE(bossCapt.isCaptain);
  EXPECT_EQ(bossCapt.st, (std::set<std::string>{"b", "ghost"}));
  EXPECT_EQ(bossCapt.sp, (std::set<std::string>{"b"}));
  EXPECT_EQ(bossCapt.wh, (std::set<std::string>{"a"}));
  EXPECT_EQ(W.players[0].hgAt, 100000u);
  EXPECT_EQ(W.players[1].faintAt, 100000u);
  at(100300);
  // Player a stays in fk and keeps its stamp. This block has no st, so b leaves that set here.
  bossBlockApply({{"hg", 1}, {"fk", {"a"}}});
  EXPECT_EQ(W.players[0].hgAt, 100000u);  // still in the set
  bossBlockApply({{"hg", 1}, {"fk", json::array()}});
  at(100600);
  // Both players come back after an absence, a since the empty fk and b since the block without
  // st, so both are stamped anew at 100600.
  bossBlockApply({{"hg", 1}, {"fk", {"a"}}, {"st", {"b"}}});
  EXPECT_EQ(W.players[0].hgAt, 100600u);
  EXPECT_EQ(W.players[1].faintAt, 100600u);
  EXPECT_EQ(bossCapt.startTicks, 100000u);
}

TEST_F(ModesOne, NpcCaptainsAndTheDecision) {
  const json base = {{"surv", 1}, {"ncap", 1}, {"left", 50}, {"npc", {"a"}}, {"st", {3}}};
  block(base);
  EXPECT_TRUE(bossNcap.active);
  EXPECT_TRUE(bossSurv.active);  // the survival half runs beside it
  EXPECT_EQ(bossSurv.left, 50);
  EXPECT_EQ(bossNcap.npc1, "a");
  EXPECT_EQ(bossNcap.npc2, "");
  // With a single entry in st, the second team falls back to 1.
  EXPECT_EQ(bossNcap.team2, 1);
  // The decision has three forms: -2 while no win member has come, -1 for null, otherwise the
  // number sent.
  EXPECT_EQ(bossNcap.win, -2);
  json b = base;
  b["npc"] = {"a", 7};
  b["st"] = {0, 4};
  b["win"] = nullptr;
  at(100700);
  block(b);
  EXPECT_EQ(bossNcap.npc2, "");
  EXPECT_EQ(bossNcap.team2, 4);
  EXPECT_EQ(bossNcap.win, -1);
  EXPECT_EQ(bossNcap.winTicks, 100700u);
  b["win"] = 1;
  at(100900);
  block(b);
  EXPECT_EQ(bossNcap.win, -1);  // decided once
  EXPECT_EQ(bossNcap.winTicks, 100700u);

  // A new match reopens the decision, and its own opening block can already settle it: 0 is taken
  // here and the later 1 is refused.
  start({{"surv", 1}, {"ncap", 1}, {"npc", {"c", "d"}}, {"win", 0}});
  EXPECT_EQ(bossNcap.npc1, "c");
  EXPECT_EQ(bossNcap.win, 0);
  block({{"surv", 1}, {"ncap", 1}, {"win", 1}});
  EXPECT_EQ(bossNcap.win, 0);
  start({{"surv", 1}, {"npc", {"e"}}});  // no marker, no captains
  EXPECT_FALSE(bossNcap.active);
}

TEST_F(ModesOne, ZombieBoostersStunsAndLevelsAreStamped) {
  block({{"zomb", 1}, {"left", 80}, {"nh", 5}, {"bo", {{"p1", "go"}, {"p2", "tired"}}}, {"st", {"a"}},
         {"zs", {{"p1", 1}, {"p3", 2.7}, {"p4", true}}}, {"zi", {{"p1", 4.5}}}, {"bc", {{"p1", 30}, {"p2", "x"}}}});
  EXPECT_TRUE(bossZomb.active);
  EXPECT_EQ(bossZomb.since, 100000u);
  EXPECT_EQ(bossZomb.nh, 5);
  EXPECT_EQ(bossZomb.goAt.at("p1"), 0u);  // already running when we joined
  EXPECT_EQ(bossZomb.stOnAt.at("a"), 100000u);
  // Levels are cut to whole numbers: 2.7 becomes 2 and true becomes 1.
  EXPECT_EQ(bossZomb.zs, (std::map<std::string, int32_t>{{"p1", 1}, {"p3", 2}, {"p4", 1}}));
  EXPECT_EQ(bossZomb.zi.at("p1"), 4.5f);
  // Text among the bc values drops only that entry, whereas text among the levels, tried further
  // down, ends the block.
  EXPECT_EQ(bossZomb.bc, (std::map<std::string, int32_t>{{"p1", 30}}));
  EXPECT_EQ(bossZomb.stOffAt.count("p3"), 0u);  // first seen at level 2

  at(100400);
  block({{"zomb", 1}, {"bo", {{"p1", "go"}, {"p2", "go"}}}, {"zs", {{"p1", 2}, {"p3", 3}}}});
  EXPECT_EQ(bossZomb.goAt.at("p1"), 0u);  // kept going
  EXPECT_EQ(bossZomb.goAt.at("p2"), 100400u);
  EXPECT_EQ(bossZomb.stOffAt.at("a"), 100400u);  // left the stunned set
  // stOffAt is also stamped when a level rises from 1 to 2, though p1 was never in the stunned
  // set. The step of p3 from 2 to 3 renews only its zsPrev.
  EXPECT_EQ(bossZomb.stOffAt.at("p1"), 100400u);  // turned
  EXPECT_EQ(bossZomb.zsPrev.at("p1").at, 100400u);
  EXPECT_EQ(bossZomb.zsPrev.at("p3").level, 3);
  EXPECT_EQ(bossZomb.stOffAt.count("p3"), 0u);
  EXPECT_TRUE(bossZomb.zi.empty());

  at(100800);
  block({{"zomb", 1}, {"zs", {{"p1", 2}}}});
  EXPECT_TRUE(bossZomb.bo.empty());
  // The bo list is replaced by each block, but the goAt stamps outlast it.
  EXPECT_EQ(bossZomb.goAt.at("p2"), 100400u);
  EXPECT_EQ(bossZomb.zsPrev.at("p1").at, 100400u);  // unchanged level

  // A string where a level belongs ends the block quietly.
  block({{"zomb", 1}, {"left", 7}, {"nh", 2}, {"st", {"q"}}, {"zs", {{"a", 1}, {"b", "x"}}}});
  EXPECT_EQ(bossZomb.left, 7);
  EXPECT_EQ(bossZomb.nh, 2);
  EXPECT_EQ(bossZomb.zs, (std::map<std::string, int32_t>{{"a", 1}}));
  // The levels are read before the stunned set, so the bad level of "b" keeps "q" from being
  // stored or stamped, while "a" had already been taken.
  EXPECT_TRUE(bossZomb.st.empty());
  EXPECT_EQ(bossZomb.stOnAt.count("q"), 0u);
}

TEST_F(ModesOne, ZombieStampTablesKeepTheirNewestPlayers) {
  // Runs one past the cap, with a different player in each block. Each block replaces the stunned
  // set, but the stamps pile up in stOnAt, so the last player pushes out p0, the oldest.
  for (size_t i = 0; i <= kModePlayerCap; ++i) {
    at(static_cast<uint32_t>(200000 + i));
    block({{"zomb", 1}, {"st", {"p" + std::to_string(i)}}});
  }
  EXPECT_EQ(bossZomb.stOnAt.size(), kModePlayerCap);
  EXPECT_EQ(bossZomb.stOnAt.count("p0"), 0u);
  EXPECT_EQ(bossZomb.stOnAt.count("p" + std::to_string(kModePlayerCap)), 1u);
}

TEST_F(ModesOne, ZombieMusicFollowsTheClockAndTheLocalLevel) {
  scene = Scene::Match;
  gfx.musicName = "Map";
  block({{"zomb", 1}, {"left", 11}});
  EXPECT_EQ(gfx.musicName, "Map");
  block({{"zomb", 1}, {"left", 10}});
  EXPECT_EQ(gfx.musicName, "Zombie10s");
  // Zero seconds left falls outside the last-ten window, so level 2 gives the plain "ZombieZ"; at
  // 5 seconds, level 3 gives its 10s form.
  block({{"zomb", 1}, {"left", 0}, {"zs", {{"me", 2}}}});
  EXPECT_EQ(gfx.musicName, "ZombieZ");
  block({{"zomb", 1}, {"left", 5}, {"zs", {{"me", 3}}}});
  EXPECT_EQ(gfx.musicName, "ZombieZ10s");
  scene = Scene::Room;
  // This block carries no level for "me" and would select "Zombie10s" in a match; in the room the
  // name stays as it was.
  block({{"zomb", 1}, {"left", 4}});
  EXPECT_EQ(gfx.musicName, "ZombieZ10s");
}

}  // namespace

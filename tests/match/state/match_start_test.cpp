// The match start: the clean slate, the countdown or the start banner, the
// intro pan of wide maps, the stage-fight round and the mode predicates.
#include <gtest/gtest.h>

#include "match/match.h"
#include "gfx/gfx.h"
#include "screens/room/room.h"
#include "match/match_support.h"
#include "ui/ui.h"
#include "shop/shop.h"

namespace {

using zt::MatchTest;

// Feeds match_start messages to the dispatcher through start() and checks the global match state
// they leave. The tests seed leftovers, room data or cached sheets first, since the outcome
// depends on both the message and the state already there. Because that state is shared, a second
// start within a test also shows what the first one left behind.
class MatchStart : public MatchTest {
 protected:
  // The cached sheets, the manifest and the music name are set through globals, so they would
  // otherwise reach the next test.
  void TearDown() override {
    sheets.clear();
    gfx.spriteManifest = json();
    gfx.musicName.clear();
    MatchTest::TearDown();
  }
  void haveSheet(const std::string& name) { sheets.have(name); }
  zt::CachedSheets sheets;
  // The members come by value, so the defaults go into a copy. A 15 by 13 grid is added only when
  // the test gives none, which lets the pan tests pass a 40-column one.
  static void start(json members) {
    members["t"] = "match_start";
    if (!members.contains("grid")) members["grid"] = gridOf(15, 13);
    handle(members);
  }
  // An active object map of that name (one tile sheet) and its music.
  static json omap(const std::string& name, const std::string& bgm = "") {
    return {{"t", {"O/A"}}, {"g", {{0}}}, {"name", name}, {"bgm", bgm}};
  }
};

TEST_F(MatchStart, LeavesNothingOfTheMatchBefore) {
  // Gives each piece of state a value unlike the one expected after the start, so a reset that is
  // left out shows up as a failed check.
  scene = Scene::Room;
  openDialog(Dialog::RoomCreate);
  openPanel(Panel::Quests);
  overlayOpen = true;
  itemPanelOpen = true;
  shopPending = {{"id", 1}};
  towerBoss.stage = 4;
  towerBoss.hp = 90;
  towerBoss.active = true;
  petByPid["p"].placed = true;
  objSynced = true;
  briIds.insert("p");
  trapReleases.push_back({40, 40, 9, false});
  rescuedAt["p"] = 9;
  longShieldIds.insert("p");
  blockBreakAt[{2, 3}] = 9;
  ghosts.push_back({3, 2});
  airStrikes.push_back({1, 2, 3});
  matchLostAt = 5;
  relinkAt = 7;
  leaveDelayMs = 1500;
  stagePart = 3;
  reviveOffered = true;
  reviveKind = 2;
  fxList.push_back({"p", "x", 1, 1});
  comboList.push_back({"p", 1, 1});
  pickupFx.push_back({"p", "I/1", 1});
  itemTakenFx.push_back({});
  monHeadAt[3] = HeadPoint{40, 80};
  // The keys are "p" plus the player id. The new match lists "a", so "pa" stays and "pgone" is
  // dropped.
  stillHold["pa"].count = 2;     // "a" plays on
  stillHold["pgone"].count = 2;  // left with the last match
  rpgResult = {{"t", "rpg_result"}};
  shotFx.push_back({1, 2, 3, 100});
  shotSeen.insert(11);
  pred.active = true;
  inDx = 1;
  W.over = true;
  // Moves the clock on, so the start time checked below can only come from this start.
  at(200000);
  // The message mixes good and odd members: a title that is a number, a second player without an
  // id, and a boss block without a mode key, which therefore places the tower boss.
  start({{"theme", "pirate"},
         {"mode", "TEAM"},
         {"chain", 1},
         {"boss", {{"x", 80}, {"y", 120.5}, {"stage", 3}}},
         {"players", {{{"id", "a"}, {"bomb", "B1"}, {"title", 7}, {"ccol", 4}, {"slad", "S"}}, {{"bomb", "B2"}}}}});
  EXPECT_EQ(scene, Scene::Match);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(panel, Panel::None);
  EXPECT_FALSE(overlayOpen);
  EXPECT_FALSE(itemPanelOpen);
  EXPECT_TRUE(shopPending.is_null());
  EXPECT_EQ(W.mode, "TEAM");
  EXPECT_EQ(W.village, villageIndex("pirate"));
  EXPECT_FALSE(W.over);
  EXPECT_TRUE(trapReleases.empty() && rescuedAt.empty() && longShieldIds.empty() && blockBreakAt.empty());
  EXPECT_EQ(W.grid.size(), 13u);
  // The player tables: strings only when strings; a player without id is kept under "".
  EXPECT_EQ(W.bombSkins["a"], "B1");
  // The title was the number 7, so it reads as empty text.
  EXPECT_EQ(W.titles["a"], "");
  EXPECT_EQ(W.ringColor["a"], 4);
  EXPECT_EQ(W.ringGrade["a"], 0);
  EXPECT_EQ(W.slotDeco["a"], "S");
  EXPECT_EQ(W.bombSkins[""], "B2");
  // A missing ccol gives -1, while the missing grade above gives 0.
  EXPECT_EQ(W.ringColor[""], -1);
  // The tower boss was reset before the block placed it: the block's stage is not applied.
  EXPECT_TRUE(towerBoss.active);
  EXPECT_EQ(towerBoss.startX, 80);
  EXPECT_EQ(towerBoss.y, 120.5f);
  EXPECT_EQ(towerBoss.stage, 0);
  EXPECT_EQ(towerBoss.hp, 0);
  EXPECT_TRUE(petByPid.empty());
  EXPECT_FALSE(objSynced);
  EXPECT_TRUE(briIds.empty());
  EXPECT_TRUE(ghosts.empty());
  EXPECT_TRUE(airStrikes.empty());
  EXPECT_TRUE(fxList.empty());
  EXPECT_TRUE(comboList.empty());
  EXPECT_TRUE(pickupFx.empty()) << "the AI-battle reward pops";
  EXPECT_TRUE(itemTakenFx.empty());
  EXPECT_TRUE(monHeadAt.empty()) << "no head point of the last match's monsters";
  EXPECT_EQ(stillHold.size(), 1u);
  EXPECT_EQ(stillHold.count("pa"), 1u);
  EXPECT_TRUE(rpgResult.is_null());
  EXPECT_TRUE(shotFx.empty()) << "no season-two shot of the last match plays on";
  EXPECT_TRUE(shotSeen.empty()) << "and its shot ids are new again";
  EXPECT_FALSE(pred.active);
  EXPECT_EQ(inDx, 0);
  EXPECT_EQ(matchLostAt, 0u);
  EXPECT_EQ(relinkAt, 0u);
  // Not every reset value is zero: the leave delay returns to 12000 and the revive kind to 1.
  EXPECT_EQ(leaveDelayMs, 12000);
  EXPECT_EQ(stagePart, 0);
  EXPECT_FALSE(reviveOffered);
  EXPECT_EQ(reviveKind, 1);
  EXPECT_EQ(matchStartAt, 200000u);
  EXPECT_EQ(chainCount, 1);
  // No countdown: the ordinary start banner.
  EXPECT_EQ(countdownEnd, 0u);
  EXPECT_FALSE(countdownOn);
  EXPECT_EQ(startFx, 0);
  EXPECT_EQ(startFxT, 200000u);
  EXPECT_EQ(startFxN, 1);
  // The map's music is the village's.
  EXPECT_EQ(gfx.musicName, VILLAGES[villageIndex("pirate")][4]);
}

TEST_F(MatchStart, ABlockWithAModeKeyLeavesTheTowerBossAlone) {
  // The block has a position, yet with the surv and tb keys present it must not place the tower
  // boss.
  start({{"boss", {{"surv", 1}, {"tb", 1}, {"x", 5}}}});
  EXPECT_FALSE(towerBoss.active);
  // A boss member that is no object is ignored.
  start({{"boss", 7}});
  EXPECT_FALSE(towerBoss.active);
}

TEST_F(MatchStart, ACountdownHoldsTheBanner) {
  // A banner left running must be stopped by the countdown, not just left unstarted.
  startFx = 3;
  start({{"cd", 2.5}});
  // In this message cd is in seconds: 100000 + 2.5 * 1000 = 102500.
  EXPECT_EQ(countdownEnd, 102500u);
  EXPECT_TRUE(countdownOn);
  EXPECT_EQ(startFx, -1);
  EXPECT_FALSE(stageState.active);
}

TEST_F(MatchStart, TheBannerOfAChainAndOfAnAdventureRoom) {
  start({{"chain", 2}});
  EXPECT_EQ(startFx, 8);
  // An adventure room shows its own banner when its art is there.
  room = {{"room", {{"mode", "BOSS"}, {"vmap", "R1@2"}}}};
  // The room qualifies, but the banner's sheet is not cached yet, so the chain's banner 8 stays.
  start({{"chain", 2}});
  EXPECT_EQ(startFx, 8);
  haveSheet("V/RPG/RPGReady");
  start({{"chain", 2}});
  EXPECT_EQ(startFx, 9);
  // The sheet is still cached here; the vmap without "@2" is what takes the adventure banner away,
  // and chain 0 gives banner 0.
  room = {{"room", {{"mode", "BOSS"}, {"vmap", "R1"}}}};
  start({{"chain", 0}});
  EXPECT_EQ(startFx, 0);
}

TEST_F(MatchStart, AWideSpecialMapPansAndANarrowOneNever) {
  start({{"omap", omap("MonS2Fire05", "Lava")}, {"grid", gridOf(40, 13)}});
  EXPECT_TRUE(introPan.active);
  ASSERT_EQ(introPan.steps.size(), 3u);
  EXPECT_TRUE(introPan.steps[0].jump);
  EXPECT_EQ(introPan.steps[0].col, 36);
  EXPECT_EQ(introPan.steps[0].row, 3);
  EXPECT_TRUE(introPan.steps[1].wait);
  EXPECT_EQ(introPan.steps[1].holdMs, 4000u);
  EXPECT_EQ(introPan.steps[2].col, 5);
  EXPECT_EQ(introPan.steps[2].speed, 100);
  EXPECT_EQ(introPan.steps[2].accel, 1000);
  EXPECT_EQ(gfx.musicName, "Lava");
  EXPECT_EQ(SFG.bgm, "Lava");

  // The same map name still fills in the three steps; only the width keeps the pan from running.
  start({{"omap", omap("MonS2Fire05")}, {"grid", gridOf(15, 13)}});
  EXPECT_FALSE(introPan.active);
  EXPECT_EQ(introPan.steps.size(), 3u);
  // 20 columns: wider than the 600-pixel view of other maps only.
  start({{"omap", omap("GolemRun01")}, {"grid", gridOf(20, 13)}});
  EXPECT_TRUE(introPan.active);
  EXPECT_EQ(introPan.steps[2].row, 96);
  // Wide enough to pan, but the name is not one of the special maps. The steps of the start before
  // must be gone too, and an omap with empty music leaves SFG.bgm at its default.
  start({{"omap", omap("Pirate01")}, {"grid", gridOf(40, 40)}});
  EXPECT_FALSE(introPan.active);
  EXPECT_TRUE(introPan.steps.empty());
  EXPECT_EQ(SFG.bgm, "SuperFighter");
}

TEST_F(MatchStart, AStageFightMapStartsTheRoundWithoutMusic) {
  // A track is set beforehand to show that the start clears it and does not merely leave it empty.
  // The map's own track is kept in SFG.bgm.
  gfx.musicName = "Menu";
  start({{"mode", "SF"}, {"omap", omap("SpecialArena", "Fight")}});
  EXPECT_TRUE(SFG.on);
  EXPECT_EQ(SFG.mapKind, 3);
  EXPECT_EQ(SFG.bgm, "Fight");
  EXPECT_EQ(SFG.roundStartAt, 100000u);
  EXPECT_EQ(SFG.stage, 3);
  EXPECT_EQ(gfx.musicName, "");
  EXPECT_EQ(startFx, -1);
  // With a countdown the scene starts the round later.
  start({{"mode", "SF"}, {"cd", 1}});
  EXPECT_EQ(SFG.roundStartAt, 0u);
  EXPECT_EQ(SFG.mapKind, 1);
}

TEST_F(MatchStart, ClearingForTheMatchKeepsTheResultDialog) {
  openDialog(Dialog::MatchResult);
  openPanel(Panel::Profile);
  emoteBar = true;
  // A cell other than the origin, so the reset to (0, 0) can be seen.
  itemPanelCell = {2, 1};
  matchStartClear();
  EXPECT_EQ(modal, Dialog::MatchResult);
  EXPECT_EQ(panel, Panel::None);
  EXPECT_FALSE(emoteBar);
  EXPECT_EQ(itemPanelCell, std::make_pair(0, 0));
  // An ordinary dialog is closed by the same call, so the result dialog is the exception.
  openDialog(Dialog::RoomInfo);
  matchStartClear();
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(MatchStart, CoreModesAreWholeNames) {
  for (const char* m : {"FFA", "TEAM", "SURV", "TBOMB", "HEDGE", "CAPT", "AIB", "SF"}) EXPECT_TRUE(isCoreMode(m)) << m;
  // "AIB2", "SF1" and "SFX" begin with a core name and "ffa" differs only in case, so a prefix
  // match or a caseless one would fail here.
  for (const char* m : {"AIB2", "SF1", "SFX", "ffa", "", "BOSS", "SEAL"}) EXPECT_FALSE(isCoreMode(m)) << m;
}

}  // namespace

// The match screen's HUD layers on a software canvas: the item bar and the
// slot panel, the timer and the season-2 user list, the countdown and the
// banners, and the click on a player.
#include <gtest/gtest.h>

#include "app/app.h"

#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <tuple>

#include "adventure/adventure.h"
#include "records/records.h"
#include "match/match.h"
#include "match/figure_fixture.h"
#include "gfx/gfx.h"
#include "match/hud/hud_internal.h"
#include "mkpack/mkpack.h"
#include "screens/entry/tutorial.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "support/test_audio.h"

namespace zt {
namespace {

SDL_Color solid(Uint8 r, Uint8 g, Uint8 b) { return {r, g, b, 255}; }

// Each sheet frame in these tests is one flat colour, so a probe one pixel inside a frame's top
// left corner tells which frame was drawn there. The HUD reads global state, so SetUp must put the
// world, my id, the scene, the input and the stage-fight record into a known state before a test
// changes them.
class MatchHudTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    FigSheet row{"V/Game/GameStageItem", 36, 29, {}};
    // Frames nobody probes stay black. The loop below paints frames 3 to 8 green and 15 to 20 red,
    // which is why 21 frames are needed: the last index written is 5 + 15 = 20.
    for (int i = 0; i < 21; ++i) row.colours.push_back(solid(0, 0, 0));
    row.colours[0] = solid(1, 1, 1);
    for (int j = 0; j < 6; ++j) {
      row.colours[static_cast<size_t>(j + 3)] = solid(0, 200, 0);
      row.colours[static_cast<size_t>(j + 15)] = solid(200, 0, 0);
    }
    FigSheet count{"V/Game/ItemCount", 10, 10, ramp(13)};
    FigSheet needle{"V/Item/Niddle", 30, 30, {solid(250, 250, 250)}};
    FigSheet lose{"V/Game/Lose", 20, 20, ramp(8)};
    FigSheet digits{"V/Game/Kill_ImageNo-Revive", 20, 20, ramp(6)};
    FigSheet kill{"V/Game/Kill_Image", 12, 12, std::vector<SDL_Color>(36, solid(0, 0, 0))};
    // The survival rows use these two: frame 35 (green) backs a row that has a player and frame 34
    // (red) an empty one. The sheet must keep at least 36 frames for both indexes to exist.
    kill.colours[34] = solid(200, 0, 0);
    kill.colours[35] = solid(0, 200, 0);
    loadSheets({row, count, needle, lose, digits, kill});
    W = World();
    myPid = "me";
    scene = Scene::Match;
    in = InputSnapshot{};
    lastMouseMoveAt = 0;
    // The revive prompt test derives its probe from these sizes, at 40 px a cell.
    gridW = 15, gridH = 13;
    SFG = SfgState{};
  }
  void TearDown() override {
    SFG = SfgState{};
    FigureTest::TearDown();
  }
};

TEST_F(MatchHudTest, AnEmptyHotkeySlotIsHalfDrawnAndItsClickOnlySounds) {
  // The order of the keys fixes the slots. Slot 0 starts at x 243 and slot 1 at 283, so the click
  // at (250, 575) falls on the needle, of which none are left.
  slotKeys = {"needle", "shield"};
  loadout = {{"needle", 0}, {"shield", 2}};
  in.x = 250, in.y = 575, in.click = true;
  // Emptied first, so the loop below sees just the messages sent by this one frame.
  netSentLog.clear();
  matchItemBar();
  // Slot 0: the empty frame j + 15 (red) over a half-alpha icon.
  EXPECT_TRUE(is(243 + 1, 568 + 1, solid(200, 0, 0)));
  EXPECT_TRUE(is(283 + 1, 568 + 1, solid(0, 200, 0)));
  // The click is still consumed and still sounds, though it neither sends "use" nor selects the
  // needle. Without the taken flag the same click could go on to something under the bar.
  EXPECT_TRUE(clickTaken);
  EXPECT_EQ(uiSoundLatch, 1);
  for (const json& m : netSentLog) EXPECT_NE(m.value("t", ""), "use");
  EXPECT_NE(itemPick3, itemKindOf("needle"));
}

TEST_F(MatchHudTest, ACountOfOneHundredTwentyShowsNinetyNine) {
  slotKeys = {"needle"};
  loadout = {{"needle", 120}};
  // The count is probed for the selected item, so the needle is both picked and selected before
  // the bar is drawn. Its 120 is held to two digits.
  itemPick3 = itemSel = itemKindOf("needle");
  matchItemBar();
  // The count frames: 12 (the "x"), then the digits 9 and 9.
  EXPECT_TRUE(is(729 + 1, 520 + 1, ramp(13)[12]));
  EXPECT_TRUE(is(741 + 1, 520 + 1, ramp(13)[9]));
  EXPECT_TRUE(is(755 + 1, 520 + 1, ramp(13)[9]));
}

TEST_F(MatchHudTest, TheSlotPanelCaptionsItsCells) {
  // The panel is a cross around a help cell at (0, 0): up is slot 0, left is slot 1 and right is
  // slot 3. The empty key in slot 1 therefore gives the "empty" caption, and the shield in slot 3
  // is read at (1, 0).
  slotKeys = {"needle", "", "emo:H066", "shield"};
  loggedIn = false;
  EXPECT_EQ(slotPanelCaption(0, 0), "Mũi tên chọn ô · Enter/Alt chọn · Ctrl/Space chọn + dùng");
  EXPECT_EQ(slotPanelCaption(0, -1), "Kim");
  EXPECT_EQ(slotPanelCaption(-1, 0), "(ô trống)");
  EXPECT_EQ(slotPanelCaption(1, 0), "Khiên");
  // Slots 4 and above are beyond the four values.
  for (auto [c, r] : {std::pair{0, -2}, {2, 0}, {1, 1}, {2, 2}})
    EXPECT_EQ(slotPanelCaption(c, r), "(chưa mở — mua Slot mở rộng)") << c << "," << r;
}

TEST_F(MatchHudTest, TheTimerShowsMinutesAndCountsUpWithoutARecord) {
  W.timeLeft = 75;
  HudTime t = matchTimerValue();
  EXPECT_EQ(t.minutes, 1);
  EXPECT_EQ(t.secs, 15);
  EXPECT_TRUE(t.countdown);
  // 6000 s is 100 minutes, one more than two digits can show, so the minutes stop at 99. The much
  // larger value after it checks that the limit holds far beyond that point.
  W.timeLeft = 6000;
  EXPECT_EQ(matchTimerValue().minutes, 99);
  W.timeLeft = 100000;
  EXPECT_EQ(matchTimerValue().minutes, 99);
  // A negative time left means there is no countdown. The timer then shows the elapsed time with
  // its fraction cut off, 42.7 giving 42.
  W.timeLeft = -1;
  W.elapsed = 42.7;
  t = matchTimerValue();
  EXPECT_FALSE(t.countdown);
  EXPECT_EQ(t.seconds, 42);
  // Without a countdown no tick is started.
  timerTickChannel = -1;
  matchTimerSound(t);
  EXPECT_EQ(timerTickChannel, -1);
  // A mode record's seconds win over the server's.
  bossRabb.active = true;
  // The mode record is active with 9 s while the server's clock says 50, so the two sources can be
  // told apart.
  bossRabb.left = 9;
  W.timeLeft = 50;
  EXPECT_EQ(matchTimerValue().seconds, 9);
}

TEST_F(MatchHudTest, ABossMatchCountsDownTheStageClockWhileTheStageIsActive) {
  W.mode = "BOSS";
  // With the server's own clock off, the value must come from one of the two boss records. The
  // tower holds 300 and the stage 45, so the result shows which one was used.
  W.timeLeft = -1;
  towerBoss = TowerBoss{};
  towerBoss.time = 300;
  bossMap = BossMap{};
  bossMap.left = 45;
  EXPECT_EQ(matchTimerValue().seconds, 300) << "no stage: the tower's time";
  bossMap.active = true;
  HudTime t = matchTimerValue();
  EXPECT_EQ(t.seconds, 45);
  EXPECT_TRUE(t.countdown);
  // A stage clock that has run below zero is held at 0 and doesn't fall back to the tower's 300.
  bossMap.left = -3;
  EXPECT_EQ(matchTimerValue().seconds, 0);
  bossMap = BossMap{};
  towerBoss = TowerBoss{};
  W = World();
}

TEST_F(MatchHudTest, TheSeasonTwoUserToggleStandsBelowTheOpenList) {
  monS2Stage = true;
  W.players.resize(3);
  W.players[0].id = "me";
  W.players[1].id = "a";
  W.players[2].id = "b";
  // The list starts open, so the click has to close it. The toggle moves down 40 px for each other
  // player, and a click at a fixed height would miss it.
  s2UsersOpen = true;
  // Two others: the open toggle is at y 50 + 40 * 2 = 130.
  in.x = 10, in.y = 131, in.click = true;
  drawSeason2Hud(HudTime{});
  EXPECT_FALSE(s2UsersOpen);
  EXPECT_TRUE(clickTaken);
  // Alone on the stage: no list, no toggle, no click.
  W.players.resize(1);
  clickTaken = false;
  in.y = 30;
  drawSeason2Hud(HudTime{});
  EXPECT_FALSE(s2UsersOpen);
  EXPECT_FALSE(clickTaken);
}

TEST_F(MatchHudTest, TheSeasonTwoBackButtonWorksUnderTheResultDialogOnly) {
  scene = Scene::Match;
  monS2Stage = true;
  W.players.resize(1);
  W.players[0].id = "me";
  in.x = 760, in.y = 570, in.click = true;
  struct Case {
    const char* what;
    bool overlay;
    Dialog modalNow;
    Panel panelNow;
    bool taken;
  };
  // The overlay flag alone blocks the button, but the result dialog lifts that block. A panel on
  // top of the result dialog blocks it again, so the last two rows differ just in the panel.
  const Case cases[] = {
      {"nothing open", false, Dialog::None, Panel::None, true},
      {"an overlay", true, Dialog::None, Panel::None, false},
      {"the result dialog", true, Dialog::MatchResult, Panel::None, true},
      {"a panel over the result dialog", true, Dialog::MatchResult, Panel::Profile, false},
  };
  for (const Case& c : cases) {
    overlayOpen = c.overlay;
    switchDialog(c.modalNow);
    switchPanel(c.panelNow);
    clickTaken = false;
    // Pressed anew for each row, with the taken flag cleared above, so that no row depends on what
    // the one before did with its click.
    in.click = in.leftPressed = true;
    {
      // The frame's router decides whether the button has the pointer.
      LayerTurn turn(LayerId::Scene);
      drawSeason2Hud(HudTime{});
    }
    EXPECT_EQ(clickTaken, c.taken) << c.what;
  }
  overlayOpen = false;
  exitAskOpen = false;
  closeDialog();
  closePanel();
  monS2Stage = false;
}

TEST_F(MatchHudTest, AFiveSecondCountdownIsSilentForTwoSecondsThenCountsThreeTwoOne) {
  countdownEnd = 100000 + 5000;
  countdownOn = true;
  countdownShown = 0;
  std::vector<int> shown;
  // Frames run 100 ms apart and stop short of the end, which is checked separately. Of the 5000
  // ms, the first 2000 show 0, then 3, 2 and 1 take a second each.
  for (uint32_t t = 100000; t < 100000 + 5000; t += 100) {
    at(t);
    matchBanners();
    // A value is recorded when it differs from the last one, so the fifty frames shrink to the
    // four numbers in the order they appeared.
    if (shown.empty() || shown.back() != countdownShown) shown.push_back(countdownShown);
    if (t < 102000) {
      EXPECT_EQ(countdownShown, 0) << t;
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 3, 2, 1}));
  // The end belongs to the start, not to the count: on the exact tick the countdown clears itself
  // and raises the start banner.
  at(100000 + 5000);
  matchBanners();
  EXPECT_EQ(countdownEnd, 0u);
  EXPECT_EQ(startFx, 0) << "the start banner";
  EXPECT_FALSE(countdownOn);
}

TEST_F(MatchHudTest, APartStartOfAStageFightStartsTheRoundWithoutABanner) {
  SFG.on = true;
  // The seeds 0 and -1 are the "not started" values of the round and of the banner. After the
  // frame the first must have changed and the second must not, which separates this path from the
  // ordinary start that sets startFx to 0.
  SFG.roundStartAt = 0;
  startFx = -1;
  countdownEnd = 100000;
  countdownNext = true;
  countdownPart = 2;
  at(100000);
  matchBanners();
  EXPECT_NE(SFG.roundStartAt, 0u);
  EXPECT_EQ(startFx, -1);
  EXPECT_FALSE(countdownNext);
}

TEST_F(MatchHudTest, ARevivePromptCountsWholeSecondsUp) {
  // Part seconds round up, so the prompt never shows 0 while time is left: 7200 ms gives 8, the
  // last 200 ms give 1, and 0 comes at the deadline itself.
  reviveUntil = 100000 + 7200;
  EXPECT_EQ(reviveSecondsLeft(100000), 8);
  EXPECT_EQ(reviveSecondsLeft(100000 + 7000), 1);
  EXPECT_EQ(reviveSecondsLeft(100000 + 7200), 0);
}

TEST_F(MatchHudTest, TheLoseBannerIsBlankForItsFirstTwoHundredFortyMilliseconds) {
  startFx = 4;
  startFxT = 100000;
  resultFx = 0;
  // Banner steps last 30 ms. 240 ms is step 8, the first with letters, and 239 ms is the last
  // moment of step 7.
  at(100000 + 239);
  matchBanners();
  for (int k = 0; k < 8; ++k) EXPECT_FALSE(is(110 + 1, 47 + 1, ramp(8)[0])) << k;
  at(100000 + 240);
  matchBanners();
  // Step 8: the first letter falls through 147, the second waits at 47.
  EXPECT_TRUE(is(110 + 1, 147 + 1, ramp(8)[0]));
  EXPECT_TRUE(is(152 + 1, 47 + 1, ramp(8)[1]));
  EXPECT_EQ(resultFx, 0) << "the jingle waits 11 steps";
  // 330 ms is 11 steps of 30 ms, the moment resultFx goes from 0 to 1.
  at(100000 + 330);
  matchBanners();
  EXPECT_EQ(resultFx, 1);
}

TEST_F(MatchHudTest, AWordsLettersFallInTurnThenTheFirstPulsesAndAllFlash) {
  const SDL_Color first{100, 50, 50, 255}, second{50, 100, 50, 255};
  loadSheets({{"V/Game/Kesa", 8, 8, {first, second}}});
  bannerOrigin = BannerOrigin{};
  startFx = 1;
  startFxT = 100000;
  const int xs[2] = {100, 200};
  // Letter j stands at x = xs[j] + 20; heights 48 (waiting), 148 (falling), 248 (resting).
  auto word = [&](uint32_t ms) {
    clear();
    at(100000 + ms);
    drawDropInWord("V/Game/Kesa", xs, 2, 7, true);
  };
  struct Step {
    uint32_t ms;
    int y0, y1;  // where each letter is, -1 nowhere
  } steps[] = {{239, -1, -1}, {240, 148, 48}, {270, 248, 48}, {330, 248, 148}, {360, 248, 248}};
  // Each letter is looked for at all three heights, so a step proves where it is and also where it
  // is not. A height of -1 matches none of them and demands that the letter be absent. The second
  // letter starts its fall 90 ms after the first.
  for (const Step& st : steps) {
    word(st.ms);
    for (int y : {48, 148, 248}) {
      EXPECT_EQ(is(122, y + 2, first), y == st.y0) << st.ms << " letter 0 at " << y;
      EXPECT_EQ(is(222, y + 2, second), y == st.y1) << st.ms << " letter 1 at " << y;
    }
  }
  // The last letter's slot ends at t = 6 (420 ms): the first letter grows 1.3 times about its centre.
  word(420);
  // The letter is 8 px wide from x 120, with its centre at 124. At 1.3 times it is 10.4 px wide
  // and starts near 118.8, so x 119 is covered while it is grown and bare at its normal size.
  EXPECT_TRUE(is(119, 251, first));
  word(420 + 9 * 30);
  EXPECT_FALSE(is(119, 251, first)) << "back to its size after ten ticks";
  // From e = 10 the letters flash every other three ticks, five times.
  word(420 + 13 * 30);
  // The red byte of the pixel is bits 16 to 23 and the green byte bits 8 to 15. The first letter's
  // own red and the second's own green are both 100, so a value above 100 shows the added light.
  const uint32_t glowing = pixel(122, 250);
  EXPECT_GT((glowing >> 16) & 0xFF, 100u);
  EXPECT_GT((pixel(222, 250) >> 8) & 0xFF, 100u);
  word(420 + 16 * 30);
  EXPECT_TRUE(is(122, 250, first));
  word(420 + 43 * 30);
  EXPECT_TRUE(is(122, 250, first)) << "no flash from e = 40 on";
  startFx = -1;
}

TEST_F(MatchHudTest, ModeCountersNameTheRabbitAndFillTheGauges) {
  // The sprite name is read from index 5 of a rabbit's row, and a Rabbit02 row changes the answer.
  // The four-element row below has no index 5, so its name isn't found and the default is
  // returned.
  bossRabb.rb = json::array({json::array({1, 2, 3, "up", 0, "Game/Rabbit01"})});
  EXPECT_EQ(rabbitKind(), "Thỏ vàng");
  bossRabb.rb.push_back(json::array({2, 4, 4, "up", 0, "Game/Rabbit02"}));
  EXPECT_EQ(rabbitKind(), "Thỏ đen");
  bossRabb.rb = json::array({json::array({2, 4, 4, "Game/Rabbit02"})});
  EXPECT_EQ(rabbitKind(), "Thỏ vàng") << "too short to name a sprite";

  bossZomb.zi.clear();
  EXPECT_EQ(zombieGaugePercent(2), 100) << "no countdown: full";
  // The gauge empties as the countdown grows, and the argument changes the scale: 100 left is half
  // with 3, while the next test needs 133 for half with 2. A countdown of 400 would give a
  // negative percent, so it is held at 0.
  bossZomb.zi["me"] = 400;
  EXPECT_EQ(zombieGaugePercent(2), 0) << "above full: empty";
  bossZomb.zi["me"] = 100;
  EXPECT_EQ(zombieGaugePercent(3), 50);
}

TEST_F(MatchHudTest, ZombieCountdownsPastTheIntRangeEmptyOrFillTheGauge) {
  struct Case {
    float left;
    int percent;
  } cases[] = {{INFINITY, 0}, {3e9f, 0}, {-INFINITY, 100}, {-3e9f, 100}, {133, 50}};
  // 3e9 is above the largest int, 2147483647, and -3e9 below the smallest. Converting such a float
  // to int is undefined in C++, so the value has to be limited before it becomes a percent. The
  // last row shows an ordinary value still gives 50.
  for (const Case& c : cases) {
    bossZomb.zi[myPid] = c.left;
    EXPECT_EQ(zombieGaugePercent(2), c.percent) << c.left;
  }
  bossZomb.zi.clear();
}

TEST_F(MatchHudTest, SurvivalWithThreePlayersShowsFiveEmptyRows) {
  bossSurv.active = true;
  W.players.resize(3);
  for (int i = 0; i < 3; ++i) W.players[static_cast<size_t>(i)].id = "p" + std::to_string(i);
  matchMissionDialogs();
  // Eight rows are drawn 43 px apart from y 98 whatever the number of players. Rows 0 to 2 get the
  // green frame and rows 3 to 7 the red one.
  for (int i = 0; i < 8; ++i)
    EXPECT_TRUE(is(609 + 1, 98 + 43 * i + 1, i < 3 ? solid(0, 200, 0) : solid(200, 0, 0))) << i;
}

TEST_F(MatchHudTest, EveryStageButSeasonTwoHasAWayOut) {
  const SDL_Color exitRed = solid(220, 20, 20), backBlue = solid(20, 20, 220);
  struct Case {
    const char* what;
    bool rpg, s2, backArt;
    bool exitShown, backShown;
  };
  const Case cases[] = {
      {"an adventure stage without its back art", true, false, false, true, false},
      {"a season-2 stage", false, true, false, false, false},
      {"any other stage", false, false, false, true, false},
      {"an adventure stage with its back art", true, false, true, false, true},
  };
  for (const Case& c : cases) {
    std::vector<FigSheet> art{{"V/Game/BtExit", 30, 30, {exitRed}}};
    // The back button's sheet is loaded for one row alone. An adventure stage that lacks it gets
    // the ordinary exit button instead, so the player is never left without a way out.
    if (c.backArt) art.push_back({"V/RPG/RPG_BtBack", 30, 30, {backBlue}});
    gfx.sheetCache.clear();  // it remembers a missing sheet as missing
    loadSheets(art);
    rpgStage = c.rpg;
    monS2Stage = c.s2;
    closeDialog();
    exitAskOpen = false;
    in = InputSnapshot{};
    // The click is on the exit button's place and not on the back button's, which is probed at
    // (756, 545). The leave question must therefore open exactly in the rows where the exit button
    // is drawn.
    in.x = 652, in.y = 566, in.click = true;
    clear();
    matchBanners();
    EXPECT_EQ(is(652, 570, exitRed), c.exitShown) << c.what;
    EXPECT_EQ(is(756, 545, backBlue), c.backShown) << c.what;
    EXPECT_EQ(exitAskOpen, c.exitShown) << c.what << ": a click on it asks before leaving";
  }
  closeDialog();
  exitAskOpen = false;
  rpgStage = monS2Stage = false;
}

TEST_F(MatchHudTest, ARabbitPopGivesAwayNoHiddenOpponent) {
  const SDL_Color gold{kHudGold.r, kHudGold.g, kHudGold.b, 255};
  W.mode = "TEAM";
  auto player = [](const char* id, float x, int team) {
    Pl p;
    p.id = id;
    p.x = p.drawX = x;
    p.y = p.drawY = 300;
    p.team = team;
    // Every player here is hidden, so what decides is whose pop it is and which team the owner is
    // on, never the flag itself.
    p.hid = true;
    return p;
  };
  W.players = {player("me", 100, 0), player("mate", 300, 0), player("foe", 500, 1)};
  bossRabb.active = true;
  bossRabb.pops = {{"me", 5, 100000}, {"mate", 5, 100000}, {"foe", 5, 100000}};
  matchMissionDialogs();
  // Counts gold pixels in a box 40 px wide and 20 high, starting 60 px above the player. A count
  // is used because the pop is text, and a single probe could fall between the strokes.
  auto popOver = [&](float x) {
    const SDL_Point o = hudWorldOrigin();
    int n = 0;
    for (int y = 300 + o.y - 60; y < 300 + o.y - 60 + 20; ++y)
      for (int px = static_cast<int>(x) + o.x - 20; px < static_cast<int>(x) + o.x + 20; ++px) n += is(px, y, gold);
    return n;
  };
  EXPECT_GT(popOver(100), 0) << "my own pop, hidden or not";
  EXPECT_GT(popOver(300), 0) << "a hidden team-mate is seen by its side";
  EXPECT_EQ(popOver(500), 0) << "a hidden opponent";
}

TEST_F(MatchHudTest, WildServerNumbersSaturateInTheModeCounters) {
  FigSheet kill{"V/Game/Kill_Image", 12, 12, std::vector<SDL_Color>(36, solid(0, 0, 0))};
  // The digits are consecutive frames, so digit d is frame 24 + d. Red would mean a 0 and blue a
  // 9, which makes a count that wrapped to 00 visible.
  kill.colours[24] = solid(200, 0, 0);  // digit 0
  kill.colours[33] = solid(0, 0, 200);  // digit 9
  loadSheets({kill});
  bossSurv.active = true;
  W.players.resize(1);
  W.players[0].id = "p0";
  bossSurv.kills = {{"p0", 1e30}};
  matchMissionDialogs();
  EXPECT_TRUE(is(618 + 1, 98 + 17 + 1, solid(0, 0, 200))) << "a huge count shows 99, not 00";
  EXPECT_TRUE(is(634 + 1, 98 + 17 + 1, solid(0, 0, 200)));

  // Seconds round up, as 2.2 to 3. Values beyond int stop at its ends, and NaN, which has no order
  // and so slips past plain comparisons, gives 0.
  EXPECT_EQ(respawnLine(2.2f), "Hồi sinh sau 3 giây");
  EXPECT_EQ(respawnLine(1e30f), "Hồi sinh sau 2147483647 giây");
  EXPECT_EQ(respawnLine(-std::numeric_limits<float>::infinity()), "Hồi sinh sau -2147483648 giây");
  EXPECT_EQ(respawnLine(std::numeric_limits<float>::quiet_NaN()), "Hồi sinh sau 0 giây");
}

TEST_F(MatchHudTest, StageFightSkillNamesByCode) {
  // The pairs sit on the borders: 21199 still has the first name and 21200 the next, 21499 and
  // 21500 likewise. Codes below and above the known spans, 0 and 29999, take the first and the
  // last name.
  const std::pair<int, const char*> cases[] = {
      {0, "Phi tiêu chữ thập"},      {21050, "Phi tiêu chữ thập"}, {21199, "Phi tiêu chữ thập"},
      {21200, "Lao tới tức thì"},    {21310, "Bóng lò xo"},        {21499, "Tự nổ chữ thập"},
      {21500, "Mưa sao băng"},       {29999, "Mưa sao băng"},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(sfSkillName(code), name) << code;
}

TEST_F(MatchHudTest, AStageFightSkillNoticeShowsUnderItsCardForThreeSeconds) {
  SFG = SfgState{};
  SFG.on = true;
  W.mode = "SF";
  Pl me;
  me.id = "me";
  me.team = 0;
  W.players = {me};
  // The notice box ends at x 715 whatever the text's width; card 0 is at y 98.
  const int bx = 712, by = 98 + 99 + 8;
  // The second notice belongs to somebody who isn't among the players. It is still kept until its
  // age passes 3 s, so the list holds two entries at 3000 ms and none at 3001.
  SFG.skills = {{"me", 21500, 3, 100000}, {"other", 21100, 1, 100000}};
  at(100000 + 3000);
  matchHud();
  EXPECT_FALSE(is(bx, by, solid(0, 0, 0))) << "the box of the card's own notice";
  EXPECT_EQ(SFG.skills.size(), 2u);
  clear();
  at(100000 + 3001);
  matchHud();
  EXPECT_TRUE(is(bx, by, solid(0, 0, 0)));
  EXPECT_TRUE(SFG.skills.empty()) << "older than 3 s: dropped";
  SFG = SfgState{};
}

TEST_F(MatchHudTest, StageFightScorePopsRoundIntroAndResultBanner) {
  loadSheets({{"V/Game/SF_Fantastic", 8, 8, ramp(6)},
              {"V/Game/SF_Round04", 8, 8, ramp(4)},
              {"V/Game/SF_winlose", 8, 8, {solid(9, 9, 9), solid(1, 120, 7), solid(9, 9, 9), solid(9, 9, 9)}}});
  SFG = SfgState{};
  SFG.on = true;
  Pl b;
  b.id = "b";
  b.drawX = 100, b.drawY = 200;
  W.players = {b};
  const SDL_Point c = hudFieldCorner();
  const uint32_t now = 200000;
  at(now);
  // A pop 9 steps old shows frame 2 over its player; one 24 steps old is gone.
  SFG.fantastic = {{"b", now - 30 * 24}, {"b", now - 30 * 9}};
  matchBanners();
  EXPECT_TRUE(is(c.x + 100 - 60 + 1, c.y + 200 - 96 + 1, ramp(6)[2]));
  ASSERT_EQ(SFG.fantastic.size(), 1u);
  // The round word of a later round has come down to y 163 by step 20.
  SFG.fantastic.clear();
  // Stage 3 picks frame 3 of the round sheet, as the probe below shows.
  SFG.stage = 3;
  SFG.roundStartAt = now - 30 * 20;
  clear();
  matchBanners();
  EXPECT_TRUE(is(189 + 1, 163 + 1, ramp(4)[3]));
  SFG.roundStartAt = now - 30 * 93;
  clear();
  matchBanners();
  EXPECT_TRUE(is(189 + 1, 163 + 1, solid(0, 0, 0))) << "the intro is over";
  // A lost match: the banner has dropped to y 31 by step 12.
  SFG.roundStartAt = 0;
  // The value picks the banner frame, here frame 1, the one coloured apart from the other three.
  // It goes back to -1 once the banner has run its time.
  SFG.winLose = 1;
  SFG.resultAt = now - 30 * 15;
  clear();
  matchBanners();
  EXPECT_TRUE(is(200 + 1, 31 + 1, solid(1, 120, 7)));
  SFG.resultAt = now - 30 * 466;
  matchBanners();
  EXPECT_EQ(SFG.winLose, -1);
  SFG = SfgState{};
}

TEST_F(MatchHudTest, TheWrigglePanelsCountWormsAndMarkMySide) {
  loadSheets({{"V/Game/Wriggle_Image", 8, 8, ramp(11)}, {"V/Game/Wriggle_Image_count01", 8, 8, ramp(10)}});
  bossWrig = WrigState{};
  bossWrig.active = true;
  bossWrig.startedAt = 100000 - 10000;
  bossWrig.gm = 6;
  // Index 0 is the left panel and index 1 the right, in the held counts as in the scores. The two
  // sides differ so that a swapped panel would fail.
  bossWrig.gg[0] = 6, bossWrig.gg[1] = 2;
  bossWrig.sc[0] = 7, bossWrig.sc[1] = 123;
  bossWrig.myTeam = 1;
  matchMissionDialogs();
  EXPECT_TRUE(is(96 + 1, 1, ramp(11)[0]));
  EXPECT_TRUE(is(344 + 1, 1, ramp(11)[1]));
  // Scores: 07 on the left, 123 shown as 99 on the right.
  EXPECT_TRUE(is(106 + 1, 12, ramp(10)[0]));
  EXPECT_TRUE(is(125 + 1, 12, ramp(10)[7]));
  EXPECT_TRUE(is(497 + 1, 12, ramp(10)[9]));
  EXPECT_TRUE(is(516 + 1, 12, ramp(10)[9]));
  // Six of six held, 13 px apart: first 6, then 8 and 7 alternately, the last 9.
  const int left[6] = {6, 8, 7, 8, 7, 9};
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(is(166 + 13 * i + 1, 17, ramp(11)[static_cast<size_t>(left[i])])) << i;
  // The right side holds two of six. Its second worm is frame 8 and not 9, so the closing frame
  // belongs to the sixth place and not to the last worm held.
  EXPECT_TRUE(is(390 + 1, 17, ramp(11)[6]));
  EXPECT_TRUE(is(403 + 1, 17, ramp(11)[8]));
  EXPECT_TRUE(is(416 + 1, 17, solid(0, 0, 0))) << "only two held";
  // My side's mark on the right panel only.
  EXPECT_TRUE(is(357 + 1, 9, ramp(11)[10]));
  EXPECT_TRUE(is(261 + 1, 9, solid(0, 0, 0)));
  bossWrig = WrigState{};
}

TEST_F(MatchHudTest, TheKartGaugeShowsLapsPlaceAndProgress) {
  // One frame more than the places use, so a ninth place would show.
  loadSheets({{"V/Game/GaugeImg", 8, 8, ramp(26)}});
  bossKart = KartState{};
  bossKart.active = true;
  bossKart.laps = 3;
  Pl me;
  me.id = "me";
  me.ride = "kart";
  W.players = {me};
  KartProgress k;
  k.lap = 1;
  // 16 short of 680 costs 2 px of the 8 px test frame. Columns 0 to 5 remain, so offset 5 is still
  // drawn and offset 6 is bare.
  k.third = 680 - 16;  // the bar loses 2 px
  bossKart.progress["me"] = k;
  bossKart.rank = {"a", "b", "me"};
  matchMissionDialogs();
  EXPECT_TRUE(is(29 + 1, 499 + 1, ramp(26)[9])) << "two laps to go";
  EXPECT_TRUE(is(65 + 1, 495 + 1, ramp(26)[19])) << "third place";
  EXPECT_TRUE(is(102 + 5, 541 + 1, ramp(26)[3]));
  EXPECT_TRUE(is(102 + 6, 541 + 1, solid(0, 0, 0))) << "the bar is cut";
  // Ninth place shows no place frame.
  clear();
  // Place p is drawn as frame 16 + p: third is 19 and eighth is 24. A ninth place would reach
  // frame 25, which the sheet here does have, so the black pixel proves it was left out on purpose
  // and not for lack of a frame.
  bossKart.rank = {"a", "b", "c", "d", "e", "f", "g", "h", "me"};
  matchMissionDialogs();
  EXPECT_TRUE(is(65 + 1, 495 + 1, solid(0, 0, 0)));
  // Without a kart ride nothing is drawn.
  clear();
  W.players[0].ride.clear();
  matchMissionDialogs();
  EXPECT_TRUE(is(29 + 1, 499 + 1, solid(0, 0, 0)));
  bossKart = KartState{};
}

TEST_F(MatchHudTest, TheBigSnowBarFollowsTheReadyState) {
  loadSheets({{"V/Game/SnowBallFightSpaceBar", 8, 8, ramp(5)}});
  bossSnowf = SnowfState{};
  bossSnowf.active = true;
  // The last number of the row is the one that changes below: the bar is on while it is 0 and goes
  // off when it becomes 1.
  bossSnowf.st = {{"me", {3, 100, 2, 0, 0, 1, 0}}};
  at(100000);
  // The start tick is stamped by the frame that first sees the change, so a frame has to be drawn
  // at the moment of each change before the clock moves on.
  matchMissionDialogs();
  EXPECT_TRUE(bossSnowf.barOn);
  EXPECT_EQ(bossSnowf.barOnTick, 100000u);
  at(100000 + 130);
  clear();
  matchMissionDialogs();
  EXPECT_TRUE(is(47 + 1, 497 + 1, ramp(5)[1])) << "ready: frames 0 and 1 by 120 ms";
  // The big snow is used: the bar plays frames 2-4 for 360 ms.
  bossSnowf.st["me"][6] = 1;
  at(101000);
  matchMissionDialogs();
  EXPECT_FALSE(bossSnowf.barOn);
  EXPECT_EQ(bossSnowf.barOffTick, 101000u);
  // Each of the frames 2 to 4 lasts 120 ms: 250 / 120 is 2, giving frame 2 + 2 = 4. At 360 ms the
  // three are used up and the bar is gone.
  at(101000 + 250);
  clear();
  matchMissionDialogs();
  EXPECT_TRUE(is(47 + 1, 497 + 1, ramp(5)[4]));
  at(101000 + 360);
  clear();
  matchMissionDialogs();
  EXPECT_TRUE(is(47 + 1, 497 + 1, solid(0, 0, 0)));
  bossSnowf = SnowfState{};
}

TEST_F(MatchHudTest, TheDarkHeroSpeechTakesMySide) {
  loadSheets({{"V/WhiteAngel/ChatWindow_WhiteAngel", 8, 8, ramp(3)},
              {"V/WhiteAngel/ChatWindow_DarkHero", 8, 8, {solid(1, 2, 3), solid(4, 5, 6), solid(7, 8, 9)}}});
  Pl me;
  me.id = "me";
  me.team = 1;
  W.players = {me};
  struct Case {
    int32_t win;
    uint32_t age;  // since the intro, or since the result
    int side;      // -1 none
    int frame;
  };
  // A win of -2 means undecided, and the age then counts from the intro: side 0 speaks first, then
  // side 1, then nobody. With a result the speech stays on my side, 1 in these rows, and the frame
  // tells the outcome: 2 when my team won, 1 when it lost.
  const Case cases[] = {
      {-2, 1000, 0, 0},  {-2, 2000, 1, 0}, {-2, 4499, 1, 0}, {-2, 5000, -1, 0},
      {1, 100, 1, 2},    {0, 100, 1, 1},   {1, 15000, -1, 0},
  };
  const SDL_Color dark[3] = {solid(1, 2, 3), solid(4, 5, 6), solid(7, 8, 9)};
  for (const Case& c : cases) {
    bossNcap = NcapState{};
    bossNcap.active = true;
    bossNcap.team2 = 1;
    bossNcap.win = c.win;
    bossNcap.startTicks = 100000;
    // Both clocks start at the same tick, so one age serves for the intro rows and the result
    // rows.
    bossNcap.winTicks = 100000;
    at(100000 + c.age);
    clear();
    matchMissionDialogs();
    const bool left = is(1, 415, ramp(3)[static_cast<size_t>(c.frame)]);
    const bool right = is(462, 403, dark[c.frame]);
    EXPECT_EQ(left, c.side == 0) << c.win << " " << c.age;
    EXPECT_EQ(right, c.side == 1) << c.win << " " << c.age;
  }
  bossNcap = NcapState{};
}

TEST_F(MatchHudTest, AnAdventureStageRevivesWithACoinOfTheItemList) {
  Pl me;
  me.id = "me";
  me.alive = false;
  W.players = {me};
  reviveOffered = true;
  reviveUntil = 100000 + 5000;
  at(100000);
  const SDL_Point c = hudFieldCorner();
  // 20 * gridW is half the field's width at 40 px a cell, so the probe is on the middle line. For
  // 13 rows the y is 520 - 85 + 2 = 437 below the field's corner.
  const int px = c.x + 20 * gridW, py = c.y + 40 * gridH - 85 + 2;
  bossMap = BossMap{};
  bossMap.active = true;
  bossMap.rpg = true;
  struct Case {
    const char* what;
    json items;
    json loadoutNow;
    bool shown;
  };
  // A coin is an item with fx 1 and a count above 0, so five of fx 2 don't help. The list may
  // arrive as an array or as an object, and both forms must be read.
  const Case cases[] = {
      {"a coin left", json::array({{{"fx", 2}, {"n", 5}}, {{"fx", 1}, {"n", 1}}}), json::object(), true},
      {"as an object", {{"7", {{"fx", 1}, {"n", 2}}}}, json::object(), true},
      {"no coin left", json::array({{{"fx", 1}, {"n", 0}}}), json::object(), false},
      {"the loadout does not count here", json::array(), {{"revive", 3}}, false},
  };
  for (const Case& k : cases) {
    bossMap.fi = json::array({{{"pid", "me"}, {"it", k.items}}});
    loadout = k.loadoutNow;
    clear();
    matchBanners();
    EXPECT_EQ(!is(px, py, solid(0, 0, 0)), k.shown) << k.what;
  }
  bossMap = BossMap{};
  reviveOffered = false;
  reviveUntil = 0;
}

TEST_F(MatchHudTest, TheGameMasterHintOnlyWhileWatching) {
  PROF = {{"gm", true}};
  Pl other;
  other.id = "o";
  W.players = {other};
  // An empty grid counts as the standard 15 x 13, which fits the screen whole. At 20 columns the
  // field is wider than that, and the hint adds the keys for following and scrolling.
  W.grid.clear();
  EXPECT_EQ(gmWatchHint(), "GM · ĐANG XEM ẨN — Esc / THOÁT để thôi xem") << "15 x 13 shown whole";
  W.grid = gridOf(20, 13);
  EXPECT_EQ(gmWatchHint(), "GM · ĐANG XEM ẨN — phím 1-8 theo người · mũi tên cuộn · Esc thoát");
  Pl me;
  me.id = "me";
  W.players.push_back(me);
  EXPECT_EQ(gmWatchHint(), "") << "a game master who plays";
  W.players = {other};
  PROF = json::object();
  EXPECT_EQ(gmWatchHint(), "");
}

// The HUD's sounds on the dummy audio driver.
class HudSoundTest : public MatchHudTest {
 protected:
  void SetUp() override {
    MatchHudTest::SetUp();
    // The tick gets a hundred times the length given to the other sounds, since a test must find
    // it still playing on a later call. The pack is written before anything in the test asks for a
    // sound.
    ASSERT_TRUE(mkpack::writePack(dataDir().string() + "/qel.dat",
                                  {{"qel/sfx/Ntc_TimerGo.ogg", zt::silentWav(44100)},
                                   {"qel/sfx/Ntc_Count1.ogg", zt::silentWav(441)},
                                   {"qel/sfx/Ntc_Count2.ogg", zt::silentWav(441)},
                                   {"qel/sfx/Ntc_Count3.ogg", zt::silentWav(441)},
                                   {"qel/sfx/SF_Fight.ogg", zt::silentWav(441)},
                                   {"qel/sfx/FighterOfLegend_Start.ogg", zt::silentWav(441)},
                                   {"qel/sfx/SF_ScoreVS.ogg", zt::silentWav(441)},
                                   {"qel/sfx/SF_Win.ogg", zt::silentWav(441)},
                                   {"qel/sfx/SF_BkgndVictory.ogg", zt::silentWav(441)},
                                   {"qel/manifest.json", "{}"}}));
    loadSheets({});
    ASSERT_NO_FATAL_FAILURE(zt::openTestMixer(16));
    timerTickChannel = -1;
    countdownEnd = 0;
  }
  void TearDown() override {
    zt::closeTestMixer();
    timerTickChannel = -1;
    countdownEnd = 0;
    countdownOn = false;
    countdownShown = 0;
    W = World();
    SFG = SfgState{};
    gfx.bgm("");
    MatchHudTest::TearDown();
  }
  // A sound counts as played once it is in the cache, and it stays there. This can't tell one
  // playing from two, and a check that a sound has not been played must come before the step that
  // plays it.
  static bool played(const std::string& name) { return gfx.sfxCache.count("qel/sfx/" + name + ".ogg") > 0; }
};

TEST_F(HudSoundTest, TheLastSecondsTickRestartsAndStopsWhenTheMatchEnds) {
  HudTime t;
  t.countdown = true;
  t.seconds = 5;
  matchTimerSound(t);
  const int first = timerTickChannel;
  ASSERT_GE(first, 0);
  EXPECT_EQ(Mix_Playing(first), 1);
  matchTimerSound(t);
  EXPECT_EQ(timerTickChannel, first) << "still playing: left alone";
  // Stands in for the tick running out by itself: the channel number is still remembered, but
  // nothing plays on it.
  Mix_HaltChannel(first);
  matchTimerSound(t);
  ASSERT_GE(timerTickChannel, 0) << "finished: started again";
  EXPECT_EQ(Mix_Playing(timerTickChannel), 1);
  // The count moving past 1 lets the last tick finish.
  const int last = timerTickChannel;
  // At 0 the channel is forgotten but not halted, so the last tick rings out. When the match is
  // over, as checked further down, the channel is halted as well.
  t.seconds = 0;
  matchTimerSound(t);
  EXPECT_EQ(timerTickChannel, -1);
  EXPECT_EQ(Mix_Playing(last), 1);
  Mix_HaltChannel(-1);
  // A match that ends in the last seconds stops it at once.
  t.seconds = 3;
  matchTimerSound(t);
  const int running = timerTickChannel;
  ASSERT_GE(running, 0);
  W.over = true;
  matchTimerSound(t);
  EXPECT_EQ(timerTickChannel, -1);
  EXPECT_EQ(Mix_Playing(running), 0);
}

TEST_F(HudSoundTest, TheStartCountdownSoundsThreeTwoOneAfterTwoSilentSeconds) {
  countdownEnd = 100000 + 5000;
  countdownOn = true;
  countdownShown = 0;
  const std::pair<uint32_t, const char*> steps[] = {
      {100000, nullptr}, {101999, nullptr}, {102000, "Ntc_Count3"}, {103000, "Ntc_Count2"}, {104000, "Ntc_Count1"}};
  const char* names[3] = {"Ntc_Count3", "Ntc_Count2", "Ntc_Count1"};
  int heard = 0;
  for (const auto& [t, name] : steps) {
    at(t);
    matchBanners();
    if (name) ++heard;
    // Played names stay played, so after n sounds the first n of the list must be present and the
    // rest absent. This checks the order as well as the moment.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(played(names[k]), k < heard) << t << " " << names[k];
  }
}

TEST_F(HudSoundTest, TheStageFightIntroScoreAndResultSoundOnce) {
  SFG = SfgState{};
  SFG.on = true;
  SFG.bgm = "SuperFighter";
  const uint32_t start = 200000;
  SFG.roundStartAt = start;
  // Step g = f - 1: nothing at 16 for a first round, "SF_Fight" at 26, the
  // round music at 32.
  const std::tuple<int, int, bool, bool> intro[] = {
      {17, 1, false, false}, {26, 1, false, false}, {27, 2, true, false}, {33, 3, true, true}};
  for (const auto& [f, phase, fight, music] : intro) {
    at(start + 30 * static_cast<uint32_t>(f));
    matchBanners();
    EXPECT_EQ(SFG.introPhase, phase) << f;
    EXPECT_EQ(played("SF_Fight"), fight) << f;
    EXPECT_EQ(gfx.musicName == "SuperFighter", music) << f;
  }
  EXPECT_FALSE(played("FighterOfLegend_Start"));
  // A later round calls out the legend at step 16.
  SFG.stage = 3;
  // The phase remembers which intro sounds are done. The first round left it at 3, so it has to go
  // back to 0 for a new round to sound its own.
  SFG.introPhase = 0;
  SFG.roundStartAt = start;
  at(start + 30 * 17);
  matchBanners();
  EXPECT_TRUE(played("FighterOfLegend_Start"));
  SFG.roundStartAt = 0;

  // The round score: "SF_ScoreVS" from step 5, the screen gone at 36.
  SFG.resultUntil = start + 1200;
  at(start + 30 * 4);
  matchBanners();
  EXPECT_FALSE(SFG.countPlayed);
  at(start + 30 * 5);
  matchBanners();
  EXPECT_TRUE(SFG.countPlayed);
  EXPECT_TRUE(played("SF_ScoreVS"));
  at(start + 30 * 36);
  matchBanners();
  EXPECT_EQ(SFG.resultUntil, 0u);

  // A win: the result sounds at step 33 and the music stops.
  SFG.winLose = 0;
  SFG.resultAt = start;
  at(start + 30 * 32);
  matchBanners();
  EXPECT_FALSE(played("SF_Win"));
  at(start + 30 * 33);
  matchBanners();
  EXPECT_TRUE(SFG.scorePlayed);
  EXPECT_TRUE(played("SF_Win"));
  EXPECT_TRUE(played("SF_BkgndVictory"));
  EXPECT_EQ(gfx.musicName, "");
}

class PlayerClickTest : public MatchHudTest {
 protected:
  // Sets up a click that meets the conditions for opening a profile: pressed and released on the
  // same point, 100 ms long, with no panel or overlay open. The tests then spoil one condition at
  // a time.
  void SetUp() override {
    MatchHudTest::SetUp();
    Pl other;
    other.id = "o";
    other.name = "Lan";
    other.drawX = 100, other.drawY = 100;
    W.players = {other};
    W.looks["o"] = {};
    room = {{"players", json::array({{{"id", "o"}, {"name", "Lan"}}})}};
    closePanel();
    overlayOpen = false;
    // On the player: field corner (20, 41) + its position.
    in.x = 120, in.y = 141 + 20 - 30;
    in.click = true;
    pressX = in.x, pressY = in.y, pressAt = 100000 - 100;
    at(100000);
  }
};

TEST_F(PlayerClickTest, AShortClickOpensTheProfileAndOthersDoNot) {
  matchLastLayer(false);
  EXPECT_EQ(panel, Panel::Profile);
  EXPECT_TRUE(clickTaken);

  struct Case {
    const char* what;
    std::function<void()> set;
  };
  const Case cases[] = {
      {"a drag of 7 px", [] { pressX = in.x - 7; }},
      {"a press of 800 ms", [] { pressAt = 100000 - 800; }},
      {"a click a button took", [] { clickTaken = true; }},
      {"a field had the focus", [] {}},
      {"the novice course running", [] { TUT.state = 5; }},
  };
  // Each row starts again from the good click and then breaks one thing, so a profile that stays
  // shut can be put down to that row's change.
  for (const Case& c : cases) {
    closePanel();
    clickTaken = false;
    pressX = in.x, pressY = in.y, pressAt = 100000 - 100;
    c.set();
    // The focus is an argument and not global state, which is why that row's setter is empty and
    // the row is picked out by its name.
    matchLastLayer(std::string(c.what) == "a field had the focus");
    EXPECT_EQ(panel, Panel::None) << c.what;
    TUT.state = 0;
  }
}

}  // namespace
}  // namespace zt

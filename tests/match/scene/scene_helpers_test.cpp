// The preloader, pets following their owners, trails and footprints, the
// lava nest's flames, critical-hit marks and the two lookups.
#include "match/match.h"

#include "adventure/adventure.h"
#include "records/records.h"
#include "match/figure_fixture.h"
#include "gfx/gfx.h"

namespace zt {
namespace {

class SceneHelpersTest : public FigureTest {};

TEST_F(SceneHelpersTest, PreloadWaitsItsDelayThenStopsAtTheBudget) {
  loadSheets({{"V/Pre/A", 4, 4, ramp(1)}});
  preloadQueue = {{0, "V/Pre/A", false}};
  preloadDelay = 2;
  matchPreload();
  matchPreload();
  EXPECT_EQ(preloadQueue.size(), 1u);
  EXPECT_EQ(preloadDelay, 0);
  matchPreload();
  EXPECT_TRUE(preloadQueue.empty());
  EXPECT_NE(gfx.sheetCache.find("V/Pre/A"), gfx.sheetCache.end());  // built while waiting

  // A queue far longer than 3 ms of work: at least one item goes, not all.
  for (int i = 0; i < 400000; ++i) preloadQueue.push_back({0, "V/Missing/" + std::to_string(i), i % 2 == 0});
  matchPreload();
  EXPECT_LT(preloadQueue.size(), 400000u);
  EXPECT_GT(preloadQueue.size(), 0u);
  matchPreload();  // missing assets are skipped silently
  preloadQueue.clear();
}

class PetTest : public SceneHelpersTest {
 protected:
  Pl owner() {
    Pl p;
    p.id = "p1";
    p.drawX = 400, p.drawY = 300;
    p.facing = "Right";  // target: 20 px behind and 4 px up, (380, 296)
    W.looks["p1"] = {"PET:12@2"};
    return p;
  }
};

TEST_F(PetTest, NoPetNoRecord) {
  Pl p = owner();
  W.looks["p1"] = {"PETREAL:12"};
  petFollowStep(p, 0.05f);
  EXPECT_TRUE(petByPid.empty());
}

TEST_F(PetTest, FarJumpsNearClosesTinyStays) {
  Pl p = owner();
  petFollowStep(p, 0.05f);  // unplaced: put at the target
  PetFollow& r = petByPid["p1"];
  EXPECT_TRUE(r.placed);
  EXPECT_FLOAT_EQ(r.x, 380);
  EXPECT_FLOAT_EQ(r.y, 296);

  r.x = 180;  // 200 px away: jumps
  petFollowStep(p, 0.05f);
  EXPECT_FLOAT_EQ(r.x, 380);

  r.x = 280;  // 100 px away: closes min(700 dt, 100) = 35 px
  petFollowStep(p, 0.05f);
  EXPECT_NEAR(r.x, 315, 0.01);
  EXPECT_TRUE(r.moving);
  EXPECT_EQ(r.facing, "Right");

  r.x = 379.6f;  // 0.4 px: stays, and stops walking with its owner standing
  petFollowStep(p, 0.05f);
  EXPECT_FLOAT_EQ(r.x, 379.6f);
  EXPECT_FALSE(r.moving);
}

TEST_F(PetTest, SaucerFreezesFacingDownFor600ms) {
  Pl p = owner();
  petFollowStep(p, 0.05f);
  PetFollow& r = petByPid["p1"];
  r.facing = "Left";
  p.ride = "ufo";
  p.drawX = 500;  // target now 100 px away
  petFollowStep(p, 0.05f);
  EXPECT_NE(r.ufoTicks, 0u);
  EXPECT_EQ(r.facing, "Down");
  EXPECT_FLOAT_EQ(r.x, 380);  // frozen
  at(100600);  // the freeze tick has its lowest bit set: 100001
  petFollowStep(p, 0.05f);
  EXPECT_FLOAT_EQ(r.x, 380);
  at(100601);
  petFollowStep(p, 0.05f);
  EXPECT_GT(r.x, 380);
  EXPECT_EQ(r.ufoTicks, 0u);

  // Far away during a freeze: placed at the target at once.
  p.ride.clear();
  p.drawX = 900;
  petFollowStep(p, 0.05f);
  EXPECT_FLOAT_EQ(r.x, 880);
}

TEST_F(PetTest, TrapTickAndPlayedEffects) {
  loadSheets({{"V/Pet/Heart", 4, 4, ramp(2)}});
  Pl p = owner();
  p.trapped = true;
  petFollowStep(p, 0.05f);
  PetFollow& r = petByPid["p1"];
  EXPECT_EQ(r.trapTicks, 100000u);
  r.effects = {{"V/Pet/Heart", 100000, 1}, {"V/Pet/Gone", 100000, 1}};
  at(100059);
  petFollowStep(p, 0.05f);
  EXPECT_EQ(r.trapTicks, 100000u);
  ASSERT_EQ(r.effects.size(), 1u);  // a missing sheet goes at once
  at(100060);
  p.trapped = false;
  petFollowStep(p, 0.05f);
  EXPECT_TRUE(r.effects.empty());  // two frames of 30 ms played
  EXPECT_EQ(r.trapTicks, 0u);
}

class TrailTest : public SceneHelpersTest {
 protected:
  Pl walker(const char* blur) {
    Pl p;
    p.id = "p1";
    p.drawX = 3 * 40 + 20, p.drawY = 4 * 40 + 20;
    W.looks["p1"] = {std::string("BLUR:") + blur};
    return p;
  }
};

TEST_F(TrailTest, PointsPerThirtyMsAndRestartAfterAGap) {
  Pl p = walker("r_Rainbow");
  trailSample(p);
  EXPECT_TRUE(trailPoints["p1"].empty());
  at(100095);
  trailSample(p);
  EXPECT_EQ(trailPoints["p1"].size(), 3u);
  EXPECT_EQ(trailTicks["p1"], 100090u);
  for (int i = 0; i < 20; ++i) {
    at(100120 + 30 * i);
    trailSample(p);
  }
  EXPECT_EQ(trailPoints["p1"].size(), 18u);
  at(100120 + 30 * 19 + 301);
  trailSample(p);
  EXPECT_TRUE(trailPoints["p1"].empty());

  Pl none = walker("r_X");
  W.looks["p1"].clear();
  trailPoints.clear();
  trailSample(none);
  EXPECT_TRUE(trailPoints.empty());
}

TEST_F(TrailTest, FootprintsOnCellChanges) {
  Pl p = walker("f_FloorEffect3");
  trailSample(p);  // first cell: none
  EXPECT_TRUE(trailMarks["p1"].empty());
  p.drawX += 40, p.drawY += 40;  // (3,4) -> (4,5): the row wins
  at(100010);
  trailSample(p);
  p.drawX += 40;  // (4,5) -> (5,5)
  at(100020);
  trailSample(p);
  trailSample(p);  // same cell: none
  const auto& m = trailMarks["p1"];
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].dir, "Down");
  EXPECT_EQ(m[0].n, 0);
  EXPECT_EQ(m[1].dir, "Right");
  EXPECT_EQ(m[1].n, 1);
  p.trapped = true;  // trapped: the cell moves on, no print
  p.drawX -= 40;
  trailSample(p);
  EXPECT_EQ(m.size(), 2u);
  EXPECT_EQ(trailCell["p1"], std::make_pair(4, 5));
  at(100531);
  trailSample(p);
  EXPECT_TRUE(trailMarks["p1"].empty());  // 511 ms old: gone
}

TEST_F(SceneHelpersTest, FlameWaitsAtItsSourceThenHops) {
  const SDL_Color c{250, 10, 10, 255};
  loadSheets({{"V/Game/MagFlame_Appear", 4, 4, {c}}});
  // kind 1 at (5, 5), state 4, flying from (1, 5); magnUpdTick() is 0 here.
  const json e = {0, 1, 5, 5, 4, 0, 1, 5};
  auto find = [&]() -> std::pair<int, int> {
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x)
        if (is(x, y, c)) return {x, y};
    return {-1, -1};
  };
  drawFlameArea(e, 0, 0, 900, false);
  EXPECT_EQ(find(), std::make_pair(83, 238));  // at its source, (40 + 43, 200 + 38)
  clear();
  drawFlameArea(e, 0, 0, 900, true);
  EXPECT_EQ(find(), std::make_pair(-1, -1));  // the upper layer only
  drawFlameArea(e, 0, 0, 1290, false);  // half-way: 80 px up
  EXPECT_EQ(find(), std::make_pair(143, 158));
  clear();
  drawFlameArea(e, 0, 0, 1590, false);
  EXPECT_EQ(find(), std::make_pair(203, 238));
  clear();
  drawFlameArea(json::array({0, "x", 5}), 0, 0, 1590, false);  // not numbers: read as 0, nothing drawn
}

TEST_F(SceneHelpersTest, TileLayerPlaysRowsByTheSheetName) {
  const auto c = ramp(6);
  loadSheets({{"O/Tile07/Tile00", 4, 4, c}, {"O/Plain", 4, 4, {c[5]}}});
  omapAnimLoaded = true;
  omapAnimDoc = {{"O/Tile07/Tile00",
                  {{"Idle", "O/Tile07/Tile00", {{1, 1}}}, {"Shine", "O/Tile07/Tile00", {{3, 1}}},
                   {"Burst", "O/Tile07/Tile00", {{4, 1}}}}}};
  omapState.tileNames = {"O/Tile07/Tile00", "O/Plain"};
  omapState.tileGrid = {{0, 1, -1, 7}};
  omapState.tileAnim["O/Tile07/Tile00"] = {1, 0};  // keyed by the sheet name as it stands
  drawTiles(100, 100, 0, 4, 0, 1);
  EXPECT_TRUE(is(101, 140, c[3]));  // animated: pivot at the cell's bottom (y + 39)
  EXPECT_TRUE(is(141, 101, c[5]));  // no table: frame 0 at the cell's corner
  clear();
  drawTiles(100, 100, 1, 4, 0, 1);  // the window leaves column 0 out
  EXPECT_FALSE(is(101, 140, c[3]));

  // A floor object's one-shot row moves on to its follow-up row when done.
  MapObject o;
  o.kind = 'F', o.type = 0, o.col = 2, o.row = 2;
  o.animRow = 2, o.nextRow = 1, o.animLoop = false, o.animAt = 100000 - 30;
  omapState.omapObjects = {o};
  drawTiles(0, 0, 0, 0, 0, 0);
  EXPECT_TRUE(is(81, 120, c[4]));
  EXPECT_EQ(omapState.omapObjects[0].animRow, 1);
  EXPECT_EQ(omapState.omapObjects[0].nextRow, -1);
  EXPECT_TRUE(omapState.omapObjects[0].animLoop);
  EXPECT_EQ(omapState.omapObjects[0].animAt, 100000u);
}

TEST_F(SceneHelpersTest, CritMarksPairWithDamageNumbers) {
  bossMap.dmg = {{10, 20, 5, 100000, false, false}, {10, 20, -1, 100000, false, false}};
  hitMarkAdd(11.5f, 21);
  EXPECT_TRUE(bossMap.dmg[0].mine);
  EXPECT_FALSE(bossMap.dmg[1].mine);  // a kind that is never critical
  EXPECT_TRUE(hitMarks.empty());

  hitMarkAdd(300, 300);  // its number comes later: kept
  ASSERT_EQ(hitMarks.size(), 1u);
  for (int i = 0; i < 70; ++i) hitMarkAdd(300, 300);
  EXPECT_EQ(hitMarks.size(), 64u);  // the 65th is dropped
  at(101501);
  hitMarkAdd(1, 1);
  EXPECT_EQ(hitMarks.size(), 1u);  // the old ones expired
}

TEST_F(SceneHelpersTest, Lookups) {
  PROF = {{"emotes", {"a", 3, "b"}}};
  EXPECT_EQ(myEmotes(), (std::vector<std::string>{"a", "b"}));
  PROF = json::array();
  EXPECT_TRUE(myEmotes().empty());

  EXPECT_EQ(myBossFi(), nullptr);
  bossMap.fi = {1, {{"pid", "x"}}, {{"pid", "me"}, {"n", 1}}, {{"pid", "me"}, {"n", 2}}};
  ASSERT_NE(myBossFi(), nullptr);
  EXPECT_EQ((*myBossFi())["n"], 1);
}

}  // namespace
}  // namespace zt

// Map object animations, footprints and trails, match pets and the stage stun.
#include "adventure/adventure.h"
#include "match/match.h"
#include "match/figure_fixture.h"

namespace zt {
namespace {

// Full red makes the red channel read back as the alpha: white drawn at alpha 105 over black reads
// 105.
const SDL_Color kWhite{255, 255, 255, 255};

class FloorEffectsTest : public FigureTest {
 protected:
  int red(int x, int y) { return int(pixel(x, y) >> 16 & 255); }
};

TEST_F(FloorEffectsTest, FxAnimRowsAndSteps) {
  const auto c = ramp(8);
  loadSheets({{"S/A", 4, 4, c}, {"S/B", 4, 4, c}});
  omapAnimLoaded = true;
  omapAnimDoc = {{"O/One", {{"Idle", "S/A", {{1, 1}}}, {"default", "S/B", {{2, 1}}}, {"Empty", "S/A", json::array()}}},
                 {"O/Two", {{"Idle", "S/A", {{3, 1}}}, {"Walk", "S/A", {{5, 1}}}}},
                 {"O/Steps", {{"Run", "S/A", {{4, 2}, {7, 3}}}}}};
  // Gives the ramp frame found at (101, 101), -1 when drawFxAnim reports that it drew nothing, and
  // -2 when it reports success but no ramp colour is there.
  auto frameAt = [&](const char* name, int index, uint32_t start, bool loop, bool* done) {
    clear();
    if (!drawFxAnim(name, index, start, loop, done, 100, 100)) return -1;
    for (int f = 0; f < 8; ++f)
      if (is(101, 101, c[size_t(f)])) return f;
    return -2;
  };
  // O/One has rows 0 to 2, so 3 is the first index out of range. The fallback row is found by name
  // in any case, here "default", and its frame 2 comes from S/B.
  EXPECT_EQ(frameAt("O/One", 3, 0, true, nullptr), 2);    // out of range: the "Default" row
  EXPECT_EQ(frameAt("O/One", -1, 0, true, nullptr), 2);
  EXPECT_EQ(frameAt("O/Two", 7, 0, true, nullptr), 3);    // no such row: row 0
  // A row that exists but has no steps doesn't fall back to the default row.
  EXPECT_EQ(frameAt("O/One", 2, 0, true, nullptr), -1);   // empty steps
  EXPECT_EQ(frameAt("O/None", 0, 0, true, nullptr), -1);  // no table
  bool done = false;
  // Steps of 2 and 3 ticks at 30 ms make 150 ms: frame 4 for 60 ms, then frame 7 for 90 ms. At 149
  // ms the last step still runs. At 150 ms a one-shot holds frame 7 and sets done, while a loop is
  // back on frame 4.
  EXPECT_EQ(frameAt("O/Steps", 0, 100000 - 149, false, &done), 7);
  EXPECT_FALSE(done);
  EXPECT_EQ(frameAt("O/Steps", 0, 100000 - 150, false, &done), 7);
  EXPECT_TRUE(done);
  EXPECT_EQ(frameAt("O/Steps", 0, 100000 - 150, true, nullptr), 4);
}

// A print loses 15 alpha for each whole 30 ms tick: 300 ms is 10 ticks, 255 - 150 = 105. At 509 ms
// it is still in tick 16, 255 - 240 = 15, and tick 17 at 510 ms brings it to 0.
TEST_F(FloorEffectsTest, FootprintsFade) {
  loadSheets({{"Blur/FloorEffect3_Down", 4, 4, {kWhite}}});
  W.looks["p1"] = {"BLUR:f_FloorEffect3"};
  Pl p;
  p.id = "p1";
  struct Case {
    uint32_t age;
    int alpha;
  } cases[] = {{300, 105}, {509, 15}, {510, 0}, {0, 255}};
  for (const Case& k : cases) {
    clear();
    trailMarks["p1"] = {{100, 100, "Down", 100000 - k.age, 0}};
    drawFloorEffects(p, 0, 0);
    EXPECT_NEAR(red(81, 121), k.alpha, 1) << k.age;  // pivot (x - 20, y + 20)
  }
  // The last case left a print of age 0, which would read 255, so the 0 below comes from the ghost
  // flag alone.
  p.ghost = true;  // nothing under a ghost
  clear();
  drawFloorEffects(p, 0, 0);
  EXPECT_EQ(red(81, 121), 0);
}

// The speed limit is inclusive: 200 draws the trail and 199 doesn't. The sheet is centred on its
// point, so the copy on the middle point covers x 145 to 154, and (150, 110) lies inside it.
TEST_F(FloorEffectsTest, TrailNeedsSpeed) {
  loadSheets({{"Character/C00-WalkRightLayerAdjust", 10, 20, {kWhite, kWhite}}});
  W.looks["p1"] = {"BLUR:x_Plain"};
  Pl p;
  p.id = "p1", p.cid = "C00", p.facing = "Right", p.moving = true, p.speed = 2;
  trailPoints["p1"] = {{100, 100, "Right"}, {150, 100, "Right"}, {200, 100, "Right"}};
  trailTicks["p1"] = 100000;  // f = 0: each copy stands on the older point
  struct Case {
    float mpx;
    bool drawn;
  } cases[] = {{200, true}, {199, false}};
  for (const Case& c : cases) {
    clear();
    p.mpx = c.mpx;
    drawFloorEffects(p, 0, 0);
    EXPECT_EQ(red(150, 110) > 0, c.drawn) << c.mpx;
  }
  clear();
  // Back to the speed that draws, so that only the moving flag can hide the trail.
  p.mpx = 200;
  p.moving = false;  // the short trail shows only while moving
  drawFloorEffects(p, 0, 0);
  EXPECT_EQ(red(150, 110), 0);
}

class MatchPetTest : public FloorEffectsTest {
 protected:
  // Gives the player pet 5 and sets it at (300, 300), apart from where its owner stands. Each
  // owner's pet gets the same spot, so the tests read one pixel, (300, 315), and must clear
  // between draws.
  Pl owner(const char* id) {
    W.looks[id] = {"PET:5"};
    PetFollow& pet = petByPid[id];
    pet.x = 300, pet.y = 300, pet.placed = true;
    Pl p;
    p.id = id;
    return p;
  }
};

TEST_F(MatchPetTest, GhostPetsShowOnlyForAllies) {
  loadSheets({{"Pet/5_Blink", 8, 8, {kWhite}}});
  Pl mine = owner("me");
  drawMatchPet(mine, 0, 0, 0);
  EXPECT_EQ(red(300, 315), 255);
  drawMatchPet(mine, 0, 0, 1);  // not its layer: nothing more
  clear();
  mine.ghost = true;
  drawMatchPet(mine, 0, 0, 0);
  EXPECT_NEAR(red(300, 315), 128, 1);
  clear();
  Pl enemy = owner("x");
  enemy.ghost = true;
  drawMatchPet(enemy, 0, 0, 0);
  EXPECT_EQ(red(300, 315), 0);
}

// Both sequences last 20 ticks, 600 ms, counted from resultAt. The farewell's last frame still
// shows at 599 ms. The white Blink sheet is loaded too, so black at 600 ms also proves that the
// pet doesn't go back to idling.
TEST_F(MatchPetTest, OutOnceAfterALossWinLoops) {
  loadSheets({{"Pet/5_Blink", 8, 8, {kWhite}},
              {"Pet/5_Out", 8, 8, {kWhite, kWhite}, {{"seq", {{0, 10}, {1, 10}}}}},
              {"Pet/5_Win", 8, 8, {kWhite, {100, 0, 0, 255}}, {{"seq", {{0, 10}, {1, 10}}}}}});
  Pl p = owner("me");
  W.over = true;
  resultAt = 100000;
  resultTextByPid["me"] = "lose";
  at(100599);
  drawMatchPet(p, 0, 0, 0);
  EXPECT_EQ(red(300, 315), 255);
  clear();
  at(100600);
  drawMatchPet(p, 0, 0, 0);
  EXPECT_EQ(red(300, 315), 0);  // gone once its farewell has played
  // The cheer runs 600 ms a round: 5 s in it is back on its first frame,
  // where a one-shot would hold its last.
  resultTextByPid["me"] = "win";
  at(105000);
  drawMatchPet(p, 0, 0, 0);
  EXPECT_EQ(red(300, 315), 255);
  clear();
  // 5300 mod 600 is 500 ms, past the first frame's 300 ms, so the second frame with red 100 shows.
  at(105300);
  drawMatchPet(p, 0, 0, 0);
  EXPECT_EQ(red(300, 315), 100);
}

// The stun counts from avAt: 1000 ms into 1500 it holds, and at exactly 1500 it is over.
TEST_F(FloorEffectsTest, StageStunLasts) {
  Pl p;
  p.id = "p1";
  bossMap.active = true;
  bossMap.stn["p1"] = 1500;
  bossMap.avAt = 100000 - 1000;
  EXPECT_TRUE(stunActive(p));
  bossMap.avAt = 100000 - 1500;
  EXPECT_FALSE(stunActive(p));
  bossMap.active = false;
  // No time has passed since avAt, so the stun would hold if the inactive stage didn't switch it
  // off.
  bossMap.avAt = 100000;
  EXPECT_FALSE(stunActive(p));
}

}  // namespace
}  // namespace zt

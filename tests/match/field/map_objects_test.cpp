// The map-object step at the end of the world pass: objects shake when a
// player steps onto them (not on his first frame of a match), breakables
// age out, and the ground watcher turns vanished nets into flashes and new
// webs into shots.
#include <gtest/gtest.h>

#include "match/match.h"
#include "match/match_support.h"

namespace zt {
namespace {

// Calls `mapObjectsStep` with hand-built globals and hand-picked ticks, then reads the result from
// those globals: animation rows, broken pieces, flashes, shots and speech. The step reacts to
// differences from its previous call, so a test that expects a shake, flash or shot first makes
// one call to learn the scene, then changes it and calls again. Calls 16 ms apart count as
// neighbouring frames; a gap of 30 s starts afresh.
class MapObjectsTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    W = World{};
    omapState = OmapState{};
    omapState.active = true;
    omapState.tileNames = {"O/Tile07/Herb01", "O/Tile07/Stone", "O/Tile07/Box"};
    omapAnimLoaded = true;
    // Row order matters: the tests expect index 1 for a sideways step and 2 for a vertical one.
    const nlohmann::json rows = nlohmann::json::parse(R"([["Idle","a",[[0,1]]],["ShakenHorz","a",[[0,1]]],["ShakenVert","a",[[0,1]]]])");
    omapAnimDoc = {{"O/Tile07/Herb01", rows}, {"O/Tile07/Stone", rows}, {"O/Tile07/Box", rows}};
  }
  static MapObject object(int type, char kind, int col, int row) {
    MapObject o;
    o.type = type, o.kind = kind, o.col = col, o.row = row, o.animRow = 0;
    return o;
  }
  // Moves one player with a fixed id, so the step sees a walk and not a newcomer. Adding 20
  // centres him in the 40 px cell: column 4 gives drawX 180.
  static void playerAt(int col, int row) {
    if (W.players.empty()) {
      Pl p;
      p.id = "p";
      W.players.push_back(p);
    }
    W.players[0].drawX = 40.f * col + 20;
    W.players[0].drawY = 40.f * row + 20;
  }
};

TEST_F(MapObjectsTest, StepOntoObjectsShakesByDirection) {
  // Three kinds share cell (4, 5), so a single step onto it tests them all.
  omapState.omapObjects = {object(0, 'P', 4, 5), object(1, 'S', 4, 5), object(2, 'B', 4, 5), object(0, 'P', 3, 6)};
  playerAt(3, 5);
  mapObjectsStep(100000);
  EXPECT_EQ(omapState.omapObjects[0].animRow, 0);
  playerAt(4, 5);
  mapObjectsStep(100016);
  EXPECT_EQ(omapState.omapObjects[0].animRow, 1) << "from the left: ShakenHorz";
  EXPECT_FALSE(omapState.omapObjects[0].animLoop);
  EXPECT_EQ(omapState.omapObjects[0].animAt, 100016u);
  EXPECT_EQ(omapState.omapObjects[1].animRow, 1) << "an S object shakes too";
  EXPECT_EQ(omapState.omapObjects[2].animRow, 0) << "a B object never";
  // Going back to (3, 5) first makes the next move purely downward; from (4, 5) it would be
  // diagonal.
  playerAt(3, 5);
  mapObjectsStep(100032);
  playerAt(3, 6);
  mapObjectsStep(100048);
  EXPECT_EQ(omapState.omapObjects[3].animRow, 2) << "from above: ShakenVert";
  EXPECT_STREQ(objShakeSound("O/Tile07/Herb01"), "Obj_Herb");
  // The name holds both words, and Tent wins over Herb.
  EXPECT_STREQ(objShakeSound("O/Tile09/TentHerb"), "Obj_Tent");
  EXPECT_STREQ(objShakeSound("O/MonS2_Pass03"), "Obj_Herb");
  EXPECT_EQ(objShakeSound("O/Tile07/Stone"), nullptr);
}

TEST_F(MapObjectsTest, FirstFrameOfAMatchShakesNothing) {
  omapState.omapObjects = {object(0, 'P', 4, 5)};
  playerAt(3, 5);
  mapObjectsStep(100000);
  // The next match: the same player starts elsewhere, seconds later.
  playerAt(4, 5);
  // The same move shakes the object when 16 ms apart; here the 30,000 ms gap suppresses it.
  mapObjectsStep(130000);
  EXPECT_EQ(omapState.omapObjects[0].animRow, 0);
  playerAt(3, 5);
  mapObjectsStep(130016);
  playerAt(4, 5);
  mapObjectsStep(130032);
  EXPECT_EQ(omapState.omapObjects[0].animRow, 1);
}

TEST_F(MapObjectsTest, BreakablesLeaveWhenDoneOrOld) {
  // At tick 100000, "b" is 4000 ms old and "c" is flagged done at 1000 ms, so both go; "a" at 0 ms
  // and "d" at 500 ms stay, in order.
  brokenAnims = {{"a", 1, 1, 100000, false}, {"b", 1, 1, 96000, false}, {"c", 1, 1, 99000, true}, {"d", 2, 2, 99500, false}};
  mapObjectsStep(100000);
  ASSERT_EQ(brokenAnims.size(), 2u);
  EXPECT_EQ(brokenAnims[0].sheet, "a");
  EXPECT_EQ(brokenAnims[1].sheet, "d");
}

TEST_F(MapObjectsTest, NetsFlashWhenTheyGoWebsAreShot) {
  Pl owner;
  owner.id = "o";
  owner.drawX = 100, owner.drawY = 100;
  W.players = {owner};
  W.traps = {{2, 3, "net", "", ""}, {2, 3, "net", "", ""}};
  mapObjectsStep(100000);
  W.traps.clear();
  mapObjectsStep(100016);
  ASSERT_EQ(trapFlashes.size(), 1u) << "two nets on one cell leave one flash";
  EXPECT_EQ(trapFlashes[0].col, 2);
  EXPECT_EQ(trapFlashes[0].row, 3);
  W.traps = {{5, 6, "web", "o", ""}, {5, 6, "web", "o", ""}, {7, 7, "web", "ghost", ""}};
  mapObjectsStep(100032);
  ASSERT_EQ(webShots.size(), 2u) << "two new webs on one cell make two shots";
  // The shot runs from the owner's (100 - 20, 100 + 19) to the cell's (5 * 40, 6 * 40 + 39).
  EXPECT_FLOAT_EQ(webShots[0].x0, 80);
  EXPECT_FLOAT_EQ(webShots[0].y0, 119);
  EXPECT_FLOAT_EQ(webShots[0].x1, 200);
  EXPECT_FLOAT_EQ(webShots[0].y1, 279);
  EXPECT_EQ(petSpeech.count("ghost"), 1u) << "an owner out of sight still speaks";
  mapObjectsStep(100048);
  EXPECT_EQ(webShots.size(), 2u) << "a web seen before is not new";
  W.traps = {{1, 1, "trap", "", ""}};
  mapObjectsStep(100064);
  W.traps.clear();
  W.over = true;
  mapObjectsStep(100080);
  // The one flash is still the net's from earlier.
  EXPECT_EQ(trapFlashes.size(), 1u) << "no flash once the match is over";
}

TEST_F(MapObjectsTest, FirstRunAfterAPauseOnlyLearns) {
  // The web is there from the first call, and its owner is present, so only the missing history
  // explains the silence.
  W.traps = {{5, 6, "web", "o", ""}};
  Pl owner;
  owner.id = "o";
  W.players = {owner};
  mapObjectsStep(100000);
  EXPECT_TRUE(webShots.empty());
  EXPECT_TRUE(petSpeech.empty());
}

}  // namespace
}  // namespace zt

// The collision and fire tests the local prediction moves by: the box's
// cells, rounding of steps, bombs under and ahead of the player, walls the
// box already touches, one-way walls, fire cells and their ageing.
#include <gtest/gtest.h>

#include "match/match.h"
#include "match/match_support.h"

namespace {

class Collide : public zt::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    W.grid.assign(13, std::vector<int32_t>(15, 0));
  }
  static void at(float x, float y) {
    pred.x = x;
    pred.y = y;
  }
  static Bomb bombOn(int c, int r) {
    Bomb b;
    b.col = c;
    b.row = r;
    b.id = 1;
    return b;
  }
  static Blast fire(int c, int r, float t) {
    Blast b;
    b.col = c;
    b.row = r;
    b.t = t;
    return b;
  }
};

TEST_F(Collide, TheBoxCoversCellsInsetByAHundredth) {
  // At x 60 the box spans 40-80: column 1 only; at 60.1 it reaches into column 2.
  EXPECT_TRUE(boxOverlapsCell(1, 1, 60, 60));
  EXPECT_FALSE(boxOverlapsCell(2, 1, 60, 60));
  EXPECT_FALSE(boxOverlapsCell(0, 1, 60, 60));
  EXPECT_TRUE(boxOverlapsCell(1, 1, 60.1f, 60));
  EXPECT_TRUE(boxOverlapsCell(2, 1, 60.1f, 60));
}

TEST_F(Collide, StepsAreRoundedToATenth) {
  at(60, 60);
  EXPECT_TRUE(tryMove(0.04f, 0));
  EXPECT_FLOAT_EQ(pred.x, 60.0f);
  EXPECT_TRUE(tryMove(0.05f, 0));
  EXPECT_FLOAT_EQ(pred.x, 60.1f);
  EXPECT_TRUE(tryMove(-0.2f, -0.06f));
  EXPECT_FLOAT_EQ(pred.x, 59.9f);
  EXPECT_FLOAT_EQ(pred.y, 59.9f);
}

TEST_F(Collide, ABombUnderThePlayerLetsItOffButNotBack) {
  W.bombs = {bombOn(1, 1)};
  at(60, 60);
  ASSERT_TRUE(tryMove(0, 40));  // down into (1, 2): off the bomb
  EXPECT_FLOAT_EQ(pred.y, 100.0f);
  EXPECT_FALSE(tryMove(0, -1));  // the box would enter the bomb's cell again
  EXPECT_FLOAT_EQ(pred.y, 100.0f);
  // Half off: the box still overlaps the cell, so only the centre is tested.
  at(60, 60);
  ASSERT_TRUE(tryMove(0, 20));
  EXPECT_TRUE(tryMove(0, -4));  // the centre has not left the cell yet
  EXPECT_TRUE(tryMove(0, 10));  // now it has (y 86)
  EXPECT_FALSE(tryMove(0, -20));  // and may not walk back onto it
  // A bomb ahead stops the box; the pass set lets a hedgehog through.
  at(60, 20);
  W.bombs = {bombOn(1, 1)};
  EXPECT_FALSE(tryMove(0, 1));
  pred.passCells.insert({1, 1});
  EXPECT_TRUE(tryMove(0, 1));
}

TEST_F(Collide, AWallTheBoxTouchesMayBeLeftButNotEnteredDeeper) {
  W.grid[1][2] = 1;
  at(65, 60);  // 5 px into column 2
  EXPECT_FALSE(tryMove(1, 0));  // deeper
  EXPECT_TRUE(tryMove(0, 3));   // along the wall: the overlap shrinks
  EXPECT_TRUE(tryMove(-1, 0));  // away
  EXPECT_FLOAT_EQ(pred.x, 64.0f);
}

TEST_F(Collide, TheMapEdgeAndPendingTargetsBlock) {
  at(20, 20);
  EXPECT_FALSE(tryMove(-1, 0));
  EXPECT_FALSE(tryMove(0, -0.1f));
  pendingBombs = {{1, 0, 0, 1, 0, 0}};
  EXPECT_FALSE(tryMove(1, 0));
  EXPECT_TRUE(cellBlocked(1, 0, 1, 0));
  EXPECT_TRUE(bombAt(1, 0));
  EXPECT_TRUE(bombOrPendingAt(1, 0));
  EXPECT_TRUE(cellBlocked(-1, 0, -1, 0));
  EXPECT_FALSE(cellBlocked(0, 1, 0, 1));
}

TEST_F(Collide, AKickedBombCountsAtItsTarget) {
  Bomb b = bombOn(3, 3);
  b.hasPx = true;
  b.kc = 5;
  b.kr = 3;
  W.bombs = {b};
  EXPECT_TRUE(bombAt(5, 3));
  EXPECT_FALSE(bombAt(3, 3));
  EXPECT_TRUE(bombOrPendingAt(3, 3));  // by its own cell
  EXPECT_TRUE(cellBlocked(5, 3, 1, 0));
  EXPECT_FALSE(cellBlocked(3, 3, 1, 0));
}

TEST_F(Collide, OneWayWallsByTheirWalkingMask) {
  omapState.edgeMap[{2, 2}] = {0b0101, 0b1111, 0, 0, 0};  // left and right open
  at(60, 100);  // in (1, 2), walking right into (2, 2)
  EXPECT_TRUE(tryMove(10, 0));
  at(100, 60);  // above (2, 2), walking down
  EXPECT_FALSE(tryMove(0, 10));
  EXPECT_FALSE(cellBlocked(2, 2, 1, 0));
  EXPECT_FALSE(cellBlocked(2, 2, -1, 0));
  EXPECT_TRUE(cellBlocked(2, 2, 0, 1));
  EXPECT_TRUE(cellBlocked(2, 2, 0, -1));
  EXPECT_TRUE(canPassEdge(1, 2, 2, 2, 0));
  EXPECT_FALSE(canPassEdge(2, 1, 2, 2, 0));
  EXPECT_TRUE(canPassEdge(2, 1, 2, 2, 1));  // the shot layer is open
  EXPECT_EQ(edgeAt(3, 3), nullptr);
  omapState.edgeMap.clear();
  EXPECT_TRUE(canPassEdge(2, 1, 2, 2, 0));
}

TEST_F(Collide, FireCountsByCoveredAreaOfLiveCells) {
  // The 32 x 15 rectangle at (60, 60) lies inside cell (1, 1): 480 px².
  W.blasts = {fire(1, 1, 0.3f)};
  EXPECT_TRUE(fireHitTest(60, 60));
  W.blasts = {fire(1, 1, 0.25f)};
  EXPECT_FALSE(fireHitTest(60, 60));
  Blast harmless = fire(1, 1, 0.3f);
  harmless.nt = true;
  W.blasts = {harmless};
  EXPECT_FALSE(fireHitTest(60, 60));
  // 20 px of the rectangle in a fire cell: 20 x 15 = 300 px², below 316; a
  // second listing of the cell does not count twice.
  W.blasts = {fire(2, 1, 0.3f), fire(2, 1, 0.3f)};
  EXPECT_FALSE(fireHitTest(84, 60));
  EXPECT_TRUE(fireHitTest(86, 60));  // 22 x 15 = 330
  // The seal mode's boss has the big rectangle (up and right) and threshold.
  W.blasts = {fire(3, 0, 0.3f)};
  EXPECT_FALSE(fireHitTest(60, 60));
  bossSeal.active = true;
  bossSeal.sid = "me";
  EXPECT_TRUE(fireHitTest(60, 60));  // 38 x 39 px² of cell (3, 0)
}

TEST_F(Collide, FireCellsAgeAndGoBelowAQuarterSecondPast) {
  W.blasts = {fire(1, 1, 0.0f), fire(2, 1, -0.01f), fire(3, 1, 0.5f)};
  blastsTick(0.25f);
  ASSERT_EQ(W.blasts.size(), 2u);  // -0.25 stays, -0.26 goes
  EXPECT_EQ(W.blasts[0].col, 1);
  EXPECT_EQ(W.blasts[1].col, 3);
  EXPECT_FLOAT_EQ(W.blasts[1].t, 0.25f);
}

}  // namespace

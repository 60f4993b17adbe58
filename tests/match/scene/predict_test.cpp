// The local player's prediction: how far a frame walks, the snap to a
// wall's boundary, the corner slide, the one fire freeze per stay, the
// server taking over for traps and jumps, tank shots left pending, and the
// slide of a kicked bomb at any frame rate.
#include <gtest/gtest.h>

#include "match/match.h"
#include "match/match_support.h"

namespace {

class Predict : public zt::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    W.grid.assign(13, std::vector<int32_t>(15, 0));
    Pl me;
    me.id = "me";
    me.speed = 2;
    me.x = 20;
    me.y = 20;
    W.players = {me};
  }
  static Pl& me() { return W.players.front(); }
  // The player standing at (x, y) on the server and in the prediction.
  static void place(float x, float y) {
    me().x = x;
    me().y = y;
    pred = Prediction{};
    pred.active = true;
    pred.x = x;
    pred.y = y;
  }
  static void walk(int dx, int dy, float dt, int frames = 1) {
    inDx = dx;
    inDy = dy;
    for (int i = 0; i < frames; ++i) predictStep(me(), dt);
  }
  static Blast fire(int c, int r) {
    Blast b;
    b.col = c;
    b.row = r;
    b.t = 0.3f;
    return b;
  }
};

TEST_F(Predict, ALongFrameWalksNoFurtherThanATenthOfASecond) {
  place(20, 20);
  walk(1, 0, 0.5f);
  const float longFrame = pred.x;
  place(20, 20);
  walk(1, 0, 0.1f);
  EXPECT_FLOAT_EQ(longFrame, pred.x);
  EXPECT_NEAR(pred.x, 26.6f, 0.05f);  // 6.67 px in two steps, each rounded
  EXPECT_TRUE(me().moving);
  EXPECT_EQ(me().facing, "Right");
  EXPECT_FLOAT_EQ(me().drawX, pred.x);
  // Trapped: 16.67 px/s whatever the ride.
  place(20, 20);
  me().trapped = true;
  me().ride = "redturtle";
  pred.trapSnapped = true;
  walk(1, 0, 0.06f);
  EXPECT_NEAR(pred.x, 21.0f, 0.05f);
}

TEST_F(Predict, WalkingIntoAWallStopsExactlyAtTheBoundary) {
  W.grid[0][2] = 1;
  place(59.5f, 20);
  walk(1, 0, 0.1f);
  EXPECT_FLOAT_EQ(pred.x, 60.0f);
  walk(1, 0, 0.1f, 3);
  EXPECT_FLOAT_EQ(pred.x, 60.0f);
  // Moving back, the same: flush with the wall at x 20 + 40.
  W.grid[0][2] = 0;
  W.grid[0][0] = 1;
  place(60.4f, 20);
  walk(-1, 0, 0.1f);
  EXPECT_FLOAT_EQ(pred.x, 60.0f);
}

TEST_F(Predict, ABoxOffTheLaneSlidesRoundTheCornerFromSixPixels) {
  W.grid[0][1] = 1;  // walking up: the left cell ahead is a wall, the right one free
  place(90, 60);     // the box's left edge 30 px into column 1
  walk(0, -1, 0.1f);
  EXPECT_GT(pred.x, 90.0f);
  EXPECT_FLOAT_EQ(pred.y, 60.0f);
  walk(0, -1, 0.1f, 3);
  EXPECT_FLOAT_EQ(pred.x, 100.0f);  // on the lane, then up it
  EXPECT_LT(pred.y, 60.0f);
  place(64, 60);  // 4 px in: too little to slide
  walk(0, -1, 0.1f, 2);
  EXPECT_FLOAT_EQ(pred.x, 64.0f);
  EXPECT_FLOAT_EQ(pred.y, 60.0f);
  // Moving sideways the upper cell decides: blocked above, free below.
  W.grid.assign(13, std::vector<int32_t>(15, 0));
  W.grid[1][2] = 1;
  place(60, 70);  // box top 10 px into row 1; ahead (2, 1) wall, (2, 2) free
  walk(1, 0, 0.1f);
  EXPECT_GT(pred.y, 70.0f);
  EXPECT_FLOAT_EQ(pred.x, 60.0f);
}

TEST_F(Predict, ABombInTheFreeCellStopsTheSlideUnlessPassable) {
  W.grid[0][1] = 1;
  Bomb b;
  b.id = 5;
  b.col = 2;
  b.row = 0;
  W.bombs = {b};
  place(90, 60);
  walk(0, -1, 0.1f);
  EXPECT_FLOAT_EQ(pred.x, 90.0f);  // both cells ahead are blocked
  // A hedgehog walks through bombs: they are in its pass set.
  me().hg = true;
  place(90, 60);
  walk(0, -1, 0.1f);
  EXPECT_GT(pred.x, 90.0f);
}

TEST_F(Predict, FireFreezesOnceForFourHundredFiftyMilliseconds) {
  serverTs = 0;  // a state has arrived
  W.blasts = {fire(0, 0), fire(1, 0), fire(2, 0), fire(3, 0)};
  place(20, 20);
  at(100000);
  walk(1, 0, 0.016f);
  EXPECT_FLOAT_EQ(pred.x, 20.0f);
  EXPECT_NE(pred.fireFreezeTicks, 0u);
  at(100450);
  walk(1, 0, 0.016f);
  EXPECT_FLOAT_EQ(pred.x, 20.0f);
  at(100451);
  walk(1, 0, 0.016f);
  EXPECT_GT(pred.x, 20.0f);
  EXPECT_TRUE(pred.fireFreezeDone);
  at(100500);
  const float x = pred.x;
  walk(1, 0, 0.016f);
  EXPECT_GT(pred.x, x);  // still in the fire: no second freeze
  // Out of the fire and back in: it freezes again.
  W.blasts.clear();
  walk(1, 0, 0.016f);
  EXPECT_FALSE(pred.fireFreezeDone);
  W.blasts = {fire(0, 0), fire(1, 0), fire(2, 0), fire(3, 0)};
  at(101000);
  const float before = pred.x;
  walk(1, 0, 0.016f);
  EXPECT_FLOAT_EQ(pred.x, before);
  // A shield, or no state yet, never freezes.
  pred.fireFreezeTicks = 0;
  pred.fireFreezeDone = false;
  me().shield = true;
  walk(1, 0, 0.016f);
  EXPECT_GT(pred.x, before);
}

TEST_F(Predict, TheServerDecidesTrapsJumpsAndDeath) {
  place(20, 20);
  pred.x = 30;  // the prediction ran 10 px ahead
  posFix = {{1, 30, 20}};
  moveSamples = {{1, 30, 20}};
  me().trapped = true;
  walk(1, 0, 0.016f);
  EXPECT_FLOAT_EQ(pred.x, 20.3f);  // snapped, then 16.67 px/s
  EXPECT_TRUE(pred.trapSnapped);
  EXPECT_EQ(trapSnapCount, 1u);
  EXPECT_FLOAT_EQ(trapSnapMax, 10.0f);
  // Jumping: eased towards the server, then re-based once on landing.
  me().trapped = false;
  me().jump = 0.5f;
  me().x = 120;
  place(20, 20);
  me().x = 120;
  me().jump = 0.5f;
  walk(0, 0, 0.016f);
  EXPECT_TRUE(pred.resync);
  EXPECT_NEAR(pred.x, 20 + 100 * 0.288f, 0.01f);
  EXPECT_TRUE(moveSamples.empty());
  me().jump = 0;
  walk(0, 0, 0.016f);
  EXPECT_FALSE(pred.resync);
  EXPECT_FLOAT_EQ(pred.x, 120.0f);
  // Dead: the prediction copies the server and sends nothing.
  netSentLog.clear();
  me().dead = true;
  me().x = 200;
  forcePos = true;
  walk(1, 0, 0.016f);
  EXPECT_FLOAT_EQ(pred.x, 200.0f);
  EXPECT_TRUE(netSentLog.empty());
}

TEST_F(Predict, PendingTankShotsStayOnlyWhileTheTankRides) {
  place(20, 20);
  me().ride = "tank";
  pendingBombs = {{5, 0, 100000 + 500, 3, 0, 0}};
  ackSeq = 1;
  walk(0, 0, 0.016f);
  EXPECT_EQ(pendingBombs.size(), 1u);
  ackSeq = 3;  // acknowledged, and no moving bomb between
  walk(0, 0, 0.016f);
  EXPECT_TRUE(pendingBombs.empty());
  pendingBombs = {{5, 0, 100000 + 500, 3, 0, 0}};
  ackSeq = 0;
  me().ride.clear();  // off the tank: dropped on the next frame
  walk(0, 0, 0.016f);
  EXPECT_TRUE(pendingBombs.empty());
}

TEST_F(Predict, ASlipMovesWithoutTurningUntilItHitsSomething) {
  W.grid[0][3] = 1;
  place(20, 20);
  me().facing = "Down";
  me().slipCol = 1;
  walk(0, 0, 0.03f);
  EXPECT_NEAR(pred.x, 30.0f, 0.15f);  // 333.33 px/s
  EXPECT_EQ(me().facing, "Down");
  walk(0, 0, 0.1f, 3);
  EXPECT_LE(pred.x, 100.0f);
  EXPECT_GT(pred.x, 96.0f);
  EXPECT_TRUE(slipDone);
  EXPECT_FALSE(me().moving);
  me().slipCol = 0;
  walk(0, 0, 0.016f);
  EXPECT_FALSE(slipDone);
}

TEST_F(Predict, AKickedBombTakesTheSamePathAtAnyFrameRate) {
  // Compare the slide at the moments both rates share: every 1/6 s.
  for (int k = 1; k <= 3; ++k) {
    float ax = 100, ay = 20, bx = 100, by = 20;
    kickSlide(ax, ay, 580, 20, k * 5 * (1.0 / 30));
    kickSlide(bx, by, 580, 20, k * 24 * (1.0 / 144));
    EXPECT_NEAR(ax, bx, 0.001f) << k;
    EXPECT_FLOAT_EQ(ay, 20.0f);
  }
  float x = 100, y = 20;
  kickSlide(x, y, 700, 20, 0.03);
  EXPECT_FLOAT_EQ(x, 140.0f);  // beyond 520 px: 40 px a slice
  x = 100;
  kickSlide(x, y, 580, 20, 0.03);
  EXPECT_FLOAT_EQ(x, 160.0f);  // 480 px: an eighth of it, rounded up
  x = 100;
  kickSlide(x, y, 110, 20, 5.0);
  EXPECT_FLOAT_EQ(x, 110.0f);  // never past the target, however long
  x = 100;
  kickSlide(x, y, 580, 20, -1);
  EXPECT_FLOAT_EQ(x, 100.0f);
}

}  // namespace

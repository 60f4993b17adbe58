// The correction of the local prediction by the server, the position
// histories other players are drawn from, and the server's position fixes.
#include <gtest/gtest.h>

#include <cmath>

#include "match/match_support.h"

namespace {

using zt::MatchTest;

class Reconcile : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    ping = 0.08;
    pred.active = true;
  }
  // The local player at (x, y), with "aq" when given.
  static void own(float x, float y, json aq = json()) {
    json p = {{"id", "me"}, {"x", x}, {"y", y}};
    if (!aq.is_null()) p["aq"] = aq;
    state({{"players", {p}}});
  }
};

TEST_F(Reconcile, AnAcknowledgedSampleIsComparedAndKept) {
  struct Case {
    float off;
    float wantShift;
  };
  const Case cases[] = {{1.5f, 0}, {-1.5f, 0}, {1.6f, 1.6f}, {-3, -3}};
  for (const Case& c : cases) {
    moveSamples = {{55, 90, 90}, {56, 95, 100}, {57, 100, 100}, {58, 105, 100}};
    pred.x = 110;
    pred.y = 100;
    pred.offX = pred.offY = 0;
    own(100 + c.off, 100, 57);
    EXPECT_EQ(ackSeq, 57);
    ASSERT_EQ(moveSamples.size(), 2u);
    EXPECT_EQ(moveSamples.front().seq, 57);
    EXPECT_FLOAT_EQ(pred.x, 110 + c.wantShift) << c.off;
    EXPECT_FLOAT_EQ(moveSamples[1].x, 105 + c.wantShift) << c.off;
    // The drawn position does not jump: the offset takes the change.
    EXPECT_FLOAT_EQ(pred.x + pred.offX, 110) << c.off;
  }
}

TEST_F(Reconcile, AnAcknowledgementWithoutItsSampleOrOfTheWrongTypeChangesNothing) {
  moveSamples = {{60, 0, 0}};
  pred.x = 110;
  own(100, 100, 57);  // the matching sample is already gone
  EXPECT_EQ(pred.x, 110);
  EXPECT_EQ(moveSamples.size(), 1u);
  own(100, 100, 2.5);
  EXPECT_EQ(ackSeq, 57);
  EXPECT_EQ(pred.x, 110);
  // A dead or jumping player is left to the prediction step.
  json p = {{"id", "me"}, {"x", 100.0}, {"y", 100.0}, {"aq", 60}, {"jump", 0.2}};
  state({{"players", {p}}});
  EXPECT_EQ(ackSeq, 57);
}

TEST_F(Reconcile, WithoutAcknowledgementTheErrorIsSharedBySize) {
  struct Case {
    float dist;
    float wantX;  // where the prediction ends
  };
  // The prediction stood at 100 a round trip ago and has not moved since.
  const Case cases[] = {{20, 110}, {10, 101.5f}, {2, 100}, {60, 160}, {-14, 100 - 14 * 0.15f}};
  for (const Case& c : cases) {
    pred.x = 100;
    pred.y = 50;
    posFix.clear();
    for (int k = 0; k < 5; ++k) posFix.push_back({99.7 + k * 0.05, 100, 50});
    own(100 + c.dist, 50);
    EXPECT_FLOAT_EQ(pred.x, c.wantX) << c.dist;
    if (std::fabs(c.dist) > 48) {
      EXPECT_TRUE(posFix.empty());
    } else {
      EXPECT_FLOAT_EQ(posFix.back().x, c.wantX) << c.dist;
    }
  }
  // A server position within 4 px of a recent own position is right.
  pred.x = 130;
  posFix = {{99.7, 100, 50}, {99.8, 130, 50}};
  own(103.9f, 50);
  EXPECT_EQ(pred.x, 130);
  // With no own position of that moment there is nothing to compare.
  posFix = {{99.99, 100, 50}, {100.0, 100, 50}};
  own(120, 50);
  EXPECT_EQ(pred.x, 130);
  // The frame decoder's "aq": null means none was sent.
  posFix = {{99.7, 100, 50}, {99.8, 100, 50}};
  pred.x = 100;
  json p = {{"id", "me"}, {"x", 120.0}, {"y", 50.0}, {"aq", nullptr}};
  state({{"players", {p}}});
  EXPECT_FLOAT_EQ(pred.x, 110);
}

TEST_F(Reconcile, AFixThatPilesUpTheOffsetBeyond90PxJumps) {
  pred.x = 100;
  pred.offX = -50;
  posFixApply(30, 0);
  EXPECT_EQ(pred.offX, -80);
  posFixApply(20, 0);
  EXPECT_EQ(pred.x, 150);
  EXPECT_EQ(pred.offX, 0);
  EXPECT_EQ(pred.offY, 0);
}

TEST_F(Reconcile, HistoriesInterpolateAndExtrapolateBriefly) {
  posHistPush("pa", {10.0, 100, 0, 0});
  posHistPush("pa", {10.1, 110, 0, 0});
  float x = 0, y = 0, z = 0;
  struct Case {
    double t;
    float wantX;
  };
  const Case cases[] = {{9.0, 100}, {10.05, 105}, {10.15, 115}, {10.3, 115}};
  for (const Case& c : cases) {
    ASSERT_TRUE(posHistAt("pa", c.t, x, y, z));
    EXPECT_NEAR(x, c.wantX, 1e-3) << c.t;
  }
  // A step of 40 px is a teleport: no extrapolation.
  posHistPush("pb", {10.0, 100, 0, 0});
  posHistPush("pb", {10.1, 140, 0, 0});
  ASSERT_TRUE(posHistAt("pb", 10.15, x, y, z));
  EXPECT_EQ(x, 140);
  EXPECT_FALSE(posHistAt("pc", 10, x, y, z));
  // A sample not later than the last is ignored; 1.5 s of history is kept.
  posHistPush("pa", {10.1, 500, 0, 0});
  EXPECT_EQ(posHist["pa"].size(), 2u);
  posHistPush("pa", {11.7, 120, 0, 0});
  EXPECT_EQ(posHist["pa"].size(), 2u);
  EXPECT_EQ(posHist["pa"].front().t, 10.1);
}

TEST_F(Reconcile, AStillPlayerEntersTheHistoryFromHisThirdStillState) {
  posHistPush("pa", {1.0, 5, 5, 0});
  posHistPush("pa", {1.1, 5.01f, 5, 0});  // held back
  posHistPush("pa", {1.2, 5, 5, 0});      // dropped
  EXPECT_EQ(posHist["pa"].size(), 1u);
  posHistPush("pa", {1.3, 5, 5, 0});  // the held sample and itself
  ASSERT_EQ(posHist["pa"].size(), 3u);
  EXPECT_EQ(posHist["pa"][1].t, 1.1);
  posHistPush("pa", {1.4, 5, 5, 0});
  EXPECT_EQ(posHist["pa"].size(), 4u);
  // Bombs keep every sample.
  posHistPush("b1", {1.0, 5, 5, 0});
  posHistPush("b1", {1.1, 5, 5, 0});
  EXPECT_EQ(posHist["b1"].size(), 2u);
}

TEST_F(Reconcile, PositionFixesApplyOnceInOrder) {
  pred.x = 10;
  pred.y = 20;
  moveSamples = {{1, 0, 0}};
  posFix = {{1, 0, 0}};
  handle({{"t", "pfix"}, {"f", 3}, {"x", 40.0}});
  EXPECT_EQ(fixNo, 3);
  EXPECT_EQ(pfixCount, 1u);
  EXPECT_TRUE(forcePos);
  EXPECT_EQ(pred.x, 40);
  EXPECT_EQ(pred.y, 20);  // no "y": kept
  EXPECT_EQ(pred.offX, -30);
  EXPECT_TRUE(moveSamples.empty());
  EXPECT_TRUE(posFix.empty());

  forcePos = false;
  handle({{"t", "pfix"}, {"f", 3}, {"x", 80.0}, {"y", 80.0}});
  EXPECT_EQ(pred.x, 40);
  EXPECT_FALSE(forcePos);
  // Without prediction only the number is taken.
  pred.active = false;
  handle({{"t", "pfix"}, {"f", 4}, {"x", 80.0}});
  EXPECT_EQ(fixNo, 4);
  EXPECT_EQ(pred.x, 40);
  EXPECT_EQ(pfixCount, 1u);
}

TEST_F(Reconcile, TheClockKeepsTheSmallestOffsetOfFourSeconds) {
  at(100000);
  state({{"ts", 99.0}});  // offset 1.0
  at(101000);
  state({{"ts", 100.5}});  // 0.5
  at(102000);
  state({{"ts", 101.2}});  // 0.8
  EXPECT_NEAR(clockOffset, 0.5, 1e-9);
  at(104600);
  state({{"ts", 103.0}});  // 1.6; the sample of 100 s is dropped
  EXPECT_EQ(clockSamples.size(), 3u);
  EXPECT_NEAR(clockOffset, 0.5, 1e-9);
  at(105200);
  state({{"ts", 103.5}});
  EXPECT_NEAR(clockOffset, 0.8, 1e-9);

  predBuffersReset();
  EXPECT_FALSE(interpOn);
  EXPECT_TRUE(clockSamples.empty());
  EXPECT_TRUE(posHist.empty());
  EXPECT_EQ(fixNo, 0);
}

}  // namespace

// The match camera: a map as large as the view stays put, a narrow one is
// centred, a dead player watches his spot for two seconds and the follow
// glide locks onto its target; the shake table; frame-time spikes.
#include <gtest/gtest.h>

#include <cmath>

#include "match/match.h"
#include "match/match_support.h"

namespace zt {
namespace {

class WorldCameraTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    W = World{};
    gridW = 15, gridH = 13;
    rpgStage = monS2Stage = false;
  }
  static void grid(int cols, int rows) {
    W.grid.assign(static_cast<size_t>(rows), std::vector<int32_t>(static_cast<size_t>(cols), 0));
  }
  static Pl player(const std::string& id, float x, float y) {
    Pl p;
    p.id = id;
    p.x = p.drawX = x;
    p.y = p.drawY = y;
    return p;
  }
};

// Player me is dead and a living b could be followed, yet mode stays 0: on a map with nowhere to
// scroll the camera starts neither the watch nor the follow.
TEST_F(WorldCameraTest, MapAsLargeAsTheViewNeitherScrollsNorSpectates) {
  grid(15, 13);
  Pl me = player("me", 580, 500);
  me.alive = false;
  W.players = {me, player("b", 20, 20)};
  at(100000);
  matchCamera();
  EXPECT_FALSE(worldView.larger);
  EXPECT_EQ(matchCam.roundX, 0);
  EXPECT_EQ(matchCam.roundY, 0);
  EXPECT_EQ(matchCam.mode, 0);
  EXPECT_EQ(worldOrigin.x, 20);
  EXPECT_EQ(worldOrigin.y, 41);
  EXPECT_EQ(worldView.c0, 0);
  EXPECT_EQ(worldView.c1, 15);
  EXPECT_EQ(worldView.r1, 13);
  // On a normal map at the top, heads on the first row may rise above it.
  EXPECT_EQ(worldView.charClip.y, 25);
  // The clip starts 16 px above the field's top at 41 and ends at its bottom: 25 + 536 = 561 = 41
  // + 520.
  EXPECT_EQ(worldView.charClip.h, 536);
}

TEST_F(WorldCameraTest, NarrowMapIsCentred) {
  grid(10, 13);
  W.players = {player("me", 20, 20)};
  matchCamera();
  // Ten columns are 400 px in a 600 px view, so the scroll is (400 - 600) / 2 = -100 and the
  // origin moves right from 20 to 120.
  EXPECT_EQ(matchCam.roundX, -100);
  EXPECT_EQ(worldOrigin.x, 120);
}

TEST_F(WorldCameraTest, DeadPlayerWatchesHisSpotThenGlidesAndLocks) {
  grid(40, 13);
  Pl me = player("me", 300, 260);
  me.alive = false;
  W.players = {me, player("b", 1200, 260)};
  uint32_t t = 100000;
  at(t);
  matchCamera();
  EXPECT_EQ(matchCam.mode, 3);
  EXPECT_EQ(matchCam.camX, 300);
  at(t += 1990);
  matchCamera();
  EXPECT_EQ(matchCam.camX, 300) << "still on the spot before 2 s";
  at(t += 20);
  matchCamera();
  EXPECT_EQ(matchCam.mode, 1);
  EXPECT_EQ(matchCam.followId, "b");
  EXPECT_TRUE(matchCam.catchUp);
  float last = matchCam.camX;
  int frames = 0;
  // The cap of 2000 frames turns a glide that never locks into a failed assert below instead of an
  // endless loop.
  while (matchCam.catchUp && frames < 2000) {
    at(t += 16);
    matchCamera();
    ++frames;
    if (matchCam.catchUp) {
      EXPECT_GE(matchCam.camX, last);
      EXPECT_GE(1200 - matchCam.camX, 1.5f) << "the glide locks once within 1.5 px";
      last = matchCam.camX;
    }
  }
  ASSERT_FALSE(matchCam.catchUp);
  EXPECT_EQ(matchCam.camX, 1200);
  // Locked on x 1200, the view starts half its width further left: 1200 - 300 = 900, within the
  // 1000 px that a 1600 px map can scroll.
  EXPECT_EQ(matchCam.roundX, 900);
}

TEST_F(WorldCameraTest, FrameTimeSpikeMovesTheGlideByAtMostATenthOfASecond) {
  grid(40, 13);
  Pl me = player("me", 300, 260);
  me.alive = false;
  W.players = {me, player("b", 1300, 260)};
  matchCam.mode = 1;
  matchCam.catchUp = true;
  matchCam.camX = 300, matchCam.camY = 260;
  matchCam.lastTick = 100000;
  at(105000);
  matchCamera();
  // The glide keeps 15/16 of the distance per 30 ms. Five seconds have passed but only 100 ms
  // count, so k is about 0.19 and the camera reaches about 494; the full time would bring it
  // almost to 1300.
  const float k = 1.f - std::pow(0.9375f, 100.f / 30.f);
  EXPECT_NEAR(matchCam.camX, 300 + k * 1000, 0.5f);
}

TEST_F(WorldCameraTest, ShakeFollowsItsTableAndEnds) {
  struct Case {
    uint32_t t;
    int dx, dy;
  } cases[] = {{0, 10, 0}, {29, 10, 0}, {100, -10, -10}, {200, 0, -10}, {300, 10, -10}, {449, 10, 10}};
  for (const Case& c : cases) {
    screenShake = {true, 50000};
    int32_t dx = 0, dy = 0;
    screenShakeOffset(50000 + c.t, dx, dy);
    EXPECT_EQ(dx, c.dx) << c.t;
    EXPECT_EQ(dy, c.dy) << c.t;
    EXPECT_TRUE(screenShake.active);
  }
  // Both start at 1, so the 0 read back from dx shows that the call at 450 ms, when the shake
  // ends, wrote it.
  int32_t dx = 1, dy = 1;
  screenShakeOffset(50450, dx, dy);
  EXPECT_EQ(dx, 0);
  EXPECT_FALSE(screenShake.active);
}

}  // namespace
}  // namespace zt

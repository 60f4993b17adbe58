// The plaza frame's own simulation: the local player's walk, corner
// sliding and position reports, the doors, the waiting states, the other
// players' smoothing, the wandering pets and the fishing keys.
#include <gtest/gtest.h>

#include <cmath>

#include "records/records.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "plaza/plaza_scene.h"
#include "plaza_fixture.h"
#include "common/common.h"

namespace {

using zt::PlazaSceneTest;
using PlazaWalk = PlazaSceneTest;

// A vertical corridor in column 5 crossing a horizontal one in row 3 of a
// walled 8 x 12 area.
json crossGrid() {
  json grid = json::array();
  for (int r = 0; r < 8; ++r) {
    json row = json::array();
    for (int c = 0; c < 12; ++c) row.push_back((r == 3 && c > 0 && c < 11) || (c == 5 && r > 0 && r < 7) ? 0 : 1);
    grid.push_back(row);
  }
  return grid;
}

TEST_F(PlazaWalk, HorizontalWinsThenTheHeldVerticalTakesOver) {
  peer.join({{"x", 220}, {"y", 140}});
  held = {SDL_SCANCODE_RIGHT, SDL_SCANCODE_DOWN};
  frame(0.05f);
  EXPECT_FLOAT_EQ(me().drawX, 230);
  EXPECT_FLOAT_EQ(me().drawY, 140);
  EXPECT_EQ(me().facing, "Right");
  held = {SDL_SCANCODE_DOWN};
  frame(0.05f);
  EXPECT_FLOAT_EQ(me().drawX, 230);
  EXPECT_FLOAT_EQ(me().drawY, 150);
  EXPECT_EQ(me().facing, "Down");
  // The target follows the drawn position.
  EXPECT_FLOAT_EQ(me().y, 150);
}

TEST_F(PlazaWalk, BesideALaneSlidesIntoItFarFromItStops) {
  struct Case {
    float x;
    float afterOne;  // x after one blocked frame walking up
    float yAfterTwo;
  };
  // 10 and 14 px right of the lane's centre (220): the first frame slides
  // at most its step (10 px) toward the lane, the second walks up; 18 px
  // beside it nothing moves.
  for (const Case c : {Case{230, 220, 130}, Case{234, 224, 130}, Case{238, 238, 140}}) {
    SCOPED_TRACE(c.x);
    peer.join({{"grid", crossGrid()}, {"x", c.x}, {"y", 140}});
    held = {SDL_SCANCODE_UP};
    frame(0.05f);
    EXPECT_FLOAT_EQ(me().drawX, c.afterOne);
    EXPECT_FLOAT_EQ(me().drawY, 140);
    EXPECT_EQ(me().facing, "Up");
    frame(0.05f);
    EXPECT_FLOAT_EQ(me().drawY, c.yAfterTwo);
    held.clear();
  }
}

TEST_F(PlazaWalk, AgainstAWallTurnsReportsMovingAndAnimates) {
  peer.join({{"x", 426}, {"y", 140}});
  frame();
  ASSERT_EQ(sentOf("sq_pos").size(), 1u);  // the first standing report
  held = {SDL_SCANCODE_D};
  later(16);
  frame(0.05f);
  EXPECT_FLOAT_EQ(me().drawX, 426);
  EXPECT_EQ(me().facing, "Right");
  EXPECT_GT(me().walkClock, 0.5f);
  std::vector<json> pos = sentOf("sq_pos");
  ASSERT_EQ(pos.size(), 1u);
  EXPECT_EQ(pos[0]["f"], "Right");
  EXPECT_TRUE(pos[0]["m"].is_number_integer());
  EXPECT_EQ(pos[0]["m"], 1);
  // While walking at most one report every 121 ms.
  later(120);
  frame(0.05f);
  EXPECT_TRUE(sentOf("sq_pos").empty());
  later(1);
  frame(0.05f);
  EXPECT_EQ(sentOf("sq_pos").size(), 1u);
  // Letting go is reported at once.
  held.clear();
  later(10);
  frame();
  pos = sentOf("sq_pos");
  ASSERT_EQ(pos.size(), 1u);
  EXPECT_EQ(pos[0]["m"], 0);
}

TEST_F(PlazaWalk, StandingReportsOnceASecondToATenth) {
  peer.join({{"x", 220.26}, {"y", 139.94}});
  frame();
  std::vector<json> pos = sentOf("sq_pos");
  ASSERT_EQ(pos.size(), 1u);
  EXPECT_TRUE(pos[0]["x"].is_number_float());
  EXPECT_NEAR(pos[0]["x"].get<double>(), 220.3, 1e-9);
  EXPECT_NEAR(pos[0]["y"].get<double>(), 139.9, 1e-9);
  EXPECT_EQ(pos[0]["f"], "Down");
  later(1000);
  frame();
  EXPECT_TRUE(sentOf("sq_pos").empty());
  later(1);
  frame();
  EXPECT_EQ(sentOf("sq_pos").size(), 1u);
}

TEST_F(PlazaWalk, ADoorFiresOnceAndAgainOnlyAfterTheNextAreaChange) {
  // The first door lacks a rectangle, the second lies elsewhere, the third
  // holds the player's tile (5, 3).
  const json doors = json::array({{{"from", {1, 1}}}, {{"from", {9, 5, 1, 1}}}, {{"from", {4, 2, 2, 2}}}});
  peer.join({{"x", 220}, {"y", 140}, {"doors", doors}});
  later(1200);
  frame();
  EXPECT_TRUE(sentOf("sq_door").empty());
  later(1);
  frame();
  std::vector<json> door = sentOf("sq_door");
  ASSERT_EQ(door.size(), 1u);
  EXPECT_EQ(door[0], (json{{"t", "sq_door"}, {"i", 2}}));
  EXPECT_TRUE(SQS.joining);
  later(1000);
  frame();
  EXPECT_TRUE(sentOf("sq_door").empty());
  // The server puts him into the next area on the same spot.
  later(100);
  peer.join({{"x", 220}, {"y", 140}, {"doors", doors}});
  later(1150);
  frame();
  EXPECT_TRUE(sentOf("sq_door").empty());
  later(51);
  frame();
  EXPECT_EQ(sentOf("sq_door").size(), 1u);
}

TEST_F(PlazaWalk, AJoinWithoutAnswerReturnsToTheLobby) {
  up.goScene(Scene::Plaza);
  SQS.joining = true;
  SQS.joinSentAt = nowTicks();
  later(8000);
  frame();
  EXPECT_TRUE(drew("Đang đến quảng trường…"));
  EXPECT_EQ(scene, Scene::Plaza);
  later(1);
  frame();
  EXPECT_EQ(scene, Scene::Lobby);
  EXPECT_FALSE(SQS.joining);
  EXPECT_EQ(toastText, "Không vào được quảng trường.");
}

TEST_F(PlazaWalk, AnAreaChangeWithoutAnswerGivesUpSilently) {
  peer.join({{"x", 220}, {"y", 140}});
  toastText.clear();
  SQS.joining = true;
  SQS.joinSentAt = SQS.areaAt = nowTicks();
  later(8000);
  frame();
  EXPECT_TRUE(SQS.joining);
  EXPECT_TRUE(drew("Đang chuyển khu…"));
  later(1);
  frame();
  EXPECT_FALSE(SQS.joining);
  EXPECT_EQ(scene, Scene::Plaza);
  EXPECT_TRUE(toastText.empty());
}

TEST_F(PlazaWalk, OthersJumpFarAndGlideNear) {
  struct Case {
    float dx;
    float after;  // drawn x after one frame at 60 frames a second
  };
  for (const Case c : {Case{121, 421}, Case{100, 300 + 100.0f / 6}, Case{0, 300}}) {
    SCOPED_TRACE(c.dx);
    peer.join();
    peer.push({{"t", "sq_move"}, {"id", "p-hoa"}, {"x", 300 + c.dx}, {"y", 180}, {"f", "Right"}, {"m", 0}});
    frame(1.0f / 60);
    const Pl& hoa = W.players[1];
    EXPECT_NEAR(hoa.drawX, c.after, 0.01);
    EXPECT_EQ(hoa.walkClock > 0, c.dx > 2);
  }
}

TEST_F(PlazaWalk, APetOfAOneTileWideHomeMovesOnlyVertically) {
  peer.join();
  PlazaPet pet;
  pet.sheet = "Pet007";
  pet.areaX = 3, pet.areaY = 1, pet.areaW = 1, pet.areaH = 5;
  pet.x = pet.tx = 140, pet.y = pet.ty = 60;
  pet.nextAt = nowTicks();
  SQS.pets = {pet};
  randoms = {7, 3, 2, 11, 4, 9};
  for (int i = 0; i < 600; ++i) {
    later(50);
    frame(0.05f);
    const PlazaPet& p = SQS.pets[0];
    ASSERT_FLOAT_EQ(p.x, 140);
    ASSERT_FLOAT_EQ(p.tx, 140);
    ASSERT_TRUE(p.facing == "Up" || p.facing == "Down") << p.facing;
    ASSERT_GE(p.ty, 60);
    ASSERT_LE(p.ty, 220);
  }
  EXPECT_NE(SQS.pets[0].y, 60);
}

TEST_F(PlazaWalk, SpaceBesideWater) {
  // Water lies at (6, 3), (7, 3) and (6, 4); the player stands on (5, 3).
  struct Case {
    const char* name;
    json gear;
    bool chatFocus;
    bool opens;
    const char* notice;
  };
  const json rodAndBait = {{"item:15", 1}, {"item:21", 2}};
  const Case cases[] = {
      {"rod and bait", rodAndBait, false, true, ""},
      {"chat has the keyboard", rodAndBait, true, false, ""},
      {"no bait", {{"item:26", 1}, {"item:17", 0}}, false, false, "Hết mồi câu — mua ở Cửa hàng > Vật phẩm."},
      {"no rod", {{"item:24", 3}}, false, false, "Chưa có cần câu — mua ở Cửa hàng > Vật phẩm."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    peer.join({{"x", 220}, {"y", 140}});
    me().facing = "Left";  // away from the water, which lies to his right
    PROF["inventory"] = c.gear;
    toastText.clear();
    setFocus(c.chatFocus ? &plazaChatField : nullptr);
    press(32);
    EXPECT_TRUE(fishing.near);
    EXPECT_EQ(fishing.boxOpen, c.opens);
    EXPECT_EQ(toastText, c.notice);
    EXPECT_TRUE(sentOf("fish_pull").empty());
  }
}

TEST_F(PlazaWalk, SpaceWithTheLineOutPulls) {
  peer.join({{"x", 220}, {"y", 140}});
  fishing.active = true;
  fishing.phase = "bite";
  press(32);
  EXPECT_EQ(sentOf("fish_pull").size(), 1u);
  EXPECT_EQ(fishing.phase, "pull");
}

TEST_F(PlazaWalk, ADialogHoldsTheWalk) {
  peer.join({{"x", 220}, {"y", 140}});
  SQS.items = json::object();
  held = {SDL_SCANCODE_RIGHT};
  frame(0.05f);
  EXPECT_FLOAT_EQ(me().drawX, 220);
  EXPECT_FALSE(me().moving);
}

}  // namespace

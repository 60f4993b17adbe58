// The players of a "state": what carries over between states, traps and
// rescues, position limits, the local player's facing and revival.
#include <gtest/gtest.h>

#include <cmath>

#include "gfx/gfx.h"
#include "match/match_support.h"

namespace {

using zt::MatchTest;

class StatePlayers : public MatchTest {};

json player(const std::string& id, json extra = json::object()) {
  json p = {{"id", id}, {"x", 100.0}, {"y", 60.0}};
  for (auto it = extra.begin(); it != extra.end(); ++it) p[it.key()] = it.value();
  return p;
}

TEST_F(StatePlayers, LocalFieldsCarryOverAndAnAbsentPlayerComesBackFresh) {
  W.grid = gridOf(15, 13).get<std::vector<std::vector<int32_t>>>();
  state({{"players", {player("a", {{"gh", 1}, {"chg", 1}, {"thr", 1}}), player("b")}}});
  ASSERT_EQ(W.players.size(), 2u);
  EXPECT_EQ(W.players[0].chgAt, 100000u);
  EXPECT_EQ(W.players[0].thrAt, 100000u);
  EXPECT_EQ(W.players[0].ghostAt, 0u);  // a new player has no change of ghost to stamp
  for (Pl& p : W.players) {
    p.trapClock = 1.5f;
    p.walkClock = 7;
    p.deadClock = 2;
    p.ghostAt = 555;
    p.lostRide = "owl";
    p.drawX = 90;
  }
  at(100200);
  // "b" is absent from the second state and comes back in the third.
  state({{"players", {player("a", {{"gh", 1}, {"chg", 1}, {"thr", 1}, {"x", 140.0}, {"trapped", true}})}}});
  ASSERT_EQ(W.players.size(), 1u);
  const Pl& a = W.players[0];
  EXPECT_EQ(a.trapClock, 1.5f);
  EXPECT_EQ(a.walkClock, 7);
  EXPECT_EQ(a.deadClock, 2);
  EXPECT_EQ(a.ghostAt, 555u);
  EXPECT_EQ(a.chgAt, 100000u);  // still charging since the first state
  EXPECT_EQ(a.thrAt, 100000u);  // renewed only when more than 300 ms old
  EXPECT_EQ(a.lostRide, "owl");
  EXPECT_EQ(a.drawX, 90);  // the scene moves a known player; the state does not
  EXPECT_EQ(a.x, 140);

  at(100400);
  state({{"players", {player("a", {{"thr", 1}}), player("b", {{"x", 300.0}})}}});
  ASSERT_EQ(W.players.size(), 2u);
  EXPECT_EQ(W.players[0].trapClock, 0);  // not trapped any more
  EXPECT_EQ(W.players[0].ghostAt, 100400u);
  EXPECT_EQ(W.players[0].chgAt, 0u);
  EXPECT_EQ(W.players[0].thrAt, 100400u);
  const Pl& b = W.players[1];
  EXPECT_EQ(b.walkClock, 0);
  EXPECT_EQ(b.deadClock, 0);
  EXPECT_EQ(b.ghostAt, 0u);
  EXPECT_EQ(b.lostRide, "");
  EXPECT_EQ(b.drawX, 300);
  EXPECT_TRUE(W.looks.count("b"));  // every listed player has a look entry
}

TEST_F(StatePlayers, TrapsCountOnceAndReleasesTellRescueFromDeath) {
  auto with = [](json flags) { state({{"players", {player("a", flags)}}}); };
  with({{"trapped", true}});
  with({{"trapped", true}});
  EXPECT_EQ(W.trapCounts["a"], 1);
  EXPECT_TRUE(trapReleases.empty());

  at(101000);
  with({{"trapped", false}, {"x", 120.0}});
  ASSERT_EQ(trapReleases.size(), 1u);
  EXPECT_EQ(trapReleases[0].x, 120);
  EXPECT_EQ(trapReleases[0].tick, 101000u);
  EXPECT_FALSE(trapReleases[0].died);
  EXPECT_EQ(rescuedAt["a"], 101000u);

  with({{"trapped", true}});
  EXPECT_EQ(W.trapCounts["a"], 2);
  at(102000);
  with({{"trapped", false}, {"alive", false}, {"dead", true}});
  ASSERT_EQ(trapReleases.size(), 2u);
  EXPECT_TRUE(trapReleases[1].died);
  EXPECT_EQ(rescuedAt["a"], 101000u);  // no new stamp for a player who died in the bubble
}

TEST_F(StatePlayers, PositionsStayNearTheMap) {
  struct Case {
    int cols, rows;  // -1: no grid at all; 0 columns: an empty first row
    double x, y;
    float wantX, wantY;
  };
  const Case cases[] = {
      {15, 13, 10000, 5000, 760, 680},   {15, 13, -500, -500, -160, -160}, {15, 13, NAN, INFINITY, 0, 680},
      {30, 20, 10000, 10000, 1360, 960}, {-1, 0, 5000, 5000, 760, 680},    {0, 5, 5000, 5000, 760, 360},
      {15, 13, 123.5, 77.25, 123.5f, 77.25f},
  };
  for (const Case& c : cases) {
    W = World();
    if (c.cols >= 0) W.grid.assign(static_cast<size_t>(c.rows), std::vector<int32_t>(static_cast<size_t>(c.cols), 0));
    json p = {{"id", "a"}, {"x", c.x}, {"y", c.y}};
    state({{"players", {p}}});
    ASSERT_EQ(W.players.size(), 1u);
    EXPECT_EQ(W.players[0].x, c.wantX) << c.cols << " " << c.x;
    EXPECT_EQ(W.players[0].y, c.wantY) << c.rows << " " << c.y;
    EXPECT_EQ(W.players[0].drawX, c.wantX);
  }
}

TEST_F(StatePlayers, AnEntryThatIsNoObjectIsSkippedAndTheRestApplies) {
  state({{"players", {5, "x", player("a"), nullptr, player("b")}}, {"tl", 30}});
  ASSERT_EQ(W.players.size(), 2u);
  EXPECT_EQ(W.players[0].id, "a");
  EXPECT_EQ(W.players[1].id, "b");
  EXPECT_EQ(W.timeLeft, 30);
  // A state without "players" leaves none.
  state(json::object());
  EXPECT_TRUE(W.players.empty());
}

TEST_F(StatePlayers, DefaultsAndFlagsOfAnEntry) {
  json entry = json::parse(R"({"id":"a","facing":3,"gh":0,"camo":1,"tg":1,"slip":[1],"s2tk":2,"ride":null,
                                "shield":true,"shT":5000,"bri":1})");
  state({{"players", json::array({entry})}});
  const Pl& a = W.players.at(0);
  EXPECT_EQ(a.facing, "Down");
  EXPECT_EQ(a.cid, "C00");
  EXPECT_TRUE(a.alive);
  EXPECT_EQ(a.maxBombs, 1);
  EXPECT_EQ(a.power, 2);
  EXPECT_EQ(a.speed, 2);
  EXPECT_EQ(a.s2hp, -1);
  EXPECT_EQ(a.s2nk, -1);
  EXPECT_TRUE(a.ghost);
  EXPECT_TRUE(a.tg);
  EXPECT_EQ(a.slipCol, 0);  // "slip" needs two values
  EXPECT_EQ(a.ride, "s2tank");
  EXPECT_TRUE(longShieldIds.count("a"));
  EXPECT_TRUE(briIds.count("a"));
  EXPECT_FALSE(posHist.count("pa"));  // no samples of a targeted player

  // The local player is never targeted; the shield ends, "bri" goes.
  state({{"players", {{{"id", "me"}, {"tg", 1}}, {{"id", "a"}, {"slip", {-1, 1}}}}}});
  EXPECT_FALSE(W.players[0].tg);
  EXPECT_TRUE(posHist.count("pme"));
  EXPECT_EQ(W.players[1].slipCol, -1);
  EXPECT_EQ(W.players[1].slipRow, 1);
  EXPECT_TRUE(longShieldIds.empty());
  EXPECT_TRUE(briIds.empty());
}

TEST_F(StatePlayers, TheLocalFacingStaysWhileAPredictedDirectionIsHeld) {
  state({{"players", {player("me", {{"facing", "Up"}}), player("a", {{"facing", "Up"}})}}});
  pred.active = true;
  inDx = 1;
  state({{"players", {player("me", {{"facing", "Left"}}), player("a", {{"facing", "Left"}})}}});
  EXPECT_EQ(W.players[0].facing, "Up");
  EXPECT_EQ(W.players[1].facing, "Left");
  inDx = 0;
  state({{"players", {player("me", {{"facing", "Left"}})}}});
  EXPECT_EQ(W.players[0].facing, "Left");
}

TEST_F(StatePlayers, RevivalPutsThePredictionOnTheServerWithoutOffset) {
  state({{"players", {player("me", {{"alive", false}, {"dead", true}})}}});
  pred.active = true;
  pred.offX = 12;
  posFix.push_back({1, 5, 5});
  moveSamples.push_back({3, 5, 5});
  W.players[0].deadClock = 3;
  state({{"players", {player("me", {{"x", 220.0}, {"y", 180.0}})}}});
  const Pl& me = W.players[0];
  EXPECT_EQ(me.deadClock, 0);
  EXPECT_EQ(me.drawX, 220);
  EXPECT_EQ(pred.x, 220);
  EXPECT_EQ(pred.y, 180);
  EXPECT_EQ(pred.offX, 0);
  EXPECT_TRUE(moveSamples.empty());
}

TEST_F(StatePlayers, ALostRideAndTheLocalMountAreStamped) {
  ping = 0.5;
  state({{"players", {player("me"), player("a", {{"ride", "owl"}})}}});
  at(102000);
  state({{"players", {player("me", {{"ride", "turtle"}}), player("a", {{"inv", true}})}}});
  EXPECT_EQ(mountTicks, 102000u - 300u);  // back-dated by the round trip, at most 300 ms
  EXPECT_EQ(W.players[1].lostRide, "owl");
  EXPECT_EQ(W.players[1].lostRideAt, 102000u);
  // A second mount within 1500 ms keeps the first stamp.
  at(103000);
  state({{"players", {player("me")}}});
  state({{"players", {player("me", {{"ride", "ufo"}})}}});
  EXPECT_EQ(mountTicks, 101700u);
}

}  // namespace

// The local player's messages: positions rounded to a tenth, the pacing of
// "pos" and "hit", "q", "f" and "sts", the tank shot the client expects to
// land, the bomb key's tap and hold, and leaving the match.
#include <gtest/gtest.h>

#include "match/match.h"
#include "match/match_support.h"
#include "input/input.h"

namespace {

class MatchSend : public zt::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    W.grid.assign(13, std::vector<int32_t>(15, 0));
    Pl me;
    me.id = "me";
    me.x = me.y = 20;
    W.players = {me};
    pred.active = true;
    pred.x = pred.y = 20;
  }
  static Pl& me() { return W.players.front(); }
};

TEST_F(MatchSend, PositionsAreRoundedToATenthHalfAwayFromZero) {
  struct Case {
    float x, y;
    double sx, sy;
  };
  const Case cases[] = {{12.34f, 56.75f, 12.3, 56.8}, {-0.05f, 0.04f, -0.1, 0.0}, {100.0f, -12.25f, 100.0, -12.3}};
  for (const Case& c : cases) {
    netSentLog.clear();
    pred.x = c.x;
    pred.y = c.y;
    matchSendInput("pos");
    const json m = zt::sentOfType("pos").at(0);
    EXPECT_DOUBLE_EQ(m["x"].get<double>(), c.sx) << c.x;
    EXPECT_DOUBLE_EQ(m["y"].get<double>(), c.sy) << c.y;
  }
  ASSERT_EQ(moveSamples.size(), 3u);
  EXPECT_EQ(moveSamples.back().seq, 3);
  EXPECT_FLOAT_EQ(moveSamples.back().y, -12.3f);
}

TEST_F(MatchSend, SequenceFixAndServerTimeTravelWithEachMessage) {
  inDx = -1;
  fixNo = 7;
  matchSendInput("pos");
  json m = zt::sentOfType("pos").at(0);
  EXPECT_EQ(m["q"], 1);
  EXPECT_EQ(m["f"], 7);
  EXPECT_EQ(m["dx"], -1);
  EXPECT_EQ(m["dy"], 0);
  EXPECT_FALSE(m.contains("sts"));  // no state yet
  serverTs = 0;
  matchSendInput("hit");
  m = zt::sentOfType("hit").at(0);
  EXPECT_EQ(m["q"], 2);
  EXPECT_EQ(m["sts"], 0.0);
  // Within 450 ms of mounting, or while "gof", a bomb goes out as "pos".
  mountTicks = 100000 - 449;
  matchSendInput("bomb");
  EXPECT_EQ(zt::sentOfType("pos").size(), 2u);
  mountTicks = 100000 - 450;
  matchSendInput("bomb");
  EXPECT_EQ(zt::sentOfType("bomb").size(), 1u);
  for (size_t i = 0; i < 200; ++i) matchSendInput("pos");
  EXPECT_EQ(moveSamples.size(), 150u);
}

TEST_F(MatchSend, PosGoesOnMovementAtMostEvery30MsOrWhenForced) {
  matchReports(me());
  ASSERT_EQ(zt::sentOfType("pos").size(), 1u);  // (-1, -1) to (20, 20)
  pred.x = 20.04f;
  at(100100);
  matchReports(me());
  EXPECT_EQ(zt::sentOfType("pos").size(), 1u);  // within 0.05 px
  pred.x = 21;
  at(100129);
  lastPosTicks = 100100;
  matchReports(me());
  EXPECT_EQ(zt::sentOfType("pos").size(), 1u);  // 29 ms
  at(100130);
  matchReports(me());
  EXPECT_EQ(zt::sentOfType("pos").size(), 2u);
  at(100131);
  forcePos = true;  // forced: at once, without movement
  matchReports(me());
  EXPECT_EQ(zt::sentOfType("pos").size(), 3u);
  EXPECT_FALSE(forcePos);
  at(9000000);  // standing still sends nothing, however long
  matchReports(me());
  EXPECT_EQ(zt::sentOfType("pos").size(), 3u);
}

TEST_F(MatchSend, HitGoesInLiveFireAtMostEvery100Ms) {
  Blast b;
  b.col = b.row = 0;
  b.t = 0.3f;
  W.blasts = {b};
  lastSentX = lastSentY = 20;
  matchReports(me());
  EXPECT_TRUE(zt::sentOfType("hit").empty());  // no state yet
  serverTs = 1.5;
  matchReports(me());
  ASSERT_EQ(zt::sentOfType("hit").size(), 1u);
  EXPECT_EQ(zt::sentOfType("hit")[0]["sts"], 1.5);
  at(100099);
  matchReports(me());
  EXPECT_EQ(zt::sentOfType("hit").size(), 1u);
  at(100100);
  matchReports(me());
  EXPECT_EQ(zt::sentOfType("hit").size(), 2u);
  at(100300);
  me().trapped = true;
  matchReports(me());
  me().trapped = false;
  me().s2hp = 0;
  matchReports(me());
  EXPECT_EQ(zt::sentOfType("hit").size(), 2u);
}

TEST_F(MatchSend, ATankShotIsExpectedWhereItWillLand) {
  me().ride = "tank";
  me().facing = "Right";
  W.grid[0][4] = 1;
  matchSendInput("bomb");
  ASSERT_EQ(pendingBombs.size(), 1u);
  const PendingBomb p = pendingBombs[0];
  EXPECT_EQ(p.col, 3);  // the last floor cell before the block
  EXPECT_EQ(p.row, 0);
  EXPECT_EQ(p.srcCol, 0);
  EXPECT_EQ(p.seq, 1);
  EXPECT_EQ(p.expiresAt, 100000u + 330u);  // ping 0.08 s + 250 ms
  // A second press from the same cell while the first is unacknowledged
  // predicts nothing more.
  matchSendInput("bomb");
  EXPECT_EQ(pendingBombs.size(), 1u);
  // Facing a wall right ahead: nothing.
  pendingBombs.clear();
  me().facing = "Down";
  W.grid[1][0] = 1;
  matchSendInput("bomb");
  EXPECT_TRUE(pendingBombs.empty());
  // A cell whose walking mask is closed all round is crossed, not landed on.
  W.grid[1][0] = 0;
  omapState.edgeMap[{0, 3}] = {0, 0xF, 0, 0, 0};
  W.grid[4][0] = 1;
  matchSendInput("bomb");
  ASSERT_EQ(pendingBombs.size(), 1u);
  EXPECT_EQ(pendingBombs[0].row, 2);
}

TEST_F(MatchSend, ATapLaysOneBombAndAHeldKeyOneACellFrom250Ms) {
  serverTs = 0;
  in.keys = {' '};
  bombKeyStep();
  EXPECT_EQ(zt::sentOfType("bomb").size(), 1u);
  in.keys.clear();
  // The press bookkeeping needs the key down: the controller's bomb button.
  in.padHeld[static_cast<size_t>(padButtons[0])] = true;
  at(100010);
  bombKeyStep();
  at(100259);
  bombKeyStep();
  EXPECT_EQ(zt::sentOfType("bomb").size(), 1u);
  at(100260);
  bombKeyStep();  // the tapped cell again: the server has not shown it in 160 ms
  EXPECT_EQ(zt::sentOfType("bomb").size(), 2u);
  at(100293);
  bombKeyStep();  // the same cell within the wait: none
  EXPECT_EQ(zt::sentOfType("bomb").size(), 2u);
  pred.x = 60;  // a new free cell: one more
  bombKeyStep();
  EXPECT_EQ(zt::sentOfType("bomb").size(), 3u);
  at(100300);
  pred.x = 100;
  bombKeyStep();  // at most one every 33 ms
  EXPECT_EQ(zt::sentOfType("bomb").size(), 3u);
  at(100326);
  bombKeyStep();
  EXPECT_EQ(zt::sentOfType("bomb").size(), 4u);
  // A standing bomb on the cell: nothing, whatever the wait.
  Bomb b;
  b.col = 2;
  b.row = 0;
  W.bombs = {b};
  at(100600);
  bombKeyStep();
  EXPECT_EQ(zt::sentOfType("bomb").size(), 4u);
  in.padHeld[static_cast<size_t>(padButtons[0])] = false;
}

TEST_F(MatchSend, LeavingTheMatchGoesToTheLobby) {
  room = json{{"room", {{"code", "R1"}}}};
  leaveToLobby = true;
  scene = Scene::Match;
  sendMatchLeave();
  EXPECT_EQ(zt::sentOfType("room_leave").size(), 1u);
  EXPECT_TRUE(room.is_null());
  EXPECT_FALSE(leaveToLobby);
  EXPECT_EQ(scene, Scene::Lobby);
  EXPECT_EQ(matchLeaveCount, 1);
}

TEST_F(MatchSend, RemoteBombsAndTheSeasonTwoPlayer) {
  EXPECT_TRUE(remoteBombsClear());
  Bomb b;
  b.id = 9;
  b.rm = true;
  W.bombs = {b};
  EXPECT_TRUE(remoteBombsClear());
  remoteBombIds = {9};
  EXPECT_FALSE(remoteBombsClear());
  EXPECT_EQ(mySeason2Player(), nullptr);
  me().s2hp = 0;
  EXPECT_EQ(mySeason2Player(), &me());
}

}  // namespace

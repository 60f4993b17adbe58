// A whole match against the test server's scripted match over real TLS on
// loopback: the room's start brings the match link, held keys reach the
// server as "input" and "pos", a dropped match link comes back, and the end
// of the match returns the player to the room.
#include <gtest/gtest.h>

#include "match/match.h"
#include "match/link_support.h"
#include "input/input.h"

namespace {

class MatchLink : public zt::DemoMatchLinkTest {
 protected:
  void TearDown() override {
    ::in.padDir[1] = false;
    DemoMatchLinkTest::TearDown();
  }
};

TEST_F(MatchLink, AStartedRoomPlaysTheScriptedMatch) {
  logIn();
  // The ticket brings the match link; the join brings the match start.
  ASSERT_NO_FATAL_FAILURE(startWithBot());
  EXPECT_EQ(match->joins(), 1);
  ASSERT_TRUE(play([] { return W.players.size() == 2 && serverTs > 0; }));
  ASSERT_NE(matchPlayer(myPid), nullptr);
  EXPECT_FLOAT_EQ(matchPlayer(myPid)->x, 20.0f);
  EXPECT_EQ(W.grid.size(), 13u);

  // Holding right: "input" once, then "pos" with its sequence, fix and server time.
  ::in.padDir[1] = true;
  ASSERT_TRUE(play([&] { return inputsOf(0x2011).size() >= 3; }));
  const auto in = inputsOf(0x2010);
  ASSERT_GE(in.size(), 1u);
  EXPECT_EQ(in[0].dx, 1);
  EXPECT_EQ(in[0].pid, myPid);
  const auto pos = inputsOf(0x2011);
  EXPECT_TRUE(pos[0].hasQ);
  EXPECT_GT(pos[0].q, 0);
  EXPECT_EQ(pos[0].f, 0);
  EXPECT_TRUE(pos[0].hasSts);
  EXPECT_FALSE(pos[0].hit);
  EXPECT_GT(pos.back().x, 20.0);
  // The server walked the player where the client said, and acknowledges it.
  float sx = 0, sy = 0;
  bool trapped = false;
  ASSERT_TRUE(play([&] { return match->playerAt(myPid, sx, sy, trapped) && sx > 25 && ackSeq > 0; }));
  ::in.padDir[1] = false;

  // The match link drops and comes back with the same ticket; states go on.
  // The player hears of both: the drop and the way back in.
  match->dropLink();
  bool dropShown = false, backShown = false;
  ASSERT_TRUE(play([&] {
    dropShown = dropShown || toastText == "Mất kết nối máy trận — đang vào lại…";
    backShown = backShown || toastText == "Đã vào lại trận.";
    return match->joins() == 2 && backShown;
  }));
  EXPECT_TRUE(dropShown);
  EXPECT_EQ(relinkAt, 0u);
  const double before = serverTs;
  ASSERT_TRUE(play([&] { return serverTs > before; }));
  EXPECT_EQ(scene, Scene::Match);

  // The server ends the match: the link is gone, and the return follows
  // 1500 ms after the "match_over".
  match->over("lost");
  ASSERT_TRUE(zt::pumpUntil([] { return matchLostAt != 0; }));
  EXPECT_EQ(leaveDelayMs, 1500);
  EXPECT_EQ(toastText, "Mất kết nối máy trận — đang về phòng…");
  // A match message has no link to go on any more.
  EXPECT_FALSE(net.send({{"t", "mash"}}));
  const uint32_t lost = matchLostAt;
  ASSERT_TRUE(play([] { return scene == Scene::Room; }));
  EXPECT_GT(nowTicks() - lost, 1500u);
  EXPECT_LE(nowTicks() - lost, 1540u);
  EXPECT_TRUE(room.is_object());
}

}  // namespace

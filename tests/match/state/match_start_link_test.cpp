// A match start from the test server over the real match link: decoded by
// the frame codec, applied by the dispatcher, and the client in the match.
#include <gtest/gtest.h>

#include "bnet/frames/frames.h"
#include "frames/frames.h"
#include "match/link_support.h"
#include "match/match.h"

namespace {

// Logs in, lets the test server assign a match, then sends one match start frame and checks the
// client state it leaves. The steps depend on each other: the frame goes out on the match link, so
// the join has to be seen first.
class MatchStartLink : public zt::LinkedMatchTest {};

TEST_F(MatchStartLink, TheServersMatchStartOpensTheMatch) {
  auto job = zt::logInCall("an", "secret1");
  ASSERT_TRUE(job->done.load());
  ASSERT_EQ(job->status, 200) << job->result.dump();
  proto->assignMatch("TK1");
  ASSERT_TRUE(zt::pumpUntil([&] { return proto->joins() == 1; }));
  scene = Scene::Room;

  bnet::MatchStartRec rec;
  rec.theme = "pirate";
  rec.w = 17;
  rec.h = 13;
  rec.grid = std::string(17 * 13, '\0');
  // The grid is stored row by row: row 1, column 4 is index 1 * 17 + 4 = 21 and comes back as
  // W.grid[1][4].
  rec.grid[1 * 17 + 4] = 2;
  rec.cd = 3000;
  rec.mode = "TEAM";
  rec.chain = 2;
  bnet::StartPlayerRec a;
  a.id = "me";
  a.name = "An";
  a.cid = "C01";
  a.team = 0;
  a.bomb = "B7";
  a.ccol = 3;
  // The copy keeps ccol 3, which is why P2's ring color is expected to be 3.
  bnet::StartPlayerRec b = a;
  b.id = "P2";
  b.team = 1;
  b.bomb = "";
  rec.players = {a, b};
  proto->toMatch(0x2001, ts::write_match_start(rec));
  ASSERT_TRUE(zt::pumpUntil([] { return scene == Scene::Match; }));

  EXPECT_EQ(W.mode, "TEAM");
  EXPECT_EQ(W.village, villageIndex("pirate"));
  ASSERT_EQ(W.grid.size(), 13u);
  ASSERT_EQ(W.grid[0].size(), 17u);
  EXPECT_EQ(W.grid[1][4], 2);
  EXPECT_EQ(W.bombSkins["me"], "B7");
  EXPECT_EQ(W.ringColor["P2"], 3);
  EXPECT_EQ(chainCount, 2);
  EXPECT_TRUE(countdownOn);
  // The record's cd of 3000 counts as milliseconds here.
  EXPECT_EQ(countdownEnd, matchStartAt + 3000);
  EXPECT_EQ(startFx, -1);
  EXPECT_FALSE(preloadQueue.empty());
}

}  // namespace

// Match states from the test server over the real match link: decoded by the
// frame codec, applied by the dispatcher, and found in the match world.
#include <gtest/gtest.h>

#include "bnet/frames/frame_records.h"
#include "frames/frames.h"
#include "match/link_support.h"

namespace {

class StateLink : public zt::LinkedMatchTest {};

// A 15 x 13 arena of floor with one breakable block at column 3, row 2.
std::string arena(uint8_t block) {
  std::string cells(15 * 13, '\0');
  cells[2 * 15 + 3] = static_cast<char>(block);
  return cells;
}

bnet::StatePlayer statePlayer(const std::string& id, int64_t x10, int64_t y10, uint64_t flags) {
  bnet::StatePlayer p;
  p.id = id;
  p.x = x10;
  p.y = y10;
  p.facing = 2;
  p.flags = flags;
  p.maxBombs = 3;
  p.power = 4;
  p.speed = 5;
  return p;
}

TEST_F(StateLink, StatesFromTheServerReachTheMatchWorld) {
  auto job = zt::logInCall("an", "secret1");
  ASSERT_TRUE(job->done.load());
  ASSERT_EQ(job->status, 200) << job->result.dump();
  proto->assignMatch("TK1");
  ASSERT_TRUE(zt::pumpUntil([&] { return proto->joins() == 1; }));

  constexpr uint64_t kAlive = 1u << 2, kTrapped = 1u << 1;
  bnet::StateFrame s;
  s.ts = 12500;
  s.tl = 95;
  s.players = {statePlayer("me", 1005, 605, kAlive), statePlayer("P2", 2200, 1400, kAlive | kTrapped)};
  bnet::StateBomb bomb;
  bomb.id = 41;
  bomb.c = 5;
  bomb.r = 6;
  bomb.pw = 2;
  bomb.st = {"me"};
  s.bombs = {bomb};
  s.traps = {{7, 8, "net", "P2", ""}};
  s.grid = arena(2);
  proto->toMatch(0x2003, ts::write_state(s));
  ASSERT_TRUE(zt::pumpUntil([] { return W.players.size() == 2; }));
  EXPECT_EQ(W.players[0].id, "me");
  EXPECT_EQ(W.players[0].x, 100.5f);
  EXPECT_EQ(W.players[0].facing, "Right");
  EXPECT_EQ(W.players[0].maxBombs, 3);
  EXPECT_TRUE(W.players[1].trapped);
  EXPECT_EQ(W.trapCounts["P2"], 1);
  ASSERT_EQ(W.bombs.size(), 1u);
  EXPECT_EQ(W.bombs[0].id, 41);
  EXPECT_TRUE(W.bombs[0].mine);
  ASSERT_EQ(W.traps.size(), 1u);
  EXPECT_EQ(W.traps[0].owner, "P2");
  EXPECT_EQ(W.timeLeft, 95);
  EXPECT_EQ(serverTs, 12.5);
  ASSERT_EQ(W.grid.size(), 13u);
  EXPECT_EQ(W.grid[2][3], 2);

  // The next state frees the trapped player and breaks the block.
  at(100250);
  s.ts = 12600;
  s.players[1].flags = kAlive;
  s.players[1].x = 2250;
  s.grid = arena(0);
  s.traps.clear();
  proto->toMatch(0x2003, ts::write_state(s));
  ASSERT_TRUE(zt::pumpUntil([] { return !trapReleases.empty(); }));
  EXPECT_EQ(trapReleases[0].x, 225);
  EXPECT_FALSE(trapReleases[0].died);
  EXPECT_EQ(rescuedAt["P2"], 100250u);
  EXPECT_EQ(blockBreakAt.at({3, 2}), 100250u);
  EXPECT_EQ(W.grid[2][3], 0);
  EXPECT_TRUE(W.traps.empty());
  EXPECT_EQ(posHist["pP2"].size(), 2u);
}

}  // namespace

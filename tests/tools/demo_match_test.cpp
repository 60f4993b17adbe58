// The test server's scripted match: it reads the client's match frames from
// their bytes, and its small world bursts bombs along rows and columns,
// breaks boxes, traps a caught player and walks players where their client
// says, refusing walls.
#include <gtest/gtest.h>

#include "demo/rooms/rooms.h"

namespace {

std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s += static_cast<char>(v);
  return s;
}

TEST(DemoMatchInput, TheClientsFramesAreReadFromTheirBytes) {
  ts::MatchInput m;
  ASSERT_TRUE(ts::readMatchInput(0x2010, bytes({0xFF, 0x00}), m));
  EXPECT_EQ(m.dx, -1);
  EXPECT_EQ(m.dy, 0);
  // pos: x 12.3 (123 -> zigzag 246 = F6 01), y -0.1 (-1 -> 1), dx 1, dy 0,
  // q flagged 5 (10), f 2 (4), sts flagged 1.5 s (1500 little-endian, 8
  // bytes), not a hit, reserved byte.
  ASSERT_TRUE(ts::readMatchInput(
      0x2011, bytes({0xF6, 0x01, 0x01, 0x01, 0x00, 0x01, 0x0A, 0x04, 0x01, 0xDC, 0x05, 0, 0, 0, 0, 0, 0, 0x00, 0x00}),
      m));
  EXPECT_DOUBLE_EQ(m.x, 12.3);
  EXPECT_DOUBLE_EQ(m.y, -0.1);
  EXPECT_EQ(m.dx, 1);
  EXPECT_TRUE(m.hasQ);
  EXPECT_EQ(m.q, 5);
  EXPECT_EQ(m.f, 2);
  EXPECT_TRUE(m.hasSts);
  EXPECT_DOUBLE_EQ(m.sts, 1.5);
  EXPECT_FALSE(m.hit);
  // hit without "q" or "sts".
  ASSERT_TRUE(ts::readMatchInput(0x2011, bytes({0x02, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00}), m));
  EXPECT_FALSE(m.hasQ);
  EXPECT_TRUE(m.hit);
  EXPECT_EQ(ts::describeMatchInput(m), "hit 0.1,0.1 dx 0 dy 0 f 0");
  // bomb with q 3 at (20.0, 24.0).
  ASSERT_TRUE(ts::readMatchInput(0x2012, bytes({0x01, 0x06, 0x90, 0x03, 0xE0, 0x03, 0x00}), m));
  EXPECT_EQ(m.q, 3);
  EXPECT_DOUBLE_EQ(m.x, 20.0);
  EXPECT_DOUBLE_EQ(m.y, 24.0);
  ASSERT_TRUE(ts::readMatchInput(0x2021, bytes({0x02}), m));
  EXPECT_EQ(m.n, 2);
  ASSERT_TRUE(ts::readMatchInput(0x2014, "", m));
  // Cut short, or not a match frame.
  EXPECT_FALSE(ts::readMatchInput(0x2011, bytes({0xF6, 0x01, 0x01}), m));
  EXPECT_FALSE(ts::readMatchInput(0x2010, bytes({0x01}), m));
  EXPECT_FALSE(ts::readMatchInput(0x0209, bytes({0x00}), m));
}

class DemoWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ts::DemoPlayer me;
    me.id = "P1";
    ts::DemoPlayer bot;
    bot.id = "B1";
    bot.bot = true;
    bot.botBombIn = 1000;  // stays out of the way
    ts::worldInit(w, {me, bot});
  }
  uint8_t cell(int c, int r) const { return w.grid[static_cast<size_t>(r * w.kW + c)]; }
  ts::DemoWorld w;
};

TEST_F(DemoWorldTest, APlayerWalksWhereItsClientSaysButNotIntoWalls) {
  EXPECT_FLOAT_EQ(w.players[0].x, 20.0f);
  // Without positions the direction walks it, 66.7 px/s.
  ts::worldInput(w, "P1", 1, 0);
  ts::worldTick(w, 0.3);
  EXPECT_NEAR(w.players[0].x, 40.0f, 0.01f);
  ts::worldInput(w, "P1", 0, 0);
  EXPECT_TRUE(ts::worldPos(w, "P1", 50.5, 20, true, 4));
  EXPECT_FLOAT_EQ(w.players[0].x, 50.5f);
  EXPECT_EQ(w.players[0].aq, 4);
  // Into the pillar at (1, 1), too far, or off the map: refused.
  EXPECT_FALSE(ts::worldPos(w, "P1", 50.5, 30, true, 5));
  EXPECT_FALSE(ts::worldPos(w, "P1", 200, 20, true, 5));
  EXPECT_FALSE(ts::worldPos(w, "P1", -5, 20, true, 5));
  EXPECT_EQ(w.players[0].aq, 4);
}

TEST_F(DemoWorldTest, BombsBurstAlongRowsAndColumnsBreakBoxesAndTrap) {
  ASSERT_EQ(cell(1, 1), 1);
  w.grid[static_cast<size_t>(0 * w.kW + 2)] = 2;  // a box two cells right
  ASSERT_TRUE(ts::worldBomb(w, "P1", false, 0, 0));
  EXPECT_FALSE(ts::worldBomb(w, "P1", false, 0, 0));  // one bomb a cell
  ts::worldTick(w, 2.4);
  EXPECT_EQ(w.bombs.size(), 1u);
  EXPECT_TRUE(w.blasts.empty());
  ts::worldTick(w, 0.2);
  EXPECT_TRUE(w.bombs.empty());
  // The centre, right to the box (broken, the arm stops there), down the
  // column; left and up are off the map.
  EXPECT_EQ(cell(2, 0), 0);
  std::vector<std::pair<int, int>> cells;
  for (const ts::DemoBlast& b : w.blasts) cells.push_back({b.c, b.r});
  const std::vector<std::pair<int, int>> want = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}};
  EXPECT_EQ(cells, want);
  // The player stood on the bomb: caught and trapped.
  EXPECT_GT(w.players[0].trappedFor, 0);
  const bnet::StateFrame s = ts::worldState(w);
  EXPECT_EQ(s.players[0].flags & 2u, 2u);
  EXPECT_EQ(s.blasts.size(), 5u);
  ts::worldTick(w, 1.0);
  EXPECT_TRUE(w.blasts.empty());
}

}  // namespace

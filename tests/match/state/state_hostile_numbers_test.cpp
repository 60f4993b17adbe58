// Numbers of a state far outside any map reach the match records held to
// the ranges of their kinds: cells within the largest map, pixels within it
// and its margin, clocks within a day, so that nothing above the readers
// overflows.
#include <gtest/gtest.h>

#include "match/match.h"
#include "match/match_support.h"

namespace zt {
namespace {

namespace rng = jsonnum::range;

class StateHostileNumbers : public MatchTest {};

TEST_F(StateHostileNumbers, AnObjectMovesFromTheMapsEndToBeforeItsStart) {
  onObjectMap({{"omap", {{"t", {"O/Tile01/Box"}}, {"g", {{0}}}, {"o", {{0, 1e300, 0, "B"}}}}}});
  ASSERT_EQ(omapState.omapObjects.size(), 1u);
  EXPECT_EQ(omapState.omapObjects[0].col, rng::kCells);
  state({{"mv", {{1e300, 0, -1e300, 0}}}});
  EXPECT_EQ(omapState.omapObjects[0].col, -1);
  EXPECT_FLOAT_EQ(omapState.omapObjects[0].offX, 40.f * (rng::kCells + 1));
}

// Each kind read where the state is: a table of what arrives and what the
// record holds.
TEST_F(StateHostileNumbers, EachKindHoldsItsRange) {
  state({{"players",
          {{{"id", "me"},
            {"x", 20},
            {"y", 20},
            {"rad", 1e300},
            {"jump", -5},
            {"power", 1e300},
            {"speed", -1e300},
            {"mpx", 1e300},
            {"slip", {1e300, -1e300}}}}},
         {"bombs",
          {{{"c", 1e300},
            {"r", -1e300},
            {"x", 1e300},
            {"y", -1e300},
            {"pw", 1e300},
            {"ft", 9},
            {"fdx", 1e300},
            {"fdy", -7}}}},
         {"items", {{{"c", -1e300}, {"r", 1e300}, {"kind", 3}, {"fx", {1e300, -1e300, 1e300}}}}},
         {"boss", {{"name", "Tor"}, {"x", -1e300}, {"y", 1e300}}},
         {"grid", gridOf(rng::kCells + 1, 2)}});
  ASSERT_EQ(W.players.size(), 1u);
  const Pl& me = W.players[0];
  EXPECT_EQ(me.rad, rng::kDayMs);
  EXPECT_EQ(me.jump, 0);
  EXPECT_EQ(me.power, rng::kCells);
  EXPECT_EQ(me.speed, 0);
  EXPECT_EQ(me.mpx, rng::kSpeedPx);
  EXPECT_EQ(me.slipCol, 1);
  EXPECT_EQ(me.slipRow, -1);
  ASSERT_EQ(W.bombs.size(), 1u);
  const Bomb& b = W.bombs[0];
  EXPECT_EQ(b.col, rng::kCells);
  EXPECT_EQ(b.row, -1);
  EXPECT_EQ(b.px, rng::kMapPx + rng::kPxMargin);
  EXPECT_EQ(b.py, -rng::kPxMargin);
  EXPECT_EQ(b.pw, rng::kCells);
  EXPECT_EQ(b.ft, 1);
  EXPECT_EQ(b.fdx, 1);
  EXPECT_EQ(b.fdy, -1);
  ASSERT_EQ(W.items.size(), 1u);
  EXPECT_EQ(W.items[0].col, -1);
  EXPECT_EQ(W.items[0].row, rng::kCells);
  EXPECT_EQ(W.items[0].fromX, rng::kMapPx + rng::kPxMargin);
  EXPECT_EQ(W.items[0].delay, rng::kDayMs);
  EXPECT_EQ(towerBoss.x, -rng::kPxMargin);
  EXPECT_EQ(towerBoss.y, rng::kMapPx + rng::kPxMargin);
  ASSERT_EQ(W.grid.size(), 2u);
  EXPECT_EQ(W.grid[0].size(), static_cast<size_t>(rng::kCells)) << "no map is wider";
}

}  // namespace
}  // namespace zt

// The test server's plaza area: its people keep to free ground, the player
// starts on it, no two walk the same cells, and the water, doors and
// anglers' board are where the client looks for them; the fishing gear its
// shop lists can be bought.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "demo/player/player.h"
#include "demo/social/social.h"
#include "json.h"

namespace {

bool freeCell(const json& grid, int c, int r) {
  if (r < 0 || c < 0 || r >= static_cast<int>(grid.size())) return false;
  const json& row = grid[static_cast<size_t>(r)];
  return c < static_cast<int>(row.size()) && row[static_cast<size_t>(c)] == 0;
}

int cellOf(const json& v) { return static_cast<int>(v.get<double>()) / 40; }

TEST(DemoPlaza, PeopleWalkAndStandOnFreeGround) {
  const json join = ts::demoPlazaJoin();
  const json& grid = join["grid"];
  ASSERT_EQ(grid.size(), 14u);
  EXPECT_TRUE(freeCell(grid, cellOf(join["x"]), cellOf(join["y"]))) << "the player's start";
  for (const json& u : join["users"]) EXPECT_TRUE(freeCell(grid, cellOf(u["x"]), cellOf(u["y"]))) << u["id"];
  for (const auto& round : ts::demoPlazaRounds()) {
    ASSERT_GE(round.size(), 2u);
    for (size_t k = 0; k < round.size(); ++k) {
      auto [c, r] = round[k];
      const auto [tc, tr] = round[(k + 1) % round.size()];
      SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r) + " -> " + std::to_string(tc) + "," + std::to_string(tr));
      EXPECT_TRUE(freeCell(grid, c, r));
      while (c != tc) {
        c += tc > c ? 1 : -1;
        EXPECT_TRUE(freeCell(grid, c, r));
      }
      while (r != tr) {
        r += tr > r ? 1 : -1;
        EXPECT_TRUE(freeCell(grid, c, r));
      }
    }
  }
}

// Every cell a round passes, corners and the walks between them included.
std::set<std::pair<int, int>> roundCells(const std::vector<std::pair<int, int>>& round) {
  std::set<std::pair<int, int>> cells;
  for (size_t k = 0; k < round.size(); ++k) {
    auto [c, r] = round[k];
    const auto [tc, tr] = round[(k + 1) % round.size()];
    cells.insert({c, r});
    while (c != tc) cells.insert({c += tc > c ? 1 : -1, r});
    while (r != tr) cells.insert({c, r += tr > r ? 1 : -1});
  }
  return cells;
}

TEST(DemoPlaza, NoTwoRoundsShareACellSoNamesNeverMeet) {
  const auto rounds = ts::demoPlazaRounds();
  for (size_t a = 0; a < rounds.size(); ++a)
    for (size_t b = a + 1; b < rounds.size(); ++b) {
      const auto one = roundCells(rounds[a]), two = roundCells(rounds[b]);
      for (const auto& cell : one)
        EXPECT_EQ(two.count(cell), 0u) << "rounds " << a << " and " << b << " at " << cell.first << "," << cell.second;
    }
}

TEST(DemoPlaza, WaterDoorsAndBoardLieWhereTheClientLooks) {
  const json join = ts::demoPlazaJoin();
  const json& grid = join["grid"];
  ASSERT_FALSE(join["fish"].empty());
  for (const json& cell : join["fish"]) EXPECT_FALSE(freeCell(grid, cell[0], cell[1])) << cell;
  // A door is a free cell the player can step on, beside a gate in the hedge.
  ASSERT_EQ(join["doors"].size(), 2u);
  for (const json& door : join["doors"]) {
    const json& from = door["from"];
    for (int c = from[0]; c < from[0].get<int>() + from[2].get<int>(); ++c)
      for (int r = from[1]; r < from[1].get<int>() + from[3].get<int>(); ++r) EXPECT_TRUE(freeCell(grid, c, r)) << door;
  }
  // Each board stands on its own cell, with an object drawn there.
  for (const json& b : join["boards"]) {
    EXPECT_FALSE(freeCell(grid, b[0], b[1]));
    bool drawn = false;
    for (const json& o : join["omap"]["o"]) drawn = drawn || (o[0] == b[1] && o[1] == b[0]);
    EXPECT_TRUE(drawn) << b;
  }
  // The current area is never marked full: its minimap label has no room for it.
  EXPECT_EQ(join["counts"][join["area"].get<size_t>()], 0);
}

TEST(DemoPlaza, TheListedFishingGearCanBeBought) {
  ts::DemoShop shop([](const std::string&) { return json{{"coins", 20000}, {"inventory", json::object()}}; },
                    [](const std::string&) { return true; });
  for (const json& gear : ts::demoFishingGear()) {
    const std::string id = gear["id"];
    std::string code = "unset";
    shop.buy("ngocan", id, 2, false, "", "", code);
    EXPECT_EQ(code, "") << id;
    EXPECT_EQ(shop.profile("ngocan")["inventory"][id], 2) << id;
  }
  EXPECT_EQ(shop.profile("ngocan")["coins"], 20000 - 2 * (1200 + 4800 + 100 + 300));
}

}  // namespace

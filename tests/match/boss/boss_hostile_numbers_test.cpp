// Numbers of a boss stage far outside any map (an exit as wide as the int
// range, a rock's reach, clocks and positions of 1e300) reach the overlay
// held to the ranges it draws in: every section ends within a frame and does
// plain arithmetic.
#include <gtest/gtest.h>

#include <string>

#include "gfx/gfx.h"
#include "match/boss_overlay_support.h"
#include "match/hostile_support.h"
#include "match/match.h"

namespace zt {
namespace {

struct HostileBossCase {
  const char* name;
  json block;      // merged into an adventure stage's boss block
  bool exitTiles;  // the exit tile sheet is there
  void (*draw)(const OverlayOrigin&);
};

void drawBossSeason2(const OverlayOrigin& o) { drawSeason2Pieces(o); }

constexpr double kBig = 1e300;
const HostileBossCase kBossCases[] = {
    {"ExitAsWideAsTheIntRange", {{"exit", {{0, 0, kBig, 1, "left"}}}, {"mons", 1}}, true, drawStageExits},
    {"ExitToTheRightFarOff", {{"exit", {{kBig, 0, 1, 1, "right"}}}}, true, drawStageExits},
    {"ExitWithoutItsTileSheet", {{"exit", {{0, 0, kBig, kBig, "up"}}}}, false, drawStageExits},
    {"RockWithAHugeReach", {{"rk", {{1, 1, 0, 1000, kBig, 0}}}}, false, drawStageHazards},
    {"RockFallenForEver", {{"rk", {{1, 1, 0, kBig, 1, 0}}}}, false, drawStageHazards},
    {"AvalancheRunForEver", {{"av", kBig}}, false, drawStageHazards},
    {"MissileFarToTheRight", {{"ms", {{0, kBig, kBig, 0}}}}, false, drawStageHazards},
    {"FightAreaWithFarEdges", {{"area", {kBig, 0, kBig, 0}}}, false, drawStageHazards},
    {"FightAreaBeforeTheMap", {{"area", {-kBig, 0, -kBig, 0}}}, false, drawStageHazards},
    {"SensorFarToTheRight", {{"s2", {{"sw", {{kBig, kBig}}}}}}, false, drawBossSeason2},
};

class BossHostileNumbers : public BossOverlayTest, public ::testing::WithParamInterface<HostileBossCase> {};

TEST_P(BossHostileNumbers, TheSectionEndsWithinAFrame) {
  const HostileBossCase& c = GetParam();
  std::vector<FigSheet> sheets = {sheetOf("V/Game/Sensor", 2)};
  if (c.exitTiles) sheets.push_back(sheetOf("V/TileRPG/Entrance01", 2));
  loadSheets(sheets);
  bossMap = BossMap{};
  at(100000);
  json boss = {{"qel", 1}, {"rpg", 1}, {"map", "RPG01_1"}};
  boss.update(c.block);
  state({{"boss", boss}, {"grid", gridOf(15, 13)}});
  // Some time after the state: the clocks run on from what it said.
  at(100016);
  const double ms = elapsedMs([&] { c.draw(origin()); });
  EXPECT_LT(ms, kFrameBudgetMs);
}

INSTANTIATE_TEST_SUITE_P(Cases, BossHostileNumbers, ::testing::ValuesIn(kBossCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zt

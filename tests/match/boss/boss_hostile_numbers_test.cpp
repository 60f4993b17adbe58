// Numbers of a boss stage far outside any map (an exit as wide as the int
// range, a rock's reach, clocks and positions of 1e300) reach the overlay
// held to the ranges it draws in: every section ends within a frame and does
// plain arithmetic.
#include <gtest/gtest.h>

#include "gfx/gfx.h"
#include "match/boss_overlay_support.h"
#include "match/hostile_support.h"
#include "match/match.h"

namespace zt {
namespace {

struct HostileBossCase {
  const char* name;
  json block;              // merged into an adventure stage's boss block
  bool exitTiles;          // the exit tile sheet is there
  void (*draw)(const OverlayOrigin&);
};

void drawBossSeason2(const OverlayOrigin& o) { drawSeason2Pieces(o); }

class BossHostileNumbers : public BossOverlayTest {};

TEST_F(BossHostileNumbers, EverySectionEndsWithinAFrame) {
  const double big = 1e300;
  const HostileBossCase cases[] = {
      {"exit as wide as the int range", {{"exit", {{0, 0, big, 1, "left"}}}, {"mons", 1}}, true, drawStageExits},
      {"exit to the right far off", {{"exit", {{big, 0, 1, 1, "right"}}}}, true, drawStageExits},
      {"exit without its tile sheet", {{"exit", {{0, 0, big, big, "up"}}}}, false, drawStageExits},
      {"rock with a huge reach", {{"rk", {{1, 1, 0, 1000, big, 0}}}}, false, drawStageHazards},
      {"rock fallen for ever", {{"rk", {{1, 1, 0, big, 1, 0}}}}, false, drawStageHazards},
      {"avalanche run for ever", {{"av", big}}, false, drawStageHazards},
      {"missile far to the right", {{"ms", {{0, big, big, 0}}}}, false, drawStageHazards},
      {"fight area with far edges", {{"area", {big, 0, big, 0}}}, false, drawStageHazards},
      {"fight area before the map", {{"area", {-big, 0, -big, 0}}}, false, drawStageHazards},
      {"sensor far to the right", {{"s2", {{"sw", {{big, big}}}}}}, false, drawBossSeason2},
  };
  for (const HostileBossCase& c : cases) {
    SCOPED_TRACE(c.name);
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
}

}  // namespace
}  // namespace zt

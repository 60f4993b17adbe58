// Numbers of a state far outside any map (a boss or a bomb 1e300 px or cells
// away, a checkpoint or a paint dot at the int range's end) reach the world
// pass held to the ranges it draws in: each layer ends within a frame and
// does plain arithmetic.
#include <gtest/gtest.h>

#include "match/figure_fixture.h"
#include "match/hostile_support.h"
#include "match/match.h"

namespace zt {
namespace {

constexpr double kFar = 1e300;

struct HostileFieldCase {
  const char* name;
  void (*given)();  // the state that brings the number
  void (*frame)();  // the layer that draws or times with it
};

void fieldStateOf(json members) {
  members["t"] = "state";
  handle(members);
}
void floorLayers() { drawModeFloorLayers(worldOrigin.x, worldOrigin.y, nowTicks()); }

class FieldHostileNumbers : public FigureTest {};

TEST_F(FieldHostileNumbers, EveryLayerEndsWithinAFrame) {
  const HostileFieldCase cases[] = {
      {"tower boss far below the map",
       [] { fieldStateOf({{"boss", {{"name", "Tor"}, {"x", 0}, {"y", kFar}}}}); }, [] { buildDrawList(); }},
      {"tower minion far below the map",
       [] { fieldStateOf({{"boss", {{"name", "Tor"}, {"mobs", {{{"k", "m"}, {"y", kFar}}}}}}}); },
       [] { buildDrawList(); }},
      {"fight area to the far right",
       [] { fieldStateOf({{"boss", {{"qel", 1}, {"area", {0, 0, kFar, 0}}}}, {"grid", MatchTest::gridOf(30, 13)}}); },
       matchCamera},
      {"bula paint dot far off the map",
       [] {
         onBulaBoard({{"bl", {{"dots", {{kFar, kFar}}}}}});
         fieldStateOf({{"boss", {{"bula", 1}, {"dd", "1"}}}});
       },
       floorLayers},
      {"radar around a bomb far to the right",
       [] {
         fieldStateOf({{"players", {{{"id", "me"}, {"x", 20}, {"y", 20}, {"rad", 3000}}}},
                       {"bombs", {{{"c", kFar}, {"r", 0}, {"pw", kFar}}}},
                       {"grid", MatchTest::gridOf(15, 13)}});
       },
       floorLayers},
      {"net far to the right",
       [] { fieldStateOf({{"traps", {{kFar, kFar, "net", "p1"}}}}); }, [] { mapObjectsStep(nowTicks()); }},
      {"clover picked far to the right",
       [] { fieldStateOf({{"boss", {{"clov", 1}, {"fx", {{1, 0, "C", kFar, kFar}}}}}}); },
       [] { matchModeOverlays(0); }},
      {"kart checkpoint at the end of the int range",
       [] {
         omapState.active = true;
         omapState.tileNames = {"O/Tile12/Start_01"};
         omapState.tileGrid = {{0}};
         fieldStateOf({{"boss", {{"kart", 1}, {"k", {{"me", {kFar, kFar, -kFar, kFar, 0, 0}}}}}}});
       },
       floorLayers},
  };
  for (const HostileFieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    loadSheets({FigSheet{"V/Game/CloverEffect_Create", 8, 8, ramp(4)}, FigSheet{"V/Game/Sensor", 8, 8, ramp(4)}});
    W = World{};
    omapState = OmapState{};
    bossMap = BossMap{};
    towerBoss = TowerBoss{};
    bossBula = BulaState{};
    bossClov = ClovState{};
    bossKart = KartState{};
    at(100000);
    c.given();
    at(100016);
    const double ms = elapsedMs([&] { c.frame(); });
    EXPECT_LT(ms, kFrameBudgetMs);
  }
}

}  // namespace
}  // namespace zt

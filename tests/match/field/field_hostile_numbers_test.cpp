// Numbers of a state far outside any map (a boss or a bomb 1e300 px or cells
// away, a checkpoint or a paint dot at the int range's end) reach the world
// pass held to the ranges it draws in: each layer ends within a frame and
// does plain arithmetic.
#include <gtest/gtest.h>

#include <string>

#include "match/figure_fixture.h"
#include "match/hostile_support.h"
#include "match/match.h"

namespace zt {
namespace {

constexpr double kFar = 1e300;

json fieldGrid(int cols, int rows) {
  return json(std::vector<std::vector<int>>(static_cast<size_t>(rows), std::vector<int>(static_cast<size_t>(cols), 0)));
}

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

const HostileFieldCase kFieldCases[] = {
    {"TowerBossFarBelowTheMap",
     [] {
       fieldStateOf({{"boss", {{"name", "Tor"}, {"x", 0}, {"y", kFar}}}});
     },
     [] { buildDrawList(); }},
    {"TowerMinionFarBelowTheMap",
     [] {
       fieldStateOf({{"boss", {{"name", "Tor"}, {"mobs", {{{"k", "m"}, {"y", kFar}}}}}}});
     },
     [] { buildDrawList(); }},
    {"FightAreaToTheFarRight",
     [] {
       fieldStateOf({{"boss", {{"qel", 1}, {"area", {0, 0, kFar, 0}}}}, {"grid", fieldGrid(30, 13)}});
     },
     matchCamera},
    {"BulaPaintDotFarOffTheMap",
     [] {
       onBulaBoard({{"bl", {{"dots", {{kFar, kFar}}}}}});
       fieldStateOf({{"boss", {{"bula", 1}, {"dd", "1"}}}});
     },
     floorLayers},
    {"RadarAroundABombFarToTheRight",
     [] {
       fieldStateOf({{"players", {{{"id", "me"}, {"x", 20}, {"y", 20}, {"rad", 3000}}}},
                     {"bombs", {{{"c", kFar}, {"r", 0}, {"pw", kFar}}}},
                     {"grid", fieldGrid(15, 13)}});
     },
     floorLayers},
    {"NetFarToTheRight",
     [] {
       fieldStateOf({{"traps", {{kFar, kFar, "net", "p1"}}}});
     },
     [] { mapObjectsStep(nowTicks()); }},
    {"CloverPickedFarToTheRight",
     [] {
       fieldStateOf({{"boss", {{"clov", 1}, {"fx", {{1, 0, "C", kFar, kFar}}}}}});
     },
     [] { matchModeOverlays(0); }},
    {"KartCheckpointAtTheEndOfTheIntRange",
     [] {
       omapState.active = true;
       omapState.tileNames = {"O/Tile12/Start_01"};
       omapState.tileGrid = {{0}};
       fieldStateOf({{"boss", {{"kart", 1}, {"k", {{"me", {kFar, kFar, -kFar, kFar, 0, 0}}}}}}});
     },
     floorLayers},
    {"AirStrikeFarBelowTheMap",
     [] { handle({{"t", "event"}, {"name", "AIR:99999999999,-99999999999"}}); }, [] { matchWorldEffects(1); }},
    {"GhostFarToTheRight",
     [] { handle({{"t", "event"}, {"name", "GHS:1,9,99999999999,99999999999"}}); }, [] { matchWorldEffects(1); }},
};

class FieldHostileNumbers : public FigureTest, public ::testing::WithParamInterface<HostileFieldCase> {};

TEST_P(FieldHostileNumbers, TheLayerEndsWithinAFrame) {
  const HostileFieldCase& c = GetParam();
  loadSheets({FigSheet{"V/Game/CloverEffect_Create", 8, 8, ramp(4)}, FigSheet{"V/Game/Sensor", 8, 8, ramp(4)},
              FigSheet{"Game/AirPlane1", 8, 8, ramp(2)}, FigSheet{"V/Game/Ghost Stop", 8, 8, ramp(2)}});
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

INSTANTIATE_TEST_SUITE_P(Cases, FieldHostileNumbers, ::testing::ValuesIn(kFieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zt

// Where the mode floor layers land on the field: rabbit holes, the dots of
// the dot-eating mode, clovers, radar cells and the kart's lap tiles, whose
// target shows the final-lap row only on the last lap.
#include <gtest/gtest.h>

#include "match/figure_fixture.h"
#include "match/match.h"

namespace zt {
namespace {

constexpr int kFloorOx = 100, kFloorOy = 50;
constexpr SDL_Color kFloorHole{10, 20, 240, 255}, kFloorDot{240, 20, 10, 255}, kFloorClover{20, 240, 10, 255};

class ModeFloorLayers : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    loadSheets({{"V/Rabbit/Hole", 8, 8, {kFloorHole}},
                {"V/Tile15/bula_stop", 8, 8, {kFloorDot}},
                {"V/Item/ItemClover", 8, 8, {kFloorClover}},
                {"V/Game/Sensor", 8, 8, ramp(4)},
                {"V/Kart/Lap", 8, 8, ramp(10)}});
    W = World{};
    W.grid.assign(13, std::vector<int32_t>(15, 0));
    at(100000);
  }
  void TearDown() override {
    bossRabb = RabbState{};
    bossBula = BulaState{};
    bossClov = ClovState{};
    bossKart = KartState{};
    omapState = OmapState{};
    omapAnimDoc = nullptr;
    omapAnimLoaded = false;
    W = World{};
    FigureTest::TearDown();
  }
  // The colour at the top-left corner of a cell-anchored sprite drawn at (x, y).
  bool shows(float x, float y, SDL_Color c) { return is(static_cast<int>(x) + 2, static_cast<int>(y) + 2, c); }
};

TEST_F(ModeFloorLayers, EachLayerStandsOnItsCell) {
  setTemplates({{"Rabbit", json::array({json::array({"Stop", "Rabbit/Hole", {{0, 1}}}),
                                        json::array({"Hole", "Rabbit/Hole", {{0, 1}}})})}});
  bossRabb.active = true;
  bossRabb.rb = json::array({json::array({1, 2, 3, 1, 0, "Rabbit"})});
  bossBula.active = true;
  bossBula.dots = {BulaDot{3, 4}};  // three halves down, four thirds across
  bossBula.dd = "0";
  bossClov.active = true;
  bossClov.updTick = 99000;
  bossClov.cl = json::array({json::array({7, 9, 2, 500, 0, 0})});  // landed 500 ms after the update
  Pl me;
  me.id = "me";
  me.rad = 3000;
  W.players = {me};
  Bomb b;
  b.col = 12, b.row = 10, b.pw = 1;
  W.bombs = {b};
  clear();
  drawModeFloorLayers(kFloorOx, kFloorOy, 100000);
  EXPECT_TRUE(shows(kFloorOx + 40 * 2 - 19, kFloorOy + 40 * 3 + 39, kFloorHole));
  // Centred on the dot: 40 px a tile plus the second third (20) and the second half (31).
  EXPECT_TRUE(is(kFloorOx + 40 + 20, kFloorOy + 40 + 31, kFloorDot));
  EXPECT_TRUE(shows(kFloorOx + 40 * 9, kFloorOy + 40 * 2 + 39, kFloorClover));
  const SDL_Color sensor = ramp(4)[100000 / 60 % 4];
  EXPECT_TRUE(shows(kFloorOx + 40 * 12, kFloorOy + 40 * 10 + 39, sensor));
  EXPECT_TRUE(shows(kFloorOx + 40 * 13, kFloorOy + 40 * 10 + 39, sensor)) << "the blast's reach is marked too";
}

TEST_F(ModeFloorLayers, KartTargetTakesTheFinalLapRowOnTheLastLap) {
  json rows = json::array();
  for (int i = 0; i < 10; ++i) rows.push_back(json::array({"Row", "V/Kart/Lap", {{i, 1}}}));
  omapAnimDoc = {{"O/Tile12/LapTile1", rows}, {"O/Tile12/Start_01", rows}};
  omapAnimLoaded = true;
  omapState.active = true;
  omapState.tileNames = {"O/Tile12/LapTile1", "O/Tile12/Start_01"};
  omapState.tileGrid.assign(3, std::vector<int32_t>(8, -1));
  omapState.tileGrid[1][4] = 0;
  omapState.tileGrid[1][6] = 1;
  bossKart.active = true;
  bossKart.laps = 3;
  struct Case {
    int lap, cp;
    int col;  // the target tile
    int row;  // its animation row
  } cases[] = {
      {1, 0, 4, 1},   // next checkpoint 1
      {1, -1, 6, 1},  // the start line, but not yet the last lap
      {3, -1, 6, 6},  // the start line on the last lap: the final-lap row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lap) + "/" + std::to_string(c.cp));
    bossKart.hudLap = -9;  // no checkpoint flash
    KartProgress k;
    k.lap = c.lap, k.cp = c.cp;
    bossKart.progress = {{"me", k}};
    clear();
    drawModeFloorLayers(kFloorOx, kFloorOy, 100000);
    EXPECT_TRUE(shows(kFloorOx + 40 * c.col, kFloorOy + 40 * 1 + 39, ramp(10)[static_cast<size_t>(c.row)]));
    const int other = c.col == 4 ? 6 : 4;
    EXPECT_FALSE(shows(kFloorOx + 40 * other, kFloorOy + 40 * 1 + 39, ramp(10)[1]));
  }
}

}  // namespace
}  // namespace zt

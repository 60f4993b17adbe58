// The world pass over the demo pack's art: a normal map, a 40-column map
// watched by a dead player, and a boss stage with its monsters. With
// ZX_SHOT set to a file path each picture is saved beside it (the path with
// "-normal", "-wide" or "-boss" before ".png"), to look at.
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "adventure/adventure.h"
#include "match/figure_fixture.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "mkpack/mkpack.h"

namespace zt {
namespace {

// Draws a full demo world into the test surface and checks camera, floor and monster heads. A test
// calls map() first, because figure(), bombAt() and fireAcross() index W.grid; then it fills the
// world, runs frame() several times and saves. Within frame() the clock and the cleared surface
// come first, then background, camera and world pass, so the pass follows the camera step of the
// same frame. Pictures are saved before the checks, so a failed check still leaves one to look at.
class DemoWorldVisualsTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    ASSERT_TRUE(openDemoPack(dataDir(), renderer));
    W = World{};
    bossMap = BossMap{};
    gridW = 15, gridH = 13;
    rpgStage = monS2Stage = false;
    myPid = "me";
  }
  // Pillars on even cells, a ring of boxes, the corners free.
  static void map(int cols, int rows) {
    W.grid.assign(static_cast<size_t>(rows), std::vector<int32_t>(static_cast<size_t>(cols), 0));
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        // Counted from 0, pillars stand where row and column are both odd. Boxes follow a pattern:
        // row 2, column 2 gives 14 + 6 = 20, a multiple of 5, while row 2, column 6 gives 32 and
        // stays free for the floor check.
        if (r % 2 == 1 && c % 2 == 1) W.grid[size_t(r)][size_t(c)] = 1;
        else if ((r * 7 + c * 3) % 5 == 0 && r > 1 && c > 1) W.grid[size_t(r)][size_t(c)] = 2;
      }
  }
  static Pl figure(const std::string& id, int col, int row, const std::string& facing, bool moving) {
    Pl p;
    p.id = id, p.name = id, p.cid = "C00", p.facing = facing, p.moving = moving, p.walkClock = moving ? 1.f : 0.f;
    p.x = p.drawX = 40.f * col + 20;
    p.y = p.drawY = 40.f * row + 20;
    W.grid[size_t(row)][size_t(col)] = 0;
    W.looks[id] = {};
    return p;
  }
  static void bombAt(int col, int row) {
    W.grid[size_t(row)][size_t(col)] = 0;
    Bomb b;
    // Ids stay apart by position: column 4, row 4 gives 504, and rows under 100 cannot run into
    // the next column.
    b.col = col, b.row = row, b.id = 100 + col * 100 + row, b.pw = 2;
    W.bombs.push_back(b);
  }
  static void fireAcross(int col, int row) {
    for (int d = -2; d <= 2; ++d) {
      // Skips pillars and cells off the sides, but goes on past a pillar to the cells behind it.
      // The row has to lie in the grid.
      if (col + d < 0 || col + d >= int(W.grid[0].size()) || W.grid[size_t(row)][size_t(col + d)] == 1) continue;
      Blast b;
      // k is 0 in the middle, 2 at both ends and 1 between; d is 0 to the left and 2 elsewhere.
      b.col = col + d, b.row = row, b.k = d == 0 ? 0 : (d == -2 || d == 2) ? 2 : 1, b.d = d < 0 ? 0 : 2, b.t = 0.6f;
      W.blasts.push_back(b);
    }
  }
  void frame(uint32_t t) {
    at(t);
    clear();
    matchBackground();
    matchCamera();
    matchWorldPass(0.016f);
    SDL_RenderSetClipRect(renderer, nullptr);
  }
  void save(const char* tag) {
    if (const char* shot = std::getenv("ZX_SHOT")) {
      std::string path = shot;
      const size_t dot = path.rfind(".png");
      path = (dot == std::string::npos ? path : path.substr(0, dot)) + "-" + tag + ".png";
      IMG_SavePNG(surface, path.c_str());
    }
  }
};

TEST_F(DemoWorldVisualsTest, NormalMap) {
  map(15, 13);
  W.players = {figure("me", 0, 0, "Right", true), figure("b", 14, 0, "Left", false), figure("c", 0, 12, "Up", true),
               figure("d", 14, 12, "Down", false)};
  bombAt(4, 4);
  bombAt(8, 6);
  fireAcross(6, 8);
  MapItem item;
  item.col = 2, item.row = 0, item.kind = 1;
  W.items.push_back(item);
  W.grid[0][2] = 0;
  for (int i = 0; i < 3; ++i) frame(100000 + 16 * i);
  save("normal");
  EXPECT_EQ(worldOrigin.x, 20);
  EXPECT_EQ(worldOrigin.y, 41);
  // The floor tile of a free cell shows (its sandy colour).
  EXPECT_TRUE(is(20 + 40 * 6 + 20, 41 + 40 * 2 + 20, SDL_Color{196, 170, 120, 255}));
}

TEST_F(DemoWorldVisualsTest, WideMapWatchedByTheDead) {
  map(40, 13);
  Pl me = figure("me", 2, 6, "Down", false);
  me.alive = false;
  me.dead = true;
  W.players = {me, figure("b", 24, 4, "Right", true), figure("c", 34, 10, "Left", true)};
  bombAt(25, 6);
  fireAcross(26, 8);
  uint32_t t = 100000;
  // Six seconds of frames give the camera time to leave my column 2 and reach b.
  for (int i = 0; i < 60; ++i) frame(t += 100);
  save("wide");
  EXPECT_TRUE(worldView.larger);
  EXPECT_EQ(matchCam.followId, "b");
  EXPECT_FALSE(matchCam.catchUp);
  // b's centre is at 24 * 40 + 20 = 980; 300 is half a view of 15 cells of 40, which puts the
  // view's left edge at 680.
  EXPECT_EQ(matchCam.roundX, 24 * 40 + 20 - 300);
}

TEST_F(DemoWorldVisualsTest, BossStage) {
  map(15, 13);
  W.mode = "BOSS";
  for (int r = 3; r <= 8; ++r)
    for (int c = 5; c <= 10; ++c) W.grid[size_t(r)][size_t(c)] = 0;
  W.players = {figure("me", 1, 12, "Up", true), figure("b", 13, 12, "Up", false)};
  bossMap.active = true;
  bossMap.map = "MonBig10";
  auto mon = [](int id, const std::string& img, int col, int row, const std::string& state, const std::string& f,
                int size) {
    BossObj m;
    m.id = id, m.img = img, m.a = state, m.f = f, m.fh = size, m.bs = size > 1;
    m.x = m.ox = 40.f * col + 20;
    m.y = m.oy = 40.f * row + 20;
    // One second before the first frame's clock, so the monsters' start already lies in the past.
    m.start = 99000;
    return m;
  };
  bossMap.objs = {mon(1, "Game/MonGolem", 7, 4, "walk", "Down", 2), mon(2, "Game/PenguinMon", 3, 8, "walk", "Right", 1),
                  mon(3, "Game/PenguinMon", 11, 6, "stop", "Down", 1), mon(4, "Game/PenguinMon", 9, 10, "die", "Down", 1)};
  for (int i = 0; i < 3; ++i) frame(100000 + 16 * i);
  save("boss");
  // The dying monster 4 has a head position too.
  EXPECT_EQ(monHeadAt.size(), 4u);
  EXPECT_LT(monHeadAt[1].y, 4 * 40.f + 20) << "the golem's head is above its cell";
}

}  // namespace
}  // namespace zt

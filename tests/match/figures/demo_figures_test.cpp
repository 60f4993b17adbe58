// The demo pack's match art drawn the way the match scene will draw it:
// items, bombs standing and thrown, a blast, and the card column. With
// ZX_SHOT set to a file path the picture is saved there as a PNG, to look at.
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "match/figure_fixture.h"
#include "match/match.h"
#include "mkpack/mkpack.h"

namespace zt {
namespace {

class DemoFiguresTest : public FigureTest {
 protected:
  void loadDemo() {
    ASSERT_TRUE(openDemoPack(dataDir(), renderer));
  }
  static Pl player(const std::string& id, const std::string& name, int team) {
    Pl p;
    p.id = id;
    p.name = name;
    p.cid = "C00";
    p.team = team;
    return p;
  }
};

const float kFx = 20, kFy = 40;

void drawField() {
  const int rows = static_cast<int>(W.grid.size()), cols = static_cast<int>(W.grid[0].size());
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const bool block = W.grid[size_t(r)][size_t(c)] == 1;
      const uint8_t g = (r + c) % 2 ? 70 : 80;
      gfx.fill({int(kFx) + 40 * c, int(kFy) + 40 * r, 40, 40}, block ? Color{120, 80, 50, 255} : Color{g, uint8_t(g + 40), g, 255});
    }
  for (const MapItem& it : W.items) drawMapItem(it, kFx, kFy, true);
  for (int r = 0; r < rows; ++r) {
    for (const MapItem& it : W.items)
      if (it.row == r) drawMapItem(it, kFx, kFy, false);
    drawBlastRow(kFx, kFy, r);
    for (const Bomb& b : W.bombs) {
      if (b.row != r) continue;
      const BombPos p = bombScreenPos(b);
      const std::string sheet = bombSpriteOf(b);
      drawBombSprite(sheet, bombFrameOf(b, sheet), b.flying, 255, kFx + p.x, kFy + p.y - p.lift);
    }
  }
}

TEST_F(DemoFiguresTest, ItemsBombsFireAndCards) {
  loadDemo();
  at(500000);
  W.grid = std::vector<std::vector<int32_t>>(13, std::vector<int32_t>(15, 0));
  W.grid[8][4] = 1;
  int kinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 45, 41, 40, 48, 60, 13, 16};
  for (int i = 0; i < 16; ++i) {
    MapItem it;
    it.kind = kinds[i];
    it.col = i % 9 + 1;
    it.row = i < 9 ? 1 : 3;
    W.items.push_back(it);
  }
  for (int c = 1; c <= 5; c += 2) {
    Bomb b;
    b.col = c;
    b.row = 5;
    b.id = c;
    W.bombs.push_back(b);
  }
  Bomb thrown;  // over the block, near the top of its hop
  thrown.flying = true;
  thrown.fc = 2;
  thrown.fr = 8;
  thrown.fdx = 1;
  thrown.col = 9;
  thrown.row = 8;
  thrown.ft = 0.3f;
  thrown.id = 9;
  W.bombs.push_back(thrown);
  auto blast = [](int c, int r, int k, int d) {
    Blast b;
    b.col = c;
    b.row = r;
    b.k = k;
    b.d = d;
    b.t = 0.45f;
    return b;
  };
  W.blasts = {blast(10, 9, 0, 0), blast(9, 9, 1, 0),  blast(8, 9, 2, 0),  blast(11, 9, 1, 2),
              blast(12, 9, 2, 2), blast(10, 8, 1, 1), blast(10, 7, 2, 1), blast(10, 10, 1, 3), blast(10, 11, 2, 3)};
  W.mode = "TEAM";
  W.players = {player("me", "Tôi", 0), player("p2", "Hoàng Anh", 0), player("p3", "Bé Na", 1),
               player("p4", "Trần Quốc Khánh Dũng", 1)};
  W.players[2].dead = true;
  W.players[2].deadClock = 0.4f;
  W.ringColor["p2"] = 0;
  W.ringGrade["p2"] = 3;
  W.ringColor["me"] = 1;
  room = {{"players", {{{"id", "me"}, {"name", "Tôi"}, {"level", 12}}, {{"id", "p2"}, {"name", "Hoàng Anh"}},
                       {{"id", "p3"}, {"name", "Bé Na"}}, {{"id", "p4"}, {"name", "Trần Quốc Khánh Dũng"}}}}};
  myPid = "me";
  clear();
  drawField();
  for (size_t i = 0; i < W.players.size(); ++i) drawPlayerCard(W.players[i], 0, 98 + 43 * static_cast<int>(i));
  if (const char* shot = std::getenv("ZX_SHOT")) IMG_SavePNG(surface, shot);
  // The blast's centre is water, an item shows on its tile, a card has its face.
  const uint32_t centre = pixel(int(kFx) + 420, int(kFy) + 380);
  EXPECT_GT(centre & 255, 200u);
  EXPECT_NE(pixel(int(kFx) + 60, int(kFy) + 60) & 0xFFFFFF, 0u);
  EXPECT_NE(pixel(681, 98 + 20) & 0xFFFFFF, 0u);
}

}  // namespace
}  // namespace zt

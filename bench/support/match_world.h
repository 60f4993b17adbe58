// A busy eight-player boss match on the demo art: walls, boxes, bombs,
// blasts, items, traps and five monsters, shared by the match benchmarks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "adventure/adventure.h"
#include "match/match.h"

// Assigns W and bossMap fresh values before filling them, so repeated calls give the same layout;
// only the monsters' start depends on clockMs. Cells are 40 pixels wide and positions are cell
// centres: player 5 lands in column 2, row 12, at x 100, y 500.
inline void benchMatchWorld(uint32_t clockMs) {
  W = World{};
  W.mode = "BOSS";
  W.grid.assign(13, std::vector<int32_t>(15, 0));
  for (int r = 1; r < 13; r += 2)
    for (int c = 1; c < 15; c += 2) W.grid[size_t(r)][size_t(c)] = 1;
  for (int c = 2; c < 13; c += 4) W.grid[2][size_t(c)] = W.grid[10][size_t(c)] = 2;
  for (int i = 0; i < 8; ++i) {
    Pl p;
    p.id = i == 0 ? "me" : "p" + std::to_string(i);
    p.name = p.id, p.cid = "C00";
    p.facing = i % 2 ? "Left" : "Down";
    p.moving = i % 3 != 0, p.walkClock = float(i);
    p.x = p.drawX = 40.f * (2 * (i % 4)) + 20;
    p.y = p.drawY = 40.f * (i < 4 ? 0 : 12) + 20;
    W.looks[p.id] = {};
    W.players.push_back(p);
  }
  for (int i = 0; i < 12; ++i) {
    Bomb b;
    // Bomb rows are 4, 6, 8 and 10, clear of the 1 cells on odd rows, but a bomb can still meet a
    // 2: i = 3 gives column 6, row 10, so that one is dropped and 11 remain.
    b.col = (2 * i) % 15, b.row = 4 + 2 * (i % 4), b.id = 1000 + i, b.pw = 3;
    if (W.grid[size_t(b.row)][size_t(b.col)] == 0) W.bombs.push_back(b);
  }
  for (int row : {0, 6, 12})
    for (int c = 2; c < 13; ++c) {
      Blast b;
      b.col = c, b.row = row, b.k = c == 7 ? 0 : 1, b.d = c < 7 ? 0 : 2, b.t = 0.5f;
      W.blasts.push_back(b);
    }
  for (int i = 0; i < 10; ++i) {
    MapItem it;
    // Ten items share five columns, so i = 0 and i = 5 both lie in column 0, with kinds 1 and 6.
    it.col = (3 * i) % 15, it.row = 8, it.kind = 1 + i % 6;
    if (W.grid[8][size_t(it.col)] == 0) W.items.push_back(it);
  }
  for (int i = 0; i < 4; ++i) W.traps.push_back({2 * i, 4, "net", "", ""});
  bossMap = BossMap{};
  bossMap.active = true;
  bossMap.map = "MonBig10";
  for (int i = 0; i < 5; ++i) {
    BossObj m;
    m.id = i + 1;
    m.img = i == 0 ? "Game/MonGolem" : "Game/PenguinMon";
    m.a = "walk", m.f = "Down", m.fh = i == 0 ? 2 : 1, m.bs = i == 0;
    m.x = m.ox = 40.f * (2 + 2 * i) + 20;
    m.y = m.oy = 40.f * 6 + 20;
    m.start = clockMs;
    bossMap.objs.push_back(m);
  }
}

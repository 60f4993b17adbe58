// The map's decoration tile layer with its floor objects, and the lava
// pools and flame areas of the lava nest.
#include <algorithm>
#include <cmath>

#include "gfx/gfx.h"
#include "json_num.h"
#include "match/field/field.h"
#include "match/figures/figures.h"
#include "match/modes/modes.h"
#include "match/state/state.h"
#include "match/scene/scene.h"
#include "platform/platform.h"

void drawTiles(int32_t x0, int32_t y0, int32_t colFrom, int32_t colTo, int32_t rowFrom, int32_t rowTo) {
  const auto& grid = omapState.tileGrid;
  const auto& names = omapState.tileNames;
  // Draw the visible tiles, row by row, so that lower rows overlap higher ones.
  for (int32_t r = std::max(rowFrom, 0); r < rowTo && r < static_cast<int32_t>(grid.size()); ++r) {
    const auto& row = grid[static_cast<size_t>(r)];
    for (int32_t c = std::max(colFrom, 0); c < colTo && c < static_cast<int32_t>(row.size()); ++c) {
      const int32_t h = row[static_cast<size_t>(c)];
      if (h < 0 || h >= static_cast<int32_t>(names.size())) continue;
      const std::string& sheet = names[static_cast<size_t>(h)];
      auto anim = omapState.tileAnim.find(sheet);
      const int animRow = anim == omapState.tileAnim.end() ? -1 : anim->second.row;
      const uint32_t tick = anim == omapState.tileAnim.end() ? 0 : anim->second.tick;
      const float x = static_cast<float>(x0 + 40 * c), y = static_cast<float>(y0 + 40 * r);
      if (!drawFxAnim(sheet, animRow, tick, true, nullptr, x, y + 39)) gfx.drawPivot(sheet, 0, x, y, 255);
    }
  }
  // Floor objects whatever the window; a finished row moves on to its follow-up.
  for (MapObject& o : omapState.omapObjects) {
    if (o.kind != 'F' || o.type < 0 || o.type >= static_cast<int32_t>(names.size())) continue;
    const std::string& sheet = names[static_cast<size_t>(o.type)];
    const float x = static_cast<float>(x0 + 40 * o.col), y = static_cast<float>(y0 + 40 * o.row);
    bool done = false;
    if (!drawFxAnim(sheet, o.animRow, o.animAt, o.animLoop, &done, x, y + 39)) gfx.drawPivot(sheet, 0, x, y, 255);
    if (done) {
      o.animRow = o.nextRow;
      o.nextRow = -1;
      o.animLoop = true;
      o.animAt = nowTicks();
    }
  }
}

void drawFlameArea(const json& e, int32_t x0, int32_t y0, uint32_t now, bool ground) {
  // An entry holds eight values; a shorter one is skipped.
  if (!e.is_array() || e.size() < 8) return;
  // Read the entry's kind, cell, state and age, aged by the time since it arrived.
  const int kind = jsonnum::numI(e[1], 0), state = jsonnum::numI(e[4], 0);
  const int col = jsonnum::cell(e[2], 0), row = jsonnum::cell(e[3], 0);
  // ms since it changed state, or before it does.
  constexpr int32_t kDay = static_cast<int32_t>(jsonnum::range::kDayMs);
  const int age = jsonnum::within(e[5], 0, -kDay, kDay);
  const int fromCol = jsonnum::cell(e[6], 0), fromRow = jsonnum::cell(e[7], 0);
  const int64_t g64 = static_cast<int64_t>(age) + static_cast<int32_t>(now - magnUpdTick());
  const int g = static_cast<int>(std::max<int64_t>(g64, 0));
  // Where it stands: tall kinds lift higher above their cell.
  const float x = static_cast<float>(x0 + 40 * col + 3);
  const float lift = kind == 9 ? 75 : kind == 10 ? 115 : 38;
  const float y = static_cast<float>(y0 + 40 * row) + lift;
  const float groundY = static_cast<float>(y0 + 40 * row + 38);
  const std::string base = kind == 8   ? "V/Game/MonsterAttackA_FlameArea"
                           : kind == 9 ? "V/Game/MonsterAttackB_FlameArea"
                                       : "V/Game/MonsterAttackC_FlameArea";
  // The lava pool lies in the upper layer only.
  if (kind == 7) {
    if (!ground) gfx.drawPivot("V/Game/Obj_Magma_01", (g / 300) % 9, x, y, 255);
    return;
  }
  // The ground pass draws only the sign and the shadow.
  if (ground) {
    if (state == 3) gfx.drawPivot(base + "Sign", (g / 180) % 6, x, y, 255);
    else if (state == -1) gfx.drawPivot("V/Game/MagFlame_Shadow", kind == 10 ? 0 : kind == 9 ? 2 : 1, x, y, 128);
    return;
  }
  if (state == 0) {
    gfx.drawPivot("V/Game/MagFlame_Appear", std::min(g / 180, 8), x, groundY, 255);
  } else if (state == 1) {
    gfx.drawPivot(base + "Burn", (g / 90) % 6, x, y, 255);
  } else if (state == 2) {
    gfx.drawPivot(base + "Off", std::min(g / 90, 3), x, y, 255);
  } else if (state == 4) {
    // Waits at its source, then hops 80 px high onto its cell.
    const float sx = static_cast<float>(x0 + 40 * fromCol + 43), sy = static_cast<float>(y0 + 40 * fromRow + 38);
    const float p = g < 990 ? 0.f : std::min((g - 990) / 600.f, 1.f);
    const float fx = sx + (x - sx) * p;
    const float fy = sy + (groundY - sy) * p - static_cast<float>(std::sin(p * 3.14159) * 80);
    gfx.drawPivot("V/Game/MagFlame_Appear", 0, fx, fy, 255);
  }
}

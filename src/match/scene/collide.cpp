// The tests the local prediction moves by: whether the player's box may
// take a step on the tile grid (walls, bombs, one-way walls, the boss map's
// area), whether it stands in fire, and the ageing of the fire cells.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "match/scene/match_scene.h"
#include "match/modes/modes.h"
#include "common/common.h"
#include "match/state/state.h"

// Rounds down, not toward zero: -1 gives cell -1, which outside() rejects, where a bare cast would
// give cell 0.
int cellOf(float v) { return static_cast<int>(std::floor(v / 40.0f)); }

namespace {

constexpr float kHalf = 20.0f;
constexpr float kCentreHalf = 5.0f;
constexpr float kCornerHalf = 13.6f;
constexpr float kInset = 0.01f;

struct CellRange {
  int c0, c1, r0, r1;
  bool has(int c, int r) const { return c >= c0 && c <= c1 && r >= r0 && r <= r1; }
};


// The inset keeps a box that merely touches a tile border out of the next cell. With half 20, x =
// 60 spans 40.01 to 79.99 and covers column 1 only, while x = 60.1 covers columns 1 and 2.
CellRange rangeOf(float x, float y, float half) {
  return {cellOf(x - half + kInset), cellOf(x + half - kInset), cellOf(y - half + kInset), cellOf(y + half - kInset)};
}

// One decimal in single precision, half away from zero.
float roundStep(float v) {
  // 12.34 becomes 123.4, then about 123.9, is cut to 123 and returns 12.3. The constant is the
  // float just below 0.5: adding 0.5 itself would carry 0.49999997 up to 1.
  float t = v * 10.0f;
  t += std::copysign(0.49999997f, t);
  return std::trunc(t) / 10.0f;
}

bool outside(int c, int r) {
  // The row is checked before W.grid[r] is read, and the width is taken from that row.
  return r < 0 || c < 0 || r >= static_cast<int>(W.grid.size()) || c >= static_cast<int>(W.grid[r].size());
}

// Indexes the grid unchecked, so the cell must have passed outside() first, as the order in
// wallCell ensures. Tile 2 is open only while flyOver is set.
bool passableTile(int c, int r) {
  const int32_t v = W.grid[r][c];
  return v == 0 || (v == 2 && flyOver);
}

bool areaExcluded(int c) { return bossMap.active && bossMap.areaOn && (c < bossMap.areaA || c > bossMap.areaB); }

bool wallCell(int c, int r) { return outside(c, r) || !passableTile(c, r) || areaExcluded(c); }

bool pendingOn(int c, int r) {
  for (const PendingBomb& p : pendingBombs)
    if (p.col == c && p.row == r) return true;
  return false;
}

void effectiveCell(const Bomb& b, int& c, int& r) {
  // A bomb with hasPx set counts at kc, kr once kc is not negative; otherwise its own col and row
  // hold.
  if (b.hasPx && b.kc >= 0) {
    c = b.kc;
    r = b.kr;
  } else {
    c = b.col;
    r = b.row;
  }
}

bool passCell(int c, int r) { return pred.passCells.count({c, r}) != 0; }

// A bomb that stops the player's box entering the cell.
bool blockingBombOn(int c, int r) {
  for (const Bomb& b : W.bombs) {
    if (b.flying || b.s2) continue;
    int bc = 0, br = 0;
    effectiveCell(b, bc, br);
    // The pass set is kept by cell, so the first bomb found settles the answer for any others on
    // it.
    if (bc == c && br == r) return !passCell(c, r);
  }
  return false;
}

// A standing bomb (or pending target) that stops the player's centre.
bool centreBlockedOn(int c, int r) {
  // A pass cell lifts pending bombs here too, whereas the box test in tryMove lets a pending bomb
  // block regardless.
  if (passCell(c, r)) return false;
  if (pendingOn(c, r)) return true;
  for (const Bomb& b : W.bombs)
    if (!b.flying && !b.s2 && !b.hasPx && b.col == c && b.row == r) return true;
  return false;
}

float overlap1(float a0, float a1, float b0, float b1) { return std::max(0.0f, std::min(a1, b1) - std::max(a0, b0)); }

float wallOverlap(float x, float y, int c, int r) {
  // Area in square pixels, from 0 to 1600 for a full tile.
  return overlap1(x - kHalf, x + kHalf, c * 40.0f, c * 40.0f + 40) * overlap1(y - kHalf, y + kHalf, r * 40.0f, r * 40.0f + 40);
}

// has separates a cell without an entry, which is open on all sides, from an entry whose mask is
// 0, which is closed on all sides.
int32_t walkMask(int c, int r, bool& has) {
  const auto* e = edgeAt(c, r);
  has = e != nullptr;
  return e ? (*e)[0] : 0;
}

// The walking crossing between two side-by-side cells is open both ways.
bool crossingOpen(int c0, int r0, int c1, int r1) {
  // Mask bits are 0 left, 1 up, 2 right, 3 down. A step right needs bit 2 in the first cell and
  // bit 0 in the second.
  int bit = c1 > c0 ? 2 : c1 < c0 ? 0 : r1 > r0 ? 3 : 1;
  static const int kOpposite[4] = {2, 3, 0, 1};
  bool has = false;
  int32_t m = walkMask(c0, r0, has);
  if (has && !(m & (1 << bit))) return false;
  m = walkMask(c1, r1, has);
  return !has || (m & (1 << kOpposite[bit]));
}

bool cornersOpen(float nx, float ny) {
  if (omapState.edgeMap.empty()) return true;
  const int cc = cellOf(nx), cr = cellOf(ny);
  for (int sx = -1; sx <= 1; sx += 2)
    for (int sy = -1; sy <= 1; sy += 2) {
      const int kc = cellOf(nx + sx * kCornerHalf), kr = cellOf(ny + sy * kCornerHalf);
      // A corner in the centre's own cell crosses nothing. For a diagonal one, both ways round to
      // its cell must be open, four crossings in all.
      if (kc == cc && kr == cr) continue;
      if (kc != cc && !crossingOpen(cc, cr, kc, cr)) return false;
      if (kr != cr && !crossingOpen(cc, cr, cc, kr)) return false;
      if (kc != cc && kr != cr && (!crossingOpen(kc, cr, kc, kr) || !crossingOpen(cc, kr, kc, kr))) return false;
    }
  return true;
}

}  // namespace

// Null when the cell has no entry; otherwise a pointer into edgeMap, good only while that entry
// exists.
const std::array<int32_t, 5>* edgeAt(int col, int row) {
  auto it = omapState.edgeMap.find({col, row});
  return it == omapState.edgeMap.end() ? nullptr : &it->second;
}

// Moves pred only after every test has passed; a refused step leaves it untouched.
bool tryMove(float dx, float dy) {
  const float nx = roundStep(pred.x + dx), ny = roundStep(pred.y + dy);
  const CellRange oldR = rangeOf(pred.x, pred.y, kHalf), newR = rangeOf(nx, ny, kHalf);
  for (int r = newR.r0; r <= newR.r1; ++r)
    for (int c = newR.c0; c <= newR.c1; ++c) {
      // Cells the box already covers are skipped, which lets a player walk off a bomb they stand
      // on.
      if (oldR.has(c, r)) continue;
      if (wallCell(c, r) || pendingOn(c, r) || blockingBombOn(c, r)) return false;
    }
  for (int r = oldR.r0; r <= oldR.r1; ++r)
    for (int c = oldR.c0; c <= oldR.c1; ++c) {
      if (!wallCell(c, r)) continue;
      const float before = wallOverlap(pred.x, pred.y, c, r);
      // A box already overlapping a wall may leave it or slide along it but not go deeper: 2
      // pixels over a full tile side is 80, and 3 would be 120, so that step is refused. The 0.01
      // absorbs rounding noise.
      if (wallOverlap(nx, ny, c, r) > before + 0.01f) return false;
    }
  // The box loop skips covered cells, so this smaller square, 10 pixels wide, stops the centre
  // from moving onto a bomb whose cell the box already touches.
  const CellRange oldC = rangeOf(pred.x, pred.y, kCentreHalf), newC = rangeOf(nx, ny, kCentreHalf);
  for (int r = newC.r0; r <= newC.r1; ++r)
    for (int c = newC.c0; c <= newC.c1; ++c)
      if (!oldC.has(c, r) && centreBlockedOn(c, r)) return false;
  if (!cornersOpen(nx, ny)) return false;
  pred.x = nx;
  pred.y = ny;
  return true;
}

bool cellBlocked(int col, int row, int dx, int dy) {
  if (wallCell(col, row) || pendingOn(col, row) || blockingBombOn(col, row)) return true;
  bool has = false;
  const int32_t m = walkMask(col, row, has);
  if (!has) return false;
  // The bit names the side being entered: moving left enters through the right side, bit 2. Only
  // the entered cell's mask is read, not that of the cell being left.
  const int bit = dx < 0 ? 2 : dy < 0 ? 3 : dx == 0 ? 1 : 0;
  return !(m & (1 << bit));
}

bool canPassEdge(int col0, int row0, int col1, int row1, int layer) {
  if (omapState.edgeMap.empty()) return true;
  // Layer 1 reads the second mask of an entry, any other layer the walking mask.
  const size_t k = layer == 1 ? 1 : 0;
  const int bit = col1 > col0 ? 2 : col1 < col0 ? 0 : row1 > row0 ? 3 : 1;
  static const int kOpposite[4] = {2, 3, 0, 1};
  const auto* a = edgeAt(col0, row0);
  if (a && !((*a)[k] & (1 << bit))) return false;
  const auto* b = edgeAt(col1, row1);
  return !b || ((*b)[k] & (1 << kOpposite[bit]));
}

bool bombOrPendingAt(int col, int row) {
  // Compares the bomb's own col and row, where bombAt uses effectiveCell; flying bombs count in
  // both.
  for (const Bomb& b : W.bombs)
    if (b.col == col && b.row == row) return true;
  return pendingOn(col, row);
}

bool bombAt(int col, int row) {
  for (const Bomb& b : W.bombs) {
    int c = 0, r = 0;
    effectiveCell(b, c, r);
    if (c == col && r == row) return true;
  }
  return pendingOn(col, row);
}

bool boxOverlapsCell(int col, int row, float x, float y) { return rangeOf(x, y, kHalf).has(col, row); }

bool fireHitTest(float x, float y) {
  // The area is 32 by 15 pixels, 480 in all, of which 316 must be covered by fire.
  float x0 = x - 16, x1 = x + 16, y0 = y + 4, y1 = y + 19, need = 316;
  // The seal player is tested with 118 by 78 pixels and needs 736. The empty check stops an unset
  // myPid from matching an empty sid.
  if (bossSeal.active && !myPid.empty() && myPid == bossSeal.sid) {
    x0 = x - 20;
    x1 = x + 98;
    y0 = y - 59;
    y1 = y + 19;
    need = 736;
  }
  // The rectangle meets at most 4 x 3 cells, so the cells already counted
  // fit a small array: the list may hold thousands of pieces of fire.
  std::array<std::pair<int32_t, int32_t>, 12> seen;
  size_t seenCount = 0;
  float sum = 0;
  for (const Blast& b : W.blasts) {
    // Fire stops hurting before it leaves the list: with hurtsLess at 0 it hurts while t is above
    // 0.25, yet blastsTick keeps it until t falls below -0.25.
    if (b.t - b.hurtsLess <= 0.25f || b.nt) continue;
    const float w = std::min(x1, b.col * 40.0f + 40) - std::max(x0, b.col * 40.0f);
    const float h = std::min(y1, b.row * 40.0f + 40) - std::max(y0, b.row * 40.0f);
    // Both sides are tested because two negative ones would multiply to a positive area.
    if (!(w > 0 && h > 0)) continue;
    const std::pair<int32_t, int32_t> c{b.col, b.row};
    if (std::find(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(seenCount), c) !=
        seen.begin() + static_cast<std::ptrdiff_t>(seenCount))
      continue;  // a cell listed twice counts once
    if (seenCount < seen.size()) seen[seenCount++] = c;
    sum += w * h;
  }
  return sum >= need;
}

void blastsTick(float dt) {
  for (Blast& b : W.blasts) b.t -= dt;
  W.blasts.erase(std::remove_if(W.blasts.begin(), W.blasts.end(), [](const Blast& b) { return b.t < -0.25f; }),
                 W.blasts.end());
}

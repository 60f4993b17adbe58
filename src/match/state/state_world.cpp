// Bombs, fire cells, items and traps of a state, rebuilt whole each time,
// and the grid: blocks that broke, then the new grid itself.
#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "match/state/state_internal.h"
#include "match/state/state_read.h"
#include "platform/platform.h"
#include "common/common.h"
#include "match/state/state.h"

namespace {

using namespace mread;

// A remote bomb seen this soon after the player used the remote is one of
// the bombs the remote set off.
constexpr uint32_t kRemoteWindowMs = 1499;
// A collectable item that vanishes within this distance of a player (both
// axes) was picked up by that player.
constexpr float kPickupReach = 32.0f;
// The break stamps are trimmed once there are this many, dropping those
// older than kBreakKeepMs.
constexpr size_t kBreakTableMax = 300;
// The cells the canvas shows; a map larger than the view scrolls, and the
// fight happens around the players: a few times the view is more than any
// match holds at once, whatever the size of its map.
constexpr size_t kViewCells = size_t{jsonnum::range::kViewCols} * jsonnum::range::kViewRows;
constexpr size_t kWorldListMax = 4 * kViewCells;
constexpr uint32_t kBreakKeepMs = 3000;

}  // namespace

size_t fieldCells() {
  size_t cols = 0;
  for (const std::vector<int32_t>& row : W.grid) cols = std::max(cols, row.size());
  const size_t cells = W.grid.size() * cols;
  return cells == 0 ? kViewCells : std::min(cells, kWorldListMax);
}

namespace {

bool listsPlayer(const json& st, const std::string& id) {
  if (!st.is_array() || id.empty()) return false;
  for (const json& v : st)
    if (v.is_string() && v.get_ref<const std::string&>() == id) return true;
  return false;
}

// Ticks `seconds` before now; seconds far outside a match's range are cut.
uint32_t ticksAgo(uint32_t now, double seconds) {
  double ms = std::isfinite(seconds) ? std::clamp(seconds * 1000.0, -1e9, 1e9) : 0.0;
  return now - static_cast<uint32_t>(static_cast<int64_t>(ms));
}

Bomb readBomb(const json& e, uint32_t now) {
  Bomb b;
  b.col = cell(at(e, "c"), 0);
  b.row = cell(at(e, "r"), 0);
  b.hasPx = has(e, "x");
  b.px = pxF(at(e, "x"), 0);
  b.py = pxF(at(e, "y"), 0);
  b.flying = has(e, "ft");
  b.s2 = flag(e, "s2", false);
  b.fc = cell(at(e, "fc"), 0);
  b.fr = cell(at(e, "fr"), 0);
  // A direction, and the share of the flight flown.
  b.fdx = within(at(e, "fdx"), 0, -1, 1);
  b.fdy = within(at(e, "fdy"), 0, -1, 1);
  b.ft = withinF(at(e, "ft"), 0, 0, 1);
  b.skin = s(e, "sk", "");
  b.id = numI64(at(e, "id"), 0);
  b.mine = listsPlayer(at(e, "st"), myPid);
  if (b.hasPx) {
    b.kc = cell(at(e, "kc"), -1);
    b.kr = cell(at(e, "kr"), -1);
  }
  b.rm = flag(e, "rm", false);
  b.hb = s(e, "hb", "");
  b.pw = cells(at(e, "pw"), 0);
  if (has(e, "spt")) {
    b.spx = pxF(at(e, "spx"), 0);
    b.spy = pxF(at(e, "spy"), 0);
    b.spAt = ticksAgo(now, numD(at(e, "spt"), 0));
  }
  b.bst = i(e, "bst", 0);
  b.mb = flag(e, "mb", false);
  return b;
}

MapItem readItem(const json& e) {
  MapItem it;
  it.col = cell(at(e, "c"), 0);
  it.row = cell(at(e, "r"), 0);
  it.kind = i(e, "kind", 1);
  const json& fx = at(e, "fx");
  if (fx.is_array() && fx.size() >= 3) {
    it.fromX = pxF(fx[0], 0);
    it.fromY = pxF(fx[1], 0);
    // ms already flown; negative: no flight.
    it.delay = within(fx[2], -1, -1, static_cast<int32_t>(jsonnum::range::kDayMs));
  }
  const json& ex = at(e, "ex");
  if (ex.is_array() && ex.size() >= 2) {
    it.state = numI(ex[0], 0);
    it.stateT1 = numI(ex[1], 0);
    if (ex.size() >= 3) it.stateT2 = numI(ex[2], 0);
  }
  it.hw = std::clamp(i(e, "hw", 10), 0, 60);
  return it;
}

bool collectable(int32_t kind) {
  return (kind >= 30 && kind <= 38) || (kind >= 67 && kind <= 70) || (kind >= 90 && kind <= 98);
}


bool someoneOn(const MapItem& it) {
  float cx = static_cast<float>(it.col) * 40 + 20;
  float cy = static_cast<float>(it.row) * 40 + 20;
  return std::any_of(W.players.begin(), W.players.end(), [&](const Pl& p) {
    return p.alive && !p.dead && !isFlaggedOther(p) && std::fabs(p.drawX - cx) < kPickupReach &&
           std::fabs(p.drawY - cy) < kPickupReach;
  });
}

// The value of the new grid at (row, col) when it is a number; false otherwise.
bool newCell(const json& grid, size_t row, size_t col, double& v) {
  if (row >= grid.size() || !grid[row].is_array() || col >= grid[row].size()) return false;
  const json& c = grid[row][col];
  if (!c.is_number()) return false;
  v = c.get<double>();
  return true;
}

}  // namespace

void stateBombs(const json& bombs, double srv) {
  W.bombs.clear();
  if (!bombs.is_array()) return;
  uint32_t now = nowTicks();
  bool remoteRecent = remoteUseTicks != 0 && now - remoteUseTicks <= kRemoteWindowMs;
  const size_t most = jsonnum::range::kStateBombs;
  for (const json& e : bombs) {
    if (W.bombs.size() >= most) break;
    if (!e.is_object()) continue;
    Bomb b = readBomb(e, now);
    if (at(e, "id").is_number()) {
      std::string id = std::to_string(b.id);
      if (b.hasPx) posHistPush("b" + id, {srv, b.px, b.py, 0});
      if (b.flying) posHistPush("f" + id, {srv, 0, 0, b.ft});
      if (b.rm && b.mine && b.id != 0 && remoteRecent) remoteBombIds.insert(b.id);
    }
    W.bombs.push_back(std::move(b));
  }
  // A cell holds one bomb at rest: of two listed on one cell the later is
  // the one drawn on top and the one kept. Bombs in flight stay as listed.
  auto resting = [](const Bomb& b) { return !b.hasPx && !b.flying; };
  auto cellKey = [](const Bomb& b) {
    return (static_cast<uint32_t>(b.col) << 16) | (static_cast<uint32_t>(b.row) & 0xffffu);
  };
  std::unordered_map<uint32_t, size_t> last;
  for (size_t n = 0; n < W.bombs.size(); ++n)
    if (resting(W.bombs[n])) last[cellKey(W.bombs[n])] = n;
  size_t out = 0;
  for (size_t n = 0; n < W.bombs.size(); ++n)
    if (!resting(W.bombs[n]) || last.at(cellKey(W.bombs[n])) == n) {
      if (out != n) W.bombs[out] = std::move(W.bombs[n]);
      ++out;
    }
  W.bombs.resize(out);
}

void stateBlasts(const json& blasts) {
  W.blasts.clear();
  if (!blasts.is_array()) return;
  const size_t most = jsonnum::range::kStateBlasts;
  std::vector<Blast> read;
  read.reserve(std::min(blasts.size(), most));
  for (const json& e : blasts) {
    if (read.size() >= most) break;
    if (!e.is_object()) continue;
    Blast b;
    b.col = cell(at(e, "c"), 0);
    b.row = cell(at(e, "r"), 0);
    // Seconds of fire left; below -0.25 it is gone.
    b.t = withinF(at(e, "t"), 0.3f, -1, static_cast<float>(jsonnum::range::kDayMs / 1000));
    if (has(e, "k")) {
      b.k = i(e, "k", -1);
      b.d = i(e, "d", 0);
    }
    b.skin = s(e, "sk", "");
    b.tb = flag(e, "tb", false);
    b.nt = flag(e, "nt", false);
    b.mf = flag(e, "mf", false);
    read.push_back(std::move(b));
  }
  // The crossing arms of a chain list a piece (its cell, kind and
  // direction) again and again: it is drawn once, as its listing that burns
  // longest (the later of two alike), and it hurts for as long as the
  // longest of its harmful listings did, so the list holds no more than the
  // field shows and the fire hurts where and while it did.
  // The fire is drawn by kind: plain, centre, arm, arm end, and any other
  // kind alike; the direction (of four) tells only the arms apart.
  auto pieceKey = [](const Blast& b) {
    const int32_t kind = std::clamp(b.k, -1, 3);
    const int32_t dir = kind > 0 ? (b.d & 3) : 0;
    return (static_cast<uint64_t>(static_cast<uint32_t>(b.col) & 0xffffu) << 32) |
           (static_cast<uint64_t>(static_cast<uint32_t>(b.row) & 0xffffu) << 16) |
           (static_cast<uint64_t>(kind + 1) << 8) | static_cast<uint64_t>(dir);
  };
  struct Piece {
    size_t shown;
    bool hurts;
    float hurtT;
  };
  std::unordered_map<uint64_t, Piece> pieces;
  pieces.reserve(read.size());
  for (size_t n = 0; n < read.size(); ++n) {
    const Blast& b = read[n];
    auto [it, fresh] = pieces.emplace(pieceKey(b), Piece{n, !b.nt, b.t});
    if (fresh) continue;
    Piece& p = it->second;
    if (b.t >= read[p.shown].t) p.shown = n;
    if (!b.nt) p.hurtT = p.hurts ? std::max(p.hurtT, b.t) : b.t, p.hurts = true;
  }
  W.blasts.reserve(pieces.size());
  for (size_t n = 0; n < read.size(); ++n) {
    const Piece& p = pieces.at(pieceKey(read[n]));
    if (p.shown != n) continue;
    Blast& b = W.blasts.emplace_back(std::move(read[n]));
    b.nt = !p.hurts;
    b.hurtsLess = p.hurts ? b.t - p.hurtT : 0;
  }
}

void stateItems(const json& items) {
  std::vector<MapItem> before = std::move(W.items);
  W.items.clear();
  const size_t most = jsonnum::range::kStateItems;
  if (items.is_array())
    for (const json& e : items) {
      if (W.items.size() >= most) break;
      if (e.is_object()) W.items.push_back(readItem(e));
    }
  // A cell holds one item: of two listed on one cell the later is the one
  // drawn on top and the one kept.
  std::unordered_map<uint32_t, size_t> last;
  last.reserve(W.items.size());
  auto cellKey = [](const MapItem& it) {
    return (static_cast<uint32_t>(it.col) << 16) | (static_cast<uint32_t>(it.row) & 0xffffu);
  };
  for (size_t n = 0; n < W.items.size(); ++n) last[cellKey(W.items[n])] = n;
  if (last.size() < W.items.size()) {
    size_t out = 0;
    for (size_t n = 0; n < W.items.size(); ++n)
      if (last.at(cellKey(W.items[n])) == n) {
        if (out != n) W.items[out] = std::move(W.items[n]);
        ++out;
      }
    W.items.resize(out);
  }
  objectsSync();
  // An item is the same when its cell and kind are.
  std::set<std::tuple<int32_t, int32_t, int32_t>> present;
  for (const MapItem& it : W.items) present.emplace(it.col, it.row, it.kind);
  uint32_t now = nowTicks();
  for (const MapItem& it : before)
    if (collectable(it.kind) && !present.count({it.col, it.row, it.kind}) && someoneOn(it))
      itemTakenFx.push_back({it.kind, it.col, it.row, now});
}

void stateTraps(const json& traps) {
  W.traps.clear();
  if (!traps.is_array()) return;
  const size_t most = jsonnum::range::kStateTraps;
  for (const json& e : traps) {
    if (W.traps.size() >= most) break;
    if (!e.is_array() || e.size() < 4) continue;
    Trap t;
    t.col = cell(e[0], 0);
    t.row = cell(e[1], 0);
    if (e[2].is_string()) t.kind = e[2].get<std::string>();
    if (e[3].is_string()) t.owner = e[3].get<std::string>();
    if (e.size() >= 5 && e[4].is_string()) t.variant = e[4].get<std::string>();
    W.traps.push_back(std::move(t));
  }
}

void stateBlockBreaks(const json& grid) {
  if (!grid.is_array()) return;
  uint32_t now = nowTicks();
  for (size_t r = 0; r < W.grid.size(); ++r) {
    for (size_t c = 0; c < W.grid[r].size(); ++c) {
      double v = 0;
      if (W.grid[r][c] == 2 && newCell(grid, r, c, v) && v == 0)
        blockBreakAt[{static_cast<int32_t>(c), static_cast<int32_t>(r)}] = now;
    }
  }
  if (blockBreakAt.size() <= kBreakTableMax) return;
  for (auto it = blockBreakAt.begin(); it != blockBreakAt.end();)
    it = now - it->second > kBreakKeepMs ? blockBreakAt.erase(it) : std::next(it);
}

void stateGrid(const json& grid) {
  if (!grid.is_array()) return;
  // A map is at most kCells × kCells; cells beyond could never be drawn or
  // walked onto, and every pass over the grid stays within it.
  constexpr size_t kMost = jsonnum::range::kCells;
  std::vector<std::vector<int32_t>> rows;
  rows.reserve(std::min(grid.size(), kMost));
  for (const json& row : grid) {
    if (rows.size() >= kMost) break;
    std::vector<int32_t>& out = rows.emplace_back();
    if (!row.is_array()) continue;
    out.reserve(std::min(row.size(), kMost));
    for (const json& v : row) {
      if (out.size() >= kMost) break;
      out.push_back(mread::numI(v, 0));
    }
  }
  W.grid = std::move(rows);
}

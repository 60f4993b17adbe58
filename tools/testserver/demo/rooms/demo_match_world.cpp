// The scripted match's world rules. Deliberately small: enough that the
// client's prediction and the server agree on walls, boxes and bombs.
#include "demo/rooms/demo_match_world.h"

#include <algorithm>
#include <cmath>

namespace ts {

namespace {

constexpr float kHalf = 20.0f;
// Pulls the box edges inwards so that a player centred in a cell covers that cell alone. At x = 20
// the box runs from 0.01 to 39.99, column 0 on both sides; without the inset the right edge, 40,
// would fall in column 1.
constexpr float kInset = 0.01f;
constexpr float kSpeed = 200.0f / 3.0f;  // speed level 2
constexpr float kTrappedSpeed = 50.0f / 3.0f;
constexpr double kTrapSeconds = 5.0;
constexpr double kFireLive = 0.25;
constexpr float kMaxPosJump = 60.0f;
constexpr int kPower = 2;
constexpr size_t kMaxBombs = 2;

// Floors instead of truncating: -5 gives cell -1, off the map, where a plain cast would give 0.
int cellOf(float v) { return static_cast<int>(std::floor(v / 40.0f)); }

// Everything off the map reads as a pillar, so walkers, bots, bombs and water stop at the edge
// without bounds checks of their own.
uint8_t cellAt(const DemoWorld& w, int c, int r) {
  if (c < 0 || r < 0 || c >= w.kW || r >= w.kH) return 1;
  return w.grid[static_cast<size_t>(r * w.kW + c)];
}

bool bombOn(const DemoWorld& w, int c, int r) {
  return std::any_of(w.bombs.begin(), w.bombs.end(), [&](const DemoBomb& b) { return b.c == c && b.r == r; });
}

struct Box {
  int c0, c1, r0, r1;
  bool has(int c, int r) const { return c >= c0 && c <= c1 && r >= r0 && r <= r1; }
};
Box boxAt(float x, float y) {
  return {cellOf(x - kHalf + kInset), cellOf(x + kHalf - kInset), cellOf(y - kHalf + kInset), cellOf(y + kHalf - kInset)};
}

// A step from (x, y) to (nx, ny) enters no wall, box or bomb it was not already on.
bool stepFree(const DemoWorld& w, float x, float y, float nx, float ny) {
  // Cells the box already covers are exempt, which lets a player walk off the bomb just laid under
  // it. Once clear of that cell it cannot step back in.
  const Box from = boxAt(x, y), to = boxAt(nx, ny);
  for (int r = to.r0; r <= to.r1; ++r)
    for (int c = to.c0; c <= to.c1; ++c)
      if (!from.has(c, r) && (cellAt(w, c, r) != 0 || bombOn(w, c, r))) return false;
  return true;
}

// A linear congruential step on the world's own seed, relying on unsigned wraparound; the result
// is 0 to 32767. The same seed and calls give the same bot choices.
uint32_t nextRandom(DemoWorld& w) {
  w.seed = w.seed * 1103515245u + 12345u;
  return (w.seed >> 16) & 0x7FFF;
}

// Sideways wins on a diagonal: (1, -1) faces right. With no direction the old facing stays.
uint8_t facingOf(int dx, int dy, uint8_t old) {
  if (dx < 0) return 0;
  if (dx > 0) return 2;
  if (dy < 0) return 1;
  if (dy > 0) return 3;
  return old;
}

void walk(DemoWorld& w, DemoPlayer& p, double dt) {
  p.moving = false;
  if (p.dx == 0 && p.dy == 0) return;
  // A step of 0.05 s is about 3.33 pixels when free and 0.83 when trapped, applied to each axis.
  const float d = static_cast<float>((p.trappedFor > 0 ? kTrappedSpeed : kSpeed) * dt);
  const float nx = p.x + p.dx * d, ny = p.y + p.dy * d;
  p.facing = facingOf(p.dx, p.dy, p.facing);
  // A blocked step is dropped whole, without sliding along the wall, but the player has already
  // turned to face it.
  if (!stepFree(w, p.x, p.y, nx, ny)) return;
  p.x = nx;
  p.y = ny;
  p.moving = true;
}

// The bot turns at cell centres towards a random open neighbour, and now
// and then leaves a bomb behind.
void botThink(DemoWorld& w, DemoPlayer& p, double dt) {
  p.botBombIn -= dt;
  if (p.botBombIn <= 0 && p.trappedFor <= 0) {
    worldBomb(w, p.id, false, 0, 0);
    // The wait is drawn again even if worldBomb refused: 7 to 11 seconds.
    p.botBombIn = 7 + nextRandom(w) % 5;
    p.botTurnIn = 0;
  }
  p.botTurnIn -= dt;
  const float cx = cellOf(p.x) * 40 + 20.0f, cy = cellOf(p.y) * 40 + 20.0f;
  // At 0.05 s a free bot moves 3.33 pixels: less than the 4-pixel window, so it cannot skip a
  // centre, and more than 2, so it leaves the one it was snapped to.
  const bool centred = std::fabs(p.x - cx) < 2 && std::fabs(p.y - cy) < 2;
  if (!centred && p.botTurnIn > 0 && (p.dx || p.dy)) return;
  if (!centred) return;
  p.x = cx;
  p.y = cy;
  static const int kDirs[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
  int open[4], n = 0;
  for (int i = 0; i < 4; ++i) {
    const int c = cellOf(cx) + kDirs[i][0], r = cellOf(cy) + kDirs[i][1];
    if (cellAt(w, c, r) == 0 && !bombOn(w, c, r)) open[n++] = i;
  }
  // A boxed-in bot stands still and looks again next tick. Returning here also keeps the modulo
  // below from dividing by zero.
  if (n == 0) {
    p.dx = p.dy = 0;
    return;
  }
  const int pick = open[nextRandom(w) % static_cast<uint32_t>(n)];
  p.dx = kDirs[pick][0];
  p.dy = kDirs[pick][1];
  p.botTurnIn = 0.5;
}

// Keeps one blast per cell: a second burst renews the time but leaves the first one's k and d.
void addBlast(DemoWorld& w, int c, int r, uint8_t k, uint8_t d) {
  for (DemoBlast& b : w.blasts)
    if (b.c == c && b.r == r) {
      b.t = 0.8;
      return;
    }
  w.blasts.push_back({c, r, 0.8, k, d});
}

// The water runs along the four arms until a pillar, and breaks the first box.
void burst(DemoWorld& w, const DemoBomb& b) {
  addBlast(w, b.c, b.r, 0, 0);
  static const int kDirs[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
  for (uint8_t d = 0; d < 4; ++d)
    for (int i = 1; i <= kPower; ++i) {
      const int c = b.c + kDirs[d][0] * i, r = b.r + kDirs[d][1] * i;
      const uint8_t cell = cellAt(w, c, r);
      // Tested before addBlast, so a pillar or the map edge gets no water.
      if (cell == 1) break;
      // k is 0 at the centre, 1 along an arm and 2 where it ends: with power 2 the second cell, or
      // the first if it holds a box.
      addBlast(w, c, r, static_cast<uint8_t>(i == kPower || cell == 2 ? 2 : 1), d);
      if (cell == 2) {
        w.grid[static_cast<size_t>(r * w.kW + c)] = 0;
        break;
      }
      // Only marks the bomb as due; ageBombs bursts it in a later pass, and the arm runs on past
      // it.
      for (DemoBomb& other : w.bombs)
        if (other.c == c && other.r == r) other.fuse = std::min(other.fuse, 0.0);
    }
}

void ageBombs(DemoWorld& w, double dt) {
  for (DemoBomb& b : w.bombs) b.fuse -= dt;
  // Bursts set off others; go until no fuse is out.
  for (bool any = true; any;) {
    any = false;
    for (size_t i = 0; i < w.bombs.size(); ++i) {
      if (w.bombs[i].fuse > 0) continue;
      // Copied because the erase destroys the element, and burst must not find this bomb still in
      // the list.
      DemoBomb b = w.bombs[i];
      w.bombs.erase(w.bombs.begin() + static_cast<long>(i));
      burst(w, b);
      any = true;
      // The erase shifted the indexes and burst may have set off an earlier bomb, so the scan
      // starts over. Each pass removes one bomb, so the loop ends.
      break;
    }
  }
}

void catchPlayers(DemoWorld& w, double dt) {
  for (DemoPlayer& p : w.players) {
    if (p.trappedFor > 0) {
      // The tick that frees a player does not test the water again; the next one does.
      p.trappedFor = std::max(0.0, p.trappedFor - dt);
      continue;
    }
    // One point counts, 4 pixels below the centre: at y = 37 the player is already in row 1.
    // worldBomb picks its row the same way.
    const int c = cellOf(p.x), r = cellOf(p.y + 4);
    for (const DemoBlast& b : w.blasts)
      if (b.c == c && b.r == r && b.t > kFireLive) p.trappedFor = kTrapSeconds;
  }
}

}  // namespace

DemoPlayer* worldPlayer(DemoWorld& w, const std::string& pid) {
  for (DemoPlayer& p : w.players)
    if (p.id == pid) return &p;
  return nullptr;
}

void worldInit(DemoWorld& w, std::vector<DemoPlayer> players) {
  // Replaces the grid and, below, the players; bombs, blasts and clock stay as they were.
  w.grid.assign(static_cast<size_t>(w.kW * w.kH), 0);
  for (int r = 0; r < w.kH; ++r)
    for (int c = 0; c < w.kW; ++c) {
      uint8_t& cell = w.grid[static_cast<size_t>(r * w.kW + c)];
      // Keeps boxes out of a 3 x 3 area in each corner so that players can leave their start.
      // Pillars are tested first and still stand there, as at (1, 1).
      const bool corner = (c < 3 || c > w.kW - 4) && (r < 3 || r > w.kH - 4);
      if (c % 2 == 1 && r % 2 == 1)
        cell = 1;
      else if (!corner && (c * 7 + r * 3) % 5 < 2)
        cell = 2;
    }
  // The second player starts diagonally opposite the first; a fifth shares the first corner.
  const int kStarts[4][2] = {{0, 0}, {w.kW - 1, w.kH - 1}, {w.kW - 1, 0},
                                    {0, w.kH - 1}};
  w.players = std::move(players);
  for (size_t i = 0; i < w.players.size(); ++i) {
    w.players[i].x = kStarts[i % 4][0] * 40 + 20.0f;
    w.players[i].y = kStarts[i % 4][1] * 40 + 20.0f;
  }
}

// Order matters: players move first, then bombs burst, water ages and players are caught where
// they now stand. New water ages in the same tick, so after 0.05 s it has 0.75 left.
void worldTick(DemoWorld& w, double dt) {
  w.clock += dt;
  for (DemoPlayer& p : w.players) {
    if (p.bot) botThink(w, p, dt);
    // A player placed by worldPos has already moved; walking as well would count the step twice.
    if (!p.movedByPos) walk(w, p, dt);
    p.movedByPos = false;
  }
  ageBombs(w, dt);
  for (DemoBlast& b : w.blasts) b.t -= dt;
  w.blasts.erase(std::remove_if(w.blasts.begin(), w.blasts.end(), [](const DemoBlast& b) { return b.t <= 0; }),
                 w.blasts.end());
  catchPlayers(w, dt);
}

void worldInput(DemoWorld& w, const std::string& pid, int dx, int dy) {
  DemoPlayer* p = worldPlayer(w, pid);
  if (!p) return;
  p->dx = std::clamp(dx, -1, 1);
  p->dy = std::clamp(dy, -1, 1);
}

bool worldPos(DemoWorld& w, const std::string& pid, double x, double y, bool hasQ, int64_t q) {
  DemoPlayer* p = worldPlayer(w, pid);
  // Reports success for an unknown player, since there is no position to correct.
  if (!p) return true;
  const float nx = static_cast<float>(x), ny = static_cast<float>(y);
  if (!std::isfinite(nx) || !std::isfinite(ny)) return false;
  // 60 pixels is a cell and a half, measured from where the server has the player.
  const bool near = std::hypot(nx - p->x, ny - p->y) <= kMaxPosJump;
  if (!near || !stepFree(w, p->x, p->y, nx, ny)) return false;
  p->moving = nx != p->x || ny != p->y;
  if (p->moving) p->facing = facingOf(nx < p->x ? -1 : nx > p->x ? 1 : 0, ny < p->y ? -1 : ny > p->y ? 1 : 0, p->facing);
  p->x = nx;
  p->y = ny;
  p->movedByPos = true;
  // Recorded only for an accepted position; worldState sends it back as the last "q" taken.
  if (hasQ) {
    p->hasAq = true;
    p->aq = q;
  }
  return true;
}

bool worldBomb(DemoWorld& w, const std::string& pid, bool hasAt, double x, double y) {
  DemoPlayer* p = worldPlayer(w, pid);
  if (!p || p->trappedFor > 0) return false;
  // Counted from the bombs still lying, so a burst frees the owner's place without a separate
  // counter.
  const size_t mine = static_cast<size_t>(
      std::count_if(w.bombs.begin(), w.bombs.end(), [&](const DemoBomb& b) { return b.owner == pid; }));
  if (mine >= kMaxBombs) return false;
  float bx = p->x, by = p->y;
  // A position that is too far off or not finite does not refuse the bomb; it goes at the server's
  // position instead.
  if (hasAt && std::isfinite(x) && std::isfinite(y) && std::hypot(x - p->x, y - p->y) <= kMaxPosJump) {
    bx = static_cast<float>(x);
    by = static_cast<float>(y);
  }
  const int c = cellOf(bx), r = cellOf(by + 4);
  if (cellAt(w, c, r) != 0 || bombOn(w, c, r)) return false;
  w.bombs.push_back({w.nextBomb++, c, r, 2.5, pid});
  return true;
}

bnet::MatchStartRec worldStart(const DemoWorld& w) {
  bnet::MatchStartRec m;
  m.theme = "village";
  m.w = static_cast<uint8_t>(w.kW);
  m.h = static_cast<uint8_t>(w.kH);
  m.grid.assign(w.grid.begin(), w.grid.end());
  m.omap = "{}";
  m.cd = 0;
  m.mode = "FFA";
  for (const DemoPlayer& p : w.players) {
    bnet::StartPlayerRec s;
    s.id = p.id;
    s.name = p.name;
    s.cid = p.cid.empty() ? "C00" : p.cid;
    s.team = p.team;
    s.bot = p.bot;
    m.players.push_back(std::move(s));
  }
  return m;
}

bnet::StateFrame worldState(const DemoWorld& w) {
  bnet::StateFrame s;
  s.ts = static_cast<uint64_t>(w.clock * 1000);
  // Whole seconds, rounded down: 179.95 left is sent as 179, and past the end it stays 0.
  s.tl = static_cast<int64_t>(std::max(0.0, w.length - w.clock));
  for (const DemoPlayer& p : w.players) {
    bnet::StatePlayer o;
    o.id = p.id;
    // Tenths of a pixel, the scale readPos takes: 123.4 goes out as 1234.
    o.x = std::lround(p.x * 10);
    o.y = std::lround(p.y * 10);
    o.facing = p.facing;
    // A free player walking sends 5, a trapped one standing still 6, a watcher standing still 0.
    o.flags = (p.moving ? 1u : 0u) | (p.trappedFor > 0 ? 2u : 0u) | (p.out ? 0u : 4u);  // moving, trapped, alive
    o.maxBombs = kMaxBombs;
    o.power = kPower;
    o.speed = 2;
    if (p.hasAq) o.aq = p.aq;
    s.players.push_back(std::move(o));
  }
  for (const DemoBomb& b : w.bombs) {
    bnet::StateBomb o;
    o.id = b.id;
    o.c = static_cast<uint8_t>(b.c);
    o.r = static_cast<uint8_t>(b.r);
    o.pw = kPower;
    o.st = {b.owner};
    s.bombs.push_back(std::move(o));
  }
  for (const DemoBlast& b : w.blasts) {
    bnet::StateBlast o;
    o.c = static_cast<uint8_t>(b.c);
    o.r = static_cast<uint8_t>(b.r);
    // Hundredths of a second: 0.75 goes out as 75.
    o.t = static_cast<uint16_t>(std::lround(std::max(0.0, b.t) * 100));
    o.k = b.k;
    o.d = b.d;
    o.flags = 4;
    s.blasts.push_back(o);
  }
  // The whole grid goes into each state, which is how broken boxes show up as floor.
  s.grid = std::string(w.grid.begin(), w.grid.end());
  return s;
}

}  // namespace ts

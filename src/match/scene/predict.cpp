// The local player runs ahead of the server: each frame its predicted
// position walks with the held direction against the tile grid, and follows
// the server instead where the server decides (traps, death, jumps, fire).
#include <algorithm>
#include <cmath>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/scene/match_scene.h"
#include "match/modes/modes.h"
#include "platform/platform.h"
#include "common/common.h"
#include "match/state/state.h"
#include "input/input.h"

std::vector<PendingBomb> pendingBombs;
bool flyOver = false;
bool slipDone = false;
// The last held direction, already reversed if the controls were. While me.dev is set, the player
// keeps walking this way when no key is held. It starts as down, so there is a direction before
// the first key.
int32_t devDx = 0, devDy = 1;
int64_t lastPickupCell = -1;
// 0 when off a belt, otherwise the belt direction plus one (1 to 4).
int32_t flowState = 0;
uint32_t tankSoundTicks = 0;
uint32_t trapSnapCount = 0;
float trapSnapSum = 0, trapSnapMax = 0;

namespace {

constexpr float kSlipSpeed = 333.333f;
constexpr float kTrappedSpeed = 16.6667f;
constexpr float kBeltSpeed = 66.6667f;
constexpr float kStep = 4.0f;
constexpr float kDiag = 0.7071f;
constexpr float kMinMove = 0.05f;
constexpr float kTiny = 0.01f;
constexpr int kHalvings = 12;
constexpr int kMaxSlides = 3;
constexpr uint32_t kLostRideMs = 1499;
constexpr uint32_t kFreezeMs = 451;
constexpr uint32_t kTankSoundMs = 710;
constexpr int32_t kPickupKinds[] = {7, 8, 9, 14, 15, 18, 19, 20, 23, 24};


// The round trip plus a margin, in ms, capped.
uint32_t rttGrace(double cap) { return static_cast<uint32_t>(std::min(ping * 1000 + 250, cap)); }

bool standingOn(int c, int r) {
  for (const Bomb& b : W.bombs)
    if (!b.flying && !b.hasPx && b.col == c && b.row == r) return true;
  return false;
}

// Looks in the rectangle spanned by the source and target cells, both included, in whichever order
// they lie.
bool movingBombIn(const PendingBomb& p) {
  const int c0 = std::min(p.col, p.srcCol), c1 = std::max(p.col, p.srcCol);
  const int r0 = std::min(p.row, p.srcRow), r1 = std::max(p.row, p.srcRow);
  for (const Bomb& b : W.bombs)
    if (b.hasPx && !b.flying && b.col >= c0 && b.col <= c1 && b.row >= r0 && b.row <= r1) return true;
  return false;
}

// Bombs sent but not yet seen expire, or go once the server has them.
void prunePending(const Pl& me, uint32_t now) {
  // The expiry is compared signed, so it holds across a wrap of the tick counter. A bomb with a
  // seq stays until ackSeq reaches it, and after that while a bomb is still moving between its
  // source and target. One without a seq goes by the other tests alone.
  auto keep = [&](const PendingBomb& p) {
    if (static_cast<int32_t>(now - p.expiresAt) > 0 || me.ride != "tank" || standingOn(p.col, p.row)) return false;
    return p.seq <= 0 || ackSeq < p.seq || movingBombIn(p);
  };
  pendingBombs.erase(std::remove_if(pendingBombs.begin(), pendingBombs.end(), [&](const PendingBomb& p) { return !keep(p); }),
                     pendingBombs.end());
}

void toServer(const Pl& me) {
  pred.x = me.x;
  pred.y = me.y;
}

// A trapped player snaps to the server's place.
void trapSnap(const Pl& me) {
  // Measured before toServer overwrites the prediction; afterwards the distance would be 0.
  const float d = std::hypot(pred.x - me.x, pred.y - me.y);
  ++trapSnapCount;
  trapSnapSum += d;
  trapSnapMax = std::max(trapSnapMax, d);
  pred.trapSnapped = true;
  pred.fireFreezeTicks = 0;
  toServer(me);
  pred.offX = pred.offY = 0;
  posFix.clear();
  moveSamples.clear();
}

// A dead, trapped or jumping player follows the server.
void followServer(Pl& me, float dt) {
  // A trapped player takes the server's place below, so predictStep need not snap again once this
  // ends.
  pred.trapSnapped = me.trapped;
  pred.fireFreezeTicks = 0;
  if (me.jump > 0 && me.alive && !me.trapped && !me.dead) {
    // Closes a share of the gap each frame: 18 / 60 = 0.3 of it at 60 frames a second. The cap of
    // 1 keeps a long frame from overshooting. What is left on landing is settled through resync.
    const float f = std::min(18.0f * dt, 1.0f);
    pred.x += (me.x - pred.x) * f;
    pred.y += (me.y - pred.y) * f;
    pred.resync = true;
  } else {
    toServer(me);
  }
  pred.offX = pred.offY = 0;
  me.drawX = pred.x;
  me.drawY = pred.y;
  posFix.clear();
  moveSamples.clear();
}

// The speed of this player now.
float speedOf(const Pl& me) {
  // The first rule that applies wins: trapped, then a positive mpx, then the ride's level, then
  // the player's own level.
  if (me.trapped) return kTrappedSpeed;
  if (me.mpx > 0) return me.mpx;
  int32_t level = me.speed;
  const std::string& r = me.ride;
  if (r == "owl" || r == "tank" || r == "larva") level = 5;
  else if (r == "kart") {
    auto k = bossKart.progress.find(myPid);
    level = k == bossKart.progress.end() ? 5 : k->second.speed;
  } else if (r == "shark") level = 7;
  else if (r == "turtle" || r == "octopus" || r == "ufobroken") level = 2;
  else if (r == "redturtle" || r == "redoctopus") level = 9;
  else if (r == "ufo") level = 10;
  // Level 5 gives 166.7 pixels a second. Levels below 1 count as 1, so the player can still move.
  return std::max(level, 1) * 100.0f / 3.0f;
}

// Riding a vehicle the player walks onto.
void vehiclePickup(const Pl& me, uint32_t now) {
  // This does not set the ride; it only starts mountTicks. predictStep then holds the player still
  // for a while and drops the claim if no ride arrives in time.
  if (!me.ride.empty() || me.trapped || me.hg || me.s2hp >= 0 || me.gof || me.chgAt != 0 || bossMap.active) return;
  const int c = cellOf(pred.x), r = cellOf(pred.y + 4);
  for (const MapItem& it : W.items) {
    if (it.col != c || it.row != r) continue;
    if (std::find(std::begin(kPickupKinds), std::end(kPickupKinds), it.kind) == std::end(kPickupKinds)) continue;
    const int64_t key = objKey(it);
    if (key == lastPickupCell) continue;
    auto s = objStates.find(key);
    if (s != objStates.end()) {
      // An item still arriving cannot be mounted: 750 ms when flying, else 30 ms per unit of hw,
      // so an hw of 10 waits 300 ms. A negative hw counts as 0, since the cast to unsigned would
      // make it a huge wait.
      const uint32_t arrive = s->second.flying ? 750u : static_cast<uint32_t>(30 * std::max(s->second.hw, 0));
      if (now - s->second.appearAt < arrive) continue;
    }
    mountTicks = now;
    lastPickupCell = key;
    return;
  }
}

// True while the player stands frozen in fire.
bool fireFreeze(const Pl& me, uint32_t now) {
  // A shield just used counts before the server confirms it: with a ping of 0.1 s for 350 ms, and
  // never beyond 800 ms.
  const bool shieldUsed = shieldUseTicks != 0 && now - shieldUseTicks < rttGrace(800);
  const bool sealBoss = bossSeal.active && !myPid.empty() && bossSeal.sid == myPid;
  const bool may = !me.trapped && serverTs >= 0 && me.ride.empty() && !shieldUsed && !me.shield && !me.inv &&
                   me.s2hp < 0 && !sealBoss;
  const bool inFire = may && fireHitTest(pred.x, pred.y);
  // One freeze per stay in the fire: fireFreezeDone blocks a second until a frame finds the player
  // out of it. Tick 0 means no freeze, so it is stored as 1. A freeze once begun runs its full
  // time even if the fire goes out.
  if (inFire && pred.fireFreezeTicks == 0 && !pred.fireFreezeDone) pred.fireFreezeTicks = now ? now : 1;
  if (!inFire) pred.fireFreezeDone = false;
  if (pred.fireFreezeTicks != 0 && now - pred.fireFreezeTicks >= kFreezeMs) {
    pred.fireFreezeTicks = 0;
    if (inFire) pred.fireFreezeDone = true;
  }
  return pred.fireFreezeTicks != 0;
}

// Distance from the leading edge to the next grid line ahead.
float gapAhead(int dx, int dy) {
  // The player's half size is 20. At x = 50 going right the edge is at 70, the next line at 80 and
  // the gap 10. kTiny keeps an edge that rounding put just past a line from counting toward the
  // line after it.
  const float pos = dx != 0 ? pred.x : pred.y;
  const int dir = dx != 0 ? dx : dy;
  const float edge = pos + 20.0f * dir;
  const float line = dir > 0 ? std::ceil((edge - kTiny) / 40) * 40 : std::floor((edge + kTiny) / 40) * 40;
  return std::fabs(line - edge);
}

// The longest step in (0, limit] the grid allows, by halving.
float longestFree(int dx, int dy, float limit) {
  float lo = 0, hi = limit;
  // Twelve halvings narrow a limit of 4 to about 0.001. A successful tryMove shifts pred, so it is
  // put back and each trial starts from the same place. If no trial passes, the result is 0.
  for (int i = 0; i < kHalvings; ++i) {
    const float mid = (lo + hi) / 2;
    const float sx = pred.x, sy = pred.y;
    if (tryMove(mid * dx, mid * dy)) {
      pred.x = sx;
      pred.y = sy;
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// Tests a 10-pixel box round the centre, one pixel ahead, against resting and pending bombs. Cells
// the box already covers are skipped, so a player can walk off a bomb underfoot. At x = 35 the box
// ends at 40, still in column 0; one pixel right it enters column 1.
bool centreBlockedAhead(int dx, int dy) {
  auto range = [](float x, float y, int& c0, int& c1, int& r0, int& r1) {
    c0 = cellOf(x - 5 + kTiny);
    c1 = cellOf(x + 5 - kTiny);
    r0 = cellOf(y - 5 + kTiny);
    r1 = cellOf(y + 5 - kTiny);
  };
  int a0, a1, b0, b1, n0, n1, m0, m1;
  range(pred.x, pred.y, a0, a1, b0, b1);
  range(pred.x + dx, pred.y + dy, n0, n1, m0, m1);
  for (int r = m0; r <= m1; ++r)
    for (int c = n0; c <= n1; ++c) {
      if ((c >= a0 && c <= a1 && r >= b0 && r <= b1) || pred.passCells.count({c, r})) continue;
      for (const PendingBomb& p : pendingBombs)
        if (p.col == c && p.row == r) return true;
      for (const Bomb& b : W.bombs)
        if (!b.flying && !b.s2 && !b.hasPx && b.col == c && b.row == r) return true;
    }
  return false;
}

// The slide across the motion that rounds a corner, 0 when none.
float cornerSlide(int dx, int dy, float rest) {
  const float lead = dx != 0 ? pred.x - 20 : pred.y - 20;
  const float leadOff = lead - 40.0f * cellOf(lead);
  if (leadOff >= kMinMove && leadOff <= 40 - kMinMove && centreBlockedAhead(dx, dy)) return 0;
  const float side = dx != 0 ? pred.y - 20 : pred.x - 20;
  const int first = cellOf(side);
  // How far the player straddles two cells across the motion. With x = 70 going up, side is 50,
  // first is 1 and o is 10. Near 0 or 40 the player is lined up and has no corner to round.
  const float o = side - 40.0f * first;
  if (o < kMinMove || o > 40 - kMinMove) return 0;
  if (dy != 0) {
    const int row = dy < 0 ? cellOf(pred.y - 20 - kTiny) : cellOf(pred.y + 20 + kTiny);
    const bool a = cellBlocked(first, row, 0, dy), b = cellBlocked(first + 1, row, 0, dy);
    // In the example above, if only the left cell is blocked the slide is right by up to 30; if
    // only the right one is, left by up to 10.
    if (o >= 6 && a && !b) return std::min(rest, 40 - o);
    if (o < 34 && b && !a) return -std::min(rest, o);
    if (!a && !b) return o >= 34 ? std::min(rest, 40 - o) : -std::min(rest, o);
    return 0;
  }
  const int col = dx < 0 ? cellOf(pred.x - 20 - kTiny) : cellOf(pred.x + 20 + kTiny);
  const bool a = cellBlocked(col, first, dx, 0), b = cellBlocked(col, first + 1, dx, 0);
  // The limits differ from vertical motion: with only the lower cell blocked, o = 20 slides up but
  // o = 30 does not.
  if (a && !b) return std::min(rest, 40 - o);
  if (o < 24 && b && !a) return -std::min(rest, o);
  if (!a && !b) return o < 24 ? -std::min(rest, o) : std::min(rest, 40 - o);
  return 0;
}

// One straight sub-step of length s: the step, else up to the wall, then
// round the corner and go on with what is left.
void straightSubStep(int dx, int dy, float s) {
  float r = s;
  for (int slides = 0;;) {
    if (tryMove(r * dx, r * dy)) return;
    float moved = 0;
    const float gap = gapAhead(dx, dy);
    if (gap >= kMinMove && gap < r && tryMove(gap * dx, gap * dy)) {
      moved = gap;
    } else {
      const float best = longestFree(dx, dy, gap >= kMinMove ? std::min(gap, r) : r);
      if (best >= kMinMove && tryMove(best * dx, best * dy)) moved = best;
    }
    const float rest = r - moved;
    if (rest <= kTiny) return;
    const float slide = cornerSlide(dx, dy, rest);
    if (std::fabs(slide) <= kTiny) return;
    const bool done = dy != 0 ? tryMove(slide, 0) : tryMove(0, slide);
    if (!done) return;
    // The slide is paid from the same budget. With s = 4, a gap of 1.5 and a slide of 1, 1.5 is
    // left to go forward.
    r = rest - std::fabs(slide);
    if (r <= kTiny || ++slides >= kMaxSlides) return;
  }
}

// Walk in short steps so no wall is skipped.
void walk(int dx, int dy, float dist, bool slip) {
  const int n = std::max(1, static_cast<int>(std::ceil(dist / kStep)));
  const float s = dist / n;
  for (int i = 0; i < n; ++i) {
    if (slip) {
      if (!tryMove(s * dx, s * dy)) {
        slipDone = true;
        return;
      }
    } else if (dx != 0 && dy != 0) {
      // Each axis moves on its own, so a wall on one still lets the player glide along the other.
      tryMove(s * kDiag * dx, 0);
      tryMove(0, s * kDiag * dy);
    } else {
      straightSubStep(dx, dy, s);
    }
  }
}

void pushOwnHistory() {
  const double t = perfSeconds();
  posFix.push_back({t, pred.x, pred.y});
  while (posFix.size() > 2 && t - posFix.front().t > 1.5) posFix.pop_front();
}

// Conveyor cells carry the player along.
void conveyor(const Pl& me, float dt) {
  const bool usable = !omapState.flowMap.empty() && !me.trapped && me.jump <= 0;
  int32_t dir = -1;
  if (usable) {
    const int c = cellOf(pred.x), r = cellOf(pred.y);
    auto it = omapState.flowMap.find({c, r});
    if (it != omapState.flowMap.end()) {
      dir = it->second & 3;
      static const int kBelt[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
      const bool vertical = dir == 1 || dir == 3;
      // The belt first pulls the player to its centre line and carries only once there. In column
      // 2 at x = 95 the centre is 100, so e is 5 and is worked off by at most lim per frame.
      const float e = vertical ? c * 40 + 20 - pred.x : r * 40 + 20 - pred.y;
      const float lim = kBeltSpeed * dt;
      if (std::fabs(e) > kTiny) {
        const float m = std::clamp(e, -lim, lim);
        vertical ? tryMove(m, 0) : tryMove(0, m);
      } else {
        tryMove(kBelt[dir][0] * lim, kBelt[dir][1] * lim);
      }
    }
  }
  const int32_t state = dir >= 0 && me.alive && !me.dead ? dir + 1 : 0;
  // Any change of state plays the sound, stepping off included.
  if (state != flowState && !omapState.flowMap.empty()) gfx.play("Obj_FlowStart");
  flowState = state;
}

// me.mw turns only the facing round, not the motion. On a diagonal the horizontal part wins.
void faceTo(Pl& me, int dx, int dy) {
  const int fx = me.mw ? -dx : dx, fy = me.mw ? -dy : dy;
  me.facing = fx < 0 ? "Left" : fx > 0 ? "Right" : fy < 0 ? "Up" : "Down";
}

}  // namespace

void predictStep(Pl& me, float dt) {
  const uint32_t now = nowTicks();
  if (!pred.active) {
    pred.active = true;
    toServer(me);
    moveSamples.clear();
  }
  prunePending(me, now);
  if (me.trapped && me.alive && !me.dead && !pred.trapSnapped) trapSnap(me);
  if (!me.alive || me.dead || me.jump > 0) return followServer(me, dt);
  if (!me.trapped) pred.trapSnapped = false;
  if (pred.resync) {
    pred.resync = false;
    posFixApply(me.x - pred.x, me.y - pred.y);
    posFix.clear();
    moveSamples.clear();
  }
  // The offset fades by elapsed time, not by frame count: about 0.77 of it remains after 1/60 s.
  const float k = std::exp(-16.0f * dt);
  pred.offX *= k;
  pred.offY *= k;
  if (std::fabs(pred.offX) + std::fabs(pred.offY) < 0.1f) pred.offX = pred.offY = 0;
  pred.passCells.clear();
  if (me.hg)
    for (const Bomb& b : W.bombs) pred.passCells.insert({b.col, b.row});
  const float speed = speedOf(me);
  flyOver = me.ride == "ufo" || me.ride == "ufobroken";
  int dx = inDx, dy = inDy;
  if (me.cur == "rev") {
    dx = -dx;
    dy = -dy;
  }
  if (me.dev) {
    if (dx != 0 || dy != 0) {
      devDx = dx;
      devDy = dy;
    } else {
      dx = devDx;
      dy = devDy;
    }
  }
  // After a stall the player walks at most a tenth of a second's distance.
  const float tc = std::min(dt, 0.1f);
  float dist = speed * tc;
  bool slip = false;
  // A slip replaces the held direction and speed until a step is refused. slipDone then stays set
  // until both slip fields are 0 again.
  if (me.slipCol == 0 && me.slipRow == 0) {
    slipDone = false;
  } else if (!slipDone) {
    slip = true;
    dx = me.slipCol;
    dy = me.slipRow;
    dist = kSlipSpeed * tc;
  }
  if (!me.lostRide.empty() && (now - me.lostRideAt > kLostRideMs || me.trapped || me.dead || !me.ride.empty()))
    me.lostRide.clear();
  if (mountTicks != 0 && me.ride.empty() && now - mountTicks > rttGrace(1200)) mountTicks = 0;
  vehiclePickup(me, now);
  if (me.root || me.chgAt != 0 || me.gof || (!me.lostRide.empty() && me.lostRide != "kart") ||
      (mountTicks != 0 && now - mountTicks < kMountGraceMs))
    dx = dy = 0;
  // Called even with no direction held, because it also runs the freeze timers.
  const bool frozen = fireFreeze(me, now);
  if (!frozen && (dx != 0 || dy != 0) && dist > 0) walk(dx, dy, dist, slip);
  pushOwnHistory();
  me.drawX = pred.x + pred.offX;
  me.drawY = pred.y + pred.offY;
  matchReports(me);
  // Runs after the draw position is set, so the belt's push shows on the next frame.
  conveyor(me, dt);
  me.moving = (dx != 0 || dy != 0) && !slipDone;
  if (me.ride == "tank" && me.moving && now - tankSoundTicks >= kTankSoundMs) {
    tankSoundTicks = now;
    gfx.play("Itm_TankMove");
  }
  if (!slip && (dx != 0 || dy != 0)) faceTo(me, dx, dy);
}

// The players of a state: each record starts from the previous record of the
// same id, so what the server does not send (clocks, tick stamps, a lost
// ride) carries over, and a player absent for one state comes back fresh.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/state/state_internal.h"
#include "match/state/state_read.h"
#include "platform/platform.h"
#include "common/common.h"
#include "input/input.h"
#include "match/state/state.h"

namespace {

using namespace mread;

// Positions may stray four cells past the grid before they are cut.
constexpr float kMargin = 160.0f;
// The bounds used with no grid: a 15 x 13 map.
constexpr float kNoGridW = 760.0f;
constexpr float kNoGridH = 680.0f;
// A shield above this many ms when it starts is a long shield.
constexpr int32_t kLongShieldMs = 3200;
// Throw, eat and drill stamps are renewed only when older than these.
constexpr int32_t kThrowRenewMs = 300;
constexpr int32_t kEatRenewMs = 300;
constexpr int32_t kDrillRenewMs = 400;
// A new mount is stamped only when the last is older than this, back-dated
// by the round trip (at most 300 ms) so the ride starts when it really did.
constexpr uint32_t kMountGapMs = 1501;
constexpr double kMountLagMaxMs = 300;
// A speed level walks level × 100/3 px/s: beyond what a frame can walk a
// higher level means nothing.
constexpr int32_t kSpeedLevelMax = static_cast<int32_t>(jsonnum::range::kSpeedPx * 3 / 100);

float clampPos(float v, float hi) {
  if (!std::isfinite(v)) v = 0;
  return std::clamp(v, -kMargin, hi);
}

// Bounds of a position on the current grid.
void positionBounds(float& maxX, float& maxY) {
  maxX = kNoGridW;
  maxY = kNoGridH;
  if (W.grid.empty()) return;
  if (!W.grid.front().empty()) maxX = static_cast<float>(W.grid.front().size()) * 40 + kMargin;
  maxY = static_cast<float>(W.grid.size()) * 40 + kMargin;
}

bool olderThan(uint32_t now, uint32_t at, int32_t ms) { return static_cast<int32_t>(now - at) > ms; }

struct Ctx {
  uint32_t now;
  double srv;
  double recv;
  float maxX, maxY;
};

// Who the player is.
void readIdentity(Pl& p, const json& e, bool fresh, const Ctx& c) {
  p.id = s(e, "id", "");
  p.name = s(e, "name", "");
  p.cid = gfx.vcid(s(e, "cid", "C00"), W.looks[p.id]);
  p.team = i(e, "team", 0);
  p.x = clampPos(f(e, "x", 0), c.maxX);
  p.y = clampPos(f(e, "y", 0), c.maxY);
  if (fresh) {
    p.drawX = p.x;
    p.drawY = p.y;
  }
}

// The player's place, facing and life.
void readLife(Pl& p, const json& e, const Pl* old, const Ctx& c) {
  bool mine = p.id == myPid;
  // The prediction owns the facing while a direction is held.
  if (!(mine && pred.active && (inDx != 0 || inDy != 0))) p.facing = s(e, "facing", "Down");
  p.moving = flag(e, "moving", false);
  p.trapped = flag(e, "trapped", false);
  p.alive = flag(e, "alive", true);
  p.dead = flag(e, "dead", false);
  if (p.trapped && (!old || !old->trapped)) ++W.trapCounts[p.id];
  bool hg = flag(e, "hg", false);
  if (hg && !(old && old->hg)) {
    p.hgAt = c.now;
    p.drawX = p.x;
    p.drawY = p.y;
    posHist.erase("p" + p.id);
  }
  p.hg = hg;
  bool revived = old && p.alive && !p.dead && (old->dead || !old->alive);
  if (revived) {
    p.drawX = p.x;
    p.drawY = p.y;
    p.deadClock = 0;
    posHist.erase("p" + p.id);
    if (mine) predRevive(p.x, p.y);
  }
  bool freedNow = old && old->trapped && !p.trapped;
  if (freedNow) {
    bool lives = p.alive && !p.dead;
    trapReleases.push_back({p.x, p.y, c.now, !lives});
    if (lives) rescuedAt[p.id] = c.now;
  }
  if (!p.trapped) p.trapClock = 0;
}

// The player's bombs, power and speed.
void readKit(Pl& p, const json& e, const Pl* old, const Ctx& c) {
  p.maxBombs = cells(at(e, "maxBombs"), 1);
  p.power = cells(at(e, "power"), 2);
  p.speed = within(at(e, "speed"), 2, 0, kSpeedLevelMax);
  p.mpx = speed(at(e, "mpx"), 0);
  p.kick = flag(e, "kick", false);
  p.punch = flag(e, "punch", false);
  p.inv = flag(e, "inv", false);
  p.shield = flag(e, "shield", false);
  p.ride = s(e, "ride", "");
  if (old && !old->ride.empty() && p.ride.empty() && p.inv && !p.trapped && !p.dead) {
    p.lostRide = old->ride;
    p.lostRideAt = c.now;
  }
  if (p.id == myPid && old && old->ride.empty() && isRideKind(p.ride) &&
      (mountTicks == 0 || c.now - mountTicks >= kMountGapMs)) {
    double lagMs = std::min(std::max(ping * 1000.0, 0.0), kMountLagMaxMs);
    mountTicks = c.now - static_cast<uint32_t>(lagMs);
  }
  p.jump = static_cast<float>(seconds(at(e, "jump"), 0));
  p.jt = static_cast<float>(seconds(at(e, "jt"), 0));
}

// The player's states.
void readStates(Pl& p, const json& e, const Pl* old, const Ctx& c) {
  bool gh = flag(e, "gh", false);
  bool camo = flag(e, "camo", false);
  if (old && (gh || camo) != old->ghost) p.ghostAt = c.now;
  if (flag(e, "chg", false)) {
    if (p.chgAt == 0) p.chgAt = c.now;
  } else {
    p.chgAt = 0;
  }
  p.mw = flag(e, "mw", false);
  p.camo = camo;
  p.dive = flag(e, "dive", false);
  bool tg = flag(e, "tg", false) && p.id != myPid;
  if (tg != p.tg) {
    posHist.erase("p" + p.id);
    if (!tg) {
      p.drawX = p.x;
      p.drawY = p.y;
    }
  }
  p.tg = tg;
  p.gof = flag(e, "gof", false);
  p.cur = s(e, "cur", "");
  p.ghost = gh || camo;
  p.dev = flag(e, "dev", false);
  p.hid = flag(e, "hid", false);
  p.root = flag(e, "root", false);
  p.slw = flag(e, "slw", false);
  p.rad = static_cast<int32_t>(ms(at(e, "rad"), 0));
  p.shT = static_cast<int32_t>(ms(at(e, "shT"), 0));
}

// The player's effects.
void readEffects(Pl& p, const json& e, const Pl* old, const Ctx& c) {
  if (!p.shield)
    longShieldIds.erase(p.id);
  else if (p.shT > kLongShieldMs)
    longShieldIds.insert(p.id);
  if (flag(e, "thr", false) && olderThan(c.now, p.thrAt, kThrowRenewMs)) p.thrAt = c.now;
  p.se = i(e, "se", 0);
  if (flag(e, "eat", false) && olderThan(c.now, p.eatAt, kEatRenewMs)) p.eatAt = c.now;
  if (flag(e, "dri", false) && olderThan(c.now, p.driAt, kDrillRenewMs)) p.driAt = c.now;
  if (flag(e, "bri", false))
    briIds.insert(p.id);
  else
    briIds.erase(p.id);
  bool sup = flag(e, "sup", false);
  if (old && sup && !old->sup) fxSpawn(p.id, "V/Game/LuckyEffectSuperMan", 2);
  p.sup = sup;
  bool gin = flag(e, "gin", false);
  if (old && gin && !old->gin) {
    fxSpawn(p.id, "V/Item/GinsengEffectStart", 2);
    p.ginAt = c.now;
  }
  p.gin = gin;
  p.slipCol = p.slipRow = 0;
  const json& slip = at(e, "slip");
  if (slip.is_array() && slip.size() >= 2) {
    // A direction: each axis -1, 0 or 1.
    p.slipCol = within(slip[0], 0, -1, 1);
    p.slipRow = within(slip[1], 0, -1, 1);
  }
  p.s2hp = i(e, "s2hp", -1);
  p.s2lv = cells(at(e, "s2lv"), 0);
  p.s2lg = i(e, "s2lg", 0);
  p.s2tk = i(e, "s2tk", 0);
  p.s2f = i(e, "s2f", 0);
  p.s2iv = f(e, "s2iv", 0);
  p.s2cl = f(e, "s2cl", 0);
  p.s2sp = f(e, "s2sp", 0);
  p.s2nk = f(e, "s2nk", -1);
  if (p.s2tk > 0 && p.ride.empty()) p.ride = "s2tank";
}

// The histories that interpolation and prediction read.
void feedHistories(const Pl& p, const json& e, const Ctx& c) {
  if (!p.tg) posHistPush("p" + p.id, {c.srv, p.x, p.y, 0});
  if (p.id != myPid) return;
  // The frame decoder writes "aq": null when the server sent none.
  const json& aq = at(e, "aq");
  bool hasAq = !aq.is_null();
  bool aqIsInt = aq.is_number_integer() || aq.is_number_unsigned();
  reconcileLocal(p.alive, p.dead, p.jump, hasAq, aqIsInt, numI64(aq, 0), p.x, p.y, c.recv);
}

}  // namespace

void statePlayers(const json& players, double srv, double recv) {
  std::unordered_map<std::string, Pl> old;
  old.reserve(W.players.size());
  for (Pl& p : W.players) old[p.id] = std::move(p);
  W.players.clear();
  if (!players.is_array()) return;
  Ctx c{nowTicks(), srv, recv, 0, 0};
  positionBounds(c.maxX, c.maxY);
  for (const json& e : players) {
    if (W.players.size() >= kStatePlayersMax) break;
    // One malformed entry must not cost the other players their state.
    if (!e.is_object()) continue;
    auto it = old.find(s(e, "id", ""));
    const Pl* prev = it == old.end() ? nullptr : &it->second;
    Pl p = prev ? *prev : Pl();
    readIdentity(p, e, prev == nullptr, c);
    readLife(p, e, prev, c);
    readKit(p, e, prev, c);
    readStates(p, e, prev, c);
    readEffects(p, e, prev, c);
    feedHistories(p, e, c);
    W.players.push_back(std::move(p));
  }
}

// The tower boss block. Members are read with defaults; a mistyped one takes
// its default rather than stopping the state.
#include "match/state/tower_boss.h"

#include <algorithm>

#include "match/state/state_read.h"

TowerBoss towerBoss;

namespace {

using namespace mread;

TowerMob mobOf(const json& m) {
  TowerMob mob;
  mob.kind = s(m, "k", "");
  mob.facing = s(m, "f", "Down");
  mob.x = pxF(at(m, "x"), 0);
  mob.y = pxF(at(m, "y"), 0);
  mob.dead = flag(m, "d", false);
  return mob;
}

}  // namespace

void onTowerBoss(const json& b) {
  TowerBoss& t = towerBoss;
  // A new state restarts its clock.
  std::string st = s(b, "st", "walk");
  if (st != t.state) t.stateAt = 0;
  // The boss's start place.
  if (!t.active) {
    t.startX = pxF(at(b, "x"), 0);
    t.startY = pxF(at(b, "y"), 0);
  }
  t.active = true;
  // Kind, name, state and facing.
  t.kind = s(b, "kind", "BM04");
  t.name = s(b, "name", "");
  t.state = st;
  t.facing = s(b, "f", "Down");
  t.x = pxF(at(b, "x"), 0);
  t.y = pxF(at(b, "y"), 0);
  t.hp = i(b, "hp", 0);
  t.maxHp = std::max(i(b, "max", 1), 1);
  t.floor = i(b, "floor", 1);
  t.inv = flag(b, "inv", false);
  t.angry = flag(b, "angry", false);
  t.stage = i(b, "stage", 0);
  t.left = i(b, "left", 0);
  t.time = i(b, "time", 0);
  t.label = s(b, "label", "");
  // The mobs.
  t.mobs.clear();
  const json& mobs = at(b, "mobs");
  if (!mobs.is_array()) return;
  for (const json& m : mobs) {
    if (t.mobs.size() >= kTowerMobsMax) break;
    t.mobs.push_back(mobOf(m));
  }
}

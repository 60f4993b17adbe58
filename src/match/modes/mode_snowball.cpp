// The snowball-fight block applied to its record: each player's snowball
// state and when it changed, the avalanche clock, and the events (hits,
// big snowballs, restarts, fast casting, players locked in snow).
#include "gfx/gfx.h"
#include "match/modes/mode_records.h"
#include "match/modes/mode_events.h"
#include "match/modes/field_mode_read.h"
#include "match/state/state.h"
#include "platform/platform.h"
#include "common/common.h"

using namespace modes2;

SnowfState bossSnowf;

int32_t snowfStat(const std::string& id, int32_t index, int32_t def) {
  const json& st = bossSnowf.st;
  if (!st.is_object() || index < 0) return def;
  auto it = st.find(id);
  if (it == st.end() || !it->is_array() || static_cast<size_t>(index) >= it->size()) return def;
  const json& v = (*it)[static_cast<size_t>(index)];
  return v.is_number() ? mread::numI(v, def) : def;
}

namespace {

template <class V>
uint32_t tickOf(const std::pair<const std::string, V>& e) {
  if constexpr (std::is_same_v<V, SnowLock>)
    return e.second.tick;
  else
    return e.second;
}

// A per-player tick map kept to its bound, the stamp longest ago going first.
template <class V>
void bound(std::map<std::string, V>& m) {
  dropOldestIds(m, kMaxIds, [](const auto& e) { return tickOf(e); });
}

// A player's state is eight numbers; a block names at most sixteen players,
// so the copy kept and read every frame holds no more players than the
// per-player maps keep, and no more numbers than a state has.
constexpr size_t kSnowfStats = 8;
constexpr size_t kSnowfEventsRead = 512;
json heldStates(const json& st) {
  json out = json::object();
  if (!st.is_object()) return out;
  for (auto it = st.begin(); it != st.end() && out.size() < kMaxIds; ++it)
    out[it.key()] = listHead(it.value(), kSnowfStats);
  return out;
}

// The first state number is watched for changes.
void watchStates(uint32_t now) {
  SnowfState& s = bossSnowf;
  if (!s.st.is_object()) return;
  for (auto it = s.st.begin(); it != s.st.end(); ++it) {
    const std::string& id = it.key();
    int32_t value = snowfStat(id, 0, 3);
    auto prev = s.stPrev.find(id);
    if (prev == s.stPrev.end() || prev->second != value) s.stTick[id] = now;
    s.stPrev[id] = value;
    for (const std::string& gone : dropOldestIds(s.stTick, kMaxIds, [](const auto& e) { return e.second; }))
      s.stPrev.erase(gone);
  }
}

// A lock in snow at a point; "R" also carries the player to a cell.
void lockInSnow(const json& e, const std::string& player, bool carried, uint32_t now) {
  SnowLock lock;
  lock.x = toPxF(e[4]);
  lock.y = toPxF(e[5]);
  if (carried) {
    lock.column = toCell(e[6]);
    lock.row = toCell(e[7]);
    lock.n = toInt(e[8]);
  }
  lock.tick = now;
  lock.carried = carried;
  bossSnowf.locks[player] = lock;
  bound(bossSnowf.locks);
}

// The kinds of one character with an effect over the player.
bool oneCharKind(char kind, const json& e, const std::string& player, uint32_t now) {
  SnowfState& s = bossSnowf;
  switch (kind) {
    case 'G': fxSpawn(player, "V/Game/SnowBall_BigSnow_Get", 2); return true;
    case 'H': {
      fxSpawn(player, "V/Game/Snow_effect_Hit", 2);
      s.hitTick[player] = now;
      bound(s.hitTick);
      std::string other = e.size() >= 6 && e[5].is_string() ? e[5].get<std::string>() : std::string();
      if (player == myPid && other != myPid) s.hitMeTick = now;
      return true;
    }
    case 'N':
      if (player == myPid) s.noBigTick = now;
      return true;
    case 'S': fxSpawn(player, "V/Game/SnowBall_effect_ReStart", 4); return true;
    case 'U': fxSpawn(player, "V/Game/SnowBall_BigSnow_Use", 2); return true;
    case 'F':
      s.fastOn[player] = now;
      bound(s.fastOn);
      s.fastOff.erase(player);
      return true;
    default: return false;
  }
}

// A snowball effect, taken once by its stamp.
void snowballEvent(const json& e, uint32_t now) {
  if (!e.is_array() || e.size() < 3 || !e[0].is_number() || !e[2].is_string()) return;
  if (!seqFresh(bossSnowf.lastFx, toInt(e[0]))) return;
  const std::string& kind = e[2].get_ref<const std::string&>();
  std::string player = e.size() >= 4 && e[3].is_string() ? e[3].get<std::string>() : std::string();
  if (kind.size() == 1 && oneCharKind(kind[0], e, player, now)) return;
  if (kind == "E") {
    bossSnowf.fastOff[player] = now;
    bound(bossSnowf.fastOff);
  } else if ((kind == "R" && e.size() >= 9) || (kind == "X" && e.size() >= 6)) {
    lockInSnow(e, player, kind == "R", now);
  }
}

}  // namespace

void onBossSnowf(const json& boss) {
  uint32_t now = nowTicks();
  SnowfState& s = bossSnowf;
  try {
    // The clock starts on the first block.
    if (!s.active) {
      s.startTick = now;
      s.lastFx = 0;
    }
    s.active = true;
    s.updTick = now;
    // The players' states.
    s.st = mread::has(boss, "st") ? heldStates(jsonnum::at(boss, "st")) : json::object();
    // The avalanche's clock, -1 while none is coming.
    s.av = mread::has(boss, "av") ? toFloat(jsonnum::at(boss, "av")) : -1.0f;
    s.avTick = now;
    watchStates(now);
    // The effects of this block.
    const json& fx = jsonnum::at(boss, "fx");
    // A block carries at most 512 events; a longer list is read no further.
    if (fx.is_array())
      for (size_t i = 0; i < fx.size() && i < kSnowfEventsRead; ++i) snowballEvent(fx[i], now);
  } catch (const std::exception&) {
    // A block of the wrong shape stops here; what it set stays.
  }
}

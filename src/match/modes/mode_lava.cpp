// The lava-nest block applied to its record: clock, team and player points,
// respawn countdowns, the flame cells and the rising point texts.
#include "match/modes/mode_records.h"
#include "match/modes/mode_events.h"
#include "match/modes/field_mode_read.h"
#include "match/state/state.h"
#include "platform/platform.h"

using namespace modes2;

MagnState bossMagn;

namespace {

// The points of the lava mode, starting the clock on the first block.
void applyPoints(const json& boss, uint32_t now) {
  MagnState& m = bossMagn;
  if (!m.active) {
    m.startTick = now;
    m.lastFx = 0;
  }
  m.active = true;
  m.left = intOr(boss, "left", 0);
  m.updTick = now;
  m.sc.clear();
  readTeamScores(jsonnum::at(boss, "sc"), m.sc);
  m.ps.clear();
  const json& ps = jsonnum::at(boss, "ps");
  if (ps.is_object())
    for (auto it = ps.begin(); it != ps.end(); ++it) m.ps[it.key()] = toInt(it.value());
  m.rv.clear();
  const json& rv = jsonnum::at(boss, "rv");
  if (rv.is_object())
    for (auto it = rv.begin(); it != rv.end(); ++it) m.rv[it.key()] = toFloat(it.value());
}

// Every event of five members is a point text, whatever its kind.
void lavaEvent(const json& e, uint32_t now) {
  if (!e.is_array() || e.size() < 5 || !e[0].is_number()) return;
  if (!seqFresh(bossMagn.lastFx, toInt(e[0]))) return;
  MagnFx fx;
  fx.kill = e[2].is_string() && e[2].get_ref<const std::string&>() == "K";
  if (e[3].is_string()) fx.player = e[3].get<std::string>();
  fx.points = e[4].is_number() ? toInt(e[4]) : 0;
  fx.tick = now;
  bossMagn.fx.push_back(std::move(fx));
  keepNewest(bossMagn.fx, kMaxFx);
}

}  // namespace

void onBossMagn(const json& boss) {
  uint32_t now = nowTicks();
  try {
    applyPoints(boss, now);
  } catch (const std::exception&) {
    return;  // what was set stays
  }
  // Nothing here converts a value of the wrong kind: the events
  // take numbers and strings only where they are.
  bossMagn.fl = mread::has(boss, "fl") ? listHead(jsonnum::at(boss, "fl"), kMaxCells) : json::array();
  const json& fx = jsonnum::at(boss, "fx");
  if (!fx.is_array()) return;
  // A block carries at most 256 events; a longer list is read no further.
  for (size_t i = 0; i < fx.size() && i < kMaxFx; ++i) lavaEvent(fx[i], now);
}

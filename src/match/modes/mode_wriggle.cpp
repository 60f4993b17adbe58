// The wriggle block applied to its record: side numbers, the local side and
// each new worm effect once, with the siren when a side scores.
#include "match/modes/mode_wriggle.h"

#include <algorithm>
#include <limits>

#include "records/records.h"
#include "match/modes/field_mode_read.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "common/common.h"

WrigState bossWrig;

namespace {

// A number as int32 without undefined behaviour on huge or odd values.
int32_t toI32(const json& v) {
  double d = v.get<double>();
  if (!(d == d)) return 0;
  if (d >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(d);
}

// The entry of one effect by its kind; false when it adds nothing.
bool fxOf(const json& e, char kind, WrigFx& fx) {
  size_t n = e.size();
  switch (kind) {
    case 'g':
    case 'i':
    case 'w':
      if (n < 7) return false;
      fx.x0 = modes2::toPxF(e[3]);
      fx.y0 = modes2::toPxF(e[4]);
      fx.x1 = modes2::toPxF(e[5]);
      fx.y1 = modes2::toPxF(e[6]);
      return true;
    case 'k':
      if (n < 6) return false;
      fx.x0 = modes2::toPxF(e[3]);
      fx.y0 = modes2::toPxF(e[4]);
      fx.amount = toI32(e[5]);
      return true;
    case 'h':
      if (n < 5) return false;
      fx.side = toI32(e[3]);
      fx.amount = toI32(e[4]);
      return true;
    case 's':
      if (n < 4) return false;
      fx.side = toI32(e[3]);
      gfx.play(bossWrig.myTeam < 0 || bossWrig.myTeam == fx.side ? "Npc_TrashSirenWin" : "Npc_TrashSirenLose");
      return true;
    default: return false;
  }
}

// Takes one element of "wfx".
void takeFx(const json& e, uint32_t now) {
  // An effect needs a stamp and a kind.
  if (!e.is_array() || e.size() < 3 || !e[0].is_number()) return;
  // Repeats of an effect in later states carry a stamp already taken.
  int32_t t = toI32(e[0]);
  if (t <= bossWrig.lastFxStamp) return;
  bossWrig.lastFxStamp = t;
  // The effect's kind, '?' when it names none.
  const json& k = e[2];
  char kind = k.is_string() && !k.get_ref<const std::string&>().empty() ? k.get_ref<const std::string&>()[0] : '?';
  // Read the effect and keep it.
  WrigFx fx;
  fx.kind = kind;
  fx.addedAt = now;
  if (fxOf(e, kind, fx)) bossWrig.fx.push_back(fx);
}

}  // namespace

void wrigIntPair(const json& object, const char* key, int32_t out[2]) {
  out[0] = out[1] = 0;
  if (!object.is_object()) return;
  auto it = object.find(key);
  if (it == object.end() || !it->is_array()) return;
  for (size_t i = 0; i < 2 && i < it->size(); ++i)
    if ((*it)[i].is_number()) out[i] = toI32((*it)[i]);
}

void onBossWrig(const json& boss) {
  try {
    uint32_t now = nowTicks();
    // The first block starts the mode with no effects.
    if (!bossWrig.active) {
      bossWrig.startedAt = now;
      bossWrig.lastFxStamp = 0;
      bossWrig.fx.clear();
    }
    bossWrig.active = true;
    // The most worms a side may hold, four unless the block says.
    // Worms are drawn one by one: counts of things drawn.
    const int32_t most = jsonnum::range::kCells;
    bossWrig.gm = boss.contains("gm") ? std::clamp(toI32(boss["gm"]), 0, most) : 4;
    // Each side's counts.
    wrigIntPair(boss, "sc", bossWrig.sc);
    wrigIntPair(boss, "gg", bossWrig.gg);
    for (int32_t& held : bossWrig.gg) held = std::clamp(held, 0, most);
    wrigIntPair(boss, "cb", bossWrig.cb);
    // Our own team.
    if (boss.contains("dm") && boss["dm"].is_object() && boss["dm"].contains(myPid))
      bossWrig.myTeam = toI32(boss["dm"][myPid]);
    // The effects of this block.
    // A block carries at most 128 effects; a longer list is read no further.
    if (boss.contains("wfx")) {
      size_t left = 128;
      for (const json& e : boss["wfx"]) {
        if (left-- == 0) break;
        takeFx(e, now);
      }
    }
  } catch (const json::exception&) {
    // A member of the wrong kind ends the block; what was written stays.
  }
}

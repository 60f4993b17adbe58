// The seal-boss block and the mode's music.
#include <algorithm>

#include "gfx/gfx.h"
#include "json_num.h"
#include "match/modes/mode_records.h"
#include "match/modes/fight_mode_read.h"
#include "platform/platform.h"
#include "common/common.h"
#include "match/state/state.h"

using namespace moderead;

SealState bossSeal;

bool bossSealActive() { return bossSeal.active; }

namespace {

// A cooldown the block does not carry keeps its last value.
void sealCooldowns(const json& boss) {
  const json& cd = listAt(boss, "cd");
  const json& cdm = listAt(boss, "cdm");
  if (cd.size() >= 1) bossSeal.cd1 = floatOf(cd[0]);
  if (cdm.size() >= 1) bossSeal.cdMax1 = floatOf(cdm[0]);
  if (cd.size() >= 2) bossSeal.cd2 = floatOf(cd[1]);
  if (cdm.size() >= 2) bossSeal.cdMax2 = floatOf(cdm[1]);
}

// The nukes on the field.
void sealNukes(const json& boss) {
  bossSeal.nukes.clear();
  // Each at a cell of the map.
  const int32_t lo = -1, hi = jsonnum::range::kCells;
  // A nuke lies on a cell, so no more than one per cell the canvas shows is
  // kept: each is drawn every frame.
  constexpr size_t kMaxNukes = static_cast<size_t>(jsonnum::range::kViewCols) * jsonnum::range::kViewRows;
  for (const json& n : listAt(boss, "nukes")) {
    if (bossSeal.nukes.size() >= kMaxNukes) break;
    bossSeal.nukes.push_back({std::clamp(intAt(n, "c", 0), lo, hi), std::clamp(intAt(n, "r", 0), lo, hi)});
  }
}

}  // namespace

void onBossSeal(const json& boss) {
  try {
    const bool wasActive = bossSeal.active;
    bossSeal.active = true;
    // A block without a boss (null) still carries the rest of the state.
    const json& sid = at(boss, "sid");
    bossSeal.sid = sid.is_null() ? std::string() : sid.get<std::string>();
    // The boss's health, time left and the rest of the counts.
    bossSeal.hp = intAt(boss, "hp", 0);
    const int32_t mx = intAt(boss, "mx", 1);
    bossSeal.hpMax = mx < 2 ? 1 : mx;
    bossSeal.left = intAt(boss, "left", 0);
    bossSeal.action = textAt(boss, "a", "");
    bossSeal.inv = boss.contains("inv") ? at(boss, "inv").get<bool>() : false;
    sealCooldowns(boss);
    // The transform counter; a change is stamped for the transform's animation.
    const int32_t t = intAt(boss, "tr", 0);
    if (t != bossSeal.tr) {
      bossSeal.tr = t;
      bossSeal.trTicks = nowTicks();
    }
    // The nukes and the scores.
    sealNukes(boss);
    const json& scores = at(boss, "scores");
    bossSeal.scores = scores.is_object() ? scores : json::object();
    if (!wasActive) bossSeal.startTicks = nowTicks();
    // The music call keeps a playing track, so the switch happens once, at 10 s.
    if (scene == Scene::Match && !W.over) gfx.bgm(bossSeal.left <= 10 ? "IamBoss10s" : "IamBoss");
  } catch (const std::exception&) {
  }
}

// The zombie block: levels, infection countdowns, stuns and boosters per
// player, the moments they changed, the infection loop and the music. Also
// the match start's reset of this family's records and the stop of its
// looping sounds, which the infection loop makes this file's concern.
#include <algorithm>

#include "gfx/gfx.h"
#include "match/modes/mode_records.h"
#include "match/modes/fight_mode_read.h"
#include "platform/platform.h"
#include "common/common.h"
#include "match/modes/modes.h"
#include "match/state/state.h"

using namespace moderead;

ZombState bossZomb;
SightFog sightFog;

namespace {

void stopInfectionLoop() {
  if (bossZomb.loopChannel < 0) return;
  gfx.stopChannel(bossZomb.loopChannel);
  bossZomb.loopChannel = -1;
}

// Like the captain's id sets: a lone string, or an object's values.
void zombStunned(const json& v) {
  if (v.is_string()) {
    bossZomb.st.insert(v.get<std::string>());
    return;
  }
  if (!v.is_array() && !v.is_object()) return;
  // The stunned are players of the match: a longer list is read no further.
  size_t left = kStatePlayersMax;
  for (const json& e : v) {
    if (left-- == 0) break;
    if (e.is_string()) bossZomb.st.insert(e.get<std::string>());
  }
}

// The boosters; one that turns to "go" is stamped, except on the first block.
void zombBoosters(const json& v, bool first, uint32_t now) {
  std::map<std::string, std::string> next;
  if (v.is_object())
    for (auto it = v.begin(); it != v.end(); ++it)
      if (it->is_string()) next[it.key()] = it->get<std::string>();
  for (const auto& [id, state] : next) {
    if (state != "go") continue;
    auto old = bossZomb.bo.find(id);
    if (old == bossZomb.bo.end() || old->second != "go") bossZomb.goAt[id] = first ? 0 : now;
  }
  bossZomb.bo = std::move(next);
}

// Stamp who became stunned or woke.
void zombStamps(const std::set<std::string>& oldSt, uint32_t now) {
  for (const std::string& id : bossZomb.st)
    if (!oldSt.count(id)) bossZomb.stOnAt[id] = now;
  for (const std::string& id : oldSt)
    if (!bossZomb.st.count(id)) bossZomb.stOffAt[id] = now;
  for (const auto& [id, level] : bossZomb.zs) {
    auto prev = bossZomb.zsPrev.find(id);
    const bool known = prev != bossZomb.zsPrev.end();
    if (known && prev->second.level != 2 && level == 2) bossZomb.stOffAt[id] = now;
    if (!known || prev->second.level != level) bossZomb.zsPrev[id] = {level, now};
  }
}

// The zombie sound follows our own state.
void zombSound() {
  auto it = bossZomb.zs.find(myPid);
  const bool has = it != bossZomb.zs.end();
  const int32_t mine = has ? it->second : 0;
  const bool playing = scene == Scene::Match && !W.over;
  if (has && mine == 1) {
    if (bossZomb.loopChannel < 0 && playing) bossZomb.loopChannel = gfx.playLoop("Cha_InfecteeBg");
  } else {
    stopInfectionLoop();
  }
  if (!playing) return;
  const bool zombie = has && mine > 1;
  const bool lastTen = bossZomb.left >= 1 && bossZomb.left <= 10;
  if (zombie || lastTen) gfx.bgm(std::string(zombie ? "ZombieZ" : "Zombie") + (lastTen ? "10s" : ""));
}

}  // namespace

void onBossZomb(const json& boss) {
  try {
    const uint32_t now = nowTicks();
    // The first block starts the mode.
    const bool first = !bossZomb.active;
    bossZomb.active = true;
    if (first) {
      bossZomb.since = now;
      bossZomb.zsPrev.clear();
      bossZomb.bo.clear();
      bossZomb.goAt.clear();
      bossZomb.stOnAt.clear();
      bossZomb.stOffAt.clear();
      stopInfectionLoop();
    }
    // Time left and the players still in play.
    const std::set<std::string> oldSt = std::move(bossZomb.st);
    bossZomb.st.clear();
    bossZomb.left = intAt(boss, "left", 0);
    bossZomb.nh = intAt(boss, "nh", 0);
    bossZomb.zs.clear();
    bossZomb.zi.clear();
    bossZomb.bc.clear();
    // Each player's stage and infection time left.
    if (const json& zs = at(boss, "zs"); zs.is_object())
      for (auto it = zs.begin(); it != zs.end(); ++it) bossZomb.zs[it.key()] = intOf(*it);
    if (const json& zi = at(boss, "zi"); zi.is_object())
      for (auto it = zi.begin(); it != zi.end(); ++it) bossZomb.zi[it.key()] = floatOf(*it);
    // The stunned players and the booster cooldowns.
    zombStunned(at(boss, "st"));
    if (const json& bc = at(boss, "bc"); bc.is_object())
      for (auto it = bc.begin(); it != bc.end(); ++it)
        if (it->is_number()) bossZomb.bc[it.key()] = intOf(*it);
    zombBoosters(at(boss, "bo"), first, now);
    zombStamps(oldSt, now);
    zombSound();
  } catch (const std::exception&) {
  }
}

void modesOneReset() {
  bossSurv = SurvState{};
  // The seal's numbers stay until its next block; only its start is new.
  bossSeal.active = false;
  bossSeal.tr = 0;
  bossSeal.trTicks = 0;
  bossCapt = CaptState{};
  bossNcap = NcapState{};
  // A fresh record would forget a playing loop, which would then never stop.
  stopInfectionLoop();
  bossZomb = ZombState{};
}

void modeLoopsStop() {
  if (bossTb.cautionChannel >= 0) {
    gfx.stopChannel(bossTb.cautionChannel);
    bossTb.cautionChannel = -1;
  }
  stopInfectionLoop();
}

// The rabbit-catch block applied to its record: clock, goal, the rabbits,
// team scores and the score pop-ups.
#include "match/modes/mode_records.h"
#include "match/modes/field_mode_read.h"
#include "match/state/state.h"
#include "platform/platform.h"

using namespace modes2;

RabbState bossRabb;

namespace {

// A repeated pop-up is shown again: the block carries no number that
// would tell it apart. Only the newest kMaxFx pop-ups are kept, so only
// the list's tail is read.
void addPops(const json& pop, uint32_t now) {
  if (!pop.is_array()) return;
  const size_t from = pop.size() > kMaxFx ? pop.size() - kMaxFx : 0;
  for (size_t n = from; n < pop.size(); ++n) {
    const json& e = pop[n];
    if (!e.is_array() || e.size() < 2) continue;
    bossRabb.pops.push_back({e[0].get<std::string>(), toInt(e[1]), now});
    keepNewest(bossRabb.pops, kMaxFx);
  }
}

}  // namespace

void onBossRabb(const json& boss) {
  uint32_t now = nowTicks();
  RabbState& r = bossRabb;
  try {
    if (!r.active) r.since = now;
    r.active = true;
    // Time left and the goal.
    r.left = intOr(boss, "left", 0);
    r.goal = intOr(boss, "goal", 20);
    // The rabbits, stamped with when they arrived.
    const json& rb = jsonnum::at(boss, "rb");
    r.rb = mread::has(boss, "rb") ? listHead(rb, kMaxFigures) : json::array();
    r.rbAt = now;
    // The team scores.
    r.sc.clear();
    readTeamScores(jsonnum::at(boss, "sc"), r.sc);
    // The score pops.
    addPops(jsonnum::at(boss, "pop"), now);
  } catch (const std::exception&) {
    // A block of the wrong shape stops here; what it set stays.
  }
}

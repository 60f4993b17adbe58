// The captain and hedgehog blocks: who carries a flag, and which players are
// hedgehogs in which state.
#include "match/modes/mode_records.h"
#include "match/modes/fight_mode_read.h"
#include "platform/platform.h"
#include "match/state/state.h"

using namespace moderead;

CaptState bossCapt;

namespace {

// A block names at most sixteen players; a set is read no further than
// this many entries, which leaves room for players who come and go.
constexpr size_t kMaxIdsRead = 64;

// The string elements of a member: an array's, a lone string, or an
// object's member values.
void readIdSet(const json& block, const char* key, std::set<std::string>& out) {
  out.clear();
  const json& v = at(block, key);
  if (v.is_string()) {
    out.insert(v.get<std::string>());
    return;
  }
  if (!v.is_array() && !v.is_object()) return;
  size_t read = 0;
  for (const json& e : v) {
    if (++read > kMaxIdsRead) break;
    if (e.is_string()) out.insert(e.get<std::string>());
  }
}

// Staying in a set does not renew the stamp.
void stampEntries(const std::set<std::string>& now, const std::set<std::string>& before, uint32_t Pl::*stamp) {
  for (Pl& p : W.players)
    if (now.count(p.id) && !before.count(p.id)) p.*stamp = nowTicks();
}

}  // namespace

void onBossCapt(const json& boss) {
  try {
    // Which variant the mode plays.
    const bool wasActive = bossCapt.active;
    bossCapt.active = true;
    bossCapt.isHedgehog = boss.contains("hg");
    bossCapt.isCaptain = boss.contains("capt");
    // The fainted, the sliding, the captains and those shown as hedgehogs.
    const std::set<std::string> oldSt = bossCapt.st, oldFk = bossCapt.fk;
    readIdSet(boss, "st", bossCapt.st);
    readIdSet(boss, "sp", bossCapt.sp);
    readIdSet(boss, "caps", bossCapt.caps);
    readIdSet(boss, "fk", bossCapt.fk);
    readIdSet(boss, "wh", bossCapt.wh);
    // Stamp when each newly turned into a hedgehog or fainted.
    stampEntries(bossCapt.fk, oldFk, &Pl::hgAt);
    stampEntries(bossCapt.st, oldSt, &Pl::faintAt);
    if (!wasActive) bossCapt.startTicks = nowTicks();
  } catch (const std::exception&) {
  }
}

// The survival block (also dark hero's, and the survival half of the NPC
// captain's) and the NPC captains beside it.
#include "match/modes/mode_records.h"
#include "match/modes/fight_mode_read.h"
#include "platform/platform.h"

using namespace moderead;

SurvState bossSurv;
NcapState bossNcap;

namespace {

// Kills the server repeats in every block are announced once; those of
// the first block happened before we joined and are never announced.
void survKills(const json& list, bool wasActive) {
  if (!list.is_array()) return;
  // The feed shows a few lines: a longer list than any block carries is
  // read no further than its first 512 kills.
  size_t left = 512;
  for (const json& e : list) {
    if (left-- == 0) break;
    if (!e.is_array() || e.size() < 5) continue;
    if (!seqFresh(bossSurv.lastKillId, int64Of(e[0]))) continue;
    if (!wasActive || !e[2].is_string() || e[2].get_ref<const std::string&>().empty()) continue;
    pushBounded(bossSurv.feed, SurvFeedEntry{e[2].get<std::string>(), intOf(e[3]), intOf(e[4]), nowTicks()},
                kSurvFeedCap);
  }
}

}  // namespace

void onBossSurv(const json& boss) {
  try {
    const bool wasActive = bossSurv.active;
    bossSurv.active = true;
    // Time left and the leader.
    bossSurv.left = intAt(boss, "left", 0);
    const json& lead = at(boss, "lead");
    bossSurv.lead = lead.is_number() ? intOf(lead) : -1;
    // The kill counts.
    // The screen looks players up in both, so anything but an object reads
    // as an empty one.
    const json& k = at(boss, "k");
    bossSurv.kills = k.is_object() ? k : json::object();
    const json& rv = at(boss, "rv");
    bossSurv.revives = rv.is_object() ? rv : json::object();
    // The players drawn blinking.
    bossSurv.blink.clear();
    // A block names at most sixteen players: the list is read no further
    // than room for those who come and go.
    constexpr size_t kMaxBlinkRead = 64;
    size_t read = 0;
    for (const json& id : listAt(boss, "pr")) {
      if (++read > kMaxBlinkRead) break;
      if (id.is_string()) bossSurv.blink.insert(id.get<std::string>());
    }
    // The first block starts the clock and the kill feed.
    if (!wasActive) {
      bossSurv.startTicks = nowTicks();
      bossSurv.lastKillId = 0;
      bossSurv.feed.clear();
      bossSurv.reviveDigit = -1;
    }
    // The kills, fed to the hud.
    survKills(at(boss, "kl"), wasActive);
  } catch (const std::exception&) {
  }
}

void onBossNcap(const json& boss) {
  try {
    // The first block starts the mode from nothing.
    if (!bossNcap.active) {
      bossNcap = NcapState{};
      bossNcap.active = true;
      bossNcap.startTicks = nowTicks();
    }
    // The two computer captains.
    const json& npc = at(boss, "npc");
    if (npc.is_array() && !npc.empty()) {
      bossNcap.npc1 = npc[0].is_string() ? npc[0].get<std::string>() : std::string();
      if (npc.size() >= 2) bossNcap.npc2 = npc[1].is_string() ? npc[1].get<std::string>() : std::string();
    }
    // The second captain's team.
    const json& st = at(boss, "st");
    if (st.is_array() && st.size() >= 2) bossNcap.team2 = st[1].is_number() ? intOf(st[1]) : 1;
    // The first decision stands for the rest of the match.
    if (boss.contains("win") && bossNcap.win == -2) {
      const json& win = at(boss, "win");
      bossNcap.win = win.is_number() ? intOf(win) : -1;
      bossNcap.winTicks = nowTicks();
    }
  } catch (const std::exception&) {
  }
}

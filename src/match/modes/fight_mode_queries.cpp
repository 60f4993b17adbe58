// What the match figures read of the NPC-captain, survival and zombie records.
#include "match/modes/mode_records.h"

// Answers per-player questions from the mode records; outputs are written only when the result is
// true, so callers must check it first.
bool ncapNpcIds(std::string& first, std::string& second) {
  if (!bossNcap.active) return false;
  first = bossNcap.npc1;
  second = bossNcap.npc2;
  return true;
}

bool survProtects(const std::string& pid) { return bossSurv.active && bossSurv.blink.count(pid) != 0; }

bool zombStunnedSince(const std::string& pid, uint32_t& since) {
  if (!bossZomb.active || !bossZomb.st.count(pid)) return false;
  auto it = bossZomb.stOnAt.find(pid);
  // A stunned player without a recorded start still counts as stunned, with since set to 0.
  since = it == bossZomb.stOnAt.end() ? 0 : it->second;
  return true;
}

bool zombFlashAt(const std::string& pid, uint32_t& tick) {
  if (!bossZomb.active) return false;
  auto it = bossZomb.stOffAt.find(pid);
  if (it == bossZomb.stOffAt.end()) return false;
  tick = it->second;
  return true;
}

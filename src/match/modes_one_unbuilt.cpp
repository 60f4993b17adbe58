// Least bodies of the survival, dark-hero, time-bomb, seal, captain,
// hedgehog, NPC-captain and zombie state until those modes are built.
#include "match/match.h"
#include "match/mode_records.h"

SealState bossSeal;  // TODO(unbuilt): filled by the seal block of the match state
ZombState bossZomb;  // TODO(unbuilt)

// TODO(unbuilt): each mode puts its own record back.
void modesOneReset() {
  bossSeal = SealState{};
  bossZomb = ZombState{};
}
bool bossSealActive() { return bossSeal.active; }

void onBossNcap(const json&) {}  // TODO(unbuilt)
void onBossSeal(const json&) {}  // TODO(unbuilt)
void onBossSurv(const json&) {}  // TODO(unbuilt)
void onBossTb(const json&) {}    // TODO(unbuilt)
void onBossCapt(const json&) {}  // TODO(unbuilt)
void onBossZomb(const json&) {}  // TODO(unbuilt)

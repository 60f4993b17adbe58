// Least bodies of the per-mode records the match start resets and the
// match scene reads.
#include "match/mode_records.h"

SealState bossSeal;  // TODO(unbuilt): filled by the seal block of the match state
KartState bossKart;  // TODO(unbuilt): filled by the kart block of the match state
ZombState bossZomb;  // TODO(unbuilt)
SnowfState bossSnowf;  // TODO(unbuilt)
SightFog sightFog;  // TODO(unbuilt)

// TODO(unbuilt): each mode puts its own record back.
void modeRecordsReset() {
  bossSeal = SealState{};
  bossKart = KartState{};
  bossZomb = ZombState{};
  bossSnowf = SnowfState{};
}
bool bossSealActive() { return bossSeal.active; }
bool bossSnowfActive() { return bossSnowf.active; }
void onBulaBoard(const json&) {}          // TODO(unbuilt)

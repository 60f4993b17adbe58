// Least bodies of the rabbit, bula, clover, lava-nest, snowball and kart
// state until those modes are built.
#include "match/match.h"
#include "match/mode_records.h"

KartState bossKart;    // TODO(unbuilt): filled by the kart block of the match state
SnowfState bossSnowf;  // TODO(unbuilt)

// TODO(unbuilt): each mode puts its own record back.
void modesTwoReset() {
  bossKart = KartState{};
  bossSnowf = SnowfState{};
}
bool bossSnowfActive() { return bossSnowf.active; }
void onBulaBoard(const json&) {}  // TODO(unbuilt)

void onBossKart(const json&) {}   // TODO(unbuilt)
void onBossRabb(const json&) {}   // TODO(unbuilt)
void onBossBula(const json&) {}   // TODO(unbuilt)
void onBossClov(const json&) {}   // TODO(unbuilt)
void onBossSnowf(const json&) {}  // TODO(unbuilt)
void onBossMagn(const json&) {}   // TODO(unbuilt)

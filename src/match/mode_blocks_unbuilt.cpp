// Least bodies of the per-mode handlers the "boss" block is handed to.
#include "match/match.h"

void onBossNcap(const json&) {}   // TODO(unbuilt)
void onBossSeal(const json&) {}   // TODO(unbuilt)
void onBossSurv(const json&) {}   // TODO(unbuilt)
void onBossTb(const json&) {}     // TODO(unbuilt)
void onBossCapt(const json&) {}   // TODO(unbuilt)
void onBossZomb(const json&) {}   // TODO(unbuilt)
void onBossKart(const json&) {}   // TODO(unbuilt)
void onBossRabb(const json&) {}   // TODO(unbuilt)
void onBossBula(const json&) {}   // TODO(unbuilt)
void onBossClov(const json&) {}   // TODO(unbuilt)
void onBossSnowf(const json&) {}  // TODO(unbuilt)
void onBossMagn(const json&) {}   // TODO(unbuilt)
void onBossWrig(const json&) {}   // TODO(unbuilt)

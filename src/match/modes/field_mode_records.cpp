// The rabbit, bula, clover, lava-nest, snowball and kart records put back
// together at the match start.
#include "match/modes/mode_records.h"

void modesTwoReset() {
  bossRabb = RabbState{};
  bossBula = BulaState{};
  bossClov = ClovState{};
  bossMagn = MagnState{};
  bossSnowf = SnowfState{};
  bossKart = KartState{};
}

bool bossSnowfActive() { return bossSnowf.active; }

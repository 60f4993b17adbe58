// What the match figures read of the clover, kart and lava-nest records.
#include "match/modes/mode_records.h"

std::map<int32_t, int32_t> cloverScores() { return bossClov.active ? bossClov.sc : std::map<int32_t, int32_t>{}; }

std::string kartLeaderId() { return bossKart.rank.empty() ? std::string() : bossKart.rank.front(); }

uint32_t magnUpdTick() { return bossMagn.updTick; }

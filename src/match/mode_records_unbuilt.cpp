// Least bodies of the per-mode records the match start resets and reads.
#include "match/mode_records.h"

void modeRecordsReset() {}               // TODO(unbuilt)
bool bossSealActive() { return false; }  // TODO(unbuilt)
bool bossSnowfActive() { return false; } // TODO(unbuilt)
void onBulaBoard(const json&) {}         // TODO(unbuilt)

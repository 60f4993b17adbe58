// The per-mode records as one: the match start puts them all back at once.
#include "match/modes/mode_records.h"

void modeRecordsReset() {
  modesOneReset();
  modesTwoReset();
  bossWrig = WrigState{};
}

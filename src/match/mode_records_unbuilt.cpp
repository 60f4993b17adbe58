#include "match/mode_records.h"

SealState bossSeal;  // TODO(unbuilt): filled by the seal block of the match state
KartState bossKart;  // TODO(unbuilt): filled by the kart block of the match state

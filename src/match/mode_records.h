// What the match start and the event handler need of the per-mode records
// (seal, survival, captain … snowball fight), each of which its mode owns.
#pragma once
#include "json.h"

// Every per-mode record back to its initial values, except the time-bomb
// record, which resetBossTb puts back.
void modeRecordsReset();
// The boss-seal mode runs: no map music and no start banner then.
bool bossSealActive();
// The snowball fight runs.
bool bossSnowfActive();
// The bula board of the match start's object map ("omap", or {}).
void onBulaBoard(const json& omap);

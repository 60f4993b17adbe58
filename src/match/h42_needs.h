// Services of neighbouring match records the key actions read.
#pragma once
#include <string>

#include "json.h"

// Element `index` of a player's number array in the snowball fight's "st",
// or `def` when missing or not a number.
int snowfStat(const std::string& pid, int index, int def);
// The local player's entry (by "pid") of the stage state's "fi" array, or null.
json myBossFi();

// The match's art queued for preloading at the match start, and the helpers
// that name a player's blast effect, floor effect and team colour.
#pragma once
#include <cstdint>
#include <set>
#include <string>

#include "json.h"

// Refills preloadQueue for the match-start "players" array.
void onMatchStart(const json& players);
// Queues the fixed match assets (stage, shadows, shields, bombs, sounds).
void loadStageArt(std::set<std::string>& keys);
// Queues a sheet once, when the sprite manifest knows it (name before '#').
void preloadSheet(std::set<std::string>& keys, const std::string& name);
// Queues a sound once; the file is not looked for.
void preloadSound(std::set<std::string>& keys, const std::string& name);
// The blast-effect sheet of a bomb skin, "" when none.
std::string blastFxName(const std::string& skin);
// The text after "BLUR:" of the player's first such look entry, "" when none.
std::string playerBlur(const std::string& pid);
// The colour tag ("#c" and a digit) of a team in team modes, "" otherwise.
std::string teamColorTag(int32_t team);
// The adventure stage is a snow map.
bool isSnowBossMap();

// Name labels over the players and the emote icons queued while the
// characters were drawn.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/gfx.h"

struct QueuedEmote {
  std::string icon;
  float x = 0, y = 0;
  uint32_t shownAt = 0;
};
// Filled while the characters are drawn, emptied by the label pass.
extern std::vector<QueuedEmote> emoteQueue;

// A ladder grade that has a badge (1-10, 101-106).
bool validLadderGrade(int grade);
// The colour of another player's name by team.
Color labelTeamColour(const std::string& mode, int team);

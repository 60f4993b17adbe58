// Figure services the waiting room's slots call besides those of figures.h.
#pragma once
#include <string>

#include "json.h"

// The flag layers over a player (team-tinted), with the animation named.
void drawFlagLayer(const json& player, int alpha, float x, float y, const std::string& anim, int team);
// Forgets a figure's idle cycle, so that it starts over (after an emote).
void idleAnimDrop(const std::string& key);

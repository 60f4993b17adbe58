// The boss and adventure stage overlay: hazards, season-2 pieces, fight
// marks, the hero panel and the exits, drawn over the field while the boss
// map is active.
#pragma once
#include "match/boss/boss_overlay.h"  // the overlay's frame entry and its state

// Small helpers the match scene calls every frame to keep the picture alive
// (the art preloader, pets trotting after their owners, motion trails and
// footprints, critical-hit marks), and the records they keep.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "json.h"
#include "match/state/state.h"

// Makes queued assets ready within a few milliseconds a frame.
void matchPreload();
// Advances the owner's pet.
void petFollowStep(Pl& owner, float dt);
// Records trail points and footprints of the owner.
void trailSample(Pl& owner);
// A critical hit the server announced at (x, y).
void hitMarkAdd(float x, float y);
// The string members of the profile's "emotes" list, in order.
std::vector<std::string> myEmotes();
// The local player's entry of the stage's field-item owners, or null.
const json* myBossFi();

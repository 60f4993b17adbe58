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
// The decoration tile layer for the cells colFrom <= c < colTo, rowFrom <= r
// < rowTo, then every floor object, the map's top-left corner at (x0, y0).
void drawTiles(int32_t x0, int32_t y0, int32_t colFrom, int32_t colTo, int32_t rowFrom, int32_t rowTo);
// One element of the lava nest's flame list: in the ground layer (before the
// players) or the upper one.
void drawFlameArea(const json& e, int32_t x0, int32_t y0, uint32_t now, bool ground);
// When the lava nest's flame list was last updated (its record's update tick).
uint32_t magnUpdTick();

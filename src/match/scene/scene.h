// The match scene: the frame spine and what it does each frame besides
// drawing: keys, prediction and collision, interpolation, the messages it
// sends, item use, the camera record and the link watchdog.
#pragma once
#include "match/scene/match_camera.h"    // the camera record the spectator keys steer
#include "match/scene/match_scene.h"     // the frame spine, keys, sending, prediction, leaving the match
#include "match/scene/player_queries.h"  // who is under the mouse, pets, emotes, the exit question, clover pair
#include "match/scene/scene_helpers.h"   // per-frame helpers: art preloader, pet follow, trails, critical marks
#include "match/scene/use_items.h"       // use-item kinds, loadout counts and the choice of item to use

#include <string>

// Replaces the sprite of a match item in the item tables.
void setItemSprite(const std::string& itemKey, const std::string& sprite);

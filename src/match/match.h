// Match scene, state messages and rendering.
#pragma once
#include <cstdint>
#include <string>

#include "json.h"

// Match messages applied by the dispatcher (placeholders until built):
// "match_start": the new match world, then the match scene.
void matchStartApply(const json& ev);
// "state": one server state of the running match.
void stateApply(const json& ev);
// "pfix": the server's forced position fix of the local player.
void pfixApply(const json& ev);
// "rpg_boxes": the adventure reward boxes offered after a stage.
void onRpgBoxes(const json& ev);
// "rpg_box_open": a player opened one of the reward boxes.
void onRpgBoxOpen(const json& ev);
// The room held is an adventure room.
bool isRpgRoom();
// "bonus_key" and "bonus_offer": the bonus keys held and a bonus-stage offer.
void onBonusKey(const std::string& t, const json& ev);

// The local player's character id.
std::string myCharId();

// Scene 4: one frame of the match, dt in seconds (at most 0.05).
void sceneMatch(float dt);
// Replaces the sprite of a match item in the item tables.
void setItemSprite(const std::string& itemKey, const std::string& sprite);

// The movement direction last sent in {"t":"input"}; 0 when standing.
extern int32_t inDx, inDy;
// The local movement prediction; `active` is cleared when the player is
// stopped from outside the match scene.
struct Prediction {
  bool active = false;
};
extern Prediction pred;
// The match's item picker is up.
extern bool itemPickerOpen;

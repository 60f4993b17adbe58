// Match scene, state messages and rendering.
#pragma once
#include <string>

// Scene 4: one frame of the match, dt in seconds (at most 0.05).
void sceneMatch(float dt);
// Replaces the sprite of a match item in the item tables.
void setItemSprite(const std::string& itemKey, const std::string& sprite);

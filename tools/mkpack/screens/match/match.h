// The match's demo art: the stage around the playfield, the map, the figures,
// the in-world overlays, the HUD, the boss and adventure stage overlays, the
// emote and item panels.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "json.h"
#include "mkpack/pack/pack.h"

namespace mkpack {

// The art of the match screen.
void addMatchDemo(std::vector<Entry>& out, nlohmann::json& manifest);
// The item sheets, the fire and the player cards (demo_match_figures.cpp).
void addMatchFiguresDemo(std::vector<Entry>& out, json& manifest);
// The emote panel and the item panel (demo_key_actions.cpp).
void addKeyActionsDemo(std::vector<Entry>& out, json& manifest);
// The match's vehicles, pets, trails, floor effects and flags (demo_scene_visuals.cpp).
void addSceneVisualsDemo(std::vector<Entry>& out, json& manifest);
// The match map: floor, pillar, box, shadows, two monsters and their templates.
void addWorldDemo(std::vector<Entry>& out, json& manifest);
// The chat log icon, ground traps, bubbles and start arrow (demo_world_overlays.cpp).
void addWorldOverlaysDemo(std::vector<Entry>& out, json& manifest);
// The boss and adventure stage overlay (demo_boss_overlay.cpp).
void addBossOverlayDemo(std::vector<Entry>& out, json& manifest);
// The match HUD, banners and the result dialog (demo_match_hud.cpp).
void addMatchHudDemo(std::vector<Entry>& out, json& manifest);
// The adventure stage, its chapter result and reward boxes (demo_adventure_stage.cpp).
void addAdventureStageDemo(std::vector<Entry>& out, json& manifest);

}  // namespace mkpack

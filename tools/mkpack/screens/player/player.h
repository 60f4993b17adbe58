// The demo art of the player's own screens: the shop, the water-bomb list,
// the bag, the pets, the personal info pages and titles, the adventure hero
// and its pack.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "json.h"
#include "mkpack/pack/pack.h"

namespace mkpack {

// The demo adventure pack "rpgeq.dat": the adventure screens' art.
std::vector<Entry> adventurePackEntries();
// The shop's icons, pets and emote icons.
void addShopDemo(std::vector<Entry>& out, json& manifest);
// The personal-info screen (demo_profile.cpp).
void addProfileDemo(std::vector<Entry>& out, json& manifest);
// Pets, pet skins and the new-item marks (demo_pets.cpp).
void addPetsDemo(std::vector<Entry>& out, json& manifest);
// The personal info screen's slot, emotion and info pages (demo_info_pages.cpp).
void addInfoPagesDemo(std::vector<Entry>& out, json& manifest);
// The titles page and the title missions (demo_titles.cpp).
void addTitlesDemo(std::vector<Entry>& out, json& manifest);
// The bag (demo_bag.cpp).
void addBagDemo(std::vector<Entry>& out, json& manifest);
// The water-bomb list and the items tab's equipment, quick-slot and card pages (demo_bomb_list.cpp).
void addBombListDemo(std::vector<Entry>& out, json& manifest);
// The adventure hero screen's tabs, panels and buttons (demo_hero_screen.cpp).
void addHeroScreenDemo(std::vector<Entry>& out, json& manifest);

}  // namespace mkpack

// The community's demo art: couples, guilds, mail and the player menu,
// another player's profile, the ladder, the daily quests.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "json.h"
#include "mkpack/pack/pack.h"

namespace mkpack {

// The mail window, the block list and the player menu (demo_mail.cpp).
void addMailDemo(std::vector<Entry>& out, json& manifest);
// The guild panel and its dialogs (demo_guilds.cpp).
void addGuildsDemo(std::vector<Entry>& out, json& manifest);
// The ladder's grade badges and season page (demo_rankings.cpp).
void addRankingsDemo(std::vector<Entry>& out, json& manifest);
// Another player's profile (demo_player_profile.cpp).
void addPlayerProfileDemo(std::vector<Entry>& out, json& manifest);
// The daily quest panel and its illustrated cards (demo_quests.cpp).
void addQuestsDemo(std::vector<Entry>& out, json& manifest);
// The couple dialog and the personal couple page (demo_couples.cpp).
void addCouplesDemo(std::vector<Entry>& out, json& manifest);

}  // namespace mkpack

// Community: guilds, couples, friends, blocking and reports, rankings and
// ladder, daily quests and mail.
#pragma once
#include <vector>

#include "dispatch/dispatch.h"

// The player's guild and the guild panel's state.
struct GuildState {
  std::vector<ChatLine> chat;  // guild chat lines in arrival order, at most 60
};
extern GuildState guildState;

// Logged in: asks for the daily quests (GET "/api/quests"); else nothing.
void questsLoad();
// Logged in: asks for the friend lists ({"t":"friends"}); else nothing.
void friendsRequest();

// Community: guilds, couples, friends, blocking and reports, rankings and
// ladder, daily quests and mail.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "dispatch/dispatch.h"

// The player's guild and the guild panel's state.
struct GuildState {
  std::vector<ChatLine> chat;  // guild chat lines in arrival order, at most 60
};
extern GuildState guildState;

// The friend lists and their poll stamp.
struct FriendsState {
  uint32_t friendPollAt = 0;  // ticks of the last friend-list request or "friends" event
};
extern FriendsState friendsState;

// The ladder server answers and the ranked search of the lobby and rooms.
struct LadderState {
  json info;                // the last "info" reply
  json top;                 // the last "top" reply
  uint32_t infoAt = 0;      // when "info" was last asked for; 0 asks again
  uint32_t topAt = 0;       // when "top" was last asked for
  int32_t seasonPage = 0;
  int32_t topPage = 0;
  bool showTop = false;
  uint32_t waitSince = 0;   // start of the current ranked team search
};
extern LadderState ladder;

// The other player whose profile panel (panel 3) is shown.
struct UserView {
  std::string name;             // whose profile
  json user;                    // the record; null until the reply arrives
  uint32_t removeArmedAt = 0;   // first press of remove-friend, 0 = none
  int32_t tab = 0;              // 0 info page, 1 couple page
};
extern UserView userView;
// Requests the profile of userView.name.
void playerLoad();

// Logged in: asks for the daily quests (GET "/api/quests"); else nothing.
void questsLoad();
// Logged in: asks for the friend lists ({"t":"friends"}); else nothing.
void friendsRequest();

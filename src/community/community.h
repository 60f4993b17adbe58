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

// The rankings board (panel 5) and its download state.
struct RankBoard {
  uint32_t fetchAt = 0;  // ticks of the last download start, 0 = never
  bool loading = false;  // a download is awaited
  bool failed = false;   // the last download or its data failed
  json data;             // the tables ({"sc", "lv"}) of the last good download
};
extern RankBoard rankBoard;

// The daily quests of the last reply ("day", "daily" …); null until then.
extern json quests;

// Logged in: asks for the daily quests (GET "/api/quests"); else nothing.
void questsLoad();
// Logged in: asks for the friend lists ({"t":"friends"}); else nothing.
void friendsRequest();

// Community: guilds, couples, friends, blocking and reports, rankings and
// ladder, daily quests and mail.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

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

// The daily quests and the quest panel's position.
struct QuestsState {
  json data;           // {"daily": [...], "day": ...}; null until loaded
  int32_t sel = 0;     // the panel's selected row
  int32_t scroll = 0;  // the panel's scroll position
};
extern QuestsState quests;
// Daily quests done and not yet claimed.
extern int32_t dailyClaimable;

// The mail state.
struct NotesState {
  json list;                 // the last reply's "notes"; null before the first
  int32_t unread = 0;
  int32_t cost = 10, max = 20;
  bool busy = false;         // a notes request is in flight
  std::string noteAskedFor;  // the user the bar last asked the list for
};
extern NotesState notes;

// The rankings board (panel 5).
struct RankBoard {
  uint32_t openedAt = 0;      // ticks the board was opened
  bool profileFromBoard = false;
  uint32_t fetchAt = 0;       // last download start, 0 = never
  bool loading = false, failed = false;
  json data;
};
extern RankBoard rankBoard;

// A nine-piece image stretched over r.
void drawNineSlice(const char* image, SDL_Rect r);
// A light band sweeping over r every periodMs.
void drawShine(SDL_Rect r, uint32_t periodMs, int strength, uint32_t phase);
// A built-in image by name, null when missing.
SDL_Texture* embeddedTexture(const char* name);

// Logged in: asks for the daily quests (GET "/api/quests"); else nothing.
void questsLoad();
// Logged in: asks for the friend lists ({"t":"friends"}); else nothing.
void friendsRequest();

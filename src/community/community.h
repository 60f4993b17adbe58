// Community: guilds, couples, friends, blocking and reports, rankings and
// ladder, daily quests and mail.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "dispatch/dispatch.h"
#include "shell/ui/ui.h"

// The player's guild and the guild panel's state.
struct GuildState {
  json myGuild;                // the player's guild ("name", "mark", "list" of members), null when none
  json guildApplied;           // the pending application ({"name"}), null when none
  json guildList = json::array();  // guild search or list results
  json guildSettingsDraft;     // the settings being edited in the guild panel, null when none
  std::vector<ChatLine> chat;  // guild chat lines in arrival order, at most 60
  uint32_t guildInfoAt = 0;    // ticks of the last guild request or "guild" event, 0 = never
  int32_t guildTab = 0;        // the guild panel's sub-page
  int32_t guildSearchPage = 0; // page of the search results
  json guildNewMark;           // the mark composed in the create dialog {"f","fc","s","sc"}
};
extern GuildState guildState;
// The guild-create dialog's name (12 bytes) and introduction (60 bytes),
// the guild search dialog's query and the guild rename dialog's new name.
extern TextField guildNameField, guildIntroField, guildSearchField, guildRenameField;

// The friend lists and their poll stamp.
struct FriendsState {
  json friendList = json::array();      // friends: "name", "zedire" (online), "room"
  json friendIncoming = json::array();  // requests received
  json friendOutgoing = json::array();  // requests sent
  uint32_t friendPollAt = 0;  // ticks of the last friend-list request or "friends" event
};
extern FriendsState friendsState;

// The friend window and its popup menu.
struct FriendDlg {
  bool open = false;        // the friend window is shown
  int32_t scroll = 0;
  std::string menuName;     // the popup's friend; the popup shows while not empty
  json menuFriend;          // that friend's list entry
  int32_t menuX = 0, menuY = 0;  // where the popup is drawn
  std::string inviteSentTo; // the "invitation sent" box shows while not empty
  bool windowClick = false; // this frame's click was taken by the window, before the scene
  bool menuClick = false;   // ... for the popup menu or the invitation-sent box
};
extern FriendDlg friendDlg;
// The partner of the open whisper dialog (modal 16).
extern std::string pmTo;
// Opens the whisper dialog with this player (guests get a notice).
void openWhisper(const std::string& name);

// The mail state.
struct Notes {
  json list;             // "notes" of the last reply, null before the first
  int32_t unread = 0;
  int32_t cost = 10;     // price of sending a note
  int32_t max = 20;      // most notes kept
  int32_t selected = -1; // the note selected in the mail window, -1 none
  bool busy = false;     // a notes request is in flight
  std::string noteAskedFor;  // the user the bar last asked the list for
};
extern Notes notes;

// The block-and-report state.
struct BrState {
  json blocks;  // the last block list (objects with "name"), null before one arrived
  std::string playerMenuName, playerMenuPid, playerMenuScope;  // the player popup (modal 1)
  bool playerMenuGuest = false;
  bool playerMenuAtMouse = false;
};
extern BrState brState;

// The couple dialog (modal 43).
struct Couple {
  int32_t mode = 0;               // 3 incoming proposal, 4 accepted, 7 list of lines
  std::string name;               // the dialog's player
  std::set<std::string> prompted; // proposers whose incoming-proposal dialog was shown
  std::vector<std::string> lines; // the lines of the list mode
};
extern Couple couple;
// Reloads the couple data.
void coupleInfo();
// Opens the couple dialog in its list mode with these lines.
void openCoupleList(const std::vector<std::string>& lines);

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

// The rankings board (panel 5) and its download state.
struct RankBoard {
  uint32_t openedAt = 0;       // ticks the board was opened
  bool profileFromBoard = false;
  uint32_t fetchAt = 0;        // ticks of the last download start, 0 = never
  bool loading = false;        // a download is awaited
  bool failed = false;         // the last download or its data failed
  json data;                   // the tables ({"sc", "lv"}) of the last good download
};
extern RankBoard rankBoard;

// The daily quests and the quest panel's position.
struct QuestsState {
  json data;             // {"daily": [...], "day": ...}; null until loaded
  int32_t selected = 0;  // the panel's selected row
  int32_t page = 0;      // the panel's page
};
extern QuestsState quests;
// Daily quests done and not yet claimed.
extern int32_t dailyClaimable;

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

// The community's records that the social events fill: the guild, the
// friend lists, mail, blocking, the couple and the ladder. They stand below
// every room because rooms under a record's own room read it too: the player
// menu reads the guild, the mail window's friend picker the friend lists.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "records/records.h"
#include "ui/ui.h"

// A guild holds at most 500 members (its largest capacity tier), and a
// search finds a few dozen guilds: the guild record, its member and
// application lists and the search results are each held to a thousand rows
// on arrival, so a frame costs what the panel can page through, not what the
// server sent.
constexpr size_t kGuildMaxRows = 1000;
// The server keeps the newest sixty guild chat lines and the chat tab shows
// about fifteen: a longer history is read from its newest two hundred.
constexpr size_t kGuildChatHeld = 200;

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
  bool guildNewOpen = true;    // the create dialog's joining rule: true = anyone joins at once
  std::string selected;        // the member picked on the panel's member tab, empty when none
  bool settingsOpen = true;    // the management tab's joining rule being edited
  std::string memberFilter;    // the member tab's lower-cased name filter, empty = all
};
extern GuildState guildState;
// The guild-create dialog's name (12 bytes) and introduction (60 bytes),
// the guild search dialog's query and the guild rename dialog's new name.
extern TextField guildNameField, guildIntroField, guildSearchField, guildRenameField;

// A friend list is full at a hundred friends, and the requests pending are
// fewer: each of the three lists is held to a thousand entries on arrival, so
// a frame costs what the friend windows can scroll through, not what the
// server sent.
constexpr size_t kFriendMaxRows = 1000;

// The friend lists and their poll stamp.
struct FriendsState {
  json friendList = json::array();      // friends: "name", "zedire" (online), "room"
  json friendIncoming = json::array();  // requests received
  json friendOutgoing = json::array();  // requests sent
  uint32_t friendPollAt = 0;  // ticks of the last friend-list request or "friends" event
  // A count over friendList, kept while the list is the one it was taken
  // from: the same entries where they stood, as many, by the same test.
  struct Count {
    const void* entries = nullptr;
    const void* first = nullptr;
    const void* last = nullptr;
    size_t size = 0;
    bool (*test)(const json&) = nullptr;
    size_t count = 0;
  };
  Count onlineCount[2];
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
};
extern FriendDlg friendDlg;
// The partner of the open whisper dialog (Dialog::Whisper).
extern std::string pmTo;

// The mail state.
struct Notes {
  json list;             // "notes" of the last reply, null before the first
  int32_t unread = 0;
  int32_t cost = 10;     // price of sending a note
  int32_t max = 20;      // most notes kept
  int32_t selected = -1; // the note selected in the mail window, -1 none
  bool busy = false;     // a notes request is in flight
  std::string noteAskedFor;  // the user the bar last asked the list for
  int32_t tab = 0;           // mail window page: 0 received, 1 write
  int32_t scroll = 0;        // first letter row shown
  bool confirmDelAll = false;  // the delete-all question is open
  bool pickerOpen = false;     // the friend picker of the write page is open
  TextField toField;           // recipient (12 letters)
  TextField textField;         // the letter (100 letters)
};
extern Notes notes;

// The block-and-report state.
struct BrState {
  json blocks;  // the last block list (objects with "name"), null before one arrived
  std::string playerMenuName, playerMenuPid, playerMenuScope;  // the player popup (Dialog::PlayerMenu)
  bool playerMenuGuest = false;    // the opener passed a pid: no whisper or profile items
  bool playerMenuAtMouse = false;  // the popup is placed at the mouse on its next frame
  int32_t playerMenuX = 0, playerMenuY = 0;
  int32_t listScroll = 0;    // the block list dialog's first row
  int32_t listSelected = -1; // its selected row, -1 none
  std::string reportName, reportPid, reportScope;  // the report dialog's player and where they met
  int32_t reportReason = -1; // index into reportReasons, -1 none
  bool reportSending = false;
};
extern BrState brState;

// The couple dialog (Dialog::Couple) and the couple page's state.
struct Couple {
  int32_t mode = 0;               // the dialog's step, 1 ... 7
  std::string name;               // the dialog's player
  std::set<std::string> prompted; // proposers whose incoming-proposal dialog was shown
  std::vector<std::string> lines; // the lines of the anniversary and list modes
  json loc;                       // the partner's whereabouts from the last information reply, null when none
  uint32_t infoTick = 0;          // ticks of the last information request, 0 = never
  bool editIntro = false;         // the page's self-introduction is being edited
  bool editNote = false;          // the page's couple note is being edited
  json partnerUser;               // the partner's user record from the last lookup, null when none
  std::string partnerUserName;    // whose record partnerUser is
  std::set<std::string> annivShown;  // "partner|days" anniversaries already shown in this run
};
extern Couple couple;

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

// Logged in: asks for the friend lists ({"t":"friends"}); else nothing.
void friendsRequest();

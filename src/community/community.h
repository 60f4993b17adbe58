// Community: guilds, couples, friends, blocking and reports, rankings and
// ladder, daily quests and mail.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "records/records.h"
#include "ui/ui.h"
#include "community/quests.h"  // the quest panel and the pieces every quest screen shares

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
// The guild panel's chat line, member search and new notice.
extern TextField guildChatField, guildMemberSearchField, guildNoticeField;

// The guild panel at (x, y): Panel::Guild or the personal info screen's guild tab.
void drawGuild(int x, int y, bool embedded);
// Panel::Guild's entry: the guild panel at (122, 73).
void drawGuildPanel();
// The frames of Dialog::GuildCreate (founding a guild), Dialog::GuildRename
// and Dialog::GuildSearch.
void guildMakeDraw();
void drawGuildRename();
void guildSearchDraw();
// Opens the rename dialog for the master; anyone else gets a notice.
void guildRenameOpen();
// The emblem editor's two rows (frame, symbol) at x, editing mark in place.
void guildMarkEditor(json& mark, int x, int frameY, int symbolY);
// How many guild rename cards the bag holds.
int64_t hasGuildNameCard();
// The player's guild role: master or officer; master alone.
bool isGuildStaff();
bool isGuildMaster();
// A member action button laid right to left: moves x left by width + 3.
bool guildBtnLeft(int& x, int y, const std::string& label, int style, int width);
// Member count of each capacity tier.
extern const int32_t kGuildTierCaps[4];

// A friend list is full at a hundred friends, and the requests pending are
// fewer: each of the three lists is held to a thousand entries on arrival, so
// a frame costs what the friend windows can scroll through, not what the
// server sent.
constexpr size_t kFriendListMax = 1000;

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
// How many entries of friendList pass `online`, counted only when the list
// was replaced, so that a long list costs nothing a frame; one of at most
// two tests is remembered at a time.
size_t friendsOnline(bool (*online)(const json&));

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
// Opens the whisper dialog with this player (guests get a notice).
void openWhisper(const std::string& name);
// Dialog::Whisper: the whisper dialog with pmTo, and its input line.
void pmDraw();
extern TextField pmField;

// A user record's worn decorations ("deco" strings, pet entries normalised).
std::vector<std::string> userLook(const json& user);
// A player's room-slot decoration preview at (x, y), from a user record.
void drawUserSlotPreview(const json& user, int x, int y);
// Joins the room a player is in: by the password prompt when it needs one.
void joinPlayerRoom(const std::string& code, bool needsPassword);
// "Thắng W[ Hòa D] Thua L".
std::string winDrawLossText(int64_t wins, int64_t draws, int64_t losses, bool withDraws);
// The profile's 70 x 22 action button; true on the press inside it.
bool profileButton(int x, int y, const std::string& label, Color fill, Color hoverFill);

// The partner of the couple page being viewed: its record, once fetched.
struct PartnerView {
  std::string name;  // the partner whose record is cached or being fetched
  json user;         // the partner's user record; null until its reply
  bool loading = false;
};
extern PartnerView partnerView;
// The reply to the partner request sent for `name`: taken only while that
// name is still the one being viewed.
void onPartnerReply(const std::string& name, const json& reply);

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
// Dialog::Mail: the mail window.
void noteDraw();
// Its delete-all question over it, while open.
void noteDeleteAllDraw();
// Resets the mail window to its received page with empty fields.
void noteResetWindow();
// "day/month hour:minute" of a Unix time in local time; "" for 0 or less.
std::string formatMailDate(int64_t unixSeconds);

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
// The block list dialog's add field and the report dialog's note.
extern TextField blockAddField, reportNoteField;
// The frames of Dialog::PlayerMenu, Dialog::BlockList and Dialog::Report.
void playerPopupDraw();
void blockListDraw();
void brReportDraw();
// Asks whether to block a player; yes sends the block.
void brAskBlock(const std::string& name, const std::string& pid);
// Blocks (add) or unblocks a player on the server.
void brSet(const std::string& name, const std::string& pid, bool add);
// The reply of a block request: the new list, then for a block the
// player's lines, whispers, whisper dialog and invitation are dropped.
void onBlockReply(const json& reply, const std::string& name, bool add);
// Opens the report dialog (logged in only).
void openReport(const std::string& name, const std::string& pid, const std::string& scope);
// The report reasons: code sent, label shown.
struct ReportReason {
  const char* code;
  const char* label;
};
extern const ReportReason reportReasons[6];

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
// The proposal's name (16) and letter (100), the ring's name (12), the
// page's self-introduction (30) and couple note (40).
extern TextField coupleNameField, coupleLetterField, ringNameField, coupleIntroField, coupleNoteField;
// Asks for the couple information and the partner's record (logged in only).
void coupleInfo();
// Opens the couple dialog in its list mode with these lines.
void openCoupleList(const std::vector<std::string>& lines);
// Opens the couple dialog on the next proposal not yet asked about, when
// nothing else is open and the player is single.
void coupleIncomingPrompt();
// POST "/api/couple" {"op", "name", "msg"}; `done` runs only on success,
// every refusal shows one notice.
void coupleSend(const std::string& op, const std::string& name, const std::string& msg,
                std::function<void(const json&)> done);
// Dialog::Couple: the couple dialog in couple.mode.
void drawCoupleDlg();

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
// Shows (hiddenNow) or hides the ladder grade next to the name.
void ladderReveal(bool hiddenNow);
// Its reply: stored as ladder.info, and its "lad" object as the profile's.
void ladderRevealDone(const json& result);

// The other player whose profile panel (Panel::Profile) is shown.
struct UserView {
  std::string name;             // whose profile
  json user;                    // the record; null until the reply arrives
  uint32_t removeArmedAt = 0;   // first press of remove-friend, 0 = none
  int32_t tab = 0;              // 0 info page, 1 couple page
};
extern UserView userView;
// Requests the profile of userView.name.
void playerLoad();
// The reply to playerLoad for `name`: taken only while that name is shown.
void onPlayerReply(const std::string& name, const json& reply);
// Panel::Profile: another player's profile.
void drawUserProfile();
// The record block of the profile's info page: 0 ladder, 1 win streaks, 2 arena.
extern int32_t recordTab;
// Opens the couple dialog (Dialog::Couple) in a mode for a player.
void openCoupleDlg(int mode, const std::string& name);

// The rankings board (Panel::Rankings) and its download state.
struct RankBoard {
  uint32_t openedAt = 0;       // ticks the board was opened
  bool profileFromBoard = false;
  std::string fakeName;        // whose made-up record the board put in userView
  uint32_t fetchAt = 0;        // ticks of the last download start, 0 = never
  bool loading = false;        // a download is awaited
  bool failed = false;         // the last download or its data failed
  json data;                   // the cleaned tables ({"at", "sc", "lv"}) of the last good download
  int32_t tab = 0;             // 0 season points, 1 levels
  float scroll[2] = {0, 0};    // shown scroll of each tab, pixels
  float target[2] = {0, 0};    // where each tab's scroll is heading
  int32_t dx = 0, dy = 0;      // the panel's offset from home
  bool dragging = false;       // the title bar is held
  int32_t grab[2] = {0, 0};    // pointer minus offset at the title press
  bool listArmed = false;      // the left button went down in the list
  bool listDragging = false;   // that press has moved far enough to scroll
  int32_t listGrabY = 0;
  float listGrabScroll = 0;
  bool thumbDrag = false;
  int32_t thumbGrab = 0;
  uint32_t frameTicks = 0;     // ticks of the previous frame, 0 = none
};
extern RankBoard rankBoard;
// Panel::Rankings: the rankings board.
void rankDraw();

// One row of a rankings table.
struct RankRow {
  int32_t rank = 0;
  std::string name;
  std::string cid;
  int64_t wp = 0;
  int64_t exp = 0;
  int32_t grade = 0;
  int32_t level = 0;
  int32_t wins = 0;
  int32_t losses = 0;
};
// At most 32 characters with control bytes and broken UTF-8 dropped.
std::string cleanText(const std::string& text);
// The downloaded rankings made safe to store: every value cleaned and clamped.
void rankSanitize(const json& download, json& out);
// The rows of table 0 (season points) or 1 (levels); table 0 falls back to
// the ladder's own top list while no document is stored.
std::vector<RankRow> rankRows(int table);
// The rows of a table from a cache rebuilt only when the data changes: what
// a frame reads instead of building the rows again; valid until the next
// rebuild.
const std::vector<RankRow>& rankRowsCached(int table);
// A player's row of a table, from that cache.
const RankRow* rankFind(int table, const std::string& name);
// That cache, one per table: the rows and the stored document's time, the
// ladder's top size and the store count they were built from.
struct RankCache {
  int64_t keyAt = -2;
  int64_t keyTop = -2;
  uint32_t keyStores = 0;
  std::vector<RankRow> rows;
};
// Counts the stores of a rankings download and of the ladder's top list, so
// that the cached rows follow a new one of the same time or size.
extern uint32_t rankStores;
extern RankCache rankCache[2];
// A rank 0 to 3 in its medal colours, centred on cx.
void drawRankMedal(int rank, int cx, int y);
// A number in a built-in digit strip, centred on cx, standing on y + 16.
void drawRankDigits(int64_t number, int cx, int y, const char* strip);
// A character portrait in a 40x34 box; seed spreads the blinks.
void drawRankPortrait(const std::string& cid, int x, int y, uint32_t seed);
// A level icon at twice its size, anchored at (x, y).
void drawRankLevel(int level, const std::string& effect, int x, int y, int offset);

// The daily quests and the quest panel's position.
struct QuestsState {
  json data;             // {"daily": [...], "day": ...}; null until loaded
  uint32_t stamp = 0;    // ticks at which data was stored; base of "resetIn"
  int32_t selected = 0;  // the panel's selected quest, an index into "daily"
  int32_t page = 0;      // the panel's page, 11 quests a page
};
extern QuestsState quests;
// The couple page of the personal-info screen at (x, y).
void drawCoupleTab(int x, int y);
// The ladder pages of the personal-info screen: "lad" or "lsn".
void ladderMyInfo(const std::string& page);
// Claims the rewards of finished quests or missions, one id after another.
void claimQuests(const std::vector<std::string>& ids);
// Daily quests and achievements done and not yet claimed.
extern int32_t dailyClaimable, questClaimableAch;
// Recounts dailyClaimable and questClaimableAch from quests.data.
void questCountClaimable();

// One built-in image: its PNG bytes and nine-slice insets.
struct EmbeddedImage {
  const char* name;
  const unsigned char* png;
  uint32_t size;
  int32_t left, bottom, right, top;
};
// A nine-piece image stretched over r.
void drawNineSlice(const char* image, SDL_Rect r);
// A light band sweeping over r every periodMs.
void drawShine(SDL_Rect r, uint32_t periodMs, int strength, uint32_t phase);
// A built-in image by name, null when missing; entry receives its table row
// (null for an unknown name).
SDL_Texture* embeddedTexture(const char* name, const EmbeddedImage** entry = nullptr);

// Logged in: asks for the daily quests (GET "/api/quests"); else nothing.
void questsLoad();
// Logged in: asks for the friend lists ({"t":"friends"}); else nothing.
void friendsRequest();

// ---- the friend window and the loudspeaker line ----------------------------

// Before the scene: the window closes when a dialog or panel opens over it
// while no friend menu is up.
void friendWindowUpkeep();
// The window's rectangle in the current scene; it takes the pointer there.
SDL_Rect friendWindowRect();
// The friend window is shown.
bool friendWindowOpen();
// Closes the friend window and its popup menu.
void closeFriendWindow();
// The friend window of the lobby and the waiting room, then its popup menu.
void drawFriendWindow();
void drawFriendMenu();
// The loudspeaker line: the front of megaQueue over every scene.
void drawSpeakerLine();
struct MegaLine;
// The width of one loudspeaker line at a font size: icon (or tag) and text.
int speakerLineWidth(const MegaLine& line, int size);
// Draws one loudspeaker line at x with its text top at y; the icon is
// centred in rect's height.
void drawSpeakerLine(const MegaLine& line, int x, SDL_Rect rect, int y, int size);

// Opens a player's profile by name (the own one as personal info).
void showPlayer(const std::string& name);

// ---- social records and server events ---------------------------------------

// Whisper conversations by partner name, oldest first (at most 60 lines each).
extern std::map<std::string, std::vector<ChatLine>> pmLog;
// Unread whispers by partner name.
extern std::map<std::string, int32_t> pmUnread;
// The sender of the last received whisper.
extern std::string pmFrom;
// The pending room invitation {"from", "code"} that the invitation question reads.
extern json invite;
// ---- mail and the block list -------------------------------------------------

// Sends a notes operation (POST "/api/notes"); the reply goes through
// onNotes, then to `done` when one is given.
void noteReq(const json& body, std::function<void(const json&)> done);
// Applies a notes reply (list, unread count, price, capacity).
void onNotes(const json& reply);
// Asks for the block list; the reply rebuilds blockedNames.
void brLoad();
// Applies a reply carrying "blocks".
void onBlockList(const json& reply);
// ---- guild, couple and friend follow-ups -------------------------------------

// Opens the guild tab of the personal-info panel (logged in only).
void guildOpen();
// Asks for the player's guild; stamps guildInfoAt in every case.
void guildInfoRequest();
// Reloads a viewed profile and the friend list after a social change.
void socialRefresh();
// A couple event ("cp_…" kind of "friend_event") from `name`.
void onCoupleEvent(const std::string& kind, const std::string& name);
// "chat" with scope "guild": the guild log and a tagged copy for the chat shown.
void onGuildChat(const json& ev);
// Server events of the guild, friends, whispers, megaphone, invitations,
// mail, blocks and quests:
void onGuild(const json& ev);         // "guild": the player's guild record and chat history
void onGuildList(const json& ev);     // "guild_list": guild search results
void onGuildOk(const json& ev);       // "guild_ok": an own guild operation succeeded
void onFriends(const json& ev);       // "friends": the friend lists
void onFriendEvent(const json& ev);   // "friend_event": a friend request or answer from another player
void onFriendOk(const json& ev);      // "friend_ok": an own friend operation succeeded
void onPm(const json& ev);            // "pm": a whisper
void onMega(const json& ev);          // "mega": a megaphone message
void onInvite(const json& ev);        // "invite": an invitation into a room
void onNoteNew(int n);                // "note_new": n new mail notes
void onProfileBlockrep(const json& profile);  // the profile's block-and-report switch
void onQuestDone(const json& ev);     // "quest_done": quests completed
// The ranked search events:
void onLadderWait(const json& ev);    // "ladder_wait": ranked team search state
void onLadderStat(const json& ev);    // "ladder_stat": ranked grade after a match

// The guild tab's body with its own exit button.
void guildTabPass();

// ---- friend, guild, ladder and quest requests, the rankings download -------

// Sends {"t":"friend","op","name"} (logged in only).
void friendSend(const std::string& op, const std::string& name);
// Opens the friend popup for a friend-list entry at (x, y); an entry
// without a name opens nothing.
void friendMenuOpen(const json& entry, int x, int y);
// Makes msg a guild message with this op (msg keeps the change) and sends it.
void guildSend(const std::string& op, json& msg);
// Opens the guild-create dialog (Dialog::GuildCreate) unless the player has a guild.
void guildMakeOpen();
// Opens the guild search dialog (Dialog::GuildSearch) and sends the search.
void guildSearch();
// POST "/api/ladder" {"op":"info"}; a successful reply becomes ladder.info
// and the profile's "lad".
void ladderInfoReq();
// POST "/api/ladder" {"op":"top"}; a successful reply becomes ladder.top.
void ladderTopReq();
// The grade-badge decoration the player has equipped, or "".
std::string mySlad();
extern std::set<std::string> questSeen;  // ids of the daily quests looked at
extern std::string questSeenKey;         // myName + "|" + the quests' day
// "quest_seen.txt" beside the saved session; "" without a data folder.
std::string questSeenPath();
// Makes questSeen match the current user and day, reading the file once per key.
void questSeenLoad();
// One download of the rankings file. The worker writes status, ok and body
// before it sets done; the main thread reads them only after seeing done.
struct BxJob {
  std::atomic<bool> done{false};
  std::atomic<bool> cancel{false};  // set by the main thread when it lets the job go
  int status = 0;
  bool ok = false;
  std::string body;
};
extern std::shared_ptr<BxJob> bxJob;  // the download in flight or not yet taken
extern uint32_t bxJobAt;              // ticks when bxJob started
// Where the rankings file lies; an empty host means the web host setting.
extern std::string bxhHost;
extern int32_t bxhPort;
// How long a download may run in all before it is dropped, 15 s (tests
// shorten it).
extern uint32_t bxhLimitMs;
constexpr size_t kBxhBodyMax = 524288;
// Starts a download of the rankings file unless one started in the last
// 300 s or one younger than 15 s is still running.
void bxhFetch();
// The board's hand-over, every frame while bxJob is set: a finished job's
// tables become rankBoard's data; a failed or 15 s old one sets the failed
// flag. True when the board has no tables and must fall back to the game
// server's ladder top list.
bool bxhTake();

// ---- a player's card -------------------------------------------------------

// What the controls of the player's own card do; the personal-info screen
// hands its own, another player's card has none.
struct OwnCardActions {
  void (*editName)();                                              // the name row: the rename dialog
  void (*editBirthday)(const std::string& stored);                 // the birthday row: the birthday dialog
  void (*saveInfo)(const json& fields, const std::string& notice); // a gender chip: saves the field
};
// A player's card: slot preview, name plate, grade or emblem, level and the
// table of name, birthday, gender, level (and, on the own card, guild).
void myInfoDetail(const std::string& name, const std::string& cid, std::vector<std::string> layers,
                  const json& profile, const json& guildMark, int level, double winRate, const std::string& birthday,
                  const std::string& gender, const std::string& guildName, const OwnCardActions* own,
                  const std::string& previewKey);

// Invites a player into the current waiting room.
void sendInvite(const std::string& name);

// Lobby: the lobby scene with its room list, the room-list pieces that other
// screens share (room numbers, theme banners, the practice room, the
// character's name), the adventure map progress, and the navigation openers.
#pragma once
#include <SDL2/SDL.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "json.h"
#include "shell/ui/ui.h"

// ---- level icons, grade badges, guild emblems, user rows --------------------

// The three frames of a level icon (drawn a, b, c) on a sheet of that many frames.
struct LevelLayers {
  int a, b, c;
};
LevelLayers levelLayers(int level, int sheetFrames);
// The frame groups of the twinkle and rotate effect sheets for a level.
struct LevelEffectFrames {
  int twinkleBase = 0, twinkleCount = 0, rotateBase = 0, rotateCount = 0;
};
LevelEffectFrames levelEffectFrames(int level, int twinkleFrames, int rotateFrames);
// The frame offset of a level effect of `count` frames at `ticks`: a pause
// on the first frame whose length follows the seed, then three runs.
int levelEffectOffset(int count, uint32_t seed, uint32_t ticks);
// The frame of a decorated grade badge (decoration number 1-6) at `ticks`.
int gradeBadgeFrame(int deco, int grade, bool big, int frames, uint32_t ticks);
// The emblem's frame and symbol numbers and their tints.
struct GuildMarkLook {
  int frame = 0, symbol = 0;
  Color frameColour, symbolColour;
};
GuildMarkLook guildMarkLook(const json& mark);

// The plain icon, each layer standing on (x, y).
void drawLevelIcon(int level, int x, int y);
// The icon with every layer's pivot at (x, y), then its effect layers.
void drawLevelIconAnimated(int level, const std::string& effects, int seed, float x, float y);
// A player's icon with the effects of its "slvl" list, placed like drawLevelIcon.
void drawLevelIconFor(int level, int x, int y, const std::string& effects);
// The twinkle and rotate layers alone, at a pivot position.
void drawLevelEffect(const std::string& effects, int level, int seed, float x, float y);
// The entry of a "|"-separated effect list naming a sheet that starts with prefix.
std::string levelEffectName(const std::string& effects, const std::string& prefix);
// The list names a rotate sheet that exists and has frames.
bool levelEffectHasRotate(const std::string& effects);
// The ladder grade badge with its decoration, animated.
void drawGradeBadge(int grade, const std::string& decoPrefix, bool big, float x, float y);
// The plain ladder grade badge.
void drawLadderBadge(int grade, bool big, float x, float y);
// The guild emblem {"f","fc","s","sc"} centred at (x, y).
void drawGuildSymbol(const json& mark, float x, float y, float scale);
// One row of a user list inside r: name plate, guest mark or guild box,
// level icon, grade badge and name.
void drawUserRow(const json& user, SDL_Rect r, Color nameColour, int nameMaxW, uint8_t plateAlpha, int markX,
                 int fontSize);

struct ChatLine;

extern TextField chatField;  // the chat input of the lobby and the rooms

// ---- the lobby scene ---------------------------------------------------------

// Scene 2: the lobby.
void sceneLobby();
// Ticks of the last channel-user request of the lobby's poll (0 = never).
extern uint32_t usersPollAt;
// This frame drew the ladder channel's own look (its art is present).
extern bool lobbyLadderLook;

// ---- room filters and the toolbar's state ----------------------------------

// One row of the game-type filter menu.
struct ModeFilter {
  const char* code;   // "*" every room, "BASIC" the modes "FFA" and "TEAM"
  const char* label;  // the menu's text
  int32_t icon;       // frame of "V/Lobby/LB_Img"
  int32_t group;      // 0 first group, 1 second group
};
constexpr int kModeFilterCount = 9;
extern const ModeFilter MODE_FILTERS[kModeFilterCount];

extern int32_t roomModeFilter;  // row of MODE_FILTERS chosen, 0 = every room
extern bool waitingOnly;        // only rooms waiting for players are listed
extern bool modeMenuOpen;       // the game-type menu is open
extern SDL_Rect modeMenuRect;   // where the game-type menu lies

// The room belongs in the lobby's list under the current filters.
bool roomVisible(const json& room);
// True, after showing the notice, when the joined channel refuses room
// actions (the picture-game channel).
bool hcCreateBlocked();

// ---- the room list -------------------------------------------------------------

extern int32_t roomListPage;  // the page shown, from 0
extern int32_t roomHover;     // slot under the mouse this frame, -1 none
extern int32_t roomSel;       // keyboard selection (index into the visible list), -1 none
extern SDL_Point lastMouse;   // the mouse as the previous frame saw it

// The rows of roomList that the list shows, in list order.
std::vector<const json*> visibleRooms();
// Draws the six room slots, the page arrows and label, and handles the
// mouse and keys of the list.
void drawRoomList();
// Joins a room of the list by the join rule (mobile-only, locked and
// running rooms are refused or asked for a password).
void joinListedRoom(const json& room);
// The label of a ladder room ("2:2", "1~3", "1,3"); empty for lad 0.
std::string ladderLabel(int lad, int lmask);

// ---- room numbers, banners, the practice room ---------------------------------

// Draws the room number of a room code; digit d is frame frameBase + d of
// "V/Etc/Room_Num" (0 full or running rooms, 10 open, 20 open monster rooms).
void drawRoomNo(const std::string& code, int frameBase, float x, float y);
// Requests the one-click practice room.
void sendRoomCreate();
// The path of the marker file that switches the practice tip off.
std::string practiceTipPath();
// The practice tip is switched off.
bool practiceTipOff();
// The banner sprite of a room, from the room record's values.
std::string roomThemeBanner(const std::string& mode, const std::string& vmap, const std::string& sfam,
                            const std::string& ofam, const std::string& omap, const std::string& map);
// The banner of the first of `count` theme keys that maps to one.
std::string themeSprite(const std::string* keys, int count);
// The banner of an adventure stage.
std::string rpgThemeSprite(const std::string& stageId);
// The display name of the player's current character ("Taffo" until known).
std::string myCharName();

// ---- adventure map progress ------------------------------------------------------

// One map's progress as the server reports it in towerInfo.
struct RpgMapProgress {
  struct Range {
    int32_t min = 0, max = 0;
  };
  bool locked = false;       // progress is known and no difficulty is open
  bool hasProgress = false;  // the server reported progress at all
  bool inOrder = true;       // chapters open in order
  std::vector<int32_t> openDiffs;
  std::vector<int32_t> diffs;
  std::string id;
  std::string prevName;  // name of the previous map
  int32_t needHeroLv = 0;
  int32_t heroLv = 0;
  int32_t done = -1;      // highest difficulty cleared; -1 never cleared
  int32_t prevDone = 0;   // the previous map's; -1 never cleared, 0 when there is none
  std::array<Range, 4> levelRange{};  // suitable hero levels per difficulty
};

// The member `key` of an object, or a shared null of its own; never throws.
const json& rpgJsonField(const json& obj, const std::string& key);
// The progress of one adventure map record {"id", "diffs"}.
RpgMapProgress rpgProgressOf(const json& map);
// The current adventure hero's level, 0 when nothing is known.
int32_t rqCurHeroLv();

// ---- toolbar, room creation and quick join -----------------------------------------

extern std::string createMode;  // the mode the create dialog starts with
extern int32_t createDlgKind;   // the create dialog's page: 1 ordinary, 2 monster rooms

// The codes of the listed rooms a quick join may pick, in list order.
std::vector<std::string> quickJoinCandidates();
// Joins one of the candidates at random, or tells the player there is none.
void quickJoin();

// ---- chat panel -------------------------------------------------------------------

// The remembered view of one chat list.
struct ChatView {
  int32_t scroll = 0;     // rows scrolled back from the newest
  int32_t tab = 1;        // 0 "Thông báo", 1 "Tất cả", 2 "Hội"
  size_t seenLines = 0;   // lines the list held when last drawn
};
// One view per chat list, by the list's address; kept for the program's life.
extern std::map<const std::vector<ChatLine>*, ChatView> chatViews;

// 0 normal, 1 guild, 2 megaphone, 3 whisper, 4 system.
enum ChatKind : uint8_t { kChatNormal, kChatGuild, kChatMega, kChatWhisper, kChatSystem };
struct ChatKindStyle {
  const char* label;
  Color badge, name, text;
};
extern const ChatKindStyle chatKindStyles[5];

// One display row of a chat list.
struct ChatRow {
  std::string text;
  ChatKind kind = kChatNormal;
  bool first = false;   // the line's first row: badge and name part
  bool mine = false;
  size_t nameLen = 0;   // bytes of the leading name part, 0 for none
  std::string sender;   // as stored, tag included
  bool guest = false;
  std::string pid;
};

// The widest kind label (bold, size 8) plus 10.
int chatBadgeWidth();
// One word-wrap step: appends word to cur, or emits cur into out and
// starts a new row with the word when the candidate is wider than maxW.
void chatWrapWord(std::string& cur, const std::string& word, int maxW, std::vector<std::string>& out);
// The rows of the lines that pass the tab's filter, oldest first, wrapped
// for a log of width logW.
std::vector<ChatRow> chatRows(const std::vector<ChatLine>& lines, int tab, int logW);
// Opens the player popup menu (modal 1) for a chat sender.
void openChatPlayerMenu(const std::string& name, const std::string& pid, bool guest, const std::string& scope);

// ---- chat commands and room codes --------------------------------------------------

// A player the chat can find by name.
struct KnownPlayer {
  std::string name;
  bool guest = false;
};
// Acts on chatField's text (a command or a chat message) and clears it;
// local system lines go to lines.
void chatSubmit(std::vector<ChatLine>& lines);
// Joins the room whose number the player typed.
void chatGoRoom(const std::string& text);
// A typed room number as a room code ("12" -> "R012", "s5" -> "S05").
std::string normRoomCode(const std::string& text);
// Invites a player into the current waiting room.
void sendInvite(const std::string& name);
// The channel's users, then the room's players.
std::vector<KnownPlayer> chatKnownPlayers();

// ---- global bar and navigation -------------------------------------------------------

// The user name the present list was last asked for.
extern std::string giftAskedFor;
extern bool eventMenuOpen;     // the event menu above the event button is open
extern const char* const EVENT_BUTTONS[4];
extern const char* const EVENT_BUTTON_ANIMS[4];

// The Back action of the bar and the game menu.
void goBack();
// Enters the shop scene.
void openShop();
// Opens the quest panel (logged in only).
void openQuests();
// Toggles the friend-list window (in a channel only).
void openMessenger();
// The profile's ladder record, or an empty object.
json myLadder();
// Logs out to the login screen: leaves the room, forgets the session,
// closes the link.
void logout();

// ---- friend, guild and ladder requests ----------------------------------------------

// Sends {"t":"friend","op","name"} (logged in only).
void friendSend(const std::string& op, const std::string& name);
// Opens the friend popup for a friend-list entry at (x, y); an entry
// without a name opens nothing.
void friendMenuOpen(const json& entry, int x, int y);
// Makes msg a guild message with this op (msg keeps the change) and sends it.
void guildSend(const std::string& op, json& msg);
// Opens the guild-create dialog (modal 18) unless the player has a guild.
void guildMakeOpen();
// Opens the guild search dialog (modal 19) and sends the search.
void guildSearch();
// POST "/api/ladder" {"op":"info"}; a successful reply becomes ladder.info
// and the profile's "lad".
void ladderInfoReq();
// POST "/api/ladder" {"op":"top"}; a successful reply becomes ladder.top.
void ladderTopReq();
// The grade-badge decoration the player has equipped, or "".
std::string mySlad();

// ---- the side panel ------------------------------------------------------------------

// The left column's tabs and lists: channel users with the ladder
// standing, friends and friend requests, the guild.
void drawLobbySidePanel();

extern int32_t sideTab;     // 0 channel users, 1 friends, 2 guild
extern int32_t friendPage;  // page of the friend list
extern int32_t memberPage;  // page of the guild's members
extern int32_t usersPage;   // page of the channel's users

// ---- event mini-game openers ------------------------------------------------------

// The pet-care game's sprites, by role, for the dog or the cat.
struct CareSkin {
  const char* lobbyBack;        // lobby widget back (frame 1 is the second animation frame)
  const char* lobbyButton;      // lobby receive button
  const char* roomBack;         // room widget back
  const char* roomButton;       // room receive button
  const char* hideButton;
  const char* showButton;
  const char* riceDigits;       // rice counter digits 0-9
  const char* timeDigits;       // time digits 0-9, frame 10 the colon
  const char* loginPopup;
  const char* exitBackLobby;    // leave question backs, buttons
  const char* exitBackServer;
  const char* exitOk;
  const char* exitCancel;
  const char* rewardBackLobby;  // reward popup backs, buttons
  const char* rewardBackRoom;
  const char* rewardUpperBack;
  const char* rewardReceive;
  const char* rewardClose;
  const char* coupon;
  bool animated;                // the lobby back alternates two frames
};
extern const CareSkin CARE_DOG, CARE_CAT;

extern bool carePopupShown;  // the care login popup has been started (once a run)
extern uint32_t carePopupAt;  // ticks the popup started, 0 = none

// Posts {"game": game, ...body} to the mini-game service; cb gets the
// reply's member named after the game, or null. Errors become a notice.
void mgApi(const std::string& game, json body, std::function<void(const json&)> cb);
// The text of a mini-game error code.
std::string mgErrText(const std::string& code);
// Loaders of each game's state (op "open").
void ptLoad();
void crLoad();
void mbLoad(bool popup);
// The plant button: opens the plant dialog and loads it.
void ptOpen();
// Refreshes the care state when its countdown has run out; every frame.
void crTick();
// The sprite set of the running care event (the cat's for "type" "cat").
const CareSkin& crSkin();

// ---- event widgets ------------------------------------------------------------------

extern int32_t eventWidgetSel;  // widget shown: 0 pet care, 1 plant tree, 2 treasure island
// The care login popup's alpha t ms after it started.
uint8_t carePopupAlpha(uint32_t t);

// ---- adventure openers ------------------------------------------------------------------

// The global bar's quest (0) or item (1) button in the adventure context.
void rqqEnter(int32_t tab);
// Opens the quest board with its most urgent quest selected, or (1) the
// equipment screen.
void rqqOpenTab(int32_t tab);
// Opens the adventure equipment screen and loads what it lacks.
void rqOpen();
// How pressing a quest of status `st` is: 0 most, 9 never preselected.
int questUrgency(const json& st);

// ---- daily-quest seen marks ----------------------------------------------------------------

extern std::set<std::string> questSeen;  // ids of the daily quests looked at
extern std::string questSeenKey;         // myName + "|" + the quests' day
// "quest_seen.txt" beside the saved session; "" without a data folder.
std::string questSeenPath();
// Makes questSeen match the current user and day, reading the file once per key.
void questSeenLoad();

// ---- rankings download ---------------------------------------------------------------------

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

// ---- parts of the lobby built later ---------------------------------------------------

// The toolbar above the room list (create, quick join, filters, practice).
void drawLobbyToolbar();
// The game-type menu, while modeMenuOpen.
void drawModeMenu();
// A click on a free room slot: creates a room.
void freeSlotCreate();
// The event widget at the top left.
void drawLobbyEventWidget();
// The chat panel of the lobby and the room.
void drawChatPanel(std::vector<ChatLine>& lines, SDL_Rect log, SDL_Rect caption, SDL_Rect input, SDL_Rect button,
                   const std::string& captionText, bool lobbyMode);
// The bar of buttons along the bottom edge (drawGlobalBar leads here).
void globalBarDraw();

// ---- seasonal decoration ---------------------------------------------------

struct HttpJob;
// The last "event.json" that named a decoration.
struct SeasonDoc {
  std::string fx;        // "snow" or "sakura" (anything else shows nothing)
  std::string from, to;  // first and last day "YYYY-MM-DD"; empty = open
  std::string msg;       // greeting; empty = the built-in one
  bool tooltip = false;  // greet on entering the waiting room
  bool inRoom = false, inLobby = false, inLogin = false;
};
extern SeasonDoc seasonDoc;
// The feed fetch in flight (empty when none), and no new fetch before
// seasonNextFetch (ticks; 0 = at once).
extern std::shared_ptr<HttpJob> seasonFeedJob;
extern uint32_t seasonNextFetch;
// The last document asked for a known decoration.
extern bool seasonActive;
// Today's local date "YYYY-MM-DD" and when it was worked out.
extern std::string seasonToday;
extern uint32_t seasonTodayAt;
// This frame's decoration: 0 none, 1 waiting room (dense), 2 login,
// channel select and lobby (light).
extern int32_t seasonMode;
// Fetches and re-fetches "event.json" and decides seasonMode.
void seasonFeed();

// One falling flake or petal.
struct SeasonFlake {
  int32_t x, y;      // the sprite's pivot, canvas pixels
  int32_t speed;     // pixels per step, 2-4
  int32_t floor;     // where it lands
  int32_t life;      // steps it lingers once landed; gone below 0
  int32_t variant;   // its sheet, 0-based
  float phase;       // sway angle, radians
  float spin;        // sway change per step, degrees
};
// Live particles in spawn order, their target count (0 while off) and the
// spawn area (800 x 600).
extern std::vector<SeasonFlake> seasonFlakes;
extern int32_t seasonTarget;
extern int32_t seasonArea[2];
// Milliseconds not yet turned into 30 ms steps, the last frame's time
// (0 = start afresh) and the steps taken.
extern int32_t seasonStepAcc;
extern uint32_t seasonLastTick;
extern int32_t seasonStepCount;
// The decoration's sheet prefix and how many numbered sheets it has (0 =
// not counted yet).
extern std::string seasonSprite;
extern int32_t seasonVariants;
// When the waiting-room greeting began (0 = none), and whether the last
// frame was in the waiting room.
extern uint32_t seasonTipAt;
extern bool seasonWasInRoom;
// Moves, spawns and draws the particles for seasonMode, and the greeting.
void seasonParticles();

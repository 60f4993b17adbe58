// Lobby: the lobby scene, its room filters and room list, the room numbers
// and the practice room, quick join, the chat panel and chat commands that
// the waiting room shares, the global bar along the bottom edge, the side
// panel, the event widgets, the seasonal decoration, the join prompts and
// the joining of a channel.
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
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"


struct ChatLine;


// ---- the lobby scene ---------------------------------------------------------

// The lobby scene (Scene::Lobby).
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
extern bool menuToggledThisFrame;  // the press that toggled it this frame must not close it again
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

// ---- toolbar, room creation and quick join -----------------------------------------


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
// The rows of the lines that pass the tab's filter, oldest first, wrapped
// for a log of width logW.
std::vector<ChatRow> chatRows(const std::vector<ChatLine>& lines, int tab, int logW);
// Opens the player popup menu (Dialog::PlayerMenu) for a chat sender.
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
// The channel's users, then the room's players.
std::vector<KnownPlayer> chatKnownPlayers();

// ---- global bar and navigation -------------------------------------------------------

// The user name the present list was last asked for.
extern std::string giftAskedFor;
extern const char* const EVENT_BUTTON_ANIMS[4];

// The Back action of the bar and the game menu.
void goBack();
// Opens the quest panel (logged in only).
void openQuests();
// Toggles the friend-list window (in a channel only).
void openMessenger();
// Logs out to the login screen: leaves the room, forgets the session,
// closes the link.
void logout();

// ---- the side panel ------------------------------------------------------------------

// The left column's tabs and lists: channel users with the ladder
// standing, friends and friend requests, the guild.
void drawLobbySidePanel();

extern int32_t sideTab;     // 0 channel users, 1 friends, 2 guild
extern int32_t friendPage;  // page of the friend list
extern int32_t memberPage;  // page of the guild's members
extern int32_t usersPage;   // page of the channel's users

// ---- event widgets ------------------------------------------------------------------

extern int32_t eventWidgetSel;  // widget shown: 0 pet care, 1 plant tree, 2 treasure island
// The care login popup's alpha t ms after it started.
uint8_t carePopupAlpha(uint32_t t);

// ---- the lobby's drawn parts: toolbar, mode menu, widgets, chat, global bar ----

// The toolbar above the room list (create, quick join, filters, practice).
void drawLobbyToolbar();
// The game-type menu, while modeMenuOpen.
void drawModeMenu();
// A click on a free room slot: creates a room.
void freeSlotCreate();
// The event widget at the top left.
void drawLobbyEventWidget();
// The care event's login popup, over everything else the lobby draws.
void drawLobbyCarePopup();
// The chat panel of the lobby and the room.
void drawChatPanel(std::vector<ChatLine>& lines, SDL_Rect log, SDL_Rect caption, SDL_Rect input, SDL_Rect button,
                   const std::string& captionText, bool lobbyMode);
// The bar of buttons along the bottom edge.
void drawGlobalBar();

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

// ---- the join prompts, the practice question and the quick-match wait ---------

extern TextField roomNoField;    // the room-number prompt's field (the opener empties it)
extern FocusOnce roomJoinFocusFor;  // whether the open prompt has taken the focus in this opening
// The room invitation question (Dialog::RoomInvite), joining by number
// (Dialog::RoomNumber) and the room password (Dialog::RoomPassword).
void inviteAskDraw();
void roomPwDraw();
// The practice question (Dialog::PracticeAsk); its "do not show again" box, read from
// the marker file once per run.
void practiceAskDraw();
extern bool practiceTipHide, practiceTipRead;
// The quick-match wait box (Dialog::QuickMatch).
void quickMatchDraw();

// ---- joining a channel --------------------------------------------------------

// "channel_ok": the joined channel; moves the channel screen on to the lobby.
void onChannelOk(const json& ev);

// Prepares the adventure channel and asks for the player's heroes.
void rpgChEnter();

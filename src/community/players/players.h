// Another player: the profile panel, the player menu, blocking and reports,
// and the rankings board, which opens a profile and is returned to when it
// closes.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "records/records.h"
#include "ui/ui.h"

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

// The other player whose profile panel (Panel::Profile) is shown.
struct UserView {
  std::string name;             // whose profile
  json user;                    // the record; null until the reply arrives
  uint32_t removeArmedAt = 0;   // first press of remove-friend, 0 = none
  int32_t tab = 0;              // 0 info page, 1 couple page
};
extern UserView userView;
// Opens a player's profile by name (the own one as personal info).
void showPlayer(const std::string& name);
// Requests the profile of userView.name.
void playerLoad();
// The reply to playerLoad for `name`: taken only while that name is shown.
void onPlayerReply(const std::string& name, const json& reply);
// Panel::Profile: another player's profile.
void drawUserProfile();
// The record block of the profile's info page: 0 ladder, 1 win streaks, 2 arena.
extern int32_t recordTab;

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

// Asks for the block list; the reply rebuilds blockedNames.
void brLoad();
// Applies a reply carrying "blocks".
void onBlockList(const json& reply);

// The own profile's block-and-report switch.
void onProfileBlockrep(const json& profile);

// POST "/api/ladder" {"op":"info"}; a successful reply becomes ladder.info
// and the profile's "lad".
void ladderInfoReq();
// POST "/api/ladder" {"op":"top"}; a successful reply becomes ladder.top.
void ladderTopReq();
// The grade-badge decoration the player has equipped, or "".
std::string mySlad();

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

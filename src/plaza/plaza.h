// Plaza and fishing: the plaza's state and messages, the fishing record,
// its messages and catalogue, and the fishing dialogs.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "records/records.h"
#include "json.h"
#include "plaza/plaza_scene.h"  // the plaza scene's parts: walk, map view, side panels

struct Pl;

// ---- plaza state ------------------------------------------------------------

// The last chat line of a player, for the speech balloon.
struct PlazaBubble {
  std::string text;
  uint32_t at = 0;  // ticks the line arrived
};

// An electric sign over a player.
struct PlazaSign {
  std::string k;  // style, appended to the sign sprite's name
  std::string text;
  uint32_t until = 0;  // ticks at which the sign goes out
};

// A pet wandering in its home rectangle of the area.
struct PlazaPet {
  std::string sheet;  // "Pet%03d"
  std::string facing = "Down";
  float x = 0, y = 0;    // drawn position, map pixels
  float tx = 0, ty = 0;  // walk target
  float phase = 0;       // animation phase
  bool moving = false;
  uint32_t nextAt = 0;  // ticks of the next walk
  int32_t areaX = 0, areaY = 0, areaW = 1, areaH = 1;  // home rectangle in tiles
};

// A player wears a few dozen items at most; the worn-items dialog keeps and
// pages through no more than this many, so that a frame costs what its pages
// can show, not the length of the list the server sent.
constexpr size_t kSqWornMax = 120;

// The most entries read from each list of a "sq_join" (areas, counts, doors,
// wall rows and the cells of each, fish, boards, users, pets): an area is a
// few thousand pixels (under a hundred tiles) across and holds a few dozen
// players, so a longer list is the server's mistake and is cut on arrival
// rather than kept and drawn or searched frame after frame.
constexpr size_t kSqJoinMaxRows = 300;
// The most other players the plaza keeps, from a join or one at a time: an
// area holds a few dozen, each drawn every frame with its look, name and
// title, so one past these is not shown rather than drawn frame after frame.
constexpr size_t kSqPeopleMax = 100;

// The plaza state.
struct SquareState {
  bool joined = false;
  bool joining = false;  // a join, area, door or follow request is outstanding
  int32_t area = -1;
  int32_t nusers = 0;
  std::string areaName;
  json doors = json::array();  // door objects; always an array
  json areas = json::array();  // area labels for the minimap; always an array
  std::vector<int32_t> counts;  // fullness by area: 0 normal, 1 almost full, 2 full
  std::vector<ChatLine> chat;   // the plaza chat, at most 80 lines; survives a reset
  std::map<std::string, PlazaBubble> bubbles;
  uint32_t posSentAt = 0;
  uint32_t areaAt = 0;       // ticks of the last area change
  uint32_t joinSentAt = 0;   // ticks of the last join request sent
  std::string posSentFacing;
  bool posSentMoving = false;
  bool leftPanelOpen = true;
  bool miniMapOpen = true;
  int32_t listScroll = 0;
  std::string selectedId;  // the player whose menu is open
  int32_t popupX = 0, popupY = 0;
  std::vector<PlazaPet> pets;
  json items;  // the last "sq_items", each list held to kSqWornMax; an object opens the worn-items dialog
  int32_t itemsPage = 0;
  json invite;  // pending plaza invitation, null when none
  std::map<std::string, PlazaSign> signs;
  json signItem;  // the bag item used as a sign; an object opens the sign dialog
};
extern SquareState SQS;

// Applies one plaza event ("sq_…", "fish…", "chat" of scope "square").
void handleSquare(const json& ev);
// Brings the plaza back to its empty state (the chat and the request stamps stay).
void squareReset();
// Creates or updates one plaza player from a user object.
void sqUserUpsert(const json& u);
// The local player's record in W.players, or null.
Pl* findMyPl();
// Whether a player centred at (x, y), map pixels, stands on free floor.
bool plazaFree(float x, float y);
// The fullness of area i; 0 for an area the server did not count.
int32_t sqCountAt(size_t i);
// The plaza scene (Scene::Plaza), dt in seconds (at most 0.05).
void scenePlaza(float dt);

// ---- fishing ------------------------------------------------------------------

// Another player's fishing, from the "fish" object of a plaza user.
struct PlazaAngler {
  int32_t rod = 1;
  int32_t x = 0, y = 0;  // the water cell
  std::string st;        // that player's phase
};

// The ranking board shows the first hundred of the month: a ranking list is
// kept and read no further than its first hundred entries, whatever length
// the server sends.
constexpr size_t kFishRankMax = 100;

// A basket holds a hundred fish or so. A longer list is kept from its newest
// end only, so that a frame costs what the player can scroll through, not
// what the server sent.
constexpr size_t kBasketMaxFish = 1000;

struct FishingState {
  bool active = false;  // the local player's line is out
  int32_t cellX = 0, cellY = 0;
  int32_t rod = 1;
  std::string phase;  // "wait", "bite", "pull"
  uint32_t castAt = 0;
  uint32_t biteAt = 0;
  uint32_t failAt = 0;
  std::set<std::pair<int32_t, int32_t>> fishCells;  // water cells (column, row)
  json boards = json::array();  // [column, row] of each ranking board; always an array
  uint32_t nearAt = 0;
  bool near = false;
  std::map<std::string, PlazaAngler> others;
  json catalog;  // item id -> shop item of the rods and baits; kept by fishReset
  bool boxOpen = false;  // the tool box
  int32_t rodSel = 0, baitSel = 0;
  int32_t rodPage = 0, baitPage = 0;
  json result;  // the last catch; an object opens the catch notice
  json box;     // the last "fish_box", its "box" list held to its newest kBasketMaxFish; an object opens the basket
  size_t boxFrom = 0;  // where the first fish kept in box["box"] stands in the server's list
  json rank;    // the last "fish_rank", each list held to kFishRankMax; an object opens the ranking board
  int32_t rankTab = 0;
};
extern FishingState fishing;

// The rods and the baits, in the order the tool box shows them.
extern const std::vector<std::string> kFishRods;
extern const std::vector<std::string> kFishBaits;

// Every fishing field back to its default but the catalogue.
void fishReset();
// A message whose "t" is "fish" or begins with "fish_".
void onFishMessage(const json& ev);
// Asks for the rod and bait catalogue; the reply fills fishing.catalog.
void fishCatalog();
// The profile's inventory count of an item key; 0 for anything not a number.
int32_t invCount(const std::string& key);
// The Vietnamese name of a fish species; an unknown code is returned as it is.
std::string fishName(const std::string& sp);
// The icon sprite of a fish species.
std::string fishIcon(const std::string& sp);
// A length in centimetres: "45 cm", "2 m 5 cm".
std::string fishLenText(int32_t len);
// Draws a player's rod, line, float and marks; (offX, offY) is the negated camera.
void drawFishingRod(const Pl& p, int32_t rod, int32_t cellX, int32_t cellY, const std::string& phase, bool mine,
                    float offX, float offY);

// ---- fishing dialogs -------------------------------------------------------------

// The first visible row of the fish basket.
extern int32_t boxScroll;

// ---- the plaza's dialogs ---------------------------------------------------------

// The dialogs over the plaza, bottom to top: the worn items, the electric
// sign, then the fishing tool box, catch notice, ranking board and basket.
// Each is drawn after the scene in a turn of its own.
enum class PlazaDialog : int32_t { WornItems, Sign, FishTools, FishCatch, FishRanks, FishBasket };
inline constexpr int kPlazaDialogCount = 6;
// Open over the joined plaza.
bool plazaDialogOpen(PlazaDialog d);
// Draws it and handles its input while it is open.
void plazaDialogDraw(PlazaDialog d);

// ---- invitations over every scene ------------------------------------------

// The invitation-sent notice, then the plaza invitation question.
void drawInviteSent();
void drawPlazaInvite();

// What the world pass leaves for the overlays drawn after it, and the pieces
// of the camera and the world pass that other passes and tests reach: the
// view geometry of the frame, the world origin, the screen shake, the draw
// list and the map-object watcher.
#pragma once
#include <SDL2/SDL.h>
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "json.h"
#include "match/state/state.h"

// ---- tiles ----------------------------------------------------------------------

// The decoration tile layer for the cells colFrom <= c < colTo, rowFrom <= r
// < rowTo, then every floor object, the map's top-left corner at (x0, y0).
void drawTiles(int32_t x0, int32_t y0, int32_t colFrom, int32_t colTo, int32_t rowFrom, int32_t rowTo);
// One element of the lava nest's flame list: in the ground layer (before the
// players) or the upper one.
void drawFlameArea(const json& e, int32_t x0, int32_t y0, uint32_t now, bool ground);

// ---- camera ---------------------------------------------------------------------

// The frame's view, set by the camera step.
struct WorldView {
  SDL_Rect field{20, 41, 600, 520};     // the playfield on screen
  SDL_Rect charClip{20, 41, 600, 520};  // where characters may be drawn
  int32_t mapW = 600, mapH = 520;       // map size, pixels
  int32_t cols = 15, rows = 13;         // cells per row, rows
  bool larger = false;                  // the map is larger than the view
  int32_t c0 = 0, c1 = 15, r0 = 0, r1 = 13;  // visible cells, end exclusive
};
extern WorldView worldView;
// Screen position of the top-left corner of cell (0, 0).
struct WorldOrigin {
  int32_t x = 20, y = 41;
};
extern WorldOrigin worldOrigin;
// The screen shake of a big blast: 450 ms from `start`.
struct ScreenShake {
  bool active = false;
  uint32_t start = 0;
};
extern ScreenShake screenShake;
// Starts (or restarts) the screen shake now.
void screenShakeStart();
// One step of the intro pan at `now`; sets roundX/roundY while it runs.
void introPanStep(uint32_t now, int32_t viewW, int32_t viewH, float& roundX, float& roundY);
// The shake offset at `now`; clears the shake once it is over.
void screenShakeOffset(uint32_t now, int32_t& dx, int32_t& dy);

// ---- draw list ------------------------------------------------------------------

struct DrawEntry {
  float key = 0;
  int32_t kind = 0;
  int32_t index = 0;
  int32_t extra = 0;
};
enum DrawKind : int32_t {
  kDrawBlock = 1,
  kDrawBox = 2,
  kDrawBomb = 3,
  kDrawPlayer = 4,
  kDrawBoss = 5,
  kDrawMinion = 6,
  kDrawObject = 7,
  kDrawMonster = 8,
  kDrawItem = 9,
  kDrawFireRow = 11,
  kDrawBreaking = 12,
};
// The entries of this frame's world, in push order (unsorted).
std::vector<DrawEntry> buildDrawList();
// Sorts by key; equal keys keep their order.
void sortDrawList(std::vector<DrawEntry>& list);
// The key of a thing whose feet stand on row r: 40 (r + 1) + add.
inline float rowKey(int32_t r, float add) { return 40.f * (static_cast<float>(r) + 1) + add; }

// ---- map-object watcher -----------------------------------------------------------

// A net or trap that went from its cell; the effect pass draws and ages it.
struct TrapFlash {
  int32_t col = 0, row = 0;
  uint32_t tick = 0;
};
extern std::vector<TrapFlash> trapFlashes;
// A web shot from a pet or player to the cell where a web appeared.
struct WebShot {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  uint32_t tick = 0;
};
extern std::vector<WebShot> webShots;
extern std::map<std::string, uint32_t> petSpeech;  // player id -> when its pet spoke
struct CellPos {
  int32_t col = 0, row = 0;
};
extern std::map<std::string, CellPos> lastCellOf;  // player id -> cell of the last frame
extern uint32_t watchLastRun;
extern std::map<int32_t, uint32_t> webCells;       // col * 1000 + row -> first seen
extern std::set<int32_t> trapCells;
// The last step of the world pass: breakables, shaking, the ground watcher.
void mapObjectsStep(uint32_t now);

// ---- world pass pieces ---------------------------------------------------------------

// A spark of an adventure map; end in the boss map's server clock.
struct WorldSpark {
  int32_t col = 0, row = 0, kind = 0, end = 0;
};
extern std::vector<WorldSpark> worldSparks;
// The alpha of a vanished item `age` ms after it went, 0 once gone.
int vanishAlpha(uint32_t age);
// The player forms and marks of one player entry (ox, oy the world origin).
void drawPlayerEntry(size_t index, int ox, int oy, uint32_t now);
// A ground trap still lies on the player's cell: the trap holding the player runs.
bool trapActive(const Pl& p);
// Pieces of the player forms: the faint frame of a hedgehog t ms after it
// fainted, the digits a combo pop shows, the booster's shift by facing and
// the width of the seal boss gauge's fill (0 for none).
int hedgehogFaintFrame(uint32_t t);
std::string comboDigits(int32_t value);
// A reward pop `t` ms old: how far its icon has risen and its alpha.
void rewardPopLift(uint32_t t, int& height, int& alpha);
float zombieBoosterShift(const std::string& facing);
int sealGaugeWidth(int hp, int mx);
// The adjust layer of a bula paint dot in state s, with its colour suffix.
std::string bulaDotAdjustSheet(char s);
// The frame of my snowball aim arrow facing d (0 left, 1 up, 2 right, 3 down).
int snowArrowFrame(int d, uint32_t now);
// The cells the radar marks around a bomb: its own, then each direction up
// to its power, stopping at the grid's edge or at anything not floor.
struct Bomb;
void radarMarkedCells(const Bomb& b, std::vector<CellPos>& out);
// The mode floor layers under the draw list, and those over it.
void drawModeFloorLayers(int ox, int oy, uint32_t now);
void drawModeUpperLayers(int ox, int oy, uint32_t now);
// The bula remain box of an object; false when the object draws as usual.
bool drawBulaRemain(size_t objIndex, int ox, int oy, uint32_t now);
// Monster, boss and minion entries; the monster sounds and edge arrows.
void drawMonsterEntry(size_t index, int ox, int oy, uint32_t now);
void drawBossEntry(int ox, int oy, uint32_t now);
void drawMinionEntry(size_t index, int ox, int oy, uint32_t now);
void monsterCheerSounds(uint32_t now);
void monsterLoopSounds();
void drawMonsterArrows(int ox, int oy);
// How far above its landing point a falling egg is drawn `ticks` after it began.
float eggDropLift(int64_t ticks);
// The rustle a shaken object of this name plays, or null.
const char* objShakeSound(const std::string& name);
// The sort key of monster `index` (its bottom row).
float monsterKey(size_t index);
// The drawn position of the tower boss eases towards its target; its clock runs.
void towerBossEase(float dt);
// The tower boss's drawn position and clock, once placed.
struct TowerBossDraw {
  bool placed = false;
  float x = 0, y = 0, t = 0;
};
extern TowerBossDraw towerBossDrawn;
// The monster kinds whose art is already loaded, and the result whose
// monsters already cheered.
extern std::set<std::string> monPreloadedKinds;
extern uint32_t monCheerResultAt;

// ---- timelines ---------------------------------------------------------------------

// The frame of a timeline of [frame, delay] pairs (delays in 30-ms ticks, at
// least 1) at tick k: looping takes k modulo the total, else the last frame
// holds. -1 for an empty timeline. total (when given) receives the sum.
int timelineFrameAt(const nlohmann::json& timeline, int64_t k, bool loop, int64_t* total = nullptr);

// The object map of a match or plaza area (decoration layer, placed objects,
// one-way walls, conveyor belts), and the animation state of the items of W
// that lives from one server state to the next.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// One placed object of the object map.
struct MapObject {
  int32_t row = 0, col = 0;
  int32_t type = 0;        // index into omapState.tileNames of its sheet
  char kind = 0;           // 'B' block, 'F' floor, 'P'/'S' react to players
  float offX = 0, offY = 0;  // slide offset toward the cell it came from
  uint32_t movedAt = 0;    // when it last slid, 0 never
  int32_t animRow = -1, nextRow = -1;
  uint32_t animAt = 0;
  bool animLoop = true;
};

// A tile sheet's current animation row.
struct TileAnim {
  int32_t row = 0;
  uint32_t tick = 0;
};

using Cell = std::pair<int32_t, int32_t>;  // (column, row)

struct OmapState {
  bool active = false;  // both tileNames and tileGrid hold something
  std::vector<std::string> tileNames;
  std::vector<std::vector<int32_t>> tileGrid;
  std::vector<MapObject> omapObjects;
  std::string label;
  std::string bgm;
  std::string name;
  // Walking mask, shot mask, (stored), cover mask, (stored).
  std::map<Cell, std::array<int32_t, 5>> edgeMap;
  std::map<Cell, int32_t> flowMap;  // conveyor direction & 3: left, up, right, down
  std::map<std::string, TileAnim> tileAnim;  // "O/" + sheet name -> row
};
extern OmapState omapState;

// The animation state of one item of W.items, keyed by objKey.
struct ObjState {
  uint32_t appearAt = 0;
  bool initial = false;    // already there at the match's first state
  bool flying = false;
  float fromX = 0, fromY = 0;
  int32_t state = 0;
  uint32_t stateT1At = 0, stateT2At = 0;
  int32_t hw = 10;
  bool popped = false;     // its pop sound has played
};
extern std::map<int64_t, ObjState> objStates;
// An item in state 2 that disappeared, and when.
struct VanishEntry {
  int64_t key = 0;
  uint32_t tick = 0;
};
extern std::vector<VanishEntry> vanishList;
extern bool objSynced;  // objStates has seen the match's first state
// A block object whose block broke; the match scene plays its "Broken" row.
struct BrokenAnim {
  std::string sheet;
  int32_t col = 0, row = 0;
  uint32_t tick = 0;
  bool done = false;
};
extern std::vector<BrokenAnim> brokenAnims;
// "omap/anim.json" once read (an object), and whether it was.
extern nlohmann::json omapAnimDoc;
extern bool omapAnimLoaded;

struct MapItem;
// The objStates key of an item: kind in the upper 32 bits, column in
// bits 16-31, row in bits 0-15.
int64_t objKey(const MapItem& item);

// Replaces omapState by the "omap" object of a match-start or plaza message.
void onObjectMap(const nlohmann::json& msg);
// Brings objStates in line with W.items (after each rebuild of the items).
void objectsSync();
// Removes, keeping order, the 'P' and 'S' objects at (col, row); returns the new end.
std::vector<MapObject>::iterator dropCellItemsPS(std::vector<MapObject>::iterator first,
                                                 std::vector<MapObject>::iterator last, int32_t col, int32_t row);
// The animation rows of an object sheet (name before any "#"), or null.
const nlohmann::json* omapAnim(const std::string& sheet);
// Index of the first row named `name` (case ignored), or -1.
int32_t rowIndexByName(const nlohmann::json& rows, const std::string& name);
// The object-map changes of one state: "mv", "pb", "bh", then the "Broken"
// animations of blocks the new "grid" clears (before W.grid is replaced).
void omapStateUpdates(const nlohmann::json& state);

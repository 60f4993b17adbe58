// The object map and the item animation states. The object map comes whole
// with a match start or a plaza area; states then move, retag and remove
// objects. Items keep an animation state across states so that one can fly
// in, appear, change state and vanish with an animation.
#include "match/state/objects.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "gfx/gfx.h"
#include "match/state/state_internal.h"
#include "match/state/state_read.h"
#include "platform/platform.h"
#include "match/state/state.h"

OmapState omapState;
std::map<int64_t, ObjState> objStates;
std::vector<VanishEntry> vanishList;
bool objSynced = false;
std::vector<BrokenAnim> brokenAnims;
json omapAnimDoc;
bool omapAnimLoaded = false;

namespace {

using namespace mread;

// Items present at the match's first state need no appear animation: they
// are back-dated this far.
constexpr uint32_t kLongAgoMs = 600000;
// A flying item's flight and appear animation together last this long.
constexpr int32_t kFlightMs = 750;
// A flying item always appears over 10 steps.
constexpr int32_t kFlightHw = 10;

// The first n members of an array, all numbers, as columns and rows; false
// for any other shape.
bool cellsAt(const json& e, size_t n, int32_t* out) {
  if (!e.is_array() || e.size() < n) return false;
  for (size_t k = 0; k < n; ++k) {
    if (!e[k].is_number()) return false;
    out[k] = cell(e[k], 0);
  }
  return true;
}

// A map is at most kCells × kCells: what lies beyond is never drawn.
constexpr size_t kMostCells = jsonnum::range::kCells;

std::vector<int32_t> intRow(const json& row) {
  std::vector<int32_t> out;
  if (!row.is_array()) return out;
  out.reserve(std::min(row.size(), kMostCells));
  for (const json& v : row) {
    if (out.size() >= kMostCells) break;
    out.push_back(numI(v, 0));
  }
  return out;
}

void loadNames(const json& t) {
  if (!t.is_array()) return;
  for (const json& v : t) omapState.tileNames.push_back(v.is_string() ? v.get<std::string>() : std::string());
}

void loadObjects(const json& o) {
  if (!o.is_array()) return;
  for (const json& e : o) {
    if (!e.is_array() || e.size() < 4 || !e[3].is_string() || !e[2].is_number()) continue;
    const std::string& kind = e[3].get_ref<const std::string&>();
    int64_t type = numI64(e[2], -1);
    if (kind.empty() || type < 0 || type >= static_cast<int64_t>(omapState.tileNames.size())) continue;
    MapObject m;
    m.row = cell(e[0], 0);
    m.col = cell(e[1], 0);
    m.type = static_cast<int32_t>(type);
    m.kind = kind[0];
    omapState.omapObjects.push_back(m);
  }
}

void loadCells(const json& pa, const json& cv) {
  if (pa.is_array())
    for (const json& e : pa) {
      if (!e.is_array() || e.size() < 7) continue;
      std::array<int32_t, 5> v{};
      for (size_t k = 0; k < 5; ++k) v[k] = numI(e[k + 2], 0);
      omapState.edgeMap[{cell(e[1], 0), cell(e[0], 0)}] = v;
    }
  if (cv.is_array())
    for (const json& e : cv) {
      if (!e.is_array() || e.size() < 4) continue;
      omapState.flowMap[{cell(e[1], 0), cell(e[0], 0)}] = numI(e[3], 0);
    }
}

void loadObjectMap(const json& m) {
  // The tile names and grid.
  loadNames(at(m, "t"));
  const json& g = at(m, "g");
  if (g.is_array())
    for (const json& row : g) {
      if (omapState.tileGrid.size() >= kMostCells) break;
      omapState.tileGrid.push_back(intRow(row));
    }
  // The objects and the cells they cover.
  loadObjects(at(m, "o"));
  loadCells(at(m, "pa"), at(m, "cv"));
  // Label, music and name; the map is on once it has tiles.
  omapState.label = s(m, "label", "");
  omapState.bgm = s(m, "bgm", "");
  omapState.name = s(m, "name", "");
  omapState.active = !omapState.tileGrid.empty() && !omapState.tileNames.empty();
}

MapObject* firstBlockAt(int32_t col, int32_t row) {
  for (MapObject& m : omapState.omapObjects)
    if (m.kind == 'B' && m.col == col && m.row == row) return &m;
  return nullptr;
}

// Each update names a cell of the field, and each looks for its object
// among the map's: a list is read no further than the field has cells.
void applyMoves(const json& mv, uint32_t now) {
  if (!mv.is_array()) return;
  size_t left = fieldCells();
  for (const json& e : mv) {
    if (left-- == 0) break;
    int32_t a[4];
    if (!cellsAt(e, 4, a)) continue;
    MapObject* m = firstBlockAt(a[0], a[1]);
    if (!m) continue;
    m->col = a[2];
    m->row = a[3];
    m->offX = static_cast<float>(a[0] - a[2]) * 40;
    m->offY = static_cast<float>(a[1] - a[3]) * 40;
    m->movedAt = now;
  }
}

void applyPops(const json& pb) {
  if (!pb.is_array()) return;
  size_t left = fieldCells();
  for (const json& e : pb) {
    if (left-- == 0) break;
    int32_t a[2];
    if (!cellsAt(e, 2, a)) continue;
    omapState.edgeMap.erase({a[0], a[1]});
    auto& objs = omapState.omapObjects;
    objs.erase(dropCellItemsPS(objs.begin(), objs.end(), a[0], a[1]), objs.end());
  }
}

void applySheetNames(const json& bh) {
  if (!bh.is_array()) return;
  size_t left = fieldCells();
  for (const json& e : bh) {
    if (left-- == 0) break;
    int32_t a[2];
    if (!cellsAt(e, 2, a) || e.size() < 3 || !e[2].is_string()) continue;
    const std::string& sheet = e[2].get_ref<const std::string&>();
    auto& names = omapState.tileNames;
    auto found = std::find(names.begin(), names.end(), sheet);
    int32_t index = static_cast<int32_t>(found - names.begin());
    if (found == names.end()) names.push_back(sheet);
    if (MapObject* m = firstBlockAt(a[0], a[1])) m->type = index;
  }
}

bool zeroIn(const json& grid, int32_t row, int32_t col) {
  if (row < 0 || col < 0 || static_cast<size_t>(row) >= grid.size()) return false;
  const json& r = grid[static_cast<size_t>(row)];
  if (!r.is_array() || static_cast<size_t>(col) >= r.size() || !r[static_cast<size_t>(col)].is_number()) return false;
  return r[static_cast<size_t>(col)].get<double>() == 0;
}

bool blockIn(int32_t row, int32_t col) {
  if (row < 0 || col < 0 || static_cast<size_t>(row) >= W.grid.size()) return false;
  const auto& r = W.grid[static_cast<size_t>(row)];
  return static_cast<size_t>(col) < r.size() && r[static_cast<size_t>(col)] == 2;
}

void brokenBlocks(const json& grid, uint32_t now) {
  if (!grid.is_array() || !omapState.active) return;
  for (const MapObject& m : omapState.omapObjects) {
    if (m.kind != 'B' || !blockIn(m.row, m.col) || !zeroIn(grid, m.row, m.col)) continue;
    if (m.type < 0 || static_cast<size_t>(m.type) >= omapState.tileNames.size()) continue;
    const std::string& sheet = omapState.tileNames[static_cast<size_t>(m.type)];
    const json* rows = omapAnim(sheet);
    if (rows && rowIndexByName(*rows, "Broken") >= 0) brokenAnims.push_back({sheet, m.col, m.row, now, false});
  }
}

ObjState newObjState(const MapItem& it, uint32_t now) {
  ObjState o;
  if (it.delay >= 0) {
    o.appearAt = now - static_cast<uint32_t>(std::max(kFlightMs - it.delay, 0));
    o.flying = true;
    o.fromX = it.fromX;
    o.fromY = it.fromY;
    o.hw = kFlightHw;
    // A flying item dropped straight down from above the map by a passing ship.
    if (!airStrikes.empty() && std::fabs(it.fromX - (static_cast<float>(it.col) * 40 + 20)) < 1 &&
        it.fromY < static_cast<float>(it.row) * 40 - 40)
      gfx.play("Obj_ItemShip01");
    return o;
  }
  o.appearAt = objSynced ? now : now - kLongAgoMs;
  o.initial = !objSynced;
  o.hw = it.hw;
  return o;
}

}  // namespace

int64_t objKey(const MapItem& item) {
  uint32_t low = (static_cast<uint32_t>(item.col) << 16) | (static_cast<uint32_t>(item.row) & 0xFFFFu);
  return static_cast<int64_t>(item.kind) * 4294967296LL + static_cast<int64_t>(low);
}

void onObjectMap(const json& msg) {
  omapState = OmapState();
  const json& m = at(msg, "omap");
  if (m.is_object()) loadObjectMap(m);
}

void objectsSync() {
  // Rebuild the objects' states from this frame's items.
  uint32_t now = nowTicks();
  std::map<int64_t, ObjState> fresh;
  // Each item keeps its state, or starts a new one.
  for (const MapItem& it : W.items) {
    int64_t key = objKey(it);
    auto old = objStates.find(key);
    ObjState o = old != objStates.end() ? old->second : newObjState(it, now);
    if (it.state != 0 && o.state == 0) {
      o.state = it.state;
      o.stateT1At = now + static_cast<uint32_t>(it.stateT1);
      o.stateT2At = now + static_cast<uint32_t>(it.stateT2);
    }
    fresh[key] = o;
  }
  // Objects that were shown and are gone vanish.
  for (const auto& [key, o] : objStates)
    if (o.state == 2 && !fresh.count(key)) vanishList.push_back({key, now});
  objStates = std::move(fresh);
  objSynced = true;
}

std::vector<MapObject>::iterator dropCellItemsPS(std::vector<MapObject>::iterator first,
                                                 std::vector<MapObject>::iterator last, int32_t col, int32_t row) {
  return std::remove_if(first, last, [&](const MapObject& m) {
    return m.col == col && m.row == row && (m.kind == 'P' || m.kind == 'S');
  });
}

const json* omapAnim(const std::string& sheet) {
  if (!omapAnimLoaded) {
    omapAnimLoaded = true;
    omapAnimDoc = json::object();
    if (Pack* p = gfx.findPack("omap/anim.json")) {
      std::vector<uint8_t> bytes = p->get("omap/anim.json");
      json doc = json::parse(bytes.begin(), bytes.end(), nullptr, false);
      if (doc.is_object()) omapAnimDoc = std::move(doc);
    }
  }
  auto it = omapAnimDoc.find(sheet.substr(0, sheet.find('#')));
  return it != omapAnimDoc.end() && it->is_array() ? &*it : nullptr;
}

int32_t rowIndexByName(const json& rows, const std::string& name) {
  if (!rows.is_array()) return -1;
  for (size_t k = 0; k < rows.size(); ++k) {
    const json& r = rows[k];
    if (r.is_array() && !r.empty() && r[0].is_string() &&
        SDL_strcasecmp(r[0].get_ref<const std::string&>().c_str(), name.c_str()) == 0)
      return static_cast<int32_t>(k);
  }
  return -1;
}

void omapStateUpdates(const json& state) {
  uint32_t now = nowTicks();
  applyMoves(at(state, "mv"), now);
  applyPops(at(state, "pb"));
  applySheetNames(at(state, "bh"));
  brokenBlocks(at(state, "grid"), now);
}

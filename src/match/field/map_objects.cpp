// The end of the world pass: finished breakables go, objects a player steps
// onto shake (with a rustle for tents and plants), and the ground objects
// are compared with the last frame's: a net or trap that went leaves a
// flash, a new web is shot there by its owner's pet or by its owner.
#include <algorithm>
#include <cmath>

#include "gfx/gfx.h"
#include "match/state/state.h"
#include "match/scene/scene.h"
#include "match/field/world_pass.h"
#include "nlohmann/json.hpp"

std::vector<TrapFlash> trapFlashes;
std::vector<WebShot> webShots;
std::map<std::string, uint32_t> petSpeech;
std::map<std::string, CellPos> lastCellOf;
uint32_t watchLastRun = 0;
std::map<int32_t, uint32_t> webCells;
std::set<int32_t> trapCells;

namespace {

void shakeObjectsAt(const CellPos& cell, const char* rowName, uint32_t now) {
  for (MapObject& o : omapState.omapObjects) {
    if (o.col != cell.col || o.row != cell.row || (o.kind != 'S' && o.kind != 'P')) continue;
    if (o.type < 0 || o.type >= static_cast<int32_t>(omapState.tileNames.size())) continue;
    const std::string& name = omapState.tileNames[static_cast<size_t>(o.type)];
    const nlohmann::json* rows = omapAnim(name);
    const int32_t row = rows ? rowIndexByName(*rows, rowName) : -1;
    if (row < 0) continue;
    o.animRow = row;
    o.nextRow = -1;
    o.animLoop = false;
    o.animAt = now;
    if (o.kind == 'P')
      if (const char* s = objShakeSound(name)) gfx.play(s);
  }
}

}  // namespace

const char* objShakeSound(const std::string& name) {
  if (name.find("Tent") != std::string::npos) return "Obj_Tent";
  for (const char* part : {"Herb", "BasicBlock_pass", "Plant", "Z_PassA", "MonS2_Pass"})
    if (name.find(part) != std::string::npos) return "Obj_Herb";
  return nullptr;
}

void mapObjectsStep(uint32_t now) {
  // Drop broken-block animations that have finished or run too long.
  brokenAnims.erase(std::remove_if(brokenAnims.begin(), brokenAnims.end(),
                                   [now](const BrokenAnim& b) { return b.done || now - b.tick > 3000; }),
                    brokenAnims.end());
  // A long gap means a new match or scene: nobody has a last cell yet, so a
  // player's first frame shakes nothing.
  const bool reset = now - watchLastRun > 1000;
  if (reset) lastCellOf.clear();
  // A player stepping into a new cell shakes the objects there.
  if (omapState.active) {
    for (const Pl& p : W.players) {
      if (!p.alive) continue;
      const CellPos cell{static_cast<int32_t>(std::floor(p.drawX / 40)), static_cast<int32_t>(std::floor(p.drawY / 40))};
      auto last = lastCellOf.find(p.id);
      if (last != lastCellOf.end() && (last->second.col != cell.col || last->second.row != cell.row))
        shakeObjectsAt(cell, last->second.col == cell.col ? "ShakenVert" : "ShakenHorz", now);
      lastCellOf[p.id] = cell;
    }
  }
  // After a gap, start over with no webs or traps known.
  if (reset) {
    webCells.clear();
    trapCells.clear();
    trapFlashes.clear();
    webShots.clear();
    petSpeech.clear();
  }
  watchLastRun = now;
  // The webs and traps of this state.
  std::map<int32_t, uint32_t> newWeb;
  std::set<int32_t> newTrap;
  for (const Trap& t : W.traps) {
    const int32_t k = t.col * 1000 + t.row;
    if (t.kind == "net" || t.kind == "trap") {
      newTrap.insert(k);
    } else if (t.kind == "web") {
      auto seen = webCells.find(k);
      if (seen != webCells.end()) {
        newWeb[k] = seen->second;
        continue;
      }
      newWeb[k] = now;
      if (reset) continue;
      bool from = false;
      float x0 = 0, y0 = 0;
      auto pet = petByPid.find(t.owner);
      if (pet != petByPid.end() && pet->second.placed) {
        from = true, x0 = pet->second.x - 19.5f, y0 = pet->second.y + 19;
      } else if (const Pl* owner = matchPlayer(t.owner)) {
        from = true, x0 = owner->drawX - 20, y0 = owner->drawY + 19;
      }
      if (from) webShots.push_back({x0, y0, 40.f * t.col, 40.f * t.row + 39, now});
      if (!t.owner.empty()) petSpeech[t.owner] = now;
    }
  }
  // A trap gone since the last state flashes where it was.
  if (!reset && !W.over)
    for (int32_t k : trapCells)
      if (!newTrap.count(k)) trapFlashes.push_back({k / 1000, k % 1000, now});
  // Keep this state's traps and webs for the next comparison.
  trapCells = std::move(newTrap);
  webCells = std::move(newWeb);
}

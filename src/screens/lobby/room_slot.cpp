// One room of the lobby's list: its slot, banner, number, title, state,
// icons, ladder sides and fill, and the hero-level range of adventure rooms.
#include <algorithm>
#include <cstdlib>

#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/lobby_internal.h"
#include "screens/maps/maps.h"
#include "json_num.h"
#include "text_num.h"

namespace {

const char* const kSlotSheet = "V/Lobby/LB_Bt_SessionSlot";
const char* const kImg = "V/Lobby/LB_Img";
const char* const kLevelDigits = "V/RPG/RPG_LB_RoomInfo-Lv";

// The icon of the modes that have one; -1 for the others.
int modeIcon(const std::string& mode) {
  if (mode == "AIB") return 13;
  if (mode == "SURV") return 7;
  if (mode == "HEDGE") return 8;
  if (mode == "CAPT") return 6;
  if (mode == "TBOMB") return 9;
  return -1;
}

// A phone drawn from rectangles: the room is for the mobile client only.
void drawPhone(int x, int y) {
  gfx.fill({x + 222, y + 52, 9, 14}, {16, 30, 52, 255});
  gfx.rect({x + 222, y + 52, 9, 14}, {235, 245, 255, 255});
  gfx.fill({x + 224, y + 54, 5, 8}, {120, 205, 255, 255});
  gfx.fill({x + 225, y + 63, 3, 1}, {235, 245, 255, 255});
}

// The difficulty after the "@" of an adventure map, as 0-3.
int difficultyOf(const std::string& vmap) {
  size_t at = vmap.find('@');
  if (at == std::string::npos) return 0;
  const int d = textnum::atoI(std::string_view(vmap).substr(at + 1));
  return d < 1 ? 0 : d > 2 ? 3 : d;
}

}  // namespace


std::string ladderLabel(int lad, int lmask) {
  if (lad <= 0) return {};
  bool exact = lad <= 30 && lmask == (1 << (lad - 1));
  if (lmask == 0 || exact) return std::to_string(lad) + ":" + std::to_string(lad);
  int lo = 0, hi = 0;
  for (int size = 1; size <= 3; ++size)
    if (lmask & (1 << (size - 1))) {
      if (lo == 0) lo = size;
      hi = size;
    }
  if (lo == 0) return std::to_string(lad) + ":" + std::to_string(lad);
  bool solid = true;
  for (int size = lo; size <= hi; ++size) solid = solid && (lmask & (1 << (size - 1)));
  return std::to_string(lo) + (solid ? "~" : ",") + std::to_string(hi);
}

bool drawRoomLevelRange(const std::string& vmap, int x, int y) {
  // Only adventure rooms have a stage to look up.
  if (!vmap.starts_with("RPG")) return false;
  std::string mapId = vmap.substr(0, vmap.find('@'));
  int d = difficultyOf(vmap);
  // The stage's entry in the adventure catalogue.
  const json* map = nullptr;
  const json& maps = jsonnum::at(towerInfo, "rpg");
  if (maps.is_structured())
    for (const json& entry : maps) {
      const json& id = jsonnum::at(entry, "id");
      if (id.is_string() && id.get<std::string>() == mapId) {
        map = &entry;
        break;
      }
    }
  if (!map) return false;
  RpgMapProgress::Range range = rpgProgressOf(*map).levelRange[d];
  int lo = range.min, hi = std::max(range.max, range.min);
  if (lo <= 0) return false;
  // A hero outside the range reads the digits in the warning colour.
  int hero = rqCurHeroLv();
  int base = hero >= 1 && (hero < lo || hero > hi) ? 12 : 0;
  // Frames 1-10 are the digits 0-9, 11 the "~", 0 the "Lv" mark.
  const float ty = static_cast<float>(y + 55);
  gfx.drawPivot(kLevelDigits, base, x + 87, ty, 255);
  gfx.drawPivot(kLevelDigits, (lo / 10) % 10 + 1 + base, x + 110, ty, 255);
  gfx.drawPivot(kLevelDigits, lo % 10 + 1 + base, x + 120, ty, 255);
  gfx.drawPivot(kLevelDigits, base + 11, x + 130, ty, 255);
  gfx.drawPivot(kLevelDigits, (hi / 10) % 10 + 1 + base, x + 140, ty, 255);
  gfx.drawPivot(kLevelDigits, hi % 10 + 1 + base, x + 150, ty, 255);
  return true;
}

void drawRoomSlot(const json& room, int x, int y, int frame) {
  const std::string mode = jsonnum::str(room, "mode", "");
  const std::string state = jsonnum::str(room, "state", "WAITING");
  const std::string vmap = jsonnum::str(room, "vmap", "");
  const int64_t count = jsonnum::atWholeI64(room, "count", 0), cap = jsonnum::atWholeI64(room, "cap", 4);
  const bool full = count >= cap;
  // The slot's frame: plain, pressed or lit.
  gfx.drawPivot(kSlotSheet, frame, x, y, 255);
  // The mode's or map's banner.
  std::string banner = roomThemeBanner(mode, vmap, jsonnum::str(room, "sfam", ""), jsonnum::str(room, "ofam", ""),
                                       jsonnum::str(room, "omap", ""), jsonnum::str(room, "map", "village"));
  gfx.drawPivot(banner, 2, x + 12, y + 12, 255);
  // The VIP flame.
  if (jsonnum::flag(room, "svip", false) && gfx.sheet("V/Etc/FireSessionIcon"))
    gfx.drawPivot("V/Etc/FireSessionIcon", static_cast<int>((nowTicks() / 150) % 4), x + 83, y + 14, 255);
  // Open rooms read bright, full or running ones grey.
  int digitSet = full || state == "PLAYING" ? 0 : mode == "BOSS" ? 20 : 10;
  drawRoomNo(jsonnum::str(room, "code", ""), digitSet, x + 87, y + 23);
  gfx.text(jsonnum::str(room, "name", ""), x + 135, y + 21, 12, kWhite, true, 0, 128, true);
  // Adventure rooms show the heroes they suit instead of their state.
  if (rpgChannel && gfx.frames(kLevelDigits) >= 24) {
    drawRoomLevelRange(vmap, x, y);
  } else {
    int f = full ? 62 : state == "PLAYING" ? 61 : mode == "BOSS" ? 85 : 63;
    drawStateBadge(f, x, y);
  }
  if (jsonnum::flag(room, "locked", false)) gfx.drawPivot(kImg, 0, x + 176, y + 50, 255);
  // The phone icon of rooms for mobile players.
  if (jsonnum::flag(room, "mob", false)) drawPhone(x, y);
  // The play style: polite, free, or everyone on one team.
  int64_t way = jsonnum::atWholeI64(room, "way", 1);
  gfx.drawPivot(kImg, way == 0 ? 1 : way == 2 ? 22 : 2, x + 195, y + 50, 255);
  if (int icon = modeIcon(mode); icon >= 0) gfx.drawPivot(kImg, icon, x + 15, y + 53, 255);
  // The ladder match sizes the room accepts.
  int64_t lad = jsonnum::atWholeI64(room, "lad", 0);
  if (lad > 0) {
    std::string label = ladderLabel(static_cast<int>(std::min<int64_t>(lad, 255)),
                                    static_cast<int>(jsonnum::atWholeI64(room, "lmask", 0) & 0xFF));
    gfx.text(label, x + 30, y + 53, 11, {255, 230, 90, 255}, true, 1, 0, true);
  }
  // Players over capacity; a full room in red.
  gfx.text(std::to_string(count) + "/" + std::to_string(cap), x + 255, y + 54, 12,
           full ? Color{255, 120, 120, 255} : kWhite, true, 1, 0, true);
}

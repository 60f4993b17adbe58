// What the room shows of its map: the thumbnail and the lines "Người",
// "Cấp" and "Sao".
#include <algorithm>

#include "records/records.h"
#include "gfx/gfx.h"
#include "ui/ui.h"
#include "screens/maps/room_map.h"
#include "common/common.h"
#include "text_num.h"

namespace {

constexpr Color kLabelColour{216, 234, 255, 255};
constexpr Color kRandomColour{159, 196, 240, 255};
constexpr Color kBadgeColour{255, 225, 138, 255};

// The thumbnails are drawn for 148 x 128 boxes.
constexpr int kThumbW = 148, kThumbH = 128;

// Level and stars of an adventure map "id@d" from the tower's stage list.
void adventureInfo(const std::string& vmap, RoomMapInfo& out) {
  const json& rpg = jsonnum::at(towerInfo, "rpg");
  if (!rpg.is_array()) return;
  size_t at = vmap.find('@');
  std::string id = vmap.substr(0, at);
  // Any difficulty from 4 up gives the top star count: held there, the sum
  // below cannot overflow however many digits the server sent.
  const int d = std::clamp(textnum::atoI(std::string_view(vmap).substr(at + 1)), 0, 4);
  for (size_t i = 0; i < rpg.size(); ++i) {
    if (!jsonnum::at(rpg[i], "id").is_string() || jsonnum::str(rpg[i], "id") != id) continue;
    out.players.assign(1, '4');
    out.level = static_cast<int>(std::max<int64_t>(jsonnum::atI64(rpg[i], "level", 1), 1));
    out.stars = std::min(d + static_cast<int>(i) / 3, 4) + 1;
    return;
  }
}

// A player count as the catalogue sent it.
std::string countText(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number()) return std::to_string(jsonnum::numI64(v, 0));
  return v.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

RoomMapInfo roomMapInfo(const json& roomRec, const std::string& family) {
  const std::string mode = jsonnum::str(roomRec, "mode");
  const std::string vmap = jsonnum::str(roomRec, "vmap"), omap = jsonnum::str(roomRec, "omap"),
                    vrand = jsonnum::str(roomRec, "vrand");
  const bool random = !vrand.empty() || vmap.find('*') != std::string::npos;
  RoomMapInfo info;
  if (mode == "SEAL") {
    info.players = "8";
    info.key = vmap;
  } else if (mode == "BOSS") {
    if (!vmap.empty() && !random && vmap.find('@') == std::string::npos) {
      info.players = "4";
      info.key = vmap;
      info.levelTable = true;
    } else {
      if (!vrand.empty()) info.key = vrand + "Random";
      if (vmap.find('@') != std::string::npos) adventureInfo(vmap, info);
    }
  } else if (!family.empty() && family != "*" && !omap.empty()) {
    info.key = omap;
    if (const json* fam = omapFamOf(family)) {
      const json& maps = jsonnum::at(*fam, "maps");
      const json& np = jsonnum::at(*fam, "np");
      if (maps.is_array() && np.is_array())
        for (size_t i = 0; i < maps.size() && i < np.size(); ++i)
          if (maps[i].is_string() && maps[i].get_ref<const std::string&>() == omap) info.players = countText(np[i]);
    }
  }
  // The level and the stars are settled from their tables here, so the box only draws.
  if (info.level == 0 && info.levelTable) info.level = mapLevelOf(info.key);
  if (info.stars == 0 && !info.key.empty()) {
    auto it = mapStars.find(info.key);
    if (it != mapStars.end() && it->second > 0) info.stars = std::min(it->second, 5);
  }
  return info;
}

void drawOmapThumb(const std::string& family, const std::string& map, SDL_Rect box) {
  // A family without a map chosen shows its first map.
  std::string m = map;
  if (m.empty())
    if (const json* fam = omapFamOf(family)) {
      const json& maps = jsonnum::array(*fam, "maps");
      if (!maps.empty() && maps[0].is_string()) m = maps[0].get<std::string>();
    }
  gfx.fill(box, {6, 22, 52, 255});
  // The thumbnail, scaled to fit, when the pack has it.
  if (family != "*" && !m.empty()) {
    const std::string path = "omm/" + m + ".png";
    if (gfx.image(path, true)) {
      float s = std::min(box.w / float(kThumbW), box.h / float(kThumbH));
      int w = static_cast<int>(kThumbW * s), h = static_cast<int>(kThumbH * s);
      gfx.imageAt(path, box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h, 255);
    }
  }
  // A random pick shows a question mark instead.
  if (family == "*") {
    gfx.text("?", box.x + box.w / 2, box.y + box.h / 2 - box.h / 4, box.h / 2, kRandomColour, true, 1, 0, true);
    return;
  }
  // A family whose map is drawn at random has a small question mark in its corner.
  if (map.empty() && box.w >= 50) {
    gfx.round({box.x + box.w - 18, box.y + 2, 16, 16}, 5, {0, 0, 0, 170});
    gfx.text("?", box.x + box.w - 10, box.y + 2, 11, kBadgeColour, true, 1, 0, true);
  }
}

void drawRoomMapInfo(const json& roomRec, const std::string& family) {
  RoomMapInfo info = roomMapInfo(roomRec, family);
  // The three labels, then the player count.
  // A label may run up to its colon: cut at 36 px, the bold "Người" of this
  // client's font (37 px) would lose its last letter.
  const char* labels[3] = {"Người", "Cấp", "Sao"};
  for (int i = 0; i < 3; ++i) {
    gfx.text(labels[i], 647, 367 + 19 * i, 11, kLabelColour, true, 0, 684 - 647, true);
    gfx.text(":", 684, 367 + 19 * i, 11, kLabelColour, true, 0, 0, true);
  }
  gfx.text(info.players, 693, 367, 11, kWhite, true, 0, 0, true);
  // The level icon, or "??" when the level is unknown.
  if (info.level != 0)
    drawLevelIcon(info.level, 699, 402);
  else
    gfx.text("??", 693, 386, 11, kWhite, true, 0, 0, true);
  for (int j = 0; j < info.stars; ++j) gfx.drawPivot("V/Prepare/PRE_Img", 11, 690 + 16 * j, 405);
}

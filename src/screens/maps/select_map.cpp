// Dialog::SelectMap, the waiting room's map chooser. The list is rebuilt from the room
// and the catalogues every frame; only the visible rows are drawn.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "records/records.h"
#include "gfx/gfx.h"
#include "screens/maps/map_dialogs.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/maps/room_map.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "screens/maps/maps.h"

namespace {

// Each frame runs in a fixed order: the list is built, the scroll position clamped, the visible
// rows drawn and their presses applied, and only then is the selection looked up for the details
// panel and the OK button. The selection is a key, not an index, so it survives the rebuild and
// any group opening or closing. A press on a row changes only the selection, the expanded groups
// or the bookmarks. The room message goes out from the confirming step, which either sends it and
// closes the dialog or leaves the dialog open.
constexpr const char* kSelMapFrame = "V/Prepare/Dlg_PRE-SelMap_Renew";
constexpr const char* kStarSheet = "V/Prepare/PRE_Img";
constexpr const char* kLockSheet = "V/Etc/Lock_Small_Blue";
constexpr int kRows = 21;
// 21 rows of 14 pixels fill the 294 pixel area in which selMapDraw accepts the wheel, so these
// numbers change together.
constexpr int kRowH = 14;
constexpr Color kHeading{150, 205, 255, 255};
constexpr Color kPickGold{255, 214, 60, 255};
constexpr Color kGreyed{120, 140, 170, 255};
constexpr Color kLockInk{150, 160, 190, 255};
constexpr Color kHeaderInk{255, 236, 160, 255};
bool hasSheet(const char* name) {
  Sheet* s = gfx.sheet(name);
  // A sheet without frames counts as missing, so callers never draw from an empty one.
  return s && !s->frames.empty();
}

// Rows, headers and bookmarks act on the press.
void take() {
  uiSound(1);
  clickTaken = true;
  // drawRow tests leftPressed for each row, so clearing it keeps one press from acting twice in a
  // frame.
  in.leftPressed = false;
}

// Rows with these keys are drawn flush left like headers; other map rows are indented by 13
// pixels. drawRow and drawMapRow both ask here, which keeps icon and label together.
bool special(const MapChoice& c) {
  return c.key == "*" || c.key == "FAV" || c.key.find(":*") != std::string::npos;
}

std::string iconOf(const MapChoice& c) {
  if (!c.image.empty()) return c.image;
  // The map's own name comes before its family, so a banner for the single map wins over the
  // general one.
  const std::string keys[2] = {c.mapName, c.family};
  return themeSprite(keys, 2);
}

std::string twoDigits(int v) {
  // Pads to two digits: 7 gives "07", 120 stays "120". Sixteen bytes hold any 32-bit int with its
  // sign and terminator.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

// A map id becomes part of an image path only when it cannot leave the
// thumbnail folder.
bool pathSafeId(const std::string& id) {
  if (id.empty() || id.find("..") != std::string::npos) return false;
  // The cast matters where char is signed: the bytes of accented UTF-8 letters would be negative
  // there, compare below 0x20 and be refused.
  return std::none_of(id.begin(), id.end(), [](char c) {
    return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
}

// Gathers each bookmarked map of the catalogue together with its family, then sends one at random.
// A map listed by two families is gathered twice and so is twice as likely.
void sendFavouritePick() {
  const std::string mode = jsonnum::str(jsonnum::at(room, "room"), "mode");
  const bool gtxModes = mode == "SURV" || mode == "TBOMB" || mode == "HEDGE" || mode == "CAPT";
  std::vector<std::pair<std::string, std::string>> picks;
  // A catalogue that is not an array yields no picks and ends in the same notice as having no
  // bookmarks.
  if (omapsCat.is_array())
    for (const json& f : omapsCat) {
      const std::string id = jsonnum::str(f, "id");
      if (gtxModes && gtxMaps.count(id)) continue;
      for (const json& m : jsonnum::array(f, "maps"))
        if (m.is_string() && mapFavorites.count(m.get<std::string>())) picks.emplace_back(id, m.get<std::string>());
    }
  if (picks.empty()) {
    showNotice("Chưa có bản đồ yêu thích - bấm nốt nhạc ở cột Yêu thích để đánh dấu.");
    return;
  }
  // The modulo needs a non-empty list, which the return above ensures. With 3 picks, a random 7
  // takes index 1.
  const auto& p = picks[static_cast<size_t>(std::rand()) % picks.size()];
  net.send({{"t", "room_map"}, {"ofam", p.first}, {"omap", p.second}});
  closeDialog();
}

// The order of the tests matters: the favourites row has no request of its own, and a missing
// bonus key or a lock must stop the row before a message is made.
void confirm(const MapChoice& s) {
  if (s.key == "FAV") return sendFavouritePick();
  // Without a key the confirmation does nothing and the dialog stays open; a missing count reads
  // as 0.
  if (s.title == "Bonus" && !(towerInfo.is_object() && jsonnum::atI64(towerInfo, "bonusKeys", 0) > 0)) return;
  if (s.locked) {
    // Only the part of the description from "Chưa mở" onwards is shown, as it holds the reason. A
    // text without these words gets the general notice.
    const size_t at = s.description.find("Chưa mở");
    showNotice(at == std::string::npos ? std::string("Bản đồ này chưa mở.") : s.description.substr(at));
    return;
  }
  json msg = choiceRequest(s);
  msg["t"] = selMapMon ? "room_monsel" : "room_map";
  if (s.title == "Phiêu lưu" && msg.contains("vmap") && msg["vmap"].is_string()) {
    // vmapAskCheck compares later room updates with this ask and with the snapshot. The snapshot
    // must be taken while the room record still holds the old map, hence before the message is
    // sent.
    vmapAsked = msg["vmap"].get<std::string>();
    vmapAskAt = nowTicks();
    snapRoomVmap();
  }
  net.send(msg);
  closeDialog();
}

void drawHeadings(int x, int y) {
  if (selMapRpg) {
    gfx.text("Tên bản đồ", x + 239, y + 100, 11, kHeading, true, 0, 0, true);
    gfx.text("Độ khó", x + 355, y + 100, 11, kHeading, true, 0, 0, true);
    if (hasSheet("V/RPG/RPG_HideMapFavorite")) gfx.drawPivot("V/RPG/RPG_HideMapFavorite", 0, x + 24, y + 263);
    return;
  }
  gfx.text("Tên bản đồ", x + 240, y + 100, 11, kHeading, true, 1, 0, true);
  if (selMapMon)
    gfx.text("Cấp", x + 361, y + 101, 10, kHeading, false, 1, 0, true);
  else
    gfx.text("Số người", x + 351, y + 101, 9, kHeading, false, 1, 0, true);
  // This column and the level or player column before it use the same x offsets as the values in
  // drawMapRow, so heading and values move together.
  gfx.text("Mức độ", x + 398, y + 101, 10, kHeading, false, 1, 0, true);
  gfx.text("Yêu thích", x + 448, y + 100, 11, kHeading, true, 1, 0, true);
}

void drawLockMark(int lockX, int ry) {
  if (hasSheet(kLockSheet)) drawSpriteFit(kLockSheet, {lockX, ry, 13, 14}, 255);
}

// A map row of the normal and monster lists.
void drawMapRow(const MapChoice& c, int x, int ry, bool isSel, bool clicked) {
  const int indent = special(c) ? 0 : 13;
  const bool bold = c.key == "*" || c.key == "FAV";
  const Color ink = c.locked ? kGreyed : isSel ? kWhite : Color{200, 228, 255, 255};
  // The indent is also taken off the width, so the label's limit stays at x + 346, short of the
  // next column.
  gfx.text(c.label, x + 230 + indent, ry, 11, ink, bold, 0, 116 - indent, true);
  if (selMapMon) {
    gfx.text(std::to_string(std::max(c.level, 1)), x + 361, ry, 11, kWhite, true, 1);
    if (!c.mapName.empty()) {
      const std::string mark = mapRankMark(c.mapName);
      gfx.text(mark, x + 398, ry, 11, mark == "-" ? Color{150, 170, 200, 255} : kPickGold, true, 1);
    }
  } else {
    gfx.text(c.maxPlayers ? std::to_string(c.maxPlayers) : "??", x + 351, ry, 11, kPickGold, true, 1);
    if (!c.mapName.empty()) {
      if (c.stars > 0) {
        const int n = std::min(c.stars, 5);
        for (int k = 0; k < n; ++k) gfx.drawCell(kStarSheet, 11, x + 398 - 5 * c.stars + 10 * k, ry + 3, 0.65f);
      } else {
        gfx.text("??", x + 398, ry, 11, kPickGold, true, 1);
      }
    }
  }
  if (c.locked) {
    if (c.title == "Phiêu lưu" && hasSheet(kLockSheet)) {
      drawLockMark(x + 418, ry);
      gfx.text("chưa mở", x + 492, ry, 10, kLockInk, false, 2);
    } else {
      gfx.text("khoá", x + 490, ry, 10, kLockInk, false, 2);
    }
  }
  bool onMark = false;
  if (c.favourable) {
    // The bookmark lies inside the row's own hover area, so the press has to be told apart from a
    // selection. An unmarked map shows its icon only while the pointer is on it.
    onMark = mouseIn({x + 436, ry, 20, kRowH});
    const bool fav = mapFavorites.count(c.mapName) > 0;
    if (fav || onMark) gfx.drawPivot("V/Prepare/Dlg_PRE-Icon_BookMark_Renew", fav ? 0 : 1, x + 440, ry + 1);
  }
  if (!clicked) return;
  // The press is used up even on a locked row. Only an adventure row can be selected while locked,
  // which lets the player read its details and lets confirm say why it is closed.
  take();
  if (onMark)
    toggleMapFavorite(c.mapName);
  else if (!c.locked || c.title == "Phiêu lưu")
    selMapKey = c.key;
}

void drawAdventureRow(const MapChoice& c, int x, int ry, bool isSel, bool clicked) {
  const json& lv = jsonnum::at(jsonnum::at(towerInfo, "ul"), "rpgv");
  // A level that is not a number becomes 0, which the colours below treat as unknown.
  const int64_t level = lv.is_number() ? jsonnum::numI64(lv, 0) : 0;
  const int lo = c.recLevelLo, hi = c.recLevelHi;
  // Gold means the hero fits the range or that either is unknown. For a range of 10 to 20, a hero
  // of level 25 sees light grey (too easy) and one of level 5 sees red (too hard).
  Color ink{255, 216, 2, 255};
  if (c.locked)
    ink = kGreyed;
  else if (lo <= 0 || level <= 0)
    ink = {255, 216, 2, 255};
  else if (hi < level)
    ink = {196, 196, 196, 255};
  else if (lo > level)
    ink = {255, 60, 80, 255};
  gfx.text(c.label, x + 230, ry, 11, ink, isSel, 0, 141, true);
  gfx.text(c.difficultyName, x + 375, ry, 11, ink, isSel, 0, 52, true);
  if (c.locked) {
    drawLockMark(x + 430, ry);
    gfx.text("chưa mở", x + 492, ry, 10, kLockInk, false, 2);
  }
  if (!clicked) return;
  take();
  selMapKey = c.key;
}

void drawRow(const MapChoice& c, int x, int ry, bool isSel) {
  const bool hover = mouseIn({x + 195, ry, 300, kRowH});
  const bool clicked = hover && in.leftPressed;
  if (isSel)
    gfx.drawPivot("V/Prepare/Dlg_PRE-SelMapBar_Renew", 1, x + 195, ry);
  else if (hover)
    gfx.drawPivot("V/Prepare/Dlg_PRE-OverMapBar_Renew", 0, x + 195, ry);
  const int indent = c.header || selMapRpg || special(c) ? 0 : 13;
  const std::string icon = iconOf(c);
  if (!icon.empty()) gfx.drawPivot(icon, 1, x + 212 + indent, ry + 1);
  if (c.header) {
    gfx.drawPivot("V/Prepare/Dlg_PRE-SelMapListIcon", c.expanded ? 1 : 0, x + 198, ry + 2);
    gfx.text(c.label, x + 230, ry, 11, kHeaderInk, true, 0, 200, true);
    if (!clicked) return;
    take();
    // This frame's rows are already built, so the group opens or closes visibly on the next frame.
    if (c.expanded)
      selMapOpen.erase(c.key);
    else
      selMapOpen.insert(c.key);
    return;
  }
  if (selMapRpg)
    drawAdventureRow(c, x, ry, isSel, clicked);
  else
    drawMapRow(c, x, ry, isSel, clicked);
}

void drawDetails(const MapChoice& s, int x, int y) {
  const std::string icon = iconOf(s);
  const int w = std::min(gfx.textW(s.label, 11, true), 126);
  // Icon and label are centred as one block around x + 98, with 19 pixels for the icon. A 61 pixel
  // label makes a block of 80 and starts at x + 58.
  const int left = x + 98 - (w + 19) / 2;
  if (!icon.empty()) gfx.drawPivot(icon, 1, left, y + 69);
  gfx.text(s.label, left + 19, y + 67, 11, kHeaderInk, true, 0, 128, true);
  const SDL_Rect box{x + 26, y + 92, 148, 128};
  const std::string thumb = "omm/" + s.mapName + ".png";
  // The picture is chosen in order: the object map's thumbnail, an image named after the map, then
  // the enlarged banner. pathSafeId stands first in its condition so that an unfit name is never
  // looked up as an image.
  if (!selMapMon && !s.family.empty() && !s.mapName.empty())
    drawOmapThumb(s.family, s.mapName, box);
  else if (pathSafeId(s.mapName) && gfx.image(thumb, true))
    gfx.imageAt(thumb, box.x, box.y, box.w, box.h, 255);
  else if (!icon.empty())
    gfx.drawPivot(icon, 0, x + 58, y + 124);
  const Color label{200, 236, 255, 255};
  const char* names[4] = {"Số người", "Cấp độ", "Độ khó", "Thứ hạng"};
  for (int i = 0; i < 4; ++i) gfx.text(names[i], x + 30, y + 229 + 19 * i, 10, label, true, 0, 48, true);
  gfx.text(s.maxPlayers ? std::to_string(s.maxPlayers) : "??", x + 89, y + 229, 10, kWhite, true, 0, 86, true);
  std::string level = "01 ~ 99";
  if (selMapRpg)
    level = s.recLevelLo > 0 ? twoDigits(s.recLevelLo) + " ~ " + twoDigits(std::max(s.recLevelLo, s.recLevelHi)) : "";
  else if (selMapMon)
    level = twoDigits(std::max(s.level, 1));
  gfx.text(level, x + 89, y + 248, 10, kWhite, false, 0, 86, true);
  if (selMapRpg) {
    gfx.text(s.difficultyName, x + 89, y + 267, 10, kWhite, true, 0, 86, true);
  } else {
    for (int k = 0; k < std::min(s.stars, 5); ++k) gfx.drawPivot(kStarSheet, 11, x + 86 + 16 * k, y + 265);
  }
  const std::string rank = selMapMon && !s.mapName.empty() ? mapRankMark(s.mapName) : "-";
  gfx.text(rank, x + 89, y + 286, 10, kWhite, true, 0, 86, true);
  if (!s.description.empty()) drawWrappedText(s.description, x + 30, y + 308, 140, 10, {230, 245, 255, 255}, 14, 8);
}

}  // namespace

void snapRoomVmap() {
  // Both are cleared first, so a room record without these fields leaves nothing over from an
  // earlier ask.
  vmapBefore.clear();
  vmapAskRoom.clear();
  const json& r = jsonnum::at(room, "room");
  if (!r.is_object()) return;
  // contains has to come first: reading a missing key from a const json object with [] is
  // undefined.
  if (r.contains("vmap") && r["vmap"].is_string()) vmapBefore = r["vmap"].get<std::string>();
  if (r.contains("code") && r["code"].is_string()) vmapAskRoom = r["code"].get<std::string>();
}

// Names the create dialog's object map by its place in the family, counted from 1: the second map
// reads as the family name and "2". A map not found there reads as random, and an unknown family
// gives an empty label.
std::string omapChoiceLabel() {
  if (createOfam == "*") return "Bản đồ gốc ngẫu nhiên";
  const json* fam = omapFamOf(createOfam);
  if (!fam) return {};
  const std::string name = jsonnum::str(*fam, "name", createOfam);
  const json& maps = jsonnum::at(*fam, "maps");
  if (maps.is_array())
    for (size_t i = 0; i < maps.size(); ++i)
      if (maps[i].is_string() && maps[i].get_ref<const std::string&>() == createOmap)
        return name + " " + std::to_string(i + 1);
  return name + " · ngẫu nhiên";
}

void selMapDraw() {
  // The dialog is centred on its frame.
  int x = 400, y = 300;
  // Without the frame's sheet, the position stays at 400, 300 and the dialog still works.
  if (Sheet* s = gfx.sheet(kSelMapFrame); s && !s->frames.empty()) {
    const Frame& f = s->frames[0];
    x = (800 - (f.r - f.l)) / 2;
    y = (600 - (f.b - f.t)) / 2;
  }
  gfx.fill({0, 0, 800, 600}, {0, 8, 24, 140});
  gfx.drawPivot(kSelMapFrame, 0, x, y);
  // "Available" and "All" switch the list and send it back to the top.
  if (spriteButton("V/Prepare/Dlg_PRE-SelMapBt_ListAvailable", x + 223, y + 65, true, !selMapAll)) {
    selMapAll = false;
    selMapScroll = 0;
  }
  if (spriteButton("V/Prepare/Dlg_PRE-SelMapBt_ListAll", x + 363, y + 65, true, selMapAll)) {
    selMapAll = true;
    selMapScroll = 0;
  }
  // The rows, built anew each frame from what is known now.
  std::vector<MapChoice> list;
  buildMapChoices(list);
  const int count = static_cast<int>(list.size());
  drawHeadings(x, y);
  // The wheel scrolls the list while the pointer is over it.
  if (mouseIn({x + 193, y + 124, 304, 294})) selMapScroll -= 3 * in.wheel;
  // The scroll bar; the position is clamped before and after it moves.
  const int maxScroll = std::max(0, count - kRows);
  // Collapsing a group can shorten the list below the old position: 30 rows scrolled to 9 and cut
  // to 25 are pulled back to 4. The lower bound of 0 in maxScroll also keeps the clamp range valid
  // for short lists.
  selMapScroll = std::clamp(selMapScroll, 0, maxScroll);
  drawScrollbar(6, {x + 500, y + 124, 19, 16}, {x + 500, y + 411, 19, 16}, &selMapScroll, {x + 500, y + 140, 19, 271},
                maxScroll, kRows, nullptr, true, false);
  selMapScroll = std::clamp(selMapScroll, 0, maxScroll);
  // Once on opening, the list scrolls to the current map.
  if (selMapJump) {
    // Cleared even when the key is not found, so that later frames leave the player's scrolling
    // alone.
    selMapJump = false;
    for (int i = 0; i < count; ++i)
      if (list[i].key == selMapKey) {
        // Puts the row ten places down. Of 100 rows, row 30 scrolls to 20, row 5 to 0 and row 95
        // to 79, the last full page.
        selMapScroll = std::max(0, std::min(i - 10, count - kRows));
        break;
      }
  }
  // The rows, the current map's lit.
  int sel = -1;
  for (int i = 0; i < count; ++i)
    if (!list[i].header && list[i].key == selMapKey) sel = i;
  for (int r = 0; r < kRows && selMapScroll + r < count; ++r) {
    const int i = selMapScroll + r;
    drawRow(list[i], x, y + 124 + kRowH * r, i == sel);
  }
  // The row clicks may have changed the selection.
  sel = -1;
  for (int i = 0; i < count; ++i)
    if (!list[i].header && list[i].key == selMapKey) sel = i;
  // The selected key may have no row, for instance in a collapsed group; then there are no details
  // and OK is disabled.
  if (sel >= 0) drawDetails(list[sel], x, y);
  const bool ok = spriteButton("V/Etc/BtOk", x + 160, y + 447, sel >= 0);
  const bool cancel = spriteButton("V/Etc/BtCancel", x + 277, y + 447);
  if (sel >= 0 && (ok || in.enter)) {
    // The key is cleared before acting, so that nothing handled later in the frame sees it again.
    in.enter = false;
    confirm(list[sel]);
  } else if (cancel || in.escape) {
    in.escape = false;
    closeDialog();
  }
}

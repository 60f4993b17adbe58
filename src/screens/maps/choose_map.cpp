// Dialog::ChooseMap in its normal form: an object-map family, then one of its maps.
// The waiting room's pick goes to the server at once, the create dialog's
// pick back into its fields.
#include <algorithm>

#include "records/records.h"
#include "gfx/gfx.h"
#include "screens/maps/chooser_cells.h"
#include "screens/maps/map_dialogs.h"
#include "screens/maps/room_map.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"
#include "screens/maps/maps.h"

namespace {

using chooser::kNote;
using chooser::kPickedInk;

constexpr SDL_Rect kFamilyFrame{30, 40, 740, 520};
// Six columns by four rows; the cell positions in familyList use the same six, so change the two
// together.
constexpr int kFamPerPage = 24;
// Five columns by three rows, matching the steps of 5 in familyMaps.
constexpr int kMapsPerPage = 15;

// Goes back to the create dialog when the pick was meant for it, else closes. The family is
// forgotten so that the chooser starts at the family list next time.
void leaveFamilies() {
  switchDialog(pickForCreate ? Dialog::RoomCreate : Dialog::None);
  omapFamSel = -1;
}

// Draws the close button and also answers Escape. The key is cleared before leaving so that
// nothing later in the frame reacts to the same press.
bool closeFamilies(SDL_Rect r) {
  if (textButton(r, "ĐÓNG", 3, 14, true, true) || in.escape) {
    in.escape = false;
    leaveFamilies();
    return true;
  }
  return false;
}

// Both strings feed only the gold mark of the current cell. They come from wherever sendRoomMap
// would store the pick: the create dialog's fields, or the room as last reported.
void currentChoice(std::string& fam, std::string& map) {
  if (pickForCreate) {
    fam = createOfam;
    map = createOmap;
    return;
  }
  const json& r = jsonnum::at(room, "room");
  fam = jsonnum::str(r, "ofam");
  map = jsonnum::str(r, "omap");
}

// Tile 0 is the random pick "*" and tile t is catalogue entry t - 1, so there are n + 1 tiles. The
// page count is that number rounded up: 23 families fit on one page, while 24 give (24 + 24) / 24
// = 2.
void familyList(const std::string& curFam) {
  drawNoticeDialog(kFamilyFrame, "CHỌN BẢN ĐỒ GỐC");
  const int n = static_cast<int>(omapsCat.size());
  const int pages = (n + kFamPerPage) / kFamPerPage;
  omapFamPage = std::clamp(omapFamPage, 0, pages - 1);
  for (int k = 0; k < kFamPerPage; ++k) {
    const int t = omapFamPage * kFamPerPage + k;
    if (t > n) break;
    const SDL_Rect r{46 + 120 * (k % 6), 78 + 108 * (k / 6), 114, 102};
    const json* f = t > 0 ? &omapsCat[t - 1] : nullptr;
    const std::string id = f ? jsonnum::str(*f, "id") : "*";
    const bool picked = id == curFam;
    const bool clicked = chooser::cell(r, picked);
    drawOmapThumb(id, "", {r.x + 18, r.y + 7, 78, 67});
    const Color ink = picked ? kPickedInk : kWhite;
    if (!f) {
      gfx.text("Ngẫu nhiên", r.x + 57, r.y + 75, 11, ink, true, 1, 108, true);
      gfx.text("mọi địa hình", r.x + 57, r.y + 88, 9, kNote, false, 1, 0, true);
    } else {
      gfx.text(jsonnum::str(*f, "name", id), r.x + 57, r.y + 75, 11, ink, true, 1, 108, true);
      const json& maps = jsonnum::at(*f, "maps");
      if (maps.is_array())
        gfx.text(std::to_string(maps.size()) + " bản đồ", r.x + 57, r.y + 88, 9, kNote, false, 1, 0, true);
    }
    if (!clicked) continue;
    if (!f) {
      sendRoomMap("*", "");
      return;
    }
    // Only the selection changes here; chooseMapDraw shows the family's maps on its next call,
    // starting from their first page.
    omapFamSel = t - 1;
    omapMapPage = 0;
  }
  if (n >= kFamPerPage) drawPager(2, -1, 522, omapFamPage, pages, 5, true);
  if (textButton({420, 518, 160, 32}, "Địa hình tự tạo (cũ)", 3, 12, true, true)) {
    terrainView = true;
    terrainSel = -1;
    in.click = false;
    return;
  }
  closeFamilies({590, 518, 160, 32});
}

// Tile 0 sends the family with an empty map name, which stands for a random map of it. Map tiles
// are numbered from 1, so tile t reads maps[t - 1].
void familyMaps(const json& f, const std::string& curFam, const std::string& curMap) {
  const std::string id = jsonnum::str(f, "id");
  const std::string name = jsonnum::str(f, "name", id);
  drawNoticeDialog(kFamilyFrame, "CHỌN BẢN ĐỒ · " + name);
  const json& maps = jsonnum::at(f, "maps");
  const int tiles = maps.is_array() ? static_cast<int>(maps.size()) + 1 : 1;
  const int pages = (tiles + kMapsPerPage - 1) / kMapsPerPage;
  omapMapPage = std::clamp(omapMapPage, 0, pages - 1);
  for (int k = 0; k < kMapsPerPage; ++k) {
    const int t = omapMapPage * kMapsPerPage + k;
    if (t >= tiles) break;
    const SDL_Rect r{46 + 144 * (k % 5), 78 + 144 * (k / 5), 138, 138};
    std::string map;
    if (t > 0 && maps[t - 1].is_string()) map = maps[t - 1].get<std::string>();
    const bool picked = id == curFam && map == curMap;
    const bool clicked = chooser::cell(r, picked);
    const SDL_Rect box{r.x + 6, r.y + 6, 126, 108};
    std::string label;
    if (t == 0) {
      gfx.fill(box, {6, 22, 52, 255});
      gfx.text("?", r.x + 69, r.y + 26, 40, kNote, true, 1, 0, true);
      label = "Ngẫu nhiên";
    } else {
      drawOmapThumb(id, map, box);
      label = name + " " + std::to_string(t);
    }
    gfx.text(label, r.x + 69, r.y + 116, 12, picked ? kPickedInk : kWhite, true, 1, 130, true);
    if (clicked) {
      // Return at once: sendRoomMap changes the dialog and resets omapFamSel, so the remaining
      // tiles and buttons must not act in this frame.
      sendRoomMap(id, map);
      return;
    }
  }
  if (tiles >= 16) drawPager(2, -1, 522, omapMapPage, pages, 5, true);
  if (textButton({420, 518, 160, 32}, "< HỌ BẢN ĐỒ", 3, 13, true, true)) {
    omapFamSel = -1;
    in.click = false;
    return;
  }
  closeFamilies({590, 518, 160, 32});
}

}  // namespace

// Draws one frame and handles its input. Until the catalogue holds something, only a loading text
// and the close button appear, so the lists below may count on a non-empty array.
void chooseMapDraw() {
  sendOmaps();
  if (!omapsCat.is_array() || omapsCat.empty()) {
    drawNoticeDialog(kFamilyFrame, "CHỌN BẢN ĐỒ");
    gfx.text("Đang tải danh sách bản đồ…", 400, 280, 13, kPickedInk, true, 1, 0, true);
    closeFamilies({325, 518, 150, 32});
    return;
  }
  std::string fam, map;
  currentChoice(fam, map);
  // The index outlives a frame, so it is checked against the present catalogue before it is used;
  // one out of range falls back to the family list.
  if (omapFamSel < 0 || omapFamSel >= static_cast<int>(omapsCat.size())) omapFamSel = -1;
  if (omapFamSel < 0)
    familyList(fam);
  else
    familyMaps(omapsCat[omapFamSel], fam, map);
}

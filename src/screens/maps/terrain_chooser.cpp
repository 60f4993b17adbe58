// Dialog::ChooseMap while terrainView is set: the older terrain list and the block
// layouts of one terrain, for the waiting room's host or the create dialog.
#include <SDL2/SDL.h>

#include <algorithm>

#include "records/records.h"
#include "gfx/gfx.h"
#include "screens/maps/chooser_cells.h"
#include "screens/maps/map_dialogs.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

// Draws either the grid of terrains or, once terrainSel names one, the grid of its layouts. A pick
// fills the create dialog's fields when pickForCreate is set and otherwise goes to the server as a
// room message. The layouts come from mapsCat, which is requested on the first draw, so both grids
// must cope with an empty catalogue. Clicks are cleared as they are used, since the next view may
// have a control at the same place.
bool mapsAsked = false;

namespace {

using chooser::kNote;
using chooser::kPickedInk;

constexpr SDL_Rect kTerrainFrame{50, 52, 700, 496};
constexpr int kTerrainCols = 7;
constexpr int kLayoutCols = 5;
// Three rows of five. The random choice takes the first cell, which leaves room for 14 layouts.
constexpr int kMaxCells = 15;
constexpr int kGridW = 15, kGridH = 13;

void leave() {
  switchDialog(pickForCreate ? Dialog::RoomCreate : Dialog::None);
  // Resetting the terrain makes the next opening start from the terrain list.
  terrainSel = -1;
}

bool closeAsked(SDL_Rect r) {
  if (!textButton(r, "ĐÓNG", 3, 14, true, true) && !in.escape) return false;
  in.escape = false;
  leave();
  return true;
}

int currentTerrain() {
  if (pickForCreate) return createTerrain;
  return villageIndex(jsonnum::str(jsonnum::at(room, "room"), "map", "village"));
}

int currentLayout() {
  if (pickForCreate) return createLayout;
  if (!room.is_object()) return -1;
  // -1 stands for a random layout, here and in the message that layoutList sends.
  return jsonnum::atI(jsonnum::at(room, "room"), "layout", -1);
}

const json& layoutsOf(int t) {
  // Static, because the function returns a reference that must outlive the call.
  static const json none = json::array();
  const json& v = jsonnum::at(mapsCat, VILLAGES[t][0]);
  return v.is_array() ? v : none;
}

void terrainList() {
  drawNoticeDialog(kTerrainFrame, "CHỌN ĐỊA HÌNH");
  const int c = currentTerrain();
  for (int i = 0; i < kVillageCount; ++i) {
    // Index 8 lands in column 1 of row 1, at 160, 174.
    const int x = 64 + 96 * (i % kTerrainCols), y = 92 + 82 * (i / kTerrainCols);
    const bool clicked = chooser::cell({x, y, 90, 78}, i == c);
    {
      const SDL_Rect clip{x + 15, y + 6, 60, 40};
      // The inner block ends the clip before the texts are drawn, as they lie below the 60 by 40
      // preview and would be cut off.
      SavedRenderState saved(gfx.renderer);
      saved.replaceClip(clip);
      const int cx = clip.x, cy = clip.y;
      for (int k = 0; k < 6; ++k)
        gfx.drawSprite(VILLAGES[i][1], 0, cx + 10 + 20 * (k % 3), cy + 20 + 20 * (k / 3), 0.5f, 20, 20);
      gfx.drawSprite(VILLAGES[i][2], 0, cx + 30, cy + 20, 0.5f, 20, 28);
      gfx.drawSprite(VILLAGES[i][3], 0, cx + 50, cy + 40, 0.5f, 20, 26);
    }
    gfx.text(terrainNames[i], x + 45, y + 47, 11, i == c ? kPickedInk : kWhite, true, 1, 84);
    const size_t n = layoutsOf(i).size();
    if (n > 0) gfx.text(std::to_string(n) + " bản đồ", x + 45, y + 61, 9, kNote, false, 1);
    if (clicked) terrainSel = i;
  }
  if (textButton({240, 506, 150, 32}, "< BẢN ĐỒ GỐC", 3, 13, true, true)) {
    terrainView = false;
    in.click = false;
    return;
  }
  closeAsked({410, 506, 150, 32});
}

void drawLayout(const json& layout, int t, int col, int row) {
  const int gx = 75 + 134 * col, gy = 98 + 136 * row;
  gfx.fill({gx, gy, 111, 96}, {70, 130, 70, 255});
  // An entry that is not a string shows only the plain ground.
  if (!layout.is_string()) return;
  const std::string& s = layout.get_ref<const std::string&>();
  for (int r = 0; r < kGridH; ++r)
    for (int c = 0; c < kGridW; ++c) {
      // The string holds the 13 rows of 15 blocks one after another, so row 2, column 3 is
      // character 33. Blocks past the end of a short string are left out.
      const size_t at = static_cast<size_t>(r * kGridW + c);
      if (at < s.size() && s[at] == '1')
        gfx.drawSprite(VILLAGES[t][2], 0, (75.5f + 134 * col) + 7.4f * c + 3.7f, gy + 7.4f * (r + 1), 0.185f, 7.4f,
                       9.62f);
    }
}

void layoutList(int t) {
  drawNoticeDialog(kTerrainFrame, std::string("CHỌN BẢN ĐỒ · ") + terrainNames[t]);
  const json& layouts = layoutsOf(t);
  const int k = currentLayout();
  if (layouts.empty()) gfx.text("Đang tải danh sách bản đồ…", 400, 280, 13, kPickedInk, true, 1);
  // The extra cell is the random one, so it can be picked even while the layouts are still
  // loading.
  const int m = std::min(static_cast<int>(layouts.size()) + 1, kMaxCells);
  for (int j = 0; j < m; ++j) {
    const int col = j % kLayoutCols, row = j / kLayoutCols;
    // Cells are one ahead of layouts: layout 2 lights cell 3, and a negative layout lights cell 0.
    const bool picked = (k < 0 && j == 0) || (j >= 1 && j == k + 1);
    const bool clicked = chooser::cell({68 + 134 * col, 92 + 136 * row, 126, 128}, picked);
    const Color ink = picked ? kPickedInk : kWhite;
    if (j == 0) {
      gfx.text("?", 131, 114, 40, kNote, true, 1);
      gfx.text("Ngẫu nhiên", 131, 194, 12, ink, true, 1);
    } else {
      drawLayout(layouts[j - 1], t, col, row);
      gfx.text(std::string(terrainNames[t]) + " " + std::to_string(j), 131 + 134 * col, 196 + 136 * row, 12, ink,
               true, 1, 118);
    }
    if (!clicked) continue;
    if (pickForCreate) {
      createTerrain = t;
      createLayout = j - 1;
      // Drops an object-map family chosen earlier, so that the terrain is what remains picked.
      createOfam.clear();
      openDialog(Dialog::RoomCreate);
    } else {
      net.send({{"t", "room_map"}, {"map", VILLAGES[t][0]}, {"layout", j - 1}});
      closeDialog();
    }
    terrainSel = -1;
    return;
  }
  if (textButton({250, 506, 140, 32}, "< ĐỊA HÌNH", 3, 13, true, true)) {
    terrainSel = -1;
    in.click = false;
    return;
  }
  closeAsked({410, 506, 140, 32});
}

}  // namespace

// Paints the cell's background, so callers draw their content after it. A click is reported once
// and used up, and the picked colour wins over the hover colour.
bool chooser::cell(SDL_Rect r, bool picked) {
  const bool over = mouseIn(r);
  gfx.round(r, 8, picked ? Color{255, 214, 107, 255} : over ? Color{110, 190, 255, 255} : Color{24, 72, 148, 255});
  gfx.round({r.x + 3, r.y + 3, r.w - 6, r.h - 6}, 6, {12, 40, 92, 255});
  if (!over || !in.click) return false;
  uiSound(1);
  clickTaken = true;
  in.click = false;
  return true;
}

void terrainChooserDraw() {
  // The catalogue starts out as an empty object, so an empty one counts as
  // missing too; the flag and the empty object keep the request from going
  // out every frame until the reply.
  if (!mapsCat.is_object() || (mapsCat.empty() && !mapsAsked)) {
    net.send({{"t", "maps"}});
    mapsCat = json::object();
    mapsAsked = true;
  }
  // terrainSel indexes VILLAGES and terrainNames, so a value past the end falls back to the list.
  if (terrainSel >= kVillageCount) terrainSel = -1;
  if (terrainSel < 0)
    terrainList();
  else
    layoutList(terrainSel);
}

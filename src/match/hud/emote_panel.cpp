// The emote panel "BIỂU CẢM" of the room and the match, and the sending of
// one emote with its refusals.
#include <algorithm>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/scene/scene.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "match/hud/hud.h"
#include "match/state/state.h"

uint32_t emotePanelSeen = 0;
SDL_Rect emotePanelRect{0, 0, 0, 0};

namespace {

// Eight cells of 44 px plus a 6 px margin on both sides.
constexpr int kPanelW = 364;
constexpr int kCell = 44;
constexpr int kPerRow = 8;
constexpr int kMaxRows = 4;
constexpr uint32_t kIdleCloseMs = 4000;
constexpr Color kTitle{255, 225, 138, 255};
// Keeps the profile's order and skips entries that are not strings; a missing or non-array list
// gives an empty result.
std::vector<std::string> ownedEmotes() {
  std::vector<std::string> out;
  const json& list = jsonnum::at(PROF, "emotes");
  if (list.is_array())
    for (const json& e : list)
      if (e.is_string()) out.push_back(e.get<std::string>());
  return out;
}


// In a match: the mouse over the panel keeps it; a click elsewhere or
// 4 s without movement over it closes it. True when it closed.
bool matchCloses(const SDL_Rect& r) {
  if (scene != Scene::Match) return false;
  if (mouseIn(r)) {
    // The signed difference keeps the comparison right when the tick counter wraps, and the time
    // only moves forward. A mouse resting on the panel does not extend it; only movement does.
    if (static_cast<int32_t>(lastMouseMoveAt - emotePanelSeen) > 0) emotePanelSeen = lastMouseMoveAt;
  } else if (in.click && !clickTaken) {
    emoteBar = false;
    // Marks the click as used, so later code that checks clickTaken leaves it alone.
    clickTaken = true;
    return true;
  }
  if (nowTicks() - emotePanelSeen >= kIdleCloseMs) {
    emoteBar = false;
    return true;
  }
  return false;
}

void drawCell(int i, const std::string& code, int x, int y, const std::string& cid) {
  // Cells fill row by row, 40 px wide on a 44 px pitch: index 10 is column 2 of row 1, at x + 94,
  // y + 68.
  const SDL_Rect cell{x + 6 + kCell * (i % kPerRow), y + 24 + kCell * (i / kPerRow), 40, 40};
  // This changes only the look and the hint; a click on a dimmed cell still goes to sendEmote.
  const bool can = hasEmotion(cid, code);
  const bool hover = mouseIn(cell);
  gfx.round(cell, 6, hover && can ? Color{110, 190, 255, 255} : Color{20, 70, 140, 255});
  drawSpriteFit("Emotion/icon_" + code, {cell.x + 3, cell.y + 3, 34, 34}, can ? 255 : 80);
  if (hover && !can) gfx.text("Nhân vật này không diễn được", x + 338, y + 5, 10, {255, 220, 120, 255}, true, 2, 0, true);
  if (hover && in.click && !overlayOpen) {
    uiSound(1);
    clickTaken = true;
    sendEmote(code);
    // Clearing emoteBar also ends the loop in drawEmotePanel, so one click sends at most one
    // emote.
    emoteBar = false;
  }
}

}  // namespace

void drawEmotePanel(int x, int y) {
  const std::vector<std::string> emotes = ownedEmotes();
  const int n = static_cast<int>(emotes.size());
  // Rounds up to whole rows: 17 emotes give 3. None still gives 1, which leaves room for the
  // message, and 40 are held to 4 rows.
  const int rows = std::clamp((n + kPerRow - 1) / kPerRow, 1, kMaxRows);
  const SDL_Rect r{x, y, kPanelW, rows * kCell + 32};
  // Stored before the closing test, so the rectangle is current even on the frame that closes the
  // panel.
  emotePanelRect = r;
  if (matchCloses(r)) return;
  gfx.round(r, 8, {120, 190, 255, 255});
  gfx.round({x + 1, y + 1, r.w - 2, r.h - 2}, 7, {8, 34, 84, 240});
  gfx.text(n > 0 ? "BIỂU CẢM · bấm để diễn" : "BIỂU CẢM", x + 8, y + 5, 11, kTitle, true, 0, 0, true);
  if (textButton({x + 342, y + 4, 18, 16}, "x", 0, 11, true, false)) {
    emoteBar = false;
    return;
  }
  if (n == 0) {
    gfx.text(loggedIn ? "Chưa có biểu cảm — mua ở Cửa hàng > NHÂN VẬT > Biểu cảm." : "Đăng nhập để dùng biểu cảm.",
             x + 8, y + 26, 11, {255, 255, 255, 255}, false, 0, 348, true);
    return;
  }
  const std::string cid = ownCharId();
  // Emotes past the 32nd are not drawn.
  for (int i = 0; i < n && i < kPerRow * kMaxRows && emoteBar; ++i) drawCell(i, emotes[static_cast<size_t>(i)], x, y, cid);
}


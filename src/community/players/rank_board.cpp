// The rankings board (Panel::Rankings): the download hand-over, the frame, the tabs,
// the scrolling and the scrollbar. The rows live in rank_board_rows.cpp.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>

#include "community/players/players.h"
#include "community/players/rank_board_parts.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "json_num.h"

RankBoard rankBoard;

namespace rankui {
uint32_t nameSeed(const std::string& name) {
  uint32_t h = 2166136261u;
  for (const unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

namespace {

const Color kBoardGold{255, 225, 138, 255}, kBoardPale{159, 196, 240, 255}, kBoardRim{120, 180, 240, 255};

void closeBoard() {
  closePanel();
  in.escape = false;
  in.click = false;
  rankBoard.thumbDrag = false;
  rankBoard.listArmed = false;
  rankBoard.dragging = false;
}

void drawFrame(int X, int T) {
  // The rim is opaque, so of the shadow only what lies beside and below
  // it and in its rounded corners can be seen: it is drawn there alone. The
  // inner panel lies wholly on the rim, so its blend is one colour, filled
  // straight. Both spare the software renderer blending some 300,000 pixels.
  {
    SavedRenderState keep(gfx.renderer);
    const SDL_Rect shadowSeen[3] = {{X + 100, T, 10, 10}, {X + 690, T, 12, 526}, {X + 100, T + 526, 602, 14}};
    for (const SDL_Rect& part : shadowSeen) {
      SDL_Rect r = part;
      if (keep.clipped() && !SDL_IntersectRect(&part, &keep.clip(), &r)) continue;
      keep.clipTo(part);
      gfx.round({X + 102, T + 4, 600, 536}, 10, {0, 0, 0, 100});
    }
  }
  gfx.round({X + 100, T, 600, 536}, 10, kBoardRim);
  gfx.round({X + 102, T + 2, 596, 532}, 9, Gfx::blendedOver({10, 40, 90, 252}, kBoardRim));
  gfx.round({X + 102, T + 2, 596, 34}, 9, {24, 70, 150, 255});
  gfx.fill({X + 102, T + 30, 596, 6}, {24, 70, 150, 255});
  gfx.fill({X + 102, T + 36, 596, 1}, {120, 180, 240, 120});
  // The title, with the medal beside it.
  const std::string title = "BẢNG XẾP HẠNG";
  gfx.text(title, X + 400, T + 9, 16, kBoardGold, true, 1, 440, true, TextFit::Keep);
  if (SDL_Texture* m = embeddedTexture("m1")) {
    int w = 0, h = 0;
    SDL_QueryTexture(m, nullptr, nullptr, &w, &h);
    const int tw = gfx.textW(title, 16, true);
    const SDL_Rect left{X + 392 - w - tw / 2, T + 19 - h / 2, w, h}, right{X + 408 + tw / 2, T + 19 - h / 2, w, h};
    gfx.copy(m, nullptr, left);
    gfx.copy(m, nullptr, right);
  }
}

// True when the board closed.
bool closeBox(int X, int T) {
  const SDL_Rect box{X + 666, T + 7, 24, 22};
  const bool over = mouseIn(box);
  gfx.round(box, 6, over ? Color{220, 70, 60, 255} : Color{10, 40, 90, 255});
  gfx.rect(box, {120, 180, 240, 200});
  gfx.text("X", X + 678, T + 10, 13, {255, 255, 255, 255}, true, 1);
  if (over) hoverRect = box;
  if (over && in.click) {
    uiSound(1);
    clickTaken = true;
    closeBoard();
    return true;
  }
  if (in.escape) {
    closeBoard();
    return true;
  }
  return false;
}

// A drag of the board, its list or its thumb cut short stops where it is.
void cutBoardDrags() {
  rankBoard.dragging = false;
  rankBoard.thumbDrag = false;
  rankBoard.listArmed = false;
  rankBoard.listDragging = false;
}

// The new offset shows from the next frame on.
void panelDrag(int X, int T) {
  if (in.leftPressed && mouseIn({X + 102, T + 2, 560, 34})) {
    rankBoard.dragging = true;
    dragHold(&rankBoard, cutBoardDrags);
    rankBoard.grab[0] = in.x - rankBoard.dx;
    rankBoard.grab[1] = in.y - rankBoard.dy;
    in.leftPressed = false;
  }
  if (!rankBoard.dragging) return;
  if (!in.leftHeld) {
    rankBoard.dragging = false;
    return;
  }
  rankBoard.dx = std::clamp(in.x - rankBoard.grab[0], -100, 100);
  rankBoard.dy = std::clamp(in.y - rankBoard.grab[1], -20, 32);
}

// The two tabs: ladder and level.
void boardTabs(int X, int T) {
  static const char* const kLabels[2] = {"SIÊU CẤP", "CẤP ĐỘ"};
  for (int t = 0; t < 2; ++t) {
    const SDL_Rect r{X + 116 + 128 * t, T + 44, 122, 25};
    const bool sel = rankBoard.tab == t;
    const bool over = mouseIn(r);
    drawNineSlice(sel ? "tabon" : "taboff", r);
    if (!sel && over) {
      for (const SDL_Rect& glow : {SDL_Rect{r.x + 2, r.y, 118, 25}, SDL_Rect{r.x, r.y + 2, 2, 21},
                                   SDL_Rect{r.x + 120, r.y + 2, 2, 21}})
        gfx.fillAdded(glow, {30, 40, 60, 255});
    }
    const Color ink = sel ? Color{78, 40, 0, 255} : over ? kBoardGold : kBoardPale;
    gfx.text(kLabels[t], r.x + 61, T + 49, 13, ink, true, 1, 112, !sel);
    if (!over) continue;
    hoverRect = r;
    if (in.click) {
      uiSound(1);
      clickTaken = true;
      in.click = false;
      rankBoard.tab = t;
    }
  }
}

std::string seasonTitle() {
  std::string s = "Mùa " + jsonnum::str(jsonnum::at(rankBoard.data, "sc"), "label", "");
  if (s == "Mùa ") return "Siêu cấp mùa này";
  if (s.rfind("Mùa Mùa ", 0) == 0) s.erase(0, std::string("Mùa ").size());
  return s;
}

// The table's title and when it was made, then the column headings.
void drawHeadings(int X, int T) {
  const bool season = rankBoard.tab == 0;
  gfx.text(season ? seasonTitle() : "Xếp theo cấp rồi tới EXP", X + 682, T + 44, 11, kBoardGold, true, 2, 300, true);
  const json& at = jsonnum::at(rankBoard.data, "at");
  std::string line;
  if (at.is_number() && at.get<double>() > 0) {
    const time_t secs = static_cast<time_t>(jsonnum::numI64(at, 0) / 1000);
    std::tm tm{};
    localtime_r(&secs, &tm);
    char buf[96];
    std::snprintf(buf, sizeof buf, "Cập nhật %02d:%02d %02d/%02d · 10 phút/lần", tm.tm_hour, tm.tm_min, tm.tm_mday,
                  tm.tm_mon + 1);
    line = buf;
  } else if (rankBoard.loading) {
    line = "Đang tải…";
  }
  if (!line.empty()) gfx.text(line, X + 682, T + 59, 10, kBoardPale, false, 2, 300, true);
  gfx.fill({X + 114, T + 75, 560, 20}, {6, 26, 62, 255});
  const int y = T + 78;
  gfx.text("Hạng", X + 134, y, 11, kBoardPale, true, 1, 0, true);
  gfx.text("Người chơi", X + 208, y, 11, kBoardPale, true, 0, 0, true);
  gfx.text("Huy hiệu", X + 405, y, 11, kBoardPale, true, 1, 0, true);
  gfx.text(season ? "Điểm SC" : "Cấp", X + 506, y, 11, kBoardPale, true, 1, 0, true);
  gfx.text(season ? "Thắng / Thua" : "EXP", X + 588, y, 11, kBoardPale, true, 1, 0, true);
}

// The wheel moves a target; the list glides after it.
void scrollList(BoardFrame& f, float step) {
  const int t = rankBoard.tab;
  float& target = rankBoard.target[t];
  float& shown = rankBoard.scroll[t];
  const bool inView = mouseIn({f.X + 114, f.T + 100, 560, kViewH});
  if (in.wheel != 0 && inView) {
    target += in.wheel * kRowPitch * -1.5f;
    in.wheel = 0;
  }
  if (in.leftPressed && inView) {
    rankBoard.listArmed = true;
    rankBoard.listDragging = false;
    rankBoard.listGrabY = in.y;
    rankBoard.listGrabScroll = target;
    dragHold(&rankBoard, cutBoardDrags);
  }
  if (rankBoard.listArmed) {
    const int d = in.y - rankBoard.listGrabY;
    // A hand that shakes a little still clicks the row.
    if (std::abs(d) >= 7) rankBoard.listDragging = true;
    if (rankBoard.listDragging) target = rankBoard.listGrabScroll - d;
    if (!in.leftHeld) rankBoard.listArmed = false;
  }
  target = std::clamp(target, 0.0f, f.maxScroll);
  shown += std::min(1.0f, step) * (target - shown);
  if (std::fabs(target - shown) < 0.5f) shown = target;
  f.v = shown;
  f.rowClick = in.click && !rankBoard.listDragging;
}

// An empty table shows its picture.
void drawEmpty(int X, int T) {
  SDL_Texture* pic = embeddedTexture("empty");
  int w = 0, h = 0;
  if (pic) {
    SDL_QueryTexture(pic, nullptr, nullptr, &w, &h);
    const SDL_Rect dst{X + 394 - w / 2, T + 190, w, h};
    gfx.copy(pic, nullptr, dst);
  }
  const char* text = rankBoard.loading            ? "Đang tải bảng xếp hạng…"
                     : rankBoard.failed           ? "Không tải được bảng xếp hạng — thử lại sau."
                     : rankBoard.data.is_object() ? "Chưa có ai trên bảng này."
                                                  : "Đang tải bảng xếp hạng…";
  gfx.text(text, X + 394, T + 200 + h, 12, kBoardPale, true, 1, 540, true);
}

// Shades where rows run on past the view.
void drawShades(const BoardFrame& f) {
  static const uint8_t kAlpha[8] = {160, 140, 120, 100, 80, 60, 40, 20};
  for (int i = 0; i < 8; ++i) {
    if (f.v > 1) gfx.fill({f.X + 114, f.T + 100 + i, 560, 1}, {10, 40, 90, kAlpha[i]});
    if (f.v < f.maxScroll - 1) gfx.fill({f.X + 114, f.T + 459 - i, 560, 1}, {10, 40, 90, kAlpha[i]});
  }
}

// The scroll bar, and dragging its thumb.
void scrollbar(BoardFrame& f) {
  const int X = f.X, T = f.T, t = rankBoard.tab;
  gfx.round({X + 678, T + 100, 7, kViewH}, 3, {6, 26, 62, 255});
  if (f.maxScroll <= 0) return;
  const int h = std::max(24, static_cast<int>(129600 / (f.maxScroll + kViewH)));
  const int top = T + 100 + static_cast<int>(f.v / f.maxScroll * (kViewH - h));
  const bool onBar = mouseIn({X + 674, T + 100, 15, kViewH});
  if (in.leftPressed && onBar) {
    if (in.y >= top && in.y < top + h) {
      rankBoard.thumbDrag = true;
      dragHold(&rankBoard, cutBoardDrags);
      rankBoard.thumbGrab = in.y - top;
    } else {
      rankBoard.target[t] += in.y < top ? -316.0f : 316.0f;
      rankBoard.target[t] = std::clamp(rankBoard.target[t], 0.0f, f.maxScroll);
    }
    in.leftPressed = false;
    rankBoard.listArmed = false;
  }
  if (rankBoard.thumbDrag) {
    if (!in.leftHeld) {
      rankBoard.thumbDrag = false;
    } else {
      const float span = h < 359 ? static_cast<float>(kViewH - h) : 1.0f;
      const float value =
          std::clamp((in.y - rankBoard.thumbGrab - T - 100) / span * f.maxScroll, 0.0f, f.maxScroll);
      rankBoard.target[t] = value;
      rankBoard.scroll[t] = value;
    }
  }
  const bool lit = onBar || rankBoard.thumbDrag;
  gfx.round({X + 678, top, 7, h}, 3, lit ? kBoardGold : kBoardRim);
}

}  // namespace

}  // namespace rankui

void rankDraw() {
  using namespace rankui;
  BoardFrame f;
  f.now = nowTicks();
  // Drawn, the board keeps a drag of its frame, list or thumb; closed from
  // outside it loses it at the frame's end.
  dragDrawn(&rankBoard);
  // Without a document the game server's own top list stands in.
  if (bxJob && bxhTake()) ladderTopReq();
  // The glide's step follows the frame time; the dim fades in on opening.
  const float step =
      rankBoard.frameTicks == 0 ? 0.224f : 14.0f * std::min(0.1f, (f.now - rankBoard.frameTicks) / 1000.0f);
  rankBoard.frameTicks = f.now;
  const float a = std::min(1.0f, (f.now - rankBoard.openedAt) / 180.0f);
  gfx.fill({0, 0, 800, 600}, {0, 8, 24, static_cast<uint8_t>(150 * a)});
  const int slide = static_cast<int>((1 - a) * (1 - a) * 24);
  f.X = rankBoard.dx;
  f.T = rankBoard.dy + 22 + slide;
  // The frame, its close box and dragging it.
  drawFrame(f.X, f.T);
  if (closeBox(f.X, f.T)) return;
  panelDrag(f.X, f.T);
  // Tabs, headings and the rows of the chosen table.
  boardTabs(f.X, f.T);
  drawHeadings(f.X, f.T);
  const std::vector<RankRow>& rows = rankRowsCached(rankBoard.tab);
  const int n = static_cast<int>(rows.size());
  f.maxScroll = static_cast<float>(std::max(0, n * kRowPitch - kViewH + 4));
  scrollList(f, step);
  // The rows, clipped to the view.
  const SDL_Rect view{f.X + 114, f.T + 100, 560, kViewH};
  bool opened = false;
  {
    SavedRenderState keep(gfx.renderer);
    keep.replaceClip(view);
    if (n == 0) drawEmpty(f.X, f.T);
    opened = drawRows(f, rows);
  }
  if (opened) return;
  // Shades, scroll bar, the player's own row and the footnote.
  drawShades(f);
  scrollbar(f);
  drawOwnStrip(f, rows);
  std::string foot = "Bấm 1 dòng để xem trang người chơi · không hiện nick quản trị, nick máy, nick bị khoá/xoá";
  if (rankBoard.tab == 0) foot += ", nick đang cấm SC";
  gfx.text(foot, f.X + 400, f.T + 519, 10, {150, 185, 230, 255}, false, 1, 570, true);
  // Nothing under the panel may take the click.
  if (f.rowClick && in.click && mouseIn({f.X + 100, f.T, 600, 536})) in.click = false;
}

// The ladder page's right-hand views (the season's top list, the player's
// results) and the season page with the ended seasons.
#include <algorithm>
#include <string>

#include "community/ladder/ladder.h"
#include "community/ladder/ladder_page_parts.h"
#include "community/players/players.h"
#include "community/state/state.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace ladpage {

namespace {

const Color kViewWhite{255, 255, 255, 255}, kViewGold{255, 225, 138, 255}, kViewPale{159, 196, 240, 255},
    kViewCyan{198, 247, 255, 255};

// i is the row's place on the page, 0 to 6, not the rank. Rows stand 21 pixels apart, so row 2 has
// its background at y 363.
void topRow(const json& e, int i) {
  const int y = 324 + 21 * i;
  const std::string name = jsonnum::str(e, "name", "");
  // The player's own row is recognised by name alone, and its colour goes before the alternating
  // stripes.
  const bool own = name == myName;
  const Color back = own ? Color{20, 110, 210, 255} : i % 2 ? Color{0, 40, 110, 255} : Color{8, 62, 150, 255};
  gfx.round({426, 321 + 21 * i, 320, 19}, 4, back);
  const int64_t rk = num(e, "rk", 0);
  gfx.text(std::to_string(rk), 440, y, 12, rk < 4 ? kViewGold : kViewWhite, true, 1);
  drawLadderBadge(static_cast<int>(num(e, "g", 101)), false, 462, static_cast<float>(322 + 21 * i));
  gfx.text(name, 488, y, 12, own ? Color{255, 240, 120, 255} : kViewWhite, true, 0, 128, true);
  gfx.text(std::to_string(num(e, "wp", 0)), 622, y, 12, kViewWhite, true);
  gfx.text(std::to_string(num(e, "w", 0)) + " / " + std::to_string(num(e, "l", 0)), 672, y, 12, kViewWhite, false);
}

// A value narrower than its cell keeps size 12, else drops to 11 and is cut.
void fitted(const std::string& v, int x, int rowTop, int limit, int align) {
  // The width is measured at the larger size, and that result decides size, indent and cut
  // together.
  const bool fits = gfx.textW(v, 12, true) < limit;
  const int size = fits ? 12 : 11;
  // Centres a line about 1.33 times the font size high in a 21 pixel row: size 12 is 16 high and
  // starts 2 pixels down, size 11 is 15 high and starts 3 down.
  const int top = rowTop + (21 - static_cast<int>(1.33 * size + 0.5)) / 2;
  // Only a left-aligned value that fits is indented; a wider one starts at the cell's edge to use
  // all the room.
  const int left = align == 0 && fits ? x + 3 : x;
  // A value that fits is narrower than limit, so a maximum of limit - 1 never cuts it.
  gfx.text(v, left, top, size, kViewWhite, true, align, fits ? limit - 1 : limit + 4, true, TextFit::Keep);
}

// x is the centre of the text, not its left edge. The default width suits the left column, and the
// right one passes a smaller width.
void label(const std::string& t, int x, int y, int maxW = 78) { gfx.text(t, x, y, 11, kViewWhite, true, 1, maxW, true); }

// A heading strip; its heading stands `lift` pixels above the strip's top.
void strip(int x, int y, int w, const std::string& t, int lift = 1) {
  gfx.fill({x, y, w, 16}, {0, 89, 189, 255});
  gfx.text(t, x + 1, y - lift, 13, {0, 69, 156, 255}, true, 0, w - 2, false);
}

// One heading names the two seasons of a slot row, those at a and a + 1. Each index is checked
// first, because reading a const array past its end is undefined. With no season at a the heading
// is "Mùa —", and with only the first it stops after that one.
std::string seasonHeading(const json& h, size_t a) {
  std::string s = "Mùa " + (a < h.size() ? seasonRange(num(h[a], "s", 0)) : std::string("—"));
  if (a + 1 < h.size()) s += "  ·  " + seasonRange(num(h[a + 1], "s", 0));
  return s;
}

// (sx, sy) is the slot's top-left corner, and the texts are centred on sx + 73, about the middle
// of its 148 pixels.
void seasonSlot(const json& e, int sx, int sy) {
  const int64_t g = num(e, "g", 101), rk = num(e, "rk", 0);
  gfx.drawPivot("V/MyInfo/MP_BackLadderSnSlot", 0, static_cast<float>(sx), static_cast<float>(sy));
  gfx.text(seasonRange(num(e, "s", 0)), sx + 73, sy + 7, 11, kViewCyan, true, 1, 140, true);
  drawGradeBadge(static_cast<int>(g), jsonnum::str(e, "sk", ""), true, static_cast<float>(sx + 51),
                 static_cast<float>(sy + 28));
  // A rank of 0 means none, and the line then holds the points alone. Rank 12 with 340 points
  // reads "Hạng 12 · 340 điểm".
  const std::string line = (rk != 0 ? "Hạng " + std::to_string(rk) + " · " : std::string()) +
                           std::to_string(num(e, "wp", 0)) + " điểm";
  gfx.text(line, sx + 73, sy + 55, 11, {255, 255, 0, 255}, true, 1, 140, true);
}

// The box is as wide as its text plus 14 pixels of padding and is centred over the slot. A text
// 186 wide makes a box of 200 that starts at sx - 26.
void seasonTip(const json& e, int sx, int sy) {
  std::string tip = gradeName(static_cast<unsigned>(num(e, "g", 101))) + " · Thắng " +
                    std::to_string(num(e, "w", 0)) + " · Thua " + std::to_string(num(e, "l", 0));
  const int64_t rw = num(e, "rw", 0);
  // A season without a reward leaves this part out.
  if (rw != 0) tip += " · Thưởng " + fmtThousands(rw) + " vàng";
  const int w = gfx.textW(tip, 11, true) + 14;
  gfx.round({sx + 74 - w / 2, sy - 22, w, 20}, 5, {0, 0, 0, 200});
  gfx.text(tip, sx + 74, sy - 19, 11, kViewWhite, true, 1, 0, true);
}

}  // namespace

void drawTopList(const json& lad) {
  const uint32_t now = nowTicks();
  // The list is refreshed only while it is on show, and the one already held is drawn in the
  // meantime.
  if (ladder.topAt == 0 || now - ladder.topAt > 30000) ladderTopReq();
  gfx.round({422, 275, 328, 223}, 6, {0, 59, 140, 255});
  // Until the list's own season is known, the season of the player's record stands in for the
  // title.
  const int64_t season = num(ladder.top, "season", num(lad, "s", 0));
  gfx.text("XẾP HẠNG SIÊU CẤP · " + seasonRange(season), 432, 281, 13, kViewGold, true, 0, 308, true);
  gfx.text("Hạng", 430, 303, 11, kViewPale, true, 0, 0, true);
  gfx.text("Tên", 488, 303, 11, kViewPale, true, 0, 0, true);
  gfx.text("Điểm", 622, 303, 11, kViewPale, true, 0, 0, true);
  gfx.text("Thắng/Thua", 672, 303, 11, kViewPale, true, 0, 0, true);
  const json& top = jsonnum::at(ladder.top, "top");
  const int n = top.is_array() ? static_cast<int>(top.size()) : 0;
  const int pages = topPages(n);
  // The page is clamped in each frame because a new list may be shorter than the last. With no
  // entries pages is 0, and the inner max keeps the upper bound from becoming -1. With 15 entries
  // there are 3 pages, and page 2 shows only entry 14.
  ladder.topPage = std::max(0, std::min(ladder.topPage, std::max(0, pages - 1)));
  for (int i = 0; i < 7; ++i) {
    const int at = ladder.topPage * 7 + i;
    if (at >= n) break;
    topRow(top[static_cast<size_t>(at)], i);
  }
  if (n == 0) {
    // The "top" key tells an answered but empty season from a list that has yet to arrive.
    const bool answered = ladder.top.is_object() && ladder.top.contains("top");
    gfx.text(answered ? "Mùa này chưa có ai đấu Siêu cấp." : "Đang tải…", 586, 365, 12, kViewPale, false, 1);
  }
  const int64_t me = num(ladder.top, "me", 0);
  gfx.text(me != 0 ? "Bạn đang hạng " + std::to_string(me) : "Bạn chưa vào top 100 mùa này", 432, 476, 11, kViewWhite,
           true, 0, 164, true);
  // Up to seven entries fit on one page, so the pager is left out.
  if (n < 8) return;
  // The rows are already drawn, so a page change shows in them from the next frame. The enabled
  // flags keep the page within the list, and the clamp above covers the rest.
  if (textButton({640, 472, 30, 22}, "<", 0, 11, ladder.topPage > 0, true)) --ladder.topPage;
  gfx.text(std::to_string(ladder.topPage + 1) + "/" + std::to_string(pages), 688, 475, 11, kViewWhite, true, 1);
  if (textButton({708, 472, 30, 22}, ">", 0, 11, ladder.topPage + 1 < pages, true)) ++ladder.topPage;
}

// The current season comes from lad, while the previous season and the season count come from
// ladder.info's "hist". Either source may be missing, and the defaults or a dash then fill the
// cells.
void drawResults(const json& lad) {
  gfx.drawPivot("V/MyInfo/MP_BackLadderRecord", 0, 421, 274);
  const int64_t g = num(lad, "g", 101), wp = num(lad, "wp", 0);
  const int64_t w = num(lad, "w", 0), l = num(lad, "l", 0), d = num(lad, "d", 0);
  const json& hideV = jsonnum::at(lad, "hide");
  const bool hide = hideV.is_boolean() && hideV.get<bool>();
  auto value = [](const std::string& v, int y) { gfx.text(v, 528, y, 12, kViewWhite, true, 0, 202, true); };
  label("Đẳng", 475, 296);
  // Hiding the grade does not blank it here: the player still sees it, with a note that it is
  // hidden.
  value(gradeName(static_cast<unsigned>(g)) + (hide ? " (đang ẩn)" : ""), 295);
  label("Điểm", 475, 320);
  value(std::to_string(wp) + " điểm", 319);
  label("Kết quả", 475, 344);
  value("Thắng " + std::to_string(w) + " · Hoà " + std::to_string(d) + " · Thua " + std::to_string(l), 343);
  strip(433, 363, 70, "CHUỖI THẮNG");
  label("Hiện tại", 475, 383);
  fitted(std::to_string(num(lad, "st", 0)), 525, 380, 58, 0);
  label("Cao nhất", 630, 383, 68);
  fitted(std::to_string(num(lad, "mx", 0)), 675, 380, 53, 0);
  label("Tỷ lệ thắng", 475, 407);
  fitted(winRate(w, l, d), 525, 404, 58, 0);
  label("Hạng", 630, 407, 68);
  const int64_t rank = num(lad, "rank", 0);
  // A rank of 0 means none and is shown as a dash.
  fitted(rank != 0 ? std::string("#").append(std::to_string(rank)) : "—", 675, 404, 53, 0);
  label("Mùa", 475, 430);
  value(seasonRange(num(lad, "s", 0)) + " · 3 tháng / mùa", 430);
  const json& hist = jsonnum::at(ladder.info, "hist");
  // This must be known before hist[0] is read below. That entry is shown as the previous season,
  // so the page relies on the newest season coming first.
  const bool any = hist.is_array() && !hist.empty();
  strip(433, 450, 80, "MÙA TRƯỚC", 3);
  label("Đẳng", 469, 470, 67);
  fitted(any ? gradeName(static_cast<unsigned>(num(hist[0], "g", 101))) : "—", 545, 467, 72, 1);
  strip(586, 450, 112, "TỔNG MÙA", 3);
  label("Số mùa", 622, 470, 67);
  fitted(std::to_string(hist.is_array() ? hist.size() : 0), 698, 467, 72, 1);
}

void drawSeasons() {
  gfx.drawPivot("V/MyInfo/MP_BackLadderSn", 0, 421, 130);
  const json& h = jsonnum::array(ladder.info, "hist");
  const int n = static_cast<int>(h.size());
  // Rounds up with at least one page: 5 seasons give 8 / 4 = 2, and none still gives 1, so the
  // counter has a page to show.
  const int pages = std::max(1, (n + 3) / 4);
  ladder.seasonPage = std::max(0, std::min(ladder.seasonPage, pages - 1));
  // p fixes the page for the whole frame. The arrows below change ladder.seasonPage, but the page
  // number and the tooltip must still match the slots already drawn.
  const int p = ladder.seasonPage;
  // The upper heading covers the first two slots and the lower one the other two. On page 1 these
  // are entries 4 and 5, then 6 and 7.
  gfx.text(seasonHeading(h, 4 * p), 585, 284, 12, kViewCyan, true, 1, 280, true);
  gfx.text(seasonHeading(h, 4 * p + 2), 585, 395, 12, kViewCyan, true, 1, 280, true);
  // Slot corners, left to right and then down. The order must match both 4 * p + k and the
  // headings' pairs.
  static const int kSlot[4][2] = {{438, 304}, {586, 304}, {438, 415}, {586, 415}};
  int tipAt = -1;
  for (int k = 0; k < 4; ++k) {
    const int sx = kSlot[k][0], sy = kSlot[k][1], at = 4 * p + k;
    // Slots past the last season show a dash and cannot have a tooltip.
    if (at >= n) {
      gfx.text("-", sx + 73, sy + 28, 13, kViewCyan, true, 1, 0, true);
      continue;
    }
    seasonSlot(h[static_cast<size_t>(at)], sx, sy);
    if (mouseIn({sx, sy, 148, 75})) tipAt = k;
  }
  if (spriteButton("V/Etc/BtLeft", 493, 501, p > 0)) --ladder.seasonPage;
  if (spriteButton("V/Etc/BtRight", 643, 501, p + 1 < pages)) ++ladder.seasonPage;
  gfx.text(std::to_string(p + 1), 545, 506, 12, kViewWhite, true, 1, 0, true);
  gfx.text(std::to_string(pages), 598, 506, 12, kViewWhite, true, 1, 0, true);
  if (n == 0)
    gfx.text("Chưa có mùa nào kết thúc — mỗi mùa dài 3 tháng.", 585, 251, 11, kViewWhite, true, 1, 300, true);
  // The tooltip goes last so that no later slot covers it.
  if (tipAt >= 0) seasonTip(h[static_cast<size_t>(4 * p + tipAt)], kSlot[tipAt][0], kSlot[tipAt][1]);
}

}  // namespace ladpage

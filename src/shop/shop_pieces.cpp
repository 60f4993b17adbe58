// The shop's fixed vocabulary and small drawing pieces: sub-category tables,
// slot names, the featured cells and the tried-on mark, the pager other
// screens share, the money counter, the gold-cap hint and the word wrap.
#include <algorithm>
#include <cstdio>
#include <map>

#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/item_json.h"
#include "shop/shop.h"

// State handed from drawing to tooltip within one pass: a cell under the pointer writes its item
// and box here, and shopItemTooltip later takes the item and empties it. The tooltip therefore
// lasts only while some cell writes itself again on each pass, and when several do, the last one
// drawn wins.
ShopHover shopHover;
// Zero stands for no known cap; goldCapText then shows the default amount. A cap in the profile
// goes before this value.
int64_t goldCap = 0;
// Negative while the number of cards used is not known, which keeps the "n/max" part out of the
// hint.
int32_t goldCapN = -1;
int32_t goldCapMax = 5;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;
struct PagerStyle {
  const char *left, *right, *digits, *back;
};
// Indexed by drawPager's style, which is clamped to 0..2, so a fourth row could not be reached
// without raising that bound.
constexpr PagerStyle kPagerStyles[] = {
    {"V/MyInfo/MP_BtScrLeft", "V/MyInfo/MP_BtScrRight", "V/MyInfo/MP_GuildScrNum", "V/MyInfo/MP_ScrNumBack"},
    {"V/Shop/S_BtScrLeft", "V/Shop/S_BtScrRight", "V/Shop/S_ScrNum", "V/Shop/S_ScrNumBack"},
    {"V/Prepare/PRE_Bt_TMScrLeft", "V/Prepare/PRE_Bt_TMScrRight", "V/Prepare/PRE_Bt_ScrNum",
     "V/Prepare/PRE_Bt_TMScrNumBack"}};

// Gold groups its eleven digits in threes, Xu its seven.
constexpr int kGoldSlots[] = {628, 638, 652, 662, 672, 686, 696, 706, 720, 730, 740};
// Left edges for a full-width number. The wider gaps, 628 to 650 and 682 to 704, leave room for
// the thousands separators.
constexpr int kXuSlots[] = {628, 650, 666, 682, 704, 720, 736};

std::string withDots(int64_t v) { return fmtThousands(v); }

}  // namespace

// Pairs of category key and label. Order matters: a click on a tab opens the first pair's
// category.
std::vector<std::pair<std::string, std::string>> subTabsOf(const std::string& tab) {
  if (tab == "deco")
    return Pairs{{"deco", "Tất cả"}, {"dhead", "Mũ & tóc"}, {"dtop", "Trên đầu"}, {"dbody", "Áo"},
                 {"dback", "Cánh"},  {"dfx", "Hiệu ứng"},  {"dbomb", "Bóng nước"}};
  if (tab == "slot")
    return Pairs{{"slot:sbg", "Nền"},        {"slot:sflag", "Cờ"},        {"slot:sprop", "Đồ"},
                 {"slot:sfx", "Hiệu ứng"},   {"slot:sname", "Viền tên"},  {"slot:sbadge", "Huy hiệu"},
                 {"slot:slad", "Viền đẳng"}, {"slot:slvl", "Hiệu ứng cấp"}, {"slot:sfake", "Cấp giả"},
                 {"slot:sfan", "Pháo mừng"}};
  if (tab == "other")
    return Pairs{{"other", "Bóng đặc biệt"}, {"av:aface", "Mặt"},  {"av:abody", "Áo"},   {"av:ahair", "Tóc"},
                 {"av:aglass", "Kính"},      {"av:ahat", "Mũ"},    {"av:abag", "Túi"},   {"av:aset", "Đồ bộ"}};
  if (tab == "character")
    return Pairs{{"emote", "Biểu cảm"}, {"pet", "Thú cưng"}, {"blur", "Vệt chạy"}, {"couple", "Kết đôi"}};
  // Reached by "special" and by any key not matched above, so the list is never empty.
  return Pairs{{"special", "Chính"}, {"use", "Vật phẩm"}};
}

// A slot without a label comes back as its own key, so a new kind shows its raw name until it is
// added to the table.
std::string slotLabelOf(const std::string& slot) {
  static const std::map<std::string, std::string> kLabels = {
      {"character", "Nhân vật"},
      {"dhead", "Mũ & tóc · mặc trong trận"},
      {"dtop", "Trên đầu · mặc trong trận"},
      {"dbody", "Áo · mặc trong trận"},
      {"dbomb", "Skin bóng nước"},
      {"dback", "Cánh & đeo · mặc trong trận"},
      {"dfx", "Hiệu ứng · mặc trong trận"},
      {"costume", "Trang phục"},
      {"hat", "Mũ"},
      {"hair", "Tóc"},
      {"face", "Mặt nạ"},
      {"sbg", "Nền ô · phòng chờ"},
      {"sflag", "Cờ ô · phòng chờ"},
      {"sprop", "Đồ trang trí ô"},
      {"sfx", "Hiệu ứng ô · phòng chờ"},
      {"emote", "Biểu cảm · phím E trong trận"},
      {"item", "Vật phẩm dùng được"},
      {"cosmetic", "Vật phẩm dùng được"},
      {"sname", "Viền tên"},
      {"sbadge", "Huy hiệu"},
      {"slad", "Viền đẳng Siêu cấp"},
      {"slvl", "Hiệu ứng cấp"},
      {"sfake", "Cấp giả"},
      {"sfan", "Pháo mừng · khi thắng"},
      {"glasses", "Kính"},
      {"clothes", "Áo"},
      {"balloon", "Bóng"},
      {"effect", "Hiệu ứng"},
      {"pet", "Thú cưng"},
      {"blur", "Vệt chạy"},
      {"ring", "Nhẫn đôi"},
  };
  auto it = kLabels.find(slot);
  return it == kLabels.end() ? slot : it->second;
}

bool charHasAvatar() {
  static const char* const kWithParts[] = {"C02", "C06", "C08", "C09", "C10", "C11",
                                           "C13", "C19", "C20", "C21", "C22", "C26"};
  const std::string base = avBaseCid(SHOPS.avChar);
  return std::any_of(std::begin(kWithParts), std::end(kWithParts), [&](const char* c) { return base == c; });
}

// Draws one featured cell. A hot cell uses the small slot art and opens its tooltip downwards, the
// others use the large art and open it upwards.
void drawItemCell(const json& item, int x, int y, bool hot) {
  const int w = hot ? 63 : 95, h = hot ? 64 : 95;
  const SDL_Rect box{x + (hot ? 4 : 10), y + (hot ? 4 : 9), w, h};
  const bool over = mouseIn(box) && !overlayOpen;
  // The slot's art: selected, hovered or plain.
  int frame = over ? 3 : 0;
  // Selected wins over hovered. This is settled before selectItem runs below, so a cell that was
  // not yet selected is still drawn with the hover frame in this pass.
  if (SHOPS.sel.is_object() && jsonnum::at(SHOPS.sel, "id") == jsonnum::at(item, "id")) frame = 1;
  gfx.drawPivot(hot ? "V/Shop/S_BtItemSlot01" : "V/Shop/S_BtItemSlot02", frame, static_cast<float>(x),
                static_cast<float>(y));
  // Hovering selects the item and keeps its tooltip; a click tries it on.
  if (over) {
    selectItem(item);
    // No test for the button is needed here: it starts at y + 71 or y + 112, below the box, which
    // ends at y + 68 or y + 104. One click cannot both try on and press it.
    if (in.click) toggleTryOn(item);
    // The side letter decides the tooltip's place, so the row position after it is a mere filler.
    shopHover = {item, box.x, box.y, box.w, box.h, hot ? 'D' : 'U', 0};
  }
  // The icon and the tried-on mark.
  drawItemIcon(item, {box.x + 3, box.y + 3, box.w - 6, box.h - 6});
  drawTriedMark(item, box.x + box.w - 16, box.y - 6);
  // The blinking hot or new badge.
  const uint32_t now = nowTicks();
  if (hot) {
    // A cycle of 40 steps of 30 ticks: frame 0 holds for 15 steps, then frames 1 to 5 take 5 steps
    // each. Step 27 gives (27 - 15) / 5 + 1 = 3.
    const int t = static_cast<int>((now / 30) % 40);
    gfx.drawPivot("V/Shop/S_IcoHot", t < 15 ? 0 : (t - 15) / 5 + 1, static_cast<float>(x - 2),
                  static_cast<float>(y - 6));
  } else {
    gfx.drawPivot("V/Shop/S_IcoNew", static_cast<int>((now / 150) % 2), static_cast<float>(x - 2),
                  static_cast<float>(y - 6));
  }
  // The price, in coins for goods sold only for coins.
  const bool xuOnly = mread::numI64(jsonnum::at(item, "xuonly"), 0) != 0;
  const std::string price = xuOnly ? withDots(mread::numI64(jsonnum::at(item, "xprice"), 0)) + " Xu"
                                   : withDots(mread::numI64(jsonnum::at(item, "price"), 0));
  gfx.text(price, box.x + box.w - 2, box.y + box.h - 14, 9, xuOnly ? Color{140, 220, 255, 255} : Color{255, 225, 138, 255},
           true, 2, 0, true);
  // The buy or wear button.
  shopBtn(item, hot ? SDL_Rect{x + 14, y + 71, 43, 21} : SDL_Rect{x + 39, y + 112, 43, 21});
}

void drawTriedMark(const json& item, int x, int y) {
  if (!isTriedOn(item)) return;
  // Without the sheet a text tick takes its place, centred 8 pixels to the right of x.
  if (gfx.frames("V/Shop/S_Check") > 0)
    gfx.drawPivot("V/Shop/S_Check", 0, static_cast<float>(x), static_cast<float>(y));
  else
    gfx.text("✓", x + 8, y, 16, {0, 230, 255, 255}, true, 1, 0, true);
}

// Draws the arrows and one group of page numbers, and writes a clicked page into the caller's
// variable. With force it still takes clicks while an overlay is open.
bool drawPager(int style, int x, int y, int& page, int pages, int group, bool force) {
  const PagerStyle& st = kPagerStyles[std::clamp(style, 0, 2)];
  // Keep the counts and the page in range; a click takes the new page.
  pages = std::max(1, pages);
  group = std::max(1, group);
  page = std::clamp(page, 0, pages - 1);
  // Taken after the clamp, so pulling a page that is out of range back in does not count as a
  // change. The highlight also stays on this page until the next draw.
  const int start = page;
  const bool live = !overlayOpen || force;
  auto take = [&](int to) {
    page = to;
    uiSound(1);
    clickTaken = true;
  };
  // The group of page numbers the current page is in.
  const int first = page - page % group;
  // With 23 pages in groups of 10, page index 12 gives 10 to 19, and index 20 gives 20 to 22, cut
  // off by the page count.
  const int last = std::min(first + group, pages) - 1;
  // The arrows step by a whole group.
  const SDL_Rect leftBox{x, y, 29, 22}, rightBox{x + 34 * group + 47, y, 29, 22};
  const bool leftOn = first > 0, rightOn = first + group < pages;
  const bool overLeft = live && mouseIn(leftBox), overRight = live && mouseIn(rightBox);
  gfx.drawPivot(st.left, !leftOn ? 3 : overLeft ? 1 : 0, static_cast<float>(leftBox.x), static_cast<float>(y));
  gfx.drawPivot(st.right, !rightOn ? 3 : overRight ? 1 : 0, static_cast<float>(rightBox.x), static_cast<float>(y));
  // Lands on the first page of the neighbouring group, not on the same place within it. The
  // enabled flag keeps the target in range.
  if (in.click && leftOn && overLeft) take(first - group);
  if (in.click && rightOn && overRight) take(first + group);
  // The numbers of the group; a click goes to that page.
  for (int p = first; p <= last; ++p) {
    const int cx = x + 52 + 34 * (p - first);
    const bool current = p == start;
    const bool over = live && in.x >= cx - 16 && in.x < cx + 16 && in.y >= y + 2 && in.y < y + 20;
    if (!current && over) gfx.drawPivot(st.back, 3, static_cast<float>(cx - 16), static_cast<float>(y + 2));
    char label[16];
    const int n = std::snprintf(label, sizeof label, "%02d", p + 1);
    const int x0 = cx - (11 * n - 1) / 2;
    // The digit sheet holds a second set of digits from frame 11 on, used for the current page.
    for (int i = 0; i < n; ++i)
      gfx.drawPivot(st.digits, (current ? 11 : 0) + (label[i] - '0'), static_cast<float>(x0 + 11 * i),
                    static_cast<float>(y + 5));
    if (in.click && !current && over) take(p);
  }
  // True when the page changed.
  return page != start;
}

// Draws the value right-aligned in fixed slots. Negative values show as 0, and values too long for
// the panel as all nines.
void drawMoneyCounter(int64_t value, bool xu, int y) {
  const int digits = xu ? 7 : 11;
  int64_t top = 1;
  for (int i = 0; i < digits; ++i) top *= 10;
  // The upper limit, 9,999,999 for Xu, also keeps the slot index below from going negative.
  const std::string text = std::to_string(std::clamp<int64_t>(value, 0, top - 1));
  const int n = static_cast<int>(text.size());
  const int* slots = xu ? kXuSlots : kGoldSlots;
  for (int i = 0; i < n; ++i) {
    const int d = text[static_cast<size_t>(i)] - '0';
    // For 1234 Xu, n is 4, so the digits take slots 3 to 6. Gold uses the frames from 11 on.
    gfx.drawPivot("V/Shop/S_MoneyCount", xu ? d : 11 + d, static_cast<float>(slots[digits - n + i] + 14),
                  static_cast<float>(y));
  }
  // These positions are final: the 14 pixels added to the digits are not added here.
  auto sep = [&](int at) { gfx.drawPivot("V/Shop/S_MoneyCount", xu ? 10 : 21, static_cast<float>(at), static_cast<float>(y)); };
  if (xu) {
    if (n >= 7) sep(658);
    if (n >= 4) sep(712);
  } else {
    if (n >= 10) sep(662);
    if (n >= 7) sep(696);
    if (n >= 4) sep(730);
  }
}

std::string goldCapText() {
  const json& g = jsonnum::at(PROF, "gcap");
  // A numeric cap in the profile is used even when it is 0; goldCap only steps in when the profile
  // has no number.
  const int64_t cap = g.is_number() ? mread::numI64(g, 0) : goldCap;
  std::string text = "Vàng tối đa " + withDots(cap != 0 ? cap : 30000000);
  if (cap != 0 && goldCapN >= 0)
    text += " (" + std::to_string(goldCapN) + "/" + std::to_string(goldCapMax) + " thẻ Tăng giới hạn vàng)";
  if (cap == 0) text += " (mặc định) · mỗi thẻ Tăng giới hạn vàng +10.000.000, tối đa 80.000.000";
  return text;
}

void drawGoldCapTip(int x, int y) {
  if (!loggedIn) return;
  const std::string text = goldCapText();
  const int w = std::min(gfx.textW(text, 11, false), 544);
  // The box is w + 16 wide, so its right edge stays at 796 or less on the 800-pixel screen. With x
  // 420 and the widest text, 544, it moves left to 236.
  const int bx = std::max(4, std::min(x, 780 - w)), by = std::max(2, y);
  gfx.round({bx, by, w + 16, 20}, 5, {8, 24, 56, 235});
  gfx.rect({bx, by, w + 16, 20}, {120, 190, 255, 255});
  gfx.text(text, bx + (w + 16) / 2, by + 3, 11, kWhite, false, 1, w + 8, true);
}

// Callers size their boxes by the number of lines returned, so they must draw with the same width,
// size and weight they pass here.
std::vector<std::string> splitLines(const std::string& text, int maxWidth, int size, bool bold, size_t most) {
  WrapRule rule;
  rule.size = size;
  rule.bold = bold;
  rule.maxW = maxWidth;
  rule.maxLines = most;
  return wrapLines(text, rule);
}

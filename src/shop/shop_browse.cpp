// The shop's list area: the sub-category chips, the search box, and the
// choice between the featured page, the character strip over an avatar
// list, the adventure list and the plain grid, with the empty-list
// message, the pager and the loading text.
#include <SDL2/SDL.h>

#include <algorithm>

#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/item_json.h"
#include "shop/shop.h"
#include "shop/shop_scene.h"

namespace {

const char* const kStripChars[12] = {"C02", "C06", "C08", "C09", "C10", "C11",
                                     "C13", "C19", "C20", "C21", "C22", "C26"};
// The adventure catalogue is asked again this long after a request that
// has not been answered.
constexpr uint32_t kRpgCatRetryMs = 4001;
const Color kListText{234, 252, 255, 255};

bool isAvCat() { return SHOPS.cat.rfind("av:", 0) == 0; }
bool stripShown() { return isAvCat() && SHOPS.search.empty(); }

void applySearch() {
  SHOPS.search = SHOPS.searchField.text;
  SHOPS.page = 0;
  // A search from the featured page covers the whole shop, since the
  // featured category asks for no type; the category stays, so that the
  // search gone (an empty one, the shop opened again) shows that page and
  // its lit chip again rather than the whole shop under no chip.
  shopLoad();
}

void pickStripRow(int row) {
  SHOPS.avChar = kStripChars[row];
  SHOPS.pickChar = SHOPS.avChar;
  SHOPS.page = 0;
  SHOPS.preview = nullptr;
  dropTriedOfOtherChars(SHOPS.avChar);
  shopLoad();
}

void characterStrip() {
  // The row of the character whose own items are shown.
  const std::string base = avBaseCid(SHOPS.avChar);
  int r = 0;
  for (int i = 0; i < 12; ++i)
    if (base == kStripChars[i]) r = i;
  // The strip, and whether this character has items of its own.
  gfx.round({120, 105, 274, 21}, 6, {11, 37, 82, 200});
  const bool has = charHasAvatar();
  // The label below already shows a character picked this frame.
  if (textButton({122, 106, 26, 19}, "<", 0, 11, true, false)) pickStripRow(has ? (r + 11) % 12 : 11);
  // The character named, with the base character it shares items with.
  std::string label = "Đồ riêng của: " + charNameOf(SHOPS.avChar);
  const std::string nowBase = avBaseCid(SHOPS.avChar);
  if (nowBase != SHOPS.avChar) label += " (chung " + charNameOf(nowBase) + ")";
  gfx.text(label, 257, 107, 12, kWhite, true, 1, 210, true);
  // The next character.
  if (textButton({366, 106, 26, 19}, ">", 0, 11, true, false)) pickStripRow(has ? (r + 1) % 12 : 0);
}

void featuredPage() {
  gfx.drawPivot("V/Shop/S_Main", 0, 2, 108);
  const json& hot = SHOPS.hot;
  if (hot.is_array())
    for (size_t i = 0; i < std::min<size_t>(hot.size(), 6); ++i)
      drawItemCell(hot[i], 33 + 75 * static_cast<int>(i), 295, true);
  const json& fresh = SHOPS.newItems;
  if (fresh.is_array())
    for (size_t i = 0; i < std::min<size_t>(fresh.size(), 4); ++i)
      drawItemCell(fresh[i], 25 + 114 * static_cast<int>(i), 407, false);
}

void adventureList() {
  const uint32_t now = nowTicks();
  if (!rpgCatReady && loggedIn && !rqState.busy && now - rpgCatAskedAt >= kRpgCatRetryMs) rqShopCatReload();
  shopRpgLocalPage();
}

void emptyMessage() {
  if ((SHOPS.items.is_array() && !SHOPS.items.empty()) || SHOPS.loading) return;
  std::string text = "Chưa có món nào trong mục này.";
  if (!SHOPS.search.empty())
    text = "Không tìm thấy món nào.";
  else if (isAvCat() && !charHasAvatar())
    text = charNameOf(SHOPS.avChar) + " chưa có đồ riêng — bấm < > để xem nhân vật khác.";
  gfx.text(text, 257, 200, 13, kListText, true, 1, 420, true);
}

void pager() {
  const int pages = std::max(1, static_cast<int>((int64_t{SHOPS.total} + 9) / 10));
  int page = SHOPS.page;
  const bool changed = drawPager(1, 133, 527, page, pages, 5, false);
  SHOPS.page = page;
  if (changed) shopLoad();
}

}  // namespace

ChipLayout chipLayoutOf(const std::vector<std::pair<std::string, std::string>>& rows, bool slotTab,
                        const std::function<int(const std::string&, int)>& width) {
  ChipLayout l;
  // Smaller chips when all of them would not fit.
  int s = 16;
  for (const auto& row : rows) s += width(row.second, 12) + 18;
  l.compact = (s >= 395 && !slotTab) || s >= 493;
  if (l.compact) {
    l.size = 11;
    l.margin = 8;
    l.gap = 2;
    l.textY = 84;
  }
  // The slot tab's many chips shrink once more.
  if (l.compact && slotTab) {
    int s2 = 16;
    for (const auto& row : rows) s2 += width(row.second, 11) + 10;
    if (s2 >= 497) {
      l.margin = 6;
      l.size = 10;
    }
  }
  return l;
}

int shopChips() {
  const auto rows = subTabsOf(SHOPS.tab);
  const ChipLayout l =
      chipLayoutOf(rows, SHOPS.tab == "slot", [](const std::string& t, int size) { return gfx.textW(t, size, true); });
  // The chips; a click picks the category from its first page, unfiltered.
  int x = 16;
  for (const auto& [key, label] : rows) {
    const int w = gfx.textW(label, l.size, true) + l.margin;
    const bool active = SHOPS.cat == key && SHOPS.search.empty();
    if (active) gfx.round({x, 81, w, 20}, 5, {13, 79, 168, 255});
    gfx.text(label, x + w / 2, l.textY, l.size, active ? kWhite : Color{0, 100, 157, 255}, true, 1, 0, false);
    if (in.click && !overlayOpen && in.x >= x && in.x < x + w && in.y >= 81 && in.y < 101) {
      uiSound(1);
      clickTaken = true;
      SHOPS.cat = key;
      SHOPS.page = 0;
      SHOPS.search.clear();
      SHOPS.searchField.text.clear();
      shopLoad();
    }
    x += w + l.gap;
  }
  return x;
}

SDL_Rect searchBoxRect(int chipsEnd) {
  const int left = chipsEnd >= 355 ? chipsEnd : 354;
  return {left + 6, 80, std::max(90, 496 - left), 22};
}

const char* searchPlaceholder(int chipsEnd) { return chipsEnd >= 367 ? "Tìm món…" : "Tìm tên món… (Enter)"; }

void shopSearchBox(int chipsEnd) {
  // The search field, placed after the chips.
  TextField& f = SHOPS.searchField;
  const bool entered = textInputBox(f, searchBoxRect(chipsEnd), searchPlaceholder(chipsEnd), false, kWhite,
                                    {10, 45, 87, 255});
  // The button searches, or focuses the empty field.
  bool go = entered;
  if (sceneButton("V/Shop/S_BtSearch", 470, 46)) {
    if (f.text.empty()) {
      setFocus(&f);
    } else {
      go = true;
    }
  }
  // Enter or the button applies the search.
  if (go) applySearch();
}

void shopListArea() {
  const bool strip = stripShown();
  // The character strip on the tabs that have it.
  if (strip) characterStrip();
  // The featured page has no pager.
  if (SHOPS.cat == "special" && SHOPS.search.empty()) {
    featuredPage();
  } else {
    // The adventure list before the grid, its empty message and the pager.
    if (shopRpgMode && SHOPS.cat == "use" && SHOPS.search.empty()) adventureList();
    shopGrid();
    emptyMessage();
    pager();
  }
  if (SHOPS.loading) gfx.text("Đang tải…", strip ? 448 : 257, 110, 11, {255, 225, 138, 255}, true, 1, 0, true);
}

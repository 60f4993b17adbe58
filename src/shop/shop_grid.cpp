// The shop's item grid: ten cells a page, each with its icon, name, kind
// line, prices and action button; hovering previews, clicking tries on;
// and the tooltip of the hovered cell, drawn late so it lies over the walk.
#include <algorithm>
#include <map>

#include "gfx/gfx.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/item_json.h"
#include "shop/shop.h"
#include "shop/shop_scene.h"

namespace {

const Color kGold{255, 225, 138, 255}, kXu{140, 220, 255, 255}, kKindLine{159, 196, 240, 255};
const Color kTipGold{255, 200, 70, 230};
const std::map<std::string, std::string>& avLayerNames() {
  static const std::map<std::string, std::string> kNames = {
      {"aface", "Khuôn mặt"}, {"abody", "Áo"}, {"ahair", "Tóc"}, {"aglass", "Kính"},
      {"ahat", "Mũ"},         {"abag", "Túi"}, {"aset", "Đồ bộ"}};
  return kNames;
}

// The line under the name that says what kind of item the entry is.
std::string kindLine(const json& item) {
  if (item.is_object() && item.contains("rpgsn")) return itemStr(item, "sub");
  if (itemHasStr(item, "avslot")) {
    const std::string key = itemStr(item, "avslot");
    const auto& names = avLayerNames();
    const auto it = names.find(key);
    return (it == names.end() ? key : it->second) + " · " + charNameOf(itemStr(item, "char"));
  }
  if (itemHasStr(item, "slotdeco")) {
    std::string text = slotLabelOf(itemStr(item, "slot"));
    const json& lg = jsonnum::at(item, "lgmin");
    if (lg.is_number()) text += " · từ Siêu cấp " + std::to_string(mread::numI64(lg, 0));
    return text;
  }
  if (itemHasStr(item, "blur")) return "Vệt chạy · khi chạy nhanh";
  return slotLabelOf(itemStr(item, "type"));
}

void drawPrices(const json& item, int x, int y) {
  const int64_t xprice = itemNum(item, "xprice");
  const std::string gold = fmtThousands(itemNum(item, "price")) + " vàng";
  const std::string xu = fmtThousands(xprice) + " Xu";
  if (xprice > 0 && itemNum(item, "xuonly") == 0) {
    gfx.text(gold, x, y + 46, 10, kGold, true, 0, 74, true);
    gfx.text(xu, x, y + 59, 10, kXu, true, 0, 74, true);
  } else if (xprice > 0) {
    gfx.text(xu, x, y + 54, 11, kXu, true, 0, 74, true);
  } else {
    gfx.text(gold, x, y + 54, 11, kGold, true, 0, 74, true);
  }
}

void drawCell(const json& entry, int i, int rows) {
  const int c = i % 2, r = i / 2;
  const int X = 33 + 228 * c, Y = 128 + 80 * r;
  const SDL_Rect cell{X, Y, 214, 75}, button{X + 151, Y + 52, 64, 21};
  // Whether this is the selected item.
  const bool selected = SHOPS.sel.is_object() && jsonnum::str(SHOPS.sel, "id", "") == jsonnum::str(entry, "id", "");
  // Hovering selects it and keeps its tooltip; a click beside the button tries it on.
  const bool over = mouseIn(cell) && !overlayOpen;
  if (over) {
    selectItem(entry);
    const bool onButton = mouseIn(button);
    if (in.click && !onButton) toggleTryOn(entry);
    shopHover.item = onButton ? json() : entry;
    shopHover.x = X, shopHover.y = Y, shopHover.w = 214, shopHover.h = 75;
    shopHover.side = 0;
    shopHover.rowPos = i < 2 ? 0 : r == rows - 1 ? 2 : 1;
  }
  // The frame of the selected or hovered cell.
  if (selected) {
    gfx.rect({X - 2, Y - 2, 218, 79}, {255, 209, 102, 255});
    gfx.rect({X - 1, Y - 1, 216, 77}, {255, 209, 102, 255});
  } else if (over) {
    gfx.rect({X - 1, Y - 1, 216, 77}, {255, 230, 160, 170});
  }
  // The icon, the tried-on mark and the name.
  drawItemIcon(entry, {X + 8, Y + 7, 59, 63});
  drawTriedMark(entry, X + 198, Y - 7);
  gfx.text(itemStr(entry, "name"), X + 77, Y + 6, 12, kWhite, true, 0, 134, true);
  // A bomb with its own blast says so; anything else gives its kind.
  if (itemNum(entry, "bfx") != 0)
    gfx.text("* Hiệu ứng nổ riêng", X + 76, Y + 26, 10, {255, 190, 90, 255}, true, 0, 142, true);
  else
    gfx.text(kindLine(entry), X + 76, Y + 26, 10, kKindLine, false, 0, 142, true);
  // The prices and the button.
  drawPrices(entry, X + 77, Y);
  shopBtn(entry, button);
}

}  // namespace

void shopGrid() {
  const json& items = SHOPS.items;
  if (!items.is_array()) return;
  const int n = static_cast<int>(std::min<size_t>(items.size(), 10));
  const int rows = (n + 1) / 2;
  for (int i = 0; i < n; ++i) drawCell(items[static_cast<size_t>(i)], i, rows);
}

void shopPreviewStep() {
  if (!SHOPS.hovered) {
    SHOPS.preview = SHOPS.sel.is_object() ? SHOPS.sel : json();
    SHOPS.untriedId.clear();
  }
  SHOPS.hovered = false;
}

void shopItemTooltip() {
  const json item = shopHover.item;
  shopHover.item = nullptr;
  if (!item.is_object() || overlayOpen) return;
  // The description, split from its tag at the first " - ".
  const std::string desc = itemDescOf(item);
  const size_t dash = desc.find(" - ");
  const std::string tag = dash == std::string::npos ? std::string() : desc.substr(0, dash);
  const std::string body = dash == std::string::npos ? desc : desc.substr(dash + 3);
  // The name on two lines at most, the text on seven.
  const std::vector<std::string> names = splitLines(itemStr(item, "name"), 202, 13, true, 2);
  const std::vector<std::string> lines = splitLines(body, 202, 12, false, 7);
  const int l1 = static_cast<int>(names.size()), l2 = static_cast<int>(lines.size());
  const int extra = tag.empty() ? 0 : 21;
  const int H = 17 * l1 + 15 * l2 + extra + 16;
  // Below, above or beside the cell, by where its row is.
  const ShopHover& h = shopHover;
  const int pos = h.side == 'D' ? 0 : h.side == 'U' ? 2 : h.rowPos;
  int y = pos == 0 ? h.y + h.h / 3 : pos == 2 ? h.y + 2 * h.h / 3 - H - 7 : h.y + h.h / 2 - (H + 7) / 2;
  int x = h.x + 2 * h.w / 3;
  // Kept on the screen.
  if (x < 5) x = 4;
  x = std::min(x, 576);
  y = std::min(y, 589 - H);
  if (y < 5) y = 4;
  // The hovered cell's frame, then the box.
  gfx.rect({h.x - 2, h.y - 2, h.w + 4, h.h + 4}, {255, 214, 60, 255});
  gfx.rect({h.x - 1, h.y - 1, h.w + 2, h.h + 2}, {255, 214, 60, 200});
  gfx.fill({x, y, 220, H + 7}, {6, 20, 52, 195});
  gfx.rect({x, y, 220, H + 7}, kTipGold);
  // The name and a rule under it.
  for (int i = 0; i < l1; ++i)
    gfx.text(names[static_cast<size_t>(i)], x + 9, y + 7 + 17 * i, 13, {255, 222, 90, 255}, true, 0, 202, true);
  const int y1 = y + 7 + 17 * l1;
  gfx.fill({x + 9, y1 + 2, 202, 1}, {255, 200, 70, 120});
  // The tag, as a badge.
  if (!tag.empty()) {
    const int p = std::min(gfx.textW(tag, 11, true), 186) + 16;
    gfx.round({x + 9, y1 + 7, p, 17}, 8, {40, 140, 240, 230});
    gfx.text(tag, x + 9 + p / 2, y1 + 8, 11, kWhite, true, 1, p - 6, false);
  }
  // The text.
  for (int i = 0; i < l2; ++i)
    gfx.text(lines[static_cast<size_t>(i)], x + 9, y1 + 7 + extra + 15 * i, 12, {235, 242, 255, 255}, false, 0, 202,
             true);
}

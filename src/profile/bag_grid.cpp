// The bag: the items of the current sub-tab, eight to a page, in a fixed
// order; selecting, equipping, dragging onto quick slots, hints and tooltips.
#include <SDL2/SDL.h>

#include <algorithm>
#include <tuple>

#include "records/records.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "match/match.h"
#include "plaza/plaza.h"
#include "profile/profile.h"
#include "profile/profile_internal.h"
#include "shop/shop.h"

// Builds the bag's entries from the player's items, shows one page of eight and turns the mouse
// into selecting, equipping, marking and dragging. In a frame bagPass comes first: it rebuilds the
// list if its inputs changed, draws the cells and resolves the selection. bagFinish follows at the
// end of the button row and draws the hint, the tooltip and the dragged icon over the cells. The
// two halves communicate through state that lasts one frame, such as bagHover, bagHint and the
// hover key, while the drag fields and the selection key live on between frames.
std::vector<json> bagList;
// The inputs bagList was last built from, as made by buildKey.
std::string bagListKey;

// An empty list key never equals a result of buildKey, which contains separators, so the next
// bagBuildList is sure to rebuild.
void forgetBagView() {
  bagList.clear();
  bagListKey.clear();
  bagSelKey.clear();
  bagSelItem = nullptr;
  bagMarks.clear();
  bagMultiSelect = false;
}
std::string bagHint;
// Shown by bagFinish when no bag cell is hovered, then reset, so it must be set again in each
// frame that wants it.
json slotTipItem;
SDL_Rect slotTipRect{0, 0, 0, 0};

using prof::isStr;

// The hovered entry of this frame, with its cell and column.
json bagHover;
SDL_Rect bagHoverCell{0, 0, 0, 0};
int bagHoverCol = 0;

namespace {

constexpr Color kCountGold{255, 225, 138, 255};
constexpr Color kSelGold{255, 209, 102, 255};
constexpr SDL_Rect kBagArea{422, 376, 301, 121};


// An entry without a count stands for one piece.
int64_t countOf(const json& e) { return jsonnum::numI64(jsonnum::at(e, "count"), 1); }
std::string currentCid() { return normCharId(jsonnum::str(myInfo.equipped, "character", "C00")); }

// The tuple compares in order: gear of another character goes last, then the slot's place in
// kSlots, then the slot text. Only the part before '@' is ranked, so "abody@C00" gets 6, the index
// of "abody". Slots not in the table, consumables among them, get 99 and fall back on their text.
std::tuple<int, int, std::string> orderKey(const json& e, const std::string& cid) {
  static const std::vector<std::string> kSlots = {
      "character", "dhead", "ahair", "hat",   "aface", "dbody", "abody", "aset",  "dback", "dfx",
      "dtop",      "ahat",  "aglass", "abag", "dbomb", "dblur", "pet",   "sbg",   "sflag", "sprop",
      "sname",     "sfan",  "sfx",    "slvl", "sfake", "slad",  "sbadge", "premium"};
  const int other = isStr(e, "av") && jsonnum::str(e, "char", "") != avBaseCid(cid) ? 1 : 0;
  const std::string s = isStr(e, "cons") ? "cons:" + jsonnum::at(e, "cons").get<std::string>() : itemSlotOf(e);
  const auto at = std::find(kSlots.begin(), kSlots.end(), s.substr(0, s.find('@')));
  const int rank = at == kSlots.end() ? 99 : static_cast<int>(at - kSlots.begin());
  return {other, rank, s};
}

// Everything that decides the content or order of the list must be in this key. The character is
// part of it because both the order and the slot filter depend on it. A change that alters none of
// these parts is not seen until forgetBagView runs.
std::string buildKey() {
  std::string key = std::to_string(myInfo.itemsVersion) + "|" + myInfo.subTab + "|" + currentCid() + "|";
  for (const std::string& f : myInfo.slotFilter) key += f + ",";
  return key;
}

// Consumables are listed by walking the item kinds and asking for the current count, not by
// walking the items; emotes come from the items, one entry for each emote.
void decoCandidates(std::vector<json>& out) {
  for (int k = 0; k < kItemKinds; ++k) {
    const std::string key = ITEM_KEYS[k];
    const int64_t n = consumableCount(key);
    if (n <= 0) continue;
    json entry;
    for (const json& it : myInfo.items)
      if (it.is_object() && jsonnum::str(it, "cons", "") == key && isStr(it, "cons")) entry = it;
    // The player may hold a kind that has no item record; a minimal entry is then made up so that
    // it can still be drawn and dragged.
    if (!entry.is_object()) entry = {{"id", "cons:" + key}, {"cons", key}, {"name", slotValueName(key)}};
    entry["count"] = n;
    out.push_back(std::move(entry));
  }
  std::set<std::string> seen;
  for (const json& it : myInfo.items) {
    if (!it.is_object() || !isStr(it, "emote")) continue;
    // insert reports false for an emote already seen, so the first copy stands for all of them.
    if (!seen.insert(jsonnum::at(it, "emote").get<std::string>()).second) continue;
    json copy = it;
    copy["count"] = 1;
    out.push_back(std::move(copy));
  }
}

// A stack with unlocked copies shows up to two entries, the locked ones first.
void tabCandidates(std::vector<json>& out) {
  for (const json& it : myInfo.items) {
    if (!it.is_object() || itemSubTab(it) != myInfo.subTab || itemActive(it) == 1)
      continue;
    if (!it.contains("ulk")) {
      out.push_back(it);
      continue;
    }
    // With a count of 5 and "ulk" 2, the stack gives a locked entry of 3 and an open one of 2.
    // With "ulk" 0 only the locked entry appears; with 7 only the open one, held to 5.
    const int64_t total = std::max<int64_t>(countOf(it), 1);
    const int64_t u = std::max<int64_t>(jsonnum::numI64(jsonnum::at(it, "ulk"), 0), 0);
    const std::string id = jsonnum::str(it, "id", "");
    if (u < total) {
      json locked = it;
      locked["count"] = total - u;
      locked["_lk"] = 1;
      locked["_k"] = id;
      out.push_back(std::move(locked));
    }
    if (std::min(u, total) > 0) {
      json open = it;
      open["count"] = std::min(u, total);
      open["_lk"] = 0;
      // Both entries keep the same "id"; the "#u" suffix gives the open one its own selection key.
      open["_k"] = id + "#u";
      out.push_back(std::move(open));
    }
  }
}

// A filter matches a slot exactly, or, when it ends in '@', as a prefix completed by the current
// character or its base: "abody@" with character "C00" accepts "abody@C00".
bool filterMatch(const std::string& slot, const std::string& cid) {
  for (const std::string& f : myInfo.slotFilter) {
    if (f == slot) return true;
    if (!f.empty() && f.back() == '@' && (slot == f + cid || slot == f + avBaseCid(cid))) return true;
  }
  return false;
}

bool isDragEmote(const json& e) { return myInfo.subTab == "deco" && isStr(e, "emote") && !isStr(e, "cons"); }

// The "_lk" flag set when a stack was split decides first. Otherwise an entry is locked if it has
// "ulk" and fewer unlocked copies than its count; with neither field it counts as unlocked.
bool entryLocked(const json& e) {
  if (e.contains("_lk")) return jsonnum::numI64(jsonnum::at(e, "_lk"), 1) == 1;
  return e.contains("ulk") && jsonnum::numI64(jsonnum::at(e, "ulk"), 0) < countOf(e);
}

// dragFrom of -1 says the drag began in the bag and not in a quick slot. The start point and
// dragArmed let dragPass tell a click in place from a real drop.
void startDrag() {
  myInfo.dragKey = myInfo.hoverKey;
  myInfo.dragFrom = -1;
  myInfo.dragArmed = true;
  myInfo.dragStart[0] = in.x;
  myInfo.dragStart[1] = in.y;
}

void cellHint(const json& e, bool inUse) {
  const std::string name = jsonnum::str(e, "name", "");
  const std::string lock =
      entryLocked(e) ? " · KHOÁ: không tặng được" : " · MỞ KHOÁ (mua bằng Xu) — mặc / dùng sẽ khoá lại";
  if (isStr(e, "cons"))
    bagHint = name + " x" + std::to_string(countOf(e)) +
              (inUse ? " — đã đặt lên ô (mang vào trận)" : " — kéo thả vào 1 ô ở trên để mang vào trận");
  else if (isDragEmote(e)) {
    // An emote's hint is about the drag alone.
    bagHint = name + (inUse ? " — đã đặt lên ô (phím số / bảng Alt để diễn trong trận)"
                            : " — kéo thả vào 1 ô ở trên: trong trận bấm phím số / bảng Alt để diễn");
    // Leaves before the lock text is added.
    return;
  } else
    bagHint = name + (inUse ? (itemWearable(e) ? " — đang dùng · chuột phải: cởi" : " — đang dùng")
                            : " — bấm: chọn · bấm đúp: mặc / dùng");
  bagHint += lock;
}

// Consumables and draggable emotes can only be selected here; they reach a slot by dragging. For
// the others a right click only takes off, while a double click takes off or equips.
void cellClicks(const json& e, const std::string& key, bool inUse) {
  const bool plain = !isStr(e, "cons") && !isDragEmote(e);
  if (in.rightClick && plain) {
    if (itemWearable(e) && inUse) bagUnequip(e);
  }
  if (in.rightClick) in.rightClick = false;
  if (in.doubleClick && plain) {
    bagSelKey = key;
    if (itemWearable(e) && inUse)
      bagUnequip(e);
    else
      bagEquip(e);
    in.doubleClick = false;
    // The double click must consume the click too, or the code below would at once undo the
    // selection just made.
    in.click = false;
    return;
  }
  if (in.click) {
    in.click = false;
    uiSound(1);
    clickTaken = true;
    // Clicking the selected entry again clears the selection.
    if (bagSelKey == key)
      bagSelKey.clear();
    else
      bagSelKey = key;
  }
}

// i is the place on the page, 0 to 7, in rows of four: 5 is column 1 of row 1, so x is 444 + 72 =
// 516 and y is 384 + 59 = 443.
void drawCell(const json& e, int i) {
  const int x = 444 + 72 * (i % 4), y = 384 + 59 * (i / 4);
  const SDL_Rect cell{x, y, 65, 54};
  const std::string key = bagEntryKey(e);
  const bool inUse = itemInUse(e);
  // The icon and what it carries: count, lock, time left, card days, in use, selected.
  if (isStr(e, "cons"))
    drawSlotValueIcon(jsonnum::at(e, "cons").get<std::string>(), {x + 5, y + 4, 55, 44});
  else
    drawItemIcon(e, {x + 5, y + 4, 55, 44});
  drawItemNewMark(e, cell);
  if (countOf(e) > 1 || isStr(e, "cons"))
    gfx.text("x" + std::to_string(countOf(e)), x + 61, y + 39, 11, kCountGold, true, 2, 0, true);
  if (entryLocked(e) && gfx.frames("V/Etc/Lock_Small_Blue") > 0)
    gfx.drawPivot("V/Etc/Lock_Small_Blue", 0, static_cast<float>(x + 1), static_cast<float>(y + 34));
  drawItemTimeBadge(e, x, y, 65, 54);
  if (isStr(e, "prem") && jsonnum::numI64(jsonnum::at(e, "days"), 0) > 0)
    gfx.text(std::to_string(jsonnum::numI64(jsonnum::at(e, "days"), 0)) + " ngày", x + 3, y + 1, 9, {140, 220, 255, 255},
             true, 0, 0, true);
  if (inUse) {
    gfx.round({x + 53, y + 1, 11, 10}, 4, {47, 191, 106, 255});
    gfx.text("v", x + 58, y - 2, 9, kWhite, true, 1);
  }
  // An entry without an id has an empty key, which would otherwise match the empty key that means
  // no selection.
  const bool selected = !bagSelKey.empty() && bagSelKey == key;
  if (selected) {
    gfx.rect(cell, kSelGold);
    gfx.rect({x + 1, y + 1, 63, 52}, {255, 209, 102, 150});
  }
  // Under the pointer: the tooltip, the preview, the hint and the start of a drag.
  const bool over = mouseIn(cell);
  if (over) {
    // Only noted here; bagFinish draws the tooltip after all cells so that no neighbour covers it.
    bagHover = e;
    bagHoverCell = cell;
    bagHoverCol = i % 4;
    if (myInfo.subTab == "deco" && isStr(e, "deco")) myInfo.previewItem = e;
    if (!selected) gfx.rect(cell, {255, 255, 255, 170});
    cellHint(e, inUse);
    // The "emo:" prefix keeps emotes apart from consumables, whose key is used bare.
    if (isDragEmote(e)) myInfo.hoverKey = "emo:" + jsonnum::at(e, "emote").get<std::string>();
    if (isStr(e, "cons")) myInfo.hoverKey = jsonnum::at(e, "cons").get<std::string>();
    if (!myInfo.hoverKey.empty() && in.leftPressed && myInfo.dragKey.empty()) startDrag();
  }
  // In marking mode each cell must be handled, since its box is drawn whether or not the pointer
  // is over it.
  if (bagMultiSelect)
    bagMarkCell(e, cell);
  else if (over)
    cellClicks(e, key, inUse);
}

void cancelDrag() {
  myInfo.dragKey.clear();
  myInfo.dragFrom = -1;
}

// A click that arrives while the drag is armed and within 4 px of its start does not drop; it only
// disarms, and the next click drops anywhere. From a start at (500, 400), a click at (503, 398)
// keeps the item on the pointer, while one at (505, 400) drops it.
void dragPass() {
  if (myInfo.dragKey.empty()) return;
  if (myInfo.subTab != "deco") return cancelDrag();
  drawSlotValueIcon(myInfo.dragKey, {in.x - 15, in.y - 15, 30, 30});
  if (in.escape) {
    in.escape = false;
    return cancelDrag();
  }
  if (!in.click) return;
  in.click = false;
  const bool still = std::abs(in.x - myInfo.dragStart[0]) <= 4 && std::abs(in.y - myInfo.dragStart[1]) <= 4;
  if (!(myInfo.dragArmed && still)) {
    // A drop on another slot fills that slot. A drop on the bag empties the slot the drag came
    // from, which needs dragFrom to be 0 or more. Any other drop, the slot of origin included,
    // changes nothing.
    if (myInfo.dropSlot >= 0 && myInfo.dropSlot != myInfo.dragFrom)
      itemSlotSet(myInfo.dropSlot, myInfo.dragKey);
    else if (myInfo.dropSlot < 0 && mouseIn(kBagArea) && myInfo.dragFrom >= 0)
      itemSlotSet(myInfo.dragFrom, "");
    cancelDrag();
  }
  myInfo.dragArmed = false;
}

}  // namespace

std::string bagEntryKey(const json& e) {
  const json& k = jsonnum::at(e, "_k");
  return k.is_string() ? k.get<std::string>() : jsonnum::str(e, "id", "");
}

bool inventoryOrderLess(const json& a, const json& b, const std::string& cid) {
  const auto ka = orderKey(a, cid), kb = orderKey(b, cid);
  if (ka != kb) return ka < kb;
  return jsonnum::str(a, "name", "") < jsonnum::str(b, "name", "");
}

// Cheap to call each frame, as it returns at once while the key is unchanged.
void bagBuildList() {
  const std::string key = buildKey();
  if (key == bagListKey) return;
  bagListKey = key;
  std::vector<json> list;
  if (myInfo.items.is_array()) {
    if (myInfo.subTab == "deco")
      decoCandidates(list);
    else
      tabCandidates(list);
  }
  const std::string cid = currentCid();
  if ((myInfo.subTab == "char" || myInfo.subTab == "slot") && !myInfo.slotFilter.empty())
    std::erase_if(list, [&](const json& e) { return !filterMatch(itemSlotOf(e), cid); });
  // Stability matters for split stacks: the two entries compare equal, and the locked one must
  // stay ahead of the open one.
  std::stable_sort(list.begin(), list.end(),
                   [&](const json& a, const json& b) { return inventoryOrderLess(a, b, cid); });
  bagList = std::move(list);
}

// Adding 7 rounds the division up: 120 entries need 15 pages, 121 need 16. There are at least 15
// pages even when the bag is empty.
int bagPageCount() { return std::max<int>(15, static_cast<int>((bagList.size() + 7) / 8)); }

void bagPass() {
  // The bag, with no hover or preview left from the last frame.
  gfx.drawPivot("V/MyInfo/MP_ItemBag", 0, 422, 376);
  myInfo.hoverKey.clear();
  myInfo.previewItem = nullptr;
  bagHover = nullptr;
  bagBuildList();
  // The page kept within the pages.
  const int pages = bagPageCount();
  // The list may have become shorter since the page was chosen. The range is never empty, as there
  // are at least 15 pages.
  myInfo.bagPage = std::clamp(myInfo.bagPage, 0, pages - 1);
  // The eight cells of the page.
  for (int i = 0; i < 8; ++i) {
    const size_t at = static_cast<size_t>(myInfo.bagPage) * 8 + i;
    if (at < bagList.size()) drawCell(bagList[at], i);
  }
  // Follows the cells because their clicks change bagSelKey; the buttons then act on this frame's
  // selection.
  bagResolveSelection();
  drawPager(0, 437, 498, myInfo.bagPage, pages, 5, true);
}

void bagFinish() {
  // An empty filtered bag says where to get what fills it.
  if (!myInfo.slotFilterKey.empty() && (myInfo.subTab == "char" || myInfo.subTab == "slot") && bagList.empty())
    gfx.text("Chưa có đồ cho ô " + myInfo.slotFilterKey + " — mua ở Cửa hàng", 572, 426, 10, kWhite, true, 1, 280,
             true);
  // The bag-buying button opens the shop on its category.
  const bool overBuy = mouseIn({685, 493, 41, 26});
  gfx.drawPivot("V/MyInfo/MP_BtBuyBag", overBuy ? (in.leftHeld ? 2 : 1) : 0, 685, 493);
  if (overBuy) bagHint = "Mua thêm túi đồ ở Cửa hàng";
  // This branch leaves before the hint, the tooltip and the drag are handled, so it clears the
  // hint itself; otherwise the hint would last into a later frame.
  if (overBuy && in.click) {
    in.click = false;
    uiSound(1);
    clickTaken = true;
    closePanel();
    openShop();
    SHOPS.tab = "special";
    SHOPS.cat = "use";
    SHOPS.page = 0;
    shopLoad();
    bagHint.clear();
    return;
  }
  // The loading line, the hint and the tooltip.
  if (myInfo.loading && bagList.empty()) gfx.text("Đang tải…", 702, 507, 10, kWhite, true, 1, 0, true);
  if (!bagHint.empty()) gfx.text(bagHint, 585, 528, 11, kCountGold, true, 1, 330, true);
  bagHint.clear();
  // No tooltip while something is dragged. A hovered bag cell takes precedence over a hovered
  // slot.
  if (myInfo.dragKey.empty()) {
    if (bagHover.is_object())
      drawItemTooltip(bagHover, bagHoverCell.x, bagHoverCell.y, bagHoverCell.w, bagHoverCell.h, bagHoverCol);
    else if (slotTipItem.is_object())
      drawItemTooltip(slotTipItem, slotTipRect.x, slotTipRect.y, slotTipRect.w, slotTipRect.h,
                      slotTipRect.x > 399 ? 3 : 0);
  }
  slotTipItem = nullptr;
  // Last, so that the dragged icon lies over everything drawn here and only a click nobody has
  // consumed can drop it.
  dragPass();
}

// The items tab's "prem" page: the player's premium cards, one card per kind
// with the time its service has left, and a click that uses it.
#include <algorithm>
#include <string>
#include <vector>

#include "records/records.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "profile/profile_internal.h"
#include "shop/shop.h"

namespace {

// The grid is four columns by three rows; entries of the list past the twelfth are not drawn.
constexpr int kPcCards = 12;
constexpr int64_t kPcDay = 86400;
constexpr Color kPcCountInk{255, 225, 138, 255};

// A JSON bool reads as 1 or 0, so an "active" of true and one of 1 compare alike below.
int64_t pcIntOf(const json& item, const char* key) {
  const json& v = jsonnum::at(item, key);
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  return jsonnum::numI64(v, 0);
}

std::string pcPremKey(const json& item) { return jsonnum::str(item, "prem", ""); }

// Cuts a closing bracketed part: "Card (7 days)" gives "Card". The search runs from the right, so
// "A (b) (c)" loses only " (c)". A name that does not end in ")" stays whole.
std::string pcShortName(std::string name) {
  if (name.empty() || name.back() != ')') return name;
  const size_t cut = name.rfind(" (");
  return cut == std::string::npos ? name : name.substr(0, cut);
}

}  // namespace

// Folds the items that share a "prem" key into the first of them, working on copies so that
// `items` stays as it was. An item without a key gets an entry of its own. Anything but an array
// gives an empty list.
json premCardList(const json& items) {
  json list = json::array();
  if (!items.is_array()) return list;
  for (const json& item : items) {
    if (itemSubTab(item) != "prem") continue;
    const std::string key = pcPremKey(item);
    // Looked up afresh for each item, because push_back below may move the elements and leave an
    // older pointer dangling.
    json* entry = nullptr;
    if (!key.empty())
      for (json& e : list)
        if (pcPremKey(e) == key) entry = &e;
    const int64_t count = pcIntOf(item, "count");
    if (!entry) {
      json e = item;
      e["_n"] = std::max<int64_t>(count, 0);
      // The entry may come to stand for several items, so the bracketed part that belongs to one
      // of them is dropped.
      if (!key.empty() && e.contains("name") && e["name"].is_string()) e["name"] = pcShortName(e["name"]);
      list.push_back(std::move(e));
      continue;
    }
    json& e = *entry;
    if (count >= 1) e["_n"] = pcIntOf(e, "_n") + count;
    // While the entry carries an item with none left, it takes over the first one in stock, so
    // that a click uses an item the player has. Counts 0, 3 and 2 give "_n" 5, with the id, the
    // days and the count 3 of the second. "active" is reset so that the first item's state does
    // not block its use.
    if (pcIntOf(e, "count") < 1 && count > 0) {
      e["id"] = jsonnum::at(item, "id");
      e["count"] = jsonnum::at(item, "count");
      e["days"] = jsonnum::at(item, "days");
      e["active"] = 0;
    }
  }
  return list;
}

// Rounds down, but never shows zero hours: 90000 seconds read as 1 day, 7200 as 2 hours and 600
// still as 1 hour. Zero and below read as expired.
std::string premTimeText(int64_t seconds) {
  if (seconds >= kPcDay) return "Còn " + std::to_string(seconds / kPcDay) + " ngày";
  if (seconds > 0) return "Còn " + std::to_string(std::max<int64_t>(seconds / 3600, 1)) + " giờ";
  return "Hết hạn";
}

namespace {

// Cells fill row by row: p = 5 is column 1, row 1, with its box at (519, 224).
void pcPremCard(const json& entry, int p) {
  const int c = p % 4, r = p / 4;
  const SDL_Rect box{447 + 72 * c, 149 + 75 * r, 65, 64};
  const bool over = mouseIn(box);
  gfx.round({449 + 72 * c, 151 + 75 * r, 61, 60}, 6, {40, 130, 225, 255});
  if (over) gfx.drawPivot("V/MyInfo/MP_Img", 10, static_cast<float>(box.x + 1), static_cast<float>(box.y + 4));
  drawItemIcon(entry, {box.x + 12, box.y + 14, 41, 34});
  const std::string key = pcPremKey(entry);
  if (!key.empty()) {
    // The merged entry holds the tag of one item only, so the badge looks through all owned items
    // of the key. A press marks each of them seen; marking just one could leave the badge up for
    // another.
    bool anyNew = false;
    for (const json& item : myInfo.items)
      if (pcPremKey(item) == key && isNewTag(itemTag(item))) anyNew = true;
    if (anyNew && (in.leftPressed || in.click) && over) {
      for (const json& item : myInfo.items)
        if (pcPremKey(item) == key) markTagSeen(itemTag(item));
    } else if (anyNew) {
      drawNewBadge(box);
    }
  } else {
    drawItemNewMark(entry, box);
  }
  const std::string name = jsonnum::str(entry, "name", "");
  gfx.text(name, box.x + 32, box.y + 49, 9, kWhite, true, 1, 63, true);
  const bool usePrem = premUseOn();
  std::string timeText;
  const bool hasPrem = jsonnum::at(entry, "prem").is_string();
  if (hasPrem) {
    // A card whose service has no end time counts from 0, which lies far in the past, and so shows
    // as expired.
    const json& end = jsonnum::at(jsonnum::at(PROF, "premium"), key.c_str());
    const int64_t s = jsonnum::subSat(end.is_number() ? jsonnum::numI64(end, 0) : 0, nowUnix());
    timeText = premTimeText(s);
    gfx.text(timeText, box.x + 32, box.y + 2, 9, s < 1 ? Color{255, 138, 138, 255} : Color{143, 255, 143, 255}, true,
             1, 65, true);
    if (usePrem && pcIntOf(entry, "_n") > 0)
      gfx.text(std::string("x").append(std::to_string(pcIntOf(entry, "_n"))), box.x + 61, box.y + 36, 10, kPcCountInk, true,
               2, 0, true);
  } else if (pcIntOf(entry, "count") > 1) {
    gfx.text(std::string("x").append(std::to_string(pcIntOf(entry, "count"))), box.x + 61, box.y + 4, 10, kPcCountInk, true,
             2, 0, true);
  }
  if (!over) return;
  // Tests the entry's own "count" rather than the sum in "_n", since "count" belongs to the item
  // whose id the entry carries.
  const bool canActivate = usePrem && pcIntOf(entry, "count") > 0 && pcIntOf(entry, "active") == 0;
  if (hasPrem) {
    bagHint = name + " · " + timeText;
    if (canActivate) bagHint += " · bấm để DÙNG (+" + std::to_string(pcIntOf(entry, "days")) + " ngày)";
    bagHint += " — " + jsonnum::str(entry, "desc", "");
  } else if (jsonnum::at(entry, "use").is_string()) {
    bagHint = name + " — bấm để dùng";
  } else if (jsonnum::at(entry, "bag").is_number()) {
    bagHint = name + " — đã mở thêm khối ô vật phẩm ở trang Trang bị";
  } else {
    bagHint = name;
  }
  // The click is taken and sounds even when the card cannot be used.
  if (!clickArea(box, true)) return;
  uiSound(1);
  clickTaken = true;
  // Cards with a "use" string and the "bombslot" card act without regard to canActivate; other
  // premium cards need it.
  if (jsonnum::at(entry, "use").is_string() || key == "bombslot" || (hasPrem && canActivate)) useBagItem(entry);
}

}  // namespace

void premPagePass() {
  gfx.drawPivot("V/MyInfo/MP_Back_PremiumDeco", 0, 423, 129);
  const json list = premCardList(myInfo.items);
  for (size_t p = 0; p < list.size() && p < static_cast<size_t>(kPcCards); ++p) pcPremCard(list[p], static_cast<int>(p));
}

// The owned item list of the personal-info screen, the marks of items the
// player has not looked at yet, and the consumable names.
#include <algorithm>

#include "records/records.h"
#include "net/net.h"
#include "platform/platform.h"
#include "common/common.h"
#include "ui/ui.h"

MyInfo myInfo;
std::map<std::string, int64_t> ownedCounts;
int32_t ownedCountsVersion = -1;
uint32_t invLoadedAt = 0;
json consNames;

namespace {

// The most owned items the bag keeps from a reply: 375 pages of eight, far
// past any real collection.
constexpr size_t kInventoryMaxItems = 3000;

int64_t itemCount(const json& item) {
  // A missing count is one; a fraction is truncated, below zero none.
  return jsonnum::numIn(jsonnum::at(item, "count"), 1, 0, INT64_MAX);
}

bool isAdventureTag(const std::string& tag) { return !tag.empty() && tag[0] == '~'; }

// Keeps the seen counts of what is still owned and forgets the rest, so an
// item that leaves the bag and comes back, or a stack that grows again, is new.
void newItemEvaluation() {
  if (newTagsUser != myName) {
    newTagsUser = myName;
    newTagsOk = newTagsLoad();
    ++newTagsGen;
  }
  ownedCountsBuild();
  ownedCountsVersion = myInfo.itemsVersion;
  if (!newTagsOk) {
    // The first look for this account: everything owned now counts as seen.
    // The adventure bag's tags stay as they are.
    for (auto it = newTags.begin(); it != newTags.end();)
      it = isAdventureTag(it->first) ? std::next(it) : newTags.erase(it);
    for (const auto& [tag, count] : ownedCounts) newTags[tag] = count;
    newTagsOk = true;
    newTagsSave();
    return;
  }
  bool changed = false;
  for (auto it = newTags.begin(); it != newTags.end();) {
    if (isAdventureTag(it->first)) {
      ++it;
      continue;
    }
    auto owned = ownedCounts.find(it->first);
    if (owned == ownedCounts.end() || owned->second <= 0) {
      it = newTags.erase(it);
      changed = true;
      continue;
    }
    if (owned->second < it->second) {
      it->second = owned->second;
      changed = true;
    }
    ++it;
  }
  if (changed)
    newTagsSave();
  else
    ++newTagsGen;
}

}  // namespace

std::string itemTag(const json& item) {
  const json& cons = jsonnum::at(item, "cons");
  if (cons.is_string()) return "cons:" + cons.get<std::string>();
  return jsonnum::str(item, "id", "");
}

void ownedCountsBuild() {
  ownedCounts.clear();
  if (!myInfo.items.is_array()) return;
  for (const json& item : myInfo.items) {
    if (!item.is_object()) continue;
    const std::string tag = itemTag(item);
    if (tag.empty()) continue;
    int64_t& sum = ownedCounts[tag];
    sum = sum > INT64_MAX - itemCount(item) ? INT64_MAX : sum + itemCount(item);
  }
}

void myLoad() {
  myInfo.loading = true;
  apiRequest("GET", "/api/inventory", nullptr, inventoryReply);
}

void inventoryReply(const json& result) {
  myInfo.loading = false;
  // A failed load keeps the bag the player was looking at: emptying it
  // would also forget every seen mark at the next evaluation.
  if (jsonnum::at(result, "ok") != true) {
    showNotice(errText(jsonnum::str(result, "error", "NET_ERROR")));
    return;
  }
  // The items, versioned so views redraw.
  // The bag pages through what it holds, and its counts, marks and
  // quick-slot lookups walk the list: an owned list past what any player
  // collects is held to kInventoryMaxItems, so that neither the reply nor the
  // screens that read it cost more than that many items.
  const json& items = jsonnum::at(result, "items");
  myInfo.items = jsonnum::firstRows(items, kInventoryMaxItems);
  ++myInfo.itemsVersion;
  invLoadedAt = nowTicks();
  profileSeen = false;
  // What is equipped.
  const json& equipped = jsonnum::at(result, "equipped");
  myInfo.equipped = equipped.is_object() ? equipped : json::object();
  // Mark the items the player has not seen yet.
  if (items.is_array() && loggedIn && !myName.empty()) newItemEvaluation();
  // The character is kept with its prefix.
  const std::string cid = jsonnum::str(myInfo.equipped, "character", "C00");
  myInfo.equipped["character"] = cid.rfind("char:", 0) == 0 ? cid : "char:" + cid;
}

void consumablesRequest() {
  if (!consNames.is_null()) return;
  consNames = json::object();
  apiRequest("GET", "/api/consumables", nullptr, [](const json& result) {
    const json* list = &jsonnum::at(result, "items");
    if (list->is_null()) list = &jsonnum::at(result, "consumables");
    if (!list->is_array()) return;
    for (const json& c : *list)
      if (c.is_object()) consNames[jsonnum::str(c, "id", "")] = jsonnum::str(c, "name", "");
  });
}

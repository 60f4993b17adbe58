// The sub-tab bar of the personal-info screen and the marks of items the
// player has not looked at yet: a badge on the bag cell, a dot on the tab.
#include <map>

#include "adventure/adventure.h"
#include "profile/profile.h"
#include "profile/profile_internal.h"
#include "input/input.h"
#include "common/common.h"
#include "records/records.h"

namespace {

constexpr int kBarWidth = 324;
constexpr Color kBarYellow{255, 214, 80, 255}, kSelected{255, 138, 0, 255}, kLabel{122, 67, 0, 255},
    kDotRed{235, 40, 40, 255};

// Whether a tab holds a new item, kept until the bag, the tag map or the
// player changes.
struct DotCache {
  std::map<std::string, bool> flags;
  int32_t itemsVersion = -1, tagsGen = -1;
  std::string user;
};
DotCache dotCache;

bool tabHasNew(const std::string& key) {
  if (dotCache.itemsVersion != myInfo.itemsVersion || dotCache.tagsGen != newTagsGen || dotCache.user != myName) {
    dotCache.flags.clear();
    dotCache.itemsVersion = myInfo.itemsVersion;
    dotCache.tagsGen = newTagsGen;
    dotCache.user = myName;
  }
  auto it = dotCache.flags.find(key);
  if (it != dotCache.flags.end()) return it->second;
  bool found = false;
  if (myInfo.items.is_array())
    for (const json& item : myInfo.items) {
      if (!item.is_object()) continue;
      // An emote is used from the quick slots too, so it marks that page.
      const bool belongs = itemSubTab(item) == key || (key == "deco" && jsonnum::at(item, "emote").is_string());
      if (belongs && isNewTag(itemTag(item))) {
        found = true;
        break;
      }
    }
  dotCache.flags[key] = found;
  return found;
}

}  // namespace

bool isNewTag(const std::string& tag) {
  if (!newTagsOk || newTagsUser != myName || myName.empty() || tag.empty()) return false;
  if (ownedCountsVersion != myInfo.itemsVersion) {
    ownedCountsBuild();
    ownedCountsVersion = myInfo.itemsVersion;
  }
  auto owned = ownedCounts.find(tag);
  if (owned == ownedCounts.end() || owned->second < 1) return false;
  auto seen = newTags.find(tag);
  return seen == newTags.end() || seen->second < owned->second;
}

void drawItemNewMark(const json& item, SDL_Rect cell) {
  const std::string tag = itemTag(item);
  if (!isNewTag(tag)) return;
  if ((in.leftPressed || in.click) && mouseIn(cell)) {
    markTagSeen(tag);
    return;
  }
  drawNewBadge(cell);
}

void drawSubTabBar(const std::vector<std::pair<std::string, std::string>>& tabs, std::string& selected) {
  // The bar.
  gfx.round({421, 94, 330, 24}, 5, kBarYellow);
  // Each tab's share of the bar follows the width of its label.
  std::vector<int> widths;
  int64_t total = 0;
  for (const auto& tab : tabs) {
    widths.push_back(gfx.textW(tab.second, 12, true) + 12);
    total += widths.back();
  }
  const bool dots = &selected == &myInfo.subTab;
  // The tabs from left to right.
  int x = 424;
  for (size_t i = 0; i < tabs.size(); ++i) {
    const auto& [key, label] = tabs[i];
    const int w = total > 0 ? static_cast<int>(static_cast<int64_t>(widths[i]) * kBarWidth / total) : 0;
    // The current tab is lit.
    const bool current = key == selected;
    if (current) gfx.round({x, 96, w - 2, 20}, 4, kSelected);
    // A divider before every tab but the first.
    if (i > 0) gfx.drawPivot("V/MyInfo/MP_BarSubTap", 1, static_cast<float>(x - 2), 99);
    // The label.
    gfx.text(label, x + (w - 2) / 2, 98, 12, current ? kWhite : kLabel, true, 1, w - 4, false);
    // The red dot of a tab with new items, on the screen's own bar only.
    if (dots && tabHasNew(key)) {
      gfx.round({x + w - 11, 97, 8, 8}, 4, kWhite);
      gfx.round({x + w - 10, 98, 6, 6}, 3, kDotRed);
    }
    // A click picks the tab and goes back to the first bag page.
    if (in.click && in.x >= x && in.x < x + w - 2 && in.y >= 96 && in.y < 116) {
      uiSound(1);
      clickTaken = true;
      selected = key;
      myInfo.bagPage = 0;
    }
    x += w;
  }
}

// Small item functions the personal-info pages share: quick-slot values,
// owned counts, the sub-tab an item is listed under, premium cards, the
// "new" badge and the jump to the shop.
#include <algorithm>

#include "adventure/adventure.h"
#include "records/records.h"
#include "json_num.h"
#include "match/match.h"
#include "profile/profile.h"
#include "common/common.h"
#include "shop/shop.h"

namespace {

constexpr const char* kEmotePrefix = "emo:";

// Searching from position 0 makes this a test for the prefix at the start only. The callers cut it
// off with substr(4), so "emo:12" yields "12"; a prefix of another length would need those calls
// changed.
bool isEmoteValue(const std::string& value) { return value.rfind(kEmotePrefix, 0) == 0; }

}  // namespace

void drawSlotValueIcon(const std::string& value, SDL_Rect box) {
  const SDL_Rect inner{box.x + 1, box.y + 1, box.w - 2, box.h - 2};
  if (isEmoteValue(value)) {
    drawSpriteFit("Emotion/icon_" + value.substr(4), inner, 255);
    return;
  }
  const int32_t kind = itemKindOf(value.c_str());
  // A negative kind means the value is unknown; it must not reach the table, and the box then
  // stays empty.
  if (kind >= 0) drawSpriteFit(ITEM_SPRITES[kind], inner, 255);
}

std::string slotValueName(const std::string& value) {
  if (isEmoteValue(value)) return emoteName(value.substr(4));
  // Loaded names go before the built-in table, and a value found in neither is returned as its own
  // name.
  if (consNames.is_object()) {
    const json& name = jsonnum::at(consNames, value.c_str());
    if (name.is_string()) return name.get<std::string>();
  }
  const int32_t kind = itemKindOf(value.c_str());
  return kind >= 0 ? std::string(ITEM_NAMES[kind]) : value;
}

// An emote is either owned or not, so it gives 1 or 0; other values are summed over all the bag
// entries that carry them.
int64_t consumableCount(const std::string& value) {
  if (isEmoteValue(value)) {
    // Looked up in the profile's list where it stands, not copied out of it.
    const json& emotes = jsonnum::at(PROF, "emotes");
    if (!emotes.is_array()) return 0;
    const std::string code = value.substr(4);
    for (const json& e : emotes)
      if (e.is_string() && e.get_ref<const std::string&>() == code) return 1;
    return 0;
  }
  if (!myInfo.items.is_array()) return 0;
  int64_t sum = 0;
  for (const json& item : myInfo.items) {
    // The second test matters for an empty value, which would otherwise match entries without a
    // "cons" through the default "".
    if (jsonnum::str(item, "cons", "") != value || !jsonnum::at(item, "cons").is_string()) continue;
    const int64_t count = std::max<int64_t>(jsonnum::numI64(jsonnum::at(item, "count"), 0), 0);
    // Compared before adding, because signed overflow is undefined. Negative counts were raised to
    // 0 above, so the subtraction cannot overflow either.
    sum = sum > INT64_MAX - count ? INT64_MAX : sum + count;
  }
  return sum;
}

// The order decides for items with several marks: one with both "cons" and "use" is listed under
// "deco". An empty result names no sub-tab.
std::string itemSubTab(const json& item) {
  if (isPetItem(item)) return "pet";
  if (jsonnum::at(item, "bag").is_number()) return "";
  if (jsonnum::at(item, "cons").is_string()) return "deco";
  if (jsonnum::at(item, "use").is_string()) return "prem";
  if (jsonnum::str(item, "type", "") == "premium") return "prem";
  const json& playable = jsonnum::at(item, "playable");
  if (playable.is_boolean() && playable.get<bool>()) return "";
  if (jsonnum::at(item, "emote").is_string()) return "emo";
  if (jsonnum::at(item, "slotdeco").is_string()) return "slot";
  return "char";
}

bool premUseOn() { return PROF.is_object() && jsonnum::numI64(jsonnum::at(PROF, "premUse"), 0) == 1; }

int64_t itemActive(const json& item) {
  const json& v = jsonnum::at(item, "active");
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  return jsonnum::numI64(v, 0);
}

// A card without a "count" is taken as one card, and one already active is refused.
bool premCardUsable(const json& item) {
  return premUseOn() && jsonnum::at(item, "prem").is_string() && jsonnum::numI64(jsonnum::at(item, "count"), 1) > 0 &&
         itemActive(item) == 0;
}

void markTagSeen(const std::string& tag) {
  if (!isNewTag(tag)) return;
  // Records the present count as the seen one.
  newTags[tag] = ownedCounts[tag];
  newTagsSave();
}

// -1 stands for a missing or non-integer member, so a stored -1 cannot be told from it.
int32_t jsonIntMember(const json& j, const char* key) {
  if (!j.is_object()) return -1;
  const json& v = jsonnum::at(j, key);
  if (!v.is_number_integer()) return -1;
  return jsonnum::numI(v, -1);
}

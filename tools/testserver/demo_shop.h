// The demo shop's catalogue: every category of the shop as a real server
// pages it, the featured lists, searches over all categories, the adventure
// "use" list and the adventure item catalogue.
#pragma once
#include <cstdint>
#include <string>

#include "json.h"

namespace ts {

// The search text the demo answers with an error, so a failing list can be tried.
inline constexpr const char* kShopErrorSearch = "lỗi máy chủ";

// The reply to a shop list request: "featured" gives {"hot","new"}; a type
// (empty for every category) gives {"items","total"} of one page, filtered
// by the search text `q` and, for avatar parts, by the character `ch`.
// `ok` is false for the reserved error search.
json demoShopList(const std::string& type, const std::string& q, int64_t limit, int64_t offset,
                  const std::string& ch, bool& ok);
// The adventure item catalogue as the adventure service sends it.
json demoAdventureCatalogue();
// Every item key the demo profile holds, with its count.
json demoInventory();

}  // namespace ts

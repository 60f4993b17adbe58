/*
 * Puts a fixed set of fishing gear in front of the shop's "use" list and pages through the two as
 * one list. The gear is filtered by the same search text first, because the number of matches
 * decides where the shop's own page starts.
 */
#include "demo/player/demo_fishing.h"

#include <algorithm>

#include "demo/player/demo_shop.h"

namespace ts {

json demoFishingGear() {
  auto gear = [](const char* id, const char* name, const char* use, const char* sprite, const char* desc, int price) {
    return json{{"id", id},     {"name", name}, {"price", price}, {"type", "item"},
                {"use", use},   {"vspr", sprite}, {"desc", desc}};
  };
  return json::array({
      gear("item:25", "Cần Trúc Xanh", "rod", "Icon/FishRodBamboo", "Cần nhẹ, hợp với ao nhỏ.", 1200),
      gear("item:15", "Cần Sắt Bạc", "rod", "Icon/FishRodSilver", "Dây chắc, kéo được cá to.", 4800),
      gear("item:17", "Mồi Giun Đất", "bait", "Icon/FishBaitWorm", "Cá tuế và cá chép rất thích.", 100),
      gear("item:21", "Mồi Tôm Tươi", "bait", "Icon/FishBaitShrimp", "Dễ dụ cá lớn cắn câu.", 300),
  });
}

json demoUseListWithGear(const std::string& q, int64_t limit, int64_t offset, bool& ok) {
  // The gear matches a search by name like every other item.
  json gear = json::array();
  for (const json& e : demoFishingGear())
    if (q.empty() || e["name"].get<std::string>().find(q) != std::string::npos) gear.push_back(e);
  // With no search, lead is 4. Offset 2 and limit 5 give gear 2 and 3, then three shop items from
  // shop offset 0; the next page, offset 7, starts at shop offset 3, so nothing repeats or is
  // skipped.
  const int64_t lead = static_cast<int64_t>(gear.size());
  const int64_t from = std::max<int64_t>(offset, 0);
  const int64_t want = std::clamp<int64_t>(limit, 0, 200);
  // The shop's own items follow the gear, so its pages shift by the gear's count.
  json rest = demoShopList("use", q, want, std::max<int64_t>(from - lead, 0), "", ok);
  if (!ok) return rest;
  json page = json::array();
  for (int64_t i = from; i < lead && static_cast<int64_t>(page.size()) < want; ++i) page.push_back(gear[static_cast<size_t>(i)]);
  // The shop was asked for a full page, so what no longer fits after the gear is dropped.
  for (json& e : rest["items"])
    if (static_cast<int64_t>(page.size()) < want) page.push_back(std::move(e));
  return {{"ok", true}, {"items", page}, {"total", rest["total"].get<int64_t>() + lead}};
}

}  // namespace ts

/*
 * Builds the demo shop's answers from small fixed tables instead of stored data. One builder for
 * each kind of goods runs over the shared look names and calls item() for the id, name and prices,
 * then adds the fields its kind needs. categoryItems picks the builder by the request's type
 * string, and demoShopList filters and pages what comes back. Nothing is cached: a call builds its
 * lists anew, so the same request gets the same reply. The adventure catalogue and the inventory
 * are separate literals, and the inventory repeats ids in the form the builders make.
 */
#include "demo_shop.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace ts {

namespace {

// Made-up looks, one for each entry of a category.
const char* const kLooks[] = {"Sao Biển", "Mây Hồng", "Lá Tre",   "Gió Nam",  "Trăng Non", "Sóng Bạc", "Hoa Sen",
                              "Cầu Vồng", "Bão Cát",  "Đom Đóm",  "Tuyết Mai", "Rồng Mây", "Khói Lam", "Nắng Sớm"};
// The builders index kLooks with this count and no bounds check, so it must not exceed the 14
// names there. useItems wraps with a literal 14 instead, so shortening the table means changing
// both.
constexpr int kPerCategory = 14;  // more than one page of ten

// Pads to two digits, so 1 gives "01" and 14 gives "14". Ids such as "deco:h01" depend on this
// width.
std::string two(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

// Prices follow from n alone. n = 0 costs 800 with no xprice; n = 1 costs 1150 and also has xprice
// 25. The n % 7 == 6 case comes last because it overrides the others: n = 13 first gets xprice 85
// from the rule above, then ends with price 0, xprice 73 and xuonly set.
json item(const std::string& id, const std::string& name, int n) {
  json e = {{"id", id}, {"name", name}, {"price", 800 + 350 * n}};
  if (n % 3 == 1) e["xprice"] = 20 + 5 * n;
  if (n % 7 == 6) {
    e["price"] = 0;
    e["xprice"] = 60 + n;
    e["xuonly"] = 1;
  }
  return e;
}

// The slot is both the request type and the "type" field of the item, while the letter starts the
// deco code. Letters must differ between kinds or two items would share an id; dback uses 'w'
// because dbody already has 'b'.
struct DecoKind {
  const char* slot;
  char letter;
  const char* noun;
};
// The featured lists pick entries 0 and 3 by position, so reordering this table changes what they
// show.
const DecoKind kDecoKinds[] = {{"dhead", 'h', "Mũ"},   {"dtop", 't', "Nơ"},        {"dbody", 'b', "Áo"},
                               {"dback", 'w', "Cánh"}, {"dfx", 'f', "Hào quang"}};

struct SlotKind {
  const char* slot;
  const char* noun;
};
// Entries 0 and 9 are used by position in the featured lists. The slot names stand here without
// the "slot:" prefix, which is added for ids and for matching the request type.
const SlotKind kSlotKinds[] = {{"sbg", "Nền"},       {"sflag", "Cờ"},       {"sprop", "Đồ"},      {"sfx", "Vệt sáng"},
                               {"sname", "Viền tên"}, {"sbadge", "Huy hiệu"}, {"slad", "Viền đẳng"}, {"slvl", "Hiệu ứng cấp"},
                               {"sfake", "Cấp giả"},  {"sfan", "Pháo mừng"}};

// cat is matched against the whole request type, and code becomes the first two digits of the part
// number.
struct AvLayer {
  const char* cat;
  const char* code;
  const char* noun;
};
const AvLayer kAvLayers[] = {{"av:aface", "10", "Mặt"}, {"av:abody", "20", "Áo"},  {"av:ahair", "40", "Tóc"},
                             {"av:aglass", "50", "Kính"}, {"av:ahat", "60", "Mũ"}, {"av:abag", "30", "Túi"},
                             {"av:aset", "22", "Đồ bộ"}};

json decoItems(const DecoKind& k) {
  json out = json::array();
  for (int n = 0; n < kPerCategory; ++n) {
    const std::string deco = std::string(1, k.letter) + two(n + 1);
    json e = item("deco:" + deco, std::string(k.noun) + " " + kLooks[n], n);
    e["deco"] = deco;
    e["type"] = k.slot;
    out.push_back(e);
  }
  return out;
}

// Serves two categories that differ just in prefix and noun; the prefix must already hold the
// "bomb:" part. Each third entry, from the first on, also carries bfx, so a list shows both sorts.
json bombItems(const char* prefix, const char* noun) {
  json out = json::array();
  for (int n = 0; n < kPerCategory; ++n) {
    json e = item(std::string(prefix) + two(n + 1), std::string(noun) + " " + kLooks[n], n);
    e["bomb"] = "Bomb/Bomb00";
    if (n % 3 == 0) e["bfx"] = 1;
    out.push_back(e);
  }
  return out;
}

// For sbg the first entry has id "slot:sbg01" and slotdeco "Slot/sbg01". Entries of sfake also get
// a level name, running from LevelChanger5 to LevelChanger18.
json slotItems(const SlotKind& k) {
  json out = json::array();
  for (int n = 0; n < kPerCategory; ++n) {
    json e = item(std::string("slot:") + k.slot + two(n + 1), std::string(k.noun) + " " + kLooks[n], n);
    e["slotdeco"] = std::string("Slot/") + k.slot + two(n + 1);
    e["slot"] = k.slot;
    if (std::string(k.slot) == "sfake") e["sfake"] = "LevelChanger" + std::to_string(5 + n);
    out.push_back(e);
  }
  return out;
}

// Joins character, layer code and number: ch "C06" with layer code "10" and n = 0 gives
// "C06_1001". The character is part of the id, so the same look for two characters is two
// different items.
json avItems(const AvLayer& l, const std::string& ch) {
  json out = json::array();
  for (int n = 0; n < kPerCategory; ++n) {
    const std::string av = ch + "_" + l.code + two(n + 1);
    json e = item("av:" + av, std::string(l.noun) + " " + kLooks[n], n);
    e["av"] = av;
    e["char"] = ch;
    out.push_back(e);
  }
  return out;
}

// Numbers start at 65, giving H065 to H078. The "H0" prefix is fixed text, so the codes keep four
// characters only while the number stays at two digits.
json emoteItems() {
  json out = json::array();
  for (int n = 0; n < kPerCategory; ++n) {
    json e = item("emote:H0" + std::to_string(65 + n), std::string("Biểu cảm ") + kLooks[n], n);
    e["emote"] = "H0" + std::to_string(65 + n);
    out.push_back(e);
  }
  return out;
}

json petItems() {
  json out = json::array();
  for (int n = 0; n < kPerCategory; ++n) {
    json e = item("pet:P" + two(n + 1), std::string("Thú ") + kLooks[n], n);
    e["pet"] = "P" + two(n + 1);
    e["type"] = "pet";
    e["desc"] = "Một bạn nhỏ lon ton theo sau nhân vật.";
    out.push_back(e);
  }
  return out;
}

// Makes one trail fewer than the other builders so that the card added at the end brings the
// category to the same 14 entries. The card passes n = 4 and so costs 2200 or xprice 40.
json blurItems() {
  json out = json::array();
  for (int n = 0; n < kPerCategory - 1; ++n) {
    json e = item("blur:tr" + two(n + 1), std::string("Vệt ") + kLooks[n], n);
    e["blur"] = "f:tr" + two(n + 1);
    out.push_back(e);
  }
  json card = item("prem:blurplus", "Thẻ vệt rực rỡ", 4);
  card["prem"] = "blurplus";
  card["desc"] = "Vệt chạy sáng hơn trong 30 ngày.";
  out.push_back(card);
  return out;
}

json coupleItems() {
  json out = json::array();
  for (int n = 0; n < kPerCategory; ++n) {
    json e = item("item:ring" + two(n + 1), std::string("Nhẫn ") + kLooks[n], n);
    e["type"] = "ring";
    out.push_back(e);
  }
  return out;
}

// The "use" list: more than one page of 200 of consumables and cards.
json useItems() {
  // Indexed by n % 4 while n moves in steps of five, so the consumables still take turns: n = 0,
  // 5, 10, 15 give radar, ginseng, shield, needle.
  static const char* const kCons[] = {"radar", "ginseng", "shield", "needle"};
  json out = json::array();
  for (int n = 0; n < 230; ++n) {
    // The looks repeat after 14 entries, so the running number keeps the names distinct.
    const std::string name = std::string(n % 2 ? "Bình " : "Thẻ ") + kLooks[n % 14] + " " + std::to_string(n + 1);
    json e = item("item:use" + std::to_string(n + 1), name, n % 14);
    if (n % 5 == 0) {
      e["cons"] = kCons[n % 4];
      e["desc"] = "Dùng trong trận bằng phím số.";
    } else if (n % 5 == 1) {
      // Within this branch n ends in 1 or 6, so the two cards alternate: n = 1 is bombslot and n =
      // 6 is exp50.
      e["prem"] = n % 10 == 1 ? "bombslot" : "exp50";
      e["desc"] = "Tác dụng trong 7 ngày.";
    } else {
      e["use"] = "misc";
      e["desc"] = "Dùng ở Thông tin > Vật phẩm.";
    }
    out.push_back(e);
  }
  return out;
}

// An unknown type gives an empty array, which the caller pages like any other list, so the client
// sees a successful reply with total 0. Avatar types fall back to character C06 when the request
// names none.
json categoryItems(const std::string& type, const std::string& ch) {
  for (const DecoKind& k : kDecoKinds)
    if (type == k.slot) return decoItems(k);
  if (type == "deco") {
    json all = json::array();
    for (const DecoKind& k : kDecoKinds)
      for (json& e : decoItems(k)) all.push_back(e);
    return all;
  }
  if (type == "dbomb") return bombItems("bomb:skin", "Bóng");
  if (type == "other") return bombItems("bomb:rare", "Bóng hiếm");
  for (const SlotKind& k : kSlotKinds)
    if (type == std::string("slot:") + k.slot) return slotItems(k);
  for (const AvLayer& l : kAvLayers)
    if (type == l.cat) return avItems(l, ch.empty() ? "C06" : ch);
  if (type == "emote") return emoteItems();
  if (type == "pet") return petItems();
  if (type == "blur") return blurItems();
  if (type == "couple") return coupleItems();
  if (type == "use") return useItems();
  return json::array();
}

// Every category at once, for a search over the whole shop.
json everything() {
  // The slot kinds have a loop of their own because their request types are prefixed table
  // entries, not fixed words like those in the list.
  json all = json::array();
  for (const char* t : {"deco", "dbomb", "other", "emote", "pet", "blur", "couple", "use"})
    for (json& e : categoryItems(t, "")) all.push_back(e);
  for (const SlotKind& k : kSlotKinds)
    for (json& e : slotItems(k)) all.push_back(e);
  return all;
}

}  // namespace

json demoShopList(const std::string& type, const std::string& q, int64_t limit, int64_t offset,
                  const std::string& ch, bool& ok) {
  // ok is written on every path, so the caller need not set it first. The error search is tested
  // before the type and therefore works in the featured view too.
  ok = q != kShopErrorSearch;
  if (!ok) return {{"error", "SHOP_BUSY"}};
  if (type == "featured") {
    // Picks come from the same builders as the category pages, so an item has the same id and
    // price in both places. The indexes are positions in those lists and must stay below their
    // length.
    json hot = json::array({petItems()[0], decoItems(kDecoKinds[0])[2], emoteItems()[1], bombItems("bomb:skin", "Bóng")[3],
                            slotItems(kSlotKinds[0])[4], blurItems()[5]});
    json fresh = json::array({decoItems(kDecoKinds[3])[0], petItems()[6], useItems()[1], slotItems(kSlotKinds[9])[2]});
    return {{"ok", true}, {"hot", hot}, {"new", fresh}};
  }
  json all = type.empty() ? everything() : categoryItems(type, ch);
  if (!q.empty()) {
    json found = json::array();
    // The match is on exact bytes, so case and Vietnamese accents must agree with the name.
    for (json& e : all)
      if (e["name"].get<std::string>().find(q) != std::string::npos) found.push_back(e);
    all = found;
  }
  // Counted after the search filter and before paging, so the client can work out the number of
  // pages for its search.
  const int64_t total = static_cast<int64_t>(all.size());
  // Clamping keeps odd requests harmless to the loop: a negative offset starts at 0, and one past
  // the end gives an empty page. The limit is cut to 200 before it is added, so a huge value
  // cannot overflow the sum. With 230 items, offset 200 and limit 200, the page covers 200 to 229.
  const int64_t from = std::clamp<int64_t>(offset, 0, total);
  const int64_t to = std::clamp<int64_t>(from + std::clamp<int64_t>(limit, 0, 200), from, total);
  json page = json::array();
  for (int64_t i = from; i < to; ++i) page.push_back(all[static_cast<size_t>(i)]);
  return {{"ok", true}, {"items", page}, {"total", total}};
}

json demoAdventureCatalogue() {
  json items = json::object();
  const char* const kNames[] = {"Kiếm Gió", "Khiên Đá", "Giáp Lá", "Thuốc Hồi Sức", "Bùa Tăng Tốc", "Nhẫn Sương"};
  for (int n = 0; n < 6; ++n) {
    const int sn = 310001 + n;
    // Covers the different sale states: odd n has no gold price, n = 0, 2, 4 cost 1500, 2500 and
    // 3500 gold, and the last item has sell false. The keys are the numbers 310001 to 310006 as
    // text.
    items[std::to_string(sn)] = {{"sell", n != 5}, {"gold", n % 2 ? 0 : 1500 + 500 * n}, {"xu", 30 + 10 * n},
                                 {"name", kNames[n]}, {"icon", "V/Item/Sword_01"}};
  }
  return {{"items", items}, {"xu_on", true}};
}

// The keys are literals that must follow the id formats of the builders above; "item:use2", for
// example, is the bombslot card useItems makes for n = 1. Renaming an id there without changing it
// here leaves the profile owning something the shop does not list.
json demoInventory() {
  json inv = json::object();
  inv["deco:h01"] = 1;
  inv["deco:b03"] = 1;
  inv["emote:H065"] = 1;
  inv["pet:P01"] = 1;
  inv["blur:tr02"] = 1;
  inv["slot:sbg01"] = 1;
  inv["bomb:skin04"] = 1;
  inv["cons:radar"] = 3;
  inv["consumable:radar"] = 2;
  inv["prem:exp50:1"] = 1;
  inv["item:use2"] = 4;
  inv["emo:H065"] = 1;
  return inv;
}

}  // namespace ts

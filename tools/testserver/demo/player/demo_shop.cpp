/*
 * Builds the demo shop's goods from small tables and keeps what each account owns on top of them.
 * The builder functions turn a table row into fourteen or so entries through item(), which sets
 * the prices; demoShopList filters and pages them, and demoShopItem finds one by id for a
 * purchase. Nothing built is cached, so ids have to come out the same on each call. DemoShop
 * copies an account's balances, inventory and equipment from its base profile on first use, then
 * changes that copy under one mutex. Its public methods take the lock, while account() and
 * profileLocked() expect it to be held already.
 */
#include "demo/player/demo_shop.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "demo/player/demo_fishing.h"
#include "json_num.h"
#include "text_util.h"

namespace ts {

namespace {

// Made-up looks, one for each entry of a category.
const char* const kLooks[] = {"Sao Biển", "Mây Hồng", "Lá Tre",   "Gió Nam",  "Trăng Non", "Sóng Bạc", "Hoa Sen",
                              "Cầu Vồng", "Bão Cát",  "Đom Đóm",  "Tuyết Mai", "Rồng Mây", "Khói Lam", "Nắng Sớm"};
// Also the bound for indexing kLooks, which has exactly 14 entries: raising this without adding
// looks would read past the table.
constexpr int kPerCategory = 14;  // more than one page of ten

// Pads to two digits so that ids have a fixed width: 3 gives "03", 14 gives "14".
std::string two(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

// Prices follow from n alone, so an entry costs the same wherever it is built. n = 0 costs 800
// coins and has no "xprice"; n = 1 costs 1150 coins or 25 Xu.
json item(const std::string& id, const std::string& name, int n) {
  json e = {{"id", id}, {"name", name}, {"price", 800 + 350 * n}};
  if (n % 3 == 1) e["xprice"] = 20 + 5 * n;
  // Comes after the n % 3 rule because it overrides it. For n = 13 that rule first sets xprice to
  // 85, then this one replaces it with 73 and drops the coin price to 0; n = 6 becomes 66 Xu.
  if (n % 7 == 6) {
    e["price"] = 0;
    e["xprice"] = 60 + n;
    e["xuonly"] = 1;
  }
  return e;
}

// One decoration slot: the slot key is also the category name a list request asks for, and the
// letter starts the item's code.
struct DecoKind {
  const char* slot;
  char letter;
  const char* noun;
};
// The order counts: the featured lists pick rows 0 and 3 by index.
const DecoKind kDecoKinds[] = {{"dhead", 'h', "Mũ"},   {"dtop", 't', "Nơ"},        {"dbody", 'b', "Áo"},
                               {"dback", 'w', "Cánh"}, {"dfx", 'f', "Hào quang"}};

// One kind of slot decoration. Its category is "slot:" plus the slot key, which also goes into the
// item ids and sprite names.
struct SlotKind {
  const char* slot;
  const char* noun;
};
// Featured lists take rows 0 and 9 by index, so new rows belong at the end.
const SlotKind kSlotKinds[] = {{"sbg", "Nền"},       {"sflag", "Cờ"},       {"sprop", "Đồ"},      {"sfx", "Vệt sáng"},
                               {"sname", "Viền tên"}, {"sbadge", "Huy hiệu"}, {"slad", "Viền đẳng"}, {"slvl", "Hiệu ứng cấp"},
                               {"sfake", "Cấp giả"},  {"sfan", "Pháo mừng"}};

// One avatar layer: the category a request names, the two digits that open the part's number, and
// the noun for its name.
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
    // The code is the letter and a number from 1: for row 'h' and n = 0 it is "h01", and the item
    // id is "deco:h01", the same key demoInventory uses.
    const std::string deco = std::string(1, k.letter) + two(n + 1);
    json e = item("deco:" + deco, std::string(k.noun) + " " + kLooks[n], n);
    e["deco"] = deco;
    e["type"] = k.slot;
    out.push_back(e);
  }
  return out;
}

json bombItems(const char* prefix, const char* noun) {
  json out = json::array();
  for (int n = 0; n < kPerCategory; ++n) {
    json e = item(std::string(prefix) + two(n + 1), std::string(noun) + " " + kLooks[n], n);
    e["bomb"] = "Bomb/Bomb00";
    // Gives entries with and without the effect flag in one list: n = 0, 3, 6, 9 and 12 carry it.
    if (n % 3 == 0) e["bfx"] = 1;
    out.push_back(e);
  }
  return out;
}

json slotItems(const SlotKind& k) {
  json out = json::array();
  for (int n = 0; n < kPerCategory; ++n) {
    json e = item(std::string("slot:") + k.slot + two(n + 1), std::string(k.noun) + " " + kLooks[n], n);
    e["slotdeco"] = std::string("Slot/") + k.slot + two(n + 1);
    e["slot"] = k.slot;
    e["vspr"] = std::string("Icon/Slot_") + k.slot + two(n + 1);
    // Just the "sfake" row gets this extra field, running from LevelChanger5 to LevelChanger18.
    if (std::string(k.slot) == "sfake") e["sfake"] = "LevelChanger" + std::to_string(5 + n);
    out.push_back(e);
  }
  return out;
}

json avItems(const AvLayer& l, const std::string& ch) {
  json out = json::array();
  for (int n = 0; n < kPerCategory; ++n) {
    // Character, layer code and number make up the part: for C06, layer code 10 and n = 0 this is
    // "C06_1001".
    const std::string av = ch + "_" + l.code + two(n + 1);
    json e = item("av:" + av, std::string(l.noun) + " " + kLooks[n], n);
    e["av"] = av;
    e["avslot"] = std::string(l.cat).substr(3);  // the layer key after "av:"
    e["char"] = ch;
    out.push_back(e);
  }
  return out;
}

json emoteItems() {
  json out = json::array();
  for (int n = 0; n < kPerCategory; ++n) {
    // Numbers start at 65, so the ids run from H065 to H078. The "H0" prefix gives three digits
    // just as long as the number stays below 100.
    json e = item("emote:H0" + std::to_string(65 + n), std::string("Biểu cảm ") + kLooks[n], n);
    e["emote"] = "H0" + std::to_string(65 + n);
    e["type"] = "emote";
    out.push_back(e);
  }
  return out;
}

json petItems() {
  json out = json::array();
  for (int n = 0; n < kPerCategory; ++n) {
    json e = item("pet:P" + two(n + 1), std::string("Thú ") + kLooks[n], n);
    e["pet"] = std::string("P").append(two(n + 1));
    e["type"] = "pet";
    e["desc"] = "Một bạn nhỏ lon ton theo sau nhân vật.";
    out.push_back(e);
  }
  return out;
}

json blurItems() {
  json out = json::array();
  // One fewer than the other categories, since the card added below brings the list to 14.
  for (int n = 0; n < kPerCategory - 1; ++n) {
    json e = item("blur:tr" + two(n + 1), std::string("Vệt ") + kLooks[n], n);
    e["blur"] = "f:tr" + two(n + 1);
    e["vspr"] = "Icon/Blur_tr" + two(n + 1);
    out.push_back(e);
  }
  // The 4 is merely a price step: it gives 2200 coins or 40 Xu.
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
  // Picked with n % 4 on rows where n is a multiple of 5. As 5 and 4 share no factor, all four
  // come up in turn: n = 0, 5, 10, 15 give radar, ginseng, shield, needle.
  static const char* const kCons[] = {"radar", "ginseng", "shield", "needle"};
  json out = json::array();
  for (int n = 0; n < 230; ++n) {
    const std::string name = std::string(n % 2 ? "Bình " : "Thẻ ") + kLooks[n % 14] + " " + std::to_string(n + 1);
    static const char* const kSprites[] = {"Item/ItemShoe", "Item/ItemFire", "Item/ItemBomb", "Item/ItemTurtle",
                                           "Item/ItemOwl"};
    // The price step wraps at 14 with the looks, so prices repeat along the list: n = 20 is priced
    // like n = 6, for Xu only. The id keeps counting, here "item:use21".
    json e = item("item:use" + std::to_string(n + 1), name, n % 14);
    e["vspr"] = kSprites[n % 5];
    e["type"] = "item";
    // Splits the list into three kinds by n % 5: remainder 0 is used in a match, 1 is a timed
    // card, and 2 to 4 are plain items. Among the cards, n % 10 is either 1 or 6, so the two sorts
    // alternate.
    if (n % 5 == 0) {
      e["cons"] = kCons[n % 4];
      e["desc"] = "Dùng trong trận bằng phím số.";
    } else if (n % 5 == 1) {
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

// Maps a category name to its builder by trying the tables and then the fixed names. An unknown
// name gives an empty array, not an error, so a list request for it succeeds with a total of 0.
// The character matters for avatar layers alone, and C06 stands in when none is given.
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
  // Avatar layers are left out, as their ids depend on a character. A search over the whole shop
  // therefore doesn't find them, and demoShopItem has to look through them separately.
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
  // Checked before the type, so the reserved text fails for every category, the featured lists
  // included.
  ok = q != kShopErrorSearch;
  if (!ok) return {{"error", "SHOP_BUSY"}};
  if (type == "featured") {
    // Entries are taken by position from freshly built lists, so each index must stay below its
    // list's length. They are ordinary catalogue entries, with ids that demoShopItem can find for
    // a purchase.
    json hot = json::array({petItems()[0], decoItems(kDecoKinds[0])[2], emoteItems()[1], bombItems("bomb:skin", "Bóng")[3],
                            slotItems(kSlotKinds[0])[4], blurItems()[5]});
    json fresh = json::array({decoItems(kDecoKinds[3])[0], petItems()[6], useItems()[1], slotItems(kSlotKinds[9])[2]});
    return {{"ok", true}, {"hot", hot}, {"new", fresh}};
  }
  json all = type.empty() ? everything() : categoryItems(type, ch);
  // Compares bytes, so the search is case-sensitive and accents must match exactly. Filtering
  // comes before paging because the total must count the matches, not the whole category.
  if (!q.empty()) {
    json found = json::array();
    for (json& e : all)
      if (e["name"].get<std::string>().find(q) != std::string::npos) found.push_back(e);
    all = found;
  }
  const int64_t total = static_cast<int64_t>(all.size());
  // Both ends are held inside the list, so an offset past the end or a negative limit gives an
  // empty page instead of a bad index. For the 230 use items, offset 200 and limit 200 give
  // entries 200 to 229, with the total still 230.
  const int64_t from = std::clamp<int64_t>(offset, 0, total);
  const int64_t to = std::clamp<int64_t>(from + std::clamp<int64_t>(limit, 0, 200), from, total);
  json page = json::array();
  for (int64_t i = from; i < to; ++i) page.push_back(all[static_cast<size_t>(i)]);
  return {{"ok", true}, {"items", page}, {"total", total}};
}

json demoAdventureCatalogue() {
  json items = json::object();
  const char* const kNames[] = {"Kiếm Gió", "Khiên Đá", "Giáp Lá", "Thuốc Hồi Sức", "Bùa Tăng Tốc", "Nhẫn Sương"};
  // Covers the cases a buyer can meet. Even rows sell for gold and Xu: 310003 costs 2500 gold or
  // 50 Xu. Odd rows have gold 0, which adventureBuy takes as not for sale in that currency. The
  // last one, 310006, has "sell" false and is refused in both.
  for (int n = 0; n < 6; ++n) {
    const int sn = 310001 + n;
    items[std::to_string(sn)] = {{"sell", n != 5}, {"gold", n % 2 ? 0 : 1500 + 500 * n}, {"xu", 30 + 10 * n},
                                 {"name", kNames[n]}, {"icon", "V/Item/Sword_01"}};
  }
  return {{"items", items}, {"xu_on", true}};
}

json demoInventory() {
  // The starting counts of an account. Keys must be spelled as the catalogue spells its ids, since
  // equip looks an item up here by that exact key.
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
  inv["item:guildname"] = 1;  // lets a guild master rename the guild
  inv["emo:H065"] = 1;
  return inv;
}

}  // namespace ts

namespace ts {

namespace {

// What a gift needs of its giver, as the demo profile announces it.
constexpr int64_t kGiftLevel = 10, kGiftDays = 7;
constexpr int64_t kDay = 86400;

// Reads a number without changing the object. The contains() test has to come first, because
// operator[] on a const object needs the key to exist.
int64_t numberOf(const json& o, const char* key, int64_t def) {
  return o.is_object() && o.contains(key) ? jsonnum::numI64(o[key], def) : def;
}

// a × b, held below overflow: no balance reaches it.
int64_t product(int64_t a, int64_t b) {
  // Both callers refuse a price or count below 1 beforehand, so an overflow can only be upwards
  // and INT64_MAX is the end to clamp to. Adventure purchases set no upper limit on the count, so
  // this case can be reached.
  int64_t out = 0;
  return __builtin_mul_overflow(a, b, &out) ? INT64_MAX : out;
}

// The event games' goods, cheap beside the demo balance so that a newcomer
// can buy a stack; the gold ticket sells for Xu only.
const json& eventGoods() {
  // Parsed once, on the first call, and kept for the life of the program, so the returned
  // reference stays valid. An item without "xprice", like the bear key, can't be bought for Xu.
  static const json goods = json::parse(R"([
    {"id": "item:bbticket", "name": "Phiếu VaruZize", "vspr": "Item/LotTicket", "price": 500, "xprice": 5},
    {"id": "item:bbticket_gold", "name": "Phiếu VaruZize vàng", "vspr": "Item/LotTicketGold", "price": 0,
     "xprice": 20, "xuonly": 1},
    {"id": "item:bearkey", "name": "Chìa gấu", "vspr": "Item/BearKey", "price": 30},
    {"id": "item:bigbox", "name": "Hộp quà lớn", "vspr": "Icon/ItemBigLuckBox00", "price": 2000, "xprice": 40}
  ])");
  return goods;
}

}  // namespace

// Looks through the sources in turn and returns the first match, so an id used twice resolves to
// the earlier source. Avatar parts are found for characters C00 and C06; a part of another
// character gives null, which buy() reports as ITEM_UNKNOWN.
json demoShopItem(const std::string& id) {
  for (const json& e : eventGoods())
    if (e["id"] == id) return e;
  for (const json& e : everything())
    if (e["id"] == id) return e;
  // The fishing gear heads the use items' list, so it is sold like them.
  for (const json& e : demoFishingGear())
    if (e["id"] == id) return e;
  for (const char* ch : {"C00", "C06"})
    for (const AvLayer& l : kAvLayers)
      for (const json& e : avItems(l, ch))
        if (e["id"] == id) return e;
  return nullptr;
}

// `base` and `exists` are called without a test, so both must hold a function; `kept` may be
// empty. All three run while the mutex is held, so none of them may call back into this shop's
// public methods: the mutex isn't recursive.
DemoShop::DemoShop(std::function<json(const std::string&)> base, std::function<bool(const std::string&)> exists,
                   KeptGoods kept)
    : base(std::move(base)), exists(std::move(exists)), kept(std::move(kept)) {}

DemoShop::Account& DemoShop::account(const std::string& user) {
  // Creates the account if it is new. References to it stay valid as others are added, because a
  // std::map doesn't move its nodes.
  Account& a = accounts[user];
  // Balances, inventory and equipment are copied from the base profile just this once. Later
  // changes to those fields in the base have no effect, or they would undo purchases.
  if (!a.started) {
    const json p = base(user);
    a.started = true;
    a.coins = numberOf(p, "coins", 0);
    a.cash = numberOf(p, "cash", 0);
    if (p.contains("inventory") && p["inventory"].is_object()) a.inventory = p["inventory"];
    if (p.contains("equipped") && p["equipped"].is_object()) a.equipped = p["equipped"];
    if (a.equipped.contains("character") && a.equipped["character"].is_string()) a.cid = a.equipped["character"];
  }
  return a;
}

// Asks the base again on each call, so fields the shop doesn't keep stay current, and then puts
// the account's own state over it. The caller must hold the mutex.
json DemoShop::profileLocked(const std::string& user) {
  Account& a = account(user);
  json p = base(user);
  p["coins"] = a.coins;
  p["cash"] = a.cash;
  p["inventory"] = a.inventory;
  p["equipped"] = a.equipped;
  // Must follow the line above: the copied equipment may still name the character worn at the
  // start, while wear() changes just `cid`.
  p["equipped"]["character"] = a.cid;
  return p;
}

json DemoShop::profile(const std::string& user) {
  std::lock_guard<std::mutex> hold(mu);
  return profileLocked(user);
}

void DemoShop::wear(const std::string& user, const std::string& cid) {
  std::lock_guard<std::mutex> hold(mu);
  account(user).cid = cid;
}

// Charges and adds one unit, checking nothing but the balance. Whether the price is right and the
// item already owned is for the caller to settle first, and `kept` isn't asked.
json DemoShop::buyOnce(const std::string& user, const std::string& itemId, int64_t gold, std::string& code) {
  std::lock_guard<std::mutex> hold(mu);
  Account& me = account(user);
  code.clear();
  if (gold > me.coins) {
    code = "NOT_ENOUGH_COINS";
    return json::object();
  }
  me.coins -= gold;
  me.inventory[itemId] = numberOf(me.inventory, itemId.c_str(), 0) + 1;
  return {{"ok", true}};
}

// All refusals come before the first change, so a failed purchase leaves both accounts as they
// were. The first failing test decides the code.
json DemoShop::buy(const std::string& user, const std::string& itemId, int64_t qty, bool cur, const std::string& to,
                   const std::string& msg, std::string& code) {
  std::lock_guard<std::mutex> hold(mu);
  const json item = demoShopItem(itemId);
  code.clear();
  if (!item.is_object()) {
    code = "ITEM_UNKNOWN";
    return json::object();
  }
  if (qty < 1 || qty > 999) {
    code = "BAD_QTY";
    return json::object();
  }
  // A missing price reads as 0, so an item with no "xprice" is refused for Xu, and one marked
  // "xuonly" is refused for coins.
  const int64_t unit = numberOf(item, cur ? "xprice" : "price", 0);
  if (unit <= 0 || (!cur && numberOf(item, "xuonly", 0) != 0)) {
    code = "NOT_ON_SALE";
    return json::object();
  }
  Account& me = account(user);
  const bool gift = !to.empty();
  if (gift) {
    const json mine = profileLocked(user);
    const int64_t created = numberOf(mine, "createdAt", 0);
    // The first rule broken gives the code. Whole days are counted, so an account 6 days and 23
    // hours old counts as 6 and is refused; a missing creation date is refused as well.
    if (!cur)
      code = "GIFT_XU_ONLY";
    else if (txt::lowerAscii(to) == txt::lowerAscii(user))
      code = "GIFT_SELF";
    else if (!exists(to))
      code = "GIFT_NO_USER";
    else if (numberOf(mine, "level", 1) < kGiftLevel)
      code = "GIFT_LEVEL";
    else if (created <= 0 || (static_cast<int64_t>(std::time(nullptr)) - created) / kDay < kGiftDays)
      code = "GIFT_NEW_ACCOUNT";
    if (!code.empty()) return json::object();
  }
  // Unit price times count, for example 3 tickets at 500 coins make 1500.
  const int64_t total = product(unit, qty);
  // A reference into the account, so the subtraction below changes the stored balance.
  int64_t& balance = cur ? me.cash : me.coins;
  if (total > balance) {
    code = cur ? "NOT_ENOUGH_CASH" : "NOT_ENOUGH_COINS";
    return json::object();
  }
  balance -= total;
  // May add the receiver's account to the map; `me` and `balance` stay valid through that.
  Account& owner = gift ? account(to) : me;
  // The goods go to one place: either the other service takes them or the inventory counts them.
  // Doing both would count them twice.
  if (!kept || !kept(gift ? to : user, itemId, qty))
    owner.inventory[itemId] = numberOf(owner.inventory, itemId.c_str(), 0) + qty;
  // Stores the whole catalogue entry, so the notice can be shown without another lookup. It waits
  // here until takeGifts is called.
  if (gift) owner.gifts.push_back({{"item", item}, {"from", user}, {"msg", msg}, {"qty", qty}});
  // For a gift too, this is the buyer's profile, with the balance after payment.
  return {{"ok", true}, {"profile", profileLocked(user)}};
}

json DemoShop::equip(const std::string& user, const std::string& slot, const std::optional<std::string>& itemId,
                     std::string& code) {
  std::lock_guard<std::mutex> hold(mu);
  Account& a = account(user);
  code.clear();
  if (slot.empty()) {
    code = "BAD_SLOT";
    return json::object();
  }
  // No item clears the slot, and clearing an empty one succeeds as well. An item must have a count
  // above 0 in the inventory; a refusal leaves what was worn in place.
  if (!itemId) {
    a.equipped.erase(slot);
  } else if (numberOf(a.inventory, itemId->c_str(), 0) <= 0) {
    code = "NOT_OWNED";
    return json::object();
  } else {
    a.equipped[slot] = *itemId;
  }
  return {{"ok", true}, {"profile", profileLocked(user)}};
}

json DemoShop::takeGifts(const std::string& user) {
  std::lock_guard<std::mutex> hold(mu);
  Account& a = account(user);
  json out = json::array();
  // Moving leaves empty values in the queue, so it has to be cleared afterwards. A second call
  // returns an empty array until a new gift arrives.
  for (json& g : a.gifts) out.push_back(std::move(g));
  a.gifts.clear();
  return out;
}

json DemoShop::adventureCatalogue() {
  std::lock_guard<std::mutex> hold(mu);
  json cat = demoAdventureCatalogue();
  for (const auto& [sn, price] : adventurePrices) {
    // operator[] adds an entry when the number isn't in the catalogue. Such an entry has prices
    // but no "sell", so adventureBuy answers NOT_ON_SALE for it.
    json& e = cat["items"][std::to_string(sn)];
    e["gold"] = price.first;
    e["xu"] = price.second;
  }
  return cat;
}

json DemoShop::adventureBuy(const std::string& user, uint32_t sn, int64_t n, bool cur, std::string& code) {
  // Fetched before the lock below, because adventureCatalogue takes the same mutex itself and
  // would deadlock if called under it.
  const json cat = adventureCatalogue();
  std::lock_guard<std::mutex> hold(mu);
  code.clear();
  const std::string key = std::to_string(sn);
  if (!cat["items"].contains(key)) {
    code = "ITEM_UNKNOWN";
    return json::object();
  }
  const json& e = cat["items"][key];
  const int64_t unit = numberOf(e, cur ? "xu" : "gold", 0);
  if (e.value("sell", false) != true || unit <= 0 || n < 1) {
    code = "NOT_ON_SALE";
    return json::object();
  }
  Account& a = account(user);
  int64_t& balance = cur ? a.cash : a.coins;
  // Example: 3 units of 310003 at 2500 gold cost 7500. The purchase changes the balance alone; no
  // item goes into the inventory.
  const int64_t total = product(unit, n);
  if (total > balance) {
    code = cur ? "NOT_ENOUGH_CASH" : "NOT_ENOUGH_COINS";
    return json::object();
  }
  balance -= total;
  return {{"ok", true}, {"coins", a.coins}};
}

int64_t DemoShop::addCoins(const std::string& user, int64_t delta) {
  std::lock_guard<std::mutex> hold(mu);
  Account& a = account(user);
  // Compares with the room left before adding, since a signed overflow is undefined in C++. A sum
  // past the limit stays at INT64_MAX.
  a.coins = delta > INT64_MAX - a.coins ? INT64_MAX : a.coins + delta;
  return a.coins;
}

void DemoShop::setAdventurePrice(uint32_t sn, int64_t gold, int64_t xu) {
  std::lock_guard<std::mutex> hold(mu);
  // Replaces an earlier override of the same item. It takes effect on the next call to
  // adventureCatalogue, which purchases read as well.
  adventurePrices[sn] = {gold, xu};
}

}  // namespace ts

// The demo shop's catalogue: every category of the shop as a real server
// pages it, the featured lists, searches over all categories, the adventure
// "use" list and the adventure item catalogue.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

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
// The demo catalogue's entry of an item key, or null. The event games'
// goods (the lottery tickets, the bear key, the big luck box) are sold
// too, though no category lists them: the games hand them to the buy dialog.
json demoShopItem(const std::string& id);

// Hands `qty` bought units of itemId to the service that keeps their count
// for `user` (the event games keep their tickets, keys and boxes); false
// when no service does, and the shop's inventory keeps them.
using KeptGoods = std::function<bool(const std::string& user, const std::string& itemId, int64_t qty)>;

// What each demo account owns, wears and holds, changed by its purchases,
// equips and the gifts it receives, as a real server keeps it. Thread-safe.
class DemoShop {
 public:
  // `base` gives an account's profile before any change; `exists` tells
  // whether a name is an account (gifts to anyone else are refused);
  // `kept` takes the goods whose count another service keeps.
  DemoShop(std::function<json(const std::string& user)> base, std::function<bool(const std::string&)> exists,
           KeptGoods kept = {});
  // The account's profile as it stands.
  json profile(const std::string& user);
  // The character the account wears.
  void wear(const std::string& user, const std::string& cid);
  // POST "/api/shop/buy": qty units of itemId, in Xu when cur is set, for
  // `to` when it is not empty. The reply body, or "" in `code` on success.
  json buy(const std::string& user, const std::string& itemId, int64_t qty, bool cur, const std::string& to,
           const std::string& msg, std::string& code);
  // One unit of itemId for `gold` coins, outside the item catalogue (a
  // character); "" in `code` on success.
  json buyOnce(const std::string& user, const std::string& itemId, int64_t gold, std::string& code);
  // POST "/api/equip" of any slot but the character; no item takes it off.
  json equip(const std::string& user, const std::string& slot, const std::optional<std::string>& itemId,
             std::string& code);
  // The gifts waiting for the account; they count as delivered.
  json takeGifts(const std::string& user);
  // The adventure catalogue with the prices in force.
  json adventureCatalogue();
  // An adventure purchase of n units of item sn.
  json adventureBuy(const std::string& user, uint32_t sn, int64_t n, bool cur, std::string& code);
  // Adds `delta` coins to an account (a quest reward); its new balance.
  int64_t addCoins(const std::string& user, int64_t delta);
  // Changes the price of an adventure item (for tests of the price check).
  void setAdventurePrice(uint32_t sn, int64_t gold, int64_t xu);

 private:
  struct Account {
    bool started = false;
    std::string cid = "C00";
    int64_t coins = 0, cash = 0;
    json inventory = json::object();
    json equipped = json::object();
    std::deque<json> gifts;
  };
  Account& account(const std::string& user);  // under mu
  json profileLocked(const std::string& user);

  std::function<json(const std::string&)> base;
  std::function<bool(const std::string&)> exists;
  KeptGoods kept;
  std::mutex mu;
  std::map<std::string, Account> accounts;
  std::map<uint32_t, std::pair<int64_t, int64_t>> adventurePrices;
};

}  // namespace ts

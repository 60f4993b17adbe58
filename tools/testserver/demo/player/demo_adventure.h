// The demo accounts' adventure heroes: the two heroes with their level,
// bag and quest chain, the hero choice, accepting and claiming quests, as a
// real adventure service keeps them. Thread-safe.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "json.h"

namespace ts {

class DemoAdventure {
 public:
  // Adds `delta` gold to an account and gives its new balance (the shop's
  // coins, which the quest rewards pay into).
  std::function<int64_t(const std::string& user, int64_t delta)> addCoins;

  // One adventure request of `user`: "q", "get", "hero", "qacc", "qok",
  // "equip" (uid), "unequip" (slot), "key" (slot, sn), "craft" (sn) or "del"
  // (uid, or sn and n). The reply body, or nothing for an op this service
  // does not answer.
  std::optional<json> op(const std::string& user, const std::string& op, uint32_t sn, int64_t n, uint64_t uid = 0,
                         int64_t slot = 0, int64_t kind = 0, int64_t logic = 0, bool protect = false);
  // The catalogue's items the heroes' bags and quest rewards use, laid over
  // the shop's adventure catalogue.
  json catalogue(json shopCatalogue) const;
  // The next request of any account is refused with `code`.
  void failNext(const std::string& code);
  // Tests: an account's bag is full, so that an item reward is refused.
  void fillBag(const std::string& user);
  // Tests: the account's server has only the three item keys, no free
  // shortcut slots.
  void fixedKeys(const std::string& user);
  // Tests: the delete replies leave out "del_n".
  void omitDeleteCount(bool omit);
  // Tests: puts a piece (uid, item) or a stack (uid 0, item, count) into the
  // current hero's bag.
  void give(const std::string& user, uint64_t uid, uint32_t sn, int64_t n);

 private:
  struct Hero {
    bool created = false;
    int64_t lv = 1, exp = 0;
    json bag = json::array();   // unique items
    json it = json::object();   // stackable items: id -> count
    json quests = json::array();
    uint64_t nextUid = 1;
    int64_t slots = 30;
    json eq = json::array({0, 0, 0});  // unique ids worn: cap, coat, weapon
    json key = json::array({0, 0, 0});  // field items on keys 6, 7, 8
    json sc = json::array({json::object(), json::object(), json::object(), json::object(), json::object(),
                           json::object(), json::object(), json::object()});  // the eight free shortcut slots
    json skills = json::array();
  };
  struct Account {
    bool fixedKeys = false;
    bool heroSet = false;
    int hero = 5;
    Hero heroes[2];
    // The hero played now: 5 is the first, 6 the second.
    Hero& current() { return heroes[hero == 6 ? 1 : 0]; }
    const Hero& current() const { return heroes[hero == 6 ? 1 : 0]; }
  };
  Account& account(const std::string& user);  // under mu
  static Hero newHero(int hero);
  static json rpgOf(const Account& a);
  static json rpgqOf(const Account& a);
  json accept(Account& a, uint32_t sn, std::string& code);
  // The reward's gold goes to `gold`, for the caller to pay.
  json claim(Account& a, uint32_t sn, std::string& code, int64_t& gold);
  // The bag ops; code set on a refusal.
  json equip(Account& a, uint64_t uid, std::string& code);
  json unequip(Account& a, int64_t slot, std::string& code);
  json key(Account& a, int64_t slot, uint32_t sn, std::string& code);
  json craft(Account& a, uint32_t sn, std::string& code);
  json del(Account& a, uint64_t uid, uint32_t sn, int64_t n, std::string& code);
  json shortcut(Account& a, int64_t slot, int64_t kind, uint32_t sn, std::string& code);
  json up(Account& a, const std::string& user, uint64_t uid, int64_t kind, int64_t logic, bool protect,
          std::string& code);
  bool noDeleteCount = false;

  std::mutex mu;
  std::map<std::string, Account> accounts;
  std::string failCode;
};

}  // namespace ts

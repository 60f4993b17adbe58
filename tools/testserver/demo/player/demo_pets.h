// The demo accounts' pets: love, levels, seals and the limitless unseal,
// the pet items they use up, the pet taken along and the pet skin with its
// card, kept per account as a real server keeps them. Thread-safe.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "demo/player/demo_wardrobe.h"
#include "json.h"
#include "link/link.h"

namespace ts {

class DemoPets {
 public:
  // Writes the account's pets over a profile: "pets", the pet taken along,
  // the skin and its card, the pet items in "inventory" and the look list.
  void finish(const std::string& user, json& profile);
  // POST "/api/equip" of the slots "pet" and "pskin"; false for any other
  // slot. "" in `code` on success.
  bool equip(const std::string& user, const std::string& slot, const std::optional<std::string>& item,
             std::string& code);
  // POST "/api/pet/feed", "/api/pet/upgrade", "/api/pet/unseal": "" in
  // `code` on success.
  void feed(const std::string& user, const std::string& petId, std::string& code);
  void upgrade(const std::string& user, const std::string& petId, std::string& code);
  void unseal(const std::string& user, const std::string& petId, bool forever, std::string& code);
  // Test hooks: moves the skin card's expiry (Unix seconds, 0 = none), and
  // sets how many of a pet item the account holds.
  void setCardExpiry(const std::string& user, int64_t at);
  void setItemCount(const std::string& user, const std::string& itemId, int64_t n);

 private:
  struct Pet {
    std::string id, sprite, name;
    int64_t lv = 0, love = 0, inf = 0;
    json next = json::object();
    json abil = json::array();
  };
  struct Account {
    std::vector<Pet> pets;
    std::string taken, skin;
    int64_t cardExpiry = 0;
    std::map<std::string, int64_t> items;
  };
  Account& account(const std::string& user);  // under mu
  Pet* find(Account& a, const std::string& petId);
  static bool canUp(const Pet& p);

  std::mutex mu;
  std::map<std::string, Account> accounts;
};

// Adds the name and the icon sprite of a pet item ("item:6459" ...
// "item:6464") to its inventory entry; other items are left as they are.
void petItemFields(const std::string& key, json& item);

// Hooks the pet requests (0x0701 feed, 0x0702 upgrade, 0x0703 unseal) into a
// responder's options, in front of any `before` hook already set.
void addDemoPets(ProtocolOptions& opts, std::shared_ptr<DemoPets> pets, std::function<std::string(int peer)> userOf);
// The wardrobe's hooks that hand the "pet" and "pskin" slots and the pet
// fields of every profile to `pets`.
WardrobeHooks petHooks(std::shared_ptr<DemoPets> pets);

}  // namespace ts

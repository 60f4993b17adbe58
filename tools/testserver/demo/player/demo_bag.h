// The demo accounts' bag: using, discarding and bulk-deleting items and the
// quick item slots, kept per account as a real server keeps them; the
// profile and the inventory then show each change. Thread-safe.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "demo/player/demo_wardrobe.h"
#include "json.h"
#include "link/link.h"

namespace ts {

// The name and icon sprite of one of the bag's own items; other keys are
// left as they are.
void demoBagItemFields(const std::string& key, json& item);

class DemoBag {
 public:
  // Lays the account's changes over a profile: item counts, quick slots and
  // the gold cap.
  void overlay(const std::string& user, json& profile);
  // POST "/api/item/use": the reply body, "" in `code` on success.
  json use(const std::string& user, const json& profile, const std::string& itemId, std::string& code);
  // POST "/api/item/discard": the whole stack goes.
  void discard(const std::string& user, const json& profile, const std::string& itemId, std::string& code);
  // POST "/api/item/bulk" of "discard": all or nothing; the pieces removed,
  // or the first id not owned in `bad`.
  int64_t bulk(const std::string& user, const json& profile, const std::vector<std::string>& ids, std::string& bad,
               std::string& code);
  // POST "/api/itemslot": slot idx holds cid ("" empties it).
  void itemSlot(const std::string& user, const json& profile, int64_t idx, const std::string& cid, std::string& code);

 private:
  struct Account {
    std::map<std::string, int64_t> gone;  // pieces used or deleted per item key
    json itemslots;                       // null until the account changes a slot
    int64_t capCards = 0;                 // gold-cap cards applied
  };
  static int64_t owned(const json& profile, const std::string& key);
  std::mutex mu;
  std::map<std::string, Account> accounts;
};

// The inventory reply with the bag's extra members (use kinds, unlocked
// copies, lifetimes) the personal-info screen reads.
json demoBagInventory(const json& profile);

// The wardrobe's hooks with the bag's changes laid over every profile sent.
WardrobeHooks withDemoBag(WardrobeHooks hooks, std::shared_ptr<DemoBag> bag);

// Hooks the inventory (0x0502), item use (0x0506), quick slot (0x0508),
// discard (0x050F) and bulk (0x0512) requests into a responder's options.
void addDemoBag(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                std::function<json(const std::string& user)> profileOf, std::shared_ptr<DemoBag> bag);

}  // namespace ts

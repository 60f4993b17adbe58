// The demo accounts' water-bomb lists: ten ordered slots kept per account,
// the bomb-slot card that opens slots 3 to 10 (running for "demo", run out
// for "demo2", never bought by anyone else), the bombs the lists draw from
// and the opened quick-slot blocks. Thread-safe.
#pragma once
#include <cstdint>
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

// One change of a list: "set" puts `itemId` (none: empties) into slot `a`
// (-1: the first free usable slot); "swap" exchanges slots `a` and `b`.
// `cardOn` opens slots 3 to 10; `bombs` maps an owned item id to its kind.
// The list after the change, or the old one with the refusal in `code`.
json demoBombListAfter(const json& list, const std::string& act, int64_t a, int64_t b,
                       const std::optional<std::string>& itemId, bool cardOn, const std::map<std::string, std::string>& bombs,
                       std::string& code);

// The demo bombs' members of an inventory item ("bomb" kind and name); false
// for any other key.
bool demoBombItemFields(const std::string& key, json& item);

class DemoBombLists {
 public:
  DemoBombLists();
  // Lays the account's list, card, bombs and blocks over a profile.
  void finish(const std::string& user, json& profile);
  // POST "/api/bomblist" against the profile as it stands.
  void change(const std::string& user, const json& profile, const std::string& act, int64_t a, int64_t b,
              const std::optional<std::string>& itemId, bool inMatch, std::string& code);

 private:
  std::mutex mu;
  std::map<std::string, json> lists;
  int64_t startedAt;
};

// The wardrobe's hooks with the bomb lists laid over every profile sent.
WardrobeHooks withDemoBombLists(WardrobeHooks hooks, std::shared_ptr<DemoBombLists> lists);

// Hooks the bomb-list request (0x050E) into a responder's options; `inMatch`
// tells whether a connection's player is in a running match.
void addDemoBombLists(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                      std::function<json(const std::string& user)> profileOf, std::function<bool(int peer)> inMatch,
                      std::shared_ptr<DemoBombLists> lists);

// The wardrobe, the bag and the bomb lists hooked together, no one ever in a
// match: what a test of the list or the items pages serves. Gives the
// account's profile as it stands.
std::function<json(const std::string& user)> addDemoBombListServices(ProtocolOptions& opts,
                                                                      std::function<std::string(int peer)> userOf,
                                                                      std::function<bool(const std::string&)> accountExists);

}  // namespace ts

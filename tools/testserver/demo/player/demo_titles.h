// The demo accounts' titles and title missions: GET "/api/quests" with the
// achievement missions, POST "/api/quests/claim" for a finished mission
// (its title joins the owned ones) and POST "/api/title", which puts on an
// owned title or takes the worn one off. Kept per account.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "demo/player/demo_profile.h"
#include "demo/player/demo_quests.h"
#include "json.h"
#include "link/link.h"

namespace ts {

// Which missions each account has claimed. Thread-safe.
class DemoTitles {
 public:
  // The quests object: the daily quests and the achievement missions as
  // the account stands.
  json quests(const std::string& user);
  // Claims mission `id`: "" on success with the title it grants in `title`,
  // else the refusal's code.
  std::string claim(const std::string& user, const std::string& id, std::string& title);
  // Whether `id` names one of the demo's missions.
  static bool isMission(const std::string& id);
  DemoDailyQuests daily;

 private:
  std::set<std::string>& claimedOf(const std::string& user);
  std::mutex mu;
  std::map<std::string, std::set<std::string>> claimed;
};

// The titles a new demo account owns.
json demoOwnedTitles();
// Whether `title` may be worn with this profile: "" or one of its "titles".
bool demoTitleWearable(const json& profile, const std::string& title);

// Hooks the quests (0x0601), claim (0x0602) and title (0x0603) requests into
// a responder's options; a claim of an id that is neither a mission nor a
// daily quest is left to the next handler. A daily quest's gold goes into
// the balance the shop keeps through `credit` when it is given, else into
// the profile's "gold".
void addDemoTitles(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                   std::function<json(const std::string& user)> profileOf, std::shared_ptr<DemoProfiles> book,
                   std::shared_ptr<DemoTitles> titles,
                   std::function<json(const std::string& user, int64_t gold)> credit = {});

}  // namespace ts

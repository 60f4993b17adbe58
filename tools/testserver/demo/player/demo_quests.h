// The demo accounts' daily quests: ten illustrated ones, a plain one with
// requirements, and the attendance card, each claimed once a day. Kept per
// account. Thread-safe.
#pragma once
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "json.h"

namespace ts {

class DemoDailyQuests {
 public:
  // The "daily" list as the account stands.
  json list(const std::string& user);
  // Claims daily quest `id`: "" on success with the reply's reward members
  // ("got", "rgot", "title") merged into `reply` and the gold won in `gold`,
  // else the refusal's code.
  std::string claim(const std::string& user, const std::string& id, json& reply, int64_t& gold);
  // Whether `id` names one of the demo's daily quests.
  static bool isDaily(const std::string& id);

 private:
  struct Account {
    std::set<std::string> claimed;
    int step = 3;  // the attendance card's current cell
    bool attendedToday = false;
  };
  std::mutex mu;
  std::map<std::string, Account> accounts;
};

}  // namespace ts

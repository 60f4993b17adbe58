// The demo accounts' ladder (POST "/api/ladder" ops "info", "top" and
// "reveal"): a season record per account, ended seasons, the season's top
// list, and the grade's visibility kept in the account's profile.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "demo/player/demo_profile.h"
#include "json.h"
#include "link/link.h"

namespace ts {

// The season record of an account: grade, points and results derived from
// its name, with "hide" as its profile keeps it.
json demoLadderRecord(const std::string& user, const json& profile);
// The whole "info" reply of an account.
json demoLadderInfo(const std::string& user, const json& profile);
// The "top" reply as `user` sees it.
json demoLadderTop(const std::string& user);

void addDemoLadder(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                   std::function<json(const std::string& user)> profileOf, std::shared_ptr<DemoProfiles> book);

}  // namespace ts

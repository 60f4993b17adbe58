// The demo accounts' info page: the bio (POST "/api/profile/bio") and the
// ladder grade's visibility (POST "/api/ladder" op "reveal"), kept per
// account so the next profile shows them.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "demo/player/demo_profile.h"
#include "json.h"
#include "link/link.h"

namespace ts {

// The profile's "lad" record with "hide" set as the reveal asks: "arg" 1
// shows the grade, 0 hides it.
json demoLadAfterReveal(const json& profile, int64_t arg);

void addDemoInfoPage(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                     std::function<json(const std::string& user)> profileOf, std::shared_ptr<DemoProfiles> book);

}  // namespace ts

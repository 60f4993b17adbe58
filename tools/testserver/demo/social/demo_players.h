// Other players' public records as a server keeps them: GET "/api/user?name="
// answers for the demo accounts (and the caller's own record) with every
// member the profile view reads, for a few of the demo's well-known players,
// and USER_NOT_FOUND for anyone else.
#pragma once
#include <functional>
#include <string>

#include "json.h"
#include "link/link.h"

namespace ts {

struct DemoPlayerHooks {
  std::function<std::string(int peer)> userOf;
  std::function<bool(const std::string&)> exists;
  std::function<json(const std::string& user)> profileOf;
  // The relation of `other` seen from `me` ("none", "in", "out", "friend").
  std::function<std::string(const std::string& me, const std::string& other)> relationOf;
  // The account's couple as others see it ("cpv"); the profile's "cpmsg" when not set.
  std::function<json(const std::string& user)> coupleView;
};

// The record of an account, as seen by `viewer`; `online` while it has a link.
json demoUserRecord(const std::string& name, const json& profile, const std::string& rel, bool online, bool own);

void addDemoPlayers(ProtocolOptions& opts, DemoPlayerHooks hooks);

}  // namespace ts

// The whole client against the test server's wardrobe, for the plaza's
// whole-frame tests: the account's inventory holds the gear a test needs.
#pragma once
#include <string>

#include "demo/player/player.h"
#include "json.h"
#include "link/link.h"
#include "support/client_frame.h"

namespace zt {

class PlazaClientTest : public ClientFrameTest {
 protected:
  // Serves the wardrobe with `gear` (item id -> count) added to every
  // profile, and saves `user`'s session to log in with.
  void serveWithGear(const json& gear, const std::string& user) {
    auto addGear = [gear](json& profile) {
      for (auto it = gear.begin(); it != gear.end(); ++it) profile["inventory"][it.key()] = it.value();
    };
    ts::addDemoWardrobe(
        opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); }, {},
        [addGear](const std::string&, json& profile) { addGear(profile); });
    serve();
    json profile = json::parse(ts::wardrobeProfile(user, "C00"));
    addGear(profile);
    proto->addAccount(user, "secret1", profile.dump());
    saveSession(user);
  }
};

}  // namespace zt

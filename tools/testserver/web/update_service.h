// The data update host of the loopback server: a manifest of the packs in a
// folder at "/manifest.json" (the packs fetched on first use under "lazy") and each pack at "/client/update/files/" +
// its SHA-256, with byte ranges and, on request, the faults a real host
// shows (range ignored, range refused, a stalled or paused answer, wrong
// bytes).
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/platform.h"
#include "web/web_server.h"

namespace ts {

struct UpdateOptions {
  std::string folder;             // the packs: every regular file in it
  std::string version = kAppVersion;  // the manifest's data version
  // How a ranged request is answered: "ranges" (206), "no-ranges" (the
  // whole file with 200), "416" (refused).
  std::string rangeMode = "ranges";
  bool stall = false;       // every file answer falls silent after half its body
  int pauseMs = -1;         // or, when 0 or more, goes on after this long
  bool wrongDigest = false;  // files are served with their first byte changed
  // Packs listed under "lazy" (fetched by the client on first use) rather
  // than under "files".
  std::set<std::string> lazy = {"hc.dat"};
  // The application update: "/dl/mac.json" announces this version (none
  // when empty) with an image at "/dl/ZindraZedire-" + version + ".dmg".
  std::string appVersion;
  bool appForce = false;  // the announcement cannot be put off
};

// Reads an update option at argv[i] (moving i past its value); false when
// argv[i] is none of them. Sets `wanted` when the web host is asked for.
bool updateArg(int argc, char** argv, int& i, UpdateOptions& o, bool& wanted, std::string& caOut);

// Publishes the packs of `o.folder` on `web`; false (with `error`) when the
// folder cannot be read. Each request is logged through `log`.
bool publishUpdate(WebServer& web, const UpdateOptions& o, const std::function<void(const std::string&)>& log,
                   std::string& error);

// Publishes "/dl/mac.json" and its image on `web` (app_update_service.cpp).
void publishAppUpdate(WebServer& web, const UpdateOptions& o, const std::function<void(const std::string&)>& log);

// Starts the HTTPS host with the update service, writes its authority to
// `caOut` (when not empty) and prints "WEB <port>"; null on failure.
std::unique_ptr<WebServer> startUpdateHost(const UpdateOptions& o, const std::string& caOut,
                                           const std::function<void(const std::string&)>& log);

}  // namespace ts

// The loopback test server with the demo wardrobe and the demo profile
// services, the client's link pointed at it and "lanvi" logged in.
#pragma once
#include <filesystem>
#include <memory>

#include "link/link.h"

namespace ts {
class DemoPets;
}

namespace zt {

class ProfileServer {
 public:
  // Starts the server with the accounts "lanvi" and "tuyet" (password
  // "secret1"), links the client, logs "lanvi" in and keeps the tag files in
  // `settings`; false when any of it fails.
  bool start(const std::filesystem::path& settings);
  // Unlinks the client and stops the server.
  void stop();
  ts::Protocol& proto() { return *proto_; }
  // The accounts' pets, for tests that move the skin card or the items.
  ts::DemoPets& pets() { return *pets_; }

 private:
  std::unique_ptr<ts::Protocol> proto_;
  std::shared_ptr<ts::DemoPets> pets_;
};

// Finishes the answered calls as the frame loop does until none waits.
bool settleCalls();

}  // namespace zt

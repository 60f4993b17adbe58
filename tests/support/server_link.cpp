#include "support/server_link.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "dispatch/dispatch.h"
#include "net/bnet_client.h"
#include "shell/shell.h"
#include "protocol.h"

namespace zt {

void linkTo(ts::Protocol& proto) {
  BNetEndpoint ep;
  ep.lobbyHost = "127.0.0.1";
  ep.lobbyPort = proto.port();
  ep.pin = proto.pin();
  ep.openLimit = std::chrono::milliseconds(3000);
  net.bnet = std::make_unique<BNet>(net, ep);
  net.linkUp = net.linkLost = false;
}

void unlink() {
  net.bnet = std::make_unique<BNet>(net, defaultEndpoint());
  pendingCalls.clear();
}

bool pumpUntil(const std::function<bool()>& pred) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (;;) {
    json ev;
    while (net.poll(ev)) handle(ev);
    if (pred()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

bool framesUntil(const std::function<bool()>& pred, int ms) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    EXPECT_TRUE(framePass());
    if (pred()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

std::shared_ptr<HttpJob> logInCall(const std::string& user, const std::string& password) {
  auto job = net.request("POST", "/api/login", {{"username", user}, {"password", password}});
  pumpUntil([&] { return job->done.load(); });
  return job;
}

}  // namespace zt

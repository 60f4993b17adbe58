// A protocol client wired to the loopback protocol responder, with helpers
// that poll it like the frame loop does.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "link/link.h"
#include "net/bnet_client.h"
#include "net/net.h"
#include "platform/platform.h"

namespace zt {

class BNetTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::setTestTicks(100000); }
  void TearDown() override {
    client.reset();  // closes the links before the server goes
    proto.reset();
    platform::clearTestClock();
  }

  // Starts the responder (with the account "an"/"secret1") and a client
  // pointed at it.
  void start(ts::ProtocolOptions opts = {}) {
    proto = std::make_unique<ts::Protocol>(std::move(opts));
    proto->addAccount("an", "secret1");
    connectTo("127.0.0.1", proto->port(), proto->pin());
  }
  void connectTo(const std::string& host, int port, const std::string& pin) {
    BNetEndpoint ep;
    ep.lobbyHost = host;
    ep.lobbyPort = port;
    ep.pin = pin;
    ep.openLimit = std::chrono::milliseconds(3000);
    client = std::make_unique<Net>(ep);
  }

  // Polls the client (collecting events other than "pong" into `seen`)
  // until `pred` holds; false after `ms` milliseconds.
  bool pump(const std::function<bool()>& pred, int ms = 5000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      json ev;
      while (client->poll(ev))
        if (ev.value("t", "") != "pong") seen.push_back(ev);
      if (pred()) return true;
      if (std::chrono::steady_clock::now() >= until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Polls for a while; true when `pred` never held.
  bool never(const std::function<bool()>& pred, int ms = 300) { return !pump(pred, ms); }
  bool done(const std::shared_ptr<HttpJob>& job, int ms = 5000) {
    return pump([&] { return job->done.load(); }, ms);
  }
  std::shared_ptr<HttpJob> login(const std::string& user = "an", const std::string& password = "secret1") {
    return client->request("POST", "/api/login", {{"username", user}, {"password", password}});
  }
  // Logs in and waits for the answer.
  void loggedIn() {
    auto job = login();
    ASSERT_TRUE(done(job));
    ASSERT_EQ(job->status, 200) << job->result.dump();
  }
  // Events of type `t` seen so far.
  std::vector<json> eventsOf(const std::string& t) const {
    std::vector<json> out;
    for (const json& e : seen)
      if (e.value("t", "") == t) out.push_back(e);
    return out;
  }
  size_t framesOf(uint16_t opcode) { return proto->framesOf(opcode).size(); }

  std::unique_ptr<ts::Protocol> proto;
  std::unique_ptr<Net> client;
  std::vector<json> seen;
};

}  // namespace zt

/*
 * Connects the global client `net` to a server on loopback by replacing its link object, then
 * waits for results by polling. pumpUntil() only applies events, while framesUntil() runs whole
 * client frames; the login helpers for `net` build on the former. Further players get a Net of
 * their own, whose events are read here without going through handle().
 */
#include "support/server_link.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/app.h"
#include "common/common.h"
#include "link/link.h"
#include "net/bnet_client.h"
#include "records/records.h"

namespace zt {

namespace {

// How long a wait for the server's answer lasts before it counts as lost: a
// loaded machine runs handshakes and sanitised code slowly.
constexpr auto kPatience = std::chrono::seconds(30);

BNetEndpoint endpointAt(uint16_t port, const std::string& pin) {
  BNetEndpoint ep;
  ep.lobbyHost = "127.0.0.1";
  ep.lobbyPort = port;
  ep.pin = pin;
  ep.openLimit = std::chrono::milliseconds(3000);
  return ep;
}

BNetEndpoint endpointOf(ts::Protocol& proto) { return endpointAt(static_cast<uint16_t>(proto.port()), proto.pin()); }

}  // namespace

void linkTo(ts::Protocol& proto) {
  net.bnet = std::make_unique<BNet>(net, endpointOf(proto));
  // The flags describe the former link, so they are cleared with it.
  net.linkUp = net.linkLost = false;
}

void linkNowhere() {
  BNetEndpoint ep;
  ep.lobbyHost = "127.0.0.1";
  ep.lobbyPort = 1;
  ep.openLimit = std::chrono::milliseconds(3000);
  net.bnet = std::make_unique<BNet>(net, ep);
  net.linkUp = net.linkLost = false;
}

void unlink() {
  net.bnet = std::make_unique<BNet>(net, defaultEndpoint());
  pendingCalls.clear();
}

bool pumpUntil(const std::function<bool()>& pred) {
  // Real time, as the test clock may stand still.
  auto end = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    json ev;
    while (net.poll(ev)) handle(ev);
    // The check comes after the queue is drained and before the deadline, so an event arriving in
    // the last pass still counts.
    if (pred()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

bool framesUntil(const std::function<bool()>& pred, int ms) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    // A frame that wants to quit fails the test but does not end the wait.
    EXPECT_TRUE(framePass());
    if (pred()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

std::shared_ptr<HttpJob> logInCall(const std::string& user, const std::string& password) {
  auto job = net.request("POST", "/api/login", {{"username", user}, {"password", password}});
  // The outcome of the wait is dropped here, so the caller looks at job->done before reading the
  // status.
  pumpUntil([&] { return job->done.load(); });
  return job;
}

::testing::AssertionResult logInAs(const std::string& user, const std::string& password) {
  auto job = logInCall(user, password);
  if (!job->done.load()) return ::testing::AssertionFailure() << "no answer to the login of " << user;
  if (job->status != 200) return ::testing::AssertionFailure() << job->status << " " << job->result.dump();
  PROF = job->result["profile"];
  loggedIn = true;
  return ::testing::AssertionSuccess();
}

std::unique_ptr<Net> otherClient(ts::Protocol& proto, const std::string& user, const std::string& password) {
  return otherClient(static_cast<uint16_t>(proto.port()), proto.pin(), user, password);
}

std::unique_ptr<Net> otherClient(uint16_t port, const std::string& pin, const std::string& user,
                                 const std::string& password) {
  auto other = std::make_unique<Net>(endpointAt(port, pin));
  auto job = other->request("POST", "/api/login", {{"username", user}, {"password", password}});
  auto end = std::chrono::steady_clock::now() + kPatience;
  json ev;
  while (!job->done.load() && std::chrono::steady_clock::now() < end) {
    // Events that come before the login answer are thrown away, so otherSaw() cannot find them
    // later.
    while (other->poll(ev)) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!job->done.load() || job->status != 200) return nullptr;
  return other;
}

bool otherSaw(Net& other, const std::string& t) {
  auto end = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    json ev;
    // Events before the match are used up and later ones stay queued. With A then B waiting,
    // asking for B first loses A, and asking for A afterwards waits out the full time unless
    // another A comes.
    while (other.poll(ev))
      if (ev.value("t", std::string()) == t) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace zt

// The client's lobby link pointed at an in-process test server, for tests
// that follow a whole exchange over real TLS on loopback.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "net/net.h"

namespace ts {
class Protocol;
}

namespace zt {

// Points the client's links at `proto`: loopback, its pin, a 3 s open limit.
void linkTo(ts::Protocol& proto);
// Points the client's links at a loopback port nobody listens on, so that
// every open is refused at once and nothing leaves the machine.
void linkNowhere();
// Puts the default endpoint back and drops the calls still waiting.
void unlink();
// Applies the server's events as the frame loop does until `pred` holds;
// false after 30 s.
bool pumpUntil(const std::function<bool()>& pred);
// Runs whole client frames (the test clock stands still) until `pred`
// holds, each frame expected to go on; false after `ms` ms of real time.
bool framesUntil(const std::function<bool()>& pred, int ms);
// Sends POST "/api/login" and waits for it; the job, done or not.
std::shared_ptr<HttpJob> logInCall(const std::string& user, const std::string& password);
// Logs in as the client does: the call answered 200, its profile in PROF
// and the session marked logged in; the reply on failure.
::testing::AssertionResult logInAs(const std::string& user, const std::string& password);

// Another player's client on `proto`, beside the client under test, logged
// in as `user`; null when the login failed. Its links close when it goes.
std::unique_ptr<Net> otherClient(ts::Protocol& proto, const std::string& user, const std::string& password);
// The same against a server on loopback `port` whose key has `pin`.
std::unique_ptr<Net> otherClient(uint16_t port, const std::string& pin, const std::string& user,
                                 const std::string& password);
// Takes the events of `other` until one of type `t` came; false after 30 s.
bool otherSaw(Net& other, const std::string& t);

}  // namespace zt

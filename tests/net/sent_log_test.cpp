// What the test builds keep of the messages and calls handed to the network:
// everything the tests check, but never a session token or a password.
#include <gtest/gtest.h>

#include "net/bnet_client.h"
#include "net/net.h"

namespace {

class SentLog : public ::testing::Test {
 protected:
  void SetUp() override { clear(); }
  void TearDown() override { clear(); }
  static void clear() {
    netSentLog.clear();
    netRequestLog.clear();
  }
};

TEST_F(SentLog, KeepsTheCallsButNoSecret) {
  BNetEndpoint ep;
  ep.lobbyHost = "127.0.0.1";
  ep.lobbyPort = 1;  // nothing listens: the login fails at once
  ep.pin = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
  Net n(ep);
  n.send({{"t", "hello"}, {"token", "tok-secret"}, {"name", "An"}});
  n.send({{"t", "room_join"}, {"code", "R1"}, {"password", "room-secret"}});
  n.request("POST", "/api/login", {{"username", "an"}, {"password", "pw-secret"}});
  n.request("POST", "/api/password", {{"old", "old-secret"}, {"new", "new-secret"}});
  n.request("GET", "/api/profile", {{"token", "tok-secret"}});

  ASSERT_EQ(netSentLog.size(), 2u);
  EXPECT_EQ(netSentLog[0], json({{"t", "hello"}, {"token", "(hidden)"}, {"name", "An"}}));
  EXPECT_EQ(netSentLog[1], json({{"t", "room_join"}, {"code", "R1"}, {"password", "(hidden)"}}));
  ASSERT_EQ(netRequestLog.size(), 3u);
  EXPECT_EQ(netRequestLog[0],
            json({{"method", "POST"}, {"url", "/api/login"}, {"body", {{"username", "an"}, {"password", "(hidden)"}}}}));
  EXPECT_EQ(netRequestLog[1]["body"], json({{"old", "(hidden)"}, {"new", "(hidden)"}}));
  EXPECT_EQ(netRequestLog[2]["body"], json({{"token", "(hidden)"}}));
  std::string all;
  for (const json& e : netSentLog) all += e.dump();
  for (const json& e : netRequestLog) all += e.dump();
  EXPECT_EQ(all.find("secret"), std::string::npos) << all;
  n.wsClose();
}

}  // namespace

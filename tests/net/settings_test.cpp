// Endpoint settings: compiled-in defaults and their environment overrides.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "net/settings.h"
#include "net/tls.h"

namespace {

NetSettings withEnv(const std::map<std::string, std::string>& vars) {
  return readNetSettings([&](const char* name) -> const char* {
    auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  });
}

TEST(NetSettings, DefaultsHaveTheirForms) {
  NetSettings s = withEnv({});
  EXPECT_FALSE(s.lobbyHost.empty());
  EXPECT_EQ(s.lobbyPort, 9760);
  EXPECT_TRUE(tls::isPin(s.pin));
  EXPECT_FALSE(s.serverName.empty());
  EXPECT_EQ(s.webPort, 443);
  EXPECT_TRUE(s.caFile.empty());
  EXPECT_EQ(s.cookie.rfind("qzk=", 0), 0u);
  EXPECT_EQ(s.cookie.size(), 4u + 24u);
  EXPECT_EQ(s.digestPrefix.size(), 9u);
  EXPECT_EQ(s.challengeTag.size(), 16u);
  EXPECT_EQ(s.hmacKey.size(), 32u);
  EXPECT_EQ(s.replyMax, 16u << 20);
}

TEST(NetSettings, EnvironmentOverrides) {
  std::string key(64, 'a');
  NetSettings s = withEnv({{"KORVANE_LOBBY", "127.0.0.1:40001"},
                           {"KORVANE_PIN", "p"},
                           {"KORVANE_SERVER_NAME", "test.invalid"},
                           {"KORVANE_WEB", "localhost:8443"},
                           {"KORVANE_CA", "/tmp/ca.pem"},
                           {"KORVANE_COOKIE", "qzk=00112233445566778899aabb"},
                           {"KORVANE_HMAC_KEY", key},
                           {"KORVANE_REPLY_MAX", "4096"}});
  EXPECT_EQ(s.replyMax, 4096u);
  EXPECT_EQ(s.cookie, "qzk=00112233445566778899aabb");
  EXPECT_EQ(s.lobbyHost, "127.0.0.1");
  EXPECT_EQ(s.lobbyPort, 40001);
  EXPECT_EQ(s.pin, "p");
  EXPECT_EQ(s.serverName, "test.invalid");
  EXPECT_EQ(s.webHost, "localhost");
  EXPECT_EQ(s.webPort, 8443);
  EXPECT_EQ(s.caFile, "/tmp/ca.pem");
  EXPECT_EQ(s.hmacKey, std::string(32, '\xAA'));
}

TEST(NetSettings, MalformedOverridesKeepDefaults) {
  NetSettings d = withEnv({});
  NetSettings s = withEnv({{"KORVANE_LOBBY", "host:99999"}, {"KORVANE_WEB", ":443"}, {"KORVANE_HMAC_KEY", "abc"},
                           {"KORVANE_COOKIE", "qzk=1\r\nX-Evil: 1"}});
  EXPECT_EQ(s.cookie, d.cookie);
  EXPECT_EQ(s.lobbyHost, d.lobbyHost);
  EXPECT_EQ(s.lobbyPort, d.lobbyPort);
  EXPECT_EQ(s.webHost, d.webHost);
  EXPECT_EQ(s.hmacKey, d.hmacKey);
  for (const char* bad : {"0", "-1", "12k", "1073741825", "99999999999"})
    EXPECT_EQ(withEnv({{"KORVANE_REPLY_MAX", bad}}).replyMax, d.replyMax) << bad;
}

TEST(NetSettings, HostPortSplitting) {
  struct Case {
    const char* text;
    bool ok;
    const char* host;
    int port;
  };
  for (auto c : std::vector<Case>{{"example.org", true, "example.org", 7},
                                  {"example.org:8443", true, "example.org", 8443},
                                  {"[::1]:9760", true, "::1", 9760},
                                  {"[::1]", true, "::1", 7},
                                  {"::1", false, "", 0},
                                  {"host:", false, "", 0},
                                  {"host:0", false, "", 0},
                                  {"host:65536", false, "", 0},
                                  {"host:12a", false, "", 0},
                                  {"", false, "", 0}}) {
    std::string host = "-";
    int port = -1;
    EXPECT_EQ(splitHostPort(c.text, 7, host, port), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(host, c.host) << c.text;
      EXPECT_EQ(port, c.port) << c.text;
    }
  }
}

}  // namespace

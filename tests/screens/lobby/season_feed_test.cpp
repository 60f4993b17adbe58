// The seasonal feed against the loopback update host: when "event.json" is
// fetched again after each outcome, how its fields are read, the day bounds,
// the screens, and a fetch that never answers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>

#include "app/app.h"
#include "demo/boards/boards.h"
#include "net/http.h"
#include "net/net.h"
#include "net/tls.h"
#include "screens/lobby/lobby.h"
#include "support/second_overlay_fixture.h"
#include "web/web.h"

namespace {

constexpr uint32_t kMinute = 60000;

std::string localDay(int64_t unixTime) {
  time_t t = static_cast<time_t>(unixTime);
  struct tm local {};
  localtime_r(&t, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

class SeasonFeed : public zt::SecondOverlayTest {
 protected:
  void SetUp() override {
    SecondOverlayTest::SetUp();
    savedHost = net.host;
    savedPort = net.port;
    HttpLimits& l = httpLimits();
    l.connectMs = l.handshakeMs = l.readMs = 3000;
    // Noon keeps the local date the same in nearly every time zone.
    platform::setTestUnix(kNoon);
    scene = Scene::Room;
  }
  void TearDown() override {
    seasonFeedJob.reset();
    server.reset();
    net.host = savedHost;
    net.port = savedPort;
    HttpLimits& l = httpLimits();
    l.connectMs = 10000;
    l.handshakeMs = 15000;
    l.readMs = 30000;
    tls::setExtraCaFile("");
    SecondOverlayTest::TearDown();
  }
  // The update host answering "/dl/event.json" with `reply` (404 without one).
  void serve(std::function<ts::WebReply()> reply = nullptr) {
    server = std::make_unique<ts::WebServer>();
    const std::string ca = (home / "ca.pem").string();
    zt::writeText(ca, server->caPem());
    tls::setExtraCaFile(ca);
    net.host = L"127.0.0.1";
    net.port = server->port();
    if (reply) server->route("/dl/event.json", [reply](const ts::WebRequest&) { return reply(); });
  }
  void serveDoc(const json& doc) {
    serve([doc] { return ts::WebReply::make(200, doc.dump(), "Content-Type: application/json\r\n"); });
  }
  int fetches() {
    int n = 0;
    for (const ts::WebRequest& r : server->requests()) n += r.target == "/dl/event.json";
    return n;
  }
  // Frames at a standing clock until the fetch in flight has finished.
  bool fetched() {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    do {
      seasonFeed();
      if (!seasonFeedJob) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < until);
    return false;
  }
  // A fresh fetch of whatever the host serves now.
  void fetchNow() {
    seasonNextFetch = 0;
    seasonFeed();
    ASSERT_TRUE(seasonFeedJob);
    ASSERT_TRUE(fetched());
  }

  static constexpr int64_t kNoon = 1797508800;  // 2026-12-17 12:00 UTC
  std::unique_ptr<ts::WebServer> server;
  std::wstring savedHost;
  int savedPort = 0;
};

TEST_F(SeasonFeed, NextFetchWaitsThirtyMinutesAfterAnAnswerAndFiveAfterAFailure) {
  struct Case {
    const char* what;
    int status;
    const char* body;
    uint32_t wait;
  } cases[] = {
      {"a document", 200, R"({"fx":"snow"})", 30 * kMinute},
      {"a body that is no document", 200, "<html>", 30 * kMinute},
      {"not found", 404, "", 30 * kMinute},
      {"a server error", 500, "", 5 * kMinute},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string body = c.body;
    int status = c.status;
    serve([status, body] { return ts::WebReply::make(status, body); });
    seasonNextFetch = 0;
    seasonFeed();  // the first frame fetches at once
    ASSERT_EQ(seasonNextFetch, nowTicks() + kMinute);
    ASSERT_TRUE(fetched());
    EXPECT_EQ(seasonNextFetch, nowTicks() + c.wait);
    EXPECT_EQ(seasonActive, c.status == 200 && body[0] == '{');
    platform::advanceTestTicks(c.wait - 1);
    seasonFeed();
    EXPECT_FALSE(seasonFeedJob);
    platform::advanceTestTicks(1);
    seasonFeed();
    EXPECT_TRUE(seasonFeedJob);
    ASSERT_TRUE(fetched());
    EXPECT_EQ(fetches(), 2);
  }
}

TEST_F(SeasonFeed, NoHostAnsweringWaitsFiveMinutes) {
  serve();
  server.reset();  // the port is closed again
  seasonActive = true;
  fetchNow();
  EXPECT_FALSE(seasonActive);
  EXPECT_EQ(seasonNextFetch, nowTicks() + 5 * kMinute);
}

TEST_F(SeasonFeed, AFetchThatNeverAnswersIsGivenUpAfterAMinute) {
  std::atomic<int> calls{0};  // each connection is answered on its own thread
  serve([&calls] {
    ts::WebReply r = ts::WebReply::make(200, R"({"fx":"snow"})");
    if (++calls == 1) r.stallAfter = 0;  // the first answer never comes
    return r;
  });
  seasonActive = true;
  seasonFeed();
  ASSERT_TRUE(server->waitFor([&] { return fetches() == 1; }, 5000));
  platform::advanceTestTicks(kMinute - 1);
  seasonFeed();
  EXPECT_TRUE(seasonFeedJob);  // still waiting, and no second fetch
  platform::advanceTestTicks(1);
  seasonFeed();
  EXPECT_FALSE(seasonFeedJob);
  EXPECT_FALSE(seasonActive);
  EXPECT_EQ(seasonNextFetch, nowTicks() + 5 * kMinute);
  platform::advanceTestTicks(5 * kMinute);
  seasonFeed();
  ASSERT_TRUE(fetched());
  EXPECT_EQ(fetches(), 2);
  EXPECT_TRUE(seasonActive);
}

TEST_F(SeasonFeed, DocumentFieldsAndTheirDefaults) {
  json doc;
  serve([&doc] { return ts::WebReply::make(200, doc.dump()); });
  doc = {{"fx", "sakura"}, {"from", "2026-12-01"}, {"to", "2027-01-05"}, {"msg", "Xuân về!"}, {"tooltip", true},
         {"scenes", {"login", 5, "lobby", "plaza", nullptr}}};
  fetchNow();
  EXPECT_TRUE(seasonActive);
  EXPECT_EQ(seasonDoc.fx, "sakura");
  EXPECT_EQ(seasonDoc.from, "2026-12-01");
  EXPECT_EQ(seasonDoc.to, "2027-01-05");
  EXPECT_EQ(seasonDoc.msg, "Xuân về!");
  EXPECT_TRUE(seasonDoc.tooltip);
  EXPECT_TRUE(seasonDoc.inLogin && seasonDoc.inLobby && !seasonDoc.inRoom);

  // Fields of another type take their defaults; "scenes" missing means the
  // waiting room alone. An unknown decoration is stored but shows nothing.
  doc = {{"fx", "rain"}, {"from", 20261201}, {"msg", json::array({"x"})}, {"tooltip", "yes"}};
  fetchNow();
  EXPECT_FALSE(seasonActive);
  EXPECT_EQ(seasonDoc.fx, "rain");
  EXPECT_EQ(seasonDoc.from, "");
  EXPECT_EQ(seasonDoc.to, "");
  EXPECT_EQ(seasonDoc.msg, "");
  EXPECT_FALSE(seasonDoc.tooltip);
  EXPECT_TRUE(!seasonDoc.inLogin && !seasonDoc.inLobby && seasonDoc.inRoom);

  doc = {{"fx", "snow"}, {"scenes", json::array()}};
  fetchNow();
  EXPECT_TRUE(seasonActive);
  EXPECT_TRUE(!seasonDoc.inLogin && !seasonDoc.inLobby && !seasonDoc.inRoom);

  // Without "fx" as a string the decoration goes off and the fields stay.
  seasonSprite = "V/Game/SnowFlake0";
  seasonVariants = 2;
  for (json unusable : {json{{"fx", 1}, {"msg", "a"}}, json{{"msg", "b"}}, json::array({1})}) {
    seasonActive = true;
    doc = unusable;
    fetchNow();
    EXPECT_FALSE(seasonActive) << unusable;
    EXPECT_EQ(seasonDoc.fx, "snow");
    EXPECT_EQ(seasonDoc.msg, "");
  }
  // Any document with "fx" has the particle style chosen afresh.
  EXPECT_EQ(seasonSprite, "");
  EXPECT_EQ(seasonVariants, 0);
}

TEST_F(SeasonFeed, DayBoundsAreInclusiveAndTheDayIsReadOncePerMinute) {
  const std::string yesterday = localDay(kNoon - 86400), today = localDay(kNoon),
                    tomorrow = localDay(kNoon + 86400);
  struct Case {
    std::string from, to;
    int32_t mode;
  } cases[] = {
      {"", "", 1},           {today, "", 1},        {"", today, 1},   {today, today, 1},
      {tomorrow, "", 0},     {"", yesterday, 0},    {yesterday, tomorrow, 1},
  };
  json doc;
  serve([&doc] { return ts::WebReply::make(200, doc.dump()); });
  for (const Case& c : cases) {
    doc = {{"fx", "snow"}, {"from", c.from}, {"to", c.to}};
    seasonToday.clear();
    fetchNow();
    EXPECT_EQ(seasonMode, c.mode) << c.from << " .. " << c.to;
  }
  // The day after "to": noticed within a minute, not before.
  doc = {{"fx", "snow"}, {"to", today}};
  fetchNow();
  EXPECT_EQ(seasonToday, today);
  platform::setTestUnix(kNoon + 86400);
  platform::advanceTestTicks(kMinute);
  seasonFeed();
  EXPECT_EQ(seasonMode, 1);
  platform::advanceTestTicks(1);
  seasonFeed();
  EXPECT_EQ(seasonToday, tomorrow);
  EXPECT_EQ(seasonMode, 0);
}

TEST_F(SeasonFeed, ScreensAndThePlayersSwitch) {
  serveDoc({{"fx", "snow"}, {"scenes", {"login", "lobby", "room"}}});
  fetchNow();
  const int32_t want[9] = {2, 2, 2, 1, 0, 0, 0, 0, 0};
  for (int s = 0; s < 9; ++s) {
    scene = static_cast<Scene>(s);
    seasonFeed();
    EXPECT_EQ(seasonMode, want[s]) << "scene " << s;
  }
  // Switched off by the player: still fetched and stored, never shown.
  seasonFxOff = true;
  serveDoc({{"fx", "sakura"}, {"msg", "Hoa nở"}});
  fetchNow();
  EXPECT_EQ(fetches(), 1);
  EXPECT_TRUE(seasonActive);
  EXPECT_EQ(seasonDoc.msg, "Hoa nở");
  scene = Scene::Room;
  seasonFeed();
  EXPECT_EQ(seasonMode, 0);
}

TEST_F(SeasonFeed, TheDemoHostsFeedShowsTodayEverywhere) {
  platform::clearTestClock();
  platform::setTestTicks(100000);
  serve();
  ts::publishSeasonFeed(*server, [](const std::string&) {});
  fetchNow();
  ASSERT_TRUE(seasonActive);
  EXPECT_TRUE(seasonDoc.tooltip);
  for (Scene s : {Scene::Login, Scene::Lobby, Scene::Room}) {
    scene = s;
    seasonFeed();
    EXPECT_NE(seasonMode, 0) << "scene " << static_cast<int>(s) << " " << seasonDoc.from << " .. " << seasonDoc.to;
  }
}

}  // namespace

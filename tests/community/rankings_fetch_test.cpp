// The rankings file download against the loopback HTTPS host: the request
// it sends, the five-minute throttle, the 15 s drop of a silent download,
// the body size limit and the board's hand-over.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "community/community.h"
#include "net/http.h"
#include "net/tls.h"
#include "platform/platform.h"
#include "screens/lobby/lobby.h"
#include "support/lobby_fixture.h"
#include "web/web.h"

namespace {

const char* const kPath = "/client/bxh/data/bxh.json";

class RankingsFetch : public zt::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    web = std::make_unique<ts::WebServer>();
    const std::string ca = (dataDir() / "ca.pem").string();
    std::filesystem::create_directories(dataDir());
    zt::writeText(ca, web->caPem());
    tls::setExtraCaFile(ca);
    bxhHost = "127.0.0.1";
    bxhPort = web->port();
  }
  void TearDown() override {
    bxhLimitMs = 15000;
    bxJob.reset();
    web.reset();  // ends any held answer, so the workers finish
    // Each worker lets go of its job once its request has ended.
    for (auto& w : workers) EXPECT_TRUE(zt::waitReleased(w));
    tls::setExtraCaFile("");
    LobbyTest::TearDown();
  }
  void serve(const std::string& body, int status = 200) {
    web->route(kPath, [body, status](const ts::WebRequest&) { return ts::WebReply::make(status, body); });
  }
  // Starts a fetch and remembers its job, to wait for its worker at the end.
  void fetch() {
    bxhFetch();
    if (bxJob && (workers.empty() || workers.back().lock() != bxJob)) workers.push_back(bxJob);
  }
  bool finished(int ms = 30000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!bxJob->done.load()) {
      if (std::chrono::steady_clock::now() >= until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  static std::string tables(size_t size) {
    std::string head = R"({"sc":{"day":[]},"lv":{"all":[]},"pad":")";
    std::string tail = "\"}";
    return head + std::string(size - head.size() - tail.size(), 'x') + tail;
  }

  // The tables, whose body after its first 100 bytes comes one byte a second.
  void serveTrickling() {
    web->route(kPath, [](const ts::WebRequest&) {
      ts::WebReply r = ts::WebReply::make(200, tables(4096));
      r.stallAfter = r.bytes.size() - 3996;
      r.trickleMs = 1000;
      return r;
    });
  }

  std::unique_ptr<ts::WebServer> web;
  std::vector<std::weak_ptr<BxJob>> workers;
};

TEST_F(RankingsFetch, DownloadsTheTablesOverVerifiedHttps) {
  serve(R"({"sc":{"rows":[{"n":"Orla\u0007","r":1}]},"lv":{}})");
  fetch();
  ASSERT_TRUE(bxJob);
  EXPECT_TRUE(rankBoard.loading);
  ASSERT_TRUE(finished());
  EXPECT_EQ(bxJob->status, 200);
  EXPECT_TRUE(bxJob->ok);
  EXPECT_FALSE(bxhTake());
  EXPECT_FALSE(bxJob);
  EXPECT_FALSE(rankBoard.loading || rankBoard.failed);
  // Stored cleaned: the control byte is gone.
  EXPECT_EQ(rankBoard.data["sc"]["rows"][0]["n"], "Orla");
  auto reqs = web->requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].method, "GET");
  EXPECT_EQ(reqs[0].target, kPath);
  EXPECT_EQ(reqs[0].header("User-Agent"), "KorvaneApp");
  EXPECT_EQ(reqs[0].header("Accept"), "application/json");
  EXPECT_FALSE(reqs[0].has("Authorization"));
  EXPECT_FALSE(reqs[0].has("Cookie"));
}

TEST_F(RankingsFetch, AnUnknownAuthorityFails) {
  tls::setExtraCaFile("");
  serve(R"({"sc":{},"lv":{}})");
  fetch();
  ASSERT_TRUE(finished());
  EXPECT_FALSE(bxJob->ok);
  EXPECT_TRUE(bxJob->body.empty());
  EXPECT_TRUE(bxhTake());  // no earlier tables: the board falls back
  EXPECT_TRUE(rankBoard.failed);
  EXPECT_TRUE(web->requests().empty());
}

TEST_F(RankingsFetch, BodyLimitIsInclusive) {
  for (size_t size : {kBxhBodyMax, kBxhBodyMax + 1}) {
    rankBoard = RankBoard{};
    serve(tables(size));
    fetch();
    ASSERT_TRUE(finished()) << size;
    EXPECT_EQ(bxJob->ok, size == kBxhBodyMax) << size;
    EXPECT_EQ(bxJob->body.size(), size == kBxhBodyMax ? size : 0u);
    EXPECT_EQ(bxhTake(), size != kBxhBodyMax) << size;
    EXPECT_EQ(rankBoard.failed, size != kBxhBodyMax) << size;
  }
}

TEST_F(RankingsFetch, BadAnswersFailAndKeepEarlierTables) {
  struct Case {
    const char* name;
    std::string body;
    int status;
  };
  const std::vector<Case> cases{
      {"not found", R"({"sc":{},"lv":{}})", 404},
      {"not json", "<html>", 200},
      {"lv not an object", R"({"sc":{},"lv":[]})", 200},
      {"no sc", R"({"lv":{}})", 200},
      {"array", "[]", 200},
  };
  for (const Case& c : cases) {
    rankBoard = RankBoard{};
    serve(c.body, c.status);
    fetch();
    ASSERT_TRUE(finished()) << c.name;
    EXPECT_EQ(bxJob->status, c.status) << c.name;
    EXPECT_TRUE(bxhTake()) << c.name;  // fall back once
    EXPECT_TRUE(rankBoard.failed) << c.name;
    EXPECT_FALSE(bxJob) << c.name;
    EXPECT_FALSE(bxhTake()) << c.name;  // the job is gone: nothing more
  }
  // With tables already shown, a failure keeps them and needs no fallback.
  rankBoard = RankBoard{};
  rankBoard.data = {{"sc", json::object()}, {"lv", json::object()}};
  serve("{}");
  fetch();
  ASSERT_TRUE(finished());
  EXPECT_FALSE(bxhTake());
  EXPECT_TRUE(rankBoard.failed);
  EXPECT_TRUE(rankBoard.data.is_object());
}

TEST_F(RankingsFetch, OneStartPerFiveMinutesAndASilentDownloadIsDroppedAfter15s) {
  web->route(kPath, [](const ts::WebRequest&) {
    ts::WebReply r = ts::WebReply::make(200, R"({"sc":{},"lv":{}})");
    r.stallAfter = 10;  // falls silent inside the head
    return r;
  });
  fetch();
  auto first = bxJob;
  ASSERT_TRUE(first);
  ASSERT_TRUE(web->waitFor([&] { return web->requests().size() == 1; }, 5000));
  // Within 300 s nothing new starts, whether the board asks again early or late.
  platform::advanceTestTicks(15000);
  EXPECT_FALSE(bxhTake());
  fetch();
  EXPECT_EQ(bxJob, first);
  platform::advanceTestTicks(1);
  EXPECT_TRUE(bxhTake());  // 15,001 ms: dropped, the late result is lost
  EXPECT_FALSE(bxJob);
  EXPECT_TRUE(rankBoard.failed);
  EXPECT_FALSE(rankBoard.loading);
  platform::advanceTestTicks(300000 - 15001);
  fetch();
  EXPECT_FALSE(bxJob);  // 300,000 ms after the start: still throttled
  platform::advanceTestTicks(1);
  fetch();
  ASSERT_TRUE(bxJob);
  EXPECT_NE(bxJob, first);
  EXPECT_FALSE(rankBoard.failed);
  EXPECT_TRUE(rankBoard.loading);
}

TEST_F(RankingsFetch, AFinishedJobIsTakenAsIsAfter15s) {
  serve(R"({"sc":{},"lv":{}})");
  fetch();
  ASSERT_TRUE(finished());
  platform::advanceTestTicks(20000);
  EXPECT_FALSE(bxhTake());
  EXPECT_FALSE(rankBoard.failed);
}

// A host that sends a byte a second never falls silent, yet the download
// ends at its deadline on its own and the board takes the failure.
TEST_F(RankingsFetch, ATricklingHostIsCutOffAtTheDeadline) {
  serveTrickling();
  bxhLimitMs = 1500;
  fetch();
  ASSERT_TRUE(finished());
  EXPECT_FALSE(bxJob->ok);
  EXPECT_TRUE(bxhTake());  // no earlier tables: the ladder fallback
  EXPECT_FALSE(rankBoard.loading);
  EXPECT_TRUE(rankBoard.failed);
}

// The same deadline holds while the response head trickles in.
TEST_F(RankingsFetch, ATricklingHeadIsCutOffAtTheDeadlineToo) {
  web->route(kPath, [](const ts::WebRequest&) {
    ts::WebReply r = ts::WebReply::make(200, tables(4096));
    r.stallAfter = 10;  // the rest of the head a byte a second
    r.trickleMs = 1000;
    return r;
  });
  bxhLimitMs = 1500;
  fetch();
  ASSERT_TRUE(finished(20000)) << "the worker ends at its own deadline";
  EXPECT_FALSE(bxJob->ok);
  EXPECT_TRUE(bxhTake());
  EXPECT_TRUE(rankBoard.failed);
}

// When the board drops a trickling download, its worker lets go soon, not
// when the host is done.
TEST_F(RankingsFetch, ADroppedDownloadStopsItsWorker) {
  serveTrickling();
  fetch();
  std::weak_ptr<BxJob> job = bxJob;
  ASSERT_TRUE(web->waitFor([&] { return web->requests().size() == 1; }, 5000));
  platform::advanceTestTicks(15001);
  EXPECT_TRUE(bxhTake());
  EXPECT_FALSE(rankBoard.loading);
  EXPECT_TRUE(zt::waitReleased(job, 10000));
}

}  // namespace

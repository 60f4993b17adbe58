// The network facade's REST side: URL splitting, text conversions, full-URL
// requests against the loopback web server, credentials, and queued calls
// whose callbacks run once on the main thread.
#include <thread>
#include <vector>

#include "net/bnet_fixture.h"
#include "net/web_fixture.h"

namespace {

using zt::WebTest;

TEST(NetText, WidenAndNarrowVectors) {
  struct Case {
    std::string utf8;
    std::wstring wide;
  } cases[] = {
      {"", L""},
      {"A\xC3", std::wstring(L"A") + wchar_t(0xFFFD)},            // cut two-byte sequence
      {"\xF0\x9F\x98\x80", std::wstring(1, wchar_t(0x1F600))},  // four bytes
      {"Vi\xE1\xBB\x87t", std::wstring(L"Vi") + wchar_t(0x1EC7) + L"t"},
      {"\x80x", std::wstring(1, wchar_t(0xFFFD)) + L"x"},       // stray continuation byte
      {"\xF8\xFF", std::wstring(2, wchar_t(0xFFFD))},           // invalid leads
      {"\xE1\xBB", std::wstring(1, wchar_t(0xFFFD))},           // cut three-byte sequence
  };
  for (const Case& c : cases) EXPECT_EQ(widen(c.utf8), c.wide) << c.utf8;
  // A lead whose next byte continues nothing is one U+FFFD, and that byte is
  // read as itself.
  EXPECT_EQ(widen("\xC3\x41"), std::wstring(1, wchar_t(0xFFFD)) + L"A");
  EXPECT_EQ(narrow(std::wstring(1, wchar_t(0x1F600))), "\xF0\x9F\x98\x80");
  EXPECT_EQ(narrow(std::wstring(L"a") + wchar_t(0xE9) + wchar_t(0x20AC)), "a\xC3\xA9\xE2\x82\xAC");
  EXPECT_EQ(narrow(L""), "");
  for (const char* s : {"plain", "Vi\xE1\xBB\x87t Nam", "\xF0\x9F\x98\x80!"}) EXPECT_EQ(narrow(widen(s)), s);
}

TEST(NetUrl, ParseUrlSplitsSchemeHostPortAndTarget) {
  struct Case {
    std::string url;
    bool full;
    bool tls;
    int port;
    std::wstring host;
    std::string path;
  } cases[] = {
      {"http://example.org", true, false, 80, L"example.org", "/"},
      {"https://h.example:8443/a?b=1", true, true, 8443, L"h.example", "/a?b=1"},
      {"https://h.example", true, true, 443, L"h.example", "/"},
      {"https://h.example:/x", true, true, 0, L"h.example", "/x"},
      {"http://h:81/p#frag", true, false, 81, L"h", "/p#frag"},
      {"/api/shop/buy", false, true, 1234, L"default.example", "/api/shop/buy"},
  };
  for (const Case& c : cases) {
    NetEndpoint ep{L"default.example", 1234, true, "qzk=1", L"UA"};
    std::string path;
    EXPECT_EQ(parseUrl(c.url, ep, path), c.full) << c.url;
    EXPECT_EQ(ep.tls, c.tls) << c.url;
    EXPECT_EQ(ep.port, c.port) << c.url;
    EXPECT_EQ(ep.host, c.host) << c.url;
    EXPECT_EQ(path, c.path) << c.url;
  }
  EXPECT_EQ(httpBaseHeaders({L"h", 443, true, "qzk=abc", L"KorvaneApp/2.9.5 (Windows)"}),
            "User-Agent: KorvaneApp/2.9.5 (Windows)\r\nCookie: qzk=abc\r\n");
  EXPECT_TRUE(netUseTls());
}

class RestTest : public WebTest {
 protected:
  void TearDown() override {
    net.token.clear();
    pendingCalls.clear();
    WebTest::TearDown();
  }
  std::shared_ptr<HttpJob> call(const std::string& method, const std::string& url, const json& body = nullptr) {
    auto job = net.request(method, url, body);
    EXPECT_TRUE(finished(job)) << url;
    return job;
  }
  // The reply at "/r".
  void reply(int status, const std::string& body) {
    server->route("/r", [=](const ts::WebRequest&) { return ts::WebReply::make(status, body); });
  }
};

TEST_F(RestTest, FullUrlTargetsAndReplies) {
  serve();
  server->route("/a", [](const ts::WebRequest& r) {
    return ts::WebReply::make(200, json({{"target", r.target}, {"body", r.body}}).dump());
  });
  auto job = call("POST", server->url("/a?b=1"), {{"ten", "mư"}});
  EXPECT_EQ(job->status, 200);
  EXPECT_EQ(job->result, json({{"target", "/a?b=1"}, {"body", "{\"ten\":\"mư\"}"}}));
  server->route("/", [](const ts::WebRequest& r) { return ts::WebReply::make(200, json(r.target).dump()); });
  EXPECT_EQ(call("GET", server->url(""))->result, "/");
  // A text that is not UTF-8 goes with U+FFFD in its place: the request is
  // sent, and nothing throws out of the action that made it.
  std::shared_ptr<HttpJob> bad;
  ASSERT_NO_THROW(bad = call("POST", server->url("/a"), {{"ten", "m\xC3(ư"}}));
  EXPECT_EQ(bad->status, 200);
  EXPECT_EQ(bad->result, json({{"target", "/a"}, {"body", "{\"ten\":\"m\xEF\xBF\xBD(ư\"}"}}));

  struct Case {
    int status;
    std::string body;
    json result;
  } cases[] = {
      {500, R"({"ok":false,"why":"x"})", {{"ok", false}, {"why", "x"}}},
      {204, "", {{"ok", false}, {"error", "HTTP_204"}}},
      {200, "<html>", {{"ok", false}, {"error", "HTTP_200"}}},
      {404, "[1,2]", {1, 2}},
  };
  for (const Case& c : cases) {
    reply(c.status, c.body);
    auto j = call("GET", server->url("/r"));
    EXPECT_EQ(j->status, c.status) << c.body;
    EXPECT_EQ(j->result, c.result) << c.body;
  }
}

TEST_F(RestTest, TransportFailuresBecomeNetErrorWithTheStage) {
  int freePort;
  { freePort = ts::WebServer().port(); }
  auto refused = call("GET", "https://127.0.0.1:" + std::to_string(freePort) + "/x");
  EXPECT_EQ(refused->status, 0);
  EXPECT_EQ(refused->result, json({{"ok", false}, {"error", "NET_ERROR"}, {"detail", "CONNECT"}}));

  serve();
  server->route("/cut", [](const ts::WebRequest&) {
    ts::WebReply r;
    r.bytes = "HTTP/1.1 502 Bad\r\nContent-Length: 10\r\n\r\nabc";
    return r;
  });
  auto cut = call("GET", server->url("/cut"));
  EXPECT_EQ(cut->status, 502);
  EXPECT_EQ(cut->result["detail"], "SHORT");
}

TEST_F(RestTest, NoUrlCarriesTheTokenAndEveryHttpsRequestTheCookie) {
  serve();
  server->route("/h", [](const ts::WebRequest&) { return ts::WebReply::make(200, "{}"); });
  NetEndpoint saved = net.endpoint();
  net.host = L"127.0.0.1";
  net.port = server->port();
  net.cookie = "qzk=0123456789abcdef01234567";
  net.token = "secret-token";
  // Another host name of the same server, and a text that only starts like
  // a URL (it goes to the default host as a path).
  for (const std::string& url :
       {server->url("/h"), "https://localhost:" + std::to_string(server->port()) + "/h", std::string("httpx/h")}) {
    call("GET", url);
    ts::WebRequest r = server->requests().back();
    EXPECT_FALSE(r.has("Authorization")) << url;
    EXPECT_EQ(r.header("Cookie"), "qzk=0123456789abcdef01234567") << url;
    EXPECT_EQ(r.header("User-Agent"), "KorvaneApp/2.9.5 (Windows)");
    EXPECT_EQ(r.header("Content-Type"), "application/json");
  }
  EXPECT_EQ(server->requests().back().target, "httpx/h");
  // Plain HTTP would show the cookie to anyone on the way.
  ts::WebServer plain(ts::WebOptions{false, "127.0.0.1"});
  plain.route("/h", [](const ts::WebRequest&) { return ts::WebReply::make(200, "{}"); });
  call("GET", plain.url("/h"));
  ASSERT_EQ(plain.requests().size(), 1u);
  EXPECT_FALSE(plain.requests()[0].has("Cookie"));
  net.host = saved.host;
  net.port = saved.port;
  net.cookie = saved.cookie;
}

// A body that runs to the close is whole only when the server says so with
// its close notification: a bare TCP close may have cut it anywhere.
TEST_F(RestTest, ABodyEndedByABareCloseIsShort) {
  serve();
  for (bool bare : {false, true}) {
    server->route("/r", [=](const ts::WebRequest&) {
      ts::WebReply r;
      r.bytes = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n{\"ok\":true}";
      r.bareClose = bare;
      return r;
    });
    auto job = call("GET", server->url("/r"));
    EXPECT_EQ(job->status, 200);
    if (bare)
      EXPECT_EQ(job->result, json({{"ok", false}, {"error", "NET_ERROR"}, {"detail", "SHORT"}}));
    else
      EXPECT_EQ(job->result, json({{"ok", true}}));
  }
}

TEST_F(RestTest, RepliesPastTheSizeCapOrTooDeepAreRefused) {
  serve();
  size_t saved = net.replyMax;
  net.replyMax = 1000;
  std::string fits = "\"" + std::string(998, 'a') + "\"";
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  struct Case {
    std::string body;
    bool chunked;
    json result;
  } cases[] = {
      {fits, false, std::string(998, 'a')},
      {fits + " ", false, {{"ok", false}, {"error", "NET_ERROR"}, {"detail", "TOO_LARGE"}}},
      {fits + " ", true, {{"ok", false}, {"error", "NET_ERROR"}, {"detail", "TOO_LARGE"}}},
      {nested(256), false, json::parse(nested(256))},
      {nested(257), false, {{"ok", false}, {"error", "HTTP_200"}}},
  };
  for (const Case& c : cases) {
    server->route("/r", [=](const ts::WebRequest&) {
      if (!c.chunked) return ts::WebReply::make(200, c.body);
      char size[16];
      std::snprintf(size, sizeof size, "%zx", c.body.size());
      ts::WebReply r;
      r.bytes = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + std::string(size) + "\r\n" + c.body +
                "\r\n0\r\n\r\n";
      return r;
    });
    auto job = call("GET", server->url("/r"));
    EXPECT_EQ(job->status, 200) << c.body.size();
    EXPECT_EQ(job->result, c.result) << c.body.size();
  }
  net.replyMax = saved;
  EXPECT_EQ(net.replyMax, 16u << 20) << "the default";
}

// Drains finished calls the way the frame loop does: in order, each once.
int drain(std::vector<std::thread::id>& threads) {
  int ran = 0;
  for (size_t i = 0; i < pendingCalls.size();) {
    if (!pendingCalls[i].job->done) {
      ++i;
      continue;
    }
    PendingCall c = std::move(pendingCalls[i]);
    pendingCalls.erase(pendingCalls.begin() + static_cast<long>(i));
    threads.push_back(std::this_thread::get_id());
    if (c.callback) c.callback(c.job->result);
    ++ran;
  }
  return ran;
}

TEST_F(RestTest, QueuedCallsFinishOnceAndCallBackOnTheMainThread) {
  serve();
  server->route("/ok", [](const ts::WebRequest&) { return ts::WebReply::make(200, R"({"ok":true})"); });
  std::vector<json> results;
  auto keep = [&](const json& r) { results.push_back(r); };
  apiRequest("GET", server->url("/ok"), nullptr, keep);
  apiRequest("GET", server->url("/ok"), nullptr, {});  // no callback: queued all the same
  apiRequest("GET", "https://127.0.0.1:1/x", nullptr, keep);
  apiRequest("GET", "/api/profile", nullptr, keep);  // the lobby link is down here
  ASSERT_EQ(pendingCalls.size(), 4u);
  EXPECT_TRUE(results.empty());  // never inside the call that queued it
  std::vector<std::thread::id> threads;
  int ran = 0;
  for (int i = 0; i < 4000 && !pendingCalls.empty(); ++i) {
    ran += drain(threads);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(pendingCalls.empty());
  EXPECT_EQ(ran, 4);
  ASSERT_EQ(results.size(), 3u);
  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
  std::sort(results.begin(), results.end(), [](const json& a, const json& b) { return a.dump() < b.dump(); });
  EXPECT_EQ(results[2], json({{"ok", true}}));
  EXPECT_EQ(results[0]["detail"], "CONNECT");
  // The protocol client's own answer: no transport stage.
  EXPECT_EQ(results[1]["ok"], false);
  EXPECT_FALSE(results[1].contains("detail"));
  // Nothing comes back later.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(drain(threads), 0);
}

// Spent values of every kind, some of them large, handed over from two
// threads at once: the caller keeps nothing, and the wait ends once each is
// freed.
TEST(ReleaseOffFrame, FreesEveryValueHandedOverFromAnyThread) {
  const auto handOver = [] {
    json big = json::array();
    for (int i = 0; i < 20000; ++i) big.push_back({{"name", "Hạt " + std::to_string(i)}, {"n", i}});
    std::vector<json> values = {nullptr, 7, "chữ", std::string(100000, 'x'), big, {{"rows", big}}};
    for (json& v : values) {
      releaseOffFrame(std::move(v));
      EXPECT_TRUE(v.is_null());
    }
  };
  std::thread other(handOver);
  handOver();
  other.join();
  waitReleased();
  waitReleased();  // nothing new: returns at once
}

class RoutingTest : public zt::BNetTest {};

TEST_F(RoutingTest, RelativePathsOfAnyLengthGoToTheLobbyLink) {
  start();
  loggedIn();
  ts::WebServer web;
  for (const char* path : {"/api/shop/buy", "", "ab", "htt"}) {
    auto job = client->request("GET", path, nullptr);
    ASSERT_TRUE(done(job)) << path;
    // The protocol client's answers never carry a transport stage.
    EXPECT_FALSE(job->result.contains("detail")) << path << " " << job->result.dump();
  }
  EXPECT_TRUE(web.requests().empty());
}

}  // namespace

// One HTTP/1.1 request over TLS or plain TCP against the loopback web
// server: what goes out, how each body framing is read, the failure stages
// and the time limits.
#include <mutex>
#include <vector>

#include "link/link.h"
#include "net/web_fixture.h"

namespace {

struct Fetched {
  bool ok = false;
  int status = -1;
  int64_t length = -2;
  std::string body, error;
};

class HttpTest : public zt::WebTest {
 protected:
  Fetched fetch(const std::string& method, const std::string& path, const std::string& body = "",
                const std::string& headers = "", bool useTls = true, int port = 0) {
    Fetched f;
    f.ok = tlsHttp("127.0.0.1", port ? port : server->port(), useTls, method, path, headers, body, f.status,
                   &f.length,
                   [&](const char* d, size_t n) {
                     f.body.append(d, n);
                     return true;
                   },
                   f.error);
    return f;
  }
  // Serves `bytes` exactly at "/raw".
  void raw(const std::string& bytes, size_t stallAfter = SIZE_MAX) {
    server->route("/raw", [bytes, stallAfter](const ts::WebRequest&) {
      ts::WebReply r;
      r.bytes = bytes;
      r.stallAfter = stallAfter;
      return r;
    });
  }
};

TEST_F(HttpTest, RequestCarriesHostCloseIdentityAndLengthOnlyWhenDue) {
  serve();
  server->file("/f", "x");
  struct Case {
    const char* method;
    std::string body;
    const char* length;  // nullptr: no Content-Length header
  } cases[] = {{"GET", "", nullptr}, {"POST", "", "0"}, {"POST", "{\"a\":1}", "7"}, {"PUT", "abc", "3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method + std::string(" ") + c.body);
    Fetched f = fetch(c.method, "/f?q=1", c.body, "X-Extra: 1\r\n");
    ASSERT_TRUE(f.ok) << f.error;
    ts::WebRequest r = server->requests().back();
    EXPECT_EQ(r.method, c.method);
    EXPECT_EQ(r.target, "/f?q=1");
    EXPECT_EQ(r.header("Host"), "127.0.0.1");
    EXPECT_EQ(r.header("Connection"), "close");
    EXPECT_EQ(r.header("Accept-Encoding"), "identity");
    EXPECT_EQ(r.header("X-Extra"), "1");
    EXPECT_EQ(r.has("Content-Length"), c.length != nullptr);
    if (c.length) {
      EXPECT_EQ(r.header("Content-Length"), c.length);
    }
    EXPECT_EQ(r.body, c.body);
  }
}

// A target a server sent (an update manifest's "base") that holds a line
// break, a space or a control byte is refused before anything is sent: it
// would end the request line and write headers of its own.
TEST_F(HttpTest, TargetsThatWouldForgeLinesAreNotSent) {
  serve();
  server->file("/f", "x");
  for (const char* path : {"/f\r\nX-Forged: 1\r\n", "/f\nX: 1", "/f HTTP/1.0", "/f\t", "/f\x7f", "/f\0x"}) {
    const std::string target(path, std::string_view(path) == "/f\0x" ? 4 : std::string_view(path).size());
    Fetched f = fetch("GET", target);
    EXPECT_FALSE(f.ok) << target;
    EXPECT_EQ(f.error, "TARGET") << target;
  }
  EXPECT_TRUE(server->requests().empty());
  EXPECT_TRUE(fetch("GET", "/f?q=%0D%0A").ok);  // escaped, the same bytes are plain text
}

TEST_F(HttpTest, BodyFramingsOverTlsAndPlainTcp) {
  std::string big(200000, 'z');
  struct Case {
    const char* name;
    std::string reply;
    bool ok;
    int status;
    int64_t length;
    std::string body, error;
  } cases[] = {
      {"length with leading spaces", "HTTP/1.1 200 OK\r\nContent-Length:   12\r\n\r\nhello world!", true, 200, 12,
       "hello world!", ""},
      {"bytes past the length are cut", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n0123456789", true, 200, 5,
       "01234", ""},
      {"no length: the close ends it", "HTTP/1.1 200 OK\r\n\r\n" + big, true, 200, -1, big, ""},
      {"zero length", "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n", true, 204, 0, "", ""},
      {"any status is read whole", "HTTP/1.1 404 Nope\r\nContent-Length: 3\r\n\r\nabc", true, 404, 3, "abc", ""},
      {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n",
       true, 200, -1, "hello world", ""},
      {"chunked, lower case, no space", "HTTP/1.1 200 OK\r\ntransfer-encoding:chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
       true, 200, -1, "abc", ""},
      {"chunked after another coding", "HTTP/1.1 200 OK\r\nTRANSFER-ENCODING: gzip, Chunked\r\n\r\n2\r\nhi\r\n0\r\n\r\n",
       true, 200, -1, "hi", ""},
      {"chunk size 1a with an extension", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1a;name=v\r\n" +
                                              std::string(26, 'k') + "\r\n0\r\n\r\n",
       true, 200, -1, std::string(26, 'k'), ""},
      {"half the length, then closed", "HTTP/1.1 500 Oops\r\nContent-Length: 10\r\n\r\n01234", false, 500, 10, "01234",
       "SHORT"},
      {"closed inside a chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\nabc", false, 200, -1, "abc",
       "CHUNK"},
      {"chunk size that is not a number", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc", false,
       200, -1, "", "CHUNK"},
      {"head longer than 64 KiB", "HTTP/1.1 200 OK\r\nX-Pad: " + std::string(70000, 'p') + "\r\n\r\nbody", false, 0,
       -2, "", "HEAD"},
      {"closed before the head ended", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n", false, 0, -2, "", "HEAD"},
      {"status beyond int", "HTTP/1.1 4294967496 OK\r\nContent-Length: 3\r\n\r\nabc", false, 0, -2, "", "HEAD"},
      {"length beyond int64", "HTTP/1.1 200 OK\r\nContent-Length: 18446744073709551616\r\n\r\nabc", false, 200, -2,
       "", "HEAD"},
  };
  for (bool useTls : {true, false}) {
    serve(useTls);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (useTls ? " (tls)" : " (plain)"));
      raw(c.reply);
      Fetched f = fetch("GET", "/raw", "", "", useTls);
      EXPECT_EQ(f.ok, c.ok) << f.error;
      EXPECT_EQ(f.status, c.status);
      EXPECT_EQ(f.error, c.error);
      EXPECT_EQ(f.body, c.body);
      if (c.length != -2) {
        EXPECT_EQ(f.length, c.length);
      }
    }
  }
}

TEST_F(HttpTest, SinkRefusalStopsTheBody) {
  serve();
  server->file("/f", std::string(1000, 'a'));
  int status = 0;
  std::string error;
  EXPECT_FALSE(tlsHttp("127.0.0.1", server->port(), true, "GET", "/f", "", "", status, nullptr,
                       [](const char*, size_t) { return false; }, error));
  EXPECT_EQ(error, "SINK");
  EXPECT_EQ(status, 200);
}

TEST_F(HttpTest, ConnectionAndTrustFailuresNameTheirStage) {
  int freePort;
  { freePort = ts::WebServer().port(); }
  Fetched refused = fetch("GET", "/", "", "", true, freePort);
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.error, "CONNECT");
  EXPECT_EQ(refused.status, 0);
  EXPECT_EQ(refused.length, -1);

  serve();
  tls::setExtraCaFile("");  // only the built-in roots: the test authority is unknown
  Fetched untrusted = fetch("GET", "/");
  EXPECT_FALSE(untrusted.ok);
  EXPECT_EQ(untrusted.error.rfind("TLS ", 0), 0u) << untrusted.error;
  EXPECT_NE(untrusted.error.find("certificate verify failed"), std::string::npos) << untrusted.error;
  EXPECT_TRUE(server->requests().empty());
}

TEST_F(HttpTest, StalledPeersRunIntoTheTimeLimits) {
  shortLimits(300);
  {
    ts::Options o;
    o.mode = ts::Mode::StallTcp;
    ts::Server stalled(o);
    Fetched f = fetch("GET", "/", "", "", false, stalled.port());
    EXPECT_EQ(f.error, "CONNECT");
  }
  {
    ts::Options o;
    o.mode = ts::Mode::StallTls;
    ts::Server stalled(o);
    Fetched f = fetch("GET", "/", "", "", true, stalled.port());
    EXPECT_EQ(f.error, "TLS handshake timed out");
  }
  serve();
  struct Case {
    const char* name;
    std::string reply;
    size_t stallAfter;
    std::string error;
    int status;
  } cases[] = {
      {"silent before the head", "HTTP/1.1 200 OK\r\n\r\n", 0, "HEAD", 0},
      {"silent inside the head", "HTTP/1.1 200 OK\r\n\r\n", 9, "HEAD", 0},
      {"silent inside a sized body", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabcdefghi", 41, "SHORT", 200},
      {"silent inside an unsized body", "HTTP/1.1 200 OK\r\n\r\nabcdefghi", 22, "SHORT", 200},
      {"silent inside a chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\nabc", 51, "CHUNK", 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    raw(c.reply, c.stallAfter);
    auto t0 = std::chrono::steady_clock::now();
    Fetched f = fetch("GET", "/raw");
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.error, c.error);
    EXPECT_EQ(f.status, c.status);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(3));
  }
  // A slow answer within the limit is fine.
  server->route("/slow", [](const ts::WebRequest&) {
    ts::WebReply r = ts::WebReply::make(200, "late");
    r.delayMs = 150;
    return r;
  });
  Fetched slow = fetch("GET", "/slow");
  EXPECT_TRUE(slow.ok) << slow.error;
  EXPECT_EQ(slow.body, "late");
}

TEST_F(HttpTest, StalledHandshakeLeavesTheHandshakeLockFree) {
  std::atomic<bool> accepted{false};
  ts::Options o;
  o.mode = ts::Mode::StallTls;
  o.log = [&](const std::string&) { accepted = true; };
  ts::Server stalled(o);
  shortLimits(1500);
  std::atomic<bool> over{false};
  std::thread worker([&] {
    fetch("GET", "/", "", "", true, stalled.port());
    over = true;
  });
  // Once the worker waits for the server, the link thread can always take
  // the lock for its own handshake steps; only the worker's own step (its
  // first message) holds it, briefly.
  while (!accepted) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  int free = 0, tries = 0;
  while (!over && tries < 50) {
    std::unique_lock<std::mutex> hold(tlsGlobalMutex(), std::try_to_lock);
    free += hold.owns_lock();
    ++tries;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  worker.join();
  EXPECT_GE(free, tries - 1);
  EXPECT_GT(tries, 20);
}

TEST(HttpHead, HeaderValues) {
  std::string head = "HTTP/1.1 200 OK\r\nContent-Length:   12\r\nX-Trail: v  \r\nEmpty:\r\nlast: z\r\n\r\n";
  struct Case {
    const char* name;
    const char* value;
  } cases[] = {{"content-length", "12"}, {"X-TRAIL", "v  "}, {"Empty", ""}, {"Last", "z"}, {"Missing", ""},
               {"HTTP/1.1 200 OK", ""}};
  for (const Case& c : cases) EXPECT_EQ(httpHeaderValue(head, c.name), c.value) << c.name;
}

}  // namespace

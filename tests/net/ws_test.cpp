// The legacy WebSocket link of a Net without a protocol client, against the
// loopback web server's "/ws": link flags, messages both ways, framing,
// ping, close, and failed opens.
#include "net/web_fixture.h"
#include "net/ws.h"

namespace {

class WsTest : public zt::WebTest {
 protected:
  void TearDown() override {
    if (legacy) legacy->wsClose();
    legacy.reset();
    WebTest::TearDown();
  }
  // A legacy Net aimed at the server, connected.
  void connect() {
    serve();
    legacy = std::make_unique<Net>(Net::Legacy{});
    legacy->host = L"127.0.0.1";
    legacy->port = server->port();
    legacy->wsConnect();
    ASSERT_TRUE(server->waitFor([&] { return legacy->connected.load() && server->wsOpen() == 1; }, 5000));
  }
  bool next(json& out, int ms = 3000) {
    return server->waitFor([&] { return legacy->poll(out); }, ms);
  }
  std::vector<ts::WsFrame> framesOf(int opcode) {
    std::vector<ts::WsFrame> out;
    for (auto& f : server->wsFrames())
      if (f.opcode == opcode) out.push_back(f);
    return out;
  }
  static std::string head(int first, size_t len) {
    std::string h(1, static_cast<char>(first));
    if (len <= 125) return h + static_cast<char>(len);
    h += static_cast<char>(126);
    h += static_cast<char>(len >> 8);
    return h + static_cast<char>(len & 0xFF);
  }
  std::unique_ptr<Net> legacy;
};

TEST_F(WsTest, LinkUpCarriesJsonBothWays) {
  connect();
  EXPECT_TRUE(legacy->linkUp.exchange(false));
  ts::WebRequest up = server->requests().back();
  EXPECT_EQ(up.target, "/ws");
  EXPECT_EQ(up.header("Sec-WebSocket-Version"), "13");
  EXPECT_EQ(tls::base64(std::string(16, 'x')).size(), up.header("Sec-WebSocket-Key").size());
  EXPECT_EQ(up.header("User-Agent"), "KorvaneApp/2.9.5 (Windows)");
  EXPECT_FALSE(up.has("Authorization"));

  std::string longText = json({{"t", "big"}, {"s", std::string(70000, 'b')}}).dump();
  server->wsSendText(R"({"t":"a"})");
  server->wsSendText("not json");
  server->wsSendText(longText);
  // One message in two fragments.
  server->wsSendRaw(head(0x01, 6) + R"({"t":")" + head(0x80, 3) + R"(b"})");
  json ev;
  ASSERT_TRUE(next(ev));
  EXPECT_EQ(ev, json({{"t", "a"}}));
  ASSERT_TRUE(next(ev));
  EXPECT_EQ(ev, json::parse(longText));
  ASSERT_TRUE(next(ev));
  EXPECT_EQ(ev, json({{"t", "b"}}));

  json msg = {{"t", "chat"}, {"text", "xin chào"}, {"pad", std::string(300, 'p')}};
  EXPECT_TRUE(legacy->send(msg));
  ASSERT_TRUE(server->waitFor([&] { return framesOf(1).size() == 1; }, 3000));
  ts::WsFrame f = framesOf(1)[0];
  EXPECT_TRUE(f.masked);
  EXPECT_TRUE(f.fin);
  EXPECT_EQ(json::parse(f.payload), msg);
}

TEST_F(WsTest, PingIsAnsweredAndCloseEndsTheLink) {
  connect();
  server->wsSendRaw(head(0x89, 4) + "ping");
  ASSERT_TRUE(server->waitFor([&] { return framesOf(10).size() == 1; }, 3000));
  EXPECT_EQ(framesOf(10)[0].payload, "ping");
  legacy->wsClose();
  EXPECT_FALSE(legacy->connected);
  ASSERT_TRUE(server->waitFor([&] { return framesOf(8).size() == 1; }, 3000));
  EXPECT_EQ(framesOf(8)[0].payload, std::string("\x03\xE8", 2));
  EXPECT_FALSE(legacy->send({{"t", "late"}}));
  // Reconnecting is wsClose then wsConnect.
  legacy->linkLost = false;
  legacy->wsConnect();
  ASSERT_TRUE(server->waitFor([&] { return legacy->connected.load(); }, 5000));
}

TEST_F(WsTest, ServerCloseOrOversizedFrameRaisesLinkLost) {
  connect();
  server->wsSendRaw(std::string("\x88\x02\x03\xE8", 4));
  ASSERT_TRUE(server->waitFor([&] { return legacy->linkLost.load(); }, 3000));
  EXPECT_FALSE(legacy->connected);
  legacy->wsClose();
  legacy->linkLost = false;
  legacy->wsConnect();
  ASSERT_TRUE(server->waitFor([&] { return legacy->connected.load(); }, 5000));
  // A frame announcing more than any message may hold drops the link.
  server->wsSendRaw(std::string("\x81\x7F\x00\x00\x00\x01\x00\x00\x00\x00", 10));
  ASSERT_TRUE(server->waitFor([&] { return legacy->linkLost.load(); }, 3000));
}

TEST_F(WsTest, FailedOpensNameTheirStage) {
  serve();
  server->route("/nows", [](const ts::WebRequest&) { return ts::WebReply::make(404, ""); });
  server->route("/fake", [](const ts::WebRequest&) {
    return ts::WebReply::make(200, "", "X-Note: 101 things\r\n");
  });
  std::string error;
  EXPECT_EQ(tlsWsOpen("127.0.0.1", server->port(), true, "/nows", "", error), nullptr);
  EXPECT_EQ(error, "UPGRADE HTTP/1.1 404 Test");
  EXPECT_EQ(tlsWsOpen("127.0.0.1", server->port(), true, "/fake", "", error), nullptr);
  EXPECT_EQ(error, "UPGRADE HTTP/1.1 200 Test");
  int freePort;
  { freePort = ts::WebServer().port(); }
  EXPECT_EQ(tlsWsOpen("127.0.0.1", freePort, true, "/ws", "", error), nullptr);
  EXPECT_EQ(error, "CONNECT");
  EXPECT_FALSE(tlsWsSend(nullptr, "x"));
  std::atomic<bool> stop{false};
  std::string out;
  EXPECT_EQ(tlsWsRecv(nullptr, out, stop), -1);

  Net n(Net::Legacy{});
  n.host = L"127.0.0.1";
  n.port = freePort;
  n.wsConnect();
  ASSERT_TRUE(server->waitFor([&] { return n.linkLost.load(); }, 3000));
  EXPECT_FALSE(n.connected);
  EXPECT_FALSE(n.linkUp);
  n.wsClose();
}

}  // namespace

// The modal layer in the whole client, headless, against the loopback test
// server: the global menu opened over the channel screen, its giftcode row,
// the prompt on the canvas, a code typed and sent, and the server's answer
// arriving as a system line in the lobby chat; the options dialog opened by
// F10, a key rebound in the keyboard settings, and the log-out row.
#include <gtest/gtest.h>

#include <cstring>

#include "demo_entry.h"
#include "demo_giftcode.h"
#include "demo_social.h"
#include "dispatch/dispatch.h"
#include "gfx/gfx.h"
#include "mkpack/mkpack.h"
#include "modals/modals.h"
#include "net/bnet_client.h"
#include "net/net.h"
#include "platform/platform.h"
#include "protocol.h"
#include "shell/input/input.h"
#include "shell/shell.h"
#include "support/fixture.h"
#include "support/server_link.h"

namespace {

class ModalsFrame : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    platform::setTestTicks(100000);
    platform::setTestUnix(kServerOpensAt + 3600);
    opts.before = ts::channelService();
    ts::addDemoSocial(opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); }, false);
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("an", "secret1", R"({"username":"An","level":7})");
    proto->addToken("tok-an", "an");
    BNetEndpoint ep;
    ep.lobbyHost = "127.0.0.1";
    ep.lobbyPort = proto->port();
    ep.pin = proto->pin();
    ep.openLimit = std::chrono::milliseconds(3000);
    net.bnet = std::make_unique<BNet>(net, ep);
    net.linkUp = net.linkLost = false;
    ASSERT_EQ(mkpack::writeDemo(dataDir().string()), mkpack::DemoResult::written);
    zt::writeText(dataDir() / "BAN_THU.txt", "");
    zt::writeText(settingsDir() / "session.txt", "tok-an\n");
  }
  void TearDown() override {
    for (auto& [key, f] : gfx.fontCache)
      if (f) TTF_CloseFont(f);
    gfx = Gfx();
    zt::endClientRun();
    net.bnet = std::make_unique<BNet>(net, defaultEndpoint());
    proto.reset();
    pendingCalls.clear();
    autoLoginJob.reset();
    platform::clearTestClock();
    DataDirTest::TearDown();
  }
  // A left click at canvas (x, y) in the next pass.
  void click(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    ASSERT_TRUE(framePass());
  }
  void type(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
    ASSERT_TRUE(framePass());
  }
  void key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
    e.key.state = SDL_PRESSED;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    ASSERT_TRUE(framePass());
  }
  // The canvas pixel at logical (x, y), as the last pass left it.
  static uint32_t canvasPixel(int x, int y) {
    SDL_SetRenderTarget(renderer, canvasTex);
    const float s = gfx.uiScale > 0 ? gfx.uiScale : 1.0f;
    const uint32_t p = zt::readPixel(renderer, static_cast<int>(x * s), static_cast<int>(y * s));
    SDL_SetRenderTarget(renderer, nullptr);
    return p;
  }
  static bool systemLineHas(const std::string& part) {
    for (const ChatLine& l : chatLobby)
      if (l.sender == "HỆ THỐNG" && l.text.find(part) != std::string::npos) return true;
    return false;
  }

  ts::ProtocolOptions opts;
  std::unique_ptr<ts::Protocol> proto;
};

TEST_F(ModalsFrame, AGiftcodeChosenFromTheMenuIsAnsweredInTheChat) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == 1; }, 8000));

  modal = 11;  // what the global bar's menu button does
  ASSERT_TRUE(framePass());
  const uint32_t menuEdge = canvasPixel(18, 300);
  EXPECT_EQ(menuEdge & 0xFFFFFF, 0xFFD66Bu) << "the menu's gold edge";
  click(40, 282);  // the giftcode row above the menu
  ASSERT_EQ(modal, 45);
  ASSERT_TRUE(framePass());
  EXPECT_EQ(canvasPixel(240, 260) & 0xFFFFFF, 0xFFD66Bu) << "the prompt's frame";
  EXPECT_EQ(focusField, &giftcodeField);

  type(" QUAVUI2026 ");
  EXPECT_EQ(giftcodeField.text, " QUAVUI2026 ");
  key(SDLK_RETURN);
  EXPECT_EQ(modal, 0);
  bool sentCode = false;
  for (const json& m : netSentLog)
    sentCode = sentCode || m == json{{"t", "pm"}, {"to", "code"}, {"text", ts::kDemoGiftcode}};
  EXPECT_TRUE(sentCode);
  ASSERT_TRUE(zt::framesUntil([] { return systemLineHas("thành công"); }, 5000));
  EXPECT_TRUE(pmLog.find("code") == pmLog.end()) << "no whisper echo";

  // A second try of the same code, and an unknown one, are refused.
  modal = 45;
  ASSERT_TRUE(framePass());
  type("QUAVUI2026");
  key(SDLK_RETURN);
  ASSERT_TRUE(zt::framesUntil([] { return systemLineHas("đã dùng"); }, 5000));
  modal = 45;
  ASSERT_TRUE(framePass());
  type("SAI");
  key(SDLK_RETURN);
  ASSERT_TRUE(zt::framesUntil([] { return systemLineHas("không đúng"); }, 5000));
}

TEST_F(ModalsFrame, F10OpensTheOptionsWhereAKeyIsReboundAndTheAccountLogsOut) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == 1; }, 8000));
  keymapPath = (settingsDir() / "keymap.txt").string();

  key(SDLK_F10);
  ASSERT_EQ(modal, 32);
  ASSERT_TRUE(framePass());
  EXPECT_EQ(canvasPixel(197, 300) & 0xFFFFFF, 0xFFD66Bu) << "the options frame's gold edge";
  click(420, 395);  // "Bàn phím"
  ASSERT_EQ(modal, 46);
  click(400, 137);  // "Đi lên", primary
  ASSERT_EQ(keyCaptureRow, 2);
  key(SDLK_a);
  EXPECT_EQ(keyMap[2][0], SDL_SCANCODE_A);
  EXPECT_EQ(keyMap[0][1], 0);
  EXPECT_NE(zt::readText(keymapPath).find(" 4 26 "), std::string::npos);
  click(570, 548);  // "ĐÓNG"
  ASSERT_EQ(modal, 32);
  key(SDLK_ESCAPE);
  EXPECT_EQ(modal, 0);

  key(SDLK_F10);
  ASSERT_EQ(modal, 32);
  click(420, 345);  // "Đăng xuất"
  EXPECT_EQ(scene, 0);
  EXPECT_FALSE(loggedIn);
  EXPECT_TRUE(PROF.is_null());
  EXPECT_EQ(zt::readText(settingsDir() / "session.txt"), "");
}

}  // namespace

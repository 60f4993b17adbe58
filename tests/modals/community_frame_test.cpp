// The community dialogs in the whole client, headless, against the loopback
// test server: another player's chat line opens the player menu and its
// report form over the lobby; his room's invitation arrives as the lobby's
// question and leads into that room; the block list shows what the server
// keeps.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "community/community.h"
#include "demo_chat.h"
#include "demo_entry.h"
#include "demo_mail.h"
#include "demo_rooms.h"
#include "dispatch/dispatch.h"
#include "gfx/gfx.h"
#include "mkpack/mkpack.h"
#include "modals/modals.h"
#include "net/bnet_client.h"
#include "net/net.h"
#include "platform/platform.h"
#include "protocol.h"
#include "screens/lobby/lobby.h"
#include "shell/shell.h"
#include "support/canvas.h"
#include "support/fixture.h"
#include "support/server_link.h"

namespace {

class CommunityFrame : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    platform::setTestTicks(100000);
    platform::setTestUnix(kServerOpensAt + 3600);
    opts.before = ts::channelService();
    auto userOf = [this](int peer) { return proto ? proto->userOf(peer) : std::string(); };
    auto idOf = [this](int peer) { return proto ? proto->idOf(peer) : std::string(); };
    auto post = [this](std::function<void(ts::Peer&)> step) {
      if (proto) proto->server().post(std::move(step));
    };
    ts::addDemoRooms(opts, userOf, idOf, post);
    ts::addDemoMail(opts, userOf, [this](const std::string& u) { return proto && proto->hasAccount(u); }, post);
    ts::addDemoChat(opts, userOf, idOf, [this](uint16_t opcode, std::string payload) {
      if (proto) proto->toLobby(opcode, std::move(payload));
    });
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("an", "secret1", R"({"username":"an","level":7,"blockrep":true})");
    proto->addAccount("bo", "secret2", R"({"username":"bo","level":4})");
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
    other.reset();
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
  // A left click at canvas (x, y): pressed in one pass, released in the next.
  void click(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    ASSERT_TRUE(framePass());
    e.type = SDL_MOUSEBUTTONUP;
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
    const uint32_t p = zt::readPixel(renderer, static_cast<int>(x * s), static_cast<int>(y * s)) & 0xFFFFFF;
    SDL_SetRenderTarget(renderer, nullptr);
    return p;
  }
  // With ZX_SHOT_DIR set, the canvas as the last pass left it goes to
  // <dir>/<name>.png, to look at.
  static void shot(const char* name) {
    const char* dir = std::getenv("ZX_SHOT_DIR");
    if (!dir) return;
    SDL_SetRenderTarget(renderer, canvasTex);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
    SDL_SetRenderTarget(renderer, nullptr);
    IMG_SavePNG(s, (std::string(dir) + "/" + name + ".png").c_str());
    SDL_FreeSurface(s);
  }
  // Logged in and in the lobby of the first free channel.
  void toLobby() {
    ASSERT_EQ(startUp(), -1);
    startFrameLoop();
    ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == 1; }, 8000));
    click(510, 300);
    ASSERT_TRUE(zt::framesUntil([] { return scene == 2; }, 8000));
    other = zt::otherClient(*proto, "bo", "secret2");
    ASSERT_TRUE(other);
  }

  ts::ProtocolOptions opts;
  std::unique_ptr<ts::Protocol> proto;
  std::unique_ptr<Net> other;
};

// The gold edge the demo art gives every dialog panel.
constexpr uint32_t kPanelEdge = 0xFFD66B;

TEST_F(CommunityFrame, AChatNameOpensThePlayerMenuAndItsReportForm) {
  toLobby();
  other->send({{"t", "chat"}, {"text", "Ai chơi đảo mây không?"}});
  ASSERT_TRUE(zt::framesUntil(
      [] { return !chatLobby.empty() && chatLobby.back().text == "Ai chơi đảo mây không?"; }, 5000));
  ASSERT_TRUE(blockRepOn);
  // The newest row sits at the log's foot, its name right after the badge.
  const int nameX = 218 + chatBadgeWidth() + 12, nameY = 432 + 86 - 15 + 3;
  click(nameX, nameY);
  ASSERT_EQ(modal, 1) << "the name opens the player menu";
  EXPECT_EQ(brState.playerMenuName, "bo");
  ASSERT_TRUE(framePass());
  const int menuX = brState.playerMenuX, menuY = brState.playerMenuY;
  EXPECT_EQ(canvasPixel(menuX + 6, menuY + 12), 0x0096E6u) << "the menu in the pop-up skin";
  EXPECT_EQ(canvasPixel(menuX + 1, menuY + 12), 0x004696u) << "the skin's edge";
  shot("player_menu");

  // Its fourth row, "Báo cáo", opens the report form.
  click(menuX + 60, menuY + 4 + 21 * 3 + 10);
  ASSERT_EQ(modal, 3);
  EXPECT_EQ(brState.reportName, "bo");
  ASSERT_TRUE(framePass());
  EXPECT_EQ(canvasPixel(240, 260), kPanelEdge) << "the report form's panel";
  EXPECT_EQ(canvasPixel(271, 269), 0x0A5AB4u) << "an unchosen reason";
  click(300, 277);  // the first reason
  EXPECT_EQ(brState.reportReason, 0);
  ASSERT_TRUE(framePass());
  EXPECT_EQ(canvasPixel(271, 269), 0xFFC43Cu) << "the chosen reason";
  shot("report");
  click(330, 395);  // send
  ASSERT_TRUE(zt::framesUntil([] { return toastText == "Đã gửi báo cáo. Cảm ơn bạn, chúng tôi sẽ xem xét sớm!"; },
                              5000))
      << toastText;
  EXPECT_EQ(modal, 0);
}

TEST_F(CommunityFrame, AnInvitationIsAskedInTheLobbyAndLeadsIntoTheRoom) {
  toLobby();
  other->send({{"t", "room_create"}, {"name", "Sân của Bo"}, {"mode", "FFA"}, {"cap", 4}});
  ASSERT_TRUE(zt::otherSaw(*other, "room_joined"));
  other->send({{"t", "invite"}, {"to", "an"}});
  ASSERT_TRUE(zt::framesUntil([] { return modal == 17; }, 5000));
  ASSERT_TRUE(framePass());
  EXPECT_EQ(canvasPixel(240, 260), kPanelEdge) << "the question's panel";
  shot("invitation");
  key(SDLK_ESCAPE);
  EXPECT_EQ(modal, 0) << "Escape declines";
  EXPECT_EQ(scene, 2);

  other->send({{"t", "invite"}, {"to", "an"}});
  ASSERT_TRUE(zt::framesUntil([] { return modal == 17; }, 5000));
  key(SDLK_RETURN);
  ASSERT_TRUE(zt::framesUntil([] { return scene == 3 && room.is_object(); }, 5000));
  EXPECT_EQ(room["room"]["name"], "Sân của Bo");
}

TEST_F(CommunityFrame, TheBlockListShowsWhatTheServerKeeps) {
  toLobby();
  brSet("bo", "", true);
  ASSERT_TRUE(zt::framesUntil([] { return blockedNames.count("bo") > 0; }, 5000));
  modal = 2;  // the options dialog's block list button
  ASSERT_TRUE(framePass());
  ASSERT_TRUE(brState.blocks.is_array());
  ASSERT_EQ(brState.blocks.size(), 1u);
  EXPECT_EQ(canvasPixel(266, 300), kPanelEdge) << "the list's panel";
  shot("block_list");
  key(SDLK_ESCAPE);
  EXPECT_EQ(modal, 0);
}

}  // namespace

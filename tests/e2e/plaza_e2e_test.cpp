// The plaza end to end, the whole client headless against the loopback test
// server: "!quangtruong" in the lobby chat brings the player into the demo
// area, whose people walk and talk from the server's clock; the player
// walks with the arrow keys, talks in the square and is answered, tries a
// cast (which the protocol cannot carry) and goes back to the lobby through
// the global bar; only the fishing catalogue of the shop keeps the stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "common/common.h"
#include "demo/player/player.h"
#include "demo/social/social.h"
#include "link/link.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "plaza/plaza_scene.h"
#include "records/records.h"
#include "support/client_frame.h"
#include "support/server_link.h"

namespace {

// A rod and a bait, so that Space at the water opens the tool box.
const json kSquareGear = {{"item:25", 1}, {"item:17", 5}};

class PlazaE2E : public zt::ClientFrameTest {
 protected:
  void SetUp() override {
    ClientFrameTest::SetUp();
    auto addGear = [](json& profile) {
      for (auto it = kSquareGear.begin(); it != kSquareGear.end(); ++it) profile["inventory"][it.key()] = it.value();
    };
    auto userOf = [this](int peer) { return proto ? proto->userOf(peer) : std::string(); };
    auto idOf = [this](int peer) { return proto ? proto->idOf(peer) : std::string(); };
    ts::addDemoWardrobe(opts, userOf, {}, [addGear](const std::string&, json& profile) { addGear(profile); });
    ts::addDemoChat(opts, userOf, idOf, [this](uint16_t op, std::string payload) {
      if (proto) proto->toLobby(op, std::move(payload));
    });
    plaza = ts::addDemoPlaza(
        opts, userOf, idOf,
        [this](std::function<void(ts::Peer&)> step) {
          if (proto) proto->server().post(std::move(step));
        },
        [this](const std::string& line) {
          std::lock_guard<std::mutex> hold(logMu);
          serverLog.push_back(line);
        });
    serve();
    json profile = json::parse(ts::wardrobeProfile("sondong", "C00"));
    addGear(profile);
    proto->addAccount("sondong", "secret1", profile.dump());
    saveSession("sondong");
  }
  void TearDown() override {
    held.clear();
    ClientFrameTest::TearDown();
    plaza.reset();
  }
  // Whole frames with the test clock moving 50 ms a frame, until `pred`
  // holds; false after `n` frames.
  static bool walkUntil(const std::function<bool()>& pred, int n) {
    for (int i = 0; i < n; ++i) {
      if (pred()) return true;
      platform::advanceTestTicks(50);
      if (!framePass()) return false;
    }
    return pred();
  }
  static const Pl* player(const std::string& id) {
    for (const Pl& p : W.players)
      if (p.id == id) return &p;
    return nullptr;
  }
  static bool chatHas(const std::string& text, bool mine) {
    for (const ChatLine& l : SQS.chat)
      if (l.text == text && l.mine == mine) return true;
    return false;
  }

  // From the start through the first channel to the plaza, by the lobby chat line.
  void enterPlaza() {
    ASSERT_EQ(startUp(), -1);
    startFrameLoop();
    ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel && !channels.empty(); }, 8000));
    clickSlow(510, 300);
    ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Lobby; }, 8000));
    clickSlow(500, 537);
    ASSERT_EQ(focusField, &chatField);
    typeText("!quangtruong");
    pressKey(SDLK_RETURN);
    ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Plaza && SQS.joined; }, 8000));
  }

  // Whether the plaza logged a line that ends with `tail` (its lines are
  // written on the server thread).
  bool logged(const std::string& tail) {
    std::lock_guard<std::mutex> hold(logMu);
    return std::any_of(serverLog.begin(), serverLog.end(),
                       [&](const std::string& l) { return l.size() >= tail.size() && l.ends_with(tail); });
  }

  std::shared_ptr<ts::DemoPlaza> plaza;
  std::mutex logMu;
  std::vector<std::string> serverLog;
  zt::HeldKeys held;
};

TEST_F(PlazaE2E, TheSquareFromTheLobbyChatAndBack) {
  ASSERT_NO_FATAL_FAILURE(enterPlaza());

  EXPECT_EQ(SQS.areaName, "Giếng Ngọc");
  for (const char* id : {"sq-may", "sq-lua", "sq-gio", "sq-bong"}) EXPECT_NE(player(id), nullptr) << id;
  EXPECT_EQ(W.titles["sq-may"], "Người Dạo Phố");
  ASSERT_TRUE(SQS.signs.count("sq-lua"));
  EXPECT_TRUE(fishing.others.count("sq-bong"));

  // The sign is drawn over its owner: the first frame's pink rim.
  for (int i = 0; i < 2; ++i) {
    platform::advanceTestTicks(50);
    ASSERT_TRUE(framePass());
  }
  const Pl* lua = player("sq-lua");
  ASSERT_NE(lua, nullptr);
  const int sx = static_cast<int>(lua->drawX) - static_cast<int>(camX), sy = static_cast<int>(lua->drawY) - static_cast<int>(camY);
  EXPECT_EQ(canvasPixel(sx - 55, sy - 118 + 10), 0xFF78C8u);
  shot("plaza-e2e-enter");

  // The people walk from the server's clock.
  const Pl* may = player("sq-may");
  ASSERT_NE(may, nullptr);
  const float mayFrom = may->x;
  ASSERT_TRUE(walkUntil([&] { return player("sq-may") && player("sq-may")->x != mayFrom; }, 400));

  // The arrow keys walk the player: west along the pond's south side, then
  // north to its bank.
  Pl* me = findMyPl();
  ASSERT_NE(me, nullptr);
  const float x0 = me->drawX, y0 = me->drawY;
  const float screenX = me->drawX - camX, screenY = me->drawY - camY;
  held = {SDL_SCANCODE_LEFT};
  ASSERT_TRUE(walkUntil([] { return findMyPl()->drawX <= 14 * 40 + 20; }, 60));
  EXPECT_LE(findMyPl()->drawX, x0 - 40);
  EXPECT_LT(findMyPl()->drawX - camX, screenX);
  held = {SDL_SCANCODE_UP};
  ASSERT_TRUE(walkUntil([] { return findMyPl()->drawY <= 5 * 40 + 20; }, 60));
  held.clear();
  EXPECT_LE(findMyPl()->drawY, y0 - 120);
  EXPECT_LT(findMyPl()->drawY - camY, screenY - 100);
  ASSERT_TRUE(walkUntil([] { return fishing.near; }, 4));
  shot("plaza-e2e-pond");

  // A chat line comes back in the square, with its balloon, and is answered.
  clickSlow(400, 553);
  ASSERT_EQ(focusField, &plazaChatField);
  typeText("Xin chào cả nhà");
  pressKey(SDLK_RETURN);
  ASSERT_TRUE(zt::framesUntil([] { return chatHas("Xin chào cả nhà", true); }, 8000));
  EXPECT_TRUE(SQS.bubbles.count(myPid));
  EXPECT_EQ(scene, Scene::Plaza);
  ASSERT_TRUE(zt::framesUntil([] { return chatHas("Chào bạn, ghé Giếng Ngọc chơi thường nhé!", false); }, 8000));
  EXPECT_EQ(SQS.chat.back().sender, "Mây Chiều");
  EXPECT_TRUE(SQS.bubbles.count("sq-may"));
  shot("plaza-e2e-chat");

  // Space at the water opens the tool box; the cast has no frame to travel in.
  pressKey(SDLK_SPACE);
  ASSERT_TRUE(fishing.boxOpen);
  shot("plaza-e2e-toolbox");
  pressKey(SDLK_RETURN);
  EXPECT_FALSE(fishing.boxOpen);
  ASSERT_TRUE(zt::framesUntil([] { return toastText == "Bản thử máy chủ mới chưa có chức năng này."; }, 8000));
  EXPECT_FALSE(fishing.active);
  shot("plaza-e2e-cast");

  // The global bar's lobby button: back in the lobby, and the server's
  // people leave the player alone.
  clickSlow(265, 584);
  ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Lobby; }, 8000));
  EXPECT_FALSE(SQS.joined);
  ASSERT_TRUE(zt::framesUntil([this] { return plaza->visitors() == 0; }, 8000));
  // The lobby's chat is the lobby's again.
  clickSlow(500, 537);
  typeText("Chào sảnh");
  pressKey(SDLK_RETURN);
  ASSERT_TRUE(zt::framesUntil(
      [] { return std::any_of(chatLobby.begin(), chatLobby.end(), [](const ChatLine& l) { return l.text == "Chào sảnh"; }); },
      8000));
  EXPECT_FALSE(chatHas("Chào sảnh", true));
}

// The shop on the global bar leaves the plaza as the other buttons do.
TEST_F(PlazaE2E, TheShopButtonLeavesTheSquare) {
  ASSERT_NO_FATAL_FAILURE(enterPlaza());
  ASSERT_GT(W.players.size(), 1u);
  netSentLog.clear();
  clickSlow(180, 584);
  ASSERT_EQ(scene, Scene::Shop);
  EXPECT_FALSE(SQS.joined);
  EXPECT_TRUE(W.players.empty());
  size_t leaves = 0;
  for (const json& m : netSentLog) leaves += m.value("t", std::string()) == "sq_leave";
  EXPECT_EQ(leaves, 1u);
  // The shop's first page tells the test server that the player left.
  ASSERT_TRUE(zt::framesUntil([this] { return plaza->visitors() == 0; }, 8000));
}

// The fishing catalogue keeps the stay; any other page of the shop, its
// own use items included, ends it.
TEST_F(PlazaE2E, OnlyTheFishingCatalogueIsAShopRequestOfThePlaza) {
  ASSERT_NO_FATAL_FAILURE(enterPlaza());
  ASSERT_TRUE(zt::framesUntil([] { return fishing.catalog.is_object(); }, 8000));
  EXPECT_EQ(plaza->visitors(), 1u);
  apiRequest("GET", "/api/shop?type=use&offset=0&limit=60", nullptr, [](const json&) {});
  ASSERT_TRUE(zt::framesUntil([this] { return plaza->visitors() == 0; }, 8000));
  EXPECT_TRUE(logged(" về sảnh (cửa hàng)"));
}

// A stopped plaza lets a player in but keeps no clock for him.
TEST_F(PlazaE2E, AStoppedPlazaStartsNoClock) {
  plaza->stop();
  ASSERT_NO_FATAL_FAILURE(enterPlaza());
  EXPECT_FALSE(plaza->ticking());
}

}  // namespace

// The plaza in the whole client, headless: the lobby link to the loopback
// test server carries the login, and the scripted plaza peer plays the
// server's plaza side, which the link cannot carry yet. The scene is shot
// as a player meets it: a small and a wide area, a crowded list, the
// minimap, the player menu, both dialogs, a cast and a bite.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/app.h"
#include "common/common.h"
#include "demo/player/player.h"
#include "link/link.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "plaza/plaza_scene.h"
#include "plaza_client.h"
#include "records/records.h"
#include "support/client_frame.h"
#include "support/plaza_peer.h"
#include "support/server_link.h"

namespace {

const json kTownGear = {{"item:15", 2}, {"item:17", 9}, {"item:300", 1}};

class PlazaFrame : public zt::PlazaClientTest {
 protected:
  void SetUp() override {
    PlazaClientTest::SetUp();
    serveWithGear(kTownGear, "camlinh");
  }
  void TearDown() override {
    held.clear();
    ClientFrameTest::TearDown();
  }
  // Whole frames while the peer's players stroll, the clock moving 50 ms a frame.
  void strollFrames(int n) {
    for (int i = 0; i < n; ++i) {
      peer.stroll();
      platform::advanceTestTicks(50);
      ASSERT_TRUE(framePass());
    }
  }
  static bool lit(int x, int y) { return canvasPixel(x, y) != 0; }
  zt::PlazaPeer peer;
  zt::HeldKeys held;
};

TEST_F(PlazaFrame, AWalkThroughTheSquare) {
  meantMisses = {{"icon av:4", "the square's players wear the fixture's items, which have no pictures", true},
                 {"icon item:300", "the fixture's sign has no picture"}};
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel && !channels.empty(); }, 8000));
  clickSlow(510, 300);
  ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Lobby; }, 8000));

  // A 15 x 13 area, centred; its players talk and one shows a sign.
  peer.enterTown();
  ASSERT_EQ(scene, Scene::Plaza);
  strollFrames(12);
  EXPECT_FLOAT_EQ(camX, -100);
  EXPECT_FLOAT_EQ(camY, -23);
  EXPECT_TRUE(lit(400 - 100 + 20, 300));  // ground under the map
  shot("plaza-small");

  // The minimap under the mouse, then the player menu of Hoa Sen.
  mouseTo(645, 40, false);
  ASSERT_TRUE(framePass());
  shot("plaza-minimap");
  const Pl* hoa = nullptr;
  for (const Pl& p : W.players)
    if (p.id == "p-hoa") hoa = &p;
  ASSERT_NE(hoa, nullptr);
  const int hx = static_cast<int>(hoa->drawX - camX), hy = static_cast<int>(hoa->drawY - camY);
  mouseTo(hx, hy - 10, true);
  ASSERT_TRUE(framePass());
  ASSERT_EQ(SQS.selectedId, "p-hoa");
  shot("plaza-menu");

  // "Xem đồ": the worn items of Hoa Sen, seven of them on two pages.
  mouseTo(std::min(SQS.popupX, 668) + 60, std::min(SQS.popupY, 420) + 24 + 66 + 10, true);
  ASSERT_TRUE(framePass());
  peer.answer();
  ASSERT_TRUE(framePass());
  ASSERT_TRUE(SQS.items.is_object());
  mouseTo(400, 240, false);
  ASSERT_TRUE(framePass());
  shot("plaza-items");
  pressKey(SDLK_ESCAPE);
  EXPECT_TRUE(SQS.items.is_null());

  // The electric sign from the bag.
  openSignDialog({{"id", "item:300"}, {"name", "Biển Sao Đêm"}});
  typeText("Chào buổi sáng!");
  ASSERT_TRUE(framePass());
  shot("plaza-sign");
  pressKey(SDLK_RETURN);
  peer.answer();
  strollFrames(6);
  EXPECT_TRUE(SQS.signs.count(myPid));

  // Twenty-five players in the list, scrolled to its end.
  peer.crowd(21);
  ASSERT_EQ(W.players.size(), 25u);
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = -20;
  mouseTo(80, 400, false);
  SDL_PushEvent(&e);
  ASSERT_TRUE(framePass());
  EXPECT_EQ(SQS.listScroll, 15);
  shot("plaza-list");

  // A wide area follows the player.
  peer.enterTown(30, 16, 6);
  held = {SDL_SCANCODE_RIGHT};
  strollFrames(40);
  held.clear();
  strollFrames(2);
  EXPECT_GT(camX, 0);
  shot("plaza-wide");

  // Back in a small area beside the pond: Space opens the tool box, Enter
  // casts, and the fish bites.
  peer.enterTown();
  Pl* me = findMyPl();
  ASSERT_NE(me, nullptr);
  me->drawX = me->x = 8 * 40 + 20;
  me->drawY = me->y = 3 * 40 + 20;
  me->facing = "Right";
  strollFrames(2);
  pressKey(SDLK_SPACE);
  ASSERT_TRUE(fishing.boxOpen);
  pressKey(SDLK_RETURN);
  peer.cellX = 9, peer.cellY = 3;
  peer.answer();
  strollFrames(8);
  ASSERT_TRUE(fishing.active);
  shot("plaza-cast");
  peer.bite();
  strollFrames(4);
  EXPECT_EQ(fishing.phase, "bite");
  shot("plaza-bite");
}

}  // namespace

// Fishing in the whole client, headless: the lobby link to the loopback
// test server carries the login and the rod and bait catalogue, and the
// scripted plaza peer plays the server's plaza side, which the link cannot
// carry yet. The four fishing dialogs are shot as the player meets them.
#include <gtest/gtest.h>

#include "app/app.h"
#include "common/common.h"
#include "demo/player/player.h"
#include "link/link.h"
#include "net/net.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "plaza_client.h"
#include "records/records.h"
#include "support/calls.h"
#include "support/client_frame.h"
#include "support/plaza_peer.h"
#include "support/server_link.h"

namespace {

const json kGear = {{"item:25", 1}, {"item:15", 2}, {"item:17", 9}, {"item:21", 4}};

class FishingFrame : public zt::PlazaClientTest {
 protected:
  void SetUp() override {
    PlazaClientTest::SetUp();
    serveWithGear(kGear, "camlinh");
  }
  static bool notBlack(int x, int y) { return canvasPixel(x, y) != 0; }
  zt::PlazaPeer peer;
};

TEST_F(FishingFrame, TheFourDialogsOfARound) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel && !channels.empty(); }, 8000));
  clickSlow(510, 300);
  ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Lobby; }, 8000));

  peer.join();
  ASSERT_EQ(scene, Scene::Plaza);
  // The catalogue comes over the link once, whatever the joins.
  ASSERT_TRUE(zt::framesUntil([] { return fishing.catalog.size() == 4; }, 8000));
  EXPECT_EQ(fishing.catalog["item:15"]["name"], ts::demoFishingGear()[1]["name"]);
  peer.join({{"area", 3}, {"name", "Đồi Gió"}});
  ASSERT_TRUE(framePass());
  EXPECT_EQ(zt::requestsTo("/api/shop?type=use&offset=0&limit=400").size(), 1u);
  EXPECT_EQ(fishing.catalog.size(), 4u);

  fishing.boxOpen = true;
  mouseTo(310 + 71, 240, true);
  mouseTo(310, 358, false);
  EXPECT_EQ(fishing.rodSel, 1);
  EXPECT_TRUE(notBlack(250, 110));
  shot("fishing-toolbox");
  pressKey(SDLK_RETURN);
  // The scene also reports where the player stands.
  std::vector<json> cast;
  for (const json& m : peer.answer())
    if (m.value("t", std::string()) != "sq_pos") cast.push_back(m);
  ASSERT_EQ(cast.size(), 1u);
  EXPECT_EQ(cast[0], (json{{"t", "fish_cast"}, {"rod", "item:15"}, {"bait", "item:17"}}));
  EXPECT_EQ(fishing.phase, "wait");

  peer.bite();
  peer.land("chep", 45);
  ASSERT_TRUE(framePass());
  EXPECT_TRUE(notBlack(300, 200));
  shot("fishing-catch");
  pressKey(SDLK_RETURN);
  EXPECT_TRUE(fishing.result.is_null());

  net.send({{"t", "fish_rank"}});
  peer.answer();
  ASSERT_TRUE(framePass());
  shot("fishing-ranking");
  mouseTo(300, 460, true);
  peer.answer();
  ASSERT_TRUE(framePass());
  ASSERT_TRUE(fishing.box.is_object());
  shot("fishing-basket");
  pressKey(SDLK_ESCAPE);
  EXPECT_TRUE(fishing.box.is_null());
  pressKey(SDLK_ESCAPE);
  EXPECT_TRUE(fishing.rank.is_null());
}

}  // namespace

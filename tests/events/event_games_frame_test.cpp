// The plant tree and VaruZize in the whole client, headless, against the
// loopback test server: a tree planted, the star tree planted with the one
// seed, then one card and five cards turned.
#include <gtest/gtest.h>

#include "app/app.h"
#include "common/common.h"
#include "demo/games/games.h"
#include "events/events.h"
#include "link/link.h"
#include "net/net.h"
#include "platform/platform.h"
#include "records/records.h"
#include "screens/lobby/lobby.h"
#include "support/client_frame.h"
#include "support/server_link.h"

namespace {

class EventGamesFrame : public zt::ClientFrameTest {
 protected:
  // The demo games have to be added to opts before serve() starts the server with it. The lambda
  // looks at proto when it is called, not when it is made, and gives an empty user while there is
  // none. Accounts can be added only once proto exists.
  void SetUp() override {
    ClientFrameTest::SetUp();
    games = std::make_shared<ts::DemoEvents>();
    ts::addDemoEvents(opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); }, games);
    serve();
    proto->addAccount("lamvu", "secret1", R"({"inventory": {"item:bbticket": 9, "item:bigbox": 2}, "gcoupon": 4})");
    // With a saved session the client logs in by itself, so the tests just wait for loggedIn.
    saveSession("lamvu");
  }
  void TearDown() override {
    // The big box record is global and would carry its phase into the next test.
    bigBox = BigBox{};
    ClientFrameTest::TearDown();
  }
  // Jumps the clock in one step and runs a single pass, so nothing is drawn for the moments
  // between.
  static void later(uint32_t ms) {
    platform::advanceTestTicks(ms);
    ASSERT_TRUE(framePass());
  }
  std::shared_ptr<ts::DemoEvents> games;
};

TEST_F(EventGamesFrame, PlantingTreesThenTurningCards) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  // Replies come over a real loopback connection, so the test polls a condition with a limit
  // instead of counting frames.
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel && !channels.empty(); }, 8000));
  clickSlow(510, 300);
  ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Lobby; }, 8000));

  ptOpen();
  ASSERT_EQ(modal, Dialog::EventGame);
  ASSERT_TRUE(zt::framesUntil([] { return plantGame.state.is_object() && !plantGame.busy; }, 8000));
  // The wait covers both busy and the tree's state, because busy alone could be false before the
  // click has taken effect.
  mouseTo(200, 492, true);
  ASSERT_TRUE(zt::framesUntil([] { return !plantGame.busy && plantGame.state["st"][0] == 2; }, 8000));
  mouseTo(475, 492, true);
  ASSERT_TRUE(zt::framesUntil([] { return !plantGame.busy && plantGame.state["st"][1] == 2; }, 8000));
  // The star tree has used up the only seed.
  EXPECT_EQ(plantGame.state["seeds"], 0);
  later(100);
  // 95 and 65 centre a 610 by 470 dialog on 800 by 600. The two points share x = 526 at y = 276
  // and 466, so different colours mean that something was drawn over one of them.
  EXPECT_NE(canvasPixel(95 + 281 + 150, 65 + 101 + 110), canvasPixel(95 + 281 + 150, 65 + 101 + 300)) << "star tree";
  shot("plant-trees");
  // A failed harvest only shows the notice.
  games->failNext("PLANT_NOT_RIPE");
  // Called directly, without the button, so that the request goes out whatever the tree's state.
  ptAct("harvest", 0);
  ASSERT_TRUE(zt::framesUntil([] { return !plantGame.busy; }, 8000));
  EXPECT_EQ(toastText, "Chưa có quả chín — chơi thêm một lúc nữa nhé!");
  pressKey(SDLK_ESCAPE);
  ASSERT_TRUE(zt::framesUntil([] { return modal == Dialog::None; }, 8000));

  openEventGame(3);
  ASSERT_EQ(modal, Dialog::Lottery);
  ASSERT_TRUE(zt::framesUntil([] { return bingState.ticketItem.is_object(); }, 8000));
  // One card width of 69 to the right of 194 and 10 pixels in, which is x = 273. The pointer rests
  // there for a pass before the click.
  mouseTo(194 + 69 + 10, 350, false);
  mouseTo(194 + 69 + 10, 350, true);
  ASSERT_EQ(bingState.phase, 1);
  ASSERT_TRUE(zt::framesUntil([] { return bingState.replied; }, 8000));
  // Phase 2 needs both the reply and the elapsed time, so the clock moves only after replied is
  // set.
  later(1500);
  ASSERT_EQ(bingState.phase, 2);
  later(1100);
  EXPECT_EQ(bingState.rest.size(), 4u);
  shot("bing-single");
  later(1000);
  later(500);
  ASSERT_TRUE(zt::framesUntil([] { return bingState.phase == 0; }, 8000));

  // Five cards are not turned at once: this click only raises the question, and the next one
  // accepts it.
  mouseTo(570, 345, true);
  ASSERT_TRUE(bingState.fiveAsk);
  mouseTo(350, 255, true);
  ASSERT_EQ(bingState.phase, 1);
  ASSERT_TRUE(zt::framesUntil([] { return bingState.replied; }, 8000));
  later(1500);
  later(1200);
  EXPECT_EQ(bingState.got.size(), 5u);
  EXPECT_EQ(bingState.message, "[Phiếu 5 tấm] Mở liên tục 5 lá: xem quà trên từng lá!");
  shot("bing-five");
}

TEST_F(EventGamesFrame, FeedingTheCatAndOpeningABox) {
  // Must come before startUp, as the client fetches the pet's state on its own by the time it is
  // in the lobby.
  games->useCat(true);
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel && !channels.empty(); }, 8000));
  clickSlow(510, 300);
  ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Lobby; }, 8000));
  ASSERT_TRUE(zt::framesUntil([] { return careGame.state.is_object() && !careGame.busy; }, 8000));
  ASSERT_EQ(careGame.state["type"], "cat");

  // As the care widget's button opens it.
  openDialog(Dialog::EventGame);
  // Set by hand after openDialog, to pick the care game and its first page.
  eventGame = 2, carePhase = 1;
  later(50);
  shot("care-cat");
  mouseTo(200 + 131 + 20, 86 + 312 + 10, true);
  ASSERT_TRUE(zt::framesUntil([] { return !careGame.busy && careGame.rewards.is_array(); }, 8000));
  // One feeding takes all the rice, so used is 3 and none is left.
  EXPECT_EQ(careGame.state["used"], 3);
  EXPECT_EQ(careGame.state["rice"], 0);
  later(50);
  shot("care-cat-fed");
  carePhase = 2;
  later(50);
  shot("care-cat-exit");
  // Cancelled, so that the client stays logged in.
  pressKey(SDLK_ESCAPE);
  ASSERT_TRUE(zt::framesUntil([] { return modal == Dialog::None; }, 8000));
  EXPECT_FALSE(careExitOk);

  openDialog(Dialog::BigLuckBox);
  later(50);
  mouseTo(380, 430, false);
  mouseTo(380, 430, true);
  // The toast is printed on failure, since a refused box gives its reason there.
  ASSERT_EQ(bigBox.phase, 1) << toastText;
  later(2040);
  // The opening time has passed, but the reply may still be on its way, so the last phase is
  // waited for.
  ASSERT_TRUE(zt::framesUntil([] { return bigBox.phase == 3; }, 8000));
  later(300);
  shot("big-box-prize");
  EXPECT_FALSE(bigBox.failed);
}

}  // namespace

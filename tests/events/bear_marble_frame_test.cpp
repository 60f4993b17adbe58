// The bear key game and the treasure-island board in the whole client,
// headless, against the loopback test server: a normal hit with its shuffle
// and gauge gain, a paid challenge of three hits kept, the lucky board; then
// a roll walked round the board, its prize and a reward box.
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

class BearMarbleFrame : public zt::ClientFrameTest {
 protected:
  void SetUp() override {
    ClientFrameTest::SetUp();
    games = std::make_shared<ts::DemoEvents>();
    ts::addDemoEvents(opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); }, games);
    serve();
    proto->addAccount("thuylan", "secret1", R"({"inventory": {"item:bearkey": 9}})");
    saveSession("thuylan");
  }
  static void later(uint32_t ms) {
    platform::advanceTestTicks(ms);
    ASSERT_TRUE(framePass());
  }
  static void enterLobby() {
    ASSERT_EQ(startUp(), -1);
    startFrameLoop();
    ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel && !channels.empty(); }, 8000));
    clickSlow(510, 300);
    ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Lobby; }, 8000));
  }
  // Lets the board settle into idle after a reply or a phase.
  static void untilIdle() {
    for (int i = 0; i < 40 && bearState.phase != 0; ++i) later(100);
    later(1200);
  }
  // Hits bear i of the set of 6 and waits until the board is idle again.
  static void hitBear(int i) {
    static const int kX[6] = {147, 234, 321, 184, 271, 358};
    const int x = kX[i] + 140, y = (i < 3 ? 341 : 395) - 20;
    mouseTo(x, y, false);
    mouseTo(x, y, true);
    ASSERT_EQ(bearState.phase, 1) << bearState.message;
    ASSERT_TRUE(zt::framesUntil([] { return bearState.hitReplied; }, 8000));
  }
  std::shared_ptr<ts::DemoEvents> games;
};

TEST_F(BearMarbleFrame, BearBoardsFromTheServer) {
  enterLobby();
  openDialog(Dialog::BearGame);
  later(50);
  mouseTo(330, 415, true);  // GẤU MỚI lays the first board
  ASSERT_TRUE(zt::framesUntil([] { return bearState.regenReply.is_object() || bearState.phase == 0; }, 8000));
  untilIdle();
  ASSERT_EQ(bearState.count, 6);
  EXPECT_TRUE(bearState.keyItem.is_object());
  shot("bear-normal");

  hitBear(0);
  later(900);
  EXPECT_EQ(bearState.slots[0].state, 5);
  later(1400);
  ASSERT_EQ(bearState.phase, 3);
  later(250);
  shot("bear-shuffle");
  EXPECT_EQ(bearState.gadd, 25);
  EXPECT_NE(canvasPixel(318 + 4, 561), canvasPixel(318 + 4 + 266 + 10, 561)) << "the gauge bar";
  untilIdle();
  EXPECT_EQ(bearState.count, 5);

  // A new set, then the challenge: asked, paid, three hits, kept.
  mouseTo(330, 415, true);
  untilIdle();
  mouseTo(150, 525, true);
  ASSERT_TRUE(zt::framesUntil([] { return bearState.startAsk; }, 8000));
  later(1200);
  shot("bear-challenge");
  mouseTo(412, 528, true);  // CÓ
  ASSERT_TRUE(zt::framesUntil([] { return bearState.blood && !bearState.startAsk; }, 8000));
  later(50);
  for (int i = 0; i < 3; ++i) {
    hitBear(i == 0 ? 0 : 1);
    if (i < 2) untilIdle();
  }
  ASSERT_TRUE(zt::framesUntil(
      [] {
        platform::advanceTestTicks(50);
        return bearState.keepAsk;
      },
      8000));
  later(50);
  shot("bear-keep");
  mouseTo(412, 528, true);  // keep the three
  ASSERT_TRUE(zt::framesUntil([] { return bearState.regenReply.is_object(); }, 8000));
  untilIdle();
  EXPECT_FALSE(bearState.blood);
  EXPECT_EQ(bearState.message, "Đã nhận cả 3 món Thách thức! Xem ở Cá nhân.");
  ASSERT_TRUE(bearState.startAsk) << "offered again on the challenge board";
  mouseTo(475, 528, true);  // KHÔNG
  mouseTo(150, 490, true);  // normal mode
  ASSERT_TRUE(zt::framesUntil([] { return bearState.mode == 0 && bearState.phase == 0; }, 8000));
  EXPECT_GE(bearState.gauge, bearState.gmax);

  mouseTo(250, 560, true);  // the gold key
  ASSERT_TRUE(zt::framesUntil([] { return bearState.bonus; }, 8000));
  later(1500);
  later(500);
  shot("bear-lucky");
  mouseTo(620, 415, true);  // lucky close
  ASSERT_TRUE(zt::framesUntil([] { return !bearState.bonus && bearState.phase == 0; }, 8000));
  later(50);
  mouseTo(520, 110, true);
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(BearMarbleFrame, TheMarbleBoardRollsWalksAndPays) {
  enterLobby();
  ASSERT_TRUE(zt::framesUntil(
      [] {
        platform::advanceTestTicks(500);
        return marble.state.is_object() && !marble.busy;
      },
      8000));
  openDialog(Dialog::EventGame);
  eventGame = 3;
  later(50);
  shot("marble-board");
  mouseTo(600, 340, true);
  ASSERT_EQ(marble.phase, 1);
  ASSERT_TRUE(zt::framesUntil([] { return !marble.busy; }, 8000));
  later(1000);
  ASSERT_EQ(marble.phase, 2);
  later(500);
  shot("marble-die");
  later(1000);
  ASSERT_EQ(marble.phase, 3);
  later(400);
  later(200);
  shot("marble-walk");
  ASSERT_TRUE(zt::framesUntil(
      [] {
        platform::advanceTestTicks(100);
        return marble.phase == 4;
      },
      8000));
  EXPECT_EQ(marble.pos, 3);
  EXPECT_EQ(marble.msg, "Hòm báu +2!");
  later(50);
  shot("marble-popup");
  pressKey(SDLK_RETURN);
  ASSERT_TRUE(zt::framesUntil([] { return marble.phase == 0; }, 8000));
  later(50);
  mouseTo(136 + 20, 360, true);  // the first reward box: 4 chests of 3
  ASSERT_TRUE(zt::framesUntil([] { return marble.phase == 4; }, 8000));
  EXPECT_EQ(marble.msg, "Hòm thưởng!");
  EXPECT_EQ(marble.gotList.size(), 2u);
  later(50);
  shot("marble-box");
  pressKey(SDLK_RETURN);
  ASSERT_TRUE(zt::framesUntil([] { return marble.phase == 0; }, 8000));
  pressKey(SDLK_ESCAPE);
  ASSERT_TRUE(zt::framesUntil([] { return modal == Dialog::None; }, 8000));
}

}  // namespace

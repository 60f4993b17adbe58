// The adventure entry in the whole client, headless, against the loopback
// test server: the adventure channel opens the hero pick, a first hero plays
// the introduction, and the quest board from the top bar accepts and claims
// quests, with a refusal told on the board; each drawn in the demo art.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "adventure_fixture.h"
#include "app/app.h"
#include "common/common.h"
#include "demo/player/player.h"
#include "gfx/gfx.h"
#include "link/link.h"
#include "platform/platform.h"
#include "records/records.h"
#include "support/client_frame.h"
#include "support/server_link.h"
#include "ui/ui.h"

namespace {

class AdventureFrame : public zt::AdventureClientTest {
 protected:
  void SetUp() override {
    AdventureClientTest::SetUp();
    serveAs("mylan");
  }
  static int32_t questSt(int32_t id) {
    for (const json& q : jsonnum::at(rqHero.rpgq, "list"))
      if (q.value("id", 0) == id) return q.value("st", -1);
    return -1;
  }
};

TEST_F(AdventureFrame, ChannelHeroPickIntroductionAndQuestBoard) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel && !channels.empty(); }, 8000));
  // The hero tab stands first; its channel leads into the adventure lobby.
  mouseTo(401 + 35, 210, true);
  ASSERT_EQ(chTab, "rpg");
  clickSlow(510, 300);
  ASSERT_TRUE(zt::framesUntil([] { return rqHero.pickOpen; }, 8000));
  EXPECT_TRUE(rpgChannel);
  ASSERT_TRUE(framePass());
  EXPECT_TRUE(zt::textCached("Anh hùng phép thuật · Riv Ovi", 12, {255, 240, 150, 255}, true));
  EXPECT_EQ(canvasPixel(28 + 10, 52 + 10), 0x1E50AAu) << "the pick's title bar";
  shot("adventure_pick");

  // The first hero: created, then its introduction with its own music.
  const std::string before = gfx.musicName;
  mouseTo(291 + 50, 495 + 15, true);
  ASSERT_TRUE(zt::framesUntil([] { return rqHero.introOn; }, 8000));
  EXPECT_EQ(toastText, "Đã tạo anh hùng Riv Ovi.");
  EXPECT_EQ(gfx.musicName, "rpgintro");
  platform::advanceTestTicks(1000);
  ASSERT_TRUE(framePass());
  EXPECT_EQ(canvasPixel(100, 100), 0x78BEF0u) << "page one's sky";
  shot("adventure_intro_1");
  for (int i = 0; i < 3; ++i) mouseTo(435 + 24, 563 + 15, true);
  EXPECT_EQ(rqHero.introStep, 3);
  ASSERT_TRUE(framePass());
  EXPECT_EQ(canvasPixel(100, 100), 0x141428u) << "page four's night sky";
  shot("adventure_intro_4");
  mouseTo(686 + 50, 555 + 18, true);
  EXPECT_FALSE(rqHero.introOn);
  EXPECT_EQ(gfx.musicName, before);
  EXPECT_FALSE(rqHero.boardOpen) << "entered from the channel, nothing follows";

  // The top bar's quest button opens the board on the quest to claim.
  mouseTo(551 + 30, 572 + 12, true);
  ASSERT_TRUE(zt::framesUntil([] { return rqHero.boardOpen; }, 8000));
  EXPECT_EQ(rqHero.boardSel, 102);
  ASSERT_TRUE(framePass());
  EXPECT_TRUE(zt::textCached("Đang làm [4]", 11, {162, 247, 255, 255}, true));
  EXPECT_TRUE(zt::textCached("1-17/18 · lăn chuột", 9, {159, 196, 240, 255}, false));
  shot("adventure_board");

  const int64_t coins = PROF.value("coins", int64_t{0});
  mouseTo(407 + 44, 489 + 14, true);
  ASSERT_TRUE(zt::framesUntil([] { return rqState.msg == "Đã nhận thưởng nhiệm vụ."; }, 8000));
  EXPECT_EQ(questSt(102), 4);
  EXPECT_EQ(questSt(105), 1) << "the quest it unlocks";
  EXPECT_EQ(PROF.value("coins", int64_t{0}), coins + 500);
  EXPECT_EQ(jsonnum::at(jsonnum::at(rqState.rpg, "it"), "300003"), 7);

  // Accepting a quest the hero already has the shells for makes it claimable.
  rqHero.boardSel = 103;
  ASSERT_TRUE(framePass());
  mouseTo(407 + 44, 489 + 14, true);
  ASSERT_TRUE(zt::framesUntil([] { return rqState.msg == "Đã nhận nhiệm vụ."; }, 8000));
  EXPECT_EQ(questSt(103), 3);
  // A refusal is told on the board and changes nothing.
  adventure->failNext("BUSY");
  mouseTo(407 + 44, 489 + 14, true);
  ASSERT_TRUE(zt::framesUntil([] { return rqState.msg == "Đang xử lý lệnh trước — chờ chút."; }, 8000));
  EXPECT_EQ(questSt(103), 3);
  ASSERT_TRUE(framePass());
  shot("adventure_board_refused");
  mouseTo(407 + 44, 489 + 14, true);
  ASSERT_TRUE(zt::framesUntil([] { return questSt(103) == 4; }, 8000));
  EXPECT_TRUE(jsonnum::at(jsonnum::at(rqState.rpg, "it"), "302003").is_null()) << "the shells went with the claim";
  pressKey(SDLK_ESCAPE);
  EXPECT_FALSE(rqHero.boardOpen);
}

}  // namespace

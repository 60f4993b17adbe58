// The hero screen in the whole client, headless, against the loopback test
// server: the top bar's item button opens the bag, a piece is worn and
// taken off again, shells are crafted into a gem and part of a stack is
// deleted through the question, the screen under the strengthen dialog
// inert; each drawn in the demo art.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "adventure_fixture.h"
#include "app/app.h"
#include "common/common.h"
#include "demo/player/player.h"
#include "gfx/gfx.h"
#include "link/link.h"
#include "net/net.h"
#include "platform/platform.h"
#include "records/records.h"
#include "support/client_frame.h"
#include "support/server_link.h"
#include "ui/ui.h"

namespace {

class HeroScreenFrame : public zt::AdventureClientTest {
 protected:
  void SetUp() override {
    AdventureClientTest::SetUp();
    serveAs("thuylinh");
  }
  // The centre of bag cell k.
  static void clickCell(int k) { mouseTo(420 + 72 * (k % 4) + 33, 118 + 59 * (k / 4) + 27, true); }
  // The bag operations `op` the client has asked for.
  static int bagOps(const char* op) {
    int n = 0;
    for (const json& r : netRequestLog)
      if (jsonnum::str(jsonnum::at(r, "body"), "op", "") == op) ++n;
    return n;
  }
  static bool waitMsg(const std::string& text) {
    return zt::framesUntil([&text] { return rqState.msg == text && !rqState.busy; }, 8000);
  }
};

TEST_F(HeroScreenFrame, WearTakeOffCraftAndDeletePartOfAStack) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel && !channels.empty(); }, 8000));
  mouseTo(401 + 35, 210, true);
  clickSlow(510, 300);
  ASSERT_TRUE(zt::framesUntil([] { return rqHero.pickOpen; }, 8000));
  mouseTo(291 + 50, 495 + 15, true);
  ASSERT_TRUE(zt::framesUntil([] { return rqHero.introOn; }, 8000));
  platform::advanceTestTicks(1000);
  for (int i = 0; i < 3; ++i) mouseTo(435 + 24, 563 + 15, true);
  mouseTo(686 + 50, 555 + 18, true);
  ASSERT_FALSE(rqHero.introOn);

  // The item button opens the bag: pieces (cap, coat, the weapon too high
  // for the hero, dimmed), then the stacks.
  mouseTo(627 + 20, 572 + 12, true);
  ASSERT_TRUE(zt::framesUntil([] { return rqState.open && rqState.rpg.is_object() && !rqState.busy; }, 8000));
  ASSERT_TRUE(framePass());
  EXPECT_TRUE(zt::textCached("Túi · 1/2", 11, {255, 255, 255, 255}, true));
  EXPECT_TRUE(zt::textCached("10", 10, {255, 255, 255, 255}, true)) << "the stack of ten";
  shot("hero_item_tab");

  // Wear the cap with MẶC, then take it off from its slot.
  clickCell(0);
  EXPECT_EQ(rqState.selSn, 301000);
  mouseTo(412 + 40, 468 + 10, true);
  ASSERT_TRUE(waitMsg("Đã mặc."));
  EXPECT_TRUE(rqIsEquipped(rqState.selUid));
  mouseTo(82 + 33, 141 + 26, true);
  EXPECT_EQ(rqState.selSlot, 0);
  mouseTo(412 + 40, 468 + 10, true);
  ASSERT_TRUE(waitMsg("Đã tháo về túi."));
  EXPECT_EQ(rqState.selSlot, -1);

  // Five shells make one gem.
  clickCell(5);
  ASSERT_EQ(rqState.selSn, 302003);
  mouseTo(412 + 100, 468 + 10, true);
  ASSERT_TRUE(waitMsg("Ghép xong: +1 Ngọc Sóng Nhạt."));

  // Three of the ten repair gems go through the question.
  int k = 0;
  for (; k < 16 && rqState.selSn != 302010; ++k) clickCell(k);
  ASSERT_EQ(rqState.selSn, 302010);
  mouseTo(420 + 72 * ((k - 1) % 4) + 33, 118 + 59 * ((k - 1) / 4) + 27, true, SDL_BUTTON_RIGHT);
  ASSERT_TRUE(rqState.delOpen);
  for (int i = 0; i < 7; ++i) mouseTo(291 + 13, 303 + 11, true);
  EXPECT_EQ(rqState.delCount, 3);
  ASSERT_TRUE(framePass());
  shot("hero_delete_stack");
  platform::advanceTestTicks(500);
  mouseTo(290 + 50, 380 + 17, true);
  ASSERT_TRUE(waitMsg("Đã xoá Ngọc Sửa Mờ x3."));
  EXPECT_EQ(rqItemCount(302010), 7);
  EXPECT_EQ(rqState.selSn, 302010) << "seven are left";

  // The stats tab.
  mouseTo(455 + 20, 60 + 10, true);
  ASSERT_TRUE(framePass());
  EXPECT_TRUE(zt::textCached("Cấp anh hùng", 11, {255, 255, 255, 255}, true));
  shot("hero_stats_tab");

  // The cap strengthened from +2 to +3.
  mouseTo(589 + 20, 60 + 10, true);
  clickCell(0);
  mouseTo(640 + 20, 411 + 10, true);
  ASSERT_TRUE(rqState.strengthenOpen);
  EXPECT_EQ(rqState.upUid, 1u);
  mouseTo(287 + 40, 527 + 15, true);
  ASSERT_TRUE(zt::framesUntil([] { return rqState.upRes.is_object() && !rqState.busy; }, 8000));
  EXPECT_EQ(rqState.upRes["ret"], "ok");
  ASSERT_TRUE(framePass());
  shot("hero_strengthen");
  // The item tab under the dialog is inert: a click where its MẶC button
  // lies sends no "equip".
  ASSERT_NE(rqState.selUid, 0u);
  netRequestLog.clear();
  clickSlow(412 + 40, 468 + 10);
  ASSERT_TRUE(framePass());
  EXPECT_EQ(bagOps("equip") + bagOps("unequip"), 0);
  EXPECT_TRUE(rqState.strengthenOpen);
  pressKey(SDLK_ESCAPE);
  EXPECT_FALSE(rqState.strengthenOpen);
  EXPECT_TRUE(rqState.open);

  // The skill tab asks for the skills afresh.
  mouseTo(656 + 20, 60 + 10, true);
  ASSERT_TRUE(zt::framesUntil([] { return !rqState.busy; }, 8000));
  ASSERT_TRUE(framePass());
  EXPECT_TRUE(zt::textCached("Anh hùng: Riv Ovi · cấp 1", 11, {255, 255, 255, 255}, true));
  shot("hero_skill_tab");
  pressKey(SDLK_ESCAPE);
  EXPECT_FALSE(rqState.open);
}

}  // namespace

// The equipment, quick-slot and card pages in the whole client, headless,
// against the loopback test server: the bomb slot of the equipment page
// opens the bomb list over the screen, the account's opened blocks and its
// bomb-slot card show on the other two pages, the slot page filters the
// bag by the decoration kind clicked and the info tab's bio switch toggles.
#include <gtest/gtest.h>

#include "app/app.h"
#include "common/common.h"
#include "demo/player/player.h"
#include "input/input.h"
#include "link/link.h"
#include "modals/modals.h"
#include "net/net.h"
#include "profile/profile.h"
#include "records/records.h"
#include "screens/lobby/lobby.h"
#include "shop/shop.h"
#include "support/client_frame.h"
#include "support/server_link.h"

namespace {

class ItemsPagesFrame : public zt::ClientFrameTest {
 protected:
  void SetUp() override {
    ClientFrameTest::SetUp();
    auto userOf = [this](int peer) { return proto ? proto->userOf(peer) : std::string(); };
    ts::addDemoBombListServices(
        opts, userOf, [this](const std::string& u) { return proto && proto->hasAccount(u); });
    serve();
    proto->addAccount("demo", "demo1234", ts::wardrobeProfile("demo", "C00"));
    saveSession("demo");
  }
  void TearDown() override {
    closeDialog();
    closePanel();
    blBusy = false;
    ClientFrameTest::TearDown();
  }
};

TEST_F(ItemsPagesFrame, TheBombSlotOpensTheListAndTheOtherPagesShowTheAccount) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel; }, 8000));
  openMyInfo(1);
  myInfo.subTab = "char";
  apiRequest("GET", "/api/profile", nullptr, nullptr);
  ASSERT_TRUE(zt::framesUntil([] { return !myInfo.items.empty() && jsonnum::at(PROF, "bags") == 2; }, 20000));
  mouseTo(474, 322, false);
  shot("items_equipment");
  mouseTo(474, 322, true);
  EXPECT_EQ(modal, Dialog::BombList);
  ASSERT_TRUE(zt::framesUntil([] { return !blItems.empty(); }, 20000));
  pressKey(SDLK_ESCAPE);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(panel, Panel::MyInfo);

  myInfo.subTab = "deco";
  mouseTo(427 + 28 + 10, 132 + 47 + 10, false);  // slot 9, in the first opened block
  shot("items_quick_slots");

  myInfo.subTab = "prem";
  const json cards = premCardList(myInfo.items);
  int p = 0;
  while (p < static_cast<int>(cards.size()) && jsonnum::str(cards[p], "prem", "") != "bombslot") ++p;
  ASSERT_LT(p, 12);
  mouseTo(447 + 72 * (p % 4) + 30, 149 + 75 * (p / 4) + 30, false);
  EXPECT_EQ(cards[p]["name"], "Thẻ mở Bóng") << "its name without the days";
  shot("items_cards");

  // On the slot page a decoration kind filters the bag below, the screen
  // being the layer on top; a second click lifts the filter.
  myInfo.subTab = "slot";
  ASSERT_TRUE(framePass());
  clickSlow(423 + 10 + 30, 129 + 15 + 30);  // "Hình nền"
  EXPECT_EQ(myInfo.slotFilterKey, "sbg");
  EXPECT_EQ(myInfo.slotFilter, std::vector<std::string>{"sbg"});
  clickSlow(423 + 10 + 30, 129 + 15 + 30);
  EXPECT_TRUE(myInfo.slotFilterKey.empty());

  // On the info tab the "Hiển thị tự bạch" switch toggles and is saved.
  myInfo.tab = 0;
  myInfoPage = "bio";
  ASSERT_TRUE(framePass());
  const json& flag = jsonnum::at(PROF, "showBio");
  const bool shown = !flag.is_boolean() || flag.get<bool>();
  clickSlow(601 + 40, 243 + 9);
  EXPECT_EQ(jsonnum::at(PROF, "showBio"), json(!shown));
  myInfo.tab = 1;

  // A block not bought yet leads to the shop's search for one.
  myInfo.subTab = "deco";
  mouseTo(442 + 40, 283 + 40, true);
  EXPECT_EQ(panel, Panel::None);
  EXPECT_EQ(SHOPS.search, "Slot mở rộng");
}

}  // namespace

// The shop in the whole client, headless, against the loopback test server:
// entered from the global bar, its featured page drawn from the server's
// lists, a tab, a page turn and a search answered by the catalogue, and a
// purchase through the purchase dialog that changes the money shown; a
// present pushed over an open purchase takes the keys from it.
#include <gtest/gtest.h>

#include "app/app.h"
#include "common/common.h"
#include "demo/player/player.h"
#include "frames/frames.h"
#include "link/link.h"
#include "net/net.h"
#include "records/records.h"
#include "shop/shop.h"
#include "support/client_frame.h"
#include "support/server_link.h"

namespace {

class ShopFrame : public zt::ClientFrameTest {
 protected:
  void SetUp() override {
    ClientFrameTest::SetUp();
    ts::addDemoWardrobe(
        opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [this](const std::string& user) { return proto && proto->hasAccount(user); });
    serve();
    proto->addAccount("lanvi", "secret1", ts::wardrobeProfile("lanvi", "C00"));
    saveSession("lanvi");
  }
  static bool listed() { return !SHOPS.loading && !shopBusy && SHOPS.items.is_array() && !SHOPS.items.empty(); }

};

TEST_F(ShopFrame, BrowsingAndBuyingAgainstTheServer) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel && PROF.is_object(); }, 8000));

  // The global bar's shop button; the featured lists arrive.
  mouseTo(180, 583, true);
  ASSERT_EQ(scene, Scene::Shop);
  ASSERT_TRUE(zt::framesUntil([] { return !SHOPS.loading && SHOPS.hot.size() == 6; }, 8000));
  ASSERT_TRUE(framePass());
  EXPECT_EQ(canvasPixel(60, 72), 0xFFC43Cu) << "the selected tab's body";
  EXPECT_EQ(canvasPixel(250, 245), 0x1E50AAu) << "the featured banner";

  // The outfits tab lists ten of its items, then its second page.
  mouseTo(140, 60, true);
  EXPECT_EQ(SHOPS.tab, "deco");
  ASSERT_TRUE(zt::framesUntil(listed, 8000));
  EXPECT_EQ(SHOPS.items.size(), 10u);
  EXPECT_GT(SHOPS.total, 10);
  const json firstPage = SHOPS.items;
  mouseTo(133 + 52 + 34, 537, true);
  EXPECT_EQ(SHOPS.page, 1);
  ASSERT_TRUE(zt::framesUntil(listed, 8000));
  EXPECT_NE(SHOPS.items, firstPage);

  // A search typed into the box.
  mouseTo(450, 90, true);
  ASSERT_EQ(focusField, &SHOPS.searchField);
  typeText("Sao");
  pressKey(SDLK_RETURN);
  EXPECT_EQ(SHOPS.search, "Sao");
  ASSERT_TRUE(zt::framesUntil(listed, 8000));
  for (const json& e : SHOPS.items) EXPECT_NE(e.value("name", "").find("Sao"), std::string::npos) << e.dump();

  // The second cell's buy button opens the purchase dialog; buying from
  // it changes the balance the server keeps and the panel shows.
  const json item = SHOPS.items.at(1);
  const bool xu = item.value("xprice", 0) > 0 && item.value("xuonly", 0) != 0;
  const char* balance = xu ? "cash" : "coins";
  const int64_t before = PROF.value(balance, int64_t{0});
  mouseTo(33 + 228 + 151 + 40, 128 + 52 + 10, true);
  ASSERT_TRUE(giftPending.is_object()) << item.dump();
  ASSERT_TRUE(framePass());
  mouseTo(267, 438, true);
  EXPECT_TRUE(giftPending.is_null());
  ASSERT_TRUE(zt::framesUntil([&] { return PROF.value(balance, int64_t{0}) < before; }, 8000));

  // Esc drops the box's focus first, then leaves for the channel screen.
  setFocus(&SHOPS.searchField);
  pressKey(SDLK_ESCAPE);
  EXPECT_EQ(scene, Scene::Shop);
  pressKey(SDLK_ESCAPE);
  EXPECT_EQ(scene, Scene::Channel);
}

// A present pushed while the quantity question of a purchase is open: the
// present's dialog lies over the shop, so Enter and Escape are the
// present's and the purchase under it buys nothing and stays; Escape is the
// question's again after.
TEST_F(ShopFrame, EnterUnderAPushedPresentAcceptsThePresentAndBuysNothing) {
  meantMisses = {{"icon Hộp quà", "the pushed present names its item and nothing more"}};
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel && !channels.empty(); }, 8000));
  clickSlow(510, 300);  // presents are shown to a player in a channel
  ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Lobby; }, 8000));
  ASSERT_TRUE(zt::framesUntil([] { return modal == Dialog::None && pendingGifts.empty(); }, 8000));
  mouseTo(180, 583, true);
  ASSERT_EQ(scene, Scene::Shop);
  ASSERT_TRUE(zt::framesUntil([] { return !SHOPS.loading && SHOPS.hot.size() == 6; }, 8000));
  mouseTo(140, 60, true);
  ASSERT_TRUE(zt::framesUntil(listed, 8000));

  // The question as the buy button of a stackable good leaves it, with a
  // price the balance covers.
  json item = SHOPS.items.at(0);
  item["price"] = 10;
  item["xprice"] = 0;
  item["xuonly"] = 0;
  item.erase("rpgsn");
  shopPending = item;
  buyQty = 1;
  ASSERT_TRUE(framePass());
  ASSERT_TRUE(shopPending.is_object());
  const int64_t coins = PROF.value("coins", int64_t{0});
  ASSERT_GE(coins, 10);

  proto->toLobby(0x0C02, ts::write_gift_notice(R"({"from":"Vanh","item":{"name":"Hộp quà"},"msg":"Chúc vui"})"));
  ASSERT_TRUE(zt::framesUntil([] { return modal == Dialog::PresentReceived; }, 8000));
  pressKey(SDLK_RETURN);
  EXPECT_EQ(modal, Dialog::None) << "Enter accepted the present";
  EXPECT_TRUE(pendingGifts.empty());
  EXPECT_TRUE(shopPending.is_object()) << "the purchase under it stays open";
  for (const json& r : netRequestLog) EXPECT_NE(r.value("url", ""), "/api/shop/buy") << r.dump();

  // Escape while both are open is the present's too: it closes, the
  // question under it stays.
  proto->toLobby(0x0C02, ts::write_gift_notice(R"({"from":"Vanh","item":{"name":"Hộp quà"},"msg":"Lần hai"})"));
  ASSERT_TRUE(zt::framesUntil([] { return modal == Dialog::PresentReceived; }, 8000));
  pressKey(SDLK_ESCAPE);
  EXPECT_NE(modal, Dialog::PresentReceived) << "Escape closed the present";
  EXPECT_TRUE(shopPending.is_object()) << "and the purchase question under it stays";

  pressKey(SDLK_ESCAPE);
  EXPECT_TRUE(shopPending.is_null()) << "on top again, the question takes Escape";
  EXPECT_EQ(scene, Scene::Shop);
  EXPECT_EQ(PROF.value("coins", int64_t{0}), coins);
}

}  // namespace

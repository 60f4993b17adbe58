// The catalogue against the loopback test server over TLS: the featured
// lists, a searched page, a failing search and the character names arrive
// through the lobby link as the shop asks for them.
#include <gtest/gtest.h>

#include <memory>

#include "app/app.h"
#include "common/common.h"
#include "demo/player/player.h"
#include "input/input.h"
#include "link/link.h"
#include "net/net.h"
#include "records/records.h"
#include "shop/shop.h"
#include "support/fixture.h"
#include "support/server_link.h"
#include "ui/ui.h"

namespace {

class ShopLink : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    ts::ProtocolOptions opts;
    ts::addDemoWardrobe(
        opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [this](const std::string& user) { return proto && proto->hasAccount(user); });
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("lanvi", "secret1", ts::wardrobeProfile("lanvi", "C00"));
    zt::linkTo(*proto);
    ASSERT_TRUE(zt::logInAs("lanvi", "secret1"));
  }
  void TearDown() override {
    zt::unlink();
    proto.reset();
    DataDirTest::TearDown();
  }
  // Finishes the answered calls as the frame loop does until nothing waits.
  static bool settle() {
    return zt::pumpUntil([] {
      finishCalls();
      return pendingCalls.empty() && !shopBusy;
    });
  }
  std::unique_ptr<ts::Protocol> proto;
};

TEST_F(ShopLink, FeaturedSearchAndCharacterNamesComeFromTheServer) {
  shopLoad();
  ASSERT_TRUE(settle());
  EXPECT_EQ(SHOPS.hot.size(), 6u);
  EXPECT_EQ(SHOPS.newItems.size(), 4u);
  EXPECT_FALSE(SHOPS.loading);

  SHOPS.cat = "pet";
  SHOPS.search = "Sao";
  shopLoad();
  ASSERT_TRUE(settle());
  ASSERT_EQ(SHOPS.items.size(), 1u);
  EXPECT_EQ(SHOPS.items[0]["name"], "Thú Sao Biển");
  EXPECT_EQ(SHOPS.total, 1);

  // The second page of a category of more than ten.
  SHOPS.search.clear();
  SHOPS.page = 1;
  shopLoad();
  ASSERT_TRUE(settle());
  EXPECT_EQ(SHOPS.items.size(), 4u);
  EXPECT_EQ(SHOPS.total, 14);

  // A failing search keeps the page and waits to try again.
  const json before = SHOPS.items;
  SHOPS.search = ts::kShopErrorSearch;
  shopLoad();
  ASSERT_TRUE(settle());
  EXPECT_EQ(SHOPS.items, before);
  EXPECT_NE(shopRetryAt, 0u);

  EXPECT_EQ(charNameOf("C05"), "C05");
  ASSERT_TRUE(settle());
  EXPECT_NE(charNameOf("C05~A+B"), "C05");
}

}  // namespace

namespace {

class ShopBuyLink : public ShopLink {};

TEST_F(ShopBuyLink, AQuantityPurchaseAndAGiftAreKeptByTheServer) {
  proto->addAccount("minhkha", "secret2", ts::wardrobeProfile("minhkha", "C00"));
  myName = "lanvi";
  const int64_t cashBefore = PROF["cash"];
  // Three of a stackable item through the quantity dialog, in Xu.
  shopPending = ts::demoShopItem("item:use2");
  ASSERT_TRUE(shopPending.is_object());
  in = InputSnapshot();
  buyQtyDialog();  // a new item starts in gold
  payXu = 1;
  buyQty = 3;
  in.enter = true;
  buyQtyDialog();
  ASSERT_TRUE(settle());
  // The profile the client asked for afterwards carries the new balance and count.
  ASSERT_TRUE(zt::pumpUntil([&] {
    settle();
    return PROF.value("cash", int64_t{0}) < cashBefore;
  }));
  const int64_t unit = ts::demoShopItem("item:use2")["xprice"].get<int64_t>();
  EXPECT_EQ(PROF["cash"], cashBefore - 3 * unit);
  EXPECT_EQ(PROF["inventory"]["item:use2"], 4 + 3);
  // A gift to another account waits for it as a present.
  shopGiftOpen(ts::demoShopItem("pet:P02"), 1, 0);
  itemPopup.onGift("minhkha", "Chúc mừng!");
  ASSERT_TRUE(settle());
  EXPECT_EQ(toastText, "Đã tặng \"Thú Mây Hồng\" cho minhkha!");
  // The gift is refused to oneself and to nobody, as the server checks too.
  itemPopup.onGift("LANVI", "");
  ASSERT_TRUE(settle());
  EXPECT_EQ(toastText, errText("GIFT_SELF"));
  itemPopup.onGift("khongai", "");
  ASSERT_TRUE(settle());
  EXPECT_EQ(toastText, errText("GIFT_NO_USER"));
  // The receiver logs in and is shown the present.
  auto job = zt::logInCall("minhkha", "secret2");
  ASSERT_EQ(job->status, 200);
  myName = "minhkha";
  apiRequest("GET", "/api/gifts", nullptr, [](const json& reply) {
    for (const json& g : reply.value("gifts", json::array())) pendingGifts.push_back(g);
  });
  ASSERT_TRUE(zt::pumpUntil([] {
    settle();
    return !pendingGifts.empty();
  }));
  EXPECT_EQ(pendingGifts.front()["from"], "lanvi");
  EXPECT_EQ(pendingGifts.front()["item"]["id"], "pet:P02");
  EXPECT_EQ(pendingGifts.front()["msg"], "Chúc mừng!");
}

}  // namespace

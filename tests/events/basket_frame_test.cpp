// The egg basket and the coupon shop in the whole client, headless, against
// the loopback test server: opened from the global bar, eggs smashed until a
// gold turn comes, then coupons spent and given in the coupon shop.
#include <gtest/gtest.h>

#include "app/app.h"
#include "common/common.h"
#include "demo/games/games.h"
#include "events/events.h"
#include "link/link.h"
#include "net/net.h"
#include "platform/platform.h"
#include "records/records.h"
#include "shop/shop.h"
#include "support/client_frame.h"
#include "support/server_link.h"

namespace {

constexpr int kBasketTop = 119;

class BasketFrame : public zt::ClientFrameTest {
 protected:
  void SetUp() override {
    ClientFrameTest::SetUp();
    basket = std::make_shared<ts::DemoBasket>();
    basket->hasAccount = [this](const std::string& user) { return proto && proto->hasAccount(user); };
    ts::addDemoBasket(opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); }, basket);
    serve();
    proto->addAccount("hoami", "secret1", "{}");
    proto->addAccount("tungdo", "secret2", "{}");
    saveSession("hoami");
  }
  // Lets the eggs' animations run their course.
  static void later(uint32_t ms) {
    platform::advanceTestTicks(ms);
    ASSERT_TRUE(framePass());
  }
  // Hovers and clicks egg i, then waits for the server's answer.
  static void smash(int i) {
    const int x = 300 + 58 * i, y = kBasketTop + 200;
    mouseTo(x, y, false);
    mouseTo(x, y, true);
    ASSERT_TRUE(eggBasket.loading) << "egg " << i << ": " << eggBasket.message;
    ASSERT_TRUE(zt::framesUntil([i] { return eggBasket.eggs[i].gotReady; }, 8000));
    later(1200);
  }
  std::shared_ptr<ts::DemoBasket> basket;
};

TEST_F(BasketFrame, SmashingToAGoldTurnThenSpendingCoupons) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel && !channels.empty(); }, 8000));
  clickSlow(510, 300);
  ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Lobby; }, 8000));

  // The global bar's basket button.
  mouseTo(508, 584, true);
  ASSERT_EQ(modal, Dialog::EggBasket);
  ASSERT_TRUE(zt::framesUntil([] { return !eggBasket.loading; }, 8000));
  EXPECT_EQ(eggBasket.baskets, 3);
  EXPECT_EQ(eggBasket.coupons, 12);
  later(1500);
  for (const EggSlot& e : eggBasket.eggs) EXPECT_EQ(e.state, 1);

  // A smash the server refuses puts the egg back with the server's text.
  basket->failNext("NO_HAMMER");
  mouseTo(300, kBasketTop + 200, false);
  mouseTo(300, kBasketTop + 200, true);
  mouseTo(700, 560, false);  // away, so that hovering the egg again does not replace the text
  ASSERT_TRUE(zt::framesUntil([] { return !eggBasket.loading; }, 8000));
  EXPECT_EQ(eggBasket.message, errText("NO_HAMMER"));
  EXPECT_EQ(eggBasket.eggs[0].state, 1) << "back to standing, not cracking";

  // Five eggs of the first set: a basket is paid once, the wooden hammer each time.
  for (int i = 0; i < 5; ++i) smash(i);
  EXPECT_EQ(eggBasket.eggs[4].state, 5);
  EXPECT_EQ(eggBasket.baskets, 2);
  EXPECT_EQ(eggBasket.hammers, 2) << "five of the seven hammers used";
  EXPECT_GT(eggBasket.coupons, 12);
  shot("basket-prizes");

  // New eggs, and the sixth smash brings the gold turn after its prize.
  mouseTo(240, kBasketTop + 270, true);
  ASSERT_TRUE(zt::framesUntil([] { return eggBasket.pending.is_object() || !eggBasket.loading; }, 8000));
  later(500);
  later(1500);
  ASSERT_EQ(eggBasket.eggs[0].state, 1);
  const int32_t before = eggBasket.coupons;
  smash(0);
  EXPECT_NE(eggBasket.message.find("Lượt sau: TRỨNG VÀNG!"), std::string::npos) << eggBasket.message;
  later(3100);
  later(1500);
  EXPECT_TRUE(eggBasket.gold);
  EXPECT_GE(eggBasket.coupons, before);
  shot("basket-gold");

  // The coupon shop: its shelf from the server, then a purchase.
  const int32_t coupons = eggBasket.coupons;
  mouseTo(560, kBasketTop + 100, true);
  ASSERT_EQ(modal, Dialog::CouponShop);
  ASSERT_TRUE(zt::framesUntil([] { return eggBasket.cshop.is_object(); }, 8000));
  shot("coupon-shop");
  mouseTo(29 + 215, 99 + 108, true);  // the first item's buy button
  ASSERT_EQ(modal, Dialog::GiftBuyAsk);
  itemPopup.onBuy();
  openDialog(Dialog::CouponShop);
  ASSERT_TRUE(zt::framesUntil([coupons] { return eggBasket.coupons == coupons - 8; }, 8000));
  EXPECT_EQ(toastText, "Đã đổi: Mũ lưỡi trai sao — xem trong túi đồ.");
  EXPECT_EQ(eggBasket.cshop["items"][0]["owned"], true);
  // A gift to another account, and one to nobody.
  mouseTo(258 + 215, 99 + 108, true);
  ASSERT_EQ(modal, Dialog::GiftBuyAsk);
  itemPopup.onGift("tungdo", "Tặng bạn");
  openDialog(Dialog::CouponShop);
  ASSERT_TRUE(zt::framesUntil([coupons] { return eggBasket.coupons == coupons - 18; }, 8000));
  EXPECT_EQ(toastText, "Đã tặng \"Khăn quàng gió\" cho tungdo!");
  itemPopup.onGift("khongai", "");
  ASSERT_TRUE(zt::framesUntil([] { return toastText == errText("USER_NOT_FOUND"); }, 8000));
  EXPECT_EQ(basket->state("tungdo")["coupons"], 12) << "the gift costs the giver only";

  // Back to the basket with the balance, and closed.
  pressKey(SDLK_ESCAPE);
  EXPECT_EQ(modal, Dialog::EggBasket);
  EXPECT_EQ(eggBasket.coupons, coupons - 18);
  pressKey(SDLK_ESCAPE);
  EXPECT_EQ(modal, Dialog::None);
}

}  // namespace

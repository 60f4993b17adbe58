// The coupon shop through the modal layer: pages, cells, the buy test, the
// balance counter, the hand-over to the buy popup and the way back.
#include <gtest/gtest.h>

#include "event_fixture.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"
#include "support/calls.h"

namespace {

// Checks the coupon shop's paging, drawing, clicks and purchases against simulated input and
// canned replies. Opening asks /api/basket for the shelf, the reply fills eggBasket.cshop, and
// each frame draws its page from there. The buy button passes price, balance and callbacks to
// itemPopup, whose replies bring a new shelf and balance. On closing, couponFromBing decides which
// dialog comes back. Most tests skip the request and write the shelf straight into eggBasket with
// stock().
constexpr Color kCurrentPage{255, 220, 60, 255};

// Ids and names are numbered from 0, so the item in cell 0 of the first page is item:cp0.
json shelf(int n, int64_t price = 5) {
  json items = json::array();
  for (int i = 0; i < n; ++i)
    items.push_back({{"id", "item:cp" + std::to_string(i)}, {"name", "Món " + std::to_string(i)}, {"cprice", price}});
  return items;
}

class CouponShop : public zt::EventDialogTest {
 protected:
  void SetUp() override {
    EventDialogTest::SetUp();
    openDialog(Dialog::CouponShop);
  }
  // Sets only the shelf's own balance. eggBasket.coupons is a separate copy that changes when a
  // purchase is answered or the shop closes.
  void stock(const json& items, int64_t balance) { eggBasket.cshop = {{"items", items}, {"coupons", balance}}; }
  uint32_t at(int x, int y) const { return canvas.pixel(x, y) & 0xFFFFFF; }
};

TEST_F(CouponShop, OpeningAsksForTheShelfAndAnErrorGoesBack) {
  // Set beforehand so the test can see that opening the shop clears it.
  SHOPS.bare = true;
  couponShopOpen();
  EXPECT_EQ(modal, Dialog::CouponShop);
  EXPECT_FALSE(SHOPS.bare);
  EXPECT_EQ(lastBody("/api/basket"), (json{{"op", "cshop"}}));
  zt::answerNewestCall({{"ok", true}, {"cshop", {{"items", shelf(2)}, {"coupons", 7}}}});
  EXPECT_EQ(eggBasket.cshop["coupons"], 7);
  // A refused opening must return to whichever dialog the player came from, so both origins are
  // tried.
  for (bool fromBing : {false, true}) {
    couponFromBing = fromBing;
    couponShopOpen();
    zt::answerNewestCall({{"ok", false}, {"error", "LOW_GCOUPON"}});
    EXPECT_EQ(modal, fromBing ? Dialog::Lottery : Dialog::EggBasket);
    EXPECT_EQ(toastText, errText("LOW_GCOUPON"));
  }
}

TEST_F(CouponShop, AnEmptyShelfIsOnePageWithTheFrontBackground) {
  frame();
  EXPECT_TRUE(zt::textCached("1", 12, kCurrentPage, true));
  EXPECT_EQ(at(175, 500), 0x282828u) << "left arrow off";
  EXPECT_EQ(at(400, 500), 0x282828u) << "right arrow off";
  EXPECT_EQ(at(60, 145), 0x3C286Eu) << "front background at (57, 141)";
  EXPECT_EQ(at(100, 160), 0x3C286Eu) << "no cells";
}

TEST_F(CouponShop, PagesHoldEightAndTheNumbersFollowThePage) {
  stock(shelf(9), 100);
  // Pages count from 0 while the printed numbers count from 1. Nine items at eight a page fill
  // pages 0 and 1, so 7 is pulled back to 1.
  eggBasket.cshopPage = 7;  // left from a longer shelf
  frame();
  EXPECT_EQ(eggBasket.cshopPage, 1) << "pulled back to the last page";
  EXPECT_EQ(at(250, 160), 0x1E4080u) << "page 2, cell 0: the plain slot";
  EXPECT_NE(at(480, 160), 0x1E4080u) << "no cell 1";
  eggBasket.cshopPage = 0;
  // Without clearing, pixels left from page 2 could pass for something drawn on page 1.
  canvas.clear();
  frame();
  EXPECT_EQ(at(250, 160), 0x32468Cu) << "page 1, cell 0: the front slot";
  // 60 items: eight pages, five numbers around page 6.
  stock(shelf(60), 100);
  // 60 items at eight a page need 7.5, so eight pages. Index 5 prints as 6, and the window of five
  // runs from 4 to 8.
  eggBasket.cshopPage = 5;
  frame();
  for (int n : {4, 5, 7, 8}) EXPECT_TRUE(zt::textCached(std::to_string(n), 12, kWhite, true)) << n;
  EXPECT_TRUE(zt::textCached("6", 12, kCurrentPage, true));
  // The earlier shelf had just two pages, so a cached 3 or 9 could only come from this frame.
  EXPECT_FALSE(zt::textCached("3", 12, kWhite, true));
  EXPECT_FALSE(zt::textCached("9", 12, kWhite, true));
  // The numbers stand 34 px apart, so this hits the fifth one, 8, which is index 7.
  mouse(225 + 34 * 4, 505, true);
  EXPECT_EQ(eggBasket.cshopPage, 7);
}

TEST_F(CouponShop, TheBuyButtonNeedsTheWholePriceAndOwnedItemsHaveNone) {
  json items = shelf(3, 10);
  items[2]["owned"] = true;
  // With a balance of 10, cell 0 costs exactly that and stays on, while 11 is one too many and
  // turns cell 1 off.
  items[1]["cprice"] = 11;
  stock(items, 10);
  frame();
  // Buttons at (x + 209, y + 103): cells 0 and 1 of the first row.
  EXPECT_EQ(at(29 + 215, 99 + 108), 0x5A5A5Au) << "balance = price: on";
  // The second column starts at 258, which is 229 px right of the first; rows are 80 px apart, so
  // cell 2 lies at (29, 179).
  EXPECT_EQ(at(258 + 215, 99 + 108), 0x282828u) << "one short: off";
  EXPECT_TRUE(zt::textCached("Đã có", 10, Color{120, 120, 120, 255}, true));
  EXPECT_NE(at(29 + 215, 179 + 108), 0x5A5A5Au) << "owned: no button";
}

TEST_F(CouponShop, TheCounterShowsSixDigitsAtMost) {
  // Pairs run from the last digit to the first as glyph and x position, with glyph 10 after every
  // three digits. The layout itself does not shorten a seven-digit number.
  EXPECT_EQ(couponCountLayout(1234567),
            (std::vector<std::pair<int, int>>{{7, 663}, {6, 647}, {5, 631}, {10, 635}, {4, 609}, {3, 593}, {2, 577},
                                              {10, 581}, {1, 555}}));
  stock(shelf(0), 1234567);
  frame();
  // Cutting digits off would leave a 7 here; a 9 shows that the balance is capped at 999999 before
  // it is drawn.
  EXPECT_EQ(at(665, 445), 0xB4C864u) << "a 9 where the last digit goes";
  EXPECT_EQ(at(557, 445), 0x102C60u) << "no seventh digit";
  stock(shelf(0), -5);
  frame();
  EXPECT_EQ(at(665, 445), 0x00C864u) << "a negative balance shows 0";
}

TEST_F(CouponShop, ACellClickTriesTheItemOnButNotOverTheButton) {
  stock(shelf(2), 100);
  // The strip from x + 202 belongs to the button over more than the button's own height: y + 60
  // lies above its top edge at y + 103, yet no item is tried on.
  mouse(29 + 220, 99 + 60, true);
  EXPECT_FALSE(SHOPS.sel.is_object()) << "from x + 202 the click is the button's";
  mouse(29 + 100, 99 + 60, true);
  ASSERT_TRUE(SHOPS.sel.is_object());
  EXPECT_EQ(SHOPS.sel["id"], "item:cp0");
  mouse(600, 330, true);  // undo
  EXPECT_FALSE(SHOPS.sel.is_object());
}

// A price far below zero keeps the buy button on; the question it opens
// shows what is left without overflowing, in a whole frame.
TEST_F(CouponShop, APriceFarBelowZeroLeavesABalanceThatFits) {
  json items = shelf(1);
  // The price is a double far outside int64_t and is held at INT64_MIN. Taking that from 8 would
  // pass INT64_MAX, so the remainder is held there too.
  items[0]["cprice"] = -1e300;
  stock(items, 8);
  mouse(29 + 215, 99 + 108, true);
  ASSERT_EQ(modal, Dialog::GiftBuyAsk);
  EXPECT_EQ(itemPopup.price, INT64_MIN);
  frame();
  EXPECT_TRUE(zt::textCached("Còn lại: Phiếu " + fmtThousands(INT64_MAX), 11, kWhite, false));
}

TEST_F(CouponShop, BuyingAndGivingGoThroughThePopupAndUpdateTheBalance) {
  stock(shelf(1, 5), 8);
  mouse(29 + 215, 99 + 108, true);
  ASSERT_EQ(modal, Dialog::GiftBuyAsk);
  EXPECT_EQ(itemPopup.label, "Phiếu");
  EXPECT_EQ(itemPopup.price, 5);
  EXPECT_EQ(itemPopup.balance, 8);
  EXPECT_EQ(itemPopup.backModal, Dialog::CouponShop);
  // The callbacks are called directly, which tests the shop's side of the hand-over without the
  // popup's own buttons.
  itemPopup.onBuy();
  EXPECT_EQ(lastBody("/api/basket"), (json{{"op", "cbuy"}, {"itemId", "item:cp0"}}));
  zt::answerNewestCall({{"ok", true}, {"cshop", {{"items", shelf(1)}, {"coupons", 3}}}});
  EXPECT_EQ(eggBasket.coupons, 3);
  EXPECT_EQ(toastText, "Đã đổi: Món 0 — xem trong túi đồ.");
  itemPopup.onGift("lan", "Tặng nè");
  EXPECT_EQ(lastBody("/api/basket"),
            (json{{"op", "cgift"}, {"itemId", "item:cp0"}, {"to", "lan"}, {"msg", "Tặng nè"}}));
  // The balance comes from the reply, not from local arithmetic: 3 minus the price of 5 would be
  // -2, but 0 is stored.
  zt::answerNewestCall({{"ok", true}, {"cshop", {{"items", shelf(1)}, {"coupons", 0}}}});
  EXPECT_EQ(toastText, "Đã tặng \"Món 0\" cho lan!");
  itemPopup.onGift("lan", "");
  zt::answerNewestCall({{"ok", false}, {"error", "LOW_GCOUPON"}});
  EXPECT_EQ(toastText, errText("LOW_GCOUPON"));
  // A refused gift shows the error and leaves the last known balance alone.
  EXPECT_EQ(eggBasket.coupons, 0);
}

TEST_F(CouponShop, ClosingReturnsToItsOpenerWithTheBalance) {
  stock(shelf(1), 42);
  couponFromBing = true;
  escape();
  EXPECT_EQ(modal, Dialog::Lottery);
  // Closing copies the shelf's balance into eggBasket.coupons, so the dialog that comes back shows
  // the current amount.
  EXPECT_EQ(eggBasket.coupons, 42);
  openDialog(Dialog::CouponShop);
  couponFromBing = false;
  mouse(580, 505, true);
  EXPECT_EQ(modal, Dialog::EggBasket);
  openDialog(Dialog::CouponShop);
  // Once the scene is a room, the next frame closes the shop altogether instead of returning to
  // its opener.
  scene = Scene::Room;
  frame();
  EXPECT_EQ(modal, Dialog::None);
}

}  // namespace

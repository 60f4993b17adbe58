// The purchase dialog: the currency an item is paid in, the gift button
// and its explanations, the balance line, Enter, the duration, and Esc.
#include <gtest/gtest.h>

#include "ui/ui.h"
#include "shop_scene_fixture.h"

namespace {

const Color kNoteXu{140, 220, 255, 255}, kNoteGold{255, 236, 160, 255}, kWhy{255, 200, 160, 255};
const char* const kXuNote = "Mua bằng Xu: món MỞ KHOÁ (tặng được khi mua để tặng)";
const char* const kGoldNote = "Mua bằng vàng: món bị KHOÁ (không tặng được)";
const char* const kOnlyXu = "Chỉ món bán bằng Xu mới tặng được.";
const char* const kPickXu = "Chọn \"Trả Xu\" để tặng quà — đồ mua bằng vàng không tặng được.";

class PurchaseDialog : public zt::ShopSceneTest {
 protected:
  void SetUp() override {
    ShopSceneTest::SetUp();
    loadSheets({{"V/Shop/S_DlgBuy", 396, 341, zt::ramp(1)},
                {"V/Shop/S_BtPBuy", 100, 32, zt::ramp(4)},
                {"V/Shop/S_BtPSendGift", 110, 30, zt::ramp(4)},
                {"V/Etc/BtCancel", 60, 24, zt::ramp(4)}});
  }
  // Opens the dialog for `item` and runs one frame of it with this input.
  static void show(const json& item, const InputSnapshot& input = {}) {
    openPurchaseDialog(item);
    dialogFrame(input);
  }
  static void dialogFrame(const InputSnapshot& input = {}) {
    gfx.textCache.clear();
    in = input;
    purchaseDialog();
  }
  static json hat() { return {{"id", "deco:h1"}, {"deco", "h1"}, {"name", "Mũ Lông Vũ"}}; }
};

TEST_F(PurchaseDialog, TheItemsPricesChooseTheCurrencyAndTheGiftRule) {
  struct Case {
    json prices;
    int payXuBefore;
    int payXu;
    bool buttons;
    const char* note;  // null: none
    const char* why;   // over the disabled gift button; null: it is enabled
  };
  const Case cases[] = {
      {{{"xprice", 40}, {"price", 900}, {"xuonly", 1}}, 0, 1, false, kXuNote, nullptr},
      {{{"price", 900}}, 1, 0, false, nullptr, kOnlyXu},
      {{{"price", 900}, {"xprice", 40}}, 0, 0, true, kGoldNote, kPickXu},
      {{{"price", 900}, {"xprice", 40}}, 1, 1, true, kXuNote, nullptr},
      {{{"xprice", 40}}, 0, 1, false, kXuNote, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prices.dump() + " payXu " + std::to_string(c.payXuBefore));
    json item = hat();
    item.update(c.prices);
    giftPending = item;
    payXu = c.payXuBefore;
    dialogFrame(mouseAt(380, 435));  // over the gift button
    EXPECT_EQ(payXu, c.payXu);
    EXPECT_EQ(drew("Trả vàng", 11, kWhite, true) || drew("Trả vàng", 11, {255, 234, 0, 255}, true), c.buttons);
    EXPECT_EQ(drew(kXuNote, 10, kNoteXu, false), c.note == kXuNote);
    EXPECT_EQ(drew(kGoldNote, 10, kNoteGold, false), c.note == kGoldNote);
    EXPECT_EQ(drew(kOnlyXu, 10, kWhy, false), c.why == kOnlyXu);
    EXPECT_EQ(drew(kPickXu, 10, kWhy, false), c.why == kPickXu);
  }
}

TEST_F(PurchaseDialog, TheCurrencyButtonsSwitchThePayment) {
  json item = hat();
  item["price"] = 900;
  item["xprice"] = 40;
  show(item);
  EXPECT_EQ(payXu, 0);
  dialogFrame(mouseAt(440, 358, true));  // "Trả Xu"
  EXPECT_EQ(payXu, 1);
  dialogFrame();
  EXPECT_TRUE(drew("40 Xu", 11, {255, 225, 138, 255}, true));
  dialogFrame(mouseAt(350, 358, true));  // "Trả vàng"
  EXPECT_EQ(payXu, 0);
}

TEST_F(PurchaseDialog, EnterBuysOnlyWhatTheBalanceCovers) {
  const Color red{255, 138, 138, 255}, gold{255, 225, 138, 255};
  json item = hat();
  item["xprice"] = 300;
  item["xuonly"] = 1;
  // Short by one: red price, the line ends at 0, Enter does nothing.
  PROF["cash"] = 299;
  InputSnapshot enter;
  enter.enter = true;
  show(item, enter);
  EXPECT_TRUE(drew("300 Xu", 11, red, true));
  EXPECT_TRUE(drew("Xu hiện có: 299 · sau khi mua: 0", 11, kWhite, true));
  EXPECT_TRUE(giftPending.is_object());
  EXPECT_TRUE(urls().empty());
  // Exactly enough: Enter buys in Xu and closes the dialog.
  PROF["cash"] = 300;
  dialogFrame(enter);
  EXPECT_TRUE(giftPending.is_null());
  EXPECT_FALSE(in.enter);
  ASSERT_EQ(netRequestLog.size(), 1u);
  EXPECT_EQ(netRequestLog[0]["url"], "/api/shop/buy");
  EXPECT_EQ(netRequestLog[0]["body"], json({{"itemId", "deco:h1"}, {"cur", 1}}));
  // The balance line of the open dialog at exactly enough.
  show(item);
  EXPECT_TRUE(drew("300 Xu", 11, gold, true));
  EXPECT_TRUE(drew("Xu hiện có: 300 · sau khi mua: 0", 11, kWhite, true));
}

TEST_F(PurchaseDialog, TheDurationReadsDaysOrForever) {
  struct Case {
    json days;
    const char* text;
  };
  const Case cases[] = {{30, "30 ngày"}, {nullptr, "Vĩnh viễn"}, {0, "Vĩnh viễn"}, {"30", "Vĩnh viễn"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    json item = hat();
    item["price"] = 100;
    if (!c.days.is_null()) item["days"] = c.days;
    show(item);
    EXPECT_TRUE(drew(c.text, 11, kWhite, true));
  }
}

TEST_F(PurchaseDialog, AGiftShortOfXuKeepsTheDialog) {
  json item = hat();
  item["xprice"] = 400;
  item["xuonly"] = 1;
  PROF["createdAt"] = 1;  // an old enough account
  show(item, mouseAt(380, 435, true));
  EXPECT_EQ(toastText, "Không đủ Xu.");
  EXPECT_TRUE(giftPending.is_object());
}

TEST_F(PurchaseDialog, EscClosesOnlyTheDialog) {
  json item = hat();
  item["price"] = 100;
  openPurchaseDialog(item);
  InputSnapshot esc;
  esc.escape = true;
  frame(esc);
  EXPECT_TRUE(giftPending.is_null());
  EXPECT_FALSE(in.escape);
  EXPECT_EQ(scene, Scene::Shop);
}

}  // namespace

// Buying: the action area of a cell by the item's kind and the profile, the
// one-step purchase, the quantity dialog's rules, the adventure price check,
// and the gift flow's rules and dialogs.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "records/records.h"
#include "match/figure_fixture.h"
#include "modals/modals.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"

namespace {

// A frame's input: a click at (x, y), or one key pressed.
InputSnapshot buyClickAt(int x, int y) {
  InputSnapshot s;
  s.x = x;
  s.y = y;
  s.click = true;
  return s;
}
// Takes a pointer to member so that one helper serves each key: &InputSnapshot::enter sets enter
// and leaves the other fields at their defaults.
InputSnapshot buyKey(bool InputSnapshot::*key) {
  InputSnapshot s;
  s.*key = true;
  return s;
}

// Starts each test as a logged-in player with a known balance, and stands in for the server.
// Requests land in netRequestLog, where they stay as a history, and in pendingCalls, where they
// wait until answerOldest hands one its reply. The log, the queue, the profile and the input are
// globals, so SetUp resets them before each test.
class ShopBuying : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    loadSheets({{"V/Shop/S_BtBuy", 40, 21, {{90, 90, 200, 255}}}, {"V/Etc/BtOk", 60, 24, {{90, 200, 90, 255}}},
                {"V/Etc/BtCancel", 60, 24, {{200, 90, 90, 255}}}});
    netRequestLog.clear();
    pendingCalls.clear();
    loggedIn = true;
    myName = "Lanvi";
    // Later expectations rest on these amounts: 2500 cash limits the quantity dialog, and level 20
    // passes the gift rules until a test lowers it.
    PROF = {{"coins", 5000}, {"cash", 2500}, {"level", 20}, {"inventory", json::object()}};
    in = InputSnapshot();
    toastText.clear();
  }
  // Returns a copy of the whole log, answered calls included, so indexes keep counting up until a
  // test clears netRequestLog.
  static std::vector<json> calls() { return {netRequestLog.begin(), netRequestLog.end()}; }
  static void answerOldest(const json& reply) {
    ASSERT_FALSE(pendingCalls.empty());
    // The call is copied and taken off the queue before its callback runs, because the callback
    // may queue further requests, as a purchase does when it asks for the profile again.
    PendingCall c = pendingCalls.front();
    pendingCalls.erase(pendingCalls.begin());
    c.callback(reply);
  }
  // One frame of the quantity dialog with this input.
  static void qtyFrame(InputSnapshot input = {}) {
    in = input;
    buyQtyDialog();
  }
  // Looks for bold text in the cache of rendered texts. The cache keeps what earlier draws left
  // there, so a test that expects a text to be absent must clear gfx.textCache first.
  static bool drew(const std::string& text, int size, Color c) { return zt::textCached(text, size, c, true); }
  const SDL_Rect btn{100, 100, 64, 21};
};

TEST_F(ShopBuying, WornItemsShowTheirBadgeOrTakeOff) {
  PROF["equipped"] = {{"character", "C05"}, {"dbomb", "bomb:skin01"}, {"dhead", "av:C02_6001"}};
  shopBtn({{"id", "char:C05"}, {"playable", true}}, btn);
  EXPECT_TRUE(drew("Đang mặc", 11, kWhite));
  // Without this the badge from the first draw would still be found and the check for its absence
  // would fail.
  gfx.textCache.clear();
  // With no character recorded, C05 loses its badge and C00 shows it instead: C00 counts as the
  // one worn by default.
  PROF["equipped"].erase("character");
  shopBtn({{"id", "char:C05"}, {"playable", true}}, btn);
  EXPECT_FALSE(drew("Đang mặc", 11, kWhite));
  shopBtn({{"id", "char:C00"}, {"playable", true}}, btn);
  EXPECT_TRUE(drew("Đang mặc", 11, kWhite));
  // A worn avatar part is taken off, and says so only once the server agrees.
  const json hat = {{"id", "av:C02_6001"}, {"av", "C02_6001"}, {"type", "dhead"}};
  // The point (120, 105) lies inside btn, which covers x 100 to 163 and y 100 to 120.
  in.x = 120, in.y = 105, in.click = true;
  shopBtn(hat, btn);
  ASSERT_EQ(calls().size(), 1u);
  EXPECT_EQ(calls()[0]["url"], "/api/equip");
  // Taking a part off is the same request as putting one on, with a null itemId for the slot.
  EXPECT_EQ(calls()[0]["body"], json({{"slot", "dhead"}, {"itemId", nullptr}}));
  EXPECT_TRUE(toastText.empty());
  answerOldest({{"ok", true}});
  EXPECT_EQ(toastText, "Đã cởi.");
}

TEST_F(ShopBuying, BadgesAndCountsByKind) {
  PROF["couple"] = {{"partner", "Minh"}, {"grade", 2}, {"ring", 5}};
  PROF["inventory"] = {{"item:radar", 2}, {"consumable:radar", 3}, {"emote:H065", 1}, {"deco:h01", 1}};
  // The ring's cgrade 2 equals the couple's grade 2, and that match is what brings up the badge.
  shopBtn({{"id", "item:ring02"}, {"cgrade", 2}}, btn);
  EXPECT_TRUE(drew("Đang đeo", 11, kWhite));
  shopBtn({{"id", "item:radar"}, {"cons", "radar"}}, btn);
  // The count adds the two inventory keys of one consumable: 2 under "item:radar" and 3 under
  // "consumable:radar" make 5.
  EXPECT_TRUE(drew("có 5", 10, {255, 225, 138, 255}));
  // Both counts at the int64 end add up to no more than it holds.
  const json counts = PROF["inventory"];
  PROF["inventory"] = {{"item:radar", INT64_MAX}, {"consumable:radar", INT64_MAX}};
  shopBtn({{"id", "item:radar"}, {"cons", "radar"}}, btn);
  // The saved inventory goes back first, because the emote below is recognised as owned by its
  // entry there.
  PROF["inventory"] = counts;
  shopBtn({{"id", "emote:H065"}, {"emote", "H065"}}, btn);
  EXPECT_TRUE(drew("Đã có", 11, kWhite));
  // Ladder locks: no record counts as grade 101.
  struct Case {
    json lad;
    bool locked;
  };
  // With lgmin 6, grades 5 and 11 are both locked while 6 is open, so the lock is neither a plain
  // "at least" nor a plain "at most" comparison.
  const Case cases[] = {{nullptr, true}, {{{"g", 5}}, true}, {{{"g", 6}}, false}, {{{"g", 11}}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lad.dump());
    // The lock text of one case would otherwise still be cached when the unlocked case checks that
    // it is absent.
    gfx.textCache.clear();
    PROF["lad"] = c.lad;
    shopBtn({{"id", "deco:x1"}, {"deco", "x1"}, {"lgmin", 6}}, btn);
    EXPECT_EQ(drew("Cần Siêu cấp 6", 11, kWhite), c.locked);
  }
}

TEST_F(ShopBuying, ARingWithoutXuIsBoughtAtOnceInGold) {
  in.x = 130, in.y = 105, in.click = true;
  shopBtn({{"id", "item:ring03"}, {"cgrade", 3}, {"price", 900}}, btn);
  ASSERT_EQ(calls().size(), 1u);
  // The body holds the item alone: no quantity, and no "cur" because the payment is in gold.
  EXPECT_EQ(calls()[0]["body"], json({{"itemId", "item:ring03"}}));
  answerOldest({{"ok", true}});
  EXPECT_EQ(toastText, "Đã có nhẫn đôi! Cầu hôn ở Cá nhân > Thông tin > Kết đôi.");
  // A successful purchase asks for the profile again, which brings in the new balance and
  // inventory.
  EXPECT_EQ(calls().back()["url"], "/api/profile");
}

TEST_F(ShopBuying, OneStepPurchaseSaysWhatWasBought) {
  struct Case {
    json item;
    int xu;
    const char* notice;
  };
  const Case cases[] = {
      {{{"id", "bag:1"}, {"bag", 1}}, 0, "Đã mở thêm 1 khối 4 ô vật phẩm ở Cá nhân > Vật phẩm > Trang bị."},
      {{{"id", "item:use1"}, {"use", "misc"}}, 1, "Đã mua! Xem ở Cá nhân > Vật phẩm."},
      {{{"id", "deco:h01"}, {"deco", "h01"}}, 1, "Đã mua! Bấm MẶC để mặc ngay."},
      // A pet's goods: "petuse" as a number or as a bool.
      {{{"id", "item:food1"}, {"petuse", true}}, 0, "Đã mua! Xem ở Cá nhân > Vật phẩm."},
      {{{"id", "item:food2"}, {"petuse", 2}}, 0, "Đã mua! Xem ở Cá nhân > Vật phẩm."},
      {{{"id", "item:food3"}, {"petuse", false}}, 0, "Đã mua! Bấm MẶC để mặc ngay."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    netRequestLog.clear();
    doBuyNow(c.item, c.xu);
    json body = {{"itemId", c.item["id"]}};
    // "cur" is present only for a payment in Xu. The bodies are compared whole, so a gold purchase
    // that sent "cur" as 0 would fail here.
    if (c.xu) body["cur"] = 1;
    EXPECT_EQ(calls()[0]["body"], body);
    answerOldest({{"ok", true}});
    EXPECT_EQ(toastText, c.notice);
    // Drops whatever requests the reply set off, so that the next answerOldest reaches the next
    // case's purchase and not a leftover.
    pendingCalls.clear();
  }
  // With premUse set, a bought card is announced as lying in the bag, to be activated from there.
  PROF["premUse"] = 1;
  doBuyNow({{"id", "prem:exp50"}, {"prem", "exp50"}}, 1);
  answerOldest({{"ok", true}});
  EXPECT_EQ(toastText, "Đã mua! Thẻ vào Túi đồ (Cá nhân > Vật phẩm > Thẻ), bấm DÙNG để kích hoạt.");
  pendingCalls.clear();
  doBuyNow({{"id", "deco:h01"}}, 0);
  answerOldest({{"ok", false}, {"error", "NOT_ENOUGH_COINS"}});
  EXPECT_EQ(toastText, errText("NOT_ENOUGH_COINS"));
  // A guest's purchase stops before any request is made; only the notice shows.
  loggedIn = false;
  netRequestLog.clear();
  doBuyNow({{"id", "deco:h01"}}, 0);
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(toastText, "Hãy đăng nhập để mua đồ.");
}

TEST_F(ShopBuying, QuantityIsHeldToWhatTheBalanceBuys) {
  // The item can be paid for in Xu only, so the limit comes from cash: 2500 / 1000 leaves room for
  // 2.
  shopPending = {{"id", "item:use1"}, {"name", "Bình"}, {"use", "misc"}, {"xprice", 1000}, {"xuonly", 1}};
  buyQty = 1;
  qtyFrame();
  QtyValues v = qtyValuesOf(shopPending);
  EXPECT_EQ(v.maxQty, 2);
  EXPECT_TRUE(v.useXu);
  // "+10" takes it to the most; "+" then does nothing.
  qtyFrame(buyClickAt(430, 310));
  EXPECT_EQ(buyQty, 2);
  qtyFrame(buyClickAt(465, 310));
  EXPECT_EQ(buyQty, 2);
  // Typing: only digits count, and no more than the most.
  for (const auto& [typed, want] : std::vector<std::pair<std::string, int>>{{"1a2", 2}, {"50", 2}, {"1", 1}}) {
    // Clicking the number field gives it the focus, so that the text typed next goes there.
    qtyFrame(buyClickAt(380, 310));
    in = InputSnapshot();
    // Eight backspaces empty the field before the new text arrives. "1a2" then reads as 12 and
    // "50" as 50, and both are cut to the limit of 2, while "1" stays as it is.
    in.text = std::string(8, '\x08') + typed;
    // The typed text must be pumped into the field before the dialog runs, since the dialog takes
    // buyQty from the field.
    textPump();
    buyQtyDialog();
    EXPECT_EQ(buyQty, want) << typed;
  }
  PROF["cash"] = 0;
  v = qtyValuesOf(shopPending);
  // With no money the limit stays at 1, not 0; canBuy is what tells that the purchase is
  // impossible.
  EXPECT_EQ(v.maxQty, 1);
  EXPECT_FALSE(v.canBuy);
  // A free item allows 999 and never confirms.
  shopPending = {{"id", "item:free"}, {"use", "misc"}};
  v = qtyValuesOf(shopPending);
  EXPECT_EQ(v.maxQty, 999);
  EXPECT_FALSE(v.canBuy);
  netRequestLog.clear();
  qtyFrame(buyKey(&InputSnapshot::enter));
  EXPECT_TRUE(calls().empty());
  // The refused confirmation leaves the dialog open. It counts as open while shopPending is an
  // object, and Escape below ends that.
  EXPECT_TRUE(shopPending.is_object());
  qtyFrame(buyKey(&InputSnapshot::escape));
  EXPECT_FALSE(shopPending.is_object());
}

TEST_F(ShopBuying, TypedDigitsAreReadWithoutTheLetters) {
  // 100000 coins at a price of 10 are ample for 12 pieces, so the balance doesn't hide how the
  // digits were read.
  PROF["coins"] = 100000;
  shopPending = {{"id", "item:use2"}, {"use", "misc"}, {"price", 10}};
  qtyFrame(buyClickAt(380, 310));
  in = InputSnapshot();
  // One backspace removes the "1" the field starts with. Were it kept, the same typing would read
  // as 112.
  in.text = std::string("\x08") + "1a2";
  textPump();
  buyQtyDialog();
  EXPECT_EQ(buyQty, 12);
}

TEST_F(ShopBuying, CurrencyChoiceAppliesNextFrameAndStaysWithTheItem) {
  // The item has both a gold and an Xu price, so there is a choice to make; a new item starts in
  // gold, with payXu at 0.
  shopPending = {{"id", "item:both"}, {"use", "misc"}, {"price", 100}, {"xprice", 10}};
  qtyFrame();
  EXPECT_EQ(payXu, 0);
  qtyFrame(buyClickAt(460, 278));  // "Xu"
  EXPECT_EQ(payXu, 1);
  EXPECT_TRUE(qtyValuesOf(shopPending).useXu);
  qtyFrame(buyKey(&InputSnapshot::escape));
  shopPending = {{"id", "item:both"}, {"use", "misc"}, {"price", 100}, {"xprice", 10}};
  qtyFrame();
  EXPECT_EQ(payXu, 1);  // the same item keeps the choice
  // Only the id differs from the item before, so the id is what decides whether the choice is
  // kept.
  shopPending = {{"id", "item:other"}, {"use", "misc"}, {"price", 100}, {"xprice", 10}};
  qtyFrame();
  EXPECT_EQ(payXu, 0);  // a new one starts from its own
}

TEST_F(ShopBuying, ConfirmedQuantityIsBoughtAndTheBagReloadedEvenAfterAnError) {
  shopPending = {{"id", "item:use1"}, {"name", "Bình"}, {"use", "misc"}, {"price", 100}};
  // The quantity set before the first frame is respected: 3 at 100 each is 300, well within the
  // 5000 coins.
  buyQty = 3;
  qtyFrame(buyKey(&InputSnapshot::enter));
  ASSERT_EQ(calls().size(), 1u);
  EXPECT_EQ(calls()[0]["body"], json({{"itemId", "item:use1"}, {"qty", 3}}));
  // The dialog closes when the request is sent, not when the answer comes, so a refusal is seen
  // only as a toast.
  EXPECT_FALSE(shopPending.is_object());
  answerOldest({{"ok", false}, {"error", "NOT_ENOUGH_COINS"}});
  EXPECT_EQ(toastText, errText("NOT_ENOUGH_COINS"));
  // The profile follows, then the bag.
  ASSERT_EQ(calls().size(), 3u);
  EXPECT_EQ(calls()[1]["url"], "/api/profile");
  EXPECT_EQ(calls()[2]["url"], "/api/inventory");
}

TEST_F(ShopBuying, AdventurePurchaseRefusesAChangedPrice) {
  // The catalogue holds the price 120 while the item passed to the first purchase still carries
  // the 100 that was shown to the player.
  rqState.cat = {{"xu_on", true}, {"items", {{"12", {{"sell", true}, {"gold", 120}, {"name", "Kiếm Gió"}}}}}};
  rqShopBuy({{"rpgsn", 12}, {"name", "Kiếm Gió"}, {"price", 100}}, 2, 0);
  ASSERT_EQ(calls().size(), 1u);
  // A purchase begins by asking for the catalogue; the buy request follows only if the price still
  // matches.
  EXPECT_EQ(calls()[0]["body"], json({{"op", "cat"}}));
  // The reply carries no items, so the catalogue set above stays in force and its 120 is compared
  // with the 100 shown.
  answerOldest({{"ok", true}});
  EXPECT_EQ(toastText, "Giá Kiếm Gió vừa đổi: 100 vàng → 120 vàng. Xem lại giá rồi bấm MUA lại.");
  EXPECT_EQ(calls().size(), 1u);
  EXPECT_TRUE(rpgCatReady);
  // At the price shown the purchase goes through.
  rqShopBuy({{"rpgsn", 12}, {"name", "Kiếm Gió"}, {"price", 120}}, 2, 0);
  answerOldest({{"ok", true}});
  // The log now holds the catalogue request of the refused try, then the catalogue and buy
  // requests of this one, which is why the purchase is at index 2.
  ASSERT_EQ(calls().size(), 3u);
  EXPECT_EQ(calls()[2]["body"]["op"], "buy");
  EXPECT_EQ(calls()[2]["body"]["n"], 2);
  answerOldest({{"ok", true}});
  EXPECT_EQ(toastText, "Đã mua 2 Kiếm Gió! Xem ở Cá nhân Phiêu lưu › Vật phẩm.");
}

TEST_F(ShopBuying, AFailedCatalogueStillLetsTheNextOneGo) {
  rqCatLoad();
  EXPECT_TRUE(rqCatInFlight);
  answerOldest({{"ok", false}, {"error", "XU_OFF"}});
  // A failure has to clear the in-flight mark as well, or the second rqCatLoad below would send
  // nothing. The catalogue itself is still not ready.
  EXPECT_FALSE(rqCatInFlight);
  EXPECT_FALSE(rpgCatReady);
  netRequestLog.clear();
  rqCatLoad();
  EXPECT_EQ(calls().size(), 1u);
}

TEST_F(ShopBuying, GiftRules) {
  const int64_t now = 1'800'000'000;
  platform::setTestUnix(now);
  // The account is 19 and a half days old. The half day that is missing is shown as one whole day
  // left.
  PROF["createdAt"] = now - 19 * 86400 - 43200;
  EXPECT_EQ(giftBlockReason(), "Tài khoản cần tạo đủ 20 ngày mới tặng quà được (còn 1 ngày nữa).");
  // An account with no creation time counts as new, so the full 20 days remain.
  PROF.erase("createdAt");
  EXPECT_EQ(giftBlockReason(), "Tài khoản cần tạo đủ 20 ngày mới tặng quà được (còn 20 ngày nữa).");
  // The age is still too low here, yet the level is the reason given: the level is checked before
  // the age.
  PROF["level"] = 15;
  EXPECT_EQ(giftBlockReason(), "Cần cấp 16 trở lên mới tặng quà được (bạn đang cấp 15).");
  // Both limits are inclusive: exactly level 16 and exactly 20 days are enough.
  PROF["level"] = 16;
  PROF["createdAt"] = now - 20 * 86400;
  EXPECT_EQ(giftBlockReason(), "");
  loggedIn = false;
  EXPECT_EQ(giftBlockReason(), "Hãy đăng nhập để tặng quà.");
}

TEST_F(ShopBuying, GiftAgeRulesOfAnySize) {
  platform::setTestUnix(1'800'000'000);
  PROF["level"] = 16;
  // Values beyond int64 are held to its ends. A creation time of 1 gives an age of 1799999999 /
  // 86400, or 20833 whole days, and 9223372036854775807 less 20833 is the 9223372036854754974 in
  // the second text. A creation time far in the future counts as age 0, so the whole wait remains,
  // and a negative requirement blocks nobody.
  struct Case {
    json days, createdAt;
    const char* reason;
  } cases[] = {
      {1e300, 1e300,
       "Tài khoản cần tạo đủ 9223372036854775807 ngày mới tặng quà được (còn 9223372036854775807 ngày nữa)."},
      {1e300, 1, "Tài khoản cần tạo đủ 9223372036854775807 ngày mới tặng quà được (còn 9223372036854754974 ngày nữa)."},
      {-1e300, 1, ""},
      {-1e300, 1e300, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days.dump() + " " + c.createdAt.dump());
    // The profile's giftReq replaces the 20 days that apply without it.
    PROF["giftReq"] = {{"days", c.days}};
    PROF["createdAt"] = c.createdAt;
    EXPECT_EQ(giftBlockReason(), c.reason);
  }
}

TEST_F(ShopBuying, GiftFlowSendsWhatWasTypedAfterItsChecks) {
  shopGiftOpen({{"id", "pet:P01"}, {"name", "Thú"}, {"xprice", 50}}, 3, 150);
  EXPECT_EQ(modal, Dialog::SendGift);
  // The quantity travels inside the item under "_qty", from the form through to the request.
  EXPECT_EQ(itemPopup.item["_qty"], 3);
  EXPECT_EQ(focusField, &itemPopup.toField);
  modals();
  // This line of the form isn't bold, so drew, which looks for bold text only, can't be used.
  EXPECT_TRUE(zt::textCached("Vĩnh viễn · x3", 11, kWhite, false));
  in.enter = true;
  modals();
  EXPECT_EQ(toastText, "Nhập ID người nhận.");
  // The player is "Lanvi": the comparison with the own name ignores case.
  itemPopup.toField.text = "LANVI";
  in.enter = true;
  modals();
  EXPECT_EQ(toastText, "Không thể tự tặng quà cho mình.");
  EXPECT_EQ(modal, Dialog::SendGift);
  // The leading space is deliberate input. It passes the checks and is sent and shown unchanged,
  // hence the two spaces in the final notice.
  itemPopup.toField.text = " Minh";
  itemPopup.msgField.text = "Chúc vui!";
  in.enter = true;
  modals();
  EXPECT_EQ(modal, Dialog::GiftConfirm);
  // Escape on the confirmation goes back to the form with the texts kept.
  in = InputSnapshot();
  in.escape = true;
  modals();
  EXPECT_EQ(modal, Dialog::SendGift);
  EXPECT_EQ(itemPopup.toField.text, " Minh");
  openDialog(Dialog::GiftConfirm);
  in = InputSnapshot();
  in.enter = true;
  modals();
  EXPECT_EQ(modal, Dialog::None);
  ASSERT_EQ(calls().size(), 1u);
  // The item has only an Xu price, so the gift is paid with "cur" 1.
  EXPECT_EQ(calls()[0]["body"],
            json({{"itemId", "pet:P01"}, {"qty", 3}, {"cur", 1}, {"to", " Minh"}, {"msg", "Chúc vui!"}}));
  answerOldest({{"ok", true}});
  EXPECT_EQ(toastText, "Đã tặng \"Thú\" cho  Minh!");
  // Escape on the form leaves the flow; the shop's dialogs close in a room.
  openDialog(Dialog::SendGift);
  in = InputSnapshot();
  in.escape = true;
  modals();
  EXPECT_EQ(modal, Dialog::None);
  openDialog(Dialog::GiftBuyAsk);
  scene = Scene::Room;
  modals();
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(ShopBuying, PresentsAreShownOneAfterTheOther) {
  // The item of a present may be an object with a name, as here, or a bare id string, as in the
  // next one.
  pendingGifts.push_back({{"item", {{"name", "Mũ Sao"}}}, {"from", "Minh"}, {"msg", ""}});
  pendingGifts.push_back({{"item", "item:eggbasket"}, {"from", "Bảo"}, {"msg", "Tặng bạn"}});
  openDialog(Dialog::PresentReceived);
  modals();
  EXPECT_TRUE(zt::textCached("Mũ Sao", 11, kWhite, true));
  in.enter = true;
  modals();
  // Enter closes the dialog and removes just the present that was shown; the second waits until
  // the dialog is opened again.
  EXPECT_EQ(modal, Dialog::None);
  ASSERT_EQ(pendingGifts.size(), 1u);
  openDialog(Dialog::PresentReceived);
  in = InputSnapshot();
  modals();
  EXPECT_TRUE(zt::textCached("Bảo", 11, kWhite, true));
  in.escape = true;
  modals();
  EXPECT_TRUE(pendingGifts.empty());
  // One more frame with no presents left must end with no dialog open.
  modals();
  EXPECT_EQ(modal, Dialog::None);
}

}  // namespace

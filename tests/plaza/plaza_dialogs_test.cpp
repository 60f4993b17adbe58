// The plaza's dialogs: another player's worn items with their pages and
// purchases, and the electric sign's text.
#include <gtest/gtest.h>

#include "records/records.h"
#include "net/net.h"
#include "plaza/plaza.h"
#include "plaza/plaza_scene.h"
#include "plaza_fixture.h"
#include "input/input.h"
#include "common/common.h"
#include "support/calls.h"

namespace {

using PlazaDialogs = zt::PlazaSceneTest;

json wornItem(const std::string& id, const std::string& name, int price) {
  return {{"id", id}, {"name", name}, {"price", price}};
}

json itemsAnswer(const json& items) {
  return {{"t", "sq_items"}, {"name", "Hoa Sen Nhỏ"}, {"cid", "C05"}, {"items", items}};
}

TEST_F(PlazaDialogs, SevenItemsMakeTwoPages) {
  peer.join();
  json items = json::array();
  // The index goes into both id and name, so a hint tells which item it belongs to: the seventh is
  // "Áo số 6".
  for (int i = 0; i < 7; ++i) items.push_back(wornItem("av:" + std::to_string(i), "Áo số " + std::to_string(i), 100));
  peer.push(itemsAnswer(items));
  frame();
  EXPECT_TRUE(drew("<  1/2  >"));
  EXPECT_TRUE(drew("Đồ đang mặc của Hoa Sen Nhỏ"));
  mouse(410, 370, true);  // back: already on the first page
  EXPECT_EQ(SQS.itemsPage, 0);
  mouse(460, 370, true);
  EXPECT_EQ(SQS.itemsPage, 1);
  frame();
  EXPECT_TRUE(drew("<  2/2  >"));
  mouse(460, 370, true);
  EXPECT_EQ(SQS.itemsPage, 1);
  // Page 2 holds the seventh item alone: its hint.
  mouse(371 + 10, 210 + 10, false);
  EXPECT_TRUE(drew("Áo số 6 · 100 vàng"));
  // A page beyond the last comes back to it; a new answer starts on page 1.
  SQS.itemsPage = 5;
  // Drawing brings the page index back into range: seven items give pages 0 and 1, so 5 becomes 1.
  frame();
  EXPECT_EQ(SQS.itemsPage, 1);
  peer.push(itemsAnswer(items));
  // No frame runs between the answer and this check, so the reset has to come from taking the
  // message, not from drawing.
  EXPECT_EQ(SQS.itemsPage, 0);
}

TEST_F(PlazaDialogs, BuyAllNeedsGoldForEverythingNotOwned) {
  struct Case {
    int coins;
    json inventory;
    std::vector<std::string> bought;
    const char* notice;
  };
  // The three prices add up to 1000 + 2000 + 500 = 3500. With 3000 nothing is bought, not even the
  // items that sum could pay for, while exactly 3500 is enough. Owning av:2 takes its 2000 off, so
  // 1500 buys the other two.
  const Case cases[] = {
      {3000, json::object(), {}, "Không đủ vàng: cần 3.500 vàng."},
      {3500, json::object(), {"av:1", "av:2", "av:3"}, ""},
      {1500, {{"av:2", 1}}, {"av:1", "av:3"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    peer.join();
    // The request log outlives a pass of the loop; uncleared, the purchases of one case would
    // count in the next.
    netRequestLog.clear();
    toastText.clear();
    PROF["coins"] = c.coins;
    PROF["inventory"] = c.inventory;
    peer.push(itemsAnswer(json::array(
        {wornItem("av:1", "Mũ Lá", 1000), wornItem("av:2", "Áo Gió", 2000), wornItem("av:3", "Giày Cỏ", 500)})));
    mouse(520, 370, true);
    EXPECT_EQ(toastText, c.notice);
    std::vector<std::string> bought;
    for (const json& r : zt::requestsTo("/api/shop/buy")) bought.push_back(r["body"]["itemId"].get<std::string>());
    EXPECT_EQ(bought, c.bought);
    // However many items are bought, the profile is asked for once; a refused purchase does not
    // ask for it.
    EXPECT_EQ(zt::requestsTo("/api/profile").size(), c.bought.empty() ? 0u : 1u);
    EXPECT_TRUE(SQS.items.is_object());  // buying leaves the dialog open
  }
}

TEST_F(PlazaDialogs, OwnedItemsShowABadgeAndNoneLeftDisablesBuyAll) {
  peer.join();
  PROF["coins"] = 99999;
  PROF["inventory"] = {{"av:1", 1}, {"av:2", 1}};
  peer.push(itemsAnswer(json::array({wornItem("av:1", "Mũ Lá", 1000), wornItem("av:2", "Áo Gió", 2000)})));
  frame();
  EXPECT_TRUE(drew("Đã có"));
  mouse(520, 370, true);
  EXPECT_TRUE(zt::requestsTo("/api/shop/buy").empty());
  // One not owned: its own button buys it.
  PROF["inventory"] = {{"av:1", 1}};
  // No new answer was pushed after the inventory changed, so ownership has to be looked up when
  // the click is handled, not when the list arrived. The point (471, 271) is on the second item's
  // button.
  mouse(371 + 70 + 30, 210 + 53 + 8, true);
  const std::vector<json> buys = zt::requestsTo("/api/shop/buy");
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0]["body"]["itemId"], "av:2");
}

TEST_F(PlazaDialogs, WithoutItemsTheListSaysSoAndEscapeCloses) {
  peer.join();
  // Neither a name nor a list: the dialog opens all the same, its title ending in the space before
  // the name.
  peer.push({{"t", "sq_items"}});
  frame();
  EXPECT_TRUE(drew("Không mặc món nào bán ở cửa hàng."));
  EXPECT_TRUE(drew("Đồ đang mặc của "));
  escape();
  EXPECT_TRUE(SQS.items.is_null());
  EXPECT_EQ(scene, Scene::Plaza);
}

TEST_F(PlazaDialogs, TheSignSendsItsTextWithTheItemIdUnchanged) {
  // One id is a number and one a string; the message must carry the same JSON type, since 77 and
  // "77" do not compare equal.
  for (const json& id : {json(77), json("sign-04")}) {
    SCOPED_TRACE(id.dump());
    peer.join();
    openSignDialog({{"id", id}, {"name", "Biển Sao Đêm"}});
    EXPECT_EQ(focusField, &signField);
    EXPECT_EQ(signField.maxLen, 44u);
    // Empty: neither Enter nor the button sends.
    in.enter = true;
    frame();
    mouse(330, 390, true);
    // sentOf empties the peer's queue, so the check after the second Enter sees only what was sent
    // from here on.
    EXPECT_TRUE(sentOf("sq_elec").empty());
    EXPECT_TRUE(SQS.signItem.is_object());
    // The click beside the field took its keyboard; the player clicks back in and types.
    setFocus(&signField);
    signField.text = "Cá tươi mỗi sáng";
    in.enter = true;
    frame();
    EXPECT_EQ(sentOf("sq_elec"), std::vector<json>{json({{"t", "sq_elec"}, {"itemId", id}, {"text", "Cá tươi mỗi sáng"}})});
    EXPECT_TRUE(SQS.signItem.is_null());
    EXPECT_EQ(focusField, nullptr);
    EXPECT_EQ(zt::requestsTo("/api/profile").size(), 1u);
    netRequestLog.clear();
  }
}

TEST_F(PlazaDialogs, CancelOrEscapeClosesTheSignWithoutSending) {
  for (bool useEscape : {false, true}) {
    peer.join();
    openSignDialog({{"id", 5}, {"name", "Biển Sao Đêm"}});
    // With text in the field, an empty text cannot be the reason that nothing is sent.
    signField.text = "chưa gửi";
    if (useEscape) escape();
    else mouse(450, 390, true);
    EXPECT_TRUE(SQS.signItem.is_null());
    EXPECT_EQ(focusField, nullptr);
    EXPECT_TRUE(sentOf("sq_elec").empty());
  }
}

}  // namespace

// The event games' goods bought through the shop's quantity dialog against
// the loopback test server wired as the demo wires it: each is priced, the
// balance the dialog shows pays for it, and the games count and spend what
// was bought.
#include <gtest/gtest.h>

#include <memory>

#include "app/app.h"
#include "common/common.h"
#include "demo/games/games.h"
#include "demo/player/player.h"
#include "input/input.h"
#include "link/link.h"
#include "net/net.h"
#include "records/records.h"
#include "shop/shop.h"
#include "support/fixture.h"
#include "support/server_link.h"

namespace {

class EventBuysLink : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    ts::ProtocolOptions opts;
    auto userOf = [this](int peer) { return proto ? proto->userOf(peer) : std::string(); };
    ts::addDemoEvents(opts, userOf, games);
    games->setProfileOf(ts::addDemoWardrobe(
        opts, userOf, [this](const std::string& user) { return proto && proto->hasAccount(user); }, {},
        ts::withDemoEvents({}, games)));
    proto = std::make_unique<ts::Protocol>(opts);
    json profile = json::parse(ts::wardrobeProfile("haiyen", "C00"));
    games->overlay("haiyen", profile);
    proto->addAccount("haiyen", "secret1", profile.dump());
    zt::linkTo(*proto);
    ASSERT_TRUE(zt::logInAs("haiyen", "secret1"));
  }
  void TearDown() override {
    zt::unlink();
    proto.reset();
    DataDirTest::TearDown();
  }
  static bool settleEventBuys() {
    return zt::pumpUntil([] {
      finishCalls();
      return pendingCalls.empty() && !shopBusy;
    });
  }
  // One mini-game request as the event dialogs send it; its reply.
  static json eventGacha(const json& body) {
    auto reply = std::make_shared<json>();
    apiRequest("POST", "/api/gacha", body, [reply](const json& r) { *reply = r; });
    EXPECT_TRUE(settleEventBuys());
    return *reply;
  }
  static int64_t held(const std::string& id) { return PROF["inventory"].value(id, int64_t{0}); }

  std::shared_ptr<ts::DemoEvents> games = std::make_shared<ts::DemoEvents>();
  std::unique_ptr<ts::Protocol> proto;
};

TEST_F(EventBuysLink, BoughtTicketsKeysAndBoxesArePaidForCountedAndSpent) {
  const json bing = eventGacha({{"game", "bing"}, {"op", "open"}})["bing"];
  const json bear = eventGacha({{"game", "bear"}, {"op", "open"}})["bear"];
  struct Case {
    json item;  // as its game hands it to the buy dialog
    int32_t qty;
    bool xu;
  } cases[] = {
      {bing["ticketItem"], 5, false},
      {bing["list"][1], 2, true},  // the gold ticket, chosen with the arrows
      {bear["keyItem"], 10, false},
      // No reply of the box's dialog carries its item: its shop entry.
      {ts::demoShopItem("item:bigbox"), 1, false},
  };
  for (const Case& c : cases) {
    const std::string id = c.item.value("id", "");
    SCOPED_TRACE(id);
    const char* const purse = c.xu ? "cash" : "coins";
    const int64_t balance = PROF[purse], count = held(id);
    in = InputSnapshot();
    shopPending = c.item;
    buyQtyDialog();  // takes the item's own currency
    buyQty = c.qty;
    const QtyValues v = qtyValuesOf(c.item);
    EXPECT_GT(v.unitPrice, 0);
    EXPECT_EQ(v.useXu, c.xu);
    ASSERT_TRUE(v.canBuy);
    in.enter = true;
    buyQtyDialog();
    EXPECT_FALSE(shopPending.is_object());
    ASSERT_TRUE(settleEventBuys());
    EXPECT_EQ(toastText, "Đã mua " + std::to_string(c.qty) + " " + c.item["name"].get<std::string>() +
                             "! Xem ở Cá nhân > Vật phẩm.");
    EXPECT_EQ(PROF[purse], balance - c.qty * v.unitPrice);
    EXPECT_EQ(held(id), count + c.qty);
  }
  EXPECT_EQ(held("item:bbticket"), 7 + 5);
  EXPECT_EQ(held("item:bigbox"), 2 + 1);

  // Two rounds of five need the bought tickets; the replies bring the
  // profile, so the dialog's counts follow the draws.
  for (int round = 0; round < 2; ++round)
    EXPECT_EQ(eventGacha({{"game", "bing"}, {"op", "draw"}, {"n", 5}, {"itemId", "item:bbticket"}})["ok"], true);
  EXPECT_EQ(held("item:bbticket"), 2);
  EXPECT_EQ(eventGacha({{"game", "bing"}, {"op", "draw"}, {"n", 5}, {"itemId", "item:bbticket"}})["error"],
            "NO_TICKET");
  EXPECT_EQ(eventGacha({{"game", "bing"}, {"op", "draw"}, {"n", 1}, {"itemId", "item:bbticket_gold"}})["ok"], true);
  EXPECT_EQ(held("item:bbticket_gold"), 1 + 2 - 1);
  // The bought box opens as the third; a hit takes a key off the bought ones.
  for (int box = 0; box < 3; ++box) EXPECT_EQ(eventGacha({{"game", "box"}, {"op", "use"}})["ok"], true);
  EXPECT_EQ(eventGacha({{"game", "box"}, {"op", "use"}})["error"], "NO_ITEM");
  EXPECT_EQ(held("item:bigbox"), 0);
  EXPECT_EQ(eventGacha({{"game", "bear"}, {"op", "hit"}})["ok"], true);
  EXPECT_EQ(held("item:bearkey"), 12 + 10 - 1);
}

}  // namespace

// The character select dialog, drawn by the first overlay group: what the
// grid lists per tab and scene, the scroll range, the price badge and main
// button, buying, confirming in the room and in the shop, and closing.
#include <gtest/gtest.h>

#include "records/records.h"
#include "match/figure_fixture.h"
#include "net/net.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"
#include "shop/shop.h"

namespace {

class CharSelect : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    netRequestLog.clear();
    pendingCalls.clear();
    loggedIn = true;
    scene = Scene::Room;
    in = InputSnapshot();
    toastText.clear();
    PROF = {{"coins", 5000},
            {"level", 20},
            {"equipped", {{"character", "C01"}}},
            {"inventory", {{"char:C01", 1}, {"char:C03", 1}}},
            {"char_up", {{"char:C14", "char:C03"}}}};
    csdOpen = true;
    csdAsked = false;
    csdList = json::array();
    csdSel.clear();
    csdFilter = 0;
    csdScroll = 0;
    SHOPS = ShopState();
    charCatalog = json::object();
    charAbility = json::object();
    charCatalogLoaded = false;
  }
  void TearDown() override {
    csdOpen = false;
    csdSel.clear();
    csdList = json::array();
    SHOPS = ShopState();
    FigureTest::TearDown();
  }
  // A price on each side of the tab bounds, a free character nobody owns
  // and an upgrade-only one.
  static json catalogue() {
    const std::pair<const char*, int64_t> rows[] = {{"C00", 0},    {"C01", 800},  {"C02", 801},  {"C03", 2000},
                                                    {"C04", 2001}, {"C05", 0},    {"C14", 5000}};
    const char* names[] = {"Hạt Tiêu", "Ong Vàng", "Bống", "Lúa Non", "Sấm", "Gió Nồm", "Sấm Vàng"};
    json items = json::array();
    for (size_t i = 0; i < 7; ++i)
      items.push_back({{"id", std::string("char:") + rows[i].first},
                       {"name", names[i]},
                       {"price", rows[i].second},
                       {"ab", {2, 6, 1, 7, 3, 8}}});
    return items;
  }
  // One frame of the overlays; the first also answers the catalogue request.
  static void frame(InputSnapshot input = {}) {
    in = input;
    drawFirstOverlays();
  }
  static void answerOldest(const json& reply) {
    ASSERT_FALSE(pendingCalls.empty());
    PendingCall c = pendingCalls.front();
    pendingCalls.erase(pendingCalls.begin());
    c.callback(reply);
  }
  static void openWith(const json& items) {
    frame();
    ASSERT_EQ(netRequestLog.size(), 1u);
    EXPECT_EQ(netRequestLog.back()["url"], "/api/shop?type=character&limit=100");
    answerOldest({{"items", items}});
    netRequestLog.clear();
  }
  static std::vector<std::string> listed() {
    std::vector<std::string> ids;
    for (const json& e : csdRows()) ids.push_back(e["id"].get<std::string>().substr(5));
    return ids;
  }
  static bool drewAny(const std::string& text) {
    for (const auto& [key, tex] : gfx.textCache)
      if (key.size() >= text.size() && key.compare(key.size() - text.size(), text.size(), text) == 0) return true;
    return false;
  }
  static InputSnapshot enter() {
    InputSnapshot s;
    s.enter = true;
    return s;
  }
};

// The list is looked through in every frame: a reply longer than the 100
// entries asked for is held to them.
TEST_F(CharSelect, TheListHoldsWhatTheRequestAskedFor) {
  json items = json::array();
  for (int i = 0; i < 150; ++i)
    items.push_back({{"id", "char:D" + std::to_string(i)}, {"name", "Mây"}, {"price", 800}});
  openWith(items);
  ASSERT_EQ(csdList.size(), 100u);
  EXPECT_EQ(csdList.back()["id"], "char:D99");
}

TEST_F(CharSelect, TabsListByPriceOwnershipAndScene) {
  openWith(catalogue());
  EXPECT_EQ(charCatalog["char:C02"], "Bống");
  EXPECT_EQ(charAbility["char:C02"].size(), 6u);
  using V = std::vector<std::string>;
  const struct {
    Scene scene;
    int filter;
    V ids;
  } cases[] = {
      {Scene::Room, 0, {"C00", "C01", "C02", "C03", "C04", "C05"}},  // buyable ones show in the room's first tab
      {Scene::Room, 1, {"C00", "C01"}},
      {Scene::Room, 2, {"C03"}},
      {Scene::Room, 3, {}},
      {Scene::Room, 4, {"C00", "C01", "C03"}},
      {Scene::Shop, 1, {"C00", "C01", "C05"}},
      {Scene::Shop, 2, {"C02", "C03"}},
      {Scene::Shop, 3, {"C04"}},
      {Scene::Shop, 4, {"C00", "C01", "C03"}},
  };
  for (const auto& c : cases) {
    scene = c.scene;
    csdFilter = c.filter;
    EXPECT_EQ(listed(), c.ids) << "scene " << static_cast<int>(c.scene) << " tab " << c.filter;
  }
}

TEST_F(CharSelect, ThirtyOneCharactersScrollOneRow) {
  json items = json::array();
  for (int i = 0; i < 31; ++i) items.push_back({{"id", "char:D" + std::to_string(10 + i)}, {"price", 500}});
  openWith(items);
  InputSnapshot s;
  s.wheel = -5;
  frame(s);
  EXPECT_EQ(csdScroll, 1);
  s.wheel = 3;
  frame(s);
  EXPECT_EQ(csdScroll, 0);
  // A tab click goes back to the first row.
  csdScroll = 1;
  InputSnapshot tab;
  tab.x = 300, tab.y = 495, tab.click = true;
  frame(tab);
  EXPECT_EQ(csdFilter, 1);
  EXPECT_EQ(csdScroll, 0);
}

TEST_F(CharSelect, BadgeAndMainButtonFollowPriceOwnershipAndLogin) {
  openWith(catalogue());
  // A free character nobody owns: no buying, and nothing to confirm in the room.
  csdSel = "char:C05";
  frame(enter());
  EXPECT_TRUE(drewAny("Miễn phí"));
  EXPECT_TRUE(drewAny("XÁC NHẬN"));
  EXPECT_TRUE(csdOpen);
  EXPECT_TRUE(netRequestLog.empty());
  // Boundary prices get their own badge text.
  gfx.textCache.clear();
  csdSel = "char:C04";
  frame();
  EXPECT_TRUE(drewAny("2.001 vàng"));
  EXPECT_TRUE(drewAny("MUA 2.001"));
  // Guests never see a buy label; the first character is always theirs.
  loggedIn = false;
  gfx.textCache.clear();
  frame();
  EXPECT_FALSE(drewAny("MUA 2.001"));
  csdSel = "C00";
  gfx.textCache.clear();
  frame();
  EXPECT_TRUE(drewAny("Đã có"));
}

TEST_F(CharSelect, BuyingKeepsTheDialogAndEquipsTheNewCharacter) {
  openWith(catalogue());
  csdSel = "char:C02";
  frame(enter());
  ASSERT_EQ(netRequestLog.size(), 1u);
  EXPECT_EQ(netRequestLog.back()["url"], "/api/shop/buy");
  EXPECT_EQ(netRequestLog.back()["body"], json({{"itemId", "char:C02"}}));
  EXPECT_TRUE(csdOpen);
  EXPECT_EQ(csdSel, "char:C02");
  answerOldest({{"ok", true}});
  ASSERT_GE(netRequestLog.size(), 3u);
  EXPECT_EQ(netRequestLog[1]["url"], "/api/profile");
  EXPECT_EQ(netRequestLog[2]["url"], "/api/equip");
  EXPECT_EQ(netRequestLog[2]["body"], json({{"slot", "character"}, {"itemId", "char:C02"}}));
  pendingCalls.erase(pendingCalls.begin());  // the profile refresh
  answerOldest({{"ok", true}});
  EXPECT_EQ(toastText, "Đã mua và đổi sang Bống");
  // A refused purchase equips nothing.
  netRequestLog.clear();
  pendingCalls.clear();
  frame(enter());
  answerOldest({{"ok", false}, {"error", "NOT_ENOUGH_COINS"}});
  EXPECT_EQ(toastText, errText("NOT_ENOUGH_COINS"));
  EXPECT_EQ(netRequestLog.size(), 1u);
}

TEST_F(CharSelect, ConfirmInTheRoomEquipsOnlyAnotherCharacter) {
  openWith(catalogue());
  frame(enter());  // the preselected character is the one in use
  EXPECT_FALSE(csdOpen);
  EXPECT_TRUE(csdSel.empty());
  EXPECT_TRUE(netRequestLog.empty());
  csdOpen = true;
  csdSel = "char:C03";
  frame(enter());
  EXPECT_FALSE(csdOpen);
  ASSERT_EQ(netRequestLog.size(), 1u);
  EXPECT_EQ(netRequestLog.back()["body"]["itemId"], "char:C03");
  answerOldest({{"ok", true}});
  EXPECT_EQ(toastText, "Đã đổi sang Lúa Non");
}

TEST_F(CharSelect, ConfirmInTheShopPicksDropsOtherTriedItemsAndReloads) {
  openWith(catalogue());
  scene = Scene::Shop;
  SHOPS.cat = "av:ahat";
  SHOPS.page = 2;
  SHOPS.tried = json::array({{{"id", "av:C01_7001"}, {"av", "C01_7001"}, {"char", "C01"}, {"type", "dhead"}}});
  csdSel = "char:C03";
  frame(enter());
  EXPECT_FALSE(csdOpen);
  EXPECT_EQ(SHOPS.pickChar, "C03");
  EXPECT_EQ(SHOPS.avChar, "C03");
  EXPECT_TRUE(SHOPS.tried.empty());
  EXPECT_EQ(SHOPS.page, 0);
  bool reloaded = false, equipped = false;
  for (const json& c : netRequestLog) {
    reloaded = reloaded || c["url"].get<std::string>().find("type=av") != std::string::npos;
    equipped = equipped || c["url"] == "/api/equip";
  }
  EXPECT_TRUE(reloaded);
  EXPECT_TRUE(equipped);
}

TEST_F(CharSelect, EscapeClosesAndLeavingTheSceneKeepsTheSelection) {
  openWith(catalogue());
  csdSel = "char:C04";
  scene = Scene::Match;
  frame();
  EXPECT_FALSE(csdOpen);
  EXPECT_EQ(csdSel, "char:C04");
  scene = Scene::Room;
  csdOpen = true;
  InputSnapshot esc;
  esc.escape = true;
  frame(esc);
  EXPECT_FALSE(csdOpen);
  EXPECT_TRUE(csdSel.empty());
  EXPECT_FALSE(in.escape);
}

}  // namespace

// The shop scene as a whole: the title under a megaphone line, the tab
// row's layout and clicks, the lucky-game box, the bag button and the ways
// Esc leaves (or does not leave) the shop.
#include <gtest/gtest.h>

#include "records/records.h"
#include "ui/ui.h"
#include "shop_scene_fixture.h"

namespace {

// Each entry of SHOP_TABS gets a sheet, so tab positions can be worked out by hand: a tab's left
// edge is 2 plus the steps of the tabs before it.
class ShopTabs : public zt::ShopSceneTest {
 protected:
  void SetUp() override {
    ShopSceneTest::SetUp();
    // Every frame 100 px wide, so a selected tab steps 102 and the others 84.
    std::vector<zt::FigSheet> tabs;
    for (const ShopTab& t : SHOP_TABS) tabs.push_back({t.sheet, 100, 30, zt::ramp(5)});
    loadSheets(tabs);
  }
};

TEST_F(ShopTabs, TheTitleGivesWayToAMegaphoneLine) {
  const Color titleColour{234, 252, 255, 255};
  // The megaphone frame comes first: drew() asks the text cache, where a title drawn by an earlier
  // frame could still be found.
  megaQueue.push_back({"Ai đó", "Loa!", 0, 0});
  frame();
  EXPECT_FALSE(drew("CỬA HÀNG TAFFO", 14, titleColour, true));
  megaQueue.clear();
  frame();
  EXPECT_TRUE(drew("CỬA HÀNG TAFFO", 14, titleColour, true));
}

// The cases sit on the edges. With special selected the deco box takes x 104 to 185 and y 40 to
// 75, so 103, 186, 39 and 76 change nothing. With deco selected its box ends at 167, so 170 is on
// its 100 px picture but outside the box. The last case is 2 + 102 + 3 * 84 = 356.
TEST_F(ShopTabs, HitBoxesFollowTheSelectedTabsWidth) {
  struct Case {
    const char* selected;
    int x, y;
    const char* after;
  };
  // "special" selected: deco at 104, character at 188; "deco" selected:
  // deco at 86, character at 188. Each hit box is 82 x 36 from the tab's edge.
  const Case cases[] = {
      {"special", 104, 50, "deco"},   {"special", 185, 75, "deco"},    {"special", 186, 50, "special"},
      {"special", 103, 50, "special"}, {"special", 104, 39, "special"}, {"special", 104, 76, "special"},
      {"special", 188, 40, "character"}, {"deco", 86, 50, "deco"},     {"deco", 170, 50, "deco"},
      {"deco", 188, 50, "character"}, {"deco", 2, 50, "special"},      {"special", 356, 60, "slot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.selected) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
    SHOPS.tab = c.selected;
    in = mouseAt(c.x, c.y, true);
    shopTabBar();
    EXPECT_EQ(SHOPS.tab, c.after);
  }
}

TEST_F(ShopTabs, AnotherTabStartsAtItsFirstChipWithOneRequest) {
  SHOPS.tab = "special";
  SHOPS.cat = "use";
  // Page and search start away from their defaults, so the checks below can tell a reset from a
  // value never touched.
  SHOPS.page = 3;
  SHOPS.search = "mũ";
  SHOPS.searchField.text = "mũ";
  in = mouseAt(120, 60, true);
  shopTabBar();
  EXPECT_EQ(SHOPS.tab, "deco");
  EXPECT_EQ(SHOPS.cat, "deco");
  EXPECT_EQ(SHOPS.page, 0);
  EXPECT_TRUE(SHOPS.search.empty());
  EXPECT_TRUE(SHOPS.searchField.text.empty());
  ASSERT_EQ(urls().size(), 1u);
  EXPECT_EQ(urls()[0], "/api/shop?type=deco&offset=0&limit=10");
  EXPECT_TRUE(clickTaken);
  EXPECT_EQ(uiSoundLatch, 1);

  // The selected tab only sounds.
  netRequestLog.clear();
  // Cleared so that the 1 below comes from the second click. Deco, now selected, has moved from
  // 104 to 86, and x 120 still lies in its box.
  uiSoundLatch = 0;
  SHOPS.page = 2;
  in = mouseAt(120, 60, true);
  shopTabBar();
  EXPECT_EQ(SHOPS.page, 2);
  EXPECT_TRUE(urls().empty());
  EXPECT_EQ(uiSoundLatch, 1);
}

TEST_F(ShopTabs, AMissingSheetStillStepsAndTakesClicks) {
  loadSheets({});
  SHOPS.tab = "special";
  in = mouseAt(2 + 84 * 3 + 10, 50, true);
  // Without a sheet the selected tab steps 84 as well, so the fourth tab starts at 254 and x 264
  // hits it. After a 102 px step the same point would hit character, at 188 to 269.
  shopTabBar();
  EXPECT_EQ(SHOPS.tab, "other");
}

TEST_F(ShopTabs, TheLuckyBoxConsumesItsClickAndAsksForALogin) {
  in = mouseAt(650, 80, true);
  shopLuckyBox();
  EXPECT_FALSE(in.click);
  EXPECT_TRUE(toastText.empty());
  EXPECT_EQ(eventMsg, "VARUZIZE — dùng Phiếu VaruZize");
  loggedIn = false;
  in = mouseAt(650, 80, true);
  shopLuckyBox();
  EXPECT_FALSE(in.click);
  EXPECT_EQ(toastText, "Hãy đăng nhập để chơi trò quay thưởng.");
}

TEST_F(ShopTabs, TheBagButtonOpensPersonalInfoOnItsItemsTab) {
  in = mouseAt(700, 318, true);
  shopBagButton();
  EXPECT_EQ(panel, Panel::MyInfo);
}

class ShopEsc : public zt::ShopSceneTest {};

TEST_F(ShopEsc, FirstDropsTheSearchFocusThenLeavesQuietly) {
  struct Case {
    json room, channel;
    Scene to;
  };
  // The first case has both a room and a channel, and the room wins.
  const Case cases[] = {{{{"room", {{"code", "R1"}}}}, {{"id", "1"}}, Scene::Room},
                        {nullptr, {{"id", "1"}}, Scene::Lobby},
                        {nullptr, nullptr, Scene::Channel}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.to));
    scene = Scene::Shop;
    room = c.room;
    channel = c.channel;
    netSentLog.clear();
    setFocus(&SHOPS.searchField);
    in.escape = true;
    shopEscape();
    EXPECT_EQ(focusField, nullptr);
    EXPECT_EQ(scene, Scene::Shop);
    EXPECT_FALSE(in.escape);
    // The first Esc was spent on the search box, so leaving takes a second one.
    in.escape = true;
    shopEscape();
    EXPECT_EQ(scene, c.to);
    for (const json& m : netSentLog)
      EXPECT_NE(m.value("t", ""), "room_shop") << "only the global bar's Back tells the room";
  }
  room = channel = nullptr;
}

TEST_F(ShopEsc, NeverLeavesFromUnderADialog) {
  const std::function<void(bool)> blockers[] = {
      [](bool on) { on ? openDialog(Dialog::GlobalMenu) : closeDialog(); },
      [](bool on) { on ? openPanel(Panel::MyInfo) : closePanel(); },
      [](bool on) { csdOpen = on; },
      [](bool on) { shopPending = on ? json{{"id", "item:use1"}} : json(); },
      [](bool on) { overlayOpen = on; },
  };
  for (size_t i = 0; i < std::size(blockers); ++i) {
    SCOPED_TRACE(i);
    // Each blocker is lifted before the next is set, so each has to hold Esc back alone.
    blockers[i](true);
    in.escape = true;
    shopEscape();
    EXPECT_EQ(scene, Scene::Shop);
    EXPECT_TRUE(in.escape) << "left for the dialog";
    blockers[i](false);
  }
}

}  // namespace

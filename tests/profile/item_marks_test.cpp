// The item functions the personal-info pages share and the new-item marks:
// which sub-tab an item is listed under, owned counts, the tag test, the
// cell badge and the dots of the sub-tab bar.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "records/records.h"
#include "match/figure_fixture.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"
#include "support/fixture.h"

namespace {

constexpr SDL_Color kMarkBadge{250, 20, 200, 255}, kMarkOrange{255, 138, 0, 255}, kMarkBar{255, 214, 80, 255},
    kMarkRed{235, 40, 40, 255};

class ItemMarks : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    loadSheets({{"V/MyInfo/MP_IcoNew", 20, 12, {kMarkBadge}}});
    std::filesystem::create_directories(settingsDir());
    sessionPath = (settingsDir() / "session.txt").string();
    myInfo = MyInfo();
    newTags.clear();
    newTagsUser.clear();
    newTagsOk = false;
    ownedCountsVersion = -1;
    loggedIn = true;
    myName = "an";
    PROF = json::object();
    consNames = json::object();
    in = InputSnapshot();
  }
  void TearDown() override {
    newTags.clear();
    newTagsUser.clear();
    newTagsOk = false;
    FigureTest::TearDown();
  }
  // The bag arrives and the tag file is read for "an" (all owned seen).
  static void bagArrives(const json& items) { inventoryReply({{"ok", true}, {"items", items}}); }
  std::string tagFile() const { return zt::readText(settingsDir() / "newtag_616e.txt"); }
  // The left edge and width of each tab of a bar, as the bar lays them out.
  static std::vector<std::pair<int, int>> tabSpans(const std::vector<std::pair<std::string, std::string>>& tabs) {
    std::vector<int> natural;
    int total = 0;
    for (const auto& t : tabs) total += natural.emplace_back(gfx.textW(t.second, 12, true) + 12);
    std::vector<std::pair<int, int>> out;
    int x = 424;
    for (int w : natural) {
      out.push_back({x, w * 324 / total});
      x += out.back().second;
    }
    return out;
  }
};

TEST_F(ItemMarks, ItemsGoToTheirSubTab) {
  struct Case {
    json item;
    std::string tab;
  };
  const Case cases[] = {
      {{{"id", "item:6462"}, {"cons", "x"}}, "pet"},
      {{{"id", "bag:1"}, {"bag", 2}, {"cons", "x"}}, ""},
      {{{"id", "a"}, {"cons", "dart"}, {"use", "u"}}, "deco"},
      {{{"id", "a"}, {"use", "u"}}, "prem"},
      {{{"id", "a"}, {"type", "premium"}, {"emote", "H1"}}, "prem"},
      {{{"id", "char:C01"}, {"playable", true}, {"emote", "H1"}}, ""},
      {{{"id", "a"}, {"emote", "H1"}}, "emo"},
      {{{"id", "a"}, {"slotdeco", "Slot/x"}}, "slot"},
      {{{"id", "deco:h1"}, {"playable", false}}, "char"},
  };
  for (const Case& c : cases) EXPECT_EQ(itemSubTab(c.item), c.tab) << c.item.dump();
}

TEST_F(ItemMarks, CountsAndNamesOfQuickSlotValues) {
  myInfo.items = json::array({{{"id", "a"}, {"cons", "dart"}, {"count", 3}},
                              {{"id", "b"}, {"cons", "dart"}, {"count", 4}},
                              {{"id", "c"}, {"cons", "dart"}},
                              {{"id", "dart"}, {"count", 9}}});
  PROF["emotes"] = json::array({"H1"});
  EXPECT_EQ(consumableCount("dart"), 7);
  EXPECT_EQ(consumableCount("emo:H1"), 1);
  EXPECT_EQ(consumableCount("emo:H2"), 0);
  ASSERT_GE(itemKindOf("dart"), 0);
  EXPECT_EQ(slotValueName("dart"), ITEM_NAMES[itemKindOf("dart")]);
  consNames["dart"] = "Phi tiêu bạc";
  EXPECT_EQ(slotValueName("dart"), "Phi tiêu bạc");
  EXPECT_EQ(slotValueName("khong-co"), "khong-co");
  drawSlotValueIcon("khong-co", {10, 10, 40, 40});  // draws nothing, does not fail
}

TEST_F(ItemMarks, PremiumCardsNeedPremiumUse) {
  const json card = {{"id", "p"}, {"prem", "exp50"}, {"count", 1}};
  EXPECT_FALSE(premCardUsable(card));
  PROF["premUse"] = 1;
  EXPECT_TRUE(premCardUsable(card));
  EXPECT_FALSE(premCardUsable({{"id", "p"}, {"prem", "exp50"}, {"active", 1}}));
  EXPECT_FALSE(premCardUsable({{"id", "p"}, {"prem", "exp50"}, {"count", 0}}));
}

TEST_F(ItemMarks, TagsTurnNewOnlyAfterTheFileLoadsAndWhenMoreArrive) {
  myInfo.items = json::array({{{"id", "item:1"}, {"count", 2}}});
  ++myInfo.itemsVersion;
  EXPECT_FALSE(isNewTag("item:1"));  // no tag file yet
  bagArrives(json::array({{{"id", "item:1"}, {"count", 2}}}));
  EXPECT_FALSE(isNewTag("item:1"));
  const std::string before = tagFile();
  markTagSeen("item:1");  // not new: the file stays as it was
  EXPECT_EQ(tagFile(), before);
  const int32_t gen = newTagsGen;
  markTagSeen("item:1");
  EXPECT_EQ(newTagsGen, gen);

  bagArrives(json::array({{{"id", "item:1"}, {"count", 3}}}));
  EXPECT_TRUE(isNewTag("item:1"));
  EXPECT_FALSE(isNewTag(""));
  myName = "binh";  // another player's session: the file is not his
  EXPECT_FALSE(isNewTag("item:1"));
  myName = "an";
  markTagSeen("item:1");
  EXPECT_FALSE(isNewTag("item:1"));
  EXPECT_NE(tagFile().find("item:1\t3\n"), std::string::npos);
}

TEST_F(ItemMarks, APressOnTheCellClearsTheBadgeThatFrame) {
  bagArrives(json::array());
  const json item = {{"id", "item:7"}, {"count", 1}};
  bagArrives(json::array({item}));
  const SDL_Rect cell{100, 100, 60, 60};
  clear();
  drawItemNewMark(item, cell);
  EXPECT_TRUE(is(100 + 60 - 27 + 2, 100 - 3 + 2, kMarkBadge));
  clear();
  in.x = 120, in.y = 120, in.leftPressed = true;
  drawItemNewMark(item, cell);
  EXPECT_FALSE(is(100 + 60 - 27 + 2, 100 - 3 + 2, kMarkBadge));
  EXPECT_FALSE(isNewTag("item:7"));
}

TEST_F(ItemMarks, NewEmoteDotsItsTabAndTheQuickSlotTab) {
  const std::vector<std::pair<std::string, std::string>> tabs = {
      {"prem", "Thẻ"}, {"deco", "Vật dụng"}, {"char", "Trang bị"}, {"emo", "Biểu cảm"}};
  bagArrives(json::array());
  bagArrives(json::array({{{"id", "emote:H1"}, {"emote", "H1"}}}));
  myInfo.subTab = "char";
  clear();
  drawSubTabBar(tabs, myInfo.subTab);
  const auto spans = tabSpans(tabs);
  auto dotted = [&](size_t i) { return is(spans[i].first + spans[i].second - 7, 101, kMarkRed); };
  EXPECT_FALSE(dotted(0));
  EXPECT_TRUE(dotted(1));
  EXPECT_FALSE(dotted(2));
  EXPECT_TRUE(dotted(3));
  // A bar bound to another selection shows no dots.
  std::string other = "char";
  clear();
  drawSubTabBar(tabs, other);
  EXPECT_FALSE(is(spans[3].first + spans[3].second - 7, 101, kMarkRed));
  // Seen: the dots go with the tag map's next change.
  markTagSeen("emote:H1");
  clear();
  drawSubTabBar(tabs, myInfo.subTab);
  EXPECT_FALSE(dotted(3));
}

// The personal info screen's six tabs: each label is too wide for its share
// of the bar at 12 and shrinks, whole, rather than be cut.
TEST_F(ItemMarks, TheInfoTabsShrinkToStayWhole) {
  const std::vector<std::pair<std::string, std::string>> tabs = {
      {"bio", "Tự bạch"}, {"couple", "Kết đôi"}, {"match", "Thi đấu"},
      {"title", "Danh hiệu"}, {"lad", "Siêu cấp"}, {"lsn", "Mùa SC"}};
  std::string sel = "bio";
  clear();
  drawSubTabBar(tabs, sel);
  for (const auto& [key, label] : tabs) EXPECT_TRUE(zt::drawnWholeAt(label, {10, 11, 12})) << label;
}

TEST_F(ItemMarks, OneTabTakesTheWholeBarAndAClickSelects) {
  std::string sel = "a";
  myInfo.bagPage = 3;
  clear();
  drawSubTabBar({{"a", "Một"}}, sel);
  EXPECT_TRUE(is(424 + 320, 106, kMarkOrange));
  EXPECT_TRUE(is(424 + 323, 106, kMarkBar));
  std::string pick = "x";
  in.x = 424 + 320, in.y = 100, in.click = true;
  drawSubTabBar({{"a", "Một"}}, pick);
  EXPECT_EQ(pick, "a");
  EXPECT_EQ(myInfo.bagPage, 0);
}

TEST_F(ItemMarks, ShopSearchLeavesTheScreenForTheItemTab) {
  scene = Scene::Lobby;
  openPanel(Panel::MyInfo);
  openDialog(Dialog::RoomCreate);
  // From the adventure channel the shop would open on its adventure items.
  rpgChannel = true;
  SHOPS = ShopState();
  netRequestLog.clear();
  openShopSearch("Vé nâng cấp");
  EXPECT_EQ(panel, Panel::None);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(scene, Scene::Shop);
  EXPECT_FALSE(shopRpgMode);
  EXPECT_EQ(SHOPS.tab, "special");
  EXPECT_EQ(SHOPS.cat, "use");
  EXPECT_EQ(SHOPS.search, "Vé nâng cấp");
  EXPECT_EQ(SHOPS.searchField.text, "Vé nâng cấp");
  EXPECT_FALSE(netRequestLog.empty());
  pendingCalls.clear();
  SHOPS = ShopState();
  scene = Scene::Login;
  rpgChannel = false;
}

}  // namespace

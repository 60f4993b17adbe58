// The chips, the search box, the character strip, the empty-list texts and
// the adventure shop's locally cut pages of the shop's list area.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "ui/ui.h"
#include "shop_scene_fixture.h"

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// n chips whose labels are `w12` wide at size 12 and `w11` at size 11.
ChipLayout layoutOfEven(int n, int w12, int w11, bool slot) {
  // The rows are all alike because only their count and the measured width matter here. The
  // measuring function answers `w11` for any size other than 12, so a layout that falls to size 10
  // still sees the size 11 width.
  const Rows rows(static_cast<size_t>(n), {"k", "label"});
  return chipLayoutOf(rows, slot, [&](const std::string&, int size) { return size == 12 ? w12 : w11; });
}

// Each limit is checked on both sides. One label of 360 gives S = 16 + 360 + 18 = 394 and keeps
// the roomy layout; 361 gives 395 and turns compact. With `slot` the last roomy sum is 492. A
// compact row then has a limit of its own: S2 = 16 + 470 + 10 = 496 stays at size 11, while 497
// drops to size 10 with margin 6. Zero chips give S = 16 and stay roomy.
TEST(ShopChipRow, CompactsAtItsThresholds) {
  struct Case {
    int n, w12, w11;
    bool slot;
    bool compact;
    int size, margin, gap, textY;
  };
  // S = 16 + n (w12 + 18); S2 = 16 + n (w11 + 10).
  const Case cases[] = {
      {1, 360, 0, false, false, 12, 14, 4, 83},  // S 394
      {1, 361, 0, false, true, 11, 8, 2, 84},    // S 395
      {1, 458, 0, true, false, 12, 14, 4, 83},   // S 492 on "slot"
      {1, 459, 470, true, true, 11, 8, 2, 84},   // S 493, S2 496
      {1, 459, 471, true, true, 10, 6, 2, 84},   // S2 497
      {0, 0, 0, false, false, 12, 14, 4, 83},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w12) + (c.slot ? " slot" : ""));
    const ChipLayout l = layoutOfEven(c.n, c.w12, c.w11, c.slot);
    EXPECT_EQ(l.compact, c.compact);
    EXPECT_EQ(l.size, c.size);
    EXPECT_EQ(l.margin, c.margin);
    EXPECT_EQ(l.gap, c.gap);
    EXPECT_EQ(l.textY, c.textY);
  }
}

// The box starts 6 after the chips' end but never left of 360, and its right edge stays at 502
// while there is room: end 355 gives x 361 and width 141. The width does not fall below 90, so end
// 420 gives x 426 and a right edge of 516. The long placeholder needs a width of 130; at 129 the
// short one takes over.
TEST(ShopSearchBox, PlaceAndPlaceholderFollowTheChips) {
  struct Case {
    int end;
    SDL_Rect box;
    const char* placeholder;
  };
  const Case cases[] = {
      {16, {360, 80, 142, 22}, "Tìm tên món… (Enter)"},  {354, {360, 80, 142, 22}, "Tìm tên món… (Enter)"},
      {355, {361, 80, 141, 22}, "Tìm tên món… (Enter)"}, {366, {372, 80, 130, 22}, "Tìm tên món… (Enter)"},
      {367, {373, 80, 129, 22}, "Tìm món…"},             {420, {426, 80, 90, 22}, "Tìm món…"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    const SDL_Rect r = searchBoxRect(c.end);
    EXPECT_EQ(r.x, c.box.x);
    EXPECT_EQ(r.y, c.box.y);
    EXPECT_EQ(r.w, c.box.w);
    EXPECT_EQ(r.h, c.box.h);
    EXPECT_STREQ(searchPlaceholder(c.end), c.placeholder);
  }
}

class ShopBrowse : public zt::ShopSceneTest {
 protected:
  void SetUp() override {
    ShopSceneTest::SetUp();
    loadSheets({{"V/Shop/S_BtSearch", 40, 22, zt::ramp(4)}});
  }
  // Enter in the focused search box holding `text`.
  static void enterSearch(const std::string& text) {
    // The text goes straight into the field, with no key events, so the applied `SHOPS.search`
    // changes only when the box handles Enter.
    SHOPS.searchField.text = text;
    setFocus(&SHOPS.searchField);
    in = InputSnapshot();
    in.enter = true;
    // 16 is the end of a row with no chips, which puts the box at its leftmost place, x 360.
    shopSearchBox(16);
  }
};

// A search from the featured page covers the whole shop with no chip lit;
// the shop opened again shows the featured page under its own chip, as the
// list it shows is.
TEST_F(ShopBrowse, ASearchFromTheFeaturedPageCoversTheWholeShop) {
  SHOPS.tab = "special";
  SHOPS.cat = "special";
  // A page other than 0 makes the reset visible, both in `SHOPS.page` and in the request's offset.
  SHOPS.page = 2;
  enterSearch("Sao");
  EXPECT_EQ(SHOPS.search, "Sao");
  EXPECT_EQ(SHOPS.page, 0);
  ASSERT_EQ(urls().size(), 1u);
  EXPECT_EQ(urls()[0], "/api/shop?type=&offset=0&limit=10&q=Sao");
  // No chip is active while a search is applied.
  gfx.textCache.clear();
  in = InputSnapshot();
  // White is the lit chip's text and the blue its unlit text. Checking for both shows that the
  // chip was drawn and not lit, rather than missing. The text cache is emptied before the call so
  // that only this frame's text counts.
  shopChips();
  EXPECT_FALSE(drew("Chính", 12, kWhite, true));
  EXPECT_TRUE(drew("Chính", 12, {0, 100, 157, 255}, true));

  // Emptying the log makes `urls()[0]` the first request of the reopened shop, and clearing
  // `shopBusy` keeps the earlier search from counting as still under way.
  netRequestLog.clear();
  shopBusy = false;
  scene = Scene::Lobby;
  openShop();
  EXPECT_EQ(SHOPS.tab, "special");
  EXPECT_EQ(SHOPS.cat, "special");
  EXPECT_EQ(SHOPS.search, "");
  ASSERT_FALSE(urls().empty());
  EXPECT_EQ(urls()[0], "/api/shop?type=featured") << "the whole shop under the featured tab";
  gfx.textCache.clear();
  in = InputSnapshot();
  shopChips();
  EXPECT_TRUE(drew("Chính", 12, kWhite, true)) << "no chip lit over the list";
}

TEST_F(ShopBrowse, EnterOnAnEmptyBoxShowsThePlainCategory) {
  SHOPS.tab = "character";
  SHOPS.cat = "pet";
  // An applied word must be there beforehand, or an Enter that did nothing would pass as well.
  SHOPS.search = "Sao";
  enterSearch("");
  EXPECT_TRUE(SHOPS.search.empty());
  EXPECT_EQ(SHOPS.cat, "pet");
  ASSERT_EQ(urls().size(), 1u);
  EXPECT_EQ(urls()[0], "/api/shop?type=pet&offset=0&limit=10");
  // From the featured page the empty search keeps the featured page.
  SHOPS.cat = "special";
  netRequestLog.clear();
  shopBusy = false;
  enterSearch("");
  EXPECT_EQ(SHOPS.cat, "special");
  EXPECT_EQ(urls().at(0), "/api/shop?type=featured");
}

// The same click has two outcomes, chosen by the box's text: empty, it only takes the focus and
// sends nothing; filled, it applies the text and sends one request.
TEST_F(ShopBrowse, TheSearchButtonFocusesAnEmptyBoxAndSearchesAFullOne) {
  SHOPS.cat = "deco";
  in = mouseAt(480, 55, true);
  shopSearchBox(16);
  EXPECT_EQ(focusField, &SHOPS.searchField);
  EXPECT_TRUE(urls().empty());
  SHOPS.searchField.text = "mũ";
  in = mouseAt(480, 55, true);
  shopSearchBox(16);
  EXPECT_EQ(SHOPS.search, "mũ");
  EXPECT_EQ(urls().size(), 1u);
}

TEST_F(ShopBrowse, AChipClickClearsTheSearchAndReloads) {
  SHOPS.tab = "character";
  SHOPS.cat = "pet";
  // The applied word and the typed text are separate fields. A chip click has to empty both, or
  // the box would show a word that no longer filters the list.
  SHOPS.search = SHOPS.searchField.text = "Sao";
  SHOPS.page = 4;
  in = mouseAt(20, 90, true);  // the first chip, "Biểu cảm"
  shopChips();
  EXPECT_EQ(SHOPS.cat, "emote");
  EXPECT_TRUE(SHOPS.search.empty());
  EXPECT_TRUE(SHOPS.searchField.text.empty());
  EXPECT_EQ(SHOPS.page, 0);
  EXPECT_EQ(urls().size(), 1u);
}

// A player searches, leaves the shop and comes back: the box and the list
// both start unfiltered, so no old word stands over a list it did not pick.
TEST_F(ShopBrowse, ComingBackToTheShopEmptiesTheSearchAndItsBox) {
  // With a channel joined, Escape leaves the shop for the lobby, the scene asserted below.
  channel = {{"id", "1"}};
  SHOPS.tab = "character";
  SHOPS.cat = "pet";
  enterSearch("Sao");
  ASSERT_EQ(SHOPS.search, "Sao");
  // Escape in a focused box only drops the focus, so the focus is removed first to let this one
  // Escape leave the shop.
  setFocus(nullptr);
  in = InputSnapshot();
  in.escape = true;
  shopEscape();
  ASSERT_EQ(scene, Scene::Lobby);
  netRequestLog.clear();
  shopBusy = false;
  openShop();
  EXPECT_EQ(scene, Scene::Shop);
  EXPECT_TRUE(SHOPS.search.empty());
  EXPECT_TRUE(SHOPS.searchField.text.empty());
  ASSERT_FALSE(urls().empty());
  EXPECT_EQ(urls()[0].find("q="), std::string::npos) << urls()[0];
  // `channel` is a global, so it is put back to null for the tests that follow.
  channel = nullptr;
}

TEST_F(ShopBrowse, TheCharacterArrowsWrapAndJumpToTheEnds) {
  struct Case {
    const char* from;
    int arrowX;
    const char* to;
  };
  // The arrow at 130 steps back and the one at 375 forward. The row runs from C02 to C26 but not
  // in number order, since C08 follows C17. A character outside the row, such as C99, goes to the
  // last one with the back arrow and to the first with the forward arrow.
  const Case cases[] = {{"C02", 130, "C26"}, {"C26", 375, "C02"}, {"C17", 375, "C08"},
                        {"C99", 130, "C26"}, {"C99", 375, "C02"}};
  SHOPS.tab = "other";
  SHOPS.cat = "av:ahat";
  charCatalogLoaded = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + (c.arrowX < 200 ? " <" : " >"));
    SHOPS.avChar = c.from;
    // The preview and page belong to the character being left, so both are set here to show that
    // the step clears them.
    SHOPS.preview = {{"id", "av:x"}};
    SHOPS.page = 3;
    netRequestLog.clear();
    shopBusy = false;
    in = mouseAt(c.arrowX, 112, true);
    shopListArea();
    EXPECT_EQ(SHOPS.avChar, c.to);
    EXPECT_EQ(SHOPS.pickChar, c.to);
    EXPECT_EQ(SHOPS.page, 0);
    EXPECT_TRUE(SHOPS.preview.is_null());
    ASSERT_FALSE(urls().empty());
    EXPECT_NE(urls().back().find(std::string("&char=") + c.to), std::string::npos) << urls().back();
  }
}

TEST_F(ShopBrowse, EmptyListsSayWhy) {
  const Color msg{234, 252, 255, 255};
  struct Case {
    const char* cat;
    const char* search;
    const char* avChar;
    std::string text;
  };
  // An applied search decides the text first. Without one, the same empty `av:ahat` list gives C77
  // the hint about the arrows and C06 the general text.
  const Case cases[] = {
      {"pet", "zzz", "", "Không tìm thấy món nào."},
      {"av:ahat", "", "C77", "C77 chưa có đồ riêng — bấm < > để xem nhân vật khác."},
      {"av:ahat", "", "C06", "Chưa có món nào trong mục này."},
      {"pet", "", "", "Chưa có món nào trong mục này."},
  };
  charCatalogLoaded = true;  // names come from the catalogue, none asked here
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    gfx.textCache.clear();
    SHOPS.cat = c.cat;
    SHOPS.search = c.search;
    SHOPS.avChar = c.avChar;
    // An empty list counts as an answer only with `loading` off, so the two are set together.
    SHOPS.items = json::array();
    SHOPS.loading = false;
    in = InputSnapshot();
    shopListArea();
    EXPECT_TRUE(drew(c.text, 13, msg, true));
  }
  // While the answer is on its way only the loading text shows.
  gfx.textCache.clear();
  SHOPS.loading = true;
  shopListArea();
  EXPECT_FALSE(drew("Chưa có món nào trong mục này.", 13, msg, true));
  EXPECT_TRUE(drew("Đang tải…", 11, {255, 225, 138, 255}, true));
}

}  // namespace

namespace {

class ShopAdventureList : public zt::ShopSceneTest {};

TEST_F(ShopAdventureList, TheCatalogueIsAskedAgainOnlyAfter4001Ms) {
  shopRpgMode = true;
  SHOPS.tab = "special";
  SHOPS.cat = "use";
  struct Case {
    uint32_t since;
    bool ready, busy, logged;
    bool asks;
  };
  // The first two cases differ only in age, 4000 against 4001 ms. The other three are old enough
  // at 9000 ms, and each has a single reason not to ask: catalogue ready, request busy, or logged
  // out.
  const Case cases[] = {{4000, false, false, true, false}, {4001, false, false, true, true},
                        {9000, true, false, true, false},  {9000, false, true, true, false},
                        {9000, false, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.since) + (c.ready ? " ready" : "") + (c.busy ? " busy" : "") +
                 (c.logged ? "" : " logged out"));
    // The ages are counted back from a clock of 100000, so 4001 becomes a stamp of 95999.
    const uint32_t asked = 100000 - c.since;
    rpgCatAskedAt = asked;
    rpgCatReady = c.ready;
    rqState.busy = c.busy;
    loggedIn = c.logged;
    in = InputSnapshot();
    shopListArea();
    // Asking renews the stamp, so a changed `rpgCatAskedAt` stands for a request sent.
    EXPECT_EQ(rpgCatAskedAt != asked, c.asks);
    EXPECT_TRUE(SHOPS.loading) << "the list waits for the catalogue and the whole use list";
  }
  rqState.busy = false;
}

TEST_F(ShopAdventureList, ThePageIsCutFromTheSaleItemsAndTheUseList) {
  shopRpgMode = rpgCatReady = rpgUseDone = true;
  SHOPS.cat = "use";
  rqState.cat = {{"items", {{"7", {{"sell", true}, {"gold", 50}}}, {"3", {{"sell", true}, {"gold", 20}}}}}};
  rpgUseList = json::array();
  for (int i = 0; i < 25; ++i) rpgUseList.push_back({{"id", "item:u" + std::to_string(i)}});
  struct Case {
    int page, clamped;
    std::vector<std::string> ids;  // first and last of the page
  };
  // The 2 sale items come before the 25 use items, 27 in all, cut into pages of ten. Page 0 holds
  // both sale items and u0 to u7, page 1 u8 to u17, and page 2 the remaining seven, u18 to u24.
  // Page 9 is past the end and is pulled back to 2.
  const Case cases[] = {{0, 0, {"rpg:3", "item:u7"}}, {2, 2, {"item:u18", "item:u24"}}, {9, 2, {"item:u18", "item:u24"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    SHOPS.page = c.page;
    shopRpgLocalPage();
    EXPECT_EQ(SHOPS.total, 27);
    EXPECT_EQ(SHOPS.page, c.clamped);
    ASSERT_FALSE(SHOPS.items.empty());
    EXPECT_EQ(SHOPS.items.front()["id"], c.ids[0]);
    EXPECT_EQ(SHOPS.items.back()["id"], c.ids[1]);
    EXPECT_FALSE(SHOPS.loading);
  }
}

}  // namespace

// The item grid: which way a cell's tooltip opens, the buy button's share
// of a cell, the kind line under the name, the prices, and the preview of
// an item just taken off.
#include <gtest/gtest.h>

#include "ui/ui.h"
#include "shop_scene_fixture.h"

namespace {

class ShopGrid : public zt::ShopSceneTest {
 protected:
  void SetUp() override {
    ShopSceneTest::SetUp();
    loadSheets({{"V/Shop/S_BtBuy", 40, 21, zt::ramp(4)}});
    charCatalogLoaded = true;
    charCatalog = {{"char:C06", "Mèo Lửa"}};
  }
  static json hat(int n) {
    return {{"id", "deco:h" + std::to_string(n)}, {"deco", "h" + std::to_string(n)}, {"type", "dhead"},
            {"name", "Mũ số " + std::to_string(n)}, {"price", 1200}};
  }
  // One grid frame and the preview step after it, with the mouse at (x, y).
  static void gridFrame(int x, int y, bool click = false) {
    in = mouseAt(x, y, click);
    shopGrid();
    shopPreviewStep();
  }
};

TEST_F(ShopGrid, TooltipsOpenDownOnTheFirstRowAndUpOnTheLast) {
  struct Case {
    int items, entry, rowPos;
  };
  const Case cases[] = {{3, 0, 0}, {3, 1, 0}, {3, 2, 2}, {5, 2, 1}, {5, 4, 2}, {10, 6, 1}, {10, 9, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.items) + " items, entry " + std::to_string(c.entry));
    SHOPS.items = json::array();
    for (int i = 0; i < c.items; ++i) SHOPS.items.push_back(hat(i));
    in = mouseAt(33 + 228 * (c.entry % 2) + 40, 128 + 80 * (c.entry / 2) + 20);
    shopGrid();
    ASSERT_TRUE(shopHover.item.is_object());
    EXPECT_EQ(shopHover.item["id"], hat(c.entry)["id"]);
    EXPECT_EQ(shopHover.rowPos, c.rowPos);
    shopHover.item = nullptr;
  }
}

TEST_F(ShopGrid, AnUpwardTooltipEndsAboveTheCellsLowerThird) {
  SHOPS.items = {hat(0), hat(1), hat(2)};
  in = mouseAt(33 + 40, 208 + 20);  // entry 2, the last row
  shopGrid();
  clear();
  shopItemTooltip();
  // The box's right part (the cell's highlight is left of it): its lower
  // outline lies at Y + 2h/3 - 1 = 257, its fill above it.
  const int bx = 33 + 2 * 214 / 3;
  const auto red = [this](int x, int y) { return (pixel(x, y) >> 16) & 255; };
  EXPECT_GT(red(bx + 100, 257), 220u);
  EXPECT_LT(red(bx + 100, 256), 40u);
  EXPECT_LT(red(bx + 100, 258), 40u);
  EXPECT_TRUE(shopHover.item.is_null()) << "the tooltip empties the record";
}

// A hover card over an item named and described at 1 MB each measures no
// more than its two name lines and seven text lines show.
TEST_F(ShopGrid, AHoverCardOf1MbCostsWhatItShows) {
  std::string words;
  while (words.size() < 1000000) words += "Mũ rơm đỏ ";
  json item = hat(0);
  item["name"] = words;
  item["desc"] = words;
  SHOPS.items = {item};
  for (int frame = 0; frame < 2; ++frame) {
    in = mouseAt(33 + 40, 128 + 20);
    shopGrid();
    const uint64_t before = gfx.measuredBytes;
    shopItemTooltip();
    EXPECT_LT(gfx.measuredBytes - before, 64000u);
  }
  EXPECT_FALSE(zt::cachedTexts(13, {255, 222, 90, 255}, true).empty());
}

TEST_F(ShopGrid, TheBuyButtonTakesTheClickAndShowsNoTooltip) {
  SHOPS.items = {hat(0)};
  // The button box of cell 0 is (184, 180, 64, 21).
  gridFrame(220, 188, true);
  EXPECT_TRUE(shopHover.item.is_null());
  EXPECT_EQ(SHOPS.preview, hat(0)) << "still previewed";
  EXPECT_TRUE(SHOPS.tried.empty()) << "not tried on";
  EXPECT_TRUE(SHOPS.sel.is_null());
  EXPECT_EQ(giftPending, hat(0)) << "the purchase dialog opens";
  // Elsewhere in the cell a click tries the item on.
  giftPending = nullptr;
  gridFrame(100, 150, true);
  EXPECT_EQ(SHOPS.tried.size(), 1u);
  EXPECT_EQ(SHOPS.sel, hat(0));
  EXPECT_TRUE(giftPending.is_null());
}

TEST_F(ShopGrid, AnItemTakenOffPreviewsNothingUntilTheMouseMovesOn) {
  SHOPS.items = {hat(0), hat(1)};
  gridFrame(100, 150, true);  // on
  EXPECT_EQ(SHOPS.preview, hat(0));
  gridFrame(100, 150, true);  // off again
  EXPECT_TRUE(SHOPS.preview.is_null());
  gridFrame(100, 150);
  EXPECT_TRUE(SHOPS.preview.is_null()) << "still over the item just taken off";
  gridFrame(330, 150);
  EXPECT_EQ(SHOPS.preview, hat(1));
  gridFrame(100, 150);
  EXPECT_EQ(SHOPS.preview, hat(0));
  gridFrame(10, 10);
  EXPECT_TRUE(SHOPS.preview.is_null()) << "nothing selected to fall back on";
}

TEST_F(ShopGrid, TheKindLineSaysWhatTheItemIs) {
  const Color plain{159, 196, 240, 255};
  struct Case {
    json item;
    std::string line;
    bool ownBlast;
  };
  const Case cases[] = {
      {{{"id", "av:C06_1"}, {"av", "C06_1"}, {"avslot", "ahat"}, {"char", "C06"}}, "Mũ · Mèo Lửa", false},
      {{{"id", "av:C06_2"}, {"av", "C06_2"}, {"avslot", "amask"}, {"char", "C06"}}, "amask · Mèo Lửa", false},
      {{{"id", "slot:n1"}, {"slotdeco", "n1"}, {"slot", "sname"}, {"lgmin", 3}}, "Viền tên · từ Siêu cấp 3", false},
      {{{"id", "slot:b2"}, {"slotdeco", "b2"}, {"slot", "sbg"}}, "Nền ô · phòng chờ", false},
      {{{"id", "rpg:7"}, {"rpgsn", 7}, {"sub", "Hồi máu"}}, "Hồi máu", false},
      {{{"id", "blur:1"}, {"blur", "b1"}}, "Vệt chạy · khi chạy nhanh", false},
      {{{"id", "bomb:skin1"}, {"bomb", "s1"}, {"bfx", 1}, {"type", "dbomb"}}, "* Hiệu ứng nổ riêng", true},
      {{{"id", "deco:h1"}, {"deco", "h1"}, {"type", "dhead"}}, "Mũ & tóc · mặc trong trận", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    gfx.textCache.clear();
    SHOPS.items = {c.item};
    in = InputSnapshot();
    shopGrid();
    EXPECT_TRUE(c.ownBlast ? drew(c.line, 10, {255, 190, 90, 255}, true) : drew(c.line, 10, plain, false));
  }
}

TEST_F(ShopGrid, PricesShowBothCurrenciesOrOneLargerLine) {
  const Color gold{255, 225, 138, 255}, xu{140, 220, 255, 255};
  json item = hat(0);
  item["price"] = 1500;
  item["xprice"] = 30;
  SHOPS.items = {item};
  shopGrid();
  EXPECT_TRUE(drew("1.500 vàng", 10, gold, true));
  EXPECT_TRUE(drew("30 Xu", 10, xu, true));
  gfx.textCache.clear();
  item["xuonly"] = 1;
  SHOPS.items = {item};
  shopGrid();
  EXPECT_TRUE(drew("30 Xu", 11, xu, true));
  EXPECT_FALSE(drew("1.500 vàng", 10, gold, true));
  gfx.textCache.clear();
  SHOPS.items = {{{"id", "deco:x"}, {"deco", "x"}}};
  shopGrid();
  EXPECT_TRUE(drew("0 vàng", 11, gold, true)) << "no price reads as a gold price of 0";
}

}  // namespace

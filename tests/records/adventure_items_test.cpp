// The adventure item tooltip lines: owned pieces with their grade, bonuses
// and strengthening, catalogue items by category, the price line, the
// bonus number format, and the lookups of counts and categories.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "records/records.h"
#include "support/fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Checks the tooltip lines that rpgItemInfoText builds, and the number, count and category helpers
// beside it. SetUp puts a four-item catalogue into rqState.cat, keyed by the id as a string, while
// the calls pass the id as a number together with an owned entry or null. Several tests edit a
// catalogue row in place and ask again, so their edits add up and the order of the steps matters.
class AdventureItems : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    rqState.cat = {{"items",
                    {{"301000", {{"name", "Mũ Lá"}, {"lv", 10}, {"cat", "equip"}}},
                     {"300003", {{"name", "Bình Nước"}, {"cat", "field"}, {"fx", "hp"}, {"v", 30}, {"lim", 3}}},
                     {"302007", {{"name", "Ngọc Biếc"}, {"cat", "mat"}, {"grade", 2}, {"color", 1}}},
                     {"302010", {{"name", "Ngọc Sửa"}, {"cat", "retry"}, {"gold", 1500}, {"sell", true}}}}}};
  }
  // Hands out a reference into the shared catalogue, so the next lookup sees what is written
  // through it. A mistyped id would not fail here: operator[] on a mutable json object inserts the
  // missing key as null.
  static json& def(const char* id) { return rqState.cat["items"][id]; }
};

TEST_F(AdventureItems, DecimalFormat) {
  const std::pair<double, const char*> cases[] = {{12.5, "12.5"}, {3.0, "3"},     {0, "0"},       {100, "100"},
                                                  {7.126, "7.13"}, {-1.5, "-1.5"}, {0.05, "0.05"}};
  // At most two decimals, rounded, with trailing zeros and a bare point dropped: 7.126 gives 7.13
  // and 3.0 gives 3.
  for (const auto& [v, text] : cases) EXPECT_EQ(fmtDec2(v), text) << v;
}

TEST_F(AdventureItems, OwnedPieceLines) {
  const json entry = {{"g0", 14}, {"lvl", 3}, {"atk", 5}, {"def", 2.5}, {"nN", 2}, {"nS", 0}};
  EXPECT_EQ(rpgItemInfoText(301000, entry),
            (Lines{"Mũ Lá +3", "Hạng S · cần anh hùng cấp 10", "Công +5%", "Thủ +2.5", "Cường hoá: Thường 2 · Đặc biệt 0"}));
  // A zero bonus gets no line, a missing nN counts as 0, and without lv in the catalogue row the
  // hero level part goes too.
  const json full = {{"lvl", 0}, {"crit", 1.25}, {"miss", 0.5}, {"atk", 0}, {"nS", 1}};
  def("301000").erase("lv");
  EXPECT_EQ(rpgItemInfoText(301000, full), (Lines{"Mũ Lá", "Hạng -", "Chí mạng 1.25%", "Né 0.5%", "Cường hoá: Thường 0 · Đặc biệt 1"}));
  // The grades run from 10 to 14, so 9 and 15 are the nearest misses. The string "14" is no grade
  // either, and the null case leaves g0 out of the entry.
  for (const json& g0 : {json(9), json(15), json("14"), json()}) {
    json e = {{"lvl", 0}};
    if (!g0.is_null()) e["g0"] = g0;
    EXPECT_EQ(rpgItemInfoText(301000, e)[1], "Hạng -") << g0.dump();
  }
  EXPECT_EQ(rpgItemInfoText(301000, {{"g0", 10}})[1], "Hạng D");
}

TEST_F(AdventureItems, CatalogueItemByCategory) {
  EXPECT_EQ(rpgItemInfoText(300003, nullptr),
            (Lines{"Bình Nước", "Hồi +30 máu", "Tối đa 3 lần / trận", "Đặt vào ô phím 6 / 7 / 8 để mang vào trận"}));
  // A limit of 9999 drops the per-match line, and an sc array in rqState.rpg changes the slot hint
  // from keys 6 / 7 / 8 to 1–8.
  def("300003")["lim"] = 9999;
  rqState.rpg = {{"sc", json::array()}};
  EXPECT_EQ(rpgItemInfoText(300003, nullptr), (Lines{"Bình Nước", "Hồi +30 máu", "Gắn vào ô tắt (1–8) để mang vào trận"}));
  def("300003")["fx"] = "rocket";
  EXPECT_EQ(rpgItemInfoText(300003, nullptr)[1], "Vật phẩm sân");
  EXPECT_EQ(rpgItemInfoText(302007, nullptr), (Lines{"Ngọc Biếc", "Ngọc cường hoá Đặc biệt (+3~4)"}));
  // color picks the kind of gem (1 special, 0 normal) and grade its range. Grade 0 is broken
  // stone, even with color back at 1.
  def("302007")["grade"] = 5;
  def("302007")["color"] = 0;
  EXPECT_EQ(rpgItemInfoText(302007, nullptr)[1], "Ngọc cường hoá Thường (+5~7)");
  def("302007")["grade"] = 0;
  def("302007")["color"] = 1;
  EXPECT_EQ(rpgItemInfoText(302007, nullptr)[1], "Đá vỡ — ghép 5 viên thành 1 ngọc hạ cấp");
  // An id the catalogue does not know: its name line alone.
  EXPECT_EQ(rpgItemInfoText(399999, nullptr), Lines{"#399999"});
}

TEST_F(AdventureItems, PriceOnlyForABooleanSale) {
  EXPECT_EQ(rpgItemInfoText(302010, nullptr),
            (Lines{"Ngọc Sửa", "Tu sửa: đổ lại hạng lần cường hoá gần nhất", "Giá 1.500 vàng"}));
  // The owned form ends with the price too.
  EXPECT_EQ(rpgItemInfoText(302010, {{"g0", 11}}).back(), "Giá 1.500 vàng");
  // Two lines are the name and the category; a price would be the third. Neither the number 1 nor
  // the string "true" passes for the boolean.
  for (const json& sell : {json(1), json("true"), json(false)}) {
    def("302010")["sell"] = sell;
    EXPECT_EQ(rpgItemInfoText(302010, nullptr).size(), 2u) << sell.dump();
  }
  def("302010")["sell"] = true;
  // The sale flag is valid again, so the fractional price alone removes the line.
  def("302010")["gold"] = 1500.5;
  EXPECT_EQ(rpgItemInfoText(302010, nullptr).size(), 2u);
}

TEST_F(AdventureItems, CountsAndCategories) {
  // A count stored as a string reads as 0, the same as an id that is not there.
  rqState.rpg = {{"it", {{"300003", 4}, {"300000", "2"}}}};
  EXPECT_EQ(rqItemCount(300003), 4);
  EXPECT_EQ(rqItemCount(300000), 0);
  EXPECT_EQ(rqItemCount(300009), 0);
  EXPECT_EQ(rqItemCat(302007), "mat");
  EXPECT_EQ(rqItemCat(399999), "");
}

}  // namespace

// Fishing: the local player's cast from the server's messages, the texts of
// species and lengths, the gear counts and the rod and bait catalogue.
#include <gtest/gtest.h>

#include "records/records.h"
#include "net/net.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "platform/platform.h"
#include "common/common.h"
#include "support/calls.h"
#include "support/fixture.h"

namespace {

// Feeds server fishing messages straight to onFishMessage and checks what they leave in the shared
// fishing state, the profile and the toast. The text, gear count and catalogue helpers are called
// directly, and the catalogue's replies come from answerNewestCall, so no server runs. Each test
// starts at tick 100000 with 500 coins, which is what the exact times and balances below are
// counted from. Steps within a test build on each other, since the state carries over from one
// message to the next.
class Fishing : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    platform::setTestTicks(100000);
    PROF = {{"coins", 500}};
  }
  void TearDown() override {
    // The test clock is global, so it is released here or later tests would inherit the frozen
    // time.
    platform::clearTestClock();
    DataDirTest::TearDown();
  }
};

TEST_F(Fishing, LengthsReadInCentimetresThenMetres) {
  // 99 is the last length told in centimetres alone. From 100 on the metres are len / 100 and the
  // rest is unpadded: 205 gives 2 m and 5 cm, not 05.
  const std::pair<int32_t, const char*> cases[] = {
      {0, "0 cm"}, {45, "45 cm"}, {99, "99 cm"}, {100, "1 m 0 cm"}, {205, "2 m 5 cm"}, {1234, "12 m 34 cm"}};
  for (const auto& [len, text] : cases) EXPECT_EQ(fishLenText(len), text) << len;
}

TEST_F(Fishing, SpeciesNamesAndIconsFallBackForUnknownCodes) {
  struct Case {
    const char *sp, *name, *icon;
  };
  // An unknown code serves as its own name and takes the shark's icon; the empty code follows the
  // same rule, so its name is empty.
  const Case cases[] = {
      {"tue", "Cá tuế", "V/Icon/FishItem_minnow"}, {"chep", "Cá chép", "V/Icon/FishItem_carp"},
      {"luon", "Lươn", "V/Icon/FishItem_eel"},     {"map", "Cá mập", "V/Icon/FishItem_shark"},
      {"ca_vang", "ca_vang", "V/Icon/FishItem_shark"}, {"", "", "V/Icon/FishItem_shark"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fishName(c.sp), c.name) << c.sp;
    EXPECT_EQ(fishIcon(c.sp), c.icon) << c.sp;
  }
}

TEST_F(Fishing, CastBiteAndCatchMoveThePhases) {
  onFishMessage({{"t", "fish"}, {"k", "cast"}, {"cell", {4, 5}}, {"rod", 3}});
  EXPECT_TRUE(fishing.active);
  EXPECT_EQ(fishing.phase, "wait");
  EXPECT_EQ(fishing.castAt, 100000u);
  EXPECT_EQ(fishing.rod, 3);
  EXPECT_EQ(fishing.cellX, 4);
  EXPECT_EQ(fishing.cellY, 5);
  // The spent bait shows once the profile comes back.
  EXPECT_EQ(zt::requestsTo("/api/profile").size(), 1u);
  // A cast without a usable cell keeps the last one.
  for (const json& cell : {json(), json::array({9}), json::array({"a", "b"})}) {
    // The null case leaves the key out altogether; the other two send a cell that is too short or
    // holds no numbers.
    json ev = {{"t", "fish"}, {"k", "cast"}};
    if (!cell.is_null()) ev["cell"] = cell;
    onFishMessage(ev);
    EXPECT_EQ(fishing.cellX, 4) << cell.dump();
    EXPECT_EQ(fishing.cellY, 5) << cell.dump();
    // Unlike the cell, a missing rod is not carried over: it falls back to 1, although the first
    // cast set 3.
    EXPECT_EQ(fishing.rod, 1);
  }
  // The clock has stood at 100000 since SetUp, so the bite is stamped 102000.
  platform::advanceTestTicks(2000);
  onFishMessage({{"t", "fish"}, {"k", "bite"}});
  EXPECT_EQ(fishing.phase, "bite");
  EXPECT_EQ(fishing.biteAt, 102000u);
  EXPECT_TRUE(fishing.active);
  // The whole message becomes the result. Its coins are the new balance, not a gain: 500 becomes
  // 650, not 1150.
  const json caught = {{"t", "fish"}, {"k", "fish"}, {"sp", "chep"}, {"size", 45}, {"coins", 650}};
  onFishMessage(caught);
  EXPECT_FALSE(fishing.active);
  EXPECT_EQ(fishing.result, caught);
  EXPECT_EQ(PROF["coins"], 650);
  // A pocket of gold without a balance leaves the balance alone.
  onFishMessage({{"t", "fish"}, {"k", "gold"}, {"n", 80}});
  EXPECT_EQ(fishing.result["n"], 80);
  EXPECT_EQ(PROF["coins"], 650);
  // A new cast first, so that the stop has an active one to end.
  onFishMessage({{"t", "fish"}, {"k", "cast"}});
  onFishMessage({{"t", "fish"}, {"k", "stop"}});
  EXPECT_FALSE(fishing.active);
  onFishMessage({{"t", "fish"}, {"k", "wiggle"}});
  EXPECT_FALSE(fishing.active);
}

TEST_F(Fishing, AFailedCastTellsWhetherThePullCameEarly) {
  // Only "early" has its own text; another reason, or none at all, reads as a fish that got away.
  const std::pair<json, const char*> cases[] = {
      {"early", "Giật sớm quá — cá sợ chạy mất rồi!"},
      {"late", "Cá đã tuột mất! Thấy dấu ! thì bấm SPACE ngay."},
      {nullptr, "Cá đã tuột mất! Thấy dấu ! thì bấm SPACE ngay."},
  };
  for (const auto& [why, text] : cases) {
    onFishMessage({{"t", "fish"}, {"k", "cast"}, {"cell", {1, 1}}});
    // Moves the clock so that each case has its own failAt: 100010, 100020, then 100030. The first
    // toast therefore ends at 103210.
    platform::advanceTestTicks(10);
    json ev = {{"t", "fish"}, {"k", "fail"}};
    if (!why.is_null()) ev["why"] = why;
    onFishMessage(ev);
    EXPECT_FALSE(fishing.active);
    EXPECT_EQ(fishing.failAt, nowTicks());
    EXPECT_EQ(toastText, text);
    EXPECT_EQ(toastUntil, fishing.failAt + 3200);
  }
}

TEST_F(Fishing, AReleaseTellsTheGoldOnlyWhenItCarriesSome) {
  // The toast takes its gold from "got", while "coins" is the balance afterwards: 500 + 1250 =
  // 1750.
  const json box = {{"t", "fish_box"}, {"box", json::array()}, {"got", 1250}, {"n", 2}, {"coins", 1750}};
  onFishMessage(box);
  EXPECT_EQ(fishing.box, box);
  EXPECT_EQ(toastText, "Đã thả 2 con cá, nhận 1.250 vàng.");
  EXPECT_EQ(PROF["coins"], 1750);
  // Cleared so that a toast left from the first release can't pass for a new one.
  toastText.clear();
  // Without "got" this is a plain look at the basket: no toast, and its balance of 1 is not taken
  // over.
  onFishMessage({{"t", "fish_box"}, {"box", json::array()}, {"coins", 1}});
  EXPECT_TRUE(toastText.empty());
  EXPECT_EQ(PROF["coins"], 1750);
  onFishMessage({{"t", "fish_rank"}, {"month", "202511"}});
  EXPECT_EQ(fishing.rank["month"], "202511");
}

TEST_F(Fishing, GearCountsAreNumbersOfTheInventory) {
  struct Case {
    json prof;
    int32_t count;
  };
  // A fraction is cut, so 2.7 counts as 2. Text, a missing key, an inventory that is a list and a
  // null profile all count as 0.
  const Case cases[] = {
      {{{"inventory", {{"item:25", 3}}}}, 3},
      {{{"inventory", {{"item:25", 2.7}}}}, 2},
      {{{"inventory", {{"item:25", "3"}}}}, 0},
      {{{"inventory", {{"item:15", 3}}}}, 0},
      {{{"inventory", json::array({"item:25"})}}, 0},
      {json(), 0},
  };
  for (const Case& c : cases) {
    PROF = c.prof;
    EXPECT_EQ(invCount("item:25"), c.count) << c.prof.dump();
  }
}

TEST_F(Fishing, TheCatalogueKeepsRodsAndBaitsAndOutlivesAReset) {
  // The catalogue outlives fishReset, so it is emptied by hand before the size is counted.
  fishing.catalog = json::object();
  fishCatalog();
  ASSERT_EQ(zt::requestsTo("/api/shop?type=use&offset=0&limit=400").size(), 1u);
  // The items are read even though "ok" is false. Of the five entries two stay: "use" must be the
  // text "rod" or "bait", so the number 1 and the bare string are passed over.
  zt::answerNewestCall({{"ok", false},
                        {"items", json::array({{{"id", "item:25"}, {"use", "rod"}, {"name", "Cần Trúc"}},
                                               {{"id", "item:17"}, {"use", "bait"}, {"name", "Mồi Giun"}},
                                               {{"id", "item:use3"}, {"use", "misc"}},
                                               {{"id", "item:9"}, {"use", 1}},
                                               "odd"})}});
  ASSERT_EQ(fishing.catalog.size(), 2u);
  EXPECT_EQ(fishing.catalog["item:25"]["name"], "Cần Trúc");
  fishing.boxOpen = true;
  fishing.result = {{"k", "gold"}};
  fishReset();
  EXPECT_FALSE(fishing.boxOpen);
  EXPECT_TRUE(fishing.result.is_null());
  EXPECT_EQ(fishing.catalog.size(), 2u);
  // A reply without items leaves the catalogue as it stood.
  fishCatalog();
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(fishing.catalog.size(), 2u);
  // The request asks for 400 entries: a rod past them is not read.
  json many(json::array());
  // The fillers take places 0 to 399, which puts the rod at 400, the first place not read. The two
  // entries already held stay, though this reply doesn't list them.
  for (int i = 0; i < 400; ++i) many.push_back({{"id", "item:use3"}, {"use", "misc"}});
  many.push_back({{"id", "item:31"}, {"use", "rod"}});
  fishCatalog();
  zt::answerNewestCall({{"ok", true}, {"items", many}});
  EXPECT_EQ(fishing.catalog.size(), 2u);
  EXPECT_FALSE(fishing.catalog.contains("item:31"));
}

}  // namespace

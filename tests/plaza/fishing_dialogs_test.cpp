// The fishing dialogs drawn and clicked one frame at a time: the tool box's
// pages and choices, the catch notice, the ranking board and the basket.
#include <gtest/gtest.h>

#include <algorithm>

#include "fish_fixture.h"
#include "match/match.h"
#include "net/net.h"
#include "plaza/plaza.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

using zt::kFishBtnNormal;
using zt::kFishBtnOff;

class FishDialogs : public zt::FishDialogTest {
 protected:
  static std::vector<json> casts() {
    std::vector<json> out;
    for (const json& m : netSentLog)
      if (m.value("t", "") == "fish_cast" || m.value("t", "") == "fish_release" || m.value("t", "") == "fish_box")
        out.push_back(m);
    return out;
  }
  void SetUp() override {
    FishDialogTest::SetUp();
    netSentLog.clear();
  }
  // Far more fish than a basket holds, the newest a carp.
  static json longBasket() {
    json box = json::array();
    for (int i = 0; i < 20000; ++i) box.push_back({"tue", 30});
    box.push_back({"chep", 45});
    return box;
  }
  // Releases the two newest rows of the basket: each is named by its place
  // in the server's list.
  void releaseTheNewestTwo() {
    mouse(500, 130, true);
    mouse(500, 130 + 26, true);
    const std::vector<json> sent = casts();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (json{{"t", "fish_release"}, {"i", 20000}}));
    EXPECT_EQ(sent[1], (json{{"t", "fish_release"}, {"i", 19999}}));
  }
};

// Rod row: arrows at y 220, slots at x 301 + 71 i, y 202 to 275.
constexpr int kRodArrowY = 221, kRodSlotY = 240, kBaitSlotY = 358;

TEST_F(FishDialogs, FourRodsMakeTwoPagesTheSecondWithOneSlot) {
  holdGear({{"item:25", 1}, {"item:15", 1}, {"item:5", 1}, {"item:8", 1}, {"item:17", 4}});
  fishing.boxOpen = true;
  frame();
  EXPECT_EQ(canvas.pixel(272, kRodArrowY), kFishBtnOff);
  EXPECT_EQ(canvas.pixel(512, kRodArrowY), kFishBtnNormal);
  mouse(520, kRodArrowY + 5, true);
  EXPECT_EQ(fishing.rodPage, 1);
  mouse(0, 0, false);
  EXPECT_EQ(canvas.pixel(272, kRodArrowY), kFishBtnNormal);
  EXPECT_EQ(canvas.pixel(512, kRodArrowY), kFishBtnOff);
  // The second and third slots of page 1 are empty and take no choice.
  mouse(305 + 71, kRodSlotY, true);
  EXPECT_EQ(fishing.rodSel, 0);
  mouse(305, kRodSlotY, true);
  EXPECT_EQ(fishing.rodSel, 3);
  EXPECT_TRUE(clickTaken);
  // Its selection frame is drawn over the chosen slot.
  mouse(0, 0, false);
  EXPECT_EQ(canvas.pixel(298, 199), 0xFFFF00FFu);
  // A page past the last one comes back to it.
  fishing.rodPage = 7;
  frame();
  EXPECT_EQ(fishing.rodPage, 1);
}

TEST_F(FishDialogs, AChoicePastAShrunkenListBecomesItsLast) {
  holdGear({{"item:25", 1}, {"item:15", 1}, {"item:5", 1}, {"item:17", 1}, {"item:21", 2}});
  fishing.boxOpen = true;
  fishing.rodSel = 2;
  fishing.baitSel = 1;
  frame();
  EXPECT_EQ(fishing.rodSel, 2);
  holdGear({{"item:15", 1}, {"item:17", 1}});
  frame();
  EXPECT_EQ(fishing.rodSel, 0);
  EXPECT_EQ(fishing.baitSel, 0);
  EXPECT_TRUE(fishing.boxOpen);
}

TEST_F(FishDialogs, EnterCastsWithTheChosenGearAndEscapeCancels) {
  struct Case {
    bool enter, ok, escape, cancel;
    bool casts;
  };
  const Case cases[] = {
      {true, false, false, false, true},
      {false, true, false, false, true},
      {false, false, true, false, false},
      {false, false, false, true, false},
  };
  for (const Case& c : cases) {
    netSentLog.clear();
    holdGear({{"item:25", 1}, {"item:15", 1}, {"item:17", 1}, {"item:21", 5}});
    fishing.boxOpen = true;
    fishing.rodSel = 1;
    fishing.baitSel = 1;
    nextFrame();
    in.enter = c.enter;
    in.escape = c.escape;
    in.x = c.ok ? 300 : c.cancel ? 420 : 0;
    in.y = c.ok || c.cancel ? 430 : 0;
    in.click = in.leftPressed = c.ok || c.cancel;
    pass();
    EXPECT_FALSE(fishing.boxOpen);
    EXPECT_FALSE(in.enter || in.escape || in.click);
    const std::vector<json> sent = casts();
    if (c.casts) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0], (json{{"t", "fish_cast"}, {"rod", "item:15"}, {"bait", "item:21"}}));
    } else {
      EXPECT_TRUE(sent.empty());
    }
  }
}

TEST_F(FishDialogs, TheToolBoxClosesItselfWithoutARodOrABait) {
  const json kits[] = {
      {{"item:25", 1}},
      {{"item:17", 1}},
      {{"item:25", "1"}, {"item:17", 1}},
      {{"item:25", 0}, {"item:17", 3}},
  };
  for (const json& kit : kits) {
    holdGear(kit);
    fishing.boxOpen = true;
    enter();
    EXPECT_FALSE(fishing.boxOpen) << kit.dump();
    EXPECT_TRUE(casts().empty()) << kit.dump();
  }
}

TEST_F(FishDialogs, BaitsShowTheirCountsAndTheHoveredItemItsTip) {
  fishing.catalog = {{"item:17", {{"id", "item:17"}, {"name", "Mồi Giun Đất"}, {"desc", "Cá chép rất thích."}}},
                     {"item:25", {{"id", "item:25"}, {"name", "Cần Trúc Xanh"}}}};
  holdGear({{"item:25", 1}, {"item:17", 12}, {"item:21", 3}});
  fishing.boxOpen = true;
  mouse(310, kBaitSlotY, false);
  EXPECT_TRUE(drew("x12"));
  EXPECT_TRUE(drew("x3"));
  EXPECT_TRUE(drewWrapped("Mồi Giun Đất — Cá chép rất thích.", 11, Color{255, 225, 138, 255}));
  mouse(310, kRodSlotY, false);
  EXPECT_TRUE(drew("Cần Trúc Xanh"));
  // A press on a bait chooses it.
  mouse(310 + 71, kBaitSlotY, true);
  EXPECT_EQ(fishing.baitSel, 1);
}

TEST_F(FishDialogs, TheCatchNoticeTellsTheCatchAndClosesOnEnterOrEscape) {
  struct Case {
    json result;
    std::string text;
    bool enter;
  };
  const Case cases[] = {
      {{{"k", "fish"}, {"sp", "chep"}, {"size", 45}}, "Câu được Cá chép dài 45 cm!", true},
      {{{"k", "fish"}, {"sp", "ca_vang"}, {"size", 205}, {"full", true}},
       "Câu được ca_vang dài 2 m 5 cm! (Giỏ cá đầy — thả bớt cá ở bảng câu cá.)", false},
      {{{"k", "gold"}, {"n", 1500}}, "Câu lên túi vàng: +1.500 vàng!", true},
  };
  for (const Case& c : cases) {
    fishing.result = c.result;
    mouse(0, 0, false);
    EXPECT_TRUE(drewWrapped(c.text, 12, kWhite)) << c.text;
    if (c.enter)
      enter();
    else
      escape();
    EXPECT_TRUE(fishing.result.is_null()) << c.text;
  }
  // The unknown species shows the shark's icon.
  fishing.result = {{"k", "fish"}, {"sp", "ca_vang"}, {"size", 3}};
  frame();
  EXPECT_EQ(canvas.pixel(310, 272), 0xFFBEC878u);
}

TEST_F(FishDialogs, TheRankingTitleReadsTheMonthThenTheYear) {
  const std::pair<json, const char*> cases[] = {
      {"202511", "BẢNG CÂU CÁ · THÁNG 11/2025"},
      {202603, "BẢNG CÂU CÁ · THÁNG 03/2026"},
      {"2025", "BẢNG CÂU CÁ · THÁNG /2025"},
      {nullptr, "BẢNG CÂU CÁ · THÁNG /"},
  };
  for (const auto& [month, title] : cases) {
    fishing.rank = {{"t", "fish_rank"}, {"month", month}};
    frame();
    EXPECT_TRUE(drew(title)) << month.dump();
  }
}

TEST_F(FishDialogs, RankingRowsOfAnotherShapeAreLeftOutAndTheBoardStillCloses) {
  fishing.rank = {{"month", "202511"},
                  {"king", json::array({{"Lục Bình", 42}, "broken", {7, "x"}, {"Gió Bấc"}, {"Cò Trắng", 30}})},
                  {"chep", json::array({{"Hoa Sen Nhỏ", 64}})}};
  frame();
  EXPECT_TRUE(drew("42 điểm"));
  EXPECT_TRUE(drew("30 điểm"));
  EXPECT_TRUE(drew("2."));
  EXPECT_FALSE(drew("3."));
  EXPECT_TRUE(drew("Điểm: cá tuế 1 · chép 3 · lươn 6 · cá mập 15"));
  // The carp tab lists lengths.
  mouse(360, 120, true);
  EXPECT_EQ(fishing.rankTab, 2);
  mouse(0, 0, false);
  EXPECT_TRUE(drew("64 cm"));
  EXPECT_TRUE(drew("Con to nhất trong tháng"));
  // An empty tab says so.
  mouse(550, 120, true);
  mouse(0, 0, false);
  EXPECT_TRUE(drew("Tháng này chưa ai câu được."));
  // The basket is asked for; the board stays.
  mouse(300, 460, true);
  ASSERT_EQ(casts().size(), 1u);
  EXPECT_EQ(casts()[0], (json{{"t", "fish_box"}}));
  EXPECT_TRUE(fishing.rank.is_object());
  mouse(450, 460, true);
  EXPECT_TRUE(fishing.rank.is_null());
  fishing.rank = {{"month", "202511"}, {"king", "nobody"}};
  escape();
  EXPECT_TRUE(fishing.rank.is_null());
}

TEST_F(FishDialogs, APriceIsTheBaseGoldPlusOneForEachTwentyCentimetres) {
  fishing.box = {{"box", json::array({{"chep", 45}})}, {"gold", {{"chep", 30}}}, {"pts", 3}};
  frame();
  EXPECT_TRUE(drew("Thả +32"));
  EXPECT_TRUE(drew("THẢ HẾT +32 vàng"));
  EXPECT_TRUE(drew("1/100 con · điểm tháng này: 3"));
  EXPECT_TRUE(drew("Cá chép  45 cm"));
}

TEST_F(FishDialogs, PricesPastTheIntRangeAreHeldToItAndTheirSumFits) {
  // A label that begins so, whole or cut to its button.
  auto drewFrom = [](const std::string& head) {
    for (const auto& [key, tex] : gfx.textCache)
      if (key.find("|" + head) != std::string::npos) return true;
    return false;
  };
  struct Case {
    json base;
    const char *one, *all;  // the row's price and the total, as far as they show
  } cases[] = {
      {1e300, "Thả +21474", "THẢ HẾT +4.294.967.2"},
      {json(uint64_t{1} << 63), "Thả +21474", "THẢ HẾT +4.294.967.2"},
      {-1e300, "Thả +-2147", "THẢ HẾT +-4.294.967.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base.dump());
    fishing.box = {{"box", json::array({{"chep", 45}, {"chep", 45}})}, {"gold", {{"chep", c.base}}}};
    frame();
    EXPECT_TRUE(drewFrom(c.one));
    EXPECT_TRUE(drewFrom(c.all));
  }
}

TEST_F(FishDialogs, TwelveFishFitAndAThirteenthScrollsOneRow) {
  struct Case {
    int fish, wheel, first;
  };
  const Case cases[] = {{12, -5, 0}, {13, -5, 1}, {13, -1, 1}, {13, 3, 0}, {0, -2, 0}};
  for (const Case& c : cases) {
    json box = json::array();
    for (int i = 0; i < c.fish; ++i) box.push_back({"tue", 10 + i});
    fishing.box = {{"box", box}, {"gold", {{"tue", 5}}}};
    boxScroll = 0;
    wheel(400, 300, c.wheel);
    EXPECT_EQ(boxScroll, c.first) << c.fish << " " << c.wheel;
  }
  // Outside the dialog the wheel does nothing.
  json box = json::array();
  for (int i = 0; i < 13; ++i) box.push_back({"tue", 10 + i});
  fishing.box = {{"box", box}};
  boxScroll = 0;
  wheel(100, 300, -5);
  EXPECT_EQ(boxScroll, 0);
}

TEST_F(FishDialogs, ReleasesNameTheFishByItsPlaceInTheBasket) {
  // Newest first: the top row is the last fish; a bad entry keeps its place.
  fishing.box = {{"box", json::array({{"tue", 30}, 7, {"chep", 45}})}, {"gold", {{"tue", 5}, {"chep", 30}}}};
  mouse(500, 130, true);
  mouse(500, 130 + 26, true);
  mouse(300, 460, true);
  const std::vector<json> sent = casts();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], (json{{"t", "fish_release"}, {"i", 2}}));
  EXPECT_EQ(sent[1], (json{{"t", "fish_release"}, {"i", 0}}));
  EXPECT_EQ(sent[2], (json{{"t", "fish_release"}, {"i", nullptr}}));
  EXPECT_TRUE(drew("THẢ HẾT +38 vàng"));
  // An empty basket says so and has nothing to release.
  netSentLog.clear();
  fishing.box = {{"box", json::array()}};
  mouse(300, 460, true);
  EXPECT_TRUE(casts().empty());
  EXPECT_TRUE(drew("Giỏ trống. Ra ao bấm SPACE để câu nhé!"));
  mouse(480, 465, true);
  EXPECT_TRUE(fishing.box.is_null());
}

TEST_F(FishDialogs, AVeryLongBasketIsReadFromItsNewestEndWithTheServersPlaces) {
  // Far more fish than a basket holds: the rows shown are still the newest,
  // and a release still names a fish by its place in the server's list.
  fishing.box = {{"box", longBasket()}, {"gold", {{"tue", 5}, {"chep", 30}}}};
  ASSERT_NO_FATAL_FAILURE(releaseTheNewestTwo());
  EXPECT_TRUE(drew("Cá chép  45 cm"));
}

TEST_F(FishDialogs, AVeryLongBasketEventIsHeldToItsNewestFishWithTheServersPlaces) {
  // The event itself is kept with its newest fish only; the rows, the
  // releases and the other members still read as the server sent them.
  onFishMessage({{"t", "fish_box"}, {"box", longBasket()}, {"gold", {{"tue", 5}, {"chep", 30}}}, {"pts", 27}});
  ASSERT_EQ(jsonnum::at(fishing.box, "box").size(), kBasketMaxFish);
  EXPECT_EQ(fishing.box["box"].back(), (json{"chep", 45}));
  EXPECT_EQ(fishing.box["pts"], 27);
  ASSERT_NO_FATAL_FAILURE(releaseTheNewestTwo());

  // A short basket that follows is kept whole, its places from the start.
  onFishMessage({{"t", "fish_box"}, {"box", json::array({{"tue", 30}, {"map", 900}})}, {"gold", {{"tue", 5}}}});
  EXPECT_EQ(fishing.boxFrom, 0u);
  mouse(500, 130 + 26, true);
  EXPECT_EQ(casts().back(), (json{{"t", "fish_release"}, {"i", 0}}));
}

TEST_F(FishDialogs, RodLevelsOutsideOneToEightDrawTheNearestSheet) {
  Pl p;
  p.drawX = 400;
  p.drawY = 300;
  // Facing down: frame 3, colour (20 L, 30, 200). The rod stands on a
  // point 16.8 px below the player's drawn position: its 10 px rise from 316.8.
  const std::pair<int32_t, uint32_t> cases[] = {{0, 0xFF141EC8u}, {1, 0xFF141EC8u}, {12, 0xFFA01EC8u}};
  for (const auto& [rod, colour] : cases) {
    canvas.clear();
    const uint32_t empty = canvas.pixel(400, 300);
    drawFishingRod(p, rod, 2, 2, "wait", false, 0, 0);
    EXPECT_EQ(canvas.pixel(400, 312), colour) << rod;
    EXPECT_EQ(canvas.pixel(400, 300), empty) << rod;
  }
  // Pulling shows frame 4.
  canvas.clear();
  drawFishingRod(p, 8, 2, 2, "pull", false, 0, 0);
  EXPECT_EQ(canvas.pixel(400, 312), 0xFFA028C8u);
}

TEST_F(FishDialogs, TheDialogOnTopTakesTheInput) {
  // The basket's buttons lie over the board's: each click is the basket's.
  fishing.rank = {{"month", "202511"}, {"king", json::array()}};
  fishing.box = {{"box", json::array({{"tue", 30}})}, {"gold", {{"tue", 5}}}};
  mouse(300, 460, true);
  ASSERT_EQ(casts().size(), 1u);
  EXPECT_EQ(casts()[0], (json{{"t", "fish_release"}, {"i", nullptr}}));
  mouse(480, 465, true);
  EXPECT_TRUE(fishing.box.is_null());
  EXPECT_TRUE(fishing.rank.is_object());
  // A catch landing while the tool box is open is closed first.
  holdGear({{"item:25", 1}, {"item:17", 1}});
  fishing.boxOpen = true;
  fishing.rank = nullptr;
  fishing.result = {{"k", "gold"}, {"n", 5}};
  escape();
  EXPECT_TRUE(fishing.result.is_null());
  EXPECT_TRUE(fishing.boxOpen);
  escape();
  EXPECT_FALSE(fishing.boxOpen);
}

}  // namespace

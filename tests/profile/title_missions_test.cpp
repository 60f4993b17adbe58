// The titles page's missions view: loading text, pages and their number
// slots, stars, percentages, the clipped gauge, stamps and the claim.
#include <gtest/gtest.h>

#include "support/calls.h"
#include "support/fixture.h"
#include "title_view_fixture.h"

namespace {

constexpr int kViewX = zt::kTitlePageX, kViewY = zt::kTitlePageY;
// Two sets of eleven frames: 0 to 10 for another page's number, 11 to 21 for the current page's,
// as slotNumber reads them back.
const std::vector<SDL_Color> kDigitColours = zt::ramp(22);
// The canvas is cleared to black before a frame, so kNoInk at a point means nothing was drawn
// there.
constexpr SDL_Color kGaugeInk{250, 120, 30, 255}, kNoInk{0, 0, 0, 255};

// Numbering starts at 0, so the fifth mission is "Danh 4". The records have no tier, progress or
// done flag.
json achOf(int n) {
  json ach = json::array();
  for (int i = 0; i < n; ++i) ach.push_back({{"id", "m" + std::to_string(i)}, {"title", "Danh " + std::to_string(i)}});
  return ach;
}

class TitleMissions : public zt::TitleViewTest {
 protected:
  void SetUp() override {
    TitleViewTest::SetUp();
    // Each sheet's colour list gives its frames in order. Several sheets share the colours of
    // ramp(4), so a probe must also rely on the position to tell buttons apart.
    start({{"V/MyInfo/MP_BtScrLeft", 20, 20, zt::ramp(4)},
           {"V/MyInfo/MP_BtScrRight", 20, 20, zt::ramp(4)},
           {"V/MyInfo/MP_MyTitle_Admin", 40, 20, zt::ramp(4)},
           {"V/MyInfo/MP_BtTitleScrNumBack", 44, 18, zt::ramp(4)},
           {"V/Etc/PageNum", 8, 8, kDigitColours},
           {"V/Etc/ExpImg", 8, 8, zt::ramp(11)},
           {"V/MyInfo/MP_MyTitle_Star", 8, 8, zt::ramp(2)},
           {"V/MyInfo/MP_MyTitle_Stamp", 8, 8, zt::ramp(3)},
           {"V/MyInfo/MP_MyTitle_gauge", 64, 15, {kGaugeInk}}});
    // Must come after start(), which resets TT and would switch back to the titles view.
    TT.missionView = true;
  }
  // The page number slot j shows digits (tens, units) as the current page
  // or as another one; nothing when no slot is drawn there.
  int slotNumber(int j) {
    // Slots are 46 pixels apart; the tens digit is probed at 10 and the units digit at 22 from the
    // slot's left edge, one pixel inside the digit.
    const int sx = kViewX + 96 + 46 * j;
    for (int v = 0; v < 22; ++v)
      if (is(sx + 10 + 1, kViewY + 355 + 1, kDigitColours[static_cast<size_t>(v)])) {
        // Page 1 as the current page has tens frame 11 and units frame 12: (11 % 11) * 10 + 12 %
        // 11 + 100 = 101. Only the tens frame decides whether 100 is added.
        for (int u = 0; u < 22; ++u)
          if (is(sx + 22 + 1, kViewY + 355 + 1, kDigitColours[static_cast<size_t>(u)]))
            return (v % 11) * 10 + u % 11 + (v >= 11 ? 100 : 0);
      }
    // Reached when either digit matches no frame.
    return -1;
  }
  // Frame 2 of an arrow's four is the disabled look; dx is 53 for the left arrow and 246 for the
  // right one.
  bool arrowOff(int dx) { return is(kViewX + dx + 2, kViewY + 352, zt::ramp(4)[2]); }
};

TEST_F(TitleMissions, WithoutQuestDataOnlyTheLoadingTextShows) {
  frame();
  EXPECT_TRUE(zt::textCached("Đang tải…", 11, kWhite, true));
  EXPECT_EQ(slotNumber(0), -1);
  // The view button still works while the quests are missing, so a player is not stuck on the
  // loading text.
  frame(kViewX + 224 + 2, kViewY - 27 + 2, true);
  EXPECT_FALSE(TT.missionView);
}

TEST_F(TitleMissions, PagesAndTheirNumberSlots) {
  // Slot numbers: 100 + n marks the current page.
  struct Case {
    int missions, page;
    int slots[3];
    bool leftOff, rightOff;
  };
  // A page holds four missions and the slots show pages in groups of three. With 28 missions there
  // are 7 pages: page index 3 opens the group 4, 5, 6, and index 6 stands alone as 7. Index 9 is
  // past the end and is shown as page 7. No missions still count as one page, with both arrows
  // off.
  for (const Case& c : {Case{0, 0, {101, -1, -1}, true, true}, Case{5, 0, {101, 2, -1}, true, false},
                        Case{5, 1, {1, 102, -1}, false, true}, Case{28, 3, {104, 5, 6}, false, false},
                        Case{28, 6, {107, -1, -1}, false, true}, Case{28, 9, {107, -1, -1}, false, true}}) {
    quests.data = {{"ach", achOf(c.missions)}};
    TT.missionPage = c.page;
    frame();
    for (int j = 0; j < 3; ++j) EXPECT_EQ(slotNumber(j), c.slots[j]) << c.missions << "/" << c.page << " slot " << j;
    EXPECT_EQ(arrowOff(53), c.leftOff) << c.missions << "/" << c.page;
    EXPECT_EQ(arrowOff(246), c.rightOff) << c.missions << "/" << c.page;
  }
  // Page 2 of five missions shows only the fifth.
  quests.data = {{"ach", achOf(5)}};
  TT.missionPage = 1;
  // Texts stay cached between frames, so without this "Danh 3" from an earlier page would still be
  // found.
  gfx.textCache.clear();
  frame();
  EXPECT_TRUE(zt::textCached("Danh 4", 11, {255, 252, 0, 255}, false));
  EXPECT_FALSE(zt::textCached("Danh 3", 11, {255, 252, 0, 255}, false));

  // A slot click picks its page; the arrows step one page.
  quests.data = {{"ach", achOf(28)}};
  TT.missionPage = 3;
  // Index 3 puts pages 4 to 6 in the slots, so the third slot is index 5. The two arrow clicks
  // then go on from there: 5 to 4 and back to 5.
  frame(kViewX + 96 + 46 * 2 + 5, kViewY + 355, true);
  EXPECT_EQ(TT.missionPage, 5);
  frame(kViewX + 53 + 2, kViewY + 352, true);
  EXPECT_EQ(TT.missionPage, 4);
  frame(kViewX + 246 + 2, kViewY + 352, true);
  EXPECT_EQ(TT.missionPage, 5);
}

TEST_F(TitleMissions, StarsPercentAndStampFollowTheRecord) {
  struct Case {
    json m;
    int stars, percent;
  };
  // An unfinished mission has one star fewer than its tier, a finished one the full tier. The
  // percentage is rounded down, so 199 of 200 is 99, and it is capped at 100. A zero target gives
  // 100 here, done gives 100 without any progress, and values of the wrong type count as 0.
  const Case cases[] = {
      {{{"tier", 3}}, 2, 0},
      {{{"tier", 3}, {"done", true}}, 3, 100},
      {{{"tier", 7}, {"prog", 3}, {"target", 100}}, 6, 3},
      {{{"prog", 199}, {"target", 200}}, 0, 99},
      {{{"prog", 300}, {"target", 200}}, 0, 100},
      {{{"prog", 5}, {"target", 0}}, 0, 100},
      {{{"prog", 1}, {"target", 200}}, 0, 0},
      {{{"prog", "x"}, {"target", "y"}, {"tier", "z"}}, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(missionStars(c.m), c.stars) << c.m;
    EXPECT_EQ(missionPercent(c.m), c.percent) << c.m;
  }

  // Done at tier 3: three stars, stamp 1, a full gauge and "100%".
  quests.data = {{"ach", json::array({{{"tier", 3}, {"done", true}, {"title", "A"}}})}};
  frame();
  const std::vector<SDL_Color> stars = zt::ramp(2);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(is(kViewX + 11 + 16 * k + 1, kViewY + 42, stars[0])) << k;
  // The place of a fourth star, 3 * 16 = 48 pixels on, must stay empty.
  EXPECT_FALSE(is(kViewX + 11 + 48 + 1, kViewY + 42, stars[0]));
  EXPECT_TRUE(is(kViewX + 286 + 1, kViewY + 40, zt::ramp(3)[1]));
  const std::vector<SDL_Color> digits = zt::ramp(11);
  // The number is set against the percent sign at 254 in steps of 9 pixels, so three digits start
  // at 227, 236 and 245. Frame 10 is the sign.
  EXPECT_TRUE(is(kViewX + 254 - 27 + 1, kViewY + 43, digits[1]));
  EXPECT_TRUE(is(kViewX + 254 - 18 + 1, kViewY + 43, digits[0]));
  EXPECT_TRUE(is(kViewX + 254 - 9 + 1, kViewY + 43, digits[0]));
  EXPECT_TRUE(is(kViewX + 254 + 1, kViewY + 43, digits[10]));
  // The gauge stops at 63 pixels and leaves no clip behind.
  EXPECT_TRUE(is(kViewX + 219 + 62, kViewY + 50, kGaugeInk));
  // 100 * 64 / 100 - 1 = 63, so offsets 0 to 62 are filled and the sheet's 64th column is cut off.
  EXPECT_FALSE(is(kViewX + 219 + 63, kViewY + 50, kGaugeInk));
  EXPECT_FALSE(SDL_RenderIsClipEnabled(gfx.renderer));

  // Three percent draws no gauge; claimed shows stamp 2, 80% stamp 0.
  quests.data = {{"ach", json::array({{{"prog", 3}, {"target", 100}},
                                      {{"done", true}, {"claimed", true}},
                                      {{"prog", 4}, {"target", 5}},
                                      {{"prog", 7}, {"target", 10}}})}};
  frame();
  // 3 * 64 / 100 is 1 in whole numbers, and less 1 leaves a width of 0.
  EXPECT_TRUE(is(kViewX + 219 + 1, kViewY + 50, kNoInk));
  EXPECT_TRUE(is(kViewX + 286 + 1, kViewY + 79 + 40, zt::ramp(3)[2]));
  EXPECT_TRUE(is(kViewX + 286 + 1, kViewY + 158 + 40, zt::ramp(3)[0]));
  // The fourth row, 3 * 79 = 237 pixels down, is at 70% and has no stamp, while 80% in the row
  // above has one.
  EXPECT_TRUE(is(kViewX + 286 + 1, kViewY + 237 + 40, kNoInk));
  // 80%: a gauge of 80 * 64 / 100 - 1 = 50 pixels.
  EXPECT_TRUE(is(kViewX + 219 + 49, kViewY + 158 + 50, kGaugeInk));
  EXPECT_FALSE(is(kViewX + 219 + 50, kViewY + 158 + 50, kGaugeInk));
}

TEST_F(TitleMissions, AFinishedMissionIsClaimedByItsIdAndTabsTwoToFourShowNone) {
  quests.data = {{"ach", json::array({{{"id", "m0"}, {"title", "A"}, {"done", true}, {"claimed", true}},
                                      {{"id", "m1"}, {"title", "B"}, {"done", true}},
                                      {{"id", "m2"}, {"title", "C"}, {"prog", 1}}})}};
  // Row 0 is already claimed and row 2 is unfinished, so of the three clicks only the one on row 1
  // may send a request.
  for (int row = 0; row < 3; ++row) frame(kViewX + 100, kViewY + 79 * row + 60, true);
  const auto sent = zt::requestsTo("/api/quests/claim");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["body"], json({{"id", "m1"}}));

  // The claim's reply brings the quests back with the mission claimed.
  json after = quests.data;
  after["ach"][1]["claimed"] = true;
  zt::answerNewestCall({{"ok", true}, {"quests", after}, {"title", "B"}});
  // The reply's quests replace the held data whole; the view does not mark the mission itself.
  EXPECT_EQ(quests.data, after);
  EXPECT_EQ(toastText, "Nhận danh hiệu «B» — đổi ở Cá nhân");

  // The missions are still loaded here, so an empty list comes from the tab alone. The cache is
  // cleared because tab 0 has already drawn "A".
  for (int tab = 2; tab <= 4; ++tab) {
    TT.tab = tab;
    gfx.textCache.clear();
    frame();
    EXPECT_FALSE(zt::textCached("A", 11, {255, 252, 0, 255}, false)) << tab;
  }
}

}  // namespace

// The titles page: the two title columns under each tab, scrolling, the
// Save and check-box rules, the title change and its replies, the tier stars
// and when the page asks for the quests.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "support/calls.h"
#include "support/fixture.h"
#include "title_view_fixture.h"

namespace {

// Tests the titles view by drawing single frames with a chosen mouse position and reading back
// pixels, cached texts, toasts and logged requests. PROF supplies the owned and worn titles,
// quests.data the missions whose titles may be missing, and TT the tab, the selection and the
// scroll positions. Replies are given by hand after a click, so a test decides what the server has
// answered at any point. Until a profile reply is given, PROF keeps what the test put there.
constexpr int kTitleX = zt::kTitlePageX, kTitleY = zt::kTitlePageY;
// The ink tells the two columns apart: the text cache is searched by colour too, so a title found
// in white is an owned row and one in the blue-grey is a missing row.
constexpr Color kOwnedInk{255, 255, 255, 255}, kMissingRowInk{190, 205, 225, 255};
const char* const kSaveSheet = "V/MyInfo/MP_MyTitle_BtSave";

json mission(const std::string& title, int tier = 1) {
  return {{"title", title}, {"tier", tier}, {"name", "Nv " + title}, {"desc", "Mô tả " + title}};
}

class TitlesPage : public zt::TitleViewTest {
 protected:
  // The base class sets up drawing first; start() then loads the sheets and resets the page's
  // state, so a test can fill PROF and quests straight away.
  void SetUp() override {
    TitleViewTest::SetUp();
    std::vector<zt::FigSheet> sheets = {{kSaveSheet, 40, 20, zt::ramp(4)},
                                        {"V/MyInfo/MP_MyTitle_BtClear", 40, 20, zt::ramp(4)},
                                        {"V/MyInfo/MP_MyTitle_BtUndo", 40, 20, zt::ramp(4)},
                                        {"V/MyInfo/MP_MyTitle_See", 40, 20, zt::ramp(4)},
                                        {"V/Etc/BtCheckBox", 16, 16, zt::ramp(5)}};
    for (int i = 1; i <= 5; ++i) sheets.push_back({"V/MyInfo/MP_BarMyTitle_Bt0" + std::to_string(i), 50, 20, zt::ramp(4)});
    start(sheets);
  }
  // Save shows its disabled frame.
  bool saveOff() { return is(kTitleX + 245 + 2, kTitleY + 181 + 2, zt::ramp(4)[2]); }
  void clickCheckBox() { frame(kTitleX + 60, kTitleY + 271, true); }
  static bool rowShown(const std::string& title, Color ink) { return zt::textCached(title, 11, ink, false); }
};

// The number 7 in the list is no title and is skipped, which leaves seven. Six rows fit, so the
// furthest position is 7 - 6 = 1 and a stored 5 is pulled back to it. With T1 removed six titles
// are left and the position must be 0.
TEST_F(TitlesPage, SevenOwnedTitlesScrollOneStepAndAStoredPositionIsPulledBack) {
  PROF = {{"titles", json::array({"T1", "T2", 7, "T3", "T4", "T5", "T6", "T7"})}};
  TT.ownedTop = 5;
  frame();
  EXPECT_EQ(TT.ownedTop, 1);
  EXPECT_TRUE(rowShown("T7", kOwnedInk));
  EXPECT_FALSE(rowShown("T1", kOwnedInk));

  PROF["titles"].erase(0);
  TT.ownedTop = 3;
  frame();
  EXPECT_EQ(TT.ownedTop, 0);
}

TEST_F(TitlesPage, EachTabListsItsOwnedAndMissingTitles) {
  PROF = {{"titles", json::array({"Cánh Cam", "Sao Mai"})}};
  // An entry without a title and a repeated title are mixed in, so building the columns has to
  // cope with both.
  quests.data = {{"ach", json::array({mission("Cánh Cam"), mission("Hoa Sứ"), json::object(), mission("Hoa Sứ")})}};
  struct Case {
    int tab;
    bool mission, other, missing;
  };
  // Tab 0 lists everything, tab 1 the titles that missions give, tab 2 the owned ones no mission
  // gives, which leaves no missing column. Tabs 3 and 4 are empty for this data.
  for (const Case& c : {Case{0, true, true, true}, Case{1, true, false, true}, Case{2, false, true, false},
                        Case{3, false, false, false}, Case{4, false, false, false}}) {
    gfx.textCache.clear();
    TT.tab = c.tab;
    frame();
    EXPECT_EQ(rowShown("Cánh Cam", kOwnedInk), c.mission) << c.tab;
    EXPECT_EQ(rowShown("Sao Mai", kOwnedInk), c.other) << c.tab;
    EXPECT_EQ(rowShown("Hoa Sứ", kMissingRowInk), c.missing) << c.tab;
  }
  // A tab click starts both columns and the mission pages over.
  TT.tab = 0, TT.ownedTop = 2, TT.missingTop = 1, TT.missionPage = 3;
  // Tabs are 54 pixels apart, so this hits the third one, index 2.
  frame(kTitleX + 9 + 54 * 2 + 3, kTitleY + 7 + 3, true);
  EXPECT_EQ(TT.tab, 2);
  EXPECT_EQ(TT.ownedTop + TT.missingTop + TT.missionPage, 0);
}

TEST_F(TitlesPage, SaveNeedsAnOwnedTitleNotWornAndTheCheckBoxSaysSoOtherwise) {
  PROF = {{"title", "Cánh Cam"}, {"titles", json::array({"Cánh Cam", "Sao Mai"})}};
  quests.data = {{"ach", json::array({mission("Hoa Sứ")})}};
  struct Case {
    const char* selected;
    bool off;
  };
  // Save is off with no choice, with the title already worn and with one not owned; only an owned
  // title that is not worn turns it on.
  for (const Case& c : {Case{"", true}, Case{"Cánh Cam", true}, Case{"Hoa Sứ", true}, Case{"Sao Mai", false}}) {
    TT.selected = c.selected;
    frame();
    EXPECT_EQ(saveOff(), c.off) << c.selected;
  }

  // With a title worn and nothing selected, the check box asks to take it off, as the next test
  // shows. Nothing may be worn here for the hint to appear.
  PROF.erase("title");
  TT.selected = "Hoa Sứ";
  clickCheckBox();
  EXPECT_EQ(toastText, "Chọn 1 danh hiệu đã có rồi bấm Lưu lại.");
  // The click counts as used even though it was refused, so nothing beneath the box reacts to it.
  EXPECT_TRUE(clickTaken);
  EXPECT_TRUE(zt::requestsTo("/api/title").empty());

  // Clicking a row selects it; Undo clears the choice.
  frame(kTitleX + 11 + 40, kTitleY + 38 + 22 + 5, true);
  EXPECT_EQ(TT.selected, "Sao Mai");
  frame(kTitleX + 47 + 2, kTitleY + 313 + 2, true);
  EXPECT_EQ(TT.selected, "");
}

TEST_F(TitlesPage, TheTitleChangeSendsTheTitleAndAnswersEachReply) {
  PROF = {{"title", "Cánh Cam"}, {"titles", json::array({"Cánh Cam", "Sao Mai"})}};
  clickCheckBox();
  auto sent = zt::requestsTo("/api/title");
  ASSERT_EQ(sent.size(), 1u);
  // An empty title is the request to wear none.
  EXPECT_EQ(sent[0]["body"], json({{"title", ""}}));
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(toastText, "Đã bỏ danh hiệu");
  ASSERT_FALSE(netSentLog.empty());
  // A successful change also sends the "look" message and asks for the profile again, which is how
  // PROF learns of the new title.
  EXPECT_EQ(netSentLog.back(), json({{"t", "look"}}));
  EXPECT_EQ(zt::requestsTo("/api/profile").size(), 1u);

  TT.selected = "Sao Mai";
  frame(kTitleX + 245 + 2, kTitleY + 181 + 2, true);
  sent = zt::requestsTo("/api/title");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1]["body"], json({{"title", "Sao Mai"}}));
  // The first reply has already put a profile request in the queue, so the title request has to be
  // picked as the newest call.
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(toastText, "Đã gắn danh hiệu «Sao Mai»");

  netSentLog.clear();
  // Save still works for the same title because the profile has not been answered and PROF does
  // not yet show it as worn.
  frame(kTitleX + 245 + 2, kTitleY + 181 + 2, true);
  zt::answerNewestCall({{"ok", false}, {"error", "NOT_OWNED"}});
  EXPECT_EQ(toastText, errText("NOT_OWNED"));
  EXPECT_TRUE(netSentLog.empty());
  // Still two, one for each accepted change; a refusal asks for no profile.
  EXPECT_EQ(zt::requestsTo("/api/profile").size(), 2u);
}

TEST_F(TitlesPage, StarsFollowTheFirstMissionsTierAndTheDescriptionItsLast) {
  const json ach = json::array({mission("A", 3), mission("A", 5), mission("B", 0), mission("C", 9), mission("D", 99),
                                mission("E", 100), {{"title", "F"}, {"tier", "x"}}});
  // The list holds pointers into ach, so ach must outlive it and must not change while it is used.
  MissionList missions;
  for (const json& m : ach) missions.push_back(&m);
  struct Case {
    const char* title;
    int frame;
  };
  // The frame is the tier less one, kept within 0 to 5: tier 3 gives 2, tier 0 gives 0, 9 and 99
  // give 5. Tier 100 gives frame 6, the same as a title no mission gives, and a tier that is no
  // number gives 0. "A" occurs with tiers 3 and 5, and the first wins.
  for (const Case& c : {Case{"A", 2}, Case{"B", 0}, Case{"C", 5}, Case{"D", 5}, Case{"E", 6}, Case{"F", 0},
                        Case{"none", 6}})
    EXPECT_EQ(titleStarFrame(missions, c.title), c.frame) << c.title;

  constexpr Color kYellow{255, 252, 0, 255};
  // Here the second "A" must win, so the line reads "Cuối: cùng" and not the name and text of the
  // first.
  quests.data = {{"ach", json::array({mission("A"), {{"title", "A"}, {"name", "Cuối"}, {"desc", "cùng"}}})}};
  TT.selected = "A";
  frame();
  EXPECT_TRUE(zt::textCached("Cuối: cùng", 11, kYellow, true));
  TT.selected = "Z";
  frame();
  // The long fallback shrinks, then is cut to the line's room.
  bool fallback = false;
  // The final size depends on the text's width, so each one is tried, and only the beginning is
  // compared because the end may be cut.
  for (int size = 9; size <= 11; ++size)
    for (const std::string& t : zt::cachedTexts(size, kYellow, true)) fallback |= t.rfind("Nhận từ Tháp", 0) == 0;
  EXPECT_TRUE(fallback);
}

TEST_F(TitlesPage, QuestsAreAskedEveryFiveSecondsOnlyWhenLoggedInAndMissing) {
  auto asks = [] { return zt::requestsTo("/api/quests").size(); };
  // start() does not reset this time, so a value left by another test could hold back the first
  // request.
  titleQuestsAskedAt = 0;
  at(100000);
  frame();
  EXPECT_EQ(asks(), 1u);
  at(105000);
  frame();
  EXPECT_EQ(asks(), 1u);
  // The wait must be longer than 5000 ms: 105000 - 100000 is not enough, one more millisecond is.
  // The first request is still unanswered and does not block the second.
  at(105001);
  frame();
  EXPECT_EQ(asks(), 2u);

  at(120000);
  // An empty object counts as loaded, so nothing is asked although the five seconds are long over.
  quests.data = json::object();
  frame();
  EXPECT_EQ(asks(), 2u);
  quests.data = nullptr;
  loggedIn = false;
  frame();
  EXPECT_EQ(asks(), 2u);
}

}  // namespace

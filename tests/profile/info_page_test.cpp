// The profile tab's info page: grade names, the record box's arithmetic and
// fallbacks, the boss and arena ranks, the pages that carry the shop button
// and the change-password page.
#include <gtest/gtest.h>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/figure_fixture.h"
#include "net/net.h"
#include "net/settings.h"
#include "platform/platform.h"
#include "profile/info_page.h"
#include "profile/profile.h"
#include "input/input.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

class InfoPage : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    loadSheets({{"V/MyInfo/MP_BtChangePW", 90, 30, {{200, 60, 60, 255}, {200, 60, 60, 255}, {200, 60, 60, 255}}}});
    netRequestLog.clear();
    pendingCalls.clear();
    loggedIn = true;
    PROF = json::object();
    myInfo = MyInfo();
    myInfoPage = "bio";
    openPanel(Panel::MyInfo);
    closeDialog();
    gfx.textCache.clear();
  }
  void TearDown() override {
    // The hook set by a test captures a local vector by reference, so it must be removed before
    // another test can trigger it.
    platform::setOpenUrlHook(nullptr);
    pendingCalls.clear();
    myInfoPage = "bio";
    FigureTest::TearDown();
  }
  // Each call starts from a blank input and an untaken click, so nothing carries over from the
  // frame before. The text cache is not cleared here: a test that expects a text to be absent must
  // clear it first.
  static void frame(int x = 0, int y = 0, bool click = false) {
    in = InputSnapshot();
    in.x = x, in.y = y, in.click = click;
    clickTaken = false;
    infoPagePass();
  }
  static bool value(const std::string& t) { return zt::textCached(t, 12, kWhite, true); }
  static bool label(const std::string& t) { return zt::textCached(t, 11, kWhite, true); }
};

// The pairs sit on both sides of each limit, such as 19 and 20, so a limit moved by one level
// fails.
TEST_F(InfoPage, GradeNamesChangeAtTheirLevels) {
  const std::pair<int, const char*> cases[] = {{4, "Tân binh"},   {5, "Tập sự"},    {19, "Tập sự"},
                                               {20, "Chiến binh"}, {49, "Chiến binh"}, {50, "Tinh anh"},
                                               {99, "Tinh anh"},  {100, "Cao thủ"},  {199, "Cao thủ"},
                                               {200, "Huyền thoại"}};
  for (const auto& [level, name] : cases) EXPECT_EQ(levelGradeName(level), name) << level;
}

TEST_F(InfoPage, TheRecordReadsDefaultsAndNeverShowsNegativeLosses) {
  const Record nine = recordOf({{"stats", {{"wins", 9}, {"played", 12}}}});
  EXPECT_EQ(nine.level, 10);
  EXPECT_EQ(levelGradeName(nine.level), "Tập sự");

  // Draws are summed over the modes, 3 + 4 = 7, and the BOSS entry is skipped because it is not an
  // object. Losses would be 10 - 4 - 7 = -1 and are held at 0.
  const Record r = recordOf({{"stats", {{"wins", 4}, {"played", 10}}},
                             {"mstats", {{"FFA", {{"d", 3}}}, {"TEAM", {{"d", 4}}}, {"BOSS", "odd"}}}});
  EXPECT_EQ(r.draws, 7);
  EXPECT_EQ(r.losses, 0);
  EXPECT_EQ(r.resultLine(), "Thắng 4 · Hoà 7 · Thua 0");

  const Record none = recordOf(json::object());
  EXPECT_EQ(none.level, 1);
  frame();
  EXPECT_TRUE(value("—"));  // no games, no win rate
  EXPECT_TRUE(value("— · 0 trận"));
}

TEST_F(InfoPage, BossAndArenaRanksFallBackAsTheirRecordsAllow) {
  PROF = {{"brank", {{"g", 1}, {"n", {0, 12}}}}, {"aib", {{"w", 3}, {"l", 1}}}};
  frame();
  EXPECT_TRUE(label("S Hạng"));
  EXPECT_TRUE(value("12 map"));
  EXPECT_TRUE(value("75.0%"));

  gfx.textCache.clear();
  // Grade 7 has no letter and shows "-". With no map counts the box falls back to the five STAGE
  // wins, and an arena record without "l" counts as no record, so no rate is drawn.
  PROF = {{"brank", {{"g", 7}}}, {"mstats", {{"STAGE", {{"w", 5}}}}}, {"aib", {{"w", 3}}}};
  frame();
  EXPECT_TRUE(label("- Hạng"));
  EXPECT_TRUE(value("5 màn"));
  EXPECT_FALSE(value("75.0%"));

  // A stored pct wins over the computed rate, which would be 3 / 4 = 75%. Draws stay out of the
  // rate: 2 wins, 2 losses and 1 draw give 50%, not 40%. Zero games with both fields present give
  // 0.0%, not a division by zero.
  EXPECT_EQ(arenaRecord({{"w", 3}, {"l", 1}, {"pct", 80}}).rate, "80.0%");
  EXPECT_FALSE(arenaRecord({{"w", 3}}).has);
  EXPECT_EQ(arenaTip(arenaRecord({{"w", 3}})), "Đấu trường: —");
  EXPECT_EQ(arenaTip(arenaRecord({{"w", 2}, {"l", 2}, {"d", 1}})), "Đấu trường: Thắng 2 · Hòa 1 · Thua 2 · Tỉ lệ 50.0%");
  EXPECT_EQ(arenaRecord({{"w", 0}, {"l", 0}}).rate, "0.0%");
}

TEST_F(InfoPage, TheShopButtonOnlyOnItsPagesAndThePasswordPageOpensOnTheWebHost) {
  for (const std::string page : {"bio", "couple", "match", "title", "lad", "lsn"}) {
    // The panel is opened again in each round because the click closes it on the pages that carry
    // the shop button.
    openPanel(Panel::MyInfo);
    myInfoPage = page;
    frame(700, 515, true);
    EXPECT_EQ(panel == Panel::None, page == "bio" || page == "couple" || page == "match") << page;
  }
  std::vector<std::string> opened;
  platform::setOpenUrlHook([&](const std::string& u) { opened.push_back(u); });
  myInfoPage = "bio";
  openPanel(Panel::MyInfo);
  frame(490, 510, true);
  ASSERT_EQ(opened.size(), 1u);
  const NetSettings& s = netSettings();
  // The expected address is built from the current settings, and port 443 is left out as the
  // default of https.
  const std::string port = s.webPort == 443 ? "" : ":" + std::to_string(s.webPort);
  EXPECT_EQ(opened[0], "https://" + s.webHost + port + "/doi-mat-khau");
  EXPECT_TRUE(clickTaken);
  EXPECT_EQ(joinDate(0), "—");
  EXPECT_EQ(titleCount(json::array({"a", "b"})), 2);
  EXPECT_EQ(titleCount("x"), 1);
}

TEST_F(InfoPage, EnterSavesTheBioAndTheSwitchFlipsVisibility) {
  PROF = {{"bio", "Xin chào"}};
  frame(600, 200, true);
  ASSERT_EQ(focusField, &bioField);
  EXPECT_EQ(bioField.text, "Xin chào");
  bioField.text = "Thích đua thuyền";
  in = InputSnapshot();
  // The input is set by hand because frame() has no argument for Enter. The new bio is in PROF
  // before any answer arrives, and the request carries only the changed field.
  in.enter = true;
  infoPagePass();
  EXPECT_EQ(focusField, nullptr);
  EXPECT_EQ(PROF["bio"], "Thích đua thuyền");
  ASSERT_FALSE(netRequestLog.empty());
  EXPECT_EQ(netRequestLog.back()["body"], (json{{"bio", "Thích đua thuyền"}}));

  // PROF has no showBio yet. A missing value counts as shown, so the first click turns it to
  // false.
  frame(650, 250, true);
  EXPECT_EQ(PROF["showBio"], false);
  EXPECT_EQ(netRequestLog.back()["body"], (json{{"showBio", false}}));
}

}  // namespace

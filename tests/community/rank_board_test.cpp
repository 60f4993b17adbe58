// The rankings board (Panel::Rankings) through the modal layer on a software
// canvas: a stalled download and the ladder list standing in, the season
// title, large ranks, clicks against drags, the scrollbar's thumb, the
// substitute record of a clicked row, guests and closing.
#include <gtest/gtest.h>

#include "community/community.h"
#include "gfx/gfx.h"
#include "modals/modals.h"
#include "platform/platform.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "support/calls.h"
#include "support/canvas.h"
#include "support/fixture.h"
#include "app/app.h"

namespace {

constexpr Color kBoardLabel{255, 225, 138, 255};
constexpr Color kEmptyInk{159, 196, 240, 255};
// With the panel at home and opened long ago its origin is (0, 22).
constexpr int kTop = 22;

int rowMid(int i) { return kTop + 102 + 44 * i + 20; }

json season(int rows, const std::string& label, int64_t at) {
  json sc = json::array(), lv = json::array();
  for (int i = 0; i < rows; ++i) {
    sc.push_back({{"n", "sc" + std::to_string(i)}, {"r", i + 1}, {"g", 3}, {"wp", 1000 - i}, {"w", 5}, {"l", 2}});
    lv.push_back({{"n", "lv" + std::to_string(i)}, {"r", i + 1}, {"lv", 50}, {"exp", 123456}});
  }
  json out;
  rankSanitize({{"at", at}, {"sc", {{"label", label}, {"rows", sc}}}, {"lv", {{"rows", lv}}}}, out);
  return out;
}

class RankBoardPanel : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    ASSERT_TRUE(canvas.open()) << SDL_GetError();
    platform::setTestTicks(500000);
    canvasRect = SDL_Rect{0, 0, 800, 600};
    scene = Scene::Lobby;
    loggedIn = true;
    myName = "Tester";
    openPanel(Panel::Rankings);
    rankBoard.openedAt = 1000;
    idle();
  }
  void TearDown() override {
    canvas.close();
    platform::clearTestClock();
    DataDirTest::TearDown();
  }
  static void idle() {
    in = InputSnapshot{};
    in.x = in.y = 1;
    uiSoundLatch = 0;
    clickTaken = false;
  }
  static void frame() {
    modals();
    idle();
  }
  // Press at (x, y), hold while moving to y + dy, release there.
  static void pressMoveRelease(int x, int y, int dy) {
    idle();
    in.x = x;
    in.y = y;
    in.leftPressed = in.leftHeld = true;
    modals();
    idle();
    in.x = x;
    in.y = y + dy;
    in.leftHeld = true;
    modals();
    idle();
    in.x = x;
    in.y = y + dy;
    in.click = true;
    modals();
    idle();
  }
  zt::Canvas canvas;
};

TEST_F(RankBoardPanel, StalledDownloadFailsAndTheLadderListStandsIn) {
  bxJob = std::make_shared<BxJob>();
  bxJobAt = nowTicks();
  rankBoard.loading = true;
  frame();
  EXPECT_TRUE(zt::textCached("Đang tải bảng xếp hạng…", 12, kEmptyInk, true));
  EXPECT_TRUE(zt::requestsTo("/api/ladder").empty());
  platform::setTestTicks(nowTicks() + 15001);
  rankBoard.tab = 1;
  frame();
  EXPECT_FALSE(bxJob);
  EXPECT_TRUE(rankBoard.failed);
  EXPECT_FALSE(rankBoard.loading);
  EXPECT_TRUE(zt::textCached("Không tải được bảng xếp hạng — thử lại sau.", 12, kEmptyInk, true));
  ASSERT_EQ(zt::requestsTo("/api/ladder").size(), 1u);
  EXPECT_EQ(zt::requestsTo("/api/ladder")[0]["body"]["op"], "top");
  zt::answerNewestCall({{"ok", true}, {"top", {{{"rk", 1}, {"name", "Rhea"}, {"wp", 40}}}}});
  rankBoard.tab = 0;
  frame();
  EXPECT_TRUE(zt::textCached("Rhea", 13, kBoardLabel, true));
  // Reopened within five minutes of the last start: no new download.
  rankBoard.fetchAt = nowTicks() - 299000;
  bxhFetch();
  EXPECT_FALSE(bxJob);
  EXPECT_FALSE(rankBoard.loading);
}

TEST_F(RankBoardPanel, SeasonTitleIsNotDoubled) {
  struct Case {
    const char* label;
    const char* shown;
  } cases[] = {{"3", "Mùa 3"}, {"Mùa 4", "Mùa 4"}, {"", "Siêu cấp mùa này"}};
  int64_t at = 7000;
  for (const Case& c : cases) {
    rankBoard.data = season(1, c.label, ++at);
    frame();
    EXPECT_TRUE(zt::textCached(c.shown, 11, kBoardLabel, true)) << c.label;
  }
  EXPECT_FALSE(zt::textCached("Mùa Mùa 4", 11, kBoardLabel, true));
}

TEST_F(RankBoardPanel, LargeRanksAreTextInRows) {
  rankBoard.data = season(1, "5", 8001);
  rankBoard.data["sc"]["rows"][0]["r"] = 1000;
  rankBoard.data["sc"]["rows"][0]["n"] = "Tester";
  frame();
  EXPECT_TRUE(zt::textCached("1000", 12, {255, 255, 255, 255}, true));
  EXPECT_TRUE(zt::textCached("Bạn đang hạng 1000", 11, {220, 236, 255, 255}, false));
  rankBoard.data["sc"]["rows"][0]["r"] = 999;
  rankBoard.data["at"] = 8002;
  frame();
  EXPECT_FALSE(zt::textCached("999", 12, {255, 255, 255, 255}, true));
}

TEST_F(RankBoardPanel, ShortPressClicksLongPressScrolls) {
  rankBoard.data = season(30, "6", 9001);
  pressMoveRelease(300, rowMid(2), -20);
  EXPECT_EQ(panel, Panel::Rankings);
  EXPECT_GT(rankBoard.target[0], 0.0f);
  rankBoard.target[0] = rankBoard.scroll[0] = 0;
  pressMoveRelease(300, rowMid(2), 6);
  EXPECT_EQ(panel, Panel::Profile);
  EXPECT_EQ(userView.name, "sc2");
  EXPECT_TRUE(rankBoard.profileFromBoard);
  EXPECT_EQ(rankBoard.fakeName, "sc2");
  // Only in the season table: level 1 and the ladder record from the row.
  EXPECT_EQ(userView.user["level"], 1);
  EXPECT_EQ(userView.user["bxhFake"], true);
  EXPECT_EQ(userView.user["lad"]["rank"], 3);
  EXPECT_EQ(userView.user["bio"], "Thông tin từ Bảng xếp hạng (10 phút/lần): hạng 3 Siêu cấp");
}

// Under the options dialog and the block list the board neither drags,
// scrolls, takes the wheel nor opens a profile; alone again it does.
TEST_F(RankBoardPanel, UnderADialogTheBoardIsStill) {
  rankBoard.data = season(30, "6", 9001);
  for (const Dialog dialog : {Dialog::Options, Dialog::BlockList}) {
    SCOPED_TRACE(static_cast<int>(dialog));
    switchDialog(dialog);
    pressMoveRelease(300, rowMid(2), -20);
    idle();
    in.x = 300;
    in.y = rowMid(2);
    in.wheel = -3;
    modals();
    idle();
    EXPECT_EQ(rankBoard.target[0], 0.0f);
    EXPECT_EQ(rankBoard.scroll[0], 0.0f);
    EXPECT_EQ(panel, Panel::Rankings);
    closeDialog();
  }
  pressMoveRelease(300, rowMid(2), -20);
  EXPECT_GT(rankBoard.target[0], 0.0f);
}

TEST_F(RankBoardPanel, ThumbNeverShorterThan24) {
  rankBoard.data = season(200, "7", 9101);
  frame();
  const uint32_t rim = 0xFF78B4F0, track = 0xFF061A3E;
  EXPECT_EQ(canvas.pixel(681, kTop + 100 + 22), rim);
  EXPECT_EQ(canvas.pixel(681, kTop + 100 + 30), track);
  // A wheel notch at the bottom does nothing more.
  rankBoard.target[0] = rankBoard.scroll[0] = 1e9f;
  in.x = 300;
  in.y = rowMid(3);
  in.wheel = -1;
  frame();
  EXPECT_EQ(rankBoard.target[0], 200 * 44 - 360 + 4);
}

// The own strip's second line: outside a list of n, "Chưa vào top n"; a
// guest is asked to log in.
TEST_F(RankBoardPanel, TheOwnStripSaysWhereThePlayerStands) {
  rankBoard.data = season(3, "8", 9201);
  frame();
  EXPECT_TRUE(zt::textCached("Chưa vào top 3", 11, {220, 236, 255, 255}, false));
  loggedIn = false;
  rankBoard.data["at"] = 9202;
  frame();
  // The line is held to 148 px: it shrinks a size or two and is drawn whole
  // rather than cut.
  const std::string guest = "Đăng nhập để có thứ hạng";
  const Color ink{220, 236, 255, 255};
  int drawnAt = 0;
  for (int size : {11, 10, 9})
    if (zt::textCached(guest, size, ink, false)) drawnAt = size;
  EXPECT_GE(drawnAt, 9);
  EXPECT_GT(gfx.textW(guest, 11, false), 148);  // too wide at the asked size
  if (drawnAt) {
    EXPECT_LE(gfx.textW(guest, drawnAt, false), 148);
  }
  for (int size : {11, 10, 9})
    for (const std::string& t : zt::cachedTexts(size, ink, false)) EXPECT_FALSE(t.ends_with("…")) << t;
  loggedIn = true;
  // The player's own name shrinks the same way before it is cut.
  const std::string longName = "Hoàng Mộc Lan Chi Vy";
  const std::string keep = myName;
  myName = longName;
  rankBoard.data["at"] = 9203;
  frame();
  const Color own{255, 240, 120, 255};
  EXPECT_GT(gfx.textW(longName, 13, true), 148);
  EXPECT_TRUE(zt::textCached(longName, 12, own, true) || zt::textCached(longName, 11, own, true));
  myName = keep;
}

TEST_F(RankBoardPanel, GuestsAreToldToLogInAndEscapeCloses) {
  loggedIn = false;
  rankBoard.data = season(3, "8", 9201);
  pressMoveRelease(300, rowMid(1), 0);
  EXPECT_EQ(panel, Panel::Rankings);
  EXPECT_EQ(toastText, "Hãy đăng nhập để xem trang người chơi.");
  rankBoard.listArmed = rankBoard.dragging = true;
  in.escape = true;
  modals();
  EXPECT_EQ(panel, Panel::None);
  EXPECT_FALSE(rankBoard.listArmed || rankBoard.dragging);
  EXPECT_EQ(uiSoundLatch, 0);  // Escape closes silently
  idle();
}

}  // namespace

// The picture game's selection screen drawn from the game's state: stage
// buttons, the view and its scrolling, the marker, coins and chargers, the
// next free coin, the theme list, the questions and the screen without data.
#include <SDL2/SDL.h>

#include "events/events.h"
#include "net/net.h"
#include "picture_fixture.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "support/calls.h"
#include "support/clicks.h"

namespace {

constexpr Color kWhiteInk{255, 255, 255, 255};

class PictureSelect : public zt::PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    loadPicturePack();
    hcgState.sub = 2;
    in.x = 700;
    in.y = 300;
  }
  // The state of theme 0 with these values, as an info reply leaves it.
  static void theme0(int n, int max, int cur, const std::string& ranks, json extra = json::object()) {
    hcgState.info = {{"theme", 0}, {"themes", {{{"n", n}, {"max", max}, {"cur", cur}, {"r", ranks}}, json::object()}},
                     {"coin", 3}, {"coinMax", 5}, {"coinNext", 600}, {"chargers", 2}};
    hcgState.info.update(extra);
    hcgState.infoAt = nowTicks();
  }
  void hover(int x, int y) {
    in.x = x;
    in.y = y;
    frame();
  }
  static size_t hcCalls() { return zt::requestsTo("/api/hc").size(); }
  static json lastBody() { return zt::requestsTo("/api/hc").back()["body"]; }
  // The canvas block of w x h at (x, y).
  std::vector<uint32_t> block(int x, int y, int w, int h) {
    std::vector<uint32_t> out;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) out.push_back(pixel(x + i, y + j));
    return out;
  }
};

TEST_F(PictureSelect, ClearedStagesPastTheRankTextHaveNoButton) {
  theme0(10, 4, 5, "23");
  frame();
  ASSERT_EQ(hcgSel.scroll, 1200.0f) << "stage 5 lies low on the map";
  hover(378 + 8, 1643 - 1200 + 8);
  EXPECT_EQ(hcgSel.hoverStage, 2);
  EXPECT_TRUE(drawn("Giai đoạn : 2", 12, kWhiteInk, true));
  EXPECT_TRUE(drawn("Hạng : B", 12, Color{255, 225, 138, 255}, true));
  hover(311 + 8, 1643 - 1200 + 8);
  EXPECT_EQ(hcgSel.hoverStage, 0) << "stage 3 is beyond the text";

  // A cleared stage asks to be replayed; the answer starts it.
  click(378 + 8, 1643 - 1200 + 8);
  EXPECT_EQ(hcgSel.popup, 2);
  EXPECT_EQ(hcgSel.replayStage, 2);
  click(282 + 50, 313 + 20);
  EXPECT_EQ(hcgSel.popup, 0);
  EXPECT_EQ(lastBody(), json({{"op", "start"}, {"theme", 0}, {"stage", 2}}));
}

// A server that counts more stages than the map has: the map's 100 are
// drawn and nothing past them, whatever the counts say.
TEST_F(PictureSelect, NoStageButtonPastTheMapsHundred) {
  const int n = 100000;
  theme0(n, n, 99, std::string(n, '2'));
  frame();
  ASSERT_EQ(hcgSel.scroll, 0.0f) << "stage 99 lies at the top";
  hover(8, 8);  // where the stages without a place of their own would lie
  EXPECT_EQ(hcgSel.hoverStage, 100);
}

TEST_F(PictureSelect, TheViewFollowsTheNextStageAndTheWheel) {
  theme0(10, 10, 11, "6666666666");
  frame();
  EXPECT_EQ(hcgSel.scroll, 0.0f) << "all cleared: the last-stage marker's place";
  const std::vector<uint32_t> noMarker = block(380, 210, 34, 40);
  theme0(10, 9, 10, "666666666");
  hcgSel.scroll = -1;
  frame();
  EXPECT_NE(block(380, 210, 34, 40), noMarker) << "the marker stands on the last stage";

  hcgSel.scroll = 600;
  in.wheel = -2;
  frame();
  EXPECT_EQ(hcgSel.scroll, 720.0f);
  hcgSel.popup = 3;
  in.wheel = -2;
  frame();
  EXPECT_EQ(hcgSel.scroll, 720.0f) << "no scrolling under a question";
}

TEST_F(PictureSelect, CoinsChargersAndTheNextCoin) {
  theme0(10, 4, 5, "2345", {{"coin", 7}, {"chargers", 123}, {"coinNext", 61}});
  hcgState.infoAt = nowTicks() - 2500;
  frame();
  EXPECT_EQ(pixel(555 + 14 * 4 + 6, 480) & 0xFFFFFF, 0xFFD23Cu);
  EXPECT_NE(pixel(555 + 14 * 5 + 6, 480) & 0xFFFFFF, 0xFFD23Cu) << "five coins at most";
  EXPECT_EQ(block(603, 525, 8, 12), block(611, 525, 8, 12)) << "123 chargers show as 99";
  theme0(10, 4, 5, "2345", {{"coin", 1}, {"coinNext", 61}});
  hcgState.infoAt = nowTicks() - 2500;
  frame();
  EXPECT_TRUE(drawn("+1 xu sau 00:59", 10, kWhiteInk, true));

  // At 00:00 the new count is asked for, once 3001 ms have passed and no
  // request is on its way.
  theme0(10, 4, 5, "2345", {{"coin", 1}, {"coinNext", 3}});
  hcgState.infoAt = nowTicks() - 3000;
  frame();
  EXPECT_EQ(hcCalls(), 0u);
  platform::advanceTestTicks(1);
  frame();
  EXPECT_EQ(hcCalls(), 1u);
  EXPECT_TRUE(hcgState.busy);
  frame();
  EXPECT_EQ(hcCalls(), 1u);

  // A wait from the ends of the number range counts down from a day at
  // most, or is already over.
  theme0(10, 4, 5, "2345", {{"coin", 1}, {"coinNext", 1e300}});
  frame();
  EXPECT_TRUE(drawn("+1 xu sau 1440:00", 10, kWhiteInk, true));
  theme0(10, 4, 5, "2345", {{"coin", 1}, {"coinNext", -9.2e18}});
  frame();
  EXPECT_TRUE(drawn("+1 xu sau 00:00", 10, kWhiteInk, true));
}

TEST_F(PictureSelect, ThemeListSendsOnlyAnotherTheme) {
  theme0(10, 4, 5, "2345");
  hcgSel.scroll = 300;
  click(8 + 40, 6 + 40);
  ASSERT_TRUE(hcgSel.themeListOpen);
  click(15 + 10, 92 + 5);  // the current theme
  EXPECT_TRUE(hcgSel.themeListOpen);
  EXPECT_EQ(hcCalls(), 0u);
  zt::pressFrame(15 + 10, 92 + 24 + 5, [this] { frame(); });  // the rows act on the press
  in.leftHeld = false;
  EXPECT_FALSE(hcgSel.themeListOpen);
  EXPECT_EQ(hcgSel.scroll, -1.0f);
  EXPECT_EQ(lastBody(), json({{"op", "theme"}, {"theme", 1}}));
  zt::answerNewestCall({{"ok", true}, {"hc", {{"theme", 1}, {"themes", json::array({json::object(), json::object()})}}}});
  EXPECT_EQ(hcgState.info["theme"], 1);

  // A press elsewhere closes the list.
  click(8 + 40, 6 + 40);
  ASSERT_TRUE(hcgSel.themeListOpen);
  click(400, 300);
  EXPECT_FALSE(hcgSel.themeListOpen);
}

TEST_F(PictureSelect, StartQuestionRefusesWhenEveryStageIsPassed) {
  theme0(10, 10, 11, "6666666666");
  click(547 + 100, 388 + 28);  // "BẮT ĐẦU"
  ASSERT_EQ(hcgSel.popup, 1);
  in.enter = true;
  frame();
  EXPECT_EQ(hcgSel.popup, 1);
  EXPECT_EQ(hcCalls(), 0u);
  click(272 + 50, 303 + 20);
  EXPECT_EQ(hcCalls(), 0u) << "the confirm button is disabled";
  in.escape = true;
  frame();
  EXPECT_EQ(hcgSel.popup, 0);
  EXPECT_EQ(scene, Scene::Picture) << "Esc closed the question only";

  theme0(10, 4, 5, "2345");
  click(547 + 100, 388 + 28);
  in.enter = true;
  frame();
  EXPECT_EQ(lastBody(), json({{"op", "start"}, {"theme", 0}, {"stage", 0}}));
  in.escape = true;
  frame();
  EXPECT_EQ(scene, Scene::Lobby) << "Esc without a question leaves for the lobby";
}

TEST_F(PictureSelect, WithoutAThemeListTheScreenOffersARetryAndAWayOut) {
  for (const json& info : {json(), json{{"themes", "many"}}, json{{"themes", 3}}}) {
    SCOPED_TRACE(info.dump());
    hcgState.info = info;
    frame();
    EXPECT_TRUE(drawn("Chưa nhận được dữ liệu — bấm để thử lại", 15, kWhiteInk, true));
  }
  click(400, 300);
  EXPECT_EQ(hcCalls(), 1u);
  frame();
  EXPECT_TRUE(drawn("Đang tải Phòng giải trí…", 15, kWhiteInk, true));
  in.escape = true;
  frame();
  EXPECT_EQ(scene, Scene::Lobby);
}

}  // namespace

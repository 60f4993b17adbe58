// The ladder pages of the personal info screen: season ranges, the progress
// bar, the rules' gold and rewards, the win rate, paging, the requests the
// pages send and the grade switch.
#include <gtest/gtest.h>

#include <tuple>

#include "community/community.h"
#include "gfx/gfx.h"
#include "community/ladder/ladder_page_parts.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "support/calls.h"
#include "support/canvas.h"
#include "support/fixture.h"

namespace {

TEST(LadderTexts, SeasonRanges) {
  // A code is the year times 100 plus the first month, and the range ends two months later,
  // crossing into the next year when needed: 202711 ends in 01/2028. 202611 is the exception: it
  // runs a month longer and ends in 02/2027, like 202612.
  struct Case {
    int64_t code;
    const char* want;
  } cases[] = {{202608, "08/2026 – 10/2026"}, {202611, "11/2026 – 02/2027"}, {202612, "12/2026 – 02/2027"},
               {202711, "11/2027 – 01/2028"}, {202602, "02/2026 – 04/2026"}};
  for (const Case& c : cases) EXPECT_EQ(ladpage::seasonRange(c.code), c.want) << c.code;
}

TEST(LadderTexts, BarRulesAndRate) {
  EXPECT_EQ(ladpage::barText(10, 5400, 0), "5400 điểm (đẳng cao nhất)");
  EXPECT_EQ(ladpage::barText(4, 1200, 1500), "1200 / 1500 điểm");
  struct Bar {
    int64_t wp, prev, next;
    int want;
  } bars[] = {{50, 100, 100, 288}, {50, 200, 100, 288}, {50, 100, 200, 0}, {150, 100, 200, 144}, {900, 100, 200, 288}};
  // The width is the share of the way from prev to next on a 288 px bar, held within 0 and 288:
  // 150 between 100 and 200 gives 144. When next is not above prev there is no span to divide by,
  // and the bar is full even for points below prev.
  for (const Bar& b : bars) EXPECT_EQ(ladpage::barWidth(b.wp, b.prev, b.next), b.want) << b.wp << " " << b.prev;
  const json info = {{"rewards", {100, 200, 300, 400, 500, 600, 700, 800}}};
  struct Reward {
    int64_t grade, want;
  } rewards[] = {{101, 100}, {105, 100}, {7, 800}, {8, 0}, {-1, 0}};
  // Grade 7 takes the eighth entry, while 101 and 105 both take the first. A grade outside the
  // table, or an info without one, earns 0.
  for (const Reward& r : rewards) EXPECT_EQ(ladpage::seasonReward(info, r.grade), r.want) << r.grade;
  EXPECT_EQ(ladpage::seasonReward(json::object(), 3), 0);
  // Without gwin and glose the amounts depend on the grade; when sent, they replace the defaults.
  // The loss is sent as a positive number and gets its minus sign in the text.
  EXPECT_EQ(ladpage::goldLine(json::object(), 5), "Vàng: thắng +8.000 · thua -9.000");
  EXPECT_EQ(ladpage::goldLine(json::object(), 101), "Vàng: thắng +3.000 · thua -4.000");
  EXPECT_EQ(ladpage::goldLine({{"gwin", 12000}, {"glose", 500}}, 5), "Vàng: thắng +12.000 · thua -500");
  // Seven rows fill a page, so the eighth opens a second one.
  EXPECT_EQ(ladpage::topPages(7), 1);
  EXPECT_EQ(ladpage::topPages(8), 2);
  // One win in three games is 33.3%; with no games there is nothing to divide by and a dash is
  // shown.
  EXPECT_EQ(ladpage::winRate(1, 2, 0), "33.3%");
  EXPECT_EQ(ladpage::winRate(0, 0, 0), "—");
}

class LadderPage : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    ASSERT_TRUE(canvas.open()) << SDL_GetError();
    // Requests are spaced by this clock, so it starts at a known value that the tests move by
    // hand.
    platform::setTestTicks(200000);
    loggedIn = true;
    myName = "Tester";
    PROF = {{"username", "Tester"}, {"lad", {{"g", 4}, {"wp", 300}, {"hide", true}}}};
    in = InputSnapshot{};
  }
  void TearDown() override {
    canvas.close();
    platform::clearTestClock();
    DataDirTest::TearDown();
  }
  // Draws one page and then drops the input, so a click set by a test lasts for a single frame and
  // must be set again for the next.
  void frame(const std::string& page) {
    ladderMyInfo(page);
    in = InputSnapshot{};
  }
  zt::Canvas canvas;
};

TEST_F(LadderPage, AsksForInfoAtMostEvery30Seconds) {
  frame("lad");
  frame("lad");
  EXPECT_EQ(zt::requestsTo("/api/ladder").size(), 1u);
  EXPECT_EQ(zt::requestsTo("/api/ladder")[0]["body"]["op"], "info");
  // This is 30001 ms after the first request, just past the interval. The season page shares the
  // interval with the ladder page, so either one can send the next request.
  platform::setTestTicks(230001);
  frame("lsn");
  EXPECT_EQ(zt::requestsTo("/api/ladder").size(), 2u);
  // A guest sends nothing.
  loggedIn = false;
  // Another 69999 ms have passed, so a request would be due again; only being logged out holds it
  // back.
  platform::setTestTicks(300000);
  frame("lad");
  EXPECT_EQ(zt::requestsTo("/api/ladder").size(), 2u);
}

TEST_F(LadderPage, GradeSwitchSendsTheShownStateUntilTheReply) {
  frame("lad");
  // Two clicks with no reply between them: the shown state has not changed, so both requests must
  // carry the same argument. Flipping the state on the click itself would make the second differ.
  for (int i = 0; i < 2; ++i) {
    in.x = 650;
    in.y = 250;
    in.click = true;
    frame("lad");
  }
  std::vector<json> reveals;
  // The info request goes to the same address, so the switch's requests are picked out by op.
  for (const json& r : zt::requestsTo("/api/ladder"))
    if (r["body"]["op"] == "reveal") reveals.push_back(r["body"]);
  ASSERT_EQ(reveals.size(), 2u);
  EXPECT_EQ(reveals[0]["arg"], 1);
  EXPECT_EQ(reveals[1]["arg"], 1);
  ladderRevealDone({{"ok", true}, {"lad", {{"g", 4}, {"hide", false}}}, {"hist", json::array()}});
  EXPECT_EQ(ladder.info["lad"]["hide"], false);
  EXPECT_EQ(PROF["lad"]["hide"], false);
  // A "lad" that is not an object leaves the profile's alone.
  ladderRevealDone({{"ok", true}, {"lad", 5}});
  EXPECT_TRUE(PROF["lad"].is_object());
}

TEST_F(LadderPage, PagesFollowTheData) {
  // Setting both fetch times to now marks the data as fresh, so the test's own lists stand in for
  // an answer.
  ladder.infoAt = nowTicks();
  ladder.showTop = true;
  ladder.topAt = nowTicks();
  json top = json::array();
  for (int i = 0; i < 8; ++i) top.push_back({{"rk", i + 1}, {"name", "p" + std::to_string(i)}});
  ladder.top = {{"ok", true}, {"top", top}};
  ladder.topPage = 1;
  frame("lad");
  EXPECT_EQ(ladder.topPage, 1);
  ladder.top["top"].erase(7);
  frame("lad");
  EXPECT_EQ(ladder.topPage, 0);  // a list that shrank moves the page back
  // The season page: 5 seasons are two pages; a shorter history pulls back.
  json hist = json::array();
  for (int i = 0; i < 5; ++i) hist.push_back({{"s", 202602 + 3 * i}, {"g", 3}, {"rk", i}, {"wp", 100}});
  ladder.info = {{"ok", true}, {"hist", hist}};
  // Index 4 is past the two pages and falls back to 1. An empty history still has a page 0, so the
  // index never drops below that.
  ladder.seasonPage = 4;
  frame("lsn");
  EXPECT_EQ(ladder.seasonPage, 1);
  ladder.info["hist"] = json::array();
  frame("lsn");
  EXPECT_EQ(ladder.seasonPage, 0);
}

// The two lower headings of the own ladder page stand at y 447, two pixels
// above their strips' tops less one, as drawn on their own.
TEST_F(LadderPage, TheLowerHeadingsStandAt447) {
  ladder.infoAt = nowTicks();
  ladder.info = {{"ok", true}, {"hist", json::array()}};
  frame("lad");
  // Copies a rectangle of pixels row by row, so two equal vectors mean the same picture.
  auto block = [&](int x, int y, int w, int h) {
    std::vector<uint32_t> out;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) out.push_back(canvas.pixel(i, j));
    return out;
  };
  // Both blocks must be read before the clear below, because the reference is drawn on the same
  // canvas.
  const auto left = block(433, 447, 80, 19), right = block(586, 447, 112, 19);
  SDL_SetRenderDrawColor(canvas.renderer, 0, 0, 0, 255);
  SDL_RenderClear(canvas.renderer);
  const Color ink{0, 69, 156, 255};
  for (auto [x, w, t] : {std::tuple{433, 80, "MÙA TRƯỚC"}, std::tuple{586, 112, "TỔNG MÙA"}}) {
    // The strip covers rows 450 to 465 and the block rows 447 to 465, so the comparison also takes
    // in the three rows above the strip, where the top of the text lies.
    gfx.fill({x, 450, w, 16}, {0, 89, 189, 255});
    gfx.text(t, x + 1, 447, 13, ink, true, 0, w - 2, false);
  }
  EXPECT_EQ(block(433, 447, 80, 19), left);
  EXPECT_EQ(block(586, 447, 112, 19), right);
}

}  // namespace

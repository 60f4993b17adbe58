// The adventure delete question over the hero screen: the stack's quantity
// row, the question's text, its closing by itself, the OK guard and the
// request; and the hero screen kept inert beneath it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "adventure/adventure.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "support/calls.h"
#include "support/overlay_fixture.h"
#include "records/records.h"

namespace {

// textCached is asked for this exact colour along with the text and the size, so it has to change
// together with the colour the question is drawn in.
constexpr Color kDqQuestion{255, 180, 150, 255};

// Whether every line of the question, as wrapped, was drawn.
bool dqAsked(const std::string& question) {
  // Drawn text is looked up line by line, so the question is wrapped here at size 12 to a width of
  // 236; if the dialog broke it elsewhere, the lines would not be found. An empty result has to be
  // refused, as all_of is true of no lines.
  const std::vector<std::string> lines = wrapText(question, 12, 236);
  return !lines.empty() && std::all_of(lines.begin(), lines.end(),
                                       [](const std::string& l) { return zt::textCached(l, 12, kDqQuestion, true); });
}

// The tests set rqState and the input snapshot, draw a frame, then read back the state, the texts
// drawn and the requests queued. A stack is asked about by uid 0 and its item number, a single
// piece by its own uid.
class DeleteQuestion : public zt::OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    platform::setTestTicks(100000);
    scene = Scene::Lobby;
    rqState.open = true;
    rqState.tab = 2;
    rqState.cat = {{"items", {{"302003", {{"name", "Đá Mẻ"}, {"cat", "mat"}}},
                              {"301000", {{"name", "Mũ Rêu"}, {"cat", "equip"}}}}}};
    // Nothing is worn in the three eq slots, the bag holds one piece with uid 7, and the stack is
    // keyed by its item number as a string.
    rqState.rpg = {{"eq", json::array({0, 0, 0})},
                   {"bag", json::array({{{"u", 7}, {"sn", 301000}, {"lvl", 2}, {"g0", 13}}})},
                   {"it", {{"302003", 12}}}};
  }
  // The call queue, the focus and the test clock outlive a fixture, so they are put back for the
  // next test.
  void TearDown() override {
    pendingCalls.clear();
    setFocus(nullptr);
    platform::clearTestClock();
    OverlayTest::TearDown();
  }
  // A click at (x, y) and the frame that sees it.
  void tap(int x, int y) {
    clickAt(x, y);
    frame();
  }
  // The count goes in first, since the whole stack is what the question offers at the start. A
  // failed ASSERT here ends only this helper, not the test that called it.
  void openStack(int count) {
    rqState.rpg["it"]["302003"] = count;
    rqDelAskOpen(0, 302003);
    ASSERT_TRUE(rqState.delOpen);
  }
};

TEST_F(DeleteQuestion, StackOfOneHasEveryStepOff) {
  openStack(1);
  frame();
  EXPECT_TRUE(dqAsked("Xoá vĩnh viễn Đá Mẻ x1 (cả chồng)? Không hoàn lại."));
  EXPECT_TRUE(zt::textCached("Đang có 1", 11, {159, 196, 240, 255}, false));
  // Each x is a button's left edge plus half its width. With one in the stack, 1 is both the
  // lowest and the highest count, so no button may move it.
  for (int x : {291 + 13, 321 + 16, 421 + 16, 457 + 13}) {
    tap(x, 303 + 11);
    EXPECT_EQ(rqState.delCount, 1) << x;
  }
}

TEST_F(DeleteQuestion, QuantityRowTypingAndWheel) {
  openStack(12);
  frame();
  EXPECT_EQ(rqState.delCount, 12);
  // 12 - 10 = 2, then 2 - 1 = 1 and 1 + 1 = 2, each seen in the frame that tap draws.
  tap(321 + 16, 303 + 11);  // -10
  EXPECT_EQ(rqState.delCount, 2);
  tap(291 + 13, 303 + 11);  // -
  EXPECT_EQ(rqState.delCount, 1);
  tap(457 + 13, 303 + 11);  // +
  EXPECT_EQ(rqState.delCount, 2);
  in.wheel = 1;
  frame();
  EXPECT_EQ(rqState.delCount, 3);
  // The words for the whole stack are gone, because 3 is less than 12.
  EXPECT_TRUE(dqAsked("Xoá vĩnh viễn Đá Mẻ x3? Không hoàn lại."));
  // Typing 25 into the field shows 12 and takes 12; letters are dropped.
  setFocus(&rqDelAsk);
  rqDelAsk.text = "25";
  frame();
  EXPECT_EQ(rqDelAsk.text, "12");
  EXPECT_EQ(rqState.delCount, 12);
  rqDelAsk.text = "4x";
  frame();
  EXPECT_EQ(rqDelAsk.text, "4");
  EXPECT_EQ(rqState.delCount, 4);
  // Escape closes it and lets go of the field.
  in.escape = true;
  frame();
  EXPECT_FALSE(rqState.delOpen);
  EXPECT_EQ(focusField, nullptr);
  EXPECT_TRUE(rqState.open) << "Escape was the question's";
}

TEST_F(DeleteQuestion, OkWaitsThenSendsAndTheReplyTells) {
  openStack(10);
  rqState.delCount = 3;
  // At exactly 400 ms the click is still ignored; one tick later it counts.
  platform::advanceTestTicks(400);
  tap(290 + 50, 380 + 17);
  EXPECT_TRUE(rqState.delOpen) << "OK is off for 400 ms";
  EXPECT_TRUE(zt::requestsTo("/api/rpgeq").empty());
  platform::advanceTestTicks(1);
  tap(290 + 50, 380 + 17);
  EXPECT_FALSE(rqState.delOpen);
  auto sent = zt::requestsTo("/api/rpgeq");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["body"], (json{{"op", "del"}, {"uid", 0}, {"sn", 302003}, {"n", 3}}));
  EXPECT_TRUE(rqState.open) << "the click did not reach the screen's close";
  // The reply names the item and the 10 - 3 = 7 left, but holds no deleted count of its own.
  zt::answerNewestCall({{"ok", true}, {"del_sn", 302003}, {"rpg", {{"it", {{"302003", 7}}}}}});
  EXPECT_EQ(rqState.msg, "Đã xoá Đá Mẻ x3.");
}

TEST_F(DeleteQuestion, PieceQuestionClosesWhenWornOrGone) {
  rqDelAskOpen(7, 301000);
  ASSERT_TRUE(rqState.delOpen);
  frame();
  EXPECT_TRUE(zt::textCached("Hạng A · trang bị", 11, {159, 196, 240, 255}, false));
  EXPECT_TRUE(zt::textCached("Mũ Rêu +2", 12, {255, 230, 120, 255}, true));
  platform::advanceTestTicks(500);
  in.enter = true;
  frame();
  auto sent = zt::requestsTo("/api/rpgeq");
  ASSERT_EQ(sent.size(), 1u);
  // A piece is named by its uid alone; sn and n go with a stack, whose uid is 0.
  EXPECT_EQ(sent[0]["body"], (json{{"op", "del"}, {"uid", 7}}));
  // That request got no reply, so the queue and the busy flag are cleared by hand before the
  // question opens again.
  pendingCalls.clear();
  rqState.busy = false;
  // First the piece is worn (7 in a slot, still in the bag), then it is gone (no slot, empty bag).
  for (const json& eq : {json::array({7, 0, 0}), json::array({0, 0, 0})}) {
    rqState.rpg["eq"] = json::array({0, 0, 0});
    rqState.rpg["bag"] = json::array({{{"u", 7}, {"sn", 301000}}});
    rqDelAskOpen(7, 301000);
    ASSERT_TRUE(rqState.delOpen);
    // Changed only once the question is open, so that the frame itself has to notice and close it.
    rqState.rpg["eq"] = eq;
    if (eq[0] == 0) rqState.rpg["bag"] = json::array();
    frame();
    EXPECT_FALSE(rqState.delOpen) << eq.dump();
  }
}

TEST_F(DeleteQuestion, LongQuestionCutToTwoLines) {
  rqState.cat["items"]["302003"]["name"] =
      "Đá Mẻ Rất Dài Của Thợ Rèn Già Ở Làng Chài Phía Đông Bên Kia Núi Và Xa Hơn Nữa Cả Trăm Dặm";
  openStack(5);
  frame();
  const auto lines = zt::cachedTexts(12, kDqQuestion, true);
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(DeleteQuestion, ScreenBeneathIsInert) {
  openStack(5);
  // The close button of the hero screen lies under nothing of the question.
  tap(612 + 10, 513 + 10);
  EXPECT_TRUE(rqState.open);
  // With the question gone the same click closes the screen, which shows that the first one was on
  // the button and was held back.
  rqState.delOpen = false;
  tap(612 + 10, 513 + 10);
  EXPECT_FALSE(rqState.open) << gfx.frames("V/RPGMyInfo/RPG_MP_BtExit");
}

}  // namespace

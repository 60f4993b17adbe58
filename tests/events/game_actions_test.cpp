// The plant, feed, VaruZize and big box requests and the way their replies
// change the records.
#include <gtest/gtest.h>

#include "event_fixture.h"
#include "events/events.h"
#include "net/net.h"
#include "platform/platform.h"
#include "common/common.h"
#include "support/calls.h"

namespace {

using GameActions = zt::EventDialogTest;

json prize(const char* name) { return {{"kind", "item"}, {"id", "item:x"}, {"name", name}, {"qty", 1}}; }

TEST_F(GameActions, PlantActionsWaitForTheAnswer) {
  ptAct("plant", 1);
  // The harvest is asked for while the plant request is still waiting, so it is dropped and the
  // log holds one request. The busy flag is what holds it back, and the reply clears it.
  ptAct("harvest", 0);
  ASSERT_EQ(zt::requestsTo("/api/gacha").size(), 1u);
  EXPECT_EQ(lastBody("/api/gacha"), (json{{"game", "plant"}, {"op", "plant"}, {"idx", 1}}));
  zt::answerNewestCall({{"ok", true}, {"plant", {{"st", {1, 2}}, {"gotList", {prize("Quả lê")}}}}});
  EXPECT_FALSE(plantGame.busy);
  EXPECT_EQ(plantGame.state["st"][1], 2);
  EXPECT_EQ(plantGame.rewards.size(), 1u);
  EXPECT_EQ(plantGame.rewardsAt, 100000u);
  // An error clears the flag and keeps the state.
  ptAct("harvest", 0);
  zt::answerNewestCall({{"ok", false}, {"error", "PLANT_NOT_RIPE"}});
  EXPECT_FALSE(plantGame.busy);
  // The failed harvest brings no plant record, so the value 2 from the earlier reply must survive.
  EXPECT_EQ(plantGame.state["st"][1], 2);
  EXPECT_EQ(toastText, "Chưa có quả chín — chơi thêm một lúc nữa nhé!");
}

TEST_F(GameActions, AFeedThatEarnsACardSaysWhich) {
  struct Case {
    json care;
    const char* notice;
  };
  // The rows fix which notice wins. With both flags set, permNow replaces the card text, but
  // permNow alone, with card false, shows nothing.
  const Case cases[] = {
      {{{"card", true}}, "Đủ 11 lần hôm nay — nhận thêm 1 thẻ!"},
      {{{"card", true}, {"permNow", true}}, "Đủ 8 thẻ — nhận quà VĨNH VIỄN! Xem ở Cá nhân."},
      {{{"card", false}, {"permNow", true}}, ""},
  };
  for (const Case& c : cases) {
    // The last row expects no notice, so the text left by the row before it has to go first.
    toastText.clear();
    crFeed();
    crFeed();
    EXPECT_EQ(zt::requestsTo("/api/gacha").size(), 1u);
    EXPECT_EQ(lastBody("/api/gacha"), (json{{"game", "care"}, {"op", "feed"}}));
    // Emptying the log lets each row count from zero. The waiting call is kept elsewhere, so it
    // can still be answered below.
    netRequestLog.clear();
    zt::answerNewestCall({{"ok", true}, {"care", c.care}});
    EXPECT_FALSE(careGame.busy);
    EXPECT_EQ(toastText, c.notice);
  }
}

TEST_F(GameActions, ADrawTurnsThePickedCardOrAllFive) {
  bingState.pick = 3;
  bingState.selId = "item:bbticket2";
  bbDraw(1);
  EXPECT_EQ(lastBody("/api/gacha"), (json{{"game", "bing"}, {"op", "draw"}, {"n", 1}, {"itemId", "item:bbticket2"}}));
  // A single draw puts only the picked lane in state 2. With pick 3, lanes 0, 1, 2 and 4 end in
  // state 1.
  for (int c = 0; c < 5; ++c) EXPECT_EQ(bingState.laneState[c], c == 3 ? 2 : 1) << c;
  EXPECT_EQ(bingState.phase, 1);
  EXPECT_EQ(bingState.message, "Sẽ ra món gì đây~!!!");
  // The first draw left the phase at 1 and was never answered, so the draw of five starts from a
  // fresh record. That also puts selId back to its default, and the body then carries no itemId.
  bingState = BingState{};
  bingState.pick = 3;
  bbDraw(5);
  EXPECT_EQ(lastBody("/api/gacha"), (json{{"game", "bing"}, {"op", "draw"}, {"n", 5}}));
  for (int c = 0; c < 5; ++c) EXPECT_EQ(bingState.laneState[c], 2) << c;
}

TEST_F(GameActions, DrawRepliesWriteTheMessageOrFailTheTurn) {
  struct Case {
    int n;
    json reply;
    int phase;
    bool replied;
    const char* message;
  };
  // A null message skips the text check. An empty got list still counts as a reply, and even a
  // draw of one then shows the five-card text. A cadd of 2 appears as a prefix to that text.
  const Case cases[] = {
      {1, {{"bing", {{"got", {prize("Mũ đỏ")}}}}}, 1, true, "Bạn nhận được Mũ đỏ!"},
      {1, {{"bing", {{"got", json::array()}}}}, 1, true, "Mở liên tục 5 lá: xem quà trên từng lá!"},
      {5, {{"bing", {{"got", {prize("A"), prize("B")}}, {"cadd", 2}}}}, 1, true,
       "[Phiếu 2 tấm] Mở liên tục 5 lá: xem quà trên từng lá!"},
      {1, {{"error", "NO_TICKET"}}, 0, false, nullptr},
      // Neither an error nor a state: the turn fails instead of hanging.
      {1, {{"ok", true}}, 0, false, nullptr},
      {1, {{"bing", "broken"}}, 0, false, nullptr},
  };
  for (const Case& c : cases) {
    bingState = BingState{};
    bingState.pick = 0;
    bbDraw(c.n);
    zt::answerNewestCall(c.reply);
    EXPECT_EQ(bingState.phase, c.phase) << c.reply.dump();
    EXPECT_EQ(bingState.replied, c.replied) << c.reply.dump();
    if (c.message) {
      EXPECT_EQ(bingState.message, c.message);
    }
    // A failed turn puts every lane back to 1, including lane 0, which was the picked one.
    if (c.phase == 0) {
      for (int lane : bingState.laneState) EXPECT_EQ(lane, 1);
    }
  }
}

TEST_F(GameActions, BoxRepliesFailWithoutABox) {
  struct Case {
    json reply;
    bool failed;
    std::string text;
  };
  const Case cases[] = {
      {{{"box", {{"got", prize("Áo mưa")}, {"memo", "Lời chúc"}}}}, false, ""},
      {{{"error", "NO_ITEM"}}, true, errText("NO_ITEM")},
      {{{"ok", true}}, true, "Có lỗi khi mở hộp. Vui lòng thử lại sau."},
  };
  for (const Case& c : cases) {
    // The reply handler is called directly on a fresh record, so no request is involved and a
    // failure from one row cannot carry over to the next.
    bigBox = BigBox{};
    boxUseReply(c.reply);
    EXPECT_TRUE(bigBox.replied);
    EXPECT_EQ(bigBox.failed, c.failed) << c.reply.dump();
    EXPECT_EQ(bigBox.errorText, c.text);
    // Replied is set for failures too, so failed is what tells the outcomes apart. The memo is
    // compared only when a box came.
    if (!c.failed) {
      EXPECT_EQ(bigBox.memo, "Lời chúc");
    }
  }
}

}  // namespace

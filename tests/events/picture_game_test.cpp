// The picture game's requests and the handling of their replies: starting a
// stage, judgements, new pictures, the clock's values, timeouts, leaving the
// scene, and the shared readers.
#include "events/events.h"
#include "match/match.h"
#include "net/net.h"
#include "picture_fixture.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "support/calls.h"

namespace {

// Drives the game's request and reply functions without a server. A test sends through hcgStart or
// hcgSend and answers the newest recorded call, or hands a made-up reply straight to the reply
// handler, then reads the outcome from the global hcgState. Tests that need a running stage call
// started() first. Deadlines are compared with nowTicks() exactly, since they are set on the test
// clock.
class PictureGame : public zt::PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    myPid = "p7";
    myName = "Hoa Mây";
  }
  static json game(json extra = json::object()) {
    json g = {{"gid", 41}, {"stage", 3}, {"npic", 2}, {"limit", 90000}, {"left", 90000},
              {"pic", {{"i", 0}, {"name", "pic_lake"}, {"need", 3}, {"w", {{1, 60, 80}, {2, 220, 150}}}}}};
    // The update is shallow: a "pic" in `extra` replaces the whole picture, so the caller must
    // give every field of it that matters.
    g.update(extra);
    return g;
  }
  // A started stage, as a successful start reply leaves it.
  void started(json extra = json::object()) {
    // The request has to go out first, because the answer goes to the newest recorded call.
    hcgStart(0);
    zt::answerNewestCall({{"ok", true}, {"hc", {{"themes", json::array({json::object()})}, {"game", game(extra)}}}});
  }
  // Gives null when nothing was sent, so a comparison fails instead of back() reading an empty
  // list.
  static json lastBody() {
    auto calls = zt::requestsTo("/api/hc");
    return calls.empty() ? json() : calls.back()["body"];
  }
};

TEST_F(PictureGame, RefusedStartStillTakesTheThemesThenShowsTheError) {
  hcgState.info = {{"theme", 9}};
  hcgStart(0);
  // The stored theme 9 goes out as 5, so the request does not repeat an out-of-range theme.
  EXPECT_EQ(lastBody(), json({{"op", "start"}, {"theme", 5}, {"stage", 0}}));
  hcgStart(0);
  EXPECT_EQ(zt::requestsTo("/api/hc").size(), 1u) << "one start at a time";
  const json hc = {{"themes", json::array({{{"n", 10}}})}, {"coin", 0}};
  zt::answerNewestCall({{"ok", false}, {"error", "HC_NO_COIN"}, {"hc", hc}});
  // The refusal's "hc" replaces the old info whole; theme 9 is gone afterwards.
  EXPECT_EQ(hcgState.info, hc);
  EXPECT_FALSE(hcgState.busy);
  EXPECT_FALSE(hcgState.inStage);
  EXPECT_EQ(toastText, "Hết xu! Mỗi 30 phút hồi 1 xu (tối đa 5), hoặc dùng Sạc xu.");
}

TEST_F(PictureGame, StartBeginsTheStageWithTheLocalFigure) {
  started();
  EXPECT_EQ(hcgState.sub, 3);
  EXPECT_TRUE(hcgState.inStage);
  EXPECT_EQ(hcgState.gid, 41u);
  EXPECT_EQ(hcgState.picName, "pic_lake");
  ASSERT_EQ(hcgState.spots.size(), 2u);
  EXPECT_EQ(hcgState.spots[1].x, 220);
  ASSERT_EQ(W.players.size(), 1u);
  EXPECT_EQ(W.players[0].id, "p7");
  EXPECT_EQ(W.players[0].drawX, 400);
  EXPECT_EQ(W.players[0].drawY, 260);
  EXPECT_EQ(hcgState.introAt, nowTicks());
  frame();
  EXPECT_TRUE(pictureTouch) << "the touch stick steers during a stage";
}

TEST_F(PictureGame, ClockValuesAreHeldToTheirLimits) {
  // Row one raises a limit of 500 to 1000 and a gauge of 0 to 1, and a negative time left ends
  // now; unsigned, -300 would read as 4294966996 ms. Row two shows that the time left may exceed
  // the limit. Row three drops the fraction of 2000.9 and takes a missing "left" as 0.
  struct Case {
    json game;
    int32_t limit, gaugeMax;
    uint32_t endIn;
  } cases[] = {
      {{{"limit", 500}, {"gaugeMax", 0}, {"left", -300}}, 1000, 1, 0},
      {{{"limit", 1000}, {"gaugeMax", 1}, {"left", 5000}}, 1000, 1, 5000},
      {{{"limit", 2000.9}, {"gaugeMax", 2}}, 2000, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game.dump());
    hcgApplyState(c.game);
    EXPECT_EQ(hcgState.limit, c.limit);
    EXPECT_EQ(hcgState.gaugeMax, c.gaugeMax);
    EXPECT_EQ(hcgState.endAt - nowTicks(), c.endIn);
  }
}

TEST_F(PictureGame, HitOnAFoundSpotStillMarksAndCounts) {
  started();
  for (int n = 1; n <= 2; ++n) {
    hcgSend({{"op", "bomb"}, {"pic", 0}, {"x", 70}, {"y", 90}});
    // The body passed in has no gid; hcgSend adds that of the running stage.
    EXPECT_EQ(lastBody()["gid"], 41);
    zt::answerNewestCall({{"ok", true}, {"hc", {{"res", {{"hit", 0}, {"hx", 70}, {"hy", 90}, {"combo", n}}}}}});
    // Both replies name spot 0, so the set stays at one entry while hits, marks and combo go from
    // 1 to 2.
    EXPECT_EQ(hcgState.found, std::set<int32_t>{0});
    EXPECT_EQ(hcgState.hits, n);
    EXPECT_EQ(hcgState.marks.size(), static_cast<size_t>(n));
    EXPECT_EQ(hcgState.combo, n);
  }
  // A miss stuns and ends the combo.
  hcgSend({{"op", "bomb"}, {"pic", 0}, {"x", 5}, {"y", 5}});
  zt::answerNewestCall({{"ok", true}, {"hc", {{"res", {{"hit", -1}, {"stun", 700}}}}}});
  EXPECT_EQ(hcgState.stunUntil - nowTicks(), 700u);
  EXPECT_EQ(hcgState.combo, 0);
  EXPECT_EQ(hcgState.hits, 2);
  // A stun is a duration: at most a day, never one that wraps to none.
  for (const json& stun : {json(2000000000), json(INT64_MAX), json(1e300)}) {
    hcgSend({{"op", "bomb"}, {"pic", 0}, {"x", 5}, {"y", 5}});
    zt::answerNewestCall({{"ok", true}, {"hc", {{"res", {{"hit", -1}, {"stun", stun}}}}}});
    EXPECT_EQ(hcgState.stunUntil - nowTicks(), 86400000u) << stun;
  }
}

TEST_F(PictureGame, NewPictureWaitsTwoSecondsOnlyWhenTheLastOneWasFinished) {
  for (bool done : {false, true}) {
    SCOPED_TRACE(done);
    started();
    json next = game();
    next["pic"] = {{"i", 1}, {"name", "pic_tower"}, {"w", json::array()}};
    const uint32_t before = hcgState.picDoneUntil;
    // The reply goes to the handler directly. Both rounds park the new picture in nextPic; only
    // the finished one moves picDoneUntil.
    hcgSendReply({{"ok", true}, {"hc", {{"game", next}, {"res", {{"hit", 2}, {"picDone", done}}}}}});
    EXPECT_EQ(hcgState.nextPic["name"], "pic_tower");
    if (done)
      EXPECT_EQ(hcgState.picDoneUntil, nowTicks() + 2000);
    else
      EXPECT_EQ(hcgState.picDoneUntil, before);
  }
}

// A picture listing far more differences than any picture has keeps the
// first ones, whether it starts the stage or comes next; the theme list and
// a cleared stage's rewards are kept to their first entries too.
TEST_F(PictureGame, LongListsAreKeptToTheirFirstEntries) {
  json w = json::array(), found = json::array(), themes = json::array(), reward = json::array();
  // Three times the kept count makes the cut visible. Entry i has id i + 1 and x = i % 380, so the
  // kept spots[5] must show id 6 and x 5.
  for (int32_t i = 0; i < static_cast<int32_t>(kHcSpotsKept) * 3; ++i) {
    w.push_back({i + 1, i % 380, 10});
    found.push_back(i + 1);
  }
  for (int i = 0; i < 2500; ++i) {
    themes.push_back({{"n", 30}});
    reward.push_back({{"name", "Kính lúp"}});
  }
  const json pic = {{"i", 0}, {"name", "pic_reef"}, {"need", 4}, {"w", w}, {"found", found}};
  started({{"pic", pic}});
  ASSERT_EQ(hcgState.spots.size(), kHcSpotsKept);
  EXPECT_EQ(hcgState.spots[5].id, 6);
  EXPECT_EQ(hcgState.spots[5].x, 5);
  EXPECT_EQ(hcgState.found.size(), kHcSpotsKept);
  EXPECT_TRUE(hcgState.found.count(1));
  json next = game({{"pic", pic}});
  // The running picture has index 0; index 1 makes this one the next picture.
  next["pic"]["i"] = 1;
  hcgSendReply({{"ok", true}, {"hc", {{"game", next}, {"themes", themes}, {"clear", {{"reward", reward}}}}}});
  EXPECT_EQ(hcgState.nextPic["w"].size(), kHcSpotsKept);
  EXPECT_EQ(hcgState.nextPic["name"], "pic_reef");
  EXPECT_EQ(hcgState.clear["reward"].size(), kHcSpotsKept);
  // Themes have a limit of their own, 1000 of the 2500 sent, while rewards share the spots' limit.
  EXPECT_EQ(hcgState.info["themes"].size(), 1000u);
  // The reply to a continue takes another handler, which must cut the list as well.
  hcgContReply({{"ok", true}, {"hc", {{"themes", themes}, {"coin", 2}}}});
  EXPECT_EQ(hcgState.info["themes"].size(), 1000u);
  EXPECT_EQ(hcgState.info["coin"], 2);
}

TEST_F(PictureGame, TimeoutFailsTheStageOnlyInAReplyWithState) {
  started();
  // Without "hc" the error is only shown as a toast; the same error with a game state fails the
  // stage.
  hcgSendReply({{"ok", false}, {"error", "HC_TIMEOUT"}});
  EXPECT_FALSE(hcgState.failed);
  EXPECT_EQ(toastText, errText("HC_TIMEOUT"));
  hcgSendReply({{"ok", false}, {"error", "HC_TIMEOUT"}, {"hc", {{"game", game()}}}});
  EXPECT_TRUE(hcgState.failed);
}

TEST_F(PictureGame, LeavingTheSceneQuitsARunningStageOnce) {
  up.goScene(Scene::Lobby);
  EXPECT_TRUE(zt::requestsTo("/api/hc").empty()) << "no stage, nothing sent";
  scene = Scene::Picture;
  started();
  // The start request is already counted here, so exactly one more must follow.
  const size_t sent = zt::requestsTo("/api/hc").size();
  up.goScene(Scene::Lobby);
  ASSERT_EQ(zt::requestsTo("/api/hc").size(), sent + 1);
  EXPECT_EQ(lastBody(), json({{"op", "quit"}, {"gid", 41}}));
  EXPECT_FALSE(hcgState.inStage);
  EXPECT_EQ(hcgState.sub, 0);
  scene = Scene::Picture;
  // The first leave cleared inStage, so leaving again must not send a second quit.
  up.goScene(Scene::Lobby);
  EXPECT_EQ(zt::requestsTo("/api/hc").size(), sent + 1);
}

TEST_F(PictureGame, ReadersNeverThrow) {
  // The fallback 9 differs from every stored value, so a row wanting 9 proves that the value was
  // refused. Strings and booleans are refused even where they could convert; -2.9 is cut toward
  // zero to -2, and 4000000000 needs more than 32 bits.
  const json v = {{"i", 7}, {"f", -2.9}, {"s", "5"}, {"u", 4000000000u}, {"b", true}};
  struct Case {
    const char* key;
    int64_t want;
  } cases[] = {{"i", 7}, {"f", -2}, {"s", 9}, {"u", 4000000000}, {"b", 9}, {"none", 9}};
  for (const Case& c : cases) EXPECT_EQ(jsonnum::atI64(v, c.key, 9), c.want) << c.key;
  // An array has no keys, so the reader must give the fallback here too.
  EXPECT_EQ(jsonnum::atI64(json::array({1}), "i", 9), 9);
  EXPECT_EQ(hcErrText("HC_STAGE_LOCKED"), "Hãy qua giai đoạn trước đã.");
  // A code without a text of the game's own falls through to the general error texts.
  EXPECT_EQ(hcErrText("SOMETHING_NEW"), errText("SOMETHING_NEW"));
}

}  // namespace

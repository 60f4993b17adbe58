// The running stage of the picture game, frame by frame on a software
// canvas: the figure's keys and its bomb, the effects and the magnifier, the
// bars and the clock with their requests, and the continue and result
// dialogs.
#include <SDL.h>

#include <functional>

#include "events/events.h"
#include "events/picture_stage.h"
#include "match/match.h"
#include "net/net.h"
#include "picture_fixture.h"
#include "platform/platform.h"
#include "screens/entry/entry.h"
#include "input/input.h"
#include "common/common.h"
#include "support/calls.h"

namespace {

// Each test starts in a live stage. SetUp starts the game, answers that request with game(), and
// moves the clock past the opening banner. From there a test writes hcgState or the input globals,
// runs single frames and reads the recorded requests back through sent(). A frame moves the figure
// by a fixed 16 ms step but leaves the tick clock alone, so timeouts pass only through
// advanceTestTicks. That is why the tests can check an age to the exact millisecond.
class PictureStage : public zt::PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    loadPicturePack();
    myPid = "p3";
    myName = "Lam Ngọc";
    hcgState = HcgState{};
    // The order matters: this call puts out the request that the next line answers, and the game
    // in that answer is what brings the state to sub 3.
    hcgStart(0);
    zt::answerNewestCall({{"ok", true}, {"hc", {{"themes", json::array({json::object()})}, {"coin", 2}, {"game", game()}}}});
    ASSERT_EQ(hcgState.sub, 3);
    platform::advanceTestTicks(3000);  // past the opening banner
  }
  // The steering inputs and hcgState are globals, so a stick or pad direction left on here would
  // walk the figure in the next test.
  void TearDown() override {
    touchDirX = touchDirY = 0;
    padDirHeld[2] = false;
    hcgState = HcgState{};
    PictureTest::TearDown();
  }
  // The gid 52 comes back in the expected request bodies. The 60000 ms left lie well above
  // hurryMs, so the hurry-up stays quiet until a test moves endAt.
  static json game() {
    return {{"gid", 52},    {"stage", 4},         {"npic", 3},  {"limit", 60000}, {"left", 60000},
            {"hints", 0},   {"gaugeMax", 60000},  {"hurryMs", 10000},
            {"pic", {{"i", 0}, {"name", "pic_lake"}, {"need", 3}, {"w", {{1, 60, 80}, {2, 220, 150}}}}}};
  }
  // One frame with these keys pressed in it.
  void press(std::vector<int32_t> keys) {
    // The keys are cleared again after the frame. A later frame() therefore sees no new press, and
    // a test can tell one press from a key acting twice.
    in.keys = std::move(keys);
    frame();
    in.keys.clear();
  }
  Pl& me() { return W.players.at(0); }
  // The list grows over the whole test, so a count that stays the same proves that nothing new was
  // sent. A body without an op is skipped rather than failing the lookup.
  static std::vector<json> sent(const std::string& op) {
    std::vector<json> out;
    for (const json& c : zt::requestsTo("/api/hc"))
      if (c["body"].value("op", "") == op) out.push_back(c["body"]);
    return out;
  }
};

// The left picture's x is measured from 17 and the right one's from 402: 20 gives 3, and 765 gives
// 363. Results are held to 0 through 380, so 399.6 (382.6 before the limit) gives 380 and 400 (-2)
// gives 0. For y, 33 is taken off: 456 gives 423, and 10 would be -23 and becomes 0.
TEST_F(PictureStage, BombPositionsNameTheSamePicturePointOnBothPictures) {
  struct Case {
    float at;
    int32_t x;
  } xs[] = {{20, 3}, {765, 363}, {399.6f, 380}, {400, 0}, {402, 0}, {17, 0}};
  for (const Case& c : xs) EXPECT_EQ(hcgBombX(c.at), c.x) << c.at;
  EXPECT_EQ(hcgBombY(40), 7);
  EXPECT_EQ(hcgBombY(456), 423);
  EXPECT_EQ(hcgBombY(10), 0);
}

// The bomb waits on the client for 1000 ms and is then sent with the picture coordinates of the
// spot where it was dropped.
TEST_F(PictureStage, SpaceDropsABombSentOnceASecondLater) {
  me().drawX = 20;
  me().drawY = 40;
  press({SDLK_SPACE});
  ASSERT_TRUE(hcgState.bombPending);
  platform::advanceTestTicks(999);
  frame();
  EXPECT_TRUE(sent("bomb").empty());
  platform::advanceTestTicks(1);
  frame();
  // A second frame at the same tick shows that sending clears the wait, so one bomb cannot go out
  // twice.
  frame();
  ASSERT_EQ(sent("bomb").size(), 1u);
  // 20 - 17 = 3 and 40 - 33 = 7: the server gets picture coordinates, not canvas ones.
  EXPECT_EQ(sent("bomb")[0], json({{"op", "bomb"}, {"pic", 0}, {"x", 3}, {"y", 7}, {"gid", 52}}));
  EXPECT_FALSE(hcgState.bombPending);
  EXPECT_NE(hcgState.explodeAt, 0u);

  // A new picture drops a waiting bomb without a word to the server.
  platform::advanceTestTicks(1000);
  press({SDLK_SPACE});
  ASSERT_TRUE(hcgState.bombPending);
  // The next picture is parked here until picDoneUntil. With that time set to now, the coming
  // frame makes the change.
  hcgState.nextPic = {{"i", 1}, {"name", "pic_tower"}, {"w", json::array()}};
  hcgState.picDoneUntil = nowTicks();
  frame();
  EXPECT_FALSE(hcgState.bombPending);
  EXPECT_EQ(hcgState.picName, "pic_tower");
  EXPECT_NE(hcgState.picBannerAt, 0u);
  // Twice the bomb's delay, so a bomb that was merely postponed by the new picture would have been
  // sent by now.
  platform::advanceTestTicks(2000);
  frame();
  EXPECT_EQ(sent("bomb").size(), 1u);
}

TEST_F(PictureStage, ArrowsWalkInFourDirectionsWithinTheField) {
  // Left and right cancel each other, which leaves one step up: 0.016 s at 233.333 px/s is about
  // 3.73 px, from 260 to 256.27.
  held = {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP};
  frame();
  EXPECT_FLOAT_EQ(me().drawX, 400);
  EXPECT_NEAR(me().drawY, 260 - 0.016f * 233.333f, 0.01);
  EXPECT_EQ(me().facing, "Up");
  EXPECT_TRUE(me().moving);
  EXPECT_FLOAT_EQ(me().y, me().drawY);
  // The walk clock counts in units of 90 ms, so a 16 ms frame adds about 0.178.
  EXPECT_NEAR(me().walkClock, 16 / 90.0, 0.001);

  held = {SDL_SCANCODE_RIGHT, SDL_SCANCODE_DOWN};
  // 200 frames are worth about 746 px, far more than the 365 px from 400 to the limit, so the end
  // position shows the limit and not the distance walked. With right and down held together, the
  // figure faces right.
  for (int i = 0; i < 200; ++i) frame();
  EXPECT_FLOAT_EQ(me().drawX, 765) << "the right limit";
  EXPECT_EQ(me().facing, "Right");

  held.clear();
  touchDirY = 1;
  for (int i = 0; i < 200; ++i) frame();
  EXPECT_FLOAT_EQ(me().drawY, 456) << "the touch stick steers too, to the bottom limit";
  touchDirY = 0;
  frame();
  EXPECT_FALSE(me().moving);
}

// The held keys, the controller's D-pad and the touch stick travel with the
// frame's input: under the update offer or the lucky card the stage gets
// none of them and nobody walks.
TEST_F(PictureStage, NothingSteersTheFigureUnderTheUpdateOfferOrTheLuckyCard) {
  scene = Scene::Picture;
  // Each entry turns on one source that steers upwards, so a source that slips past a cover shows
  // up as a smaller drawY.
  const std::function<void()> steers[] = {
      [this] { held = {SDL_SCANCODE_UP}; },
      [] { padDirHeld[2] = true; },
      [] { touchDirY = -1; },
  };
  // Each cover is called with true to put it up and with false to take it away. The card is
  // removed by assigning a fresh LuckyCard, so nothing of it reaches the next round.
  const std::function<void(bool)> covers[] = {
      [](bool on) { appUpdState = on ? 1 : 0; },
      [](bool on) {
        if (on)
          openLuckyCard({{"reward", {{"name", "Kem"}}}});
        else
          luckyCard = LuckyCard{};
      },
  };
  for (const auto& cover : covers) {
    for (size_t s = 0; s < std::size(steers); ++s) {
      SCOPED_TRACE("steering " + std::to_string(s));
      // The previous round ended with a step up, so the starting height has to be set again.
      me().drawY = 260;
      cover(true);
      steers[s]();
      frame();
      EXPECT_FLOAT_EQ(me().drawY, 260);
      EXPECT_FALSE(me().moving);
      // The steering stays on while the cover goes. The step that follows proves that the input
      // was live and that the cover alone had stopped it.
      cover(false);
      frame();
      EXPECT_LT(me().drawY, 260) << "and without it the figure walks";
      // The loop does not know which source this round used, so it releases each of the three.
      // Otherwise the next round would be steered by two at once.
      held.clear();
      padDirHeld[2] = false;
      touchDirY = 0;
    }
  }
}

TEST_F(PictureStage, NothingMovesOrDropsWhileTheStageIsNotLive) {
  // Four separate states hold the stage: a start time still ahead, a picture banner on show, a
  // finished picture waiting for the next one, and a failed run. Each is tried alone.
  const std::function<void()> holds[] = {
      [] { hcgState.startAt = nowTicks() + 500; },
      [] { hcgState.picBannerAt = nowTicks(); },
      [] {
        hcgState.nextPic = {{"i", 1}, {"name", "pic_tower"}};
        hcgState.picDoneUntil = nowTicks() + 2000;
      },
      [] { hcgState.failed = true; },
  };
  // The key stays down through all four cases, so an unchanged drawY means that the step was
  // refused, not that none was asked for.
  held = {SDL_SCANCODE_UP};
  for (size_t i = 0; i < std::size(holds); ++i) {
    SCOPED_TRACE(i);
    // The whole state is copied and put back, because a hold left in place would hide whether the
    // next one works by itself.
    const HcgState before = hcgState;
    holds[i]();
    press({SDLK_SPACE});
    EXPECT_FLOAT_EQ(me().drawY, 260);
    EXPECT_FALSE(hcgState.bombPending);
    hcgState = before;
    hcgState.startAt = 0;
  }
}

TEST_F(PictureStage, SpaceIsIgnoredWhileStunnedOrWithABombWaiting) {
  // The stun ends at the tick stunUntil itself: after exactly 300 ms the press below is accepted.
  hcgState.stunUntil = nowTicks() + 300;
  held = {SDL_SCANCODE_UP};
  press({SDLK_SPACE});
  EXPECT_FALSE(hcgState.bombPending);
  EXPECT_FLOAT_EQ(me().drawY, 260) << "stunned: no steps";
  held.clear();
  platform::advanceTestTicks(300);
  press({SDLK_SPACE});
  ASSERT_TRUE(hcgState.bombPending);
  // A second press halfway through the wait must not restart the second, so the time of the first
  // drop is kept for comparison.
  const uint32_t at = hcgState.bombAt;
  platform::advanceTestTicks(500);
  press({SDLK_SPACE});
  EXPECT_EQ(hcgState.bombAt, at);
}

// The limit counts from the last press, even one that was refused. The first press finds no
// magnifier and shows the toast, yet 999 ms later a press with one in stock is still ignored. At
// 1000 ms the request goes out.
TEST_F(PictureStage, ControlAsksForAMagnifierAtMostOnceASecond) {
  press({SDLK_LCTRL});
  EXPECT_EQ(toastText, "Hết kính lúp! Thanh HINT đầy sẽ cho thêm.");
  EXPECT_TRUE(sent("hint").empty());
  hcgState.ghints = 1;
  platform::advanceTestTicks(999);
  press({SDLK_RCTRL});
  EXPECT_TRUE(sent("hint").empty()) << "within the second";
  platform::advanceTestTicks(1);
  press({SDLK_RCTRL});
  ASSERT_EQ(sent("hint").size(), 1u);
  EXPECT_EQ(sent("hint")[0], json({{"op", "hint"}, {"gid", 52}}));
}

TEST_F(PictureStage, EffectsLiveTheirOwnTimes) {
  struct Case {
    int32_t kind;
    // The last age in milliseconds at which the effect still exists; one millisecond later the
    // frame removes it. Kinds 4 and 0 are gone at 900, kind 1 at 1001 and kind 5 at 1501.
    uint32_t lastAge;
  } cases[] = {{1, 1000}, {5, 1500}, {4, 899}, {0, 899}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    hcgState.fx = {{c.kind, 300, 300, nowTicks() - c.lastAge, 2}};
    frame();
    EXPECT_EQ(hcgState.fx.size(), 1u);
    platform::advanceTestTicks(1);
    frame();
    EXPECT_TRUE(hcgState.fx.empty());
  }
  // At age 1000 a kind 1 effect is in its last living millisecond and must still be drawn. The
  // final 3 is the number printed before COMBO.
  hcgState.fx = {{1, 300, 300, nowTicks() - 1000, 3}};
  frame();
  EXPECT_TRUE(drawn("3 COMBO", 18, Color{255, 220, 60, 255}, true));
  EXPECT_EQ(hcgPicBannerFrame(10), 9);
  EXPECT_EQ(hcgPicBannerFrame(0), 1);
}

TEST_F(PictureStage, MagnifierClosesAfterItsTimeOrOnANearHit) {
  frame();
  // Both pixels are read before the magnifier opens, as the reference for shaded and untouched.
  // The first lies near the picture's corner, the second close to the magnifier's centre.
  const uint32_t plain = pixel(17 + 5, 38 + 5), inside = pixel(17 + 100, 38 + 120);
  hcgState.hintOn = true;
  hcgState.hintX = 100;
  hcgState.hintY = 100;
  // The magnifier is still open at an age of 4980 ms and closes at 4981.
  hcgState.hintAt = nowTicks() - 4980;
  frame();
  EXPECT_TRUE(hcgState.hintOn);
  // The shift and mask pick out the green channel, which has to fall below half of its earlier
  // value.
  EXPECT_LT((pixel(17 + 5, 38 + 5) >> 8) & 0xFF, ((plain >> 8) & 0xFF) / 2) << "outside the square: shaded";
  EXPECT_EQ(pixel(17 + 100, 38 + 120), inside) << "inside: as it was";
  platform::advanceTestTicks(1);
  frame();
  EXPECT_FALSE(hcgState.hintOn);

  // The reply reports a hit level with the magnifier but 71 or 70 px to its right. At 170 the hit
  // counts as near and closes it; at 171 it stays open.
  for (int off : {71, 70}) {
    hcgState.hintOn = true;
    hcgState.hintAt = nowTicks();
    hcgSendReply({{"ok", true}, {"hc", {{"res", {{"hit", 1}, {"hx", 100 + off}, {"hy", 100}, {"combo", 1}}}}}});
    EXPECT_EQ(hcgState.hintOn, off == 71) << off;
  }
}

// The clock rounds up to whole seconds, so it reads 00:00 only when no time is left: 59001 ms is
// shown as 01:00 and 61500 ms as 01:02. Minutes may take three digits, while counts are held
// between 0 and 99.
TEST_F(PictureStage, ClockAndCountDigits) {
  struct Clock {
    int64_t rem;
    const char* mm;
    const char* ss;
  } clocks[] = {{0, "00", "00"}, {59001, "01", "00"}, {60000, "01", "00"}, {61500, "01", "02"}, {6000000, "100", "00"}};
  for (const Clock& c : clocks) {
    EXPECT_EQ(hcgClockDigits(c.rem).first, c.mm) << c.rem;
    EXPECT_EQ(hcgClockDigits(c.rem).second, c.ss) << c.rem;
  }
  EXPECT_EQ(hcgCountDigits(101), "99");
  EXPECT_EQ(hcgCountDigits(0), "00");
  EXPECT_EQ(hcgCountDigits(-4), "00");
  EXPECT_EQ(hcgCountDigits(7), "07");

  // The magnifier icon shows only while there is one.
  frame();
  // The game in SetUp has no hints, so this is the colour of the bar without the icon.
  const uint32_t none = pixel(666 + 22, 507 + 20);
  hcgState.hints = 101;
  frame();
  EXPECT_NE(pixel(666 + 22, 507 + 20), none);
}

// A bar has one big tick more than it has pictures and five small steps per picture: nine pictures
// give 10 big and 46 small ticks.
TEST_F(PictureStage, BarLayoutFollowsThePictureCount) {
  const HcBar nine = hcgBarOf(9);
  EXPECT_EQ(nine.bigTicks, 10);
  EXPECT_EQ(nine.npic * 5 + 1, 46) << "small ticks";
  const auto labels = hcgBarLabels(nine);
  std::vector<int32_t> values = {labels[0].first, labels[1].first};
  // The labels 0 and 5 are one digit each; from 10 on, each label is a pair of digits whose frame
  // numbers start at 10. Frames 14 and 15 therefore read as (14 - 10) * 10 + 15 - 10 = 45.
  for (size_t i = 2; i + 1 < labels.size(); i += 2)
    values.push_back((labels[i].first - 10) * 10 + labels[i + 1].first - 10);
  std::vector<int32_t> want;
  for (int32_t n = 0; n <= 45; n += 5) want.push_back(n);
  EXPECT_EQ(values, want);
  EXPECT_EQ(labels[2].second, 18 + 130 + 14 - 27);
  EXPECT_EQ(hcgBarOf(3).bigTicks, 4);
  EXPECT_EQ(hcgBarOf(6).bigStep, 95);
  EXPECT_EQ(hcgBarOf(2000000000).npic, 99) << "a huge count is held";
  EXPECT_EQ(hcgBarLabels(hcgBarOf(0)).size(), 1u);
}

// Once the request is out, the bar shows empty without waiting for the reply. If none comes, the
// stage asks again, but not within the first 99999 ms.
TEST_F(PictureStage, FullGaugeAsksOnceThenShowsEmpty) {
  hcgState.gauge = hcgState.gaugeMax = 60000;
  hcgState.gaugeAt = nowTicks() - 301;
  frame();
  ASSERT_EQ(sent("gauge").size(), 1u);
  EXPECT_LT(hcgGaugeNow(nowTicks()) * 151 / hcgState.gaugeMax, 1);
  platform::advanceTestTicks(99999);
  frame();
  EXPECT_EQ(sent("gauge").size(), 1u) << "no reply: still waiting";
  platform::advanceTestTicks(302);
  frame();
  EXPECT_EQ(sent("gauge").size(), 2u);
  // A huge gauge does not overflow the fill.
  hcgState.gauge = INT32_MAX;
  // Scaling this gauge by 151 gives about 3.2e11, far past the 32-bit range, so the fill needs
  // wider arithmetic.
  hcgState.gaugeMax = INT32_MAX;
  frame();
}

TEST_F(PictureStage, TimeoutOncePerRunAndHurryUpReArmedByMoreTime) {
  // 9000 ms is under the game's hurryMs of 10000, so the next frame raises the hurry-up.
  hcgState.endAt = nowTicks() + 9000;
  frame();
  EXPECT_TRUE(hcgState.hurryShown);
  frame();
  int hurries = 0;
  // Kind 5 is the hurry-up effect. Two frames have run, so a count of 2 would mean that it is
  // raised anew each frame.
  for (const HcFx& f : hcgState.fx) hurries += f.kind == 5;
  EXPECT_EQ(hurries, 1);

  hcgState.endAt = nowTicks();
  frame();
  frame();
  ASSERT_EQ(sent("timeout").size(), 1u);
  // The refusal carries the error and the game together, and it is this reply that marks the run
  // as failed and brings up the continue dialog.
  hcgSendReply({{"ok", false}, {"error", "HC_TIMEOUT"}, {"hc", {{"game", game()}}}});
  ASSERT_TRUE(hcgState.failed);
  frame();
  in.enter = true;
  frame();
  ASSERT_EQ(sent("cont").size(), 1u) << "Enter without a click";
  EXPECT_EQ(sent("cont")[0], json({{"op", "cont"}, {"gid", 52}}));
  json more = game();
  // 30000 ms lie above the hurry limit again, which is what lets the next frame clear hurryShown.
  more["left"] = 30000;
  zt::answerNewestCall({{"ok", true}, {"hc", {{"coin", 1}, {"game", more}}}});
  EXPECT_FALSE(hcgState.failed);
  frame();
  EXPECT_FALSE(hcgState.hurryShown) << "more time re-arms it";
  hcgState.endAt = nowTicks();
  frame();
  EXPECT_EQ(sent("timeout").size(), 2u) << "a new run of the clock";
}

// Giving up sends quit, returns to sub 2 and asks for info again. The failed mark has to go too,
// or it would still be set when the next stage starts.
TEST_F(PictureStage, EscOnTheContinueDialogStopsTheStage) {
  hcgState.failed = true;
  in.escape = true;
  frame();
  EXPECT_EQ(sent("quit").size(), 1u);
  EXPECT_EQ(hcgState.sub, 2);
  EXPECT_FALSE(hcgState.inStage);
  EXPECT_FALSE(hcgState.failed);
  EXPECT_EQ(sent("info").size(), 1u);
}

TEST_F(PictureStage, ResultDialogNamesEachRewardAndLeavesWithEsc) {
  // The ten flag selects the milestone wording in both rounds; the other rewards change theirs
  // with first. A missing qty is written as x1, and an exp reward gets no count.
  const json rewards = {{{"name", "Kính lúp"}, {"qty", 2}, {"kind", "item"}, {"ten", true}},
                        {{"name", "Bình hoa"}, {"kind", "cons"}},
                        {{"name", "Điểm kinh nghiệm 80"}, {"kind", "exp"}}};
  const Color ink{150, 240, 255, 255};
  for (bool first : {true, false}) {
    hcgSendReply({{"ok", true},
                  {"hc", {{"coin", 1}, {"clear", {{"rank", 9}, {"stage", 4}, {"first", first}, {"reward", rewards}}}}}});
    EXPECT_FALSE(hcgState.inStage);
    platform::advanceTestTicks(1199);
    frame();
    // Checked in the first round only, because the second round shows the very same title, which
    // has been drawn by then.
    if (first) {
      EXPECT_FALSE(drawn("Giai đoạn 4 hoàn thành!", 16, Color{255, 230, 120, 255}, true)) << "not before 1200 ms";
    }
    platform::advanceTestTicks(1);
    frame();
    EXPECT_TRUE(drawn("Giai đoạn 4 hoàn thành!", 16, Color{255, 230, 120, 255}, true));
    EXPECT_TRUE(drawn("Thưởng mốc 10: Kính lúp x2", 13, ink, true));
    EXPECT_TRUE(drawn(std::string(first ? "Thưởng: " : "Thưởng chơi lại: ") + "Bình hoa x1", 13, ink, true));
    EXPECT_TRUE(drawn(std::string(first ? "Thưởng: " : "Thưởng chơi lại: ") + "Điểm kinh nghiệm 80", 13, ink, true));
  }
  in.escape = true;
  frame();
  EXPECT_EQ(hcgState.sub, 2);
  EXPECT_TRUE(hcgState.clear.is_null());
  EXPECT_EQ(sent("info").size(), 1u);
}

// A long reward list writes only the lines that land on the canvas.
TEST_F(PictureStage, ResultDialogStopsItsRewardLinesAtTheCanvasEdge) {
  json rewards = json::array();
  for (int k = 1; k <= 40; ++k) rewards.push_back({{"name", "Quà " + std::to_string(k)}, {"kind", "exp"}});
  hcgSendReply({{"ok", true}, {"hc", {{"clear", {{"stage", 2}, {"first", true}, {"reward", rewards}}}}}});
  platform::advanceTestTicks(1200);
  frame();
  const Color ink{150, 240, 255, 255};
  EXPECT_TRUE(drawn("Thưởng: Quà 17", 13, ink, true)) << "y 580, the last line inside";
  EXPECT_FALSE(drawn("Thưởng: Quà 18", 13, ink, true)) << "y 600 lies below the canvas";
  EXPECT_FALSE(drawn("Thưởng: Quà 40", 13, ink, true));
}

}  // namespace

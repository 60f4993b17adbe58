// The egg basket dialog through the modal layer: its layout in the event,
// the counters, the hammer arrows, the checks before a smash and closing.
#include <gtest/gtest.h>

#include "event_fixture.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "support/calls.h"

namespace {

// Top y of the dialog's art without and with the event. The event background is 431 high against
// 361, so it reaches 70 above kEventTop: 154 - 70 = 84, the y where its first row lies.
constexpr int kTop = 119, kEventTop = 154;

class EggBasketDialog : public zt::EventDialogTest {
 protected:
  // The base SetUp comes first, since it opens the canvas and sets the clock to 100000. The state
  // is written after openDialog, so these values replace whatever opening left there. Both times
  // equal the clock, so no time has passed when a test begins.
  void SetUp() override {
    EventDialogTest::SetUp();
    openDialog(Dialog::EggBasket);
    eggBasket.openedAt = 100000;
    eggBasket.messageAt = 100000;
    eggBasket.baskets = 2;
    eggBasket.hammers = 3;
    eggBasket.hlist = json::array({{{"id", "item:h1"}, {"name", "Búa gỗ"}, {"n", 3}}});
    eggBasket.hammerId = "item:h1";
    // The fields are state, start time, prize and whether the prize is ready. State 1 is the idle
    // egg that takes the pointer, so the tests need not sit through the appear animation.
    for (EggSlot& e : eggBasket.eggs) e = {1, 0, nullptr, false};
  }
  // Hovers egg i, then clicks it: one frame each.
  void smashEgg(int i, int top = kTop) {
    mouse(300 + 58 * i, top + 200, false);
    mouse(300 + 58 * i, top + 200, true);
  }
  // Counts each request to /api/basket, whatever its op, so a test that compares the number
  // exactly must not send a close or new request before it.
  size_t breaks() { return zt::requestsTo("/api/basket").size(); }
};

TEST_F(EggBasketDialog, TheEventMovesEverythingButTheBackgroundDown) {
  frame();
  // The mask drops one byte of the pixel and leaves the 24 colour bits. 0x5A is 90, the grey of a
  // button that is not disabled, read 3 pixels below the button's top edge.
  EXPECT_EQ(canvas.pixel(360, kTop + 320) & 0xFFFFFF, 0x5A5A5Au) << "close button at T + 317";
  eggBasket.event = true;
  // Wipes the first layout, so that only what the event frame draws can match.
  canvas.clear();
  frame();
  EXPECT_EQ(canvas.pixel(360, kEventTop + 320) & 0xFFFFFF, 0x5A5A5Au);
  EXPECT_EQ(canvas.pixel(150, 90) & 0xFFFFFF, 0xDC96C8u) << "the event background starts at y 84";
}

TEST_F(EggBasketDialog, CountersAreTwoDigitsButTheCoupons) {
  // Above 99 the basket counter stops at 99, and 3 gets a leading zero. The coupons are neither
  // capped nor padded.
  eggBasket.baskets = 150;
  eggBasket.coupons = 12345;
  eggBasket.hammerId.clear();
  eggBasket.hammers = 3;
  frame();
  EXPECT_TRUE(zt::textCached("99", 11, kWhite, true));
  EXPECT_TRUE(zt::textCached("03", 11, kWhite, true));
  EXPECT_TRUE(zt::textCached("12345", 11, kWhite, true));
}

TEST_F(EggBasketDialog, ArrowsStepThroughTheKindsAndWrap) {
  frame();
  // 0x28 is 40, the colour of button frame 2, the disabled look.
  EXPECT_EQ(canvas.pixel(220, kTop + 140) & 0xFFFFFF, 0x282828u) << "one kind: the arrows are off";
  eggBasket.hlist = json::array({{{"id", "a"}, {"name", "Búa A"}, {"n", 1}},
                                 {{"id", "b"}, {"name", "Búa B"}, {"n", 2}},
                                 {{"id", "c"}, {"name", "Búa C"}, {"n", 4}}});
  // Starts on the last kind, so one step right has to wrap to the first, and the step left after
  // it has to wrap back.
  eggBasket.hammerId = "c";
  mouse(290, kTop + 140, true);
  EXPECT_EQ(eggBasket.hammerId, "a");
  EXPECT_EQ(eggBasket.message, "Đập bằng Búa A (còn 1)");
  mouse(225, kTop + 140, true);
  EXPECT_EQ(eggBasket.hammerId, "c");
}

// Each row sets up one turn. A paid set replaces the basket, a gold turn needs neither basket nor
// hammer, and an event turn needs a basket but no hammer. That is why the event row with both at 0
// is refused for the basket and not for the hammer.
TEST_F(EggBasketDialog, TheChecksBeforeASmashFollowTheTurn) {
  const struct {
    const char* what;
    bool gold, event, paid;
    int baskets, hammerN;
    const char* refusal;  // nullptr: the egg is smashed
  } cases[] = {
      {"no basket", false, false, false, 0, 3, "Không có giỏ trứng. Chơi vài trận để nhặt giỏ trứng nhé!"},
      {"paid set", false, false, true, 0, 3, nullptr},
      {"kind used up", false, false, false, 2, 0, "Hết loại búa này. Bấm ◀ ▶ để chọn búa khác."},
      {"gold turn", true, false, false, 0, 0, nullptr},
      {"event: basket still counts", false, true, false, 0, 0,
       "Không có giỏ trứng. Chơi vài trận để nhặt giỏ trứng nhé!"},
      {"event: no hammer needed", false, true, false, 2, 0, nullptr},
  };
  for (const auto& c : cases) {
    // An accepted smash leaves a request in the log, loading set and the egg breaking. Each would
    // spoil the next row, so all three are put back here.
    netRequestLog.clear();
    eggBasket.loading = false;
    eggBasket.gold = c.gold;
    eggBasket.event = c.event;
    eggBasket.paid = c.paid;
    eggBasket.baskets = c.baskets;
    eggBasket.hlist[0]["n"] = c.hammerN;
    eggBasket.eggs[1] = {1, 0, nullptr, false};
    // The eggs move with the layout, so an event row must aim 35 pixels lower.
    const int top = c.event ? kEventTop : kTop;
    smashEgg(1, top);
    if (c.refusal) {
      EXPECT_EQ(eggBasket.message, c.refusal) << c.what;
      EXPECT_EQ(breaks(), 0u) << c.what;
      continue;
    }
    ASSERT_EQ(breaks(), 1u) << c.what;
    // The selected hammer is sent on gold and event turns too, even with none left of it.
    EXPECT_EQ(lastBody("/api/basket"), (json{{"op", "break"}, {"idx", 1}, {"itemId", "item:h1"}})) << c.what;
    // The egg goes to state 3, breaking, on the click itself, before the server has answered.
    EXPECT_EQ(eggBasket.eggs[1].state, 3);
    EXPECT_TRUE(eggBasket.loading);
    EXPECT_EQ(eggBasket.message, "Trứng đang vỡ! Chờ xem nhé~");
  }
}

TEST_F(EggBasketDialog, OnlyAnIdleVisibleEggTakesAClickAndNoneWhileLoading) {
  // State 0 with a start time equal to the clock is an egg at the very beginning of its animation.
  // The one below starts 500 ms in the future.
  eggBasket.eggs[0] = {0, 100000, nullptr, false};  // appearing
  eggBasket.eggs[2] = {0, 100500, nullptr, false};  // not there yet
  smashEgg(0);
  smashEgg(2);
  EXPECT_EQ(breaks(), 0u);
  eggBasket.loading = true;
  smashEgg(3);
  EXPECT_EQ(breaks(), 0u);
  // A hover would have moved the egg from state 1 to 2.
  EXPECT_EQ(eggBasket.eggs[3].state, 1) << "no hover while loading";
}

TEST_F(EggBasketDialog, TheBrokenEggOpensOnItsPrizeAndTheReplyDrivesIt) {
  smashEgg(4);
  ASSERT_EQ(breaks(), 1u);
  // The reply comes while the egg is still breaking, and the prize has to wait for the animation.
  zt::answerNewestCall({{"ok", true}, {"basket", {{"got", {{"name", "Kẹo"}, {"qty", 3}}}, {"coupons", 4}}}});
  // The break animation (34 units) ends, then the prize shows.
  platform::advanceTestTicks(34 * 30);
  // Moving the clock changes nothing by itself: a pass has to run to take the egg to state 5. The
  // pointer stays in the corner so that it hovers nothing.
  mouse(0, 0, false);
  EXPECT_EQ(eggBasket.eggs[4].state, 5);
  mouse(300 + 58 * 4, kTop + 200, false);
  EXPECT_TRUE(zt::textCached("3", 10, kWhite, true)) << "the quantity over the prize";
  EXPECT_EQ(eggBasket.coupons, 4);
}

// What the pointer tells over an egg, the new-eggs button and the close
// button; during a gold turn the new-eggs button says nothing.
TEST_F(EggBasketDialog, HoverTextsOfTheEggsAndTheButtons) {
  mouse(300 + 58 * 1, kTop + 200, false);
  EXPECT_EQ(eggBasket.message, "Chọn quả muốn đập");
  EXPECT_EQ(eggBasket.eggs[1].state, 2);
  // Just a hover, so the warning comes before any egg is lost.
  mouse(200, kTop + 270, false);
  EXPECT_EQ(eggBasket.message, "Lấy trứng mới thì các trứng đang đập dở sẽ bị bỏ");
  mouse(360, kTop + 330, false);
  EXPECT_EQ(eggBasket.message, "Thoát thì trứng đang đập dở sẽ bị bỏ hết");
  eggBasket.gold = true;
  // Without this the close button's text would still be there and hide whether the new-eggs button
  // wrote one.
  eggBasket.message.clear();
  mouse(200, kTop + 270, false);
  EXPECT_EQ(eggBasket.message, "");
}

TEST_F(EggBasketDialog, EscapeClosesEvenMidSmashAndTellsTheServer) {
  smashEgg(0);
  // The smash has not been answered, so Escape is tested while a request is still open.
  ASSERT_TRUE(eggBasket.loading);
  // The close button's warning shows while the egg breaks too.
  mouse(360, kTop + 330, false);
  EXPECT_EQ(eggBasket.message, "Thoát thì trứng đang đập dở sẽ bị bỏ hết");
  EXPECT_EQ(modal, Dialog::EggBasket);
  escape();
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(lastBody("/api/basket"), (json{{"op", "close"}}));
}

TEST_F(EggBasketDialog, NewEggsDropTheSetAndTheMatchClosesTheDialog) {
  mouse(240, kTop + 270, true);
  EXPECT_EQ(lastBody("/api/basket"), (json{{"op", "new"}}));
  // The old eggs go to state 6 at once, before the reply, and loading keeps clicks off them.
  for (const EggSlot& e : eggBasket.eggs) EXPECT_EQ(e.state, 6);
  EXPECT_TRUE(eggBasket.loading);
  zt::answerNewestCall({{"basket", {{"baskets", 5}}}});
  // 450 ms lets the old set finish leaving. With the reply already in, the next pass can bring in
  // the new one.
  platform::advanceTestTicks(450);
  mouse(0, 0, false);
  EXPECT_FALSE(eggBasket.loading);
  EXPECT_EQ(eggBasket.baskets, 5);
  EXPECT_EQ(eggBasket.eggs[0].state, 0) << "the new set pops in";
  // The dialog does not outlive a change to the match scene: the next pass closes it.
  scene = Scene::Match;
  frame();
  EXPECT_EQ(modal, Dialog::None);
}

}  // namespace

// The lucky card dialog: its 5 s countdown from the first drawn frame, the
// automatic pick and close, picking by click, and the profile request that
// closing sends.
#include <gtest/gtest.h>

#include "events/events.h"
#include "records/records.h"
#include "match/match.h"
#include "support/overlay_fixture.h"
#include "platform/platform.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"
#include "community/community.h"

namespace {

// Each test starts in the lobby with the dialog open but no frame drawn, so its countdown has not
// begun. A test that wants the lobby countdown draws one frame first.
class LuckyCardTest : public zt::OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    scene = Scene::Lobby;
    openLuckyCard({{"t", "lcard"}, {"reward", {{"kind", "item"}, {"name", "Kem"}, {"qty", 1}}}});
  }
  // Frames every 20 ms for `ms` ms.
  void run(uint32_t ms) {
    // The clock moves before each frame, so the last frame falls exactly `ms` after the start when
    // `ms` is a multiple of 20. run(2980) draws 149 frames.
    for (uint32_t t = 0; t < ms; t += 20) {
      platform::advanceTestTicks(20);
      frame();
    }
  }
  // The centre of card i's face-down button.
  void clickCard(int i) { clickAt(64 + 128 * i + 146 + 60, 344 + 40); }
  int profileRequests() {
    int n = 0;
    // The comparison adds 1 for an exact match and 0 otherwise.
    for (const std::string& url : requested()) n += url == "/api/profile";
    return n;
  }
};

TEST_F(LuckyCardTest, AnUntouchedDialogPicksTheFirstCardAfter5sAndClosesItself2sLater) {
  frame();
  const uint32_t first = nowTicks();
  EXPECT_EQ(luckyCard.openedAt, first);
  // One millisecond short of the limit must not pick; the next frame, at exactly 5000, must.
  platform::setTestTicks(first + 4999);
  frame();
  EXPECT_EQ(luckyCard.picked, -1);
  platform::setTestTicks(first + 5000);
  frame();
  EXPECT_EQ(luckyCard.picked, 0);
  EXPECT_EQ(luckyCard.pickedAt, first + 5000);
  EXPECT_TRUE(zt::textCached("Nhận được Kem! Xem ở Cá nhân.", 12, {255, 255, 255, 255}, false));
  // The closing delay runs from the pick, not from the opening: 5000 + 2000 = 7000, so 6999 is the
  // last moment the dialog is still open.
  platform::setTestTicks(first + 6999);
  frame();
  EXPECT_TRUE(luckyCard.open);
  EXPECT_EQ(profileRequests(), 0);
  platform::setTestTicks(first + 7000);
  frame();
  EXPECT_FALSE(luckyCard.open);
  EXPECT_EQ(profileRequests(), 1);
}

TEST_F(LuckyCardTest, InAMatchTheCountStartsWhenTheResultDialogShows) {
  scene = Scene::Match;
  // This is longer than the whole countdown plus the closing delay, so a count that had started
  // would show.
  run(8000);  // no result dialog yet
  EXPECT_EQ(luckyCard.openedAt, 0u);
  openDialog(Dialog::MatchResult);
  resultShowAt = nowTicks() + 3000;
  // These frames end 20 ms before resultShowAt, and the single frame after them lands on it
  // exactly.
  run(2980);
  EXPECT_EQ(luckyCard.openedAt, 0u);
  EXPECT_TRUE(luckyCard.open);
  run(20);
  const uint32_t shown = luckyCard.openedAt;
  EXPECT_EQ(shown, resultShowAt);
  // Counted from the result dialog's appearance, this stops 20 ms short of the 5 s.
  run(4980);
  EXPECT_EQ(luckyCard.picked, -1);
  run(20);
  EXPECT_EQ(luckyCard.picked, 0);
}

TEST_F(LuckyCardTest, AClickedCardFlipsAndTheOthersCannotFollow) {
  frame();
  run(1000);
  // Card 2 is clicked at x = 64 + 256 + 206 = 526, y = 384.
  clickCard(2);
  frame();
  EXPECT_EQ(luckyCard.picked, 2);
  EXPECT_EQ(luckyCard.pickedAt, nowTicks());
  platform::advanceTestTicks(20);
  clickCard(1);
  frame();
  EXPECT_EQ(luckyCard.picked, 2);
  EXPECT_TRUE(luckyCard.open);
  // OK closes at once and asks for the profile that now holds the prize.
  platform::advanceTestTicks(20);
  clickAt(346 + 40, 436 + 15);
  frame();
  EXPECT_FALSE(luckyCard.open);
  EXPECT_EQ(profileRequests(), 1);
}

TEST_F(LuckyCardTest, EnterClosesOnlyAfterAPick) {
  frame();
  // With no card picked, Enter must leave the dialog open.
  in.enter = true;
  frame();
  EXPECT_TRUE(luckyCard.open);
  clickCard(0);
  frame();
  platform::advanceTestTicks(20);
  in.enter = true;
  uiSoundLatch = 0;
  // The last step calls the drawing functions itself instead of frame(), so in.enter can be read
  // right after the dialog has handled it.
  friendWindowUpkeep();
  drawLuckyCard();
  EXPECT_FALSE(luckyCard.open);
  EXPECT_FALSE(in.enter) << "the Enter that closed the dialog reaches nothing after it";
}

TEST_F(LuckyCardTest, TheLoginScreenClosesItWithoutAskingForTheProfile) {
  frame();
  // Leaving for the login screen closes the dialog on the next frame, by a path that skips the
  // profile request.
  scene = Scene::Login;
  frame();
  EXPECT_FALSE(luckyCard.open);
  EXPECT_EQ(profileRequests(), 0);
}

}  // namespace

// The yes/no question of askConfirm and the quit question: the 500 ms
// guard against an Enter still held, each answer running once, a newer
// question replacing an open one, and Yes winning over Escape when quitting.
#include <gtest/gtest.h>

#include "app/app.h"
#include "modals/modals.h"
#include "support/modals_fixture.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

constexpr Color kQuestionTitleInk{255, 225, 138, 255};

// The offsets given to after count from 100000, the time the test clock shows when a test asks its
// first question. A question asked later has its own start: one asked at after(400) is still
// guarded at after(600).
class Questions : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets();
    // SDL's event queue is shared by the whole process, so a quit event left by an earlier test
    // would make quitPushed true here.
    SDL_FlushEvent(SDL_QUIT);
  }
  // Opens a question whose answers count into yes and no.
  void ask(const std::string& title, const std::string& text) {
    // Both callbacks capture the fixture, so they may run only while this test's object lives.
    askConfirm(title, text, "Đồng ý", [this] { ++yes; }, [this] { ++no; });
  }
  void after(uint32_t ms) { platform::setTestTicks(100000 + ms); }
  // Peeking with no buffer counts the waiting quit events without removing them. A test must flush
  // the queue before it can check for a second quit.
  static bool quitPushed() {
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
  }
  int yes = 0, no = 0;
};

TEST_F(Questions, EnterIsRefusedForHalfASecondThenOneEnterConfirmsOnce) {
  ask("Đổi tên", "Đổi tên nhân vật thành Bông Gòn?");
  // The limit itself is still refused: 500 ms is too early and 501 ms is the first accepted time.
  for (uint32_t ms : {0u, 250u, 500u}) {
    after(ms);
    keys(true, false);
    EXPECT_EQ(modal, Dialog::Confirm) << ms;
  }
  EXPECT_EQ(yes, 0);
  after(501);
  keys(true, false);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(yes, 1);
  EXPECT_FALSE(onConfirm);
  EXPECT_FALSE(onCancel);
  EXPECT_TRUE(drawn("Đổi tên", 12, kQuestionTitleInk, true));
  EXPECT_TRUE(drawn("Đổi tên nhân vật thành Bông Gòn?", 12, kWhite, true));

  openDialog(Dialog::Confirm);  // drawn again by mistake: nothing is left to run
  keys(true, false);
  keys(false, true);
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
}

TEST_F(Questions, EscapeOrNoCancelsAtOnceAndAYesClickIsGuardedLikeEnter) {
  ask("", "Chặn Sóc Nâu?");
  after(10);
  clickAt(300, 390);  // Yes, too early
  EXPECT_EQ(modal, Dialog::Confirm);
  // The clock still stands at 10 ms, so Escape passes at the very moment the Yes click was
  // refused.
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(no, 1);
  EXPECT_EQ(yes, 0);

  ask("", "Chặn Sóc Nâu?");
  after(20);
  clickAt(416, 390);  // No
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(no, 2);

  // The first question counts into yes and no, the second has empty callbacks. Had the first one's
  // answers survived, the click would raise the sum from 2 to 3.
  ask("", "Chặn Sóc Nâu?");
  askConfirm("", "Không có gì để chạy", "", {}, {});
  after(600);
  clickAt(300, 390);  // Yes with an empty callback
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(yes + no, 2) << "the replaced question's callbacks never run";
}

TEST_F(Questions, ANewerQuestionReplacesTheOpenOneAndRestartsTheGuard) {
  ask("", "Giải tán hội?");
  after(400);
  int second = 0;
  askConfirm("", "Rời hội?", "Rời", [&] { ++second; }, {});
  after(600);
  keys(true, false);
  EXPECT_EQ(modal, Dialog::Confirm) << "200 ms after the second question";
  // The second question was asked at 400, so 901 is 501 ms after it and just past its guard.
  after(901);
  keys(true, false);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(yes + no, 0);
}

TEST_F(Questions, ACallbackThatAsksAgainKeepsItsNewQuestionOpen) {
  // The old question must be closed and its callbacks let go before the answer runs. Clearing them
  // afterwards would wipe the question the answer has just opened.
  askConfirm("", "Đổi tên?", "Đổi", [this] { ask("", "Tên đã có người dùng. Thử lại?"); }, {});
  after(501);
  keys(true, false);
  EXPECT_EQ(modal, Dialog::Confirm);
  EXPECT_EQ(confirmText, "Tên đã có người dùng. Thử lại?");
  EXPECT_TRUE(onConfirm);
}

TEST_F(Questions, TheQuitQuestionAnswersAtOnceAndYesWinsOverEscape) {
  openDialog(Dialog::QuitAsk);
  nextFrame();
  // The click on Yes and Escape are put into one frame by hand, because clickAt and keys each
  // bring only one of them.
  in.x = 300;
  in.y = 390;
  in.click = true;
  in.escape = true;
  modals();
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_TRUE(quitPushed());
  std::string shown;
  // The question may be cached as several wrapped pieces, so they are joined before the search.
  for (const std::string& piece : zt::cachedTexts(12, kWhite, true)) shown += piece + "|";
  EXPECT_NE(shown.find("Bạn có muốn thoát"), std::string::npos) << shown;
  // Without this flush the check after No and Escape below would still find the first quit.
  SDL_FlushEvent(SDL_QUIT);

  openDialog(Dialog::QuitAsk);
  clickAt(416, 390);  // No
  EXPECT_EQ(modal, Dialog::None);
  openDialog(Dialog::QuitAsk);
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_FALSE(quitPushed());

  openDialog(Dialog::QuitAsk);
  keys(true, false);  // no guard on this one
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_TRUE(quitPushed());
  SDL_FlushEvent(SDL_QUIT);
}

}  // namespace

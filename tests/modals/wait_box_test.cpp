// The quick-match wait box: its status line and clock, closing it without a
// word to the server, and a match found afterwards that does not reopen it.
#include <gtest/gtest.h>

#include "records/records.h"
#include "modals/modals.h"
#include "net/net.h"
#include "support/modals_fixture.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "app/app.h"

namespace {

constexpr Color kWaitStatusInk{159, 196, 240, 255};

// The box is opened directly, without asking for a match, so what netSentLog holds later can only
// come from closing it.
class WaitBox : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets();
    openDialog(Dialog::QuickMatch);
  }
};

// A lone searcher gets the same line as an empty queue. The number appears from 2 on and is the
// queue count as it stands.
TEST_F(WaitBox, TheStatusCountsOthersFromTwoSearchers) {
  const struct {
    int32_t count;
    const char* status;
  } cases[] = {{0, "Đang chờ đủ người ghép trận…"},
               {1, "Đang chờ đủ người ghép trận…"},
               {2, "Đang chờ đủ người · 2 người đang tìm"},
               {5, "Đang chờ đủ người · 5 người đang tìm"}};
  for (const auto& c : cases) {
    queueCount = c.count;
    frame();
    EXPECT_TRUE(drawn(c.status, 11, kWaitStatusInk, false)) << c.count;
  }
  EXPECT_TRUE(drawn("TÌM TRẬN NHANH · Đại chiến", 12, Color{255, 225, 138, 255}, true));
}

TEST_F(WaitBox, TheClockShowsTheRunningTimeWithMinutesPastTwoDigits) {
  // The wait counts from tick 0 here: 65000 ms are 65 s, shown as 01:05. The second time is 6007
  // s, or 100 minutes and 7 seconds, so minutes do not roll over into hours.
  platform::setTestTicks(65000);
  frame();
  EXPECT_TRUE(drawn("01:05", 16, kWhite, true));
  platform::setTestTicks(100 * 60000 + 7000);
  frame();
  EXPECT_TRUE(drawn("100:07", 16, kWhite, true));
}

TEST_F(WaitBox, ClosingOnlyHidesItAndAFoundMatchDoesNotBringItBack) {
  clickAt(300, 390);  // cancel
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_TRUE(netSentLog.empty()) << "the player stays in the queue";
  // The news of a match gives a toast but must leave the closed box closed.
  handle({{"t", "match_found"}});
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(toastText, "Đã tìm thấy trận!");

  openDialog(Dialog::QuickMatch);
  clickAt(416, 390);  // close
  EXPECT_EQ(modal, Dialog::None);
  openDialog(Dialog::QuickMatch);
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
  // The log has stayed empty through all three ways of closing: cancel, close and Escape.
  EXPECT_TRUE(netSentLog.empty());
}

}  // namespace

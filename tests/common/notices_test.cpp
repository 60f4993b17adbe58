// The notice line and the pack-error report.
#include <gtest/gtest.h>

#include "common/common.h"
#include "platform/platform.h"
#include "support/fixture.h"

namespace {

class NoticesTest : public zt::DataDirTest {};

TEST_F(NoticesTest, NewestNoticeReplacesOlder) {
  platform::setTestTicks(1000);
  showNotice("một");
  platform::setTestTicks(1500);
  showNotice("hai");
  EXPECT_EQ(toastText, "hai");
  // The time runs from the newer notice: 1500 + 3200 = 4700, not the 4200 of the first.
  EXPECT_EQ(toastUntil, 1500u + 3200u);
}

TEST_F(NoticesTest, PackErrorShowsFifteenSecondsAndLogsOnce) {
  setupLogs();
  platform::setTestTicks(2000);
  packErrors = "extra.dat (thiếu), qel.dat (hỏng)";
  reportPackError();
  EXPECT_EQ(toastText,
            "Lỗi dữ liệu: extra.dat (thiếu), qel.dat (hỏng) — mở lại app khi có mạng để tự tải lại");
  // 2000 + 15000, where an ordinary notice would end at 5200.
  EXPECT_EQ(toastUntil, 17000u);
  // Both logs are compared whole, so a second line in either would fail. The crash line also
  // carries the scene, still 0 here.
  EXPECT_EQ(zt::readText(settingsDir() / "boot.txt"),
            "2000 pack thiếu/hỏng: extra.dat (thiếu), qel.dat (hỏng)\r\n");
  EXPECT_EQ(zt::readText(settingsDir() / "crash.txt"),
            "2000 scene 0 (gói dữ liệu) thiếu/hỏng: extra.dat (thiếu), qel.dat (hỏng)\r\n");
}

TEST_F(NoticesTest, NoPackErrorLeavesShowingNoticeAlone) {
  platform::setTestTicks(100);
  showNotice("đang hiện");
  packErrors.clear();
  reportPackError();
  EXPECT_EQ(toastText, "đang hiện");
  // 100 + 3200: with packErrors empty the report changes neither the text nor its end time.
  EXPECT_EQ(toastUntil, 3300u);
}

}  // namespace

// The keyboard settings and the Control + arrow notice: a key moves from
// the action that had it, a waiting cell can be cancelled three ways, the
// defaults come back, and the notice's opt-out is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "modals/modals.h"
#include "modals/settings_dialogs.h"
#include "support/modals_fixture.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "support/fixture.h"

namespace {

// Drives the key settings and the Control + arrow notice by clicks and key flags, then checks the
// globals they share with the input layer and the files they write. A click on a cell makes it
// wait, recorded in keyCaptureRow and keyCaptureSlot; rebindKey() then gives the key to that cell.
// The tests call rebindKey() themselves in place of a caught key press. Both fixtures set the file
// paths inside settingsDir() before a dialog opens, since changes are written there.
constexpr Color kDisabledLabel{150, 196, 236, 255};
// Inside the primary (slot 0) or secondary (1) cell of a row.
SDL_Point keyCellAt(int row, int slot) { return {slot == 0 ? 400 : 540, 100 + 24 * row - 12}; }

// Each test starts from the default key map with no cell waiting and the dialog open.
class KeySettingsDialog : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets();
    std::filesystem::create_directories(settingsDir());
    keymapPath = (settingsDir() / "keymap.txt").string();
    macCtrlPath = (settingsDir() / "macctrl.txt").string();
    keyMap = kDefaultKeyMap;
    // -1 means that no cell is waiting for a key.
    keyCaptureRow = -1;
    openDialog(Dialog::KeySettings);
  }
  // Row 2, slot 0 is clicked at (400, 136): rows are 24 pixels apart and row 0 lies at y 88.
  void clickCell(int row, int slot) {
    const SDL_Point p = keyCellAt(row, slot);
    clickAt(p.x, p.y);
  }
};

TEST_F(KeySettingsDialog, ABoundKeyLeavesItsOldActionAndTheDefaultsComeBack) {
  frame();
  EXPECT_TRUE(drawn("MẶC ĐỊNH", 13, kDisabledLabel, true)) << "nothing to restore yet";
  clickCell(2, 0);  // "Đi lên", primary
  EXPECT_EQ(keyCaptureRow, 2);
  EXPECT_EQ(keyCaptureSlot, 0);
  rebindKey(SDL_SCANCODE_A);  // the key the input layer caught
  EXPECT_EQ(keyMap[2][0], SDL_SCANCODE_A);
  // A key serves one action at a time, so A leaves the secondary cell of row 0, and 0 marks that
  // cell as empty.
  EXPECT_EQ(keyMap[0][1], 0) << "taken from \"Đi sang trái\"";
  EXPECT_EQ(toastText, "Phím A đã bỏ khỏi \"Đi sang trái\" để dùng cho \"Đi lên\".");
  // After the header come the primary and secondary key of each row as SDL scancodes: "80 0" is
  // row 0 with its secondary emptied, "79 7" is row 1, and "4 26" is row 2, where 4 is
  // SDL_SCANCODE_A.
  EXPECT_NE(zt::readText(keymapPath).find("KEYMAP1 16 80 0 79 7 4 26 "), std::string::npos) << zt::readText(keymapPath);
  clickAt(200, 548);  // "MẶC ĐỊNH", enabled now
  EXPECT_EQ(keyMap, kDefaultKeyMap);
  EXPECT_EQ(toastText, "Đã trả bàn phím về mặc định.");
  EXPECT_EQ(modal, Dialog::KeySettings);
}

TEST_F(KeySettingsDialog, TheFixedKeysAndTheHintAreOneLineEach) {
  const std::string fixedKeys =
      "Cố định: Return = Trò chuyện · Esc / F10 = Tùy chọn · Option + số = Câu lệnh nhanh · Cmd = Dùng vật phẩm";
  const std::string hint = "Bấm ô rồi bấm phím muốn dùng · chuột phải = bỏ trống · áp dụng trong trận";
  frame();
  // Each line has its own ink, which is how its text is found among the cached ones.
  for (const auto& [line, ink] : {std::pair{fixedKeys, Color{190, 220, 255, 255}}, std::pair{hint, Color{159, 196, 240, 255}}}) {
    SCOPED_TRACE(line);
    // At most two sizes below 10, then cut: one text, and within 496 pixels.
    std::vector<std::pair<int, std::string>> drawnLines;
    // Size 7 is searched too, although it is not allowed, so that a text shrunk too far is found
    // and fails the check below.
    for (int size = 7; size <= 10; ++size)
      for (const std::string& t : zt::cachedTexts(size, ink, false)) drawnLines.push_back({size, t});
    ASSERT_EQ(drawnLines.size(), 1u);
    const auto& [size, text] = drawnLines[0];
    EXPECT_GE(size, 8);
    EXPECT_LE(gfx.textW(text, size, false), 496);
    // The ellipsis takes three bytes in UTF-8. With it removed, what is left must be the beginning
    // of the full line: "abc…" is compared as "abc".
    const std::string head = text.substr(0, text.size() >= 3 && text.compare(text.size() - 3, 3, "…") == 0 ? text.size() - 3 : text.size());
    EXPECT_EQ(line.compare(0, head.size(), head), 0) << text;
  }
}

TEST_F(KeySettingsDialog, AWaitEndsByItsCellEscapeOrEmptyingWithoutClosing) {
  clickCell(5, 1);
  ASSERT_EQ(keyCaptureRow, 5);
  clickCell(5, 1);  // the waiting cell again
  EXPECT_EQ(keyCaptureRow, -1);
  EXPECT_EQ(keyMap, kDefaultKeyMap);
  clickCell(5, 1);
  keys(false, true);
  EXPECT_EQ(keyCaptureRow, -1);
  EXPECT_EQ(modal, Dialog::KeySettings) << "Escape only stopped the wait";
  clickCell(5, 1);
  clickAt(330, 548);  // "BỎ TRỐNG"
  EXPECT_EQ(keyMap[5][1], 0);
  EXPECT_EQ(keyCaptureRow, -1);
  keys(false, true);
  EXPECT_EQ(modal, Dialog::Options) << "with nothing waiting Escape goes back to the options";
}

TEST_F(KeySettingsDialog, ARightClickEmptiesACellAndCloseReturnsToTheOptions) {
  // Leaves row 15 waiting, so the right click on row 4 has to end that wait as well as empty its
  // own cell.
  clickCell(15, 0);
  nextFrame();
  const SDL_Point p = keyCellAt(4, 0);
  in.x = p.x;
  in.y = p.y;
  in.rightClick = true;
  frame();
  EXPECT_EQ(keyMap[4][0], 0);
  EXPECT_EQ(keyCaptureRow, -1);
  // The dialog uses up the click, so nothing handled later sees it again.
  EXPECT_FALSE(in.rightClick);
  clickAt(570, 548);  // "ĐÓNG"
  EXPECT_EQ(modal, Dialog::Options);
}

class CtrlArrowNotice : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets({{"V/Etc/BtCheckBox", 16, 16, {{5, 5, 5, 255}, {5, 5, 5, 255}, {5, 5, 5, 255}, {7, 7, 7, 255}}}});
    std::filesystem::create_directories(settingsDir());
    macCtrlPath = (settingsDir() / "macctrl.txt").string();
    ctrlNoticeDue = true;
    closeDialog();
    frame();  // the layer opens it
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
    // notice being open.
    ASSERT_EQ(modal, Dialog::CtrlNotice);
  }
};

TEST_F(CtrlArrowNotice, TheOptOutIsWrittenOnceAndHoldsWithoutAFile) {
  EXPECT_TRUE(ctrlNoticeCheck) << "opens ticked";
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_TRUE(ctrlNoticeOff);
  EXPECT_EQ(zt::readText(macCtrlPath), "MACCTRL1 1\n");

  // With the flag reset and no path to write to, only the OK click can set it again.
  ctrlNoticeOff = false;
  macCtrlPath.clear();
  openDialog(Dialog::CtrlNotice);
  clickAt(300, 390);  // OK
  EXPECT_TRUE(ctrlNoticeOff) << "the run keeps the choice";
}

TEST_F(CtrlArrowNotice, UntickedTheNoticeMayComeBack) {
  clickAt(420, 392);  // the box
  EXPECT_FALSE(ctrlNoticeCheck);
  clickAt(300, 390);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_FALSE(ctrlNoticeOff);
  // readText() gives empty text here: closing the notice unticked stored no choice.
  EXPECT_EQ(zt::readText(macCtrlPath), "");
}

TEST_F(CtrlArrowNotice, TheTextScrollsWithinItsLines) {
  // The line count depends on the font, so it is worked out with wrapText(). Text, size 12 and
  // width 236 must match the dialog's own, or the expected scroll end is wrong.
  const int n = static_cast<int>(wrapText("macOS đang dùng Ctrl + mũi tên để chuyển màn hình. Hãy dùng phím Cmd (Cmd = "
                                          "Dùng vật phẩm, cố định) hoặc đổi phím Dùng vật phẩm trong Tùy chọn › Bàn "
                                          "phím, hoặc tắt phím tắt ở Cài đặt hệ thống › Bàn phím › Phím tắt bàn phím › "
                                          "Mission Control (bỏ Mission Control, Cửa sổ ứng dụng, Di chuyển sang "
                                          "trái/phải một không gian).",
                                          12, 236)
                                     .size());
  // Seven lines show at once. With 10 lines the last scroll position is 3; with seven or fewer it
  // is 0.
  const int last = std::max(0, n - 7);
  // Two clicks more than there are lines, so the scroll is pushed against its end.
  for (int i = 0; i < n + 2; ++i) clickAt(520, 340);  // down arrow
  EXPECT_EQ(ctrlNoticeScroll, last);
  nextFrame();
  in.wheel = 1;
  frame();
  // Cleared by hand so that the one wheel step is not counted again in a later frame.
  in.wheel = 0;
  EXPECT_EQ(ctrlNoticeScroll, std::max(0, last - 1));
  for (int i = 0; i < n + 2; ++i) clickAt(520, 255);  // up arrow
  EXPECT_EQ(ctrlNoticeScroll, 0);
  EXPECT_EQ(modal, Dialog::CtrlNotice);
}

}  // namespace

// The chat macros dialog: what OK writes, Enter inside a box, Tab going
// round, the 60-byte cut and Escape dropping the edits.
#include <gtest/gtest.h>

#include <filesystem>

#include "modals/modals.h"
#include "modals/settings_dialogs.h"
#include "support/modals_fixture.h"
#include "input/input.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

// Edits ten text boxes and checks what reaches the macros array and the file. The edits stay in
// macroFields until OK or Enter copies them to macros and writes macroPath; Escape closes without
// doing either. macroEditOpen() has to run before the dialog opens, as it readies the boxes.
class MacroDialog : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets({{"V/Etc/Dlg_IgnoreList-Bt_Ok", 60, 24, {{9, 9, 9, 255}, {9, 9, 9, 255}, {9, 9, 9, 255}}}});
    std::filesystem::create_directories(settingsDir());
    macroPath = (settingsDir() / "macro.txt").string();
    macroEditOpen();
    openDialog(Dialog::Macros);
  }
};

TEST_F(MacroDialog, SavingAllEmptyWritesTenLineEnds) {
  frame();
  clickAt(370, 470);
  EXPECT_EQ(modal, Dialog::None);
  // An empty macro still gets its line, so a macro's line number gives its slot.
  EXPECT_EQ(zt::readText(macroPath), std::string(10, '\n'));
  EXPECT_EQ(focusField, nullptr);
  EXPECT_EQ(toastText, "Đã lưu câu lệnh. Bấm Alt + số để điền vào ô chat, Enter để gửi.");
}

TEST_F(MacroDialog, EnterSavesWhileABoxHasTheFocus) {
  macroFields[3].text = "Đi nào!";
  macroFields[9].text = "Tạm biệt";
  setFocus(&macroFields[3]);
  keys(true, false);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(macros[3], "Đi nào!");
  EXPECT_EQ(macros[9], "Tạm biệt");
  // Slot 3 is the fourth line, after three empty ones, and slot 9 is the last.
  EXPECT_EQ(zt::readText(macroPath), "\n\n\nĐi nào!\n\n\n\n\n\nTạm biệt\n");
}

TEST_F(MacroDialog, TabGoesToTheNextBoxAndFromTheTenthToTheFirst) {
  const struct {
    int from, to;
  } cases[] = {{0, 1}, {8, 9}, {9, 0}};
  for (const auto& c : cases) {
    setFocus(&macroFields[c.from]);
    nextFrame();
    in.keys.push_back('\t');
    frame();
    EXPECT_EQ(focusField, &macroFields[c.to]) << c.from;
  }
}

TEST_F(MacroDialog, ALongTextIsCutToSixtyBytesBetweenLetters) {
  // 59 + 3 = 62 bytes is over the limit, and a cut at 60 would split the letter, so the whole
  // letter goes and 59 bytes stay.
  const std::string head(59, 'x');
  macroFields[1].text = head;
  macroFields[1].text += "ặbc";  // the 3-byte letter spans bytes 59 to 61
  macroFields[2].text = std::string(75, 'y');
  macroFields[4].text = std::string(20, 'z').append("ữ");  // short enough: kept
  frame();
  EXPECT_EQ(macroFields[1].text, head);
  EXPECT_EQ(macroFields[2].text, std::string(60, 'y'));
  EXPECT_EQ(macroFields[4].text, std::string(20, 'z').append("ữ"));
}

TEST_F(MacroDialog, EscapeDropsTheEdits) {
  macros[0] = "cũ";
  macroEditOpen();
  macroFields[0].text = "mới";
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(macros[0], "cũ");
  // Nothing was written: Escape leaves the file alone as well as the array.
  EXPECT_EQ(zt::readText(macroPath), "");
  EXPECT_EQ(focusField, nullptr);
}

}  // namespace

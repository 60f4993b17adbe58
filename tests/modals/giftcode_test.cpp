// The giftcode prompt: only spaces are trimmed, a blank code is refused,
// the 40-byte cut keeps whole letters, and the prompt closes and forgets
// the code once it is sent or cancelled.
#include <gtest/gtest.h>

#include "modals/modals.h"
#include "support/modals_fixture.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"

namespace {

class GiftcodePrompt : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets({{"V/Lobby/Dlg_LB-RoomPw", 324, 160, {{20, 40, 90, 255}}}});
    loggedIn = true;
    openDialog(Dialog::GiftCode);
  }
  void expectClosed() {
    EXPECT_EQ(modal, Dialog::None);
    EXPECT_TRUE(giftcodeField.text.empty());
    EXPECT_EQ(focusField, nullptr);
    EXPECT_FALSE(giftcodeFocused.taken());
  }
};

TEST_F(GiftcodePrompt, OnlySpacesAreTrimmedBeforeTheCodeGoesToTheServiceAccount) {
  const struct {
    const char* typed;
    const char* sent;
  } cases[] = {{"  AB 12  ", "AB 12"}, {"\tAB12 ", "\tAB12"}, {"XY", "XY"}};
  for (const auto& c : cases) {
    netSentLog.clear();
    openDialog(Dialog::GiftCode);
    frame();
    EXPECT_EQ(focusField, &giftcodeField) << "the prompt takes the focus";
    giftcodeField.text = c.typed;
    keys(true, false);
    ASSERT_EQ(sent("pm").size(), 1u) << c.typed;
    EXPECT_EQ(sent("pm")[0], (json{{"t", "pm"}, {"to", "code"}, {"text", c.sent}}));
    expectClosed();
  }
  // Without a link the code is dropped and the player told so.
  EXPECT_EQ(toastText, "Chưa kết nối máy chủ.");
}

TEST_F(GiftcodePrompt, ABlankCodeIsRefusedAndThePromptStays) {
  for (const char* blank : {"", "    "}) {
    giftcodeField.text = blank;
    clickAt(300, 318);  // OK
    EXPECT_EQ(modal, Dialog::GiftCode);
    EXPECT_EQ(toastText, "Hãy nhập giftcode.");
  }
  EXPECT_TRUE(sent("pm").empty());
}

TEST_F(GiftcodePrompt, ALongCodeIsCutToFortyBytesBetweenLetters) {
  const std::string head(38, 'A');
  giftcodeField.text = head;
  giftcodeField.text += "ệZZ";  // the 3-byte letter spans bytes 38 to 40
  frame();
  EXPECT_EQ(giftcodeField.text, head);
  giftcodeField.text = std::string(60, 'B');
  frame();
  EXPECT_EQ(giftcodeField.text, std::string(40, 'B'));
  EXPECT_GE(giftcodeField.maxLen, 40u) << "typing reaches the cut";
}

TEST_F(GiftcodePrompt, CancelOrEscapeClosesAndForgetsTheCode) {
  giftcodeField.text = "QUA";
  frame();
  clickAt(416, 318);
  expectClosed();
  openDialog(Dialog::GiftCode);
  giftcodeField.text = "QUA";
  keys(false, true);
  expectClosed();
  EXPECT_TRUE(sent("pm").empty());
}

}  // namespace

// The global menu and the play help: what a guest and a logged-in player
// may choose, where a click closes the menu, the options shown in the frame
// they are chosen, and the novice course's button and gate.
#include <gtest/gtest.h>

#include "modals/modals.h"
#include "support/modals_fixture.h"
#include "screens/entry/tutorial.h"
#include "input/input.h"
#include "common/common.h"

namespace {

constexpr Color kMenuDisabledInk{120, 140, 170, 255};

// The middle of menu entry rows, by their offsets below y 295.
int menuRowY(int dy, int h) { return 295 + dy + h / 2; }

class MenuAndHelp : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets();
  }
  void logIn() {
    loggedIn = true;
    myName = "Hạt Dẻ";
  }
};

TEST_F(MenuAndHelp, AGuestSeesAccountEntriesGreyedAndNoGiftcodeRow) {
  modal = 11;
  frame();
  for (const char* label : {"Vật phẩm", "Cá nhân", "Hội", "Nhiệm vụ", "Tin nhắn"})
    EXPECT_TRUE(drawn(label, 12, kMenuDisabledInk, true)) << label;
  EXPECT_TRUE(drawn("Siêu thị", 12, kWhite, true));
  EXPECT_FALSE(drawn("Giftcode", 12, kWhite, true));

  clickAt(60, menuRowY(63, 25));  // "Cá nhân"
  EXPECT_EQ(modal, 11);
  EXPECT_EQ(panel, 0);
  clickAt(20, 280);  // above the menu: a guest has no giftcode row there
  EXPECT_EQ(modal, 0);
}

TEST_F(MenuAndHelp, ALoggedInClickAboveTheMenuOpensTheEmptiedGiftcodePrompt) {
  logIn();
  giftcodeField.text = "CU";
  modal = 11;
  clickAt(20, 280);
  EXPECT_EQ(modal, 45);
  EXPECT_TRUE(giftcodeField.text.empty());
  EXPECT_FALSE(in.click);
}

TEST_F(MenuAndHelp, EntriesRunTheirActionsAndCloseTheMenu) {
  logIn();
  const struct {
    int dy, h;
    int32_t scene, modal;
  } cases[] = {
      {165, 25, 2, 32},  // "Cài đặt": options in the same frame
      {190, 25, 2, 12},  // "Hướng dẫn"
      {243, 25, 2, 22},  // "Thoát game"
      {0, 37, 3, 11},    // "Siêu thị" is greyed in a room
  };
  for (const auto& c : cases) {
    scene = c.scene;
    modal = 11;
    clickAt(60, menuRowY(c.dy, c.h));
    EXPECT_EQ(modal, c.modal) << c.dy;
    EXPECT_EQ(scene, c.scene) << c.dy;
  }
  modal = 11;
  clickAt(300, 300);  // outside
  EXPECT_EQ(modal, 0);
  modal = 11;
  clickAt(135, 400);  // inside, beside the rows
  EXPECT_EQ(modal, 11);
  keys(false, true);
  EXPECT_EQ(modal, 0);
}

TEST_F(MenuAndHelp, TheNoviceButtonShowsOnlyForAccountsInTheChannelOrLobbyScreen) {
  const struct {
    bool account;
    int32_t scene;
    bool starts;
  } cases[] = {{true, 1, true}, {true, 2, true}, {true, 3, false}, {true, 4, false}, {false, 2, false}};
  for (const auto& c : cases) {
    loggedIn = c.account;
    scene = c.scene;
    TUT = TutRecord();
    modal = 12;
    clickAt(548, 425);  // where "TÂN BINH" stands
    EXPECT_EQ(modal, c.starts ? 0 : 12) << c.scene;
    EXPECT_EQ(TUT.state, c.starts ? 2 : 0) << c.scene;
    EXPECT_EQ(TUT.replay, c.starts) << c.scene;
  }
  modal = 12;
  keys(true, false);
  EXPECT_EQ(modal, 0);
  modal = 12;
  clickAt(400, 425);  // "ĐÃ HIỂU"
  EXPECT_EQ(modal, 0);
}

TEST_F(MenuAndHelp, LabelsTooWideForTheirFontShrinkInsteadOfBeingCut) {
  logIn();
  modal = 11;
  frame();
  modal = 12;
  frame();
  const auto shownWhole = [](const std::string& text, Color c, bool bold, int from) {
    for (int size = from; size >= 9; --size)
      if (zt::textCached(text, size, c, bold)) return true;
    return false;
  };
  for (const char* label : {"Tin nhắn", "Cài đặt", "Hướng dẫn", "Quay lại", "Thoát game"})
    EXPECT_TRUE(shownWhole(label, kWhite, true, 12)) << label;
  EXPECT_TRUE(shownWhole("Ctrl : dùng vật phẩm đang chọn · Alt : đổi vật phẩm · 1–6 : dùng ngay", kWhite, false, 13));
}

TEST_F(MenuAndHelp, TheGateSaysWhyTheCourseCannotStart) {
  loggedIn = true;
  scene = 3;
  tutorialGate();
  EXPECT_EQ(toastText, "Hãy ra sảnh rồi mở lại hướng dẫn.");
  loggedIn = false;
  scene = 2;
  tutorialGate();
  EXPECT_EQ(toastText, "Hãy đăng nhập tài khoản để học hướng dẫn tân binh.");
  EXPECT_EQ(TUT.state, 0);
}

}  // namespace

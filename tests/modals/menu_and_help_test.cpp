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
  openDialog(Dialog::GlobalMenu);
  frame();
  for (const char* label : {"Vật phẩm", "Cá nhân", "Hội", "Nhiệm vụ", "Tin nhắn"})
    EXPECT_TRUE(drawn(label, 12, kMenuDisabledInk, true)) << label;
  EXPECT_TRUE(drawn("Siêu thị", 12, kWhite, true));
  EXPECT_FALSE(drawn("Giftcode", 12, kWhite, true));

  clickAt(60, menuRowY(63, 25));  // "Cá nhân"
  EXPECT_EQ(modal, Dialog::GlobalMenu);
  EXPECT_EQ(panel, Panel::None);
  clickAt(20, 280);  // above the menu: a guest has no giftcode row there
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(MenuAndHelp, ALoggedInClickAboveTheMenuOpensTheEmptiedGiftcodePrompt) {
  logIn();
  giftcodeField.text = "CU";
  openDialog(Dialog::GlobalMenu);
  clickAt(20, 280);
  EXPECT_EQ(modal, Dialog::GiftCode);
  EXPECT_TRUE(giftcodeField.text.empty());
  EXPECT_FALSE(in.click);
}

TEST_F(MenuAndHelp, EntriesRunTheirActionsAndCloseTheMenu) {
  logIn();
  const struct {
    int dy, h;
    Scene scene;
    Dialog modal;
  } cases[] = {
      {165, 25, Scene::Lobby, Dialog::Options},  // "Cài đặt": options in the same frame
      {190, 25, Scene::Lobby, Dialog::PlayHelp},  // "Hướng dẫn"
      {243, 25, Scene::Lobby, Dialog::QuitAsk},  // "Thoát game"
      {0, 37, Scene::Room, Dialog::GlobalMenu},    // "Siêu thị" is greyed in a room
  };
  for (const auto& c : cases) {
    scene = c.scene;
    openDialog(Dialog::GlobalMenu);
    clickAt(60, menuRowY(c.dy, c.h));
    EXPECT_EQ(modal, c.modal) << c.dy;
    EXPECT_EQ(scene, c.scene) << c.dy;
  }
  openDialog(Dialog::GlobalMenu);
  clickAt(300, 300);  // outside
  EXPECT_EQ(modal, Dialog::None);
  openDialog(Dialog::GlobalMenu);
  clickAt(135, 400);  // inside, beside the rows
  EXPECT_EQ(modal, Dialog::GlobalMenu);
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(MenuAndHelp, TheNoviceButtonShowsOnlyForAccountsInTheChannelOrLobbyScreen) {
  const struct {
    bool account;
    Scene scene;
    bool starts;
  } cases[] = {{true, Scene::Channel, true},
               {true, Scene::Lobby, true},
               {true, Scene::Room, false},
               {true, Scene::Match, false},
               {false, Scene::Lobby, false}};
  for (const auto& c : cases) {
    loggedIn = c.account;
    scene = c.scene;
    TUT = TutRecord();
    openDialog(Dialog::PlayHelp);
    clickAt(548, 425);  // where "TÂN BINH" stands
    EXPECT_EQ(modal, c.starts ? Dialog::None : Dialog::PlayHelp) << static_cast<int>(c.scene);
    EXPECT_EQ(TUT.state, c.starts ? 2 : 0) << static_cast<int>(c.scene);
    EXPECT_EQ(TUT.replay, c.starts) << static_cast<int>(c.scene);
  }
  openDialog(Dialog::PlayHelp);
  keys(true, false);
  EXPECT_EQ(modal, Dialog::None);
  openDialog(Dialog::PlayHelp);
  clickAt(400, 425);  // "ĐÃ HIỂU"
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(MenuAndHelp, LabelsTooWideForTheirFontShrinkInsteadOfBeingCut) {
  logIn();
  openDialog(Dialog::GlobalMenu);
  frame();
  openDialog(Dialog::PlayHelp);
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
  scene = Scene::Room;
  tutorialGate();
  EXPECT_EQ(toastText, "Hãy ra sảnh rồi mở lại hướng dẫn.");
  loggedIn = false;
  scene = Scene::Lobby;
  tutorialGate();
  EXPECT_EQ(toastText, "Hãy đăng nhập tài khoản để học hướng dẫn tân binh.");
  EXPECT_EQ(TUT.state, 0);
}

}  // namespace

// The modal layer in the whole client, headless, against the loopback test
// server: the global menu opened over the channel screen, its giftcode row,
// the prompt on the canvas, a code typed and sent, and the server's answer
// arriving as a system line in the lobby chat; the options dialog opened by
// F10, a key rebound in the keyboard settings, and the log-out row.
#include <gtest/gtest.h>

#include "app/app.h"
#include "common/common.h"
#include "community/community.h"
#include "demo/social/social.h"
#include "input/input.h"
#include "link/link.h"
#include "modals/modals.h"
#include "net/net.h"
#include "records/records.h"
#include "support/client_frame.h"
#include "support/server_link.h"

namespace {

class ModalsFrame : public zt::ClientFrameTest {
 protected:
  void SetUp() override {
    ClientFrameTest::SetUp();
    ts::addDemoSocial(opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); }, false);
    serve();
    proto->addAccount("an", "secret1", R"({"username":"An","level":7})");
    saveSession("an");
  }
  static bool systemLineHas(const std::string& part) {
    for (const ChatLine& l : chatLobby)
      if (l.sender == "HỆ THỐNG" && l.text.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(ModalsFrame, AGiftcodeChosenFromTheMenuIsAnsweredInTheChat) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel; }, 8000));

  openDialog(Dialog::GlobalMenu);  // what the global bar's menu button does
  ASSERT_TRUE(framePass());
  const uint32_t menuEdge = canvasPixel(18, 300);
  EXPECT_EQ(menuEdge & 0xFFFFFF, 0xFFD66Bu) << "the menu's gold edge";
  mouseTo(40, 282, true);  // the giftcode row above the menu
  ASSERT_EQ(modal, Dialog::GiftCode);
  ASSERT_TRUE(framePass());
  EXPECT_EQ(canvasPixel(240, 260) & 0xFFFFFF, 0xFFD66Bu) << "the prompt's frame";
  EXPECT_EQ(focusField, &giftcodeField);

  typeText(" QUAVUI2026 ");
  EXPECT_EQ(giftcodeField.text, " QUAVUI2026 ");
  pressKey(SDLK_RETURN);
  EXPECT_EQ(modal, Dialog::None);
  bool sentCode = false;
  for (const json& m : netSentLog)
    sentCode = sentCode || m == json{{"t", "pm"}, {"to", "code"}, {"text", ts::kDemoGiftcode}};
  EXPECT_TRUE(sentCode);
  ASSERT_TRUE(zt::framesUntil([] { return systemLineHas("thành công"); }, 20000));
  EXPECT_TRUE(pmLog.find("code") == pmLog.end()) << "no whisper echo";

  // A second try of the same code, and an unknown one, are refused.
  openDialog(Dialog::GiftCode);
  ASSERT_TRUE(framePass());
  typeText("QUAVUI2026");
  pressKey(SDLK_RETURN);
  ASSERT_TRUE(zt::framesUntil([] { return systemLineHas("đã dùng"); }, 20000));
  openDialog(Dialog::GiftCode);
  ASSERT_TRUE(framePass());
  typeText("SAI");
  pressKey(SDLK_RETURN);
  ASSERT_TRUE(zt::framesUntil([] { return systemLineHas("không đúng"); }, 20000));
}

TEST_F(ModalsFrame, F10OpensTheOptionsWhereAKeyIsReboundAndTheAccountLogsOut) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel; }, 8000));
  keymapPath = (settingsDir() / "keymap.txt").string();

  pressKey(SDLK_F10);
  ASSERT_EQ(modal, Dialog::Options);
  ASSERT_TRUE(framePass());
  EXPECT_EQ(canvasPixel(197, 300) & 0xFFFFFF, 0xFFD66Bu) << "the options frame's gold edge";
  mouseTo(420, 395, true);  // "Bàn phím"
  ASSERT_EQ(modal, Dialog::KeySettings);
  mouseTo(400, 137, true);  // "Đi lên", primary
  ASSERT_EQ(keyCaptureRow, 2);
  pressKey(SDLK_a);
  EXPECT_EQ(keyMap[2][0], SDL_SCANCODE_A);
  EXPECT_EQ(keyMap[0][1], 0);
  EXPECT_NE(zt::readText(keymapPath).find(" 4 26 "), std::string::npos);
  mouseTo(570, 548, true);  // "ĐÓNG"
  ASSERT_EQ(modal, Dialog::Options);
  pressKey(SDLK_ESCAPE);
  EXPECT_EQ(modal, Dialog::None);

  pressKey(SDLK_F10);
  ASSERT_EQ(modal, Dialog::Options);
  mouseTo(420, 345, true);  // "Đăng xuất"
  EXPECT_EQ(scene, Scene::Login);
  EXPECT_FALSE(loggedIn);
  EXPECT_TRUE(PROF.is_null());
  EXPECT_EQ(zt::readText(settingsDir() / "session.txt"), "");
}

}  // namespace

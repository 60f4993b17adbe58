// The room information dialog: mode buttons (none in a boss room), what OK
// sends for the mode, name and password, and the invitation copy.
#include <gtest/gtest.h>

#include "records/records.h"
#include "modals/modals.h"
#include "screens/room/room_settings.h"
#include "support/modals_fixture.h"
#include "net/net.h"
#include "screens/room/room.h"
#include "input/input.h"
#include "common/common.h"
#include "screens/maps/maps.h"
#include "support/clicks.h"

namespace {

// The dialog frame is 480 x 440: its origin is (160, 80).
constexpr int kIx = 160, kIy = 80;
const SDL_Color kPanel{40, 80, 140, 255};
const SDL_Color kTile{90, 120, 170, 255};

class RoomInfo : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets({{"V/Prepare/Dlg_PRE-RoominfoRenew", 480, 440, {kPanel}},
                {"V/Prepare/Roominfo_Normal_bt01", 150, 36, std::vector<SDL_Color>(8, kTile)},
                {"V/Prepare/Roominfo_Gametype_bt01", 150, 36, std::vector<SDL_Color>(8, kTile)},
                {"V/Prepare/Roominfo_Gametype_bt02", 146, 30, std::vector<SDL_Color>(5, kTile)},
                {"V/Etc/BtCheckBox", 14, 14, std::vector<SDL_Color>(5, kTile)}});
    open({{"code", "R001"}, {"name", "Phòng cũ"}, {"mode", "FFA"}, {"cap", 6}, {"locked", true}});
  }
  void open(const json& rec) {
    room = {{"room", rec}};
    roomSettingsOpen();
    nextFrame();
  }
  void pressOk() { clickAt(kIx + 120, kIy + 390); }
  // The mode buttons act on the press: these frames press and never release.
  void pressOnly(int x, int y) {
    zt::pressFrame(x, y, [this] { frame(); });
    in.leftHeld = false;
  }
  void pressRow(int i) { pressOnly(kIx + 300, kIy + 121 + 32 * i + 10); }
  void pressType() { pressOnly(kIx + 240, kIy + 90); }
  void pressFfa() { pressOnly(kIx + 60, kIy + 90); }
  void pressPasswordBox() { clickAt(kIx + 140, kIy + 341); }
};

TEST_F(RoomInfo, ABossRoomKeepsItsModeAndOkSendsOnlyTheInformation) {
  open({{"code", "R002"}, {"name", "Trùm"}, {"mode", "BOSS"}});
  pressRow(2);
  pressType();
  pressFfa();
  EXPECT_EQ(roomSetMode, "BOSS");
  pressOk();
  EXPECT_TRUE(sent("room_mode").empty());
  ASSERT_EQ(sent("room_info").size(), 1u);
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(RoomInfo, TheModeMessageGoesOnlyWhenTheModeChanged) {
  pressFfa();
  pressOk();
  EXPECT_TRUE(sent("room_mode").empty());

  open({{"code", "R001"}, {"mode", "FFA"}, {"cap", 6}});
  pressType();  // from "FFA": the first type
  EXPECT_EQ(roomSetMode, "SURV");
  pressRow(2);
  pressType();  // a type is chosen: the button keeps it
  EXPECT_EQ(roomSetMode, "CAPT");
  pressOk();
  ASSERT_EQ(sent("room_mode").size(), 1u);
  EXPECT_EQ(sent("room_mode")[0], json({{"t", "room_mode"}, {"mode", "CAPT"}, {"cap", 6}}));
  EXPECT_EQ(netSentLog.back()["t"], "room_info") << "the mode goes first";
}

TEST_F(RoomInfo, ThePasswordSwitchDecidesThePasswordMember) {
  // On (the room was locked) with an empty field: the old password stays.
  roomNameField.text = "Phòng mới";
  frame();
  EXPECT_TRUE(drawn("giữ mật khẩu cũ", 11, {14, 52, 110, 255}, false));
  pressOk();
  EXPECT_EQ(sent("room_info")[0], json({{"t", "room_info"}, {"name", "Phòng mới"}}));

  open({{"code", "R001"}, {"mode", "FFA"}, {"locked", true}});
  roomPwField.text = "bi-mat";
  pressOk();
  EXPECT_TRUE(sent("room_info")[1].contains("password")) << "the log hides its value";

  open({{"code", "R001"}, {"mode", "FFA"}, {"locked", true}});
  pressPasswordBox();
  EXPECT_FALSE(roomSetLocked);
  pressOk();
  EXPECT_EQ(sent("room_info")[2]["password"], "");

  open({{"code", "R001"}, {"mode", "FFA"}});
  pressPasswordBox();
  EXPECT_TRUE(roomSetLocked);
  EXPECT_EQ(focusField, &roomPwField);
}

// A room's name runs longer than the name box lets a host type: OK with
// only the password changed sends the name as it came.
TEST_F(RoomInfo, OkWithOnlyTheNewPasswordKeepsALongName) {
  const std::string name = "Phong cua hoi nhung nguoi ban than tu thuo nho";  // 46 letters
  open({{"code", "R003"}, {"name", name}, {"mode", "FFA"}, {"locked", true}});
  EXPECT_EQ(roomNameField.text, name);
  roomPwField.text = "moi-ne";
  pressOk();
  ASSERT_EQ(sent("room_info").size(), 1u);
  EXPECT_EQ(sent("room_info")[0]["name"], name);
}

TEST_F(RoomInfo, EnterDoesNotConfirmAndEscapeCancels) {
  keys(true, false);
  EXPECT_EQ(modal, Dialog::RoomInfo);
  EXPECT_TRUE(netSentLog.empty());
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_TRUE(netSentLog.empty());
}

TEST_F(RoomInfo, TheInvitationIsCopiedWithTheRoomCode) {
  clickAt(kIx + 390, kIy + 400);
  EXPECT_EQ(toastText, "Đã sao chép lời mời (mã R001)");
  EXPECT_EQ(modal, Dialog::RoomInfo);
}

TEST_F(RoomInfo, WithoutARoomTheDialogCloses) {
  room = nullptr;
  frame();
  EXPECT_EQ(modal, Dialog::None);
}

}  // namespace

// The extended room-create dialog: the "room_create" message of every kind
// and page, the adventure channel's fixed monster room, the password rule,
// Enter and Escape, Tab focus and the clicks that choose the kind.
#include <gtest/gtest.h>

#include "records/records.h"
#include "support/layouts_fixture.h"
#include "modals/modals.h"
#include "net/net.h"
#include "screens/lobby/lobby.h"
#include "screens/room/room.h"
#include "screens/room/room_layouts.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"
#include "ui/ui.h"
#include "screens/maps/maps.h"

namespace {

using zt::greySheet;

// The dialog is 760 x 420, so its origin is (20, 90).
constexpr int X = 20, Y = 90;

// Drives the dialog through roomCreateSfDraw, which both draws and handles the frame's input. Most
// tests set the globals, run one such frame and then look at the globals or the sent messages,
// while the message tests call roomCreateSfMessage directly. Click positions are written as
// offsets from X and Y.
class CreateSf : public zt::LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    loadArt({greySheet("V/Lobby/Dlg_Creat_MS2_Extension", 760, 420, 1), greySheet("V/IamBoss/Giant_bt", 80, 40, 8),
             greySheet("V/Lobby/Normal_bt01", 80, 40, 8), greySheet("V/Lobby/Monster2_bt01", 80, 40, 8),
             greySheet("V/Lobby/Battle_bt01", 80, 40, 8), greySheet("V/Lobby/Gametype_bt01", 150, 40, 5),
             greySheet("V/Lobby/Gametype_bt02", 122, 30, 5), greySheet("V/Lobby/new_SF_Big", 52, 51, 2),
             greySheet("V/Lobby/SuperF_bt", 80, 40, 8), greySheet("V/Lobby/SuperF2_bt", 80, 40, 8),
             greySheet("V/Etc/BtOk", 80, 30), greySheet("V/Etc/BtCancel", 80, 30),
             greySheet("V/Etc/BtCheckBox", 16, 16, 5)});
    openDialog(Dialog::RoomCreate);
    // Set after openDialog so that these values hold whatever opening the dialog does: tab 1,
    // password box off, both texts empty.
    createDlgKind = 1;
    createVillage = 0;
    roomNameField.text.clear();
    roomPwField.text.clear();
  }
  // The two fields and the focus are globals that outlive the test. Text, the masking flag or a
  // focus left here would reach the next test.
  void TearDown() override {
    roomNameField = TextField{};
    roomPwField = TextField{};
    setFocus(nullptr);
    LayoutTest::TearDown();
  }
  void clickFrame(int x, int y) {
    clickAt(x, y);
    roomCreateSfDraw();
  }
};

TEST_F(CreateSf, MessageOfEveryKind) {
  const std::string me = myCharName();
  struct Case {
    bool rpg, sf;
    int tab, special, kind;
    bool sfSpecialOn;
    json tail;  // members beyond the six every message has
  };
  // Out-of-range choices have defaults: tabs 9 and -1 act as FFA, and special 9 as SURV. The
  // adventure channel ignores the tab and sends a "vmap", where the ordinary monster tab sends a
  // "stage" and the other modes except SEAL a "layout". On the sf page the family depends on both
  // the kind and the special switch.
  const Case cases[] = {
      {true, false, 2, 0, 1, false, {{"mode", "BOSS"}, {"cap", 4}, {"vmap", "RPG01@0"}}},
      {true, false, 4, 1, 1, false, {{"mode", "BOSS"}, {"cap", 4}, {"vmap", "RPG01@0"}}},
      {false, false, 0, 0, 1, false, {{"mode", "SEAL"}, {"cap", 8}}},
      {false, false, 1, 0, 1, false, {{"mode", "FFA"}, {"cap", 8}, {"layout", -1}}},
      {false, false, 9, 0, 1, false, {{"mode", "FFA"}, {"cap", 8}, {"layout", -1}}},
      {false, false, -1, 0, 1, false, {{"mode", "FFA"}, {"cap", 8}, {"layout", -1}}},
      {false, false, 2, 0, 1, false, {{"mode", "BOSS"}, {"cap", 4}, {"stage", 9999}}},
      {false, false, 3, 0, 1, false, {{"mode", "AIB"}, {"cap", 8}, {"layout", -1}}},
      {false, false, 4, 2, 1, false, {{"mode", "CAPT"}, {"cap", 8}, {"layout", -1}}},
      {false, false, 4, 3, 1, false, {{"mode", "TBOMB"}, {"cap", 8}, {"layout", -1}}},
      {false, false, 4, 9, 1, false, {{"mode", "SURV"}, {"cap", 8}, {"layout", -1}}},
      {false, true, 1, 0, 1, false, {{"mode", "SF"}, {"cap", 8}, {"layout", -1}, {"ofam", "SuperFighter"}}},
      {false, true, 1, 0, 2, false, {{"mode", "SF"}, {"cap", 8}, {"layout", -1}, {"ofam", "Super2Fighter"}}},
      {false, true, 1, 0, 1, true, {{"mode", "SF"}, {"cap", 8}, {"layout", -1}, {"ofam", "SuperSpecial"}}},
      {false, true, 1, 0, 2, true, {{"mode", "SF"}, {"cap", 8}, {"layout", -1}, {"ofam", "Super2Special"}}},
  };
  // Every global the message depends on here is set again for each case, so no case inherits a
  // choice from the one before.
  for (const Case& c : cases) {
    rpgChannel = c.rpg;
    sfView = c.sf;
    createDlgKind = c.tab;
    specialIdx = c.special;
    sfKind = c.kind;
    sfSpecial = c.sfSpecialOn;
    createWay = 2;
    // The order matters: the sf page decides first, then the adventure channel, and only then the
    // tab. The first adventure case has tab 2 and still gets the adventure title.
    const std::string prefix = c.sf ? "Vozuv Uvovara của " : c.rpg ? "Phiêu lưu của "
                                                         : c.tab == 2 ? "Đánh quái của " : "Phòng của ";
    json want = {{"t", "room_create"}, {"name", prefix + me}, {"map", "village"},
                 {"password", ""},     {"manner", false},       {"way", 2}};
    want.update(c.tail);
    // Whole objects are compared, so a member too many fails as well as a missing one, for example
    // a "stage" beside the adventure "vmap".
    EXPECT_EQ(roomCreateSfMessage(), want) << c.tail.dump();
  }
}

TEST_F(CreateSf, TitlePasswordAndManner) {
  roomNameField.text = "Vào đây";
  roomPwField.text = "bí mật";
  // Way 0 is the one that sets "manner"; with way 2 the kind test expects false.
  createWay = 0;
  json m = roomCreateSfMessage();
  EXPECT_EQ(m["name"], "Vào đây");
  EXPECT_EQ(m["password"], "");  // the box is off: the old text is not sent
  EXPECT_EQ(m["manner"], true);
  EXPECT_EQ(m["way"], 0);
  // Switching the box on sends the text that was kept all along, so turning it off must not erase
  // the field.
  createVillage = 1;
  EXPECT_EQ(roomCreateSfMessage()["password"], "bí mật");
}

TEST_F(CreateSf, AdventureChannelKeepsTheMonsterTab) {
  rpgChannel = true;
  createDlgKind = 1;
  // No click is needed: drawing alone moves tab 1 to 2 in this channel.
  roomCreateSfDraw();
  EXPECT_EQ(createDlgKind, 2);
  // Tabs are 75 pixels apart from X + 35, so this is the fourth one, tab 3, at x = 20 + 35 + 225 +
  // 10 = 290.
  clickFrame(X + 35 + 75 * 3 + 10, Y + 70);  // the AI battle tab is greyed
  EXPECT_EQ(createDlgKind, 2);
  clickFrame(X + 670 + 10, Y + 10);  // no Vozuv Uvovara entry
  EXPECT_FALSE(sfView);
  nextFrame();
  in.enter = true;
  roomCreateSfDraw();
  ASSERT_EQ(sent("room_create").size(), 1u);
  json m = sent("room_create")[0];
  EXPECT_EQ(m["name"], "Phiêu lưu của " + myCharName());
  EXPECT_EQ(m["vmap"], "RPG01@0");
  EXPECT_FALSE(m.contains("stage"));
}

TEST_F(CreateSf, EnterSendsAsOkAndEscapeCancels) {
  // Focus sits in the title field to show that Enter and Escape act on the dialog even while a
  // text field has it, and that both clear it.
  setFocus(&roomNameField);
  nextFrame();
  in.enter = true;
  roomCreateSfDraw();
  EXPECT_EQ(sent("room_create").size(), 1u);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(focusField, nullptr);

  openDialog(Dialog::RoomCreate);
  setFocus(&roomNameField);
  nextFrame();
  in.escape = true;
  roomCreateSfDraw();
  // The log keeps growing through the test: still one message means Escape sent none, and the OK
  // button below brings it to two.
  EXPECT_EQ(sent("room_create").size(), 1u);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(focusField, nullptr);

  // The OK button itself, on the Vozuv Uvovara page, also leaves that page.
  openDialog(Dialog::RoomCreate);
  sfView = true;
  clickFrame(X + 241 + 5, Y + 378 + 5);
  ASSERT_EQ(sent("room_create").size(), 2u);
  EXPECT_EQ(sent("room_create")[1]["mode"], "SF");
  EXPECT_FALSE(sfView);
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(CreateSf, TabMovesFocusToThePasswordOnlyWhileItIsOn) {
  struct Case {
    bool pw;
    TextField* before;
    TextField* after;
  };
  // Columns are password box on, focus before, focus after. With the box on, Tab goes from title
  // to password and back. With it off, focus stays on the title, or returns there from the hidden
  // password field. No focus at all leads to the title.
  const Case cases[] = {{true, &roomNameField, &roomPwField},
                        {false, &roomNameField, &roomNameField},
                        {true, &roomPwField, &roomNameField},
                        {true, nullptr, &roomNameField},
                        {false, &roomPwField, &roomNameField}};
  for (const Case& c : cases) {
    createVillage = c.pw ? 1 : 0;
    setFocus(c.before);
    nextFrame();
    in.keys.push_back(SDLK_TAB);
    roomCreateSfDraw();
    EXPECT_EQ(focusField, c.after) << c.pw;
  }
  // The password box masks its text while shown.
  EXPECT_TRUE(roomPwField.password);
}

TEST_F(CreateSf, ClicksChooseKindSpecialTypeAndPage) {
  clickFrame(X + 35 + 75 * 3 + 10, Y + 70);
  EXPECT_EQ(createDlgKind, 3);
  const int S = X + 35 + 75 * 4;
  // The special types are listed 32 pixels apart below the fifth tab. One click on entry 1 sets
  // both the tab, 4, and specialIdx, 1.
  clickFrame(S + 20, Y + 116 + 32 * 1 + 10);  // "Con nhím"
  EXPECT_EQ(createDlgKind, 4);
  EXPECT_EQ(specialIdx, 1);
  EXPECT_EQ(roomCreateSfMessage()["mode"], "HEDGE");
  // The password box turns on and takes the focus.
  clickFrame(X + 236 + 4, Y + 331 + 4);
  EXPECT_EQ(createVillage, 1);
  EXPECT_EQ(focusField, &roomPwField);
  // Vozuv Uvovara: enter, pick the second kind, switch SPECIAL, leave.
  clickFrame(X + 670 + 10, Y + 10);
  EXPECT_TRUE(sfView);
  // Entries on this page are 110 pixels apart from X + 125. The one at step 2 picks kind 2, while
  // the one at step 0, clicked last, leaves the page and resets the tab from 4 to 1.
  clickFrame(X + 125 + 110 * 2 + 5, Y + 70);
  EXPECT_EQ(sfKind, 2);
  clickFrame(X + 760 - 100 + 5, Y + 150 + 5);
  EXPECT_TRUE(sfSpecial);
  clickFrame(X + 125 + 5, Y + 70);
  EXPECT_FALSE(sfView);
  EXPECT_EQ(createDlgKind, 1);
}

}  // namespace

namespace {

TEST_F(CreateSf, TheMonsterPageLeadsToTheTowerStages) {
  nextFrame();
  roomCreateSfDraw();
  // Must run before the monster page is drawn, because it asks whether the button's text has been
  // cached yet.
  EXPECT_FALSE(zt::textCached("VƯỢT ẢI…", 13, kWhite, true)) << "only on the monster page";
  createDlgKind = 2;
  // Drops earlier requests so that the count of one below belongs to the click alone.
  netRequestLog.clear();
  clickFrame(X + 35 + 75, Y + 200 + 17);
  EXPECT_EQ(modal, Dialog::TowerStages);
  ASSERT_EQ(netRequestLog.size(), 1u);
  EXPECT_EQ(netRequestLog[0]["url"], "/api/tower");
  EXPECT_TRUE(sent("room_create").empty());
}

}  // namespace

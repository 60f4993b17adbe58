// Dialog::RoomCreate from the lobby with its art: the normal, monster, adventure-channel
// and ladder messages, the password switch, the ladder sizes and the
// hand-over to the extended dialog.
#include <gtest/gtest.h>

#include "records/records.h"
#include "modals/modals.h"
#include "support/modals_fixture.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"
#include "screens/maps/maps.h"
#include "shop/shop.h"

namespace {

const SDL_Color kBoxGrey{200, 200, 200, 255};
// All five cells have one colour; the tests judge the boxes by the state they change, not by how
// they look.
const zt::ModalSheet kCheckSheet{"V/Etc/BtCheckBox", 16, 16, {kBoxGrey, kBoxGrey, kBoxGrey, kBoxGrey, kBoxGrey}};
// The normal sheet puts the origin at (165, 70), the monster sheet at (165, 85).
const zt::ModalSheet kNormalSheet{"V/Lobby/Dlg_LB-NMCreate", 470, 460, {{30, 60, 120, 255}}};
// Both origins centre the sheet on an 800 x 600 screen: (800 - 470) / 2 = 165 across, and (600 -
// 430) / 2 = 85 down for this one. Another sheet size would move the click positions used below.
const zt::ModalSheet kMonsterSheet{"V/Lobby/Dlg_LB-MMCreate", 470, 430, {{60, 30, 90, 255}}};

// Loads both dialog sheets, so a lobby opening shows the styled dialog. Tests pick the variant
// through createMode, rpgChannel or chTab, which are read when the frame is drawn, and then
// confirm and compare the logged message.
class StyledCreate : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets({kCheckSheet, kNormalSheet, kMonsterSheet});
    open("FFA");
  }
  void open(const char* mode) {
    openDialog(Dialog::RoomCreate);
    createMode = mode;
    // In the styled dialog createVillage doubles as the password switch, so 0 here also means no
    // password. roomManner is deliberately not among the values reset, and one test depends on it
    // surviving.
    createKind = createVillage = 0;
    roomNameField.text.clear();
    roomPwField.text.clear();
  }
  void redraw() {
    nextFrame();
    frame();
  }
  // Clears the log first, so the count covers this confirm alone. Unless exactly one room_create
  // was sent, the result is null and the comparisons in the caller fail.
  json confirmWithEnter() {
    netSentLog.clear();
    keys(true, false);
    EXPECT_EQ(modal, Dialog::None);
    const std::vector<json> out = sent("room_create");
    return out.size() == 1 ? out[0] : json();
  }
};

// Every number of a message is a JSON integer.
void expectIntegers(const json& m) {
  // The JSON library treats 8 and 8.0 as equal, so comparing whole messages would not notice a
  // number sent as a float. This looks at the top level of the message.
  for (const auto& [key, v] : m.items()) {
    if (v.is_number()) {
      EXPECT_TRUE(v.is_number_integer()) << key;
    }
  }
}

TEST_F(StyledCreate, EachVariantSendsItsOwnMessage) {
  const std::string who = myCharName();
  const struct {
    const char* mode;
    bool rpg;
    json expected;
  } cases[] = {
      {"FFA", false,
       {{"t", "room_create"}, {"name", "Phòng của " + who}, {"map", "village"}, {"password", ""}, {"manner", false},
        {"mode", "FFA"}, {"cap", 8}, {"layout", -1}}},
      {"BOSS", false,
       {{"t", "room_create"}, {"name", "Đánh quái của " + who}, {"map", "village"}, {"password", ""},
        {"manner", false}, {"mode", "BOSS"}, {"cap", 4}, {"stage", 9999}}},
      {"FFA", true,
       {{"t", "room_create"}, {"name", "Phiêu lưu của " + who}, {"map", "village"}, {"password", ""},
        {"manner", false}, {"mode", "BOSS"}, {"cap", 4}, {"vmap", "RPG01@0"}}},
      {"BOSS", true,
       {{"t", "room_create"}, {"name", "Phiêu lưu của " + who}, {"map", "village"}, {"password", ""},
        {"manner", false}, {"mode", "BOSS"}, {"cap", 4}, {"vmap", "RPG01@0"}}},
  };
  // The adventure channel overrides the mode: FFA and BOSS both end in the same BOSS message for
  // chapter RPG01 at difficulty 0.
  for (const auto& c : cases) {
    open(c.mode);
    rpgChannel = c.rpg;
    redraw();
    const json m = confirmWithEnter();
    EXPECT_EQ(m, c.expected) << c.mode << (c.rpg ? " in the adventure channel" : "");
    expectIntegers(m);
  }
}

TEST_F(StyledCreate, TheMannerChoiceAndAPasswordSwitchedOff) {
  // "Lịch sự" (origin 165, 70: box at 284, 171) carries over to the monster variant.
  clickAt(290, 176);
  EXPECT_TRUE(roomManner);
  // The password box switched on (446, 225), typed into, then off again: nothing is sent.
  clickAt(452, 230);
  EXPECT_EQ(createVillage, 1);
  // Switching the password on moves the focus into its field, and switching it off takes the focus
  // away, so typing cannot go on into a field that is not used.
  EXPECT_EQ(focusField, &roomPwField);
  roomPwField.text = "kin-dao";
  roomNameField.text = " Phòng  riêng ";
  clickAt(452, 230);
  EXPECT_EQ(createVillage, 0);
  EXPECT_EQ(focusField, nullptr);
  // open() empties the text fields and turns the password switch off, so the name and password are
  // set again. The text alone must not be sent while the switch is off.
  open("BOSS");
  roomNameField.text = " Phòng  riêng ";
  roomPwField.text = "kin-dao";
  redraw();
  json m = confirmWithEnter();
  EXPECT_EQ(m["manner"], true);
  EXPECT_EQ(m["password"], "");
  EXPECT_EQ(m["name"], " Phòng  riêng ") << "sent as typed";
  // Switched on, the field's text is the password.
  open("FFA");
  roomPwField.text = "kin-dao";
  clickAt(452, 230);
  m = confirmWithEnter();
  EXPECT_EQ(m["password"], "(hidden)") << "the test log hides it";
}

TEST_F(StyledCreate, TabReachesThePasswordOnlyWhileItIsOn) {
  // With the password off, Tab stays on the name field; with it on, the two fields form a ring. No
  // focus at all leads to the name field.
  const struct {
    uint8_t passwordOn;
    TextField* from;
    TextField* to;
  } cases[] = {{0, nullptr, &roomNameField}, {0, &roomNameField, &roomNameField}, {1, &roomNameField, &roomPwField},
               {1, &roomPwField, &roomNameField}};
  for (const auto& c : cases) {
    createVillage = c.passwordOn;
    setFocus(c.from);
    nextFrame();
    // The key is added after nextFrame() and before frame(), so it belongs to the frame that
    // handles it.
    in.keys.push_back(SDLK_TAB);
    frame();
    EXPECT_EQ(focusField, c.to) << int(c.passwordOn);
  }
}

TEST_F(StyledCreate, CancelAndEscapeSendNothing) {
  clickAt(379 + 30, 480 + 12);
  EXPECT_EQ(modal, Dialog::None);
  open("FFA");
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_TRUE(sent("room_create").empty());
  // OK sends like Enter.
  open("FFA");
  clickAt(263 + 30, 480 + 12);
  EXPECT_EQ(sent("room_create").size(), 1u);
}

class LadderCreateTest : public StyledCreate {
 protected:
  void SetUp() override {
    StyledCreate::SetUp();
    // The channel tab is what selects the ladder dialog, even though the styled normal sheet is
    // loaded. It may be set after the opening, since the choice is made on drawing.
    chTab = "ladder";
  }
  // The size boxes of the 416 x 242 fallback frame at (192, 179).
  void clickSize(int i) {
    // Left edges of the three boxes. The added 5 pixels put the click inside the box and not on
    // its border.
    const int boxX[3] = {312, 386, 461};
    clickAt(boxX[i] + 5, 282 + 5);
  }
};

TEST_F(LadderCreateTest, TheTickedSizesSetMaskSizeAndCapacity) {
  // Size box i carries bit 1 << i, and all three start ticked, giving 7. Unticking box 2 leaves 7
  // - 4 = 3; the largest size left is 2, so lad is 2 and the capacity is two teams of 2, which
  // makes 4.
  const struct {
    std::vector<int> untick;
    int lmask, lad, cap;
  } cases[] = {{{2}, 3, 2, 4}, {{0, 1}, 4, 3, 6}, {{}, 7, 3, 6}, {{1, 2}, 1, 1, 2}};
  for (const auto& c : cases) {
    // Without this jump in time the next opening would count as the same one and keep the boxes
    // unticked in the previous case.
    platform::setTestTicks(nowTicks() + 1000);  // a new opening
    open("FFA");
    redraw();
    for (int i : c.untick) clickSize(i);
    const json m = confirmWithEnter();
    EXPECT_EQ(m["lmask"], c.lmask);
    EXPECT_EQ(m["lad"], c.lad);
    EXPECT_EQ(m["cap"], c.cap);
    EXPECT_EQ(m["mode"], "TEAM");
    EXPECT_EQ(m["ofam"], "Ladder");
    EXPECT_EQ(m["way"], 1);
    EXPECT_EQ(m["name"], "Phòng của " + myCharName());
    EXPECT_FALSE(m.contains("manner"));
    expectIntegers(m);
  }
}

TEST_F(LadderCreateTest, TheLastSizeStaysAndAReopeningTicksAllAgain) {
  redraw();
  clickSize(0);
  clickSize(1);
  // Emptied just before the third click, so the message checked below must come from refusing to
  // untick the last box.
  toastText.clear();
  clickSize(2);
  EXPECT_EQ(ladderCreate.lmask, 4);
  EXPECT_EQ(toastText, "Phải tích ít nhất 1 cỡ trận.");
  // Still open 300 ms later: the choice holds.
  platform::setTestTicks(nowTicks() + 300);
  redraw();
  EXPECT_EQ(ladderCreate.lmask, 4);
  keys(false, true);
  // The boxes are reset by the time since the dialog was last shown, not by closing it: a gap of
  // 300 ms keeps the choice, one of 401 ms ticks all three again.
  platform::setTestTicks(nowTicks() + 401);
  open("FFA");
  redraw();
  EXPECT_EQ(ladderCreate.lmask, 7);
}

TEST_F(LadderCreateTest, TheClosedRoomSendsItsPassword) {
  roomPwField.text = "kin-dao";
  redraw();
  // The ladder dialog has its own switch, ladderCreate.closed. While that is off, the typed
  // password stays out of the message.
  EXPECT_EQ(confirmWithEnter()["password"], "");
  open("FFA");
  roomPwField.text = "kin-dao";
  // The frame's corner (192, 179) plus the box offset (283, 156), then 5 pixels into the box.
  clickAt(192 + 283 + 5, 179 + 156 + 5);
  EXPECT_TRUE(ladderCreate.closed);
  EXPECT_EQ(focusField, &roomPwField);
  EXPECT_EQ(confirmWithEnter()["password"], "(hidden)") << "the test log hides it";
}

// Loads the normal and the extended sheet together, to show which dialog wins when both could be
// drawn.
class ExtendedCreate : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets({kCheckSheet, kNormalSheet, {"V/Lobby/Dlg_Creat_MS2_Extension", 740, 420, {{18, 44, 96, 255}}}});
    openDialog(Dialog::RoomCreate);
  }
  void redraw() {
    nextFrame();
    frame();
  }
};

TEST_F(ExtendedCreate, TheExtendedArtTakesOverExceptInALadderChannel) {
  redraw();
  keys(true, false);
  ASSERT_EQ(sent("room_create").size(), 1u);
  EXPECT_TRUE(sent("room_create")[0].contains("way")) << "the extended dialog's message";
  // The ladder message carries "way" as well, so the missing "lmask" is what proves that this one
  // came from the extended dialog.
  EXPECT_FALSE(sent("room_create")[0].contains("lmask"));
  openDialog(Dialog::RoomCreate);
  chTab = "ladder";
  redraw();
  keys(true, false);
  ASSERT_EQ(sent("room_create").size(), 2u);
  // The log is not cleared between the two confirms, so the ladder message is the second entry.
  // The mask 7 means all three sizes are ticked.
  EXPECT_EQ(sent("room_create")[1]["lmask"], 7);
}

TEST_F(StyledCreate, WithoutItsArtOrFromARoomTheInlineDialogShows) {
  // The art is loaded here, so it is the room kind alone that brings up the inline dialog.
  createKind = 1;
  redraw();
  EXPECT_TRUE(drawn("CHỌN ẢI · BOSS", 17, kWhite, true));
}

}  // namespace

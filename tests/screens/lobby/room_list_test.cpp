// The lobby's room list: slots and paging, the look of a room row, the
// keyboard, and the join rules for mobile-only, locked and running rooms.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "records/records.h"
#include "support/lobby_fixture.h"
#include "modals/modals.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/lobby_internal.h"
#include "input/input.h"
#include "common/common.h"

namespace {

constexpr SDL_Color kSlotFrames[4] = {{10, 200, 10, 255}, {20, 200, 20, 255}, {30, 200, 30, 255}, {40, 200, 40, 255}};

class RoomList : public zt::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    std::vector<SDL_Color> digits;
    for (int i = 0; i < 30; ++i) digits.push_back({Uint8(10 * (i % 10) + i / 10), 100, 200, 255});
    std::vector<SDL_Color> levels;
    for (int i = 0; i < 24; ++i) levels.push_back({Uint8(i), 77, 77, 255});
    loadSheets({{"V/Lobby/LB_Bt_SessionSlot", 272, 82, {kSlotFrames, kSlotFrames + 4}},
                {"V/Etc/Room_Num", 4, 4, digits},
                {"V/RPG/RPG_LB_RoomInfo-Lv", 4, 4, levels},
                {"V/Lobby/LB_Bt_Left01", 30, 20, {{1, 1, 1, 255}, {2, 2, 2, 255}, {3, 3, 3, 255}, {4, 4, 4, 255}}},
                {"V/Lobby/LB_Bt_Right01", 30, 20, {{5, 5, 5, 255}, {6, 6, 6, 255}, {7, 7, 7, 255}, {8, 8, 8, 255}}}});
  }
  // n waiting FFA rooms coded 1 … n.
  void rooms(int n) {
    roomList = json::array();
    for (int i = 1; i <= n; ++i) roomList.push_back(zt::roomRow(std::to_string(i), "FFA"));
  }
  // One list frame with the mouse at (x, y), pressed this frame or not.
  void frameAt(int x, int y, bool pressed = false, bool held = false) {
    nextFrame();
    mouse(x, y, pressed, held);
    clear();
    drawRoomList();
  }
  // The slot sheet's frame drawn at slot s (-1 for none).
  int slotFrame(int s) {
    const SDL_Point at[6] = {{218, 125}, {494, 125}, {218, 209}, {494, 209}, {218, 293}, {494, 293}};
    uint32_t p = pixel(at[s].x + 5, at[s].y + 8);
    for (int f = 0; f < 4; ++f)
      if (p == zt::argb(kSlotFrames[f])) return f;
    return -1;
  }
  bool label(const std::string& text) { return drawn(text, 11, {234, 252, 255, 255}, true); }
  std::vector<json> joins() { return sent("room_join"); }
};

TEST_F(RoomList, EmptyListShowsSixFreeSlotsOnOnePage) {
  roomList = nullptr;  // not an array counts as empty
  frameAt(0, 0);
  for (int s = 0; s < 6; ++s) EXPECT_EQ(slotFrame(s), 2) << s;
  EXPECT_TRUE(label("1/1"));
  key(SDLK_PAGEDOWN);
  key(SDLK_RIGHT);
  EXPECT_EQ(roomListPage, 0);
  EXPECT_EQ(roomSel, -1);
}

TEST_F(RoomList, SevenRoomsMakeTwoPagesAndTheSecondHasFiveFreeSlots) {
  rooms(7);
  frameAt(0, 0);
  EXPECT_TRUE(label("1/2"));
  for (int s = 0; s < 6; ++s) EXPECT_EQ(slotFrame(s), 0) << s;
  key(SDLK_PAGEDOWN);
  EXPECT_EQ(roomListPage, 1);
  frameAt(0, 0);
  EXPECT_TRUE(label("2/2"));
  EXPECT_EQ(slotFrame(0), 0);
  for (int s = 1; s < 6; ++s) EXPECT_EQ(slotFrame(s), 2) << s;
  // A page beyond the list comes back to the last one.
  roomListPage = 5;
  frameAt(0, 0);
  EXPECT_EQ(roomListPage, 1);
}

TEST_F(RoomList, SlotLightsUnderTheMouseAndShowsItsPress) {
  rooms(2);
  frameAt(300, 160);
  EXPECT_EQ(slotFrame(0), 3);
  EXPECT_EQ(slotFrame(1), 0);
  frameAt(300, 160, false, true);
  EXPECT_EQ(slotFrame(0), 1);
  frameAt(221, 160);  // left of the hit area
  EXPECT_EQ(slotFrame(0), 0);
  overlayOpen = true;
  frameAt(300, 160);
  EXPECT_EQ(slotFrame(0), 0);
}

TEST_F(RoomList, PressOnAWaitingRoomJoinsIt) {
  rooms(3);
  frameAt(600, 250, true);  // slot 3: room "4"? only three rooms, so slot 3 is free
  EXPECT_TRUE(joins().empty());
  frameAt(600, 160, true);  // slot 1
  ASSERT_EQ(joins().size(), 1u);
  EXPECT_EQ(joins()[0], (json{{"t", "room_join"}, {"code", "2"}}));
  EXPECT_TRUE(clickTaken);
  EXPECT_EQ(uiSoundLatch, 1);
  EXPECT_TRUE(pendingJoinCode.empty());  // list joins leave the password retry alone
}

TEST_F(RoomList, JoinRulesForFullMobileLockedAndRunningRooms) {
  roomList = json::array({zt::roomRow("11", "FFA", 4, 4), zt::roomRow("12", "FFA"), zt::roomRow("13", "TEAM"),
                          zt::roomRow("14", "FFA", 1, 4, "PLAYING")});
  roomList[1]["mob"] = true;
  roomList[2]["locked"] = true;
  frameAt(300, 160, true);  // full but waiting: the server decides
  ASSERT_EQ(joins().size(), 1u);
  EXPECT_EQ(joins()[0]["code"], "11");
  frameAt(600, 160, true);  // phones only
  EXPECT_EQ(toastText, "Phòng này chỉ dành cho người chơi điện thoại.");
  frameAt(300, 250, true);  // locked: the password prompt, nothing sent
  EXPECT_EQ(modal, Dialog::RoomPassword);
  EXPECT_EQ(joinCode, "13");
  closeDialog();
  frameAt(600, 250, true);  // running
  EXPECT_EQ(toastText, "Phòng đang chơi — chờ trận xong rồi vào nhé.");
  EXPECT_EQ(joins().size(), 1u);
}

TEST_F(RoomList, FullAndRunningRoomsReadGreyAndFullOnesRed) {
  roomList = json::array({zt::roomRow("123", "FFA", 4, 4), zt::roomRow("456", "BOSS"),
                          zt::roomRow("789", "FFA", 1, 4, "PLAYING")});
  frameAt(0, 0);
  auto digit = [&](int x, int y) { return zt::redOf(pixel(x + 1, y + 1)); };
  // Slot 0 at (218, 125): number at (305, 148), grey set 0, "1" = 10.
  EXPECT_EQ(digit(305, 148), 10);
  // Slot 1: a monster room's open set 20: "4" = 40 + 20 / 10.
  EXPECT_EQ(digit(494 + 87, 148), 42);
  // Slot 2: running, grey: "7" = 70.
  EXPECT_EQ(digit(305, 209 + 23), 70);
  EXPECT_TRUE(drawn("4/4", 12, {255, 120, 120, 255}, true));
  EXPECT_TRUE(drawn("1/4", 12, {255, 255, 255, 255}, true));
}

TEST_F(RoomList, StateBadgesStandWhereTheirShiftPutsThem) {
  roomList = json::array({zt::roomRow("1", "FFA", 4, 4), zt::roomRow("2", "FFA", 1, 4, "PLAYING"),
                          zt::roomRow("3", "FFA"), zt::roomRow("4", "BOSS")});
  frameAt(0, 0);
  // Inside each badge, just under its rim: full (−3), playing (0), waiting (−4), monster room waiting (−4).
  EXPECT_EQ(pixel(218 + 85, 125 + 51 - 3 + 2), 0xFFFA961Eu);
  EXPECT_EQ(pixel(494 + 85, 125 + 51 + 2), 0xFFE24634u);
  EXPECT_EQ(pixel(218 + 85, 209 + 51 - 4 + 2), 0xFF3CB95Au);
  EXPECT_EQ(pixel(494 + 85, 209 + 51 - 4 + 2), 0xFFA050C8u);
}

TEST_F(RoomList, GameTypeMenuKeepsItsPressFromTheRowsUnderIt) {
  rooms(4);
  modeMenuOpen = true;
  frameAt(520, 160, true);  // slot 1, under the menu (479, 99, 144, 313)
  EXPECT_TRUE(joins().empty());
  EXPECT_TRUE(menuPressTaken);
  modeMenuOpen = false;
  frameAt(520, 160, true);
  EXPECT_EQ(joins().size(), 1u);
}

TEST_F(RoomList, ArrowsWalkTheGridAndEnterJoinsTheSelection) {
  rooms(8);
  frameAt(0, 0);
  key(SDLK_DOWN);  // nothing selected: the page's first room
  EXPECT_EQ(roomSel, 0);
  key(SDLK_RIGHT);
  EXPECT_EQ(roomSel, 1);
  key(SDLK_DOWN);
  EXPECT_EQ(roomSel, 3);
  nextFrame();
  in.keys = {SDLK_DOWN, SDLK_DOWN, SDLK_LEFT};  // the last arrow wins
  drawRoomList();
  EXPECT_EQ(roomSel, 2);
  key(SDLK_DOWN);
  key(SDLK_DOWN);
  EXPECT_EQ(roomSel, 6);  // onto the next page
  EXPECT_EQ(roomListPage, 1);
  key(SDLK_DOWN);
  EXPECT_EQ(roomSel, 7);  // clamped to the last room
  nextFrame();
  in.enter = true;
  drawRoomList();
  EXPECT_FALSE(in.enter);  // consumed
  ASSERT_EQ(joins().size(), 1u);
  EXPECT_EQ(joins()[0]["code"], "8");
  key(SDLK_UP);
  EXPECT_EQ(roomSel, 5);
  EXPECT_EQ(roomListPage, 0);
}

TEST_F(RoomList, ArrowFromTheHoveredSlotAndSelectionLostToTheMouseOrThePage) {
  rooms(8);
  frameAt(600, 250);  // over slot 3
  nextFrame();
  in.keys = {SDLK_RIGHT};
  drawRoomList();  // the mouse stood still: the arrow starts from the slot under it
  EXPECT_EQ(roomSel, 4);
  frameAt(610, 250);  // moving over a row gives the selection back to the mouse
  EXPECT_EQ(roomSel, -1);
  key(SDLK_LEFT);
  EXPECT_EQ(roomSel, 2);
  frameAt(10, 10);  // moving elsewhere keeps it
  EXPECT_EQ(roomSel, 2);
  key(SDLK_PAGEDOWN);
  EXPECT_EQ(roomSel, -1);
  EXPECT_EQ(roomListPage, 1);
  key(SDLK_PAGEUP);
  EXPECT_EQ(roomListPage, 0);
  roomSel = 7;  // a selection off the page shown is dropped
  frameAt(10, 10);
  EXPECT_EQ(roomSel, -1);
}

TEST_F(RoomList, EnterWithoutATargetFocusesTheChatAndF5AsksForTheList) {
  rooms(2);
  frameAt(10, 10);
  nextFrame();
  in.enter = true;
  drawRoomList();
  EXPECT_EQ(focusField, &chatField);
  EXPECT_TRUE(joins().empty());
  // While a field has the focus the list takes no keys.
  key(SDLK_F5);
  EXPECT_TRUE(sent("room_list").empty());
  setFocus(nullptr);
  openDialog(Dialog::Report);
  key(SDLK_F5);
  EXPECT_TRUE(sent("room_list").empty());
  closeDialog();
  key(SDLK_F5);
  EXPECT_EQ(sent("room_list").size(), 1u);
}

TEST_F(RoomList, PageArrowsTurnThePagesAndStopAtTheEnds) {
  rooms(13);
  frameAt(0, 0);
  frameAt(505, 385, false, false);
  nextFrame();
  mouse(505, 385);
  in.click = true;
  drawRoomList();
  EXPECT_EQ(roomListPage, 1);
  nextFrame();
  mouse(505, 385);
  in.click = true;
  drawRoomList();
  EXPECT_EQ(roomListPage, 2);
  nextFrame();
  mouse(505, 385);
  in.click = true;
  drawRoomList();
  EXPECT_EQ(roomListPage, 2);  // the last page: the arrow is off
  nextFrame();
  mouse(440, 385);
  in.click = true;
  drawRoomList();
  EXPECT_EQ(roomListPage, 1);
}

TEST_F(RoomList, AdventureRoomsShowTheirHeroLevelRangeInsteadOfAState) {
  rpgChannel = true;
  towerInfo = json::parse(R"({"rpg": [{"id": "RPG02"}],
    "ul": {"rpgo": {"RPG02": [0, 1, 2]}, "rpgs": {"RPG02": {"2": [15, 9]}}}})");
  json adv = zt::roomRow("5", "BOSS");
  adv["vmap"] = "RPG02@2";
  json noRange = zt::roomRow("6", "BOSS");
  noRange["vmap"] = "RPG09@1";
  roomList = json::array({adv, zt::roomRow("7", "BOSS"), noRange});
  rqState.rpg = {{"hero_lv", 16}};
  frameAt(0, 0);
  // Only the two adventure rooms are listed; the monster room is hidden.
  EXPECT_EQ(slotFrame(1), 0);
  EXPECT_EQ(slotFrame(2), 2);
  auto frameAtPx = [&](int x) { return static_cast<int>(zt::redOf(pixel(x + 1, 125 + 55 + 1))); };
  // Range 15~15 (max raised to min); hero 16 lies outside: the warning set (+12).
  EXPECT_EQ(frameAtPx(218 + 87), 12);
  EXPECT_EQ(frameAtPx(218 + 110), 1 + 1 + 12);
  EXPECT_EQ(frameAtPx(218 + 120), 5 + 1 + 12);
  EXPECT_EQ(frameAtPx(218 + 130), 23);
  EXPECT_EQ(frameAtPx(218 + 150), 5 + 1 + 12);
  // No badge either way: the unknown map shows neither range nor badge.
  EXPECT_NE(pixel(494 + 85, 125 + 51 - 4 + 2), 0xFFA050C8u);
  rqState.rpg = {{"hero_lv", 15}};
  frameAt(0, 0);
  EXPECT_EQ(frameAtPx(218 + 87), 0);
}

TEST_F(RoomList, ADifficultyPastTheIntRangeIsTheHighest) {
  rpgChannel = true;
  towerInfo = json::parse(R"({"rpg": [{"id": "RPG02"}],
    "ul": {"rpgo": {"RPG02": [0, 1, 2, 3]}, "rpgs": {"RPG02": {"2": [15, 19], "3": [30, 41]}}}})");
  json adv = zt::roomRow("5", "BOSS");
  adv["vmap"] = "RPG02@4294967298";
  roomList = json::array({adv});
  rqState.rpg = {{"hero_lv", 35}};
  frameAt(0, 0);
  auto frameAtPx = [&](int x) { return static_cast<int>(zt::redOf(pixel(x + 1, 125 + 55 + 1))); };
  // 30~41, the hero inside the range.
  EXPECT_EQ(frameAtPx(218 + 110), 3 + 1);
  EXPECT_EQ(frameAtPx(218 + 120), 0 + 1);
  EXPECT_EQ(frameAtPx(218 + 140), 4 + 1);
  EXPECT_EQ(frameAtPx(218 + 150), 1 + 1);
}

}  // namespace

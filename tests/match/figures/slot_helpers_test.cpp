// The slot helpers: decoration placement by pivot, the labels, the slot
// request and the settings dialog preset from the room.
#include <gtest/gtest.h>

#include "match/match.h"
#include "records/records.h"
#include "mkpack/mkpack.h"
#include "modals/modals.h"
#include "screens/room/room_settings.h"
#include "net/net.h"
#include "support/room_scene_fixture.h"
#include "screens/room/room.h"
#include "input/input.h"
#include "common/common.h"
#include "screens/maps/maps.h"

namespace {

class SlotHelpers : public zt::RoomSceneTest {
 protected:
  // A 3-frame sheet of 10 x 10 cells whose pivots differ per frame.
  void loadPivotSheet() {
    std::vector<mkpack::Entry> entries;
    SDL_Surface* img = mkpack::newSurface(30, 10);
    mkpack::fill(img, 0, 0, 30, 10, 250, 0, 0, 255);
    entries.push_back({"sprites/V/T/Deco.png", mkpack::png(img)});
    SDL_FreeSurface(img);
    json frames = json::array();
    const int pivots[3][2] = {{1, 1}, {4, 2}, {6, 9}};
    for (int i = 0; i < 3; ++i)
      frames.push_back({{"l", i * 10}, {"t", 0}, {"r", i * 10 + 10}, {"b", 10}, {"ax", pivots[i][0]}, {"ay", pivots[i][1]}});
    json manifest = {{"V/T/Deco", {{"frames", frames}}}};
    entries.push_back({"sprites/manifest.json", manifest.dump()});
    std::filesystem::create_directories(dataDir());
    const std::string path = dataDir().string() + "/taffo.dat";
    ASSERT_TRUE(mkpack::writePack(path, entries));
    ASSERT_TRUE(gfx.init(renderer, path));
  }
  bool red(int x, int y) { return pixel(x, y) == 0xFFFA0000u; }
  void clear() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
};

TEST_F(SlotHelpers, DecorationPivotPlacesTheFrame) {
  loadPivotSheet();
  // Pivot (1, 1) at scale 1: the top-left corner lands exactly on (x, y).
  clear();
  drawSlotDeco("V/T/Deco", 0, false, 100, 100, 1);
  EXPECT_TRUE(red(100, 100));
  EXPECT_TRUE(red(109, 109));
  EXPECT_FALSE(red(99, 100));
  EXPECT_FALSE(red(110, 109));
  // Frame -1 takes the pivot of the last frame, (6, 9): shifted by (5, 8).
  clear();
  drawSlotDeco("V/T/Deco", -1, false, 100, 100, 1);
  EXPECT_TRUE(red(95, 92));
  EXPECT_FALSE(red(94, 92));
  EXPECT_FALSE(red(95, 91));
  // Scaled: the pivot offset shrinks with the frame.
  clear();
  drawSlotDeco("V/T/Deco", 1, false, 100, 100, 2);
  EXPECT_TRUE(red(94, 98));
  EXPECT_FALSE(red(93, 98));
  // A missing sheet draws nothing and does not fail.
  clear();
  drawSlotDeco("V/T/Missing", 0, true, 100, 100, 1);
  EXPECT_FALSE(red(100, 100));
}

TEST_F(SlotHelpers, LabelsAreDrawnOnceAndEmptied) {
  loadRoomArt();
  std::vector<SlotLabel> labels;
  drawSlotLabels(labels);
  EXPECT_TRUE(labels.empty());
  labels.push_back({"Tôi", 31, 197, 1, false, true});
  labels.push_back({"Bạn", 137, 197, -1, true, false});
  labels.push_back({"Khác", 243, 197, 2, false, false});
  clear();
  drawSlotLabels(labels);
  EXPECT_TRUE(labels.empty());
  EXPECT_TRUE(drawn("Tôi", 11, {196, 64, 0, 255}, true));
  EXPECT_TRUE(drawn("Bạn", 11, {255, 255, 255, 255}, true));
  EXPECT_TRUE(drawn("Khác", 11, {234, 252, 255, 255}, true));
  // The status frames: ready (green) under the first, host (red) under the third.
  EXPECT_EQ(pixel(31 - 2 + 5, 197 + 18 + 5), 0xFF14C83Cu);
  EXPECT_EQ(pixel(243 - 2 + 5, 197 + 18 + 5), 0xFFC81414u);
  EXPECT_EQ(pixel(137 - 2 + 5, 197 + 18 + 5), 0xFF000000u);
}

TEST_F(SlotHelpers, SlotRequestCarriesTheIndexAsANumber) {
  sendRoomSlot(5);
  ASSERT_EQ(sent("room_slot").size(), 1u);
  EXPECT_EQ(sent("room_slot")[0], (json{{"t", "room_slot"}, {"slot", 5}}));
}

TEST_F(SlotHelpers, SettingsOpenPresetFromTheRoom) {
  room = {{"t", "room_update"}, {"room", {{"name", "Phòng vui"}, {"mode", "TEAM"}, {"cap", 6}, {"locked", true}}}};
  roomPwField.text = "cũ";
  in.click = true;
  roomSettingsOpen();
  EXPECT_EQ(modal, Dialog::RoomInfo);
  EXPECT_FALSE(in.click);
  EXPECT_EQ(roomSetMode, "TEAM");
  EXPECT_EQ(roomSetCap, 6);
  EXPECT_TRUE(roomSetLocked);
  EXPECT_EQ(roomNameField.text, "Phòng vui");
  EXPECT_TRUE(roomPwField.text.empty());
  // A record without these members: free-for-all, eight places, open.
  room = {{"t", "room_update"}, {"room", json::object()}};
  roomSettingsOpen();
  EXPECT_EQ(roomSetMode, "FFA");
  EXPECT_EQ(roomSetCap, 8);
  EXPECT_FALSE(roomSetLocked);
  EXPECT_TRUE(roomNameField.text.empty());
}

}  // namespace

// Dialog::ChooseMap: the family chooser with its pages, picks and stale state, and the
// older terrain chooser with its layouts, highlight and way back.
#include <gtest/gtest.h>

#include "records/records.h"
#include "screens/maps/map_dialogs.h"
#include "support/modals_fixture.h"
#include "screens/maps/room_map.h"
#include "input/input.h"
#include "common/common.h"

namespace {

// Drives the map dialog with made-up catalogues, clicks and key presses, then checks the globals
// it leaves, the messages it sends, and what it draws as text or gold pixels. Both test classes
// open the same dialog, and terrainView decides which chooser it shows. The first fills omapsCat
// and steps with omapFamSel, the second fills mapsCat and steps with terrainSel; in both, -1 means
// the top list. A pick either sends room_map for the current room or fills the create dialog's
// fields.
const SDL_Color kArrowInk{200, 30, 160, 255};

// Ids count from F0 but maps from m1, so familiesOf(2, 2) gives F0 with F0m1 and F0m2, then F1
// with F1m1 and F1m2.
json familiesOf(int n, int maps) {
  json out = json::array();
  for (int i = 0; i < n; ++i) {
    json list = json::array();
    for (int m = 1; m <= maps; ++m) list.push_back("F" + std::to_string(i) + "m" + std::to_string(m));
    out.push_back({{"id", "F" + std::to_string(i)}, {"name", "Họ " + std::to_string(i)}, {"maps", list}});
  }
  return out;
}

bool gold(uint32_t p) { return zt::redOf(p) == 255 && zt::greenOf(p) == 214 && zt::blueOf(p) == 107; }

class MapChooser : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    // All four frames share one ink, so pagerShown finds the arrow whatever state the button is
    // drawn in.
    loadSheets({{"V/Prepare/PRE_Bt_TMScrLeft", 29, 22, {kArrowInk, kArrowInk, kArrowInk, kArrowInk}}});
    // Marked as already asked, so that drawing sends no catalogue request; the loading test turns
    // it back.
    omapsAsked = true;
    room = {{"room", {{"mode", "FFA"}, {"ofam", "F1"}, {"omap", ""}}}};
    openDialog(Dialog::ChooseMap);
  }
  bool pagerShown() {
    const uint32_t p = pixel(10, 530);
    return zt::redOf(p) == kArrowInk.r && zt::greenOf(p) == kArrowInk.g;
  }
  // Wipes the canvas first, so that an arrow or gold edge left by an earlier frame is not read as
  // drawn now.
  void drawFresh() {
    clear();
    nextFrame();
    frame();
  }
};

TEST_F(MapChooser, TheLoadingViewAsksOnceAndGivesWayToTheList) {
  omapsAsked = false;
  drawFresh();
  drawFresh();
  EXPECT_EQ(sent("omaps").size(), 1u);
  EXPECT_TRUE(drawn("Đang tải danh sách bản đồ…", 13, {255, 225, 138, 255}, true));
  omapsCat = familiesOf(2, 3);
  drawFresh();
  EXPECT_TRUE(drawn("Họ 0", 11, kWhite, true));
}

TEST_F(MapChooser, PagesOfFamiliesAndOfMaps) {
  // The random tile takes the first cell, so a single page holds at most 23 families or 14 maps
  // beside it. A famSel of -1 draws the families, 0 the maps of F0.
  const struct {
    int families, maps, famSel;
    bool pager;
  } cases[] = {{23, 1, -1, false}, {24, 1, -1, true}, {1, 14, 0, false}, {1, 15, 0, true}};
  for (const auto& c : cases) {
    omapsCat = familiesOf(c.families, c.maps);
    omapFamSel = c.famSel;
    drawFresh();
    EXPECT_EQ(pagerShown(), c.pager) << c.families << " families, " << c.maps << " maps";
  }
  // The second page of the last case lists its fifteenth map.
  clickAt(-1 + 52 + 34, 532);
  EXPECT_EQ(omapMapPage, 1);
}

TEST_F(MapChooser, TheCurrentFamilyAndItsRandomMapAreHighlighted) {
  omapsCat = familiesOf(3, 2);
  drawFresh();
  // Tile 0 is the random one, so family i sits in tile i + 1: F1 starts at x 46 + 240 and is
  // sampled one pixel inside its left edge.
  EXPECT_TRUE(gold(pixel(46 + 2 * 120 + 1, 78 + 50))) << "tile 2 is family F1";
  EXPECT_FALSE(gold(pixel(46 + 120 + 1, 78 + 50)));
  omapFamSel = 1;
  drawFresh();
  EXPECT_TRUE(gold(pixel(47, 78 + 60))) << "the random map tile";
  EXPECT_FALSE(gold(pixel(46 + 144 + 1, 78 + 60)));
}

TEST_F(MapChooser, AStaleFamilyIndexFallsBackToTheList) {
  omapsCat = familiesOf(2, 2);
  omapFamSel = 7;
  drawFresh();
  EXPECT_EQ(omapFamSel, -1);
  EXPECT_TRUE(drawn("mọi địa hình", 9, {159, 196, 240, 255}, false));
}

TEST_F(MapChooser, PicksGoToTheRoomOrBackToTheCreateDialog) {
  omapsCat = familiesOf(2, 2);
  clickAt(46 + 120 + 50, 78 + 50);  // family F0
  EXPECT_EQ(omapFamSel, 0);
  clickAt(46 + 2 * 144 + 60, 78 + 60);  // its second map
  ASSERT_EQ(sent("room_map").size(), 1u);
  EXPECT_EQ(sent("room_map")[0], json({{"t", "room_map"}, {"ofam", "F0"}, {"omap", "F0m2"}}));
  EXPECT_EQ(modal, Dialog::None);

  // From here the pick is for the create dialog. The random family ends the choice at once, with
  // no map step, and the room_map count stays at 1.
  chooseMapOpen(true, "");
  clickAt(46 + 50, 78 + 50);  // the random family
  EXPECT_EQ(createOfam, "*");
  EXPECT_EQ(createOmap, "");
  EXPECT_EQ(modal, Dialog::RoomCreate);
  EXPECT_EQ(sent("room_map").size(), 1u);

  chooseMapOpen(true, "F1");
  keys(false, true);
  EXPECT_EQ(modal, Dialog::RoomCreate);
  EXPECT_EQ(omapFamSel, -1);
}

TEST_F(MapChooser, TheOlderTerrainChooserIsOneButtonAway) {
  omapsCat = familiesOf(1, 1);
  clickAt(500, 534);
  EXPECT_TRUE(terrainView);
  EXPECT_EQ(terrainSel, -1);
  EXPECT_EQ(modal, Dialog::ChooseMap);
  clickAt(315, 522);  // "< BẢN ĐỒ GỐC"
  EXPECT_FALSE(terrainView);
}

class TerrainChooser : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets();
    room = {{"room", {{"map", VILLAGES[2][0]}, {"layout", 4}}}};
    // Set before opening, so that the dialog comes up on the terrains.
    terrainView = true;
    openDialog(Dialog::ChooseMap);
  }
  void drawFresh() {
    clear();
    nextFrame();
    frame();
  }
  json layouts(int n) {
    json l = json::array();
    for (int i = 0; i < n; ++i) l.push_back(std::string(195, i % 2 ? '1' : '0'));
    return l;
  }
  std::string caption(int t, int j) { return std::string(terrainNames[t]) + " " + std::to_string(j); }
};

TEST_F(TerrainChooser, TheCatalogueIsAskedOnceUntilItsReply) {
  drawFresh();
  drawFresh();
  EXPECT_EQ(sent("maps").size(), 1u);
  mapsCat = {{VILLAGES[2][0], layouts(3)}};
  drawFresh();
  EXPECT_EQ(sent("maps").size(), 1u);
  EXPECT_TRUE(drawn("3 bản đồ", 9, {159, 196, 240, 255}, false));
}

TEST_F(TerrainChooser, TwentyLayoutsShowTheRandomCellAndFourteen) {
  mapsCat = {{VILLAGES[2][0], layouts(20)}};
  terrainSel = 2;
  drawFresh();
  // Captions count from 1 while layout numbers count from 0, so the fifteen cells hold the random
  // one and layouts 0 to 13.
  EXPECT_TRUE(drawn(caption(2, 14), 12, kWhite, true));
  EXPECT_FALSE(drawn(caption(2, 15), 12, kWhite, true));
  // Layout 4 is the sixth cell, the first of the second row.
  EXPECT_TRUE(gold(pixel(69, 92 + 136 + 60)));
  EXPECT_FALSE(gold(pixel(69, 92 + 60)));
  room["room"]["layout"] = -1;
  drawFresh();
  EXPECT_TRUE(gold(pixel(69, 92 + 60)));
}

TEST_F(TerrainChooser, AnUnknownRoomTerrainHighlightsTheFirst) {
  room["room"]["map"] = "nowhere";
  drawFresh();
  EXPECT_TRUE(gold(pixel(65, 92 + 40)));
  EXPECT_FALSE(gold(pixel(65 + 2 * 96, 92 + 40)));
}

TEST_F(TerrainChooser, ACellPicksForTheRoomOrTheCreateDialog) {
  mapsCat = {{VILLAGES[2][0], layouts(3)}};
  clickAt(64 + 2 * 96 + 45, 92 + 40);  // terrain 2
  EXPECT_EQ(terrainSel, 2);
  // Cell 0 is random, so cell 2 is layout 1. The terrain list has no random cell: its cell 2 is
  // terrain 2.
  clickAt(68 + 2 * 134 + 60, 92 + 60);  // its second layout
  ASSERT_EQ(sent("room_map").size(), 1u);
  EXPECT_EQ(sent("room_map")[0], json({{"t", "room_map"}, {"map", VILLAGES[2][0]}, {"layout", 1}}));
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(terrainSel, -1);

  openDialog(Dialog::ChooseMap);
  pickForCreate = true;
  // Filled beforehand to show that picking a terrain empties the family, so the create dialog does
  // not hold both choices.
  createOfam = "F1";
  terrainSel = 2;
  clickAt(68 + 60, 92 + 60);  // random
  EXPECT_EQ(createTerrain, 2);
  EXPECT_EQ(createLayout, -1);
  EXPECT_TRUE(createOfam.empty());
  EXPECT_EQ(modal, Dialog::RoomCreate);
}

// Escape leaves the layouts for the create dialog directly, without stopping at the terrain list.
TEST_F(TerrainChooser, EscapeFromTheCreateDialogsMapViewGoesBackToIt) {
  pickForCreate = true;
  terrainSel = 4;
  keys(false, true);
  EXPECT_EQ(modal, Dialog::RoomCreate);
  EXPECT_EQ(terrainSel, -1);
}

}  // namespace

// The select-map dialog: scrolling, the favourite column and its file, the
// random favourite, confirmation of open, locked and adventure choices, and
// the create dialog's base-map label.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "records/records.h"
#include "screens/maps/map_dialogs.h"
#include "net/net.h"
#include "support/modals_fixture.h"
#include "net/net.h"
#include "screens/lobby/lobby.h"
#include "screens/maps/room_map.h"
#include "input/input.h"
#include "common/common.h"
#include "support/clicks.h"

namespace {

// The dialog frame is 540 x 500: its origin is (130, 50).
constexpr int kSx = 130, kSy = 50;
// Rows are 14 pixels high and start 124 below the dialog's top; the last 5 puts the point inside
// the row. Row 3 gives 50 + 124 + 42 + 5 = 221.
int rowY(int r) { return kSy + 124 + 14 * r + 5; }

// Map ids are the family id plus a number from 1, so familyOf("Bay", 3) holds Bay1, Bay2 and Bay3.
json familyOf(const std::string& id, int maps) {
  json list = json::array();
  for (int i = 1; i <= maps; ++i) list.push_back(id + std::to_string(i));
  return {{"id", id}, {"name", id}, {"maps", list}};
}

class SelectMap : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets({{"V/Prepare/Dlg_PRE-SelMap_Renew", 540, 500, {{30, 60, 110, 255}}}});
    sessionPath = (dataDir() / "session.txt").string();
    room = {{"room", {{"mode", "FFA"}, {"code", "R001"}}}};
    omapsAsked = true;
    openDialog(Dialog::SelectMap);
  }
  std::string favouritesFile() {
    // Binary mode keeps the "\r\n" endings as they are on disk, which the comparisons rely on. A
    // file that cannot be opened reads as an empty string.
    std::ifstream f(mapFavoritesPath(), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

TEST_F(SelectMap, TheScrollRangeEndsWhereTheLastPageFits) {
  // Rows: "*", "FAV", the header, its random row and the maps.
  const struct {
    int maps;
    // Four rows precede the maps, so 17 maps make 21 rows, which just fit, and 21 maps make 25,
    // which leaves 4 to scroll.
    int scrollMax;
  } cases[] = {{17, 0}, {21, 4}};
  for (const auto& c : cases) {
    omapsCat = json::array({familyOf("Bay", c.maps)});
    selMapOpen = {"F:Bay"};
    // Far past either end, so the frame has to pull it back to the limit.
    selMapScroll = 99;
    frame();
    EXPECT_EQ(selMapScroll, c.scrollMax) << c.maps;
    nextFrame();
    in.x = kSx + 260;
    in.y = rowY(3);
    in.wheel = 5;  // up, past the top
    frame();
    // The wheel value would otherwise still be set when the next case draws its first frame.
    in.wheel = 0;
    EXPECT_EQ(selMapScroll, 0) << c.maps;
  }
}

// With the family open, row 2 is its header, row 3 its random entry and row 4 Bay1. An x of kSx +
// 444 hits the bookmark column, and kSx + 260 hits the row itself.
TEST_F(SelectMap, TheBookmarkColumnAndTheHeadersActOnThePressAndTheBookmarkRewritesTheFile) {
  omapsCat = json::array({familyOf("Bay", 3)});
  selMapOpen = {"F:Bay"};
  const auto run = [this] { frame(); };
  zt::releaseFrame(kSx + 444, rowY(4), run);
  EXPECT_TRUE(mapFavorites.empty()) << "a release alone does nothing";
  zt::pressFrame(kSx + 444, rowY(4), run);  // Bay1's bookmark
  EXPECT_EQ(mapFavorites, (std::set<std::string>{"Bay1"}));
  EXPECT_EQ(favouritesFile(), "Bay1\r\n");
  EXPECT_TRUE(selMapKey.empty()) << "the bookmark does not select the row";
  zt::releaseFrame(kSx + 444, rowY(4), run);
  EXPECT_EQ(mapFavorites, (std::set<std::string>{"Bay1"})) << "its release does not toggle it back";
  zt::pressFrame(kSx + 444, rowY(4), run);
  EXPECT_TRUE(mapFavorites.empty());
  // favouritesFile() also returns "" for a missing file, so existence is checked apart: removing
  // the last favourite must leave an empty file behind.
  ASSERT_TRUE(std::filesystem::exists(mapFavoritesPath()));
  EXPECT_EQ(favouritesFile(), "");
  // The group header folds on the press, and its release leaves it folded.
  zt::releaseFrame(kSx + 260, rowY(2), run);
  EXPECT_EQ(selMapOpen.count("F:Bay"), 1u);
  zt::pressFrame(kSx + 260, rowY(2), run);
  EXPECT_EQ(selMapOpen.count("F:Bay"), 0u);
  zt::releaseFrame(kSx + 260, rowY(2), run);
  EXPECT_EQ(selMapOpen.count("F:Bay"), 0u);
}

TEST_F(SelectMap, ARowClickSelectsAndEnterSendsItsRequest) {
  omapsCat = json::array({familyOf("Bay", 3)});
  selMapOpen = {"F:Bay"};
  keys(true, false);  // nothing selected: Enter does nothing
  EXPECT_EQ(modal, Dialog::SelectMap);
  // Row 5 is the second map, Bay2, since the maps start at row 4.
  zt::releaseFrame(kSx + 260, rowY(5), [this] { frame(); });
  EXPECT_NE(selMapKey, "M:Bay2") << "a row acts on the press";
  zt::pressFrame(kSx + 260, rowY(5), [this] { frame(); });
  EXPECT_EQ(selMapKey, "M:Bay2");
  in.leftHeld = false;
  keys(true, false);
  ASSERT_EQ(sent("room_map").size(), 1u);
  // The selection key names only the map; the family in "ofam" has to come from the catalogue
  // entry that holds it.
  EXPECT_EQ(sent("room_map")[0], json({{"t", "room_map"}, {"ofam", "Bay"}, {"omap", "Bay2"}}));
  EXPECT_EQ(modal, Dialog::None);
  openDialog(Dialog::SelectMap);
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(SelectMap, TheRandomFavouriteSkipsTheFamiliesTheModeHides) {
  omapsCat = json::array({familyOf("Gtx", 2), familyOf("Bay", 2)});
  gtxMaps = {"Gtx"};
  favoritesLoaded = true;
  // A single favourite makes the random pick predictable: it is Gtx2 or nothing. CAPT hides the
  // Gtx family, so the first Enter finds no candidate, keeps the dialog open and sends nothing;
  // FFA shows it again and the same key sends Gtx2.
  mapFavorites = {"Gtx2"};
  selMapKey = "FAV";
  room["room"]["mode"] = "CAPT";
  keys(true, false);
  EXPECT_EQ(toastText, "Chưa có bản đồ yêu thích - bấm nốt nhạc ở cột Yêu thích để đánh dấu.");
  EXPECT_EQ(modal, Dialog::SelectMap);
  EXPECT_TRUE(sent("room_map").empty());

  room["room"]["mode"] = "FFA";
  keys(true, false);
  ASSERT_EQ(sent("room_map").size(), 1u);
  EXPECT_EQ(sent("room_map")[0], json({{"t", "room_map"}, {"ofam", "Gtx"}, {"omap", "Gtx2"}}));
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(SelectMap, AdventureChoicesLockedOpenOrWithoutKeys) {
  rpgChannel = true;
  selMapMon = selMapRpg = true;
  selMapAll = true;
  // RPG01 offers difficulties 0 and 2 but "rpgo" opens only 0, so one map yields both an open
  // choice, R:RPG01@0, and a locked one, R:RPG01@2.
  towerInfo = {{"mmaps", json::array()},
               {"rpg", {{{"id", "RPG01"}, {"name", "Một"}, {"diffs", {0, 2}}}}},
               {"ul", {{"v", 1}, {"rpg", true}, {"rpgo", {{"RPG01", {0}}}}}}};
  std::vector<MapChoice> list;
  buildMapChoices(list);
  const MapChoice* locked = nullptr;
  // The pointer kept here refers into list, which must not change while locked is in use.
  for (const MapChoice& c : list)
    if (c.key == "R:RPG01@2") locked = &c;
  ASSERT_NE(locked, nullptr);
  ASSERT_TRUE(locked->locked);
  // The expected toast is the tail of the choice's own description, from "Chưa mở" to its end, or
  // a general sentence when the description has no such part.
  const size_t at = locked->description.find("Chưa mở");
  const std::string reason = at == std::string::npos ? "Bản đồ này chưa mở." : locked->description.substr(at);

  selMapKey = "R:RPG01@2";
  keys(true, false);
  EXPECT_EQ(toastText, reason);
  EXPECT_EQ(modal, Dialog::SelectMap);
  EXPECT_TRUE(sent("room_monsel").empty());

  selMapKey = "R:RPG01@0";
  // The room's present map has to be remembered when a new one is asked for, so it gets a value
  // that can be recognised in vmapBefore. The room code R001 comes from SetUp.
  room["room"]["vmap"] = "Old01";
  keys(true, false);
  ASSERT_EQ(sent("room_monsel").size(), 1u);
  EXPECT_EQ(sent("room_monsel")[0]["vmap"], vmapAsked);
  EXPECT_FALSE(vmapAsked.empty());
  EXPECT_EQ(vmapBefore, "Old01");
  EXPECT_EQ(vmapAskRoom, "R001");
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(SelectMap, ABonusStageWithoutKeysIsNotSent) {
  selMapMon = true;
  towerInfo = {{"mmaps", json::array()},
               {"bonusKeys", 2},
               {"vmaps", {{{"fam", "MonBonusA"}, {"maps", {{{"map", "Bonus01"}}}}}}}};
  selMapOpen = {"N"};
  selMapKey = "N:Bonus01";
  frame();
  // The frame above was drawn with two keys. Enter must therefore check the current count rather
  // than rely on what the list showed.
  towerInfo["bonusKeys"] = 0;  // spent since the list was shown
  keys(true, false);
  EXPECT_EQ(modal, Dialog::SelectMap);
  EXPECT_TRUE(netSentLog.empty());
}

TEST(OmapChoiceLabel, NamesTheCreateDialogsBaseMap) {
  omapsCat = json::array({{{"id", "Bay"}, {"name", "Vịnh Gió"}, {"maps", {"B1", "B2"}}}, {{"id", "Nameless"}}});
  const struct {
    const char* fam;
    const char* map;
    const char* label;
  } cases[] = {{"*", "", "Bản đồ gốc ngẫu nhiên"},
               {"Bay", "B2", "Vịnh Gió 2"},
               {"Bay", "", "Vịnh Gió · ngẫu nhiên"},
               {"Bay", "B9", "Vịnh Gió · ngẫu nhiên"},
               {"Nameless", "X", "Nameless · ngẫu nhiên"},
               {"Gone", "B1", ""}};
  // B2 is in the family's map list and gets a numbered label. An empty or unknown map falls back
  // to the random label, a family without a name shows its id, and an unknown family gives an
  // empty label.
  for (const auto& c : cases) {
    createOfam = c.fam;
    createOmap = c.map;
    EXPECT_EQ(omapChoiceLabel(), c.label) << c.fam << "/" << c.map;
  }
}

}  // namespace

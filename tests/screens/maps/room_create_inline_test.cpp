// Dialog::RoomCreate without the styled art, or from a monster room: the play types,
// the versus options, the monster kinds and the adventure chapters.
#include <gtest/gtest.h>

#include <set>

#include "records/records.h"
#include "screens/maps/map_dialogs.h"
#include "modals/modals.h"
#include "support/modals_fixture.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/lobby/lobby.h"
#include "screens/maps/room_map.h"
#include "input/input.h"
#include "common/common.h"
#include "screens/maps/maps.h"
#include "shop/shop.h"

namespace {

// The same grey fills all five cells of the check box sheet, so a test cannot tell the box states
// apart by colour.
const SDL_Color kInlineCheck{200, 200, 200, 255};
constexpr Color kNoteGold{255, 225, 138, 255};

// Centres of the dialog's buttons.
constexpr SDL_Point kVersusType{362, 150}, kMonsterType{450, 150}, kAdventureType{538, 150};
// The versus terrain and family arrows share these x positions but sit lower, at y 310.
constexpr SDL_Point kLeft{336, 270}, kRight{564, 270};  // the arrows of the monster rows
constexpr SDL_Point kCreateVersus{315, 424}, kCreate{315, 432};

// "stage" holds the number of cleared stages, so the furthest stage that can be picked is cleared
// + 1.
json towerChapters(int cleared, const json& chapters) { return {{"stage", cleared}, {"chapters", chapters}}; }

// Loads the check box art but no dialog sheet, which is what makes Dialog::RoomCreate fall back to
// its inline form. Tests set the selection globals directly, draw a frame so that the dialog can
// correct them, then click and read the logged messages.
class InlineCreate : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets({{"V/Etc/BtCheckBox", 16, 16, {kInlineCheck, kInlineCheck, kInlineCheck, kInlineCheck, kInlineCheck}}});
    reopen();
    omapsAsked = true;
  }
  // Resets the kind and both text fields, but leaves createType, monKind and bossPick alone. Tests
  // that confirm repeatedly rely on that, because a successful confirm closes the dialog.
  void reopen() {
    openDialog(Dialog::RoomCreate);
    createKind = 0;
    roomNameField.text.clear();
    roomPwField.text.clear();
  }
  void click(SDL_Point p) { clickAt(p.x, p.y); }
  void redraw() {
    nextFrame();
    frame();
  }
  // Picks the tower requests out of the whole request log, so other requests made by the dialog do
  // not disturb the counts.
  std::vector<json> towerAsks() {
    std::vector<json> out;
    for (const json& r : netRequestLog)
      if (r["url"] == "/api/tower") out.push_back(r);
    return out;
  }
};

TEST_F(InlineCreate, VersusTeamCountAndTerrainWrap) {
  createType = 0;
  createCap = 2;
  createTerrain = 0;
  click({446, 230});  // "Đội"
  // Switching to teams also lifts the capacity from 2 to 4.
  EXPECT_EQ(createMode, "TEAM");
  EXPECT_EQ(createCap, 4);
  // The left arrow at index 0 wraps to 34, the last terrain, and the right arrow from there
  // returns to 0.
  click({336, 310});
  EXPECT_EQ(createTerrain, 34);
  redraw();
  EXPECT_TRUE(drawn("Đầm lầy · ngẫu nhiên ▾", 13, kWhite, true));
  click({564, 310});
  EXPECT_EQ(createTerrain, 0);
  click({384 + 29, 256 + 14});  // "3vs3"
  click(kCreateVersus);
  ASSERT_EQ(sent("room_create").size(), 1u);
  EXPECT_EQ(sent("room_create")[0], (json{{"t", "room_create"}, {"name", "Phòng của " + myCharName()},
                                          {"mode", "TEAM"}, {"cap", 6}, {"map", VILLAGES[0][0]}, {"layout", -1},
                                          {"password", ""}, {"ofam", ""}, {"omap", ""}}));
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(InlineCreate, FamilyArrowsWrapThroughTheStar) {
  createType = 0;
  omapsCat = json::array({{{"id", "FamA"}}, {{"id", "FamB"}}, {{"id", "FamC"}}});
  // The star is one more stop on the ring, lying between the last family and the first. Each step
  // must also clear createOmap, since the chosen map belonged to the family just left.
  const struct {
    const char* from;
    SDL_Point arrow;
    const char* to;
  } cases[] = {{"*", {564, 310}, "FamA"}, {"*", {336, 310}, "FamC"}, {"FamC", {564, 310}, "*"}, {"FamA", {336, 310}, "*"}};
  for (const auto& c : cases) {
    createOfam = c.from;
    createOmap = "m1";
    click(c.arrow);
    EXPECT_EQ(createOfam, c.to) << c.from;
    EXPECT_EQ(createOmap, "");
  }
}

TEST_F(InlineCreate, FromARoomOnlyMonstersAndAdventureAreOffered) {
  // Kind 1 is the dialog opened from a room. Type 0, versus, does not exist there, so drawing
  // moves the selection to 1, and a click where the versus button would be changes nothing.
  createKind = 1;
  createType = 0;
  createCap = 8;
  roomPwField.text = "kin-dao";
  redraw();
  EXPECT_EQ(createType, 1);
  EXPECT_TRUE(drawn("CHỌN ẢI · BOSS", 17, kWhite, true));
  EXPECT_FALSE(drawn("ĐỐI KHÁNG", 11, kWhite, true));
  click(kVersusType);
  EXPECT_EQ(createType, 1);
  monKind = 1;
  bossPick = 0;
  click(kCreate);
  ASSERT_EQ(sent("room_monsel").size(), 1u);
  // The message is room_monsel, not room_create, and its capacity is 4 although createCap was 8.
  // Pick 0 of the boss kind stands for MonBig05.
  EXPECT_EQ(sent("room_monsel")[0], (json{{"t", "room_monsel"}, {"name", "Đánh quái của " + myCharName()},
                                          {"mode", "BOSS"}, {"cap", 4}, {"map", "village"},
                                          {"password", "(hidden)"}, {"vmap", "MonBig05"}}));
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(InlineCreate, AFailedTowerRequestIsAskedAgain) {
  click(kMonsterType);
  ASSERT_EQ(towerAsks().size(), 1u);
  // A failed answer must leave towerInfo null, because that is what lets the next click ask again.
  // pendingCalls.back() is the newest request, so each answer goes to the click just made.
  pendingCalls.back().callback({{"ok", false}, {"error", "NET_ERROR"}});
  EXPECT_TRUE(towerInfo.is_null());
  click(kMonsterType);
  ASSERT_EQ(towerAsks().size(), 2u);
  pendingCalls.back().callback({{"ok", true}, {"stage", 3}, {"chapters", json::array()}});
  EXPECT_EQ(towerInfo["stage"], 3);
  click(kMonsterType);
  EXPECT_EQ(towerAsks().size(), 2u) << "the catalogue is here";
  click(kAdventureType);
  EXPECT_EQ(towerAsks().size(), 3u) << "the adventure type asks every time";
}

TEST_F(InlineCreate, TowerStagesStopAtTheNextUnclearedOne) {
  createType = 1;
  monKind = 0;
  // With nothing cleared, stage 1 is both the first and the furthest choice, so the right arrow
  // has nowhere to go. The "bosses" entries are positions inside the chapter, counted from 1.
  towerInfo = towerChapters(0, json::array({{{"name", "Đồi Gió"}, {"start", 1}, {"count", 10}, {"bosses", {1}}}}));
  redraw();
  EXPECT_EQ(monStage, 1);
  EXPECT_TRUE(drawn("Màn 1-1 · Đồi Gió · BOSS", 12, kWhite, true));
  click(kRight);
  EXPECT_EQ(monStage, 1);
  // A boss at position 10 of a chapter starting at 21 is stage 30.
  towerInfo = towerChapters(29, json::array({{{"name", "Đồi Gió"}, {"count", 20}},
                                             {{"name", "Hang Đá"}, {"start", 21}, {"bosses", {10}}}}));
  // Stage 0 is replaced on drawing by the next uncleared one, 29 + 1 = 30. Its label is 2-10
  // because it lies in the second chapter at position 30 - 21 + 1 = 10.
  monStage = 0;
  redraw();
  EXPECT_EQ(monStage, 30);
  EXPECT_TRUE(drawn("Màn 2-10 · Hang Đá · BOSS", 12, kWhite, true));
  click(kLeft);
  EXPECT_EQ(monStage, 29);
  click(kCreate);
  ASSERT_EQ(sent("room_create").size(), 1u);
  EXPECT_EQ(sent("room_create")[0]["stage"], 29);
  EXPECT_EQ(sent("room_create")[0]["name"], "Đánh quái của " + myCharName());
}

TEST_F(InlineCreate, TheFourBossRoomIsDrawnAnewEachTime) {
  createType = 1;
  monKind = 1;
  bossPick = 6;
  std::set<std::string> ids;
  // Pick 6 chooses one of four rooms at each confirm. Forty confirms make it very unlikely that a
  // working draw yields a single id.
  for (int i = 0; i < 40; ++i) {
    reopen();
    click(kCreate);
  }
  for (const json& m : sent("room_create")) ids.insert(m["vmap"].get<std::string>());
  EXPECT_GT(ids.size(), 1u);
  // With the length fixed at 8, the string range admits exactly MonBig01 to MonBig04. Without the
  // length check a longer id such as "MonBig012" would pass too.
  for (const std::string& id : ids) EXPECT_TRUE(id >= "MonBig01" && id <= "MonBig04" && id.size() == 8) << id;
}

TEST_F(InlineCreate, BonusStagesNeedAKeyAndListsNeedAnEntry) {
  createType = 1;
  // Kind 4 needs a key. It confirms with bonus_enter instead of room_create and takes the first
  // map of the MonBonus family.
  towerInfo = {{"bonusKeys", 1},
               {"bonusLeft", 2},
               {"vmaps", json::array({{{"fam", "MonBonus"}, {"maps", json::array({{{"map", "MonBonus01"}}})}}})}};
  monKind = 4;
  redraw();
  click(kCreate);
  ASSERT_EQ(sent("bonus_enter").size(), 1u);
  EXPECT_EQ(sent("bonus_enter")[0]["vmap"], "MonBonus01");
  EXPECT_TRUE(sent("room_create").empty());
  // The keys are used up: the tower kind takes over.
  reopen();
  // The kind is corrected while drawing, hence the redraw before monKind is read.
  towerInfo["bonusKeys"] = 0;
  redraw();
  EXPECT_EQ(monKind, 0);
  // An endless list still loading sends nothing and stays open.
  monKind = 2;
  // The catalogue holds no family for kind 2, so there is no map to send, and the confirm is
  // ignored instead of sending an empty id.
  click(kCreate);
  EXPECT_TRUE(sent("room_create").empty());
  EXPECT_EQ(modal, Dialog::RoomCreate);
  EXPECT_TRUE(drawn("Đang tải…", 12, kWhite, true));
}

TEST_F(InlineCreate, TheOtherListStepsThroughItsMaps) {
  createType = 1;
  monKind = 5;
  towerInfo = {{"vmaps", json::array({{{"fam", "MonS2Reef"},
                                       {"name", "Rạn San Hô"},
                                       {"maps", json::array({{{"map", "MonS2Reef01"}}, {{"map", "MonS2Reef02"}}})}}})}};
  click(kRight);
  EXPECT_EQ(monMapSel, 1);
  // This list stops at its ends, unlike the terrain and family arrows, which wrap.
  click(kRight);
  EXPECT_EQ(monMapSel, 1) << "the last entry";
  EXPECT_TRUE(drawn("Rạn San Hô", 11, {159, 196, 240, 255}, false));
  click(kCreate);
  ASSERT_EQ(sent("room_create").size(), 1u);
  EXPECT_EQ(sent("room_create")[0]["vmap"], "MonS2Reef02");
}

class InlineAdventure : public InlineCreate {
 protected:
  void SetUp() override {
    InlineCreate::SetUp();
    createType = 2;
  }
  // The difficulties are passed as raw JSON, so a test can also hand over null for a chapter that
  // lists none.
  json chapter(const json& diffs) { return {{"id", "AdvMist"}, {"name", "Rừng Sương"}, {"diffs", diffs}}; }
};

TEST_F(InlineAdventure, AMissingDifficultyFallsToTheNearestAllowed) {
  towerInfo = {{"rpg", json::array({chapter({0, 2})})}};
  // Each pair is the selection before and after drawing, with 0 and 2 allowed. From 1 both are
  // equally near and the lower one wins; 3 falls to 2.
  const int cases[][2] = {{1, 0}, {3, 2}, {2, 2}, {0, 0}};
  for (const auto& c : cases) {
    rpgDiffSel = c[0];
    redraw();
    EXPECT_EQ(rpgDiffSel, c[1]) << "from " << c[0];
  }
  click(kCreate);
  ASSERT_EQ(sent("room_create").size(), 1u);
  // The id is the chapter, an "@" and the difficulty. The last pair above left the selection at 0.
  EXPECT_EQ(sent("room_create")[0]["vmap"], "AdvMist@0");
  EXPECT_EQ(sent("room_create")[0]["name"], "Phiêu lưu của " + myCharName());
  // Creating the room also notes which map was asked for and at what tick.
  EXPECT_EQ(vmapAsked, "AdvMist@0");
  EXPECT_EQ(vmapAskAt, nowTicks());
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(InlineAdventure, ClosedAdventureDisablesTheConfirm) {
  // An "ul" object without an "rpg" entry means closed. When "ul" is missing altogether, as in the
  // test before, adventures can be created.
  towerInfo = {{"rpg", json::array({chapter({0, 1, 2, 3})})}, {"ul", {{"v", 1}}}};
  click(kCreate);
  EXPECT_TRUE(drawn("Phiêu lưu đang tạm đóng — chưa tạo phòng được.", 10, {255, 160, 160, 255}, true));
  EXPECT_TRUE(sent("room_create").empty());
  EXPECT_EQ(modal, Dialog::RoomCreate);
  // The refused confirm left the dialog open, so the same button works as soon as the flag is set.
  towerInfo["ul"]["rpg"] = true;
  click(kCreate);
  EXPECT_EQ(sent("room_create").size(), 1u);
}

TEST_F(InlineAdventure, ALockedChapterCanBeBrowsedButNotCreated) {
  // "rpgo" lists the open difficulties of each chapter. An empty list locks the chapter: it can
  // still be selected and shows its name with a note, but confirming sends nothing.
  towerInfo = {{"rpg", json::array({chapter({0, 1}), {{"id", "AdvDune"}, {"name", "Đồi Cát"}}})},
               {"ul", {{"rpg", true}, {"rpgo", {{"AdvMist", {0}}, {"AdvDune", json::array()}}}}}};
  rpgChapterSel = 1;
  click(kCreate);
  EXPECT_TRUE(drawn("Đồi Cát (chưa mở)", 12, {170, 185, 210, 255}, true));
  EXPECT_TRUE(sent("room_create").empty());
  // The open chapter offers only its open difficulty.
  rpgChapterSel = 0;
  // Difficulty 1 is in the chapter's own list but not among the open ones, so the selection falls
  // back to 0 before the message is built.
  rpgDiffSel = 1;
  click(kCreate);
  ASSERT_EQ(sent("room_create").size(), 1u);
  EXPECT_EQ(sent("room_create")[0]["vmap"], "AdvMist@0");
}

TEST_F(InlineAdventure, TheClearedDifficultyIsNamedWithinRange) {
  // The cleared difficulty is an index into the names and is clamped at both ends: 7 reads as the
  // highest, -1 as the lowest.
  const struct {
    int done;
    const char* name;
  } cases[] = {{7, "Anh hùng"}, {-1, "Thường"}, {1, "Vừa"}};
  for (const auto& c : cases) {
    towerInfo = {{"rpg", json::array({chapter(json())})}, {"rpgDone", {{"AdvMist", c.done}}}};
    redraw();
    // The chapter gives neither a level nor a stage count, so the text shows the defaults 1 and 3.
    EXPECT_TRUE(drawn(std::string("Cấp quái 1 · 3 màn · đã qua (") + c.name + ")", 11, kNoteGold, false)) << c.done;
  }
  // Null tower data means the answer is still awaited, which shows as loading and not as an empty
  // list.
  towerInfo = json();
  redraw();
  EXPECT_TRUE(drawn("Đang tải…", 12, kWhite, true));
}

}  // namespace

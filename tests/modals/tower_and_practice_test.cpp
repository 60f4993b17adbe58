// Dialog::TowerStages, the tower's stages with their reach, pages and
// starts; Dialog::PracticeAsk, the practice question with its marker file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "records/records.h"
#include "modals/modals.h"
#include "support/modals_fixture.h"
#include "net/net.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"
#include "screens/maps/maps.h"

namespace {

// The channels must match exactly, with no tolerance, and alpha is not compared.
bool towerColour(uint32_t p, int r, int g, int b) { return zt::redOf(p) == r && zt::greenOf(p) == g && zt::blueOf(p) == b; }

// The centre of grid cell k of the shown page.
SDL_Point cellAt(int k) { return {336 + 38 * (k % 9) + 17, 186 + 38 * (k / 9) + 17}; }

// The dialog is opened before a test fills towerInfo, so each test sets its tower first and then
// draws or clicks.
class TowerStage : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets();
    openDialog(Dialog::TowerStages);
  }
  // The canvas is cleared first, so a pixel check cannot pass on colour left by an earlier frame.
  void drawAgain() {
    clear();
    nextFrame();
    frame();
  }
  // A pixel inside cell k away from its label.
  uint32_t cellPixel(int k) { return pixel(cellAt(k).x - 14, cellAt(k).y + 14); }
};

TEST_F(TowerStage, WithNothingClearedOnlyTheFirstStageIsReachable) {
  // Stage 0 means nothing is cleared yet, which leaves stage 1 as the next one. It is also listed
  // as a boss, so the gold of the chosen stage has to win over the boss red.
  towerInfo = {{"stage", 0},
               {"chapters", json::array({{{"name", "Đồi Gió"}, {"count", 10}, {"bosses", {1}}},
                                         {{"name", "Hang Đá"}, {"start", 11}, {"count", 10}}})}};
  drawAgain();
  EXPECT_EQ(towerStage, 1);
  EXPECT_TRUE(towerColour(cellPixel(0), 255, 214, 107)) << "the chosen stage";
  EXPECT_TRUE(towerColour(cellPixel(1), 40, 55, 85));
  // Cell 2 is stage 3, beyond the reach of stage 1, so the click leaves the choice alone.
  clickAt(cellAt(2).x, cellAt(2).y);
  EXPECT_EQ(towerStage, 1);
  // Chapter rows are 44 high and start at y 160, so the second row begins at 204 and the click
  // lands at 224.
  clickAt(200, 160 + 44 + 20);  // the second chapter is not open yet
  EXPECT_EQ(towerStage, 1);
  // A choice kept from before leaves the next stage, a boss stage, red.
  towerStage = 5;
  // With stage 5 chosen, cell 0 loses its gold and shows the boss colour underneath.
  drawAgain();
  EXPECT_TRUE(towerColour(cellPixel(0), 170, 60, 60));
}

TEST_F(TowerStage, TheChapterRowTurnsToThePageOfItsStage) {
  // A page holds 27 cells, three rows of nine. With 27 stages cleared the next is 28, and (28 - 1)
  // / 27 gives page 1, counted from 0.
  towerInfo = {{"stage", 27}, {"chapters", json::array({{{"name", "Đồi Gió"}, {"count", 30}}})}};
  // Stage 3 puts the dialog on page 0, so the later move to page 1 can only come from the click on
  // the row.
  towerStage = 3;
  drawAgain();
  EXPECT_EQ(towerPage, 0);
  clickAt(200, 180);
  drawAgain();
  EXPECT_EQ(towerStage, 28);
  EXPECT_EQ(towerPage, 1);
  EXPECT_TRUE(towerColour(cellPixel(0), 255, 214, 107)) << "stage 28 heads page 2";
  EXPECT_TRUE(drawn("Đã chọn: màn 1-28 (3 map) (lần đầu: thưởng x2)", 12, kWhite, true));
  // Every stage cleared: the row picks the last one, which gives no first-time bonus.
  towerInfo["stage"] = 30;
  // The next stage would be 31, but the chapter has 30, so the row stops at its last stage.
  clickAt(200, 180);
  drawAgain();
  EXPECT_EQ(towerStage, 30);
  EXPECT_TRUE(drawn("Đã chọn: màn 1-30 (3 map)", 12, kWhite, true));
}

// Eight chapter rows fit in the dialog; the wheel over the list brings the
// others up, and each can be picked.
TEST_F(TowerStage, EveryChapterCanBePickedEightRowsAtATime) {
  // Ten chapters of ten stages start at 1, 11, up to 91. All 100 stages are cleared, so picking a
  // chapter chooses its last stage.
  json chapters = json::array();
  for (int i = 0; i < 10; ++i)
    chapters.push_back({{"name", "Tầng " + std::to_string(i + 1)}, {"start", 10 * i + 1}, {"count", 10}});
  towerInfo = {{"stage", 100}, {"chapters", chapters}};
  drawAgain();
  // The row at index 7 starts at stage 71 and therefore ends at 80.
  clickAt(200, 160 + 44 * 7 + 20);  // the eighth row
  EXPECT_EQ(towerStage, 80);
  // Ten chapters less eight visible rows leave a highest top index of 2, so five wheel steps must
  // stop there.
  for (int i = 0; i < 5; ++i) {  // more than the list can move
    in.x = 200;
    in.y = 300;
    in.wheel = -1;
    frame();
  }
  EXPECT_EQ(towerChapterTop, 2);
  // The same point now means index 7 + 2 = 9, the chapter of stages 91 to 100. The text below
  // numbers the stage inside its chapter: 100 - 91 + 1 = 10.
  clickAt(200, 160 + 44 * 7 + 20);  // now the tenth chapter
  EXPECT_EQ(towerStage, 100);
  drawAgain();
  EXPECT_TRUE(drawn("Đã chọn: màn 10-10 (3 map)", 12, kWhite, true));
}

TEST_F(TowerStage, ATowerWithoutChaptersIsStillLoading) {
  // No tower at all, a tower without the chapters key and an empty chapter list must all give the
  // loading text. Escape closes the dialog on each pass, so it is opened anew each time.
  for (const json& info : {json(), json{{"stage", 4}}, json{{"stage", 4}, {"chapters", json::array()}}}) {
    towerInfo = info;
    openDialog(Dialog::TowerStages);
    drawAgain();
    EXPECT_TRUE(drawn("Đang tải…", 14, {255, 225, 138, 255}, true)) << info.dump();
    keys(false, true);
    EXPECT_EQ(modal, Dialog::None);
  }
  // No stage was chosen while loading, so 0 stands for no choice.
  EXPECT_EQ(towerStage, 0);
}

TEST_F(TowerStage, AStageStartsAloneOrWithFriends) {
  towerInfo = {{"stage", 4}, {"chapters", json::array({{{"name", "Đồi Gió"}, {"count", 10}}})}};
  myName = "Mây Bạc";
  clickAt(421, 386);
  EXPECT_TRUE(startAfterJoin);
  EXPECT_EQ(modal, Dialog::None);
  openDialog(Dialog::TowerStages);
  // The first click set this flag. It is reset so that the check after the second click shows that
  // playing with friends does not set it.
  startAfterJoin = false;
  clickAt(599, 386);
  EXPECT_FALSE(startAfterJoin);
  // Both requests ask for stage 5, the one after the 4 cleared. The solo room has a cap of 1 and a
  // fixed name, the other a cap of 4 and the player's name.
  const std::vector<json> out = sent("room_create");
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0], (json{{"t", "room_create"}, {"name", "__stage"}, {"mode", "BOSS"}, {"cap", 1}, {"map", "village"},
                          {"stage", 5}}));
  EXPECT_EQ(out[1], (json{{"t", "room_create"}, {"name", "Vượt ải của Mây Bạc"}, {"mode", "BOSS"}, {"cap", 4},
                          {"map", "village"}, {"stage", 5}}));
}

// All five frames of the box look the same here, so the tests read its state from the marker and
// the flag, not from pixels.
const SDL_Color kTipGrey{200, 200, 200, 255};

class PracticeAsk : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    // The tutorial frame puts the origin at (240, 150).
    loadSheets({{"V/Lobby/Dlg_LB-PracticeTutorial", 320, 300, {{20, 60, 110, 255}}},
                {"V/Lobby/LB_Bt_AdviceQuickjoin", 100, 40, {{0, 160, 60, 255}}},
                {"V/Etc/BtCheckBox", 16, 16, {kTipGrey, kTipGrey, kTipGrey, kTipGrey, kTipGrey}}});
    // File streams do not create missing folders, so the folder is made before anything is written
    // there.
    std::filesystem::create_directories(settingsDir());
    sessionPath = (settingsDir() / "session.txt").string();
    openDialog(Dialog::PracticeAsk);
  }
  // The box is 16 by 16 at (172, 259) inside the frame. The extra 5 puts the click inside it, not
  // on its edge.
  void tickBox() { clickAt(240 + 172 + 5, 150 + 259 + 5); }
};

TEST_F(PracticeAsk, TheBoxWritesAndDeletesTheMarker) {
  tickBox();
  ASSERT_TRUE(practiceTipOff());
  // The marker holds the single character with no line end, and unticking removes the file rather
  // than emptying it.
  std::ifstream marker(practiceTipPath());
  std::string text((std::istreambuf_iterator<char>(marker)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "1");
  tickBox();
  EXPECT_FALSE(practiceTipOff());
  EXPECT_FALSE(std::filesystem::exists(practiceTipPath()));
  // This click closes the question without starting a practice, so no room is requested.
  clickAt(240 + 201 + 5, 150 + 252 + 5);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_TRUE(sent("room_create").empty());
}

TEST_F(PracticeAsk, AMarkerFromBeforeShowsTicked) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // next frame. The dialog is already open by then, so drawing it has to pick up the marker.
  std::ofstream(practiceTipPath()) << "1";
  frame();
  EXPECT_TRUE(practiceTipHide);
  tickBox();
  EXPECT_FALSE(practiceTipOff());
}

TEST_F(PracticeAsk, EnterAndTheStartButtonStartThePractice) {
  keys(true, false);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_TRUE(practiceAfterJoin);
  openDialog(Dialog::PracticeAsk);
  // The button's sheet is 100 by 40, so adding 50 and 20 hits its centre.
  clickAt(240 + 109 + 50, 150 + 198 + 20);
  EXPECT_EQ(modal, Dialog::None);
  const std::vector<json> out = sent("room_create");
  // One request comes from Enter and one from the button.
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1]["name"], "__practice");
}

}  // namespace

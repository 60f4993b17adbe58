// The match result dialog on a software canvas: its rows, numbers, gauge
// and countdown read back from the pixels of a digit sheet whose every frame
// has a colour of its own; and the leave five seconds after it showed.
#include <gtest/gtest.h>

#include "records/records.h"
#include "match/match.h"
#include "match/figure_fixture.h"
#include "gfx/gfx.h"
#include "match/hud/result_dialog_internal.h"
#include "modals/modals.h"
#include "net/net.h"
#include "common/common.h"

namespace zt {
namespace {

// Frame i of the digit sheet: (i, 255 - i, 77).
SDL_Color frameColour(int i) { return {Uint8(i), Uint8(255 - i), 77, 255}; }

class ResultDialogTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    FigSheet img{"V/Game/ResultImg", 8, 12, {}};
    for (int i = 0; i < 176; ++i) img.colours.push_back(frameColour(i));
    loadSheets({img});
    W = World();
    W.mode = "FFA";
    myPid = "me";
    room = json::object();
    leaveToLobby = false;
    openDialog(Dialog::MatchResult);
    scene = Scene::Match;
    resultShowAt = 100000;
    at(100000);
    netRequestLog.clear();
  }
  // The frame drawn with its top-left corner at (x, y), -1 for none.
  int frameAt(int x, int y) {
    const uint32_t c = pixel(x + 1, y + 1);
    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    if (b != 77 || r + g != 255) return -1;
    return r;
  }
  static json row(const std::string& pid, json extra = json::object()) {
    json r = {{"pid", pid}, {"name", pid}, {"res", "win"}};
    r.update(extra);
    return r;
  }
};

TEST_F(ResultDialogTest, EightOfTenRowsWithPlacingsClamped) {
  matchResult = json::array();
  for (int i = 0; i < 10; ++i) matchResult.push_back(row("p" + std::to_string(i)));
  matchResult[0]["rank"] = 0;
  matchResult[1]["rank"] = 20;
  drawMatchResult();
  // The placing is a pivot frame at (80, 194 + 25 i); the pivot is the corner.
  EXPECT_EQ(frameAt(80, 194), 65) << "rank 0 shows 1";
  EXPECT_EQ(frameAt(80, 219), 76) << "rank 20 shows 12";
  EXPECT_EQ(frameAt(80, 244), 67) << "no rank: the position";
  EXPECT_EQ(frameAt(80, 194 + 25 * 7), 72);
  EXPECT_EQ(frameAt(80, 194 + 25 * 8), -1) << "a ninth row is not drawn";
  EXPECT_EQ(startFx, -1);
}

TEST_F(ResultDialogTest, CountsGoldAndLadderDeltasAreClampedAndSigned) {
  matchResult = json::array({row("a", {{"kills", 150}, {"saves", -3}, {"gold", 1234567}}),
                             row("b", {{"gold", -5}})});
  drawMatchResult();
  EXPECT_EQ(frameAt(288, 199), 9);
  EXPECT_EQ(frameAt(297, 199), 9) << "150 kills show 99";
  EXPECT_EQ(frameAt(349, 199), 0);
  EXPECT_EQ(frameAt(358, 199), 3) << "-3 saves show 03";
  // Gold: right-aligned 8-px cells ending at x + 52, capped at 999999.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(frameAt(512 - 8 * k, 199), 9) << k;
  EXPECT_EQ(frameAt(464, 199), -1);
  // -5: a minus 20 px right of the gold x, then 5.
  EXPECT_EQ(frameAt(488, 224), 14);
  EXPECT_EQ(frameAt(512, 224), 5);

  clear();
  matchResult = json::array({row("me", {{"lgrade", 3}, {"ldelta", -7}})});
  drawMatchResult();
  // The own row uses the big set: minus at 323 - 1 - 9, digits 32 + d.
  EXPECT_EQ(frameAt(313, 199), 46);
  EXPECT_EQ(frameAt(322, 199), 32);
  EXPECT_EQ(frameAt(332, 199), 39);
}

TEST_F(ResultDialogTest, BotSuffixAndRowsThatAreNotObjects) {
  EXPECT_EQ(resultRowName(json{{"name", "Máy 3"}, {"bot", true}}), "Máy 3");
  EXPECT_EQ(resultRowName(json{{"name", "Lan"}, {"bot", true}}), "Lan (máy)");
  EXPECT_EQ(resultRowName(json{{"name", "Lan"}}), "Lan");
  // A broken row leaves its line empty; the others and the countdown go on.
  matchResult = json::array({row("a"), 42, row("c")});
  ASSERT_NO_THROW(drawMatchResult());
  EXPECT_EQ(frameAt(80, 194), 65);
  EXPECT_EQ(frameAt(80, 219), -1);
  EXPECT_EQ(frameAt(80, 244), 67);
}

TEST_F(ResultDialogTest, OwnGainAndGaugeAlternate) {
  matchResult = json::array({row("me", {{"dexp", 250000}, {"bexp", 950}, {"pexp", 30}})});
  drawMatchResult();
  // Gain: 99999 in big digits, the last cell at 441.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(frameAt(441 - 8 * k + 8 - 8, 199), 41) << k;
  // The gauge counts 950 -> 999, wraps to 0 and stops at 30.
  EXPECT_EQ(resultGaugeValue(950, 30, 0), 950);
  EXPECT_EQ(resultGaugeValue(950, 30, 49), 999);
  EXPECT_EQ(resultGaugeValue(950, 30, 50), 0);
  EXPECT_EQ(resultGaugeValue(950, 30, 200), 30);
  EXPECT_EQ(resultGaugeValue(100, 400, 500), 400);
}

TEST_F(ResultDialogTest, GaugeOfSixteenTenthsDrawsNoFillButItsText) {
  drawExpGauge(16, 300, false);
  EXPECT_EQ(frameAt(397, 300), 77);
  EXPECT_EQ(frameAt(406, 303), 0);
  EXPECT_EQ(frameAt(415, 303), 1);
  EXPECT_EQ(frameAt(424, 303), 11);
  EXPECT_EQ(frameAt(430, 303), 6);
  EXPECT_EQ(frameAt(439, 303), 10);
  clear();
  drawExpGauge(1000, 300, false);
  for (int k : {0, 29, 30, 44, 45, 54, 55, 59}) {
    const int want = k < 30 ? 78 : k < 45 ? 79 : k < 55 ? 80 : 81;
    const uint32_t c = pixel(398 + k, 300);
    EXPECT_EQ((c >> 16) & 0xFF, static_cast<uint32_t>(want)) << k;
  }
}

TEST_F(ResultDialogTest, GradesOfBossAndArenaRows) {
  W.mode = "BOSS";
  W.trapCounts["a"] = 9;
  EXPECT_EQ(bossGradeOf(json{{"mrank", 2}}), 2);
  EXPECT_EQ(bossGradeOf(json{{"mrank", 7}, {"res", "win"}}), -1);
  EXPECT_EQ(bossGradeOf(json{{"res", "win"}, {"grade", "g4"}}), 4);
  EXPECT_EQ(bossGradeOf(json{{"res", "win"}, {"pid", "a"}}), 5);
  EXPECT_EQ(bossGradeOf(json{{"res", "lose"}, {"grade", "g1"}}), -1);
  EXPECT_EQ(bossGradeOf(json(3)), -1);
  EXPECT_EQ(arenaGradeOf(json{{"grade", "g1"}}), -1) << "only in arena matches";
  W.mode = "AIB";
  EXPECT_EQ(arenaGradeOf(json{{"grade", "g1"}}), 1);
  EXPECT_EQ(arenaGradeOf(json{{"grade", "g9"}}), -1);
}

TEST_F(ResultDialogTest, CountsDownAndLeavesOnceAfterFiveSeconds) {
  matchResult = json::array({row("me")});
  EXPECT_EQ(resultCountdownText(4999), "Tự về phòng chờ sau 1 giây");
  EXPECT_EQ(resultCountdownText(5000), "Tự về phòng chờ sau 0 giây");
  leaveToLobby = true;
  EXPECT_EQ(resultCountdownText(0), "Tự về sảnh sau 5 giây");
  leaveToLobby = false;

  at(100000 + 4999);
  resultModalDraw();
  EXPECT_EQ(modal, Dialog::MatchResult);
  EXPECT_EQ(scene, Scene::Match);
  at(100000 + 5000);
  modals();
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(scene, Scene::Room);
  ASSERT_EQ(netRequestLog.size(), 1u);
  EXPECT_EQ(netRequestLog.back()["method"], "GET");
  EXPECT_NE(netRequestLog.back()["url"].get<std::string>().find("/api/profile"), std::string::npos);
  modals();
  EXPECT_EQ(netRequestLog.size(), 1u) << "left once";
}

TEST_F(ResultDialogTest, ALostRoomLeavesToTheLobby) {
  matchResult = json::array();
  leaveToLobby = true;
  at(100000 + 6000);
  resultModalDraw();
  EXPECT_EQ(scene, Scene::Lobby);
  EXPECT_TRUE(room.is_null());
  EXPECT_FALSE(leaveToLobby);
  bool leaveSent = false;
  for (const json& m : netSentLog) leaveSent = leaveSent || m.value("t", "") == "room_leave";
  EXPECT_TRUE(leaveSent);
}

TEST_F(ResultDialogTest, NothingBeforeItsTimeAndAWaitForTheLuckyCard) {
  matchResult = json::array({row("p")});
  at(100000 - 1);
  drawMatchResult();
  EXPECT_EQ(frameAt(80, 194), -1);
  luckyCard.open = true;
  at(100000 + 7000);
  resultModalDraw();
  EXPECT_EQ(modal, Dialog::MatchResult);
  luckyCard.open = false;
  resultModalDraw();
  EXPECT_EQ(modal, Dialog::None);
}

}  // namespace
}  // namespace zt

// The match result: banner texts and phases, the rows, the dialog's start,
// and the adventure and tower progress notices.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "match/match.h"
#include "records/dispatch_support.h"
#include "common/common.h"
#include "app/app.h"

namespace {

using zt::DispatchTest;

// Plays match results and progress notices through handle() and checks the title, the toast, the
// start effect and the stored results. The mode and players in W decide how a winner is worded, so
// a test sets them before calling result(). SetUp puts the scene in the match, since elsewhere a
// result opens no dialog and does not end the match. It also gives me an id for the team checks
// and a name to match against the winner.
class Results : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    scene = Scene::Match;
    myPid = "me";
    myName = "An";
  }
  static Pl player(const std::string& id, int32_t team, bool alive = true) {
    Pl p;
    p.id = id;
    p.team = team;
    p.alive = alive;
    return p;
  }
  static void result(json members) {
    members["t"] = "match_result";
    handle(members);
  }
};

TEST_F(Results, OutsideTheMatchOnlyTheLossMarkIsCleared) {
  scene = Scene::Room;
  matchLostAt = 5;
  result({{"winner", "An"}});
  EXPECT_EQ(matchLostAt, 0u);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_FALSE(W.over);
}

TEST_F(Results, TeamBannersAndPhases) {
  W.mode = "TEAM";
  W.players = {player("me", 0), player("b", 1), player("c", 1), player("d", 1)};
  // Two of the rows are malformed, one with a number for its pid and one that is no object:
  // neither gets a text by pid, yet matchResult keeps the three rows. The dialog waits 3580 ms,
  // from 100000 to 103580.
  result({{"winner", "Bo"}, {"winnerTeam", 1}, {"rows", {{{"pid", "b"}, {"res", "win"}}, {{"pid", 3}}, 4}}});
  EXPECT_EQ(resultTitle, "Đội Đỏ thắng!");
  EXPECT_FALSE(matchOutcome);
  EXPECT_EQ(startFx, 4);
  EXPECT_TRUE(W.over);
  EXPECT_EQ(resultTextByPid.size(), 1u);
  EXPECT_EQ(resultTextByPid["b"], "win");
  EXPECT_EQ(matchResult.size(), 3u);
  EXPECT_EQ(modal, Dialog::MatchResult);
  EXPECT_EQ(resultShowAt, 103580u);

  // A win of a team whose players all stand is perfect; one down makes it a plain win.
  W.players = {player("me", 2), player("b", 2), player("c", 1)};
  // startFx is 3 for the perfect win, 2 for the plain one and 4 for the loss above.
  result({{"winnerTeam", 2}});
  EXPECT_EQ(resultTitle, "Đội bạn thắng!");
  EXPECT_TRUE(matchOutcome);
  EXPECT_EQ(startFx, 3);
  W.players[1].alive = false;
  result({{"winnerTeam", 2}});
  EXPECT_EQ(startFx, 2);
  W.mode = "SURV";
  W.players = {player("me", 2), player("b", 2)};
  // In SURV a team that all stands gets the plain 2 as well, not 3.
  result({{"winnerTeam", 2}});
  EXPECT_EQ(resultTitle, "Đội bạn nhiều KILL nhất!");
  EXPECT_EQ(startFx, 2);
  // A team of one is named by its player.
  W.players = {player("me", 0), player("b", 3)};
  result({{"winner", "Bo"}, {"winnerTeam", 3}});
  EXPECT_EQ(resultTitle, "Bo thắng!");
}

TEST_F(Results, OtherModes) {
  W.mode = "FFA";
  result({{"norew", "bot"}, {"winner", "An"}});
  EXPECT_EQ(toastText, "Đấu với máy: không tính thưởng vàng/EXP.");
  EXPECT_EQ(resultTitle, "Bạn thắng!");
  EXPECT_EQ(startFx, 2);
  result({});
  EXPECT_EQ(resultTitle, "Hoà!");
  EXPECT_EQ(startFx, 5);
  W.mode = "SEAL";
  result({{"winner", "Bo"}});
  EXPECT_EQ(resultTitle, "Bo làm Hải Cẩu giỏi nhất!");
  W.mode = "BOSS";
  towerBoss.floor = 4;
  // In BOSS mode team 0 is the win and team 1 the loss, which is titled with the winner's name.
  result({{"winnerTeam", 0}});
  EXPECT_TRUE(matchOutcome);
  EXPECT_EQ(resultTitle, "Hạ Boss! Qua tầng 4");
  EXPECT_EQ(startFx, 7);
  result({{"winnerTeam", 1}, {"winner", "Golem"}});
  EXPECT_FALSE(matchOutcome);
  EXPECT_EQ(resultTitle, "Golem đã thắng — thử lại nhé!");
  EXPECT_EQ(startFx, 4);
  // The tower floor is still 4, so the title shows that an active boss map comes before it.
  bossMap.active = true;
  bossMap.label = "3-2";
  result({{"winnerTeam", 0}});
  EXPECT_EQ(resultTitle, "Qua ải! 3-2");
  // Early leavers.
  W.mode = "FFA";
  result({{"norew", "early"}, {"rows", {{{"pid", "me"}}}}});
  EXPECT_EQ(toastText, "Bạn rời trận sớm — bị trừ vàng, điểm và tính 1 trận thua.");
}

TEST_F(Results, StageFightResult) {
  W.mode = "SF";
  sfgReset("");
  // Left over from a round, like the startFx below, so the checks show that the result clears
  // both.
  SFG.roundStartAt = 9;
  startFx = 2;
  result({{"winner", "An"}});
  EXPECT_EQ(SFG.winLose, 0);
  EXPECT_EQ(SFG.resultAt, 100000u);
  EXPECT_EQ(SFG.roundStartAt, 0u);
  EXPECT_EQ(startFx, -1);
}

TEST_F(Results, AdventureAndTowerProgress) {
  towerInfo = {{"rpgDone", {{"C1", 1}}}};
  netRequestLog.clear();
  // The number after the @ in "map" raises the chapter's entry from 1 to 3 without waiting for the
  // catalogue, which is requested again.
  handle({{"t", "rpg_result"}, {"cleared", "C1"}, {"map", "R1@3"}, {"coins", 1234567}, {"exp", 5}, {"heroLv", 2}});
  EXPECT_EQ(toastText, "Qua chương! +1.234.567 vàng · +5 EXP · Anh hùng cấp 2");
  EXPECT_EQ(toastUntil, 106000u);
  EXPECT_EQ(rpgResult["map"], "R1@3");
  EXPECT_EQ(towerInfo["rpgDone"]["C1"], 3);
  ASSERT_FALSE(netRequestLog.empty());
  EXPECT_EQ(netRequestLog.back()["method"], "GET");
  EXPECT_EQ(netRequestLog.back()["url"], "/api/tower");
  // A refused answer is no catalogue: the one just updated stays.
  ASSERT_FALSE(pendingCalls.empty());
  pendingCalls.back().callback({{"ok", false}, {"error", "NET_ERROR"}});
  EXPECT_EQ(towerInfo["rpgDone"]["C1"], 3);
  EXPECT_FALSE(towerInfo.contains("error"));
  pendingCalls.back().callback({{"rpg", json::array()}, {"rpgDone", {{"C1", 3}, {"C2", 1}}}});
  EXPECT_EQ(towerInfo["rpgDone"]["C2"], 1) << "a good answer replaces it";

  handle({{"t", "stage_result"}, {"lost", true}, {"coins", 1234567}});
  EXPECT_EQ(toastText, "Nhặt được +1.234.567 vàng.");
  // The reward of 500 is shown as sent: "first" adds the x2 note and no multiplication. "best" is
  // what towerInfo keeps as the stage.
  handle({{"t", "stage_result"}, {"label", "ải 2"}, {"reward", 500}, {"first", true}, {"coins", 20}, {"best", 7}});
  EXPECT_EQ(toastText, "Qua ải 2! +500 vàng (lần đầu x2) (có 20 vàng)");
  EXPECT_EQ(towerInfo["stage"], 7);
  handle({{"t", "bonus_result"}, {"coins", 1000}, {"left", 2}});
  EXPECT_EQ(toastText, "Bonus: +1.000 vàng · còn 2 lượt hôm nay");
  EXPECT_EQ(towerInfo["bonusLeft"], 2);
  handle({{"t", "tower_result"}, {"floor", 5}, {"reward", 2000}, {"best", 6}});
  EXPECT_EQ(toastText, "Qua tầng 5! +2.000 vàng · Cao nhất: tầng 6");
  // A name that is no string is left out, so the 3 leaves no gap between A and B.
  handle({{"t", "quest_done"}, {"names", {"A", 3, "B"}}});
  EXPECT_EQ(toastText, "Hoàn thành nhiệm vụ: A, B — mở NHIỆM VỤ để nhận thưởng!");
}

}  // namespace

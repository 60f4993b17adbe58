// The adventure openers of the global bar: the requests they send in order,
// the hero pick before a first hero, the quest board's preselection by
// urgency and the equipment screen's loading.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "support/lobby_fixture.h"
#include "net/net.h"
#include "records/records.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"
#include "support/canvas.h"

namespace {

class AdventureOpeners : public zt::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    loggedIn = true;
    rqHero = RqHero{};
    // The adventure pack is installed.
    packSheets.have("V/RPGMyInfo/RPG_MP_Stage");
  }
  void TearDown() override {
    rqHero = RqHero{};
    packSheets.clear();
    LobbyTest::TearDown();
  }
  zt::CachedSheets packSheets;
  // The ops of the adventure requests started, oldest first.
  std::vector<std::string> ops() const {
    std::vector<std::string> out;
    for (const json& r : netRequestLog)
      if (r["url"] == "/api/rpgeq") out.push_back(r["body"].value("op", "?"));
    return out;
  }
  void answer(const json& reply) {
    ASSERT_FALSE(pendingCalls.empty());
    PendingCall c = std::move(pendingCalls.front());
    pendingCalls.erase(pendingCalls.begin());
    if (c.callback) c.callback(reply);
  }
  static json quests(const json& statuses) {
    json list = json::array();
    int id = 101;
    for (const json& st : statuses) list.push_back({{"id", id++}, {"st", st}});
    return list;
  }
};

TEST_F(AdventureOpeners, GuestsGetANoticeAndNoRequest) {
  loggedIn = false;
  rqqEnter(0);
  EXPECT_EQ(toastText, "Hãy đăng nhập để chơi Phiêu lưu.");
  rqOpen();
  EXPECT_EQ(toastText, "Hãy đăng nhập để dùng trang bị Phiêu lưu.");
  EXPECT_TRUE(ops().empty());
  EXPECT_FALSE(rqState.open);
}

TEST_F(AdventureOpeners, QuestRequestGoesOutWhileAnotherIsInFlight) {
  rqState.busy = true;
  rqqEnter(1);
  EXPECT_EQ(ops(), std::vector<std::string>{"q"});
  EXPECT_TRUE(rqState.busy);  // put back as it was
  EXPECT_EQ(rqHero.next, 1);
}

TEST_F(AdventureOpeners, ChosenHeroOpensTheBoardWithTheMostUrgentQuest) {
  rqHero.boardScroll = 4;
  in.click = true;
  rqqEnter(0);
  answer({{"ok", true}, {"rpgq", {{"hero_set", true}, {"list", quests({1, 3, 3})}}}});
  EXPECT_TRUE(rqHero.boardOpen);
  EXPECT_EQ(rqHero.boardScroll, 0);
  EXPECT_EQ(rqHero.boardSel, 102);  // the first of status 3
  EXPECT_FALSE(in.click);
  EXPECT_FALSE(rqHero.pickOpen);
}

TEST_F(AdventureOpeners, PreselectionByUrgency) {
  struct Case {
    json statuses;
    int32_t before;
    int32_t after;
  };
  const std::vector<Case> cases{
      {{2, 1, 2}, 0, 102},
      {{2, 2}, 55, 101},
      {{0, 4, "3", nullptr}, 55, 55},  // nothing urgent keeps the choice
      {{0, 4}, 0, 0},
      {json::array(), 7, 7},
      {{3.0, 1}, 0, 101},
  };
  for (const Case& c : cases) {
    rqHero.rpgq = {{"list", quests(c.statuses)}};
    rqHero.boardSel = c.before;
    rqqOpenTab(0);
    EXPECT_EQ(rqHero.boardSel, c.after) << c.statuses.dump();
  }
  rqHero.rpgq = {{"list", {{{"st", 3}, {"id", "x"}}}}};
  rqHero.boardSel = 9;
  rqqOpenTab(0);
  EXPECT_EQ(rqHero.boardSel, 0);  // an urgent quest without a numeric id
}

TEST_F(AdventureOpeners, NoHeroYetOpensThePickFirst) {
  struct Case {
    json rpgq;
    int32_t sel;
  };
  const std::vector<Case> cases{
      {{{"hero_set", false}, {"hero", 6}}, 1},
      {{{"hero_set", 1}, {"hero", 5}}, 0},  // a number is not a choice made
      {{{"hero", 6.0}}, 1},
      {{{"hero", "6"}}, 0},
  };
  for (const Case& c : cases) {
    rqHero = RqHero{};
    rqHero.pickStay = true;
    rqState.busy = false;
    rqqEnter(0);
    in.click = true;
    answer({{"ok", true}, {"rpgq", c.rpgq}});
    EXPECT_TRUE(rqHero.pickOpen) << c.rpgq.dump();
    EXPECT_EQ(rqHero.pickSel, c.sel) << c.rpgq.dump();
    EXPECT_FALSE(rqHero.pickStay);
    EXPECT_FALSE(in.click);
    EXPECT_FALSE(rqHero.boardOpen);
    EXPECT_EQ(rqHero.next, 0);
  }
}

TEST_F(AdventureOpeners, ErrorReplyOpensNothingAndSaysWhy) {
  rqHero.rpgq = {{"hero_set", false}, {"list", quests({1})}};
  rqqEnter(0);
  // The adventure service hands only successful replies to its callers.
  answer({{"ok", false}, {"error", "RPG_BUSY"}});
  EXPECT_FALSE(rqHero.boardOpen);
  EXPECT_FALSE(rqHero.pickOpen);
  EXPECT_EQ(toastText, rpgErrText("RPG_BUSY"));
  EXPECT_FALSE(rqState.busy);
}

TEST_F(AdventureOpeners, EquipmentScreenAsksForTheCatalogueUntilItHasIt) {
  rqState.tab = 0;
  rqState.selSlot = 3;
  rqState.delOpen = rqState.strengthenOpen = true;
  rqqEnter(1);
  answer({{"ok", true}, {"rpgq", {{"hero_set", true}}}});
  EXPECT_TRUE(rqState.open);
  EXPECT_FALSE(rqState.delOpen || rqState.strengthenOpen);
  EXPECT_EQ(rqState.tab, 2);
  EXPECT_EQ(rqState.selSlot, -1);
  // No catalogue: "cat", then "get" for the missing hero state.
  answer({{"ok", true}, {"cat", {{"items", json::object()}}}});
  EXPECT_EQ(ops(), (std::vector<std::string>{"q", "cat", "get"}));
  answer({{"ok", true}, {"rpg", {{"hero", 5}}}});
  // With both loaded, only "get".
  rqOpen();
  answer({{"ok", true}});
  EXPECT_EQ(ops(), (std::vector<std::string>{"q", "cat", "get", "get"}));
  EXPECT_TRUE(pendingCalls.empty());
}

TEST_F(AdventureOpeners, CatalogueReplyWithHeroStateAsksNothingMore) {
  rqOpen();
  answer({{"ok", true}, {"cat", json::object()}, {"rpg", json::object()}});
  EXPECT_EQ(ops(), std::vector<std::string>{"cat"});
}

}  // namespace

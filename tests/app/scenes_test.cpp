// Scene switching: leave actions, dialogs of the old screen, enter actions.
#include <gtest/gtest.h>

#include "events/events.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "plaza/plaza.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

class SceneSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = 2;
    modal = 0;
    loggedIn = false;
    focusField = nullptr;
    SQS = SquareState{};
    hcgState = HcgState{};
    gfx.musicName.clear();
    clearNet();
  }
  void clearNet() {
    netSentLog.clear();
    netRequestLog.clear();
    pendingCalls.clear();
  }
  std::vector<std::string> sentTypes() {
    std::vector<std::string> t;
    for (const json& m : netSentLog) t.push_back(m.value("t", ""));
    return t;
  }
};

using Types = std::vector<std::string>;

TEST_F(SceneSwitchTest, LeavingThePlazaSendsLeaveWhenJoinedOrStillJoining) {
  struct Case {
    bool joined, joining;
    Types sent;
  } cases[] = {
      {true, false, {"sq_leave"}},
      {false, true, {"sq_leave"}},  // the join may be confirmed after we left
      {true, true, {"sq_leave"}},
      {false, false, {}},
  };
  for (const Case& c : cases) {
    scene = 7;
    SQS.joined = c.joined;
    SQS.joining = c.joining;
    clearNet();
    goScene(0);
    EXPECT_EQ(sentTypes(), c.sent) << c.joined << c.joining;
    EXPECT_FALSE(SQS.joining);
    EXPECT_FALSE(SQS.joined);
  }
}

TEST_F(SceneSwitchTest, StayingInThePlazaKeepsMembership) {
  scene = 7;
  SQS.joined = true;
  goScene(7);
  EXPECT_TRUE(sentTypes().empty());
  EXPECT_TRUE(SQS.joined);
  EXPECT_EQ(gfx.musicName, "StageSquare");
}

TEST_F(SceneSwitchTest, LeavingThePictureGameQuitsARunningStageOnce) {
  scene = 8;
  hcgState.sub = 3;
  hcgState.inStage = true;
  hcgState.gid = 4000000000u;
  goScene(1);
  ASSERT_EQ(netRequestLog.size(), 1u);
  EXPECT_EQ(netRequestLog[0]["method"], "POST");
  EXPECT_EQ(netRequestLog[0]["url"], "/api/hc");
  EXPECT_EQ(netRequestLog[0]["body"], json({{"op", "quit"}, {"gid", 4000000000u}}));
  EXPECT_TRUE(netRequestLog[0]["body"]["gid"].is_number_unsigned());
  EXPECT_EQ(pendingCalls.size(), 1u);
  EXPECT_FALSE(hcgState.inStage);
  EXPECT_EQ(hcgState.gid, 0u);
  EXPECT_EQ(hcgState.sub, 0);

  // Already out of the stage: nothing more is sent.
  goScene(8);
  goScene(1);
  EXPECT_EQ(netRequestLog.size(), 1u);
}

TEST_F(SceneSwitchTest, LeavingThePictureGameOutsideAStageSendsNothing) {
  struct Case {
    bool inStage;
    uint32_t gid;
  } cases[] = {{false, 12}, {true, 0}};
  for (const Case& c : cases) {
    scene = 8;
    hcgState.sub = 2;
    hcgState.inStage = c.inStage;
    hcgState.gid = c.gid;
    clearNet();
    goScene(2);
    EXPECT_TRUE(netRequestLog.empty());
    EXPECT_EQ(hcgState.sub, 0);
  }
}

TEST_F(SceneSwitchTest, LeavingThePictureGameCancelsItsDownloadBeforeLettingGo) {
  scene = 8;
  hcgState.sub = 1;
  auto dl = std::make_shared<DlJob>();
  auto manifest = std::make_shared<HttpJob>();
  hcgState.dlJob = dl;
  hcgState.manifestJob = manifest;
  goScene(1);
  EXPECT_EQ(hcgState.dlJob, nullptr);
  EXPECT_EQ(hcgState.manifestJob, nullptr);
  // A worker still holding the job sees that it must stop writing, so a
  // later download can resume the partial file alone.
  EXPECT_TRUE(dl->cancel);
}

TEST_F(SceneSwitchTest, DialogsOfTheOldScreenCloseByTarget) {
  struct Case {
    int32_t modal, to, after;
  } cases[] = {
      {14, 2, 14},  // the matchmaking wait survives only the lobby
      {14, 3, 0},  {14, 1, 0},  {14, 4, 0},
      {10, 3, 10},  // the match result survives the room and the match
      {10, 4, 10}, {10, 2, 0},  {10, 0, 0},  {10, 7, 0},
      {32, 1, 32},  // other dialogs are left to their owners
  };
  for (const Case& c : cases) {
    scene = 4;
    modal = c.modal;
    goScene(c.to);
    EXPECT_EQ(modal, c.after) << "modal " << c.modal << " to " << c.to;
  }
}

TEST_F(SceneSwitchTest, EnteringAScenesAsksForItsListsAndMusic) {
  struct Case {
    int32_t to;
    bool loggedIn;
    Types sent;
    const char* music;
    bool questsAsked;
  } cases[] = {
      {1, true, {"channel_list"}, "Menu", false},
      {2, true, {"room_list", "channel_users", "friends"}, "Menu", true},
      {2, false, {"room_list", "channel_users"}, "Menu", false},
      {3, true, {}, "Prepare", false},
      {7, true, {}, "StageSquare", false},
      {8, true, {}, "spotdiff_prepare", false},
      {0, true, {}, "", false},
      {4, true, {}, "", false},
      {5, true, {}, "", false},
      {6, true, {}, "", false},
  };
  for (const Case& c : cases) {
    scene = 3;
    loggedIn = c.loggedIn;
    gfx.musicName.clear();
    clearNet();
    goScene(c.to);
    EXPECT_EQ(scene, c.to);
    EXPECT_EQ(sentTypes(), c.sent) << "scene " << c.to;
    EXPECT_EQ(gfx.musicName, c.music) << "scene " << c.to;
    bool quests = !netRequestLog.empty() && netRequestLog.back()["url"] == "/api/quests" &&
                  netRequestLog.back()["method"] == "GET";
    EXPECT_EQ(quests, c.questsAsked) << "scene " << c.to;
  }
}

TEST_F(SceneSwitchTest, SwitchingToTheSameSceneAsksAgain) {
  scene = 2;
  goScene(2);
  goScene(2);
  EXPECT_EQ(sentTypes(), (Types{"room_list", "channel_users", "room_list", "channel_users"}));
  scene = 1;
  goScene(1);
  EXPECT_EQ(sentTypes().back(), "channel_list");
}

TEST_F(SceneSwitchTest, FocusLeavesEveryTextField) {
  TextField f;
  focusField = &f;
  goScene(3);
  EXPECT_EQ(focusField, nullptr);
}

}  // namespace

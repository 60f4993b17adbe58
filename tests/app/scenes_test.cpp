// Scene switching: leave actions, dialogs of the old screen, enter actions.
#include <gtest/gtest.h>

#include "app/app.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "plaza/plaza.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

// Drives goScene() over the client's global state and checks what a switch sends, clears and
// plays. The tests write the old screen straight into the global scene, which runs no enter or
// leave action, then set the state that screen would own and call goScene(). Messages are then
// read back from netSentLog through sentTypes(), and HTTP calls from netRequestLog. Both logs grow
// across switches, so a table test empties them between its cases, while other tests let them grow
// to show that a second switch added something or nothing.
class SceneSwitchTest : public ::testing::Test {
 protected:
  // The state lives in globals that outlast a test, so it is put back before each one. The logs go
  // last, which also drops anything recorded by the steps above.
  void SetUp() override {
    scene = Scene::Lobby;
    closeDialog();
    loggedIn = false;
    setFocus(nullptr);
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
  // Keeps the order of sending. A message without a "t" still counts, as an empty string, so it
  // cannot slip past a comparison.
  std::vector<std::string> sentTypes() {
    std::vector<std::string> t;
    for (const json& m : netSentLog) t.push_back(m.value("t", ""));
    return t;
  }
};

using Types = std::vector<std::string>;

// Either flag is enough for a leave message, and both together still give one, not two.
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
    // The case before ended on the login screen, so the old screen has to be set again.
    scene = Scene::Plaza;
    SQS.joined = c.joined;
    SQS.joining = c.joining;
    clearNet();
    goScene(Scene::Login);
    EXPECT_EQ(sentTypes(), c.sent) << c.joined << c.joining;
    EXPECT_FALSE(SQS.joining);
    EXPECT_FALSE(SQS.joined);
  }
}

// The leave action is skipped when the target is the plaza itself, but the enter action still
// runs: SetUp cleared the music name, and here it is set.
TEST_F(SceneSwitchTest, StayingInThePlazaKeepsMembership) {
  scene = Scene::Plaza;
  SQS.joined = true;
  goScene(Scene::Plaza);
  EXPECT_TRUE(sentTypes().empty());
  EXPECT_TRUE(SQS.joined);
  EXPECT_EQ(gfx.musicName, "StageSquare");
}

TEST_F(SceneSwitchTest, LeavingThePictureGameQuitsARunningStageOnce) {
  scene = Scene::Picture;
  hcgState.sub = 3;
  hcgState.inStage = true;
  // Above the signed 32-bit limit of 2147483647 but within uint32_t; squeezed through an int it
  // would turn into -294967296.
  hcgState.gid = 4000000000u;
  goScene(Scene::Channel);
  ASSERT_EQ(netRequestLog.size(), 1u);
  EXPECT_EQ(netRequestLog[0]["method"], "POST");
  EXPECT_EQ(netRequestLog[0]["url"], "/api/hc");
  EXPECT_EQ(netRequestLog[0]["body"], json({{"op", "quit"}, {"gid", 4000000000u}}));
  // The comparison above goes by numeric value and would accept a signed number too, so the stored
  // type is checked separately.
  EXPECT_TRUE(netRequestLog[0]["body"]["gid"].is_number_unsigned());
  // The call is still pending while the stage state below is already cleared: the reset does not
  // wait for an answer.
  EXPECT_EQ(pendingCalls.size(), 1u);
  EXPECT_FALSE(hcgState.inStage);
  EXPECT_EQ(hcgState.gid, 0u);
  EXPECT_EQ(hcgState.sub, 0);

  // Already out of the stage: nothing more is sent.
  goScene(Scene::Picture);
  goScene(Scene::Channel);
  EXPECT_EQ(netRequestLog.size(), 1u);
}

// Quitting takes both a running stage and a non-zero gid; each case lacks one of them. The sub
// state is reset either way.
TEST_F(SceneSwitchTest, LeavingThePictureGameOutsideAStageSendsNothing) {
  struct Case {
    bool inStage;
    uint32_t gid;
  } cases[] = {{false, 12}, {true, 0}};
  for (const Case& c : cases) {
    scene = Scene::Picture;
    hcgState.sub = 2;
    hcgState.inStage = c.inStage;
    hcgState.gid = c.gid;
    clearNet();
    // SetUp left loggedIn false. Logged in, the lobby would request the quests and the log would
    // not be empty.
    goScene(Scene::Lobby);
    EXPECT_TRUE(netRequestLog.empty());
    EXPECT_EQ(hcgState.sub, 0);
  }
}

TEST_F(SceneSwitchTest, LeavingThePictureGameCancelsItsDownloadBeforeLettingGo) {
  scene = Scene::Picture;
  hcgState.sub = 1;
  // This second owner stands in for a worker: it keeps the job alive after the state lets go, so
  // its cancel flag can still be read.
  auto dl = std::make_shared<DlJob>();
  auto manifest = std::make_shared<HttpJob>();
  hcgState.dlJob = dl;
  hcgState.manifestJob = manifest;
  goScene(Scene::Channel);
  EXPECT_EQ(hcgState.dlJob, nullptr);
  EXPECT_EQ(hcgState.manifestJob, nullptr);
  // A worker still holding the job sees that it must stop writing, so a
  // later download can resume the partial file alone.
  EXPECT_TRUE(dl->cancel);
}

TEST_F(SceneSwitchTest, DialogsOfTheOldScreenCloseByTarget) {
  struct Case {
    Dialog modal;
    Scene to;
    Dialog after;
  } cases[] = {
      {Dialog::QuickMatch, Scene::Lobby, Dialog::QuickMatch},  // the matchmaking wait survives only the lobby
      {Dialog::QuickMatch, Scene::Room, Dialog::None},
      {Dialog::QuickMatch, Scene::Channel, Dialog::None},
      {Dialog::QuickMatch, Scene::Match, Dialog::None},
      {Dialog::MatchResult, Scene::Room, Dialog::MatchResult},  // the match result survives the room and the match
      {Dialog::MatchResult, Scene::Match, Dialog::MatchResult},
      {Dialog::MatchResult, Scene::Lobby, Dialog::None},
      {Dialog::MatchResult, Scene::Login, Dialog::None},
      {Dialog::MatchResult, Scene::Plaza, Dialog::None},
      {Dialog::Options, Scene::Channel, Dialog::Options},  // other dialogs are left to their owners
  };
  // The target alone decides, not whether the screen changes: going from the match to the match
  // still closes the matchmaking dialog.
  for (const Case& c : cases) {
    scene = Scene::Match;
    switchDialog(c.modal);
    goScene(c.to);
    EXPECT_EQ(modal, c.after) << "modal " << static_cast<int>(c.modal) << " to " << static_cast<int>(c.to);
  }
}

TEST_F(SceneSwitchTest, EnteringAScenesAsksForItsListsAndMusic) {
  struct Case {
    Scene to;
    bool loggedIn;
    Types sent;
    const char* music;
    bool questsAsked;
  } cases[] = {
      {Scene::Channel, true, {"channel_list"}, "Menu", false},
      {Scene::Lobby, true, {"room_list", "channel_users", "friends"}, "Menu", true},
      {Scene::Lobby, false, {"room_list", "channel_users"}, "Menu", false},
      {Scene::Room, true, {}, "Prepare", false},
      {Scene::Plaza, true, {}, "StageSquare", false},
      {Scene::Picture, true, {}, "spotdiff_prepare", false},
      {Scene::Login, true, {}, "", false},
      {Scene::Match, true, {}, "", false},
      {Scene::Shop, true, {}, "", false},
      {Scene::Update, true, {}, "", false},
  };
  for (const Case& c : cases) {
    scene = Scene::Room;
    loggedIn = c.loggedIn;
    // Cleared so that an expected "" shows that entering the scene left no music name behind.
    gfx.musicName.clear();
    clearNet();
    goScene(c.to);
    EXPECT_EQ(scene, c.to);
    EXPECT_EQ(sentTypes(), c.sent) << "scene " << static_cast<int>(c.to);
    EXPECT_EQ(gfx.musicName, c.music) << "scene " << static_cast<int>(c.to);
    // The emptiness test must come first, since back() on an empty vector is undefined.
    bool quests = !netRequestLog.empty() && netRequestLog.back()["url"] == "/api/quests" &&
                  netRequestLog.back()["method"] == "GET";
    EXPECT_EQ(quests, c.questsAsked) << "scene " << static_cast<int>(c.to);
  }
}

TEST_F(SceneSwitchTest, SwitchingToTheSameSceneAsksAgain) {
  scene = Scene::Lobby;
  goScene(Scene::Lobby);
  goScene(Scene::Lobby);
  // Logged out, so no friends list is asked for; the two pairs come from the two switches.
  EXPECT_EQ(sentTypes(), (Types{"room_list", "channel_users", "room_list", "channel_users"}));
  scene = Scene::Channel;
  goScene(Scene::Channel);
  EXPECT_EQ(sentTypes().back(), "channel_list");
}

TEST_F(SceneSwitchTest, FocusLeavesEveryTextField) {
  TextField f;
  setFocus(&f);
  goScene(Scene::Room);
  EXPECT_EQ(focusField, nullptr);
}

}  // namespace

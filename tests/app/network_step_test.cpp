// The frame's network step: the greeting, lost links and their reconnect
// delays, and the finished REST calls.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/app.h"
#include "common/common.h"
#include "link/link.h"
#include "modals/modals.h"
#include "net/bnet_client.h"
#include "net/net.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "records/records.h"
#include "support/fixture.h"

namespace {

// Drives networkStep() by hand and reads back what it changed. A test sets the link flags, fills
// the list of pending calls or the event queue, runs one or more steps, then checks globals such
// as retryAt, toastText and scene, or the log files in the data folder. Time is the test clock, so
// a delay passes only when a test advances it. The fixture replaces the client in net.bnet for
// each test and puts a default one back afterwards.
const char* const kLostNotice = "Mất kết nối máy chủ — đang nối lại…";
const char* const kRoomNotice = "Mất kết nối — phòng đã đóng, bạn đã về sảnh.";

class NetworkStepTest : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    platform::setTestTicks(100000);
    setupLogs();
    // Connect attempts go to a listener that never answers, so none of
    // them reports back while a test drives the flags by hand.
    ts::Options o;
    o.mode = ts::Mode::StallTcp;
    stall = std::make_unique<ts::Server>(o);
    BNetEndpoint ep;
    ep.lobbyHost = "127.0.0.1";
    ep.lobbyPort = stall->port();
    ep.pin = stall->pin();
    ep.openLimit = std::chrono::milliseconds(60000);
    net.bnet = std::make_unique<BNet>(net, ep);
    // Cleared after the new client is in place, so a flag the previous client raised cannot count
    // as this test's first event.
    net.linkUp = net.linkLost = false;
    scene = Scene::Lobby;
    closeDialog();
    room = nullptr;
    loggedIn = false;
    PROF = nullptr;
    linkUpAt = retryAt = 0;
    reconnecting = false;
    retryCount = 0;
    pendingCalls.clear();
    netSentLog.clear();
    toastText.clear();
  }
  void TearDown() override {
    // The assignment destroys the client that points at the stalled listener, so the listener in
    // the next line goes only once nothing uses it.
    net.bnet = std::make_unique<BNet>(net, defaultEndpoint());
    stall.reset();
    pendingCalls.clear();
    platform::clearTestClock();
    DataDirTest::TearDown();
  }
  // One loss as the frame sees it: the flag is raised and a single step consumes it, so each call
  // counts as a separate loss.
  void lose() {
    net.linkLost = true;
    networkStep();
  }
  std::string bootLogText() { return zt::readText(settingsDir() / "boot.txt"); }
  // A call that has already been answered, with HTTP status 200, which the next networkStep()
  // picks up without any network traffic.
  static std::shared_ptr<HttpJob> doneJob(json result) {
    auto job = std::make_shared<HttpJob>();
    job->status = 200;
    job->result = std::move(result);
    job->done = true;
    return job;
  }

  std::unique_ptr<ts::Server> stall;
};

// The search resumes one byte after each hit, so overlapping matches count separately: "aa" occurs
// twice in "aaa".
int count(const std::string& text, const std::string& needle) {
  int n = 0;
  for (size_t p = text.find(needle); p != std::string::npos; p = text.find(needle, p + 1)) ++n;
  return n;
}

TEST_F(NetworkStepTest, LossesWithoutAGreetingWaitLongerEachTimeUpToThirtySeconds) {
  // The delay doubles from 1 s with each loss; the sixth would be 32 s and is held to 30 s.
  const uint32_t delays[] = {1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000};
  for (uint32_t delay : delays) {
    toastText.clear();
    lose();
    ASSERT_TRUE(reconnecting);
    EXPECT_EQ(retryAt - nowTicks(), delay);
    // Nothing happens before the attempt is due; at its time it starts.
    platform::advanceTestTicks(delay - 1);
    networkStep();
    // A non-zero retryAt means an attempt is still scheduled. The step that starts the attempt
    // sets it to 0, which must not happen one millisecond early.
    EXPECT_NE(retryAt, 0u);
    platform::advanceTestTicks(1);
    networkStep();
    EXPECT_EQ(retryAt, 0u) << "the attempt started";
    // Only the first loss of the outage tells the player.
    EXPECT_EQ(toastText, delay == 1000 ? kLostNotice : "");
  }
  // The count goes on rising after the delay has reached its limit.
  EXPECT_EQ(retryCount, 8);
  EXPECT_EQ(count(bootLogText(), "ws: mất kết nối (scene 2)"), 1);
}

TEST_F(NetworkStepTest, GreetingSendsHelloAndAStableLinkRestartsTheDelays) {
  net.token = "tok-1";
  myName = "An";
  myCid = "C07";
  struct Case {
    // Milliseconds the link stays up after the greeting, and the delay expected after the loss
    // that ends it.
    uint32_t upFor, nextDelay;
  };
  // Two losses make the next delay 4 s unless the link stayed up over 10 s.
  for (Case c : {Case{10500, 1000}, Case{10000, 4000}, Case{9000, 4000}}) {
    // Each case starts from no losses. The two below take the delays of 1 s and 2 s, so a third
    // that still remembers them waits 4 s, and one that has forgotten them waits 1 s.
    retryCount = 0;
    reconnecting = false;
    lose();
    lose();
    net.linkUp = true;
    networkStep();
    EXPECT_FALSE(reconnecting);
    EXPECT_EQ(linkUpAt, nowTicks());
    EXPECT_EQ(toastText, "Đã nối lại máy chủ.");
    // The log of sent messages holds "(hidden)" in place of the token set above.
    EXPECT_EQ(netSentLog.back(), (json{{"t", "hello"}, {"token", "(hidden)"}, {"name", "An"}, {"cid", "C07"}}));
    platform::advanceTestTicks(c.upFor);
    // Exactly 10000 ms up is not enough to forget the earlier losses; the limit has to be passed.
    lose();
    EXPECT_EQ(retryAt - nowTicks(), c.nextDelay) << c.upFor;
    EXPECT_EQ(linkUpAt, 0u);
  }
  EXPECT_NE(bootLogText().find("ws: đã nối lại sau 2 lần thử"), std::string::npos);
}

TEST_F(NetworkStepTest, TheLoginScreenIgnoresLossesAndForgetsTheOutage) {
  // Begins an outage in the lobby, so that the login screen has something to forget.
  lose();
  ASSERT_TRUE(reconnecting);
  scene = Scene::Login;
  toastText.clear();
  lose();
  EXPECT_FALSE(net.linkLost) << "consumed";
  EXPECT_FALSE(reconnecting);
  EXPECT_EQ(retryAt, 0u);
  EXPECT_EQ(retryCount, 0);
  EXPECT_EQ(toastText, "");
}

TEST_F(NetworkStepTest, ALostLinkTakesThePlayerBackToTheLobby) {
  struct Case {
    Scene scene;
    json room;
    Dialog modal;
    Scene sceneAfter;
    Dialog modalAfter;
    const char* notice;
    // True where the loss closes a room, which also clears leaveToLobby.
    bool roomClosed;
  };
  const json aRoom = {{"room", {{"code", "R1"}}}};
  // Being in the Room scene or holding a room is enough for the room notice: one row has the scene
  // without a room, another a room in the Shop. The Plaza is left too, but with the plain notice,
  // while the Channel keeps both its scene and its dialog.
  const Case cases[] = {
      // a match always has a room
      {Scene::Match, aRoom, Dialog::MatchResult, Scene::Lobby, Dialog::None, kRoomNotice, true},
      {Scene::Room, aRoom, Dialog::QuickMatch, Scene::Lobby, Dialog::None, kRoomNotice, true},
      {Scene::Room, nullptr, Dialog::None, Scene::Lobby, Dialog::None, kRoomNotice, true},
      {Scene::Shop, aRoom, Dialog::MatchResult, Scene::Lobby, Dialog::None, kRoomNotice, true},
      {Scene::Plaza, nullptr, Dialog::QuickMatch, Scene::Lobby, Dialog::None, kLostNotice, false},
      // the matchmaking wait closes
      {Scene::Lobby, nullptr, Dialog::QuickMatch, Scene::Lobby, Dialog::None, kLostNotice, false},
      {Scene::Channel, nullptr, Dialog::Options, Scene::Channel, Dialog::Options, kLostNotice, false},
  };
  for (const Case& c : cases) {
    scene = c.scene;
    room = c.room;
    switchDialog(c.modal);
    // Set beforehand so the check below can tell a cleared flag from an untouched one.
    leaveToLobby = true;
    // Makes each row the first loss of an outage, since repeated losses do not show the notice
    // again.
    reconnecting = false;
    lose();
    EXPECT_EQ(scene, c.sceneAfter) << static_cast<int>(c.scene);
    EXPECT_TRUE(room.is_null()) << static_cast<int>(c.scene);
    EXPECT_EQ(modal, c.modalAfter) << static_cast<int>(c.scene);
    EXPECT_EQ(toastText, c.notice) << static_cast<int>(c.scene);
    EXPECT_EQ(leaveToLobby, !c.roomClosed) << static_cast<int>(c.scene);
  }
}

TEST_F(NetworkStepTest, FinishedCallsRunInOrderAndOnlyALoggedInPlayerTakesTheProfile) {
  std::vector<std::string> order;
  // Not done yet, so it must keep its place in the list while the finished calls behind it are run
  // and removed.
  auto waiting = std::make_shared<HttpJob>();
  pendingCalls.push_back({waiting, [&](const json&) { order.push_back("waiting"); }});
  // The callback receives the profile even for a guest; only the copy into PROF depends on being
  // logged in.
  pendingCalls.push_back({doneJob({{"ok", true}, {"profile", {{"level", 9}}}}),
                          [&](const json& r) { order.push_back("guest " + r["profile"]["level"].dump()); }});
  pendingCalls.push_back({doneJob({{"ok", false}, {"error", "TOKEN_INVALID"}}),
                          [&](const json&) { order.push_back("expired"); }});
  pendingCalls.push_back({doneJob({{"ok", true}}), {}});  // no callback: nothing to run
  PROF = {{"level", 1}};
  networkStep();
  EXPECT_EQ(order, (std::vector<std::string>{"guest 9", "expired"}));
  EXPECT_EQ(PROF, (json{{"level", 1}})) << "a guest keeps the profile";
  EXPECT_EQ(toastText, "Phiên đăng nhập hết hạn, hãy đăng nhập lại.");
  ASSERT_EQ(pendingCalls.size(), 1u);
  EXPECT_EQ(pendingCalls[0].job, waiting);

  loggedIn = true;
  waiting->result = {{"ok", true}, {"profile", {{"level", 10}}}};
  waiting->done = true;
  // Both malformed replies come after the good one, so if either were taken as a profile it would
  // overwrite level 10.
  pendingCalls.push_back({doneJob({{"profile", "not an object"}}), {}});
  pendingCalls.push_back({doneJob(json::array({1, 2})), {}});
  networkStep();
  EXPECT_EQ(PROF, (json{{"level", 10}}));
  EXPECT_TRUE(pendingCalls.empty());
}

TEST_F(NetworkStepTest, ACallbackMayQueueCallsAndAThrowingOneDelaysTheRestAFrame) {
  std::vector<int> ran;
  pendingCalls.push_back({doneJob({{"ok", true}}), [&](const json&) {
                            // This append happens while networkStep() is walking the list, so the
                            // walk has to cope with the list growing under it.
                            ran.push_back(1);
                            // Already answered: handled in the same walk.
                            pendingCalls.push_back(
                                {doneJob({{"ok", true}}), [&](const json&) { ran.push_back(2); }});
                          }});
  pendingCalls.push_back({doneJob({{"ok", true}}), [&](const json&) {
                            ran.push_back(3);
                            throw std::runtime_error("callback broke");
                          }});
  pendingCalls.push_back({doneJob({{"ok", true}}), [&](const json&) { ran.push_back(4); }});
  networkStep();
  // Call 1 appends call 2 behind call 4, then call 3 throws and ends the walk. That leaves 4 and
  // 2, which the next step runs in that order.
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
  EXPECT_EQ(pendingCalls.size(), 2u) << "the throwing call is gone, the rest wait";
  networkStep();
  EXPECT_EQ(ran, (std::vector<int>{1, 3, 4, 2}));
  EXPECT_TRUE(pendingCalls.empty());
  std::string crash = zt::readText(settingsDir() / "crash.txt");
  EXPECT_EQ(count(crash, "(đã bỏ qua) api: callback broke"), 1) << crash;
}

TEST_F(NetworkStepTest, AnEventThatThrowsIsLoggedAndTheNextOneIsStillHandled) {
  net.bnet.reset();  // events then come from the legacy queue, filled by hand
  {
    // The inner block releases the lock before networkStep() reads the queue on this same thread;
    // a std::mutex cannot be taken again by its holder.
    std::lock_guard<std::mutex> hold(net.rxMutex);
    // A number where the event's type name belongs makes the handler throw.
    net.events.push_back({{"t", 5}});
    net.events.push_back({{"t", 5}});
    net.events.push_back({{"t", "pong"}, {"c", nowTicks() - 100}});
  }
  pingValid = false;
  networkStep();
  EXPECT_TRUE(pingValid) << "the event after the failing ones was applied";
  json left;
  EXPECT_FALSE(net.poll(left));
  std::string crash = zt::readText(settingsDir() / "crash.txt");
  // Two events failed in the same way, yet the log has one line: a repeated error is not written
  // again.
  EXPECT_EQ(count(crash, "(đã bỏ qua) handle: "), 1) << crash;
}

}  // namespace

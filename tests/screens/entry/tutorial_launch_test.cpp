// The shell's step of the novice course: the automatic start, the launch
// of the training ground one step a frame with its 12-second give-up, and
// the input kept from the scene while a course page shows.
#include "records/records.h"
#include "net/net.h"
#include "support/overlay_fixture.h"
#include "platform/platform.h"
#include "screens/entry/tutorial.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"

namespace {

// Drives tutorialAutoStart() without the course's overlay. A test sets TUT, the scene, the room
// and the clock by hand, calls the step one or more times, and reads the change in TUT and the
// messages sent. Calling it twice on one tick shows that a message is not repeated.
class TutorialLaunch : public zt::OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    TUT = TutRecord();
    loggedIn = true;
    scene = Scene::Channel;
    closeDialog();
    PROF = {{"tut", 0}};
    room = nullptr;
    leaveToLobby = false;
  }
  void TearDown() override {
    TUT = TutRecord();
    room = nullptr;
    channels = json::array();
    OverlayTest::TearDown();
  }
  static void at(uint32_t t) { platform::setTestTicks(t); }
  // The launch step at state 4, as the overlay leaves it.
  static void openAt(uint32_t t) {
    TUT.state = 4;
    // The time from which the step counts its waits; asking for the room moves it forward.
    TUT.openAt = t;
    TUT.roomAsked = TUT.botsAsked = false;
  }
};

TEST_F(TutorialLaunch, StartsByItselfOnlyForANewAccountOnTheChannelScreen) {
  struct Case {
    const char* what;
    bool loggedIn;
    Scene scene;
    Dialog modal;
    json prof;
    bool starts;
  };
  // Only a numeric 0 in "tut" means a new account: a missing value or the string "0" does not
  // start the course. For "gm" both true and a number other than 0 stop it, while 0 does not.
  const Case cases[] = {
      {"new account", true, Scene::Channel, Dialog::None, {{"tut", 0}}, true},
      {"course done", true, Scene::Channel, Dialog::None, {{"tut", 1}}, false},
      {"no tut", true, Scene::Channel, Dialog::None, {{"level", 3}}, false},
      {"tut as a string", true, Scene::Channel, Dialog::None, {{"tut", "0"}}, false},
      {"game master", true, Scene::Channel, Dialog::None, {{"tut", 0}, {"gm", true}}, false},
      {"game master by a number", true, Scene::Channel, Dialog::None, {{"tut", 0}, {"gm", 1}}, false},
      {"no game master by a number", true, Scene::Channel, Dialog::None, {{"tut", 0}, {"gm", 0}}, true},
      {"guest", false, Scene::Channel, Dialog::None, {{"tut", 0}}, false},
      {"in the lobby", true, Scene::Lobby, Dialog::None, {{"tut", 0}}, false},
      {"dialog open", true, Scene::Channel, Dialog::RoomCreate, {{"tut", 0}}, false},
      {"no profile", true, Scene::Channel, Dialog::None, nullptr, false},
  };
  for (const Case& c : cases) {
    // `started` bars a second start in the same run, so each row needs a fresh record.
    TUT = TutRecord();
    loggedIn = c.loggedIn;
    scene = c.scene;
    switchDialog(c.modal);
    PROF = c.prof;
    tutorialAutoStart();
    EXPECT_EQ(TUT.state, c.starts ? 1 : 0) << c.what;
    EXPECT_EQ(TUT.started, c.starts) << c.what;
    EXPECT_FALSE(TUT.replay) << c.what;
  }
  // Once per run: the course ended, the channel screen again.
  TUT = TutRecord();
  loggedIn = true;
  scene = Scene::Channel;
  closeDialog();
  PROF = {{"tut", 0}};
  tutorialAutoStart();
  ASSERT_EQ(TUT.state, 1);
  // State 0 with `started` still set is how a finished course looks, so the next call must leave
  // it alone.
  TUT.state = 0;
  tutorialAutoStart();
  EXPECT_EQ(TUT.state, 0);
}

TEST_F(TutorialLaunch, StartClearsTheRecord) {
  // These fields are made dirty first so that the clearing can be seen.
  TUT.lesson = 5;
  TUT.gift = json::array({1});
  TUT.tut2Claimed = TUT.roomAsked = true;
  at(4242);
  // The argument 1 marks a replay, which skips state 1, where the automatic start begins.
  tutStart(1);
  EXPECT_EQ(TUT.state, 2) << "the help dialog's course starts at the story";
  EXPECT_TRUE(TUT.replay);
  EXPECT_TRUE(TUT.started);
  EXPECT_EQ(TUT.stateAt, 4242u);
  EXPECT_EQ(TUT.lesson, 0);
  EXPECT_TRUE(TUT.gift.is_null());
  EXPECT_FALSE(TUT.tut2Claimed || TUT.roomAsked);
}

TEST_F(TutorialLaunch, ChannelListTakesTheFirstOpenFreeThenNoviceChannel) {
  // Gives the id of the last channel joined for a list, or "-" for no join. The log is emptied
  // first so that joins from earlier lists do not count.
  auto joinOf = [this](const json& list) {
    channels = list;
    netSentLog.clear();
    channelList();
    auto joins = sent("channel_join");
    return joins.empty() ? std::string("-") : joins.back().value("id", std::string());
  };
  json full = {{"id", "f1"}, {"tab", "free"}, {"count", 200}};
  json off = {{"id", "f2"}, {"tab", "free"}, {"off", true}};
  json tiny = {{"id", "f3"}, {"tab", "free"}, {"count", 1}, {"cap", 0}};  // cap counts as 1
  json open = {{"id", "f4"}, {"tab", "free"}, {"count", 3}, {"cap", 4}};
  json novice = {{"id", "n1"}, {"tab", "novice"}};
  // f1 is full at 200, f2 is off, and f3 is full because its cap of 0 counts as 1. f4 has 3 of 4
  // and is taken, although the novice channel stands first in the list.
  EXPECT_EQ(joinOf({novice, full, off, tiny, open}), "f4");
  EXPECT_EQ(joinOf({full, off, tiny, novice}), "n1");
  // The event tab is not a fallback: with the free channels closed and no novice one, nothing is
  // joined.
  EXPECT_EQ(joinOf({full, off, {{"id", "e1"}, {"tab", "event"}}}), "-");
  // A flag the binary link sends as a number closes a channel too.
  EXPECT_EQ(joinOf({{{"id", "f5"}, {"tab", "free"}, {"off", 1}}, open}), "f4");
  // A list that is not an array sends nothing.
  EXPECT_EQ(joinOf(json::object()), "-");
}

TEST_F(TutorialLaunch, EachLaunchMessageGoesOnceAndOneStepAFrame) {
  channels = json::array({{{"id", "f1"}, {"tab", "free"}, {"count", 1}}});
  at(50000);
  openAt(50000);
  tutorialAutoStart();
  EXPECT_TRUE(sent("channel_join").empty()) << "the overlay joined a moment ago";
  // 3001 ms after openAt, so more than 3 s have passed. The second call on the same tick must not
  // join again; the next join comes at 56002, another 3001 ms on.
  at(53001);
  tutorialAutoStart();
  tutorialAutoStart();
  EXPECT_EQ(sent("channel_join").size(), 1u) << "then every 3 s while in the channel select";
  at(56002);
  tutorialAutoStart();
  EXPECT_EQ(sent("channel_join").size(), 2u);

  // The lobby: the room is asked for once.
  scene = Scene::Lobby;
  at(57000);
  tutorialAutoStart();
  tutorialAutoStart();
  auto creates = sent("room_create");
  ASSERT_EQ(creates.size(), 1u);
  EXPECT_EQ(creates[0], json::parse(R"({"t":"room_create","name":"__tutorial","mode":"FFA","cap":2,"map":"village","password":""})"));
  EXPECT_TRUE(leaveToLobby);
  // The room request restarts the wait, so the give-up counts from here and not from the time the
  // course reached this step.
  EXPECT_EQ(TUT.openAt, 57000u);

  // The training room: the bot and the start, once, in that order.
  room = {{"room", {{"name", "__tutorial"}, {"code", "201"}}}};
  scene = Scene::Room;
  tutorialAutoStart();
  tutorialAutoStart();
  std::vector<std::string> order;
  for (const json& m : netSentLog) order.push_back(m.value("t", std::string()));
  // The whole log is compared, which proves the order and also that the repeated calls added
  // nothing.
  EXPECT_EQ(order, (std::vector<std::string>{"channel_join", "channel_join", "room_create", "room_add_bot", "room_start"}));

  // The match began.
  scene = Scene::Match;
  at(60000);
  // Left over on purpose: entering the match must reset the lesson and take the starting counters
  // anew.
  TUT.lesson = 3;
  TUT.statsTaken = true;
  tutorialAutoStart();
  EXPECT_EQ(TUT.state, 5);
  EXPECT_EQ(TUT.lesson, 0);
  EXPECT_EQ(TUT.lessonAt, 60000u);
  EXPECT_FALSE(TUT.statsTaken);
  EXPECT_FALSE(TUT.inputCaptured) << "the lessons leave the input to the match";
}

TEST_F(TutorialLaunch, GivesUpTwelveSecondsAfterTheRoomRequest) {
  scene = Scene::Lobby;
  at(10000);
  // Earlier than the room request on purpose. Counted from 9000, the time 22000 would be 13 s and
  // already too late; counted from the request at 10000 it is exactly 12 s, and 22001 is the first
  // tick past it.
  openAt(9000);
  tutorialAutoStart();
  ASSERT_TRUE(TUT.roomAsked);
  room = {{"room", {{"name", "__tutorial"}}}};
  scene = Scene::Room;
  tutorialAutoStart();  // bot and start sent; the match never begins
  at(22000);
  tutorialAutoStart();
  EXPECT_EQ(TUT.state, 4) << "12 s is not yet more than 12 s";
  at(22001);
  tutorialAutoStart();
  EXPECT_EQ(TUT.state, 0);
  EXPECT_FALSE(TUT.inputCaptured);
  // The training room had been entered, so giving up also has to tell the server that the player
  // leaves.
  EXPECT_EQ(sent("room_leave").size(), 1u);
  EXPECT_TRUE(room.is_null());
  EXPECT_FALSE(leaveToLobby);
  EXPECT_EQ(toastText, "Chưa mở được sân tập — bạn có thể học lại ở Trợ giúp > TÂN BINH.");
  EXPECT_EQ(toastUntil, 22001u + 3200u);
}

TEST_F(TutorialLaunch, AStaleRoomInTheLobbyAsksNothingAndNeverTimesOut) {
  scene = Scene::Lobby;
  // The player is in the lobby but `room` still holds an old room, so no room is asked for. The
  // give-up counts from a request, so 30 s later the step is still waiting.
  room = {{"room", {{"name", "Phòng cũ"}}}};
  at(10000);
  openAt(10000);
  tutorialAutoStart();
  at(40000);
  tutorialAutoStart();
  EXPECT_EQ(TUT.state, 4);
  EXPECT_TRUE(netSentLog.empty());
}

TEST_F(TutorialLaunch, CoursePagesTakeAllButTheTypedTextFromTheSceneUnderThem) {
  auto frameInput = [] {
    in = InputSnapshot{};
    in.x = 300;
    in.y = 200;
    in.click = in.leftPressed = in.doubleClick = in.rightClick = in.enter = in.escape = in.leftHeld = true;
    in.wheel = 2;
    in.keys = {SDLK_LEFT};
    in.text = "a";
  };
  // What the scene under the course gets of this frame's input besides the
  // typed text, which is left to it.
  auto sceneSees = [] {
    // While this object lives, `in` shows what the scene's layer may see. A position below 0 means
    // the mouse is hidden from it, hence the test of in.x.
    LayerTurn turn(LayerId::Scene);
    EXPECT_EQ(in.text, "a");
    return in.click || in.leftPressed || in.enter || in.escape || in.wheel != 0 || !in.keys.empty() || in.x >= 0;
  };
  // A finished course, so the state 0 case below does not set off the automatic start.
  PROF = {{"tut", 1}};
  at(10000);
  TUT.stateAt = 9000;
  for (int state : {1, 2, 3, 4}) {
    TUT.state = state;
    frameInput();
    tutorialAutoStart();
    EXPECT_TRUE(TUT.inputCaptured) << state;
    EXPECT_EQ(inputOwner(InputAspect::Keys), LayerId::Tutorial) << state;
    EXPECT_EQ(inputOwner(InputAspect::Buttons), LayerId::Tutorial) << state;
    EXPECT_FALSE(sceneSees()) << state;
    LayerTurn turn(LayerId::Tutorial);
    EXPECT_TRUE(in.click && in.enter && in.text.empty()) << "the page has all but the text";
  }
  struct Case {
    int state;
    uint32_t now;
    bool taken;
  };
  // The completion page waits 1800 ms; the lessons never take the input.
  for (Case c : {Case{6, 10799, false}, Case{6, 10800, true}, Case{5, 20000, false}, Case{0, 20000, false}}) {
    TUT.state = c.state;
    at(c.now);
    frameInput();
    tutorialAutoStart();
    EXPECT_EQ(TUT.inputCaptured, c.taken) << c.state << " at " << c.now;
    EXPECT_EQ(sceneSees(), !c.taken) << c.state << " at " << c.now;
  }
  TUT.state = 0;
}

}  // namespace

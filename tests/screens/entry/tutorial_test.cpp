// The novice course headless: its pages over the channel select, the
// lessons on a made-up training match, the quest claims' replies and the
// sprite-slice drawing.
#include <cmath>

#include "records/records.h"
#include "entry_fixture.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/entry/entry.h"
#include "screens/entry/tutorial.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"
#include "support/clicks.h"

namespace {

// The course's art of the demo pack.
const char* const kTutSheets[] = {"V/Tutorial/joinwelcome",          "V/Tutorial/next-button",
                                  "V/Tutorial/TutorialIntro",        "V/Tutorial/joinHelp",
                                  "V/RPG/RPG_IntroDlg_Hero_BtNext",  "V/RPG/RPG_IntroDlg_Hero_BtBefore",
                                  "V/RPG/RPG_IntroDlg_Hero_BtExit", "V/Etc/BtClose"};

// Runs the course's pages on the channel screen with art from the demo pack. The starting profile
// is a new account's, so the first tutFrame() begins the course by itself. The tests move through
// TUT.state and TUT.page with keys and clicks, then check the claims requested and the messages
// sent.
class Tutorial : public zt::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    TUT = TutRecord();
    loggedIn = true;
    scene = Scene::Channel;
    PROF = {{"tut", 0}, {"tutg", 0}};
    channelListAt = nowTicks();
    // One free and one event channel: the course may join the first but not the second.
    channels = json::array({{{"id", "f1"}, {"tab", "free"}, {"count", 5}},
                            {{"id", "e1"}, {"tab", "event"}, {"count", 5}}});
  }
  void TearDown() override {
    TUT = TutRecord();
    // The match, room and camera globals are not named in the base TearDown, so they are put back
    // here.
    W = World();
    myPid.clear();
    room = nullptr;
    countdownEnd = 0;
    loadout = json::object();
    matchCam = MatchCamera();
    leaveToLobby = false;
    EntryTest::TearDown();
  }
  // A frame as the frame loop runs the course: the shell's step, the
  // scene, then the overlay.
  // One frame as the frame loop draws it: the scene and the course each in
  // its turn of the input.
  static void tutFrame() {
    // Runs first because it settles whether the course takes this frame's input; the scene and the
    // overlay then read the input accordingly.
    tutorialAutoStart();
    if (scene == Scene::Channel) {
      LayerTurn turn(LayerId::Scene);
      sceneChannel();
    }
    {
      // The braces end the scene's turn before the overlay's begins, so the two turns do not
      // overlap.
      LayerTurn turn(LayerId::Tutorial);
      tutorialOverlay();
    }
    in = InputSnapshot{};
  }
  // A click at (x, y) through tutorial frames: the press, then the release.
  static void tutClick(int x, int y) { zt::clickFrames(x, y, tutFrame); }
  static void keys(std::vector<int32_t> k) {
    in = InputSnapshot{};
    in.keys = std::move(k);
    tutFrame();
  }
  // The quest ids claimed, in the order requested. A claim sent twice appears twice.
  static std::vector<std::string> claims() {
    std::vector<std::string> ids;
    for (const json& r : netRequestLog)
      if (r.value("url", std::string()) == "/api/quests/claim") ids.push_back(r["body"].value("id", std::string()));
    return ids;
  }
  // Takes the course's art out, as a pack without it would be.
  static void hideArt() {
    // An empty Sheet in the cache stands in for the art, and the four page pictures, ending in 001
    // to 004, are taken out of the pack's index.
    for (const char* s : kTutSheets) gfx.sheetCache[s] = Sheet{};
    for (int p = 1; p <= 4; ++p) {
      char name[64];
      std::snprintf(name, sizeof name, "sprites/V/RPG/RPG_IntroDlg_Hero_%03d.jpg", p);
      gfx.mainPack.index.erase(name);
    }
  }
  // Allows a difference of up to 11 in each colour channel and ignores alpha: an expected 20
  // accepts 9 to 31.
  static bool near(uint32_t argb, int r, int g, int b) {
    return std::abs(static_cast<int>((argb >> 16) & 255) - r) < 12 &&
           std::abs(static_cast<int>((argb >> 8) & 255) - g) < 12 && std::abs(static_cast<int>(argb & 255) - b) < 12;
  }
};

TEST_F(Tutorial, PagesMoveByButtonKeysAndPreviousWins) {
  tutFrame();
  ASSERT_EQ(TUT.state, 1) << "a new account on the channel screen";
  in.enter = true;
  tutFrame();
  EXPECT_EQ(TUT.state, 2);
  EXPECT_EQ(TUT.page, 0);
  keys({SDLK_LEFT});
  EXPECT_EQ(TUT.page, 0) << "no page before the first";
  keys({SDLK_RIGHT});
  EXPECT_EQ(TUT.page, 1);
  keys({SDLK_SPACE});
  EXPECT_EQ(TUT.page, 2);
  // Both keys in one frame: from page 2, previous leads to page 1, where next would have led to
  // state 3 or page 3.
  keys({SDLK_RIGHT, SDLK_LEFT});
  EXPECT_EQ(TUT.page, 1) << "previous wins over next";
  in.enter = true;
  tutFrame();
  keys({SDLK_RIGHT});
  EXPECT_EQ(TUT.page, 3);
  // Enter and Right went from page 1 to page 3, the fourth and last. One more step leaves the
  // story and sets the page back to 0 for later use.
  keys({SDLK_SPACE});
  EXPECT_EQ(TUT.state, 3) << "next after the fourth page";
  EXPECT_EQ(TUT.page, 0);

  // Escape leaves the welcome page and the story at once.
  tutStart(0);
  in.escape = true;
  tutFrame();
  EXPECT_EQ(TUT.state, 2);
  keys({SDLK_RIGHT});
  in.escape = true;
  tutFrame();
  EXPECT_EQ(TUT.state, 3);
  EXPECT_EQ(TUT.page, 0);
}

// At the offer, Escape means no. The first quest is claimed all the same and the player is sent
// into a channel, so the offer does not come back in this run.
TEST_F(Tutorial, DecliningTheAutomaticStartStillClaimsTheOffer) {
  tutStart(0);
  TUT.state = 3;
  in.escape = true;
  tutFrame();
  EXPECT_EQ(TUT.state, 0);
  EXPECT_FALSE(TUT.inputCaptured);
  EXPECT_EQ(claims(), std::vector<std::string>{"__tut1"});
  EXPECT_EQ(chTab, "free");
  ASSERT_EQ(zt::sentOfType("channel_join").size(), 1u) << "the new player is sent into a channel";
  tutFrame();
  EXPECT_EQ(TUT.state, 0) << "no second automatic start in this run";
}

TEST_F(Tutorial, ChoosingTheTrainingGroundClaimsAndJoinsAChannel) {
  tutStart(0);
  TUT.state = 3;
  platform::setTestTicks(123456);
  in.enter = true;
  tutFrame();
  EXPECT_EQ(TUT.state, 4);
  EXPECT_EQ(TUT.openAt, 123456u);
  EXPECT_EQ(claims(), std::vector<std::string>{"__tut1"});
  EXPECT_EQ(zt::sentOfType("channel_join").size(), 1u);
}

TEST_F(Tutorial, AReplayStartsAtTheStoryAndClaimsNothingOnceDone) {
  // With "tut" at 1 the first step is already done, so neither declining nor choosing the training
  // ground makes a claim.
  PROF["tut"] = 1;
  tutStart(1);
  tutFrame();
  EXPECT_EQ(TUT.state, 2);
  in.escape = true;
  tutFrame();
  ASSERT_EQ(TUT.state, 3);
  in.escape = true;
  tutFrame();
  EXPECT_EQ(TUT.state, 0);
  EXPECT_TRUE(claims().empty());
  EXPECT_TRUE(zt::sentOfType("channel_join").empty()) << "a replay is not sent into a channel";

  tutStart(1);
  TUT.state = 3;
  in.enter = true;
  tutFrame();
  EXPECT_EQ(TUT.state, 4);
  EXPECT_TRUE(claims().empty());
}

TEST_F(Tutorial, TheChannelSelectBelowIgnoresClicksAndKeys) {
  // Find a click that changes the tab without a course page.
  PROF["tut"] = 1;
  chTab = "free";
  int tabX = -1;
  // Looks for a tab by clicking every 10 pixels along y = 200. A click and a key that are known to
  // change the tab are needed first; otherwise the unchanged tab under the pages would prove
  // nothing.
  for (int x = 400; x < 800 && tabX < 0; x += 10) {
    tutClick(x, 200);
    if (chTab != "free") tabX = x;
    chTab = "free";
  }
  ASSERT_GE(tabX, 0);
  keys({SDLK_RIGHT});
  ASSERT_NE(chTab, "free");
  chTab = "free";

  for (int state : {1, 2, 3, 4}) {
    TUT = TutRecord();
    TUT.started = true;
    TUT.state = state;
    TUT.page = 1;
    // Set to the present, so that state 4 does not run into its 12-second give-up.
    TUT.openAt = nowTicks();
    tutClick(tabX, 200);
    keys({SDLK_RIGHT});
    EXPECT_EQ(chTab, "free") << state;
  }
}

TEST_F(Tutorial, FallbackPanelsWithoutArt) {
  // Taken out before the first frame of the course, so its pages are drawn as plain panels. The
  // clicks then walk through the panels' buttons: next, forward, back, skip and close.
  hideArt();
  tutStart(0);
  tutFrame();
  EXPECT_TRUE(near(pixel(120, 300), 20, 150, 230)) << std::hex << pixel(120, 300);
  tutClick(400, 488);  // "TIẾP THEO"
  ASSERT_EQ(TUT.state, 2);
  tutFrame();
  EXPECT_TRUE(near(pixel(20, 20), 24, 16, 8));
  EXPECT_TRUE(near(pixel(80, 400), 250, 238, 210));
  tutClick(455, 571);  // "SAU ▶"
  EXPECT_EQ(TUT.page, 1);
  tutClick(345, 571);  // "◀ TRƯỚC", from the second page
  EXPECT_EQ(TUT.page, 0);
  tutClick(730, 571);  // "BỎ QUA"
  ASSERT_EQ(TUT.state, 3);
  tutClick(585, 482);  // the close button's stand-in
  EXPECT_EQ(TUT.state, 0);

  TUT.state = 6;
  // 2000 ms back, past the 1800 ms that the completion page waits before it shows.
  TUT.stateAt = nowTicks() - 2000;
  tutFrame();
  EXPECT_TRUE(near(pixel(120, 300), 20, 120, 60)) << std::hex << pixel(120, 300);
}

// ---- lessons ------------------------------------------------------------------

class Lessons : public Tutorial {
 protected:
  // Sets up a match with the local player and one other, a 13 × 15 grid with boxes (value 2) in
  // row 6 at columns 6 to 8, and three needles. The course stands at state 5 and lesson 0, with
  // the lesson's time equal to the clock.
  void SetUp() override {
    Tutorial::SetUp();
    scene = Scene::Match;
    myPid = "me";
    Pl me;
    me.id = "me";
    me.x = 60;
    me.y = 60;
    Pl dummy;
    dummy.id = "bot";
    dummy.x = 500;
    dummy.y = 460;
    W.players = {me, dummy};
    W.grid.assign(13, std::vector<int32_t>(15, 0));
    for (int c = 6; c <= 8; ++c) W.grid[6][static_cast<size_t>(c)] = 2;
    room = {{"room", {{"name", "__tutorial"}}}};
    loadout = {{"needle", 3}};
    TUT.started = true;
    TUT.state = 5;
    TUT.lessonAt = now = 200000;
    platform::setTestTicks(now);
  }
  // Moves the clock first and then runs the overlay alone, so a lesson sees exactly the time and
  // world the test gave it. No match is played between steps.
  void step(uint32_t ms) {
    now += ms;
    platform::setTestTicks(now);
    tutorialOverlay();
    in = InputSnapshot{};
  }
  // SetUp puts the local player first. The reference points into W.players, so it must not be kept
  // while players are added.
  Pl& me() { return W.players[0]; }
  uint32_t now = 0;
};

TEST_F(Lessons, TheFirstLessonWaitsForItsTimeAndTheCountdown) {
  countdownEnd = now + 3000;
  // 2600 ms is past the lesson's own wait of 2500 ms, but the countdown runs to 3000 ms. The next
  // 400 ms reach its end, and the lesson starts.
  step(2600);
  EXPECT_EQ(TUT.lesson, 0) << "the countdown still runs";
  EXPECT_FALSE(TUT.statsTaken);
  step(400);
  EXPECT_EQ(TUT.lesson, 1);
  EXPECT_TRUE(TUT.statsTaken);
  EXPECT_EQ(TUT.startNeedles, 3);

  countdownEnd = 0;
  TUT.lesson = 0;
  TUT.lessonAt = now;
  // Without a countdown the wait alone decides: exactly 2500 ms is not enough, and 2501 ms is.
  step(2500);
  EXPECT_EQ(TUT.lesson, 0);
  step(1);
  EXPECT_EQ(TUT.lesson, 1);
}

TEST_F(Lessons, OutOfRangeCountsSaturate) {
  struct Case {
    json value;
    int32_t needles;
    int64_t wide;
  } cases[] = {
      {1e300, INT32_MAX, INT64_MAX},
      {-1e300, INT32_MIN, INT64_MIN},
      {json(uint64_t{1} << 63), INT32_MAX, INT64_MAX},
      {json(INT32_MIN), INT32_MIN, INT32_MIN},
  };
  countdownEnd = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.dump());
    // Makes the next step read the starting counters again, this time from the new loadout.
    TUT.statsTaken = false;
    loadout = {{"needle", c.value}};
    step(1);
    EXPECT_EQ(TUT.startNeedles, c.needles);
    EXPECT_EQ(tutGiftText(json::array({{{"cid", "needle"}, {"n", c.value}}})), std::to_string(c.wide) + " Kim");
    PROF = {{"tut", c.value}};
    EXPECT_EQ(tutProfileStep(), c.wide);
  }
}

TEST_F(Lessons, MovingBombsAndDodging) {
  TUT.lesson = 1;
  // Cells are 40 pixels wide: x = 220 is column 5 and y = 319 is still row 7. One pixel lower, y =
  // 320 is row 8, the target cell.
  me().x = 5 * 40 + 20;
  me().y = 7 * 40 + 39;
  step(10);
  EXPECT_EQ(TUT.lesson, 1);
  me().y = 8 * 40;
  step(10);
  EXPECT_EQ(TUT.lesson, 2) << "cell (5, 8)";

  step(10);
  EXPECT_EQ(TUT.lesson, 2);
  W.bombs.push_back(Bomb{});
  step(10);
  EXPECT_EQ(TUT.lesson, 3);

  W.bombs.clear();
  W.blasts.push_back(Blast{});
  step(900);
  EXPECT_EQ(TUT.lesson, 3) << "a blast is still on screen";
  W.blasts.clear();
  // Starts the lesson's wait anew, so that the blast is out of the way and the time alone decides:
  // 600 ms is too early, 601 ms passes.
  TUT.lessonAt = now;
  step(600);
  EXPECT_EQ(TUT.lesson, 3);
  step(1);
  EXPECT_EQ(TUT.lesson, 4);
}

TEST_F(Lessons, BoxesOnRowSix) {
  TUT.lesson = 4;
  step(10);
  EXPECT_EQ(tutBoxCount(), 3);
  EXPECT_EQ(TUT.lesson, 4);
  // One box of the three gone is enough to pass; the row need not be empty.
  W.grid[6][7] = 0;
  step(10);
  EXPECT_EQ(TUT.lesson, 5);

  struct Case {
    size_t rows, cols;
    int count;
  };
  // Grids that end around the boxes must not be read past their edge. Six rows have no row 6;
  // seven columns reach only column 6 and count 1, eight count 2, and nine hold all three.
  for (Case c : {Case{6, 15, 0}, Case{7, 6, 0}, Case{7, 7, 1}, Case{7, 8, 2}, Case{7, 9, 3}}) {
    W.grid.assign(c.rows, std::vector<int32_t>(c.cols, 2));
    EXPECT_EQ(tutBoxCount(), c.count) << c.rows << "x" << c.cols;
  }
  // No row 6: the lesson passes at once.
  W.grid.assign(5, std::vector<int32_t>(15, 0));
  TUT.lesson = 4;
  step(10);
  EXPECT_EQ(TUT.lesson, 5);
}

TEST_F(Lessons, PowerUpsNeedAllThreeCounters) {
  step(10);  // takes the start counters
  ASSERT_TRUE(TUT.statsTaken);
  TUT.lesson = 5;
  // Left set on purpose: entering lesson 6 must clear both flags, since that lesson reads them.
  TUT.trapped = TUT.retry = true;
  W.items.push_back(MapItem{3, 4, 2});
  me().maxBombs += 1;
  me().power += 1;
  step(10);
  EXPECT_EQ(TUT.lesson, 5);
  // The last of the three counters. More bombs and more power alone left the lesson at 5.
  me().speed += 1;
  step(10);
  EXPECT_EQ(TUT.lesson, 6);
  EXPECT_FALSE(TUT.trapped || TUT.retry);
}

TEST_F(Lessons, TheNeedleLessonRetriesAfterATimeoutEscape) {
  // Takes the starting counters, needles included, against which the lesson compares later.
  step(10);
  TUT.lesson = 6;
  me().trapped = true;
  step(10);
  EXPECT_TRUE(TUT.trapped);
  // Free again with the needles still at 3, so the escape came without one and the player has to
  // try again. The second time the count has dropped to 2, and the lesson passes.
  me().trapped = false;
  step(10);
  EXPECT_EQ(TUT.lesson, 6) << "escaped without a needle";
  EXPECT_TRUE(TUT.retry);
  me().trapped = true;
  step(10);
  loadout["needle"] = 2;
  me().trapped = false;
  step(10);
  EXPECT_EQ(TUT.lesson, 7);
}

TEST_F(Lessons, TheMatchResultEndsTheLessonsWithOneClaim) {
  TUT.lesson = 7;
  step(10);
  W.over = true;
  step(10);
  EXPECT_EQ(TUT.state, 6);
  EXPECT_EQ(TUT.stateAt, now);
  EXPECT_TRUE(TUT.tut2Claimed);
  // Forced back by hand. tut2Claimed is still set and keeps the second pass from claiming again.
  TUT.state = 5;  // a second sight of the result claims nothing more
  step(10);
  EXPECT_EQ(claims(), std::vector<std::string>{"__tut2"});
}

TEST_F(Lessons, OutsideTheMatchOnlyALeftRoomEndsTheCourse) {
  scene = Scene::Room;
  step(10);
  EXPECT_EQ(TUT.state, 5) << "back in the training room";
  // With the room gone the course ends at once, and no message is sent, as there is no room left
  // to leave.
  room = nullptr;
  step(10);
  EXPECT_EQ(TUT.state, 0);
  EXPECT_TRUE(netSentLog.empty());
}

TEST_F(Lessons, SkipLeavesForTheLobby) {
  myPid = "nobody";  // no local player yet: the button still shows
  leaveToLobby = true;
  // The press goes through frame(), which draws neither login nor channels in a match. The overlay
  // called below is what meets the button, with the release.
  click(20 + 500 + 46, 41 + 6 + 11);
  tutorialOverlay();
  EXPECT_EQ(TUT.state, 0);
  EXPECT_EQ(scene, Scene::Lobby);
  EXPECT_TRUE(room.is_null());
  EXPECT_FALSE(leaveToLobby);
  EXPECT_EQ(zt::sentOfType("room_leave").size(), 1u);
  EXPECT_EQ(toastText, "Đã bỏ qua hướng dẫn — học lại ở Trợ giúp > TÂN BINH.");
}

TEST_F(Lessons, TheCardFollowsTheCamera) {
  worldOrigin.x = -20;
  worldOrigin.y = -39;
  EXPECT_EQ(tutOrigin().x, -20);
  EXPECT_EQ(tutOrigin().y, -39);
  // The card's panel at origin + (10, 408).
  worldOrigin = WorldOrigin();
  step(10);
  // The panel starts at (10, 408) from the origin, so this point lies 2 pixels right of its left
  // edge and 62 below its top.
  EXPECT_TRUE(near(pixel(20 + 12, 41 + 470), 8, 40, 96)) << std::hex << pixel(32, 511);
}

// ---- claims -------------------------------------------------------------------

TEST_F(Tutorial, ClaimRepliesTakeTheProfileAndTheGift) {
  const json gift = json::parse(R"([{"cid":"needle","n":3},{"cid":"shield","n":1}])");
  // Three replies that must change nothing: one without "ok", one where "ok" is the string "true",
  // and one that is not an object.
  tutClaimReply({{"gift", gift}, {"profile", {{"tut", 9}}}});
  tutClaimReply({{"ok", "true"}, {"gift", gift}});
  tutClaimReply(json::array({1}));
  EXPECT_TRUE(TUT.gift.is_null());
  EXPECT_EQ(PROF["tut"], 0) << "no \"ok\" true, nothing";
  EXPECT_TRUE(toastText.empty());

  // The profile is replaced as a whole by the one in the reply.
  tutClaimReply({{"ok", true}, {"profile", {{"tut", 1}, {"tutg", 1}}}, {"gift", json::array()}});
  EXPECT_EQ(PROF, json({{"tut", 1}, {"tutg", 1}}));
  EXPECT_TRUE(TUT.gift.is_null()) << "an empty gift is no gift";

  tutClaimReply({{"ok", true}, {"gift", gift}});
  EXPECT_EQ(TUT.gift, gift);
  EXPECT_EQ(toastText, "Quà tân thủ: 3 Kim + 1 Khiên — đã vào túi đồ!");

  TUT.state = 6;
  // 1800 ms back, the first moment at which the completion page is drawn, so its text can be
  // looked up in the text cache.
  TUT.stateAt = nowTicks() - 1800;
  scene = Scene::Match;
  tutorialOverlay();
  EXPECT_TRUE(zt::textCached("QUÀ KHỞI ĐẦU: 3 Kim + 1 Khiên (đã vào túi đồ)", 13, {255, 225, 138, 255}, true));

  toastText.clear();
  TUT.gift = nullptr;
  tutClaimReply({{"ok", true}, {"gift", gift}, {"shown", true}});
  EXPECT_EQ(TUT.gift, gift);
  EXPECT_TRUE(toastText.empty()) << "already shown by the server";

  // A gift without "n" counts as 0, an unknown cid is shown as it stands, and an entry that is not
  // an object is skipped.
  EXPECT_EQ(tutGiftText(json::parse(R"([{"cid":"bomb"},"x",{"cid":"needle","n":2}])")), "0 bomb + 2 Kim");
  // Server numbers saturate rather than wrap.
  EXPECT_EQ(tutGiftText(json::parse(R"([{"cid":"shield","n":1e30}])")), "9223372036854775807 Khiên");
  PROF["tut"] = 1e30;
  EXPECT_EQ(tutProfileStep(), INT64_MAX);
  PROF["tut"] = -1e30;
  EXPECT_EQ(tutProfileStep(), INT64_MIN);
  // A number in a string is not read as one: "4" gives 2, not 4.
  PROF["tut"] = "4";
  EXPECT_EQ(tutProfileStep(), 2);
}

TEST_F(Tutorial, CompletionGoesToTheLobby) {
  room = {{"room", {{"name", "__tutorial"}}}};
  scene = Scene::Match;
  TUT.state = 6;
  TUT.stateAt = nowTicks();
  // The starting gift was taken earlier and this run has none, which picks the page's "already
  // received" line.
  PROF["tutg"] = 1;
  in.enter = true;
  tutorialAutoStart();
  tutorialOverlay();
  EXPECT_EQ(TUT.state, 6) << "the page waits 1800 ms";
  // Exactly 1800 ms is enough. In the same frame the page is drawn and Enter closes it, which
  // leaves the room and goes to the lobby.
  platform::advanceTestTicks(1800);
  in.enter = true;
  tutorialAutoStart();
  tutorialOverlay();
  EXPECT_TRUE(zt::textCached("Quà khởi đầu đã nhận trước đó.", 13, {255, 225, 138, 255}, true));
  EXPECT_EQ(TUT.state, 0);
  EXPECT_EQ(scene, Scene::Lobby);
  EXPECT_EQ(zt::sentOfType("room_leave").size(), 1u);
  EXPECT_EQ(toastText, "Chào mừng Tân binh! Tạo phòng hoặc Đi tắt để bắt đầu chơi.");
}

// ---- sprite slices -------------------------------------------------------------

TEST_F(Tutorial, SliceSnapsToDevicePixels) {
  SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, 255, 0, 0, 255));
  Sheet sheet;
  sheet.tex = SDL_CreateTextureFromSurface(soft, img);
  SDL_FreeSurface(img);
  sheet.frames = {Frame{0, 0, 4, 4}};
  SDL_SetRenderDrawColor(soft, 0, 0, 0, 255);
  SDL_RenderClear(soft);
  gfx.uiScale = 1.5f;
  SDL_RenderSetScale(soft, 1.5f, 1.5f);
  // At scale 1.5 the left edge falls on 10.2 × 1.5 = 15.3 and snaps to 15. Pixel 15 is then fully
  // red and pixel 14 stays black; an unsnapped edge could blend the colour.
  drawSlice(&sheet, 0, 10.2f, 10.0f, 4, 4);
  // Both calls here would start at 30 × 1.5 = 45, so a black pixel at 46 shows that neither drew.
  drawSlice(&sheet, 1, 30.0f, 10.0f, 4, 4);   // no such frame
  drawSlice(nullptr, 0, 30.0f, 10.0f, 4, 4);  // no sheet
  // Both scales are put back before the pixels are read, so the coordinates below are device
  // pixels and the global scale does not reach later tests.
  SDL_RenderSetScale(soft, 1, 1);
  gfx.uiScale = 1;
  EXPECT_TRUE(near(pixel(15, 16), 245, 0, 0)) << std::hex << pixel(15, 16);
  EXPECT_TRUE(near(pixel(14, 16), 0, 0, 0));
  EXPECT_TRUE(near(pixel(46, 16), 0, 0, 0));
  Uint8 alpha = 0;
  // Drawing must leave the texture's alpha at full, as the texture may be shared with other
  // drawing.
  SDL_GetTextureAlphaMod(sheet.tex, &alpha);
  EXPECT_EQ(alpha, 255);
  SDL_DestroyTexture(sheet.tex);
}

}  // namespace

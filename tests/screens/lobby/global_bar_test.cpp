// The global bar: the Lobby button, the rankings tab, presents and mail
// asked once per user, the present popup, the logout, the messenger badge,
// and the Back action of every scene.
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "events/events.h"
#include "support/lobby_fixture.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"
#include "shop/shop.h"
#include "support/fixture.h"

namespace {

const SDL_Color kGrey{90, 90, 90, 255};

// Four frames of one colour: the tests need a button to be there and to have a size, not to look
// different when hovered or pressed.
zt::LobbySheet button(const std::string& name, int w, int h = 24) {
  return {name, w, h, {kGrey, kGrey, kGrey, kGrey}};
}

// Runs the bar on global state set by hand, without a server. Requests and messages are only read
// back from the logs, through count() and sent(), and both keep adding up over a test unless it
// clears them.
class GlobalBar : public zt::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    // The rankings tab starts a download: to a loopback port that refuses
    // at once, never a far host whose lookup outlives the test.
    bxhHost = "127.0.0.1";
    bxhPort = 1;
  }
  void TearDown() override {
    // A weak pointer taken before the reset can watch the job end without keeping it alive; a
    // shared one would make the wait below fail. With no download started it is empty and the wait
    // has nothing to wait for.
    std::weak_ptr<BxJob> download = bxJob;
    bxJob.reset();
    EXPECT_TRUE(zt::waitReleased(download));
    // Cleared only after the job has been released, so the address does not change under a running
    // download.
    bxhHost.clear();
    bxhPort = 0;
    room = nullptr;
    leaveToLobby = false;
    net.token.clear();
    LobbyTest::TearDown();
  }
  void frame() {
    nextFrame();
    drawGlobalBar();
  }
  void clickAt(int x, int y) {
    nextFrame();
    mouse(x, y);
    in.click = true;
    drawGlobalBar();
  }
  // Only sets the globals a login would leave behind. It empties PROF, so a test that needs a
  // profile must fill it after this call.
  void logInToChannel(const std::string& name) {
    loggedIn = true;
    myName = name;
    PROF = json::object();
    channel = {{"id", "1"}, {"tab", "free"}, {"name", "Kênh 1"}};
  }
  int count(const std::string& url) const {
    int n = 0;
    // Each comparison adds 0 or 1, and only the exact URL counts.
    for (const std::string& u : requested()) n += u == url;
    return n;
  }
};

TEST_F(GlobalBar, LobbyButtonLeavesTheRoomAndGoesToTheLobbyOrTheChannelSelect) {
  loadSheets({button("V/GlobalUI/BtLobby", 80)});
  scene = Scene::Room;
  room = {{"room", {{"code", "R101"}}}};
  // A leave already asked for must be forgotten with the room, or it would act on the next one.
  leaveToLobby = true;
  openPanel(Panel::Quests);
  channel = {{"id", "1"}};
  clickAt(230, 580);
  EXPECT_EQ(sent("room_leave").size(), 1u);
  EXPECT_TRUE(room.is_null());
  EXPECT_FALSE(leaveToLobby);
  EXPECT_EQ(panel, Panel::None);
  EXPECT_EQ(scene, Scene::Lobby);

  // The same click without a channel has no lobby to go to and ends at the channel select.
  channel = nullptr;
  clickAt(230, 580);
  EXPECT_EQ(scene, Scene::Channel);
  EXPECT_EQ(sent("room_leave").size(), 1u);  // no room: nothing to leave

  scene = Scene::Match;  // never out of a match
  clickAt(230, 580);
  EXPECT_EQ(scene, Scene::Match);
}

TEST_F(GlobalBar, RankingsTabTogglesTheBoardAndMovesWithTheEventArea) {
  // Without a channel the tab is centred on 422, so 360 is inside it.
  clickAt(360, 580);
  EXPECT_EQ(panel, Panel::Rankings);
  EXPECT_EQ(rankBoard.openedAt, nowTicks());
  // Beside the built-in ribbon the label shrinks a size or two and stays whole.
  bool labelled = false;
  for (int size = 9; size <= 11; ++size)
    for (const std::string& t : zt::cachedTexts(size, {78, 40, 0, 255}, true)) labelled |= t == "BẢNG XẾP HẠNG";
  EXPECT_TRUE(labelled);
  clickAt(360, 580);
  EXPECT_EQ(panel, Panel::None);
  // In a channel it is centred on 378: 310 lies left of it.
  logInToChannel("An");
  // 310 is 68 left of the centre 378 and misses, 320 is 58 left and hits, and above 360 was 62
  // left of 422 and hit. The half width thus lies between 62 and 68. The hit at 320 proves the
  // move, since it is 102 left of the old centre.
  clickAt(310, 580);
  EXPECT_EQ(panel, Panel::None);
  clickAt(320, 580);
  EXPECT_EQ(panel, Panel::Rankings);
}

TEST_F(GlobalBar, PresentsAndMailAreAskedOncePerUser) {
  logInToChannel("An");
  frame();
  // The second frame is the point: the bar runs its check on every draw, and only the remembered
  // name stops it from asking again.
  frame();
  EXPECT_EQ(count("/api/gifts"), 1);
  EXPECT_EQ(count("/api/notes"), 1);
  // The mark is the user's name and not a plain flag, so it survives a logout for the same user
  // and stops matching for another.
  EXPECT_EQ(giftAskedFor, "An");
  EXPECT_EQ(notes.noteAskedFor, "An");
  // Logging out and in again as the same user asks nothing more.
  loggedIn = false;
  frame();
  logInToChannel("An");
  frame();
  EXPECT_EQ(count("/api/gifts"), 1);
  // Another user is asked for.
  logInToChannel("Bình");
  frame();
  EXPECT_EQ(count("/api/gifts"), 2);
  EXPECT_EQ(count("/api/notes"), 2);
  // Not without a channel.
  channel = nullptr;
  // A name not asked for yet, so the missing channel is the only thing that holds the request
  // back.
  myName = "Chi";
  frame();
  EXPECT_EQ(count("/api/gifts"), 2);
}

TEST_F(GlobalBar, PresentPopupWaitsForOtherDialogs) {
  logInToChannel("An");
  pendingGifts.push_back({{"item", "x"}});
  openDialog(Dialog::GlobalMenu);
  frame();
  EXPECT_EQ(modal, Dialog::GlobalMenu);
  closeDialog();
  scene = Scene::Channel;  // not on the channel select
  frame();
  EXPECT_EQ(modal, Dialog::None);
  // The present has stayed in the queue through both refused frames and is shown at the first
  // chance.
  scene = Scene::Shop;
  frame();
  EXPECT_EQ(modal, Dialog::PresentReceived);
}

TEST_F(GlobalBar, EggBasketArrivalIsToldOnlyWhenTheCountGrows) {
  logInToChannel("An");
  // Set after logInToChannel, which empties the profile.
  PROF = {{"inventory", {{"item:eggbasket", 1}}}};
  frame();
  EXPECT_TRUE(toastText.empty());  // the first count never announces
  PROF["inventory"]["item:eggbasket"] = 2;
  frame();
  EXPECT_EQ(toastText, "Bạn nhận được Giỏ trứng! Bấm ĐẬP TRỨNG ở thanh dưới để mở.");
  // Emptied so that the next check can only see a toast raised by the drop to 0.
  toastText.clear();
  PROF["inventory"]["item:eggbasket"] = 0;
  frame();
  EXPECT_TRUE(toastText.empty());
  // The remembered count follows downwards too, so the next basket is compared with 0 and not with
  // the old 2.
  EXPECT_EQ(eggBasket.seenBaskets, 0);
}

TEST_F(GlobalBar, ExitInARoomLeavesItThenForgetsTheSession) {
  loadSheets({button("V/GlobalUI/BtExit", 46)});
  sessionPath = (settingsDir() / "session.txt").string();
  // The token is put on disk and in memory, because the logout has to remove both.
  zt::writeText(sessionPath, "tok-123\n");
  logInToChannel("An");
  net.token = "tok-123";
  scene = Scene::Room;
  room = {{"room", {{"code", "R101"}}}};
  closeDialog();
  openPanel(Panel::Quests);
  clickAt(755, 580);
  // The room is left by message before the state is wiped; afterwards there would be no room to
  // tell the server about.
  EXPECT_EQ(sent("room_leave").size(), 1u);
  EXPECT_EQ(zt::readText(sessionPath), "");
  EXPECT_TRUE(net.token.empty());
  EXPECT_FALSE(loggedIn);
  EXPECT_TRUE(channel.is_null());
  EXPECT_TRUE(room.is_null());
  EXPECT_EQ(scene, Scene::Login);
  EXPECT_EQ(panel, Panel::None);
  EXPECT_EQ(myName, "An");  // kept for the login screen
}

TEST_F(GlobalBar, ExitWithTheCareEventAsksFirstAndLogsOutOnConfirmation) {
  loadSheets({button("V/GlobalUI/BtExit", 46)});
  sessionPath = (settingsDir() / "session.txt").string();
  logInToChannel("An");
  scene = Scene::Lobby;
  careGame.state = {{"on", true}};
  clickAt(755, 580);
  EXPECT_EQ(modal, Dialog::EventGame);
  EXPECT_EQ(eventGame, 2);
  // Phase 2 is the question asked on exit. The session stays untouched until it is answered.
  EXPECT_EQ(carePhase, 2);
  EXPECT_TRUE(loggedIn);
  // Stands in for the player's confirmation. The dialog only raises this flag; the next draw of
  // the bar takes it down and does the logout.
  careExitOk = true;
  closeDialog();
  frame();
  EXPECT_FALSE(careExitOk);
  EXPECT_FALSE(loggedIn);
  EXPECT_EQ(scene, Scene::Login);
}

TEST_F(GlobalBar, MessengerShowsUnreadUpTo99AndOpensOnlyInAChannel) {
  loadSheets({button("V/GlobalUI/BtMessenger", 40)});
  logInToChannel("An");
  // Counts presents and mail as already asked for, so the frame sends no request for them and the
  // unread number below stays as set.
  notes.noteAskedFor = giftAskedFor = "An";
  notes.unread = 250;
  frame();
  EXPECT_TRUE(zt::textCached("99", 9, {255, 255, 255, 255}, true));
  // The first click opens the messenger and asks for the friends list once, the second closes it.
  clickAt(710, 580);
  EXPECT_TRUE(friendDlg.open);
  EXPECT_EQ(sent("friends").size(), 1u);
  clickAt(710, 580);
  EXPECT_FALSE(friendDlg.open);
  channel = nullptr;
  openMessenger();
  EXPECT_EQ(toastText, "Vào kênh để dùng Tin nhắn nhé!");
  EXPECT_FALSE(friendDlg.open);
}

TEST_F(GlobalBar, BackActionOfEveryScene) {
  // One row per scene and situation: where goBack() must lead, and the type of the first message
  // it must send.
  struct Case {
    Scene scene;
    bool inRoom, inChannel;
    Scene to;
    const char* sends;  // "" nothing
  } cases[] = {
      {Scene::Channel, false, true, Scene::Lobby, ""},     {Scene::Channel, false, false, Scene::Channel, ""},
      {Scene::Lobby, false, true, Scene::Channel, ""},     {Scene::Room, true, true, Scene::Lobby, "room_leave"},
      {Scene::Shop, true, true, Scene::Room, "room_shop"}, {Scene::Shop, false, true, Scene::Lobby, ""},
      {Scene::Shop, false, false, Scene::Channel, ""},     {Scene::Plaza, false, true, Scene::Lobby, ""},
      {Scene::Login, false, true, Scene::Login, ""},       {Scene::Match, true, true, Scene::Match, ""},
      {Scene::Update, false, false, Scene::Update, ""},    {Scene::Picture, false, true, Scene::Picture, ""},
  };
  for (const Case& c : cases) {
    // Each case starts with an empty log, so front() is the first message of this case and not of
    // an earlier one.
    netSentLog.clear();
    scene = c.scene;
    // A default json is null, which is how the code marks "in no room"; the channel works the same
    // way.
    room = c.inRoom ? json{{"room", {{"code", "R1"}}}} : json();
    channel = c.inChannel ? json{{"id", "1"}} : json();
    goBack();
    EXPECT_EQ(scene, c.to) << static_cast<int>(c.scene);
    if (*c.sends) {
      ASSERT_EQ(netSentLog.size() >= 1, true) << static_cast<int>(c.scene);
      EXPECT_EQ(netSentLog.front()["t"], c.sends) << static_cast<int>(c.scene);
    } else {
      // Other messages are allowed here; the rule is only that no room is left by accident.
      for (const json& m : netSentLog) EXPECT_NE(m["t"], "room_leave") << static_cast<int>(c.scene);
    }
  }
  scene = Scene::Shop;
  room = {{"room", {{"code", "R1"}}}};
  netSentLog.clear();
  goBack();
  // Going back from the shop keeps the room: the server is told the player is out of the shop,
  // with "on" false, and no leave is sent.
  EXPECT_EQ(netSentLog.front(), (json{{"t", "room_shop"}, {"on", false}}));
}

TEST_F(GlobalBar, LoginGatesOfTheOpeners) {
  openQuests();
  EXPECT_EQ(toastText, "Hãy đăng nhập để làm nhiệm vụ.");
  EXPECT_EQ(panel, Panel::None);
  loggedIn = true;
  openQuests();
  EXPECT_EQ(panel, Panel::Quests);
  // Still one request after two calls, so the refused one asked the server nothing.
  EXPECT_EQ(count("/api/quests"), 1);
}

TEST_F(GlobalBar, ShopFromARoomTellsTheServerAndResetsTheShop) {
  loggedIn = true;
  scene = Scene::Room;
  // Leftovers of an earlier visit, each of which has to be gone when the shop opens again.
  SHOPS.tab = "rpg";
  SHOPS.search = "mũ";
  rpgCatReady = true;
  rpgUseDone = true;
  openShop();
  EXPECT_EQ(scene, Scene::Shop);
  EXPECT_EQ(sent("room_shop").size(), 1u);
  // The counterpart of the "on" false that goBack() sends when the player returns to the room.
  EXPECT_EQ(sent("room_shop")[0]["on"], true);
  EXPECT_EQ(SHOPS.tab, "special");
  EXPECT_EQ(SHOPS.cat, "special");
  EXPECT_TRUE(SHOPS.search.empty());
  EXPECT_FALSE(rpgCatReady);
  EXPECT_FALSE(rpgUseDone);
  EXPECT_EQ(count("/api/profile"), 1);
}

}  // namespace

// Another player's profile (Panel::Profile) through the modal layer: the loader's
// stale, failed and board-made replies, the frame's counter, tabs and
// closing, the info page's texts, the actions row and the couple page.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "community/community.h"
#include "community/players/user_profile_parts.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "guild_fixture.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "support/calls.h"
#include "support/clicks.h"

namespace {

using zt::textCached;

// SetUp installs this as the wall clock, so an age taken from lastSeen is exact: kNowUnix - 120
// must read as "2 phút trước".
constexpr int64_t kNowUnix = 1800000000;

// Frame i of the counter strip: a colour of its own, so the digit drawn
// shows in the pixels.
SDL_Color counterColour(int i) { return {static_cast<Uint8>(10 * i), 200, static_cast<Uint8>(250 - 10 * i), 255}; }

// Gives the 0xAARRGGBB value that canvas.pixel returns. Alpha is forced to 255 whatever c.a holds,
// so {210, 40, 90, 255} becomes 0xFFD2285A.
uint32_t argb(SDL_Color c) { return 0xFF000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }

// Whether any size, weight or colour of the text layer holds exactly this text.
bool drawnAnyhow(const std::string& text) {
  // A cache key carries three fields, each ended by '|', before the text. The loop stops at the
  // third bar and compares all that follows, so a '|' inside the text itself does no harm. A key
  // with fewer bars is passed over.
  for (auto& [key, tex] : gfx.textCache) {
    size_t bar = 0;
    for (int i = 0; i < 3 && bar != std::string::npos; ++i) bar = key.find('|', bar + (i ? 1 : 0));
    if (bar != std::string::npos && key.compare(bar + 1, std::string::npos, text) == 0) return true;
  }
  return false;
}

// The profile lives in globals (userView, partnerView, rankBoard, pendingCalls), so each test
// starts from the values SetUp gives them. A test opens a profile, answers its pending call by
// hand and draws a frame. It then checks pixels, cached texts and the two net logs.
class UserProfile : public zt::GuildTest {
 protected:
  // Calls DataDirTest::SetUp directly and not GuildTest's, so the canvas, the pack and the globals
  // all have to be prepared here.
  void SetUp() override {
    zt::DataDirTest::SetUp();
    ASSERT_TRUE(canvas.open()) << SDL_GetError();
    std::vector<SDL_Color> digits, rings;
    // The counter draws digit d from frame 11 + d and the separator from frame 21, so the strip
    // needs all 22 frames.
    for (int i = 0; i < 22; ++i) digits.push_back(counterColour(i));
    // Red tells the frames apart: 15 * i reaches 210 at frame 14, the last one, and still fits in
    // a byte.
    for (int i = 0; i < 15; ++i) rings.push_back({static_cast<Uint8>(15 * i), 40, 90, 255});
    const SDL_Color grey{90, 90, 90, 255};
    const std::vector<zt::ColourSheet> sheets = {
        {"V/Shop/S_MoneyCount", 10, 12, digits},
        {"V/Couple/CC_CoupleRing", 20, 20, rings},
        {"V/MyInfo/MP_BtExit", 60, 24, {grey, grey, grey, grey}},
        {"V/MyInfo/UP_BtAddFriends", 60, 24, {grey, grey, grey, grey}},
        {"V/MyInfo/UP_BtWhisper", 60, 24, {grey, grey, grey, grey}},
        {"V/MyInfo/UP_BtRefresh", 30, 20, {grey, grey, grey, grey}},
        {"V/Couple/CC_BtRequestCouple", 60, 24, {grey, grey, grey, grey}},
        {"V/Etc/BtAdvice", 60, 24, {grey, grey, grey, grey}},
    };
    ASSERT_TRUE(zt::openPack(dataDir(), canvas.renderer, zt::colourSheetEntries(sheets)));
    // Far enough above zero that nowTicks() - 1000, expected when the board reopens, cannot wrap
    // round.
    platform::setTestTicks(100000);
    platform::setTestUnix(kNowUnix);
    canvasRect = SDL_Rect{0, 0, 800, 600};
    scene = Scene::Lobby;
    myName = "Tester";
    loggedIn = true;
    userView = UserView{};
    partnerView = PartnerView{};
    rankBoard = RankBoard{};
    recordTab = 0;
    blockRepOn = true;
    blockedNames.clear();
    pendingCalls.clear();
    netRequestLog.clear();
    netSentLog.clear();
    idle();
  }
  void TearDown() override {
    // Calls a test left unanswered go first, so none of their callbacks is still queued while the
    // base class takes things down.
    pendingCalls.clear();
    GuildTest::TearDown();
  }
  // Opens the profile of `name` and answers its request with `user`.
  void view(const std::string& name, const json& user) {
    // The request must exist before it can be answered, and the closing frame puts the record's
    // texts and pixels in place for the checks.
    showPlayer(name);
    zt::answerNewestCall({{"ok", true}, {"user", user}});
    frame();
  }
  // Picks the friend messages with this op out of netSentLog, in the order sent. A missing "t" or
  // "op" reads as empty and so matches none of the ops asked for here.
  std::vector<json> sentFriend(const std::string& op) const {
    std::vector<json> out;
    for (const json& m : netSentLog)
      if (m.value("t", "") == "friend" && m.value("op", "") == op) out.push_back(m);
    return out;
  }
};

TEST_F(UserProfile, OnlyTheNewestNamesReplyIsShown) {
  showPlayer("Cá Vàng");
  showPlayer("Mèo Mun");
  // The newest call is answered first, so the reply for "Cá Vàng" comes last. It must not replace
  // the record of the name asked for later.
  zt::answerNewestCall({{"ok", true}, {"user", {{"username", "Mèo Mun"}}}});
  zt::answerNewestCall({{"ok", true}, {"user", {{"username", "Cá Vàng"}}}});
  EXPECT_EQ(userView.user["username"], "Mèo Mun");
  // The name goes into the query as percent-encoded UTF-8, with the space as %20.
  EXPECT_EQ(zt::requestsTo("/api/user?name=M%C3%A8o%20Mun").size(), 1u);
  // A success without a record goes back to loading, the panel stays.
  playerLoad();
  zt::answerNewestCall({{"ok", true}});
  EXPECT_TRUE(userView.user.is_null());
  EXPECT_EQ(panel, Panel::Profile);
}

TEST_F(UserProfile, FailuresCloseOrReturnToTheBoard) {
  struct Case {
    const char* what;
    bool fromBoard, fake, openAfter;
    Panel panelAfter;
    bool notice;
  };
  const Case cases[] = {
      {"the board's made-up record stays", true, true, true, Panel::Profile, false},
      {"from the board without one: back to it", true, false, true, Panel::Rankings, true},
      {"opened elsewhere: closed", false, false, true, Panel::None, true},
      {"closed meanwhile: the notice alone", false, false, false, Panel::Quests, true},
  };
  for (const Case& c : cases) {
    toastText.clear();
    showPlayer("Sóc");
    rankBoard.profileFromBoard = c.fromBoard;
    // Set in every case, so the name alone does not keep the panel open: only the bxhFake record
    // in userView.user does.
    rankBoard.fakeName = "Sóc";
    if (c.fake) userView.user = {{"bxhFake", true}, {"level", 9}};
    // Another panel is opened before the reply comes in. The failure may show its notice but must
    // leave that panel alone.
    if (!c.openAfter) openPanel(Panel::Quests);
    zt::answerNewestCall({{"ok", false}});
    EXPECT_EQ(panel, c.panelAfter) << c.what;
    EXPECT_EQ(toastText, c.notice ? "Không tìm thấy người chơi này." : "") << c.what;
    if (c.panelAfter == Panel::Rankings) {
      EXPECT_FALSE(rankBoard.profileFromBoard);
      // The board returns with its opening time set one second back, for instance 99000 when the
      // clock reads 100000.
      EXPECT_EQ(rankBoard.openedAt, nowTicks() - 1000);
    }
    closePanel();
    rankBoard = RankBoard{};
  }
}

TEST_F(UserProfile, CounterPlacesDigitsAndSeparators) {
  struct Case {
    int64_t value;
    const char* digits;
    int firstX;
    std::vector<int> separators;
  };
  // The last digit starts at x 369, and each digit before it takes 10 px and each separator 4. So
  // 1234 starts at 369 - 3 * 10 - 4 = 335, and 1000000 at 369 - 60 - 8 = 301. Negative values
  // count as 0, and larger ones stop at thirteen nines.
  const Case cases[] = {
      {0, "0", 369, {}},
      {1234, "1234", 335, {345}},
      {1000000, "1000000", 301, {311, 345}},
      {-7, "0", 369, {}},
      {123456789012345, "9999999999999", 233, {243, 277, 311, 345}},
  };
  for (const Case& c : cases) {
    const CounterLayout l = counterLayout(c.value);
    EXPECT_EQ(l.digits, c.digits) << c.value;
    EXPECT_EQ(l.firstX, c.firstX) << c.value;
    // Only the first separatorCount entries of the array are compared.
    EXPECT_EQ(std::vector<int>(l.separators, l.separators + l.separatorCount), c.separators) << c.value;
  }
  // Drawn: the friend count 1234 puts digit 1 (frame 12) at 335, a separator at 345.
  view("Cá Vàng", {{"friendsCount", 1234}});
  EXPECT_EQ(canvas.pixel(336, 330), argb(counterColour(12)));
  EXPECT_EQ(canvas.pixel(346, 330), argb(counterColour(21)));
  EXPECT_TRUE(textCached("BẠN BÈ", 11, {0, 105, 193, 255}, true));
}

TEST_F(UserProfile, GoldInPlaceOfFriendsHasNoLabel) {
  view("Cá Vàng", {{"coins", 0}, {"friendsCount", 55}});
  // Having "coins" at all decides, not its value: a gold of 0 draws digit 0, frame 11. Had the 55
  // friends been drawn, this pixel would show digit 5, frame 16.
  EXPECT_EQ(canvas.pixel(370, 330), argb(counterColour(11)));
  EXPECT_FALSE(textCached("BẠN BÈ", 11, {0, 105, 193, 255}, true));
}

TEST_F(UserProfile, TabsEscapeAndAWrongShapedRecord) {
  view("Cá Vàng", {{"username", "Cá Vàng"}});
  int x = 426;
  // Each tab starts where the one before it ends: its label's width plus 14 px. Two steps from 426
  // lead to the third tab.
  for (int i = 0; i < 2; ++i) x += gfx.textW(i == 0 ? "T.Bạch" : "Kết Đôi", 13, true) + 14;
  clickAt(x + 6, 105);  // "Hội"
  EXPECT_EQ(toastText, "Thẻ Hội chưa có ở bản này.");
  EXPECT_EQ(userView.tab, 0);
  // The lobby under the panel may already have seen the click.
  idle();
  // Past the first label and the 14 px gap, this lies 6 px into the second tab.
  in.x = 426 + gfx.textW("T.Bạch", 13, true) + 20;
  in.y = 105;
  in.click = in.leftPressed = true;
  clickTaken = true;
  frame();
  idle();
  EXPECT_EQ(userView.tab, 1);

  // Members of every unexpected type still draw, and the panel still closes.
  userView.user = {{"stats", "x"}, {"level", "cao"}, {"lad", 5}, {"deco", {{"a", 1}}}, {"coins", "nhiều"},
                   {"friendsCount", 2.5}, {"cpv", 3}, {"couple", 4}, {"aib", {{"w", 1.5}}}, {"lastSeen", "hôm qua"},
                   {"mstats", {1, "x", {{"d", "y"}}}}, {"rel", 9}, {"zedire", "có"}, {"slot", {{"slad", 3}}}};
  // Both tabs are drawn with each of the three records, since each combination reads other
  // members.
  for (int tab : {0, 1}) {
    userView.tab = tab;
    for (int32_t rec : {0, 1, 2}) {
      recordTab = rec;
      ASSERT_NO_THROW(frame());
    }
  }
  keys(false, true);
  EXPECT_EQ(panel, Panel::None);

  // Escape while loading: back to the board that opened it.
  showPlayer("Mèo Mun");
  rankBoard.profileFromBoard = true;
  keys(false, true);
  EXPECT_EQ(panel, Panel::Rankings);
  EXPECT_FALSE(rankBoard.profileFromBoard);
}

TEST_F(UserProfile, InfoPageTexts) {
  struct Ago {
    int64_t s;
    const char* text;
  };
  // Ages are rounded down to whole units: 86399 s is just short of 24 hours and reads as 23.
  // Anything under 120 s, a time in the future included, is "just now".
  for (const Ago& a : {Ago{-5, "vừa xong"}, {119, "vừa xong"}, {120, "2 phút trước"}, {3600, "1 giờ trước"},
                       {86399, "23 giờ trước"}, {86400, "1 ngày trước"}})
    EXPECT_EQ(lastSeenAgo(a.s), a.text) << a.s;
  // No games played must give a plain zero and not a division by zero.
  EXPECT_EQ(winPercent(0, 0), "0.0%");

  const Color white{255, 255, 255, 255};
  view("Cá Vàng", {{"stats", {{"wins", 3}, {"played", 10}}},
                   {"mstats", {{"FFA", {{"d", 1}}}, {"TEAM", {{"d", 1}}}}},
                   {"lastSeen", kNowUnix - 120}, {"xpNeed", 1}, {"xpIn", 77}});
  // Draws are the sum of "d" over the modes, 1 + 1 = 2, and losses are what remains: 10 - 3 - 2 =
  // 5. The percentage leaves draws out: 3 / (3 + 5) = 37.5%.
  EXPECT_TRUE(textCached("Thắng 3 Hòa 2 Thua 5", 12, white, true));
  EXPECT_TRUE(textCached("37.5%", 12, white, true));
  EXPECT_TRUE(textCached("Offline · hoạt động 2 phút trước", 12, white, true));
  // With xpNeed at 1 no progress figure is drawn, in whatever size or colour.
  EXPECT_FALSE(drawnAnyhow("77 / 1"));

  view("Mèo Mun", {{"stats", {{"wins", 4}, {"played", 5}}}, {"mstats", json::array({{{"d", 3}}})}});
  // "mstats" may also be an array. Here 5 - 4 - 3 would be -2, so losses stop at 0 and the share
  // is 4 / 4.
  EXPECT_TRUE(textCached("Thắng 4 Hòa 3 Thua 0", 12, white, true));
  EXPECT_TRUE(textCached("100.0%", 12, white, true));

  recordTab = 2;
  view("Sóc", {{"aib", {{"w", 4}, {"l", 0}}}});
  EXPECT_TRUE(textCached("Thắng 4 · Thua 0", 12, white, true));
  // 4.0 is a floating-point number in JSON, not an integer, so the arena record counts as absent
  // and shows a dash.
  view("Sóc Nâu", {{"aib", {{"w", 4.0}, {"l", 1}}}});
  EXPECT_TRUE(textCached("—", 12, white, true));
}

TEST_F(UserProfile, RoomButtonFollowsWhereBothPlayersAre) {
  const SDL_Point roomBtn{570, 250};
  blockRepOn = false;  // the report button would overlap the point clicked
  // In my own room: no button, so a click there sends nothing.
  scene = Scene::Room;
  // The same code as in the viewed player's record is what makes this "my own room".
  room = {{"room", {{"code", "R7"}}}};
  view("Cá Vàng", {{"room", "R7"}, {"zedire", true}});
  clickAt(roomBtn.x, roomBtn.y);
  EXPECT_TRUE(netSentLog.empty());
  // Another room, offline: the invitation is disabled.
  view("Mèo Mun", {{"room", "R8"}, {"zedire", false}, {"rel", "x"}});
  clickAt(roomBtn.x, roomBtn.y);
  EXPECT_TRUE(netSentLog.empty());
  EXPECT_TRUE(drawnAnyhow("MỜI VÀO PHÒNG"));
  // The whisper button explains itself while the player is offline.
  clickAt(480, 510);
  EXPECT_EQ(toastText, "Mèo Mun đang offline — không thì thầm được.");
  EXPECT_EQ(modal, Dialog::None);
  // From the lobby into a locked room: the password comes first.
  scene = Scene::Lobby;
  room = nullptr;
  // The record has no "zedire", and joining still works: unlike the invitation, it does not need
  // the player online.
  view("Sóc", {{"room", "R9"}, {"locked", true}});
  clickAt(roomBtn.x, roomBtn.y);
  EXPECT_EQ(modal, Dialog::RoomPassword);
  EXPECT_EQ(panel, Panel::None);
  closeDialog();
  // Beside block and report the button moves up to the presence line, clear of "BÁO CÁO".
  blockRepOn = true;
  openPanel(Panel::Profile);
  view("Sóc", {{"room", "R9"}, {"locked", true}});
  clickAt(roomBtn.x, roomBtn.y);
  EXPECT_EQ(modal, Dialog::Report) << "the report form, not the room";
  closeDialog();
  openPanel(Panel::Profile);
  view("Sóc", {{"room", "R9"}, {"locked", true}});
  clickAt(700, 149);
  EXPECT_EQ(modal, Dialog::RoomPassword);
}

TEST_F(UserProfile, RemoveFriendWantsASecondClickWithinThreeSeconds) {
  view("Cá Vàng", {{"rel", "friend"}});
  const int bx = 640, by = 515;
  clickAt(bx, by);
  EXPECT_TRUE(sentFriend("remove").empty());
  platform::setTestTicks(nowTicks() + 3100);
  clickAt(bx, by);  // too late: armed again
  EXPECT_TRUE(sentFriend("remove").empty());
  // This is 6000 ms after the first click but 2900 ms after the second, so the removal goes out
  // only because the late click armed the button anew.
  platform::setTestTicks(nowTicks() + 2900);
  clickAt(bx, by);
  EXPECT_EQ(sentFriend("remove").size(), 1u);
  // Zero means not armed, so another removal would again take two clicks.
  EXPECT_EQ(userView.removeArmedAt, 0u);

  // "in" answers with accept and decline; an unknown relation has no button.
  view("Mèo Mun", {{"rel", "in"}});
  clickAt(620, 515);
  clickAt(670, 515);
  EXPECT_EQ(sentFriend("accept").size(), 1u);
  EXPECT_EQ(sentFriend("decline").size(), 1u);
  netSentLog.clear();
  view("Sóc", {{"rel", ""}});
  clickAt(620, 515);
  EXPECT_TRUE(netSentLog.empty());
}

TEST_F(UserProfile, BlockAndReportButtons) {
  blockedNames.insert("Cá Vàng");
  view("Cá Vàng", json::object());
  zt::releaseFrame(467, 252, [] { modals(); });
  EXPECT_TRUE(zt::requestsTo("/api/block").empty()) << "the profile's buttons act on the press";
  idle();
  clickAt(467, 252);  // "BỎ CHẶN" unblocks at once
  EXPECT_EQ(modal, Dialog::None);
  ASSERT_EQ(zt::requestsTo("/api/block").size(), 1u);
  // The unblock request goes out without a confirmation; blocking, below, has to be confirmed.
  EXPECT_EQ(zt::requestsTo("/api/block")[0]["body"]["op"], "del");
  view("Mèo Mun", json::object());
  clickAt(467, 252);  // "CHẶN" asks first
  EXPECT_EQ(modal, Dialog::Confirm);
  closeDialog();
  blockRepOn = false;
  view("Sóc", json::object());
  clickAt(467, 252);
  clickAt(541, 252);
  EXPECT_EQ(modal, Dialog::None);
  // The one request is still the earlier unblock: neither the unconfirmed block nor the clicks
  // with blockRepOn off added another.
  EXPECT_EQ(zt::requestsTo("/api/block").size(), 1u);
}

TEST_F(UserProfile, CouplePageFetchesOnePartnerAtATime) {
  userView.tab = 1;
  showPlayer("Cá Vàng");
  // Set again after showPlayer, so the couple page is the one drawn whatever the call did to the
  // tab.
  userView.tab = 1;
  zt::answerNewestCall({{"ok", true}, {"user", {{"couple", "Mèo Mun"}, {"cpv", {{"grade", 20}}}}}});
  frame();
  // Grade 20 is beyond the 15 ring frames, so the last one is drawn: frame 14, whose red is 15 *
  // 14 = 210.
  EXPECT_EQ(canvas.pixel(433, 141), argb({210, 40, 90, 255}));
  ASSERT_EQ(zt::requestsTo("/api/user?name=M%C3%A8o%20Mun").size(), 1u);
  EXPECT_TRUE(partnerView.loading);
  // A second couple while the first partner is still asked for: it waits.
  userView.user = {{"cpv", {{"partner", "Sóc"}}}};
  frame();
  EXPECT_TRUE(zt::requestsTo("/api/user?name=S%C3%B3c").empty());
  // Answers the request for "Mèo Mun", which frees the loader. The next frame finds that the
  // couple shown has another partner and asks for "Sóc".
  zt::answerNewestCall({{"ok", true}, {"user", {{"level", 5}}}});
  frame();
  EXPECT_EQ(zt::requestsTo("/api/user?name=S%C3%B3c").size(), 1u);
}

TEST_F(UserProfile, ProposeButtonByOwnCoupleState) {
  struct Case {
    bool logged;
    json couple;
    const char* notice;
    int32_t mode;
  };
  // The own couple state picks the outcome: a partner refuses with a notice, a ring without a
  // partner opens mode 1, and neither opens mode 2. Mode 0 means the dialog stayed closed.
  const Case cases[] = {
      {false, nullptr, "Hãy đăng nhập để kết đôi.", 0},
      {true, {{"partner", "Sóc"}}, "Bạn đã có người yêu rồi.", 0},
      {true, json::object(), "", 2},
      {true, {{"ring", 3}}, "", 1},
  };
  for (const Case& c : cases) {
    view("Cá Vàng", {{"cpv", {{"msg", "Chào!"}}}});
    userView.tab = 1;
    loggedIn = c.logged;
    PROF = {{"couple", c.couple}};
    toastText.clear();
    // Cleared for each case, so a mode left by the case before cannot pass for this one's.
    couple = Couple{};
    closeDialog();
    clickAt(530, 335);
    EXPECT_EQ(toastText, c.notice);
    EXPECT_EQ(couple.mode, c.mode);
    EXPECT_EQ(modal, c.mode ? Dialog::Couple : Dialog::None);
    if (c.mode) {
      EXPECT_EQ(couple.name, "Cá Vàng");
    }
  }
  closeDialog();
  // SetUp does not assign PROF, so the test clears it itself and leaves no couple state to later
  // tests.
  PROF = nullptr;
}

}  // namespace

// The README's table of what the demo shows, row by row as a new user
// follows it: the whole client, headless, with the demo packs, against the
// zx_testserver program that ./run.sh starts. Each test names the rows it
// tries; what a row says the player sees is what the test checks.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "adventure/adventure.h"
#include "app/app.h"
#include "community/community.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "net/tls.h"
#include "screens/entry/entry.h"
#include "screens/entry/tutorial.h"
#include "match/match.h"
#include "net/bnet_client.h"
#include "net/net.h"
#include "platform/platform.h"
#include "records/records.h"
#include "shop/shop.h"
#include "common/common.h"
#include "support/canvas.h"
#include "support/client_frame.h"
#include "support/fixture.h"
#include "support/server_program.h"
#include "support/server_link.h"

namespace {

class ReadmeDemo : public zt::ProgramFrameTest {
 protected:
  void SetUp() override {
    ProgramFrameTest::SetUp();
    // The server as ./run.sh starts it, with what the row adds after.
    std::vector<std::string> args = {"--account", "demo:demo1234", "--account", "demo2:demo1234", "--fixed-keys",
                                     "demo2"};
    for (std::string& a : extraArgs()) args.push_back(std::move(a));
    serveProgram(std::move(args), "tok-readme");
  }
  // The server options a row adds to ./run.sh's (ZX_SERVER_ARGS and the like).
  virtual std::vector<std::string> extraArgs() { return {}; }

  // Without the saved session: the login screen, the account and its
  // password typed and sent with Enter, up to the channel select.
  void logInAtTheLoginScreen(const char* user, const char* password) {
    std::filesystem::remove(settingsDir() / "session.txt");
    ASSERT_EQ(startUp(), -1);
    startFrameLoop();
    ASSERT_TRUE(play([] { return scene == Scene::Login && focusField != nullptr; }));
    typeText(user);
    pressKey(SDLK_RETURN);
    typeText(password);
    pressKey(SDLK_RETURN);
    ASSERT_TRUE(play([] { return loggedIn && scene == Scene::Channel && !channels.empty(); }));
  }
  // The friends' present that greets every account on its first channel, taken.
  void takeThePresent() {
    ASSERT_TRUE(play([] { return modal == Dialog::PresentReceived; })) << "the friends' present";
    clickSlow(400, 473);  // "Nhận"
    ASSERT_TRUE(play([] { return modal == Dialog::None; }));
  }
  // Types a line into the chat line of the lobby or the waiting room and sends it with Enter.
  static void chatLine(const char* text) {
    pressKey(SDLK_RETURN);
    typeText(text);
    pressKey(SDLK_RETURN);
  }
  static bool hasLine(const std::vector<ChatLine>& lines, const std::string& text) {
    for (const ChatLine& l : lines)
      if (l.text == text) return true;
    return false;
  }
};

// Rows "account demo": the saved session; "a click on a waiting room of the
// lobby" with "!tran choi", "!tran het N" and "!tran rong" in the room chat;
// and the keys of a match in the controls table.
TEST_F(ReadmeDemo, AWaitingRoomOfTheLobbyItsChatAndItsMatch) {
  toTheLobby();
  // The channel's chat starts with its welcome.
  ASSERT_FALSE(chatLobby.empty());
  EXPECT_TRUE(chatLobby.front().system);
  EXPECT_EQ(chatLobby.front().text, "Chào mừng đến kênh Tự do · Tự do 1. Hãy lịch sự khi trò chuyện nhé!");

  clickSlow(300, 160);  // the first room of the list: "101", waiting, open
  ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Room && room.is_object(); }, 15000));
  ASSERT_TRUE(play([] { return room["players"].size() >= 2; }));
  // A line of the room's chat shows in the room, not in the lobby.
  chatLine("Chào cả phòng!");
  ASSERT_TRUE(play([] { return hasLine(chatRoom, "Chào cả phòng!"); }));
  EXPECT_FALSE(hasLine(chatLobby, "Chào cả phòng!"));

  // "!tran choi": the room's match starts without its host, on 15 x 13.
  chatLine("!tran choi");
  ASSERT_TRUE(play([] { return scene == Scene::Match && W.players.size() >= 2 && !W.grid.empty(); }));
  EXPECT_EQ(W.grid.size(), 13u);
  EXPECT_EQ(W.grid[0].size(), 15u);
  play([] { return false; }, 20);

  // F1, F7 and F8 do nothing in a match.
  const int sfx = gfx.sfxVol, music = gfx.musicVol;
  pressKey(SDLK_F1);
  pressKey(SDLK_F7);
  pressKey(SDLK_F8);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(gfx.sfxVol, sfx);
  EXPECT_EQ(gfx.musicVol, music);

  // "1": the first slot's item is used at once.
  ASSERT_TRUE(play([] { return !loadout.empty(); }));
  netSentLog.clear();
  pressKey(SDLK_1);
  bool used = false;
  for (const json& m : netSentLog) used = used || m.value("t", std::string()) == "use";
  EXPECT_TRUE(used) << "the slot's item at once";

  // A line typed in the match reaches the room's chat.
  pressKey(SDLK_RETURN);
  typeText("gg");
  pressKey(SDLK_RETURN);
  ASSERT_TRUE(play([] { return hasLine(chatRoom, "gg"); }));
  EXPECT_FALSE(hasLine(chatLobby, "gg"));

  // "!tran het 1": the match ends with its result; the player's own row
  // has the level of his card and goes up only when a level is filled.
  pressKey(SDLK_RETURN);
  typeText("!tran het 1");
  pressKey(SDLK_RETURN);
  ASSERT_TRUE(play([] { return matchResult.is_array() && !matchResult.empty(); }));
  const int64_t cardLevel = jsonnum::atI64(PROF, "level", 0);
  EXPECT_EQ(cardLevel, 12);
  bool mine = false;
  for (const json& row : matchResult) {
    const bool up = row.value("lvUp", false);
    const int64_t before = row.value("bexp", 0), gain = row.value("dexp", 0), after = row.value("pexp", 0);
    EXPECT_EQ(up, before + gain >= 1000) << row.dump();
    EXPECT_EQ(after, up ? before + gain - 1000 : before + gain) << row.dump();
    if (row.value("pid", std::string()) != myPid) continue;
    mine = true;
    EXPECT_EQ(row.value("lv", 0), cardLevel + (up ? 1 : 0));
    EXPECT_FALSE(up);
  }
  EXPECT_TRUE(mine);
  ASSERT_TRUE(play([] { return scene == Scene::Room; }, 400));

  // "!tran rong": the next match is a 40-column map of four bots, watched.
  chatLine("!tran rong");
  ASSERT_TRUE(play([] { return hasLine(chatRoom, "Trận sau: bản đồ rộng 40 cột, bạn xem từ ngoài."); }));
  chatLine("!tran choi");
  ASSERT_TRUE(play([] { return scene == Scene::Match && !W.grid.empty() && W.grid[0].size() == 40; }));
  ASSERT_TRUE(play([] { return W.players.size() >= 4; }));
}

// Row "/go 109" typed in the lobby chat.
TEST_F(ReadmeDemo, TheRankedRoomByItsNumber) {
  toTheLobby();
  chatLine("/go 109");
  ASSERT_TRUE(play([] { return scene == Scene::Room && jsonnum::str(room["room"], "code", "") == "109"; }));
  EXPECT_FALSE(hasLine(chatLobby, "109"));
  // The host's start: the search for an opposing team runs until Esc.
  play([] { return false; }, 4);
  clickSlow(590, 520);  // "Bắt đầu"
  auto searching = [] { return jsonnum::atI64(room["room"], "lstate", 0) == 1; };
  ASSERT_TRUE(play(searching));
  play([] { return false; }, 40);
  EXPECT_TRUE(searching()) << "still searching";
  shot("ranked_search");
  pressKey(SDLK_ESCAPE);
  ASSERT_TRUE(play([&] { return !searching(); }));
  // A line of its chat stays in the room.
  chatLine("Tìm đối thủ nào!");
  ASSERT_TRUE(play([] { return hasLine(chatRoom, "Tìm đối thủ nào!"); }));
  EXPECT_FALSE(hasLine(chatLobby, "Tìm đối thủ nào!"));
}

// Row "/go 108" typed in the lobby chat.
TEST_F(ReadmeDemo, TheAdventureRoomByItsNumber) {
  toTheLobby();
  chatLine("/go 108");
  ASSERT_TRUE(play([] { return scene == Scene::Room && jsonnum::str(room["room"], "code", "") == "108"; }));
  pressKey(SDLK_F5);
  ASSERT_TRUE(play([] { return scene == Scene::Match && bossMap.rpg && !bossMap.objs.empty(); }));
  // Monsters and damage numbers; the player begins at the stage's left
  // edge, not under the party panel over the top-left corner.
  ASSERT_TRUE(play([] { return !bossMap.dmg.empty(); })) << "the party's hits";
  EXPECT_EQ(bossMap.stageNo, 1);
  EXPECT_EQ(bossMap.stageCount, 2);
  EXPECT_NEAR(pred.x, 60.0f, 2.0f);
  EXPECT_GT(pred.y, 190.0f);
  shot("adventure_start");
}

// Rows "the player card … Túi đồ" and "the lobby's top-left picture (the
// event widget) … the treasure island".
TEST_F(ReadmeDemo, TheLobbysCardAndItsEventWidget) {
  toTheLobby();
  play([] { return false; }, 20);
  clickSlow(100, 220);  // the card: name and "Lv."
  ASSERT_TRUE(play([] { return panel == Panel::MyInfo; }));
  pressKey(SDLK_ESCAPE);
  ASSERT_TRUE(play([] { return panel == Panel::None; }));
  // The arrows turn the widget's pages; the third is the treasure island.
  clickSlow(186, 155);
  clickSlow(186, 155);
  play([] { return false; }, 4);
  shot("event_widget_third");
  clickSlow(77, 114);  // its button
  ASSERT_TRUE(play([] { return modal == Dialog::EventGame && eventGame == 3; }));
  // The dice: a roll walks the ring and pays what the cell holds.
  ASSERT_TRUE(play([] { return marble.state.is_object() && !marble.busy; }));
  const int64_t from = marble.pos;
  clickSlow(600, 340);
  ASSERT_TRUE(play([] { return marble.phase == 4; })) << marble.phase;
  EXPECT_NE(marble.pos, from);
  EXPECT_FALSE(marble.msg.empty());
  pressKey(SDLK_RETURN);
  ASSERT_TRUE(play([] { return marble.phase == 0; }));
  pressKey(SDLK_ESCAPE);
  ASSERT_TRUE(play([] { return modal == Dialog::None; }));
}

// Rows "Menu → Giftcode, QUAVUI2026" and "Cửa hàng": the code's gold
// arrives in the balance the shop shows, a purchase spends it, and a double
// click on the shop's preview opens the character dialog.
TEST_F(ReadmeDemo, TheGiftcodesGoldIsSpentInTheShop) {
  toTheLobby();
  ASSERT_TRUE(play([] { return PROF.is_object() && PROF.contains("coins"); }));
  const int64_t start = jsonnum::atI64(PROF, "coins", 0);
  clickSlow(57, 584);  // "Menu"
  clickSlow(76, 283);  // "Giftcode"
  ASSERT_TRUE(play([] { return focusField != nullptr; }));
  typeText("QUAVUI2026");
  pressKey(SDLK_RETURN);
  ASSERT_TRUE(play([] { return hasLine(chatLobby, "Đổi giftcode QUAVUI2026 thành công: nhận 500 vàng!"); }));
  EXPECT_EQ(jsonnum::atI64(PROF, "coins", 0), start + 500) << "the gold has arrived when the line is read";
  // Once per account: the second try brings nothing.
  clickSlow(57, 584);
  clickSlow(76, 283);
  ASSERT_TRUE(play([] { return focusField != nullptr; }));
  typeText("QUAVUI2026");
  pressKey(SDLK_RETURN);
  ASSERT_TRUE(play([] { return hasLine(chatLobby, "Giftcode QUAVUI2026 bạn đã dùng rồi."); }));
  EXPECT_EQ(jsonnum::atI64(PROF, "coins", 0), start + 500);

  clickSlow(180, 584);  // "Cửa hàng"
  ASSERT_TRUE(play([] { return scene == Scene::Shop && !SHOPS.loading; }));
  clickSlow(140, 60);  // the outfits tab
  ASSERT_TRUE(play([] { return SHOPS.tab == "deco" && !SHOPS.loading && !shopBusy && SHOPS.items.size() > 1; }));
  // The second cell, bought with vàng from the purchase dialog.
  const json item = SHOPS.items.at(1);
  const int64_t price = jsonnum::atI64(item, "price", 0);
  ASSERT_GT(price, 0) << item.dump();
  ASSERT_EQ(jsonnum::atI64(item, "xuonly", 0), 0) << item.dump();
  clickSlow(33 + 228 + 151 + 40, 128 + 52 + 10);  // its buy button
  ASSERT_TRUE(giftPending.is_object()) << item.dump();
  play([] { return false; }, 2);
  clickSlow(267, 438);  // "Mua"
  ASSERT_TRUE(play([&] { return jsonnum::atI64(PROF, "coins", 0) == start + 500 - price; }))
      << jsonnum::atI64(PROF, "coins", 0);

  // The character dialog opens with a double click on the preview, and closes.
  clickSlow(578, 235, 2);  // a double click
  ASSERT_TRUE(play([] { return csdOpen; }));
  pressKey(SDLK_ESCAPE);
  ASSERT_TRUE(play([] { return !csdOpen; }));
  clickSlow(265, 584);  // "Sảnh"
  ASSERT_TRUE(play([] { return scene == Scene::Lobby; }));

  // Redeemed from a waiting room, the answer is in the room's chat.
  clickSlow(300, 160);  // room "101"
  ASSERT_TRUE(play([] { return scene == Scene::Room && room.is_object(); }));
  clickSlow(57, 584);
  clickSlow(76, 283);
  ASSERT_TRUE(play([] { return focusField != nullptr; }));
  const size_t lobbyLines = chatLobby.size();
  typeText("QUAVUI2026");
  pressKey(SDLK_RETURN);
  ASSERT_TRUE(play([] { return hasLine(chatRoom, "Giftcode QUAVUI2026 bạn đã dùng rồi."); }));
  EXPECT_EQ(chatLobby.size(), lobbyLines);
}

// Rows "Đập trứng", "Nhiệm vụ", "the messenger button of the bottom bar" and
// "!quangtruong in the lobby chat" with "Sảnh" leading back: an egg smashed
// for its coupons and a coupon spent; the day's attendance taken and a
// finished quest's reward claimed.
TEST_F(ReadmeDemo, TheBottomBarsRows) {
  toTheLobby();
  constexpr int kBasketTop = 119;
  clickSlow(507, 584);  // "Đập trứng"
  ASSERT_TRUE(play([] { return modal == Dialog::EggBasket && !eggBasket.loading && eggBasket.hlist.is_array(); }));
  play([] { return false; }, 40);  // the eggs stand up
  const int32_t coupons = eggBasket.coupons, hammers = eggBasket.hammers;
  mouseTo(300, kBasketTop + 200, false);
  mouseTo(300, kBasketTop + 200, true);  // the first egg
  ASSERT_TRUE(play([] { return eggBasket.eggs[0].gotReady; })) << eggBasket.message;
  play([] { return false; }, 30);
  EXPECT_GT(eggBasket.coupons, coupons);
  EXPECT_EQ(eggBasket.hammers, hammers - 1);
  // Its coupon shop: the first good bought with coupons.
  const int32_t had = eggBasket.coupons;
  clickSlow(560, kBasketTop + 100);
  ASSERT_TRUE(play([] { return modal == Dialog::CouponShop && eggBasket.cshop.is_object(); }));
  const int64_t cost = jsonnum::atI64(eggBasket.cshop["items"][0], "cprice", 0);
  ASSERT_GT(cost, 0) << eggBasket.cshop.dump();
  ASSERT_LE(cost, had);
  clickSlow(29 + 215, 99 + 108);  // the first good's buy button
  ASSERT_TRUE(play([] { return modal == Dialog::GiftBuyAsk; }));
  clickSlow(217 + 40, 423 + 12);  // "Mua": bought for oneself
  ASSERT_TRUE(play([&] { return eggBasket.coupons == had - cost; })) << eggBasket.coupons;
  EXPECT_EQ(eggBasket.cshop["items"][0]["owned"], true);
  ASSERT_TRUE(play([] { return modal == Dialog::CouponShop; }));
  pressKey(SDLK_ESCAPE);
  ASSERT_TRUE(play([] { return modal == Dialog::EggBasket; }));
  pressKey(SDLK_ESCAPE);
  ASSERT_TRUE(play([] { return modal == Dialog::None; }));

  clickSlow(587, 584);  // "Nhiệm vụ"
  ASSERT_TRUE(play([] { return panel == Panel::Quests && jsonnum::at(quests.data, "daily").size() == 11; }));
  const auto daily = [](size_t i) -> const json& { return quests.data["daily"][i]; };
  ASSERT_EQ(jsonnum::str(daily(0), "id", ""), "d_login");
  clickSlow(163 + 176 + 60, 143 + 276 + 12);  // the attendance board's button
  ASSERT_TRUE(play([&] { return daily(0)["stamp"]["today"] == true; }));
  // The second row's finished quest, its reward claimed from its card.
  clickSlow(531 + 60, 108 + 34 + 21 + 15);
  ASSERT_EQ(quests.selected, 1);
  const int64_t gold = jsonnum::atI64(PROF, "coins", 0);
  clickSlow(163 + 12 + 43, 143 + 207 + 13);
  ASSERT_TRUE(play([&] { return daily(1)["claimed"] == true; }));
  EXPECT_EQ(toastText, "Nhận thưởng: 300 vàng — xem ở Túi đồ");
  ASSERT_TRUE(play([&] { return jsonnum::atI64(PROF, "coins", 0) == gold + 300; }))
      << "the reward is gold the shop can spend";
  pressKey(SDLK_ESCAPE);
  ASSERT_TRUE(play([] { return panel == Panel::None; }));

  clickSlow(725, 584);  // the messenger
  ASSERT_TRUE(play([] { return friendDlg.open && friendsState.friendList.size() == 4; }));
  // Bảo came online as the lobby opened, and the list the window asks for
  // says so too.
  int online = 0;
  for (const json& f : friendsState.friendList) online += f.value("zedire", false) ? 1 : 0;
  EXPECT_EQ(online, 3);
  clickSlow(770, 331);  // its close button
  ASSERT_TRUE(play([] { return !friendDlg.open; }));

  chatLine("!quangtruong");
  ASSERT_TRUE(play([] { return scene == Scene::Plaza; }));
  clickSlow(265, 584);  // "Sảnh"
  ASSERT_TRUE(play([] { return scene == Scene::Lobby; }));
}

// Row "account tanbinh": a new player; the course starts by itself on the
// channel select and plays its training match.
TEST_F(ReadmeDemo, TheNewPlayersCoursePlaysItsTrainingMatch) {
  ASSERT_NO_FATAL_FAILURE(logInAtTheLoginScreen("tanbinh", "tanbinh1"));
  ASSERT_TRUE(play([] { return TUT.state == 1; }));
  pressKey(SDLK_RETURN);  // the introduction's pages
  ASSERT_EQ(TUT.state, 2);
  pressKey(SDLK_ESCAPE);
  ASSERT_EQ(TUT.state, 3);
  pressKey(SDLK_RETURN);  // to the training ground
  ASSERT_TRUE(play([] { return TUT.state == 5 && scene == Scene::Match; }, 1200)) << TUT.state;
  ASSERT_TRUE(play([] { return W.players.size() == 2 && !W.grid.empty(); }));
  EXPECT_EQ(jsonnum::str(jsonnum::at(room, "room"), "name", ""), "__tutorial");
}

// Row "the channel screen's ANH HÙNG tab": its channel opens the hero pick.
TEST_F(ReadmeDemo, TheChannelScreensHeroTab) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel && !channels.empty(); }, 15000));
  clickSlow(436, 210);  // "ANH HÙNG"
  clickSlow(510, 300);  // its channel, "Phiêu lưu Bến Mây"
  ASSERT_TRUE(play([] { return scene == Scene::Lobby && rpgChannel && rqHero.pickOpen; }));
}

// Rows "account demo2 … its adventure hero has the older bar of five fixed
// skills and three item keys", beside "account demo", whose bar has eight
// free slots: each logs in at the login screen, takes the hero tab's
// channel, makes the first hero and opens the hero screen from "Túi đồ".
struct HeroBarCase {
  const char* user;
  bool freeSlots;
  const char* slotSixClick;  // what a click on slot 6 with nothing chosen says
};

class ReadmeHeroBar : public ReadmeDemo, public ::testing::WithParamInterface<HeroBarCase> {};

TEST_P(ReadmeHeroBar, EachAccountsHeroBar) {
  const HeroBarCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(logInAtTheLoginScreen(c.user, "demo1234"));
  clickSlow(436, 210);  // "ANH HÙNG"
  clickSlow(510, 300);  // its channel
  ASSERT_TRUE(play([] { return rpgChannel && rqHero.pickOpen; }));
  clickSlow(341, 510);  // "Đồng ý": the first hero
  ASSERT_TRUE(play([] { return rqHero.introOn; }));
  for (int i = 0; i < 3; ++i) clickSlow(459, 578);  // its pages
  clickSlow(736, 573);                              // and the last one's close
  ASSERT_FALSE(rqHero.introOn);
  // The friends' present waited under the pick and the introduction.
  ASSERT_NO_FATAL_FAILURE(takeThePresent());
  clickSlow(657, 584);  // "Túi đồ"
  ASSERT_TRUE(play([] { return rqState.open && rqState.rpg.is_object(); }));
  EXPECT_EQ(jsonnum::at(rqState.rpg, "sc").is_array(), c.freeSlots) << rqState.rpg.dump();
  EXPECT_EQ(jsonnum::at(rqState.rpg, "key").size(), 3u);
  play([] { return false; }, 4);
  shot(c.freeSlots ? "hero_bar_free" : "hero_bar_fixed");
  clickSlow(141, 515);  // slot 6
  EXPECT_EQ(rqState.msg, c.slotSixClick);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReadmeHeroBar,
    ::testing::Values(HeroBarCase{"demo2", false, "Chọn 1 vật phẩm sân trong túi rồi bấm ô 6 / 7 / 8."},
                      HeroBarCase{"demo", true,
                                  "Kéo (hoặc bấm đúp) kỹ năng / vật phẩm sân vào ô tắt · chuột phải ô để xoá."}));

// Row "/moi demo2 in the room chat": the invitation from the waiting room
// reaches the other account's session with the room.
TEST_F(ReadmeDemo, AnInvitationFromTheRoomChatReachesTheOtherAccount) {
  std::unique_ptr<Net> other = zt::otherClient(lobbyPort, lobbyPin, "demo2", "demo1234");
  ASSERT_NE(other, nullptr);
  toTheLobby();
  clickSlow(300, 160);  // room "101"
  ASSERT_TRUE(play([] { return scene == Scene::Room && room.is_object(); }));
  chatLine("/moi demo2");
  json invite;
  ASSERT_TRUE(play([&] {
    json ev;
    while (other->poll(ev))
      if (ev.value("t", std::string()) == "invite") invite = ev;
    return invite.is_object();
  }));
  EXPECT_EQ(invite.value("from", std::string()), myName);
  EXPECT_EQ(invite.value("code", std::string()), "101");
}

// Row "/moi demo2 in the room chat" from the other side: demo2's lobby asks
// whether to join the room of the account that invited it, and "Có" joins.
TEST_F(ReadmeDemo, TheInvitedAccountsLobbyAsksWhetherToJoin) {
  ASSERT_NO_FATAL_FAILURE(logInAtTheLoginScreen("demo2", "demo1234"));
  clickSlow(510, 300);  // the first channel
  ASSERT_NO_FATAL_FAILURE(takeThePresent());
  ASSERT_TRUE(play([] { return scene == Scene::Lobby; }));
  // The inviting player: in room 101, what "/moi demo2" sends.
  std::unique_ptr<Net> inviter = zt::otherClient(lobbyPort, lobbyPin, "demo", "demo1234");
  ASSERT_NE(inviter, nullptr);
  inviter->send({{"t", "channel_join"}, {"id", jsonnum::at(channels[0], "id")}});
  ASSERT_TRUE(zt::otherSaw(*inviter, "channel_ok"));
  inviter->send({{"t", "room_join"}, {"code", "101"}, {"password", ""}});
  ASSERT_TRUE(zt::otherSaw(*inviter, "room_joined"));
  inviter->send({{"t", "invite"}, {"to", "demo2"}});
  ASSERT_TRUE(play([] { return modal == Dialog::RoomInvite; }));
  EXPECT_EQ(jsonnum::str(invite, "code", ""), "101");
  play([] { return false; }, 2);
  shot("room_invite");
  clickSlow(291 + 40, 381 + 14);  // "Có"
  ASSERT_TRUE(play([] { return scene == Scene::Room && jsonnum::str(room["room"], "code", "") == "101"; }));
}

// Row "demo2 … a second client": `./run.sh --second` starts a second client
// against the server the running ./run.sh started, as "demo2" with a data
// folder of its own, without building or starting another server and with
// the server's log left as it was. The server, started as ./run.sh starts
// it, takes demo2's saved session; the invitation "demo" sends from a
// room's chat reaches demo2's lobby.
class ReadmeSecondClient : public ReadmeDemo {
 protected:
  std::vector<std::string> extraArgs() override {
    zt::writeText(home / "second-session.txt", "tok-second\n");
    return {"--account-token", "demo2:" + (home / "second-session.txt").string()};
  }
  // A checkout holding run.sh, the running server's log and pid file, the
  // second data folder and, in place of the client, a program that writes
  // down what it was started with.
  std::filesystem::path checkout() {
    namespace fs = std::filesystem;
    const fs::path dir = home / "checkout";
    fs::create_directories(dir / "build/release");
    fs::create_directories(dir / "build/demo-home2/Korvane/data/Korvane");
    fs::copy_file(ZX_RUN_SH, dir / "run.sh");
    zt::writeText(dir / "build/release/testserver.log",
                  "PORT " + std::to_string(lobbyPort) + "\nPIN " + lobbyPin + "\nWEB 4433\nlobby 1: hello\n");
    zt::writeText(dir / "build/release/testserver.pid", std::to_string(server->pid) + "\n");
    zt::writeText(dir / "build/demo-home2/Korvane/data/Korvane/session.txt", "tok-second\n");
    zt::writeText(dir / "build/release/zindra",
                  "#!/bin/sh\n{ env | grep -E '^(XDG_DATA_HOME|KORVANE_)' | sort; echo \"args $*\"; } >\"$0.started\"\n");
    fs::permissions(dir / "build/release/zindra", fs::perms::owner_all, fs::perm_options::add);
    return dir;
  }
  static int runSecond(const std::filesystem::path& dir) {
    const std::string cmd = "'" + (dir / "run.sh").string() + "' --second --fullscreen >/dev/null 2>&1";
    return std::system(cmd.c_str());
  }
};

TEST_F(ReadmeSecondClient, TheSecondClientIsInvitedByTheFirst) {
  const std::filesystem::path dir = checkout();
  const std::string log = zt::readText(dir / "build/release/testserver.log");
  ASSERT_EQ(runSecond(dir), 0);
  const std::string started = zt::readText(dir / "build/release/zindra.started");
  const std::string port = std::to_string(lobbyPort);
  const std::vector<std::string> lines = {"XDG_DATA_HOME=" + (dir / "build/demo-home2").string(),
                                          "KORVANE_LOBBY=127.0.0.1:" + port,
                                          "KORVANE_PIN=" + lobbyPin,
                                          "KORVANE_WEB=127.0.0.1:4433",
                                          "KORVANE_CA=build/release/testserver-ca.pem",
                                          "KORVANE_SERVER_NAME=127.0.0.1",
                                          "args --fullscreen"};
  for (const std::string& line : lines)
    EXPECT_NE(started.find(line + "\n"), std::string::npos) << line << " in\n" << started;
  EXPECT_EQ(zt::readText(dir / "build/release/testserver.log"), log) << "the server's log was touched";
  // Without a running server it starts nothing.
  std::filesystem::remove(dir / "build/release/zindra.started");
  std::filesystem::remove(dir / "build/release/testserver.pid");
  EXPECT_NE(runSecond(dir), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "build/release/zindra.started"));

  // The second client, with demo2's saved session: logged in by itself.
  zt::writeText(settingsDir() / "session.txt", "tok-second\n");
  ASSERT_NO_FATAL_FAILURE(toTheLobby());
  EXPECT_EQ(myName, "demo2");
  // The first client, "demo", in room 101: what "/moi demo2" sends.
  std::unique_ptr<Net> first = zt::otherClient(lobbyPort, lobbyPin, "demo", "demo1234");
  ASSERT_NE(first, nullptr);
  first->send({{"t", "channel_join"}, {"id", jsonnum::at(channels[0], "id")}});
  ASSERT_TRUE(zt::otherSaw(*first, "channel_ok"));
  first->send({{"t", "room_join"}, {"code", "101"}, {"password", ""}});
  ASSERT_TRUE(zt::otherSaw(*first, "room_joined"));
  first->send({{"t", "invite"}, {"to", "demo2"}});
  ASSERT_TRUE(play([] { return modal == Dialog::RoomInvite; }));
  EXPECT_EQ(jsonnum::str(invite, "code", ""), "101");
  EXPECT_EQ(jsonnum::str(invite, "from", ""), "demo");
}

// Row "!tran rot N in the room chat": the next match's link drops after N
// seconds and the client joins again, the match going on.
TEST_F(ReadmeDemo, TheMatchLinkDropsAndTheClientJoinsAgain) {
  toTheLobby();
  clickSlow(300, 160);  // room "101"
  ASSERT_TRUE(play([] { return scene == Scene::Room && room.is_object(); }));
  chatLine("!tran rot 1");
  ASSERT_TRUE(play([] { return hasLine(chatRoom, "Máy trận sẽ rớt kết nối sau 1 giây."); }));
  chatLine("!tran choi");
  ASSERT_TRUE(play([] { return scene == Scene::Match && !W.grid.empty(); }));
  ASSERT_TRUE(play([] { return relinkAt != 0; }, 1200)) << "the link dropped";
  EXPECT_EQ(toastText, "Mất kết nối máy trận — đang vào lại…");
  ASSERT_TRUE(play([] { return relinkAt == 0; }, 1200)) << "joined again";
  EXPECT_EQ(scene, Scene::Match);
  EXPECT_EQ(toastText, "Đã vào lại trận.");
  // The states come again over the new link.
  const uint32_t since = lastStateAt;
  ASSERT_TRUE(play([&] { return lastStateAt > since; }));
  EXPECT_EQ(scene, Scene::Match);
}

// The server with its update host, as ./run.sh starts it: it publishes the
// demo packs, and the client fetches from it and trusts its certificate.
class ReadmeUpdateHost : public ReadmeDemo {
 protected:
  std::vector<std::string> extraArgs() override {
    published = (home / "published").string();
    publish();
    ca = (home / "host-ca.pem").string();
    std::vector<std::string> args = {"--update-dir", published, "--ca-out", ca};
    for (std::string& a : hostArgs()) args.push_back(std::move(a));
    return args;
  }
  virtual std::vector<std::string> hostArgs() { return {}; }
  // The packs the client loads at start-up.
  virtual void publish() { EXPECT_TRUE(zt::writeDemoPacks(published)); }
  void pointAtTheHost() {
    ASSERT_NE(webPort, 0);
    tls::setExtraCaFile(ca);
    net.host = L"127.0.0.1";
    net.port = webPort;
  }
  void TearDown() override {
    updaterReset();
    net.host = savedHost;
    net.port = savedPort;
    tls::setExtraCaFile("");
    ReadmeDemo::TearDown();
  }
  std::string published, ca;
  std::wstring savedHost = net.host;
  int savedPort = net.port;
};

// Row "the channel screen's Tìm điểm khác nhau, then its channel": the
// picture pack is not on this install; the channel downloads it from the
// update host and opens the picture game.
class ReadmePictureGame : public ReadmeUpdateHost {
 protected:
  // Every pack mkpack --demo writes, as ./run.sh publishes them: the
  // picture pack too, which is fetched on first use.
  void publish() override {
    const std::string cmd =
        std::string("'") + std::getenv("ZX_MKPACK") + "' --demo '" + published + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
  }
};

TEST_F(ReadmePictureGame, FromItsChannel) {
  ASSERT_NO_FATAL_FAILURE(pointAtTheHost());
  const std::filesystem::path pack = dataDir() / "hc.dat";
  std::filesystem::remove(pack);
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(play([] { return loggedIn && scene == Scene::Channel && !channels.empty(); }, 1200));
  clickSlow(208, 533);  // "▶  TÌM ĐIỂM KHÁC NHAU"
  play([] { return false; }, 2);
  clickSlow(510, 300);  // its channel, "Tìm điểm khác nhau"
  ASSERT_TRUE(play([] { return scene == Scene::Picture && hcgState.sub == 2 && !hcgState.busy; }, 1200))
      << static_cast<int>(scene) << " " << hcgState.packError;
  EXPECT_TRUE(std::filesystem::exists(pack)) << "the pack was downloaded";
  EXPECT_TRUE(hcgState.info["themes"].is_array()) << hcgState.info.dump();
}

// Row "ZX_APP_VERSION=3.0.0 ./run.sh": the update host announces a newer
// client build, offered once the data updater has checked the packs.
class ReadmeAppVersion : public ReadmeUpdateHost {
 protected:
  std::vector<std::string> hostArgs() override { return {"--app-version", "3.0.0"}; }
};

TEST_F(ReadmeAppVersion, ANewerClientBuildIsOfferedAfterTheDataUpdater) {
  ASSERT_NO_FATAL_FAILURE(pointAtTheHost());
  // The packs were never checked on this install: the updater runs first.
  std::filesystem::remove(dataDir() / "BAN_THU.txt");
  appUpdRequested = false;
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  EXPECT_EQ(scene, Scene::Update);
  bool offeredInTheUpdater = false;
  ASSERT_TRUE(play([&] {
    offeredInTheUpdater = offeredInTheUpdater || (scene == Scene::Update && appUpdState != 0);
    return appUpdState == 1;
  }, 2400));
  EXPECT_FALSE(offeredInTheUpdater);
  EXPECT_NE(scene, Scene::Update);
  EXPECT_TRUE(std::filesystem::exists(dataDir() / "update_ok.txt")) << "the updater finished";
  EXPECT_EQ(appUpdVersion, "3.0.0");
  EXPECT_TRUE(appUpdPanelShown());
  play([] { return false; }, 4);
  shot("app_update_offer");
}

// Row "ZX_SERVER_ARGS=--basket-event ./run.sh" with "--care-cat": the egg
// basket's event runs and the pet care's pet is a cat, each only when asked.
struct ServerArgsCase {
  const char* args;  // ZX_SERVER_ARGS, split on spaces as ./run.sh does
  bool basketEvent;
  bool cat;
};

class ReadmeServerArgs : public ReadmeDemo, public ::testing::WithParamInterface<ServerArgsCase> {
 protected:
  std::vector<std::string> extraArgs() override {
    std::vector<std::string> out;
    std::istringstream words(GetParam().args);
    for (std::string w; words >> w;) out.push_back(w);
    return out;
  }
};

TEST_P(ReadmeServerArgs, TheBasketEventAndTheCarePet) {
  toTheLobby();
  // The lobby asks for the pet care's state itself; its widget draws that pet.
  ASSERT_TRUE(play([] { return careGame.loaded && careGame.state.is_object(); }));
  EXPECT_EQ(jsonnum::str(careGame.state, "type", ""), GetParam().cat ? "cat" : "dog");
  EXPECT_EQ(&crSkin(), GetParam().cat ? &CARE_CAT : &CARE_DOG);
  clickSlow(507, 584);  // "Đập trứng"
  ASSERT_TRUE(play([] { return modal == Dialog::EggBasket && !eggBasket.loading && eggBasket.hlist.is_array(); }));
  EXPECT_EQ(eggBasket.event, GetParam().basketEvent);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadmeServerArgs,
                         ::testing::Values(ServerArgsCase{"", false, false},
                                           ServerArgsCase{"--basket-event", true, false},
                                           ServerArgsCase{"--basket-event --care-cat", true, true}));

// Row "mkpack --demo DIR --without V/Prepare/" (and "V/Tutorial/"): the
// demo packs without that art, and the screen that used it still plays in
// its plain look.
class ReadmePacksWithout : public ReadmeDemo {
 protected:
  // mkpack as the row runs it, its packs put in the client's data folder.
  void packWithout(const char* prefix) {
    // Without its art a screen falls back to what it draws instead.
    checkPictures = false;
    const std::filesystem::path packs = home / "packs-without";
    const std::string cmd = std::string("'") + std::getenv("ZX_MKPACK") + "' --demo '" + packs.string() +
                            "' --without " + prefix + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    for (const auto& f : std::filesystem::directory_iterator(packs))
      std::filesystem::copy_file(f.path(), dataDir() / f.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
  }
};

TEST_F(ReadmePacksWithout, TheWaitingRoomWithoutItsArt) {
  ASSERT_NO_FATAL_FAILURE(packWithout("V/Prepare/"));
  toTheLobby();
  EXPECT_EQ(gfx.frames("V/Prepare/PRE_Bt_Ready"), 0);
  EXPECT_GT(gfx.frames("V/Etc/BtYes"), 0) << "the rest of the art stays";
  // The room joined, its players shown, its match started.
  clickSlow(300, 160);  // room "101"
  ASSERT_TRUE(play([] { return scene == Scene::Room && room["players"].size() >= 2; }));
  play([] { return false; }, 4);
  shot("room_without_art");
  chatLine("!tran choi");
  ASSERT_TRUE(play([] { return scene == Scene::Match && !W.grid.empty(); }));
}

TEST_F(ReadmePacksWithout, TheCourseWithoutItsArt) {
  ASSERT_NO_FATAL_FAILURE(packWithout("V/Tutorial/"));
  ASSERT_NO_FATAL_FAILURE(logInAtTheLoginScreen("tanbinh", "tanbinh1"));
  EXPECT_EQ(gfx.frames("V/Tutorial/Tutorialback"), 0);
  EXPECT_GT(gfx.frames("V/Etc/BtYes"), 0) << "the rest of the art stays";
  // The new player's course starts by itself and its pages turn.
  ASSERT_TRUE(play([] { return TUT.state == 1; }));
  play([] { return false; }, 4);
  shot("course_without_art");
  pressKey(SDLK_RETURN);
  EXPECT_EQ(TUT.state, 2);
}

}  // namespace

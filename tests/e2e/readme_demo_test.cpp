// The README's table of what the demo shows, row by row as a new user
// follows it: the whole client, headless, with the demo packs, against the
// zx_testserver program that ./run.sh starts. Each test names the rows it
// tries; what a row says the player sees is what the test checks.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "adventure/adventure.h"
#include "app/app.h"
#include "community/community.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "match/match.h"
#include "net/bnet_client.h"
#include "net/net.h"
#include "platform/platform.h"
#include "records/records.h"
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
    // The server as ./run.sh starts it.
    serveProgram({"--account", "demo:demo1234", "--account", "demo2:demo1234", "--fixed-keys", "demo2"},
                 "tok-readme");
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
}

// Rows "Menu → Giftcode, QUAVUI2026", "Cửa hàng", "Đập trứng", "Nhiệm vụ",
// "the messenger button of the bottom bar" and "!quangtruong in the lobby
// chat" with "Sảnh" leading back.
TEST_F(ReadmeDemo, TheBottomBarsRows) {
  toTheLobby();
  clickSlow(57, 584);  // "Menu"
  clickSlow(76, 283);  // "Giftcode"
  ASSERT_TRUE(play([] { return focusField != nullptr; }));
  typeText("QUAVUI2026");
  pressKey(SDLK_RETURN);
  ASSERT_TRUE(play([] { return hasLine(chatLobby, "Đổi giftcode QUAVUI2026 thành công: nhận 500 vàng!"); }));

  clickSlow(180, 584);  // "Cửa hàng"
  ASSERT_TRUE(play([] { return scene == Scene::Shop; }));
  clickSlow(265, 584);  // "Sảnh"
  ASSERT_TRUE(play([] { return scene == Scene::Lobby; }));

  clickSlow(507, 584);  // "Đập trứng"
  ASSERT_TRUE(play([] { return modal == Dialog::EggBasket; }));
  pressKey(SDLK_ESCAPE);
  ASSERT_TRUE(play([] { return modal == Dialog::None; }));
  clickSlow(587, 584);  // "Nhiệm vụ"
  ASSERT_TRUE(play([] { return panel == Panel::Quests; }));
  pressKey(SDLK_ESCAPE);
  ASSERT_TRUE(play([] { return panel == Panel::None; }));

  clickSlow(725, 584);  // the messenger
  ASSERT_TRUE(play([] { return friendDlg.open && friendsState.friendList.size() == 4; }));
  int online = 0;
  for (const json& f : friendsState.friendList) online += f.value("zedire", false) ? 1 : 0;
  EXPECT_EQ(online, 2);
  clickSlow(770, 331);  // its close button
  ASSERT_TRUE(play([] { return !friendDlg.open; }));

  chatLine("!quangtruong");
  ASSERT_TRUE(play([] { return scene == Scene::Plaza; }));
  clickSlow(265, 584);  // "Sảnh"
  ASSERT_TRUE(play([] { return scene == Scene::Lobby; }));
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

}  // namespace

// The community dialogs in the whole client, headless, against the loopback
// test server: another player's chat line opens the player menu and its
// report form over the lobby; his room's invitation arrives as the lobby's
// question and leads into that room; the block list shows what the server
// keeps.
#include <gtest/gtest.h>


#include "app/app.h"
#include "common/common.h"
#include "community/community.h"
#include "demo/rooms/rooms.h"
#include "demo/social/social.h"
#include "link/link.h"
#include "modals/modals.h"
#include "net/net.h"
#include "records/records.h"
#include "screens/lobby/lobby.h"
#include "support/client_frame.h"
#include "support/server_link.h"

namespace {

class CommunityFrame : public zt::ClientFrameTest {
 protected:
  void SetUp() override {
    ClientFrameTest::SetUp();
    auto userOf = [this](int peer) { return proto ? proto->userOf(peer) : std::string(); };
    auto idOf = [this](int peer) { return proto ? proto->idOf(peer) : std::string(); };
    auto post = [this](std::function<void(ts::Peer&)> step) {
      if (proto) proto->server().post(std::move(step));
    };
    // The mail service first, as in the program: it holds the block lists.
    ts::addDemoMail(opts, userOf, [this](const std::string& u) { return proto && proto->hasAccount(u); }, post);
    ts::addDemoRooms(opts, userOf, idOf, post);
    ts::addDemoChat(opts, userOf, idOf, [this](uint16_t opcode, std::string payload) {
      if (proto) proto->toLobby(opcode, std::move(payload));
    });
    serve();
    proto->addAccount("an", "secret1", R"({"username":"an","level":7,"blockrep":true})");
    proto->addAccount("bo", "secret2", R"({"username":"bo","level":4})");
    proto->addAccount("cu", "secret3", R"({"username":"cu","level":2})");
    saveSession("an");
  }
  void TearDown() override {
    other.reset();
    ClientFrameTest::TearDown();
  }
  // Logged in and in the lobby of the first free channel.
  void toLobby() {
    ASSERT_EQ(startUp(), -1);
    startFrameLoop();
    ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel && !channels.empty(); }, 8000));
    clickSlow(510, 300);
    ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Lobby; }, 8000));
    other = zt::otherClient(*proto, "bo", "secret2");
    ASSERT_TRUE(other);
  }

  std::unique_ptr<Net> other;
};

// The gold edge the demo art gives every dialog panel.
constexpr uint32_t kPanelEdge = 0xFFD66B;

TEST_F(CommunityFrame, AChatNameOpensThePlayerMenuAndItsReportForm) {
  toLobby();
  other->send({{"t", "chat"}, {"text", "Ai chơi đảo mây không?"}});
  ASSERT_TRUE(zt::framesUntil(
      [] { return !chatLobby.empty() && chatLobby.back().text == "Ai chơi đảo mây không?"; }, 5000));
  ASSERT_TRUE(blockRepOn);
  // The newest row sits at the log's foot, its name right after the badge.
  const int nameX = 218 + chatBadgeWidth() + 12, nameY = 432 + 86 - 15 + 3;
  clickSlow(nameX, nameY);
  ASSERT_EQ(modal, Dialog::PlayerMenu) << "the name opens the player menu";
  EXPECT_EQ(brState.playerMenuName, "bo");
  ASSERT_TRUE(framePass());
  const int menuX = brState.playerMenuX, menuY = brState.playerMenuY;
  EXPECT_EQ(canvasPixel(menuX + 6, menuY + 12), 0x0096E6u) << "the menu in the pop-up skin";
  EXPECT_EQ(canvasPixel(menuX + 1, menuY + 12), 0x004696u) << "the skin's edge";
  shot("player_menu");

  // Its fourth row, "Báo cáo", opens the report form.
  clickSlow(menuX + 60, menuY + 4 + 21 * 3 + 10);
  ASSERT_EQ(modal, Dialog::Report);
  EXPECT_EQ(brState.reportName, "bo");
  ASSERT_TRUE(framePass());
  EXPECT_EQ(canvasPixel(240, 260), kPanelEdge) << "the report form's panel";
  EXPECT_EQ(canvasPixel(271, 269), 0x0A5AB4u) << "an unchosen reason";
  clickSlow(300, 277);  // the first reason
  EXPECT_EQ(brState.reportReason, 0);
  ASSERT_TRUE(framePass());
  EXPECT_EQ(canvasPixel(271, 269), 0xFFC43Cu) << "the chosen reason";
  shot("report");
  clickSlow(330, 395);  // send
  ASSERT_TRUE(zt::framesUntil([] { return toastText == "Đã gửi báo cáo. Cảm ơn bạn, chúng tôi sẽ xem xét sớm!"; },
                              5000))
      << toastText;
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(CommunityFrame, AnInvitationIsAskedInTheLobbyAndLeadsIntoTheRoom) {
  toLobby();
  other->send({{"t", "room_create"}, {"name", "Sân của Bo"}, {"mode", "FFA"}, {"cap", 4}});
  ASSERT_TRUE(zt::otherSaw(*other, "room_joined"));
  other->send({{"t", "invite"}, {"to", "an"}});
  ASSERT_TRUE(zt::framesUntil([] { return modal == Dialog::RoomInvite; }, 20000));
  ASSERT_TRUE(framePass());
  EXPECT_EQ(canvasPixel(240, 260), kPanelEdge) << "the question's panel";
  shot("invitation");
  pressKey(SDLK_ESCAPE);
  EXPECT_EQ(modal, Dialog::None) << "Escape declines";
  EXPECT_EQ(scene, Scene::Lobby);

  other->send({{"t", "invite"}, {"to", "an"}});
  ASSERT_TRUE(zt::framesUntil([] { return modal == Dialog::RoomInvite; }, 20000));
  pressKey(SDLK_RETURN);
  ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Room && room.is_object(); }, 20000));
  EXPECT_EQ(room["room"]["name"], "Sân của Bo");
}

TEST_F(CommunityFrame, AnInvitationFromABlockedPlayerNeverArrives) {
  toLobby();
  brSet("bo", "", true);
  ASSERT_TRUE(zt::framesUntil([] { return blockedNames.count("bo") > 0; }, 20000));
  other->send({{"t", "room_create"}, {"name", "Sân của Bo"}, {"mode", "FFA"}, {"cap", 4}});
  ASSERT_TRUE(zt::otherSaw(*other, "room_joined"));
  other->send({{"t", "invite"}, {"to", "an"}});
  ASSERT_TRUE(zt::otherSaw(*other, "invite_ok")) << "the sender is told it went out";
  // A later line from a third account arrives after anything the server
  // could have passed on.
  std::unique_ptr<Net> third = zt::otherClient(*proto, "cu", "secret3");
  ASSERT_TRUE(third);
  third->send({{"t", "chat"}, {"text", "Có ai không?"}});
  ASSERT_TRUE(zt::framesUntil([] { return !chatLobby.empty() && chatLobby.back().text == "Có ai không?"; }, 20000));
  EXPECT_TRUE(invite.is_null());
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(CommunityFrame, TheBlockListShowsWhatTheServerKeeps) {
  toLobby();
  brSet("bo", "", true);
  ASSERT_TRUE(zt::framesUntil([] { return blockedNames.count("bo") > 0; }, 20000));
  openDialog(Dialog::BlockList);  // the options dialog's block list button
  ASSERT_TRUE(framePass());
  ASSERT_TRUE(brState.blocks.is_array());
  ASSERT_EQ(brState.blocks.size(), 1u);
  EXPECT_EQ(canvasPixel(266, 300), kPanelEdge) << "the list's panel";
  shot("block_list");
  pressKey(SDLK_ESCAPE);
  EXPECT_EQ(modal, Dialog::None);
}

}  // namespace

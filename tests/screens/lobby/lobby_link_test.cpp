// The lobby against the loopback test server over TLS: the demo room list
// drawn, a click on a room joining it, the server's answers moving the
// client into the waiting room, and a wrong password asked for again.
//
// With ZX_LOBBY_SHOT set to a file path, the drawn lobby is saved there as
// a PNG, to look at.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "common/common.h"
#include "demo/rooms/rooms.h"
#include "input/input.h"
#include "link/link.h"
#include "modals/modals.h"
#include "net/bnet_client.h"
#include "net/net.h"
#include "records/records.h"
#include "screens/lobby/lobby.h"
#include "support/lobby_fixture.h"
#include "support/server_link.h"

namespace {

constexpr uint16_t kRoomJoin = 0x0302;

class LobbyLink : public zt::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    ts::ProtocolOptions opts;
    ts::addDemoRooms(opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); });
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("an", "secret1", R"({"username":"An","level":7,"stats":{"wins":5,"played":9}})");
    zt::linkTo(*proto);
  }
  void TearDown() override {
    zt::unlink();
    proto.reset();
    room = nullptr;
    chatClear(chatRoom);
    pendingJoinCode.clear();
    leaveToLobby = false;
    LobbyTest::TearDown();
  }
  bool until(const std::function<bool()>& pred) { return zt::pumpUntil(pred); }
  void logIn() {
    ASSERT_TRUE(zt::logInAs("an", "secret1"));
    myName = "An";
    channel = {{"id", "1"}, {"tab", "free"}, {"name", "Kênh 1"}};
  }
  // Enters the lobby and waits for the demo room list.
  void enterLobby() {
    up.goScene(Scene::Lobby);
    ASSERT_TRUE(until([] { return roomList.is_array() && roomList.size() >= 7; })) << roomList.dump();
  }
  void lobbyFrame(int x, int y, bool pressed) {
    nextFrame();
    mouse(x, y, pressed);
    clear();
    sceneLobby();
  }

  std::unique_ptr<ts::Protocol> proto;
};

TEST_F(LobbyLink, ClickOnADemoRoomJoinsItAndBringsTheWaitingRoom) {
  loadDemo();
  logIn();
  enterLobby();
  lobbyFrame(10, 590, false);
  if (const char* shot = std::getenv("ZX_LOBBY_SHOT")) {
    EXPECT_EQ(IMG_SavePNG(surface, shot), 0);
  }

  lobbyFrame(300, 160, true);  // the first room: "101", waiting, open
  ASSERT_EQ(sent("room_join").size(), 1u);
  EXPECT_EQ(sent("room_join")[0]["code"], "101");
  ASSERT_TRUE(until([] { return scene == Scene::Room; }));
  EXPECT_EQ(proto->framesOf(kRoomJoin).size(), 1u);
  EXPECT_EQ(room["room"]["code"], "101");
  ASSERT_EQ(room["players"].size(), 2u);  // the host and the player
  EXPECT_EQ(room["players"][1]["name"], "an");
  ASSERT_FALSE(chatRoom.empty());
  EXPECT_EQ(chatRoom.front().text,
            "Chào mừng đến phòng 101 — Vào chơi vui vẻ nào!. Chủ phòng bấm ô trống để thêm MÁY.");
}

TEST_F(LobbyLink, WrongPasswordReopensThePromptAndTheRightOneGetsIn) {
  logIn();
  enterLobby();
  lobbyFrame(600, 160, true);  // "102" is locked: the prompt, nothing sent
  EXPECT_EQ(modal, Dialog::RoomPassword);
  EXPECT_EQ(joinCode, "102");
  EXPECT_TRUE(sent("room_join").empty());

  // What the password prompt sends, with the code kept for a retry.
  closeDialog();
  pendingJoinCode = "102";
  net.send({{"t", "room_join"}, {"code", "102"}, {"password", "0000"}});
  ASSERT_TRUE(until([] { return modal == Dialog::RoomPassword; }));
  EXPECT_EQ(joinCode, "102");
  EXPECT_TRUE(pendingJoinCode.empty());
  EXPECT_EQ(scene, Scene::Lobby);

  closeDialog();
  net.send({{"t", "room_join"}, {"code", "102"}, {"password", "1234"}});
  ASSERT_TRUE(until([] { return scene == Scene::Room; }));
  EXPECT_EQ(room["room"]["code"], "102");
  EXPECT_TRUE(room["room"]["locked"].get<bool>());
}

TEST_F(LobbyLink, RunningAndFullRoomsAreRefused) {
  logIn();
  enterLobby();
  lobbyFrame(300, 250, true);  // "103" is running: refused here, nothing sent
  EXPECT_EQ(toastText, "Phòng đang chơi — chờ trận xong rồi vào nhé.");
  EXPECT_TRUE(sent("room_join").empty());
  lobbyFrame(600, 250, true);  // "104" is full: the server says so
  ASSERT_EQ(sent("room_join").size(), 1u);
  ASSERT_TRUE(until([] { return toastText == "Phòng đã đầy."; }));
  EXPECT_EQ(scene, Scene::Lobby);
}

}  // namespace

// The lobby chat and room commands against the loopback test server over
// TLS: a line typed and sent comes back from the channel as the player's
// own, a room number typed in the chat joins that room, and quick join gets
// the player into one of the open rooms.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "demo_chat.h"
#include "demo_rooms.h"
#include "records/records.h"
#include "support/lobby_fixture.h"
#include "net/bnet_client.h"
#include "net/net.h"
#include "protocol.h"
#include "support/server_link.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"

namespace {

constexpr uint16_t kChat = 0x0209;

class ChatLink : public zt::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    ts::ProtocolOptions opts;
    auto userOf = [this](int peer) { return proto ? proto->userOf(peer) : std::string(); };
    ts::addDemoRooms(opts, userOf);
    auto idOf = [this](int peer) { return proto ? proto->idOf(peer) : std::string(); };
    ts::addDemoChat(opts, userOf, idOf, [this](uint16_t op, std::string payload) {
      if (proto) proto->toLobby(op, std::move(payload));
    });
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("an", "secret1", R"({"username":"an","level":7})");
    zt::linkTo(*proto);
  }
  void TearDown() override {
    zt::unlink();
    proto.reset();
    room = nullptr;
    chatClear(chatRoom);
    chatClear(chatLobby);
    chatField.text.clear();
    pendingJoinCode.clear();
    leaveToLobby = false;
    myPid.clear();
    LobbyTest::TearDown();
  }
  bool until(const std::function<bool()>& pred) { return zt::pumpUntil(pred); }
  void logInToLobby() {
    ASSERT_TRUE(zt::logInAs("an", "secret1"));
    myName = "an";
    net.send({{"t", "hello"}});  // the shell's greeting: the link answers with the player's id
    ASSERT_TRUE(until([] { return !myPid.empty(); }));  // the echo is known as own by this id
    channel = {{"id", "1"}, {"tab", "free"}, {"name", "Kênh 1"}};
    up.goScene(Scene::Lobby);
    ASSERT_TRUE(until([] { return roomList.is_array() && roomList.size() >= 7; }));
  }
  // One lobby frame with Enter pressed in the focused chat line.
  void typeAndEnter(const std::string& text) {
    nextFrame();
    mouse(10, 10);
    focusField = &chatField;
    chatField.text = text;
    in.enter = true;
    in.keys.push_back(SDLK_RETURN);
    clear();
    sceneLobby();
  }
  std::unique_ptr<ts::Protocol> proto;
};

TEST_F(ChatLink, TypedLineReachesTheServerAndItsEchoIsShownAsOwn) {
  logInToLobby();
  typeAndEnter("Xin chào cả kênh, ai chơi không?");
  EXPECT_TRUE(chatField.text.empty());
  ASSERT_TRUE(until([] { return !chatLobby.empty() && chatLobby.back().text == "Xin chào cả kênh, ai chơi không?"; }));
  // The server got the frame by hand: scope "lobby", then the text.
  auto frames = proto->framesOf(kChat);
  ASSERT_EQ(frames.size(), 1u);
  std::string want = std::string("\x05lobby") + "\x26" + "Xin chào cả kênh, ai chơi không?";
  EXPECT_EQ(frames[0].payload, want);
  EXPECT_EQ(chatLobby.back().sender, "an");
  EXPECT_TRUE(chatLobby.back().mine);
  // It is drawn in the log with the player's own name colour.
  nextFrame();
  clear();
  sceneLobby();
  EXPECT_TRUE(drawn("an:", 11, {255, 226, 64, 255}, true));
}

TEST_F(ChatLink, RoomNumberTypedInTheChatJoinsThatRoom) {
  logInToLobby();
  typeAndEnter("/go 101");
  ASSERT_EQ(sent("room_join").size(), 1u);
  EXPECT_EQ(sent("room_join")[0]["code"], "R101");
  EXPECT_EQ(pendingJoinCode, "R101");
  ASSERT_TRUE(until([] { return scene == Scene::Room; }));
  EXPECT_EQ(room["room"]["code"], "101");
}

TEST_F(ChatLink, QuickJoinGetsIntoAnOpenRoom) {
  logInToLobby();
  quickJoin();
  ASSERT_EQ(sent("room_join").size(), 1u);
  const std::string code = sent("room_join")[0]["code"];
  // The open rooms of the demo list: not locked, running or full.
  EXPECT_TRUE(code == "101" || code == "105" || code == "S0777" || code == "107") << code;
  ASSERT_TRUE(until([] { return scene == Scene::Room; }));
  EXPECT_EQ(room["room"]["code"], code);
}

}  // namespace

// The lobby chat and room commands against the loopback test server over
// TLS: a line typed and sent comes back from the channel as the player's
// own, a line typed in a waiting room reaches that room and not the lobby,
// a channel join starts the lobby chat anew, a room number typed in the
// chat joins that room, and quick join gets the player into one of the
// open rooms.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/common.h"
#include "demo/entry/entry.h"
#include "demo/rooms/rooms.h"
#include "demo/social/social.h"
#include "input/input.h"
#include "link/link.h"
#include "net/bnet_client.h"
#include "net/net.h"
#include "records/records.h"
#include "screens/lobby/lobby.h"
#include "support/lobby_fixture.h"
#include "support/server_link.h"

namespace {

constexpr uint16_t kChat = 0x0209;

class ChatLink : public zt::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    ts::ProtocolOptions opts;
    opts.before = ts::channelService();
    auto userOf = [this](int peer) { return proto ? proto->userOf(peer) : std::string(); };
    auto idOf = [this](int peer) { return proto ? proto->idOf(peer) : std::string(); };
    auto post = [this](std::function<void(ts::Peer&)> step) {
      if (proto) proto->server().post(std::move(step));
    };
    auto roomPeersOf = ts::addDemoRooms(opts, userOf, idOf, post);
    ts::addDemoChat(
        opts, userOf, idOf,
        [this](uint16_t op, std::string payload) {
          if (proto) proto->toLobby(op, std::move(payload));
        },
        roomPeersOf, post);
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("an", "secret1", R"({"username":"an","level":7})");
    proto->addAccount("binh", "secret2", R"({"username":"binh","level":3})");
    zt::linkTo(*proto);
  }
  void TearDown() override {
    zt::unlink();
    proto.reset();
    room = nullptr;
    channel = nullptr;
    chTab.clear();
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
    setFocus(&chatField);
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

// The events another client took until one of type `t` satisfied `pred`;
// false after 30 s.
bool otherTakes(Net& other, const std::string& t, const std::function<bool(const json&)>& pred,
                std::vector<json>& seen) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (;;) {
    json ev;
    while (other.poll(ev)) {
      seen.push_back(ev);
      if (ev.value("t", std::string()) == t && pred(ev)) return true;
    }
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

TEST_F(ChatLink, ALineTypedInAWaitingRoomReachesTheRoomAndNotTheLobby) {
  // Another player waits in the lobby.
  auto other = zt::otherClient(*proto, "binh", "secret2");
  ASSERT_NE(other, nullptr);
  other->send({{"t", "hello"}});
  ASSERT_TRUE(zt::otherSaw(*other, "hello_ok"));
  logInToLobby();
  typeAndEnter("/go 101");
  ASSERT_TRUE(until([] { return scene == Scene::Room; }));
  chatClear(chatLobby);
  // The room's chat line sends the line as every chat line goes: "lobby".
  nextFrame();
  setFocus(&chatField);
  chatField.text = "Sẵn sàng chưa cả phòng?";
  chatSubmit(chatRoom);
  ASSERT_TRUE(until([] { return !chatRoom.empty() && chatRoom.back().text == "Sẵn sàng chưa cả phòng?"; }));
  auto frames = proto->framesOf(kChat);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].payload.substr(0, 6), std::string("\x05lobby"));
  EXPECT_TRUE(chatRoom.back().mine);
  EXPECT_EQ(chatRoom.back().sender, "an");
  EXPECT_TRUE(chatLobby.empty()) << chatLobby.front().text;
  // The lobby's own line reaches the player in the lobby; the room's line,
  // sent before it, never did.
  other->send({{"t", "chat"}, {"text", "Có ai ở sảnh không?"}});
  std::vector<json> seen;
  ASSERT_TRUE(otherTakes(
      *other, "chat", [](const json& ev) { return ev.value("text", std::string()) == "Có ai ở sảnh không?"; }, seen));
  EXPECT_EQ(seen.back().value("scope", std::string()), "lobby");
  for (const json& ev : seen) EXPECT_NE(ev.value("text", std::string()), "Sẵn sàng chưa cả phòng?") << ev.dump();
  // Once he sits in the room too, the room's lines reach him as room lines.
  other->send({{"t", "room_join"}, {"code", "R101"}, {"password", ""}});
  seen.clear();
  ASSERT_TRUE(otherTakes(*other, "room_joined", [](const json&) { return true; }, seen));
  ASSERT_TRUE(until([] { return room.is_object() && room["players"].size() >= 2; }));
  nextFrame();
  setFocus(&chatField);
  chatField.text = "Chào bạn mới vào!";
  chatSubmit(chatRoom);
  seen.clear();
  ASSERT_TRUE(otherTakes(
      *other, "chat", [](const json& ev) { return ev.value("text", std::string()) == "Chào bạn mới vào!"; }, seen));
  EXPECT_EQ(seen.back().value("scope", std::string()), "room");
  EXPECT_EQ(seen.back().value("from", std::string()), "an");
}

TEST_F(ChatLink, AChannelJoinStartsTheLobbyChatAnewAlsoForTheNextAccount) {
  logInToLobby();
  net.send({{"t", "channel_join"}, {"id", "f1"}});
  const std::string welcome = "Chào mừng đến kênh Tự do · Tự do 1. Hãy lịch sự khi trò chuyện nhé!";
  ASSERT_TRUE(until([&] { return !chatLobby.empty() && chatLobby.front().text == welcome; }));
  EXPECT_TRUE(chatLobby.front().system);
  typeAndEnter("Quà giftcode của tôi đây");
  ASSERT_TRUE(until([] { return chatLobby.size() == 2 && chatLobby.back().text == "Quà giftcode của tôi đây"; }));
  // Another account on the same client joins the same channel: the lines of
  // the last one are gone, the welcome shows again.
  ASSERT_TRUE(zt::logInAs("binh", "secret2"));
  myName = "binh";
  net.send({{"t", "hello"}});
  net.send({{"t", "channel_join"}, {"id", "f1"}});
  ASSERT_TRUE(until([&] {
    return chatLobby.size() == 1 && chatLobby.front().text == welcome && !chatLobby.front().mine;
  }));
  EXPECT_TRUE(chatLobby.front().system);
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

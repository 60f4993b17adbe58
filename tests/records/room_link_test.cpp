// Room events over the lobby link: the demo server's rooms answer a join, a
// start in a ranked room, a bot, an emote; the server's pushes of a new
// grade and of the couple partner walking in reach the client's state the
// way the frame loop applies them.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/common.h"
#include "community/community.h"
#include "demo/rooms/rooms.h"
#include "dispatch_support.h"
#include "frames/frames.h"
#include "link/link.h"
#include "net/bnet_client.h"
#include "net/net.h"
#include "records/records.h"
#include "screens/room/room.h"
#include "support/server_link.h"

namespace {

class RoomLink : public zt::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    ts::ProtocolOptions opts;
    ts::addDemoRooms(
        opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [this](int peer) { return proto ? proto->idOf(peer) : std::string(); });
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("an", "secret1", R"({"username":"an","level":7,"couple":{"partner":"Mai"}})");
    zt::linkTo(*proto);
    scene = Scene::Lobby;
  }
  void TearDown() override {
    zt::unlink();
    proto.reset();
    DispatchTest::TearDown();
  }
  bool until(const std::function<bool()>& pred) { return zt::pumpUntil(pred); }
  void logIn() {
    loggedIn = true;
    myName = "an";
    auto job = zt::logInCall("an", "secret1");
    ASSERT_TRUE(job->done.load());
    ASSERT_EQ(job->status, 200) << job->result.dump();
    PROF = job->result["profile"];
    // The shell's greeting on a link that is up brings the player's id.
    net.send({{"t", "hello"}, {"token", net.token}, {"name", myName}, {"cid", myCid}});
    ASSERT_TRUE(until([] { return !myPid.empty(); }));
  }
  static bool hasLine(const std::string& text) {
    for (const ChatLine& l : chatRoom)
      if (l.text == text) return true;
    return false;
  }

  std::unique_ptr<ts::Protocol> proto;
};

TEST_F(RoomLink, DemoRoomEventsReachTheClient) {
  logIn();
  // A solo start: the join starts the ranked room at once, and the server
  // looks for an opposing team.
  startAfterJoin = true;
  ASSERT_TRUE(net.send({{"t", "room_join"}, {"code", "S0777"}}));
  ASSERT_TRUE(until([] { return room.is_object() && toastText == "Đã tìm thấy đội đối thủ: Đội Rồng Xanh"; }))
      << toastText;
  EXPECT_FALSE(startAfterJoin);
  EXPECT_TRUE(leaveToLobby);
  EXPECT_EQ(ladder.waitSince, nowTicks());
  EXPECT_EQ(room["room"]["code"], "S0777");
  EXPECT_EQ(scene, Scene::Lobby);  // a room that closes after its match keeps the lobby
  // The player's own arrival, by the id the login gave.
  ASSERT_EQ(room["players"].size(), 2u);
  EXPECT_EQ(room["players"][1]["id"], myPid);
  EXPECT_EQ(roomArrivalAt.count("an"), 1u);
  EXPECT_EQ(roomArrivalAt.count("Vy"), 0u);
  EXPECT_EQ(chatRoom.front().text, "Chào mừng đến phòng S0777 — Đấu hạng đôi. Chủ phòng bấm ô trống để thêm MÁY.");

  // A bot joins: an arrival in the same room.
  platform::setTestTicks(101000);
  ASSERT_TRUE(net.send({{"t", "room_add_bot"}}));
  ASSERT_TRUE(until([] { return roomArrivalAt.count("MÁY 1") == 1; }));
  EXPECT_EQ(roomArrivalAt["MÁY 1"], 101000u);
  EXPECT_EQ(roomArrivalAt["an"], 100000u);
  EXPECT_EQ(chatRoom.size(), 1u);

  // The room shows the player's emote.
  ASSERT_TRUE(net.send({{"t", "emote"}, {"code", "H009"}, {"st", 2}}));
  ASSERT_TRUE(until([] { return emoteShow.count(myPid) == 1; }));
  EXPECT_EQ(emoteShow[myPid].code, "H009");
  EXPECT_EQ(emoteShow[myPid].st, 2);

  // The grade after a ranked match.
  proto->toLobby(0x0E03, ts::write_ladder_stat(3, 1500, 40, 1, 202611));
  ASSERT_TRUE(until([] { return toastText == "Chúc mừng! Bạn đã lên Siêu cấp 3!"; })) << toastText;
  EXPECT_EQ(PROF["lad"]["g"], 3);
  EXPECT_EQ(PROF["lad"]["wp"], 1500);

  // The couple partner walks into the room.
  bnet::RoomUpdateRec rec;
  rec.rev = 90;
  rec.room.code = "S0777";
  rec.room.name = "Đấu hạng đôi";
  rec.room.mode = "TEAM";
  rec.room.cap = 4;
  rec.room.state = "WAITING";
  rec.room.lad = 2;
  for (auto [id, name] : {std::pair<std::string, std::string>{"D1", "Vy"}, {myPid, "an"}, {"B1", "MÁY 1"}, {"P77", "Mai"}}) {
    bnet::RoomPlayerRec p;
    p.id = id;
    p.name = name;
    p.cid = "C01";
    p.slot = "{}";
    rec.room.host = "Vy";
    rec.players.push_back(p);
  }
  proto->toLobby(0x0306, ts::write_room_update(rec));
  ASSERT_TRUE(until([] { return hasLine("Mai — người yêu của an — đã vào phòng."); }));
  EXPECT_EQ(roomArrivalAt.count("Mai"), 1u);
  EXPECT_EQ(room["rev"], 90);
}

}  // namespace

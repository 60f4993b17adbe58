// The waiting room against the loopback test server over TLS: a room the
// player creates makes him its host; the server keeps slots, bots, teams
// and readiness, refuses a start the room is not ready for and scripts one
// it is; a guest's F5 marks him ready in the room everyone sees.
//
// With ZX_ROOM_SHOT set to a file path, the host's room drawn with the demo
// art is saved there as a PNG, to look at (ZX_ROOM_SHOT_PLAIN=1: without
// the room's art).
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/app.h"
#include "common/common.h"
#include "community/community.h"
#include "demo/rooms/rooms.h"
#include "input/input.h"
#include "link/link.h"
#include "match/match.h"
#include "modals/modals.h"
#include "net/net.h"
#include "records/records.h"
#include "records/room_record.h"
#include "screens/room/room.h"
#include "support/room_scene_fixture.h"
#include "support/server_link.h"

namespace {

class RoomLink : public zt::RoomSceneTest {
 protected:
  void SetUp() override {
    RoomSceneTest::SetUp();
    ts::ProtocolOptions opts;
    ts::addDemoRooms(
        opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [this](int peer) { return proto ? proto->idOf(peer) : std::string(); },
        [this](std::function<void(ts::Peer&)> step) { if (proto) proto->server().post(std::move(step)); });
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("an", "secret1", R"({"username":"an","level":7})");
    zt::linkTo(*proto);
    myPid.clear();
    scene = Scene::Lobby;
  }
  void TearDown() override {
    zt::unlink();
    if (proto) proto->stop();  // the hooks read `proto`
    proto.reset();
    room = nullptr;
    chatClear(chatRoom);
    RoomSceneTest::TearDown();
  }
  bool until(const std::function<bool()>& pred) { return zt::pumpUntil(pred); }
  void logIn() {
    loggedIn = true;
    myName = "an";
    auto job = zt::logInCall("an", "secret1");
    ASSERT_TRUE(job->done.load());
    ASSERT_EQ(job->status, 200) << job->result.dump();
    net.send({{"t", "hello"}, {"token", net.token}, {"name", myName}, {"cid", myCid}});
    ASSERT_TRUE(until([] { return !myPid.empty(); }));
  }
  void f5() {
    nextFrame();
    in.keys.push_back(SDLK_F5);
    frame();
  }
  static int64_t rev() { return room.is_object() ? room.value("rev", int64_t(0)) : 0; }
  static bool chatHas(const std::string& start) {
    for (const ChatLine& l : chatRoom)
      if (l.text.starts_with(start)) return true;
    return false;
  }

  std::unique_ptr<ts::Protocol> proto;
};

TEST_F(RoomLink, TheHostFillsHisRoomAndStartsIt) {
  logIn();
  net.send({{"t", "room_create"}, {"name", "Phòng của An"}, {"mode", "FFA"}, {"cap", 4}});
  ASSERT_TRUE(until([] { return scene == Scene::Room && room.is_object(); }));
  EXPECT_EQ(room["room"]["host"], myPid);
  EXPECT_EQ(room["room"]["closed"], 0xF0);
  EXPECT_TRUE(iAmHost());

  // Alone in the room: the server refuses the start.
  f5();
  ASSERT_TRUE(until([] { return toastText == errText("NEED_2"); })) << toastText;

  // The fallback look's "+ Máy" on slot 1 adds a bot, which is ready at once.
  int64_t before = rev();
  nextFrame();
  click(137 + 30, 98 + 40);
  ASSERT_EQ(sent("room_add_bot").size(), 1u);
  ASSERT_TRUE(until([&] { return rev() > before && room["players"].size() == 2; }));
  EXPECT_TRUE(room["players"][1]["bot"].get<bool>());
  EXPECT_TRUE(room["players"][1]["ready"].get<bool>());

  // Slot 1 holds the bot: it cannot be closed; slot 3 can, and the size follows.
  sendRoomSlot(1);
  ASSERT_TRUE(until([] { return toastText == errText("SLOT_TAKEN"); })) << toastText;
  before = rev();
  sendRoomSlot(3);
  ASSERT_TRUE(until([&] { return rev() > before && room["room"]["closed"] == 0xF8; }));
  EXPECT_EQ(room["room"]["cap"], 3);
  EXPECT_EQ(closedSlotMask(0xF8, 3), 0xF8);

  // The bot changes colour on the host's word.
  before = rev();
  net.send({{"t", "room_bot_team"}, {"pid", room["players"][1]["id"]}});
  ASSERT_TRUE(until([&] { return rev() > before; }));
  EXPECT_EQ(room["players"][1]["team"], 1);

  // Now the start goes through: the demo scripts it in the room chat.
  f5();
  ASSERT_TRUE(until([] { return chatHas("Trận đấu bắt đầu!"); }));

  net.send({{"t", "room_leave"}});
  ASSERT_TRUE(until([] { return !room.is_object(); }));
  nextFrame();
  frame();
  EXPECT_EQ(scene, Scene::Lobby);
}

TEST_F(RoomLink, AGuestGetsReadyAndMayNotToggleSlots) {
  logIn();
  net.send({{"t", "room_join"}, {"code", "101"}});
  ASSERT_TRUE(until([] { return scene == Scene::Room && room.is_object(); }));
  EXPECT_FALSE(iAmHost());
  ASSERT_NE(roomMe(), nullptr);
  f5();
  ASSERT_EQ(sent("room_ready").size(), 1u);
  ASSERT_TRUE(until([] { return roomMe() && playerBool(*roomMe(), "ready", false); }));
  f5();
  ASSERT_TRUE(until([] { return roomMe() && !playerBool(*roomMe(), "ready", true); }));
  sendRoomSlot(2);
  ASSERT_TRUE(until([] { return toastText == "Chỉ chủ phòng mới làm được việc này."; })) << toastText;
  net.send({{"t", "room_leave"}});
  ASSERT_TRUE(until([] { return !room.is_object(); }));
}

TEST_F(RoomLink, TheHostsRoomWithTheDemoArt) {
  const bool plain = std::getenv("ZX_ROOM_SHOT_PLAIN") != nullptr;
  loadDemo(plain ? "V/Prepare/" : "");
  logIn();
  net.send({{"t", "room_create"}, {"name", "Phòng của An"}, {"mode", "TEAM"}, {"cap", 6}});
  ASSERT_TRUE(until([] { return scene == Scene::Room && room.is_object(); }));
  net.send({{"t", "room_add_bot"}});
  net.send({{"t", "room_add_bot"}});
  ASSERT_TRUE(until([] { return room["players"].size() == 3; }));
  // The mouse rests on the empty slot 3: the host's hints show there.
  nextFrame();
  mouse(349 + 40, 98 + 40);
  frame();
  if (!plain) {
    EXPECT_TRUE(drawn("Khoá ô", 12, {255, 255, 255, 255}, true));
    // The hint shrinks, then is cut to the slot's width.
    bool hint = false;
    for (int size = 8; size <= 10; ++size)
      for (const std::string& t : zt::cachedTexts(size, {220, 240, 255, 255}, true)) hint |= t.starts_with("Chuột phải");
    EXPECT_TRUE(hint);
  }
  EXPECT_TRUE(drawn("[Máy] MÁY 1", 11, {234, 252, 255, 255}, true));
  if (const char* shot = std::getenv("ZX_ROOM_SHOT")) {
    EXPECT_EQ(IMG_SavePNG(surface, shot), 0);
  }
}

// A player whose connection ends leaves the room: the others see the room
// without him, and his place as host passes to the next player.
TEST_F(RoomLink, ADroppedHostLeavesTheRoomToTheNextPlayer) {
  proto->addAccount("binh", "secret2", R"({"username":"binh","level":4})");
  auto other = zt::otherClient(*proto, "binh", "secret2");
  ASSERT_TRUE(other);
  ASSERT_TRUE(other->send({{"t", "room_create"}, {"name", "Phòng của Bình"}, {"mode", "FFA"}, {"cap", 4}}));
  ASSERT_TRUE(zt::otherSaw(*other, "room_joined"));
  logIn();
  net.send({{"t", "room_join"}, {"code", "201"}});  // the server's first room of its own
  ASSERT_TRUE(until([] { return scene == Scene::Room && room.is_object() && room["players"].size() == 2; }));
  EXPECT_FALSE(iAmHost());
  other.reset();
  ASSERT_TRUE(until([] { return room["players"].size() == 1; })) << room.dump();
  EXPECT_TRUE(iAmHost());
  EXPECT_EQ(scene, Scene::Room);
}

// The quick-match queue answers with its count, the match found and a seat
// in an open room.
TEST_F(RoomLink, TheQuickMatchQueueSeatsThePlayer) {
  logIn();
  net.send({{"t", "queue_join"}});
  bool found = false;
  ASSERT_TRUE(until([&] {
    found = found || toastText == "Đã tìm thấy trận!";
    return scene == Scene::Room && room.is_object();
  }));
  EXPECT_TRUE(found);
  EXPECT_EQ(queueCount, 1);
  EXPECT_EQ(room["room"]["code"], "101");
  EXPECT_NE(roomMe(), nullptr);
  // Leaving the queue closes the queue's wait box.
  openDialog(Dialog::QuickMatch);
  net.send({{"t", "queue_leave"}});
  ASSERT_TRUE(until([] { return modal == Dialog::None; }));
}

// Another player's room invites this one: the invitation reaches the lobby
// with the room's card, and taking it up seats the player in that room.
TEST_F(RoomLink, AnInvitationFromAnotherRoomLeadsIntoIt) {
  proto->addAccount("bo", "secret2", R"({"username":"bo","level":4})");
  logIn();
  std::unique_ptr<Net> other = zt::otherClient(*proto, "bo", "secret2");
  ASSERT_TRUE(other);
  other->send({{"t", "room_create"}, {"name", "Sân của Bo"}, {"mode", "FFA"}, {"cap", 4}});
  ASSERT_TRUE(zt::otherSaw(*other, "room_joined"));
  other->send({{"t", "invite"}, {"to", "an"}});
  ASSERT_TRUE(until([] { return invite.is_object(); }));
  EXPECT_EQ(invite["from"], "bo");
  EXPECT_EQ(invite["rname"], "Sân của Bo");
  EXPECT_EQ(invite["mode"], "FFA");
  EXPECT_EQ(invite["cap"], 4);
  EXPECT_EQ(invite["count"], 1);
  EXPECT_EQ(modal, Dialog::RoomInvite);
  const std::string code = invite["code"];
  in.enter = true;
  modals();
  in.enter = false;
  ASSERT_TRUE(until([] { return scene == Scene::Room && room.is_object(); }));
  EXPECT_EQ(room["room"]["code"], code);
  EXPECT_EQ(room["players"].size(), 2u);
}

TEST_F(RoomLink, TheHostRenamesLocksAndRemapsHisRoom) {
  logIn();
  net.send({{"t", "room_create"}, {"name", "Phòng của An"}, {"mode", "FFA"}, {"cap", 4}});
  ASSERT_TRUE(until([] { return scene == Scene::Room && room.is_object(); }));
  int64_t before = rev();
  net.send({{"t", "room_info"}, {"name", "Phòng kín"}, {"password", "bimat"}});
  ASSERT_TRUE(until([&] { return rev() > before; }));
  EXPECT_EQ(room["room"]["name"], "Phòng kín");
  EXPECT_EQ(room["room"]["locked"], true);

  // Without a password member the room keeps its password; an empty one lifts it.
  before = rev();
  net.send({{"t", "room_info"}, {"name", "Phòng kín 2"}});
  ASSERT_TRUE(until([&] { return rev() > before; }));
  EXPECT_EQ(room["room"]["locked"], true);
  before = rev();
  net.send({{"t", "room_info"}, {"name", "Phòng mở"}, {"password", ""}});
  ASSERT_TRUE(until([&] { return rev() > before; }));
  EXPECT_EQ(room["room"]["locked"], false);

  before = rev();
  net.send({{"t", "room_map"}, {"ofam", "Reef"}, {"omap", "Reef15"}});
  ASSERT_TRUE(until([&] { return rev() > before; }));
  EXPECT_EQ(room["room"]["omap"], "Reef15");
  before = rev();
  net.send({{"t", "room_monsel"}, {"vmap", "MonPen01"}});
  ASSERT_TRUE(until([&] { return rev() > before; }));
  EXPECT_EQ(room["room"]["vmap"], "MonPen01");
}

}  // namespace

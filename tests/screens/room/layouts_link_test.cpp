// The ladder and adventure rooms against the loopback test server over TLS:
// the host's start puts the ranked room into its opponent search, Esc asks
// "/api/ladder" to cancel it and the server's next room record ends it; the
// adventure room's host opens a closed slot.
#include <gtest/gtest.h>

#include "common/common.h"
#include "demo/rooms/rooms.h"
#include "input/input.h"
#include "link/link.h"
#include "net/net.h"
#include "records/records.h"
#include "screens/room/room.h"
#include "screens/room/room_layouts.h"
#include "support/layouts_fixture.h"
#include "support/server_link.h"

namespace {

using zt::greySheet;

class LayoutsLink : public zt::LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    ts::ProtocolOptions opts;
    ts::addDemoRoomLayouts(
        opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [this](int peer) { return proto ? proto->idOf(peer) : std::string(); });
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("an", "secret1", R"({"username":"An","level":7})");
    zt::linkTo(*proto);
    loadArt({greySheet("V/Prepare/PRE_Bt_Start", 100, 40), greySheet("V/RPG/RPG_PRE_Bt_Slot-Close", 150, 150),
             greySheet("V/RPG/RPG_PRE_Bt_Slot-Open", 150, 150), greySheet("V/RPG/RPG_PRE_Img", 20, 20)});
    auto job = zt::logInCall("an", "secret1");
    ASSERT_TRUE(job->done.load());
    ASSERT_EQ(job->status, 200) << job->result.dump();
    loggedIn = true;
  }
  void TearDown() override {
    zt::unlink();
    proto.reset();
    room = nullptr;
    LayoutTest::TearDown();
  }
  // Joins a demo room; the server seats the joiner first, as its host.
  // A number typed in the chat comes with an "R" in front.
  void joinRoom(const std::string& code) {
    net.send({{"t", "room_join"}, {"code", code}});
    const std::string want = code[0] == 'R' ? code.substr(1) : code;
    ASSERT_TRUE(zt::pumpUntil([&] { return room.is_object() && room["room"].value("code", "") == want; }));
    myPid = room["room"].value("host", "");
    ASSERT_FALSE(myPid.empty());
  }
  int roomNumber(const char* key) { return room["room"].value(key, -1); }

  std::unique_ptr<ts::Protocol> proto;
};

TEST_F(LayoutsLink, StartSearchesAndEscCancelsTheSearch) {
  joinRoom("109");
  EXPECT_EQ(roomNumber("lad"), 1);
  clickAt(520, 500);
  drawRoomLadder();
  ASSERT_TRUE(zt::pumpUntil([&] { return roomNumber("lstate") == 1; }));
  nextFrame();
  in.escape = true;
  drawRoomLadder();
  ASSERT_TRUE(zt::pumpUntil([&] { return roomNumber("lstate") == 0; }));
}

TEST_F(LayoutsLink, HostOpensTheClosedAdventureSlot) {
  joinRoom("R108");
  ASSERT_EQ(roomNumber("closed"), 8);
  clickAt(189 * 3 + 60, 150);
  drawRoomRpg();
  ASSERT_TRUE(zt::pumpUntil([&] { return roomNumber("closed") == 0; }));
  EXPECT_EQ(roomNumber("cap"), 4);
}

}  // namespace

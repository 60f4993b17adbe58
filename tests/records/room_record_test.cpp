// Reading the room record: defaults for missing members, a throw for a
// member of the wrong type, and the local player's place in the room.
#include <gtest/gtest.h>

#include "records/records.h"
#include "records/room_record.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

// Covers the accessors that read the global room JSON, such as roomInt(), roomPlayers() and
// roomMe(). They take the record from the global, so a test assigns room first, and sets myPid
// where the local player matters. A test that fills these globals puts them back at its end.
class RoomRecord : public zt::DataDirTest {};

TEST_F(RoomRecord, OutsideARoomEverythingReadsItsDefault) {
  room = nullptr;
  EXPECT_FALSE(inRoom());
  EXPECT_TRUE(roomInfo().is_object());
  EXPECT_TRUE(roomPlayers().empty());
  EXPECT_EQ(roomStr("map", "village"), "village");
  EXPECT_EQ(roomInt("cap", 4), 4);
  EXPECT_FALSE(iAmHost());
  EXPECT_EQ(roomMe(), nullptr);
}

TEST_F(RoomRecord, MembersAndPlayersAsSent) {
  myPid = "p1";
  // The cap arrives as the float 6.0 and reads as the integer 6. The local player is second in the
  // list, so roomMe() has to match by id, not by position.
  room = json::parse(R"({"t":"room_update","room":{"code":"12","host":"p1","cap":6.0,"locked":true},
    "players":[{"id":"p2","name":"Bé"},{"id":"p1","name":"Tôi","level":7}]})");
  EXPECT_TRUE(inRoom());
  EXPECT_EQ(roomStr("code", ""), "12");
  EXPECT_EQ(roomInt("cap", 4), 6);
  EXPECT_TRUE(roomBool("locked", false));
  EXPECT_EQ(roomInt("closed", 0), 0);
  ASSERT_NE(roomMe(), nullptr);
  EXPECT_EQ(playerInt(*roomMe(), "level", 1), 7);
  EXPECT_EQ(playerStr(*roomPlayer("p2"), "cid", "C00"), "C00");
  EXPECT_EQ(roomPlayer("p9"), nullptr);
  EXPECT_TRUE(iAmHost());
  room = nullptr;
  myPid.clear();
}

TEST_F(RoomRecord, WrongTypesThrow) {
  const char* bad[] = {
      R"({"room":{"cap":"4"}})",
      R"({"room":[]})",
      R"({"room":{},"players":{}})",
      R"({"room":{},"players":[3]})",
  };
  for (const char* text : bad) {
    room = json::parse(text);
    // The empty object given as players would loop zero times, so for that row the throw must come
    // from roomPlayers() itself.
    EXPECT_THROW({
      roomInt("cap", 4);
      for (const json& p : roomPlayers()) playerStr(p, "id", "");
    }, json::type_error) << text;
  }
  // 1e300 is a number, so nothing throws, but no int can hold it and the default 4 comes back.
  room = json::parse(R"({"room":{"cap":1e300}})");
  EXPECT_EQ(roomInt("cap", 4), 4);
  room = nullptr;
}

}  // namespace

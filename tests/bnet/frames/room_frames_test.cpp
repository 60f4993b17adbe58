// Room frames: the room list and room update records with their null
// rules, the optional "ailv", the one-string frames and the raw queue status.
#include <gtest/gtest.h>

#include "bnet/events.h"
#include "bnet/frames/frame_records.h"
#include "bnet/hex.h"
#include "frames/frames.h"

namespace {

// A room list holding these raw room records.
std::string roomList(const std::vector<std::string>& rooms, uint64_t count) {
  std::string b;
  bnet::put_str(b, "ch1", 16);
  bnet::put_varint(b, count);
  for (const std::string& r : rooms) bnet::put_str(b, r, 100000);
  return b;
}

// A room update with the default room and these raw player records.
std::string updateWithPlayers(const std::vector<std::string>& players) {
  std::string b;
  bnet::put_fixed(b, uint32_t{7});
  bnet::put_str(b, "", 10);
  bnet::put_varint(b, players.size());
  for (const std::string& p : players) bnet::put_str(b, p, 100000);
  return b;
}

TEST(RoomList, EmptyAndBrokenLists) {
  EXPECT_EQ(oneEvent(0x0206, ""), json::parse(R"({"t":"room_list","channel":"","rooms":[]})"));
  std::vector<std::string> many(513, "");
  EXPECT_TRUE(eventsOf(0x0206, roomList(many, 513)).empty());
  EXPECT_EQ(oneEvent(0x0206, roomList(std::vector<std::string>(512, ""), 512))["rooms"].size(), 512u);
  EXPECT_TRUE(eventsOf(0x0206, roomList({}, 1) + unhex("05 00")).empty());  // room past the end
}

TEST(RoomList, FloorAndStageNullRules) {
  struct Case {
    std::string mode;
    int64_t floor, stage, layout;
    json wantFloor, wantStage;
  };
  const Case cases[] = {
      {"BOSS", 7, 0, 0, 7, nullptr},
      {"BOSS", 0, -2, 0, 0, -2},
      {"boss", 7, 3, 0, nullptr, 3},
      {"FFA", 7, 0, 5, nullptr, nullptr},
      {"BOSS ", 7, 0, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode + " " + std::to_string(c.floor));
    bnet::RoomListRec list;
    bnet::RoomRowRec row;
    row.mode = c.mode;
    row.floor = c.floor;
    row.stage = c.stage;
    row.layout = c.layout;
    list.rooms = {row};
    json room = oneEvent(0x0206, ts::write_room_list(list))["rooms"][0];
    EXPECT_EQ(room["floor"], c.wantFloor);
    EXPECT_EQ(room["stage"], c.wantStage);
    EXPECT_EQ(room["layout"], c.layout);
  }
}

TEST(RoomList, RoomEndingAfterMapHasTheDefaults) {
  bnet::RoomRowRec row;
  row.code = "R1";
  row.name = "phòng";
  row.mode = "FFA";
  row.cap = 8;
  row.count = 3;
  row.map = "village";
  std::string full = ts::write_room_row(row);
  std::string cut = full.substr(0, full.size() - 17);  // the 17 fields after "map", one byte each here
  json room = oneEvent(0x0206, roomList({cut}, 1))["rooms"][0];
  EXPECT_EQ(room, json::parse(R"({"code":"R1","name":"phòng","mode":"FFA","cap":8,"count":3,"map":"village",
      "locked":false,"state":"","floor":null,"stage":null,"layout":0,"vmap":null,"vlabel":null,"vrand":null,
      "ofam":"","omap":"","olabel":"","sfam":null,"way":0,"lad":0,"svip":false,"mob":false,"lmask":0})"));
  // Written whole, the same room gives the same object.
  EXPECT_EQ(oneEvent(0x0206, roomList({full}, 1))["rooms"][0], room);
}

TEST(RoomList, EveryFieldOfARoom) {
  bnet::RoomListRec list;
  list.channel = "c2";
  bnet::RoomRowRec r{"R9", "n", "BOSS", 8, 2, "m", true, "PLAYING", 3, 4, -1, "vm", "vl", "vr", "of", "om",
                     "ol", "sf", 1, 2, true, true, 5};
  list.rooms = {r};
  json ev = oneEvent(0x0206, ts::write_room_list(list));
  EXPECT_EQ(ev["channel"], "c2");
  EXPECT_EQ(ev["rooms"][0], json::parse(R"({"code":"R9","name":"n","mode":"BOSS","cap":8,"count":2,"map":"m",
      "locked":true,"state":"PLAYING","floor":3,"stage":4,"layout":-1,"vmap":"vm","vlabel":"vl","vrand":"vr",
      "ofam":"of","omap":"om","olabel":"ol","sfam":"sf","way":1,"lad":2,"svip":true,"mob":true,"lmask":5})"));
}

TEST(RoomUpdate, EmptyPayloadGivesDefaults) {
  json ev = oneEvent(0x0306, "");
  EXPECT_EQ(ev, json::parse(R"({"t":"room_update","rev":0,"caps":null,"players":[],"room":{
      "code":"","name":"","mode":"","cap":0,"map":"","locked":false,"host":"","state":"","layout":0,
      "ofam":"","omap":"","olabel":"","vmap":null,"stage":null,"stageLabel":null,"sfam":null,"floor":null,
      "boss":null,"vlabel":null,"vrand":null,"lad":0,"lstate":0,"closed":0,"mob":false,"lmask":0}})"));
  EXPECT_TRUE(eventsOf(0x0306, unhex("01 00")).empty());
  json four = oneEvent(0x0306, unhex("01 02 00 00"));
  EXPECT_EQ(four["rev"], 0x0201);
  EXPECT_EQ(four["room"], ev["room"]);
}

TEST(RoomUpdate, EveryFieldOfRoomAndPlayer) {
  bnet::RoomUpdateRec u;
  u.rev = 0xFFFFFFFF;
  u.room = {"R1", "n", "CAPT", 4, "m", true, "host1", "IN_MATCH", -3, "of", "om", "ol", 9, "vm", -2,
            "sl", "sf", 5, "boss1", "vl", "vr", 1, 2, 3, true, 4};
  bnet::RoomPlayerRec p{"p1", "An", "c1", {"d1", "d2"}, 2, R"({"sbg":"x"})", 300, true, true, false,
                        "t", 3, 4, true, -7, 6};
  u.players = {p};
  u.caps = {"p1", "p2"};
  json ev = oneEvent(0x0306, ts::write_room_update(u));
  EXPECT_EQ(ev["rev"], 4294967295u);
  EXPECT_EQ(ev["room"], json::parse(R"({"code":"R1","name":"n","mode":"CAPT","cap":4,"map":"m","locked":true,
      "host":"host1","state":"IN_MATCH","layout":-3,"ofam":"of","omap":"om","olabel":"ol","vmap":"vm","stage":-2,
      "stageLabel":"sl","sfam":"sf","floor":5,"boss":"boss1","vlabel":"vl","vrand":"vr","lad":1,"lstate":2,
      "closed":3,"mob":true,"lmask":4})"));
  EXPECT_EQ(ev["caps"], json::parse(R"(["p1","p2"])"));
  EXPECT_EQ(ev["players"], json::parse(R"([{"id":"p1","name":"An","cid":"c1","deco":["d1","d2"],"team":2,
      "slot":{"sbg":"x"},"level":300,"ready":true,"host":true,"bot":false,"title":"t","ailv":3,"lgrade":4,
      "shop":true,"ccol":-7,"cgr":6}])"));
}

TEST(RoomUpdate, CapsOnlyInCaptainRooms) {
  struct Case {
    std::string mode;
    std::vector<std::string> caps;
    json want;
  };
  const Case cases[] = {
      {"CAPT", {}, json::array()},
      {"CAPT", {"a"}, json::parse(R"(["a"])")},
      {"FFA", {"a", "b"}, nullptr},
      {"capt", {"a"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    bnet::RoomUpdateRec u;
    u.room.mode = c.mode;
    u.caps = c.caps;
    EXPECT_EQ(oneEvent(0x0306, ts::write_room_update(u))["caps"], c.want);
  }
  // A captain room whose record ends before the caps list has none yet.
  bnet::RoomUpdateRec u;
  u.room.mode = "CAPT";
  std::string b = ts::write_room_update(u);
  b.pop_back();  // the caps count
  EXPECT_EQ(oneEvent(0x0306, b)["caps"], json::array());
}

TEST(RoomUpdate, BrokenRecordsGiveNoEvent) {
  bnet::RoomUpdateRec u;
  u.players.resize(9);
  EXPECT_TRUE(eventsOf(0x0306, ts::write_room_update(u)).empty());
  u.players.resize(8);
  EXPECT_EQ(oneEvent(0x0306, ts::write_room_update(u))["players"].size(), 8u);
  u.players.clear();
  u.caps.resize(9);
  EXPECT_TRUE(eventsOf(0x0306, ts::write_room_update(u)).empty());
  // A room record that claims more bytes than are left.
  EXPECT_TRUE(eventsOf(0x0306, unhex("00 00 00 00 05 01")).empty());
}

TEST(RoomUpdate, PlayerSlotText) {
  const std::pair<std::string, json> cases[] = {
      {"", json::object()},
      {"{", json::object()},
      {R"({"sbg":"x"})", {{"sbg", "x"}}},
      {"null", nullptr},
      {"[1]", json::array({1})},
  };
  for (const auto& [text, want] : cases) {
    SCOPED_TRACE(text);
    bnet::RoomPlayerRec p;
    p.slot = text;
    EXPECT_EQ(oneEvent(0x0306, updateWithPlayers({ts::write_room_player(p)}))["players"][0]["slot"], want);
  }
}

TEST(RoomUpdate, OptionalAiLevel) {
  // id, name, cid, deco, team, slot, level, ready, host, bot, title: the
  // bytes before "ailv".
  const std::string head = unhex("02 70 31 00 00 00 00 00 00 00 00 00 00 00");
  struct Case {
    const char* what;
    std::string tail;
    json ailv, lgrade;  // ailv null and lgrade null: no event
    bool ok;
  };
  const Case cases[] = {
      {"absent, next byte is lgrade", unhex("00 05"), nullptr, 5, true},
      {"present", unhex("01 03 05"), 3, 5, true},
      {"any non-zero presence byte", unhex("80 03"), 3, 0, true},
      {"announced and missing", unhex("01"), nullptr, nullptr, false},
      {"record ends before it", "", nullptr, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<json> ev = eventsOf(0x0306, updateWithPlayers({head + c.tail}));
    if (!c.ok) {
      EXPECT_TRUE(ev.empty());
      continue;
    }
    ASSERT_EQ(ev.size(), 1u);
    const json& p = ev[0]["players"][0];
    EXPECT_EQ(p["ailv"], c.ailv);
    EXPECT_EQ(p["lgrade"], c.lgrade);
  }
}

TEST(RoomUpdate, PlayerLevelCutShort) {
  const std::string beforeLevel = unhex("02 70 31 00 00 00 00 00");
  EXPECT_EQ(oneEvent(0x0306, updateWithPlayers({beforeLevel}))["players"][0]["level"], 0);
  EXPECT_TRUE(eventsOf(0x0306, updateWithPlayers({beforeLevel + unhex("2C")})).empty());
  EXPECT_EQ(oneEvent(0x0306, updateWithPlayers({beforeLevel + unhex("2C 01")}))["players"][0]["level"], 300);
}

TEST(RoomFrames, OneStringFrames) {
  struct Case {
    uint16_t opcode;
    size_t max;
    const char* type;
    const char* key;
  };
  const Case cases[] = {
      {0x0303, 8, "room_joined", "code"},
      {0x030D, 32, "kicked", "why"},
      {0x0313, 8, "match_found", "code"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(oneEvent(c.opcode, ""), json({{"t", c.type}, {c.key, ""}}));
    std::string atMax(c.max, 'x'), over;
    EXPECT_EQ(oneEvent(c.opcode, ts::write_one_string(atMax, c.max)), json({{"t", c.type}, {c.key, atMax}}));
    bnet::put_str(over, atMax + "x", 100);
    EXPECT_TRUE(eventsOf(c.opcode, over).empty());
  }
}

TEST(RoomFrames, LeftWhateverThePayload) {
  for (std::string p : {std::string(), unhex("FF"), unhex("80 80 80")}) EXPECT_EQ(oneEvent(0x0305, p), json({{"t", "left"}}));
}

TEST(RoomFrames, QueueStatusIsReadRaw) {
  const std::pair<std::string, json> cases[] = {
      {"", {{"t", "queue_status"}, {"count", 0}}},
      {"05 00", {{"t", "queue_status"}, {"count", 5}}},
      {"05 00 00", {{"t", "queue_status"}, {"count", 5}}},
      {"05 00 01", {{"t", "queue_left"}}},
      {"05 00 02 09", {{"t", "queue_left"}}},
      {"FF FF 00 01", {{"t", "queue_status"}, {"count", 65535}}},
      {"05", nullptr},
  };
  for (const auto& [bytes, want] : cases) {
    SCOPED_TRACE(bytes);
    std::vector<json> ev = eventsOf(0x0312, unhex(bytes));
    if (want.is_null()) {
      EXPECT_TRUE(ev.empty());
    } else {
      ASSERT_EQ(ev.size(), 1u);
      EXPECT_EQ(ev[0], want);
    }
  }
  EXPECT_EQ(unhex("05 00 01"), ts::write_queue(5, true));
}

// The room list and the room update with every field written out by hand
// from the layout, so that a mistake shared by the server's writers and the
// readers cannot hide.
TEST(RoomFrames, LayoutsByHand) {
  const std::string list = unhex(
      "02 63 68"           // channel "ch"
      "01 25"              // one room of 37 bytes
      "02 52 39  01 6E"    // code "R9", name "n"
      "04 42 4F 53 53"     // mode "BOSS"
      "08 02  01 6D"       // cap 8, count 2, map "m"
      "01  01 50"          // locked, state "P"
      "06 08 01"           // floor 3, stage 4, layout -1 (ZigZag)
      "01 61  01 62  00"   // vmap "a", vlabel "b", vrand ""
      "01 6F  00  01 6C"   // ofam "o", omap "", olabel "l"
      "01 73"              // sfam "s"
      "01 02  00 05 07");  // way 1, lad 2, svip off, mob (any non-zero), lmask 7
  EXPECT_EQ(oneEvent(0x0206, list), json::parse(R"({"t":"room_list","channel":"ch","rooms":[{"code":"R9","name":"n",
      "mode":"BOSS","cap":8,"count":2,"map":"m","locked":true,"state":"P","floor":3,"stage":4,"layout":-1,"vmap":"a",
      "vlabel":"b","vrand":null,"ofam":"o","omap":"","olabel":"l","sfam":"s","way":1,"lad":2,"svip":false,"mob":true,
      "lmask":7}]})"));

  const std::string update = unhex(
      "04 03 02 01"            // rev, u32
      "29"                     // the room's 41 bytes
      "02 52 31  01 6E"        // code "R1", name "n"
      "04 43 41 50 54  04"     // mode "CAPT", cap 4
      "01 6D  01  01 68"       // map "m", locked, host "h"
      "01 57  05"              // state "W", layout -3
      "01 66  00  01 6C"       // ofam "f", omap "", olabel "l"
      "09"                     // the byte no member carries
      "00  03  01 73"          // vmap "", stage -2, stageLabel "s"
      "00  0A  01 62"          // sfam "", floor 5, boss "b"
      "00  01 72"              // vlabel "", vrand "r"
      "01 02 03 01 04"         // lad, lstate, closed, mob, lmask
      "01 25"                  // one player of 37 bytes
      "02 70 31  02 41 6E"     // id "p1", name "An"
      "02 63 31"               // cid "c1"
      "02 02 64 31 01 78"      // deco ["d1", "x"]
      "02"                     // team 2
      "07 7B 22 73 22 3A 31 7D"  // slot {"s":1}
      "2C 01"                  // level 300
      "01 00 01"               // ready, not host, bot
      "01 74"                  // title "t"
      "01 03"                  // ailv present: 3
      "04 01 0D 06"            // lgrade 4, shop, ccol -7, cgr 6
      "02 02 70 31 01 71");    // caps ["p1", "q"]
  EXPECT_EQ(oneEvent(0x0306, update), json::parse(R"({"t":"room_update","rev":16909060,"room":{"code":"R1","name":"n",
      "mode":"CAPT","cap":4,"map":"m","locked":true,"host":"h","state":"W","layout":-3,"ofam":"f","omap":"",
      "olabel":"l","vmap":null,"stage":-2,"stageLabel":"s","sfam":null,"floor":5,"boss":"b","vlabel":null,"vrand":"r",
      "lad":1,"lstate":2,"closed":3,"mob":true,"lmask":4},
      "players":[{"id":"p1","name":"An","cid":"c1","deco":["d1","x"],"team":2,"slot":{"s":1},"level":300,"ready":true,
      "host":false,"bot":true,"title":"t","ailv":3,"lgrade":4,"shop":true,"ccol":-7,"cgr":6}],"caps":["p1","q"]})"));

  // The one-string frames: 0x030D's reason.
  EXPECT_EQ(oneEvent(0x030D, unhex("04 6B 69 63 6B")), json::parse(R"({"t":"kicked","why":"kick"})"));
}

}  // namespace

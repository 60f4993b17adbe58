// Client messages become the protocol's frames byte for byte, on the right
// link, with the defaults of absent or mistyped fields.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "bnet/codec/codec.h"
#include "bnet/hex.h"
#include "bnet/dispatch/dispatch.h"

namespace {

struct Encoded {
  int link;
  bool known;
  std::string frame;
};

Encoded encode(const json& m) {
  Encoded e;
  e.known = true;  // must be reset by the call
  e.link = bnet::to_frame(m, e.frame, e.known);
  return e;
}

TEST(ClientMessages, RoomCreateAloneIsTheDefaultRoom) {
  Encoded e = encode({{"t", "room_create"}});
  EXPECT_EQ(e.link, 0);
  EXPECT_EQ(hexOf(e.frame),
            "1B 00 00 00 01 03 00 "
            "00 03 46 46 41 04 07 76 69 6C 6C 61 67 65 00 01 00 00 01 00 00 00 00 00");
}

TEST(ClientMessages, PayloadsByTheTable) {
  // Room creation up to the way byte, and after the stage.
  const std::string head = "00 03 46 46 41 04 07 76 69 6C 6C 61 67 65 00 01 00 00 ";
  const std::string tail = " 00 00 00";
  const std::string big = "FE FF FF FF FF FF FF FF FF 01";    // INT64_MAX as ZigZag
  const std::string small = "FF FF FF FF FF FF FF FF FF 01";  // INT64_MIN as ZigZag
  struct Case {
    const char* what;
    json msg;
    int link;
    uint16_t opcode;
    std::string payload;
  };
  const Case cases[] = {
      {"manner room without way", {{"t", "room_create"}, {"manner", true}}, 0, 0x0301, head + "00 00 00" + tail},
      {"explicit way", {{"t", "room_create"}, {"manner", true}, {"way", 2}}, 0, 0x0301, head + "02 00 00" + tail},
      {"way as text", {{"t", "room_create"}, {"way", "x"}}, 0, 0x0301, head + "01 00 00" + tail},
      {"cap keeps its low byte", {{"t", "room_mode"}, {"mode", "CTF"}, {"cap", 260}}, 0, 0x0309, "03 43 54 46 04"},
      {"stage true", {{"t", "room_monsel"}, {"stage", true}}, 0, 0x23F9, "00 9E 9C 01"},
      {"stage text", {{"t", "room_monsel"}, {"stage", "3"}}, 0, 0x23F9, "00 9E 9C 01"},
      {"stage null", {{"t", "room_monsel"}, {"stage", nullptr}}, 0, 0x23F9, "00 00"},
      {"stage absent", {{"t", "room_monsel"}}, 0, 0x23F9, "00 00"},
      {"stage 3.9", {{"t", "room_monsel"}, {"stage", 3.9}}, 0, 0x23F9, "00 06"},
      {"pos", {{"t", "pos"}, {"x", 1.25}, {"y", 2}, {"dx", -1}, {"dy", 0}, {"f", 3}}, 1, 0x2011,
       "1A 28 FF 00 00 06 00 00 00"},
      {"hit", {{"t", "hit"}, {"x", 1.25}, {"y", 2}, {"dx", -1}, {"dy", 0}, {"f", 3}}, 1, 0x2011,
       "1A 28 FF 00 00 06 00 01 00"},
      {"tenths round halves away from zero", {{"t", "pos"}, {"x", -0.25}}, 1, 0x2011, "05 00 00 00 00 00 00 00 00"},
      {"pos with q and sts", {{"t", "pos"}, {"q", 7}, {"sts", 0.5}}, 1, 0x2011,
       "00 00 00 00 01 0E 00 01 F4 01 00 00 00 00 00 00 00 00"},
      {"sts as text is absent", {{"t", "pos"}, {"sts", "1"}}, 1, 0x2011, "00 00 00 00 00 00 00 00 00"},
      {"huge x saturates", {{"t", "pos"}, {"x", 1e300}}, 1, 0x2011, big + " 00 00 00 00 00 00 00 00"},
      {"minus infinity saturates", {{"t", "pos"}, {"x", -std::numeric_limits<double>::infinity()}}, 1, 0x2011,
       small + " 00 00 00 00 00 00 00 00"},
      {"NaN is zero", {{"t", "pos"}, {"x", std::nan("")}}, 1, 0x2011, "00 00 00 00 00 00 00 00 00"},
      {"bomb without q", {{"t", "bomb"}, {"x", 3}, {"y", 4}}, 1, 0x2012, "00 00 00 00"},
      {"bomb with q", {{"t", "bomb"}, {"q", 7}, {"x", 3.5}, {"y", 4}, {"f", 2}}, 1, 0x2012, "01 0E 46 50 04"},
      {"q as text is absent", {{"t", "bomb"}, {"q", "7"}, {"x", 3}}, 1, 0x2012, "00 00 00 00"},
      {"q 7.9 is 7", {{"t", "bomb"}, {"q", 7.9}, {"x", 3.5}, {"y", 4}, {"f", 2}}, 1, 0x2012, "01 0E 46 50 04"},
      {"use facing Up", {{"t", "use"}, {"cid", "ab"}, {"f", "Up"}}, 1, 0x2013, "02 61 62 01"},
      {"use facing up", {{"t", "use"}, {"cid", "ab"}, {"f", "up"}}, 1, 0x2013, "02 61 62 FF"},
      {"input", {{"t", "input"}, {"dx", -1}, {"dy", 1}}, 1, 0x2010, "FF 01"},
      {"mash", {{"t", "mash"}}, 1, 0x2014, ""},
      {"skill", {{"t", "skill"}}, 1, 0x2021, "01"},
      {"room_info with empty password", {{"t", "room_info"}, {"password", ""}}, 0, 0x0308, "00 01 00 00 00"},
      {"room_info without password", {{"t", "room_info"}}, 0, 0x0308, "00 00 00 00 00"},
      {"room_shop on 2", {{"t", "room_shop"}, {"on", 2}}, 0, 0x0318, "01"},
      {"room_ready", {{"t", "room_ready"}}, 0, 0x0307, "01"},
      {"room_ready false", {{"t", "room_ready"}, {"ready", false}}, 0, 0x0307, "00"},
      {"maps", {{"t", "maps"}}, 0, 0x0314, "04 6D 61 70 73"},
      {"omaps", {{"t", "omaps"}}, 0, 0x0314, "05 6F 6D 61 70 73"},
      {"emote", {{"t", "emote"}, {"code", "hello"}, {"st", 2}}, 0, 0x2020, "00 00 05 68 65 6C 6C 6F 02 00"},
      {"room_map", {{"t", "room_map"}, {"map", "m"}}, 0, 0x030B, "01 6D 01 00 00 00"},
      {"room_kick", {{"t", "room_kick"}, {"pid", "P123"}}, 0, 0x030C, "04 50 31 32 33"},
      {"channel_join id not text", {{"t", "channel_join"}, {"id", 5}}, 0, 0x0203, "00"},
      {"channel_list", {{"t", "channel_list"}}, 0, 0x0201, ""},
      {"queue_leave", {{"t", "queue_leave"}}, 0, 0x0311, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Encoded e = encode(c.msg);
    EXPECT_EQ(e.link, c.link);
    EXPECT_FALSE(e.known);
    EXPECT_EQ(hexOf(e.frame), hexOf(bnet::make_frame(c.opcode, unhex(c.payload))));
  }
}

TEST(ClientMessages, ChatTextIsCutTo400Bytes) {
  Encoded e = encode({{"t", "chat"}, {"text", std::string(500, 'a')}});
  ASSERT_EQ(e.link, 0);
  EXPECT_EQ(e.frame, bnet::make_frame(0x0209, unhex("05 6C 6F 62 62 79 90 03") + std::string(400, 'a')));
}

TEST(ClientMessages, UnsentTypesAreReportedOthersDropped) {
  // Known types that no translator encodes yet.
  for (const char* t : {"sq_enter", "fish_cast"}) {
    SCOPED_TRACE(t);
    std::string frame = "untouched";
    bool known = false;
    EXPECT_EQ(bnet::to_frame({{"t", t}}, frame, known), -1);
    EXPECT_TRUE(known);
    EXPECT_EQ(frame, "untouched");
  }
  const json others[] = {{{"t", "no_such_type"}}, {{"x", 1}}, json::array({"t", "chat"}), json("chat"), json()};
  for (const json& m : others) {
    SCOPED_TRACE(m.dump());
    Encoded e = encode(m);
    EXPECT_EQ(e.link, -1);
    EXPECT_FALSE(e.known);
    EXPECT_TRUE(e.frame.empty());
  }
}

TEST(ClientMessages, FieldReadersTakeOnlyTheirKinds) {
  const double inf = std::numeric_limits<double>::infinity();
  struct IntCase {
    json v;
    int64_t want;
  };
  const IntCase ints[] = {
      {7, 7},     {-7, -7},   {7.9, 7},   {-7.9, -7}, {true, 1}, {false, 0}, {"5", 99},
      {nullptr, 99}, {json::array({1}), 99}, {1e300, INT64_MAX}, {-inf, INT64_MIN}, {std::nan(""), 0},
      {json(uint64_t(0xFFFFFFFFFFFFFFFFull)), -1},  // low bits kept for byte fields
  };
  for (const IntCase& c : ints) {
    SCOPED_TRACE(c.v.dump());
    EXPECT_EQ(bnet::int_or({{"k", c.v}}, "k", 99), c.want);
  }
  EXPECT_EQ(bnet::int_or(json::array({1}), "k", 3), 3);

  EXPECT_TRUE(bnet::bool_or({{"k", 2}}, "k", false));
  EXPECT_FALSE(bnet::bool_or({{"k", 0.0}}, "k", true));
  EXPECT_TRUE(bnet::bool_or({{"k", "no"}}, "k", true));
  EXPECT_TRUE(bnet::has_key({{"k", nullptr}}, "k"));
  EXPECT_FALSE(bnet::has_key(json::array({"k"}), "k"));
  EXPECT_EQ(bnet::string_or({{"k", 5}}, "k", "d"), "d");
  EXPECT_EQ(bnet::num_or_zero({{"k", "2"}}, "k"), 0.0);
  EXPECT_EQ(bnet::dir_code("Down"), 3);
  EXPECT_EQ(bnet::dir_code("Left "), 255);
}

}  // namespace

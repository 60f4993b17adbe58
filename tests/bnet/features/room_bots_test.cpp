// Room bot messages as frames of the room family.
#include <gtest/gtest.h>

#include "bnet/hex.h"
#include "bnet/codec/translators.h"
#include "bnet/features/features.h"

namespace {

std::string botFrame(const std::string& type, const json& message) {
  std::string out;
  if (!bnet::ws_bot(type, message, out)) return "none";
  return hexOf(out);
}

TEST(RoomBots, EachMessageHasItsFrame) {
  struct Case {
    std::string type;
    json message;
    std::string frame;
  };
  const Case cases[] = {
      {"room_add_bot", {{"t", "room_add_bot"}}, "03 00 00 00 30 03 00"},
      {"room_bot_team", {{"pid", "b1"}}, "06 00 00 00 31 03 00 02 62 31"},
      // A numeric id goes out as its digits.
      {"room_bot_team", {{"pid", 7}}, "05 00 00 00 31 03 00 01 37"},
      {"room_bot_team", json::object(), "04 00 00 00 31 03 00 00"},
      {"room_ainpc", {{"pid", "b1"}, {"npc", "N3"}}, "09 00 00 00 33 03 00 02 62 31 02 4E 33"},
      {"room_ainpc", {{"pid", "b1"}, {"npc", "npc-key-long"}}, "0F 00 00 00 33 03 00 02 62 31 08 6E 70 63 2D 6B 65 79 2D"},
      {"room_ailv", {{"pid", "b1"}, {"lv", 4}}, "07 00 00 00 32 03 00 02 62 31 08"},
      // Types are matched whole and by case.
      {"room_add_bot2", json::object(), "none"},
      {"room_add", json::object(), "none"},
      {"room_ai", json::object(), "none"},
      {"Room_add_bot", json::object(), "none"},
      {"", json::object(), "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(botFrame(c.type, c.message), c.frame) << c.type << " " << c.message.dump();
}

TEST(RoomBots, LevelRules) {
  struct Case {
    bool given;
    json lv;
    std::string zigzag;
  };
  const Case cases[] = {
      {false, nullptr, "04"},  // absent: the middle level
      {true, "5", "0A"},      {true, 3.8, "06"},     {true, -1, "01"},
      {true, true, "04"},     {true, nullptr, "04"}, {true, json::array({5}), "04"},
      {true, " -7x", "0D"},   {true, "abc", "00"},   {true, -2.9, "03"},
      {true, json(uint64_t(300)), "D8 04"},
  };
  for (const Case& c : cases) {
    json message = {{"pid", "b"}};
    if (c.given) message["lv"] = c.lv;
    std::string out;
    ASSERT_TRUE(bnet::ws_bot("room_ailv", message, out));
    EXPECT_EQ(hexOf(out.substr(9)), c.zigzag) << message.dump();
  }
}

TEST(RoomBots, PidIsCutToSixteenBytes) {
  std::string out;
  ASSERT_TRUE(bnet::ws_bot("room_bot_team", {{"pid", "abcdefghijklmnopqrst"}}, out));
  EXPECT_EQ(out.substr(7), "\x10" "abcdefghijklmnop");
}

}  // namespace

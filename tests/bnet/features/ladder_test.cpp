// The ladder pushes: waiting in the ranked queue and the standing after a
// ranked match, whole, ended early and cut short.
#include <gtest/gtest.h>

#include "bnet/codec/translators.h"
#include "bnet/events.h"
#include "bnet/features/features.h"
#include "bnet/hex.h"
#include "frames/frames.h"

namespace {

using namespace std::string_literals;

json waitEvent(uint64_t st, uint64_t secs, const std::string& msg, const std::string& vs) {
  return {{"t", "ladder_wait"}, {"st", st}, {"secs", secs}, {"msg", msg}, {"vs", vs}};
}

json statEvent(uint64_t grade, int64_t wp, int64_t delta, int64_t gud, uint64_t season) {
  return {{"t", "ladder_stat"}, {"grade", grade}, {"wp", wp}, {"delta", delta}, {"gud", gud}, {"season", season}};
}

TEST(LadderPushes, RecordsWholeEndedEarlyAndCutShort) {
  const std::string wait = ts::write_ladder_wait(2, 300, "Đang tìm đối thủ", "Lan");
  const std::string stat = ts::write_ladder_stat(5, -120, 15, -1, 7);
  struct Case {
    uint16_t opcode;
    std::string payload;
    json event;  // null: no event
  };
  const Case cases[] = {
      {0x0E01, wait, waitEvent(2, 300, "Đang tìm đối thủ", "Lan")},
      {0x0E01, "", waitEvent(0, 0, "", "")},
      {0x0E01, "\x02", waitEvent(2, 0, "", "")},
      {0x0E01, "\x02\x2C", nullptr},  // secs has one byte of two
      {0x0E01, wait.substr(0, 3), waitEvent(2, 300, "", "")},
      {0x0E01, wait + "extra", waitEvent(2, 300, "Đang tìm đối thủ", "Lan")},
      {0x0E01, ts::write_ladder_wait(1, 0xFFFF, "", "").substr(0, 4), waitEvent(1, 0xFFFF, "", "")},
      {0x0E03, stat, statEvent(5, -120, 15, -1, 7)},
      {0x0E03, stat.substr(0, stat.size() - 4), statEvent(5, -120, 15, -1, 0)},  // ends after gud
      {0x0E03, stat.substr(0, stat.size() - 1), nullptr},  // season has three bytes
      {0x0E03, "\x05\x80", nullptr},  // a varint running past the end
      {0x0E03, "", statEvent(0, 0, 0, 0, 0)},
      {0x0E03, ts::write_ladder_stat(255, 0, 0, 0, 0xFFFFFFFF), statEvent(255, 0, 0, 0, 0xFFFFFFFF)},
  };
  for (const Case& c : cases) {
    std::vector<json> events;
    EXPECT_TRUE(bnet::from_ladder(c.opcode, c.payload, events));
    if (c.event.is_null()) {
      EXPECT_TRUE(events.empty()) << hexOf(c.payload);
    } else {
      ASSERT_EQ(events.size(), 1u) << hexOf(c.payload);
      EXPECT_EQ(events[0], c.event) << hexOf(c.payload);
    }
  }
}

TEST(LadderPushes, StringCaps) {
  // msg may take 256 bytes and vs 64; one more in either drops the push.
  std::string head = "\x01\x0A\x00"s;
  std::string msg256, msg257, vs64, vs65;
  bnet::put_str(msg256, std::string(256, 'm'), 256);
  msg257 = "\x81\x02" + std::string(257, 'm');
  bnet::put_str(vs64, std::string(64, 'v'), 64);
  vs65 = "\x41" + std::string(65, 'v');
  EXPECT_EQ(oneEvent(0x0E01, head + msg256 + vs64), waitEvent(1, 10, std::string(256, 'm'), std::string(64, 'v')));
  EXPECT_TRUE(eventsOf(0x0E01, head + msg257 + vs64).empty());
  EXPECT_TRUE(eventsOf(0x0E01, head + msg256 + vs65).empty());
  EXPECT_TRUE(eventsOf(0x0E01, head + "\x05" "ab").empty());  // msg runs past the end
}

TEST(LadderPushes, NumbersKeepTheirSigns) {
  json e = oneEvent(0x0E03, ts::write_ladder_stat(3, -5, 5, 0, 2));
  EXPECT_TRUE(e["grade"].is_number_unsigned());
  EXPECT_TRUE(e["season"].is_number_unsigned());
  EXPECT_TRUE(e["wp"].is_number_integer() && !e["wp"].is_number_unsigned());
  EXPECT_EQ(e["wp"].get<int64_t>(), -5);
  json w = oneEvent(0x0E01, ts::write_ladder_wait(1, 2, "", ""));
  EXPECT_TRUE(w["st"].is_number_unsigned() && w["secs"].is_number_unsigned());
}

TEST(LadderPushes, OtherOpcodesAreNotTheLadders) {
  std::vector<json> events;
  for (uint16_t op : {0x0E00, 0x0E02, 0x0E04, 0x0F01}) EXPECT_FALSE(bnet::from_ladder(op, "", events)) << op;
  EXPECT_TRUE(events.empty());
}

// Both pushes with every byte written out from the layout, so that a width
// mistake shared by the server's writers and the translator cannot hide.
TEST(LadderPushes, LayoutsByHand) {
  EXPECT_EQ(oneEvent(0x0E01, unhex("02  2C 01  02 68 69  02 42 6F")),  // st, secs 300 (u16), msg, vs
            json::parse(R"({"t":"ladder_wait","st":2,"secs":300,"msg":"hi","vs":"Bo"})"));
  EXPECT_EQ(oneEvent(0x0E03, unhex("03  0A 03 02  04 03 02 01")),  // grade, wp 5, delta -2, gud 1, season (u32)
            json::parse(R"({"t":"ladder_stat","grade":3,"wp":5,"delta":-2,"gud":1,"season":16909060})"));
}

}  // namespace

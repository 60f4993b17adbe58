// The event mini-games: the one call with its game and operation, and the
// service's pushes.
#include <gtest/gtest.h>

#include "bnet/dispatch/dispatch.h"
#include "bnet/events.h"
#include "bnet/requests.h"
#include "frames/frames.h"

namespace {

// game, op, idx, n, flag and itemId after the header and the request id.
std::string gachaFields(const json& body) {
  std::string frame = restFrame("POST", "/api/gacha", body);
  return frame.size() < 11 ? "none" : hexOf(frame.substr(11));
}

TEST(GachaCalls, ExactPathAnyMethod) {
  const json body = {{"game", "lotto"}, {"op", "draw"}, {"idx", 1}, {"n", 10}, {"flag", 1}, {"itemId", "t1"}};
  const char* want = "18 00 00 00 01 0F 00 01 00 00 00 05 6C 6F 74 74 6F 04 64 72 61 77 01 0A 01 02 74 31";
  EXPECT_EQ(restHex("POST", "/api/gacha", body), want);
  EXPECT_EQ(restHex("GET", "/api/gacha", body), want);
  for (const char* path : {"/api/gacha?game=lotto", "/api/gacha/", "/api/gach"})
    EXPECT_EQ(restHex("POST", path, body), "none") << path;
}

TEST(GachaCalls, Fields) {
  const std::string open = "04 6F 70 65 6E";
  struct Case {
    json body;
    std::string want;
  } cases[] = {
      // No usable op opens the game.
      {json::object(), "00 " + open + " 00 00 00 00"},
      {{{"op", 5}}, "00 " + open + " 00 00 00 00"},
      {{{"op", ""}}, "00 " + open + " 00 00 00 00"},
      {nullptr, "00 " + open + " 00 00 00 00"},
      // Narrow fields: integers only, low byte kept.
      {{{"idx", 2.0}}, "00 " + open + " 00 00 00 00"},
      {{{"idx", 258}}, "00 " + open + " 02 00 00 00"},
      {{{"idx", -1}}, "00 " + open + " FF 00 00 00"},
      {{{"n", "3"}, {"flag", true}}, "00 " + open + " 00 00 00 00"},
      {{{"n", json(uint64_t(513))}, {"flag", 7}}, "00 " + open + " 00 01 07 00"},
      // Strings are cut byte-wise at 8, 12 and 32.
      {{{"game", "elevenbytes"}}, "08 65 6C 65 76 65 6E 62 79 " + open + " 00 00 00 00"},
      {{{"op", "abcdefghijklmn"}}, "00 0C 61 62 63 64 65 66 67 68 69 6A 6B 6C 00 00 00 00"},
      {{{"itemId", 12}}, "00 " + open + " 00 00 00 00"},
  };
  for (const Case& c : cases) EXPECT_EQ(gachaFields(c.body), c.want) << c.body.dump();
  std::string frame = restFrame("POST", "/api/gacha", {{"itemId", std::string(40, 'i')}});
  EXPECT_EQ(frame.substr(frame.size() - 33), "\x20" + std::string(32, 'i'));
}

TEST(GachaPush, ObjectsPassAsSent) {
  const json typed = {{"t", "gacha_result"}, {"game", "lotto"}, {"won", {1, 2}}};
  EXPECT_EQ(oneEvent(0x0F02, ts::write_gacha_push(typed.dump())), typed);
  // The service's own type or none: nothing is added.
  EXPECT_EQ(oneEvent(0x0F02, ts::write_gacha_push(R"({"left":3})")), json({{"left", 3}}));

  std::string at4000 = R"({"p":")" + std::string(4000 - 8, 'x') + R"("})";
  ASSERT_EQ(at4000.size(), 4000u);
  EXPECT_EQ(eventsOf(0x0F02, ts::write_gacha_push(at4000)).size(), 1u);
  std::string over = at4000 + " ";
  std::string tooLong;
  bnet::put_str(tooLong, over, over.size());
  expectNoEvent(0x0F02, {tooLong, ts::write_gacha_push("[{}]"), ts::write_gacha_push("nope"), "", unhex("03 7B 7D")});
  std::vector<json> events;
  EXPECT_FALSE(bnet::from_any(0x0F01, ts::write_gacha_push("{}"), events));
}

}  // namespace

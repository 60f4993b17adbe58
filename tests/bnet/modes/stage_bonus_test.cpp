// The stage block and its result frame, and the bonus-key frames both ways:
// JSON from hand-written bytes and the request frame byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "bnet/modes/modes.h"
#include "bnet/events.h"
#include "bnet/hex.h"
#include "bnet/dispatch/dispatch.h"

namespace {

constexpr uint16_t kStage = 0x23F0;

// `out` starts as a string, so a translator that claims the block without writing a result shows
// up in the comparison. A refused block still counts as claimed and comes back as null.
json stageView(const std::string& bytes) {
  json out = "untouched";
  EXPECT_TRUE(bnet::view_stage(kStage, bytes, out));
  return out;
}

TEST(StageView, EmptyBlockHasAllSixteenMembers) {
  json v = stageView("");
  EXPECT_EQ(v, json::parse(R"({"kind":"","name":"","floor":0,"x":0,"y":0,"hp":0,"max":0,"st":"","f":"Left",
      "inv":false,"angry":false,"mobs":[],"stage":0,"label":"","left":0,"time":0})"));
  // json compares 0 and 0.0 as equal, so the whole-object comparison cannot tell an integer from a
  // float; the type needs its own check.
  EXPECT_TRUE(v["x"].is_number_integer());
  EXPECT_EQ(bnet::mode_view(kStage, ""), v);
}

TEST(StageView, BossPositionByWhetherItHasAKind) {
  struct Case {
    const char* what;
    std::string bytes;
    json x;
  };
  // Numbers are zigzag varints in tenths. A6 13 is 38 + 19 * 128 = 2470, which decodes to 1235:
  // 123.5 with a kind, 123 without. 1D is 29, which decodes to -15 and gives -1, so the cut goes
  // toward zero and not down to -2.
  const Case cases[] = {
      {"kind BM04, x 1235", unhex("04 42 4D 30 34 00 00 A6 13"), 123.5},
      {"no kind, x 1235", unhex("00 00 00 A6 13"), 123},
      {"no kind, x -15", unhex("00 00 00 1D"), -1},
  };
  for (const Case& c : cases) {
    json v = stageView(c.bytes);
    EXPECT_EQ(v["x"], c.x) << c.what;
    // 123 and 123.0 compare equal, so the number type is compared separately.
    EXPECT_EQ(v["x"].is_number_float(), c.x.is_number_float()) << c.what;
  }
}

TEST(StageView, FacingsAndMonsters) {
  // facing 7, then inv, angry and one monster "m" at (1.5, -0.5) facing up, down.
  json v = stageView(zeros(8) + unhex("07 01 00 01 06 01 6D 1E 09 01 01"));
  // The eight zeros stand for the members before "f", from "kind" to "st".
  EXPECT_EQ(v["f"], "Down");
  EXPECT_EQ(v["inv"], true);
  // After the count 01 comes the record length 06, then 01 6D for "m". 1E is 30, decoding to 15
  // and so 1.5; 09 decodes to -5 and so -0.5. The last two bytes are the facing and "d".
  EXPECT_EQ(v["mobs"], json::parse(R"([{"k":"m","x":1.5,"y":-0.5,"f":"Up","d":true}])"));
  // 0x41 announces 65 monsters and 65 empty records follow, so it is the count that is refused,
  // not a shortage of bytes.
  EXPECT_TRUE(stageView(zeros(11) + unhex("41") + zeros(65)).is_null());
  // All nine announced bytes of the kind are present; its length alone makes the block null.
  EXPECT_TRUE(stageView(unhex("09") + "BM04BM04B").is_null());
}

TEST(StageResult, EventsFromTheResultFrame) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* want;
  };
  // Plain fields missing at the end read as empty or 0, and an empty map is left out. In the
  // second case 0A is stage 5, 02 6D 31 is "m1", 01 4C is "L" and 06 is reward 3. In the last,
  // each optional value follows a 01, and a 00 skips one.
  const Case cases[] = {
      {"stage flag", unhex("01 0A"), R"({"t":"stage_result","stage":true,"label":"","reward":0})"},
      {"stage number and map", unhex("00 0A 02 6D 31 01 4C 06"),
       R"({"t":"stage_result","stage":5,"map":"m1","label":"L","reward":3})"},
      {"every optional", unhex("00 02 00 00 00 01 00 01 04 00 01 06 01 07"),
       R"({"t":"stage_result","stage":1,"label":"","reward":0,"first":false,"best":2,"coins":3,"lost":true})"},
  };
  for (const Case& c : cases) EXPECT_EQ(oneEvent(0x23F8, c.bytes), json::parse(c.want)) << c.what;
  EXPECT_TRUE(eventsOf(0x23F8, unhex("00 00 00 00 00 01")).empty());  // "first" announced, then the end
  std::vector<json> events;
  // The broken frame is still claimed although it yields no event, so "taken" and "gave an event"
  // are separate answers.
  EXPECT_TRUE(bnet::from_stage(0x23F8, unhex("00 00 00 00 00 01"), events));
  // The two opcodes do not overlap: the block belongs to the view and the result frame to the
  // events.
  EXPECT_FALSE(bnet::from_stage(kStage, "", events));
  json out = "untouched";
  EXPECT_FALSE(bnet::view_stage(0x23F8, "", out));
  EXPECT_EQ(out, "untouched");
}

TEST(BonusKeyFrames, KeyCountAndOffer) {
  struct Case {
    const char* what;
    uint16_t op;
    std::string bytes;
    const char* want;  // null: no event
  };
  std::string key64(64, 'k'), key65(65, 'k');
  std::string offer64 = "\x02\x40" + key64;
  // 06 is 3 keys, and 01 00 is a message that is present but empty, so "msg" is kept as "". The
  // length 81 02 is 1 + 2 * 128 = 257.
  const Case cases[] = {
      {"empty key count", 0x21F0, "", R"({"t":"bonus_key","n":0})"},
      {"key count with an empty message", 0x21F0, unhex("06 01 00"), R"({"t":"bonus_key","n":3,"msg":""})"},
      {"message announced, then the end", 0x21F0, unhex("00 01"), nullptr},
      {"message of 257 bytes", 0x21F0, unhex("00 01 81 02") + std::string(257, 'x'), nullptr},
      {"offer", 0x21F1, unhex("04 02 62 31"), R"({"t":"bonus_offer","keys":2,"vmap":"b1"})"},
      {"offer of a 65-byte key", 0x21F1, "\x02\x41" + key65, nullptr},
  };
  for (const Case& c : cases) {
    std::vector<json> events = eventsOf(c.op, c.bytes);
    if (!c.want) {
      EXPECT_TRUE(events.empty()) << c.what;
      // A null `want` must not reach json::parse, and there is no events[0] to read.
      continue;
    }
    ASSERT_EQ(events.size(), 1u) << c.what;
    EXPECT_EQ(events[0], json::parse(c.want)) << c.what;
  }
  // 0x40 is 64, the longest key tested that passes whole; the 65-byte one above gives no event.
  EXPECT_EQ(oneEvent(0x21F1, offer64)["vmap"], key64);
}

TEST(BonusKeyFrames, TheClientsOwnFrameIsNotTaken) {
  std::vector<json> events;
  // 0x21F2 is the opcode ws_bonuskey writes, so it must not be read back as a server event.
  EXPECT_FALSE(bnet::from_bonuskey(0x21F2, unhex("00"), events));
  EXPECT_TRUE(events.empty());
  json out = "untouched";
  EXPECT_FALSE(bnet::view_bonuskey(0x21F0, "", out));
  EXPECT_FALSE(bnet::pmx_bonuskey(0x21F0, "x", out));
  EXPECT_EQ(out, "untouched");
}

TEST(BonusEnter, FrameBytes) {
  struct Case {
    const char* what;
    json message;
    std::string want;
  };
  std::string long70(70, 'v');
  // The first four bytes are a little-endian length that counts the opcode and what follows: F2 21
  // 00 02 62 31 is 6. With the key cut to 64 bytes it is 2 + 1 + 1 + 64 = 68, or 0x44. A key that
  // is a number or missing is sent as empty, not refused.
  const Case cases[] = {
      {"a map key", {{"t", "bonus_enter"}, {"vmap", "b1"}}, unhex("06 00 00 00 F2 21 00 02 62 31")},
      {"a number", {{"t", "bonus_enter"}, {"vmap", 7}}, unhex("04 00 00 00 F2 21 00 00")},
      {"no key", {{"t", "bonus_enter"}}, unhex("04 00 00 00 F2 21 00 00")},
      {"70 bytes, cut to 64", {{"t", "bonus_enter"}, {"vmap", long70}},
       unhex("44 00 00 00 F2 21 00 40") + std::string(64, 'v')},
  };
  for (const Case& c : cases) {
    std::string out = "untouched";
    EXPECT_TRUE(bnet::ws_bonuskey("bonus_enter", c.message, out)) << c.what;
    EXPECT_EQ(hexOf(out), hexOf(c.want)) << c.what;
  }
  std::string out = "untouched";
  // The name must match in full; a shorter or longer one is declined and `out` stays as it was.
  EXPECT_FALSE(bnet::ws_bonuskey("bonus_ente", {{"vmap", "b1"}}, out));
  EXPECT_FALSE(bnet::ws_bonuskey("bonus_enter2", {{"vmap", "b1"}}, out));
  EXPECT_EQ(out, "untouched");
  // The message goes out on the lobby link.
  bool known = false;
  std::string frame;
  // to_frame has to find the translator from "t" alone and give the same bytes as the direct call
  // in the first case.
  EXPECT_EQ(bnet::to_frame({{"t", "bonus_enter"}, {"vmap", "b1"}}, frame, known), bnet::kLobbyLink);
  EXPECT_EQ(hexOf(frame), "06 00 00 00 F2 21 00 02 62 31");
}

}  // namespace

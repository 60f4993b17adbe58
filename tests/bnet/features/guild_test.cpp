// Guild messages as frames, guild pushes as events, and one message and one
// push through the real lobby link.
#include <gtest/gtest.h>

#include "bnet/codec/codec.h"
#include "bnet/codec/translators.h"
#include "bnet/events.h"
#include "bnet/features/features.h"
#include "bnet/hex.h"
#include "frames/frames.h"
#include "net/bnet_fixture.h"

namespace {

// The frame of one message, as hex; "none" when the guild does not take it.
std::string guildFrame(const json& message) {
  std::string out;
  // json::value throws on anything but an object, so this helper serves object messages only; the
  // array case below has to call ws_guild directly and pass the type itself.
  if (!bnet::ws_guild(message.value("t", ""), message, out)) return "none";
  return hexOf(out);
}

// A length byte of 16, then four zero 32-bit integers: the mark field as it travels when no mark
// is given.
const std::string kNoMark = "10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";

TEST(GuildMessages, EachOpHasItsFrame) {
  struct Case {
    json message;
    std::string frame;
  };
  // A frame opens with seven bytes: a little-endian length that does not count its own four bytes,
  // the opcode, and a zero byte. The search row shows it: 0A is 10, made of three bytes for opcode
  // and zero, one for the text length and six for "Rồng" in UTF-8; 02 08 is opcode 0x0802. An op
  // without a frame of its own goes out under 0x0807 with the op text in front, and a gid or op
  // that is not a string is written as an empty one.
  const Case cases[] = {
      {{{"t", "guild"}}, "03 00 00 00 01 08 00"},
      {{{"t", "guild"}, {"op", "info"}}, "03 00 00 00 01 08 00"},
      {{{"t", "guild"}, {"op", "search"}, {"q", "Rồng"}}, "0A 00 00 00 02 08 00 06 52 E1 BB 93 6E 67"},
      {{{"t", "guild"}, {"op", "view"}, {"gid", "g7"}}, "06 00 00 00 03 08 00 02 67 37"},
      {{{"t", "guild"}, {"op", "create"}, {"name", "G"}},
       "18 00 00 00 04 08 00 01 47 " + kNoMark + " 01 00"},
      {{{"t", "guild"}, {"op", "create"}, {"name", "G"}, {"open", false}, {"intro", "hi"}},
       "1A 00 00 00 04 08 00 01 47 " + kNoMark + " 00 02 68 69"},
      {{{"t", "guild"}, {"op", "apply"}, {"gid", "g1"}}, "0C 00 00 00 05 08 00 05 61 70 70 6C 79 02 67 31"},
      {{{"t", "guild"}, {"op", "join"}, {"gid", 5}}, "09 00 00 00 05 08 00 04 6A 6F 69 6E 00"},
      {{{"t", "guild"}, {"op", "cancel"}}, "03 00 00 00 06 08 00"},
      // Member operations carry their op and the member's name.
      {{{"t", "guild"}, {"op", "accept"}, {"name", "Lan"}}, "0E 00 00 00 07 08 00 06 61 63 63 65 70 74 03 4C 61 6E"},
      {{{"t", "guild"}, {"op", "reject"}, {"name", "Lan"}}, "0E 00 00 00 07 08 00 06 72 65 6A 65 63 74 03 4C 61 6E"},
      // An op of the wrong kind, or an empty one, is no known op.
      {{{"t", "guild"}, {"op", 7}}, "05 00 00 00 07 08 00 00 00"},
      {{{"t", "guild"}, {"op", ""}, {"name", "x"}}, "06 00 00 00 07 08 00 00 01 78"},
      {{{"t", "guild"}, {"op", "Info"}}, "09 00 00 00 07 08 00 04 49 6E 66 6F 00"},
      {{{"t", "guild"}, {"op", "leave"}}, "03 00 00 00 08 08 00"},
      {{{"t", "guild"}, {"op", "disband"}}, "03 00 00 00 09 08 00"},
      {{{"t", "guild"}, {"op", "notice"}, {"text", "ok"}}, "06 00 00 00 0A 08 00 02 6F 6B"},
      // Settings name only what changes: nothing here.
      {{{"t", "guild"}, {"op", "settings"}}, "19 00 00 00 0B 08 00 00 " + kNoMark + " 00 00 00 00"},
      // A null mark still counts as named.
      {{{"t", "guild"}, {"op", "settings"}, {"mark", nullptr}, {"open", 1}, {"intro", ""}},
       "19 00 00 00 0B 08 00 01 " + kNoMark + " 01 01 01 00"},
      {{{"t", "gchat"}, {"text", "chào"}}, "09 00 00 00 0C 08 00 05 63 68 C3 A0 6F"},
      {{{"t", "gchat"}}, "04 00 00 00 0C 08 00 00"},
      {{{"t", "guilds"}}, "none"},
      {{{"t", "Guild"}}, "none"},
      {{{"t", "gchat2"}}, "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(guildFrame(c.message), c.frame) << c.message.dump();

  // A message that is not an object asks for the panel.
  std::string out;
  // The type comes as a separate argument, so the message is still the guild's although it has no
  // fields; with no op to read it gives the same frame as "info".
  ASSERT_TRUE(bnet::ws_guild("guild", json::array({1}), out));
  EXPECT_EQ(hexOf(out), "03 00 00 00 01 08 00");
}

TEST(GuildMessages, MarkMembersAreCutTowardZero) {
  const json mark = {{"f", 3.9}, {"fc", -2}, {"s", "5"}};
  EXPECT_EQ(hexOf(bnet::guild_mark({{"mark", mark}})), "10 03 00 00 00 FE FF FF FF 00 00 00 00 00 00 00 00");
  // -7.9 must become -7 (F9 FF FF FF); rounding down would give -8 and start with F8. 65537 is
  // 0x00010001, so its bytes show both that sc fills the last of the four slots and that it keeps
  // more than sixteen bits.
  EXPECT_EQ(hexOf(bnet::guild_mark({{"mark", {{"f", -7.9}, {"sc", 65537}}}})),
            "10 F9 FF FF FF 00 00 00 00 00 00 00 00 01 00 01 00");
  // Absent, or not an object: four zeros.
  EXPECT_EQ(hexOf(bnet::guild_mark(json::object())), kNoMark);
  EXPECT_EQ(hexOf(bnet::guild_mark({{"mark", json::array({1, 2, 3, 4})}})), kNoMark);

  // The settings frame carries the mark after its presence byte.
  std::string out;
  ASSERT_TRUE(bnet::ws_guild("guild", {{"op", "settings"}, {"mark", mark}}, out));
  // Skips the seven header bytes and takes 18: one presence byte, the mark's length byte and its
  // 16 bytes. The string "5" in the mark is not converted and stays zero.
  EXPECT_EQ(hexOf(out.substr(7, 18)), "01 10 03 00 00 00 FE FF FF FF 00 00 00 00 00 00 00 00");
}

TEST(GuildMessages, OpenFlag) {
  // Only false, zero, the empty string and null count as closed; the string "0" and empty
  // containers count as open.
  const std::pair<json, bool> cases[] = {
      {false, false}, {true, true},  {0, false},   {0.5, true},           {"", false},
      {"0", true},    {nullptr, false}, {json::object(), true}, {json::array(), true},
  };
  for (const auto& [v, want] : cases) {
    // The default passed in is the opposite of the wanted result, so a value that was ignored in
    // favour of the default would fail here.
    EXPECT_EQ(bnet::open_flag({{"open", v}}, !want), want) << v.dump();
  }
  // The default decides only when the key is absent or, as in the next check, when the message is
  // no object at all.
  EXPECT_TRUE(bnet::open_flag(json::object(), true));
  EXPECT_FALSE(bnet::open_flag("open", false));
}

TEST(GuildMessages, StringsAreCutToTheirCaps) {
  struct Case {
    json message;
    size_t headSize;  // bytes before the text: header and length varint
    size_t cap;
  };
  // A length above 127 needs a two-byte varint, so the caps 400, 1600 and 128 have a head of 7 + 2
  // and the cap 32 has 7 + 1. The first row, for example, must come to 409 bytes.
  const Case cases[] = {
      {{{"t", "gchat"}, {"text", std::string(500, 'a')}}, 7 + 2, 400},
      {{{"t", "guild"}, {"op", "notice"}, {"text", std::string(2000, 'a')}}, 7 + 2, 1600},
      {{{"t", "guild"}, {"op", "search"}, {"q", std::string(200, 'a')}}, 7 + 2, 128},
      {{{"t", "guild"}, {"op", "view"}, {"gid", std::string(40, 'a')}}, 7 + 1, 32},
  };
  for (const Case& c : cases) {
    std::string out;
    ASSERT_TRUE(bnet::ws_guild(c.message["t"], c.message, out));
    EXPECT_EQ(out.size(), c.headSize + c.cap) << c.message.dump().substr(0, 40);
  }
  // A member op over sixteen bytes is cut, the name after it intact.
  std::string out;
  ASSERT_TRUE(bnet::ws_guild("guild", {{"op", "promote-to-vice-leader"}, {"name", "An"}}, out));
  // The literal is split after \x02 because a hex escape takes in every hex digit that follows,
  // and the A of "An" is one.
  EXPECT_EQ(out.substr(7), "\x10promote-to-vice-\x02" "An");
}

TEST(GuildPushes, EachPushGivesItsEvent) {
  struct Case {
    uint16_t opcode;
    std::string payload;
    json event;  // null: no event
  };
  // The pushes differ in how they treat bad text. A panel must be an object or it is dropped, and
  // its own "t" is overwritten. A list that is missing or no array becomes an empty array, and a
  // view that does not parse gives a null "g". A string that is over its cap drops the push in the
  // rows for q, op and name; 81 01 is the varint for 129.
  const Case cases[] = {
      {0x0880, ts::write_guild_panel(R"({"t":"x","name":"Rồng","n":3})"),
       {{"t", "guild"}, {"name", "Rồng"}, {"n", 3}}},
      {0x0880, ts::write_guild_panel("[1,2]"), nullptr},
      {0x0880, ts::write_guild_panel("{"), nullptr},
      {0x0880, "", nullptr},
      {0x0880, "\x05{}", nullptr},  // runs past the payload
      {0x0881, ts::write_guild_list("ab", R"([{"gid":"g1"}])"),
       {{"t", "guild_list"}, {"q", "ab"}, {"list", json::array({{{"gid", "g1"}}})}}},
      {0x0881, ts::write_guild_list("ab", R"({"gid":"g1"})"), {{"t", "guild_list"}, {"q", "ab"}, {"list", json::array()}}},
      {0x0881, ts::write_guild_list("ab", "").substr(0, 3), {{"t", "guild_list"}, {"q", "ab"}, {"list", json::array()}}},
      {0x0881, "", {{"t", "guild_list"}, {"q", ""}, {"list", json::array()}}},
      {0x0881, "\x81\x01" + std::string(129, 'q'), nullptr},  // q over 128
      {0x0882, "", {{"t", "guild_view"}, {"g", nullptr}}},
      {0x0882, ts::write_guild_view(R"({"gid":"g1"})"), {{"t", "guild_view"}, {"g", {{"gid", "g1"}}}}},
      {0x0882, ts::write_guild_view("[3]"), {{"t", "guild_view"}, {"g", json::array({3})}}},
      {0x0882, ts::write_guild_view("nope"), {{"t", "guild_view"}, {"g", nullptr}}},
      {0x0883, ts::write_guild_ok("kick", "Lan"), {{"t", "guild_ok"}, {"op", "kick"}, {"name", "Lan"}}},
      {0x0883, ts::write_guild_ok("leave", ""), {{"t", "guild_ok"}, {"op", "leave"}, {"name", ""}}},
      {0x0883, "\x11" + std::string(17, 'o'), nullptr},  // op over 16
      {0x0883, "\x02op\x61" + std::string(97, 'n'), nullptr},  // name over 96
  };
  for (const Case& c : cases) {
    // An event already in the vector shows that from_guild appends and leaves earlier entries
    // alone, also when the push is dropped.
    std::vector<json> events = {{{"t", "before"}}};
    // True means the opcode belongs to the guild, not that an event came out; dropped pushes
    // return true as well.
    EXPECT_TRUE(bnet::from_guild(c.opcode, c.payload, events)) << c.opcode;
    // This has to be an ASSERT, since events[1] is read below and would lie past the end if the
    // event were missing.
    ASSERT_EQ(events.size(), c.event.is_null() ? 1u : 2u) << hexOf(c.payload.substr(0, 20));
    EXPECT_EQ(events[0], json({{"t", "before"}}));
    if (!c.event.is_null()) {
      EXPECT_EQ(events[1], c.event);
    }
  }
}

TEST(GuildPushes, TextsAtTheirCapsAndOneByteOver) {
  // The view text may be 8000 bytes; one more and the push is dropped.
  std::string atCap = "\"" + std::string(7998, 'v') + "\"";
  EXPECT_EQ(oneEvent(0x0882, ts::write_guild_view(atCap))["g"], json(std::string(7998, 'v')));
  std::string over;
  // The length is written by hand, so the test does not depend on what the writer does with text
  // over the cap: two quotes and 7999 letters make 8001.
  bnet::put_varint(over, 8001);
  over += "\"" + std::string(7999, 'v') + "\"";
  EXPECT_TRUE(eventsOf(0x0882, over).empty());

  // The text around the padding takes 10 bytes, eight before it and two after, which brings the
  // panel to exactly 1040000.
  std::string panel = R"({"pad":")" + std::string(1040000 - 10, 'p') + "\"}";
  ASSERT_EQ(panel.size(), 1040000u);
  EXPECT_EQ(oneEvent(0x0880, ts::write_guild_panel(panel))["t"], "guild");
  std::string bigger;
  bnet::put_varint(bigger, panel.size() + 1);
  // A trailing space keeps the JSON valid, so only the length can be the reason for the drop.
  bigger += panel + " ";
  EXPECT_TRUE(eventsOf(0x0880, bigger).empty());
}

TEST(GuildPushes, OtherOpcodesAreNotTheGuilds) {
  std::vector<json> events;
  // 0x087F and 0x0884 sit directly outside the push range 0x0880 to 0x0883, and 0x0801 is a guild
  // opcode that only the client sends.
  for (uint16_t op : {0x0801, 0x087F, 0x0884, 0x08FF}) EXPECT_FALSE(bnet::from_guild(op, "", events)) << op;
  std::string out = "untouched";
  // Guild traffic has no REST form here: the call is refused and the output must keep its old
  // content.
  EXPECT_FALSE(bnet::rest_guild("GET", "/api/guild", json::object(), 1, out));
  EXPECT_EQ(out, "untouched");
  EXPECT_TRUE(events.empty());
}

using GuildLink = zt::BNetTest;

TEST_F(GuildLink, MessageReachesTheServerAndPushComesBackAsEvent) {
  start();
  loggedIn();
  ASSERT_TRUE(client->send({{"t", "guild"}, {"op", "view"}, {"gid", "g7"}}));
  // The frame has to be waited for before framesOf(0x0803)[0] is read, as the entry does not exist
  // until the server has received it.
  ASSERT_TRUE(proto->waitFor([&] { return framesOf(0x0803) == 1; }));
  EXPECT_EQ(hexOf(proto->framesOf(0x0803)[0].payload), "02 67 37");

  proto->toLobby(0x0880, ts::write_guild_panel(R"({"name":"Rồng","members":[{"n":"An"}]})"));
  // Inside the fixture eventsOf is its own member, which looks up received events by type; it
  // hides the free function that decodes one payload.
  ASSERT_TRUE(pump([&] { return !eventsOf("guild").empty(); }));
  EXPECT_EQ(eventsOf("guild")[0], json({{"t", "guild"}, {"name", "Rồng"}, {"members", {{{"n", "An"}}}}}));
}

// The pushes with every byte written out from the layout, so that a mistake
// shared by the server's writers and the translator cannot hide.
TEST(GuildPushes, LayoutsByHand) {
  // Each string is its length byte and then its text: 02 7B 7D is "{}", and 03 5B 31 5D is "[1]".
  EXPECT_EQ(oneEvent(0x0880, unhex("02 7B 7D")), json::parse(R"({"t":"guild"})"));
  EXPECT_EQ(oneEvent(0x0881, unhex("01 61  03 5B 31 5D")), json::parse(R"({"t":"guild_list","q":"a","list":[1]})"));
  EXPECT_EQ(oneEvent(0x0882, unhex("03 5B 31 5D")), json::parse(R"({"t":"guild_view","g":[1]})"));
  EXPECT_EQ(oneEvent(0x0883, unhex("04 6A 6F 69 6E  01 47")), json::parse(R"({"t":"guild_ok","op":"join","name":"G"})"));
}

}  // namespace

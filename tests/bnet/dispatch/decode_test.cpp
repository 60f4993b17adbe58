// Server frames reach the right decoder, append to what is already in the
// event list, and JSON pushes become events by their body's shape.
#include <gtest/gtest.h>

#include "bnet/codec/codec.h"
#include "bnet/hex.h"
#include "bnet/dispatch/dispatch.h"

namespace {

std::string push(std::string_view kind, std::string_view body) {
  std::string p;
  bnet::put_str(p, kind, 64);
  bnet::put_varint(p, body.size());
  p.append(body);
  return p;
}

std::vector<json> decode(uint16_t opcode, std::string_view payload) {
  bnet::MatchCache cache;
  std::vector<json> events;
  bnet::from_frame(opcode, payload, cache, events);
  return events;
}

TEST(JsonPush, BodyShapeDecidesTheEvent) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  struct Case {
    const char* what;
    std::string payload;
    json want;  // null: no event
  };
  const Case cases[] = {
      {"object without t takes the kind", push("K", R"({"a":1})"), {{"a", 1}, {"t", "K"}}},
      {"object with t is kept", push("K", R"({"t":"x","a":1})"), {{"t", "x"}, {"a", 1}}},
      {"a null t still counts", push("K", R"({"t":null})"), {{"t", nullptr}}},
      {"null body", push("K", "null"), {{"t", "K"}}},
      {"empty kind", push("", "{}"), {{"t", ""}}},
      {"empty body", push("K", ""), nullptr},
      {"broken body", push("K", R"({"a":)"), nullptr},
      {"comments are not JSON", push("K", "{/*c*/}"), nullptr},
      {"array body", push("K", "[1]"), nullptr},
      {"number body", push("K", "5"), nullptr},
      {"kind of 9 bytes", push("KKKKKKKKK", "{}"), nullptr},
      {"payload ends after the kind", unhex("01 4B"), nullptr},
      {"empty payload", "", nullptr},
      {"nesting too deep to copy safely", push("K", deep), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<json> ev = decode(0x0315, c.payload);
    if (c.want.is_null()) {
      EXPECT_TRUE(ev.empty());
    } else {
      ASSERT_EQ(ev.size(), 1u);
      EXPECT_EQ(ev[0], c.want);
    }
  }
}

TEST(JsonPush, BodyOfMaximumSizeOnly) {
  std::string body = R"({"s":")" + std::string(4194000 - 8, 'x') + R"("})";
  ASSERT_EQ(body.size(), 4194000u);
  EXPECT_EQ(decode(0x0315, push("K", body)).size(), 1u);
  body.insert(6, "x");
  EXPECT_TRUE(decode(0x0315, push("K", body)).empty());
}

TEST(FrameDispatch, EarlierEventsStayInFront) {
  bnet::MatchCache cache;
  std::vector<json> events = {{{"t", "old"}, {"n", 1}}};
  bnet::from_frame(0x0315, push("K", "null"), cache, events);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], json({{"t", "old"}, {"n", 1}}));
  EXPECT_EQ(events[1], json({{"t", "K"}}));
}

TEST(FrameDispatch, OpcodesNobodyTakesGiveNoEvent) {
  // Unused, inside the match range, in a mode range and past it, and the
  // shop range, whose pushes no translator takes.
  for (uint16_t op : {0x0001, 0x2010, 0x2100, 0x2105, 0x3000, 0x0501, 0xFFFF}) {
    SCOPED_TRACE(op);
    EXPECT_TRUE(decode(op, push("K", "null")).empty());
  }
}

TEST(FrameDispatch, BadBuiltInPayloadLeavesCacheAndEvents) {
  bnet::MatchCache cache;
  std::vector<json> events;
  std::string theme25;
  bnet::put_str(theme25, std::string(25, 't'), 64);
  bnet::from_frame(0x2001, theme25, cache, events);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(cache.w, 15);
  EXPECT_EQ(cache.h, 13);
}

TEST(FrameDispatch, TextOrNull) {
  EXPECT_EQ(bnet::text_or_null(""), json(nullptr));
  EXPECT_EQ(bnet::text_or_null(" "), json(" "));
}

}  // namespace

// URL helpers and request-field rules of the feature translators, and the
// dispatchers' answer for inputs no translator takes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "bnet/codec/translators.h"
#include "bnet/dispatch/dispatch.h"

namespace {

using Query = std::map<std::string, std::string>;

TEST(Urls, QueryOf) {
  EXPECT_EQ(bnet::query_of("/api/rank?type=a%3Ab&q=two+words&q=z&&flag"),
            (Query{{"type", "a:b"}, {"q", "z"}, {"flag", ""}}));
  EXPECT_EQ(bnet::query_of("/api/rank"), Query{});
  EXPECT_EQ(bnet::query_of("/api/rank?"), Query{});
  EXPECT_EQ(bnet::query_of("/api/rank?=5"), (Query{{"", "5"}}));
  EXPECT_EQ(bnet::query_of("/x?a=1&"), (Query{{"a", "1"}}));
  EXPECT_EQ(bnet::query_of("/x?a=b=c"), (Query{{"a", "b=c"}}));
}

TEST(Urls, PathOnlyAndDecode) {
  EXPECT_EQ(bnet::path_only("/api/quests?day=1?x"), "/api/quests");
  EXPECT_EQ(bnet::path_only("/api/quests"), "/api/quests");
  struct Case {
    std::string in, want;
  };
  const Case cases[] = {
      {"%41", "A"},
      {"a+b", "a b"},
      {"ab%4", "ab%4"},  // fewer than two characters after '%'
      {"%4", "%4"},
      {"%", "%"},
      {"%zz", std::string(1, '\0')},
      {"%4g", "\x04"},
      {"%-1", "\xFF"},
      {"%4142", "A42"},
  };
  for (const Case& c : cases) EXPECT_EQ(bnet::url_decode(c.in), c.want) << c.in;
}

TEST(RequestFields, TextAndIdRules) {
  const json body = {{"n", 42}, {"b", true}, {"s", "x"}, {"z", nullptr}, {"o", {{"k", "é"}}}};
  EXPECT_EQ(bnet::text_field(body, "missing"), "");
  EXPECT_EQ(bnet::text_field(body, "z"), "");
  EXPECT_EQ(bnet::text_field(body, "s"), "x");
  EXPECT_EQ(bnet::text_field(body, "n"), "42");
  EXPECT_EQ(bnet::text_field(body, "b"), "true");
  EXPECT_EQ(bnet::text_field(body, "o"), "{\"k\":\"é\"}");
  EXPECT_EQ(bnet::text_field(json::array({1}), "n"), "");
  // Bytes that are not UTF-8 are replaced rather than thrown on.
  EXPECT_EQ(bnet::text_field({{"a", json::array({std::string("a\xFF")})}}, "a"), "[\"a\xEF\xBF\xBD\"]");

  EXPECT_EQ(bnet::id_text(nullptr), "");
  EXPECT_EQ(bnet::id_text("it1"), "it1");
  EXPECT_EQ(bnet::id_text(1203), "?1203");
  EXPECT_EQ(bnet::id_text(json::array()), "?[]");

  EXPECT_EQ(bnet::string_field(body, "s"), "x");
  EXPECT_EQ(bnet::string_field(body, "n", "d"), "d");
}

TEST(RequestFields, Truthy) {
  const std::pair<json, bool> cases[] = {
      {nullptr, false},        {json::object(), false}, {json({{"a", 1}}), true}, {json::array(), false},
      {json::array({0}), true}, {"", false},             {"0", true},              {false, false},
      {true, true},            {0, false},              {-1, true},               {json(uint64_t(0)), false},
      {0.0, false},            {0.1, true},
  };
  for (const auto& [v, want] : cases) EXPECT_EQ(bnet::truthy(v), want) << v.dump();
}

TEST(RequestFields, Numbers) {
  const double inf = std::numeric_limits<double>::infinity();
  const json body = {{"f", 3.9},  {"m", -3.9}, {"s", "3"}, {"b", true},
                     {"i", 258},  {"u", json(uint64_t(7))}, {"big", 1e300}, {"ninf", -inf}};
  EXPECT_EQ(bnet::num_field(body, "f"), 3);
  EXPECT_EQ(bnet::num_field(body, "m"), -3);
  EXPECT_EQ(bnet::num_field(body, "s"), 0);
  EXPECT_EQ(bnet::num_field(body, "b"), 0);
  EXPECT_EQ(bnet::num_field(body, "absent"), 0);
  EXPECT_EQ(bnet::num_field(body, "big"), INT64_MAX);
  EXPECT_EQ(bnet::num_field(body, "ninf"), INT64_MIN);
  EXPECT_EQ(bnet::num_field({{"nan", std::nan("")}}, "nan"), 0);

  EXPECT_EQ(bnet::int_only(body, "i", -1), 258);
  EXPECT_EQ(bnet::int_only(body, "u", -1), 7);
  EXPECT_EQ(bnet::int_only(body, "f", -1), -1);
  EXPECT_EQ(bnet::int_only(body, "s", -1), -1);
  EXPECT_EQ(bnet::any_number(body, "f", -1), 3);
  EXPECT_EQ(bnet::any_number(body, "b", -1), -1);
}

TEST(RequestFields, ParseOrNull) {
  EXPECT_EQ(bnet::parse_or_null(""), json(nullptr));
  EXPECT_EQ(bnet::parse_or_null("{"), json(nullptr));
  EXPECT_EQ(bnet::parse_or_null("[1, {\"a\":\"]\"}]"), json::parse("[1,{\"a\":\"]\"}]"));
  // Brackets inside strings do not count as nesting.
  std::string deepInText = "\"" + std::string(1000, '[') + "\"";
  EXPECT_EQ(bnet::parse_or_null(deepInText), json(std::string(1000, '[')));
  EXPECT_EQ(bnet::parse_or_null(std::string(300, '[') + std::string(300, ']')), json(nullptr));
  EXPECT_TRUE(bnet::parse_or_null(std::string(200, '[') + std::string(200, ']')).is_array());
}

TEST(Dispatch, UntakenInputsAreRefusedUntouched) {
  std::string out = "untouched";
  std::vector<json> events;
  EXPECT_FALSE(bnet::rest_any("GET", "/api/no_such_call", json::object(), 7, out));
  EXPECT_FALSE(bnet::ws_any("sq_enter", {{"t", "sq_enter"}}, out));
  // The shop has no pushes: its range is taken by nobody.
  EXPECT_FALSE(bnet::from_any(0x0505, "", events));
  EXPECT_EQ(out, "untouched");
  EXPECT_TRUE(events.empty());
}

}  // namespace

// Reading server data without throwing, and the amount format.
#include <gtest/gtest.h>

#include "ui/ui.h"

namespace {

// A member of another type gives the fallback and is never converted: the number 5 reads as "def",
// not "5".
TEST(JsonStr, OnlyStringMembersCount) {
  json j = {{"s", "text"}, {"empty", ""}, {"n", 5}, {"b", true}, {"null", nullptr},
            {"a", json::array()}, {"o", json::object()}};
  EXPECT_EQ(jsonnum::str(j, "s", "def"), "text");
  EXPECT_EQ(jsonnum::str(j, "empty", "def"), "");  // an empty string is still a string
  for (const char* k : {"n", "b", "null", "a", "o", "missing"}) EXPECT_EQ(jsonnum::str(j, k, "def"), "def") << k;
  // An element equal to the key is not a member, so a root that is no object gives the fallback
  // too.
  EXPECT_EQ(jsonnum::str(json::array({"s"}), "s", "def"), "def");
  EXPECT_EQ(jsonnum::str(json(), "s", "def"), "def");
}

TEST(JsonAt, MissingMembersGiveOneSharedNull) {
  json j = {{"x", nullptr}, {"y", 3}};
  EXPECT_TRUE(jsonnum::at(j, "x").is_null());
  // Both nulls compare equal, so only the address tells a present null from the shared one.
  EXPECT_EQ(&jsonnum::at(j, "x"), &j["x"]);  // a present member is returned itself
  EXPECT_EQ(jsonnum::at(j, "y"), 3);
  // The temporary dies with this statement; the reference stays usable because it names the shared
  // null, not part of the argument.
  const json& shared = jsonnum::at(json("string"), "any");
  EXPECT_TRUE(shared.is_null());
  EXPECT_EQ(&jsonnum::at(shared, "deeper"), &shared);
  EXPECT_EQ(&jsonnum::at(j, "missing"), &shared);
}

TEST(FmtThousands, GroupsOfThreeFromTheRight) {
  struct Case {
    int64_t v;
    const char* s;
  };
  // 999 and 1000 straddle the first dot; 100000 must not start with one.
  const Case cases[] = {{0, "0"},         {12, "12"},           {999, "999"},
                        {1000, "1.000"},  {100000, "100.000"},  {1234567, "1.234.567"},
                        {INT64_MAX, "9.223.372.036.854.775.807"}};
  for (const Case& c : cases) EXPECT_EQ(fmtThousands(c.v), c.s) << c.v;
}

TEST(FmtThousands, NegativeKeepsSignAndGrouping) {
  EXPECT_EQ(fmtThousands(-1234), "-1.234");
  // INT64_MIN has no positive int64_t counterpart, so negating it before formatting would
  // overflow.
  EXPECT_EQ(fmtThousands(INT64_MIN), "-9.223.372.036.854.775.808");
}

}  // namespace

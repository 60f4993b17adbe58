// Comma lists of integers read from a byte offset.
#include <gtest/gtest.h>

#include <climits>

#include "ui/ui.h"

namespace {

TEST(ParseIntList, FieldsFromAnOffset) {
  struct Case {
    const char* text;
    size_t start;
    std::vector<int> want;
  };
  const Case cases[] = {
      {"abc:3,-2,x,7", 4, {3, -2, 0, 7}},
      {"abc:", 4, {0}},  // a start at the very end
      {"ab", 4, {}},     // beyond the end
      {"", 0, {0}},
      {"1,2,", 0, {1, 2, 0}},
      {",", 0, {0, 0}},
      {"  12abc, +5,- 3,\t-0", 0, {12, 5, 0, 0}},
      {"99999999999,-99999999999", 0, {INT_MAX, INT_MIN}},
      {"7,8", 1, {0, 8}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseIntList(c.text, c.start), c.want) << c.text << " @" << c.start;
}

}  // namespace

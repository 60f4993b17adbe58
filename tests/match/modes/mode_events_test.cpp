// Event lists applied once by sequence number, and tables that keep only
// their newest keys.
#include <gtest/gtest.h>

#include <string>

#include "match/match.h"

namespace {

TEST(ModeEvents, EachSequenceNumberAppliesOnce) {
  int64_t hi = 0;
  EXPECT_TRUE(seqFresh(hi, 7));
  EXPECT_FALSE(seqFresh(hi, 7));  // repeated by the next block
  EXPECT_FALSE(seqFresh(hi, 5));  // older
  EXPECT_TRUE(seqFresh(hi, 8));
  EXPECT_EQ(hi, 8);
  int32_t small = 0;
  EXPECT_TRUE(seqFresh(small, int64_t{1} << 40));
  EXPECT_EQ(small, INT32_MAX);
  EXPECT_FALSE(seqFresh(small, int64_t{1} << 41));
}

TEST(ModeEvents, BoundedTablesDropTheirOldestKeys) {
  BoundedMap<std::string, int, 3> m;
  m["a"] = 1;
  m["b"] = 2;
  m["c"] = 3;
  m["a"] = 10;  // an overwrite keeps a's place
  m["d"] = 4;   // drops a, the oldest
  EXPECT_EQ(m.size(), 3u);
  EXPECT_EQ(m.count("a"), 0u);
  EXPECT_EQ(m.at("d"), 4);
  m.erase("c");
  m["e"] = 5;
  m["f"] = 6;  // b goes; c is no longer in the order
  EXPECT_EQ(m.count("b"), 0u);
  EXPECT_EQ(m.size(), 3u);

  std::vector<int> feed;
  for (int i = 0; i < 5; ++i) pushBounded(feed, i, 3);
  EXPECT_EQ(feed, (std::vector<int>{2, 3, 4}));
}

}  // namespace

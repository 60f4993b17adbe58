// What is stored of a rankings download, the rows read back from it, the
// ladder top list standing in without one, and the cached look-up by name.
#include <gtest/gtest.h>

#include <string>

#include "community/community.h"
#include "net/net.h"

namespace {

class RankTables : public ::testing::Test {
 protected:
  void SetUp() override {
    rankBoard = RankBoard{};
    ladder = LadderState{};
  }
  void TearDown() override {
    rankBoard = RankBoard{};
    ladder = LadderState{};
  }
  static json stored(const json& download) {
    json out;
    rankSanitize(download, out);
    return out;
  }
};

TEST_F(RankTables, NumbersAreClampedAndTruncated) {
  struct Case {
    json value;
    const char* key;
    int64_t lo, hi, want;
  } cases[] = {
      {-5, "r", 1, 100000, 1},
      {999, "g", 0, 200, 200},
      {12.9, "wp", 0, 99999999, 12},
      {1e20, "wp", 0, 99999999, 99999999},
      {-1e20, "wp", 0, 99999999, 0},
      {std::numeric_limits<double>::quiet_NaN(), "wp", 0, 99999999, 0},
      {"12", "wp", 0, 99999999, 0},
      {18446744073709551615ull, "exp", 0, 999999999999LL, 999999999999LL},
      {nullptr, "r", 1, 100000, 1},  // a missing key yields lo when lo > 0
  };
  for (const Case& c : cases) {
    const json row = c.value.is_null() ? json::object() : json{{c.key, c.value}};
    EXPECT_EQ(jsonnum::numIn(jsonnum::at(row, c.key), 0, c.lo, c.hi), c.want) << c.value.dump();
  }
  // The same through the stored document.
  const json out = stored({{"sc", {{"rows", {{{"n", "Ava"}, {"r", -5}, {"g", 999}, {"wp", 12.9}}}}}}, {"lv", json::object()}});
  const json& row = out["sc"]["rows"][0];
  EXPECT_EQ(row["r"], 1);
  EXPECT_EQ(row["g"], 200);
  EXPECT_EQ(row["wp"], 12);
  EXPECT_EQ(row["w"], 0);
}

TEST_F(RankTables, TextsLoseControlBytesAndBrokenSequences) {
  struct Case {
    std::string in, want;
  } cases[] = {
      {"Bo\x01\x1f\x7fn", "Bon"},
      {"L\xC3\xA2m", "L\xC3\xA2m"},            // â stays whole
      {"x\xC3y", "xy"},                         // a lead byte without its follower
      {"a\xE1\xBA", "a"},                       // cut at the end
      {"\x80q\xF8z", "qz"},                     // stray bytes
      {std::string(40, 'k'), std::string(32, 'k')},
      {std::string(20, 'e') + std::string(20 * 2, '\0'), std::string(20, 'e')},
  };
  // 40 two-byte characters keep 32 characters, 64 bytes.
  std::string wide;
  for (int i = 0; i < 40; ++i) wide += "\xC4\x91";
  EXPECT_EQ(cleanText(wide).size(), 64u);
  for (const Case& c : cases) EXPECT_EQ(cleanText(c.in), c.want) << c.in;
}

TEST_F(RankTables, RowsAreCleanedCutAndNamed) {
  json lv = json::array();
  for (int i = 0; i < 250; ++i) lv.push_back({{"n", "p" + std::to_string(i)}, {"r", i + 1}, {"lv", 20000}, {"exp", -3}});
  const json out = stored({{"at", 1.7e12},
                           {"sc",
                            {{"label", "Mùa 3"},
                             {"rows", {{{"n", "Kira"}, {"c", "C-12_ab9x"}}, 5, {{"n", "\x02"}}, {{"c", "C01"}}}}}},
                           {"lv", {{"rows", lv}}}});
  EXPECT_EQ(out["at"], 1700000000000LL);
  EXPECT_EQ(out["sc"]["label"], "Mùa 3");
  ASSERT_EQ(out["sc"]["rows"].size(), 1u);  // not an object, a name of control bytes, no name: dropped
  EXPECT_EQ(out["sc"]["rows"][0]["c"], "C12ab9");
  ASSERT_EQ(out["lv"]["rows"].size(), 200u);
  EXPECT_EQ(out["lv"]["rows"][199]["n"], "p199");
  EXPECT_EQ(out["lv"]["rows"][0]["lv"], 9999);
  EXPECT_EQ(out["lv"]["rows"][0]["exp"], 0);
  EXPECT_FALSE(out["lv"]["rows"][0].contains("wp"));
  // A document without tables still stores the empty shape.
  const json bare = stored(json::array());
  EXPECT_EQ(bare, json::parse(R"({"at":0,"sc":{"label":"","rows":[]},"lv":{"rows":[]}})"));
}

TEST_F(RankTables, WithoutADocumentTheLadderTopListStandsIn) {
  ladder.top = {{"ok", true},
                {"top", {{{"rk", 1}, {"name", "Vega"}, {"wp", 900}, {"g", 3}, {"w", 9}, {"l", 2}},
                         {{"rk", 2}, {"name", "Juno"}, {"wp", 700}},
                         {{"rk", 3}, {"name", ""}}}}};
  const std::vector<RankRow> rows = rankRows(0);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "Vega");
  EXPECT_EQ(rows[0].grade, 3);
  EXPECT_EQ(rows[1].grade, 101);
  EXPECT_EQ(rows[1].cid, "");
  EXPECT_TRUE(rankRows(1).empty());
  // A stored document wins over the ladder list, and rows without "r" count up.
  rankBoard.data = stored({{"sc", {{"rows", {{{"n", "Zed"}}}}}}, {"lv", json::object()}});
  rankBoard.data["sc"]["rows"].push_back({{"n", "Yan"}});
  ASSERT_EQ(rankRows(0).size(), 2u);
  EXPECT_EQ(rankRows(0)[1].rank, 2);
  EXPECT_EQ(rankRows(0)[1].cid, "C00");
}

TEST_F(RankTables, FindParsesOncePerStamp) {
  rankBoard.data = stored({{"at", 5551}, {"sc", {{"rows", {{{"n", "Ivo"}, {"r", 4}}}}}}, {"lv", json::object()}});
  const RankRow* first = rankFind(0, "Ivo");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->rank, 4);
  // Changed rows under the same stamp are not parsed again.
  rankBoard.data["sc"]["rows"][0]["r"] = 9;
  EXPECT_EQ(rankFind(0, "Ivo"), first);
  EXPECT_EQ(rankFind(0, "Ivo")->rank, 4);
  EXPECT_EQ(rankFind(0, "ivo"), nullptr);
  rankBoard.data["at"] = 5552;
  ASSERT_NE(rankFind(0, "Ivo"), nullptr);
  EXPECT_EQ(rankFind(0, "Ivo")->rank, 9);
  // Without a document the ladder list's length is the key.
  rankBoard.data = nullptr;
  ladder.top = {{"top", {{{"rk", 1}, {"name", "Ivo"}}}}};
  ASSERT_NE(rankFind(0, "Ivo"), nullptr);
  EXPECT_EQ(rankFind(0, "Ivo")->rank, 1);
  ladder.top["top"].push_back({{"rk", 2}, {"name", "Pax"}});
  EXPECT_NE(rankFind(0, "Pax"), nullptr);
  EXPECT_EQ(rankFind(1, "Pax"), nullptr);
}

// Each top list the ladder answers replaces the rows the board and the
// look-up read, even when it is as long as the one before.
TEST_F(RankTables, EachTopReplyReplacesTheCachedRows) {
  pendingCalls.clear();
  for (const int rank : {3, 8}) {
    SCOPED_TRACE(rank);
    ladderTopReq();
    ASSERT_FALSE(pendingCalls.empty());
    pendingCalls.back().callback({{"ok", true}, {"top", {{{"rk", rank}, {"name", "Ivo"}}}}});
    pendingCalls.clear();
    const std::vector<RankRow>& rows = rankRowsCached(0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].rank, rank);
    ASSERT_NE(rankFind(0, "Ivo"), nullptr);
    EXPECT_EQ(rankFind(0, "Ivo")->rank, rank);
  }
  // A failed reply keeps the rows shown.
  ladderTopReq();
  pendingCalls.back().callback({{"ok", false}, {"error", "X"}});
  pendingCalls.clear();
  EXPECT_EQ(rankRowsCached(0)[0].rank, 8);
}

}  // namespace

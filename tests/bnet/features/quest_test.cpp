// Daily quests and titles: which calls are taken and how they are framed,
// and the pushed names of quests done.
#include <gtest/gtest.h>

#include "bnet/dispatch/dispatch.h"
#include "bnet/events.h"
#include "bnet/features/features.h"
#include "bnet/requests.h"
#include "frames/frames.h"

namespace {

TEST(QuestCalls, MethodAndPathPickTheFrame) {
  struct Case {
    const char* method;
    const char* path;
    json body;
    const char* want;
  } cases[] = {
      {"GET", "/api/quests", nullptr, "07 00 00 00 01 06 00 01 00 00 00"},
      {"GET", "/api/quests?day=1&x", nullptr, "07 00 00 00 01 06 00 01 00 00 00"},
      {"POST", "/api/quests/claim", {{"id", 12}}, "0A 00 00 00 02 06 00 01 00 00 00 02 31 32"},
      {"POST", "/api/quests/claim", {{"id", "q7"}}, "0A 00 00 00 02 06 00 01 00 00 00 02 71 37"},
      {"POST", "/api/quests/claim", json::object(), "08 00 00 00 02 06 00 01 00 00 00 00"},
      {"POST", "/api/quests/claim", {{"id", nullptr}}, "08 00 00 00 02 06 00 01 00 00 00 00"},
      {"POST", "/api/quests/claim", json::array({1}), "08 00 00 00 02 06 00 01 00 00 00 00"},
      {"POST", "/api/title", {{"title", "Vua"}}, "0B 00 00 00 03 06 00 01 00 00 00 03 56 75 61"},
      {"POST", "/api/title", {{"title", true}}, "0C 00 00 00 03 06 00 01 00 00 00 04 74 72 75 65"},
      {"POST", "/api/quests/practice", {{"id", 1}}, "07 00 00 00 04 06 00 01 00 00 00"},
      // The method must match exactly, and the path up to its '?'.
      {"POST", "/api/quests", nullptr, "none"},
      {"GET", "/api/title", nullptr, "none"},
      {"get", "/api/quests", nullptr, "none"},
      {"GET", "/api/quests/claim", nullptr, "none"},
      {"GET", "/api/quests/", nullptr, "none"},
      {"GET", "/api/questsx?a", nullptr, "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(restHex(c.method, c.path, c.body), c.want) << c.method << " " << c.path;
}

TEST(QuestCalls, RequestIdAndLongTitle) {
  EXPECT_EQ(restHex("GET", "/api/quests", nullptr, 0x04030201), "07 00 00 00 01 06 00 01 02 03 04");
  // Over 128 bytes the title keeps its first 128 behind a two-byte length.
  std::string frame = restFrame("POST", "/api/title", {{"title", std::string(130, 'a')}});
  ASSERT_EQ(frame.size(), 7u + 4 + 2 + 128);
  EXPECT_EQ(hexOf(frame.substr(11, 2)), "80 01");
  EXPECT_EQ(frame.substr(13), std::string(128, 'a'));
  // Ids are cut at 32 bytes, even inside a character.
  frame = restFrame("POST", "/api/quests/claim", {{"id", std::string(31, 'q').append("é")}});
  EXPECT_EQ(hexOf(frame.substr(11)), "20 " + hexOf(std::string(31, 'q')) + " C3");
}

TEST(QuestDone, NamesOrBadRecords) {
  const std::string over97 = unhex("01 61") + std::string(97, 'n');  // one name of 0x61 = 97 bytes
  struct Case {
    std::string payload;
    json want;  // null: no event
  } cases[] = {
      {"", json::array()},
      {unhex("00"), json::array()},
      {unhex("02 01 61 02 62 63 FF FF"), {"a", "bc"}},  // trailing bytes ignored
      {ts::write_quests_done({"Săn 10 quái", std::string(96, 'x')}), {"Săn 10 quái", std::string(96, 'x')}},
      {ts::write_quests_done(std::vector<std::string>(32, "q")), std::vector<std::string>(32, "q")},
      {ts::write_quests_done(std::vector<std::string>(33, "q")), nullptr},  // over 32 names
      {unhex("02 01 61"), nullptr},                                         // two announced, one there
      {unhex("03 01 61 01"), nullptr},                                      // count above the bytes left
      {unhex("01 05 61 62"), nullptr},                                      // name past the end
      {over97, nullptr},                                                    // name over 96 bytes
      {unhex("80"), nullptr},                                               // count cut short
  };
  for (const Case& c : cases) {
    std::vector<json> events = eventsOf(0x0680, c.payload);
    if (c.want.is_null()) {
      EXPECT_TRUE(events.empty()) << hexOf(c.payload);
    } else {
      ASSERT_EQ(events.size(), 1u) << hexOf(c.payload);
      EXPECT_EQ(events[0], json({{"t", "quest_done"}, {"names", c.want}}));
    }
  }
}

TEST(QuestDone, BadRecordsStillClaimTheOpcode) {
  std::vector<json> events;
  EXPECT_TRUE(bnet::from_any(0x0680, unhex("02 01 61"), events));
  EXPECT_TRUE(events.empty());
  // The rest of the quest range holds no pushes, and quests have no messages.
  EXPECT_FALSE(bnet::from_any(0x0681, unhex("00"), events));
  EXPECT_FALSE(bnet::from_any(0x0601, unhex("00"), events));
  std::string out = "untouched";
  EXPECT_FALSE(bnet::ws_quest("quests", {{"t", "quests"}}, out));
  EXPECT_EQ(out, "untouched");
}

}  // namespace

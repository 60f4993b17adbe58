// The guild search dialog: pages, join and apply buttons, the own guild.
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "guild_fixture.h"
#include "screens/lobby/lobby.h"
#include "common/common.h"

namespace {

using zt::GuildTest;

// Builds n guilds with ids g0, g1 and so on, each with 5 of 30 places taken. Even rows are open
// and odd rows need approval, so the first two rows already cover both joining and applying.
json searchResults(int n) {
  json list = json::array();
  for (int i = 0; i < n; ++i)
    list.push_back({{"id", "g" + std::to_string(i)}, {"name", "Hội " + std::to_string(i)}, {"master", "Chủ"},
                    {"members", 5}, {"cap", 30}, {"open", i % 2 == 0}});
  return list;
}

class GuildSearch : public GuildTest {};

TEST_F(GuildSearch, PagesFollowTheListAndTheLoadingText) {
  guildSearch();
  ASSERT_EQ(modal, Dialog::GuildSearch);
  EXPECT_EQ(sentGuild("search").size(), 1u);
  // A null list means the answer is still awaited, while an empty array is an answer without
  // guilds; each has its own text.
  guildState.guildList = nullptr;
  frame();
  EXPECT_TRUE(drawn("Đang tải…", 12, {159, 196, 240, 255}, false));
  guildState.guildList = json::array();
  frame();
  EXPECT_TRUE(drawn("Không tìm thấy hội nào — hãy tạo hội đầu tiên!", 12, {159, 196, 240, 255}, false));
  for (auto [n, lastPage] : {std::pair{10, 0}, std::pair{11, 1}, std::pair{25, 2}}) {
    guildState.guildList = searchResults(n);
    // Page 9 is past the end for each length, so the frame must pull it back to the last page.
    // With ten guilds to a page, 11 guilds end at index 1 and 25 at index 2.
    guildState.guildSearchPage = 9;
    frame();
    EXPECT_EQ(guildState.guildSearchPage, lastPage) << n;
  }
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(GuildSearch, JoinOrApplyOnlyWithRoom) {
  guildSearch();
  guildState.guildList = searchResults(3);
  guildState.guildList[2]["members"] = 30;  // full
  guildState.guildList[1]["mark"] = {{"f", "khung"}, {"sc", 2.5}};  // mistyped parts draw as 0
  clickAt(600, 249 - 10);                   // row 0: open -> join
  clickAt(600, 249 + 22 - 10);              // row 1: approval -> apply
  clickAt(600, 249 + 44 - 10);              // row 2: full, disabled
  // Three clicks leave one message of each kind, so the full row sent neither.
  const auto joins = sentGuild("join"), applies = sentGuild("apply");
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0]["gid"], "g0");
  ASSERT_EQ(applies.size(), 1u);
  EXPECT_EQ(applies[0]["gid"], "g1");
  EXPECT_TRUE(drawn("5/30", 11, {234, 252, 255, 255}, false));
  EXPECT_TRUE(drawn("30/30", 11, {255, 138, 138, 255}, false));
  // The create button hands over to the create dialog.
  clickAt(490, 505);
  EXPECT_EQ(modal, Dialog::GuildCreate);
  keys(false, true);
}

TEST_F(GuildSearch, AMemberSeesOnlyTheOwnGuildMark) {
  guildState.myGuild = guildOf("member", 2);
  // This id matches the second result, so one listed row is the player's own guild.
  guildState.myGuild["id"] = "g1";
  guildSearch();
  guildState.guildList = searchResults(3);
  // Without a guild these two points join g0 and open the create dialog; for a member neither
  // reacts.
  clickAt(600, 249 - 10);
  clickAt(490, 505);
  EXPECT_EQ(modal, Dialog::GuildSearch);
  EXPECT_TRUE(sentGuild("join").empty());
  EXPECT_TRUE(drawn("Hội bạn", 10, {255, 225, 138, 255}, true));
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
}

}  // namespace

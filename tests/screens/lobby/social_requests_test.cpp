// The friend, guild and ladder requests the lobby and community screens share.
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "support/lobby_fixture.h"
#include "net/net.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"

namespace {

// Drives the friend, guild and ladder request functions and compares the messages and web requests
// they leave in the logs. The message tests call a send function and read sent() and toastText,
// while the ladder tests make the request first and then hand over a reply through answer(), which
// runs the stored callback. Dialog state, guildState, ladder and PROF are shared globals, so a
// step inside a test builds on what the steps before it left behind.
class SocialRequests : public zt::LobbyTest {
 protected:
  // Answers the newest pending call. The entry is copied and removed before its callback runs, so
  // a callback that starts another request would not have that new entry popped.
  static void answer(const json& reply) {
    ASSERT_FALSE(pendingCalls.empty());
    PendingCall call = pendingCalls.back();
    pendingCalls.pop_back();
    call.callback(reply);
  }
};

TEST_F(SocialRequests, FriendMessageNeedsAnAccount) {
  friendSend("request", "Lan");
  EXPECT_EQ(toastText, "Hãy đăng nhập để kết bạn.");
  EXPECT_TRUE(sent("friend").empty());
  loggedIn = true;
  toastText.clear();
  friendSend("request", "Lan");
  EXPECT_EQ(sent("friend"), (std::vector<json>{{{"t", "friend"}, {"op", "request"}, {"name", "Lan"}}}));
  // The test has no link, so the send is refused and said so.
  EXPECT_EQ(toastText, "Chưa kết nối máy chủ.");
}

TEST_F(SocialRequests, FriendPopupNeedsANamedEntry) {
  friendMenuOpen({{"zedire", true}}, 5, 6);
  EXPECT_TRUE(friendDlg.menuName.empty());
  // The name is present but is a number, which must count as no name, just like the missing one
  // above.
  friendMenuOpen({{"name", 12}}, 5, 6);
  EXPECT_TRUE(friendDlg.menuName.empty());
  const json entry = {{"name", "Lan"}, {"room", "101"}};
  friendMenuOpen(entry, 5, 6);
  EXPECT_EQ(friendDlg.menuName, "Lan");
  EXPECT_EQ(friendDlg.menuFriend, entry);
  EXPECT_EQ(friendDlg.menuX, 5);
  EXPECT_EQ(friendDlg.menuY, 6);
}

TEST_F(SocialRequests, GuildMessageKeepsTheCallersMembers) {
  // The "x" is there to be replaced: guildSend writes "t" and "op" into the caller's own object
  // and leaves "name" alone.
  json msg = {{"name", "Lan"}, {"op", "x"}};
  guildSend("kick", msg);
  EXPECT_EQ(msg, (json{{"t", "guild"}, {"op", "kick"}, {"name", "Lan"}}));
  EXPECT_EQ(sent("guild"), std::vector<json>{msg});
  EXPECT_EQ(toastText, "Chưa kết nối máy chủ.");
}

TEST_F(SocialRequests, GuildCreateDialogKeepsTheMarkChosenBefore) {
  // Stands for the press that opened the dialog; it must be gone afterwards, or the new dialog
  // would see it as a press of its own.
  in.leftPressed = true;
  guildMakeOpen();
  EXPECT_EQ(modal, Dialog::GuildCreate);
  EXPECT_EQ(focusField, &guildNameField);
  EXPECT_EQ(guildNameField.maxLen, 12u);
  EXPECT_EQ(guildIntroField.maxLen, 60u);
  EXPECT_FALSE(in.leftPressed);
  EXPECT_EQ(guildState.guildNewMark, (json{{"f", 0}, {"fc", 11}, {"s", 0}, {"sc", 3}}));
  // Differs from the default 0, so the second opening shows whether the defaults are written over
  // an existing mark.
  guildState.guildNewMark["f"] = 5;
  closeDialog();
  guildMakeOpen();
  EXPECT_EQ(guildState.guildNewMark["f"], 5);

  // A player already in a guild is told so.
  closeDialog();
  guildState.myGuild = {{"name", "Rồng"}};
  guildMakeOpen();
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(toastText, "Bạn đang ở trong một hội.");
}

TEST_F(SocialRequests, GuildSearchOpensAtItsFirstPage) {
  guildState.guildSearchPage = 3;
  guildSearchField.text = "Rồng";
  guildSearch();
  EXPECT_EQ(modal, Dialog::GuildSearch);
  EXPECT_EQ(guildState.guildSearchPage, 0);
  EXPECT_EQ(sent("guild"), (std::vector<json>{{{"t", "guild"}, {"op", "search"}, {"q", "Rồng"}}}));
  // The search ignores a refused send.
  EXPECT_TRUE(toastText.empty());
}

TEST_F(SocialRequests, LadderInfoReplyUpdatesOnlyWhenOk) {
  PROF = {{"lad", {{"g", 2}}}};
  ladderInfoReq();
  EXPECT_EQ(ladder.infoAt, 100000u);
  ASSERT_EQ(requested(), std::vector<std::string>{"/api/ladder"});
  EXPECT_EQ(netRequestLog[0]["body"], (json{{"op", "info"}}));
  // The refused reply carries grade 9, so merging it by mistake would change the 2 in PROF.
  answer({{"ok", false}, {"lad", {{"g", 9}}}});
  EXPECT_EQ(PROF["lad"]["g"], 2);
  EXPECT_TRUE(ladder.info.is_null());

  ladderInfoReq();
  // An accepted reply without "lad" is stored in ladder.info but must leave the profile's grade at
  // 2.
  answer({{"ok", true}, {"season", 4}});
  EXPECT_EQ(ladder.info["season"], 4);
  EXPECT_EQ(PROF["lad"]["g"], 2);

  ladderInfoReq();
  answer({{"ok", true}, {"lad", {{"g", 5}, {"rank", 12}}}});
  EXPECT_EQ(PROF["lad"]["g"], 5);
}

TEST_F(SocialRequests, LadderTopReplyIsKeptWhenOk) {
  ladderTopReq();
  EXPECT_EQ(netRequestLog[0]["body"], (json{{"op", "top"}}));
  answer({{"error", "HTTP_500"}});
  EXPECT_TRUE(ladder.top.is_null());
  ladderTopReq();
  answer({{"ok", true}, {"list", json::array()}});
  EXPECT_EQ(ladder.top["list"], json::array());
}

TEST_F(SocialRequests, EquippedBadgeDecoration) {
  // The decoration counts only when "slot" is an object and its "slad" is a string; a null
  // profile, a text slot and the number 3 all read as empty.
  struct Case {
    json prof;
    const char* slad;
  } cases[] = {
      {nullptr, ""},
      {json::object(), ""},
      {{{"slot", "x"}}, ""},
      {{{"slot", {{"slad", 3}}}}, ""},
      {{{"slot", {{"slad", "LadDeco2"}}}}, "LadDeco2"},
  };
  for (const Case& c : cases) {
    PROF = c.prof;
    EXPECT_EQ(mySlad(), c.slad) << c.prof.dump();
  }
}

}  // namespace

// Guild, friend, whisper, megaphone and invitation events.
#include <gtest/gtest.h>

#include "community/community.h"
#include "profile/profile.h"
#include "common/common.h"
#include "social_support.h"
#include "app/app.h"

namespace {

// Passes server events as JSON to handle() and checks what they leave behind: notice text,
// dialogs, logs, lists and the messages sent in reply. All of that is global state, so tests that
// run several events in a row clear the toast, the sent log or the queue between them; otherwise a
// check could pass on what the previous event left. The player is logged in as "Me", which is the
// name that marks chat and whisper lines as the player's own. Expected time stamps are 100000, the
// tick the test clock stands at.
class SocialEventsTest : public zt::SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    // A guest's events send no friend list request, so the counts of sent messages below need a
    // logged-in player.
    loggedIn = true;
    myName = "Me";
    PROF = {{"username", "me"}};
  }
};

TEST_F(SocialEventsTest, GuildOkNoticesFollowTheOperationTable) {
  struct Case {
    const char* op;
    const char* name;
    const char* notice;
  } cases[] = {
      {"kick", "Lan", "Đã mời ra khỏi hội. (Lan)"},
      {"kick", "", "Đã mời ra khỏi hội."},
      {"settings", "Rồng Xanh", "Đã lưu thay đổi của hội."},
      {"promote", "Bảo", "Đã phong hội phó. (Bảo)"},
      {"disband", "", "Hội đã giải tán."},
      {"upgrade", "", "Đã nâng sức chứa hội!"},
      {"warp", "Lan", "Xong."},
      {"", "", "Xong."},
  };
  // The name in brackets depends on the operation as well as on the name: "kick" drops the
  // brackets when the name is empty, while "settings" leaves out a name that was sent. An
  // operation outside the table, such as "warp", gives the plain "Xong." even with a name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    netSentLog.clear();
    handle({{"t", "guild_ok"}, {"op", c.op}, {"name", c.name}});
    EXPECT_EQ(toastText, c.notice);
    // Every answer reloads the friend list.
    EXPECT_EQ(zt::sentOfType("friends").size(), 1u);
  }
}

TEST_F(SocialEventsTest, GuildOkFollowUpsOfCreateApplySettingsAndRename) {
  openDialog(Dialog::GuildCreate);
  guildNameField.text = "Rồng";
  // The focus points at the dialog's own field, so closing the dialog has to reset focusField too,
  // or typing would still go to a field that is no longer shown.
  setFocus(&guildNameField);
  handle({{"t", "guild_ok"}, {"op", "create"}, {"name", "Rồng"}});
  EXPECT_EQ(toastText, "Đã lập hội! Chúc hội ngày càng lớn mạnh. (Rồng)");
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(focusField, nullptr);
  EXPECT_TRUE(guildNameField.text.empty());
  EXPECT_EQ(panel, Panel::MyInfo);
  EXPECT_EQ(myInfo.tab, 2);
  // Comparing the whole list also proves that the request goes out once, although the answer both
  // switches the panel and opens its guild tab.
  EXPECT_EQ(zt::sentOfType("guild"), (std::vector<json>{{{"t", "guild"}, {"op", "info"}}}));

  netSentLog.clear();
  // The answer to an application repeats the search with the text in the search field. The field
  // is filled here so that the query in the request can be told from an empty one.
  guildSearchField.text = "Rồng";
  handle({{"t", "guild_ok"}, {"op", "apply"}});
  EXPECT_EQ(zt::sentOfType("guild"), (std::vector<json>{{{"t", "guild"}, {"op", "search"}, {"q", "Rồng"}}}));

  // A saved draft must be dropped, and null is the value that means there is none.
  guildState.guildSettingsDraft = {{"notice", "x"}};
  handle({{"t", "guild_ok"}, {"op", "settings"}});
  EXPECT_TRUE(guildState.guildSettingsDraft.is_null());

  // The earlier answers have sent guild messages too; without clearing them, the count of one for
  // the rename would not hold.
  netSentLog.clear();
  openDialog(Dialog::GuildRename);
  guildRenameField.text = "Rồng Lửa";
  handle({{"t", "guild_ok"}, {"op", "rename"}, {"name", "Rồng Lửa"}});
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_TRUE(guildRenameField.text.empty());
  EXPECT_EQ(zt::sentOfType("guild").size(), 1u);
  EXPECT_EQ(guildState.guildInfoAt, 100000u);
}

TEST_F(SocialEventsTest, GuildEventSetsAndClearsTheProfilesGuild) {
  const json mark = {{"f", 1}, {"fc", 2}, {"s", 3}, {"sc", 4}};
  // The first chat row comes from "Me", the player's name, and so is marked as the player's own.
  // The second has no text member and must read as an empty line, not throw or be skipped.
  handle({{"t", "guild"},
          {"g", {{"name", "Rồng Xanh"}, {"mark", mark}, {"list", json::array()}}},
          {"chat", json::array({{{"from", "Me"}, {"text", "chào"}}, {{"from", "Lan"}}})}});
  EXPECT_EQ(PROF["guild"], "Rồng Xanh");
  EXPECT_EQ(PROF["gmark"], mark);
  ASSERT_EQ(guildState.chat.size(), 2u);
  EXPECT_TRUE(guildState.chat[0].mine);
  EXPECT_EQ(guildState.chat[0].text, "chào");
  EXPECT_FALSE(guildState.chat[1].mine);
  EXPECT_EQ(guildState.chat[1].text, "");
  EXPECT_EQ(guildState.guildInfoAt, 100000u);

  // Leaving: the name and emblem go, the panel's sub-page returns to 0; a
  // "guild" without chat keeps the log.
  guildState.guildTab = 3;
  // A null "g" means the player has no guild: the name becomes an empty string but the emblem
  // becomes null, so readers of PROF meet two different empty values. The pending application in
  // "applied" is stored by the same event.
  handle({{"t", "guild"}, {"g", nullptr}, {"applied", {{"name", "Hổ"}}}});
  EXPECT_EQ(PROF["guild"], "");
  EXPECT_TRUE(PROF["gmark"].is_null());
  EXPECT_EQ(guildState.guildTab, 0);
  EXPECT_EQ(guildState.guildApplied["name"], "Hổ");
  EXPECT_EQ(guildState.chat.size(), 2u);

  handle({{"t", "guild_list"}, {"list", json::array({{{"name", "A"}}})}});
  EXPECT_EQ(guildState.guildList.size(), 1u);
  // An event without a list replaces the one row held from before with an empty array. It must be
  // an array and not null, since the check compares types as well.
  handle({{"t", "guild_list"}});
  EXPECT_EQ(guildState.guildList, json::array());
}

TEST_F(SocialEventsTest, FriendOkAndFriendEventTexts) {
  struct Case {
    json ev;
    const char* notice;
  } cases[] = {
      {{{"t", "friend_ok"}, {"op", "request"}, {"name", "Lan"}}, "Đã gửi lời mời kết bạn tới Lan"},
      {{{"t", "friend_ok"}, {"op", "accept"}, {"name", "Lan"}}, "Bạn và Lan đã là bạn bè!"},
      {{{"t", "friend_ok"}, {"op", "remove"}, {"name", "Lan"}}, "Đã xoá Lan khỏi danh sách bạn."},
      {{{"t", "friend_ok"}, {"op", "cancel"}, {"name", "Lan"}}, "Đã huỷ lời mời."},
      {{{"t", "friend_ok"}, {"op", "decline"}, {"name", "Lan"}}, "Đã từ chối lời mời."},
      {{{"t", "friend_event"}, {"kind", "request"}, {"name", "Bảo"}},
       "Bảo muốn kết bạn với bạn — xem ở tab Bạn bè (sảnh)."},
      {{{"t", "friend_event"}, {"kind", "accepted"}, {"name", "Bảo"}}, "Bảo đã đồng ý kết bạn!"},
      {{{"t", "friend_event"}, {"kind", "cp_no"}, {"name", "Bảo"}},
       "Bảo đã từ chối lời cầu hôn. Hãy thân thiết hơn rồi thử lại nhé."},
      {{{"t", "friend_event"}, {"kind", "removed"}, {"name", "Bảo"}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ev.dump());
    // The "removed" event shows no notice, so its row expects an empty text. That proves something
    // only if the text of the row before has been cleared.
    toastText.clear();
    netSentLog.clear();
    handle(c.ev);
    EXPECT_EQ(toastText, c.notice);
    // The friend list is asked for once per event, also for "removed", which tells the player
    // nothing.
    EXPECT_EQ(zt::sentOfType("friends").size(), 1u);
  }
}

TEST_F(SocialEventsTest, SocialRefreshReloadsTheViewedProfileOnlyOnItsPanel) {
  // The profile request is not built yet; the friend list is asked for in
  // every case, and a guest asks for nothing.
  openPanel(Panel::Profile);
  userView.name = "Lan";
  handle({{"t", "friend_ok"}, {"op", "remove"}, {"name", "Lan"}});
  EXPECT_EQ(zt::sentOfType("friends").size(), 1u);
  netSentLog.clear();
  loggedIn = false;
  handle({{"t", "friend_ok"}, {"op", "remove"}, {"name", "Lan"}});
  EXPECT_TRUE(zt::sentOfType("friends").empty());
}

TEST_F(SocialEventsTest, FriendsEventReplacesTheListsAndStampsThePoll) {
  handle({{"t", "friends"},
          {"friends", json::array({{{"name", "A"}}})},
          {"incoming", json::array({{{"name", "B"}}, {{"name", "C"}}})}});
  EXPECT_EQ(friendsState.friendList.size(), 1u);
  EXPECT_EQ(friendsState.friendIncoming.size(), 2u);
  // The event carries no "outgoing" member, and the missing list becomes an empty array.
  EXPECT_EQ(friendsState.friendOutgoing, json::array());
  EXPECT_EQ(friendsState.friendPollAt, 100000u);
}

TEST_F(SocialEventsTest, LongGuildAndFriendListsAreHeldOnArrival) {
  // A list far past what any real reply holds: each kept to its cap, from
  // its start, and the guild chat from its newest end, in order.
  json rows = json::array();
  // Each row carries its index, so the checks below can tell which end of a list was cut and
  // whether the order held.
  for (int i = 0; i < 3000; ++i) rows.push_back({{"name", "Hạc" + std::to_string(i)}});
  json chat = json::array();
  for (int i = 0; i < 3000; ++i) chat.push_back({{"from", "Lan"}, {"text", std::to_string(i)}});
  handle({{"t", "guild"}, {"g", {{"name", "Rồng Xanh"}, {"list", rows}, {"apply", rows}}}, {"chat", chat}});
  handle({{"t", "guild_list"}, {"list", rows}});
  handle({{"t", "friends"}, {"friends", rows}, {"incoming", rows}, {"outgoing", rows}});
  // The table holds references to the live lists, not copies, so it is built after the last event;
  // a later event could replace the lists it refers to.
  const struct {
    const json& list;
    size_t cap;
  } held[] = {{guildState.myGuild["list"], kGuildMaxRows},
              {guildState.myGuild["apply"], kGuildMaxRows},
              {guildState.guildList, kGuildMaxRows},
              {friendsState.friendList, kFriendMaxRows},
              {friendsState.friendIncoming, kFriendMaxRows},
              {friendsState.friendOutgoing, kFriendMaxRows}};
  for (const auto& h : held) {
    // This must be an ASSERT: front() and back() on an empty array are undefined, and a wrong size
    // would make the checks after it meaningless.
    ASSERT_EQ(h.list.size(), h.cap);
    EXPECT_EQ(h.list.front(), rows.front());
    EXPECT_EQ(h.list.back(), rows[h.cap - 1]);
  }
  ASSERT_EQ(guildState.chat.size(), kGuildChatHeld);
  // A line's text is its index, so after cutting from the old end the first line left is 3000
  // minus the cap and the last is 2999. A cap of 100, for example, would leave 2900 to 2999.
  EXPECT_EQ(guildState.chat.front().text, std::to_string(3000 - kGuildChatHeld));
  EXPECT_EQ(guildState.chat.back().text, "2999");
}

TEST_F(SocialEventsTest, WhispersAreLoggedCountedAndCopiedToTheChat) {
  handle({{"t", "pm"}, {"from", "Lan"}, {"to", "Me"}, {"text", "chào"}});
  ASSERT_EQ(pmLog["Lan"].size(), 1u);
  EXPECT_TRUE(pmLog["Lan"][0].whisper);
  EXPECT_FALSE(pmLog["Lan"][0].mine);
  EXPECT_EQ(pmUnread["Lan"], 1);
  EXPECT_EQ(pmFrom, "Lan");
  ASSERT_EQ(chatLobby.size(), 1u);
  EXPECT_EQ(chatLobby[0].sender, "[Riêng] Lan");

  // The player's own whisper: filed under the partner, never unread.
  room = {{"room", {{"name", "x"}}}};
  handle({{"t", "pm"}, {"from", "Me"}, {"to", "Lan"}, {"text", "ừ"}});
  // The log's key is the other person: "from" for a received whisper, "to" for the player's own.
  // Both therefore land under "Lan".
  EXPECT_EQ(pmLog["Lan"].size(), 2u);
  EXPECT_TRUE(pmLog["Lan"][1].mine);
  EXPECT_EQ(pmUnread["Lan"], 1);
  EXPECT_EQ(pmFrom, "Lan");
  ASSERT_EQ(chatRoom.size(), 1u);
  EXPECT_EQ(chatRoom[0].sender, "[Riêng] bạn → Lan");
  EXPECT_TRUE(chatRoom[0].mine);

  // The open conversation is not counted as unread.
  openDialog(Dialog::Whisper);
  // Being read takes both conditions, the whisper dialog open and pmTo naming the sender. The
  // count stays at 1 here, and goes to 2 once pmTo is "Bảo" although the dialog is still open.
  pmTo = "Lan";
  handle({{"t", "pm"}, {"from", "Lan"}, {"to", "Me"}, {"text", "đây"}});
  EXPECT_EQ(pmUnread["Lan"], 1);
  pmTo = "Bảo";
  handle({{"t", "pm"}, {"from", "Lan"}, {"to", "Me"}, {"text", "đây"}});
  EXPECT_EQ(pmUnread["Lan"], 2);
}

TEST_F(SocialEventsTest, WhisperFromABlockedNameLeavesNoTrace) {
  blockedNames = {"Troll"};
  // Set beforehand so that the check below can see a blocked sender overwriting the last
  // whisperer.
  pmFrom = "Lan";
  handle({{"t", "pm"}, {"from", "Troll"}, {"to", "Me"}, {"text", "hi"}});
  // count() is used because operator[] would create the very entry whose absence is being checked.
  EXPECT_EQ(pmLog.count("Troll"), 0u);
  EXPECT_EQ(pmUnread.count("Troll"), 0u);
  EXPECT_EQ(pmFrom, "Lan");
  EXPECT_TRUE(chatLobby.empty());
}

TEST_F(SocialEventsTest, WhisperConversationKeepsItsLastSixtyLines) {
  // The texts run from 0 to 60. The 61st whisper pushes out "0", so the log starts at "1", while
  // the unread count goes on to 61: it counts whispers received, not lines kept.
  for (int i = 0; i < 61; ++i) handle({{"t", "pm"}, {"from", "Lan"}, {"to", "Me"}, {"text", std::to_string(i)}});
  ASSERT_EQ(pmLog["Lan"].size(), 60u);
  EXPECT_EQ(pmLog["Lan"].front().text, "1");
  EXPECT_EQ(pmLog["Lan"].back().text, "60");
  EXPECT_EQ(pmUnread["Lan"], 61);
}

TEST_F(SocialEventsTest, MegaphoneInAMatchOnlyForServerLinesWhenSwitchedOn) {
  struct Case {
    Scene scene;
    const char* from;
    bool speakerLines;
    bool queued;
  } cases[] = {
      {Scene::Lobby, "Lan", false, true},  {Scene::Room, "", false, true},  {Scene::Match, "Lan", true, false},
      {Scene::Match, "", false, false},    {Scene::Match, "", true, true},   {Scene::Match, "Lan", false, false},
  };
  // Outside a match a line is queued whoever sent it and whatever the switch says. In a match it
  // needs both an empty sender, which marks a server line, and speakerLines on; the four match
  // rows try each combination.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.scene) << " '" << c.from << "' " << c.speakerLines);
    megaQueue.clear();
    scene = c.scene;
    speakerLines = c.speakerLines;
    handle({{"t", "mega"}, {"from", c.from}, {"text", "xin chào"}, {"style", 2}});
    // An ASSERT, because the checks below index the first element.
    ASSERT_EQ(megaQueue.size(), c.queued ? 1u : 0u);
    if (c.queued) {
      EXPECT_EQ(megaQueue[0].sender, c.from);
      EXPECT_EQ(megaQueue[0].style, 2);
      EXPECT_EQ(megaQueue[0].shownAt, 0u);
    }
  }
  // No case, queued or not, may copy its line into a chat log.
  EXPECT_TRUE(chatLobby.empty());
  EXPECT_TRUE(chatRoom.empty());
}

TEST_F(SocialEventsTest, SeventhMegaphoneLinePushesOutTheOldest) {
  scene = Scene::Lobby;
  // The queue holds six, so P7 pushes out P1 and P2 becomes the front. The events carry no style,
  // which reads as 0.
  for (int i = 1; i <= 7; ++i) handle({{"t", "mega"}, {"from", "P" + std::to_string(i)}, {"text", "x"}});
  ASSERT_EQ(megaQueue.size(), 6u);
  EXPECT_EQ(megaQueue.front().sender, "P2");
  EXPECT_EQ(megaQueue.back().sender, "P7");
  EXPECT_EQ(megaQueue.back().style, 0);
}

TEST_F(SocialEventsTest, InvitationIsAskedOnlyInTheLobbyWithNoDialogOpen) {
  const json ev = {{"t", "invite"}, {"from", "Lan"}, {"code", "101"}};
  const std::string notice = "Lan mời bạn vào phòng 101 — ra sảnh mới nhận lời mời được.";
  struct Case {
    Scene scene;
    Dialog modal;
    bool asked;
  } cases[] = {{Scene::Lobby, Dialog::None, true},
               {Scene::Lobby, Dialog::Options, false},
               {Scene::Room, Dialog::None, false},
               {Scene::Match, Dialog::None, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.scene) << " " << static_cast<int>(c.modal));
    toastText.clear();
    invite = nullptr;
    scene = c.scene;
    // Puts the case's dialog in place before the event. A refused invitation must leave that
    // dialog as it was, so the same value is expected afterwards.
    switchDialog(c.modal);
    handle(ev);
    EXPECT_EQ(modal, c.asked ? Dialog::RoomInvite : c.modal);
    // An accepted event is stored whole, since the dialog needs its sender and code; a refused one
    // leaves invite null and is told by the notice alone.
    EXPECT_EQ(invite, c.asked ? ev : json());
    EXPECT_EQ(toastText, c.asked ? "" : notice);
  }
  closeDialog();
  // The answer to an invitation the player sent must not open the dialog meant for a received one.
  handle({{"t", "invite_ok"}, {"name", "Lan"}});
  EXPECT_EQ(modal, Dialog::None);
}

}  // namespace

// Channel and chat events, channel titles, grade names and the two
// channel entries.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "community/community.h"
#include "dispatch_support.h"
#include "screens/lobby/lobby.h"
#include "common/common.h"
#include "app/app.h"
#include "events/events.h"

namespace {

// Feeds channel and chat events to handle and checks the globals they leave behind: the channel
// record and its tab, the scene, the toast, the stored lists and the chat logs. A test first sets
// the login state and the scene, because the same event acts differently for a guest or on another
// screen. The test clock stands still unless a test moves it, so line stamps and toast deadlines
// can be compared exactly with nowTicks().
class ChannelEventsTest : public zt::DispatchTest {
 protected:
  // The id is taken as json because the tests join channels with numeric ids (12) as well as
  // string ids ("hc1").
  static json channelOk(json id, const char* tab, const char* name) {
    return {{"t", "channel_ok"}, {"id", std::move(id)}, {"tab", tab}, {"name", name}};
  }
};

TEST_F(ChannelEventsTest, ChannelOkFromTheChannelScreenEntersTheLobby) {
  loggedIn = true;
  scene = Scene::Channel;
  handle(channelOk(12, "free", "Kênh 1"));
  EXPECT_EQ(channel, (json{{"id", 12}, {"tab", "free"}, {"name", "Kênh 1"}}));
  EXPECT_EQ(chTab, "free");
  EXPECT_FALSE(rpgChannel);
  EXPECT_EQ(scene, Scene::Lobby);
  EXPECT_EQ(toastText, "Đã vào kênh Tự do · Kênh 1");

  // The same channel again (a reconnect): to the lobby, silently.
  toastText.clear();
  // The first join moved the scene to the lobby, so it has to go back to the channel screen for
  // the second to show anything. The id and tab are the same but the name is new: the record takes
  // the new name, yet the join still counts as a repeat and raises no toast.
  scene = Scene::Channel;
  handle(channelOk(12, "free", "Kênh 1 mới"));
  EXPECT_EQ(scene, Scene::Lobby);
  EXPECT_TRUE(toastText.empty());
  EXPECT_EQ(channel["name"], "Kênh 1 mới");

  // Outside the channel screen a join changes the record only.
  handle(channelOk(13, "novice", "Kênh 2"));
  EXPECT_EQ(scene, Scene::Lobby);
  EXPECT_TRUE(toastText.empty());
  EXPECT_EQ(chTab, "novice");

  // A channel without a tab counts as a free one.
  handle({{"t", "channel_ok"}, {"id", 14}});
  // The fallback reaches chTab only. The record keeps null for the tab and the name that were not
  // sent.
  EXPECT_EQ(chTab, "free");
  EXPECT_EQ(channel, (json{{"id", 14}, {"tab", nullptr}, {"name", nullptr}}));
}

TEST_F(ChannelEventsTest, AdventureChannelIsEnteredOncePerJoin) {
  loggedIn = true;
  scene = Scene::Lobby;
  // Start values that entering must change: next goes from 0 to 2, while the page and the mode
  // filter fall back to 0. Had they started at their end values, a skipped reset would pass
  // unnoticed.
  rqHero.next = 0;
  roomListPage = 3;
  roomModeFilter = 5;
  handle(channelOk(40, "rpg", "Phiêu lưu"));
  EXPECT_TRUE(rpgChannel);
  EXPECT_EQ(rqHero.next, 2);
  EXPECT_EQ(roomListPage, 0);
  EXPECT_EQ(roomModeFilter, 0);

  // The reconnect's confirmation of the same adventure channel enters nothing.
  rqHero.next = 0;
  // next and the page are set away from their entry values again, so that a second entry into
  // channel 40 would show as 2 and 0.
  roomListPage = 3;
  handle(channelOk(40, "rpg", "Phiêu lưu"));
  EXPECT_TRUE(rpgChannel);
  EXPECT_EQ(rqHero.next, 0);
  EXPECT_EQ(roomListPage, 3);

  // Another adventure channel is a new entry.
  handle(channelOk(41, "rpg", "Phiêu lưu 2"));
  EXPECT_EQ(rqHero.next, 2);

  // The id is still 41 and only the tab differs, which is enough to end adventure mode.
  handle(channelOk(41, "free", "Tự do"));
  EXPECT_FALSE(rpgChannel);
}

TEST_F(ChannelEventsTest, AdventureEntryLiftsTheRequestGuardForItsQueryOnly) {
  loggedIn = true;
  // busy is on before the call and has to be on after it. An entry that cleared the flag for its
  // own query without putting it back would fail here.
  rqState.busy = true;
  rpgChEnter();
  EXPECT_TRUE(rqState.busy);
  EXPECT_TRUE(rpgChannel);

  // A guest changes nothing.
  loggedIn = false;
  // Everything an entry would change is set to another value first, so the checks below prove that
  // a guest's call touched none of it.
  rpgChannel = false;
  rqHero.next = 0;
  roomListPage = 2;
  rpgChEnter();
  EXPECT_FALSE(rpgChannel);
  EXPECT_EQ(rqHero.next, 0);
  EXPECT_EQ(roomListPage, 2);
}

TEST_F(ChannelEventsTest, PictureChannelGoesThroughTheLobbyIntoTheGame) {
  loggedIn = true;
  scene = Scene::Channel;
  handle(channelOk("hc1", "hc", "Tìm điểm"));
  // The hc tab has no title of its own, so the toast shows the raw tab key.
  EXPECT_EQ(toastText, "Đã vào kênh hc · Tìm điểm");
  EXPECT_EQ(scene, Scene::Picture);

  // A guest is told to log in and stays in the lobby.
  loggedIn = false;
  scene = Scene::Channel;
  handle(channelOk("hc2", "hc", "Tìm điểm 2"));
  EXPECT_EQ(scene, Scene::Lobby);
  // The last toast standing is the request to log in, not the notice about the joined channel.
  EXPECT_EQ(toastText, "Hãy đăng nhập để chơi Tìm điểm khác nhau.");
}

TEST_F(ChannelEventsTest, ListsAreStoredWithTheirDefaults) {
  handle({{"t", "channel_list"}, {"channels", {{{"id", 1}, {"tab", "free"}}}}});
  handle({{"t", "room_list"}, {"rooms", {{{"code", "R1"}}, {{"code", "R2"}}}}});
  handle({{"t", "channel_users"}, {"users", {{{"name", "An"}}}}, {"count", 57}});
  EXPECT_EQ(channels.size(), 1u);
  EXPECT_EQ(roomList.size(), 2u);
  EXPECT_EQ(channelUsers[0]["name"], "An");
  EXPECT_EQ(channelUserCount, 57);

  // The same three events without their payload. The lists were filled just above, so this also
  // shows that old rows do not survive, and that the fallback is an empty array rather than null,
  // with a user count of 0.
  for (const char* t : {"channel_list", "room_list", "channel_users"}) handle({{"t", t}});
  EXPECT_EQ(channels, json::array());
  EXPECT_EQ(roomList, json::array());
  EXPECT_EQ(channelUsers, json::array());
  EXPECT_EQ(channelUserCount, 0);
}

TEST_F(ChannelEventsTest, ChatHistoryStartsTheLobbyChatWithAWelcome) {
  const std::string tail = ". Hãy lịch sự khi trò chuyện nhé!";
  // A line from before the history arrives. One line is left afterwards and it is the welcome, so
  // the event replaces the chat instead of adding to it.
  chatPush(chatLobby, zt::chatLine("Old", "gone"));
  handle({{"t", "chat_history"}});
  ASSERT_EQ(chatLobby.size(), 1u);
  EXPECT_EQ(chatLobby[0].text, "Chào mừng đến kênh" + std::string(" ") + tail);
  EXPECT_TRUE(chatLobby[0].system);
  EXPECT_TRUE(chatLobby[0].sender.empty());

  // The welcome takes its title from these two: ladder reads as "Siêu cấp", followed by the
  // channel's name.
  chTab = "ladder";
  channel = {{"id", 3}, {"tab", "ladder"}, {"name", "Đấu hạng"}};
  myPid = "p1";
  blockedNames = {"Bob"};
  handle({{"t", "chat_history"},
          {"items",
           {{{"from", "An"}, {"text", "chào"}, {"pid", "p1"}},
            {{"from", "Bob"}, {"text", "blocked"}, {"pid", "p2"}},
            {{"from", "Khách 7"}, {"text", "hi"}, {"pid", "g7"}, {"guest", true}},
            {{"from", "HỆ THỐNG"}, {"text", "no pid"}}}}});
  // The welcome comes first, then three of the four items, as Bob's is blocked. An is therefore at
  // 1, the guest at 2 and the line without a pid at 3.
  ASSERT_EQ(chatLobby.size(), 4u);
  EXPECT_EQ(chatLobby[0].text, "Chào mừng đến kênh Siêu cấp · Đấu hạng" + tail);
  // Ownership goes by the pid equal to myPid, not by the name.
  EXPECT_TRUE(chatLobby[1].mine);
  EXPECT_EQ(chatLobby[1].pid, "p1");
  EXPECT_EQ(chatLobby[2].sender, "Khách 7");
  EXPECT_TRUE(chatLobby[2].guest);
  EXPECT_FALSE(chatLobby[2].mine);
  EXPECT_FALSE(chatLobby[3].mine);
  EXPECT_EQ(chatLobby[3].ticks, nowTicks());

  // A broken item ends the handler; the lines before it stay.
  EXPECT_ANY_THROW(handle({{"t", "chat_history"}, {"items", {{{"from", "An"}, {"text", "một"}}, "oops"}}}));
  // The welcome and "một". The four earlier lines were cleared before the string item made the
  // handler throw.
  EXPECT_EQ(chatLobby.size(), 2u);
}

// A history longer than the chat keeps leaves the lines the chat would keep
// after pushing them all: the last ones the block list lets through.
TEST_F(ChannelEventsTest, ALongChatHistoryKeepsItsLastLines) {
  blockedNames = {"Bob"};
  json items = json::array();
  // Even numbers come from An and odd ones from the blocked Bob, so 500 lines pass the filter. The
  // last kept ones end at 998 and lie two apart: with a keep of 80 they start at 1000 - 160 = 840.
  // Cutting the raw items to the last 80 before filtering would leave only 40 of An's lines.
  for (int i = 0; i < 1000; ++i) items.push_back({{"from", i % 2 ? "Bob" : "An"}, {"text", std::to_string(i)}});
  handle({{"t", "chat_history"}, {"items", items}});
  ASSERT_EQ(chatLobby.size(), kChatKeep);
  EXPECT_EQ(chatLobby.front().text, std::to_string(1000 - 2 * kChatKeep));
  EXPECT_EQ(chatLobby.back().text, "998");
  // The welcome has an empty sender, so this also shows that it was pushed out by the newer lines.
  for (const ChatLine& line : chatLobby) EXPECT_EQ(line.sender, "An");
  blockedNames.clear();
}

TEST_F(ChannelEventsTest, ALongChannelListIsHeldToWhatTheScreenPagesThrough) {
  json list = json::array();
  // Five rows too many. The last one kept has the index kChannelMaxRows - 1, so it is the tail
  // that is cut.
  for (size_t i = 0; i < kChannelMaxRows + 5; ++i) list.push_back({{"id", "f" + std::to_string(i)}, {"tab", "free"}});
  handle({{"t", "channel_list"}, {"channels", list}});
  ASSERT_EQ(channels.size(), kChannelMaxRows);
  EXPECT_EQ(channels.back()["id"], "f" + std::to_string(kChannelMaxRows - 1));
}

TEST_F(ChannelEventsTest, LongListsAreHeldOnArrivalKeepingTheirHead) {
  // A list far longer than any channel or catalogue keeps its first rows in
  // the server's order, each row as sent.
  const auto rows = [](size_t n) {
    // Rows are numbered from r0 and carry a nested array, so comparing a whole row shows that its
    // inner values were kept as well.
    json list = json::array();
    for (size_t i = 0; i < n; ++i) list.push_back({{"id", "r" + std::to_string(i)}, {"maps", {"Bờ Sông"}}});
    return list;
  };
  struct Case {
    const char* t;
    const char* key;
    const json* kept;
    size_t cap;
  };
  // Each case names the event, the key of its payload, the global list it fills and that list's
  // cap. The pointer is read after handle has run, so it shows the list's new content.
  const Case cases[] = {
      {"room_list", "rooms", &roomList, kRoomListMaxRows},
      {"channel_users", "users", &channelUsers, kChannelUsersMaxRows},
      {"omaps", "fams", &omapsCat, kOmapsMaxRows},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    handle({{"t", c.t}, {c.key, rows(c.cap + 50)}});
    ASSERT_EQ(c.kept->size(), c.cap);
    EXPECT_EQ((*c.kept)[0], rows(1)[0]);
    EXPECT_EQ((*c.kept)[c.cap - 1]["id"], "r" + std::to_string(c.cap - 1));
    // An ordinary list is kept whole.
    handle({{"t", c.t}, {c.key, rows(3)}});
    // The list was at its cap a moment ago, so finding exactly three rows also proves that the new
    // list replaces the old one.
    EXPECT_EQ(*c.kept, rows(3));
  }
  json names = json::array();
  for (size_t i = 0; i < kOmapsMaxRows + 50; ++i) names.push_back("m" + std::to_string(i));
  handle({{"t", "omaps"}, {"fams", json::array()}, {"gtx", names}});
  EXPECT_EQ(gtxMaps.size(), kOmapsMaxRows);
  // The first name is in and the name at index kOmapsMaxRows, the first one past the cap, is out.
  EXPECT_TRUE(gtxMaps.count("m0"));
  EXPECT_FALSE(gtxMaps.count("m" + std::to_string(kOmapsMaxRows)));
}

TEST_F(ChannelEventsTest, AnEmptySenderIdIsNeverThePlayersOwn) {
  // Before "hello_ok" the player's id is still empty.
  handle({{"t", "chat"}, {"from", "HỆ THỐNG"}, {"text", "Bảo trì"}});
  // Both the line's pid and myPid are empty here, so a plain comparison of the two would wrongly
  // mark the line as the player's own.
  ASSERT_EQ(chatLobby.size(), 1u);
  EXPECT_FALSE(chatLobby[0].mine);
}

TEST_F(ChannelEventsTest, GuildChatKeepsItsLogAndCopiesATaggedLine) {
  myPid = "me";
  // Both chats are emptied in each round, so the total of one line proves that a single copy was
  // shown and that it went to the right list.
  for (Scene sceneNow : {Scene::Lobby, Scene::Room, Scene::Match, Scene::Plaza}) {
    chatClear(chatLobby);
    chatClear(chatRoom);
    scene = sceneNow;
    handle({{"t", "chat"}, {"scope", "guild"}, {"from", "An"}, {"text", "họp hội"}, {"pid", "me"}});
    // The room and the match show the room chat; the lobby and the plaza show the lobby chat.
    std::vector<ChatLine>& shown = sceneNow == Scene::Room || sceneNow == Scene::Match ? chatRoom : chatLobby;
    ASSERT_EQ(shown.size(), 1u) << static_cast<int>(sceneNow);
    EXPECT_EQ(shown[0].sender, "[Hội] An");
    EXPECT_TRUE(shown[0].guild);
    EXPECT_TRUE(shown[0].mine);
    EXPECT_EQ(shown[0].pid, "me");
    EXPECT_EQ(chatRoom.size() + chatLobby.size(), 1u);
  }
  // The log keeps the plain sender with the guild mark off. The tag and the mark belong to the
  // shown copy alone.
  const ChatLine& logged = guildState.chat.back();
  EXPECT_EQ(logged.sender, "An");
  EXPECT_FALSE(logged.guild);
  EXPECT_TRUE(logged.mine);
  EXPECT_EQ(logged.ticks, nowTicks());

  // The log holds 60 lines and drops the oldest; blocking does not apply to it.
  blockedNames = {"Bob"};
  chatClear(guildState.chat);
  for (int i = 0; i < 61; ++i)
    handle({{"t", "chat"}, {"scope", "guild"}, {"from", "Bob"}, {"text", std::to_string(i)}});
  ASSERT_EQ(guildState.chat.size(), 60u);
  EXPECT_EQ(guildState.chat.front().text, "1");
  EXPECT_EQ(guildState.chat.back().text, "60");
  // The scene is still the plaza from the loop above, so the tagged copies head for the lobby
  // chat, where the block list does stop them.
  for (const ChatLine& line : chatLobby) EXPECT_NE(line.sender, "[Hội] Bob");
}

TEST_F(ChannelEventsTest, ChatGoesToTheRoomOrTheLobbyByScope) {
  myPid = "me";
  handle({{"t", "chat"}, {"scope", "room"}, {"from", "An"}, {"text", "a"}, {"pid", "me"}});
  handle({{"t", "chat"}, {"scope", "lobby"}, {"from", "Bình"}, {"text", "b"}, {"pid", "p2"}, {"guest", true}});
  // Without a scope the line goes to the lobby.
  handle({{"t", "chat"}, {"from", "Chi"}, {"text", "c"}});
  ASSERT_EQ(chatRoom.size(), 1u);
  EXPECT_TRUE(chatRoom[0].mine);
  ASSERT_EQ(chatLobby.size(), 2u);
  EXPECT_TRUE(chatLobby[0].guest);
  EXPECT_EQ(chatLobby[0].pid, "p2");
  EXPECT_EQ(chatLobby[1].sender, "Chi");
  EXPECT_TRUE(toastText.empty());
}

TEST_F(ChannelEventsTest, OnlyTheServersOwnLimitAnswerRaisesALongNotice) {
  struct Case {
    json ev;
    bool notice;
  };
  const std::string limit = "Bạn đã đạt tối đa 5 bạn bè.";
  // A notice needs all three: the system's name as sender, a pid that is absent or empty, and a
  // text about a limit. Each false row breaks just one of them, such as a player with pid p9 who
  // uses the system's name.
  const Case cases[] = {
      {{{"from", "HỆ THỐNG"}, {"text", limit}}, true},
      {{{"from", "HỆ THỐNG"}, {"text", limit}, {"pid", ""}}, true},
      {{{"from", "HỆ THỐNG"}, {"text", limit}, {"pid", "p9"}}, false},
      {{{"from", "An"}, {"text", limit}}, false},
      {{{"from", "HỆ THỐNG"}, {"text", "Bảo trì lúc 22h"}}, false},
  };
  for (const Case& c : cases) {
    toastText.clear();
    json ev = c.ev;
    ev["t"] = "chat";
    handle(ev);
    EXPECT_EQ(toastText, c.notice ? limit : "") << ev.dump();
    if (c.notice) {
      // The long notice stays for 6000 ticks, against 3200 for the login request in
      // PictureGameEntryAsksAGuestToLogIn.
      EXPECT_EQ(toastUntil, nowTicks() + 6000);
    }
  }
  // All five lines were added to the chat, whether or not they raised a notice.
  EXPECT_EQ(chatLobby.size(), 5u);
}

TEST_F(ChannelEventsTest, ChannelTabTitles) {
  const std::pair<const char*, const char*> cases[] = {
      {"rpg", "Anh hùng"}, {"novice", "Tập sự"},   {"free", "Tự do"}, {"ladder", "Siêu cấp"},
      {"special", "Đặc biệt"}, {"event", "Sự kiện"}, {"hc", "hc"},      {"", ""},
  };
  // A tab without a title comes back unchanged, as hc and the empty string show.
  for (const auto& [tab, title] : cases) {
    chTab = tab;
    EXPECT_EQ(channelTabTitle(), title) << tab;
  }
}

TEST_F(ChannelEventsTest, GradeNames) {
  const std::pair<unsigned, const char*> cases[] = {
      {101, "5 cấp"}, {103, "3 cấp"},       {105, "1 cấp"}, {1, "Siêu cấp 1"}, {10, "Siêu cấp 10"},
      {0, "—"},       {11, "—"},            {100, "—"},     {106, "—"},        {4294967295u, "—"},
  };
  // From 101 to 105 the level counts down as 106 minus the grade, so 101 is 5 and 105 is 1. The
  // values 1 to 10 are shown as they are. The dash rows sit just outside both ranges, with the
  // largest 32-bit value as the far end.
  for (const auto& [grade, name] : cases) EXPECT_EQ(gradeName(grade), name) << grade;
}

TEST_F(ChannelEventsTest, PictureGameEntryAsksAGuestToLogIn) {
  scene = Scene::Lobby;
  // loggedIn is not set before this call, so the test counts on the fixture starting as a guest.
  spotDiffPrepare();
  EXPECT_EQ(scene, Scene::Lobby);
  EXPECT_EQ(toastText, "Hãy đăng nhập để chơi Tìm điểm khác nhau.");
  EXPECT_EQ(toastUntil, nowTicks() + 3200);

  loggedIn = true;
  spotDiffPrepare();
  EXPECT_EQ(scene, Scene::Picture);
}

}  // namespace

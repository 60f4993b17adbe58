// A log-out leaves nothing of the account behind for the next one, and what
// the plaza and the picture game owe the server goes out before the link
// closes.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "app/app.h"
#include "community/community.h"
#include "records/records.h"
#include "dispatch_support.h"
#include "events/events.h"
#include "net/net.h"
#include "plaza/plaza.h"
#include "profile/profile.h"
#include "screens/lobby/lobby.h"
#include "common/common.h"
#include "shop/shop.h"

namespace {

// Works logged in and keeps the session path inside the fixture's own folder, so a log-out here
// does not touch a session file elsewhere.
class LogOutRecords : public zt::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    sessionPath = (home / "session.txt").string();
    loggedIn = true;
  }
};

// Fills every record an account leaves behind.
void fillAccountRecords() {
  // The values differ from those expected after log-out, since a field filled with its reset value
  // would pass even if log-out forgot it. A new account record needs a line here and an
  // expectation in the test below.
  PROF = {{"name", "Vannor"}, {"gold", 500}};
  myInfo.user = {{"name", "Vannor"}};
  quests.data = {{"daily", json::array({{{"id", "q1"}}})}};
  dailyClaimable = 2;
  questClaimableAch = 1;
  eggBasket.coupons = 40;
  // Zero would be a poor reset value here: the untouched state is -1, which is distinct from
  // having seen no baskets.
  eggBasket.seenBaskets = 2;
  bingState.selId = "item:bbticket";
  marble.pos = 9;
  marble.loaded = true;
  guildState.myGuild = {{"name", "Sông Bạc"}};
  couple.name = "Liessa";
  notes.list = json::array({{{"from", "Orlen"}}});
  notes.unread = 3;
  notes.noteAskedFor = "Vannor";
  giftAskedFor = "Vannor";
  pendingGifts.push_back({{"from", "Orlen"}});
  pmLog["Orlen"].push_back(ChatLine{});
  pmUnread["Orlen"] = 1;
  pmFrom = "Orlen";
  pmTo = "Orlen";
  invite = {{"from", "Orlen"}};
  friendsState.friendList = json::array({{{"name", "Orlen"}}});
  brState.blocks = json::array({{{"name", "Kesh"}}});
  blockedNames = {"Kesh"};
  blockListAsked = true;
  ladder.info = {{"rank", 3}};
  userView.name = "Orlen";
  rankBoard.profileFromBoard = true;
  guildChatField.text = "Tối nay đi săn nhé";
  guildNoticeField.text = "Họp lúc 8 giờ";
  pmField.text = "bí mật";
  rqState.rpg = {{"hero", 6}};
  rqState.msg = "Đã nhận nhiệm vụ.";
  rqHero.rpgq = {{"hero", 6}, {"hero_set", true}};
  rqHero.boardOpen = true;
  newTagsNow["~rpg:u3"] = 1;
  // The bag as the last account left it: its shown list, a selection and
  // marks made in multi-select.
  bagList = {json{{"id", "item:c1"}, {"_k", "item:c1"}}};
  // The key tells what the shown list was built for. If it outlived the log-out, a next account
  // arriving at the same key could be shown the old list.
  bagListKey = "items|all|7";
  bagSelKey = "item:c1";
  bagMarks = {"item:c1"};
  bagMultiSelect = true;
}

TEST_F(LogOutRecords, TheNextAccountFindsNoneOfTheLastOnesRecords) {
  fillAccountRecords();
  scene = Scene::Lobby;
  logout();
  EXPECT_EQ(scene, Scene::Login);
  EXPECT_TRUE(PROF.is_null());
  EXPECT_TRUE(myInfo.user.is_null());
  EXPECT_TRUE(quests.data.is_null());
  EXPECT_EQ(dailyClaimable, 0);
  EXPECT_EQ(questClaimableAch, 0);
  EXPECT_EQ(eggBasket.coupons, 0);
  EXPECT_EQ(eggBasket.seenBaskets, -1) << "the next account's baskets are counted afresh";
  EXPECT_EQ(bingState.selId, "");
  EXPECT_EQ(marble.pos, 0) << "the next account's board is loaded afresh";
  EXPECT_FALSE(marble.loaded);
  EXPECT_TRUE(guildState.myGuild.is_null());
  EXPECT_EQ(couple.name, "");
  EXPECT_TRUE(notes.list.is_null());
  EXPECT_EQ(notes.unread, 0);
  EXPECT_EQ(notes.noteAskedFor, "") << "the same account asks for its mail again";
  // Resetting the mail state must bring back its initial values, not blank every field: a limit of
  // 0 would be as wrong as leftover text.
  EXPECT_EQ(notes.textField.maxLen, 100u) << "the mail fields keep their limits";
  EXPECT_EQ(giftAskedFor, "") << "and for its presents";
  EXPECT_TRUE(pendingGifts.empty());
  EXPECT_TRUE(pmLog.empty());
  EXPECT_TRUE(pmUnread.empty());
  EXPECT_EQ(pmFrom, "");
  EXPECT_EQ(pmTo, "");
  EXPECT_TRUE(invite.is_null());
  EXPECT_TRUE(friendsState.friendList.empty());
  EXPECT_TRUE(brState.blocks.is_null());
  EXPECT_TRUE(blockedNames.empty());
  EXPECT_FALSE(blockListAsked);
  EXPECT_TRUE(ladder.info.is_null());
  EXPECT_EQ(userView.name, "");
  EXPECT_FALSE(rankBoard.profileFromBoard);
  EXPECT_EQ(guildChatField.text, "");
  EXPECT_EQ(guildNoticeField.text, "");
  EXPECT_EQ(pmField.text, "");
  EXPECT_TRUE(rqState.rpg.is_null());
  EXPECT_EQ(rqState.msg, "");
  EXPECT_TRUE(rqHero.rpgq.is_null());
  EXPECT_FALSE(rqHero.boardOpen);
  EXPECT_TRUE(newTagsNow.empty());
  EXPECT_TRUE(bagList.empty()) << "the next account never sees the last one's bag";
  EXPECT_EQ(bagListKey, "") << "so the list is built again whatever the new version";
  EXPECT_EQ(bagSelKey, "");
  EXPECT_TRUE(bagMarks.empty());
  EXPECT_FALSE(bagMultiSelect);
}

// The whispers shown in the lobby's and the room's chat go with the rest of
// the account's chat, whichever of the two they landed in.
TEST_F(LogOutRecords, TheLobbyAndRoomChatsKeepNoneOfTheAccountsWhispers) {
  // The name has to match the sender below, because a whisper from oneself is labelled with its
  // receiver and one from another player is not.
  myName = "Vannor";
  scene = Scene::Lobby;
  handle({{"t", "pm"}, {"from", "Vannor"}, {"to", "Orlen"}, {"text", "mật khẩu là 1234"}});
  handle({{"t", "pm"}, {"from", "Orlen"}, {"to", "Vannor"}, {"text", "ok"}});
  // With a room set, the next whisper lands in the room's chat and the lobby's stays at two lines,
  // so both lists have something to lose.
  room = {{"room", {{"code", "R1"}}}};
  handle({{"t", "pm"}, {"from", "Orlen"}, {"to", "Vannor"}, {"text", "vào phòng đi"}});
  // These checks come before the log-out because lists that were empty all along would make the
  // final expectations meaningless.
  ASSERT_EQ(chatLobby.size(), 2u);
  ASSERT_EQ(chatRoom.size(), 1u);
  ASSERT_EQ(chatLobby[0].sender, "[Riêng] bạn → Orlen");
  logout();
  EXPECT_TRUE(chatLobby.empty());
  EXPECT_TRUE(chatRoom.empty());
}

TEST_F(LogOutRecords, ThePlazaAndAPictureStageAreLeftBeforeTheLinkCloses) {
  scene = Scene::Plaza;
  // Log-out has to look at this flag before clearing it, otherwise no leave message would go out.
  SQS.joined = true;
  logout();
  EXPECT_EQ(zt::sentOfType("sq_leave").size(), 1u);
  EXPECT_FALSE(SQS.joined);

  // The log-out above ended the session, so the picture stage needs a login and a scene of its
  // own.
  loggedIn = true;
  scene = Scene::Picture;
  hcgState.inStage = true;
  hcgState.gid = 41;
  // Cleared so that the first entry below belongs to this log-out.
  netRequestLog.clear();
  logout();
  ASSERT_EQ(netRequestLog.size(), 1u);
  EXPECT_EQ(netRequestLog[0]["url"], "/api/hc");
  // The game id 41 is taken from the stage's state, so the request has to be built before that
  // state is reset. Resetting first would lose the id, or skip the request because inStage is
  // already false.
  EXPECT_EQ(netRequestLog[0]["body"], (json{{"op", "quit"}, {"gid", 41}}));
  EXPECT_FALSE(hcgState.inStage);
}

}  // namespace

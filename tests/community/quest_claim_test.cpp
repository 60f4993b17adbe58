// Loading the quests and claiming their rewards: the claimable counts, the
// claim chain, the notices a reply earns, the bag reload, the reset clock
// and the friend-list request of a guest.
#include <gtest/gtest.h>

#include "community/community.h"
#include "community/quests/quests.h"
#include "net/net.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "common/common.h"
#include "support/calls.h"
#include "support/fixture.h"

namespace {

// Runs the claim code without a server. The clock is fixed at 500000 ms so that load stamps can be
// compared exactly, and the globals are reset on both sides of each test because they outlive it.
class QuestClaim : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    platform::setTestTicks(500000);
    netRequestLog.clear();
    netSentLog.clear();
    pendingCalls.clear();
    loggedIn = true;
    quests = QuestsState();
    dailyClaimable = questClaimableAch = 0;
    toastText.clear();
  }
  void TearDown() override {
    pendingCalls.clear();
    quests = QuestsState();
    dailyClaimable = questClaimableAch = 0;
    loggedIn = false;
    DataDirTest::TearDown();
  }
  // Counts all claims since SetUp, so the expected numbers grow through a test.
  static size_t claimsSent() { return zt::requestsTo("/api/quests/claim").size(); }
  static size_t bagLoads() { return zt::requestsTo("/api/inventory").size(); }
};

// Two daily quests are claimable: "a", which has no `claimed` field, and "c", where it is false.
// "b" is already claimed and "d" is not done. Among the achievements "m" counts and the bare 5 is
// passed over, giving 2 and 1.
const json kTwoLists = {
    {"daily", json::array({{{"id", "a"}, {"done", true}},
                           {{"id", "b"}, {"done", true}, {"claimed", true}},
                           {{"id", "c"}, {"done", true}, {"claimed", false}},
                           {{"id", "d"}}})},
    {"ach", json::array({{{"id", "m"}, {"done", true}}, 5})},
    {"resetIn", 100}};

TEST_F(QuestClaim, LoadStoresTheQuestsCountsThemAndAFailedLoadChangesNothing) {
  questsLoad();
  ASSERT_EQ(zt::requestsTo("/api/quests").size(), 1u);
  zt::answerNewestCall({{"ok", true}, {"quests", kTwoLists}});
  EXPECT_EQ(quests.data, kTwoLists);
  EXPECT_EQ(quests.stamp, 500000u);
  EXPECT_EQ(dailyClaimable, 2);
  EXPECT_EQ(questClaimableAch, 1);

  // The clock moves on before the failing load, so a stamp wrongly renewed would show up as
  // 600000. The reply also carries an empty quest object, which must not replace the stored one.
  platform::setTestTicks(600000);
  questsLoad();
  zt::answerNewestCall({{"ok", false}, {"quests", json::object()}});
  EXPECT_EQ(quests.data, kTwoLists);
  EXPECT_EQ(quests.stamp, 500000u);
  EXPECT_EQ(dailyClaimable, 2);

  loggedIn = false;
  questsLoad();
  // Still the two requests from above: a logged-out load sends nothing.
  EXPECT_EQ(zt::requestsTo("/api/quests").size(), 2u);
}

TEST_F(QuestClaim, TheNextClaimLeavesOnlyFromASuccessfulReply) {
  claimQuests({});
  EXPECT_EQ(claimsSent(), 0u);

  claimQuests({"a", "b"});
  // With two ids given, one request is out. The second leaves when the first is answered with
  // success, so claims run one after another.
  ASSERT_EQ(claimsSent(), 1u);
  EXPECT_EQ(zt::requestsTo("/api/quests/claim")[0]["body"], json({{"id", "a"}}));
  zt::answerNewestCall({{"ok", true}});
  ASSERT_EQ(claimsSent(), 2u);
  EXPECT_EQ(zt::requestsTo("/api/quests/claim")[1]["body"], json({{"id", "b"}}));
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(claimsSent(), 2u);

  claimQuests({"x", "y"});
  zt::answerNewestCall({{"ok", false}, {"error", "QUEST_NOT_DONE"}});
  // Two earlier claims plus "x" make three. The refusal ends the chain, so "y" is dropped, and the
  // empty pending list confirms that nothing else is waiting.
  EXPECT_EQ(claimsSent(), 3u);
  EXPECT_EQ(toastText, errText("QUEST_NOT_DONE"));
  EXPECT_TRUE(pendingCalls.empty());
}

TEST_F(QuestClaim, RepliesShowTheNoticeTheirRewardsEarn) {
  // Covers the ways a reward is named: gold, xu, and an item without a name, which shows its id
  // with a quantity of 1. The string is not an object and is passed over.
  const json bag = json::array({{{"gold", 500}}, {{"xu", 20}}, {{"id", "item:bbticket"}}, "bad"});
  // One successful reply with the toast it must leave and whether it must trigger a request for
  // the bag.
  struct Case {
    const char* what;
    json reply;
    std::string notice;
    bool reloadsBag;
  };
  // Attendance cells in `got` outrank the title, and so do rewards in `rgot`. A missing `qty`
  // reads as x1, and `coins` marks a cell whose item was already owned and paid out in gold. If
  // each reward is skipped, there is neither a notice nor a bag reload.
  const Case cases[] = {
      {"attendance wins over the title",
       {{"got", json::array({{{"day", 3}, {"name", "Kim"}, {"qty", 2}}})}, {"title", "Gió"}},
       "Điểm danh ô 3: Kim x2 — xem ở Túi đồ", false},
      {"two cells, one already owned",
       {{"got", json::array({{{"day", 5}, {"name", "Kim"}}, {{"day", 6}, {"name", "Ngọc"}, {"coins", 40}}})}},
       "Điểm danh ô 5: Kim x1 · ô 6: Ngọc x1 (đã có -> +40 vàng) — xem ở Túi đồ", false},
      {"a non-object entry is passed over",
       {{"got", json::array({7, {{"day", 2}, {"name", "Kim"}}})}}, "Điểm danh ô 2: Kim x1 — xem ở Túi đồ", false},
      {"title alone", {{"title", "Gió"}}, "Nhận danh hiệu «Gió» — đổi ở Cá nhân", false},
      {"rewards replace the title", {{"title", "Gió"}, {"rgot", bag}},
       "Nhận thưởng: 500 vàng · 20 Xu · item:bbticket x1 — xem ở Túi đồ", true},
      {"every reward skipped", {{"rgot", json::array({{{"gold", 5}, {"skip", true}}})}}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    toastText.clear();
    // The log runs on across the cases, so a reload is measured as a difference from this count.
    const size_t before = bagLoads();
    json reply = c.reply;
    reply["ok"] = true;
    claimQuests({"q", "next"});
    zt::answerNewestCall(reply);
    EXPECT_EQ(toastText, c.notice);
    EXPECT_EQ(bagLoads(), before + (c.reloadsBag ? 1 : 0));
    // The chain went on to the next id whatever the notice.
    EXPECT_EQ(zt::requestsTo("/api/quests/claim").back()["body"], json({{"id", "next"}}));
    // The claim for "next" is still waiting for an answer; it is dropped so that it does not carry
    // over into the following case.
    pendingCalls.clear();
  }
}

TEST_F(QuestClaim, ReturnedQuestsAreStoredRecountedAndRestartTheClock) {
  quests.data = {{"daily", json::array()}, {"resetIn", 5}};
  quests.stamp = 1;
  claimQuests({"a"});
  // The clock moves between sending and answering, which shows that the stamp takes the time of
  // the reply, 700000, and not of the claim.
  platform::setTestTicks(700000);
  zt::answerNewestCall({{"ok", true}, {"quests", kTwoLists}});
  EXPECT_EQ(quests.data, kTwoLists);
  EXPECT_EQ(quests.stamp, 700000u);
  EXPECT_EQ(dailyClaimable, 2);
  EXPECT_EQ(questClaimableAch, 1);
}

TEST_F(QuestClaim, ResetClockCountsFromTheLoad) {
  struct Case {
    int resetIn;
    uint32_t agoMs;
    const char* text;
  };
  // Elapsed time is cut to whole seconds and subtracted: 3700 s less 100 s gives 01:00:00, and 999
  // ms cost nothing. Hours may pass 24, and a load older than the remaining time stops at zero.
  for (const Case& c : {Case{3700, 100000, "Làm mới sau 01:00:00"}, Case{90000, 0, "Làm mới sau 25:00:00"},
                        Case{3700, 4000000, "Làm mới sau 00:00:00"}, Case{3725, 999, "Làm mới sau 01:02:05"}}) {
    quests.data = {{"resetIn", c.resetIn}};
    // For 4000000 ms the unsigned 32-bit subtraction wraps to 4291467296. Subtracting that from
    // the clock in the same width gives 4000000 again, so the age stays right across a wrap.
    quests.stamp = 500000 - c.agoMs;
    EXPECT_EQ(questResetText(), c.text) << c.resetIn << " " << c.agoMs;
  }
  // With no quests loaded the remaining time reads as zero.
  quests.data = nullptr;
  EXPECT_EQ(questResetText(), "Làm mới sau 00:00:00");
}

TEST_F(QuestClaim, AGuestAsksForNoFriendList) {
  loggedIn = false;
  friendsRequest();
  // The friend list is asked for by a message in netSentLog, not by a request in netRequestLog, so
  // that is the log to check here.
  EXPECT_TRUE(netSentLog.empty());
  loggedIn = true;
  friendsRequest();
  ASSERT_EQ(netSentLog.size(), 1u);
  EXPECT_EQ(netSentLog.back(), json({{"t", "friends"}}));
}

}  // namespace

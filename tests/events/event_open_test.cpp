// The event opener and the state readers the event dialogs share.
#include <gtest/gtest.h>

#include "events/events.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/lobby/lobby.h"
#include "common/common.h"
#include "support/calls.h"
#include "support/fixture.h"

namespace {

class EventOpen : public zt::DataDirTest {
 protected:
  // No canvas is opened, as these tests run no drawing pass. The fixed clock lets them compare
  // start times exactly.
  void SetUp() override {
    DataDirTest::SetUp();
    platform::setTestTicks(50000);
    loggedIn = true;
  }
  void TearDown() override {
    platform::clearTestClock();
    DataDirTest::TearDown();
  }
};

TEST_F(EventOpen, TheTabPicksTheDialogAndItsFirstRequest) {
  // Tabs 1, 2 and 3 all end on VaruZize, and eventTab keeps 3 for each of them. Only tab 0 opens
  // the egg basket.
  const struct {
    int tab;
    int storedTab;
    Dialog modalId;
    const char* url;
    json body;
  } cases[] = {{0, 0, Dialog::EggBasket, "/api/basket", {{"op", "open"}}},
               {1, 3, Dialog::Lottery, "/api/gacha", {{"game", "bing"}, {"op", "open"}}},
               {2, 3, Dialog::Lottery, "/api/gacha", {{"game", "bing"}, {"op", "open"}}},
               {3, 3, Dialog::Lottery, "/api/gacha", {{"game", "bing"}, {"op", "open"}}}};
  for (const auto& c : cases) {
    netRequestLog.clear();
    // Each row starts with no dialog and the menu open, so the checks below see what this call did
    // and not what the last row left.
    closeDialog();
    eventMenuOpen = true;
    openEventGame(c.tab);
    EXPECT_EQ(eventTab, c.storedTab) << c.tab;
    EXPECT_EQ(modal, c.modalId) << c.tab;
    EXPECT_FALSE(eventMenuOpen);
    const auto calls = zt::requestsTo(c.url);
    ASSERT_EQ(calls.size(), 1u) << c.tab;
    EXPECT_EQ(calls[0]["body"], c.body);
  }
}

// The text depends on the tab, but in both cases no dialog opens and no request is sent.
TEST_F(EventOpen, AGuestIsToldToLogInAndNothingOpens) {
  loggedIn = false;
  openEventGame(0);
  EXPECT_EQ(toastText, "Hãy đăng nhập để Đập trứng.");
  openEventGame(3);
  EXPECT_EQ(toastText, "Hãy đăng nhập để chơi VaruZize.");
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_TRUE(netRequestLog.empty());
}

TEST_F(EventOpen, TheBasketReplyShowsABrokenEggAtOnceAndPopsTheOthersIn) {
  openEventGame(0);
  EXPECT_TRUE(eggBasket.loading);
  // -1 marks a slot with no egg, the state until the reply arrives.
  EXPECT_EQ(eggBasket.eggs[3].state, -1);
  const json got = {{"name", "Kẹo"}, {"qty", 2}};
  zt::answerNewestCall({{"ok", true},
                        {"basket",
                         {{"baskets", 2},
                          {"hammers", 4},
                          {"coupons", 9},
                          {"eggs", json::array({{{"broken", false}}, {{"broken", true}, {"got", got}}})}}}});
  EXPECT_FALSE(eggBasket.loading);
  // The broken egg skips the animations and stands open with its prize. The reply lists only two
  // eggs; the three slots it does not mention are treated as unbroken.
  EXPECT_EQ(eggBasket.eggs[1].state, 5);
  EXPECT_TRUE(eggBasket.eggs[1].gotReady);
  EXPECT_EQ(eggBasket.eggs[1].got, got);
  const uint32_t now = 50000;
  // Eggs start 60 ms apart by index, so slot 3 begins at 50000 + 180. The 0 for slot 1 is a
  // filler, since the loop leaves that slot out.
  const uint32_t at[5] = {now, 0, now + 120, now + 180, now + 240};
  for (int i : {0, 2, 3, 4}) {
    EXPECT_EQ(eggBasket.eggs[i].state, 0) << i;
    EXPECT_EQ(eggBasket.eggs[i].startedAt, at[i]) << i;
  }
  EXPECT_EQ(eggBasket.baskets, 2);
  EXPECT_EQ(eggBasket.coupons, 9);
}

TEST_F(EventOpen, AFailedOpenClosesWithTheServersTextAndAnEmptyOneStaysUsable) {
  openEventGame(0);
  zt::answerNewestCall({{"ok", false}, {"error", "NO_BASKET"}});
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(toastText, errText("NO_BASKET"));
  // No basket at all: the counts stay and the buttons come back.
  eggBasket.coupons = 7;
  openEventGame(0);
  // A reply without a basket is not an error: the dialog stays, loading ends and the coupons keep
  // their old 7.
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(modal, Dialog::EggBasket);
  EXPECT_FALSE(eggBasket.loading);
  EXPECT_EQ(eggBasket.coupons, 7);
}

TEST_F(EventOpen, NoBasketAndNoPaidSetSaysWhereBasketsComeFrom) {
  openEventGame(0);
  zt::answerNewestCall({{"basket", {{"baskets", 0}}}});
  EXPECT_EQ(eggBasket.message, "Không có giỏ trứng. Chơi vài trận để nhặt giỏ trứng nhé!");
}

// A kind with n at 0 counts as gone, just like one that is not listed. The last row shows the
// limit of the rule: without hlist in the reply the selection stays, even though hdef is there.
TEST_F(EventOpen, AHammerKindThatIsGoneOrEmptyFallsBackToTheDefault) {
  const json keep = json::array({{{"id", "item:h1"}, {"n", 2}}});
  const struct {
    const char* what;
    json basket;
    const char* selected;
  } cases[] = {
      {"kind still held", {{"hlist", keep}, {"hdef", "item:h0"}}, "item:h1"},
      {"kind gone", {{"hlist", json::array({{{"id", "item:h2"}, {"n", 1}}})}, {"hdef", "item:h0"}}, "item:h0"},
      {"none left", {{"hlist", json::array({{{"id", "item:h1"}, {"n", 0}}})}, {"hdef", "item:h0"}}, "item:h0"},
      {"empty list", {{"hlist", json::array()}, {"hdef", "item:h0"}}, "item:h0"},
      {"no list", {{"hdef", "item:h0"}}, "item:h1"},
  };
  for (const auto& c : cases) {
    // Put back for each row, because the row before may have changed the list and the selection.
    eggBasket.hlist = keep;
    eggBasket.hammerId = "item:h1";
    basketApplyState(c.basket);
    EXPECT_EQ(eggBasket.hammerId, c.selected) << c.what;
  }
}

TEST_F(EventOpen, BearRepliesKeepTheGaugeSaneAndTurnErrorsIntoTheMessage) {
  bearState.gauge = 40;
  // Starts as a string, so that a callback that never ran can be told from one that was given
  // null.
  json seen = "unset";
  bearApi({{"game", "bear"}, {"op", "open"}}, [&](const json& bear) { seen = bear; });
  EXPECT_EQ(zt::requestsTo("/api/gacha").back()["body"], (json{{"game", "bear"}, {"op", "open"}}));
  zt::answerNewestCall({{"bear", {{"gmax", 0}, {"gadd", 5}}}});
  // A gmax of 0 is raised to 1.
  EXPECT_EQ(bearState.gmax, 1);
  EXPECT_EQ(bearState.gauge, 40) << "no gauge keeps the old one";
  EXPECT_EQ(bearState.gadd, 5);
  // The gauge as it stood when gadd arrived, here the 40 that was kept.
  EXPECT_EQ(bearState.gaugeAtGadd, 40);
  EXPECT_TRUE(seen.is_object());
  bearState.phase = 8;
  bearApi({{"game", "bear"}}, [&](const json& bear) { seen = bear; });
  zt::answerNewestCall({{"ok", false}, {"error", "NO_KEY"}});
  // On an error the callback still runs, but with null, so callers have to check before they read
  // fields. The phase also drops from 8 to 0, which frees the board again.
  EXPECT_TRUE(seen.is_null());
  EXPECT_EQ(bearState.phase, 0);
  EXPECT_EQ(bearState.message, errText("NO_KEY"));
}

TEST_F(EventOpen, TheBearBoardLaysOutItsCountOrTwelveLuckyBears) {
  // Counts the slots that hold a bear, since -1 means empty.
  auto used = [] {
    int n = 0;
    for (const EggSlot& s : bearState.slots) n += s.state != -1;
    return n;
  };
  brSetBoard(false, 0, nullptr);
  EXPECT_EQ(used(), 0);
  brSetBoard(false, 1, nullptr);
  EXPECT_EQ(used(), 1);
  brSetBoard(false, 40, nullptr);
  EXPECT_EQ(used(), 12) << "the board has twelve places";
  const json list = json::array({{{"open", false}}, {{"open", true}, {"got", {{"name", "Nơ"}}}}});
  // With the flag set the count of 0 is ignored and all twelve places fill, though the list
  // describes only two. An entry marked open starts in state 5 with its prize.
  brSetBoard(true, 0, list);
  EXPECT_EQ(used(), 12);
  EXPECT_EQ(bearState.slots[1].state, 5);
  EXPECT_EQ(bearState.slots[1].got["name"], "Nơ");
  // Bears start 40 ms apart, so the last one, index 11, waits 11 * 40 = 440 ms.
  EXPECT_EQ(bearState.slots[11].startedAt, 50000u + 440u);
}

// An explicit sel wins over the ticket's id, and a ticket without an id falls back to
// item:bbticket.
TEST_F(EventOpen, VaruZizeSelectsTheTicketKindItIsGiven) {
  const struct {
    json state;
    const char* sel;
  } cases[] = {{{{"ticketItem", {{"name", "Vé"}}}}, "item:bbticket"},
               {{{"ticketItem", {{"id", "item:gold"}}}}, "item:gold"},
               {{{"ticketItem", {{"id", "item:gold"}}}, {"sel", "item:silver"}}, "item:silver"}};
  for (const auto& c : cases) {
    // A fresh record for each row, so that a selection from the row before cannot pass for this
    // one's.
    bingState = BingState{};
    bingApplyState(c.state);
    EXPECT_EQ(bingState.selId, c.sel);
  }
  // Something that is not an object is ignored, so the choice from the last row stays.
  bingApplyState("not an object");
  EXPECT_EQ(bingState.selId, "item:silver");
  // The shuffle keeps a permutation.
  bingShuffle();
  // Sorts a copy and compares it with 0 to 7, which shows that no card is lost or doubled whatever
  // order the shuffle gave.
  std::vector<int> order(std::begin(bingState.order), std::end(bingState.order));
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace

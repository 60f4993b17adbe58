// Prize names and the egg basket's replies to a break and to new eggs.
#include <gtest/gtest.h>

#include "events/events.h"
#include "platform/platform.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

// Hands JSON replies straight to the basket's reply functions and reads the result from the global
// eggBasket. The fixture sets up a break in flight: clock held at tick 20000, loading set, egg 2
// in state 3, which is why the breaks below name egg 2. A reply is either applied at once, which
// clears loading, or parked in pending with a due tick in pendingAt. No frame runs here, so a
// parked reply stays until the test clears it.
class BasketReplies : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    platform::setTestTicks(20000);
    eggBasket.loading = true;
    eggBasket.eggs[2].state = 3;
  }
  void TearDown() override {
    platform::clearTestClock();
    DataDirTest::TearDown();
  }
};

// The quantity is added when it is a number above 1 and the kind is not gold, exp or sfskill. A
// prize without a name becomes "quà", so {"qty": 2} alone reads "quà x2".
TEST(RewardName, AmountKindsKeepTheirNameOthersGainTheQuantity) {
  const struct {
    json prize;
    const char* name;
  } cases[] = {{{{"kind", "gold"}, {"name", "1.000 vàng"}, {"qty", 1000}}, "1.000 vàng"},
               {{{"qty", 2}}, "quà x2"},
               {{{"kind", "exp"}, {"name", "Kinh nghiệm"}, {"qty", 5}}, "Kinh nghiệm"},
               {{{"kind", "sfskill"}, {"name", "Kỹ năng"}, {"qty", 3}}, "Kỹ năng"},
               {{{"name", "Nơ"}, {"qty", 1}}, "Nơ"},
               {{{"name", "Nơ"}, {"qty", "many"}}, "Nơ"}};
  for (const auto& c : cases) EXPECT_EQ(rewardName(c.prize), c.name) << c.prize.dump();
}

// Coupons come first, then the prize, then the free-hammer note. Experience shows its amount here,
// "x5", although rewardName leaves it out.
TEST_F(BasketReplies, TheRewardLineIsBuiltInItsOrder) {
  const struct {
    json basket;
    const char* line;
  } cases[] = {
      {{{"got", {{"name", "Kẹo"}, {"coupons", 2}}}, {"free", true}},
       "[Phiếu 2 tấm] Bạn nhận được Kẹo (sự kiện: không tốn búa)!"},
      {{{"got", {{"kind", "exp"}, {"name", "Kinh nghiệm"}, {"qty", 5}}}}, "Bạn nhận được Kinh nghiệm x5!"},
      {{{"got", {{"kind", "gold"}, {"name", "500 vàng"}, {"qty", 500}}}}, "Bạn nhận được 500 vàng!"},
      {{{"coupons", 3}}, "Bạn nhận được quà!"},
  };
  for (const auto& c : cases) {
    // The previous case cleared loading, so it is set again to show that this reply clears it too.
    eggBasket.loading = true;
    basketBreakReply(2, false, {{"ok", true}, {"basket", c.basket}});
    EXPECT_EQ(eggBasket.message, c.line);
    EXPECT_TRUE(eggBasket.eggs[2].gotReady);
    EXPECT_TRUE(eggBasket.eggs[2].got.is_object());
    EXPECT_FALSE(eggBasket.loading) << "same kind of turn: applied at once";
    EXPECT_FALSE(eggBasket.pending.is_object());
  }
}

TEST_F(BasketReplies, AGoldTurnWaitsForThePrizeAndNeverTakesCouponsBack) {
  eggBasket.coupons = 12;
  // The gold turn ends with this break; the server counts fewer coupons.
  basketBreakReply(2, true, {{"basket", {{"gold", false}, {"coupons", 4}, {"got", {{"name", "Hũ"}}}}}});
  EXPECT_EQ(eggBasket.coupons, 12);
  EXPECT_TRUE(eggBasket.loading);
  EXPECT_TRUE(eggBasket.pending.is_object());
  // A change of turn kind is parked for 3100 ms, due at tick 23100, so the prize can be seen
  // first. Meanwhile the larger coupon count stays: 12, not 4.
  EXPECT_EQ(eggBasket.pendingAt, 20000u + 3100u);
  // A gold turn beginning says so.
  eggBasket.pending = nullptr;
  basketBreakReply(2, false, {{"basket", {{"gold", true}, {"coupons", 20}, {"got", {{"name", "Kẹo"}, {"coupons", 1}}}}}});
  EXPECT_EQ(eggBasket.coupons, 20);
  EXPECT_EQ(eggBasket.message, "[Phiếu 1 tấm] Bạn nhận được Kẹo! Lượt sau: TRỨNG VÀNG!");
}

TEST_F(BasketReplies, AFailedBreakPutsTheEggBackEvenWithoutAnError) {
  for (const json& reply : {json{{"ok", false}, {"error", "NO_HAMMER"}}, json{{"ok", true}}, json("garbled")}) {
    eggBasket.loading = true;
    eggBasket.eggs[2].state = 3;
    basketBreakReply(2, false, reply);
    EXPECT_FALSE(eggBasket.loading) << reply.dump();
    EXPECT_EQ(eggBasket.eggs[2].state, 1);
    // The standing animation restarts from the current tick.
    EXPECT_EQ(eggBasket.eggs[2].startedAt, 20000u);
  }
  EXPECT_EQ(eggBasket.message, errText(""));
}

TEST_F(BasketReplies, NewEggsWaitForTheOldOnesToVanish) {
  basketNewReply({{"basket", {{"baskets", 1}}}});
  EXPECT_TRUE(eggBasket.loading);
  EXPECT_EQ(eggBasket.pendingAt, 20000u + 450u);
  // The first reply left loading set, so the refusal below has to clear it.
  eggBasket.pending = nullptr;
  basketNewReply({{"error", "GOLD_TURN"}});
  EXPECT_FALSE(eggBasket.loading);
  EXPECT_EQ(eggBasket.message, errText("GOLD_TURN"));
}

// There is no fallback to another hammer: an unknown id, an empty list and a null list each give a
// null pointer.
TEST_F(BasketReplies, TheChosenHammerIsFoundByItsIdOnly) {
  eggBasket.hlist = json::array({{{"id", "item:h1"}, {"n", 3}}});
  eggBasket.hammerId = "item:h1";
  ASSERT_NE(basketCurHammer(), nullptr);
  EXPECT_EQ((*basketCurHammer())["n"], 3);
  eggBasket.hammerId = "item:h9";
  EXPECT_EQ(basketCurHammer(), nullptr);
  eggBasket.hlist = json::array();
  EXPECT_EQ(basketCurHammer(), nullptr);
  eggBasket.hlist = nullptr;
  EXPECT_EQ(basketCurHammer(), nullptr);
}

}  // namespace

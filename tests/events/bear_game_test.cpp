// The bear key game (Dialog::BearGame) through the modal layer: the key rules before
// a hit, the challenge question, the timing of reveals, previews and
// shuffles, the replies' board changes and the screen's counters and gauge.
#include <gtest/gtest.h>

#include "records/records.h"
#include "event_fixture.h"
#include "events/events.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"
#include "support/calls.h"

namespace {

// Plays the bear dialog at chosen ticks counted from this base, answers its /api/gacha calls by
// hand, and checks the global bearState and canvas pixels. A hit moves the phase from 0 (idle) to
// 1 (request sent), 2 (prize shown), 3 (shuffle) and back to 0; a preview shows its prize in phase
// 7, and phase 4 clears the old bears before a new set. Tests lay a standing board first, hover a
// bear, then click it, with the ticks rising from step to step.
constexpr uint32_t kBearT0 = 100000;
const char* const kBearKeyHint = "Gấu mở bằng chìa! Bấm MUA NGAY bên trái để mua Chìa gấu.";

json bearPrize(const char* name) { return {{"kind", "item"}, {"name", name}, {"qty", 1}}; }

class BearDialog : public zt::EventDialogTest {
 protected:
  void SetUp() override {
    EventDialogTest::SetUp();
    openDialog(Dialog::BearGame);
    // A message older than 2400 ms gives way to a rotating hint, so the opening one is dated to
    // the base tick.
    bearState.messageAt = kBearT0;
    keys(10);
  }
  // Replaces the whole profile, so the bear key is the one item the player owns afterwards.
  static void keys(int n) { PROF = {{"inventory", {{"item:bearkey", n}}}}; }
  // A fresh board of `count` standing bears, at time t.
  void board(bool bonus, int count, uint32_t t) {
    // Slots appear one after another, 40 ms apart. Laying the set two seconds early and running
    // two frames leaves the bears standing (state 1) by time t.
    platform::setTestTicks(t - 2000);
    brSetBoard(bonus, count, json::array());
    at(t - 1000);
    at(t);
  }
  // The middle of slot i's hit box on the normal set of 6.
  static int sixX(int i) {
    static const int kX[6] = {147, 234, 321, 184, 271, 358};
    return kX[i] + 140;
  }
  // The two rows hold slots 0 to 2 and 3 to 5. Slot 4, for example, is clicked at (271 + 140, 395
  // - 20) = (411, 375).
  static int sixY(int i) { return (i < 3 ? 341 : 395) - 20; }
  static size_t gachaCalls() { return zt::requestsTo("/api/gacha").size(); }
  // Drops the top byte so that the value compares directly with rgb().
  uint32_t px(int x, int y) { return canvas.pixel(x, y) & 0xFFFFFF; }
  static uint32_t rgb(int r, int g, int b) { return static_cast<uint32_t>(r << 16 | g << 8 | b); }
};

// The client judges these cases itself and sends nothing. The first two bears of a set cost one
// key each and the third costs two, so 1 key after 2 hits is refused. After 3 hits the limit
// answers, even with 5 keys in hand.
TEST_F(BearDialog, KeyRulesRefuseBeforeAsking) {
  const struct {
    int keys, hits, count;
    const char* message;
  } cases[] = {
      {0, 0, 6, kBearKeyHint},
      {1, 2, 4, "Đập con thứ 3 cần 2 chìa."},
      {0, 1, 5, kBearKeyHint},
      {5, 3, 4, "Mỗi bộ 6 con chỉ đập tối đa 3 con. Bấm GẤU MỚI."},
  };
  // Each case moves 5000 ms on, because board() sets the clock back to t - 2000 and that must
  // still lie after the previous case.
  uint32_t t = kBearT0;
  for (const auto& c : cases) {
    keys(c.keys);
    // The hit count is set before the board is laid and has to survive it, since the click is
    // judged by it.
    bearState.hits = c.hits;
    board(false, c.count, t += 5000);
    const size_t before = gachaCalls();
    // Slot 0 of every set lies under this point's neighbourhood.
    const int x = c.count >= 6 ? sixX(0) : c.count == 5 ? 208 + 140 : 127 + 140;
    // Sets of 6, 5 and 4 have their own anchors, so slot 0 moves with the count: for four bears it
    // stands at (127, 368), clicked at (267, 348).
    const int y = c.count >= 6 ? sixY(0) : c.count == 5 ? 321 : 348;
    atMouse(t, x, y, false);
    EXPECT_EQ(bearState.slots[0].state, 2) << c.message;
    if (c.keys == 0 && c.hits < 3) {
      EXPECT_EQ(bearState.message, kBearKeyHint) << "hovering says it";
    }
    atMouse(t + 10, x, y, true);
    EXPECT_EQ(bearState.message, c.message);
    EXPECT_EQ(gachaCalls(), before) << c.message;
    EXPECT_EQ(bearState.phase, 0);
  }
}

// Mode 1 selects the challenge and blood tells that it is running. While it is not, clicking a
// bear opens the question instead of hitting, and the keys are counted when CÓ is pressed: 3 are
// refused locally, 4 send "bstart".
TEST_F(BearDialog, AnUnpaidChallengeAsksFirstAndNeedsFourKeys) {
  bearState.mode = 1;
  keys(3);
  board(false, 6, kBearT0);
  atMouse(kBearT0, sixX(1), sixY(1), false);
  atMouse(kBearT0 + 10, sixX(1), sixY(1), true);
  EXPECT_TRUE(bearState.startAsk);
  EXPECT_EQ(gachaCalls(), 0u);
  atMouse(kBearT0 + 20, 410, 520, true);  // CÓ
  EXPECT_FALSE(bearState.startAsk);
  EXPECT_EQ(bearState.message, "Gấu mở bằng chìa! Cần 4 chìa — bấm MUA NGAY để mua.");
  EXPECT_EQ(gachaCalls(), 0u);

  keys(4);
  atMouse(kBearT0 + 30, sixX(1), sixY(1), true);
  ASSERT_TRUE(bearState.startAsk);
  atMouse(kBearT0 + 40, 410, 520, true);
  EXPECT_EQ(lastBody("/api/gacha"), json({{"game", "bear"}, {"op", "bstart"}}));
  EXPECT_TRUE(bearState.startAsk) << "until the reply";
  zt::answerNewestCall({{"ok", true}, {"bear", {{"mode", 1}, {"blood", true}}}});
  EXPECT_FALSE(bearState.startAsk);
  EXPECT_EQ(bearState.message, "Bắt đầu THÁCH THỨC! Chọn 3 con gấu.");

  // KHÔNG closes the question with its hint.
  bearState.startAsk = true;
  atMouse(kBearT0 + 50, 472, 520, true);
  EXPECT_FALSE(bearState.startAsk);
  EXPECT_EQ(bearState.message, "Bấm vào gấu hoặc thẻ THÁCH THỨC khi muốn bắt đầu.");
}

TEST_F(BearDialog, ARunningChallengeSkipsTheKeysAndCannotBeClosed) {
  bearState.mode = 1;
  bearState.blood = true;
  keys(0);
  board(false, 6, kBearT0);
  const char* const refusal = "Đang Thách thức thì không đóng được — đập xong 3 con trước nhé.";
  atMouse(kBearT0, 520, 110, true);  // Close
  EXPECT_EQ(modal, Dialog::BearGame);
  EXPECT_EQ(bearState.message, refusal);
  // Cleared so that Escape has to write the refusal itself, not inherit the one from the Close
  // button.
  bearState.message.clear();
  escape();
  EXPECT_EQ(modal, Dialog::BearGame);
  EXPECT_EQ(bearState.message, refusal);
  EXPECT_EQ(gachaCalls(), 0u);
  atMouse(kBearT0 + 10, sixX(2), sixY(2), false);
  atMouse(kBearT0 + 20, sixX(2), sixY(2), true);
  // With no keys at all the hit is still sent, because a running challenge skips the key check.
  EXPECT_EQ(lastBody("/api/gacha"), json({{"game", "bear"}, {"op", "hit"}, {"idx", 2}, {"flag", 0}}));
  EXPECT_EQ(bearState.phase, 1);

  // Rooms and matches leave a running challenge open; otherwise they close it.
  scene = Scene::Room;
  at(kBearT0 + 30);
  EXPECT_EQ(modal, Dialog::BearGame);
  // The hit is still unanswered here, yet ending the challenge is enough for the room scene to
  // close the dialog.
  bearState.blood = false;
  at(kBearT0 + 40);
  EXPECT_EQ(modal, Dialog::None);
}

// Timeline after the base tick: click at 10, reply at 110, prize shown at 110 + 900 = 1010,
// shuffle at 1010 + 1350 = 2360, playable again at 2360 + 630 = 2990. The frames 1 ms before a
// change pin its exact moment.
TEST_F(BearDialog, AHitIsRevealedThenTheSetShrinksWithAShuffle) {
  keys(2);
  board(false, 6, kBearT0);
  atMouse(kBearT0, sixX(4), sixY(4), false);
  atMouse(kBearT0 + 10, sixX(4), sixY(4), true);
  ASSERT_EQ(bearState.phase, 1);
  EXPECT_EQ(bearState.slots[4].state, 3);
  EXPECT_EQ(bearState.message, "Gấu đang vỡ! Chờ xem nhé~");
  // The reply 100 ms after the click; "others" covers slots 0 and 1 only
  // and no "r" is sent.
  platform::setTestTicks(kBearT0 + 110);
  zt::answerNewestCall({{"ok", true},
                        {"bear", {{"hits", 1}, {"gauge", 25}, {"got", bearPrize("Mũ rơm")},
                                  {"others", {bearPrize("Kẹo 0"), bearPrize("Kẹo 1")}}}}});
  at(kBearT0 + 700);
  EXPECT_EQ(bearState.slots[4].state, 4) << "broken, waiting";
  at(kBearT0 + 110 + 899);
  EXPECT_EQ(bearState.phase, 1) << "not before 900 ms after the reply";
  at(kBearT0 + 110 + 900);
  ASSERT_EQ(bearState.phase, 2);
  EXPECT_EQ(bearState.slots[4].state, 5);
  EXPECT_EQ(bearState.slots[4].got, bearPrize("Mũ rơm"));
  EXPECT_EQ(bearState.message, "Bạn nhận được Mũ rơm!");
  for (int d : {0, 1, 2, 3, 5}) EXPECT_EQ(bearState.slots[d].state, 6) << d;
  // The entries of "others" are matched to slots by index, so slot 2 and those after it have no
  // known prize.
  EXPECT_EQ(bearState.slots[1].got, bearPrize("Kẹo 1"));
  EXPECT_TRUE(bearState.slots[2].got.is_null());
  // The mode buttons are off after the first hit of a set.
  EXPECT_EQ(px(130, 480), rgb(40, 40, 40));
  at(kBearT0 + 1800);
  EXPECT_EQ(bearState.slots[1].state, 7) << "shows what it held";
  EXPECT_EQ(bearState.slots[2].state, -1) << "nothing known: it vanishes";
  at(kBearT0 + 1010 + 1350);
  ASSERT_EQ(bearState.phase, 3);
  EXPECT_EQ(bearState.count, 5) << "no \"r\": one fewer";
  EXPECT_EQ(bearState.message, "Thử tiếp với 5 con? Con thứ 2 cần 1 chìa.");
  at(kBearT0 + 1010 + 1350 + 629);
  EXPECT_EQ(bearState.phase, 3);
  // The mouse is parked in the corner, away from the bears; a hovered one would be in state 2 and
  // fail the check for standing below.
  atMouse(kBearT0 + 1010 + 1350 + 630, 0, 0, false);
  EXPECT_EQ(bearState.phase, 0);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(bearState.slots[i].state, i < 5 ? 1 : -1) << i;
}

TEST_F(BearDialog, APreviewShowsThePrizeAndStandsTheSameBearUp) {
  // The clock is set before the reply because the lucky board's slots time their appearance from
  // it.
  platform::setTestTicks(kBearT0 - 3000);
  bearState.gauge = 500;
  bearLuckyOnReply({{"lk", json::array()}});
  EXPECT_TRUE(bearState.bonus);
  EXPECT_EQ(bearState.message, "MAY MẮN: 12 con gấu tím — đồ xịn hơn!");
  at(kBearT0 - 1000);
  at(kBearT0);
  atMouse(kBearT0, 260, 415, true);  // preview
  ASSERT_TRUE(bearState.previewArmed);
  // Slot 3 of the lucky board: anchor (289, 338).
  atMouse(kBearT0 + 10, 289 + 140, 338 - 30, false);
  atMouse(kBearT0 + 20, 289 + 140, 338 - 30, true);
  // Flag 1 marks the hit as a preview; an ordinary hit sends 0.
  EXPECT_EQ(lastBody("/api/gacha"), json({{"game", "bear"}, {"op", "hit"}, {"idx", 3}, {"flag", 1}}));
  EXPECT_EQ(bearState.message, "Đang xem trước món trong gấu...");
  zt::answerNewestCall({{"ok", true}, {"bear", {{"got", bearPrize("Khăn lụa")}, {"preview", true}, {"pvLeft", 2}}}});
  // The reply came at 20, so the same 900 ms wait ends at 920. A preview then goes to phase 7
  // rather than 2, which leaves the other bears and the set's size alone.
  at(kBearT0 + 920);
  ASSERT_EQ(bearState.phase, 7);
  EXPECT_EQ(bearState.message, "Trong gấu này là: Khăn lụa");
  EXPECT_EQ(bearState.slots[3].state, 5);
  EXPECT_EQ(bearState.slots[2].state, 1) << "the others stand";
  at(kBearT0 + 920 + 1349);
  EXPECT_EQ(bearState.phase, 7);
  at(kBearT0 + 920 + 1350);
  EXPECT_EQ(bearState.phase, 0);
  // After 1350 ms the bear starts to appear afresh with its prize forgotten, and there is no
  // shuffle.
  EXPECT_EQ(bearState.slots[3].state, 0);
  EXPECT_TRUE(bearState.slots[3].got.is_null());
  EXPECT_TRUE(bearState.previewArmed) << "until cancelled";
}

TEST_F(BearDialog, RepliesRebuildTheBoard) {
  platform::setTestTicks(kBearT0);
  bearState.slots[0].state = 0;
  bearState.slots[1].state = 5;
  bearState.slots[1].got = bearPrize("Nón");
  bearState.slots[2].state = 7;
  // Clearing the board sends a waiting or opened bear into state 6 and drops its prize, while one
  // already in state 7 is removed outright.
  brRegen(nullptr);
  EXPECT_EQ(bearState.slots[0].state, 6);
  EXPECT_EQ(bearState.slots[1].state, 6);
  EXPECT_TRUE(bearState.slots[1].got.is_null());
  EXPECT_EQ(bearState.slots[2].state, -1);
  EXPECT_EQ(bearState.phase, 4);
  EXPECT_EQ(gachaCalls(), 0u) << "a null request plays the effect only";

  // Lucky off: "r" sizes the set, limited to the board's twelve places.
  const struct {
    json bear;
    int count;
  } offs[] = {{json::object(), 6}, {{{"r", 3}}, 3}, {{{"r", 40}}, 12}, {{{"r", -2}}, 0}};
  for (const auto& c : offs) {
    bearState.bonus = true;
    // Starts from a busy phase so that the return to 0 is the reply's own doing.
    bearState.phase = 8;
    bearLuckyOffReply(c.bear);
    EXPECT_EQ(bearState.phase, 0);
    EXPECT_FALSE(bearState.bonus);
    EXPECT_EQ(bearState.count, c.count) << c.bear.dump();
  }

  // A failed open stands only its own bear up.
  for (EggSlot& s : bearState.slots) s.state = 3;
  bearHitReply(4, nullptr);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(bearState.slots[i].state, i == 4 ? 1 : 3) << i;
}

TEST_F(BearDialog, AHitAnsweredWithoutBearOrErrorFreesTheDialog) {
  board(false, 6, kBearT0);
  atMouse(kBearT0 + 10, sixX(1), sixY(1), false);
  atMouse(kBearT0 + 20, sixX(1), sixY(1), true);
  ASSERT_EQ(bearState.phase, 1);
  // An "ok" without a "bear" object has no prize to reveal, so it is treated like a failed hit.
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(bearState.phase, 0) << "nothing is on its way any more";
  EXPECT_EQ(bearState.slots[1].state, 1) << "the bear stands up again";
  at(kBearT0 + 40);
  atMouse(kBearT0 + 50, 520, 110, true);  // Close
  EXPECT_EQ(modal, Dialog::None) << "the dialog closes";
}

// After the third bear the set is replaced by a new one; a challenge's
// third bear asks whether to keep the prizes, and either answer is sent as
// the refund flag before the next board is laid from its reply.
TEST_F(BearDialog, AfterTheThirdBearANewSetOrTheKeepQuestion) {
  board(false, 4, kBearT0);
  bearState.hits = 3;
  // Sets up the moment after the third bear by hand, as if its prize had just been shown, instead
  // of playing three hits.
  bearState.hitReply = {{"hits", 3}, {"got", bearPrize("Mũ rơm")}};
  bearState.phase = 2;
  bearState.phaseAt = kBearT0;
  at(kBearT0 + 1349);
  EXPECT_EQ(bearState.phase, 2);
  at(kBearT0 + 1350);
  EXPECT_EQ(bearState.message, "Đã đập đủ 3 con — ra bộ gấu mới!");
  // The new set is asked for by the client itself once the prize has been seen for 1350 ms; no
  // click is involved.
  EXPECT_EQ(lastBody("/api/gacha"), json({{"game", "bear"}, {"op", "regen"}}));
  ASSERT_EQ(bearState.phase, 4);
  zt::answerNewestCall({{"ok", true}, {"bear", {{"r", 6}, {"hits", 0}}}});
  at(kBearT0 + 1350 + 930);
  EXPECT_EQ(bearState.phase, 0);
  EXPECT_EQ(bearState.count, 6);

  struct Case {
    int x;
    int flag;
    const char* message;
  };
  // The x picks the button: 472 is KHÔNG, sent as flag 0, and 410 is CÓ, sent as flag 1.
  const Case cases[] = {{472, 0, "Đã trả món, nhận lại 2 chìa."},
                        {410, 1, "Đã nhận cả 3 món Thách thức! Xem ở Cá nhân."}};
  uint32_t t = kBearT0 + 10000;
  for (const Case& c : cases) {
    bearState.mode = 1;
    bearState.blood = true;
    bearState.hits = 3;
    // "ask" in the third hit's reply leads to the question; without it the set would be replaced
    // as above.
    bearState.hitReply = {{"hits", 3}, {"ask", true}};
    bearState.phase = 2;
    bearState.phaseAt = t;
    at(t + 1350);
    ASSERT_TRUE(bearState.keepAsk);
    EXPECT_EQ(bearState.phase, 0);
    EXPECT_EQ(bearState.message, "Xong 3 con! CÓ = nhận cả 3 món · KHÔNG = trả món, nhận lại 2 chìa.");
    atMouse(t + 1360, c.x, 520, true);
    EXPECT_FALSE(bearState.keepAsk);
    EXPECT_EQ(lastBody("/api/gacha"), json({{"game", "bear"}, {"op", "refund"}, {"flag", c.flag}}));
    EXPECT_EQ(bearState.phase, 4) << "the bears vanish at once";
    zt::answerNewestCall({{"ok", true}, {"bear", {{"r", 6}, {"hits", 0}, {"mode", 1}, {"blood", false}}}});
    // The text changes as soon as the reply comes, while the new board waits until the old bears
    // are gone, 930 ms after the click.
    EXPECT_EQ(bearState.message, c.message);
    at(t + 1360 + 930);
    EXPECT_EQ(bearState.phase, 0);
    EXPECT_EQ(bearState.count, 6);
    // The reply keeps mode 1 but sets blood to false, so the challenge is selected again and not
    // yet running.
    EXPECT_TRUE(bearState.startAsk) << "the challenge is offered again";
    // An open question would still be there when the next case starts.
    bearState.startAsk = false;
    t += 10000;
  }
}

// MUA NGAY hands the key item to the buy dialog with 10 asked for; while
// that dialog is open the bears take no click.
TEST_F(BearDialog, BuyNowHandsTheKeyToTheBuyDialog) {
  board(false, 6, kBearT0);
  atMouse(kBearT0 + 10, 250, 540, true);
  EXPECT_TRUE(shopPending.is_null()) << "no key item known yet";
  const json key = {{"id", "item:bearkey"}, {"name", "Chìa gấu"}, {"xprice", 20}};
  bearState.keyItem = key;
  // Starts at 1 so that the 10 below can come from the click alone.
  buyQty = 1;
  atMouse(kBearT0 + 20, 250, 540, true);
  EXPECT_EQ(shopPending, key);
  EXPECT_EQ(buyQty, 10);
  atMouse(kBearT0 + 30, sixX(1), sixY(1), false);
  atMouse(kBearT0 + 40, sixX(1), sixY(1), true);
  EXPECT_EQ(gachaCalls(), 0u);
  EXPECT_EQ(bearState.phase, 0);
  // shopPending is global, so it is emptied to keep later tests from starting with the buy dialog
  // open.
  shopPending = nullptr;
}

TEST_F(BearDialog, AFailedRegenStillLaysTheDefaultBoardUnderTheError) {
  board(false, 4, kBearT0);
  atMouse(kBearT0, 330, 415, true);  // GẤU MỚI
  EXPECT_EQ(lastBody("/api/gacha"), json({{"game", "bear"}, {"op", "regen"}}));
  ASSERT_EQ(bearState.phase, 4);
  zt::answerNewestCall({{"ok", false}, {"error", "BEAR_REGEN_LOCK"}});
  // A failure is stored as an empty object, which lays the default set of six: the count goes from
  // 4 to 6.
  EXPECT_EQ(bearState.regenReply, json::object());
  const std::string error = bearState.message;
  EXPECT_EQ(error, errText("BEAR_REGEN_LOCK"));
  at(kBearT0 + 899);
  EXPECT_EQ(bearState.phase, 4);
  at(kBearT0 + 930);
  EXPECT_EQ(bearState.phase, 0);
  EXPECT_EQ(bearState.count, 6);
  // At 930 the new slots have just been laid and are still appearing, hence state 0 and not 1.
  EXPECT_EQ(bearState.slots[5].state, 0);
  // Laying the board writes no message of its own, so the player can still read why the request
  // was refused.
  EXPECT_EQ(bearState.message, error);
}

// At least two digits are shown, the top is 999 and negative counts read as zero: 5 gives "05",
// 1500 gives "999" and -3 gives "00".
TEST(BearKeyText, LimitsAndPads) {
  const struct {
    int64_t keys;
    const char* text;
  } cases[] = {{5, "05"}, {7, "07"}, {99, "99"}, {150, "150"}, {1500, "999"}, {-3, "00"}};
  for (const auto& c : cases) EXPECT_EQ(bearKeyText(c.keys), c.text) << c.keys;
}

TEST_F(BearDialog, GaugeBarAndGainEffect) {
  board(false, 6, kBearT0);
  // gmax 0 counts as 1: the bar is full and cut at 266 px.
  bearState.gmax = 0;
  bearState.gauge = 3;
  at(kBearT0);
  // A gauge of 3 against a maximum of 1 would overrun the bar. The last filled column is 318 + 265
  // = 583, and 584 must stay clear.
  EXPECT_EQ(px(318 + 265, 560), rgb(240, 20, 200));
  EXPECT_NE(px(318 + 266, 560), rgb(240, 20, 200));
  bearState.gauge = 0;
  at(kBearT0 + 10);
  EXPECT_NE(px(320, 560), rgb(240, 20, 200));

  // A gain of 25 half-way through its three seconds, from an empty gauge:
  // frame 0 of the numbers, then 3 and 6, 14 px apart, risen 7 px.
  bearState.gmax = 500;
  bearState.gadd = 25;
  bearState.gaugeAtGadd = 0;
  bearState.gaddAt = kBearT0 + 20 - 1500;
  at(kBearT0 + 20);
  // Each frame of the test sheet has 20 more red than the one before, so reds of 0, 60 and 120
  // identify frames 0, 3 and 6. A digit's frame is the digit plus one: 2 uses frame 3 and 5 uses
  // frame 6.
  EXPECT_EQ(px(310, 541), rgb(0, 180, 130));
  EXPECT_EQ(px(324, 541), rgb(60, 180, 130));
  EXPECT_EQ(px(338, 541), rgb(120, 180, 130));
  // This is exactly 3000 ms after gaddAt, so the end of the effect is exclusive.
  at(kBearT0 + 20 + 1500);
  EXPECT_NE(px(310, 541), rgb(0, 180, 130)) << "gone after 3 s";
}

// The lucky board fills twelve places whatever count is passed: it is given 6 here, and slot 11
// still stands.
TEST_F(BearDialog, AnchorsFollowTheBoardKind) {
  // The lucky board's slot 11 stands at (431, 398).
  board(true, 6, kBearT0);
  atMouse(kBearT0, 431 + 140, 398 - 30, false);
  EXPECT_EQ(bearState.slots[11].state, 2);
  // The mask leaves green and blue, which tell the sheets apart (blue 50 for purple, 10 for
  // green); red is not compared.
  EXPECT_EQ(px(431 + 99 + 2, 398 - 94 + 2) & 0xFFFF, 60u << 8 | 50u) << "purple blink sheet";

  // Three bears use the first anchors of the set of four.
  board(false, 3, kBearT0 + 5000);
  EXPECT_EQ(px(127 + 99 + 2, 368 - 94 + 2) & 0xFFFF, 60u << 8 | 10u) << "green blink sheet";
  atMouse(kBearT0 + 5000, 127 + 140, 368 - 30, false);
  EXPECT_EQ(bearState.slots[0].state, 2);

  // A freshly laid slot 40 ms ahead is neither drawn nor hovered.
  platform::setTestTicks(kBearT0 + 9000);
  // No frames are run ahead this time, so the staggered start can be seen: slot 1 begins 40 ms
  // after the board is laid.
  brSetBoard(false, 6, json::array());
  atMouse(kBearT0 + 9000, sixX(1), sixY(1), false);
  EXPECT_EQ(bearState.slots[1].state, 0);
  EXPECT_NE(px(400, 250) & 0xFFFF, 40u << 8 | 10u);
  atMouse(kBearT0 + 9040, sixX(1), sixY(1), false);
  EXPECT_EQ(px(400, 250) & 0xFFFF, 40u << 8 | 10u) << "appearing now";
}

TEST_F(BearDialog, HintsRotateOnlyAfterQuiet) {
  board(false, 6, kBearT0);
  bearState.message = "Bạn nhận được Mũ rơm!";
  bearState.messageAt = kBearT0;
  // At exactly 2400 ms the message still stands; it takes one more millisecond for a hint to
  // replace it.
  at(kBearT0 + 2400);
  EXPECT_EQ(bearState.message, "Bạn nhận được Mũ rơm!");
  at(kBearT0 + 2401);
  const std::string first = bearState.message;
  EXPECT_NE(first, "Bạn nhận được Mũ rơm!");
  // The clock picks the hint: k = now / 2400, three hints on this board.
  static const char* const kNormal[3] = {"Chọn 1 con gấu mà đập! Báu vật đầy ắp không đâu có!!",
                                         "Đập con 1, 2 mỗi con 1 chìa; con thứ 3 cần 2 chìa.",
                                         "Đập gấu xanh lá để nạp thanh may mắn, đủ điểm thì bấm CHÌA GẤU VÀNG!"};
  // 102401 / 2400 is 42 in whole numbers, and 42 % 3 = 0 picks the first hint; at 104801 the
  // quotient is 43, which picks the second.
  EXPECT_EQ(first, kNormal[((kBearT0 + 2401) / 2400) % 3]);
  // This is just 2400 ms after the first hint, which would be too early if showing a hint
  // restarted the quiet time.
  at(kBearT0 + 2401 + 2400);
  EXPECT_EQ(bearState.message, kNormal[((kBearT0 + 4801) / 2400) % 3]);
  EXPECT_NE(bearState.message, first);
}

}  // namespace

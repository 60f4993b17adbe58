// The VaruZize lottery (Dialog::Lottery) and the big luck box (Dialog::BigLuckBox) through the
// modal layer: the reveal's timing and faces, the ticket arrows, the
// five-card question, and the box's phases.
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

// Drives the ticket lottery and the luck box with simulated mouse and keys, a hand-set clock and
// canned server replies, then checks phases, messages, request bodies and canvas pixels. A click
// starts a phase, a request goes to /api/gacha, the test answers the newest call, and later frames
// move the phase on as time passes. The state sits in the globals bingState, bigBox and PROF, so
// the fixtures fill in what their tests rely on. Deadlines are written as offsets from kStart.
constexpr uint32_t kStart = 100000;

json gift(const char* name, int grade) { return {{"kind", "item"}, {"name", name}, {"qty", 1}, {"grade", grade}}; }

class BingDialog : public zt::EventDialogTest {
 protected:
  void SetUp() override {
    EventDialogTest::SetUp();
    openDialog(Dialog::Lottery);
    // Both stamps are pinned to kStart, the same base the tests count their deadlines from.
    bingState.openedAt = kStart;
    bingState.messageAt = kStart;
    PROF = {{"inventory", {{"item:bbticket", 6}}}, {"gcoupon", 3}};
  }
  // Draws one frame at exactly tick t. The clock must be set before frame(), since the deadlines
  // are judged against the tick the frame sees; this lets a test probe both sides of a limit, such
  // as 1499 and 1500.
  void at(uint32_t t) {
    nextFrame();
    platform::setTestTicks(t);
    frame();
  }
  // Drops the alpha byte so that a pixel compares equal to the value rgb() builds.
  uint32_t px(int x, int y) { return canvas.pixel(x, y) & 0xFFFFFF; }
  static uint32_t rgb(int r, int g, int b) { return static_cast<uint32_t>(r << 16 | g << 8 | b); }
  static int cardX(int i) { return 194 + 69 * i; }
  // Clicks card i, then answers the turn at `replyAt`.
  void turn(int i, uint32_t replyAt, const json& bing) {
    // The pointer moves onto the card before it presses. The reply then lands at replyAt without a
    // frame being drawn, so time-driven changes show only at the next at().
    mouse(cardX(i) + 5, 340, false);
    mouse(cardX(i) + 5, 340, true);
    platform::setTestTicks(replyAt);
    zt::answerNewestCall({{"ok", true}, {"bing", bing}});
  }
};

TEST_F(BingDialog, ASingleTurnRevealsTheOthersAsWouldHaveWon) {
  const json rest = {gift("Mũ", 0), gift("Giày", 0), gift("Áo", 0), gift("Kính", 0)};
  turn(2, kStart + 200, {{"got", {gift("Cánh", 2)}}, {"rest", rest}});
  EXPECT_EQ(lastBody("/api/gacha")["n"], 1);
  at(kStart + 1499);
  EXPECT_EQ(bingState.phase, 1) << "a quick reply still waits for 1500 ms";
  at(kStart + 1500);
  ASSERT_EQ(bingState.phase, 2);
  // The reveal clock starts when phase 2 begins, not when the reply came at kStart + 200.
  const uint32_t r = kStart + 1500;
  EXPECT_EQ(px(cardX(2) + 2, 328), rgb(1, 180, 90)) << "grade 2: Type1, at once";
  const struct {
    int card;
    // Card i turns at 600 + 120 * i ms: card 1 at 720, card 3 at 960. Card 2 would be 840, but it
    // is the card the player turned and already shows its face.
    uint32_t ms;
  } reveals[] = {{0, 600}, {1, 720}, {3, 960}, {4, 1080}};
  for (const auto& c : reveals) {
    // Thirty ms before its time the card must not yet show the face, which pins the reveal to its
    // own slot and not merely to some earlier frame.
    at(r + c.ms - 30);
    EXPECT_NE(px(cardX(c.card) + 2, 328), rgb(0, 150, 120)) << c.card;
    at(r + c.ms);
    EXPECT_EQ(px(cardX(c.card) + 2, 328), rgb(0, 150, 120)) << c.card;
  }
  // Hovering a card that was not picked must name its gift with the "would have won" suffix.
  nextFrame();
  in.x = cardX(3) + 5, in.y = 340;
  at(r + 1200);
  EXPECT_TRUE(zt::textCached("Áo (lẽ ra trúng)", 11, kWhite, false));
  at(r + 2039);
  EXPECT_EQ(bingState.phase, 2);
  at(r + 2040);
  EXPECT_EQ(bingState.phase, 3);
}

TEST_F(BingDialog, FiveCardsRevealLeftToRightAndHoldTo4560) {
  // Five is the smallest count that allows the five-card turn; the test with four tickets covers
  // the other side.
  PROF["inventory"]["item:bbticket"] = 5;
  mouse(560, 330, true);
  ASSERT_TRUE(bingState.fiveAsk);
  // This click accepts the question; only then does the request go out, with n = 5.
  mouse(330, 250, true);
  EXPECT_EQ(lastBody("/api/gacha")["n"], 5);
  zt::answerNewestCall({{"bing", {{"got", {gift("A", 0), gift("B", 1), gift("C", 3), gift("D", 4), gift("E", 0)}}}}});
  at(kStart + 1500);
  const uint32_t r = kStart + 1500;
  at(r + 570);
  // Shifting by 8 and masking leaves the green channel, which is 60 on a card's back.
  EXPECT_EQ(px(cardX(0) + 2, 328) >> 8 & 0xFF, 60u) << "still the back";
  at(r + 600);
  // The low 16 bits hold green and blue: 0x965A is 150 and 90, while a Type face has 0xB45A, 180
  // and 90. Red is left out of the comparison.
  EXPECT_EQ(px(cardX(0) + 2, 328) & 0xFFFF, 0x965Au) << "Item01 for grade 0";
  at(r + 1080);
  EXPECT_EQ(px(cardX(3) + 2, 328) & 0xFFFF, 0x965Au) << "grade 4: the plain face";
  EXPECT_EQ(px(cardX(2) + 2, 328) & 0xFFFF, 0xB45Au) << "grade 3: a Type face";
  at(r + 4530);
  EXPECT_EQ(bingState.phase, 2);
  at(r + 4560);
  EXPECT_EQ(bingState.phase, 3);
  // After phase 3 the board returns to idle by itself and drops the gifts, so the next turn starts
  // with an empty list.
  at(r + 4560 + 421);
  EXPECT_EQ(bingState.phase, 0);
  EXPECT_TRUE(bingState.got.empty());
}

TEST_F(BingDialog, ArrowsStepThroughTicketKinds) {
  bingState.list = {{{"id", "item:t1"}, {"name", "Phiếu xanh"}}};
  frame();
  EXPECT_EQ(px(590, 230), rgb(40, 40, 40)) << "one kind: disabled";
  bingState.list = {{{"id", "item:t1"}, {"name", "Phiếu xanh"}}, {{"id", "item:t2"}, {"name", "Phiếu đỏ"}},
                    {{"id", "item:t3"}, {"name", "Phiếu vàng"}}};
  // An id that is not in the list counts as the first entry. Stepping right from index 0 therefore
  // gives t2, and stepping left wraps round to the last, t3.
  bingState.selId = "item:none";
  mouse(592, 232, true);
  EXPECT_EQ(bingState.selId, "item:t2");
  EXPECT_EQ(bingState.message, "Đã chọn Phiếu đỏ.");
  bingState.selId = "item:none";
  mouse(530, 232, true);
  EXPECT_EQ(bingState.selId, "item:t3");
}

TEST_F(BingDialog, EscapeClosesTheQuestionFirst) {
  bingState.fiveAsk = true;
  // The first Escape answers only the open question; the second closes the dialog and tells the
  // server so.
  escape();
  EXPECT_FALSE(bingState.fiveAsk);
  EXPECT_EQ(modal, Dialog::Lottery);
  escape();
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(lastBody("/api/gacha"), (json{{"game", "bing"}, {"op", "close"}}));
}

TEST_F(BingDialog, FourTicketsTurnOneCardOnly) {
  PROF["inventory"]["item:bbticket"] = 4;
  frame();
  EXPECT_EQ(px(560, 330), rgb(40, 40, 40)) << "five-card button disabled";
  mouse(560, 330, true);
  EXPECT_FALSE(bingState.fiveAsk);
  mouse(cardX(1) + 5, 340, false);
  mouse(cardX(1) + 5, 340, true);
  EXPECT_EQ(lastBody("/api/gacha"), (json{{"game", "bing"}, {"op", "draw"}, {"n", 1}}));
  escape();
  EXPECT_EQ(modal, Dialog::Lottery) << "no closing while the turn is out";
  PROF["inventory"]["item:bbticket"] = 0;
  // An error reply puts the board back to phase 0 at once, with no frame or reveal in between, so
  // the player is not left stuck in a turn.
  zt::answerNewestCall({{"error", "NO_TICKET"}});
  EXPECT_EQ(bingState.phase, 0);
}

TEST_F(BingDialog, WithoutTicketsTheClickSaysSoAndKeepsSaying) {
  PROF["inventory"]["item:bbticket"] = 0;
  mouse(cardX(0) + 5, 340, false);
  EXPECT_EQ(bingState.message, "Chọn 1 lá nhân vật rồi bấm! Mỗi lần lật tốn 1 phiếu.");
  mouse(cardX(0) + 5, 340, true);
  // Moving over the card again would normally bring back the prompt seen above; the notice about
  // missing tickets has to outlast that hover.
  mouse(cardX(0) + 5, 340, false);
  EXPECT_EQ(bingState.message, "Không còn phiếu nên không thể bắt đầu. Bấm MUA để mua Phiếu VaruZize.");
  EXPECT_TRUE(zt::requestsTo("/api/gacha").empty());
}

class BoxDialog : public BingDialog {
 protected:
  void SetUp() override {
    // The base class opens the lottery first; opening the box then replaces it, and the new PROF
    // drops the lottery's tickets and coupons.
    BingDialog::SetUp();
    openDialog(Dialog::BigLuckBox);
    PROF = {{"inventory", {{"item:bigbox", 1}}}};
  }
};

TEST_F(BoxDialog, NoBoxesOnlyShowsTheNotice) {
  PROF["inventory"]["item:bigbox"] = 0;
  mouse(360, 410, true);
  EXPECT_EQ(toastText, "Không có Hộp quà lớn! Bấm MUA để mua.");
  EXPECT_EQ(bigBox.phase, 0);
  EXPECT_TRUE(zt::requestsTo("/api/gacha").empty());
}

TEST_F(BoxDialog, OpeningRunsThroughItsPhases) {
  mouse(360, 410, true);
  ASSERT_EQ(bigBox.phase, 1);
  // The click sends nothing by itself. The opening animation runs for 2040 ms first, and the
  // request leaves on the frame that reaches that limit.
  at(kStart + 2039);
  EXPECT_TRUE(zt::requestsTo("/api/gacha").empty());
  at(kStart + 2040);
  EXPECT_EQ(lastBody("/api/gacha"), (json{{"game", "box"}, {"op", "use"}}));
  escape();
  EXPECT_EQ(modal, Dialog::BigLuckBox) << "no closing while the box opens";
  zt::answerNewestCall({{"box", {{"got", gift("Nón", 0)}, {"memo", "Chúc mừng năm mới!"}}}});
  at(kStart + 2100);
  EXPECT_EQ(bigBox.phase, 3);
  EXPECT_TRUE(zt::textCached("Chúc mừng năm mới!", 11, Color{255, 241, 162, 255}, false));
  escape();
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(lastBody("/api/gacha"), (json{{"game", "box"}, {"op", "close"}}));
}

TEST_F(BoxDialog, SilenceEndsInTheErrorPhase) {
  mouse(360, 410, true);
  at(kStart + 2040);
  // The wait for a reply is counted from the request at 2040, not from the click: 14970 ms later
  // it still waits, and at 15000 it gives up.
  at(kStart + 2040 + 14970);
  EXPECT_EQ(bigBox.phase, 2);
  at(kStart + 2040 + 15000);
  EXPECT_EQ(bigBox.phase, 4);
  EXPECT_EQ(bigBox.errorText, "Có lỗi khi mở hộp. Vui lòng thử lại sau.");
  // The error text stays for 3000 ms (15000 to 18000) before phase 5, which leads back to idle.
  at(kStart + 2040 + 18000);
  EXPECT_EQ(bigBox.phase, 5);
  at(kStart + 2040 + 18000 + 541);
  EXPECT_EQ(bigBox.phase, 0);
}

// The box's MUA hands the box item to the buy dialog for one; it does
// nothing while the box opens.
TEST_F(BoxDialog, BuyHandsTheBoxToTheBuyDialog) {
  mouse(280, 440, true);
  EXPECT_TRUE(shopPending.is_null()) << "no box item known yet";
  const json box = {{"id", "item:bigbox"}, {"name", "Hộp quà lớn"}, {"price", 500}};
  bigBox.boxItem = box;
  // An odd quantity is planted so that the hand-over can be seen to reset it to 1.
  buyQty = 7;
  mouse(280, 440, true);
  EXPECT_EQ(shopPending, box);
  EXPECT_EQ(buyQty, 1);
  // Both values are reset by hand, otherwise the leftovers of the first hand-over would hide
  // whether the click during the opening did anything.
  shopPending = nullptr;
  buyQty = 7;
  mouse(360, 410, true);
  ASSERT_EQ(bigBox.phase, 1);
  mouse(280, 440, true);
  EXPECT_TRUE(shopPending.is_null());
  EXPECT_EQ(buyQty, 7);
}

// A board whose ticket kinds and cards run far past what a player owns or a
// draw shows keeps the first of each; the arrows still step through them.
TEST_F(BingDialog, LongListsAreKeptToTheirFirstEntries) {
  json kinds = json::array(), cards = json::array();
  // Three times the limit makes sure that entries really have to be cut.
  for (size_t i = 0; i < kBingRowsKept * 3; ++i) {
    kinds.push_back({{"id", "item:t" + std::to_string(i)}, {"name", "Phiếu " + std::to_string(i)}});
    cards.push_back(gift("Quà", 1));
  }
  // The arrow below selects t1, and a turn spends the selected kind, so the player must own some
  // of it.
  PROF["inventory"]["item:t1"] = 2;
  bingApplyState({{"list", kinds}, {"sel", "item:t0"}});
  ASSERT_EQ(bingState.list.size(), kBingRowsKept);
  EXPECT_EQ(bingState.list[1]["id"], "item:t1");
  mouse(592, 232, true);
  EXPECT_EQ(bingState.selId, "item:t1");
  turn(0, kStart + 100, {{"got", cards}, {"rest", cards}});
  // The cut happens as the reply is taken in, before any frame is drawn.
  EXPECT_EQ(bingState.got.size(), kBingRowsKept);
  EXPECT_EQ(bingState.rest.size(), kBingRowsKept);
  EXPECT_EQ(bingState.message, "Bạn nhận được Quà!");
}

}  // namespace

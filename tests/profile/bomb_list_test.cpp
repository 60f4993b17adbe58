// The water-bomb list: the turns a list gives in a match, the locked slots
// of an expired card, selecting, dragging and registering, the requests
// and their refusals, and closing.
#include <gtest/gtest.h>

#include "profile/profile.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "modals/modals.h"
#include "support/modals_fixture.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"
#include "support/calls.h"

namespace {

// The ink is part of what each test checks: kTurnsInk marks a bomb with all its turns, kPartInk a
// cut count or a hover line, kDropInk a dropped bomb or an expired card, kOffInk a locked slot.
constexpr Color kTurnsInk{159, 196, 240, 255};
constexpr Color kPartInk{255, 225, 138, 255};
constexpr Color kDropInk{255, 138, 138, 255};
constexpr Color kOffInk{150, 170, 200, 255};

json bombItem(const std::string& id, const std::string& kind) {
  return {{"id", id}, {"name", "Bóng " + id}, {"bomb", kind}};
}

class BombList : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets();
    // Kinds with five, four, three and six pictures.
    for (auto [kind, n] : {std::pair{"Bomb/Five", 5}, {"Bomb/Four", 4}, {"Bomb/Three", 3}, {"Bomb/SixBomb135", 6}}) {
      // Each picture is a state holding a single frame, so the length of st is the number of
      // pictures of the kind. Bomb/Plain gets no entry and stays unknown.
      json st = json::array();
      for (int i = 0; i < n; ++i) st.push_back(json::array({json::array({i, 6})}));
      gfx.spriteManifest[kind] = {{"st", st}};
    }
    loggedIn = true;
    netRequestLog.clear();
    pendingCalls.clear();
    blBusy = false;
    // The spare 60 seconds keep the card above three full days while a test runs, so the texts
    // with "3 ngày" hold.
    PROF = {{"bombslot", true},
            {"premium", {{"bombslot", nowUnix() + 3 * 86400 + 60}}},
            {"inventory", {{"prem:bombslot:1", 1}}},
            {"bomblist", json::array()}};
    blItems = json::array({bombItem("a", "Bomb/Five"), bombItem("b", "Bomb/Four"), bombItem("c", "Bomb/Three"),
                           bombItem("d", "Bomb/Plain"), bombItem("e", "Bomb/SixBomb135")});
    // This call also opens the dialog. The log and the pending calls are cleared again after it,
    // so that changes() starts empty and no inventory answer is left to be mistaken for the answer
    // to a change.
    blLoadInv(-1);
    netRequestLog.clear();
    pendingCalls.clear();
    in = InputSnapshot();
  }
  void TearDown() override {
    pendingCalls.clear();
    closeDialog();
    ModalTest::TearDown();
  }
  static void list(std::vector<std::string> ids) {
    // Padding to ten adds empty strings, and an empty string is an empty slot. The vector is taken
    // by value, so the resize works on a copy.
    ids.resize(10);
    PROF["bomblist"] = ids;
  }
  // One frame with the mouse at (x, y).
  void at(int x, int y) {
    nextFrame();
    in.x = x, in.y = y;
    frame();
  }
  // A press sets no click; only release() does. A drag is therefore press(), perhaps at() on the
  // way, then release(), while release() alone acts as a plain click.
  void press(int x, int y) {
    nextFrame();
    in.x = x, in.y = y, in.leftPressed = true, in.leftHeld = true;
    frame();
  }
  void release(int x, int y) {
    nextFrame();
    in.x = x, in.y = y, in.leftHeld = false, in.click = true;
    frame();
  }
  static std::vector<json> changes() { return zt::requestsTo("/api/bomblist"); }
  // Slots start at x 81 and repeat every 64 px, grid cells at 103 every 66 px; the 20 lands inside
  // the box. slotX(3) is 81 + 192 + 20 = 293.
  static int slotX(int i) { return 81 + 64 * i + 20; }
  static int cellX(int k) { return 103 + 66 * k + 20; }
  static constexpr int kSlotY = 200, kCellY = 330;
};

// The turns are handed out in slot order until ten are used: 5 + 4 leaves one, so the bomb with
// three pictures gets 1 of 3 and the fourth bomb gets none.
TEST_F(BombList, FiveFourThreePicturesFillTheTenTurnsAndLaterBombsAreDropped) {
  list({"a", "b", "c", "d"});
  at(0, 0);
  EXPECT_TRUE(drawn("5 bước", 10, kTurnsInk, true));
  EXPECT_TRUE(drawn("4 bước", 10, kTurnsInk, true));
  EXPECT_TRUE(drawn("1/3 bước", 10, kPartInk, true));
  EXPECT_TRUE(drawn("bỏ", 10, kDropInk, true));
  EXPECT_TRUE(drawn("Thẻ mở Bóng còn 3 ngày: dùng đủ 10 ô.  Trong trận: 10 bước rồi quay lại ô đầu.", 11, kWhite, true));
  // The hovered slot names its pictures.
  at(slotX(0), kSlotY);
  EXPECT_TRUE(drawn("Ô 1: Bóng a · 5 trạng thái — kéo sang ô khác để đổi chỗ, dấu x để gỡ", 11, kPartInk, true));
}

// The two bombs have different ids but share Bomb/Five. Rotation counts kinds, not bombs, so no
// slot shows turns and the status asks for more bombs.
TEST_F(BombList, OneKindAloneDoesNotRotate) {
  blItems.push_back(bombItem("a2", "Bomb/Five"));
  list({"a", "a2"});
  at(0, 0);
  EXPECT_TRUE(drawn("Thẻ mở Bóng còn 3 ngày: dùng đủ 10 ô.  Đăng ký từ 2 bóng trở lên để xoay vòng.", 11, kWhite, true));
  EXPECT_FALSE(drawn("5 bước", 10, kTurnsInk, true));
  EXPECT_FALSE(drawn("bỏ", 10, kDropInk, true));
}

// Six pictures do not give Bomb/SixBomb135 six turns: it counts as one, like the kind without a
// manifest entry, and the match total is 1 + 1 = 2.
TEST_F(BombList, AFlatKindAndAnUnknownKindTakeOneTurnEach) {
  list({"e", "d"});
  at(0, 0);
  EXPECT_TRUE(drawn("1 bước", 10, kTurnsInk, true));
  EXPECT_TRUE(drawn("Thẻ mở Bóng còn 3 ngày: dùng đủ 10 ô.  Trong trận: 2 bước rồi quay lại ô đầu.", 11, kWhite, true));
}

// Only slots 0 and 1 count without a valid card, giving 5 + 4 = 9 turns. The bomb in slot 2 would
// have taken the tenth as 1/3, so the absence of that text proves that locked slots are left out
// of the sum.
TEST_F(BombList, AnExpiredCardKeepsTheLockedBombsButUsesNone) {
  PROF["bombslot"] = false;
  PROF["premium"]["bombslot"] = nowUnix() - 10;
  list({"a", "b", "c", "", "d"});
  at(0, 0);
  EXPECT_TRUE(drawn("không dùng", 9, kOffInk, true));
  EXPECT_TRUE(drawn("Hết hạn", 9, kDropInk, true));
  EXPECT_TRUE(drawn("5 bước", 10, kTurnsInk, true));
  EXPECT_FALSE(drawn("1/3 bước", 10, kPartInk, true));
  // The longest status line shrinks to stay whole.
  const std::string status =
      "Thẻ mở Bóng đã HẾT HẠN: chỉ dùng 2 ô đầu (bóng ô 3–10 vẫn giữ).  Trong trận: 9 bước rồi quay lại ô đầu.";
  EXPECT_TRUE(drawn(status, fitTextSize(status, 11, true, 640), kWhite, true));
  EXPECT_LE(gfx.textW(status, fitTextSize(status, 11, true, 640), true), 640);
}

TEST_F(BombList, PressAndReleaseOnASlotTogglesItsSelection) {
  list({"a", "b"});
  press(slotX(0), kSlotY);
  EXPECT_EQ(blDrag, 0);
  release(slotX(0) + 2, kSlotY + 2);  // under 5 px
  EXPECT_EQ(blDrag, -1);
  EXPECT_EQ(blSel, 0);
  // The pointer ends about 22 px from the press but still over slot 0. Coming back to the same
  // slot counts as a click whatever the path, so the selection made above is toggled off.
  press(slotX(0), kSlotY);
  at(slotX(0) + 30, kSlotY);  // away and back
  release(slotX(0) + 10, kSlotY + 20);
  EXPECT_EQ(blSel, -1);
  // An empty slot is a plain click.
  release(slotX(2), kSlotY);
  EXPECT_EQ(blSel, 2);
  EXPECT_TRUE(changes().empty());
}

// Slot numbers in the requests count from zero. Slot 3 is empty, yet the drop is still sent as a
// swap; a drop on the grid sends a set with a null itemId, which empties the slot. Each request is
// answered before the next drag, because a pending one blocks further changes.
TEST_F(BombList, DroppingOnAnotherSlotSwapsOnTheGridRemovesElsewhereNothing) {
  list({"a", "b"});
  press(slotX(0), kSlotY);
  release(slotX(3), kSlotY);
  ASSERT_EQ(changes().size(), 1u);
  EXPECT_EQ(changes()[0]["body"], (json{{"act", "swap"}, {"a", 0}, {"b", 3}}));
  zt::answerNewestCall({{"ok", true}});
  press(slotX(1), kSlotY);
  release(cellX(6), kCellY + 60);
  ASSERT_EQ(changes().size(), 2u);
  EXPECT_EQ(changes()[1]["body"], (json{{"act", "set"}, {"a", 1}, {"itemId", nullptr}}));
  zt::answerNewestCall({{"ok", true}});
  press(slotX(1), kSlotY);
  release(400, 520);  // below the confirm button
  EXPECT_EQ(changes().size(), 2u);
  EXPECT_EQ(modal, Dialog::BombList);
}

// The window losing the focus mid-drag loses the release with it: the drag
// is a cancel, so neither a swap nor an emptied slot goes out.
TEST_F(BombList, ADragCutByAFocusLossSendsNothing) {
  list({"a", "b"});
  for (const SDL_Point over : {SDL_Point{slotX(3), kSlotY}, SDL_Point{cellX(6), kCellY + 60}}) {
    press(slotX(0), kSlotY);
    at(over.x, over.y);
    // Without a drag under way here, the checks below would pass even if the focus loss did
    // nothing.
    ASSERT_EQ(blDrag, 0);
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    ASSERT_EQ(SDL_PushEvent(&lost), 1) << SDL_GetError();
    pumpEvents();
    at(over.x, over.y);
    EXPECT_EQ(blDrag, -1);
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(changes().empty()) << changes().front()["body"].dump();
  }
  // The next press drags afresh.
  press(slotX(0), kSlotY);
  release(slotX(3), kSlotY);
  ASSERT_EQ(changes().size(), 1u);
  EXPECT_EQ(changes()[0]["body"], (json{{"act", "swap"}, {"a", 0}, {"b", 3}}));
}

// With nothing selected the request carries -1 in place of a slot. With slot 4 selected it carries
// 4, and the selection is cleared as soon as the request goes out, before any answer.
TEST_F(BombList, GridClicksRegisterIntoTheSelectionOrTheFirstFreeSlot) {
  list({"a"});
  release(cellX(1), kCellY);
  ASSERT_EQ(changes().size(), 1u);
  EXPECT_EQ(changes()[0]["body"], (json{{"act", "set"}, {"a", -1}, {"itemId", "b"}}));
  // One change at a time: a second click while the first is pending is dropped.
  release(cellX(2), kCellY);
  EXPECT_EQ(changes().size(), 1u);
  zt::answerNewestCall({{"ok", true}});
  blSel = 4;
  release(cellX(2), kCellY);
  ASSERT_EQ(changes().size(), 2u);
  EXPECT_EQ(changes()[1]["body"], (json{{"act", "set"}, {"a", 4}, {"itemId", "c"}}));
  EXPECT_EQ(blSel, -1);
  zt::answerNewestCall({{"ok", true}});
  // Already registered: only a notice.
  release(cellX(0), kCellY);
  EXPECT_EQ(toastText, "Bóng này đã ở ô 1.");
  EXPECT_EQ(changes().size(), 2u);
}

TEST_F(BombList, TheRemoveButtonEmptiesItsSlot) {
  list({"a", "b"});
  blSel = 1;
  // The point (198, 190) is 53 px into slot 1, on its remove mark, so the click empties the slot
  // instead of toggling its selection.
  release(81 + 64 + 53, 190);
  ASSERT_EQ(changes().size(), 1u);
  EXPECT_EQ(changes()[0]["body"], (json{{"act", "set"}, {"a", 1}, {"itemId", nullptr}}));
  EXPECT_EQ(blSel, -1);
}

// Slot 2 is the first one that needs the card. The question replaces the change request, and
// cancelling it keeps the selection and loads the inventory again, which is the one request
// counted below.
TEST_F(BombList, ALockedSlotAsksForTheCardAndCancelComesBackToIt) {
  PROF["bombslot"] = false;
  PROF["inventory"] = json::object();
  list({"a"});
  blSel = 2;
  release(cellX(1), kCellY);
  EXPECT_EQ(modal, Dialog::Confirm);
  EXPECT_TRUE(changes().empty());
  keys(false, true);  // the question's cancel
  EXPECT_EQ(modal, Dialog::BombList);
  EXPECT_EQ(blSel, 2);
  EXPECT_EQ(zt::requestsTo("/api/inventory").size(), 1u);
  // Clicking an empty locked slot asks too.
  blSel = -1;
  release(slotX(5), kSlotY);
  EXPECT_EQ(modal, Dialog::Confirm);
}

TEST_F(BombList, RefusalsShowTheirOwnTextsAndOthersTheCommonOne) {
  list({"a"});
  const struct {
    const char* code;
    std::string text;
  } cases[] = {
      {"BOMBLIST_DUP", "Bóng này đã đăng ký ở ô khác rồi (không đăng ký trùng)."},
      {"BOMBLIST_FULL", "Không còn ô trống dùng được. Gỡ bớt bóng, hoặc mua Thẻ mở Bóng để mở ô 3–10."},
      {"BOMBSLOT_LOCKED", "Ô 3–10 cần Thẻ mở Bóng còn hạn (30 ngày) — mua ở Cửa hàng > Vật phẩm."},
      {"NOT_A_BOMB", "Chỉ đăng ký được bóng nước."},
      {"BAD_SLOT", "Ô không hợp lệ."},
      {"CHANGE_IN_MATCH", "Đang trong trận — đổi danh sách bóng sau khi trận kết thúc nhé."},
      {"SOMETHING_ELSE", errText("SOMETHING_ELSE")},
      {"", errText("")},
  };
  // Each refusal must free blBusy, or the click of the next round would be dropped and there would
  // be no call to answer.
  for (const auto& c : cases) {
    release(cellX(1), kCellY);
    zt::answerNewestCall({{"ok", false}, {"error", c.code}});
    EXPECT_EQ(toastText, c.text) << c.code;
    EXPECT_FALSE(blBusy);
  }
}

TEST_F(BombList, EscapeEnterAndAMatchCloseIt) {
  for (auto [enter, escape] : {std::pair{true, false}, {false, true}}) {
    openDialog(Dialog::BombList);
    blDrag = 3;
    keys(enter, escape);
    EXPECT_EQ(modal, Dialog::None);
    // The key is used up by the dialog, so nothing handled later in the same frame can react to it
    // too.
    EXPECT_FALSE(in.enter || in.escape);
    EXPECT_EQ(blDrag, -1);
  }
  openDialog(Dialog::BombList);
  scene = Scene::Match;
  at(0, 0);
  EXPECT_EQ(modal, Dialog::None);
}

// Of the 33 items sent, the hat is dropped, as it is neither a bomb nor a bombslot card, which
// leaves 32. The card moves to the front although it came third. An answer without items empties
// the list, and the pager still reads 1 / 1.
TEST_F(BombList, TheInventoryAnswerKeepsBombsAndCardsAndAShrunkListPullsThePageBack) {
  json items = json::array({{{"id", "hat"}}, bombItem("x", "Bomb/Five"), {{"id", "card"}, {"prem", "bombslot"}}});
  for (int i = 0; i < 30; ++i) items.push_back(bombItem("m" + std::to_string(i), "Bomb/Four"));
  blInventoryReply({{"items", items}});
  ASSERT_EQ(blItems.size(), 32u);
  EXPECT_EQ(blItems[0]["id"], "card");
  EXPECT_EQ(blItems[1]["id"], "x");
  blPage = 1;
  at(0, 0);
  EXPECT_EQ(blPage, 1);
  blInventoryReply({{"items", json::array({bombItem("x", "Bomb/Five")})}});
  at(0, 0);
  EXPECT_EQ(blPage, 0);
  blInventoryReply(json::object());
  at(0, 0);
  EXPECT_TRUE(blItems.empty());
  EXPECT_TRUE(drawn("1 / 1", 12, kWhite, true));
  EXPECT_TRUE(drawn("Chưa có bóng nước nào — mua ở Cửa hàng > Đồ khác > Bóng.", 12, kWhite, true));
}

TEST_F(BombList, AGuestGetsANoticeAndNoDialog) {
  // SetUp left the dialog open, so it is closed first; otherwise the check for Dialog::None could
  // not show that a guest is turned away.
  closeDialog();
  loggedIn = false;
  blLoadInv(3);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(toastText, "Hãy đăng nhập để dùng Danh sách bóng.");
  EXPECT_TRUE(netRequestLog.empty());
}

}  // namespace

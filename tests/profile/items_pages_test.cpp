// The items tab's equipment, quick item slot and premium card pages: what
// each slot shows and explains, the bag filter, the bomb list and shop
// openers, drags from the quick slots and the merged card list.
#include <gtest/gtest.h>

#include <filesystem>

#include "adventure/adventure.h"
#include "records/records.h"
#include "match/figure_fixture.h"
#include "net/net.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"
#include "support/calls.h"
#include "support/fixture.h"

namespace {

// Runs the equipment, quick-slot and card pages one frame at a time on hand-set PROF and myInfo,
// with no server started. pass() builds the input, empties the per-frame outputs, rebuilds the
// item index and calls the page; the tests then read the hint, the tooltip item, what is left of
// the input, the logged requests and painted pixels. Bag replies are fed in through
// inventoryReply. Nearly all of this state is global, so SetUp and TearDown reset it.
constexpr SDL_Color kPagesBadge{250, 20, 200, 255};

class ItemsPages : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    loadSheets({{"V/MyInfo/MP_IcoNew", 20, 12, {kPagesBadge}}});
    std::filesystem::create_directories(settingsDir());
    sessionPath = (settingsDir() / "session.txt").string();
    netRequestLog.clear();
    pendingCalls.clear();
    newTags.clear();
    newTagsUser.clear();
    newTagsOk = false;
    // MyInfo is replaced below, so counts remembered from an earlier test must not pass for
    // current ones.
    ownedCountsVersion = -1;
    loggedIn = true;
    myName = "an";
    PROF = json::object();
    myInfo = MyInfo();
    in = InputSnapshot();
    closeDialog();
    closePanel();
    blBusy = false;
  }
  void TearDown() override {
    pendingCalls.clear();
    newTags.clear();
    newTagsUser.clear();
    newTagsOk = false;
    closeDialog();
    closePanel();
    overlayOpen = false;
    FigureTest::TearDown();
  }
  // One frame of a page with the mouse at (x, y).
  static void pass(void (*page)(), int x, int y, bool click = false, bool right = false, bool press = false) {
    in = InputSnapshot();
    // A press and a click are separate inputs: drags and new marks react to the press, filters and
    // openers to the click.
    in.x = x, in.y = y, in.click = click, in.rightClick = right, in.leftPressed = press;
    clickTaken = false;
    overlayOpen = true;  // the screen is a panel over the scene, as in the client
    // Emptied first, so a hint read after the pass was written by this pass.
    bagHint.clear();
    slotTipItem = nullptr;
    // The tests assign myInfo.items directly, so the index by id has to be rebuilt before the page
    // looks an item up.
    rebuildItemsById();
    page();
  }
  // The middle of equipment slot i.
  static int eqX(int i) { return 470 + 75 * (i % 4); }
  // Slots stand four to a row, 75 apart across and 78 down: slot 5 is column 1 of row 1, at (545,
  // 238).
  static int eqY(int i) { return 160 + 78 * (i / 4); }
};

TEST_F(ItemsPages, EquipmentSlotsLookUpTheBaseCharacterAndTheFirstKeyWins) {
  myInfo.items = json::array({{{"id", "f1"}, {"name", "Mặt Cười Gió"}},
                              {{"id", "b1"}, {"name", "Áo Sóng Bạc"}},
                              {{"id", "b2"}, {"name", "Áo Lưới Cá"}}});
  // C17 is an advanced form of C06: its avatar parts sit under C06.
  myInfo.equipped = {{"character", "char:C17"}, {"aface@C06", "f1"}, {"abody@C06", "b1"}, {"dbody", "b2"}};
  pass(equipPagePass, eqX(0), eqY(0));
  EXPECT_EQ(bagHint, "Biểu hiện: Mặt Cười Gió — bấm: lọc túi theo ô · chuột phải: cởi");
  // Slot 4 has both abody@C06 (b1) and dbody (b2) filled; the tooltip shows b1, so the character's
  // own key is asked before the shared one.
  pass(equipPagePass, eqX(4), eqY(4));
  EXPECT_EQ(jsonnum::str(slotTipItem, "id", ""), "b1");
  // Taking it off asks the server; an empty slot leaves the right click alone.
  pass(equipPagePass, eqX(4), eqY(4), false, true);
  // The page clears the right click it has used, so nothing later in the frame acts on it again;
  // over the empty slot 5 it stays set.
  EXPECT_FALSE(in.rightClick);
  const size_t asked = netRequestLog.size();
  EXPECT_GT(asked, 0u);
  pass(equipPagePass, eqX(5), eqY(5), false, true);
  EXPECT_TRUE(in.rightClick);
  EXPECT_EQ(netRequestLog.size(), asked);
}

TEST_F(ItemsPages, ASlotClickedTwiceFiltersTheBagThenClearsIt) {
  // Starts on a later page so that the return to page 0 shows: a filter changes the length of the
  // list, and the old page may not exist in it.
  myInfo.bagPage = 3;
  pass(equipPagePass, eqX(1), eqY(1), true);
  // One slot stands for two equipment keys, the per-character one ending in @ and the shared one,
  // so the filter holds both.
  EXPECT_EQ(myInfo.slotFilter, (std::vector<std::string>{"ahair@", "dhead"}));
  EXPECT_EQ(myInfo.slotFilterKey, "Tóc giả");
  EXPECT_EQ(myInfo.bagPage, 0);
  pass(equipPagePass, eqX(1), eqY(1));
  EXPECT_EQ(bagHint, "Tóc giả — đang lọc túi theo ô này (bấm lại để bỏ lọc)");
  myInfo.bagPage = 2;
  pass(equipPagePass, eqX(1), eqY(1), true);
  EXPECT_TRUE(myInfo.slotFilter.empty() && myInfo.slotFilterKey.empty());
  EXPECT_EQ(myInfo.bagPage, 0);
  pass(equipPagePass, eqX(2), eqY(2));
  EXPECT_EQ(bagHint, "Mũ — bấm để lọc túi bên dưới theo ô này");
}

TEST_F(ItemsPages, TheBombSlotExplainsTheCardAndOpensTheList) {
  pass(equipPagePass, eqX(8), eqY(8));
  EXPECT_EQ(bagHint, "Bom nước: danh sách 10 ô — bấm để mở · chưa có Thẻ mở Bóng: chỉ dùng 2 ô đầu, ô 3–10 tối");
  // Two days and 100 seconds read as 2 days, as the day count rounds down; the spare seconds keep
  // it from falling to 1 while the test runs.
  PROF = {{"bombslot", true}, {"premium", {{"bombslot", nowUnix() + 2 * 86400 + 100}}}};
  myInfo.items = json::array({{{"id", "w1"}, {"name", "Bóng Gió"}, {"bomb", "Bomb/W"}}});
  myInfo.equipped = {{"dbomb", "w1"}};
  pass(equipPagePass, eqX(8), eqY(8));
  EXPECT_EQ(bagHint, "Bom nước: danh sách 10 ô — bấm để mở · Thẻ mở Bóng còn 2 ngày · chuột phải: cởi bóng đang mặc");
  pass(equipPagePass, eqX(8), eqY(8), true);
  EXPECT_EQ(modal, Dialog::BombList);
  EXPECT_EQ(blSel, -1);
  // Hovering asks for nothing; opening the list asks for the bag once.
  EXPECT_EQ(zt::requestsTo("/api/inventory").size(), 1u);
}

// The quick-slot page as one page among the others.
void quickSlotsPage() { quickSlotPagePass(); }

// Quick slot k's hit box centre.
int qsX(int k, int dx) { return (k < 8 ? 429 : 427) + dx + 10; }
// The first eight slots are measured from (429, 134) and the rest from (427, 132); the added 10
// moves the point inside the box. Slot 9 at offset (28, 47) gives (465, 189).
int qsY(int k, int dy) { return (k < 8 ? 134 : 132) + dy + 10; }

// Slots 0 to 7 exist for everyone, and each opened block adds four. With bags at 2 the last usable
// slot is 8 + 2 * 4 - 1 = 15, so slot 16 is still locked. dropSlot counts from 0 while the hint
// counts from 1, and it is -1 over a locked block so that nothing can be dropped there.
TEST_F(ItemsPages, OpenedBlocksDecideWhichQuickSlotsExist) {
  PROF = {{"bags", 0}, {"itemslots", json::array()}};
  pass(quickSlotsPage, qsX(3, 223), qsY(3, 104));
  EXPECT_EQ(bagHint, "Ô 4 (phím 4) — kéo vật phẩm / biểu cảm từ túi bên dưới thả vào ô này");
  EXPECT_EQ(myInfo.dropSlot, 3);
  const std::string blockHint =
      "Khối 4 ô vật phẩm — bấm để mua \"Slot mở rộng\": mỗi thẻ mở ngay 1 khối (tối đa 4)";
  pass(quickSlotsPage, qsX(9, 28), qsY(9, 47));
  EXPECT_EQ(bagHint, blockHint);
  EXPECT_EQ(myInfo.dropSlot, -1);
  PROF["bags"] = 2;
  pass(quickSlotsPage, qsX(9, 28), qsY(9, 47));
  EXPECT_EQ(bagHint, "Ô 10 (Alt chọn rồi Ctrl) — kéo vật phẩm / biểu cảm từ túi bên dưới thả vào ô này");
  pass(quickSlotsPage, qsX(16, 67), qsY(16, 161));
  EXPECT_EQ(bagHint, blockHint);
  EXPECT_EQ(myInfo.dropSlot, -1);
  // A locked block sends the player to the shop's search.
  pass(quickSlotsPage, qsX(16, 67), qsY(16, 161), true);
  EXPECT_EQ(SHOPS.search, "Slot mở rộng");
  EXPECT_EQ(panel, Panel::None);
  EXPECT_FALSE(in.click);
}

TEST_F(ItemsPages, DragsStartOnlyFromAFilledSlotAndOneAtATime) {
  PROF = {{"bags", 1}, {"itemslots", json::array({"cons:radar", nullptr, "cons:shield"})}};
  pass(quickSlotsPage, qsX(1, 63), qsY(1, 104), false, false, true);
  // Slot 1 holds null, so a press there picks nothing up.
  EXPECT_TRUE(myInfo.dragKey.empty());
  pass(quickSlotsPage, qsX(0, 143), qsY(0, 44), false, false, true);
  EXPECT_EQ(myInfo.dragKey, "cons:radar");
  EXPECT_EQ(myInfo.dragFrom, 0);
  EXPECT_TRUE(myInfo.dragArmed);
  pass(quickSlotsPage, qsX(2, 143), qsY(2, 164), false, false, true);
  // The drag from slot 0 is still held, as pass() leaves myInfo alone, so a press on the filled
  // slot 2 does not replace it.
  EXPECT_EQ(myInfo.dragKey, "cons:radar");
  EXPECT_EQ(myInfo.dragFrom, 0);
}

TEST_F(ItemsPages, CardsOfOneKindMergeAndTakeALaterUsableCopy) {
  const json items = json::array({
      {{"id", "p1"}, {"type", "premium"}, {"prem", "exp"}, {"count", 0}, {"days", 7}, {"name", "Thẻ Điểm (7 ngày)"}, {"active", 1}},
      {{"id", "u1"}, {"use", "misc"}, {"count", 3}, {"name", "Hộp Quà (lớn)"}},
      {{"id", "p2"}, {"type", "premium"}, {"prem", "exp"}, {"count", 2}, {"days", 30}},
      {{"id", "p3"}, {"type", "premium"}, {"prem", "exp"}, {"count", 3}, {"days", 15}},
  });
  const json list = premCardList(items);
  ASSERT_EQ(list.size(), 2u);
  // The three exp cards become one entry with 0 + 2 + 3 = 5 copies. It keeps the place of p1 and
  // its name without the days, but takes id, count, days and active from p2, the first copy with
  // any left, since p1 is running and has none to use.
  EXPECT_EQ(list[0]["_n"], 5);
  EXPECT_EQ(list[0]["name"], "Thẻ Điểm");
  EXPECT_EQ(list[0]["id"], "p2");
  EXPECT_EQ(list[0]["count"], 2);
  EXPECT_EQ(list[0]["days"], 30);
  EXPECT_EQ(list[0]["active"], 0);
  // An item without a prem kind is not merged, and its bracketed text stays because it is no day
  // count.
  EXPECT_EQ(list[1]["name"], "Hộp Quà (lớn)");
  // Hours never read below 1 while time is left, so 1 second and 3599 seconds give the same text;
  // zero and negative values both read as expired.
  for (auto [s, text] : {std::pair<int64_t, const char*>{3599, "Còn 1 giờ"}, {86400, "Còn 1 ngày"}, {0, "Hết hạn"},
                         {1, "Còn 1 giờ"}, {-5, "Hết hạn"}})
    EXPECT_EQ(premTimeText(s), text) << s;

  // Just under an hour, so the text stays at 1 hour however many seconds the test takes.
  PROF = {{"premUse", 1}, {"premium", {{"exp", nowUnix() + 3599}}}};
  myInfo.items = items;
  pass(premPagePass, 447 + 30, 149 + 30);
  EXPECT_TRUE(zt::textCached("x5", 10, {255, 225, 138, 255}, true));
  EXPECT_EQ(bagHint, "Thẻ Điểm · Còn 1 giờ · bấm để DÙNG (+30 ngày) — ");
}

TEST_F(ItemsPages, APressOnACardClearsTheNewMarkOfEveryCopy) {
  // An empty bag comes first to set the baseline; cards in the very first reply would count as
  // already seen.
  inventoryReply({{"ok", true}, {"items", json::array()}});
  const json items = json::array({{{"id", "q1"}, {"type", "premium"}, {"prem", "luck"}, {"count", 1}},
                                  {{"id", "q2"}, {"type", "premium"}, {"prem", "luck"}, {"count", 1}}});
  inventoryReply({{"ok", true}, {"items", items}});
  ASSERT_TRUE(isNewTag("q1") && isNewTag("q2"));
  pass(premPagePass, 0, 0);
  // The badge's corner is at (447 + 65 - 27, 149 - 3) = (485, 146), sampled 2 pixels inside. The
  // pass before it kept the mouse at (0, 0), away from the card.
  EXPECT_TRUE(is(447 + 65 - 27 + 2, 149 - 3 + 2, kPagesBadge));
  pass(premPagePass, 447 + 30, 149 + 30, false, false, true);
  // The two copies share one cell, so one press has to mark both ids seen, or the badge would stay
  // for the other.
  EXPECT_FALSE(isNewTag("q1"));
  EXPECT_FALSE(isNewTag("q2"));
}

}  // namespace

// The bag headless: its list and order, the drag onto quick slots, the item
// actions and their requests, the action bar's marking and the descriptions.
#include <gtest/gtest.h>

#include "records/records.h"
#include "match/figure_fixture.h"
#include "net/net.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "profile/profile.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"
#include "support/calls.h"
#include "support/fixture.h"

namespace {

// textCached() is asked for a label by text, size, colour and weight, so this must equal the
// colour the bag draws with.
constexpr Color kBagBtnWhite{255, 255, 255, 255};

// Drives the bag without a server: requests are read back from a log and answered by hand, and a
// frame is one call of the passes with a made-up input. The state is global, so SetUp() puts back
// what an earlier test may have left.
class Bag : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    netRequestLog.clear();
    pendingCalls.clear();
    loggedIn = true;
    PROF = {{"itemslots", json::array()}, {"inventory", json::object()}};
    myInfo = MyInfo();
    myInfo.subTab = "char";
    myInfo.equipped = {{"character", "char:C00"}};
    forgetBagView();
    bagLastSubTab.clear();
    toastText.clear();
    closeDialog();
    openPanel(Panel::MyInfo);
    scene = Scene::Room;
    in = InputSnapshot();
    // The clock stands still unless a test moves it. invLoadedAt below gets the same 10000, so no
    // time has passed since the bag was loaded, and times such as toastUntil can be compared
    // exactly.
    platform::setTestTicks(10000);
    platform::setTestUnix(1800000000);
    invLoadedAt = 10000;
  }
  void TearDown() override {
    pendingCalls.clear();
    setFocus(nullptr);
    FigureTest::TearDown();
  }
  // Raises the version along with the list, so that a view built for the former items is not taken
  // for the current one. Change the items through here rather than directly.
  static void setItems(const json& items) {
    myInfo.items = items;
    ++myInfo.itemsVersion;
  }
  // Rebuilds the list and returns its keys in display order. With "count" each key is followed by
  // its number, as in "h1 x3"; an entry without a count reads as 1.
  static std::vector<std::string> listed(const char* key = "_k") {
    bagBuildList();
    std::vector<std::string> out;
    for (const json& e : bagList) {
      std::string s = bagEntryKey(e);
      if (std::string(key) == "count") s += " x" + std::to_string(e.value("count", 1));
      out.push_back(s);
    }
    return out;
  }
  // Runs one frame in the order cells, then action bar. The whole input is replaced, so a click or
  // key lasts for one frame and a plain frame() has neither.
  static void frame(InputSnapshot s = {}) {
    in = s;
    bagPass();
    bagActionBarPass();
  }
  static InputSnapshot at(int x, int y) {
    InputSnapshot s;
    s.x = x, s.y = y;
    return s;
  }
  static InputSnapshot clickAt(int x, int y) {
    InputSnapshot s = at(x, y);
    s.click = true;
    return s;
  }
  static std::vector<json> sent(const std::string& url) { return zt::requestsTo(url); }
  // Answers the newest call, so where one answer sets off another request, the next answerLast()
  // goes to that one.
  static void answerLast(const json& reply) { zt::answerNewestCall(reply); }
};

TEST_F(Bag, PagesAreFifteenUntilTheListNeedsMore) {
  // 15 pages hold 120 entries, 8 a page; the 121st opens page 16. An empty bag still has 15 pages.
  for (auto [n, pages] : {std::pair{0, 15}, {120, 15}, {121, 16}}) {
    json items = json::array();
    for (int i = 0; i < n; ++i) items.push_back({{"id", "av" + std::to_string(i)}, {"av", "ahat"}, {"slot", "ahat"}, {"char", "C00"}});
    setItems(items);
    bagBuildList();
    EXPECT_EQ(bagPageCount(), pages) << n;
  }
}

TEST_F(Bag, StacksSplitIntoLockedAndUnlockedEntries) {
  struct Case {
    int ulk;
    std::vector<std::string> want;
  };
  // "ulk" is how many of the 5 pieces are unlocked, held to 0..5: 2 gives 3 locked and 2 unlocked,
  // 9 counts as 5 and -3 as 0. A part with no pieces gets no entry, and the unlocked one is told
  // apart by "#u" on its key.
  for (const Case& c : {Case{2, {"h1 x3", "h1#u x2"}}, Case{5, {"h1#u x5"}}, Case{9, {"h1#u x5"}}, Case{0, {"h1 x5"}},
                        Case{-3, {"h1 x5"}}}) {
    setItems(json::array({{{"id", "h1"}, {"av", "ahat"}, {"slot", "ahat"}, {"char", "C00"}, {"count", 5}, {"ulk", c.ulk}}}));
    EXPECT_EQ(listed("count"), c.want) << c.ulk;
  }
}

TEST_F(Bag, OrderPutsSlotsFirstNamesNextAndOtherCharactersLast) {
  myInfo.subTab = "prem";
  setItems(json::array({{{"id", "p1"}, {"use", "mega"}, {"name", "Loa"}},
                        {{"id", "p2"}, {"prem", "gold"}, {"active", 1}, {"name", "Thẻ chạy"}},
                        {{"id", "p3"}, {"prem", "exp"}, {"active", true}, {"name", "Thẻ chạy"}}}));
  EXPECT_EQ(listed(), std::vector<std::string>{"p1"});  // a running card is never listed, 1 or true

  myInfo.subTab = "char";
  setItems(json::array({{{"id", "x"}, {"av", "ahat"}, {"slot", "ahat"}, {"char", "C07"}, {"name", "A"}},
                        {{"id", "b"}, {"av", "ahat"}, {"slot", "ahat"}, {"char", "C00"}, {"name", "Bờm"}},
                        {{"id", "a"}, {"av", "ahat"}, {"slot", "ahat"}, {"char", "C00"}, {"name", "Áo"}},
                        {{"id", "h"}, {"av", "ahair"}, {"slot", "ahair"}, {"char", "C00"}, {"name", "Zz"}}}));
  // The hair comes first by its slot although its name is last. Among hats "Bờm" precedes "Áo", as
  // the plain byte order has it: B is 0x42, while Á starts with 0xC3 in UTF-8. The hat of C07 ends
  // the list despite its name "A", because C00 is the character worn.
  EXPECT_EQ(listed(), (std::vector<std::string>{"h", "b", "a", "x"}));
}

TEST_F(Bag, MatchItemsAddUpAndAnEmoteOwnedTwiceIsOneCell) {
  myInfo.subTab = "deco";
  setItems(json::array({{{"id", "d1"}, {"cons", "dart"}, {"count", 2}, {"name", "Phi tiêu"}},
                        {{"id", "d2"}, {"cons", "dart"}, {"count", 3}, {"name", "Phi tiêu"}},
                        {{"id", "e1"}, {"emote", "wv"}, {"name", "Vẫy"}},
                        {{"id", "e2"}, {"emote", "wv"}, {"name", "Vẫy"}}}));
  bagBuildList();
  ASSERT_EQ(bagList.size(), 2u);
  // Which of the two cells comes first is not part of this test, so they are told apart by their
  // fields.
  const json& cons = bagList[0].contains("cons") ? bagList[0] : bagList[1];
  const json& emote = bagList[0].contains("cons") ? bagList[1] : bagList[0];
  EXPECT_EQ(cons["count"], 5);
  EXPECT_EQ(cons["id"], "d2");  // the last stack stands for them all
  // Match items add up their counts, 2 + 3 = 5, but an emote owned twice still shows 1.
  EXPECT_EQ(emote["count"], 1);
}

// A draggable emote's hint is about the drag and says nothing of locks.
TEST_F(Bag, AnEmotesHintTellsOnlyTheDrag) {
  myInfo.subTab = "deco";
  setItems(json::array({{{"id", "e1"}, {"emote", "wv"}, {"name", "Vẫy"}}}));
  in = at(470, 400);
  bagPass();  // the cells; the hint line is written after the action bar
  EXPECT_EQ(bagHint, "Vẫy — kéo thả vào 1 ô ở trên: trong trận bấm phím số / bảng Alt để diễn");
}

// The hint line shrinks two sizes like every label, then is cut: a hint
// that only three sizes smaller would fit is cut at 9, not drawn at 8.
TEST_F(Bag, ALongHintShrinksTwoSizesThenIsCut) {
  const Color gold{255, 225, 138, 255};
  std::string name = "Mũ";
  const auto hintOf = [](const std::string& n) { return n + " — bấm: chọn · bấm đúp: mặc / dùng · KHOÁ: không tặng được"; };
  while (gfx.textW(hintOf(name), 9, true) <= 330) name += " lông";
  // The name has just grown too wide for size 9 and must still fit at 8. Otherwise a hint cut at 9
  // would not show that size 8 was left untried.
  ASSERT_LE(gfx.textW(hintOf(name), 8, true), 330) << "no name fits at 8 only";
  setItems(json::array({{{"id", "h1"}, {"av", "ahat"}, {"slot", "ahat"}, {"char", "C00"}, {"name", name}, {"ulk", 0}}}));
  frame(at(470, 400));
  EXPECT_FALSE(zt::textCached(hintOf(name), 8, gold, true));
  const std::vector<std::string> cut = zt::cachedTexts(9, gold, true);
  ASSERT_EQ(cut.size(), 1u);
  // The ellipsis is one character but three bytes in UTF-8, hence the last three bytes.
  EXPECT_EQ(cut[0].substr(cut[0].size() - 3), "…");
}

TEST_F(Bag, SlotFilterKeepsMatchingSlotsAndTheEmptyLineSaysSo) {
  setItems(json::array({{{"id", "a"}, {"av", "ahat"}, {"slot", "ahat"}, {"char", "C00"}}, {{"id", "b"}, {"av", "abody"}, {"slot", "abody"}, {"char", "C00"}}}));
  myInfo.slotFilter = {"ahat"};
  EXPECT_EQ(listed(), std::vector<std::string>{"a"});
  myInfo.slotFilter = {"dback"};
  // slotFilter alone picks the entries, as the first half shows; slotFilterKey supplies the slot
  // named in the empty line.
  myInfo.slotFilterKey = "dback";
  frame();
  EXPECT_TRUE(bagList.empty());
  EXPECT_TRUE(zt::textCached("Chưa có đồ cho ô dback — mua ở Cửa hàng", 10, kBagBtnWhite, true));
}

TEST_F(Bag, AClickPicksUpAMatchItemAndTheNextClickPlacesIt) {
  myInfo.subTab = "deco";
  PROF["itemslots"] = json::array({nullptr, nullptr, nullptr});
  setItems(json::array({{{"id", "d1"}, {"cons", "dart"}, {"count", 2}}}));
  InputSnapshot press = at(470, 400);
  // A press without a click lifts the item. The click that follows 1 px away belongs to the same
  // gesture and must not drop it; the later one at (300, 200) is far enough to place it.
  press.leftPressed = true;
  frame(press);
  frame(clickAt(471, 401));  // within 4 px: still carried
  EXPECT_EQ(myInfo.dragKey, "dart");
  // Set by hand in place of pointing at a slot: the drop goes to index 1.
  myInfo.dropSlot = 1;
  frame(clickAt(300, 200));
  EXPECT_TRUE(myInfo.dragKey.empty());
  EXPECT_EQ(PROF["itemslots"], json::array({nullptr, "dart", nullptr}));
  ASSERT_EQ(sent("/api/itemslot").size(), 1u);

  // Escape drops nowhere.
  myInfo.dropSlot = -1;
  frame(press);
  InputSnapshot esc = at(300, 200);
  esc.escape = true;
  frame(esc);
  EXPECT_TRUE(myInfo.dragKey.empty());
  EXPECT_EQ(sent("/api/itemslot").size(), 1u);

  // A slot's value dropped on the bag empties that slot.
  myInfo.dragKey = "dart";
  // dragFrom tells that the value came out of slot 1, which the first part filled. Dropped on the
  // bag at (600, 480), it is sent as a null "cid" for that index.
  myInfo.dragFrom = 1;
  frame(clickAt(600, 480));
  EXPECT_EQ(sent("/api/itemslot").back()["body"], json({{"idx", 1}, {"cid", nullptr}}));
  EXPECT_EQ(PROF["itemslots"], json::array({nullptr, nullptr, nullptr}));
}

TEST_F(Bag, ItemSlotSetSwapsLocallyAndReloadsTheProfile) {
  PROF["itemslots"] = json::array({"x", nullptr, "y"});
  itemSlotSet(2, "x");
  // "x" was already in slot 0, so the two slots trade values and "x" does not end up in both. The
  // change shows before any answer has come.
  EXPECT_EQ(PROF["itemslots"], json::array({"y", nullptr, "x"}));
  EXPECT_EQ(sent("/api/itemslot").back()["body"], json({{"idx", 2}, {"cid", "x"}}));
  // The slots were changed ahead of the answer, so a refusal has to be followed by loading the
  // profile, which brings back what the server holds.
  answerLast({{"ok", false}, {"error", "BAD"}});
  EXPECT_EQ(sent("/api/profile").size(), 1u);
  // Out of range: nothing changes here, the request still goes.
  for (int idx : {-1, 3}) itemSlotSet(idx, "z");
  EXPECT_EQ(PROF["itemslots"], json::array({"y", nullptr, "x"}));
  EXPECT_EQ(sent("/api/itemslot").size(), 3u);
}

TEST_F(Bag, MegaphoneAndSignNeedNoRequest) {
  bagEquip({{"id", "m"}, {"use", "mega"}, {"name", "Loa"}});
  // The megaphone only prepares a chat line: the command is typed in, the field gets the keyboard
  // and the panel closes to make way for it.
  EXPECT_EQ(chatField.text, "/loa ");
  EXPECT_EQ(focusField, &chatField);
  EXPECT_EQ(panel, Panel::None);
  // The megaphone closed the panel. It is opened again so that the last check shows the sign
  // leaving it open.
  openPanel(Panel::MyInfo);
  bagEquip({{"id", "s"}, {"use", "elec"}});
  EXPECT_EQ(toastText, "Biển điện tử dùng ở Quảng trường (nút Q.TRƯỜNG ở sảnh).");
  EXPECT_EQ(panel, Panel::MyInfo);
  EXPECT_TRUE(netRequestLog.empty());
  // The chat field is global and SetUp() does not empty it, so the text would carry over into
  // later tests.
  chatField.text.clear();
}

TEST_F(Bag, PremiumCardsThatCannotBeUsedExplainWhy) {
  struct Case {
    json premUse;
    json card;
    const char* notice;
  };
  // With premUse set, a card is refused when none is left or when it is running, marked 1 or true,
  // even with a count of 2. Without premUse a card in the bag has already been added to the time,
  // which gives the other notice.
  const Case cases[] = {
      {1, {{"prem", "gold"}, {"count", 0}}, "Thẻ đang chạy — trong túi hết thẻ loại này để DÙNG thêm."},
      {1, {{"prem", "gold"}, {"count", 2}, {"active", 1}}, "Thẻ đang chạy — trong túi hết thẻ loại này để DÙNG thêm."},
      {1, {{"prem", "gold"}, {"count", 2}, {"active", true}}, "Thẻ đang chạy — trong túi hết thẻ loại này để DÙNG thêm."},
      {nullptr, {{"prem", "gold"}, {"count", 2}}, "Thẻ này đã cộng thời hạn rồi."},
  };
  for (const Case& c : cases) {
    PROF["premUse"] = c.premUse;
    bagEquip(c.card);
    EXPECT_EQ(toastText, c.notice) << c.card;
  }
  EXPECT_TRUE(netRequestLog.empty());
  // A selection left from before, so that the -1 below proves that opening the list drops it.
  blSel = 4;
  bagEquip({{"id", "bs"}, {"prem", "bombslot"}});
  EXPECT_EQ(modal, Dialog::BombList);
  EXPECT_EQ(blSel, -1);
  closeDialog();
}

// A pet item marked 1 or true goes to the pet; with no pet taken along
// that is the pet's own notice.
TEST_F(Bag, APetItemMarkedOneOrTrueGoesToThePet) {
  for (const json& mark : {json(1), json(true)}) {
    // Cleared for each mark, or the notice of the first round would satisfy the second.
    toastText.clear();
    bagEquip({{"id", "item:6464"}, {"petuse", mark}, {"name", "Thức ăn"}});
    EXPECT_EQ(toastText, "Hãy dắt theo 1 thú cưng trước (khung Thú cưng bên trái).") << mark;
  }
}

TEST_F(Bag, UseRepliesShowWhatCameOutAndTheGoldCap) {
  bagEquip({{"id", "box"}, {"use", "chest"}, {"name", "Rương"}});
  EXPECT_EQ(sent("/api/item/use").back()["body"], json({{"itemId", "box"}}));
  // Entries of "got" that are not text are skipped, here the 7. An empty list, tried next, leaves
  // the bare "Mở Rương: ".
  answerLast({{"ok", true}, {"got", json::array({"Vàng x5", 7, "Mũ"})}});
  EXPECT_EQ(toastText, "Mở Rương: Vàng x5, Mũ");
  bagEquip({{"id", "box"}, {"use", "chest"}, {"name", "Rương"}});
  answerLast({{"ok", true}, {"got", json::array()}});
  EXPECT_EQ(toastText, "Mở Rương: ");

  goldCap = 0;
  bagEquip({{"id", "gc"}, {"use", "goldcap"}});
  // "gcap_max" is text where a number belongs; the other two values are still taken over.
  answerLast({{"ok", true}, {"gcap", 5000000}, {"gcap_n", 2}, {"gcap_max", "x"}, {"got", json::array({"Trần +1"})}});
  EXPECT_EQ(goldCap, 5000000);
  EXPECT_EQ(goldCapN, 2);
  EXPECT_EQ(toastText, "Trần +1");
  // The clock stands at 10000, so this notice stays for 5000 ms.
  EXPECT_EQ(toastUntil, 15000u);
}

TEST_F(Bag, AnotherOwnedCharactersPartPutsThatCharacterOnFirst) {
  // Owning C07 is what allows the change of character; C09 further down is not in the inventory
  // and is refused without a request.
  PROF["inventory"] = {{"char:C07", 1}};
  const json part = {{"id", "w1"}, {"av", "ahat"}, {"slot", "ahat"}, {"char", "C07"}, {"name", "Mũ gió"}};
  bagEquip(part);
  ASSERT_EQ(sent("/api/equip").size(), 1u);
  EXPECT_EQ(sent("/api/equip")[0]["body"], json({{"slot", "character"}, {"itemId", "char:C07"}}));
  // The part is requested only once the character is on, so this answer sets off the second
  // request and the next answerLast() belongs to the part.
  answerLast({{"ok", true}});
  EXPECT_EQ(sent("/api/equip").back()["body"]["itemId"], "w1");
  answerLast({{"ok", true}});
  EXPECT_NE(toastText.find("và mặc Mũ gió"), std::string::npos);

  // Emptied so that the check below sees only requests made for C09.
  netRequestLog.clear();
  bagEquip({{"id", "w2"}, {"av", "ahat"}, {"slot", "ahat"}, {"char", "C09"}, {"name", "Mũ mây"}});
  EXPECT_TRUE(sent("/api/equip").empty());
  EXPECT_NE(toastText.find("bạn chưa có nhân vật này"), std::string::npos);
}

TEST_F(Bag, BulkDeleteAsksWithASummaryAndKeepsMarksOnFailure) {
  const json a = {{"id", "A"}, {"name", "A"}, {"count", 3}}, b = {{"id", "B"}, {"name", "B"}};
  bagBulk("discard", {a, b});
  // 2 kinds and 4 pieces: A has 3, and B without a count is 1. A single piece gets no "x1" after
  // its name.
  EXPECT_EQ(confirmText, "Xóa hẳn 2 món (4 cái): A x3, B? Không hoàn lại vàng. Bạn có chắc không?");

  // The two entries of one stack are one item with their counts added.
  json lk = a, ul = a;
  lk["count"] = 2, ul["count"] = 1;
  bagBulk("discard", {lk, ul, b});
  EXPECT_EQ(confirmText, "Xóa hẳn 2 món (4 cái): A x3, B? Không hoàn lại vàng. Bạn có chắc không?");
  std::vector<json> six;
  for (const char* id : {"a", "b", "c", "d", "e", "f"}) six.push_back({{"id", id}, {"name", id}});
  bagBulk("discard", six);
  // Only the first four names are spelled out; the other two are given as a number, which keeps
  // the question short.
  EXPECT_EQ(confirmText, "Xóa hẳn 6 món (6 cái): a, b, c, d… (+2 món)? Không hoàn lại vàng. Bạn có chắc không?");

  bagBulk("discard", {lk, ul, b});
  bagMarks = {"A", "B"};
  bagMultiSelect = true;
  onConfirm();
  // The locked and the unlocked entry of A share one id, which is sent once.
  EXPECT_EQ(sent("/api/item/bulk").back()["body"], json({{"act", "discard"}, {"ids", {"A", "B"}}}));
  answerLast({{"ok", false}, {"error", "NO_ITEM"}, {"bad", "B"}});
  EXPECT_EQ(toastText, errText("NO_ITEM") + " (B) — chưa đổi gì.");
  EXPECT_EQ(bagMarks.size(), 2u);
  // A failure leaves both the marks and onConfirm in place, so the same deletion can be tried
  // again.
  onConfirm();
  answerLast({{"ok", true}, {"n", 4}});
  EXPECT_EQ(toastText, "Đã xóa 4 cái");
  EXPECT_TRUE(bagMarks.empty());
  EXPECT_FALSE(bagMultiSelect);

  // With nothing marked there is a notice instead of a question.
  bagBulk("discard", {});
  EXPECT_EQ(toastText, "Chưa đánh dấu món nào — bấm vào các ô trong túi để chọn.");
}

TEST_F(Bag, MarkingCoversEveryPageAndEndsWithTheSubTab) {
  // 20 hats fill more than two pages of 8, so marking just the visible page would fall short of
  // 20. The body part is worn and must be left out.
  json items = json::array();
  for (int i = 0; i < 20; ++i)
    items.push_back({{"id", "h" + std::to_string(i)}, {"av", "ahat"}, {"slot", "ahat"}, {"char", "C00"}, {"name", "Mũ"}});
  items.push_back({{"id", "worn"}, {"av", "abody"}, {"slot", "abody"}, {"char", "C00"}});
  myInfo.equipped["abody"] = "worn";
  setItems(items);
  // A change of sub-tab ends the marking, so the new one is drawn once before the toggle is
  // clicked.
  frame();
  frame(clickAt(550, 378));  // the toggle
  EXPECT_TRUE(bagMultiSelect);
  frame(clickAt(620, 378));  // TẤT CẢ
  EXPECT_EQ(bagMarks.size(), 20u);  // every page, never the worn one
  frame();
  EXPECT_TRUE(zt::textCached("Đã chọn 20 món", 9, {255, 225, 138, 255}, false));
  myInfo.subTab = "slot";
  frame();
  EXPECT_FALSE(bagMultiSelect);
  EXPECT_TRUE(bagMarks.empty());

  myInfo.subTab = "deco";
  frame();
  frame(clickAt(550, 378));
  EXPECT_FALSE(bagMultiSelect);  // match items leave their slots one by one
}

TEST_F(Bag, TheFirstButtonReadsWhatItWillDo) {
  myInfo.subTab = "prem";
  PROF["premUse"] = 1;
  setItems(json::array({{{"id", "c1"}, {"type", "premium"}, {"prem", "gold"}, {"count", 1}, {"name", "Thẻ vàng"}}}));
  frame(clickAt(470, 400));
  EXPECT_EQ(bagSelKey, "c1");
  // The click set the selected key; one more frame runs before the item and the button's label are
  // checked.
  frame();
  EXPECT_TRUE(bagSelItem.is_object());
  EXPECT_TRUE(zt::textCached("DÙNG", 9, kBagBtnWhite, true));
  // While marking, this spot is the button for marking everything; otherwise it is the first
  // button, which here uses the selected card.
  frame(clickAt(620, 378));
  EXPECT_EQ(sent("/api/item/use").size(), 1u);
}

TEST_F(Bag, DescriptionsTellTheTimeLeft) {
  struct Case {
    int exp;
    const char* line;
  };
  // 3600 s keeps its zero days, 59 s is shown as a whole minute, and 40000000 s is about 462 days,
  // past the 365 from which no exact time is given.
  for (const Case& c : {Case{0, "Hết hạn"}, Case{3600, "Kỳ hạn: 0 ngày 1 giờ"}, Case{59, "Kỳ hạn: 1 phút"},
                        Case{40000000, "Trên 365 ngày"}}) {
    const auto lines = itemTipLines({{"id", "t"}, {"name", "Mũ"}, {"av", "ahat"}, {"slot", "ahat"}, {"char", "C00"}, {"exp_s", c.exp}});
    bool found = false;
    for (const auto& l : lines) found = found || l.first == c.line;
    EXPECT_TRUE(found) << c.exp;
  }
  // The text never goes below a minute, even for a time already past; "Hết hạn" is the tooltip's
  // own case, not this function's.
  EXPECT_EQ(remainText(-5), "1 phút");
  EXPECT_EQ(remainText(7200), "2 giờ");
  EXPECT_EQ(remainText(86400 * 3), "3 ngày");
  // A premium card with half an hour left has no "Kỳ hạn" before it.
  PROF["premium"] = {{"gold", 1800000000 + 1800}};
  const auto prem = itemTipLines({{"id", "c"}, {"prem", "gold"}, {"name", "Thẻ"}});
  ASSERT_GE(prem.size(), 3u);
  // "premium" holds the end as a Unix time, 1800 s after the test's clock, which makes 30 minutes.
  EXPECT_EQ(prem[2].first, "30 phút");
  // A consumable on a quick slot says so and never offers to wear.
  PROF["itemslots"] = json::array({"dart"});
  const auto cons = itemTipLines({{"id", "d"}, {"cons", "dart"}, {"name", "Phi tiêu"}});
  EXPECT_EQ(cons.back().first, "Đã đặt lên ô vật phẩm");
}

// An item described at 1 MB, and a pet of many long abilities: the box holds no more lines than the
// screen shows below its highest top, keeps the price and the hint after
// the description, and measures no more than those lines.
TEST_F(Bag, ADescriptionOf1MbShowsTheLinesTheScreenHolds) {
  std::string words;
  while (words.size() < 1000000) words += "Mũ rơm đỏ ";
  const uint64_t before = gfx.measuredBytes;
  const auto lines = itemTipLines({{"id", "t"}, {"name", words}, {"desc", words}, {"price", 1200}});
  // Name and description are 1 MB each, so staying under 128000 measured bytes requires cutting
  // them before they are measured.
  EXPECT_LT(gfx.measuredBytes - before, 128000u);
  // 44 x 13 + 14 + 2 = 588; one more line would end at 601.
  EXPECT_EQ(lines.size(), 44u);  // 44 lines of 13 px and the frame's 14 from y 2
  EXPECT_EQ(lines[lines.size() - 3].first, "Giá 1200 vàng");  // the hint's two lines after it
  EXPECT_EQ(lines.back().first, "mặc, dùng");
  // A pet with a hundred abilities of 250 kB each, half of them bonuses.
  const std::string ability = words.substr(0, 250000);
  json abil = json::array();
  for (int i = 0; i < 100; ++i) abil.push_back(i % 2 ? "Bonus " + ability : ability);
  PROF["pets"] = json::array({{{"id", "p1"}, {"abil", abil}, {"lv", 1}}});
  clear();
  const uint64_t petBefore = gfx.measuredBytes;
  drawItemTooltip({{"id", "p1"}, {"pet", "p1"}, {"name", "Rồng"}}, 300, 300, 40, 40, 0);
  // The limit is about the size of one ability, while the hundred come to some 25 MB. The line
  // checked next shows that the box was drawn all the same.
  EXPECT_LT(gfx.measuredBytes - petBefore, 256000u);
  EXPECT_TRUE(zt::textCached("[Nâng cấp 1/3]", 11, kWhite, true));
  PROF.erase("pets");
}

// Seconds left are "exp_s" less the whole seconds since the bag was loaded,
// never below 0; -1 without a number.
TEST_F(Bag, ExpiryCountsTheWholeSecondsSinceTheBagWasLoaded) {
  struct Case {
    json exp;
    uint32_t goneMs;
    int64_t left;
  };
  // 125999 ms count as 125 s, so 300 leaves 175, while 120 would be negative and is held at 0.
  // 90.7 less 1 gives 89, the fraction dropped. 1e30 is first held to the largest int64 and then
  // loses its 5 s, so nothing overflows. The text "300" is not a number and gives -1.
  const Case cases[] = {
      {120, 125000, 0},    {300, 125999, 175},  {300, 0, 300},     {-5, 0, 0},
      {90.7, 1000, 89},    {"300", 0, -1},      {nullptr, 0, -1},  {1e30, 5000, INT64_MAX - 5},
      {-1e30, 5000, 0},
  };
  for (const Case& c : cases) {
    // 10000 is the moment the bag was loaded, so goneMs is the time since then.
    platform::setTestTicks(10000 + c.goneMs);
    EXPECT_EQ(itemExpiry({{"id", "t"}, {"exp_s", c.exp}}), c.left) << c.exp.dump() << " " << c.goneMs;
  }
  EXPECT_EQ(itemExpiry({{"id", "t"}}), -1);
}

TEST_F(Bag, AnExpiredCellIsDarkenedAndItsMarkBlinks) {
  setItems(json::array({{{"id", "t"}, {"av", "ahat"}, {"slot", "ahat"}, {"char", "C00"}, {"exp_s", 0}}}));
  frame();
  // The mark blinks with the clock; at the 10000 set in SetUp() it is in its visible phase, so
  // moving that time can make this check fail.
  EXPECT_TRUE(zt::textCached("Hết hạn", 9, {255, 110, 110, 255}, true));
}

}  // namespace

// The personal-info screen drawn headless: coins, closing, the expiry
// reload, the player's card, the character column and the arrow button.
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "match/figure_fixture.h"
#include "modals/modals.h"
#include "net/net.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"

namespace {

// Colours expected at probed pixels; text lookups take the other colour type, hence the separate
// ink constant.
constexpr SDL_Color kBarGold{255, 196, 60, 255}, kBarBox{20, 40, 70, 255}, kEmblem{58, 118, 208, 255};
constexpr Color kOwnInk{10, 45, 87, 255};

// Drives the screen with no server behind it: tests set the globals, run single frames and read
// the outcome from the pixels, the globals and the request logs.
class MyInfoScreen : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    // One colour per cell lets a single pixel tell which glyph was drawn. The coin test finds
    // digit d at index 11 + d and the thousands mark at 21.
    money = zt::ramp(22);
    loadSheets({{"V/Shop/S_MoneyCount", 4, 4, money},
                {"V/MyInfo/MP_BtExit", 130, 34, {{200, 60, 60, 255}}},
                {"V/MyInfo/MP_BtSelChaDown", 202, 36, {{60, 60, 200, 255}}},
                {"V/MyInfo/MP_BtSelChaUp", 202, 36, {{60, 200, 200, 255}}}});
    netRequestLog.clear();
    pendingCalls.clear();
    loggedIn = true;
    myName = "Lanvi";
    PROF = {{"coins", 0}, {"inventory", json::object()}, {"equipped", {{"character", "C00"}}}};
    myInfo = MyInfo();
    consNames = json::object();
    chooserOpen = false;
    bagSelItem = nullptr;
    petAsk = nullptr;
    emoteShow.clear();
    openPanel(Panel::MyInfo);
    closeDialog();
    in = InputSnapshot();
    // The clock starts at a fixed value and moves only when a test advances it, so time rules give
    // the same result on every run.
    platform::setTestTicks(10000);
  }
  void TearDown() override {
    // Requests here stay unanswered, so they are dropped before the next test.
    pendingCalls.clear();
    FigureTest::TearDown();
  }
  // One frame of the modal layer with this input.
  static void frame(InputSnapshot input = {}) {
    in = input;
    modals();
  }
  static InputSnapshot clickAt(int x, int y) {
    InputSnapshot s;
    s.x = x, s.y = y, s.click = true;
    return s;
  }
  static InputSnapshot escape() {
    InputSnapshot s;
    s.escape = true;
    return s;
  }
  static int callsTo(const std::string& url) {
    int n = 0;
    for (const json& c : netRequestLog) n += c["url"] == url;
    return n;
  }
  std::vector<SDL_Color> money;
};

TEST_F(MyInfoScreen, CoinsRightAlignedWithThousandsMarks) {
  // Left edges of the 13 digit columns, 10 px apart with 4 px more where a mark fits: 233 + 10 =
  // 243 holds a mark and the next digit starts at 247.
  static const int kGrid[13] = {233, 247, 257, 267, 281, 291, 301, 315, 325, 335, 349, 359, 369};
  struct Case {
    json coins;
    std::string shown;
  };
  // Negative and non-numeric amounts show as 0, and amounts too long for the 13 columns show as
  // thirteen nines.
  const Case cases[] = {{0, "0"},
                        {1234, "1234"},
                        {-50, "0"},
                        {int64_t{123456789012345}, "9999999999999"},
                        {"many", "0"},
                        {1e300, "9999999999999"}};
  for (const Case& c : cases) {
    clear();
    PROF["coins"] = c.coins;
    frame();
    const int n = static_cast<int>(c.shown.size());
    for (int i = 0; i < 13; ++i) {
      // Index into the shown text, negative for columns left of it. "1234" has n = 4, so column 9
      // gives place 0 and shows the 1 at x 335; columns 0 to 8 must not show a leading zero.
      const int place = i - (13 - n);
      if (place >= 0)
        EXPECT_TRUE(is(kGrid[i] + 1, 322, money[c.shown[place] - '0' + 11])) << c.shown << " place " << i;
      else
        EXPECT_FALSE(is(kGrid[i] + 1, 322, money[11])) << c.shown << " place " << i;
    }
    // Each mark appears once a digit stands to its left: the one at 345 from 4 digits, the one at
    // 311 from 7.
    for (auto [from, x] : {std::pair{4, 345}, {7, 311}, {10, 277}, {13, 243}})
      EXPECT_EQ(is(x + 1, 322, money[21]), n >= from) << c.shown << " mark " << x;
  }
}

TEST_F(MyInfoScreen, ClosesByExitOrEscapeButNotUnderAPetDialog) {
  // While petAsk is set, both the exit button and Escape must leave the screen open.
  petAsk = {{"kind", "upgrade"}};
  frame(clickAt(250, 515));
  frame(escape());
  EXPECT_EQ(panel, Panel::MyInfo);
  petAsk = nullptr;

  // Escape closes the open chooser first, then the screen.
  chooserOpen = true;
  frame(escape());
  EXPECT_FALSE(chooserOpen);
  EXPECT_EQ(panel, Panel::MyInfo);
  frame(escape());
  EXPECT_EQ(panel, Panel::None);

  openPanel(Panel::MyInfo);
  // Unlike Escape, the exit button closes the chooser and the screen in one click.
  chooserOpen = true;
  frame(clickAt(250, 515));
  EXPECT_EQ(panel, Panel::None);
  EXPECT_FALSE(chooserOpen);
}

TEST_F(MyInfoScreen, TabsClearTheFilterAndALaterVisitDropsTheBagSelection) {
  myInfo.slotFilter = {"dhead"};
  myInfo.slotFilterKey = "dhead";
  frame(clickAt(600, 60));  // the items tab, right of the 98-px profile tab
  EXPECT_EQ(myInfo.tab, 1);
  EXPECT_TRUE(myInfo.slotFilter.empty() && myInfo.slotFilterKey.empty());

  // The bag republishes the selection from its key every frame.
  myInfo.items = json::array({{{"id", "emo:wv"}, {"emote", "wv"}, {"name", "Vẫy tay"}}});
  ++myInfo.itemsVersion;
  bagSelKey = "emo:wv";
  // A gap of 100 ms between frames still counts as the same visit, while the 600 ms gap below
  // counts as having left, which drops the selection even though its item is still in the bag.
  platform::advanceTestTicks(100);
  frame();
  EXPECT_TRUE(bagSelItem.is_object());
  platform::advanceTestTicks(600);  // the screen was away
  frame();
  EXPECT_TRUE(bagSelItem.is_null());

  // Cleared so that the last entry can only come from the click on the guild tab.
  netSentLog.clear();
  frame(clickAt(700, 60));
  EXPECT_EQ(myInfo.tab, 2);
  ASSERT_FALSE(netSentLog.empty());
  EXPECT_EQ(netSentLog.back(), json({{"t", "guild"}, {"op", "info"}}));
}

// The frame a locked block sends the player to the shop draws no bag and no
// action bar under it.
TEST_F(MyInfoScreen, ALockedBlockLeavesTheBagUndrawnOnItsFrame) {
  myInfo.tab = 1;
  myInfo.subTab = "deco";
  PROF["bags"] = 0;
  myInfo.items = json::array({{{"id", "emo:wv"}, {"emote", "wv"}, {"name", "Vẫy tay"}}});
  ++myInfo.itemsVersion;
  frame();
  // The frame above built the bag normally. Emptying its globals means that anything found in them
  // later was put there by the click frame.
  bagList.clear();
  bagListKey.clear();
  bagSelKey = "emo:wv";
  bagSelItem = nullptr;
  // Too short a gap to count as a new visit, so the selection is not missing for that reason.
  platform::advanceTestTicks(100);
  frame(clickAt(442 + 40, 136 + 40));
  EXPECT_EQ(SHOPS.search, "Slot mở rộng");
  EXPECT_TRUE(bagList.empty()) << "the bag was not built";
  EXPECT_TRUE(bagSelItem.is_null()) << "nor its selection published";
}

// Pets kept as an object reach the panel as they are.
TEST_F(MyInfoScreen, PetsKeptAsAnObjectStillShowThePetTakenAlong) {
  PROF["pets"] = {{"k1", {{"id", "pet:a"}, {"name", "Mèo Mây"}, {"love", 3}}}};
  // The worn pet is matched by the "id" inside the entry, not by the key "k1" it is stored under.
  PROF["equipped"]["pet"] = "pet:a";
  frame();
  EXPECT_TRUE(zt::textCached("Mèo Mây", 12, Color{255, 255, 255, 255}, true));
}

TEST_F(MyInfoScreen, APushedProfileWithoutATimedItemReloadsOnce) {
  myInfo.items = json::array({{{"id", "prem:gold7"}, {"exp_s", 600}},
                              {{"id", "x1"}, {"cons", "dart"}, {"exp_s", 60}},  // consumables never expire here
                              {{"id", "deco:h01"}}});
  PROF["inventory"] = {{"prem:gold7", 1}, {"deco:h01", 1}};
  // Marks a newly pushed profile. The frame clears the mark once it has compared the inventory and
  // found nothing to reload.
  profileSeen = true;
  frame();
  EXPECT_EQ(callsTo("/api/inventory"), 0);
  EXPECT_FALSE(profileSeen);

  // A count of 0 means the item is gone, just like a missing key. The timed "prem:gold7" therefore
  // triggers the reload, while "x1", absent all along, does not.
  PROF["inventory"] = {{"prem:gold7", 0}, {"deco:h01", 1}};
  profileSeen = true;
  frame();
  profileSeen = true;  // a second push while the reload runs waits for it
  frame();
  EXPECT_EQ(callsTo("/api/inventory"), 1);
  EXPECT_TRUE(profileSeen);
}

// The own card's controls as the personal-info screen hands them.
const OwnCardActions kOwnActions{openNickDialog, openBirthdayDialog, infoSave};

TEST_F(MyInfoScreen, OwnCardBirthdayGradeAndWinRate) {
  // Draws the card directly, so stored birthdays and rates can be tried without a whole screen.
  auto card = [](const std::string& birthday, double rate) {
    myInfoDetail("Lanvi", "C00", {}, json::object(), nullptr, 12, rate, birthday, "", "", &kOwnActions, "__mypage");
  };
  // A hidden grade shows the emblem square while decorations are shown.
  PROF["lad"] = {{"hide", true}, {"g", 3}};
  showDeco = true;
  card("", 0);
  EXPECT_TRUE(is(257, 148, kEmblem));
  EXPECT_TRUE(zt::textCached("bấm để chọn", 11, {130, 150, 180, 255}, false));

  struct Case {
    const char* stored;
    const char* shown;
    int day, month;
  };
  // Values are day/month: "7/3" is padded to "07/03" and opens the dialog on 7 and 3. "29/2" is
  // valid as no year is kept. Text that is no date is shown unchanged and the dialog starts at
  // 1/1.
  const Case cases[] = {{"31/02", "31/02", 1, 1}, {"5/13", "5/13", 1, 1}, {"7/3", "07/03", 7, 3},
                        {"29/2", "29/02", 29, 2}, {"hôm qua", "hôm qua", 1, 1},
                        // Digits past the int range are no day of any month (not day 1);
                        // the card shows them as they came, cut to its width.
                        {"4294967297/5", nullptr, 1, 1}, {"3/4294967300", nullptr, 1, 1}};
  for (const Case& c : cases) {
    // The dialog from the previous case must be gone, or the check after the click would pass
    // without it.
    closeDialog();
    card(c.stored, 0);
    if (c.shown) {
      EXPECT_TRUE(zt::textCached(c.shown, 11, kOwnInk, true)) << c.stored;
    } else {
      // A number wrapped to 32 bits would look valid: 4294967297 becomes 1 and shows "01/05",
      // 4294967300 becomes 4 and shows "03/04".
      EXPECT_FALSE(zt::textCached("01/05", 11, kOwnInk, true)) << c.stored;
      EXPECT_FALSE(zt::textCached("03/04", 11, kOwnInk, true)) << c.stored;
    }
    in = clickAt(300, 384);
    card(c.stored, 0);
    EXPECT_EQ(modal, Dialog::Birthday) << c.stored;
    EXPECT_EQ(birthDay, c.day) << c.stored;
    EXPECT_EQ(birthMonth, c.month) << c.stored;
    in = InputSnapshot();
  }

  clear();
  // At 100 percent the gold reaches x 386 and the box colour begins at 387; at 0 percent the box
  // colour already shows at x 330.
  card("", 100);
  EXPECT_TRUE(is(386, 438, kBarGold));
  EXPECT_TRUE(is(387, 438, kBarBox));
  clear();
  card("", 0);
  EXPECT_TRUE(is(330, 438, kBarBox));
}

TEST_F(MyInfoScreen, GenderButtonsSetOrClearAtOnce) {
  auto card = [](const std::string& gender) {
    myInfoDetail("Lanvi", "C00", {}, json::object(), nullptr, 12, 50, "", gender, "", &kOwnActions, "__mypage");
  };
  // Clicking the gender already set clears it, and clicking a button with none set stores that
  // one. PROF changes at once, before any answer.
  PROF["gender"] = "f";
  in = clickAt(363, 412);  // the "Nữ" button of a player already "Nữ"
  card("f");
  EXPECT_EQ(PROF["gender"], "");
  in = clickAt(318, 412);
  card("");
  EXPECT_EQ(PROF["gender"], "m");
  // Also guards the indexing below; the log starts empty, so these are its first two entries.
  ASSERT_EQ(callsTo("/api/profile/info"), 2);
  EXPECT_EQ(netRequestLog[0]["body"], json({{"gender", ""}}));
  EXPECT_EQ(netRequestLog[1]["body"], json({{"gender", "m"}}));
}

TEST_F(MyInfoScreen, AnotherPlayersCardOffersNoEdits) {
  in = clickAt(380, 360);
  // The null actions make this another player's card. The rate of 100 is deliberate: the own card
  // would show gold at x 386, this one must not.
  myInfoDetail("Tuyet", "C00", {}, json::object(), nullptr, 12, 100, "", "f", "Hội Mây", nullptr, "x");
  EXPECT_FALSE(zt::textCached("đổi", 9, {40, 120, 230, 255}, true));
  EXPECT_TRUE(zt::textCached("Nữ", 11, {198, 247, 255, 255}, true));
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_FALSE(is(386, 438, kBarGold));
  EXPECT_TRUE(netRequestLog.empty());
}

TEST_F(MyInfoScreen, ChooserScrollsOnlyPastTenAndSkipsTheWornCharacter) {
  for (int n : {10, 11}) {
    PROF["inventory"] = json::object();
    // Adds n - 1 characters, C01 upward, to the worn C00, so the chooser lists n: ten fit, and the
    // eleventh brings the track and one step of scrolling.
    for (int i = 1; i < n; ++i) PROF["inventory"]["char:C" + std::string(i < 10 ? "0" : "") + std::to_string(i)] = 1;
    chooserOpen = true;
    chooserScroll = 0;
    clear();
    InputSnapshot wheel;
    wheel.x = 300, wheel.y = 300, wheel.wheel = -3;
    frame(wheel);
    EXPECT_EQ(chooserScroll, n == 11 ? 1 : 0) << n;
    EXPECT_EQ(is(403, 100, {8, 60, 140, 255}), n == 11) << n;  // the track above the scrolled thumb
  }
  // Back to the top so that the first cell is C00 again. Clicking the worn character sends nothing
  // and keeps the chooser open; the cell to its right is C01.
  chooserScroll = 0;
  frame(clickAt(250, 120));  // the first cell: C00, worn
  EXPECT_EQ(callsTo("/api/equip"), 0);
  EXPECT_TRUE(chooserOpen);
  frame(clickAt(350, 120));
  ASSERT_EQ(callsTo("/api/equip"), 1);
  EXPECT_EQ(netRequestLog.back()["body"]["itemId"], "char:C01");
}

// The open chooser lies over the card's guild line: a click there is the
// chooser's close bar, never the line's guild tab; beside the chooser the
// screen still answers.
TEST_F(MyInfoScreen, TheOpenChooserTakesThePointerOverItsBox) {
  loggedIn = true;
  chooserOpen = true;
  frame(clickAt(300, 465));
  EXPECT_FALSE(chooserOpen);
  // Tab 0 is the profile tab; had the guild line received the click, the guild tab would be open.
  EXPECT_EQ(myInfo.tab, 0) << "the guild line under the chooser took the click";

  chooserOpen = true;
  frame(clickAt(250, 515));  // the exit button beside it
  EXPECT_EQ(panel, Panel::None);
  EXPECT_FALSE(chooserOpen);
}

TEST_F(MyInfoScreen, TheStageWearsTheSelectedItem) {
  PROF["equipped"]["character"] = "C17";  // an advanced character of base C06
  PROF["deco"] = json::array({"h01", "b02", "PET:P01"});
  struct Case {
    json item;
    const char* cid;
    std::vector<std::string> deco;
  };
  // A part made for C06 keeps the advanced C17, while one for C03 switches the stage to C03. A pet
  // replaces the PET: entry, and "h05" pushes out "h01" and goes last. An empty deco list means it
  // is not checked.
  const Case cases[] = {
      {nullptr, "C17", {}},
      {{{"av", "C06_1001"}, {"char", "C06"}}, "C17", {}},
      {{{"av", "C03_1001"}, {"char", "C03"}}, "C03", {}},
      {{{"id", "char:C05"}, {"playable", true}}, "C05", {}},
      {{{"pet", "P02"}}, "C17", {"h01", "b02", "PET:P02"}},
      {{{"deco", "h05"}}, "C17", {"b02", "PET:P01", "h05"}},
      {{{"slotdeco", "Slot/sbg02"}, {"slot", "sbg"}}, "C17", {}},
  };
  for (const Case& c : cases) {
    bagSelItem = c.item;
    const StagePreview p = stagePreview();
    EXPECT_EQ(p.cid, c.cid) << c.item.dump();
    if (!c.deco.empty()) {
      EXPECT_EQ(p.deco, c.deco) << c.item.dump();
    }
  }
  // The selection is still the last case, the slot decoration.
  EXPECT_EQ(stagePreview().slots["sbg"], "Slot/sbg02");

  bagSelItem = {{"emote", "H065"}};
  // Called for its side effect: it enters the selected emote under "__mypage" and removes the
  // entry once nothing is selected.
  stagePreview();
  ASSERT_EQ(emoteShow.count("__mypage"), 1u);
  EXPECT_EQ(emoteShow["__mypage"].code, "H065");
  bagSelItem = nullptr;
  stagePreview();
  EXPECT_EQ(emoteShow.count("__mypage"), 0u);
}

TEST_F(MyInfoScreen, ArrowStepsOnClickAndRepeatsWhileHeld) {
  // Simulates one frame with the pointer 10 px inside the button and returns whether that frame
  // makes a step.
  auto arrowFrame = [](bool pressed, bool held, bool released) {
    in = InputSnapshot();
    in.x = 110, in.y = 110;
    in.leftPressed = pressed, in.leftHeld = held, in.click = released;
    return repeatButton(100, 100, "V/MyInfo/MP_BtScrLeft");
  };
  // A quick click: one step, on release.
  EXPECT_FALSE(arrowFrame(true, true, false));
  platform::advanceTestTicks(80);
  // Released after 80 ms, before repeating sets in, so the step comes with the release.
  EXPECT_TRUE(arrowFrame(false, false, true));

  // Held for a second, one frame every 16 ms.
  std::vector<uint32_t> steps;
  const uint32_t start = nowTicks();
  EXPECT_FALSE(arrowFrame(true, true, false));
  while (nowTicks() - start < 1000) {
    platform::advanceTestTicks(16);
    if (arrowFrame(false, true, false)) steps.push_back(nowTicks() - start);
  }
  platform::advanceTestTicks(16);
  EXPECT_FALSE(arrowFrame(false, false, true));  // the release adds nothing
  ASSERT_GE(steps.size(), 6u);
  // Frames fall on multiples of 16 ms, so the first repeat can come at 416, 432 or 448 ms.
  EXPECT_GT(steps[0], 400u);
  EXPECT_LT(steps[0], 450u);
  // With 16 ms frames a gap above 70 ms is at least 80 ms; six steps at that pace end near 816 ms,
  // within the second.
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_GT(steps[i] - steps[i - 1], 70u);
}

}  // namespace

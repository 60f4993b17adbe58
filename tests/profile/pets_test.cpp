// The pet column, the pet questions and the pet skin dialog drawn headless:
// what each pet state shows, what the buttons and items send, and the
// rewriting of look lists by a pet skin.
#include <gtest/gtest.h>

#include <algorithm>

#include "records/records.h"
#include "match/figure_fixture.h"
#include "net/net.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "input/input.h"
#include "common/common.h"
#include "support/calls.h"
#include "support/fixture.h"

namespace {

// Draws the pet column, its tip, its questions and the skin dialog frame by frame from a
// hand-written PROF. A click in petPanel or an item given to usePetItem sets petAsk or
// petSkinOpen, and petAskDraw, called afterwards, shows that question or dialog and sends the
// answer. Requests are logged and stay queued until answerLast plays the server's reply. Pictures
// are flat sheets in distinct colours, so one pixel tells which was drawn, and texts are looked up
// in the text cache.
constexpr SDL_Color kPetBody{200, 100, 50, 255}, kPetBody3{50, 200, 100, 255}, kLock{10, 220, 220, 255},
    kHeart{230, 30, 90, 255}, kFeed{30, 160, 30, 255}, kUnseal{160, 30, 160, 255}, kUpgrade{240, 240, 20, 255},
    kItemIcon{90, 90, 240, 255};
constexpr Color kPetGold{255, 225, 138, 255}, kQuestionYellow{255, 230, 120, 255};
constexpr int kPanelX = 14, kPanelY = 87;

// The extra fields are copied last, so they may add to the defaults or replace them.
json petRec(const std::string& id, const std::string& name, int lv, int love, json extra = json::object()) {
  json p = {{"id", id}, {"pet", "Q1"}, {"name", name}, {"lv", lv}, {"love", love}};
  for (auto& [k, v] : extra.items()) p[k] = v;
  return p;
}

// A text drawn with this look, whole or cut to its width limit.
// At its size, or up to two sizes smaller where it is too wide for its box.
bool petTextShown(const std::string& text, int size, Color c, bool bold) {
  // Labels shrink to fit their box, so a size of 12 is looked for at 12, 11 and 10.
  for (int s = size; s >= size - 2; --s)
    for (std::string t : zt::cachedTexts(s, c, bold)) {
      // A text cut to its width ends in an ellipsis, so only the part before it is compared, as
      // the beginning of the expected text.
      const size_t cut = t.find("…");
      if (cut != std::string::npos) t.resize(cut);
      // An empty piece is the beginning of every text and would match anything, so it is left out.
      if (!t.empty() && text.rfind(t, 0) == 0) return true;
    }
  return false;
}

class PetColumn : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    // The pet has a second sheet in another colour for level 3, so the tests can tell which level
    // was drawn. The column's buttons repeat one colour four times, so a sampled pixel does not
    // depend on the button's state.
    loadSheets({{"Pet/Q1_Blink", 30, 30, {kPetBody}},
                {"Pet/Q1_03_Blink", 30, 30, {kPetBody3}},
                {"V/MyInfo/MP_Pet_Lock", 10, 10, {kLock}},
                {"V/MyInfo/MP_Pet_Heart", 8, 8, {kHeart}},
                {"V/MyInfo/MP_Pet_Feed_Short", 68, 41, {kFeed, kFeed, kFeed, kFeed}},
                {"V/MyInfo/MP_Pet_Unseal", 68, 41, {kUnseal, kUnseal, kUnseal, kUnseal}},
                {"V/MyInfo/MP_Pet_Bt_Upgrade", 40, 30, {kUpgrade, kUpgrade, kUpgrade, kUpgrade}},
                {"V/Etc/BtYes", 80, 30, {{40, 150, 70, 255}}},
                {"V/Etc/BtNo", 80, 30, {{150, 40, 70, 255}}},
                {"V/Etc/BtOk", 80, 30, {{40, 40, 150, 255}}},
                {"V/Etc/BtClose", 80, 30, {{40, 40, 40, 255}}},
                {"V/Dialog/BtPetcarrierLeft", 30, 30, {{1, 2, 3, 255}}},
                {"V/Dialog/BtPetcarrierRight", 30, 30, {{3, 2, 1, 255}}}});
    netRequestLog.clear();
    pendingCalls.clear();
    loggedIn = true;
    myName = "Lanvi";
    PROF = {{"pets", json::array()}, {"equipped", json::object()}};
    myInfo = MyInfo();
    petAsk = nullptr;
    petSkinOpen = false;
    petSkinIdx = 0;
    petPage = 0;
    petTip = nullptr;
    toastText.clear();
    in = InputSnapshot();
    platform::setTestTicks(10000);
    // Card expiries are compared with this fixed time: 1700000000 has passed, and anything above
    // 1800000000 is still running.
    platform::setTestUnix(1800000000);
  }
  void TearDown() override {
    // Calls left unanswered would otherwise stay queued, with their reply handlers, for the next
    // test.
    pendingCalls.clear();
    petAsk = nullptr;
    petSkinOpen = false;
    FigureTest::TearDown();
  }
  void panelFrame(InputSnapshot input = {}) {
    // The canvas is emptied first, so a sampled colour cannot be left over from an earlier frame.
    clear();
    in = input;
    const json& pets = PROF["pets"];
    petPanel(kPanelX, kPanelY, pets, jsonnum::str(PROF["equipped"], "pet", ""));
  }
  static InputSnapshot clickAt(int x, int y) {
    InputSnapshot s;
    s.x = x, s.y = y, s.click = true;
    return s;
  }
  static std::vector<json> sent(const std::string& url) { return zt::requestsTo(url); }
  // Answers the newest queued call as the server would.
  static void answerLast(const json& reply) { zt::answerNewestCall(reply); }
  // Leaves this pet as the only one owned and equips it by id; the panel finds the record by
  // matching that id in the list.
  void takeAlong(const json& pet) {
    PROF["pets"] = json::array({pet});
    PROF["equipped"]["pet"] = pet["id"];
  }
};

TEST_F(PetColumn, NoPetShowsTheInvitationAndAStillPager) {
  panelFrame();
  EXPECT_TRUE(zt::textCached("Chưa dắt thú", 12, {190, 220, 255, 255}, true));
  EXPECT_TRUE(zt::textCached("?", 30, {120, 190, 240, 255}, true));
  // With no pets there is only page 0, so a page number left over from a longer list must fall
  // back to it.
  petPage = 5;
  panelFrame();
  EXPECT_EQ(petPage, 0);
}

TEST_F(PetColumn, SealedPetShowsLockFadedFigureAndUnsealOnly) {
  // Love at 0 is what seals a pet, whatever its level. canUp is set so that the missing upgrade
  // button can only be due to the seal.
  takeAlong(petRec("pet:a", "Mèo", 1, 0, {{"canUp", true}}));
  panelFrame();
  EXPECT_TRUE(is(kPanelX + 22, kPanelY + 81, kLock));
  // The figure at alpha 190 over the black canvas.
  const uint32_t p = pixel(kPanelX + 86, kPanelY + 114);
  // The body's red of 200 at alpha 190 over black gives 200 * 190 / 255 = 149, with 2 allowed for
  // rounding.
  EXPECT_NEAR(static_cast<int>((p >> 16) & 255), 200 * 190 / 255, 2);
  EXPECT_TRUE(is(kPanelX + 20, kPanelY + 202, kUnseal));
  EXPECT_FALSE(is(kPanelX + 110, kPanelY + 16, kUpgrade));
  EXPECT_FALSE(is(kPanelX + 23, kPanelY + 180, kHeart));
  panelFrame(clickAt(kPanelX + 30, kPanelY + 210));
  // The feed button's place holds the unseal button here, so the same click opens the key question
  // instead of feeding.
  EXPECT_EQ(jsonnum::str(petAsk, "op", ""), "key");
}

TEST_F(PetColumn, FeedingStopsAtFullLoveAndHeartsStayOnTheStage) {
  // Without petLoveMax in the profile the limit is 10, so this pet is full and the click sends
  // nothing.
  takeAlong(petRec("pet:a", "Mèo", 0, 10));
  panelFrame(clickAt(kPanelX + 30, kPanelY + 210));
  EXPECT_TRUE(sent("/api/pet/feed").empty());
  EXPECT_TRUE(is(kPanelX + 23 + 13 * 9, kPanelY + 180, kHeart));
  EXPECT_FALSE(is(kPanelX + 23 + 13 * 10, kPanelY + 180, kHeart));

  // Hearts stand 13 pixels apart and stop at 20 however high the love is, or a row of 1000 would
  // run off the stage.
  PROF["petLoveMax"] = 1000;
  PROF["pets"][0]["love"] = 1000;
  panelFrame();
  EXPECT_TRUE(is(kPanelX + 23 + 13 * 19, kPanelY + 180, kHeart));
  EXPECT_FALSE(is(kPanelX + 23 + 13 * 20, kPanelY + 180, kHeart));

  // At 4 of 10 the same click does feed, which shows that the earlier silence came from the limit.
  PROF["petLoveMax"] = 10;
  PROF["pets"][0]["love"] = 4;
  panelFrame(clickAt(kPanelX + 30, kPanelY + 210));
  const std::vector<json> feeds = sent("/api/pet/feed");
  ASSERT_EQ(feeds.size(), 1u);
  EXPECT_EQ(feeds[0]["body"], json({{"itemId", "pet:a"}}));
  // The panel's feed reloads the profile only; the bag is unchanged.
  netRequestLog.clear();
  answerLast({{"ok", true}});
  EXPECT_EQ(toastText, "Mèo vui lắm! Thân thiết +1");
  EXPECT_EQ(sent("/api/profile").size(), 1u);
  EXPECT_TRUE(sent("/api/inventory").empty());
}

TEST_F(PetColumn, GridPagesFallBackWhenTheListShrinks) {
  json pets = json::array();
  for (int i = 0; i < 6; ++i) pets.push_back(petRec("pet:" + std::to_string(i), "Thú " + std::to_string(i), 0, 3));
  PROF["pets"] = pets;
  // Only the food takes a cell in the grid; deco:x does not. Six pets and one food make seven
  // cells, at four to a page two pages.
  myInfo.items = json::array({{{"id", "item:6464"}, {"name", "Hạt Ngon"}, {"count", 3}}, {{"id", "deco:x"}}});
  petPage = 1;
  panelFrame();
  EXPECT_EQ(petPage, 1);
  // Second page: two pets, then the food in the third cell.
  EXPECT_TRUE(zt::textCached("x3", 10, kPetGold, true));
  // The third cell is the left one of the second row. No pet is taken along, so using the food
  // gives a notice instead of a request.
  panelFrame(clickAt(kPanelX + 30, kPanelY + 330));
  EXPECT_EQ(toastText, "Hãy dắt theo 1 thú cưng trước (khung Thú cưng bên trái).");

  // Three pets and the food fill exactly one page, so page 1 no longer exists and the column
  // returns to 0.
  PROF["pets"] = json::array({pets[0], pets[1], pets[2]});
  panelFrame();
  EXPECT_EQ(petPage, 0);
}

TEST_F(PetColumn, SkinSlotShowsTheSkinOrTheFadedRealPet) {
  takeAlong(petRec("pet:a", "Mèo", 0, 3));
  PROF["pskinCfg"] = {{"on", true}};
  // The part before @ names the sheet and the part after it the level, so this draws the level-3
  // colour.
  PROF["pskinShow"] = "Q1@3";
  panelFrame();
  // Bottom-centre at (x + 42, y + 43), scale 0.42: the level-3 sheet.
  EXPECT_TRUE(is(kPanelX + 42, kPanelY + 40, kPetBody3));

  // Nothing before the @ means no skin: the slot then shows the real pet at alpha 70, a red of 200
  // * 70 / 255 = 54.
  PROF["pskinShow"] = "@2";
  panelFrame();
  const uint32_t p = pixel(kPanelX + 42, kPanelY + 40);
  EXPECT_NEAR(static_cast<int>((p >> 16) & 255), 200 * 70 / 255, 2);
  EXPECT_TRUE(petTextShown("NGOẠI HÌNH", 8, {225, 245, 255, 170}, true));

  panelFrame(clickAt(kPanelX + 30, kPanelY + 20));
  EXPECT_TRUE(petSkinOpen);
  // -1 leaves the choice to the dialog, whose first frame picks the starting entry.
  EXPECT_EQ(petSkinIdx, -1);
}

TEST_F(PetColumn, TipStaysOnScreenAndMarksASealedPet) {
  // The number 7 among the abilities is no text and gets no line; with it the box would be 15
  // pixels taller and the bottom edge checked below would miss.
  petTip = petRec("pet:a", "Mèo", 1, 0, {{"abil", json::array({"EXP +5%", 7})}});
  petTipRect = {700, 580, 65, 55};
  clear();
  petTipDraw();
  // Drawing uses the tip up, so it shows only in frames where something sets it again.
  EXPECT_TRUE(petTip.is_null());
  // Box at x 608, y 476; 44 + 15 (one string line) + 15 (sealed) tall.
  EXPECT_TRUE(is(608, 500, {120, 190, 255, 255}));
  EXPECT_TRUE(is(700, 476 + 73, {120, 190, 255, 255}));
  EXPECT_TRUE(petTextShown("Phong ấn: dùng Chìa khóa giải phong ấn", 11, {255, 230, 90, 255}, false));
}

TEST_F(PetColumn, UsingPetItemsChecksThePetFirst) {
  struct Case {
    json pets;
    std::string equipped, item, notice, op;
  };
  const json lv0 = json::array({petRec("pet:a", "Mèo", 0, 5, {{"canUp", true}})});
  const json sealed = json::array({petRec("pet:a", "Mèo", 0, 0, {{"canUp", true}})});
  const json lv3 = json::array({petRec("pet:a", "Mèo", 3, 5)});
  // Tickets 6461, 6462 and 6463 raise a pet from level 0, 1 and 2, and an unknown id such as 9999
  // is handled like the last one. A wrong level, a seal or a pet missing from the list stops a
  // ticket with a notice. The two unsealing items, 6459 and 6460, open their question without
  // these checks, even for a pet the list lacks.
  const Case cases[] = {
      {lv0, "", "item:6461", "Hãy dắt theo 1 thú cưng trước (khung Thú cưng bên trái).", ""},
      {lv0, "pet:a", "item:6462", "Vé này nâng pet từ cấp 1 lên 2 — pet đang ở cấp 0.", ""},
      {lv3, "pet:a", "item:6463", "Vé này nâng pet từ cấp 2 lên 3 — pet đang ở cấp 3.", ""},
      {lv3, "pet:a", "item:9999", "Vé này nâng pet từ cấp 2 lên 3 — pet đang ở cấp 3.", ""},
      {sealed, "pet:a", "item:6461", errText("PET_SEALED"), ""},
      {json::array(), "pet:a", "item:6461", errText("PET_CANT_UPGRADE"), ""},
      {lv0, "pet:a", "item:6461", "", "up"},
      {lv0, "pet:a", "item:6459", "", "key"},
      {json::array(), "pet:a", "item:6460", "", "inf"},
  };
  for (const Case& c : cases) {
    PROF["pets"] = c.pets;
    PROF["equipped"] = c.equipped.empty() ? json::object() : json{{"pet", c.equipped}};
    toastText.clear();
    // Cleared for each case, so an op found afterwards was set by this item.
    petAsk = nullptr;
    usePetItem({{"id", c.item}});
    EXPECT_EQ(toastText, c.notice) << c.item;
    EXPECT_EQ(jsonnum::str(petAsk, "op", ""), c.op) << c.item;
  }
  // A pet missing from the list is named generically.
  EXPECT_EQ(jsonnum::str(petAsk, "name", ""), "Thú cưng");
  // Using an item only opens a question; the request waits for a yes.
  EXPECT_TRUE(netRequestLog.empty());
}

TEST_F(PetColumn, ItemFeedReloadsTheBagToo) {
  takeAlong(petRec("pet:a", "Mèo", 0, 5));
  usePetItem({{"id", "item:6464"}});
  ASSERT_EQ(sent("/api/pet/feed").size(), 1u);
  netRequestLog.clear();
  answerLast({{"ok", true}});
  // The reply to an item's feeding names the pet generically, although Mèo is in the list; feeding
  // from the panel uses its name.
  EXPECT_EQ(toastText, "Thú cưng vui lắm! Thân thiết +1");
  // Unlike feeding from the panel, this path spends a bag item, so the counts must be fetched
  // again along with the profile.
  EXPECT_EQ(sent("/api/inventory").size(), 1u);
  EXPECT_EQ(sent("/api/profile").size(), 1u);
}

TEST_F(PetColumn, QuestionTextColoursAndSevenLineCap) {
  // From level 0 the target is 1, which is also the ticket's number. A bonus of 0, as lucci is
  // here, gets no line, so only the EXP and gold lines follow.
  const json q = petUpgradeAsk({{"name", "Mèo"}, {"lv", 0}, {"next", {{"exp", 10}, {"lucci", 0}, {"col", 2}}}}, "pet:a");
  EXPECT_EQ(q["q"], "Mèo — nâng cấp lên 1/3 bằng Vé nâng cấp Pet lần 1?\nThưởng EXP tối đa lên tới 10%.\nHút vàng 2 ô "
                    "quanh chủ.");
  EXPECT_EQ(q["lv"], 1);
  petAsk = q;
  petAskDraw();
  // The first line may wrap; each of its pieces is white.
  bool whiteHead = false;
  for (const std::string& t : zt::cachedTexts(12, kWhite, true)) whiteHead = whiteHead || t.rfind("Mèo — nâng", 0) == 0;
  EXPECT_TRUE(whiteHead);
  EXPECT_TRUE(zt::textCached("Hút vàng 2 ô quanh chủ.", 12, kQuestionYellow, true));

  std::string many = "dòng 0";
  for (int i = 1; i < 10; ++i) many += "\ndòng " + std::to_string(i);
  petAsk = {{"op", "key"}, {"id", "pet:a"}, {"q", many}};
  petAskDraw();
  EXPECT_TRUE(zt::textCached("dòng 6", 12, kQuestionYellow, true));
  EXPECT_FALSE(zt::textCached("dòng 7", 12, kQuestionYellow, true));
  // A question of 1 MB, in lines and in one line, is split and wrapped no
  // further than the seven lines show.
  std::string lines, line;
  while (lines.size() < 1000000) lines += "dòng\n";
  while (line.size() < 1000000) line += "Nâng cấp ";
  for (const std::string* text : {&lines, &line}) {
    petAsk = {{"op", "key"}, {"id", "pet:a"}, {"q", *text}};
    // The counter runs on across draws, so the cost of one draw is the difference: under 64,000
    // bytes for a text of a million.
    const uint64_t before = gfx.measuredBytes;
    petAskDraw();
    EXPECT_LT(gfx.measuredBytes - before, 64000u);
  }
  // Split whole, a million newlines are a million lines: no measure shows
  // it, but the time does; the fastest of three frames costs the thread
  // less than one (its processor time, whatever else the machine runs).
  petAsk = {{"op", "key"}, {"id", "pet:a"}, {"q", std::string(1000000, '\n')}};
  // Starts far above any real time, so the first round always replaces it.
  double fastest = 1e9;
  for (int round = 0; round < 3; ++round) {
    const double start = zt::threadCpuMs();
    // No key or click is set, so the question stays open and each round draws the same text again.
    petAskDraw();
    fastest = std::min(fastest, zt::threadCpuMs() - start);
  }
  EXPECT_LT(fastest, 16.0);
}

// A pet listing 20,000 abilities: the tip under the pointer keeps and draws
// the lines that reach the screen, the first of them as before.
TEST_F(PetColumn, TipOfAThousandsOfAbilitiesDrawsWhatReachesTheScreen) {
  json abil = json::array();
  for (int i = 0; i < 20000; ++i) abil.push_back("Kỹ năng " + std::to_string(i));
  PROF["pets"] = json::array({petRec("pet:a", "Mèo", 1, 3, {{"abil", abil}})});
  InputSnapshot over;
  // The middle of the first grid cell; hovering there makes the panel fill petTip.
  over.x = kPanelX + 18 + 30, over.y = kPanelY + 256 + 20;
  panelFrame(over);
  ASSERT_TRUE(petTip.is_object());
  // The tip keeps a shortened copy of the list, so the frame's cost does not grow with the number
  // of abilities.
  EXPECT_LE(petTip["abil"].size(), 40u);
  EXPECT_EQ(jsonnum::str(petTip, "name", ""), "Mèo");
  petTipDraw();
  const Color pink{255, 140, 220, 255};
  EXPECT_LE(zt::cachedTexts(11, pink, false).size(), 40u);
  EXPECT_TRUE(zt::textCached("Kỹ năng 0", 11, pink, false));
  // The box's top at y 343: line 14 is the last that starts on the screen.
  EXPECT_TRUE(zt::textCached("Kỹ năng 14", 11, pink, false));
  EXPECT_FALSE(zt::textCached("Kỹ năng 100", 11, pink, false));
}

TEST_F(PetColumn, EnterAnswersYesAndEscapeNo) {
  struct Case {
    json ask;
    std::string url;
    json body;
  };
  // The lasting unseal sends forever as true, while the ordinary one leaves the field out rather
  // than sending false.
  const Case cases[] = {
      {petUnsealAsk("pet:a", "Mèo", true), "/api/pet/unseal", {{"itemId", "pet:a"}, {"forever", true}}},
      {petUnsealAsk("pet:a", "Mèo", false), "/api/pet/unseal", {{"itemId", "pet:a"}}},
      {petUpgradeAsk({{"name", "Mèo"}, {"lv", 1}}, "pet:a"), "/api/pet/upgrade", {{"itemId", "pet:a"}}},
  };
  for (const Case& c : cases) {
    netRequestLog.clear();
    petAsk = c.ask;
    in = InputSnapshot();
    in.enter = true;
    petAskDraw();
    EXPECT_TRUE(petAsk.is_null());
    // The key is used up with the answer, so whatever handles input after the question does not
    // act on it too.
    EXPECT_FALSE(in.enter);
    const std::vector<json> calls = sent(c.url);
    ASSERT_EQ(calls.size(), 1u) << c.url;
    EXPECT_EQ(calls[0]["body"], c.body);
  }
  // The newest call is the last case's upgrade, from level 1, so the notice reads 2/3.
  answerLast({{"ok", true}});
  EXPECT_EQ(toastText, "Mèo đã nâng cấp 2/3!");

  netRequestLog.clear();
  petAsk = petUnsealAsk("pet:a", "Mèo", false);
  in = InputSnapshot();
  in.escape = true;
  petAskDraw();
  EXPECT_TRUE(petAsk.is_null());
  EXPECT_FALSE(in.escape);
  EXPECT_TRUE(netRequestLog.empty());
}

// petAskDraw also draws the skin dialog while petSkinOpen is set. Entry 0 is always no skin and
// the pets follow in list order, so three pets make four entries, 0 to 3.
class PetSkinDialog : public PetColumn {
 protected:
  void SetUp() override {
    PetColumn::SetUp();
    PROF["pets"] = json::array({petRec("pet:a", "Mèo", 0, 3), petRec("pet:b", "Cún", 0, 3), petRec("pet:c", "Thỏ", 0, 3)});
    PROF["equipped"]["pet"] = "pet:a";
    petSkinOpen = true;
    petSkinIdx = -1;
  }
  void dialogFrame(InputSnapshot input = {}) {
    clear();
    in = input;
    petAskDraw();
  }
  static InputSnapshot key(int32_t code) {
    InputSnapshot s;
    s.keys.push_back(code);
    return s;
  }
};

TEST_F(PetSkinDialog, ArrowsWrapOverPetsAndTheNoSkinOption) {
  dialogFrame();
  // No skin is worn, so the dialog starts on the equipped pet: pet:a is first in the list, entry 1
  // after the no-skin one.
  EXPECT_EQ(petSkinIdx, 1);  // the pet taken along
  dialogFrame(key(SDLK_LEFT));
  EXPECT_EQ(petSkinIdx, 0);
  dialogFrame(key(SDLK_LEFT));
  // Left from entry 0 wraps to the last pet. The caption counts from 1, so entry 3 reads 4/4.
  EXPECT_EQ(petSkinIdx, 3);
  dialogFrame();
  EXPECT_TRUE(petTextShown("Thỏ  (4/4)", 11, kPetGold, true));
  dialogFrame(key(SDLK_RIGHT));
  EXPECT_EQ(petSkinIdx, 0);
  dialogFrame();
  EXPECT_TRUE(petTextShown("Không dùng ngoại hình (hiện pet thật)  (1/4)", 11, kPetGold, true));
}

TEST_F(PetSkinDialog, ExpiredCardOnlyAllowsRemovingTheSkin) {
  PROF["pskin"] = "pet:b";
  PROF["premium"] = {{"petskin", 1700000000}};
  dialogFrame();
  // A skin in use decides the starting entry before the equipped pet does: pet:b is entry 2,
  // although pet:a is taken along.
  EXPECT_EQ(petSkinIdx, 2);
  EXPECT_TRUE(petTextShown("Thẻ Ngoại hình Pet đã hết hạn — đang hiện pet thật", 12, {255, 200, 110, 255}, true));
  EXPECT_TRUE(zt::textCached("ĐANG DÙNG", 9, kPetGold, true));
  // Another pet's skin needs a running card, so the click on the button sends nothing and the
  // reason is shown.
  petSkinIdx = 3;
  dialogFrame(clickAt(300, 410));
  EXPECT_TRUE(zt::textCached("cần Thẻ Ngoại hình Pet còn hạn", 9, {255, 200, 110, 255}, false));
  EXPECT_TRUE(netRequestLog.empty());
  // Going back to the real pet stays possible after the card has run out; it is sent as a null
  // itemId.
  petSkinIdx = 0;
  dialogFrame(clickAt(300, 410));
  const std::vector<json> calls = sent("/api/equip");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0]["body"], json({{"slot", "pskin"}, {"itemId", nullptr}}));
  EXPECT_TRUE(petSkinOpen);
}

TEST_F(PetSkinDialog, ActiveCardChoosesAndEveryClickIsConsumed) {
  // 3 hours, 5 minutes and 30 seconds from the fixed clock; the text drops the seconds.
  PROF["premium"] = {{"petskin", 1800000000 + 3 * 3600 + 5 * 60 + 30}};
  petSkinIdx = 2;
  dialogFrame(clickAt(300, 410));
  EXPECT_TRUE(petTextShown("Thẻ Ngoại hình Pet: còn 3 giờ 5 phút", 12, {150, 255, 170, 255}, true));
  const std::vector<json> calls = sent("/api/equip");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0]["body"], json({{"slot", "pskin"}, {"itemId", "pet:b"}}));
  EXPECT_FALSE(in.click);
  // A click outside the buttons is swallowed as well, so it cannot reach the screen underneath,
  // and it does not close the dialog.
  dialogFrame(clickAt(10, 10));
  EXPECT_FALSE(in.click);
  EXPECT_TRUE(petSkinOpen);
  InputSnapshot esc;
  esc.escape = true;
  dialogFrame(esc);
  EXPECT_FALSE(petSkinOpen);
}

TEST(PetSkinTime, RemainingTimeReadsInTheLargestUnits) {
  struct Case {
    int64_t seconds;
    std::string text;
  };
  // Two units at most are shown: with days left the 59 minutes are dropped. Under a minute still
  // reads as 1 minute, and nothing left gives an empty text.
  const Case cases[] = {{59, "còn 1 phút"},
                        {3 * 3600 + 5 * 60 + 30, "còn 3 giờ 5 phút"},
                        {2 * 86400 + 3 * 3600 + 59 * 60, "còn 2 ngày 3 giờ"},
                        {0, ""}};
  for (const Case& c : cases) EXPECT_EQ(petSkinTimeLeft(c.seconds), c.text) << c.seconds;
}

TEST(PetSkinLook, SkinReplacesThePetInALookList) {
  using List = std::vector<std::string>;
  struct Case {
    List in, out;
  };
  // PSKIN: replaces the id in PET:, and PSKINI asks for the real one to be kept as PETREAL:. A
  // skin that is empty or equal to the pet changes nothing, yet its markers are still removed.
  // With several skins the last wins, and an old PETREAL: entry is dropped.
  const Case cases[] = {
      {{"av", "PET:a", "PSKIN:b", "PSKINI"}, {"av", "PET:b", "PETREAL:a"}},
      {{"av", "PET:a", "PSKIN:b"}, {"av", "PET:b"}},
      {{"av", "PET:a", "PSKIN:a", "PSKINI"}, {"av", "PET:a"}},
      {{"av", "PET:a", "PSKIN:", "PSKINI"}, {"av", "PET:a"}},
      {{"PETREAL:old", "av", "PET:a", "PSKIN:b", "PSKIN:c"}, {"av", "PET:c"}},
  };
  for (const Case& c : cases) {
    // applyPetSkin rewrites the list in place, so it works on a copy of the case.
    List l = c.in;
    applyPetSkin(l);
    EXPECT_EQ(l, c.out);
  }
}

}  // namespace

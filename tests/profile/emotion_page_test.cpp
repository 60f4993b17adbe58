// The items tab's emotion page: empty slots and help lines, the two-box hit
// area of a cell, hover texts, the dialog it opens and the saved reply.
#include <gtest/gtest.h>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/figure_fixture.h"
#include "profile/account_dialogs.h"
#include "net/net.h"
#include "profile/profile.h"
#include "input/input.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

constexpr Color kEmoGoldText{255, 225, 138, 255};
constexpr int kPageX = 423, kPageY = 129;

// A text drawn in this style whose start is `head` (long lines end in "…").
// At its size, or up to two sizes smaller where it is too wide for its box.
bool shownFrom(const std::string& head, int size, Color c) {
  for (int s = size; s >= size - 2; --s)
    for (const std::string& t : zt::cachedTexts(s, c, true))
      if (t.rfind(head, 0) == 0) return true;
  return false;
}

class EmotionPage : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    loadSheets({{"V/MyInfo/MP_Img", 8, 8, zt::ramp(6)}});
    netRequestLog.clear();
    pendingCalls.clear();
    loggedIn = true;
    PROF = json::object();
    myInfo = MyInfo();
    closeDialog();
    toastText.clear();
    gfx.textCache.clear();
  }
  void TearDown() override {
    pendingCalls.clear();
    emoWords = EmoWords{};
    emoWordsField = TextField{};
    setFocus(nullptr);
    closeDialog();
    FigureTest::TearDown();
  }
  static void frame(int x, int y, bool click = false) {
    in = InputSnapshot();
    in.x = x, in.y = y, in.click = click;
    clickTaken = false;
    drawEmotionPage(kPageX, kPageY);
  }
};

// A fixed text wider than its box shrinks two sizes at most and is then cut
// on its one line: lines wrapped below would run into the next label.
TEST_F(EmotionPage, AccountTextShrinksTwoSizesAtMostThenIsCutOnOneLine) {
  gfx.textCache.clear();
  const std::string text = "Lời thoại sẽ tự hiện cùng biểu cảm khi nhân vật diễn trên sân";
  accountText(text, 398, 157, 11, kWhite, true, 1, 120, true);
  const std::vector<std::string> shown = zt::cachedTexts(9, kWhite, true);
  ASSERT_EQ(shown.size(), 1u);
  const std::string& line = shown[0];
  ASSERT_TRUE(line.ends_with("…")) << line;
  EXPECT_TRUE(text.starts_with(line.substr(0, line.size() - std::string("…").size()))) << line;
  for (int size : {7, 8}) EXPECT_TRUE(zt::cachedTexts(size, kWhite, true).empty()) << size;
}

TEST_F(EmotionPage, EmptyProfileShowsHelpLinesAndTheCellHitAreaSkipsTheGap) {
  frame(0, 0);
  EXPECT_TRUE(shownFrom("Bấm vào ô để đăng ký", 11, kWhite));
  EXPECT_TRUE(shownFrom("Gặp tình huống đó", 11, kWhite));

  // Cell 1 (top row): x 515 … 582, icon box y 197 … 253, strip 256 … 277.
  const int cx = kPageX + 17 + 75, cy = kPageY + 68;
  const std::string unset = "Khi thua trận: chưa đăng ký";
  struct Case {
    int y;
    bool hovered;
  };
  for (const Case& c : {Case{cy, true}, Case{cy + 55, true}, Case{cy + 56, false}, Case{cy + 58, false},
                        Case{cy + 59, true}, Case{cy + 79, true}, Case{cy + 80, false}}) {
    gfx.textCache.clear();
    frame(cx + 10, c.y);
    EXPECT_EQ(zt::textCached(unset, 11, kEmoGoldText, true), c.hovered) << c.y;
    EXPECT_EQ(zt::textCached("Thua", 10, kEmoGoldText, true), c.hovered) << c.y;
  }
}

TEST_F(EmotionPage, HoverTextNamesTheEmoteAndQuotesTheWordsButNotUnderADialog) {
  PROF = {{"emoSlots", json::array({nullptr, {{"code", "Q7"}, {"words", "Lần sau nhé"}}})}};
  myInfo.items = json::array({{{"id", "emo:q7"}, {"emote", "Q7"}, {"name", "Lau mồ hôi"}}});
  const int cx = kPageX + 17 + 75, cy = kPageY + 68;
  frame(cx + 5, cy + 5);
  EXPECT_TRUE(zt::textCached("Khi thua trận: Lau mồ hôi — \"Lần sau nhé\"", 11, kEmoGoldText, true));

  gfx.textCache.clear();
  openDialog(Dialog::PlayHelp);
  frame(cx + 5, cy + 5, true);
  EXPECT_EQ(modal, Dialog::PlayHelp);
  EXPECT_FALSE(clickTaken);
  EXPECT_FALSE(zt::textCached("Thua", 10, kEmoGoldText, true));
  EXPECT_TRUE(shownFrom("Bấm vào ô để đăng ký", 11, kWhite));
}

TEST_F(EmotionPage, AClickOpensTheDialogOnThePageOfTheSlotsEmote) {
  json emotes = json::array();
  for (int i = 1; i <= 12; ++i) emotes.push_back("M" + std::to_string(i));
  PROF = {{"emotes", emotes}, {"emoSlots", json::array({nullptr, nullptr, nullptr, nullptr, nullptr,
                                                         {{"code", "M10"}, {"words", "Ha!"}}})}};
  // Cell 5: second row, column 1.
  frame(kPageX + 17 + 75 + 5, kPageY + 155 + 5, true);
  EXPECT_EQ(modal, Dialog::EmotionSlot);
  EXPECT_TRUE(clickTaken);
  EXPECT_EQ(emoWords.slot, 5);
  EXPECT_EQ(emoWords.code, "M10");
  EXPECT_EQ(emoWords.page, 1);
  EXPECT_EQ(emoWordsField.text, "Ha!");
  EXPECT_EQ(emoWordsField.maxLen, 30);
}

TEST_F(EmotionPage, TheReplyTakesTheNewProfileOrShowsTheError) {
  emoSlotReply(1, {{"ok", true}, {"profile", {{"coins", 5}, {"emoSlots", json::array()}}}});
  EXPECT_EQ(PROF["coins"], 5);
  EXPECT_EQ(toastText, "Đã đăng ký biểu cảm ô Thua.");
  ASSERT_FALSE(netRequestLog.empty());
  EXPECT_EQ(netRequestLog.back()["method"], "GET");
  EXPECT_NE(netRequestLog.back()["url"].get<std::string>().find("/api/profile"), std::string::npos);

  netRequestLog.clear();
  emoSlotReply(1, {{"ok", false}, {"error", "NET_ERROR"}});
  EXPECT_EQ(PROF["coins"], 5);
  EXPECT_EQ(toastText, errText("NET_ERROR"));
  EXPECT_TRUE(netRequestLog.empty());
}

}  // namespace

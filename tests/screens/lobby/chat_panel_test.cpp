// The chat panel: kinds and names of the rows, word wrap, the filter tabs,
// the scrollback rule, name clicks and the send button.
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "support/lobby_fixture.h"
#include "modals/modals.h"
#include "net/net.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"

namespace {

// The rectangle the whole file is laid out on. chatRows gets its width for wrapping, drawChatPanel
// gets all of it, and the click tests count up from its bottom edge, 432 + 86 = 518. Rows are 12
// high, so 86 / 12 = 7 whole rows fit; changing the rectangle moves the expected rows, scroll
// limit and click points.
constexpr SDL_Rect kLog{218, 432, 516, 86};

// Leaves every flag and the pid at its default, so a test sets just what makes its line special.
ChatLine line(const std::string& sender, const std::string& text) {
  ChatLine l;
  l.sender = sender;
  l.text = text;
  return l;
}

class ChatPanel : public zt::LobbyTest {
 protected:
  // These are globals that outlive the fixture: a leftover text, block/report switch or opened
  // profile would leak into the next test.
  void TearDown() override {
    chatField.text.clear();
    blockRepOn = false;
    userView = UserView{};
    LobbyTest::TearDown();
  }
  void frame() {
    nextFrame();
    clear();
    drawChatPanel(lines, kLog, {247, 525, 107, 24}, {359, 525, 357, 24}, {720, 524, 48, 26}, "Cả kênh", true);
  }
  // The address of this vector is the key of its entry in chatViews, so tests change it in place.
  // A copy passed to drawChatPanel would have a scroll and tab of its own.
  std::vector<ChatLine> lines;
};

TEST_F(ChatPanel, RowsCarryTheKindAndTheNameWithoutItsTag) {
  ChatLine sys = line("", "Chào mừng");
  sys.system = true;
  ChatLine mega = line("[Loa] Bình", "bán nhà");
  // The megaphone line and the private one both carry the whisper flag; the tag in front of the
  // name tells them apart.
  mega.whisper = true;
  ChatLine pm = line("[Riêng] Chi", "ê");
  pm.whisper = true;
  ChatLine guild = line("[Hội] Dũng", "họp");
  guild.guild = true;
  ChatLine guest = line("Khách 7", "hi");
  guest.guest = true;
  lines = {sys, mega, pm, guild, guest, line("An", "xin chào")};
  auto rows = chatRows(lines, 1, kLog.w);
  ASSERT_EQ(rows.size(), 6u);
  const ChatKind kinds[6] = {kChatSystem, kChatMega, kChatWhisper, kChatGuild, kChatNormal, kChatNormal};
  const char* texts[6] = {"Chào mừng", "Bình: bán nhà", "Chi: ê", "Dũng: họp", "Khách 7 (khách): hi", "An: xin chào"};
  // Lengths are in bytes and include the guest mark and the colon. "Bình:" is 6 because "ì" takes
  // two bytes, and "Khách 7 (khách):" is 18 with two such letters.
  const size_t names[6] = {0, 6, 4, 6, 18, 3};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(rows[i].kind, kinds[i]) << i;
    EXPECT_EQ(rows[i].text, texts[i]) << i;
    EXPECT_EQ(rows[i].nameLen, names[i]) << i;
    EXPECT_TRUE(rows[i].first);
  }
  EXPECT_EQ(rows[1].sender, "[Loa] Bình");  // kept as stored
  // The tabs filter: notices only, guild only.
  auto notices = chatRows(lines, 0, kLog.w);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].kind, kChatSystem);
  auto guildRows = chatRows(lines, 2, kLog.w);
  ASSERT_EQ(guildRows.size(), 1u);
  EXPECT_EQ(guildRows[0].text, "Dũng: họp");
}

// A line far longer than the chat box can type stops at eight rows, the
// last one cut with "…" inside the row's width: words of one narrow letter
// fill a row to its last few pixels.
TEST_F(ChatPanel, ALineSentFarLongerThanTheBoxTakesStopsAtEightRows) {
  for (const char* word : {"nước ", "i "}) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += word;
    lines = {line("An", text), line("Bình", "kế tiếp")};
    auto rows = chatRows(lines, 1, kLog.w);
    // Eight rows for the capped line and one for the line after it, which must not be swallowed by
    // the cap.
    ASSERT_EQ(rows.size(), 9u) << word;
    EXPECT_TRUE(rows[7].text.ends_with("…")) << word;
    // The "…" counts towards the width, so the cut has to give up enough text to make room for it.
    EXPECT_LE(gfx.textW(rows[7].text, 11, false), kLog.w - (chatBadgeWidth() + 4) - 10) << rows[7].text;
    EXPECT_FALSE(rows[7].first) << word;
    EXPECT_EQ(rows[8].text, "Bình: kế tiếp") << word;
  }
}

TEST_F(ChatPanel, LongLinesWrapAtSpacesAndAnOverlongWordTakesARowOfItsOwn) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "chữ  ";  // runs of spaces make no empty words
  // Three edge cases at once: a line of many short words, a single word wider than a row, and a
  // line of nothing but spaces, which still gets a row for its name.
  lines = {line("An", text), line("Bo", std::string(200, 'w') + " sau"), line("Cu", "   ")};
  auto rows = chatRows(lines, 1, kLog.w);
  // The room left for text: the badge and its gap of 4 come off on one side, and 10 more pixels of
  // the log's width stay free.
  const int maxW = kLog.w - (chatBadgeWidth() + 4) - 10;
  // Declared outside the loop because it then holds the number of rows An's line took and is the
  // index of Bo's first row.
  size_t i = 0;
  for (; i < rows.size() && rows[i].sender == "An"; ++i) {
    EXPECT_LE(gfx.textW(rows[i].text, 11, false), maxW) << rows[i].text;
    EXPECT_EQ(rows[i].first, i == 0);
    EXPECT_EQ(rows[i].text.find("  "), std::string::npos);
    if (i > 0) {
      // Continuation rows have no name part, so nothing in them is to be treated as a name.
      EXPECT_EQ(rows[i].nameLen, 0u);
    }
  }
  EXPECT_GE(i, 2u);
  ASSERT_EQ(rows.size(), i + 4);  // "Bo:", the long word, "sau"; "Cu:" alone
  EXPECT_EQ(rows[i].text, "Bo:");
  // The word is neither broken nor cut. It did not fit behind "Bo:", so the name stays alone on
  // the row above.
  EXPECT_EQ(rows[i + 1].text, std::string(200, 'w'));
  EXPECT_EQ(rows[i + 2].text, "sau");
  EXPECT_EQ(rows[i + 3].text, "Cu:");
}

TEST_F(ChatPanel, ANameLongerThanTheRowMarksTheWholeRowAsName) {
  auto rows = chatRows({line(std::string(300, 'N'), "x")}, 1, kLog.w);
  // The name cannot share a row with the text, so "x" wraps to the second. The name is not
  // shortened: 300 letters and the colon give a nameLen of 301, the full row.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].text, std::string(300, 'N') + ":");
  EXPECT_EQ(rows[0].nameLen, rows[0].text.size());
}

TEST_F(ChatPanel, ScrolledBackReaderKeepsTheRowsInViewNewestStaysAtTheBottomOtherwise) {
  // Each of these lines is short enough for one row, so line counts and row counts agree in the
  // sums below.
  for (int i = 0; i < 30; ++i) lines.push_back(line("An", "dòng " + std::to_string(i)));
  frame();
  ChatView& v = chatViews[&lines];
  EXPECT_EQ(v.scroll, 0);
  // The number of lines at the last draw. The next draw compares against it to learn how many
  // arrived.
  EXPECT_EQ(v.seenLines, 30u);
  lines.push_back(line("An", "mới"));
  frame();
  EXPECT_EQ(v.scroll, 0);  // at the bottom: new lines show at once

  v.scroll = 3;
  lines.push_back(line("An", "a"));
  lines.push_back(line("An", "b"));
  frame();
  // Scroll counts rows back from the newest, so two new one-row lines push it from 3 to 5 and the
  // same rows stay in view.
  EXPECT_EQ(v.scroll, 5);
  // A full list that drops its oldest line keeps its size: no shift.
  lines.erase(lines.begin());
  // One out and one in leaves 33 lines (30 + 1 + 2), the count already seen.
  lines.push_back(line("An", "c"));
  frame();
  EXPECT_EQ(v.scroll, 5);
  // The wheel scrolls back, clamped to the rows there are.
  nextFrame();
  mouse(300, 470);
  in.wheel = 100;
  drawChatPanel(lines, kLog, {247, 525, 107, 24}, {359, 525, 357, 24}, {720, 524, 48, 26}, "Cả kênh", true);
  in.wheel = 0;
  // 33 rows less the 7 that fit gives 26, the furthest back the view goes however large the wheel
  // step.
  EXPECT_EQ(v.scroll, 33 - kLog.h / 12);
}

TEST_F(ChatPanel, LeavingTheGuildMovesTheGuildTabBackToAll) {
  frame();
  ChatView& v = chatViews[&lines];
  EXPECT_EQ(v.tab, 1);
  loggedIn = true;
  // The guild tab can be chosen only as a guild member, so the profile needs a guild before the
  // click.
  PROF = {{"guild", "Rồng"}};
  nextFrame();
  mouse(600, 410, true);  // the third tab
  drawChatPanel(lines, kLog, {247, 525, 107, 24}, {359, 525, 357, 24}, {720, 524, 48, 26}, "Cả kênh", true);
  EXPECT_EQ(v.tab, 2);
  // The guild goes while its tab is selected; the next draw itself has to notice and fall back to
  // tab 1.
  PROF = json::object();
  frame();
  EXPECT_EQ(v.tab, 1);
}

TEST_F(ChatPanel, WithoutBlockReportOnlyMegaphoneNamesOpenTheProfile) {
  myName = "An";
  ChatLine mega = line("[Loa] Bình", "bán nhà");
  mega.whisper = true;
  lines = {line("Chi", "hi"), mega};
  // The newest row sits at y 432 + 86 - 15, the one above 12 higher.
  const int x = kLog.x + chatBadgeWidth() + 12;
  nextFrame();
  mouse(x, 432 + 86 - 15 - 12 + 3);
  in.click = true;
  drawChatPanel(lines, kLog, {247, 525, 107, 24}, {359, 525, 357, 24}, {720, 524, 48, 26}, "Cả kênh", true);
  EXPECT_EQ(panel, Panel::None);  // a normal line's name is not clickable

  nextFrame();
  mouse(x, 432 + 86 - 15 + 3);
  in.click = true;
  drawChatPanel(lines, kLog, {247, 525, 107, 24}, {359, 525, 357, 24}, {720, 524, 48, 26}, "Cả kênh", true);
  EXPECT_EQ(panel, Panel::Profile);
  // The profile is looked up by the bare name, without the "[Loa]" tag that the stored sender
  // keeps.
  EXPECT_EQ(userView.name, "Bình");
  // The click is used up, so nothing drawn later in the same frame can react to it too.
  EXPECT_FALSE(in.click);
}

TEST_F(ChatPanel, WithBlockReportANameOpensThePopupWithAGuestsIdButNeverOnesOwn) {
  blockRepOn = true;
  myName = "An";
  ChatLine guest = line("[Riêng] Khách 7", "hi");
  // Both flags matter: whisper gives the popup its "pm" scope, and guest lets the id through.
  guest.whisper = guest.guest = true;
  guest.pid = "G7";
  ChatLine mine = line("An", "tôi");
  mine.mine = true;
  lines = {guest, mine};
  const int x = kLog.x + chatBadgeWidth() + 12;
  nextFrame();
  mouse(x, 432 + 86 - 15 + 3);  // own line
  in.click = true;
  drawChatPanel(lines, kLog, {247, 525, 107, 24}, {359, 525, 357, 24}, {720, 524, 48, 26}, "Cả kênh", true);
  EXPECT_EQ(modal, Dialog::None);

  nextFrame();
  mouse(x, 432 + 86 - 15 - 12 + 3);
  in.click = true;
  drawChatPanel(lines, kLog, {247, 525, 107, 24}, {359, 525, 357, 24}, {720, 524, 48, 26}, "Cả kênh", true);
  EXPECT_EQ(modal, Dialog::PlayerMenu);
  EXPECT_EQ(brState.playerMenuName, "Khách 7");
  EXPECT_EQ(brState.playerMenuPid, "G7");
  EXPECT_EQ(brState.playerMenuScope, "pm");
  EXPECT_TRUE(brState.playerMenuGuest);
  EXPECT_TRUE(brState.playerMenuAtMouse);

  // A player who is no guest is passed with an id here, and the id is dropped on purpose.
  openChatPlayerMenu("Dũng", "P9", false, "lobby");
  EXPECT_EQ(brState.playerMenuPid, "");  // only guests are known by id
}

TEST_F(ChatPanel, WithoutTheMegaphoneArtTheSendButtonSubmits) {
  chatField.text = "xin chào";
  nextFrame();
  // Inside the button rectangle {720, 524, 48, 26}, which sends or adds the prefix depending on
  // whether the megaphone sheet is loaded.
  mouse(730, 530);
  in.click = true;
  drawChatPanel(lines, kLog, {247, 525, 107, 24}, {359, 525, 357, 24}, {720, 524, 48, 26}, "Cả kênh", true);
  ASSERT_EQ(sent("chat").size(), 1u);
  EXPECT_EQ(sent("chat")[0]["text"], "xin chào");
  EXPECT_TRUE(chatField.text.empty());
}

TEST_F(ChatPanel, TheMegaphoneButtonPrefixesTheLineOnce) {
  loadSheets({{"V/Etc/BtSpeaker_Speaker", 48, 26, {{200, 100, 0, 255}}}});
  chatField.text = "bán nhà";
  // The second click meets a line that already starts with "/loa" and must leave it as it is.
  for (int i = 0; i < 2; ++i) {
    nextFrame();
    mouse(730, 530);
    in.click = true;
    drawChatPanel(lines, kLog, {247, 525, 107, 24}, {359, 525, 357, 24}, {720, 524, 48, 26}, "Cả kênh", true);
  }
  EXPECT_EQ(chatField.text, "/loa bán nhà");
  // The line keeps the focus, so the player can go on typing and send with Enter.
  EXPECT_EQ(focusField, &chatField);
  EXPECT_TRUE(sent("mega").empty());  // only Enter sends
}

}  // namespace

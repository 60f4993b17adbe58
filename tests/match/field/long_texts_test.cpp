// Texts of any length from the server cost what the field shows: the name
// labels of players named at great length, names that change with every
// state, and a chat line of 1 MB in the match log.
#include <gtest/gtest.h>

#include <string>

#include "match/figure_fixture.h"
#include "match/match.h"
#include "platform/platform.h"

namespace zt {
namespace {

using LongTextTest = FigureTest;

// A text of 20,000 letters, Vietnamese ones of two and three bytes among
// them; `tag` makes each one different.
std::string longText(const std::string& tag = "") {
  std::string s = tag;
  for (int i = 0; i < 2000; ++i) s += "Người dàiữ";
  return s;
}

// Every cached text, width and cut is one a line of the canvas can show.
void expectCachesHeld() {
  const size_t most = 4 * lineHold(800) + 20;
  for (const auto& [k, t] : gfx.textCache) {
    EXPECT_LT(k.size(), most);
    EXPECT_LE(t.w / gfx.uiScale, 800.f);
  }
  for (const auto& [k, w] : gfx.widthCache) EXPECT_LT(k.size(), most);
  for (const auto& [k, cut] : gfx.cutCache) EXPECT_LT(k.size() + cut.size(), 2 * most);
}

TEST_F(LongTextTest, LongNamesAndTitlesAreDrawnAsTheFieldShowsThem) {
  W = World{};
  W.mode = "FFA";
  json players = json::array();
  for (int i = 0; i < 8; ++i) {
    Pl p;
    p.id = i == 0 ? "me" : "p" + std::to_string(i);
    p.name = i == 0 ? "Tôi" : longText();
    p.x = p.drawX = 60.f + 80 * i, p.y = p.drawY = 300;
    W.players.push_back(p);
    players.push_back({{"id", p.id}, {"slot", {{"rtl", longText("Danh hiệu ")}}}});
  }
  myPid = "me";
  room = {{"players", players}};
  showNames = showMyName = showDeco = true;
  clear();
  drawNameLabels();
  expectCachesHeld();
  // Names that change with every state: the caches keep no more of each
  // than a line shows, so what they hold stays bounded.
  for (int state = 0; state < 30; ++state) {
    for (size_t i = 1; i < W.players.size(); ++i)
      W.players[i].name = longText(std::to_string(state) + "-" + std::to_string(i));
    drawNameLabels();
  }
  expectCachesHeld();
  size_t widthKeys = 0;
  for (const auto& [k, w] : gfx.widthCache) widthKeys += k.size();
  EXPECT_LT(widthKeys, size_t{1} << 20);
  room = json();
}

ChatLine lineOf(const std::string& sender, const std::string& text, uint32_t ticks) {
  ChatLine l;
  l.sender = sender;
  l.text = text;
  l.ticks = ticks;
  return l;
}

// A line of 1 MB is wrapped once, held to eight rows ending in "…": the log
// shows the last five of them.
TEST_F(LongTextTest, AMatchChatLineOf1MbIsHeldToEightRows) {
  std::string text;
  while (text.size() < 1000000) text += "Trò chuyện rất dài trong trận ";
  chatRoom = {lineOf("Minh", text, 100000)};
  std::vector<ChatLogRow> pinned, rows;
  matchChatRows(100000, pinned, rows);
  ASSERT_EQ(rows.size(), 5u);
  std::vector<ChatLogRow> all;
  wrapChatLine(chatLineSegments(lineOf("Minh", text.substr(0, 4000), 0)), "", all);
  ASSERT_GT(all.size(), 8u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(rows[i].segs.back().text, all[i + 3].segs.back().text) << i;
  const std::string& last = rows[4].segs.back().text;
  ASSERT_GE(last.size(), 3u);
  EXPECT_EQ(last.substr(last.size() - 3), "\xE2\x80\xA6");
  int w = 0;
  for (const ChatSeg& s : rows[4].segs) w += pixelTextW(s.text);
  EXPECT_LE(w, 442);
  // The next frame shows the same rows.
  std::vector<ChatLogRow> again, pinnedAgain;
  matchChatRows(100016, pinnedAgain, again);
  ASSERT_EQ(again.size(), 5u);
  EXPECT_EQ(again[4].segs.back().text, last);
  // A line that fits its rows is shown whole, without the ellipsis.
  chatRoom = {lineOf("Minh", "chào", 100000)};
  rows.clear(), pinned.clear();
  matchChatRows(100000, pinned, rows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].segs[0].text, "Minh : chào");
  chatRoom.clear();
}

}  // namespace
}  // namespace zt

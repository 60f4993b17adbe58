// The in-world overlays: the pixel font and the chat log rows, the world
// effects' timing rules, the tile effects, the zombie fog, the mode overlay
// rules and the labels' colours.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "match/match.h"
#include "match/figure_fixture.h"
#include "input/input.h"
#include "screens/lobby/lobby.h"
#include "ui/ui.h"

namespace zt {
namespace {

using OverlayTest = FigureTest;

// Walks the glyphs once for the order, width and bitmap rules, then probes chosen code points. A
// glyph takes 64 bytes: 30 for the body (15 rows of 2 bytes, low byte first) and 34 for the
// outline (17 rows of 2 bytes).
TEST(PixelFontTables, CoverageWidthsAndRing) {
  EXPECT_EQ(kPixelFontCodes[0], 32u);
  EXPECT_EQ(kPixelFontCodes[kPixelFontGlyphs - 1], 65519u);
  int zero = 0, wide = 0;
  for (int i = 0; i < kPixelFontGlyphs; ++i) {
    if (i) {
      ASSERT_LT(kPixelFontCodes[i - 1], kPixelFontCodes[i]);
    }
    const uint32_t cp = kPixelFontCodes[i];
    const int a = kPixelFontAdvance[i];
    ASSERT_TRUE(a == 0 || a == 6 || a == 12) << cp;
    // An advance of 0 belongs to exactly the combining marks, U+0300 to U+036F, which go over the
    // letter before them.
    ASSERT_EQ(a == 0, cp >= 0x300 && cp <= 0x36F) << cp;
    zero += a == 0;
    wide += a == 12;
    // Letters are single width; nothing is double width below U+2000.
    if (cp < 0x2000) {
      ASSERT_NE(a, 12) << cp;
    }
    // The outline plane is exactly the ring around the body.
    const uint8_t* b = &kPixelFontBits[static_cast<size_t>(i) * 64];
    // Takes outline coordinates, which are the body's shifted by one: (1, 1) is bit 0 of the
    // body's first row. Anything outside the 12 x 15 body reads as empty, so the neighbour loop
    // below may ask for column -1 or 14.
    auto body = [&](int cx, int cy) {
      if (cx < 1 || cx > 12 || cy < 1 || cy > 15) return false;
      return ((b[2 * (cy - 1)] | b[2 * (cy - 1) + 1] << 8) >> (cx - 1) & 1) != 0;
    };
    // A single-width glyph keeps out of the next one's cell.
    const int inkMask = a == 6 ? 0xFF80 : 0xF000;
    // 0xFF80 leaves columns 0 to 6 for ink, one more than the advance of 6; 0xF000 leaves the full
    // 12. Marks with advance 0 use the wide mask too.
    for (int j = 0; j < 15; ++j) ASSERT_EQ((b[2 * j] | b[2 * j + 1] << 8) & inkMask, 0) << cp;
    for (int cy = 0; cy < 17; ++cy)
      for (int cx = 0; cx < 14; ++cx) {
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) near = near || body(cx + dx, cy + dy);
        const bool ring = ((b[30 + 2 * cy] | b[31 + 2 * cy] << 8) >> cx & 1) != 0;
        ASSERT_EQ(ring, near && !body(cx, cy)) << cp << " " << cx << "," << cy;
      }
  }
  // The range of combining marks has 112 code points, so eight have no glyph; U+0307 at the end of
  // this test is one.
  EXPECT_EQ(zero, 104);
  EXPECT_EQ(wide, 577);
  // Kana, CJK punctuation, full-width forms, circled numbers, box drawing,
  // arrows and mathematical signs take two cells.
  for (uint32_t cp : {0x3001u, 0x3042u, 0x30A2u, 0xFF21u, 0xFFE0u, 0x2460u, 0x2474u, 0x2500u, 0x2192u, 0x2200u})
    EXPECT_EQ(kPixelFontAdvance[pixelGlyphIndex(cp)], 12) << cp;
  for (uint32_t cp : {0x61u, 0xE9u, 0x3B1u, 0x42Fu, 0x1EBFu, 0x2013u})
    EXPECT_EQ(kPixelFontAdvance[pixelGlyphIndex(cp)], 6) << cp;
  // Vietnamese letters and kana have pixels; no glyph is a box.
  for (uint32_t cp : {0x1EBFu, 0x1EA0u, 0x3042u, 0x41u}) {
    const int g = pixelGlyphIndex(cp);
    ASSERT_GE(g, 0);
    int set = 0;
    for (int j = 0; j < 30; ++j) set += kPixelFontBits[g * 64 + j] != 0;
    EXPECT_GT(set, 0) << cp;
  }
  // Unassigned code points stay empty rather than showing the fallback's box.
  for (uint32_t cp : {0x378u, 0x20C1u, 0xFFEFu}) {
    const int g = pixelGlyphIndex(cp);
    ASSERT_GE(g, 0);
    // Looking at the body is enough: the ring check above has already shown that an empty body has
    // an empty outline.
    for (int j = 0; j < 30; ++j) EXPECT_EQ(kPixelFontBits[g * 64 + j], 0) << cp;
  }
  EXPECT_EQ(pixelGlyphIndex(0x4E00), -1);
  EXPECT_EQ(pixelGlyphIndex(0x307), -1);
}

TEST_F(OverlayTest, PixelTextWidthsAndFallback) {
  EXPECT_EQ(pixelTextW(""), 0);
  EXPECT_EQ(pixelTextW("a\xC3\xA9"), 12);        // a + é
  EXPECT_EQ(pixelTextW("a\xCC\x81"), 6);         // a + combining acute
  // The literal is split because b is a hex digit: written together, it would be read as part of
  // the escape.
  EXPECT_EQ(pixelTextW("a\xFF" "b"), 18);        // the stray byte is one "?"
  EXPECT_EQ(pixelTextW("\xE1\xBA"), 6);          // a cut-off sequence: one "?", as a decoder reads it
  EXPECT_EQ(pixelTextW("\xC3" "a"), 12);         // a lead the next byte does not continue: "?a"
  const int han = gfx.textW("\xE4\xB8\x80", 11, false);
  // The ideograph has no pixel glyph and takes its width from the size 11 gfx font; a and b add 6
  // px each.
  EXPECT_EQ(pixelTextW("a\xE4\xB8\x80" "b"), 12 + han);
  clear();
  EXPECT_EQ(drawPixelText("a\xE4\xB8\x80" "b", 10, 10, kWhite), 10 + 12 + han);
  // The accent lands over the letter before it: nothing right of its cell.
  clear();
  EXPECT_EQ(drawPixelText("a\xCC\x81", 100, 100, Color{255, 0, 0, 255}), 106);
  bool accentAbove = false, pastCell = false;
  for (int y = 96; y < 104; ++y)
    for (int x = 99; x < 106; ++x) accentAbove = accentAbove || is(x, y, {255, 0, 0, 255});
  for (int y = 96; y < 116; ++y)
    for (int x = 108; x < 116; ++x) pastCell = pastCell || !is(x, y, {0, 0, 0, 255});
  EXPECT_TRUE(accentAbove);
  EXPECT_FALSE(pastCell);
}

// special sets the whisper flag, which the loudspeaker lines of these tests carry as well as the
// private ones.
ChatLine chatLine(const std::string& sender, const std::string& text, bool special = false, bool system = false) {
  ChatLine l;
  l.sender = sender;
  l.text = text;
  l.whisper = special;
  l.system = system;
  return l;
}

// The bracketed start of the sender decides the form: a private line names both ends, with myName
// in place of "bạn", and a loudspeaker line drops its tag. Of the two system lines, the one that
// tells of something received is yellow, the other pink.
TEST(ChatLogSegments, TextAndColourByKind) {
  myName = "Tôi";
  struct Case {
    ChatLine line;
    std::string text;
    Color colour;
  } cases[] = {
      {chatLine("[Riêng] bạn → Lan", "chào", true), "Tôi -> Lan : chào", {255, 255, 0, 255}},
      {chatLine("[Riêng] Lan", "chào", true), "Lan -> Tôi : chào", {255, 255, 0, 255}},
      {chatLine("[Loa]", "mua bán", true), "mua bán", {0, 255, 255, 255}},
      {chatLine("[Loa] Minh", "mua bán", true), "Minh : mua bán", {0, 255, 255, 255}},
      {chatLine("", "Chúc mừng Lan nhận được Kim", false, true), "Chúc mừng Lan nhận được Kim", {255, 255, 0, 255}},
      {chatLine("", "Chúc mừng Lan", false, true), "Chúc mừng Lan", {255, 140, 140, 255}},
      {chatLine("Minh", "hi"), "Minh : hi", kWhite},
  };
  for (const Case& c : cases) {
    auto segs = chatLineSegments(c.line);
    ASSERT_EQ(segs.size(), 1u);
    EXPECT_EQ(segs[0].text, c.text);
    // Red and blue alone tell the four expected colours apart: (255, 0), (0, 255), (255, 140) and
    // (255, 255).
    EXPECT_EQ(segs[0].colour.r, c.colour.r) << c.text;
    EXPECT_EQ(segs[0].colour.b, c.colour.b) << c.text;
  }
  ChatLine g = chatLine("Hoa", "x");
  g.guild = true;
  EXPECT_EQ(chatLineSegments(g)[0].colour.g, 160);
  g.mine = true;
  EXPECT_EQ(chatLineSegments(g)[0].colour.b, 0);
  blockedNames = {"Minh"};
  // The block finds the name behind the loudspeaker tag, while a system line gets through even
  // with a blocked name as its sender.
  EXPECT_TRUE(chatIsBlocked(chatLine("[Loa] Minh", "x", true)));
  EXPECT_FALSE(chatIsBlocked(chatLine("Minh", "x", false, true)));
  blockedNames.clear();
}

TEST_F(OverlayTest, WrapByCharacterWithIndent) {
  std::vector<ChatLogRow> rows;
  wrapChatLine({{std::string(200, 'x'), kWhite}}, "", rows);
  ASSERT_EQ(rows.size(), 3u);
  auto xs = [](const ChatLogRow& r) {
    size_t n = 0;
    for (const ChatSeg& s : r.segs) n += std::count(s.text.begin(), s.text.end(), 'x');
    return n;
  };
  // A row holds 73 characters of 6 px. Later rows spend six of them on the indent, so 200 splits
  // into 73 + 67 + 60.
  EXPECT_EQ(xs(rows[0]), 73u);
  EXPECT_EQ(xs(rows[1]), 67u);
  EXPECT_EQ(xs(rows[2]), 60u);
  EXPECT_EQ(rows[1].segs[0].text, "      ");
  rows.clear();
  wrapChatLine({{"ab\ncd", kWhite}}, "V/Dialog/SpeakerIcon", rows);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].icon, "V/Dialog/SpeakerIcon");
  EXPECT_EQ(rows[0].segs[0].text, "ab");
  EXPECT_EQ(rows[1].icon, "");
  EXPECT_EQ(rows[1].segs[1].text, "cd");
  rows.clear();
  wrapChatLine({}, "V/Dialog/SpeakerIcon", rows);
  EXPECT_EQ(rows.size(), 1u);
}

TEST_F(OverlayTest, MatchLogRowsAgeAndLoudspeakers) {
  chatRoom.clear();
  auto add = [](ChatLine l, uint32_t ticks) {
    l.ticks = ticks;
    chatRoom.push_back(l);
  };
  // A line drops out at an age of exactly 5000 ms; at 4999 it still shows. The loudspeaker line is
  // left out as long as speakerLines is off.
  add(chatLine("A", "old"), 100000 - 5000);
  add(chatLine("B", "fresh"), 100000 - 4999);
  speakerLines = false;
  add(chatLine("[Loa] L", "loa", true), 100000);
  std::vector<ChatLogRow> pinned, rows;
  matchChatRows(100000, pinned, rows);
  EXPECT_TRUE(pinned.empty());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].segs[0].text, "B : fresh");
  speakerLines = true;
  for (int i = 0; i < 3; ++i) add(chatLine("[Loa] L", "loa " + std::to_string(i), true), 100000);
  for (int i = 0; i < 4; ++i) add(chatLine("C", "n" + std::to_string(i)), 100000);
  pinned.clear(), rows.clear();
  matchChatRows(100000, pinned, rows);
  // Four loudspeaker lines are in the log and three get pinned. That leaves two rows for the five
  // ordinary lines still young enough, and the newest ends up last.
  EXPECT_EQ(pinned.size(), 3u);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].segs[0].text, "C : n3");
  speakerLines = false;
  chatRoom.clear();
}

TEST_F(OverlayTest, ChatInputEnterAndEscape) {
  netSentLog.clear();
  setFocus(&chatField);
  chatField.text.clear();
  in = InputSnapshot();
  in.enter = true;
  matchChat();
  EXPECT_EQ(focusField, nullptr);
  EXPECT_TRUE(sentOfType("chat").empty());
  setFocus(&chatField);
  chatField.text = "xin chào";
  // in.enter is still set from the first call, so this is a second press of Enter, now with text
  // to send.
  matchChat();
  EXPECT_EQ(focusField, nullptr);
  EXPECT_TRUE(chatField.text.empty());
  EXPECT_EQ(sentOfType("chat"), (std::vector<json>{{{"t", "chat"}, {"text", "xin chào"}}}));
  EXPECT_EQ(toastText, "Chưa kết nối máy chủ.") << "no link in this test: the send fails";
  in = InputSnapshot();
  setFocus(&chatField);
  chatField.text = "abc";
  in.keys = {27};
  matchChat();
  EXPECT_EQ(focusField, nullptr);
  EXPECT_TRUE(chatField.text.empty());
  in = InputSnapshot();
  toastText.clear();
}

TEST(WorldEffectRules, RewardsTrapsBubblesGhosts) {
  EXPECT_EQ(rewardPopAmount(33, false, false), 100);
  EXPECT_EQ(rewardPopAmount(33, true, false), 30);
  EXPECT_EQ(rewardPopAmount(33, false, true), 10);
  EXPECT_EQ(rewardPopAmount(94, true, true), 150);
  EXPECT_EQ(groundObjectFrame("net", "", true, 0), -1);
  for (uint32_t now : {0u, 30u, 60u, 90u}) {
    const int f = groundObjectFrame("net", "hit", false, now);
    EXPECT_GE(f, 4);
    EXPECT_LE(f, 7);
  }
  EXPECT_EQ(groundObjectFrame("pin", "", true, 0), 0);
  int frame = 0, off = 0;
  trappedBubbleFrame(0.35f, 9, frame, off);
  EXPECT_EQ(frame, 2);
  EXPECT_EQ(off, 0);
  trappedBubbleFrame(0.36f, 9, frame, off);
  EXPECT_EQ(frame, 6);
  EXPECT_EQ(off, 12 * 52 / 256 - 3);
  trappedBubbleFrame(5.f, 3, frame, off);
  EXPECT_EQ(frame, 3);
  int x = 0, y = 0;
  // Kind 17 ends at 1080 ms. Kind 0 lasts longer and shows a frame for 90 ms; 2340 ms is 26 of
  // them and gives frame 0 again, so its frames loop.
  EXPECT_TRUE(ghostPose(17, 100, 100, 0, 1000, 1000 + 1079, 15, 13, x, y, frame));
  EXPECT_FALSE(ghostPose(17, 100, 100, 0, 1000, 1000 + 1080, 15, 13, x, y, frame));
  EXPECT_TRUE(ghostPose(0, 100, 100, 0, 1000, 1000 + 2340, 15, 13, x, y, frame));
  EXPECT_EQ(frame, 0);
  EXPECT_TRUE(ghostPose(0, 100, 100, 0, 1000, 1000 + 89, 15, 13, x, y, frame));
  EXPECT_EQ(frame, 0);
  EXPECT_TRUE(ghostPose(0, 100, 100, 0, 1000, 1000 + 90, 15, 13, x, y, frame));
  EXPECT_EQ(frame, 1);
  // The left edge of the last column, 560. From 540 the ghost moves 11 px in 30 ms to 551; 60 ms
  // would take it to 562, so it is held at 560 from then on.
  const int edge = 40 * 15 - 40;
  ghostPose(15, edge - 20, 200, 1000, 1000, 1000 + 30, 15, 13, x, y, frame);
  EXPECT_EQ(x, edge - 9);
  ghostPose(15, edge - 20, 200, 1000, 1000, 1000 + 60, 15, 13, x, y, frame);
  EXPECT_EQ(x, edge);
  ghostPose(15, edge - 20, 200, 1000, 1000, 1000 + 6000, 15, 13, x, y, frame);
  EXPECT_EQ(x, edge);
}

TEST_F(OverlayTest, ScanSkipsGoneBlocksAndWebShotOfLengthZero) {
  loadSheets({{"V/Item/Hollow", 8, 8, ramp(1)}, {"V/Game/Spiderpet_Effect", 8, 8, ramp(3)}});
  W.grid = std::vector<std::vector<int32_t>>(13, std::vector<int32_t>(15, 0));
  W.grid[2][3] = 2;
  // Both cells were scanned, but only column 3 still has something in the grid; over the empty
  // cell in column 5 nothing may be drawn.
  scanCells = {{3, 2, 10}, {5, 2, 10}};
  scanUntil = 100000 + 5000;
  matchCam.roundX = matchCam.roundY = 0;
  clear();
  matchWorldEffects(0);
  const int oy = 41, ox = 20;
  EXPECT_FALSE(is(ox + 40 * 3 + 2, oy + 40 * 2 + 42, {0, 0, 0, 255}));
  EXPECT_TRUE(is(ox + 40 * 5 + 2, oy + 40 * 2 + 42, {0, 0, 0, 255}));
  // Start and end are the same point, so the shot has no distance to travel: the first pass draws
  // the last of its three frames there and removes it.
  webShots = {{100, 100, 100, 100, 100000}};
  clear();
  matchWorldEffects(0);
  EXPECT_TRUE(webShots.empty());
  EXPECT_TRUE(is(ox + 102, oy + 102, ramp(3)[2]));
  scanCells.clear();
  W = World();
}

TEST_F(OverlayTest, TileEffectsEndBySeqOrFrames) {
  loadSheets({{"Fx/Seq", 8, 8, ramp(2), json{{"seq", json::array({json::array({0, 3}), json::array({1, 3})})}}},
              {"Fx/Five", 8, 8, ramp(5)}});
  TileFx a{1, 1, "Fx/Seq", 1000}, b{1, 1, "Fx/Five", 1000}, c{1, 1, "Fx/None", 1000};
  // The seq lasts 3 + 3 ticks of 30 ms, so 180 ms. The sheet without one gives each frame 120 ms,
  // 5 * 120 = 600. An effect whose sheet is not loaded is done at once.
  EXPECT_FALSE(tileFxDone(1000 + 179, a));
  EXPECT_TRUE(tileFxDone(1000 + 180, a));
  EXPECT_FALSE(tileFxDone(1000 + 599, b));
  EXPECT_TRUE(tileFxDone(1000 + 600, b));
  EXPECT_TRUE(tileFxDone(1000, c));
  FxEntry coin{"p", "V/Item/RescueCoinEffect", 1000, 1};
  // The coin plays at 90 ms a frame in two runs: frames 0 to 11 until 1080 ms, then 0 to 17 until
  // 2700 ms.
  EXPECT_EQ(itemFxFrame(coin, 1000 + 1079), 11);
  EXPECT_EQ(itemFxFrame(coin, 1000 + 1080), 0);
  EXPECT_EQ(itemFxFrame(coin, 1000 + 2699), 17);
  EXPECT_EQ(itemFxFrame(coin, 1000 + 2700), -1);
  FxEntry rescued{"p", "V/Item/RescuedEffect", 1000, 1};
  EXPECT_EQ(itemFxFrame(rescued, 1000 + 299), 2);
  EXPECT_EQ(itemFxFrame(rescued, 1000 + 1500), -1);
  FxEntry three{"p", "Fx/Five", 1000, 2};
  // This entry takes 60 ms a frame, so its five frames last 300 ms.
  EXPECT_EQ(itemFxFrame(three, 1000 + 59), 0);
  EXPECT_EQ(itemFxFrame(three, 1000 + 60), 1);
  EXPECT_EQ(itemFxFrame(three, 1000 + 299), 4);
  EXPECT_EQ(itemFxFrame(three, 1000 + 300), -1);
}

TEST_F(OverlayTest, FogLightsByLevelAndStartsAfterTwoAndAHalfSeconds) {
  sightFog.fogW = sightFog.fogH = 100;
  sightFog.fogDark.assign(10000, 130);
  sightFog.fogLit.assign(10000, 0);
  Pl p;
  p.id = "z";
  // The fog has cells of 8 px, so this is the middle of cell (50, 50).
  p.drawX = p.drawY = 50 * 8 + 4;
  bossZomb.zs["z"] = 3;
  revealFog(p);
  EXPECT_EQ(sightFog.fogDark[50 * 100 + 50], 0);
  // At level 3 the light reaches less than 17 cells: 16 and the diagonal 16.97 are lit, 17 is not.
  // Without a level it reaches 31.
  EXPECT_EQ(sightFog.fogLit[50 * 100 + 50 + 16], 1);
  EXPECT_EQ(sightFog.fogLit[50 * 100 + 50 + 17], 0);
  EXPECT_EQ(sightFog.fogLit[(50 + 12) * 100 + 50 + 12], 1);   // distance 16.97
  EXPECT_EQ(sightFog.fogLit[(50 + 13) * 100 + 50 + 13], 0);   // beyond the square
  bossZomb.zs.clear();
  sightFog.fogLit.assign(10000, 0);
  revealFog(p);
  EXPECT_EQ(sightFog.fogLit[50 * 100 + 50 + 31], 1);
  EXPECT_EQ(sightFog.fogLit[50 * 100 + 50 + 32], 0);

  W.grid = std::vector<std::vector<int32_t>>(13, std::vector<int32_t>(15, 0));
  Pl me;
  me.id = "me";
  W.players = {me};
  bossZomb.active = true;
  bossZomb.since = 100000;
  gfx.fill({0, 0, 600, 520}, kWhite);
  drawZombieFog(0, 0, 100000 + 2499);
  EXPECT_FALSE(sightFog.active);
  drawZombieFog(0, 0, 100000 + 2500);
  EXPECT_TRUE(sightFog.active);
  EXPECT_EQ(sightFog.fogW, 75);
  // Far from me the field is darkened; my own cell is not.
  EXPECT_LT(pixel(590, 500) & 0xFF, 200u);
  EXPECT_EQ(pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu);
  W = World();
  bossZomb = ZombState();
  sightFog = SightFog();
}

TEST(ModeOverlayRules, SealTimeBombTowerLabels) {
  // A total of 0 gives 1 instead of a division by zero; 9 of 6 would come to -0.5 and is held at
  // 0.
  EXPECT_FLOAT_EQ(sealSkillRatio(5, 0), 1.f);
  EXPECT_FLOAT_EQ(sealSkillRatio(3, 6), 0.5f);
  EXPECT_FLOAT_EQ(sealSkillRatio(9, 6), 0.f);
  EXPECT_EQ(timeBombHeldMark(999, 0), 1);
  EXPECT_EQ(timeBombHeldMark(1000, 0), 2);
  EXPECT_EQ(timeBombHeldMark(3999, 0), 2);
  // From 4000 ms on, the second argument makes the mark blink: 3 at 120, nothing at 240.
  EXPECT_EQ(timeBombHeldMark(4000, 120), 3);
  EXPECT_EQ(timeBombHeldMark(4000, 240), 0);
  EXPECT_FLOAT_EQ(towerHpRatio(150, 100), 1.f);
  EXPECT_FLOAT_EQ(towerHpRatio(-5, 100), 0.f);
  EXPECT_FALSE(validLadderGrade(0));
  EXPECT_TRUE(validLadderGrade(106));
  // 11 fails though 106 passes, so the valid grades are not one unbroken range.
  EXPECT_FALSE(validLadderGrade(11));
  Color c = labelTeamColour("XYZ", 0);
  EXPECT_EQ(c.r, 191);
  c = labelTeamColour("XYZ", 3);
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.g, 154);
}

}  // namespace
}  // namespace zt

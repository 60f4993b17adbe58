// The illustrated card of a built-in daily quest: its background with the
// label areas painted over, then the mission card or the fruit board (the
// attendance board has a file of its own).
#include <algorithm>
#include <vector>

#include "community/quests/quests.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "ui/ui.h"

namespace {

// A rectangle of a background repainted line by line from one pixel column,
// so that the labels drawn over it stay readable.
struct ArtPatch {
  // Compared in full with "sprites/" plus the quest's preview name, so an entry spelled
  // differently is silently skipped.
  const char* image;
  // Relative to the picture's top left corner. The same numbers give the source row and the place
  // on screen, so they hold while the background is drawn at its own size.
  SDL_Rect rect;
  int sampleX;  // the column of the image that fills every line
};

// Entries are found by picture name, and one picture may have several. In each entry the sampled
// column lies outside its rectangle, such as column 241 for one starting at 244, so the fill comes
// from beyond the covered area. A picture without entries is drawn unpatched.
const ArtPatch kArtPatches[] = {
    {"sprites/V/QuestArt/Quest_2009_06_18_Tamo_Pre.jpg", {0, 0, 214, 90}, 216},
    {"sprites/V/QuestArt/Quest_2009_06_18_Tamo_Pre.jpg", {0, 90, 214, 22}, 216},
    {"sprites/V/QuestArt/Quest_2009_06_18_Tamo_Pre.jpg", {244, 5, 66, 27}, 241},
    {"sprites/V/QuestArt/Quest_2009_06_18_Tamo_Pre.jpg", {230, 96, 74, 16}, 227},
    {"sprites/V/QuestArt/Quest_2009_06_18_Tamo_Pre.jpg", {98, 264, 76, 37}, 95},
    {"sprites/V/QuestArt/Quest_2009_06_18_Mon_Pre.jpg", {0, 0, 214, 90}, 216},
    {"sprites/V/QuestArt/Quest_2009_06_18_Mon_Pre.jpg", {0, 90, 214, 22}, 216},
    {"sprites/V/QuestArt/Quest_2009_06_18_Mon_Pre.jpg", {244, 5, 66, 27}, 241},
    {"sprites/V/QuestArt/Quest_2009_06_18_Mon_Pre.jpg", {230, 96, 74, 16}, 227},
    {"sprites/V/QuestArt/Quest_2009_06_18_Mon_Pre.jpg", {84, 258, 92, 37}, 81},
    {"sprites/V/QuestArt/Quest_2009_06_18_Npc_Pre.jpg", {0, 0, 214, 90}, 216},
    {"sprites/V/QuestArt/Quest_2009_06_18_Npc_Pre.jpg", {0, 90, 214, 22}, 216},
    {"sprites/V/QuestArt/Quest_2009_06_18_Npc_Pre.jpg", {244, 5, 66, 27}, 241},
    {"sprites/V/QuestArt/Quest_2009_06_18_Npc_Pre.jpg", {230, 96, 74, 16}, 227},
    {"sprites/V/QuestArt/Quest_2009_06_18_Npc_Pre.jpg", {82, 256, 104, 29}, 186},
    {"sprites/V/QuestArt/Quest_2021_07_01_Back.jpg", {80, 3, 168, 38}, 77},
    {"sprites/V/QuestArt/Quest_2021_07_01_Back.jpg", {33, 279, 61, 20}, 30},
    {"sprites/V/QuestArt/Quest_2021_07_01_Back.jpg", {127, 279, 25, 20}, 124},
    {"sprites/V/QuestArt/Quest_2021_07_01_Back.jpg", {172, 272, 128, 31}, 169},
    {"sprites/V/QuestArt/Quest_2019_04_01_Back.jpg", {62, 6, 200, 50}, 59},
    {"sprites/V/QuestArt/Quest_2019_04_01_Back.jpg", {222, 94, 70, 17}, 219},
    {"sprites/V/QuestArt/Quest_2019_04_01_Back.jpg", {209, 231, 85, 33}, 206},
};

// The wording and colours of one mission card style. The table below fills it by position, so a
// colour added here must go in at the same place in each row.
struct ArtSet {
  const char* title;
  Color titleFill, titleOutline, headOutline, badgeFill, giftFill, playFill, playOutline;
};
// The row number is the set picked in drawMissionCard, which also uses it to place the play-time
// text; reordering rows means changing those tests too.
const ArtSet kArtSets[3] = {
    {"Ở chế độ Thường", {24, 92, 36, 255}, {235, 250, 200, 255}, {28, 76, 30, 255}, {70, 120, 30, 255},
     {120, 60, 10, 255}, {70, 150, 30, 255}, {255, 255, 255, 255}},
    {"Ở chế độ Quái vật", {96, 18, 30, 255}, {255, 236, 200, 255}, {86, 16, 22, 255}, {150, 30, 50, 255},
     {190, 50, 100, 255}, {220, 70, 130, 255}, {255, 255, 255, 255}},
    {"Ở chế độ Đấu máy", {255, 214, 40, 255}, {70, 20, 120, 255}, {60, 22, 104, 255}, {40, 60, 170, 255},
     {50, 100, 20, 255}, {230, 210, 255, 255}, {50, 20, 90, 255}},
};

// Greedy lines of `text` at `size` bold, at most two. The description keeps
// all of its rest on the second line (the text layer cuts it there); the
// reward only its third line.
std::vector<std::string> twoLines(const std::string& text, int width, int size, bool keepAllRest) {
  WrapRule rule;
  rule.size = size;
  rule.bold = true;
  rule.maxW = width;
  // With keepAllRest the wrapping ends at two lines and the second holds the remainder. Otherwise
  // three are requested, so that the third can be joined on below.
  rule.maxLines = keepAllRest ? 2 : 3;
  rule.restOnLast = keepAllRest;
  std::vector<std::string> lines = wrapLines(text, rule);
  // Three lines "a", "b", "c" become "a" and "b c". The joined line can be wider than the wrap
  // width, so the caller still gives the drawing call a maximum width.
  if (lines.size() > 2) {
    lines[1] += " " + lines[2];
    lines.resize(2);
  }
  return lines;
}

void drawMissionCard(const json& q, const QuestArt& art, int x, int y, const std::string& progText,
                     const std::string& title, const std::string& status, int64_t prog, int64_t target) {
  const std::string preview = art.preview;
  // The hero name is tested first and wins if a preview matches both. Anything that matches
  // neither takes set 2, so the index stays within the table for an unfamiliar picture.
  const int set = preview.find(kQuestHeroName) != std::string::npos ? 0
                  : preview.find("_Mon_") != std::string::npos  ? 1
                                                                : 2;
  const ArtSet& s = kArtSets[set];
  drawFittedText(s.title, x + 8, y + 4, 16, 200, 2, s.titleOutline, s.titleFill, 0);
  drawFittedText("Chơi cùng nào!!", x + 104, y + 34, 30, 200, 10, s.headOutline, {255, 196, 52, 255});
  drawRingText("10 nhiệm vụ", x + 277, y + 6, 10, 2, kWhite, s.badgeFill);
  drawRingText("10 món quà!!", x + 277, y + 18, 10, 2, kWhite, s.badgeFill);
  // The label drops from size 11 to 10 when its bold width exceeds 72, so a wide font does not
  // spill out of the corner.
  drawRingText("Quà hôm nay", x + 266, y + 97, gfx.textW("Quà hôm nay", 11, true) > 72 ? 10 : 11, 2, kWhite,
               s.giftFill);
  if (set == 2) {
    drawFittedText("Chơi 20 phút thôi mà!", x + 134, y + 262, 12, 104, 2, s.playOutline, s.playFill);
  } else {
    const int px = set == 0 ? x + 136 : x + 130, py = set == 0 ? y + 267 : y + 261;
    drawFittedText("Chơi 20 phút", px, py, 12, 90, 2, s.playOutline, s.playFill);
    const std::string second = set == 0 ? "thôi mà!" : "thôi mà! Oa~";
    drawFittedText(second, px, set == 0 ? y + 282 : y + 276, 12, 90, 2, s.playOutline, s.playFill);
  }
  // The mission picture, its middle stretched to the card's width.
  const std::string picture = std::string("sprites/") + art.mission;
  // This comes first because the two strips below cover parts of it. The left edge and the columns
  // from 211 to 213 stay visible from this draw.
  gfx.imageAt(picture, x, y + 112, 0, 0, 255);
  // Column 6 is spread over 205 pixels, and column 214 over 90 in the next call, which wipes
  // whatever the picture has there and leaves a plain ground for the text.
  gfx.imagePart(picture, {6, 0, 1, 42}, {x + 6, y + 112, 205, 42}, 255);
  gfx.imagePart(picture, {214, 0, 1, 43}, {x + 214, y + 112, 90, 43}, 255);
  // The description in two lines at most, then the progress.
  const std::vector<std::string> desc = twoLines(jsonnum::str(q, "desc", ""), 194, 12, true);
  // A single line sits at y + 117, between the places of a pair at y + 113 and y + 126, so the box
  // looks balanced either way.
  for (size_t k = 0; k < desc.size(); ++k)
    drawRingText(desc[k], x + 12, y + 113 + (desc.size() == 1 ? 4 : 0) + 13 * static_cast<int>(k), 12, 1, kWhite,
                 art.descColor, 0, 196);
  gfx.text("Tiến độ: " + progText, x + 12, desc.size() == 2 ? y + 139 : y + 135, 12, art.progColor, true, 0, 196);
  // The reward, or the title the quest gives.
  gfx.text(title.empty() ? "Phần thưởng" : "Danh hiệu", x + 259, y + 115, 10, {150, 60, 20, 255}, true, 1, 88);
  const json& rtext = jsonnum::at(q, "rtext");
  // A title replaces the reward text entirely here, whereas drawPlainDetail shows both.
  const std::string reward = !title.empty() ? title : rtext.is_string() ? rtext.get<std::string>() : "";
  const std::vector<std::string> rl = twoLines(reward, 86, 11, false);
  for (size_t k = 0; k < rl.size(); ++k)
    drawRingText(rl[k], x + 259, rl.size() == 2 ? y + 127 + 12 * static_cast<int>(k) : y + 133, 11, 1,
                 {120, 36, 8, 255}, {255, 214, 64, 255}, 1, 88);
  // One stamp per share of the target reached.
  const int64_t stamps = static_cast<int64_t>(static_cast<__int128>(prog) * art.stampCount / target);
  // The second bound ties the index to stampCount, whatever the share works out to.
  for (int k = 0; k < stamps && k < art.stampCount; ++k)
    gfx.drawPivot(art.icon, 0, static_cast<float>(x + art.stampX[k]), static_cast<float>(y + 162));
  // The status, the claim button and when the quests reset.
  drawWrappedLines(status, x + 12, y + 162, 196, art.progColor, 16, 2);
  questClaimButton(q, x + 12, y + 207);
  drawRingText(questResetText(), x + 14, y + 237, 11, 1, kWhite, art.progColor, 0, 196);
}

void drawFruitBoard(const json& q, int x, int y, const std::string& progText, int64_t prog, int64_t target) {
  drawFittedText("Gõ gõ! Trái cây", x + 162, y + 11, 28, 190, 5, {255, 232, 186, 255}, {236, 70, 36, 255});
  drawFittedText("Còn lại", x + 257, y + 95, 12, 64, 2, {110, 40, 0, 255}, {255, 232, 120, 255});
  drawFittedText("Hái quả", x + 251, y + 234, 20, 84, 5, {120, 20, 30, 255}, {255, 232, 206, 255});
  // The two arrays pair up by index, and the same index is the frame drawn, so each fruit has a
  // fixed place.
  static constexpr int kFruitX[5] = {20, 87, 154, 49, 114}, kFruitY[5] = {144, 148, 144, 211, 211};
  // One fruit per full fifth of the target: 7 of 20 gives 1, and the complete target gives 5.
  const int64_t fruits = static_cast<int64_t>(static_cast<__int128>(prog) * 5 / target);
  for (int i = 0; i < fruits && i < 5; ++i)
    gfx.drawPivot("V/QuestArt/Quest_2018_04_05_Img01", i, static_cast<float>(x + kFruitX[i]),
                  static_cast<float>(y + kFruitY[i]));
  // The time left is shown as two hour digits and two minute digits, with seconds dropped. 45296
  // seconds gives 1, 2, 3 and 4, that is 12:34; the tens of minutes use modulo 6 because an hour
  // has six of them.
  const int64_t s = questResetSeconds();
  const char* const digits = "V/QuestArt/Quest_2015_04_02_Count";
  gfx.drawPivot(digits, static_cast<int>(s / 36000 % 10), static_cast<float>(x + 222), static_cast<float>(y + 117));
  gfx.drawPivot(digits, static_cast<int>(s / 3600 % 10), static_cast<float>(x + 240), static_cast<float>(y + 117));
  gfx.drawPivot(digits, static_cast<int>(s / 600 % 6), static_cast<float>(x + 263), static_cast<float>(y + 117));
  gfx.drawPivot(digits, static_cast<int>(s / 60 % 10), static_cast<float>(x + 281), static_cast<float>(y + 117));
  drawRingText(progText, x + 258, y + 151, 11, 1, {90, 40, 0, 255}, {255, 236, 170, 255}, 1, 100);
  drawRingText(jsonnum::str(q, "desc", ""), x + 162, y + 306, 11, 1, {40, 90, 10, 255}, kWhite, 1, 316);
  questClaimButton(q, x + 208, y + 266);
}

}  // namespace

// x and y are the top left corner of the card, and the offsets in the card functions count from
// there. questDraw calls this once it has found the preview picture in the pack.
void drawQuestArt(const json& q, const QuestArt& art, int x, int y) {
  // Progress is kept within its target, and the target is at least one.
  const int64_t target = std::max<int64_t>(jsonnum::numI64(jsonnum::at(q, "target"), 1), 1);
  // A count past the target is cut, so 25 of 20 reads 20 / 20 and the shares computed from it do
  // not exceed the number of stamps or fruits.
  const int64_t prog = std::min(jsonnum::numI64(jsonnum::at(q, "prog"), 0), target);
  const std::string progText =
      std::to_string(prog) + " / " + std::to_string(target) + " " + jsonnum::str(q, "unit", "");
  const json& t = jsonnum::at(q, "title");
  // A title that is missing or not a string becomes empty, which the mission card takes as the
  // sign to show the reward text instead.
  const std::string title = t.is_string() ? t.get<std::string>() : "";
  // Claimed is tested before done, since a claimed quest may still carry its done flag and would
  // otherwise invite the player to claim again.
  const std::string status = jsonnum::flag(q, "claimed", false) ? "Đã nhận thưởng hôm nay!"
                             : jsonnum::flag(q, "done", false)  ? "Hoàn thành rồi! Bấm NHẬN để lấy thưởng."
                                                  : "Làm xong trong hôm nay để nhận thưởng nhé!";
  // The quest's backdrop, with the patches its art needs.
  const std::string back = std::string("sprites/") + art.preview;
  // The order matters: background, then patches, then the card's labels. Patching later would
  // paint over the text.
  gfx.imageAt(back, x, y, 0, 0, 255);
  for (const ArtPatch& p : kArtPatches) {
    if (back != p.image) continue;
    // Each strip takes its colour from its own row, so shading from top to bottom continues across
    // the patch. A rectangle 27 high takes 27 strips, sampled from the picture and not from the
    // screen.
    for (int j = 0; j < p.rect.h; ++j)
      gfx.imagePart(back, {p.sampleX, p.rect.y + j, 1, 1}, {x + p.rect.x, y + p.rect.y + j, p.rect.w, 1}, 255);
  }
  // The card its kind draws.
  if (art.kind == 1)
    drawMissionCard(q, art, x, y, progText, title, status, prog, target);
  else if (art.kind == 2)
    drawAttendance(q, x, y);
  else if (art.kind == 3)
    drawFruitBoard(q, x, y, progText, prog, target);
}

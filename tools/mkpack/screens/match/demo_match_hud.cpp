// The match HUD's demo art: the timer, the item box and the hotkey row,
// the exit button, the start, result and stage banners with their count
// digits, the season-2 HUD, the stage-fight counters, and the result
// dialog's box, digits, icons and headers. Generated shapes and labels.
#include <functional>
#include <string>
#include <vector>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/match/match.h"

namespace mkpack {

// Packs cells left to right into one PNG and records each cell's rectangle and pivot under the
// sheet's name. A frame's number is just its position in `cells`, so a cell without a painter
// still takes its number and keeps later ones in place. The manifest assignment replaces the whole
// entry, so anything extra for a sheet has to be added after this call.
void hudSheet(std::vector<Entry>& out, json& manifest, const std::string& name, const std::vector<HudCell>& cells) {
  // The sheet is as wide as all cells together and as tall as the tallest: ten 13 x 20 timer
  // digits make 130 x 20, with digit 3 at x 39 to 52. Starting h at 1, and the clamp on w below,
  // keep the surface at least one pixel each way when the cells have no size.
  int w = 0, h = 1;
  for (const HudCell& c : cells) {
    w += c.w;
    h = std::max(h, c.h);
  }
  SDL_Surface* s = newSurface(std::max(w, 1), h);
  json frames = json::array();
  int x = 0;
  for (const HudCell& c : cells) {
    // Painters get the cell's own left edge and must stay within its width, since nothing here
    // clips them and the neighbour shares the surface.
    if (c.paint) c.paint(s, x, 0);
    // The bottom is the cell's own height, not the sheet's, so shorter cells sit at the top and
    // the unused strip below them belongs to no frame.
    frames.push_back({{"l", x}, {"t", 0}, {"r", x + c.w}, {"b", c.h}, {"ax", c.ax}, {"ay", c.ay}});
    x += c.w;
  }
  out.push_back({"sprites/" + name + ".png", png(s)});
  SDL_FreeSurface(s);
  manifest[name] = {{"frames", frames}};
}

namespace {

// A framed box: a one-pixel edge around a body.
void hudBox(SDL_Surface* s, int x, int y, int w, int h, Rgb edge, Rgb body) {
  paint(s, x, y, w, h, edge);
  paint(s, x + 1, y + 1, w - 2, h - 2, body);
}

// Nothing is drawn here: the cell carries a closure that hudSheet runs later. Text and colours are
// copied into it, but the font is held by reference and must outlive the cell.
HudCell labelCell(LabelFont& font, const std::string& text, int w, int h, int size, Rgb ink, Rgb edge, Rgb body) {
  return {w, h, [&font, text, w, h, size, ink, edge, body](SDL_Surface* s, int x, int y) {
            // Zero body alpha skips the whole box, edge included, which leaves bare text on a
            // transparent cell.
            if (body.a > 0) hudBox(s, x, y, w, h, edge, body);
            font.write(s, text, size, {x, y, w, h}, ink);
          }};
}

// Goes through labelCell with a zero-alpha body, so just the text is painted.
HudCell textCell(LabelFont& font, const std::string& text, int w, int h, int size, Rgb ink) {
  return labelCell(font, text, w, h, size, ink, {0, 0, 0, 0}, {0, 0, 0, 0});
}

// Digits 0-9 drawn as labels.
std::vector<HudCell> digitCells(LabelFont& font, int w, int h, int size, Rgb ink) {
  // Filled in counting order so that a digit's value is its index; callers append extra signs from
  // index 10 on.
  std::vector<HudCell> cells;
  for (int d = 0; d < 10; ++d) cells.push_back(textCell(font, std::to_string(d), w, h, size, ink));
  return cells;
}

// A banner word: one big outlined letter per frame, its pivot at the bottom left.
void bannerWord(std::vector<Entry>& out, json& manifest, LabelFont& font, const std::string& name,
                const std::vector<std::string>& letters, int w, Rgb ink) {
  std::vector<HudCell> cells;
  for (const std::string& l : letters) {
    HudCell c = labelCell(font, l, w, 56, 40, ink, {40, 20, 0}, {0, 0, 0, 0});
    // A pivot equal to the cell height puts the anchor on the bottom edge, so letters line up by
    // their feet.
    c.ay = 56;
    cells.push_back(c);
  }
  hudSheet(out, manifest, name, cells);
}

// Splits by byte, not by character, so the word must be plain ASCII: a multi-byte UTF-8 letter
// would be torn into broken cells. A space gets a frame of its own and repeated letters are not
// merged, so "PERFECT!" gives eight frames with an E at both 1 and 4.
std::vector<std::string> lettersOf(const std::string& word) {
  std::vector<std::string> out;
  for (char c : word) out.push_back(std::string(1, c));
  return out;
}

// Fills sparse vectors by fixed frame number and leaves the rest as default cells without
// painters. When adding art, assign to the wanted index; inserting or erasing a cell would
// renumber all that follow.
void hudResultArt(std::vector<Entry>& out, json& manifest, LabelFont& font) {
  const Rgb white{255, 255, 255}, gold{255, 214, 90}, blue{30, 60, 120};
  // The highest index written below is 170 + 5 = 175, so 176 cells are just enough.
  std::vector<HudCell> img(176);
  auto small = digitCells(font, 8, 12, 10, white);
  auto big = digitCells(font, 10, 14, 12, gold);
  // The gold set repeats the white one 32 frames later: digit 7 is frame 7 in white and 39 in
  // gold. The percent sign (10 and 42), the point (11 and 43) and the dash (14 and 46) keep the
  // same distance.
  for (int d = 0; d < 10; ++d) {
    img[static_cast<size_t>(d)] = small[static_cast<size_t>(d)];
    img[static_cast<size_t>(32 + d)] = big[static_cast<size_t>(d)];
  }
  img[10] = textCell(font, "%", 8, 12, 9, white);
  img[11] = textCell(font, ".", 5, 12, 10, white);
  img[14] = {8, 12, [](SDL_Surface* s, int x, int y) { paint(s, x + 1, y + 5, 6, 2, {255, 255, 255}); }};
  img[42] = textCell(font, "%", 9, 14, 11, gold);
  img[43] = textCell(font, ".", 6, 14, 12, gold);
  img[46] = {9, 14, [](SDL_Surface* s, int x, int y) { paint(s, x + 1, y + 6, 7, 3, {255, 214, 90}); }};
  img[59] = {536, 24, [](SDL_Surface* s, int x, int y) { hudBox(s, x, y, 536, 24, {255, 214, 90, 220}, {255, 214, 90, 60}); }};
  img[61] = labelCell(font, "W", 16, 18, 11, white, {20, 90, 20}, {40, 170, 60});
  img[63] = labelCell(font, "L", 16, 18, 11, white, {90, 20, 20}, {180, 60, 60});
  img[64] = labelCell(font, "D", 16, 18, 11, white, {60, 60, 60}, {130, 130, 130});
  // Place numbers follow the three result letters directly: place 1 is frame 65 and place 12 is
  // frame 76, just before the bar frame at 77.
  for (int r = 1; r <= 12; ++r)
    img[static_cast<size_t>(64 + r)] = labelCell(font, std::to_string(r), 16, 18, 10, white, {20, 40, 90}, {50, 90, 170});
  img[77] = {62, 16, [](SDL_Surface* s, int x, int y) { hudBox(s, x, y, 62, 16, {160, 190, 240}, {10, 25, 60}); }};
  const Rgb fills[4] = {{70, 200, 90}, {150, 220, 60}, {240, 200, 40}, {250, 120, 40}};
  // One-pixel columns, to be repeated or stretched across the bar. They paint rows 2 to 13 of the
  // 16, which leaves a two-pixel margin inside the bar's frame above and below. The colour is
  // copied into each closure because k has moved on by the time hudSheet paints.
  for (int k = 0; k < 4; ++k)
    img[static_cast<size_t>(78 + k)] = {1, 16, [c = fills[k]](SDL_Surface* s, int x, int y) { paint(s, x, y + 2, 1, 12, c); }};
  // The coin sits left of its point, clear of the gold digits after it.
  img[82] = {9, 16, [](SDL_Surface* s, int x, int y) {
               hudBox(s, x, y + 3, 8, 10, {150, 100, 0}, {255, 200, 40});
             }, 9, 0};
  img[83] = labelCell(font, "+", 12, 16, 11, {40, 40, 40}, {40, 120, 40}, {120, 230, 120});
  const char* const grades[6] = {"S", "A", "B", "C", "D", "E"};
  // Two runs of the same six grades, blue from 164 and gold from 170, so grade g is found at
  // either base plus g: "B" is 166 and 172.
  for (int g = 0; g < 6; ++g) {
    img[static_cast<size_t>(164 + g)] = labelCell(font, grades[g], 14, 14, 10, white, blue, {60, 90, 160});
    img[static_cast<size_t>(170 + g)] = labelCell(font, grades[g], 14, 14, 11, {60, 40, 0}, {120, 80, 0}, {255, 214, 90});
  }
  hudSheet(out, manifest, "V/Game/ResultImg", img);

  // The box: corners, edges and centre, then the bottom piece.
  const Rgb edge{255, 214, 107}, body{12, 30, 66};
  // Frames 0 to 2 are the top row and 3 to 5 the middle row, each as left, centre, right. Frames 6
  // to 8 stay without a painter, and 9 is the bottom piece.
  std::vector<HudCell> dlg(10);
  for (int i = 0; i < 6; ++i)
    dlg[static_cast<size_t>(i)] = {10, 10, [i, edge, body](SDL_Surface* s, int x, int y) {
                                     paint(s, x, y, 10, 10, body);
                                     // The index picks the sides: i = 0 gets top and left, i = 1
                                     // the top alone, i = 5 the right alone, and i = 4 is plain
                                     // body. The edge pieces look the same all along their length,
                                     // so they can be repeated without a seam.
                                     if (i < 3) paint(s, x, y, 10, 2, edge);
                                     if (i == 0 || i == 3) paint(s, x, y, 2, 10, edge);
                                     if (i == 2 || i == 5) paint(s, x + 8, y, 2, 10, edge);
                                   }};
  dlg[9] = {560, 130, [edge, body](SDL_Surface* s, int x, int y) {
              paint(s, x, y, 560, 130, body);
              // Left, right and bottom edges only; a line along the top would cut this piece off
              // from the rows above it.
              paint(s, x, y, 2, 130, edge);
              paint(s, x + 558, y, 2, 130, edge);
              paint(s, x, y + 128, 560, 2, edge);
            }};
  hudSheet(out, manifest, "V/Game/PatResultDlg", dlg);
  hudSheet(out, manifest, "V/Game/PatResultDlg_1p",
           {{100, 96, [](SDL_Surface* s, int x, int y) { hudBox(s, x, y, 100, 96, {120, 160, 230}, {30, 60, 120}); }}});

  std::vector<HudCell> bar(20);
  // Builds one variant of the column header. Inside it `grades` is the flag, which hides the array
  // of grade letters declared above.
  auto header = [&font](bool grades, bool ladder) {
    // The returned cell outlives this call, so the flags are copied. Capturing the font by
    // reference still works because it refers to the caller's font, not to anything local to
    // `header`.
    return HudCell{440, 22, [&font, grades, ladder](SDL_Surface* s, int x, int y) {
                     hudBox(s, x, y, 440, 22, {120, 160, 230}, {30, 60, 120});
                     const Rgb ink{207, 228, 255};
                     font.write(s, "Tên", 10, {x + 20, y, 60, 22}, ink);
                     if (ladder) {
                       font.write(s, "Điểm", 10, {x + 140, y, 40, 22}, ink);
                     } else {
                       // With a grade column the two counts move left, from 120 and 181 to 100 and
                       // 142, to free x 180 for it. The ladder variant has a single score column
                       // in their place.
                       font.write(s, "Hạ", 10, {x + (grades ? 100 : 120), y, 30, 22}, ink);
                       font.write(s, "Cứu", 10, {x + (grades ? 142 : 181), y, 30, 22}, ink);
                     }
                     if (grades) font.write(s, "Hạng", 10, {x + 180, y, 40, 22}, ink);
                     font.write(s, "EXP", 10, {x + 235, y, 50, 22}, ink);
                     font.write(s, "Vàng", 10, {x + 305, y, 50, 22}, ink);
                   }};
  };
  bar[0] = header(false, false);
  bar[1] = header(false, true);
  bar[8] = header(true, false);
  bar[5] = {330, 80, [](SDL_Surface* s, int x, int y) { hudBox(s, x, y, 330, 80, {120, 160, 230}, {20, 45, 95}); }};
  bar[19] = labelCell(font, "Người chơi · Hạ · Cấp · Vàng", 440, 22, 10, {207, 228, 255}, {120, 160, 230}, {30, 60, 120});
  hudSheet(out, manifest, "V/Game/ResultInfoBar", bar);

  std::vector<HudCell> rank;
  // Frames 6 to 11 show S to E and frames 12 to 16 show S to D; the others, 0 to 5 and 17, show a
  // question mark. So i = 7 gives "A", i = 12 gives "S" again and i = 16 gives "D".
  for (int i = 0; i < 18; ++i)
    rank.push_back(labelCell(font, i >= 6 && i < 12 ? grades[i - 6] : i >= 12 && i < 17 ? grades[i - 12] : "?", 40, 40, 24,
                             {60, 40, 0}, {120, 80, 0}, {255, 214, 90}));
  hudSheet(out, manifest, "V/Game/Rank", rank);

  // The season-2 layout.
  hudSheet(out, manifest, "V/MonsterSeason2/UI_Mon2Result_BG",
           {{620, 390, [](SDL_Surface* s, int x, int y) { hudBox(s, x, y, 620, 390, {255, 214, 107}, {40, 20, 60}); }}});
  hudSheet(out, manifest, "V/MonsterSeason2/UI_Mon2Result_Myinfo",
           {labelCell(font, "", 570, 190, 10, white, {200, 150, 255}, {60, 30, 90})});
  hudSheet(out, manifest, "V/MonsterSeason2/UI_Mon2Result_User",
           {labelCell(font, "", 570, 100, 10, white, {200, 150, 255}, {60, 30, 90})});
}

// Each sheet is built and painted on the spot, so the local cell vectors can go as soon as
// hudSheet returns. The inner blocks merely keep their names apart.
void hudArt(std::vector<Entry>& out, json& manifest, LabelFont& font) {
  const Rgb white{255, 255, 255}, amber{255, 186, 0};
  hudSheet(out, manifest, "V/Game/Timer", digitCells(font, 13, 20, 16, amber));
  {
    auto sf = digitCells(font, 18, 26, 20, {255, 240, 200});
    // The colon becomes frame 10, right after the digits.
    sf.push_back(textCell(font, ":", 8, 26, 20, {255, 240, 200}));
    hudSheet(out, manifest, "V/Game/SF_Count01", sf);
    std::vector<HudCell> wins;
    // Two runs of 0 to 2, red in frames 0 to 2 and blue in 3 to 5: i = 4 is a blue "1".
    for (int i = 0; i < 6; ++i)
      wins.push_back(labelCell(font, std::to_string(i % 3), 40, 32, 18, white, {20, 40, 90},
                               i < 3 ? Rgb{200, 60, 60} : Rgb{60, 110, 220}));
    hudSheet(out, manifest, "V/Game/SF_count02", wins);
  }
  hudSheet(out, manifest, "V/Game/ItemBox00",
           {{84, 92, [](SDL_Surface* s, int x, int y) {
              hudBox(s, x, y, 84, 92, {255, 214, 107}, {12, 30, 66, 230});
              // Inset by 10 at the sides and 12 above and below, which centres the 64 x 68 well in
              // the 84 x 92 frame.
              hudBox(s, x + 10, y + 12, 64, 68, {120, 160, 230}, {30, 60, 120, 230});
            }}});
  hudSheet(out, manifest, "V/Game/UserItemBox00",
           {{60, 70, [](SDL_Surface* s, int x, int y) { hudBox(s, x, y, 60, 70, {255, 240, 120}, {255, 240, 120, 70}); }}});
  {
    auto count = digitCells(font, 13, 16, 13, white);
    // Two 1 x 1 cells take frames 10 and 11 so that the "x" lands on 12.
    count.push_back(textCell(font, "", 1, 1, 10, white));
    count.push_back(textCell(font, "", 1, 1, 10, white));
    count.push_back(textCell(font, "x", 12, 16, 12, white));
    hudSheet(out, manifest, "V/Game/ItemCount", count);
  }
  // The two painterless cells hold frames 1 and 2, which puts the second key plate at frame 3.
  hudSheet(out, manifest, "V/Game/UserItemkey00",
           {labelCell(font, "Ctrl", 30, 14, 9, {40, 30, 0}, {150, 110, 0}, {255, 214, 90}),
            {}, {}, labelCell(font, "", 30, 14, 9, white, {255, 255, 255}, {255, 255, 200, 120})});
  {
    std::vector<HudCell> row(21);
    row[0] = {490, 36, [](SDL_Surface* s, int x, int y) { hudBox(s, x, y, 490, 36, {120, 160, 230}, {12, 30, 66, 220}); }};
    // Slot j has a gold outline at j + 3 and a grey one at j + 15; the last, 5 + 15 = 20, sets the
    // vector's size of 21. Only the four sides are painted, so whatever lies beneath shows through
    // the middle.
    for (int j = 0; j < 6; ++j) {
      row[static_cast<size_t>(j + 3)] = {36, 29, [](SDL_Surface* s, int x, int y) {
                                           paint(s, x, y, 36, 2, {255, 214, 107});
                                           paint(s, x, y + 27, 36, 2, {255, 214, 107});
                                           paint(s, x, y, 2, 29, {255, 214, 107});
                                           paint(s, x + 34, y, 2, 29, {255, 214, 107});
                                         }};
      row[static_cast<size_t>(j + 15)] = {36, 29, [](SDL_Surface* s, int x, int y) {
                                            paint(s, x, y, 36, 2, {110, 110, 110});
                                            paint(s, x, y + 27, 36, 2, {110, 110, 110});
                                            paint(s, x, y, 2, 29, {110, 110, 110});
                                            paint(s, x + 34, y, 2, 29, {110, 110, 110});
                                          }};
    }
    hudSheet(out, manifest, "V/Game/GameStageItem", row);
  }
  SheetArt{out, manifest, {}}.button("V/Game/BtExit", "Thoát", 80, 30, {170, 50, 50}, 13);
  {
    std::vector<HudCell> big;
    for (int d = 0; d < 6; ++d) big.push_back(labelCell(font, std::to_string(d), 90, 90, 60, {255, 240, 120}, {0, 0, 0, 0}, {0, 0, 0, 0}));
    hudSheet(out, manifest, "V/Game/Kill_ImageNo-Revive", big);
  }
  // The number of frames follows the word's length: seven letters at 48 pixels make a 336 x 56
  // sheet. Changing a word therefore changes how many frames the manifest lists.
  bannerWord(out, manifest, font, "V/Game/Start", lettersOf("START!!"), 48, {255, 240, 120});
  bannerWord(out, manifest, font, "V/Game/HurryUp", lettersOf("HURRY UP!"), 40, {255, 150, 60});
  bannerWord(out, manifest, font, "V/Game/Win", lettersOf("WIN!!!"), 50, {255, 240, 120});
  bannerWord(out, manifest, font, "V/Game/Perfect", lettersOf("PERFECT!"), 50, {255, 240, 120});
  bannerWord(out, manifest, font, "V/Game/Lose", lettersOf("LOSE...."), 50, {150, 190, 255});
  bannerWord(out, manifest, font, "V/Game/Draw", lettersOf("DRAW"), 60, {220, 220, 220});

  // Season 2.
  const Rgb lilac{200, 150, 255}, plum{60, 30, 90, 230};
  hudSheet(out, manifest, "V/MonsterSeason2/UI_Timer", digitCells(font, 13, 18, 15, {255, 220, 120}));
  hudSheet(out, manifest, "V/MonsterSeason2/UI_BtMessenger", {labelCell(font, "✉", 36, 24, 14, white, lilac, plum)});
  for (const char* name : {"UI_XKStage_BtUserDown", "UI_XKStage_BtUserUp"}) {
    // The sheet name alone picks the caption, so a new name without "Down" in it gets the upward
    // one.
    const std::string label = std::string(name).find("Down") != std::string::npos ? "▼ Đồng đội" : "▲ Đồng đội";
    hudSheet(out, manifest, std::string("V/MonsterSeason2/") + name,
             {labelCell(font, label, 145, 23, 11, white, lilac, plum), labelCell(font, label, 145, 23, 11, white, lilac, {90, 50, 130}),
              {}, labelCell(font, label, 145, 23, 11, white, lilac, {110, 60, 160})});
  }
  // Listed by hand because the third name has no number. Entry n - 1 is the panel for n rows, 20 +
  // 43n pixels tall: 63, 106 and 149.
  const char* const userPanels[3] = {"UI_GameStage_User_01", "UI_GameStage_User_02", "UI_GameStage_User"};
  for (int n = 1; n <= 3; ++n)
    hudSheet(out, manifest, std::string("V/MonsterSeason2/") + userPanels[n - 1],
             {labelCell(font, "", 150, 20 + 43 * n, 10, white, lilac, plum)});
  {
    // Same numbering as the first layout's item row: the panel at 0 and slot j at j + 3, here with
    // its key number from 1 to 6.
    std::vector<HudCell> items(9);
    items[0] = {500, 50, [](SDL_Surface* s, int x, int y) { hudBox(s, x, y, 500, 50, {200, 150, 255}, {60, 30, 90, 220}); }};
    for (int j = 0; j < 6; ++j)
      items[static_cast<size_t>(j + 3)] = labelCell(font, std::to_string(j + 1), 10, 10, 8, {40, 20, 0}, {150, 110, 0}, {255, 214, 90});
    hudSheet(out, manifest, "V/MonsterSeason2/UI_GameStageItem", items);
  }
  hudSheet(out, manifest, "V/MonsterSeason2/UI_BonusLife",
           {labelCell(font, "♥", 28, 28, 18, {255, 80, 110}, {0, 0, 0, 0}, {0, 0, 0, 0})});
  {
    // One cell copied to frames 0, 1 and 3, so these look alike; frame 2 has no painter.
    HudCell back = labelCell(font, "↩", 34, 34, 18, white, lilac, plum);
    hudSheet(out, manifest, "V/MonsterSeason2/UI_Mon2_BtBack", {back, back, {}, back});
  }
}

// The stage-fight round intro, round score and result banner.
void stageFightArt(std::vector<Entry>& out, json& manifest, LabelFont& font) {
  const Rgb white{255, 255, 255}, gold{255, 214, 90}, edge{60, 20, 0};
  hudSheet(out, manifest, "V/Game/SF_Round01", {labelCell(font, "FIGHT!", 650, 120, 72, gold, edge, {0, 0, 0, 0})});
  // Every prefix gets its own "2" and "3" sheets, for example SF2_Round02 and SF2_Round03, with
  // the same art under each.
  for (const char* prefix : {"V/Game/SF_Round0", "V/Game/SF2_Round0", "V/Game/SFs_Round0"}) {
    hudSheet(out, manifest, std::string(prefix) + "2", {labelCell(font, "VOZUV", 360, 90, 56, white, edge, {0, 0, 0, 0})});
    hudSheet(out, manifest, std::string(prefix) + "3", {labelCell(font, "UVOVARA", 420, 90, 56, white, edge, {0, 0, 0, 0})});
  }
  {
    std::vector<HudCell> rounds;
    for (const char* t : {"ROUND 1", "ROUND 2", "FINAL", "LEGEND"})
      rounds.push_back(labelCell(font, t, 420, 80, 48, gold, edge, {120, 30, 30, 200}));
    hudSheet(out, manifest, "V/Game/SF_Round04", rounds);
  }
  {
    std::vector<HudCell> score{labelCell(font, "VS", 550, 260, 60, gold, {255, 214, 90}, {20, 30, 70, 220})};
    // The VS panel already holds frame 0, so digit d is frame d + 1. The sheet is 550 + 3 * 120 =
    // 910 wide and 260 tall, while the digit frames end at their own 120 rows.
    for (int d = 0; d < 3; ++d) score.push_back(labelCell(font, std::to_string(d), 120, 120, 96, white, edge, {0, 0, 0, 0}));
    hudSheet(out, manifest, "V/Game/SF_count", score);
  }
  {
    std::vector<HudCell> banner;
    // The longest word gets a wider cell, 474 against 400. The std::string is needed for the test,
    // since comparing two char pointers would compare addresses and not text.
    for (const char* t : {"WIN", "LOSE", "DRAW", "PERFECT"})
      banner.push_back(labelCell(font, t, std::string(t) == "PERFECT" ? 474 : 400, 100, 80, gold, edge, {0, 0, 0, 0}));
    hudSheet(out, manifest, "V/Game/SF_winlose", banner);
  }
}

}  // namespace

// One font serves all three helpers, whose closures refer to it, so it lives here until the last
// sheet is painted. The helpers write different sheet names, and their order only decides the
// order of the entries in `out`.
void addMatchHudDemo(std::vector<Entry>& out, json& manifest) {
  LabelFont font;
  hudArt(out, manifest, font);
  hudResultArt(out, manifest, font);
  stageFightArt(out, manifest, font);
}

}  // namespace mkpack

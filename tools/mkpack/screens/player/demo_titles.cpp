// The demo pack's art of the titles page and its missions view: the two
// boards, the tab buttons, the row bars and stars, the buttons, the mission
// stars, gauge, stamps and the digits of the percentages and page numbers.
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/player/player.h"

namespace mkpack {

namespace {

const Rgb kTitleRim{255, 214, 107}, kTitleNavy{16, 48, 110, 240}, kTitleWell{24, 62, 128};

// A plain up or down arrow in a 19 x 18 box.
void scrollArrow(SDL_Surface* s, int x, int y, bool down) {
  framedBox(s, x, y, 19, 18, {120, 170, 230}, {40, 90, 170}, 1);
  for (int k = 0; k < 5; ++k) {
    const int row = down ? y + 6 + k : y + 11 - k;
    paint(s, x + 5 + k, row, 9 - 2 * k, 1, {255, 255, 255});
  }
}

void titleColumnWell(SDL_Surface* s, int column, int scrollColumn) {
  framedBox(s, column - 2, 36, 129, 136, {90, 140, 210}, kTitleWell, 1);
  paint(s, scrollColumn, 57, 19, 95, {14, 36, 80});
  scrollArrow(s, scrollColumn, 39, false);
  scrollArrow(s, scrollColumn, 152, true);
}

void titleBoards(SheetArt& a) {
  a.sheet("V/MyInfo/MP_Back_MyTitleSee", 1, 326, 370, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 326, 370, kTitleRim, kTitleNavy, 2);
    titleColumnWell(s, 11, 139);
    titleColumnWell(s, 171, 299);
    framedBox(s, 12, 180, 180, 24, {90, 140, 210}, kTitleWell, 1);
    framedBox(s, 32, 244, 119, 64, {90, 140, 210}, kTitleWell, 1);
    framedBox(s, 153, 246, 80, 118, {90, 140, 210}, {36, 84, 160}, 1);
  });
  a.sheet("V/MyInfo/MP_Back_MyTitleMission", 1, 326, 376, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 326, 376, kTitleRim, kTitleNavy, 2);
    for (int i = 0; i < 4; ++i) framedBox(s, 6, 36 + 79 * i, 316, 74, {90, 140, 210}, kTitleWell, 1);
  });
  const char* const kTabs[5] = {"Tất cả", "Nhiệm vụ", "Khác", "Sự kiện", "Đặc biệt"};
  for (int i = 0; i < 5; ++i)
    a.button("V/MyInfo/MP_BarMyTitle_Bt0" + std::to_string(i + 1), kTabs[i], 52, 24, {40, 110, 200}, 9);
  a.button("V/MyInfo/MP_MyTitle_See", "Xem nhiệm vụ", 100, 24, {200, 110, 40}, 10);
  a.button("V/MyInfo/MP_MyTitle_Admin", "Danh hiệu", 100, 24, {40, 140, 90}, 10);
  a.button("V/MyInfo/MP_MyTitle_BtClear", "Tháo", 44, 24, {180, 70, 70}, 11);
  a.button("V/MyInfo/MP_MyTitle_BtSave", "Lưu lại", 60, 24, {40, 140, 90}, 11);
  a.button("V/MyInfo/MP_MyTitle_BtUndo", "Bỏ chọn", 64, 24, {40, 110, 200}, 11);
  // Frame 1 the selected row, 3 the row under the pointer.
  a.sheet("V/MyInfo/MP_BarMyTitleSee", 4, 125, 22, [](SDL_Surface* s, int f, int x) {
    if (f == 1) framedBox(s, x, 0, 125, 22, {255, 214, 107}, {20, 90, 190}, 1);
    if (f == 3) framedBox(s, x, 0, 125, 22, {150, 190, 240}, {40, 80, 150}, 1);
  });
}

// A five-pointed star of diamonds in a 14 x 14 box.
void starAt(SDL_Surface* s, int x, Rgb c) {
  for (int k = 0; k < 7; ++k) {
    paint(s, x + 7 - k, 1 + k, 2 * k + 1, 1, c);
    paint(s, x + 7 - k, 13 - k, 2 * k + 1, 1, c);
  }
}

void titleMarks(SheetArt& a) {
  // Tier stars 1-6 (frames 0-5) warming from bronze to red; 6 the plain one.
  const Rgb kTiers[7] = {{205, 127, 50}, {200, 200, 210}, {255, 214, 60}, {90, 220, 160},
                         {90, 170, 255}, {255, 90, 90},   {150, 160, 180}};
  a.sheet("V/MyInfo/MP_Back_MyTitleSee_Star", 7, 15, 15, [&](SDL_Surface* s, int f, int x) { starAt(s, x, kTiers[f]); });
  a.sheet("V/MyInfo/MP_MyTitle_Star", 2, 15, 15,
          [](SDL_Surface* s, int f, int x) { starAt(s, x, f == 0 ? Rgb{255, 214, 60} : Rgb{255, 90, 200}); });
  a.sheet("V/MyInfo/MP_MyTitle_gauge", 1, 64, 15, [](SDL_Surface* s, int, int) {
    for (int c = 0; c < 64; ++c) paint(s, c, 2, 1, 11, {static_cast<uint8_t>(60 + 3 * c), 200, 90});
  });
  // Two short lines, so the words stay whole inside the row.
  const char* const kStamps[3][2] = {{"Sắp", "xong"}, {"Nhận", "ngay"}, {"Đã", "nhận"}};
  const Rgb kStampInk[3] = {{255, 200, 80}, {90, 230, 120}, {200, 200, 210}};
  a.sheet("V/MyInfo/MP_MyTitle_Stamp", 3, 34, 34, [&](SDL_Surface* s, int f, int x) {
    framedBox(s, x, 0, 34, 34, kStampInk[f], {0, 0, 0, 0}, 2);
    a.text(s, kStamps[f][0], 9, {x, 3, 34, 14}, kStampInk[f]);
    a.text(s, kStamps[f][1], 9, {x, 17, 34, 14}, kStampInk[f]);
  });
  a.sheet("V/MyInfo/MP_BtTitleScrNumBack", 4, 44, 18, [](SDL_Surface* s, int f, int x) {
    if (f == 3) framedBox(s, x, 0, 44, 18, {255, 214, 107}, {40, 90, 170}, 1);
  });
  // Digits 0-9 and the percent sign (10).
  a.sheet("V/Etc/ExpImg", 11, 9, 13,
          [&](SDL_Surface* s, int i, int x) { a.text(s, i < 10 ? std::to_string(i) : "%", 11, {x, 0, 9, 13}, {255, 255, 255}); });
  // Digits 0-9 of other pages, 11-20 of the current page.
  a.sheet("V/Etc/PageNum", 22, 11, 13, [&](SDL_Surface* s, int i, int x) {
    if (i == 10 || i == 21) return;
    a.text(s, std::to_string(i % 11), 12, {x, 0, 11, 13}, i < 10 ? Rgb{170, 200, 240} : Rgb{255, 225, 90});
  });
}

}  // namespace

void addTitlesDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  titleBoards(a);
  titleMarks(a);
}

}  // namespace mkpack

// The demo pack's art of the novice course: the welcome, choice and
// completion panels, the next button, the four comic pages of the story
// with their buttons, and the key signs the lessons point with.
#include <algorithm>
#include <string>

#include "json.h"
#include "mkpack/screens/entry/entry.h"

#include "mkpack/art/art.h"

namespace mkpack {

namespace {

// The edge colour goes down as two overlapping rectangles, one inset by 2 pixels at the sides and
// the other by 2 at top and bottom. The 2 x 2 corners stay unpainted, so the box looks rounded.
// The body then covers all but `rim` pixels, so w and h must exceed 2 * rim: an 18 pixel bubble
// with rim 2 keeps a 14 x 14 body.
void tutFramed(SDL_Surface* s, int x, int y, int w, int h, Rgb edge, Rgb body, int rim = 3) {
  paint(s, x + 2, y, w - 4, h, edge);
  paint(s, x, y + 2, w, h - 4, edge);
  paint(s, x + rim, y + rim, w - 2 * rim, h - 2 * rim, body);
}

// A frame is stored by its edges, not its size. The sheets are a single row, so the top is 0 and
// the bottom equals h. Frame 2 of a 48 pixel wide button gets l 96 and r 144.
json tutCell(int l, int w, int h, int ax = 0, int ay = 0) {
  return json{{"l", l}, {"t", 0}, {"r", l + w}, {"b", h}, {"ax", ax}, {"ay", ay}};
}

// Lays n cells of w x h side by side and calls draw(s, i, x) for each, where x is the cell's left
// edge. The callback must add x to its own coordinates: nothing here clips it to its cell, so a
// shape that is too wide spills into the next frame.
template <class Draw>
void tutSheet(std::vector<Entry>& out, json& manifest, const std::string& name, int n, int w, int h, Draw draw,
              int ax = 0, int ay = 0) {
  // The first sheet under a name wins. A later one is dropped whole, without drawing, so the image
  // and its manifest entry stay a pair.
  if (manifest.contains(name)) return;
  SDL_Surface* s = newSurface(n * w, h);
  json frames = json::array();
  for (int i = 0; i < n; ++i) {
    draw(s, i, i * w);
    frames.push_back(tutCell(i * w, w, h, ax, ay));
  }
  // The manifest key is the bare name, while the image path adds the folder and extension. Both
  // come from `name` and must keep matching. The surface is freed only after it has been encoded.
  out.push_back({"sprites/" + name + ".png", png(s)});
  SDL_FreeSurface(s);
  manifest[name] = {{"frames", frames}};
}

const Rgb kTutGold{255, 214, 107}, kTutCream{255, 225, 138}, kTutWhite{255, 255, 255};

// Four states: normal, pressed, disabled, hover.
Rgb tutButtonBody(int i, Rgb base) {
  // The sum is clamped as an int before it is narrowed. Otherwise 230 + 40 = 270 would wrap to 14
  // and 30 - 40 would wrap to 246.
  auto shade = [](int v, int d) { return static_cast<uint8_t>(std::clamp(v + d, 0, 255)); };
  if (i == 1) return {shade(base.r, -40), shade(base.g, -40), shade(base.b, -40)};
  // Disabled ignores the base colour, so all buttons share one grey.
  if (i == 2) return {110, 110, 120};
  if (i == 3) return {shade(base.r, 40), shade(base.g, 40), shade(base.b, 40)};
  return base;
}

// The frame index selects the state for the rim, body and label alike. The label's rectangle is
// the same in every state, so the text does not shift when the state changes. The callback may
// capture by reference because tutSheet finishes calling it before it returns.
void tutButton(LabelFont& font, std::vector<Entry>& out, json& manifest, const std::string& name, int w, int h,
               const std::string& label, Rgb base, int size) {
  tutSheet(out, manifest, name, 4, w, h, [&](SDL_Surface* s, int i, int x) {
    tutFramed(s, x, 0, w, h, i == 2 ? Rgb{150, 150, 160} : kTutGold, tutButtonBody(i, base), 2);
    font.write(s, label, size, {x, 0, w, h}, i == 2 ? Rgb{190, 190, 200} : kTutWhite);
  });
}

// A row of water bubbles along the top of a panel.
void tutBubbles(SDL_Surface* s, int x, int y, int n) {
  for (int i = 0; i < n; ++i) {
    // Sizes cycle through 18, 24 and 30 pixels at a step of 44, so neighbours do not touch. The
    // panels' twelve bubbles start at x 40, and the last one ends at 40 + 484 + 30 = 554, inside
    // the 598 pixel panel.
    const int d = 18 + (i % 3) * 6;
    tutFramed(s, x + i * 44, y + (i % 2) * 8, d, d, {200, 240, 255}, {90, 190, 255, 220}, 2);
    paint(s, x + i * 44 + 4, y + (i % 2) * 8 + 4, 5, 5, {255, 255, 255});
  }
}

void tutPanels(LabelFont& font, std::vector<Entry>& out, json& manifest) {
  tutSheet(out, manifest, "V/Tutorial/joinwelcome", 1, 598, 478, [&](SDL_Surface* s, int, int x) {
    tutFramed(s, x, 0, 598, 478, kTutGold, {18, 110, 200, 248}, 4);
    paint(s, x + 4, 4, 590, 60, {12, 80, 160});
    tutBubbles(s, x + 40, 18, 12);
    font.write(s, "CHÀO MỪNG!!", 34, {x, 130, 598, 60}, kTutCream);
    font.write(s, "Bạn đã đăng ký thành công", 20, {x, 200, 598, 30}, kTutWhite);
    font.write(s, "Cùng học chơi trong vài phút nhé", 15, {x, 250, 598, 24}, {200, 230, 255});
    // The progress band's frame (the band is filled over it).
    tutFramed(s, x + 156, 447, 294, 30, {10, 50, 110}, {8, 40, 96}, 2);
  });
  tutSheet(out, manifest, "V/Tutorial/TutorialIntro", 1, 598, 478, [&](SDL_Surface* s, int, int x) {
    tutFramed(s, x, 0, 598, 478, kTutGold, {18, 110, 200, 248}, 4);
    paint(s, x + 4, 4, 590, 60, {12, 80, 160});
    tutBubbles(s, x + 40, 18, 12);
    font.write(s, "Hướng dẫn cho người tập sự", 24, {x, 100, 598, 40}, kTutCream);
    // Two little heroes facing each other.
    for (int k = 0; k < 2; ++k) {
      // The heroes start at 220 and 340 and are 40 wide, which centres the pair on x 300, about
      // the panel's middle.
      const int hx = x + 220 + k * 120;
      tutFramed(s, hx, 160, 40, 40, {60, 30, 10}, k ? Rgb{255, 200, 160} : Rgb{250, 210, 170}, 2);
      // Painted after the head, so the hat covers its top 6 rows.
      paint(s, hx - 4, 156, 48, 10, k ? Rgb{200, 40, 60} : Rgb{40, 90, 200});
      paint(s, hx + 4, 200, 32, 50, k ? Rgb{230, 120, 40} : Rgb{60, 160, 90});
    }
  });
  // Only its presence matters: it marks the art of the completion page.
  tutSheet(out, manifest, "V/Tutorial/joinHelp", 1, 8, 8, [&](SDL_Surface* s, int, int x) {
    paint(s, x, 0, 8, 8, kTutGold);
  });
  tutSheet(out, manifest, "V/Tutorial/Tutorialback", 1, 598, 478, [&](SDL_Surface* s, int, int x) {
    tutFramed(s, x, 0, 598, 478, kTutGold, {16, 110, 60, 248}, 4);
    paint(s, x + 4, 4, 590, 40, {10, 80, 40});
    for (int i = 0; i < 13; ++i) paint(s, x + 24 + i * 44, 16, 16, 16, i % 2 ? kTutCream : Rgb{143, 240, 176});
    tutFramed(s, x + 120, 144, 360, 160, {60, 170, 100}, {10, 80, 40}, 2);
  });
  tutButton(font, out, manifest, "V/Tutorial/next-button", 102, 30, "TIẾP THEO", {230, 120, 30}, 13);
}

// The four comic pages: a picture band above the page's lines.
void tutStoryPages(LabelFont& font, std::vector<Entry>& out) {
  static const char* const kLines[4][3] = {
      {"Một sáng đẹp trời, Bin và Mai vác xẻng lên núi đào kho báu.", "Đào mãi, đào mãi… bỗng RẦM!",
       "Vách núi sụp xuống, mở ra một hang động tối om."},
      {"Giữa đống đá vụn trong hang có một viên ngọc tím", "phát sáng lấp lánh. Mai nhặt lên:",
       "viên ngọc ấm áp như đang thở vậy!"},
      {"Bin vừa chạm vào đã rùng mình: bên trong viên ngọc", "là sức mạnh của quái vật!",
       "Thứ này không được để rơi vào tay kẻ xấu."},
      {"Hai bạn mang viên ngọc tới cho ông đồ già ở làng bên.", "Nhưng từ trong bóng tối…",
       "có một đôi mắt đang dõi theo."},
  };
  // Each page is a whole picture, not a sheet: it goes into `out` with no manifest entry and no
  // check for an earlier one. The page and line counts are written out in the loops, so they must
  // change together with kLines.
  for (int p = 0; p < 4; ++p) {
    SDL_Surface* s = newSurface(800, 600);
    paint(s, 0, 0, 800, 600, {24, 16, 8});
    // The picture: sky, the mountain and what each page shows.
    tutFramed(s, 40, 30, 720, 360, {250, 238, 210}, p == 3 ? Rgb{20, 20, 40} : Rgb{120, 190, 240}, 6);
    for (int k = 0; k < 12; ++k) paint(s, 200 + k * 20, 380 - k * 22, 400 - k * 40, 22, {110, 90, 70});
    // Painted over the mountain's foot, and cut to fit inside the 6 pixel rim: x 46 to 754, down
    // to y 384.
    paint(s, 46, 330, 708, 54, {80, 140, 60});
    // The first page shows a small hole with flying stones, the later ones a wider cave with the
    // gem. Both openings end at y 330, where the grass begins.
    if (p == 0) {
      paint(s, 370, 250, 60, 80, {10, 10, 20});
      for (int k = 0; k < 6; ++k) paint(s, 330 + k * 24, 230 - (k % 3) * 12, 14, 14, {150, 130, 110});
    } else {
      paint(s, 330, 200, 140, 130, {30, 24, 30});
      tutFramed(s, 385, 250, 30, 30, {230, 180, 255}, {170, 60, 220}, 4);
    }
    for (int k = 0; k < 2; ++k) {
      // At 250 and 510 the heroes stand on either side of the cave, which spans x 330 to 470.
      const int hx = 250 + k * 260;
      paint(s, hx, 270, 30, 30, {250, 210, 170});
      paint(s, hx - 3, 266, 36, 8, k ? Rgb{200, 40, 60} : Rgb{40, 90, 200});
      paint(s, hx + 4, 300, 22, 30, k ? Rgb{230, 120, 40} : Rgb{60, 160, 90});
    }
    // The eyes appear on the last page, against the dark sky chosen for the same value of p.
    if (p == 3) {
      paint(s, 640, 90, 14, 8, {255, 60, 60});
      paint(s, 670, 90, 14, 8, {255, 60, 60});
    }
    tutFramed(s, 40, 404, 720, 140, {250, 238, 210}, {250, 238, 210}, 2);
    font.write(s, "CỐT TRUYỆN — Trang " + std::to_string(p + 1), 18, {40, 408, 720, 28}, {120, 60, 10});
    for (int l = 0; l < 3; ++l) font.write(s, kLines[p][l], 16, {40, 440 + 30 * l, 720, 28}, {60, 30, 10});
    char name[64];
    std::snprintf(name, sizeof name, "sprites/V/RPG/RPG_IntroDlg_Hero_%03d.jpg", p + 1);
    out.push_back({name, png(s)});  // the reader looks at the bytes, not the name
    SDL_FreeSurface(s);
  }
}

void tutStoryButtons(LabelFont& font, std::vector<Entry>& out, json& manifest) {
  tutButton(font, out, manifest, "V/RPG/RPG_IntroDlg_Hero_BtBefore", 48, 30, "◀", {150, 90, 40}, 16);
  tutButton(font, out, manifest, "V/RPG/RPG_IntroDlg_Hero_BtNext", 48, 30, "▶", {230, 120, 30}, 16);
  tutButton(font, out, manifest, "V/RPG/RPG_IntroDlg_Hero_BtExit", 100, 36, "Thoát ra", {170, 50, 50}, 14);
}

// The signs the lessons point with: a speech bubble and two key caps.
void tutLessonSigns(LabelFont& font, std::vector<Entry>& out, json& manifest) {
  tutSheet(
      out, manifest, "V/Game/UserGuide", 1, 150, 54,
      [&](SDL_Surface* s, int, int x) {
        tutFramed(s, x, 0, 150, 40, kTutGold, {8, 40, 96, 235}, 2);
        // The tail's right edge stays at x + 30 while its left edge moves in by one pixel a row,
        // from 14 pixels wide down to 3, so it slants to the right.
        for (int k = 0; k < 12; ++k) paint(s, x + 16 + k, 40 + k, 14 - k, 1, kTutGold);
        font.write(s, "SÂN TẬP!", 15, {x, 0, 150, 40}, kTutCream);
      },
      16, 54);
  // The pivot is the bottom centre of the cap, 48 for the wide key and 32 for the narrow one, so
  // caps of different widths stand on their point in the same way.
  auto keyCap = [&](const char* name, const char* label, int w) {
    tutSheet(
        out, manifest, name, 1, w, 40,
        [&](SDL_Surface* s, int, int x) {
          tutFramed(s, x, 0, w, 40, {60, 60, 80}, {230, 230, 240}, 2);
          paint(s, x + 4, 30, w - 8, 6, {180, 180, 200});
          font.write(s, label, 14, {x, 0, w, 32}, {30, 30, 50});
        },
        w / 2, 40);
  };
  keyCap("V/Game/UserBomb", "Space", 96);
  keyCap("V/Game/UserCtrl", "Ctrl", 64);
}

}  // namespace

// One font serves all the steps. A second call with the same arguments would skip the sheets
// already in the manifest but append the four story pages again.
void addTutorialDemo(std::vector<Entry>& out, json& manifest) {
  LabelFont font;
  tutPanels(font, out, manifest);
  tutStoryPages(font, out);
  tutStoryButtons(font, out, manifest);
  tutLessonSigns(font, out, manifest);
}

}  // namespace mkpack

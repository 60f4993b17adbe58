// The demo pack's art of fishing: the tool box with its arrows, selection
// frame and buttons, the catch notice, the gold pouch, the four fish icons,
// and the icons of the demo rods and baits.
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/plaza/plaza.h"

namespace mkpack {

namespace {

const Rgb kPondRim{255, 214, 107}, kPondBody{18, 62, 104, 245}, kPondBand{30, 110, 160};

// A filled ellipse centred at (cx, cy).
void pondOval(SDL_Surface* s, double cx, double cy, double rx, double ry, Rgb c) {
  for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
    for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
      const double dx = (x - cx) / rx, dy = (y - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) paint(s, x, y, 1, 1, c);
    }
}

// A fish facing right in a w x h frame: body, tail and eye.
void fishShape(SDL_Surface* s, int x0, int w, int h, Rgb body, double slim) {
  const double cx = x0 + w * 0.45, cy = h / 2.0;
  pondOval(s, cx, cy, w * 0.36, h * 0.38 * slim, body);
  for (int i = 0; i < w / 5; ++i) paint(s, x0 + 2 + i, static_cast<int>(cy) - i, 2, 2 * i + 1, lighter(body, -30));
  pondOval(s, cx + w * 0.22, cy - h * 0.08, 2.5, 2.5, {20, 20, 30});
}

void toolBoxArt(SheetArt& a) {
  // Drawn with its top-left at (234, 99): rods in the slots at y 202, baits at 320.
  a.sheet("V/FishingObjects/FishingToolBoxDlg", 1, 332, 421, [&a](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 332, 421, kPondRim, kPondBody, 3);
    paint(s, 3, 3, 326, 30, kPondBand);
    a.text(s, "HỘP ĐỒ CÂU", 16, {0, 5, 332, 26}, {255, 246, 220});
    a.text(s, "Chọn cần câu", 12, {0, 72, 332, 18}, {255, 225, 138});
    a.text(s, "Chọn mồi câu", 12, {0, 192, 332, 18}, {255, 225, 138});
    for (int row = 0; row < 2; ++row)
      for (int i = 0; i < 3; ++i) framedBox(s, 67 + 71 * i, 103 + 118 * row, 58, 73, {90, 150, 200}, {10, 40, 76}, 1);
    // The strip the tooltip is written on.
    framedBox(s, 8, 366, 316, 48, {90, 150, 200}, {10, 40, 76, 235}, 1);
  });
  a.button("V/FishingObjects/FishingToolBoxBTN_ArrowLeft", "<", 24, 30, {60, 130, 190}, 14);
  a.button("V/FishingObjects/FishingToolBoxBTN_ArrowRight", ">", 24, 30, {60, 130, 190}, 14);
  a.sheet("V/FishingObjects/FishingToolBox_SelectLine", 1, 66, 81, [](SDL_Surface* s, int, int) {
    for (int k = 0; k < 3; ++k) {
      paint(s, k, k, 66 - 2 * k, 1, {255, 214, 60});
      paint(s, k, 80 - k, 66 - 2 * k, 1, {255, 214, 60});
      paint(s, k, k, 1, 81 - 2 * k, {255, 214, 60});
      paint(s, 65 - k, k, 1, 81 - 2 * k, {255, 214, 60});
    }
  });
  a.button("V/FishingObjects/FishingToolBoxBtn_OK", "ĐỒNG Ý", 100, 30, {50, 150, 80}, 13);
  a.button("V/FishingObjects/FishingToolBoxBtn_Cancel", "HỦY", 100, 30, {170, 60, 60}, 13);
}

void catchArt(SheetArt& a) {
  // Drawn with its top-left at (239, 171): the fish at (280, 242), the text at (352, 250).
  a.sheet("V/FishingObjects/FishingCatchNoticeDlg", 1, 322, 222, [&a](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 322, 222, kPondRim, kPondBody, 3);
    paint(s, 3, 3, 316, 28, kPondBand);
    a.text(s, "CÂU ĐƯỢC RỒI!", 15, {0, 4, 322, 24}, {255, 246, 220});
    framedBox(s, 36, 66, 72, 72, {90, 150, 200}, {10, 40, 76}, 1);
  });
  a.sheet("V/Item/CoinPocketGold", 1, 56, 56, [](SDL_Surface* s, int, int) {
    pondOval(s, 28, 34, 24, 20, {220, 170, 40});
    paint(s, 20, 8, 16, 10, {200, 150, 30});
    pondOval(s, 28, 36, 8, 8, {255, 230, 120});
  });
  struct Kind {
    const char* name;
    Rgb body;
    double slim;
  };
  for (const Kind& k : {Kind{"minnow", {190, 200, 210}, 0.7}, Kind{"carp", {230, 140, 50}, 1.0},
                        Kind{"eel", {90, 110, 60}, 0.35}, Kind{"shark", {110, 130, 160}, 0.8}})
    a.sheet(std::string("V/Icon/FishItem_") + k.name, 1, 60, 40,
            [k](SDL_Surface* s, int, int x0) { fishShape(s, x0, 60, 40, k.body, k.slim); });
}

void gearArt(SheetArt& a) {
  const Rgb line{238, 235, 216};
  for (int r = 0; r < 2; ++r)
    a.sheet(r ? "V/Icon/FishRodSilver" : "V/Icon/FishRodBamboo", 1, 48, 46, [r, line](SDL_Surface* s, int, int) {
      const Rgb pole = r ? Rgb{190, 200, 215} : Rgb{120, 170, 70};
      for (int i = 0; i < 38; ++i) paint(s, 6 + i, 42 - i, 3, 3, pole);
      paint(s, 44, 4, 1, 30, line);
      pondOval(s, 12, 38, 5, 5, {70, 60, 50});
    });
  a.sheet("V/Icon/FishBaitWorm", 1, 48, 46, [](SDL_Surface* s, int, int) {
    for (int i = 0; i < 30; ++i) pondOval(s, 9 + i, 23 + ((i / 5) % 2 ? 4 : -4), 4, 4, {200, 110, 120});
  });
  a.sheet("V/Icon/FishBaitShrimp", 1, 48, 46, [](SDL_Surface* s, int, int) {
    pondOval(s, 24, 24, 16, 9, {240, 130, 90});
    for (int i = 0; i < 4; ++i) paint(s, 12 + 7 * i, 31, 2, 7, {220, 100, 70});
  });
}

}  // namespace

void addFishingDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  toolBoxArt(a);
  catchArt(a);
  gearArt(a);
}

}  // namespace mkpack

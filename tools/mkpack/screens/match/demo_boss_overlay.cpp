// The boss stage overlay's demo art: monster gauges and the speech balloon,
// the adventure stage panel with its digits, slots and bars, the big boss
// gauge, rock shadows and stones, fire, stun stars, damage digits, missiles,
// skill and item icons, exits and arrows, the revive beam and the season-two
// cannons, lives and banners. Generated shapes and baked labels only.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/match/match.h"

namespace mkpack {

namespace {

// Draws one rectangle for the shape helpers and sheet painters below. They work out widths and
// heights as they go, so a size of zero or less is dropped here before it reaches fill. The
// colour's alpha is passed on too, which is what fading frames such as smoke and flashes rely on.
void boPaint(SDL_Surface* s, int x, int y, int w, int h, Rgb c) {
  if (w > 0 && h > 0) fill(s, x, y, w, h, c.r, c.g, c.b, c.a);
}

// A filled ellipse centred at (cx, cy).
void boEllipse(SDL_Surface* s, int cx, int cy, int rx, int ry, Rgb c) {
  // Built from one horizontal span per row, so no pixel is painted twice and a translucent colour
  // stays even. With rx 3 and ry 2 the five rows are 1, 5, 7, 5 and 1 pixels wide. The lower limit
  // of 1 on the divisor keeps ry 0 from dividing by zero; it then gives a single row.
  for (int dy = -ry; dy <= ry; ++dy) {
    const double k = 1.0 - double(dy * dy) / double(std::max(ry * ry, 1));
    const int half = static_cast<int>(rx * std::sqrt(std::max(k, 0.0)));
    boPaint(s, cx - half, cy + dy, 2 * half + 1, 1, c);
  }
}

// A rounded box with a rim.
void boBox(SDL_Surface* s, int x0, int y0, int w, int h, int r, Rgb rim, Rgb body) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // cx and cy count how far a pixel reaches into the corner zone, from 1 at its inner side to
      // r at the box's edge, and are 0 between the corners. Only where both are above 0 can d
      // exceed r, so only the corners are cut away.
      const int cx = x < r ? r - x : x >= w - r ? x - (w - r - 1) : 0;
      const int cy = y < r ? r - y : y >= h - r ? y - (h - r - 1) : 0;
      const double d = std::sqrt(double(cx * cx + cy * cy));
      if (d > r) continue;
      // The distance test also holds along the straight sides, which makes the rim two pixels
      // thick all round. With r 10, the rows from the top have d 10, 9 and 8 there, and only the
      // first two are above 8.5.
      const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1 || d > r - 1.5;
      boPaint(s, x0 + x, y0 + y, 1, 1, edge ? rim : body);
    }
}

// Size of one frame and its anchor. The anchor has no effect on painting; it goes into the
// manifest as ax and ay, and stays at 0, 0 unless given.
struct BossFrame {
  int w, h, ax = 0, ay = 0;
};

// Collects the sprites of this overlay: a painter names a sheet, lists its frames and draws them,
// and the sheet ends up as one PNG entry plus its frame rectangles in the manifest. It holds
// references to the caller's list and manifest, so it must not outlive them.
struct BossArt {
  std::vector<Entry>& out;
  json& manifest;
  LabelFont font;

  // Frames of their own sizes side by side, painted by draw(s, i, x0).
  void sheet(const std::string& name, const std::vector<BossFrame>& frames,
             const std::function<void(SDL_Surface*, int, int)>& draw) {
    // The first sheet written under a name wins. A later one returns before anything is painted,
    // so there is neither a second PNG of that name nor a replaced frame list.
    if (manifest.contains(name)) return;
    int total = 0, h = 1;
    // Frames stand in one row, so the sheet is as wide as all of them together and as high as the
    // tallest.
    for (const BossFrame& f : frames) total += f.w, h = std::max(h, f.h);
    SDL_Surface* s = newSurface(std::max(total, 1), h);
    json list = json::array();
    int x = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
      // The painter gets the whole sheet and the frame's left edge, not a surface of its own.
      // Nothing here clips it to the frame, so it must add x to each position and keep to the
      // width it declared, or it paints into the neighbour.
      draw(s, static_cast<int>(i), x);
      const BossFrame& f = frames[i];
      // Right and bottom are exclusive: a frame 38 wide at x 42 gets l 42 and r 80, and the next
      // one starts at 80. Shorter frames sit at the top of the sheet.
      list.push_back({{"l", x}, {"t", 0}, {"r", x + f.w}, {"b", f.h}, {"ax", f.ax}, {"ay", f.ay}});
      x += f.w;
    }
    out.push_back({"sprites/" + name + ".png", png(s)});
    // The surface belongs to this method and can go only now, after png has read its pixels.
    SDL_FreeSurface(s);
    manifest[name] = {{"frames", list}};
  }
  // For n frames of one size. The painter still gets the frame number, so the pictures can differ.
  void same(const std::string& name, int n, BossFrame f, const std::function<void(SDL_Surface*, int, int)>& draw) {
    sheet(name, std::vector<BossFrame>(static_cast<size_t>(n), f), draw);
  }
  void label(SDL_Surface* s, const std::string& text, int size, SDL_Rect box, Rgb c) { font.write(s, text, size, box, c); }
};

void gauges(BossArt& a) {
  // Frame 0 is the backing, four pixels larger each way than the bar; frames 1 and 2 are the
  // full-length bar in red and green. For 38 x 4 the backing is 42 x 8 with its trough at (2, 2),
  // exactly the bar's size. The init captures copy the structured bindings into the painter.
  for (const auto& [name, w, h] : {std::tuple<const char*, int, int>{"V/Monster/mon_gagebar", 38, 4},
                                   {"V/Monster/BM00_gagebar", 82, 6}})
    a.sheet(name, {{w + 4, h + 4}, {w, h}, {w, h}}, [w = w, h = h](SDL_Surface* s, int i, int x) {
      if (i == 0) {
        boPaint(s, x, 0, w + 4, h + 4, {20, 20, 30});
        boPaint(s, x + 1, 1, w + 2, h + 2, {70, 70, 90});
        boPaint(s, x + 2, 2, w, h, {30, 30, 40});
      } else {
        const Rgb c = i == 1 ? Rgb{235, 60, 60} : Rgb{80, 220, 90};
        boPaint(s, x, 0, w, h, c);
        boPaint(s, x, 0, w, 1, {255, 255, 255, 160});
      }
    });
  // The balloon's nine pieces: four rounded corners, four edges, the middle.
  const Rgb rim{250, 250, 255}, body{30, 40, 80};
  a.same("V/Game/ChatBalloon", 9, {10, 10}, [rim, body](SDL_Surface* s, int i, int x) {
    if (i < 4) {
      // Corners run top left, top right, bottom left, bottom right. Each is a quarter disc whose
      // centre lies in the tile's inner corner: piece 0 is centred at (9, 9), so its round side
      // faces up and left.
      const int cx = i % 2 ? x : x + 9, cy = i < 2 ? 9 : 0;
      for (int y = 0; y < 10; ++y)
        for (int xx = 0; xx < 10; ++xx) {
          const double d = std::hypot(double(x + xx - cx), double(y - cy));
          if (d <= 9.5) boPaint(s, x + xx, y, 1, 1, d > 8 ? rim : body);
        }
    } else if (i == 4 || i == 5) {
      // Edges follow in the order top, bottom, left, right, with the rim on the outer two pixels:
      // rows 0-1 for piece 4, rows 8-9 for piece 5.
      boPaint(s, x, 0, 10, 10, body);
      boPaint(s, x, i == 4 ? 0 : 8, 10, 2, rim);
    } else if (i == 6 || i == 7) {
      boPaint(s, x, 0, 10, 10, body);
      boPaint(s, x + (i == 6 ? 0 : 8), 0, 2, 10, rim);
    } else {
      boPaint(s, x, 0, 10, 10, body);
    }
  });
}

// The adventure stage picture: the panel, level digits, slot rings, bars,
// gauges and the host crown.
void stagePicture(BossArt& a) {
  // A frame's place in this list is its number, so unused numbers must keep an entry. Frames 26
  // and 29 stay as blank 2 x 2 fillers; removing them would shift those after them.
  std::vector<BossFrame> f(32, BossFrame{2, 2});
  f[0] = {330, 72, 33, 28};
  for (int d = 1; d <= 10; ++d) f[static_cast<size_t>(d)] = {14, 18};
  for (int s = 11; s <= 18; ++s) f[static_cast<size_t>(s)] = {37, 37};
  // These sizes are repeated in the painter below, so change both together. Bars and their frames
  // are paired: 20 is one pixel smaller than 19 on every side, while 27 in 25 and 30 in 28 leave
  // four pixels at the sides and two above and below.
  f[21] = {131, 26}, f[22] = {137, 14}, f[23] = {37, 9}, f[24] = {37, 9};
  f[19] = {71, 9}, f[20] = {69, 7};
  f[25] = {84, 15}, f[27] = {76, 11}, f[28] = {54, 15}, f[30] = {46, 11}, f[31] = {22, 16, 0, 16};
  a.sheet("V/RPG/RPG_GameStage_Img", f, [&a](SDL_Surface* s, int i, int x) {
    if (i == 0) {
      boBox(s, x, 0, 330, 72, 10, {255, 210, 110}, {25, 35, 70, 235});
      boEllipse(s, x + 35, 44, 20, 20, {255, 210, 110});
      boEllipse(s, x + 35, 44, 17, 17, {60, 40, 20});
      boBox(s, x + 70, 5, 84, 36, 5, {140, 170, 230}, {10, 20, 40});
      boPaint(s, x + 186, 9, 135, 30, {120, 140, 190});
      // This trough and the one at (185, 46) have exactly the sizes of frames 21 and 22, 131 x 26
      // and 137 x 14.
      boPaint(s, x + 188, 11, 131, 26, {15, 20, 35});
      boPaint(s, x + 183, 44, 141, 18, {120, 140, 190});
      boPaint(s, x + 185, 46, 137, 14, {15, 20, 35});
      a.label(s, "HP", 10, {x + 160, 14, 24, 20}, {255, 220, 220});
      a.label(s, "EXP", 9, {x + 158, 44, 26, 18}, {255, 240, 160});
    } else if (i >= 1 && i <= 10) {
      // Digits start at frame 1, so a digit d is frame d + 1: frame 1 shows 0 and frame 10 shows
      // 9.
      a.label(s, std::to_string(i - 1), 15, {x, 0, 14, 18}, {255, 235, 150});
    } else if (i >= 11 && i <= 18) {
      boBox(s, x, 0, 37, 37, 5, {255, 210, 110}, {0, 0, 0, 0});
      boBox(s, x + 1, 1, 35, 35, 4, {150, 110, 50}, {0, 0, 0, 0});
      // Slot frames 11 to 18 carry the numbers 1 to 8 in their top left corner.
      a.label(s, std::to_string(i - 10), 8, {x + 1, 1, 10, 10}, {255, 255, 255});
    } else if (i == 19) {
      boBox(s, x, 0, 71, 9, 2, {255, 210, 110}, {20, 15, 25});
    } else if (i == 20) {
      boPaint(s, x, 0, 69, 7, {220, 60, 60});
      boPaint(s, x, 0, 69, 2, {255, 160, 160});
    } else if (i == 21) {
      // The red falls from 240 to 165 and the green rises from 70 to 95 over the 26 rows, so both
      // stay within a byte. A much taller bar would make the red wrap round.
      for (int y = 0; y < 26; ++y) boPaint(s, x, y, 131, 1, {Uint8(240 - y * 3), Uint8(70 + y), 80});
    } else if (i == 22) {
      for (int y = 0; y < 14; ++y) boPaint(s, x, y, 137, 1, {255, Uint8(220 - y * 4), 60});
    } else if (i == 23) {
      boPaint(s, x, 0, 37, 9, {20, 20, 30});
    } else if (i == 24) {
      boPaint(s, x + 1, 2, 35, 5, {90, 210, 255});
    } else if (i == 25 || i == 28) {
      const int w = i == 25 ? 84 : 54;
      boBox(s, x, 0, w, 15, 4, {255, 210, 110}, {30, 20, 20});
    } else if (i == 27 || i == 30) {
      boPaint(s, x, 0, i == 27 ? 76 : 46, 11, {235, 60, 60});
      boPaint(s, x, 0, i == 27 ? 76 : 46, 2, {255, 170, 170});
    } else if (i == 31) {
      const Rgb gold{255, 205, 50};
      boPaint(s, x + 2, 8, 18, 7, gold);
      // Three prongs, at 3, 10 and 17, standing on the band; the last ends at 20, level with the
      // band's right end.
      for (int k = 0; k < 3; ++k) boPaint(s, x + 3 + 7 * k, 1, 3, 8, gold);
    }
  });
}

// The adventure party panel's backdrop of one member and of his portrait.
void partyBackdrops(BossArt& a) {
  // A single frame, so the painter ignores the index, and x is 0.
  a.sheet("V/RPG/RPG_PartyInfoBg", std::vector<BossFrame>{{150, 42}}, [](SDL_Surface* s, int, int x) {
    boBox(s, x, 0, 150, 42, 6, {140, 170, 230}, {10, 20, 50});
  });
  a.sheet("V/RPG/RPG_PartyPortraitBg", std::vector<BossFrame>{{42, 31}}, [](SDL_Surface* s, int, int x) {
    boBox(s, x, 0, 42, 31, 4, {255, 210, 110}, {40, 60, 110});
  });
}

void bigGauge(BossArt& a) {
  for (const char* name : {"V/MonsterSeason2/UI_BossHP_Back", "V/MonsterSeason2/UI_BossHP_Back_SandKing"}) {
    // Both backs share one layout and differ only in body colour, which is chosen by the end of
    // the name.
    const bool sand = std::string(name).ends_with("SandKing");
    a.same(name, 1, {384, 48}, [&a, sand](SDL_Surface* s, int, int x) {
      boBox(s, x, 0, 384, 48, 10, {255, 200, 80}, sand ? Rgb{90, 60, 20, 235} : Rgb{40, 10, 30, 235});
      boPaint(s, x + 80, 29, 294, 16, {10, 5, 10});
      a.label(s, "BOSS", 14, {x + 8, 22, 70, 24}, {255, 210, 90});
    });
  }
  // The word completes the sprite's name, so changing it renames the sheet.
  const std::pair<const char*, Rgb> colours[4] = {{"Green", {80, 220, 90}}, {"Yellow", {240, 220, 60}},
                                                 {"Orange", {255, 150, 40}}, {"Red", {235, 50, 50}}};
  for (const auto& [word, c] : colours)
    a.sheet(std::string("V/MonsterSeason2/UI_BossHP_Gage_") + word, {{6, 12}, {8, 12}, {6, 12}},
            [c = c](SDL_Surface* s, int, int x) {
              // All three pieces paint the middle one's width of 8, though the end pieces are 6
              // wide. The first runs two pixels into the second, which then paints the same
              // colours over them. This works only while the pieces look alike.
              boPaint(s, x, 0, 8, 12, c);
              boPaint(s, x, 0, 8, 3, {255, 255, 255, 150});
            });
}

void hazards(BossArt& a) {
  // The shadows are the world's art.
  auto rock = [](SDL_Surface* s, int x, int cx, int cy, int r, int turn) {
    boEllipse(s, x + cx, cy, r, r * 4 / 5, {110, 100, 90});
    boEllipse(s, x + cx - 3, cy - 3, r * 2 / 3, r / 2, {150, 140, 125});
    boPaint(s, x + cx + (turn % 2 ? -6 : 4), cy + (turn / 2 ? 3 : -5), 4, 3, {70, 60, 55});
  };
  a.same("V/Monster/RPG_Stone_Spin", 4, {40, 40, 0, 40},
         [rock](SDL_Surface* s, int i, int x) { rock(s, x, 20, 20, 15, i); });
  a.same("V/Monster/RPG_Stone", 6, {40, 40, 0, 79}, [rock](SDL_Surface* s, int i, int x) {
    // The stone is seen only in the first two frames, with radius 14 and then 12; after that just
    // the rubble is left, one piece more in each frame.
    if (i < 2) rock(s, x, 20, 26, 14 - 2 * i, 0);
    // The remainders scatter the pieces the same way on every run and keep them inside the frame:
    // x offsets reach 35 at most, and a piece is 5 wide. Frame 2, piece 3 lands at x 4 + 33 % 32 =
    // 5 and y 30 - 21 % 20 = 29.
    for (int k = 0; k < 4 + i; ++k) boPaint(s, x + 4 + (k * 9 + i * 3) % 32, 30 - (k * 5 + i * 3) % 20, 5, 4, {120, 110, 95});
  });
  a.same("V/Monster/Stone_Effect", 6, {40, 40, 0, 39}, [](SDL_Surface* s, int i, int x) {
    // Twelve puffs, 30 degrees apart, on a flattened ring that widens from 8 to 18 while the alpha
    // drops from 230 to 80.
    const int r = 8 + 2 * i;
    for (int k = 0; k < 12; ++k) {
      const double ang = k * 3.14159 / 6;
      boEllipse(s, x + 20 + int(r * std::cos(ang)), 24 + int(r * 0.6 * std::sin(ang)), 3, 2,
                {200, 190, 170, Uint8(230 - 30 * i)});
    }
  });
  // Fire: flames growing (appearing), flickering (burning), sinking (dying).
  auto flame = [](SDL_Surface* s, int x, int h, int lean) {
    // Rows are painted from the base at 32 upwards. The half width shrinks from 7 to no less than
    // 1: with h 28 it is 7 at the base, 3 halfway and 1 at the tip. The colour changes at each
    // third of the height.
    for (int y = 0; y < h; ++y) {
      const int half = std::max(1, (h - y) * 7 / h);
      const int cx = x + 8 + lean * y / std::max(h, 1);
      boPaint(s, cx - half, 32 - y, 2 * half, 1, y < h / 3 ? Rgb{255, 90, 30} : y < 2 * h / 3 ? Rgb{255, 160, 40} : Rgb{255, 230, 120});
    }
  };
  // Heights grow from 6 to 30 here, alternate between 28 and 31 while burning, and sink from 30 to
  // 9 in the last sheet, so the three join without a visible jump.
  a.same("V/MonsterSeason2/Obj_Fire01_1", 7, {16, 34, 0, 34}, [flame](SDL_Surface* s, int i, int x) { flame(s, x, 6 + 4 * i, 0); });
  a.same("V/MonsterSeason2/Obj_Fire01_2", 4, {16, 34, 0, 34},
         [flame](SDL_Surface* s, int i, int x) { flame(s, x, 28 + (i % 2) * 3, i - 1); });
  a.same("V/MonsterSeason2/Obj_Fire01_3", 4, {16, 34, 0, 34}, [flame](SDL_Surface* s, int i, int x) { flame(s, x, 30 - 7 * i, 0); });
  a.same("V/Monster/RPG_SM_SkillStun04", 4, {40, 16, 0, 76}, [](SDL_Surface* s, int i, int x) {
    for (int k = 0; k < 3; ++k) {
      // The three stars are 120 degrees apart and move 30 degrees per frame. After four frames
      // each has reached the place of the next, so the loop closes smoothly; another frame count
      // needs another step.
      const double ang = (k * 120 + i * 30) * 3.14159 / 180;
      const int cx = x + 20 + int(14 * std::cos(ang)), cy = 8 + int(5 * std::sin(ang));
      boPaint(s, cx - 3, cy, 7, 1, {255, 240, 80});
      boPaint(s, cx, cy - 3, 1, 7, {255, 240, 80});
      boPaint(s, cx - 1, cy - 1, 3, 3, {255, 255, 200});
    }
  });
  a.same("V/Game/Kill_RevivePoint", 8, {68, 80}, [](SDL_Surface* s, int i, int x) {
    // The beam fades in downwards: its alpha is 0 at the top and is held at 200 from row 67 on.
    for (int y = 0; y < 70; ++y) boPaint(s, x + 24, y, 20, 1, {150, 230, 255, Uint8(std::min(200, y * 3))});
    boEllipse(s, x + 34, 72, 26 - i, 7, {120, 220, 255, 200});
    boEllipse(s, x + 34, 72, 18 - i, 4, {230, 250, 255, 220});
  });
}

// Damage digits: five styles in three fading strengths (frame k + 3g).
void damageDigits(BossArt& a) {
  struct Style {
    int first, label, w, h, size;
    Rgb c;
    const char* mark;
  };
  // Each style owns 33 frames, ten digits and one mark in three strengths, so the first numbers
  // must stay 33 apart and the sheet needs 5 x 33 = 165 frames.
  const Style styles[5] = {{0, 30, 21, 26, 22, {255, 150, 30}, "★"},
                           {33, 63, 16, 20, 16, {255, 255, 255}, "✦"},
                           {66, 96, 16, 20, 17, {255, 230, 60}, "★"},
                           {99, 129, 14, 18, 14, {220, 220, 230}, "✦"},
                           {132, 162, 15, 20, 16, {255, 70, 70}, "-"}};
  std::vector<BossFrame> frames(165, BossFrame{14, 18});
  for (const Style& st : styles)
    for (int g = 0; g < 11; ++g)
      for (int k = 0; k < 3; ++k) frames[static_cast<size_t>(st.first + 3 * g + k)] = {st.w, st.h};
  a.sheet("V/RPG/RPG_Damage_Img", frames, [&a, styles](SDL_Surface* s, int i, int x) {
    for (const Style& st : styles) {
      // The ranges do not overlap, so exactly one style paints a given frame.
      if (i < st.first || i >= st.first + 33) continue;
      // Undoes the k + 3g numbering. Frame 75 belongs to the style starting at 66: offset 9 gives
      // g 3 and k 0, a full-strength 3. Frame 32 gives g 10 and k 2, the first style's mark at its
      // faintest.
      const int g = (i - st.first) / 3, k = (i - st.first) % 3;
      const Uint8 alpha = k == 0 ? 255 : k == 1 ? 170 : 90;
      const Rgb c{st.c.r, st.c.g, st.c.b, alpha};
      const std::string text = g < 10 ? std::to_string(g) : st.mark;
      // A dark outline under the glyph.
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          if (dx || dy) a.label(s, text, st.size, {x + dx, dy, st.w, st.h}, {40, 10, 10, alpha});
      // The coloured glyph comes last, so that the eight shifted outline copies do not cover it.
      a.label(s, text, st.size, {x, 0, st.w, st.h}, c);
    }
  });
}

void missilesAndIcons(BossArt& a) {
  const char* dirs[4] = {"Left", "Up", "Right", "Down"};
  // Steps in the same order as the names above: left, up, right, down, with y growing downwards.
  // Reordering one list means reordering the other.
  const int vx[4] = {-1, 0, 1, 0}, vy[4] = {0, -1, 0, 1};
  for (int d = 0; d < 4; ++d)
    a.same(std::string("V/RPG/RPG_Missile_Walking_") + dirs[d], 2, {40, 40, 0, 40}, [&, d](SDL_Surface* s, int i, int x) {
      boEllipse(s, x + 20, 22, 12, 12, {40, 40, 60});
      boEllipse(s, x + 17, 19, 4, 4, {120, 120, 160});
      // The orange square sits 14 pixels ahead of the centre and the yellow one 12 behind it.
      // Facing right they start at x 32 and x 7. The yellow one moves up and down between the two
      // frames.
      boPaint(s, x + 20 + vx[d] * 14 - 2, 22 + vy[d] * 14 - 2, 5, 5, {255, 120, 40});
      boPaint(s, x + 20 - vx[d] * 12 - 1, 22 - vy[d] * 12 - 1 + (i ? 1 : -1), 3, 3, {255, 230, 80});
    });
  struct Icon {
    const char* name;
    const char* text;
    Rgb c;
  };
  const Icon icons[] = {{"V/Item/SkillDirBomb", "→", {70, 130, 230}},      {"V/Item/SkillCrossBomb", "+", {90, 90, 220}},
                        {"V/Item/SkillNuclear", "☢", {230, 180, 40}},      {"V/Item/SkillFallingNuclear", "↓", {220, 120, 40}},
                        {"V/Item/SkillChargeDash", "»", {60, 190, 160}},   {"V/Item/SkillBombMissile", "✈", {200, 80, 80}},
                        {"V/Item/SkillDodge", "≈", {90, 200, 240}},        {"V/Item/SkillDefenseUp", "◆", {120, 160, 200}},
                        {"V/Item/SkillPowerUp", "▲", {240, 80, 60}},       {"V/Item/SkillConfuse", "?", {170, 90, 210}},
                        {"V/Item/NeedleRPG", "/", {160, 160, 170}},        {"V/Item/ResurrectionItemRPG", "♥", {240, 120, 160}},
                        {"V/Item/ItemWildGinsengRPG", "✿", {120, 190, 80}}, {"V/Item/ItemStrengthPotionRPGType1Lv1", "P", {220, 60, 90}},
                        {"V/Item/ItemStrengthPotionRPGType2Lv1", "P", {70, 110, 230}}, {"V/Item/ItemRescueCoinRPG", "$", {240, 200, 60}},
                        {"V/Item/DrillRPG", "D", {150, 120, 90}},          {"V/Item/MonS2Bomb", "●", {50, 60, 90}},
                        {"V/Item/MonS2Fire", "▲", {255, 110, 40}}};
  for (const Icon& ic : icons) {
    // rfind from position 0 tests for a prefix. Names that match get a 20 pixel icon with its
    // anchor at the bottom, the others 31 pixels with the anchor at the top. The glyph scales
    // along, to 12 or 18.
    const bool small = std::string(ic.name).rfind("V/Item/MonS2", 0) == 0;
    const int size = small ? 20 : 31;
    a.same(ic.name, 1, {size, size, 0, small ? size : 0}, [&a, ic, size](SDL_Surface* s, int, int x) {
      boBox(s, x, 0, size, size, 5, {255, 255, 255}, ic.c);
      a.label(s, ic.text, size * 3 / 5, {x, 0, size, size}, {255, 255, 255});
    });
  }
  // Kept out of the table because its size is 36; by its prefix the loop would make it 20.
  a.same("V/Item/MonS2SkillNuclear", 1, {36, 36, 0, 36}, [&a](SDL_Surface* s, int, int x) {
    boBox(s, x, 0, 36, 36, 6, {255, 230, 120}, {200, 60, 30});
    a.label(s, "☢", 22, {x, 0, 36, 36}, {255, 240, 80});
  });
}

void exitsAndArrows(BossArt& a) {
  a.same("V/TileRPG/Entrance01", 1, {40, 40, 0, 39}, [](SDL_Surface* s, int, int x) {
    boPaint(s, x, 0, 40, 40, {40, 140, 90, 200});
    boPaint(s, x + 3, 3, 34, 34, {80, 200, 130, 200});
    for (int k = 0; k < 4; ++k) boPaint(s, x + 6 + 8 * k, 18, 4, 4, {200, 255, 220});
  });
  // Arrows by frame: left, up, right, down.
  auto arrow = [](SDL_Surface* s, int x, int size, int dir, Rgb c, Rgb rim) {
    const int m = size / 2;
    for (int t = 0; t < m; ++t) {
      const int half = t * 2 / 3;
      for (int k = -half; k <= half; ++k) {
        int px = 0, py = 0;
        if (dir == 0) px = t + 4, py = m + k;
        if (dir == 2) px = size - 5 - t, py = m + k;
        if (dir == 1) px = m + k, py = t + 4;
        if (dir == 3) px = m + k, py = size - 5 - t;
        // The two outermost pixels on either side of a slice take the rim colour, so the first few
        // slices at the tip are all rim.
        boPaint(s, x + px, py, 1, 1, std::abs(k) >= half - 1 ? rim : c);
      }
    }
  };
  a.same("V/RPG/RPG_ArrowEntrance01", 4, {54, 54, 0, 54},
         [arrow](SDL_Surface* s, int i, int x) { arrow(s, x, 54, i, {120, 255, 160}, {20, 90, 40}); });
  // The small and big monsters' arrows are the world's art.
  a.same("V/Game/WriggleResultScoreGreen", 10, {40, 52}, [&a](SDL_Surface* s, int i, int x) {
    // Stamps the digit at 25 offsets for an outline two pixels thick; the bright digit must follow
    // on top.
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy) a.label(s, std::to_string(i), 40, {x + dx, dy, 40, 52}, {10, 60, 20});
    a.label(s, std::to_string(i), 40, {x, 0, 40, 52}, {120, 255, 140});
  });
}

void season2(BossArt& a) {
  a.same("V/Game/Sensor", 2, {40, 40}, [](SDL_Surface* s, int i, int x) {
    boPaint(s, x, 0, 40, 1, {255, 60, 60, 120});
    boPaint(s, x, 0, 1, 40, {255, 60, 60, 120});
    boEllipse(s, x + 20, 20, 2 + i, 2 + i, {255, 80, 80, 160});
  });
  for (const char* side : {"_R", "_L"}) {
    // The same text is the sprite name's suffix and the choice of direction.
    const bool right = side[1] == 'R';
    // The three cannons, whole and wrecked, told apart by their lamp.
    const Rgb lamps[3] = {{200, 60, 60}, {60, 160, 220}, {230, 190, 40}};
    // These names, the wrecked ones and the lamp colours are matched by index, so a further cannon
    // needs an entry in all three and a higher loop limit.
    const char* const whole[3] = {"Bomb_P_M00", "Bomb_P_M01", "Bomb_P_M02"};
    const char* const wrecked[3] = {"Bomb_P_D0", "Bomb_P_M01D0", "Bomb_P_M02D0"};
    for (int k = 0; k < 3; ++k) {
      const Rgb lamp = lamps[k];
      const std::string dir = "V/MonsterSeason2/";
      a.same(dir + whole[k] + side, 5, {60, 50}, [right, lamp](SDL_Surface* s, int i, int x) {
        boBox(s, x + 10, 20, 40, 28, 6, {30, 30, 40}, {90, 100, 120});
        // The barrel is 20 wide and starts 10 pixels inside the frame's body box on the right, or
        // ends 10 inside it on the left. The dark muzzle band lies at its outer end, and both rise
        // by one pixel in odd frames.
        const int bx = right ? x + 40 : x;
        boPaint(s, bx, 26 - (i % 2), 20, 12, {50, 55, 70});
        boPaint(s, bx + (right ? 16 : 0), 24 - (i % 2), 4, 16, {30, 30, 40});
        boEllipse(s, x + 30, 18, 8, 6, lamp);
      });
      // Wrecks show no lamp, so the three look the same on each side; only the smoke changes,
      // climbing one pixel per frame.
      a.same(dir + wrecked[k] + side, 5, {60, 50}, [right](SDL_Surface* s, int i, int x) {
        boBox(s, x + 10, 28, 40, 20, 6, {30, 30, 40}, {70, 70, 80});
        boPaint(s, right ? x + 40 : x + 4, 40, 16, 8, {50, 55, 70});
        boEllipse(s, x + 26 + 2 * (i % 3), 22 - i, 5, 4, {120, 120, 120, 160});  // smoke
      });
    }
    a.same(std::string("V/MonsterSeason2/Effect_Shooting") + side, 5, {40, 30}, [right](SDL_Surface* s, int i, int x) {
      const int r = 12 - 2 * i;
      // Centres 12 and 28 mirror each other in the 40 pixel frame. The flash shrinks from radius
      // 12 to 4 as its alpha drops from 230 to 70.
      boEllipse(s, x + (right ? 12 : 28), 15, r, r * 2 / 3, {255, 220, 90, Uint8(230 - 40 * i)});
    });
    a.same(std::string("V/MonsterSeason2/Effect_Explosion") + side, 4, {60, 60}, [](SDL_Surface* s, int i, int x) {
      // The blast has no direction, so both sides get the same picture. The outer radius ends at
      // 27, which still fits the 60 pixel frame.
      boEllipse(s, x + 30, 30, 12 + 5 * i, 12 + 5 * i, {255, 120, 40, Uint8(230 - 45 * i)});
      boEllipse(s, x + 30, 30, 6 + 4 * i, 6 + 4 * i, {255, 230, 120, Uint8(230 - 50 * i)});
    });
  }
  // The bonus life is the match HUD's art.
  a.same("V/MonsterSeason2/MessageBox_Tutorial", 1, {322, 112}, [](SDL_Surface* s, int, int x) {
    boBox(s, x, 0, 322, 112, 14, {255, 200, 0}, {38, 0, 53, 225});
    boBox(s, x + 6, 6, 310, 100, 10, {120, 60, 150}, {38, 0, 53, 0});
  });
  for (const char* name : {"V/Dialog/DlgMonS2Start", "V/MonsterSeason2/UI_StartNormal_Sand", "V/Dialog/DlgMonS2FinalStart",
                           "V/MonsterSeason2/UI_StartBoss_Sand"}) {
    // Names with Final or Boss in them get the boss text, in a smaller size because it is longer.
    const bool boss = std::string(name).find("Final") != std::string::npos || std::string(name).find("Boss") != std::string::npos;
    a.same(name, 1, {360, 90}, [&a, boss](SDL_Surface* s, int, int x) {
      boBox(s, x, 0, 360, 90, 18, {255, 210, 90}, {150, 30, 40, 230});
      a.label(s, boss ? "TRÙM XUẤT HIỆN!" : "BẮT ĐẦU!", boss ? 30 : 40, {x, 0, 360, 90}, {255, 240, 170});
    });
  }
  a.same("V/MonsterSeason2/Effect_Arrow", 8, {44, 60, 0, 30}, [](SDL_Surface* s, int i, int x) {
    // Columns shrink from 44 pixels to 2, giving a solid arrowhead that points right. It slides 0,
    // 2, 4 and 6 pixels, and the eight frames run through that twice.
    for (int t = 0; t < 22; ++t) boPaint(s, x + t + (i % 4) * 2, 30 - (22 - t), 1, 2 * (22 - t), {255, 230, 80});
  });
}

}  // namespace

// Makes one BossArt, and so one font, for all the groups. Their order matters only if a name
// occurs twice, as sheets already in the manifest, including those added before this call, are
// kept.
void addBossOverlayDemo(std::vector<Entry>& out, json& manifest) {
  BossArt a{out, manifest, {}};
  gauges(a);
  stagePicture(a);
  partyBackdrops(a);
  bigGauge(a);
  hazards(a);
  damageDigits(a);
  missilesAndIcons(a);
  exitsAndArrows(a);
  season2(a);
}

}  // namespace mkpack

// The demo pack's art for the match map and the player cards: item sheets
// (plain and animated), the item shadow, the full fire sheet of bubbling
// water with its arms, ends and fade, and the portraits, couple rings and
// couple match icon of the card column. Generated shapes only.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/match/match.h"

namespace mkpack {

namespace {

using Paint = std::function<void(SDL_Surface*, int frame, int x, int y)>;

void ring(SDL_Surface* s, int cx, int cy, int r, int width, Rgb c) {
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x) {
      const double d = std::sqrt(double(x * x + y * y));
      if (d <= r && d >= r - width) fill(s, cx + x, cy + y, 1, 1, c.r, c.g, c.b, c.a);
    }
}

// n frames of w x h in rows of `perRow`, all with pivot (ax, ay).
void grid(std::vector<Entry>& out, json& manifest, const std::string& name, int n, int w, int h, int perRow,
          const Paint& paint, int ax = 0, int ay = 0) {
  const int rows = (n + perRow - 1) / perRow;
  SDL_Surface* s = newSurface(std::min(n, perRow) * w, rows * h);
  json frames = json::array();
  for (int i = 0; i < n; ++i) {
    const int x = i % perRow * w, y = i / perRow * h;
    paint(s, i, x, y);
    frames.push_back({{"l", x}, {"t", y}, {"r", x + w}, {"b", y + h}, {"ax", ax}, {"ay", ay}});
  }
  out.push_back({"sprites/" + name + ".png", png(s)});
  SDL_FreeSurface(s);
  manifest[name] = {{"frames", frames}};
}

Rgb shade(Rgb c, int pct) {
  return {Uint8(std::min(255, c.r * pct / 100)), Uint8(std::min(255, c.g * pct / 100)), Uint8(std::min(255, c.b * pct / 100)),
          c.a};
}

// A round item badge with a mark in the middle; frames bob their shine.
void itemBadge(SDL_Surface* s, int frame, int x, int y, Rgb body, const std::string& mark, LabelFont& font) {
  disc(s, x + 18, y + 18, 16, {255, 255, 255, 230});
  disc(s, x + 18, y + 18, 14, body);
  disc(s, x + 12 + frame, y + 11, 4, {255, 255, 255, 170});
  font.write(s, mark, 14, {x, y + 1, 36, 36}, {255, 255, 255});
}

void items(std::vector<Entry>& out, json& manifest) {
  LabelFont font;
  struct Item {
    const char* name;
    Rgb body;
    const char* mark;
  };
  const Item plain[] = {{"Item/ItemBomb", {40, 90, 220}, "B"},    {"Item/ItemFire", {230, 70, 40}, "F"},
                        {"Item/ItemRoller", {60, 170, 80}, "R"},  {"Item/ItemMaxPower", {200, 40, 160}, "M"},
                        {"Item/ItemShoe", {150, 90, 40}, "S"},    {"Item/ItemPunch", {220, 150, 30}, "P"},
                        {"Item/ItemOwl", {120, 100, 70}, "O"},    {"Item/ItemTurtle", {40, 150, 120}, "T"},
                        {"Item/ItemAirship", {110, 110, 200}, "A"}};
  for (const Item& it : plain)
    grid(out, manifest, it.name, 1, 36, 36, 1, [&](SDL_Surface* s, int f, int x, int y) {
      itemBadge(s, f, x, y, it.body, it.mark, font);
    });
  // Animated items stand on their tile's bottom edge (pivot below the art).
  const Item animated[] = {{"V/Item/Shield", {60, 200, 220}, "K"}, {"V/Item/Niddle", {200, 200, 200}, "N"},
                           {"V/Item/Dart", {230, 120, 60}, "D"},   {"V/Item/Banana00", {240, 220, 40}, "C"},
                           {"V/Item/Kart", {220, 40, 40}, "X"},    {"V/Item/RedDevil", {180, 20, 20}, "Q"},
                           {"V/Item/SuperMan", {40, 60, 200}, "U"}};
  for (const Item& it : animated)
    grid(out, manifest, it.name, 3, 36, 36, 3,
         [&](SDL_Surface* s, int f, int x, int y) { itemBadge(s, f, x, y, it.body, it.mark, font); }, -2, 37);
  // The ground shadow: frames 7 and 8 are the ellipses items use.
  grid(out, manifest, "Shadow/Shadow", 9, 36, 14, 9, [](SDL_Surface* s, int f, int x, int y) {
    const int rx = f == 8 ? 13 : 16, ry = f == 8 ? 5 : 6;
    for (int dy = -ry; dy <= ry; ++dy) {
      const int half = static_cast<int>(rx * std::sqrt(1 - double(dy * dy) / (ry * ry)));
      fill(s, x + 18 - half, y + 7 + dy, 2 * half + 1, 1, 0, 0, 0, 160);
    }
  });
}

// One piece of water: a bar from the centre towards direction d (0 left,
// 1 up, 2 right, 3 down); end pieces are rounded.
void waterArm(SDL_Surface* s, int x, int y, int d, bool end, int wobble, Rgb c) {
  const int w = 26 - wobble, r = w / 2;
  const Rgb shine{170, 220, 255, c.a};
  // An end piece stops short of the cell's far edge with a rounded tip that
  // stays inside its own 40 x 40 cell.
  const int tip = end ? 14 : 0;
  if (d == 0 || d == 2) {
    const int from = d == 0 ? tip : 0, to = d == 0 ? 40 : 40 - tip;
    fill(s, x + from, y + 20 - r, to - from, w, c.r, c.g, c.b, c.a);
    fill(s, x + from, y + 20 - r / 2, to - from, r, shine.r, shine.g, shine.b, shine.a);
    if (end) disc(s, x + (d == 0 ? tip : 40 - tip), y + 20, std::min(r, 13), c);
  } else {
    const int from = d == 1 ? tip : 0, to = d == 1 ? 40 : 40 - tip;
    fill(s, x + 20 - r, y + from, w, to - from, c.r, c.g, c.b, c.a);
    fill(s, x + 20 - r / 2, y + from, r, to - from, shine.r, shine.g, shine.b, shine.a);
    if (end) disc(s, x + 20, y + (d == 1 ? tip : 40 - tip), std::min(r, 13), c);
  }
}

void fire(std::vector<Entry>& out, json& manifest) {
  const Rgb water{60, 150, 255, 235};
  grid(out, manifest, "Bomb/Fire00", 100, 40, 40, 10, [&](SDL_Surface* s, int f, int x, int y) {
    if (f < 4) {  // the centre, bubbling
      disc(s, x + 20, y + 20, 17 - f % 2, water);
      disc(s, x + 14 + f, y + 14, 5, {255, 255, 255, 150});
    } else if (f < 16) {  // arm ends
      waterArm(s, x, y, (f - 4) % 4, true, (f - 4) / 4 * 2, water);
    } else if (f < 60) {  // arm middles
      waterArm(s, x, y, (f - 16) % 4, false, (f - 16) / 4 % 3 * 2, water);
    } else if (f < 76) {  // ends fading
      waterArm(s, x, y, (f - 60) % 4, true, 6 + (f - 60) / 4 * 3, shade(water, 100));
    } else {  // the whole blast fading
      const int m = (f - 76) / 4;
      disc(s, x + 20, y + 20, 16 - 2 * m, {water.r, water.g, water.b, Uint8(220 - 30 * m)});
    }
  });
}

void cards(std::vector<Entry>& out, json& manifest) {
  // Portrait layers: the face (adjust, takes the team colour) and its
  // features (static); frame 1 blinks.
  auto face = [](SDL_Surface* s, int, int x, int y) {
    disc(s, x + 20, y + 18, 15, {250, 214, 170});
    fill(s, x + 6, y + 2, 28, 9, 90, 60, 30);
  };
  auto features = [](SDL_Surface* s, int f, int x, int y) {
    fill(s, x + 13, y + 16, 4, f == 1 ? 1 : 4, 30, 30, 30);
    fill(s, x + 23, y + 16, 4, f == 1 ? 1 : 4, 30, 30, 30);
    fill(s, x + 15, y + 26, 10, 2, 190, 70, 70);
  };
  grid(out, manifest, "Character/C00-PortraitLayerAdjust", 2, 40, 36, 2, face);
  grid(out, manifest, "Character/C00-PortraitLayerStatic", 2, 40, 36, 2, features);
  // Every other character of the demo has a portrait of its own: the same
  // face under a hair of its colour, as the rankings and the shop show them.
  struct Hair {
    const char* cid;
    Rgb hair;
  };
  const Hair others[] = {{"C01", {230, 110, 160}}, {"C02", {90, 160, 70}},  {"C03", {60, 120, 210}},
                         {"C04", {220, 170, 40}},  {"C05", {140, 90, 210}}, {"C06", {200, 80, 50}},
                         {"C07", {40, 170, 160}},  {"C08", {210, 60, 40}},  {"C09", {110, 120, 140}},
                         {"C10", {170, 170, 170}}, {"C11", {110, 170, 230}}, {"C12", {240, 200, 80}},
                         {"C13", {230, 150, 40}},  {"C14", {150, 60, 110}}, {"C15", {80, 80, 90}},
                         {"C16", {240, 240, 250}}, {"C17", {60, 60, 160}},  {"C18", {70, 170, 240}}};
  for (const Hair& h : others) {
    const std::string base = std::string("Character/") + h.cid + "-Portrait";
    grid(out, manifest, base + "LayerAdjust", 2, 40, 36, 2, [&](SDL_Surface* s, int, int x, int y) {
      disc(s, x + 20, y + 18, 15, {250, 214, 170});
      fill(s, x + 6, y + 2, 28, 9, h.hair.r, h.hair.g, h.hair.b);
    });
    grid(out, manifest, base + "LayerStatic", 2, 40, 36, 2, features);
  }
  grid(out, manifest, "Character/C00-PortraitDieLayerAdjust", 4, 40, 36, 4, face);
  grid(out, manifest, "Character/C00-PortraitDieLayerStatic", 4, 40, 36, 4, [](SDL_Surface* s, int f, int x, int y) {
    for (int e : {13, 23})
      for (int i = 0; i < 5; ++i) {
        fill(s, x + e + i, y + 14 + i, 1, 1, 30, 30, 30);
        fill(s, x + e + 4 - i, y + 14 + i, 1, 1, 30, 30, 30);
      }
    disc(s, x + 20, y + 27, 2 + f, {120, 60, 60});
    disc(s, x + 31, y + 6 + f * 2, 3, {120, 190, 255});  // a sweat drop running down
  });
  // Couple rings: 15 grades of 4 colours.
  const Rgb colours[4] = {{255, 110, 160}, {120, 190, 255}, {255, 210, 60}, {170, 120, 255}};
  grid(out, manifest, "V/Item/ItemCoupleRing_S", 60, 14, 14, 4, [&](SDL_Surface* s, int f, int x, int y) {
    ring(s, x + 7, y + 7, 6, 1 + f / 4 / 5, colours[f % 4]);
    disc(s, x + 7, y + 2, 2, {255, 255, 255});
  }, 0, 14);
  grid(out, manifest, "V/Game/IconCoupleMatch", 4, 12, 11, 4, [&](SDL_Surface* s, int f, int x, int y) {
    disc(s, x + 3, y + 3, 3, colours[f]);
    disc(s, x + 8, y + 3, 3, colours[f]);
    for (int i = 0; i < 5; ++i) fill(s, x + 1 + i, y + 5 + i, 10 - 2 * i, 1, colours[f].r, colours[f].g, colours[f].b);
  });
}

}  // namespace

void addMatchFiguresDemo(std::vector<Entry>& out, json& manifest) {
  items(out, manifest);
  fire(out, manifest);
  cards(out, manifest);
}

}  // namespace mkpack

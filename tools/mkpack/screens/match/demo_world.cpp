// The demo pack's art for the match map itself: the first theme's floor,
// pillar and box, the ground shadows, two monsters of the boss stages (a
// big golem and a small penguin, with their motion templates) and the
// arrows that point to monsters off screen. Generated shapes only.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/match/match.h"

namespace mkpack {

namespace {

void worldSheet(std::vector<Entry>& out, json& manifest, const std::string& name, int n, int w, int h, int ax, int ay,
                const std::function<void(SDL_Surface*, int, int)>& paint) {
  SDL_Surface* s = newSurface(n * w, h);
  json frames = json::array();
  for (int i = 0; i < n; ++i) {
    paint(s, i, i * w);
    frames.push_back({{"l", i * w}, {"t", 0}, {"r", (i + 1) * w}, {"b", h}, {"ax", ax}, {"ay", ay}});
  }
  out.push_back({"sprites/" + name + ".png", png(s)});
  SDL_FreeSurface(s);
  manifest[name] = {{"frames", frames}};
}

void worldDisc(SDL_Surface* s, int cx, int cy, int rx, int ry, Rgb c) {
  for (int dy = -ry; dy <= ry; ++dy) {
    const int half = static_cast<int>(rx * std::sqrt(std::max(0.0, 1 - double(dy * dy) / (ry * ry))));
    fill(s, cx - half, cy + dy, 2 * half + 1, 1, c.r, c.g, c.b, c.a);
  }
}

// A monster body: a round blob with eyes looking along `dir`, bobbing by frame.
void monsterBody(SDL_Surface* s, int x0, int w, int h, int frame, int dir, Rgb body, bool dead) {
  const int bob = frame % 2 ? 2 : 0;
  const int cx = x0 + w / 2, cy = h - h * 9 / 20 + bob;
  worldDisc(s, cx, cy, w / 2 - 3, h * 9 / 20 - 2, {20, 20, 30, 255});
  worldDisc(s, cx, cy, w / 2 - 5, h * 9 / 20 - 4, body);
  worldDisc(s, cx - w / 8, cy - h / 10, w / 7, h / 9, {255, 255, 255, 255});
  const int ex = dir == 0 ? -3 : dir == 2 ? 3 : 0, ey = dir == 1 ? -3 : dir == 3 ? 3 : 0;
  if (dead) {
    fill(s, cx - w / 5, cy - h / 8, w / 7, 3, 20, 20, 30);
    fill(s, cx + w / 14, cy - h / 8, w / 7, 3, 20, 20, 30);
  } else {
    worldDisc(s, cx - w / 6 + ex, cy - h / 8 + ey, 4, 5, {255, 255, 255, 255});
    worldDisc(s, cx + w / 6 + ex, cy - h / 8 + ey, 4, 5, {255, 255, 255, 255});
    worldDisc(s, cx - w / 6 + ex * 2, cy - h / 8 + ey * 2, 2, 2, {10, 10, 10, 255});
    worldDisc(s, cx + w / 6 + ex * 2, cy - h / 8 + ey * 2, 2, 2, {10, 10, 10, 255});
  }
}

// The walk rows (four facings) and a "Die" row of a monster, for templates.
json monsterRows(const std::string& base) {
  json rows = json::array();
  const char* dirs[4] = {"Left", "Up", "Right", "Down"};
  for (int d = 0; d < 4; ++d)
    rows.push_back({std::string("Walk_") + dirs[d], base + "_" + dirs[d], json::array({{0, 4}, {1, 4}, {2, 4}, {3, 4}})});
  rows.push_back({"Stop_Down", base + "_Down", json::array({{0, 8}, {1, 8}})});
  rows.push_back({"Die", base + "_Die", json::array({{0, 4}, {1, 4}, {2, 4}})});
  return rows;
}

void monsterSheets(std::vector<Entry>& out, json& manifest, const std::string& base, int w, int h, Rgb body) {
  const char* dirs[4] = {"Left", "Up", "Right", "Down"};
  // The pivot sits on the bottom-left corner of the monster's bottom cells.
  const int ax = (w - 40 * std::max(1, w / 40)) / 2, ay = h;
  for (int d = 0; d < 4; ++d)
    worldSheet(out, manifest, "V/" + base + "_" + dirs[d], 4, w, h, ax, ay,
               [&](SDL_Surface* s, int f, int x) { monsterBody(s, x, w, h, f, d, body, false); });
  worldSheet(out, manifest, "V/" + base + "_Die", 3, w, h, ax, ay, [&](SDL_Surface* s, int f, int x) {
    monsterBody(s, x, w, h - f * 8, 0, 3, {Uint8(body.r / 2), Uint8(body.g / 2), Uint8(body.b / 2), 255}, true);
  });
}

}  // namespace

void addWorldDemo(std::vector<Entry>& out, json& manifest) {
  // The floor of the first theme: a sandy road with a darker seam.
  worldSheet(out, manifest, "Tile00/Road00", 1, 40, 40, 0, 0, [](SDL_Surface* s, int, int x) {
    fill(s, x, 0, 40, 40, 196, 170, 120);
    fill(s, x, 0, 40, 1, 170, 146, 100);
    fill(s, x, 0, 1, 40, 170, 146, 100);
    for (int i = 0; i < 6; ++i) fill(s, x + 5 + (i * 13) % 30, 6 + (i * 7) % 28, 3, 2, 176, 150, 104);
  });
  // A rock pillar, taller than its cell.
  worldSheet(out, manifest, "Tile01/Rock00", 1, 44, 56, 0, 0, [](SDL_Surface* s, int, int x) {
    fill(s, x + 2, 8, 40, 46, 60, 60, 70);
    fill(s, x + 4, 10, 36, 34, 120, 120, 135);
    fill(s, x + 4, 10, 36, 6, 160, 160, 175);
    fill(s, x + 4, 44, 36, 8, 90, 90, 100);
  });
  // The forest village: grass, a tree taller than its cell and a hedge block.
  worldSheet(out, manifest, "Tile05/TileA00", 1, 40, 40, 0, 0, [](SDL_Surface* s, int, int x) {
    fill(s, x, 0, 40, 40, 80, 150, 70);
    for (int k = 0; k < 6; ++k) fill(s, x + 4 + 6 * k, 6 + (k * 13) % 28, 2, 4, 60, 120, 50);
  });
  worldSheet(out, manifest, "Tile05/Tree00", 1, 44, 60, 0, 0, [](SDL_Surface* s, int, int x) {
    fill(s, x + 18, 36, 8, 20, 110, 70, 40);
    worldDisc(s, x + 22, 22, 20, 18, {40, 110, 50, 255});
    worldDisc(s, x + 16, 16, 7, 6, {80, 160, 80, 255});
  });
  worldSheet(out, manifest, "Tile05/Block03", 1, 42, 54, 0, 0, [](SDL_Surface* s, int, int x) {
    fill(s, x + 1, 12, 40, 42, 40, 90, 40);
    fill(s, x + 3, 14, 36, 38, 70, 140, 60);
    fill(s, x + 3, 14, 36, 8, 110, 180, 90);
  });
  // A red box with a lid and a band.
  worldSheet(out, manifest, "Tile00/BoxRed", 1, 42, 54, 0, 0, [](SDL_Surface* s, int, int x) {
    fill(s, x + 1, 12, 40, 42, 90, 20, 20);
    fill(s, x + 3, 14, 36, 38, 200, 60, 50);
    fill(s, x + 3, 14, 36, 8, 235, 110, 90);
    fill(s, x + 18, 14, 6, 38, 240, 200, 80);
  });
  // Ground shadows: frame 0 a character's, 1 a wide one, 4-6 bombs, 7 the
  // airship's, 12 a slot flag's, 14 a ghost's, 15 a vehicle's; on the
  // adventure stages 28 the mark of a cell something will fall on and 29-31
  // the shadow of a falling stone or seal bomb, larger as it comes down.
  worldSheet(out, manifest, "V/Shadow/Shadow", 32, 40, 16, 0, 0, [](SDL_Surface* s, int f, int x) {
    if (f == 28) {
      worldDisc(s, x + 20, 8, 16, 6, {150, 20, 20, 200});
      worldDisc(s, x + 20, 8, 12, 4, {0, 0, 0, 150});
      return;
    }
    if (f >= 29) return worldDisc(s, x + 20, 8, 6 + 5 * (f - 29), 2 + (f - 29), {0, 0, 0, 150});
    if (f == 12) return worldDisc(s, x + 20, 8, 7, 3, {0, 0, 0, 150});
    const int rx = f == 1 || f == 15 ? 18 : f >= 4 && f <= 6 ? 10 + f : 14, ry = f == 14 ? 3 : 5;
    worldDisc(s, x + 20, 8, rx, ry, {0, 0, 0, Uint8(f == 14 ? 90 : 150)});
  });
  // The flag's shadow lies at the foot of the room's default slot flag; the
  // falling hazards' are drawn from a cell's lower edge.
  json& shadow = manifest["V/Shadow/Shadow"]["frames"];
  shadow[12]["ax"] = 5;
  shadow[12]["ay"] = 20;
  for (int f = 28; f < 32; ++f) shadow[f]["ay"] = 14;
  monsterSheets(out, manifest, "Monster/DemoGolem", 80, 88, {110, 150, 90, 255});
  monsterSheets(out, manifest, "Monster/DemoPenguin", 44, 50, {70, 110, 200, 255});
  json templates = json::object();
  templates["Game/MonGolem"] = monsterRows("Monster/DemoGolem");
  templates["Game/PenguinMon"] = monsterRows("Monster/DemoPenguin");
  out.push_back({"qel/templates.json", templates.dump()});
  // Arrows at the view's edge towards monsters off screen.
  for (const char* name : {"V/RPG/RPG_ArrowSM01", "V/RPG/RPG_ArrowBM01"}) {
    const bool big = std::string(name).find("BM") != std::string::npos;
    const int size = big ? 36 : 26;
    worldSheet(out, manifest, name, 4, size, size, size / 2, size / 2, [&](SDL_Surface* s, int f, int x) {
      for (int i = 0; i < size / 2; ++i) {
        const int len = size - 2 * i;
        // frames 0-3: left, up, right, down
        if (f == 0) fill(s, x + i, i, 1, len, 230, 60, 40);
        if (f == 2) fill(s, x + size - 1 - i, i, 1, len, 230, 60, 40);
        if (f == 1) fill(s, x + i, i, len, 1, 230, 60, 40);
        if (f == 3) fill(s, x + i, size - 1 - i, len, 1, 230, 60, 40);
      }
    });
  }
}

}  // namespace mkpack

// The demo pack's art of the room's team and map area: the team buttons in
// their team colours, the map button, and a thumbnail of each demo map
// (a small tile pattern per family).
#include <algorithm>
#include <cstdio>
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/rooms/rooms.h"

namespace mkpack {

namespace {

// Opacity comes from the separate argument a, so an alpha carried in c has no effect here.
void mapPaint(SDL_Surface* s, int x, int y, int w, int h, Rgb c, uint8_t a = 255) { fill(s, x, y, w, h, c.r, c.g, c.b, a); }

// Scales each channel to pct percent. Above 100 it lightens, and the clamp keeps the byte from
// wrapping: 240 at 125 gives 300, stored as 255.
Rgb mapShade(Rgb c, int pct) {
  auto f = [pct](uint8_t v) { return static_cast<uint8_t>(std::min(255, v * pct / 100)); };
  return {f(c.r), f(c.g), f(c.b)};
}

// A rounded chip with a rim; `state` dims it (2) or lights its rim (1, 3).
void chip(SDL_Surface* s, int x, int w, int h, Rgb body, int state) {
  const Rgb rim = state == 3 ? Rgb{255, 240, 150} : state == 1 ? Rgb{255, 214, 107} : Rgb{235, 245, 255};
  const Rgb fillc = state == 2 ? Rgb{90, 96, 110} : state == 1 ? mapShade(body, 70) : body;
  // Two overlapping rectangles, each inset by 2 pixels on the other axis, leave the 2 x 2 corners
  // unpainted, which rounds the chip.
  mapPaint(s, x + 2, 0, w - 4, h, state == 2 ? Rgb{120, 126, 140} : rim);
  mapPaint(s, x, 2, w, h - 4, state == 2 ? Rgb{120, 126, 140} : rim);
  mapPaint(s, x + 3, 3, w - 6, h - 6, fillc);
  // The band is shaded from fillc, not body, so it follows the pressed and grey states. At height
  // 44 it covers the top 12 of the 38 inner rows.
  mapPaint(s, x + 3, 3, w - 6, (h - 6) / 3, mapShade(fillc, 125));  // a highlight band
}

// The team colours of teams 0-7 (0 blue, 1 red as the fallback buttons say).
const Rgb kTeam[8] = {{50, 110, 230}, {220, 60, 60},   {240, 190, 40}, {60, 170, 80},
                      {150, 80, 210}, {240, 130, 40}, {40, 190, 200}, {230, 110, 170}};

void teamButtons(std::vector<Entry>& out, json& manifest) {
  // Maps a button's number in its sheet name to an index in kTeam: PRE_SelTeam-4_02 takes entry 0,
  // blue. The button order is not the team order, here or in kEight.
  static const int kFour[4] = {1, 4, 0, 6};
  static const int kEight[8] = {1, 2, 3, 4, 5, 0, 6, 7};
  char name[64];
  for (int i = 0; i < 4; ++i) {
    std::snprintf(name, sizeof name, "V/Prepare/PRE_SelTeam-4_%02d", i);
    frameStrip(out, manifest, name, 4, 66, 44,
               [i](SDL_Surface* s, int st, int x) { chip(s, x, 66, 44, kTeam[kFour[i]], st); });
  }
  for (int k = 0; k < 8; ++k) {
    std::snprintf(name, sizeof name, "V/Prepare/PRE_SelTeam-Basic%02d", k);
    frameStrip(out, manifest, name, 4, 33, 44,
               [k](SDL_Surface* s, int st, int x) { chip(s, x, 33, 44, kTeam[kEight[k]], st); });
  }
  frameStrip(out, manifest, "V/Prepare/PRE_SelTeamClover_00", 4, 66, 44,
             [](SDL_Surface* s, int st, int x) { chip(s, x, 66, 44, kTeam[1], st); });
  frameStrip(out, manifest, "V/Prepare/PRE_SelTeamClover_01", 4, 66, 44,
             [](SDL_Surface* s, int st, int x) { chip(s, x, 66, 44, kTeam[0], st); });
}

// The map button: a folded map on a green chip.
void mapButton(std::vector<Entry>& out, json& manifest) {
  frameStrip(out, manifest, "V/Prepare/PRE_Bt_Selectmap", 4, 124, 48, [](SDL_Surface* s, int st, int x) {
    chip(s, x, 124, 48, {40, 150, 90}, st);
    // In state 2 the folds and the route use alpha 120, to go with the chip's grey.
    const uint8_t a = st == 2 ? 120 : 255;
    for (int p = 0; p < 3; ++p) mapPaint(s, x + 42 + 14 * p, 12, 13, 24, p % 2 ? Rgb{220, 205, 150} : Rgb{245, 232, 180}, a);
    mapPaint(s, x + 48, 18, 24, 3, {200, 60, 50}, a);  // a route across the folds
    mapPaint(s, x + 70, 18, 3, 12, {200, 60, 50}, a);
  });
}

// A 148 x 128 thumbnail: a 15 x 13 tile map in the family's colours.
void thumbnail(std::vector<Entry>& out, const std::string& map, Rgb floor, Rgb block, unsigned seed) {
  const std::string path = "omm/" + map + ".png";
  // An entry already under this path is kept. The check comes before the surface is made, so the
  // early return has nothing to free.
  for (const Entry& e : out)
    if (e.name == path) return;
  SDL_Surface* s = newSurface(148, 128);
  mapPaint(s, 0, 0, 148, 128, mapShade(floor, 80));
  for (int r = 0; r < 13; ++r)
    for (int c = 0; c < 15; ++c) {
      // The seed advances on every tile, pillars included, so a given starting seed yields the
      // same picture on each run. Unsigned overflow simply wraps.
      seed = seed * 1103515245u + 12345u;
      // Tiles of 8 pixels on a 9-pixel pitch let the darker floor show as grid lines. The last
      // column ends at x 140 and the last row at y 122, inside the picture.
      const int x = 2 + c * 9 + 4, y = 2 + r * 9 + 4;
      const bool solid = r % 2 == 1 && c % 2 == 1;
      // About one free tile in five becomes a box. The high bits are used because the low bits of
      // such a generator repeat quickly.
      const bool box = !solid && (seed >> 16) % 5 == 0;
      mapPaint(s, x, y, 8, 8, solid ? block : box ? Rgb{190, 140, 80} : floor);
    }
  mapPaint(s, 0, 0, 148, 2, {255, 255, 255});
  mapPaint(s, 0, 126, 148, 2, {255, 255, 255});
  out.push_back({path, png(s)});
  SDL_FreeSurface(s);
}

void thumbnails(std::vector<Entry>& out) {
  struct Family {
    const char* prefix;
    int from, to;
    Rgb floor, block;
  };
  // Both ends of a range are included, and a family with gaps takes several rows: Forest gives 02,
  // 03 and 12.
  const Family families[] = {
      {"Camp", 1, 4, {150, 160, 100}, {90, 100, 60}},      {"Forest", 2, 3, {80, 160, 90}, {40, 100, 50}},
      {"Forest", 12, 12, {80, 160, 90}, {40, 100, 50}},    {"Fm_Forest", 1, 2, {90, 170, 110}, {50, 110, 60}},
      {"Clover", 1, 3, {120, 200, 100}, {60, 140, 60}},    {"Ladder", 1, 2, {110, 130, 190}, {60, 70, 130}},
      {"IamBoss", 1, 8, {220, 120, 80}, {120, 50, 30}},    {"MonPen", 1, 2, {210, 235, 250}, {120, 150, 190}},
      {"MonPen", 7, 7, {210, 235, 250}, {120, 150, 190}},  {"MonSeal", 1, 1, {170, 210, 240}, {90, 130, 170}},
      {"MonSeal", 4, 4, {170, 210, 240}, {90, 130, 170}},  {"MonGolem", 1, 1, {150, 130, 100}, {90, 80, 60}},
      {"MonBig", 5, 11, {150, 70, 70}, {90, 40, 40}},      {"Reef", 1, 16, {90, 180, 200}, {40, 110, 140}},
  };
  unsigned seed = 7;
  char map[32];
  for (const Family& f : families)
    for (int i = f.from; i <= f.to; ++i) {
      std::snprintf(map, sizeof map, "%s%02d", f.prefix, i);
      // Each map starts from its own seed, 38 for the first and 69 for the second. Inserting or
      // moving a row therefore changes the box pattern of the maps after it.
      thumbnail(out, map, f.floor, f.block, seed += 31);
    }
}

}  // namespace

void addRoomMapDemo(std::vector<Entry>& out, json& manifest) {
  teamButtons(out, manifest);
  mapButton(out, manifest);
  // Thumbnails are stored as plain images under omm/, with no frames in the manifest.
  thumbnails(out);
}

}  // namespace mkpack

// The shop's demo art: decoration and avatar-part icons, the pets and the
// emote icons the demo catalogue sells beyond those of the match art.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "json.h"
#include "mkpack/demo_art.h"
#include "mkpack/mkpack.h"

namespace mkpack {

namespace {

// addShopDemo walks this table with a fixed bound of 14, so removing a tone means changing its
// loops and its modulo as well.
const Rgb kShopTones[] = {{230, 90, 90},  {240, 160, 60}, {230, 210, 70}, {120, 200, 90}, {70, 190, 170},
                          {80, 150, 230}, {130, 110, 230}, {200, 100, 210}, {240, 130, 170}, {150, 150, 150},
                          {90, 210, 240}, {250, 190, 120}, {110, 130, 160}, {240, 230, 200}};

// Pads to two digits, so 1 gives "01" and 14 gives "14".
std::string shopTwo(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

// A 40 x 40 icon: a rounded tile in the entry's tone with a mark of its kind.
std::string shopIcon(Rgb c, int mark) {
  SDL_Surface* s = newSurface(40, 40);
  // This 32 x 36 box and the 36 x 32 one below overlap as a cross, leaving 2 x 2 transparent
  // notches that round the corners.
  fill(s, 4, 2, 32, 36, c.r / 2, c.g / 2, c.b / 2);
  fill(s, 2, 4, 36, 32, c.r / 2, c.g / 2, c.b / 2);
  fill(s, 5, 5, 30, 30, c.r, c.g, c.b);
  // The cap matters because fill takes bytes: 240 + 40 would wrap to 24, a dark band instead of a
  // highlight.
  fill(s, 5, 5, 30, 8, std::min(255, c.r + 40), std::min(255, c.g + 40), std::min(255, c.b + 40));
  // Marks past 3 wrap around, so 4 draws the brim again. fill overwrites pixels instead of
  // blending, so alpha 220 leaves the mark slightly see-through in the PNG.
  switch (mark % 4) {
    case 0:  // a brim
      fill(s, 10, 22, 20, 4, 255, 255, 255, 220);
      fill(s, 14, 14, 12, 8, 255, 255, 255, 220);
      break;
    case 1:  // a bow
      fill(s, 10, 16, 8, 8, 255, 255, 255, 220);
      fill(s, 22, 16, 8, 8, 255, 255, 255, 220);
      fill(s, 18, 18, 4, 4, 255, 255, 255);
      break;
    case 2:  // a shirt
      fill(s, 12, 12, 16, 16, 255, 255, 255, 220);
      fill(s, 8, 12, 24, 5, 255, 255, 255, 220);
      break;
    default:  // a star
      fill(s, 18, 10, 4, 20, 255, 255, 255, 220);
      fill(s, 10, 18, 20, 4, 255, 255, 255, 220);
      break;
  }
  std::string bytes = png(s);
  SDL_FreeSurface(s);
  return bytes;
}

// A two-frame blinking sheet of a round pet of 24 x 24.
void shopPet(std::vector<Entry>& out, json& manifest, const std::string& name, Rgb c) {
  // A name already in the manifest keeps its earlier art, and no second PNG is added under the
  // same path. This needs the other art to be added first.
  if (manifest.contains(name)) return;
  SDL_Surface* s = newSurface(48, 24);
  json frames = json::array();
  for (int f = 0; f < 2; ++f) {
    const int x = f * 24;
    fill(s, x + 5, 6, 14, 14, c.r, c.g, c.b);
    fill(s, x + 7, 4, 10, 18, c.r, c.g, c.b);
    fill(s, x + 3, 8, 18, 10, c.r, c.g, c.b);
    // The eyes are 3 pixels high in frame 0 and 1 in frame 1, which makes the blink.
    fill(s, x + 8, 10, 2, f ? 1 : 3, 20, 20, 30);
    fill(s, x + 14, 10, 2, f ? 1 : 3, 20, 20, 30);
    // l and r shift by 24 per frame while ax and ay stay relative to the frame: 12 is its middle,
    // 22 the body's lower edge (4 + 18).
    frames.push_back({{"l", x}, {"t", 0}, {"r", x + 24}, {"b", 24}, {"ax", 12}, {"ay", 22}});
  }
  out.push_back({"sprites/" + name + ".png", png(s)});
  SDL_FreeSurface(s);
  manifest[name] = {{"frames", frames}, {"seq", json::array({{0, 60}, {1, 4}})}};
}

// Skips taken names as shopPet does; the single frame needs no seq.
void shopEmote(std::vector<Entry>& out, json& manifest, const std::string& name, Rgb c) {
  if (manifest.contains(name)) return;
  SDL_Surface* s = newSurface(40, 40);
  fill(s, 8, 4, 24, 32, c.r, c.g, c.b);
  fill(s, 4, 8, 32, 24, c.r, c.g, c.b);
  fill(s, 13, 14, 4, 5, 30, 30, 40);
  fill(s, 23, 14, 4, 5, 30, 30, 40);
  fill(s, 13, 25, 14, 3, 30, 30, 40);
  out.push_back({"sprites/" + name + ".png", png(s)});
  SDL_FreeSurface(s);
  manifest[name] = {{"frames", json::array({{{"l", 0}, {"t", 0}, {"r", 40}, {"b", 40}, {"ax", 20}, {"ay", 20}}})}};
}

}  // namespace

void addShopDemo(std::vector<Entry>& out, json& manifest) {
  const char letters[] = {'h', 't', 'b', 'w', 'f'};
  // Yields 70 icons, h01 to f14, with the letter's index choosing the mark. They get no manifest
  // entry.
  for (int k = 0; k < 5; ++k)
    for (int n = 0; n < 14; ++n)
      out.push_back({"deco/icon/" + std::string(1, letters[k]) + shopTwo(n + 1) + ".png", shopIcon(kShopTones[n], k)});
  const char* const layers[] = {"10", "20", "22", "30", "40", "50", "60"};
  // Layer and number join into one code: layer 10 with n = 0 gives icon_C00_1001. Adding l shifts
  // the tones per layer, so l = 6, n = 13 takes tone 19 % 14 = 5.
  for (const char* ch : {"C00", "C06"})
    for (int l = 0; l < 7; ++l)
      for (int n = 0; n < 14; ++n)
        out.push_back({"avatar/icon_" + std::string(ch) + "_" + layers[l] + shopTwo(n + 1) + ".png",
                       shopIcon(kShopTones[(n + l) % 14], l)});
  for (int n = 0; n < 14; ++n) shopPet(out, manifest, "Pet/P" + shopTwo(n + 1) + "_Blink", kShopTones[n]);
  // Runs from H065 to H078; the literal 0 fits only two-digit numbers.
  for (int n = 0; n < 14; ++n) shopEmote(out, manifest, "Emotion/icon_H0" + std::to_string(65 + n), kShopTones[n]);
}

}  // namespace mkpack

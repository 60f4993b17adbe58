// Pieces the demo art generators share.
#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "json.h"
#include "mkpack/pack/pack.h"

namespace mkpack {

struct Rgb {
  uint8_t r, g, b, a = 255;
};

// Labels baked into the art, in the system's bold sans font; nothing is
// written when there is none.
class LabelFont {
 public:
  LabelFont();
  ~LabelFont();
  LabelFont(const LabelFont&) = delete;
  LabelFont& operator=(const LabelFont&) = delete;
  // Writes text centred in box.
  void write(SDL_Surface* s, const std::string& text, int size, SDL_Rect box, Rgb c);

 private:
  TTF_Font* get(int size);
  bool ready = false, owned = false;
  std::map<int, TTF_Font*> cache;
};

// A box with an edge `rim` pixels wide and its corner pixels left out.
void framedBox(SDL_Surface* s, int x, int y, int w, int h, Rgb edge, Rgb body, int rim = 2);
// The colour moved by d on each channel, held to 0..255.
Rgb lighter(Rgb c, int d);
// Fills a rectangle with c (clipped to the surface).
inline void paint(SDL_Surface* s, int x, int y, int w, int h, Rgb c) { fill(s, x, y, w, h, c.r, c.g, c.b, c.a); }
// One pixel; nothing is drawn outside the surface.
inline void dot(SDL_Surface* s, int x, int y, Rgb c) { paint(s, x, y, 1, 1, c); }
// A filled disc of radius r about (cx, cy); rows above fromY are left out.
void disc(SDL_Surface* s, int cx, int cy, int r, Rgb c, int fromY = std::numeric_limits<int>::min());
// The gold of frames and rims, and the deep blue of dialog bodies.
inline constexpr Rgb kGoldRim{255, 214, 107};
inline constexpr Rgb kDeepBlue{14, 40, 92, 245};
// One frame of a sheet in the sprite manifest: its rectangle and anchor.
json frameCell(int l, int t, int w, int h, int ax = 0, int ay = 0);

struct Entry;

// Writes sheets and pictures into a demo pack: frames side by side with
// their pivots at the top-left, skipped when the manifest already has the sheet.
struct SheetArt {
  std::vector<Entry>& out;
  nlohmann::json& manifest;
  LabelFont font;

  // n frames of w x h, painted by draw(s, i, x0).
  void sheet(const std::string& name, int n, int w, int h, const std::function<void(SDL_Surface*, int, int)>& draw);
  // A whole picture, painted by draw.
  void image(const std::string& path, int w, int h, const std::function<void(SDL_Surface*)>& draw);
  // Frames: 0 normal, 1 pressed, 2 disabled, 3 selected, 4.. hover shades.
  void button(const std::string& name, const std::string& text, int w, int h, Rgb base, int size, int n = 4);
  void text(SDL_Surface* s, const std::string& t, int size, SDL_Rect box, Rgb c) { font.write(s, t, size, box, c); }
};

// One frame of a sheet whose frames differ in size: its size, its painter
// (surface, left, top) and its anchor.
using HudPaint = std::function<void(SDL_Surface*, int x, int y)>;
struct HudCell {
  int w = 1, h = 1;
  HudPaint paint;
  int ax = 0, ay = 0;
};

// The frames side by side in one sheet; an empty cell is a transparent pixel.
void hudSheet(std::vector<Entry>& out, json& manifest, const std::string& name, const std::vector<HudCell>& cells);

// A sheet of n frames of w x h side by side, frame i painted by
// draw(surface, i, left edge); a sheet already made is left as it is.
template <class Draw>
void frameStrip(std::vector<Entry>& out, json& manifest, const std::string& name, int n, int w, int h, Draw draw) {
  if (manifest.contains(name)) return;
  SDL_Surface* s = newSurface(n * w, h);
  json frames = json::array();
  for (int i = 0; i < n; ++i) {
    draw(s, i, i * w);
    frames.push_back({{"l", i * w}, {"t", 0}, {"r", (i + 1) * w}, {"b", h}, {"ax", 0}, {"ay", 0}});
  }
  out.push_back({"sprites/" + name + ".png", png(s)});
  SDL_FreeSurface(s);
  manifest[name] = {{"frames", frames}};
}

}  // namespace mkpack

/*
 * Draws labels, framed boxes and discs onto SDL surfaces and packs painted surfaces as PNG
 * entries. A button goes through sheet to frameStrip, which calls the painter once per frame with
 * its index and left edge, then adds the PNG and its manifest record. Fonts open on first use and
 * stay cached by size until their LabelFont is destroyed.
 */
#include "mkpack/art/art.h"

#include <algorithm>
#include <cmath>

#include "json.h"
#include "mkpack/pack/pack.h"

namespace mkpack {

// If SDL_ttf is already running, TTF_Init is skipped and owned stays false, so the destructor
// leaves the library up for its other users.
LabelFont::LabelFont() { ready = TTF_WasInit() || (owned = TTF_Init() == 0); }

LabelFont::~LabelFont() {
  for (auto& [size, f] : cache)
    if (f) TTF_CloseFont(f);
  if (owned) TTF_Quit();
}

void LabelFont::write(SDL_Surface* s, const std::string& text, int size, SDL_Rect box, Rgb c) {
  TTF_Font* f = get(size);
  if (!f || text.empty()) return;
  SDL_Surface* t = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{c.r, c.g, c.b, c.a});
  if (!t) return;
  SDL_Rect dst{box.x + (box.w - t->w) / 2, box.y + (box.h - t->h) / 2, t->w, t->h};
  SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(t, nullptr, s, &dst);
  SDL_FreeSurface(t);
}

TTF_Font* LabelFont::get(int size) {
  if (!ready) return nullptr;
  auto it = cache.find(size);
  if (it != cache.end()) return it->second;
  TTF_Font* f = nullptr;
  for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                           "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"})
    if (!f) f = TTF_OpenFont(path, size);
  // A failed open is cached as null too, so the paths are tried only once per size.
  return cache[size] = f;
}

void framedBox(SDL_Surface* s, int x, int y, int w, int h, Rgb edge, Rgb body, int rim) {
  // Two overlapping fills, each one pixel short at both ends, leave the four corner pixels
  // untouched.
  fill(s, x + 1, y, w - 2, h, edge.r, edge.g, edge.b, edge.a);
  fill(s, x, y + 1, w, h - 2, edge.r, edge.g, edge.b, edge.a);
  fill(s, x + rim, y + rim, w - 2 * rim, h - 2 * rim, body.r, body.g, body.b, body.a);
}

Rgb lighter(Rgb c, int d) {
  auto up = [d](int v) { return static_cast<uint8_t>(std::clamp(v + d, 0, 255)); };
  return {up(c.r), up(c.g), up(c.b), c.a};
}

void disc(SDL_Surface* s, int cx, int cy, int r, Rgb c, int fromY) {
  for (int dy = -r; dy <= r; ++dy) {
    if (cy + dy < fromY) continue;
    // Half the row's width by Pythagoras: r = 5 and dy = 3 give 4, so the row is 9 pixels wide.
    const int half = static_cast<int>(std::sqrt(double(r * r - dy * dy)));
    paint(s, cx - half, cy + dy, 2 * half + 1, 1, c);
  }
}

json frameCell(int l, int t, int w, int h, int ax, int ay) {
  return json{{"l", l}, {"t", t}, {"r", l + w}, {"b", t + h}, {"ax", ax}, {"ay", ay}};
}

void SheetArt::sheet(const std::string& name, int n, int w, int h,
                     const std::function<void(SDL_Surface*, int, int)>& draw) {
  frameStrip(out, manifest, name, n, w, h, draw);
}

void SheetArt::image(const std::string& path, int w, int h, const std::function<void(SDL_Surface*)>& draw) {
  SDL_Surface* s = newSurface(w, h);
  draw(s);
  // Unlike sheet, this adds no manifest record and uses path exactly as given.
  out.push_back({path, png(s)});
  SDL_FreeSurface(s);
}

void SheetArt::button(const std::string& name, const std::string& text, int w, int h, Rgb base, int size, int n) {
  sheet(name, n, w, h, [&](SDL_Surface* s, int i, int x) {
    // With n = 6, frames 4 and 5 are base lightened by 30 and 38.
    Rgb body = i == 1 ? lighter(base, -50) : i == 2 ? Rgb{100, 100, 110} : i == 3 ? Rgb{255, 200, 60}
               : i >= 4 ? lighter(base, 30 + 8 * (i - 4)) : base;
    framedBox(s, x, 0, w, h, {255, 214, 107}, body);
    font.write(s, text, size, {x, 0, w, h}, i == 2 ? Rgb{200, 200, 200} : i == 3 ? Rgb{20, 40, 90} : Rgb{255, 255, 255});
  });
}

}  // namespace mkpack

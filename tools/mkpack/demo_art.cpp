/*
 * Renders centred text onto SDL surfaces with fonts that are opened per size on first use and held
 * until the LabelFont is destroyed.
 */
#include "mkpack/demo_art.h"

namespace mkpack {

LabelFont::LabelFont() { ready = TTF_WasInit() || (owned = TTF_Init() == 0); }

LabelFont::~LabelFont() {
  // Fonts are closed first because TTF_CloseFont needs the library still running.
  for (auto& [size, f] : cache)
    if (f) TTF_CloseFont(f);
  if (owned) TTF_Quit();
}

void LabelFont::write(SDL_Surface* s, const std::string& text, int size, SDL_Rect box, Rgb c) {
  TTF_Font* f = get(size);
  if (!f || text.empty()) return;
  SDL_Surface* t = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{c.r, c.g, c.b, c.a});
  if (!t) return;
  // Text larger than the box gets a negative offset and spills evenly: 100 pixels in an 80-pixel
  // box start 10 to its left.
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
  return cache[size] = f;
}

}  // namespace mkpack

// Pieces the demo art generators share.
#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>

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

}  // namespace mkpack

// What the build-time image generators share: an ARGB canvas, its plain
// shapes, and the PNG bytes of a finished image, which they write into a
// C++ source file as byte arrays.
#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace imagegen {

struct Img {
  SDL_Surface* s;
  uint32_t* px() const { return static_cast<uint32_t*>(s->pixels); }
  int pitch() const { return s->pitch / 4; }
};

inline uint32_t argb(int r, int g, int b, int a = 255) {
  return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 |
         static_cast<uint32_t>(b);
}

// A transparent w x h canvas; `tool` names the program in its error.
inline Img make(int w, int h, const char* tool) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    std::fprintf(stderr, "%s: %s\n", tool, SDL_GetError());
    std::exit(1);
  }
  SDL_FillRect(s, nullptr, 0);
  return {s};
}

inline void fill(Img& im, int x, int y, int w, int h, uint32_t c) {
  for (int j = std::max(y, 0); j < std::min(y + h, im.s->h); ++j)
    for (int i = std::max(x, 0); i < std::min(x + w, im.s->w); ++i) im.px()[j * im.pitch() + i] = c;
}

// An outline t pixels thick.
inline void frame(Img& im, int x, int y, int w, int h, int t, uint32_t c) {
  fill(im, x, y, w, t, c);
  fill(im, x, y + h - t, w, t, c);
  fill(im, x, y, t, h, c);
  fill(im, x + w - t, y, t, h, c);
}

// The image as PNG bytes, through the file `tmp`; frees the canvas.
inline std::vector<unsigned char> png(Img im, const std::string& tmp, const char* tool) {
  if (IMG_SavePNG(im.s, tmp.c_str()) != 0) {
    std::fprintf(stderr, "%s: %s\n", tool, IMG_GetError());
    std::exit(1);
  }
  SDL_FreeSurface(im.s);
  std::ifstream in(tmp, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(tmp.c_str());
  return bytes;
}

// "const unsigned char <name>[] = {...};" with 24 bytes a line.
inline std::string byteArray(const std::string& name, const std::vector<unsigned char>& bytes) {
  std::string src = "const unsigned char " + name + "[] = {";
  for (size_t j = 0; j < bytes.size(); ++j) src += (j % 24 ? "" : "\n") + std::to_string(bytes[j]) + ",";
  return src + "\n};\n";
}

}  // namespace imagegen

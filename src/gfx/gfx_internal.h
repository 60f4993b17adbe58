// Helpers shared by the files of the resource layer (not its door).
#pragma once
#include <SDL2/SDL.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "json.h"

// The largest texture side, in pixels, that devices commonly hold. Art
// cannot be larger: a manifest frame or composition beyond it is refused
// rather than drawn, since the software renderer sets no limit of its own
// and would allocate for any size.
constexpr int kTextureSideMax = 16384;

// Manifest numbers: integers, floats cut toward zero, booleans as 0 or 1.
// Values are clamped to +-2^24 so sums and scaled sizes stay in int range.
// False for anything that is not a number.
inline bool jsonInt(const json& v, int& out) {
  constexpr double kLimit = 16777216.0;
  double d;
  if (v.is_boolean()) {
    d = v.get<bool>() ? 1 : 0;
  } else if (v.is_number_integer() || v.is_number_unsigned() || v.is_number_float()) {
    d = v.get<double>();
    if (std::isnan(d)) d = 0;
  } else {
    return false;
  }
  d = std::trunc(std::fmax(-kLimit, std::fmin(kLimit, d)));
  out = static_cast<int>(d);
  return true;
}

// A read-only SDL reader over a memory buffer, or null when the buffer is
// empty or larger than SDL's int sizes reach (INT32_MAX bytes): a cast
// would wrap and the reader would run past the buffer. Every buffer handed
// to SDL, the image, mixer and font libraries goes through here.
SDL_RWops* memReader(const void* data, size_t size);
inline SDL_RWops* memReader(const std::vector<uint8_t>& bytes) { return memReader(bytes.data(), bytes.size()); }

// The largest texture (width, height) the renderer takes; 16384 where it
// does not tell. Sizes read from manifests are bounded by it.
SDL_Point textureLimit(SDL_Renderer* r);

// Decodes PNG or JPEG bytes into a surface, or null.
SDL_Surface* decodeImage(const std::vector<uint8_t>& bytes);

// Snaps a logical coordinate to the render pixel grid of UI scale S.
inline float snapToGrid(float v, float S) { return std::round(v * S) / S; }

// Reads a texture's pixels back as ARGB8888 (pitch w * 4) by drawing it,
// unblended and unmodulated, into a temporary render target. The
// renderer's target, scale and clipping are restored, and so is the
// source's blend mode; its alpha and colour modulation are left at 255.
// False when the temporary target cannot be made or read.
bool readBackPixels(SDL_Renderer* r, SDL_Texture* src, int w, int h, std::vector<uint32_t>& out);
// A static ARGB8888 texture holding `px` (w x h), blended, filtered as
// the hint says; null when it cannot be made.
SDL_Texture* uploadPixels(SDL_Renderer* r, const std::vector<uint32_t>& px, int w, int h, bool linear);

// Pure colours the picture tests paint and read back.
#pragma once
#include <SDL2/SDL_pixels.h>

#include <cstdint>

inline constexpr SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhitePx{255, 255, 255, 255}, kYellow{255, 255, 0, 255};

namespace zt {

// The channels of an ARGB8888 pixel, and a colour as one.
inline uint8_t redOf(uint32_t p) { return (p >> 16) & 0xFF; }
inline uint8_t greenOf(uint32_t p) { return (p >> 8) & 0xFF; }
inline uint8_t blueOf(uint32_t p) { return p & 0xFF; }
inline uint32_t argb(const SDL_Color& c) { return 0xFF000000u | (c.r << 16) | (c.g << 8) | c.b; }

}  // namespace zt

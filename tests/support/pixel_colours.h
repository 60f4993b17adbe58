// Pure colours the picture tests paint and read back.
#pragma once
#include <SDL2/SDL_pixels.h>

inline constexpr SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhitePx{255, 255, 255, 255}, kYellow{255, 255, 0, 255};

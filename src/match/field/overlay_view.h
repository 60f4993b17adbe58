// Where the in-world overlays draw this frame: the world origin, the
// playfield's top-left corner and the clip rectangles, as the camera step
// left them.
#pragma once
#include <SDL2/SDL.h>

struct OverlayView {
  int ox = 0, oy = 0;         // screen position of map pixel (0, 0)
  int hx = 0, hy = 0;         // top-left corner of the playfield rectangle
  SDL_Rect field{0, 0, 0, 0};     // the playfield rectangle
  SDL_Rect charClip{0, 0, 0, 0};  // the playfield, 16 px taller on normal maps at the top
  bool charClipRaised = false;
};
OverlayView overlayView();

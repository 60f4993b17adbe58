// The animated sky behind the entry screens: drawn from the clock alone, so
// it needs no art from the packs and keeps no state between frames.
#include "platform/platform.h"
#include "shell/ui/ui.h"

namespace {

struct Cloud {
  int phase;
  SDL_Rect a;  // x relative to the drift position
  int ra;
  SDL_Rect b;
  int rb;
};

const Cloud kClouds[] = {
    {90, {-160, 90, 120, 60}, 30, {-130, 60, 60, 60}, 30},
    {260, {-144, 48, 88, 44}, 22, {-122, 26, 44, 44}, 22},
    {560, {-166, 77, 132, 66}, 33, {-133, 44, 66, 66}, 33},
    {720, {-140, 40, 80, 40}, 20, {-120, 20, 40, 40}, 20},
    {420, {-136, 182, 72, 36}, 18, {-118, 164, 36, 36}, 18},
};

}  // namespace

void drawSkyBackdrop() {
  const uint32_t t = nowTicks();
  for (int y = 0; y < 600; y += 4) {
    float f = y / 600.0f;
    gfx.fill({0, y, 800, 4}, Color{static_cast<uint8_t>(28 + 120 * f), static_cast<uint8_t>(110 + 110 * f),
                                   static_cast<uint8_t>(214 + 38 * f), 255});
  }
  // Clouds drift one pixel every 120 ms and wrap every 1000 px.
  const Color cloud{255, 255, 255, 150};
  const int c = static_cast<int>(t / 120);
  for (const Cloud& k : kClouds) {
    int p = (c + k.phase) % 1000;
    gfx.round({p + k.a.x, k.a.y, k.a.w, k.a.h}, k.ra, cloud);
    gfx.round({p + k.b.x, k.b.y, k.b.w, k.b.h}, k.rb, cloud);
  }
  for (int i = 0; i < 18; ++i) {
    int s = i % 2 == 0 ? 6 : 13;
    int v = 18 + (13 * i) % 30;
    int d = static_cast<int>(static_cast<int64_t>(53 * i + v * (t / 1000.0f)) % 640);
    int cx = (31 + 97 * i) % 800, cy = 600 - d;
    gfx.round({cx - s, cy - s, 2 * s, 2 * s}, s, Color{200, 240, 255, 90});
    int q = s / 2;
    gfx.round({cx - q, cy - 1 - q, q, q}, s / 4, Color{255, 255, 255, 170});
  }
}

// The on-screen touch controls, drawn in window pixels after the canvas has
// been copied into the window: the stick on the left and the bomb and item
// buttons on the right, in the side margins when they are wide enough.
#include <algorithm>
#include <array>
#include <cmath>

#include "gfx/gfx.h"
#include "platform/platform.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"

namespace {

constexpr int kRim = 40;
// The pressed look outlasts a quick tap long enough to be seen.
constexpr uint32_t kPressShowMs = 120;

uint8_t alphaOf(int a) { return static_cast<uint8_t>(std::min(a, 255)); }

// A filled disc: a fan of 40 triangles around the centre.
void disc(SDL_FPoint c, float r, SDL_Color colour) {
  std::array<SDL_Vertex, kRim + 1> v{};
  v[0] = {c, colour, {0, 0}};
  for (int i = 1; i <= kRim; ++i) {
    const double angle = 2 * M_PI * (i - 1) / kRim;
    v[i] = {{c.x + static_cast<float>(r * std::cos(angle)), c.y + static_cast<float>(r * std::sin(angle))},
            colour,
            {0, 0}};
  }
  std::array<int, kRim * 3> idx{};
  for (int i = 1; i <= kRim; ++i) {
    idx[(i - 1) * 3] = 0;
    idx[(i - 1) * 3 + 1] = i;
    idx[(i - 1) * 3 + 2] = i == kRim ? 1 : i + 1;
  }
  SDL_RenderGeometry(renderer, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

void drawButton(const TouchButton& b, int a, int H) {
  const bool pressed = b.finger != -1 || nowTicks() - b.downAt < kPressShowMs;
  const SDL_Color colour = pressed ? SDL_Color{255, 200, 60, alphaOf(a + 80)} : SDL_Color{30, 60, 130, alphaOf(a + 30)};
  disc({b.x, b.y}, b.r, colour);
  int size = 13 * H / 600;
  if (size < 13) size = 12;
  // The label is placed in window pixels, so the canvas scale must not apply.
  const float scale = gfx.uiScale;
  gfx.uiScale = 1.0f;
  gfx.text(b.label, static_cast<int>(b.x), static_cast<int>(b.y - 9.0f * H / 600), size, {255, 255, 255, 255}, true,
           1, 0, true);
  gfx.uiScale = scale;
}

}  // namespace

void drawTouchControls() {
  if (!touchSeen || !touchControlsWanted()) return;
  int W = 0, H = 0;
  if (!renderer || SDL_GetRendererOutputSize(renderer, &W, &H) != 0) return;
  const TouchLayout L = touchLayout(W, H, canvasRect.w);
  touchButtons[0].x = L.a.x;
  touchButtons[0].y = L.a.y;
  touchButtons[0].r = L.ra;
  touchButtons[1].x = L.b.x;
  touchButtons[1].y = L.b.y;
  touchButtons[1].r = L.rb;
  const SDL_FPoint centre = touchStickOn ? touchStickBase : L.stick;
  const int a = L.wide ? 120 : 70;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  disc(centre, L.R, {20, 40, 90, alphaOf(a)});
  disc(touchStickOn ? touchStickPos : centre, 0.45f * L.R, {120, 190, 255, alphaOf(a + 60)});
  for (const TouchButton& b : touchButtons) drawButton(b, a, H);
}

// Filled and outlined rectangles, rounded panels, and whole images by path.
#include <cmath>

#include "gfx/gfx.h"

void Gfx::fill(SDL_Rect rc, Color c) {
  // An opaque colour blends to itself; the software renderer writes it
  // straight through at a fraction of the cost of blending every pixel.
  SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer, &rc);
}

void Gfx::rect(SDL_Rect rc, Color c) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderDrawRect(renderer, &rc);
}

void Gfx::round(SDL_Rect rc, int radius, Color c) {
  // 1-2.
  int r = std::min({radius, rc.w / 2, rc.h / 2});
  if (r <= 0) return fill(rc, c);
  // 3. A fan around the centre: four corner arcs of 7 vertices in 15-degree
  // steps, counter-clockwise on screen.
  constexpr int kArcs = 4, kPerArc = 7, kRim = kArcs * kPerArc;
  const float x = static_cast<float>(rc.x), y = static_cast<float>(rc.y);
  const float w = static_cast<float>(rc.w), h = static_cast<float>(rc.h), fr = static_cast<float>(r);
  const float cx[kArcs] = {x + w - fr, x + fr, x + fr, x + w - fr};
  const float cy[kArcs] = {y + fr, y + fr, y + h - fr, y + h - fr};
  const SDL_Color col{c.r, c.g, c.b, c.a};
  SDL_Vertex v[kRim + 1];
  v[0] = {{x + w * 0.5f, y + h * 0.5f}, col, {0, 0}};
  for (int k = 0; k < kArcs; ++k) {
    for (int j = 0; j < kPerArc; ++j) {
      float theta = static_cast<float>(j * 90 / 6 + k * 90) * static_cast<float>(M_PI) / 180.0f;
      v[1 + k * kPerArc + j] = {{cx[k] + fr * std::cos(theta), cy[k] - fr * std::sin(theta)}, col, {0, 0}};
    }
  }
  // 4. The last triangle closes the fan back to vertex 1.
  int idx[kRim * 3];
  for (int i = 1; i <= kRim; ++i) {
    idx[(i - 1) * 3] = 0;
    idx[(i - 1) * 3 + 1] = i;
    idx[(i - 1) * 3 + 2] = (i % kRim) + 1;
  }
  // 5.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, nullptr, v, kRim + 1, idx, kRim * 3);
}

void Gfx::imageAt(const std::string& path, int x, int y, int w, int h, uint8_t alpha) {
  SDL_Texture* tex = image(path, true);
  if (!tex) return;
  int nw = 0, nh = 0;
  logicalSize(tex, nw, nh);
  SDL_Rect dst{x, y, w ? w : nw, h ? h : nh};
  SDL_SetTextureAlphaMod(tex, alpha);
  SDL_RenderCopy(renderer, tex, nullptr, &dst);
}

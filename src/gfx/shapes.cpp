// Filled and outlined rectangles, rounded panels, and whole images by path.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "gfx/gfx.h"

namespace {

// A rectangle cut to the canvas and one pixel round it, so that an outline
// whose edges lie off the canvas stays off it: what reaches the renderer is
// never larger than what it can draw, whatever sizes it was given.
SDL_Rect onCanvas(SDL_Rect rc) {
  if (rc.x >= -1 && rc.y >= -1 && int64_t{rc.x} + rc.w <= 801 && int64_t{rc.y} + rc.h <= 601) return rc;
  const int64_t x1 = std::clamp<int64_t>(rc.x, -1, 801), y1 = std::clamp<int64_t>(rc.y, -1, 601);
  const int64_t x2 = std::clamp<int64_t>(int64_t{rc.x} + std::max(rc.w, 0), -1, 801);
  const int64_t y2 = std::clamp<int64_t>(int64_t{rc.y} + std::max(rc.h, 0), -1, 601);
  return {static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1), static_cast<int>(y2 - y1)};
}

}  // namespace

void Gfx::fill(SDL_Rect rc, Color c) {
  rc = onCanvas(rc);
  // An opaque colour blends to itself; the software renderer writes it
  // straight through at a fraction of the cost of blending every pixel.
  SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer, &rc);
}

void Gfx::fillAdded(SDL_Rect rc, Color c) {
  rc = onCanvas(rc);
  // A raw draw after this one may rely on the blend it set itself.
  SDL_BlendMode was = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(renderer, &was);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_ADD);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer, &rc);
  SDL_SetRenderDrawBlendMode(renderer, was);
}

void Gfx::line(int x1, int y1, int x2, int y2, Color c, bool added) {
  SDL_BlendMode was = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(renderer, &was);
  SDL_SetRenderDrawBlendMode(renderer, added ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderDrawLine(renderer, x1, y1, x2, y2);
  SDL_SetRenderDrawBlendMode(renderer, was);
}

void Gfx::rect(SDL_Rect rc, Color c) {
  rc = onCanvas(rc);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderDrawRect(renderer, &rc);
}

void Gfx::round(SDL_Rect rc, int radius, Color c) {
  // The radius fits the rectangle; without one this is a fill.
  int r = std::min({radius, rc.w / 2, rc.h / 2});
  if (r <= 0) return fill(rc, c);
  // The straight parts are three rectangles, which the software renderer
  // fills far faster than triangles; only the four corners are fans of 7
  // rim vertices in 15-degree steps around their arc's centre. The pieces
  // meet on whole pixel lines, so no pixel is covered twice.
  fill({rc.x + r, rc.y, rc.w - 2 * r, rc.h}, c);
  fill({rc.x, rc.y + r, r, rc.h - 2 * r}, c);
  fill({rc.x + rc.w - r, rc.y + r, r, rc.h - 2 * r}, c);
  constexpr int kArcs = 4, kPerArc = 7;
  const float x = static_cast<float>(rc.x), y = static_cast<float>(rc.y);
  const float w = static_cast<float>(rc.w), h = static_cast<float>(rc.h), fr = static_cast<float>(r);
  const float cx[kArcs] = {x + w - fr, x + fr, x + fr, x + w - fr};
  const float cy[kArcs] = {y + fr, y + fr, y + h - fr, y + h - fr};
  const SDL_Color col{c.r, c.g, c.b, c.a};
  SDL_Vertex v[kArcs * (kPerArc + 1)];
  int idx[kArcs * (kPerArc - 1) * 3];
  int n = 0, m = 0;
  for (int k = 0; k < kArcs; ++k) {
    const int centre = n;
    v[n++] = {{cx[k], cy[k]}, col, {0, 0}};
    for (int j = 0; j < kPerArc; ++j) {
      float theta = static_cast<float>(j * 90 / 6 + k * 90) * static_cast<float>(M_PI) / 180.0f;
      v[n++] = {{cx[k] + fr * std::cos(theta), cy[k] - fr * std::sin(theta)}, col, {0, 0}};
    }
    for (int j = 1; j < kPerArc; ++j) {
      idx[m++] = centre;
      idx[m++] = centre + j;
      idx[m++] = centre + j + 1;
    }
  }
  // Draw the corners blended.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, nullptr, v, n, idx, m);
}

Color Gfx::blendedOver(Color top, Color below) {
  // Worked out once per pair by the renderer's own blending on a single
  // pixel, so the straight fill matches the blended one to the bit.
  static std::map<uint64_t, Color> known;
  const uint64_t key = (uint64_t(top.r) << 56) | (uint64_t(top.g) << 48) | (uint64_t(top.b) << 40) |
                       (uint64_t(top.a) << 32) | (uint64_t(below.r) << 16) | (uint64_t(below.g) << 8) | below.b;
  if (auto it = known.find(key); it != known.end()) return it->second;
  Color out{below.r, below.g, below.b, 255};
  SDL_Surface* px = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = px ? SDL_CreateSoftwareRenderer(px) : nullptr;
  if (r) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, below.r, below.g, below.b, 255);
    SDL_RenderFillRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, top.r, top.g, top.b, top.a);
    SDL_RenderFillRect(r, nullptr);
    SDL_RenderFlush(r);
    SDL_GetRGB(*static_cast<const uint32_t*>(px->pixels), px->format, &out.r, &out.g, &out.b);
    SDL_DestroyRenderer(r);
  }
  SDL_FreeSurface(px);
  known[key] = out;
  return out;
}

void Gfx::imageAt(const std::string& path, int x, int y, int w, int h, uint8_t alpha) {
  SDL_Texture* tex = image(path, true);
  if (!tex) {
    missed.note("image", path);
    return;
  }
  int nw = 0, nh = 0;
  logicalSize(tex, nw, nh);
  SDL_Rect dst{x, y, w ? w : nw, h ? h : nh};
  SDL_SetTextureAlphaMod(tex, alpha);
  SDL_RenderCopy(renderer, tex, nullptr, &dst);
}

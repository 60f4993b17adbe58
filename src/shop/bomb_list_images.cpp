// The bomb list's nine built-in images, kept in the program as PNG data and
// decoded once each on first use.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "gfx/gfx.h"
#include "match/match.h"
#include "shop/shop.h"

// The PNG data of a built-in image by name; empty when there is none.
std::string_view builtinBombListPng(std::string_view name);

namespace {

// The textures live in the image cache, so they go with the renderer; an
// image that is not built in, or fails to decode, is kept there without a
// texture and draws nothing from then on.
SDL_Texture* blTexture(const std::string& name) {
  if (!gfx.renderer) return nullptr;
  const std::string key = "\x01" "bomb-list/" + name;
  auto it = gfx.imageCache.find(key);
  if (it == gfx.imageCache.end()) {
    ImageEntry e;
    const std::string_view data = builtinBombListPng(name);
    if (!data.empty()) {
      SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
      e.tex = rw ? IMG_LoadTexture_RW(gfx.renderer, rw, 1) : nullptr;
    }
    if (e.tex) {
      SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeNearest);
      int w = 0, h = 0;
      SDL_QueryTexture(e.tex, nullptr, nullptr, &w, &h);
      e.bytes = static_cast<uint64_t>(w) * h * 4;
    }
    it = gfx.imageCache.emplace(key, e).first;
  }
  it->second.lastUse = gfx.frameNo;
  return it->second.tex;
}

}  // namespace

void blImage(const std::string& name, float x, float y, int frame, int frameH, uint8_t alpha) {
  SDL_Texture* tex = blTexture(name);
  if (!tex) return;
  int w = 0, h = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
  SDL_Rect src{0, 0, w, h};
  if (frameH > 0) {
    const int frames = std::max(1, h / frameH);
    src = {0, std::clamp(frame, 0, frames - 1) * frameH, w, frameH};
  }
  const float S = gfx.uiScale > 0 ? gfx.uiScale : 1.0f;
  auto snap = [S](float v) { return std::round(v * S) / S; };
  SDL_FRect dst{snap(x), snap(y), static_cast<float>(src.w), static_cast<float>(src.h)};
  gfx.copy(tex, &src, dst, alpha);
}

bool drawBombCardIcon(const json& item, int x, int y, int w, int h) {
  if (jsonnum::at(item, "prem") != "bombslot" && jsonnum::at(item, "use") != "bombslot") return false;
  blImage("card", static_cast<float>(x + (w - 28) / 2), static_cast<float>(y + (h - 33) / 2), 0, 0, 255);
  return true;
}

// Whole images: pack entries turned into textures, cached by name, with HD
// twins picked when the UI is enlarged; the UI scale and the HD factor.
#include <SDL2/SDL_image.h>

#include <cmath>

#include <SDL2/SDL_image.h>

#include "gfx/gfx.h"
#include "gfx/gfx_internal.h"

namespace {

// The HD twin of an image name ("game/", "deco/", "avatar/" only), or "".
std::string hdName(const std::string& name) {
  for (const char* dir : {"game/", "deco/", "avatar/"}) {
    size_t n = std::strlen(dir);
    if (name.compare(0, n, dir) == 0) return std::string(dir, n - 1) + "2x/" + name.substr(n);
  }
  return {};
}

uint64_t texBytesOf(SDL_Texture* tex) {
  int w = 0, h = 0;
  if (!tex || SDL_QueryTexture(tex, nullptr, nullptr, &w, &h) != 0) return 0;
  return uint64_t(w) * uint64_t(h) * 4;
}

}  // namespace

bool offWholeScale(float scale) { return std::fabs(scale - std::round(scale)) > 0.01f; }

SDL_RWops* memReader(const void* data, size_t size) {
  if (!data || size == 0 || size > size_t(INT32_MAX)) return nullptr;
  return SDL_RWFromConstMem(data, static_cast<int>(size));
}

SDL_Surface* decodeImage(const std::vector<uint8_t>& bytes) {
  SDL_RWops* rw = memReader(bytes);
  return rw ? IMG_Load_RW(rw, 1) : nullptr;
}

SDL_Texture* Gfx::texFromSurface(SDL_Surface* s, bool smooth) {
  // The hint applies to textures created after it.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, smooth || offWholeScale(uiScale) ? "1" : "0");
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, s);
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  return tex;
}

SDL_Texture* Gfx::texFromBytes(const std::vector<uint8_t>& bytes, bool smooth) {
  SDL_Surface* s = decodeImage(bytes);
  if (!s) return nullptr;
  // 24-bit art (JPEG) gains an alpha channel so blending treats it alike.
  if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format) && !SDL_ISPIXELFORMAT_INDEXED(s->format->format)) {
    if (SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0)) {
      SDL_FreeSurface(s);
      s = c;
    }
  }
  SDL_Texture* tex = texFromSurface(s, smooth);
  SDL_FreeSurface(s);
  return tex;
}

SDL_Texture* Gfx::loadTex(const std::string& name, bool smooth) {
  Pack* p = findPack(name);
  if (!p) return nullptr;
  return texFromBytes(p->get(name), smooth);
}

SDL_Texture* Gfx::image(const std::string& name, bool smooth) {
  auto hit = imageCache.find(name);
  if (hit != imageCache.end()) {
    hit->second.lastUse = frameNo;
    return hit->second.tex;
  }
  SDL_Texture* tex = nullptr;
  if (k >= 2) {
    std::string hd = hdName(name);
    if (!hd.empty() && findPack(hd)) {
      tex = loadTex(hd, true);  // HD art is always filtered linearly
      if (tex) texScale[tex] = 2;
    }
  }
  if (!tex) tex = loadTex(name, smooth);
  imageCache[name] = ImageEntry{tex, frameNo, texBytesOf(tex)};
  return tex;
}

SDL_Texture* Gfx::image1x(const std::string& name) {
  const std::string key = "1x:" + name;
  auto hit = imageCache.find(key);
  if (hit != imageCache.end()) {
    hit->second.lastUse = frameNo;
    return hit->second.tex;
  }
  SDL_Texture* tex = loadTex(name, false);
  if (tex) SDL_SetTextureScaleMode(tex, offWholeScale(uiScale) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  imageCache[key] = ImageEntry{tex, frameNo, texBytesOf(tex)};
  return tex;
}

void Gfx::logicalSize(SDL_Texture* tex, int& w, int& h) {
  w = h = 0;
  if (!tex) return;
  SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
  auto it = texScale.find(tex);
  if (it != texScale.end() && it->second > 0) {
    w /= it->second;
    h /= it->second;
  }
}

void Gfx::imagePart(const std::string& name, SDL_Rect src, SDL_Rect dst, uint8_t alpha) {
  SDL_Texture* tex = image(name, true);
  if (!tex) return;
  auto it = texScale.find(tex);
  int s = it == texScale.end() ? 1 : it->second;
  SDL_Rect texSrc{src.x * s, src.y * s, src.w * s, src.h * s};
  SDL_SetTextureAlphaMod(tex, alpha);
  SDL_RenderCopy(renderer, tex, &texSrc, &dst);
}

// The window mode may change in the middle of a frame whose callers still
// hold these textures: they are destroyed at the next frame head.
void Gfx::dropScaledText() {
  for (auto& [key, t] : textCache) retireTex(t.tex);
  textCache.clear();
  textBytes = 0;
  widthCache.clear();
  widthEpoch = newWidthEpoch();
  cutCache.clear();
  // A line held for the old scale keeps its cut under the same pixel size.
  heldLines.fill(HeldLine{});
  for (auto& [key, t] : thumbCache) retireTex(t.tex);
  thumbCache.clear();
}

void Gfx::dropImagesAndSheets() {
  for (auto& [key, e] : imageCache) retireTex(e.tex);
  imageCache.clear();
  texScale.clear();
  for (auto& [key, s] : sheetCache) retireTex(s.tex);
  sheetCache.clear();
}

void Gfx::setK(float scale) {
  // The same scale changes nothing.
  if (std::fabs(scale - uiScale) < 0.001f) return;
  // The twice-size packs serve scales from 1.15 up to 2.5, when there are any.
  int newK = scale >= 1.15f && scale < 2.5f && !hdPacks.empty() ? 2 : 1;
  uiScale = scale;
  // Text and thumbnails are drawn at the canvas pixel size.
  dropScaledText();
  // Images and sheets are reloaded at the new resolution.
  if (newK == k) return;
  k = newK;
  dropImagesAndSheets();
}

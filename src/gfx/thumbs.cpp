// Character thumbnails: a character in its first walk-down frame with its
// avatar items, decorations and pet, rendered once into a texture fitted to
// what it shows, cached, and drawn scaled into a rectangle.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "gfx/gfx.h"
#include "gfx/gfx_internal.h"
#include "common/common.h"
#include "text_util.h"
#include "text_num.h"

namespace {

constexpr int kBuildsPerFrame = 3;   // a screen full of new characters fills in over frames
constexpr size_t kMaxThumbs = 240;   // bounds the memory of long lists
constexpr float kPetShift = 40;      // the pet stands to the right of its owner

// What a thumbnail shows, relative to the character's pivot.
struct ThumbBox {
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  void grow(float x0, float y0, float x1, float y1) {
    minX = std::min(minX, x0), minY = std::min(minY, y0);
    maxX = std::max(maxX, x1), maxY = std::max(maxY, y1);
  }
  // Frame 0 of a sheet: its drawn box when it has one, else its whole cell.
  void growByFrame(const Frame& f, float shift) {
    if (f.hasOb) {
      grow(f.ob[0] + shift - f.l - f.ax, f.ob[1] - f.t - f.ay, f.ob[2] + shift - f.l - f.ax, f.ob[3] - f.t - f.ay);
    } else {
      grow(shift - f.ax, -f.ay, shift + f.r - f.l - f.ax, f.b - f.t - f.ay);
    }
  }
};

}  // namespace

std::string Gfx::petSheetOf(const std::vector<std::string>& items) {
  for (const std::string& item : items) {
    if (!txt::startsWith(item, "PET:")) continue;
    std::string pet = item.substr(4);
    int level = 0;
    size_t at = pet.find('@');
    if (at != std::string::npos) {
      level = textnum::atoI(std::string_view(pet).substr(at + 1));
      pet.resize(at);
    }
    const std::string grown = "Pet/" + pet + "_03_Blink";
    if (level > 2 && sheet(grown)) return grown;
    return "Pet/" + pet + "_Blink";
  }
  return "";
}

void Gfx::drawCharThumb(const std::string& cid, const std::vector<std::string>& items, SDL_Rect dst, float maxScale,
                        bool centre) {
  // The thumbnail's key: the character and its items.
  const std::string vid = vcid(cid, items);
  std::string key = vid;
  for (const std::string& item : items) key += "|" + item;
  // A character without its walk-down art is skipped before it takes
  // one of this frame's builds, so missing art early in a list cannot hold
  // back the thumbnails after it.
  const bool cached = thumbCache.count(key) != 0;
  if (!cached && thumbsThisFrame >= kBuildsPerFrame) return;
  const std::string adjustName = "Character/" + vid + "-WalkDownLayerAdjust";
  const std::string staticName = "Character/" + vid + "-WalkDownLayerStatic";
  Sheet* adjust = sheet(adjustName);
  if (!adjust) return;
  if (!cached) {
    ++thumbsThisFrame;
    if (thumbCache.size() >= kMaxThumbs) evictOldThumbs();
  }
  // The box that holds the still frames.
  ThumbBox box;
  Sheet* still = sheet(staticName);
  for (Sheet* s : {adjust, still}) {
    if (s && !s->frames.empty()) box.growByFrame(s->frames[0], 0);
  }
  const float hd = headDy(vid);
  for (const std::string& item : items) {
    auto e = decoManifest.find(item);
    if (e == decoManifest.end()) continue;
    auto parts = e->second.dirs.find("Down");
    if (parts == e->second.dirs.end()) parts = e->second.dirs.find("*");
    if (parts == e->second.dirs.end()) continue;
    const float lift = !item.empty() && (item[0] == 'A' || item[0] == 'B') ? hd : 0;
    for (const DecoPart& p : parts->second) {
      if (p.frames.empty() || p.frames[0][2] == 0) continue;
      const auto& f = p.frames[0];
      box.grow(f[4], f[5] + lift, f[4] + f[2], f[5] + lift + f[3]);
    }
  }
  std::string petName = petSheetOf(items);
  Sheet* pet = petName.empty() ? nullptr : sheet(petName);
  if (pet && pet->frames.empty()) pet = nullptr;
  if (pet && pet->frames[0].hasOb) box.growByFrame(pet->frames[0], kPetShift);
  // Whole-number enlargement keeps the pixel art sharp.
  const float sizeW = box.maxX - box.minX, sizeH = box.maxY - box.minY;
  if (!(sizeW > 0 && sizeH > 0)) return;  // nothing of the character to show
  float scale = std::min({dst.h / sizeH, dst.w / sizeW, maxScale});
  if (scale >= 1) scale = std::floor(scale);
  // Build the thumbnail the first time.
  auto entry = thumbCache.find(key);
  if (entry == thumbCache.end()) {
    ThumbEntry t = buildThumb(items, box.minX, box.minY, sizeW, sizeH, hd, pet ? petName : std::string(),
                              adjustName, staticName);
    if (!t.tex) return;
    entry = thumbCache.emplace(key, t).first;
  }
  // Draw it scaled, centred or standing on the bottom.
  ThumbEntry& t = entry->second;
  t.lastUse = frameNo;
  const float w = t.w * scale, h = t.h * scale;
  const float y = centre ? dst.y + (dst.h - h) / 2 : dst.y + dst.h - h;
  SDL_FRect to{dst.x + (dst.w - w) / 2, y, w, h};
  SDL_SetTextureAlphaMod(t.tex, 255);
  SDL_RenderCopyF(renderer, t.tex, nullptr, &to);
}

ThumbEntry Gfx::buildThumb(const std::vector<std::string>& items, float minX, float minY, float sizeW, float sizeH,
                           float hd, const std::string& pet, const std::string& adjust, const std::string& still) {
  ThumbEntry t;
  // The box comes from manifests: a thumbnail never asks for more than the
  // largest texture the renderer takes.
  const SDL_Point limit = textureLimit(renderer);
  const double wantW = std::ceil(double(uiScale) * std::ceil(double(sizeW)));
  const double wantH = std::ceil(double(uiScale) * std::ceil(double(sizeH)));
  if (!(wantW <= limit.x && wantH <= limit.y)) {
    logCaught("thumb", std::runtime_error(adjust + ": frames exceed the largest texture"));
    return t;
  }
  t.w = static_cast<int>(std::ceil(sizeW));
  t.h = static_cast<int>(std::ceil(sizeH));
  const int pw = static_cast<int>(wantW), ph = static_cast<int>(wantH);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, k > 1 ? "1" : "0");
  t.tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, pw, ph);
  if (!t.tex) return t;
  SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
  SavedRenderState saved(renderer);
  SDL_SetRenderTarget(renderer, t.tex);
  SDL_RenderSetScale(renderer, uiScale, uiScale);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  // A fade set by the caller belongs to this frame, not to the cached picture.
  const uint8_t fade = globalAlpha;
  globalAlpha = 255;
  const float ox = -minX, oy = -minY;
  drawDeco(items, 0, "Down", 0.0, ox, oy, 255, hd, 0);
  if (!pet.empty()) drawPivot(pet, 0, kPetShift - minX, -minY, 255);
  drawPivot(adjust, 0, ox, oy, 255);
  drawPivot(still, 0, ox, oy, 255);
  drawDeco(items, 1, "Down", 0.0, ox, oy, 255, hd, 0);
  globalAlpha = fade;
  saved.restore();
  t.lastUse = frameNo;
  t.bytes = uint64_t(pw) * uint64_t(ph) * 4;
  return t;
}

void Gfx::evictOldThumbs() {
  std::vector<std::pair<int, std::string>> byAge;
  byAge.reserve(thumbCache.size());
  for (auto& [key, t] : thumbCache) byAge.emplace_back(t.lastUse, key);
  const size_t drop = byAge.size() / 3;
  std::partial_sort(byAge.begin(), byAge.begin() + long(drop), byAge.end());
  for (size_t i = 0; i < drop; ++i) {
    auto it = thumbCache.find(byAge[i].second);
    // A thumbnail copied earlier in this frame is still queued for drawing.
    retireTex(it->second.tex);
    thumbCache.erase(it);
  }
}

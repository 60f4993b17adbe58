// Sprite drawing by sheet name and frame index, and the white and grey
// silhouettes of a sheet.
#include <algorithm>
#include <string>
#include <utility>

#include "gfx/gfx.h"
#include "gfx/gfx_internal.h"

// Draw calls name a sheet and a frame index; drawFrame resolves the pair into a source rectangle
// and an unscaled size, the caller works out position and fading, and copyFrame sends the result
// to the renderer. Misses found on the way go into the log, which keeps a bounded set of distinct
// lines. Looks and renderer state are borrowed: they are saved, changed for a while and put back,
// so one draw does not colour the next. Silhouettes are made by reading a sheet's texture back,
// recolouring its pixels and uploading them as a new cached sheet.
void MissLog::note(std::string_view kind, std::string_view name, int frame) {
  std::string line;
  line.reserve(kind.size() + name.size() + 12);
  line.append(kind).append(" ").append(name);
  if (frame >= 0) line.append(" ").append(std::to_string(frame));
  // Both containers count against the one limit, so once it is reached new lines are dropped.
  if (other_.size() + pastEnd_.size() < kMaxLines && !other_.count(line)) other_.insert(std::move(line));
}

// Keeps one entry per sheet with the lowest frame asked for: requests for 9 and then 7 on a
// five-frame sheet leave "7 of 5". A sheet already listed is still updated when the log is full.
void MissLog::notePastEnd(const std::string& sheet, int frame, int count) {
  auto it = pastEnd_.find(sheet);
  if (it != pastEnd_.end()) {
    it->second.first = std::min(it->second.first, frame);
    return;
  }
  if (other_.size() + pastEnd_.size() < kMaxLines) pastEnd_.emplace(sheet, std::pair{frame, count});
}

std::vector<std::string> MissLog::lines() const {
  std::vector<std::string> out(other_.begin(), other_.end());
  for (const auto& [sheet, at] : pastEnd_)
    out.push_back("frame " + sheet + " " + std::to_string(at.first) + " of " + std::to_string(at.second));
  std::sort(out.begin(), out.end());
  return out;
}

// On false, d may be only partly filled, so callers must return without drawing.
bool Gfx::drawFrame(const std::string& name, int index, FrameDraw& d) {
  d.sheet = sheet(name);
  if (!d.sheet || d.sheet->frames.empty()) {
    missed.note("sheet", name);
    return false;
  }
  // Any index, negative ones included, selects a frame; one past the end
  // names art the sheet lacks.
  int n = static_cast<int>(d.sheet->frames.size());
  if (index >= n) missed.notePastEnd(name, index, n);
  // The second modulo brings negative remainders into range: with n = 5, index -1 gives 4 and
  // index 7 gives 2. n cannot be zero here, as empty sheets have already returned.
  const size_t at = static_cast<size_t>(((index % n) + n) % n);
  if (missed.findBlank) {
    auto blank = missed.blankFrames.find(name);
    if (blank != missed.blankFrames.end() && at < blank->second.size() && blank->second[at])
      missed.note("blank", name, static_cast<int>(at));
  }
  d.f = &d.sheet->frames[at];
  const Frame& f = *d.f;
  int sc = d.sheet->scale;
  // The source is in texture pixels, while d.w and d.h stay in unscaled units. With scale 2, a
  // frame from l = 10 to r = 30 reads 40 pixels from x = 20 and has a width of 20.
  d.src = {f.l * sc, f.t * sc, (f.r - f.l) * sc, (f.b - f.t) * sc};
  // A frame larger than any texture is not art of the sheet; drawn, it
  // would have the software renderer allocate for its whole size.
  if (d.src.w > kTextureSideMax || d.src.h > kTextureSideMax) return false;
  d.w = static_cast<float>(f.r - f.l);
  d.h = static_cast<float>(f.b - f.t);
  return true;
}

namespace {

float snap(float v, float S) { return S > 0 ? snapToGrid(v, S) : v; }

// 255 leaves the other alpha as it is; 128 with 128 gives 16384 / 255 = 64. The product is
// computed as int, so it does not wrap at eight bits.
uint8_t faded(uint8_t alpha, uint8_t global) { return static_cast<uint8_t>(alpha * global / 255); }

// The look of one draw, set on its texture for as long as it lives; what the
// texture had comes back at its end. Only what the look changes is touched,
// so a plain draw costs nothing more.
class LookOnTexture {
 public:
  LookOnTexture(SDL_Texture* tex, const DrawLook& look) : tex_(tex) {
    const Color& c = look.tint;
    // Only the colour channels of the tint count here; its alpha is not read.
    tinted_ = c.r != 255 || c.g != 255 || c.b != 255;
    if (tinted_) {
      SDL_GetTextureColorMod(tex, &r_, &g_, &b_);
      SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    }
    added_ = look.additive;
    if (added_) {
      SDL_GetTextureBlendMode(tex, &blend_);
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    }
    filtered_ = look.filter != DrawLook::Filter::Own;
    if (filtered_) {
      SDL_GetTextureScaleMode(tex, &mode_);
      SDL_SetTextureScaleMode(tex, look.filter == DrawLook::Filter::Linear ? SDL_ScaleModeLinear
                                                                           : SDL_ScaleModeNearest);
    }
  }
  ~LookOnTexture() {
    if (tinted_) SDL_SetTextureColorMod(tex_, r_, g_, b_);
    if (added_) SDL_SetTextureBlendMode(tex_, blend_);
    if (filtered_) SDL_SetTextureScaleMode(tex_, mode_);
  }
  // A copy would put the texture's state back a second time, possibly in the middle of another
  // draw.
  LookOnTexture(const LookOnTexture&) = delete;
  LookOnTexture& operator=(const LookOnTexture&) = delete;

 private:
  SDL_Texture* tex_;
  bool tinted_ = false, added_ = false, filtered_ = false;
  uint8_t r_ = 255, g_ = 255, b_ = 255;
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
  SDL_ScaleMode mode_ = SDL_ScaleModeNearest;
};

}  // namespace

// The alpha is set anew by each call and left on the sheet's texture; only the look is undone.
// Position and size are used as given, so snapping is up to the caller.
void Gfx::copyFrame(const FrameDraw& d, uint8_t alpha, float x, float y, float w, float h, const DrawLook& look) {
  SDL_SetTextureAlphaMod(d.sheet->tex, alpha);
  LookOnTexture on(d.sheet->tex, look);
  SDL_FRect dst{x, y, w, h};
  SDL_RenderCopyF(renderer, d.sheet->tex, &d.src, &dst);
}

namespace {

// One copy of a texture the caller does not own: its alpha and look are set
// for this copy alone, and what the texture had is put back.
template <class Copy>
void copyOnce(SDL_Texture* tex, uint8_t alpha, const DrawLook& look, Copy copy) {
  uint8_t was = 255;
  SDL_GetTextureAlphaMod(tex, &was);
  SDL_SetTextureAlphaMod(tex, alpha);
  {
    LookOnTexture on(tex, look);
    copy();
  }
  SDL_SetTextureAlphaMod(tex, was);
}

}  // namespace

void Gfx::copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, uint8_t alpha, const DrawLook& look) {
  if (!tex || !renderer) return;
  copyOnce(tex, alpha, look, [&] { SDL_RenderCopyF(renderer, tex, src, &dst); });
}

void Gfx::copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_Rect& dst, uint8_t alpha, const DrawLook& look) {
  if (!tex || !renderer) return;
  copyOnce(tex, alpha, look, [&] { SDL_RenderCopy(renderer, tex, src, &dst); });
}

// x is the horizontal centre and y the bottom edge: a 40 by 60 sprite at (100, 200) has its corner
// at (80, 140) before snapping.
void Gfx::drawSprite(const std::string& name, int frame, float x, float y, float scale, float maxW, float maxH,
                     uint8_t alpha, const DrawLook& look) {
  FrameDraw d;
  if (!drawFrame(name, frame, d)) return;
  // Each limit applies on its own, so a limited sprite may change its aspect.
  float w = scale * d.w, h = scale * d.h;
  // A limit of zero or less means none. Limiting comes before placement, so a narrowed sprite
  // stays centred and keeps its bottom on y.
  if (maxW > 0 && maxW < w) w = maxW;
  if (maxH > 0 && maxH < h) h = maxH;
  copyFrame(d, faded(alpha, globalAlpha), snap(x - w / 2, uiScale), snap(y - h, uiScale), w, h, look);
}

// Centres on both axes. The alpha is used as passed, without globalAlpha.
void Gfx::drawCentered(const std::string& name, int frame, float x, float y, float scale, uint8_t alpha) {
  FrameDraw d;
  if (!drawFrame(name, frame, d)) return;
  float w = scale * d.w, h = scale * d.h;
  copyFrame(d, alpha, snap(x - w / 2, uiScale), snap(y - h / 2, uiScale), w, h);
}

void Gfx::drawTinted(const std::string& name, int frame, float x, float y, float scale, uint8_t r, uint8_t g,
                     uint8_t b, bool nearest) {
  FrameDraw d;
  if (!drawFrame(name, frame, d)) return;
  float w = scale * d.w, h = scale * d.h;
  // Nearest filtering needs all three conditions; otherwise the draw is forced to linear, whatever
  // the texture's own mode.
  const bool sharp = d.sheet->scale == 1 && nearest && !offWholeScale(uiScale);
  const DrawLook look{{r, g, b, 255}, false, sharp ? DrawLook::Filter::Nearest : DrawLook::Filter::Linear};
  copyFrame(d, 255, snap(x - w / 2, uiScale), snap(y - h / 2, uiScale), w, h, look);
}

// Places the frame so that its ax, ay point falls on (x, y), at unscaled size.
void Gfx::drawPivot(const std::string& name, int frame, float x, float y, uint8_t alpha, const DrawLook& look) {
  FrameDraw d;
  if (!drawFrame(name, frame, d)) return;
  copyFrame(d, faded(alpha, globalAlpha), snap(x - d.f->ax, uiScale), snap(y - d.f->ay, uiScale), d.w, d.h, look);
}

void Gfx::drawPivotW(const std::string& name, int frame, float x, float y, float w, uint8_t alpha) {
  if (w <= 0) return;
  FrameDraw d;
  if (!drawFrame(name, frame, d)) return;
  // The sheet's edge pixels stay out of the stretch.
  if (d.src.w > 2 * d.sheet->scale) {
    d.src.x += d.sheet->scale / 2;
    d.src.w -= d.sheet->scale;
  }
  // Both edges are snapped and the width is taken between them, so a piece that starts where
  // another ends shares its snapped edge. Snapping the left edge and keeping w could leave a gap
  // or an overlap.
  float left = snap(x - d.f->ax, uiScale), right = snap(x - d.f->ax + w, uiScale);
  copyFrame(d, faded(alpha, globalAlpha), left, snap(y - d.f->ay, uiScale), right - left, d.h);
}

// Here (x, y) is the top left corner; the frame's pivot is ignored.
void Gfx::drawCell(const std::string& name, int frame, float x, float y, float scale, uint8_t alpha) {
  FrameDraw d;
  if (!drawFrame(name, frame, d)) return;
  copyFrame(d, faded(alpha, globalAlpha), snap(x, uiScale), snap(y, uiScale), scale * d.w, scale * d.h);
}

int Gfx::frames(const std::string& name) {
  Sheet* s = sheet(name);
  return s ? static_cast<int>(s->frames.size()) : 0;
}

SavedRenderState::SavedRenderState(SDL_Renderer* r)
    : r_(r), target_(r ? SDL_GetRenderTarget(r) : nullptr), clipped_(r && SDL_RenderIsClipEnabled(r)) {
  // Headless frames run without a renderer: nothing to save or put back.
  if (!r) return;
  SDL_RenderGetScale(r, &sx_, &sy_);
  SDL_RenderGetClipRect(r, &clip_);
}

void SavedRenderState::replaceClip(const SDL_Rect& rect) {
  if (!r_) return;
  SDL_RenderSetClipRect(r_, &rect);
  // Clearing the flag arms restore() again, so one object can serve several rounds of change and
  // restore.
  restored_ = false;
}

void SavedRenderState::clipOff() {
  if (!r_) return;
  SDL_RenderSetClipRect(r_, nullptr);
  restored_ = false;
}

void SavedRenderState::scaleTo(float sx, float sy) {
  if (!r_) return;
  SDL_RenderSetScale(r_, sx, sy);
  restored_ = false;
}

// Intersects with the clip saved at construction, not the one set last, so repeated calls do not
// narrow each other. A saved 0..100 square and a request for 50..150 leave 50..100; without
// overlap the clip becomes zero-sized.
void SavedRenderState::clipTo(const SDL_Rect& rect) {
  SDL_Rect c = rect;
  if (clipped_ && !SDL_IntersectRect(&clip_, &rect, &c)) c = {rect.x, rect.y, 0, 0};
  replaceClip(c);
}

void SavedRenderState::restore() {
  if (restored_ || !r_) return;
  restored_ = true;
  // The target goes back before scale and clip, because switching targets can change both.
  SDL_SetRenderTarget(r_, target_);
  // The clip rectangle is kept in scaled units: the scale goes back first.
  SDL_RenderSetScale(r_, sx_, sy_);
  SDL_RenderSetClipRect(r_, clipped_ ? &clip_ : nullptr);
}

// Draws the texture into a temporary target, since the renderer reads pixels from its current
// target and not from a texture. On success, out holds w * h ARGB values, row by row.
bool readBackPixels(SDL_Renderer* r, SDL_Texture* src, int w, int h, std::vector<uint32_t>& out) {
  SDL_Texture* tmp = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!tmp) return false;
  // Must be built before the target switch, or it would save the temporary target as the one to
  // return to.
  SavedRenderState saved(r);

  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(src, &blend);
  bool ok = SDL_SetRenderTarget(r, tmp) == 0;
  if (ok) {
    SDL_RenderSetScale(r, 1, 1);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    // Without blending, colour and alpha are copied as they are; blending would mix them with the
    // cleared target.
    SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(src, 255);
    SDL_SetTextureColorMod(src, 255, 255, 255);
    SDL_RenderCopy(r, src, nullptr, nullptr);
    out.assign(size_t(w) * size_t(h), 0);
    ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4) == 0;
  }
  SDL_SetTextureBlendMode(src, blend);
  // The old target is bound again before the temporary texture is destroyed, so the renderer is
  // not left drawing into it.
  saved.restore();
  SDL_DestroyTexture(tmp);
  return ok;
}

SDL_Texture* uploadPixels(SDL_Renderer* r, const std::vector<uint32_t>& px, int w, int h, bool linear) {
  // SDL reads this hint when a texture is created, so it has to be set first.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, linear ? "1" : "0");
  SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) return nullptr;
  SDL_UpdateTexture(tex, nullptr, px.data(), w * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  return tex;
}

// Returns the cached silhouette, or null when the source is missing or its pixels cannot be read
// or uploaded; nothing is cached then.
Sheet* Gfx::fillSheet(const std::string& name, bool grey) {
  // The source's pixels.
  Sheet* src = sheet(name);
  if (!src) return nullptr;
  int w = 0, h = 0;
  SDL_QueryTexture(src->tex, nullptr, nullptr, &w, &h);
  std::vector<uint32_t> px;
  if (w <= 0 || h <= 0 || !readBackPixels(renderer, src->tex, w, h, px)) return nullptr;
  // White keeps each pixel's alpha; grey takes alpha * green / 255.
  for (uint32_t& p : px) {
    uint32_t a = p >> 24;
    if (!grey) {
      if (a > 0) p = a << 24 | 0xFFFFFF;
    } else {
      uint32_t g = (p >> 8) & 0xFF;
      // Multiplying by 0x10102 and shifting by 24 stands in for the division by 255. Alpha 255
      // with green 128 gives 128, so the pixel becomes 0x80FFFFFF. The largest product, 255 * 255
      // * 0x10102, still fits in 32 bits.
      p = a > 0 ? ((a * g * 0x10102u) >> 24) << 24 | 0xFFFFFF : 0;
    }
  }
  // Cached beside its source under the suffixed name.
  SDL_Texture* tex = uploadPixels(renderer, px, w, h, src->scale == 2 || offWholeScale(uiScale));
  if (!tex) return nullptr;
  Sheet out;
  out.tex = tex;
  // The texture has the source's dimensions, so its frame rectangles and scale hold unchanged and
  // an index picks the same shape in both.
  out.frames = src->frames;
  out.scale = src->scale;
  out.lastUse = frameNo;
  out.bytes = w * h * 4;
  return &(sheetCache[name + (grey ? "#g" : "#w")] = std::move(out));
}

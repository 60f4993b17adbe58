// The wrapped SDL calls: each forwards to SDL (__real_*) and, while a frame
// is being recorded, keeps a copy of itself.
#include "support/draw_replay.h"

#include <time.h>

#include <algorithm>
#include <utility>

extern "C" {
// The linker's --wrap option makes these pairs work: a call to SDL_X lands in __wrap_SDL_X, and
// __real_SDL_X names SDL's own function. C linkage does not check parameter types, so each
// signature has to match SDL's.
int __real_SDL_RenderClear(SDL_Renderer*);
int __real_SDL_RenderCopy(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);
int __real_SDL_RenderCopyF(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*);
int __real_SDL_RenderFillRect(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_RenderFillRects(SDL_Renderer*, const SDL_Rect*, int);
int __real_SDL_RenderDrawLine(SDL_Renderer*, int, int, int, int);
int __real_SDL_RenderDrawRect(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_RenderGeometry(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
int __real_SDL_RenderSetClipRect(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_RenderSetScale(SDL_Renderer*, float, float);
int __real_SDL_SetRenderDrawColor(SDL_Renderer*, Uint8, Uint8, Uint8, Uint8);
int __real_SDL_SetRenderDrawBlendMode(SDL_Renderer*, SDL_BlendMode);
int __real_SDL_SetRenderTarget(SDL_Renderer*, SDL_Texture*);
int __real_SDL_SetTextureAlphaMod(SDL_Texture*, Uint8);
int __real_SDL_SetTextureColorMod(SDL_Texture*, Uint8, Uint8, Uint8);
int __real_SDL_SetTextureBlendMode(SDL_Texture*, SDL_BlendMode);
int __real_SDL_SetTextureScaleMode(SDL_Texture*, SDL_ScaleMode);
SDL_Texture* __real_SDL_CreateTexture(SDL_Renderer*, Uint32, int, int, int);
SDL_Texture* __real_SDL_CreateTextureFromSurface(SDL_Renderer*, SDL_Surface*);
void __real_SDL_DestroyTexture(SDL_Texture*);
}

namespace {

// Set by begin and cleared by end. The texture setters test this flag alone, as they are given no
// renderer to compare.
bool recording = false;
SDL_Renderer* recRenderer = nullptr;
drawrec::Frame rec;
// Filled by end and emptied by release; between the two, destroying one of these textures is put
// off.
std::vector<SDL_Texture*> pinned;     // drawn by the recorded frame
std::vector<SDL_Texture*> graveyard;  // pinned ones the client has let go
// Counts outside a recording too, until takeTexturesMade resets it.
int64_t made = 0;
// From here to scaleX and scaleY is a shadow of the renderer's state, seeded by begin and kept
// current by the wrappers, so that blended pixels can be counted as each draw is recorded.
SDL_BlendMode drawBlend = SDL_BLENDMODE_NONE;
bool clipOn = false;
SDL_Rect clipRect{};
float scaleX = 1, scaleY = 1;

bool ours(SDL_Renderer* r) { return recording && r == recRenderer; }

// The destination pixels a blended draw touches, after the clip.
int64_t clippedArea(SDL_Rect d) {
  // Callers pass logical coordinates; scaling turns them into canvas pixels, cut to whole numbers.
  // At scale 1.5 a width of 25 becomes 37.
  d.x = int(float(d.x) * scaleX), d.y = int(float(d.y) * scaleY);
  d.w = int(float(d.w) * scaleX), d.h = int(float(d.h) * scaleY);
  // A rectangle at 780,590 of 40 x 40, at scale 1 and with no clip, keeps 20 x 10 and counts as
  // 200 pixels.
  SDL_Rect screen{0, 0, 800, 600}, out{};
  if (!SDL_IntersectRect(&d, &screen, &out)) return 0;
  if (clipOn) {
    SDL_Rect c{int(float(clipRect.x) * scaleX), int(float(clipRect.y) * scaleY), int(float(clipRect.w) * scaleX),
               int(float(clipRect.h) * scaleY)};
    SDL_Rect in = out;
    if (!SDL_IntersectRect(&in, &c, &out)) return 0;
  }
  return int64_t(out.w) * out.h;
}

// If the query fails, m keeps NONE and the draw counts as unblended.
bool texBlends(SDL_Texture* t) {
  SDL_BlendMode m = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(t, &m);
  return m != SDL_BLENDMODE_NONE;
}

// Stands in for a null destination, which means the full target. The size is divided by the scale
// because clippedArea multiplies by it again: at scale 2, 800 becomes 400 here and 800 there.
SDL_Rect wholeTarget(SDL_Renderer* r) {
  int w = 800, h = 600;
  SDL_GetRendererOutputSize(r, &w, &h);
  return {0, 0, int(float(w) / scaleX), int(float(h) / scaleY)};
}

void push(drawrec::Call&& c) { rec.calls.push_back(std::move(c)); }

// A call of this kind on this texture with these four numbers, every other
// field at its default.
drawrec::Call call(drawrec::Op op, SDL_Texture* tex = nullptr, int a = 0, int b = 0, int c = 0, int d = 0) {
  // What a to d hold depends on op: line ends, colour parts, an alpha or a mode. replay has to
  // read them back in the same order.
  drawrec::Call k;
  k.op = op;
  k.tex = tex;
  k.a = a, k.b = b, k.c = c, k.d = d;
  return k;
}

}  // namespace

extern "C" {

int __wrap_SDL_RenderClear(SDL_Renderer* r) {
  if (ours(r)) push(call(drawrec::Op::Clear));
  return __real_SDL_RenderClear(r);
}

int __wrap_SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_Rect* d) {
  if (ours(r)) {
    drawrec::Call c = call(drawrec::Op::Copy, t);
    // The rectangles are copied, since the caller's may be gone by the time of a replay. The has
    // flags keep a null pointer apart from a rectangle of zeros.
    if (s) c.hasSrc = true, c.src = *s;
    if (d) c.hasDst = true, c.dst = *d;
    ++rec.drawCalls;
    // Counted now, because a later call in the same frame may change the clip or scale that
    // applies to this draw.
    if (texBlends(t)) rec.blendedPixels += clippedArea(d ? *d : wholeTarget(r));
    push(std::move(c));
  }
  return __real_SDL_RenderCopy(r, t, s, d);
}

int __wrap_SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d) {
  if (ours(r)) {
    drawrec::Call c = call(drawrec::Op::CopyF, t);
    if (s) c.hasSrc = true, c.src = *s;
    if (d) c.hasDst = true, c.dstF = *d;
    ++rec.drawCalls;
    // The cut to whole numbers affects this count alone; the replay draws with the exact floats
    // kept in dstF.
    if (texBlends(t))
      rec.blendedPixels += clippedArea(d ? SDL_Rect{int(d->x), int(d->y), int(d->w), int(d->h)} : wholeTarget(r));
    push(std::move(c));
  }
  return __real_SDL_RenderCopyF(r, t, s, d);
}

int __wrap_SDL_RenderFillRect(SDL_Renderer* r, const SDL_Rect* d) {
  if (ours(r)) {
    drawrec::Call c = call(drawrec::Op::FillRect);
    if (d) c.hasDst = true, c.dst = *d;
    ++rec.drawCalls;
    if (drawBlend != SDL_BLENDMODE_NONE) rec.blendedPixels += clippedArea(d ? *d : wholeTarget(r));
    push(std::move(c));
  }
  return __real_SDL_RenderFillRect(r, d);
}

int __wrap_SDL_RenderFillRects(SDL_Renderer* r, const SDL_Rect* d, int n) {
  if (ours(r)) {
    drawrec::Call c = call(drawrec::Op::FillRects);
    // A negative count would make an invalid range, so it is taken as zero; SDL below still gets
    // the caller's n.
    c.rects.assign(d, d + std::max(n, 0));
    // One batch is one draw call, while its area is the sum over its rectangles, so overlapping
    // ones count twice.
    ++rec.drawCalls;
    if (drawBlend != SDL_BLENDMODE_NONE)
      for (const SDL_Rect& q : c.rects) rec.blendedPixels += clippedArea(q);
    push(std::move(c));
  }
  return __real_SDL_RenderFillRects(r, d, n);
}

int __wrap_SDL_RenderDrawLine(SDL_Renderer* r, int x1, int y1, int x2, int y2) {
  if (ours(r)) {
    // Lines, outlines and geometry count as draw calls but add nothing to blendedPixels, which
    // covers copies and fills.
    ++rec.drawCalls;
    push(call(drawrec::Op::DrawLine, nullptr, x1, y1, x2, y2));
  }
  return __real_SDL_RenderDrawLine(r, x1, y1, x2, y2);
}

int __wrap_SDL_RenderDrawRect(SDL_Renderer* r, const SDL_Rect* d) {
  if (ours(r)) {
    drawrec::Call c = call(drawrec::Op::DrawRect);
    if (d) c.hasDst = true, c.dst = *d;
    ++rec.drawCalls;
    push(std::move(c));
  }
  return __real_SDL_RenderDrawRect(r, d);
}

int __wrap_SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* v, int nv, const int* idx,
                              int ni) {
  if (ours(r)) {
    drawrec::Call c = call(drawrec::Op::Geometry, t);
    c.verts.assign(v, v + std::max(nv, 0));
    // A null idx leaves indices empty, which replay turns back into null, so that the vertices are
    // used in their own order.
    if (idx) c.indices.assign(idx, idx + std::max(ni, 0));
    ++rec.drawCalls;
    push(std::move(c));
  }
  return __real_SDL_RenderGeometry(r, t, v, nv, idx, ni);
}

int __wrap_SDL_RenderSetClipRect(SDL_Renderer* r, const SDL_Rect* d) {
  if (ours(r)) {
    drawrec::Call c = call(drawrec::Op::Clip);
    if (d) c.hasDst = true, c.dst = *d;
    // A null rectangle switches clipping off. clipRect then keeps its old value, which clippedArea
    // ignores while clipOn is false.
    clipOn = d != nullptr;
    if (d) clipRect = *d;
    push(std::move(c));
  }
  return __real_SDL_RenderSetClipRect(r, d);
}

int __wrap_SDL_RenderSetScale(SDL_Renderer* r, float x, float y) {
  if (ours(r)) {
    scaleX = x, scaleY = y;
    drawrec::Call c = call(drawrec::Op::Scale);
    c.fx = x, c.fy = y;
    push(std::move(c));
  }
  return __real_SDL_RenderSetScale(r, x, y);
}

int __wrap_SDL_SetRenderDrawColor(SDL_Renderer* r, Uint8 cr, Uint8 cg, Uint8 cb, Uint8 ca) {
  if (ours(r)) push(call(drawrec::Op::DrawColor, nullptr, cr, cg, cb, ca));
  return __real_SDL_SetRenderDrawColor(r, cr, cg, cb, ca);
}

int __wrap_SDL_SetRenderDrawBlendMode(SDL_Renderer* r, SDL_BlendMode m) {
  if (ours(r)) {
    drawBlend = m;
    push(call(drawrec::Op::DrawBlend, nullptr, int(m)));
  }
  return __real_SDL_SetRenderDrawBlendMode(r, m);
}

int __wrap_SDL_SetRenderTarget(SDL_Renderer* r, SDL_Texture* t) {
  if (ours(r)) push(call(drawrec::Op::Target, t));
  return __real_SDL_SetRenderTarget(r, t);
}

int __wrap_SDL_SetTextureAlphaMod(SDL_Texture* t, Uint8 a) {
  // Kept in order with the copies, because one texture may be drawn several times in a frame with
  // a different alpha each time.
  if (recording) push(call(drawrec::Op::TexAlpha, t, a));
  return __real_SDL_SetTextureAlphaMod(t, a);
}

int __wrap_SDL_SetTextureColorMod(SDL_Texture* t, Uint8 cr, Uint8 cg, Uint8 cb) {
  if (recording) push(call(drawrec::Op::TexColor, t, cr, cg, cb));
  return __real_SDL_SetTextureColorMod(t, cr, cg, cb);
}

int __wrap_SDL_SetTextureBlendMode(SDL_Texture* t, SDL_BlendMode m) {
  if (recording) push(call(drawrec::Op::TexBlend, t, int(m)));
  return __real_SDL_SetTextureBlendMode(t, m);
}

int __wrap_SDL_SetTextureScaleMode(SDL_Texture* t, SDL_ScaleMode m) {
  if (recording) push(call(drawrec::Op::TexScaleMode, t, int(m)));
  return __real_SDL_SetTextureScaleMode(t, m);
}

SDL_Texture* __wrap_SDL_CreateTexture(SDL_Renderer* r, Uint32 f, int a, int w, int h) {
  // Creation is counted but not recorded as a call: the replay reuses the texture that the
  // recorded frame made.
  ++made;
  if (recording) ++rec.texturesMade;
  return __real_SDL_CreateTexture(r, f, a, w, h);
}

SDL_Texture* __wrap_SDL_CreateTextureFromSurface(SDL_Renderer* r, SDL_Surface* s) {
  ++made;
  if (recording) ++rec.texturesMade;
  return __real_SDL_CreateTextureFromSurface(r, s);
}

void __wrap_SDL_DestroyTexture(SDL_Texture* t) {
  // A texture the recorded frame drew may be dropped later by its cache;
  // the replays still need it.
  if (t && (recording || std::find(pinned.begin(), pinned.end(), t) != pinned.end())) {
    // While recording, every non-null texture is held back, as pinned is not filled until end. The
    // search keeps a texture from being listed, and later destroyed, twice.
    if (std::find(graveyard.begin(), graveyard.end(), t) == graveyard.end()) graveyard.push_back(t);
    return;
  }
  __real_SDL_DestroyTexture(t);
}

}  // extern "C"

namespace drawrec {

// State set before the recording never passed through the wrappers, so it is read from SDL here.
// pinned is left alone: textures of an earlier recording stay held until release.
void begin(SDL_Renderer* r) {
  rec = Frame{};
  recRenderer = r;
  drawBlend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(r, &drawBlend);
  clipOn = SDL_RenderIsClipEnabled(r);
  SDL_RenderGetClipRect(r, &clipRect);
  SDL_RenderGetScale(r, &scaleX, &scaleY);
  recording = true;
}

Frame end() {
  recording = false;
  // Every texture the frame drew stays alive for the replays.
  for (const Call& c : rec.calls)
    if (c.tex && std::find(pinned.begin(), pinned.end(), c.tex) == pinned.end()) pinned.push_back(c.tex);
  // The move leaves rec in an unspecified state; begin assigns it afresh before the next
  // recording.
  return std::move(rec);
}

// Calls the __real_ functions directly, so a replay is neither recorded nor counted. The frame
// holds just the state changes it made itself; anything set earlier is taken as the renderer has
// it.
void replay(SDL_Renderer* r, const Frame& f) {
  for (const Call& c : f.calls) {
    const SDL_Rect* src = c.hasSrc ? &c.src : nullptr;
    switch (c.op) {
      case Op::Clear: __real_SDL_RenderClear(r); break;
      case Op::Copy: __real_SDL_RenderCopy(r, c.tex, src, c.hasDst ? &c.dst : nullptr); break;
      case Op::CopyF: __real_SDL_RenderCopyF(r, c.tex, src, c.hasDst ? &c.dstF : nullptr); break;
      case Op::FillRect: __real_SDL_RenderFillRect(r, c.hasDst ? &c.dst : nullptr); break;
      case Op::FillRects: __real_SDL_RenderFillRects(r, c.rects.data(), int(c.rects.size())); break;
      case Op::DrawLine: __real_SDL_RenderDrawLine(r, c.a, c.b, c.c, c.d); break;
      case Op::DrawRect: __real_SDL_RenderDrawRect(r, c.hasDst ? &c.dst : nullptr); break;
      case Op::Geometry:
        __real_SDL_RenderGeometry(r, c.tex, c.verts.data(), int(c.verts.size()),
                                  c.indices.empty() ? nullptr : c.indices.data(), int(c.indices.size()));
        break;
      case Op::Clip: __real_SDL_RenderSetClipRect(r, c.hasDst ? &c.dst : nullptr); break;
      case Op::Scale: __real_SDL_RenderSetScale(r, c.fx, c.fy); break;
      case Op::DrawColor: __real_SDL_SetRenderDrawColor(r, Uint8(c.a), Uint8(c.b), Uint8(c.c), Uint8(c.d)); break;
      case Op::DrawBlend: __real_SDL_SetRenderDrawBlendMode(r, SDL_BlendMode(c.a)); break;
      case Op::Target: __real_SDL_SetRenderTarget(r, c.tex); break;
      case Op::TexAlpha: __real_SDL_SetTextureAlphaMod(c.tex, Uint8(c.a)); break;
      case Op::TexColor: __real_SDL_SetTextureColorMod(c.tex, Uint8(c.a), Uint8(c.b), Uint8(c.c)); break;
      case Op::TexBlend: __real_SDL_SetTextureBlendMode(c.tex, SDL_BlendMode(c.a)); break;
      case Op::TexScaleMode: __real_SDL_SetTextureScaleMode(c.tex, SDL_ScaleMode(c.a)); break;
    }
  }
}

// Call it after the last replay and while the renderer still exists, since SDL_DestroyRenderer
// frees its textures too. Pinned textures that the client still owns are merely unpinned, so their
// later destruction goes straight to SDL.
void release() {
  pinned.clear();
  std::vector<SDL_Texture*> all;
  all.swap(graveyard);
  for (SDL_Texture* t : all) __real_SDL_DestroyTexture(t);
}

// Reads and resets in one step: measure calls it once to discard the warm-up's count and again for
// the result.
int64_t takeTexturesMade() { return std::exchange(made, 0); }

namespace {

// CPU time of this thread, so time spent waiting or taken by other processes is left out. The cast
// comes before the multiplication to keep it in 64 bits.
int64_t threadNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace

// The callers warm the caches first, so that the recorded frame is a typical one. frame runs once
// more than the loop iterates: after 100 iterations it has run 101 times. The benchmark's own time
// per iteration covers a client frame and a replay together; the counters part them.
Frame timeAgainstReplay(benchmark::State& state, SDL_Renderer* r, const std::function<void()>& frame) {
  begin(r);
  frame();
  Frame rec = end();
  int64_t clientNs = 0, replayNs = 0, n = 0;
  for (auto _ : state) {
    // The order swaps each time so that neither side always runs on caches the other has just
    // filled: n = 0 runs client then replay, n = 1 replay then client.
    const bool clientFirst = n % 2 == 0;
    for (int k = 0; k < 2; ++k) {
      const int64_t t0 = threadNs();
      if ((k == 0) == clientFirst) {
        frame();
        clientNs += threadNs() - t0;
      } else {
        replay(r, rec);
        replayNs += threadNs() - t0;
      }
    }
    ++n;
  }
  if (n > 0) {
    // With 1,000 iterations, 3,000,000 ns of client and 2,000,000 ns of replay give 3 us, 2 us, 1
    // us of own work and a ratio of 1.5.
    state.counters["client_us"] = double(clientNs) / double(n) / 1000.0;
    state.counters["replay_us"] = double(replayNs) / double(n) / 1000.0;
    state.counters["own_us"] = double(clientNs - replayNs) / double(n) / 1000.0;
    state.counters["ratio"] = replayNs > 0 ? double(clientNs) / double(replayNs) : 0.0;
    // These two come from the one recorded frame and are not averaged over the loop.
    state.counters["calls"] = double(rec.drawCalls);
    state.counters["blend_kpx"] = double(rec.blendedPixels) / 1000.0;
  }
  // The frame carries bare texture pointers, so replaying it again has to happen before release.
  return rec;
}

}  // namespace drawrec

// The frame tick, the trim pass over the texture and sound caches, and
// what a lost render target or device takes with it.
#include <algorithm>
#include <cstdio>

#include "gfx/gfx.h"

namespace {

constexpr int kRetryAfter = 301;    // frames a failed load stays failed
constexpr int kRetriesPerPass = 40;  // bounds the cost of one pass
constexpr size_t kMaxFailStamps = 4000;

// Images built into the program carry names that start with byte 1; they
// are decoded once and kept for the program's life, failed or not, and go
// only with the renderer's textures.
bool keptForLife(const std::string& name) { return !name.empty() && name[0] == '\x01'; }

// Releases failed entries of one cache for a new load once they have been
// failed for long enough; `tag` keeps image and sheet stamps apart.
template <class Cache>
int releaseFailures(Cache& cache, const char* tag, std::unordered_map<std::string, int>& stamps, int frameNo,
                    int& retries) {
  int released = 0;
  for (auto it = cache.begin(); it != cache.end();) {
    if (it->second.tex || keptForLife(it->first)) {
      ++it;
      continue;
    }
    const std::string key = tag + it->first;
    auto [stamp, fresh] = stamps.try_emplace(key, frameNo == 0 ? 1 : frameNo);
    (void)fresh;
    if (retries < kRetriesPerPass && frameNo - stamp->second >= kRetryAfter) {
      stamps.erase(stamp);
      it = cache.erase(it);
      ++retries;
      ++released;
    } else {
      ++it;
    }
  }
  return released;
}

}  // namespace

void Gfx::retireTex(SDL_Texture* tex) {
  if (tex) retiredTex.push_back(tex);
}

void Gfx::frameTick() {
  // Textures dropped during the last frame are no longer held by anyone.
  for (SDL_Texture* t : retiredTex) SDL_DestroyTexture(t);
  retiredTex.clear();
  ++frameNo;
  if (frameNo % 30 == 0) trimCache(false);
}

namespace {

// One texture that the budget rule may remove.
struct Candidate {
  int lastUse;
  int kind;  // 0 image, 1 sheet, 2 thumbnail
  std::string name;
  uint64_t bytes;
};

bool chunkPlaying(Mix_Chunk* c) {
  int n = Mix_AllocateChannels(-1);
  for (int ch = 0; ch < n; ++ch) {
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == c) return true;
  }
  return false;
}

}  // namespace

void Gfx::trimCache(bool force) {
  // A default budget; a fail list grown too long starts over.
  if (texBudget == 0) texBudget = 0x14000000;
  if (failStamps.size() > kMaxFailStamps) failStamps.clear();
  // Failed loads are tried again, at most 40 per pass over both caches.
  int retries = 0;
  releaseFailures(imageCache, "i:", failStamps, frameNo, retries);
  releaseFailures(sheetCache, "s:", failStamps, frameNo, retries);
  // Incomplete avatars are composed again once their pieces may be there.
  int drops = 0;
  for (auto it = partialSheets.begin(); it != partialSheets.end() && drops < 10;) {
    if (frameNo - it->second <= 300) {
      ++it;
      continue;
    }
    auto s = sheetCache.find(it->first);
    if (s != sheetCache.end()) {
      retireTex(s->second.tex);
      sheetCache.erase(s);
      ++drops;
    }
    it = partialSheets.erase(it);
  }
  if (drops > 0) ++trimEvictions;
  trimRetries += retries + drops;
  // The bytes held by both caches.
  uint64_t sum = 0;
  for (auto& [n, e] : imageCache) sum += e.bytes;
  for (auto& [n, s] : sheetCache) {
    if (s.tex) sum += uint64_t(std::max(s.bytes, 0));
  }
  for (auto& [n, t] : thumbCache) sum += t.bytes;
  texBytes = sum;
  // Only idle entries go, oldest first, down to 70 % of the budget.
  if (force || sum > texBudget) {
    const int idle = force ? 1 : inMatch ? 1800 : 300;
    std::vector<Candidate> cands;
    for (auto& [n, e] : imageCache) {
      if (e.tex && frameNo - e.lastUse > idle && (force || !keptForLife(n))) cands.push_back({e.lastUse, 0, n, e.bytes});
    }
    for (auto& [n, s] : sheetCache) {
      if (s.tex && frameNo - s.lastUse > idle) cands.push_back({s.lastUse, 1, n, uint64_t(std::max(s.bytes, 0))});
    }
    for (auto& [n, t] : thumbCache) {
      if (frameNo - t.lastUse > idle) cands.push_back({t.lastUse, 2, n, t.bytes});
    }
    std::stable_sort(cands.begin(), cands.end(),
                     [](const Candidate& a, const Candidate& b) { return a.lastUse < b.lastUse; });
    const uint64_t target = force ? 0 : texBudget / 10 * 7;
    bool removed = false;
    for (size_t i = 0; i < cands.size() && sum > target; ++i) {
      const Candidate& c = cands[i];
      if (c.kind == 0) {
        auto e = imageCache.find(c.name);
        texScale.erase(e->second.tex);
        retireTex(e->second.tex);
        imageCache.erase(e);
      } else if (c.kind == 1) {
        auto s = sheetCache.find(c.name);
        retireTex(s->second.tex);
        sheetCache.erase(s);
      } else {
        auto t = thumbCache.find(c.name);
        retireTex(t->second.tex);
        thumbCache.erase(t);
      }
      sum -= std::min(sum, c.bytes);
      removed = true;
    }
    if (removed) {
      ++trimEvictions;
      texBytes = sum;
    }
  }
  trimSounds(force);
}

void Gfx::trimSounds(bool force) {
  // Sound chunks, never one that a channel is playing.
  uint64_t sum = 0;
  for (auto& [n, t] : sfxLastUse) {
    auto c = sfxCache.find(n);
    if (c != sfxCache.end() && c->second) sum += c->second->alen;
  }
  sfxBytes = sum;
  if (!(sum > 0x3000000 || (force && sum != 0))) return;
  std::vector<std::pair<uint32_t, std::string>> order;
  for (auto& [n, t] : sfxLastUse) order.emplace_back(t, n);
  std::sort(order.begin(), order.end());
  const uint64_t keep = force ? 0 : 0x2000000;
  for (size_t i = 0; i < order.size() && sum > keep; ++i) {
    const std::string& n = order[i].second;
    auto c = sfxCache.find(n);
    if (c != sfxCache.end() && c->second) {
      if (chunkPlaying(c->second)) continue;
      sum -= std::min<uint64_t>(sum, c->second->alen);
      Mix_FreeChunk(c->second);
    }
    if (c != sfxCache.end()) sfxCache.erase(c);
    sfxLastUse.erase(n);
  }
  sfxBytes = sum;
}

void Gfx::lostTargets() {
  for (auto it = sheetCache.begin(); it != sheetCache.end();) {
    if (it->first.find('~') == std::string::npos) {
      ++it;
      continue;
    }
    retireTex(it->second.tex);
    it = sheetCache.erase(it);
  }
  for (auto& [n, t] : thumbCache) retireTex(t.tex);
  thumbCache.clear();
}

void Gfx::lostDevice() {
  for (auto& [n, e] : imageCache) retireTex(e.tex);
  imageCache.clear();
  texScale.clear();
  for (auto& [n, s] : sheetCache) retireTex(s.tex);
  sheetCache.clear();
  for (auto& [n, t] : thumbCache) retireTex(t.tex);
  thumbCache.clear();
  for (auto& [n, t] : textCache) retireTex(t.tex);
  textCache.clear();
  textBytes = 0;
  widthCache.clear();
  widthEpoch = newWidthEpoch();
  cutCache.clear();
  failStamps.clear();
  partialSheets.clear();
  ++trimEvictions;
}

std::string Gfx::memStats() {
  auto mib = [](uint64_t b) { return unsigned(b >> 20); };
  uint64_t img = 0, sh = 0, th = 0, tx = 0, sfx = 0;
  for (auto& [n, e] : imageCache) img += e.bytes;
  for (auto& [n, s] : sheetCache) {
    if (s.tex) sh += uint64_t(std::max(s.bytes, 0));
  }
  for (auto& [n, t] : thumbCache) th += t.bytes;
  for (auto& [n, t] : textCache) tx += uint64_t(t.w) * uint64_t(t.h) * 4;
  for (auto& [n, c] : sfxCache) {
    if (c) sfx += c->alen;
  }
  char line[256];
  std::snprintf(line, sizeof line, "img %u/%uMB sheet %u/%uMB thumb %u/%uMB text %u/%uMB sfx %u/%uMB w%u cut%u ev%d nl%d",
                unsigned(imageCache.size()), mib(img), unsigned(sheetCache.size()), mib(sh),
                unsigned(thumbCache.size()), mib(th), unsigned(textCache.size()), mib(tx), unsigned(sfxCache.size()),
                mib(sfx), unsigned(widthCache.size()), unsigned(cutCache.size()), trimEvictions, trimRetries);
  return line;
}

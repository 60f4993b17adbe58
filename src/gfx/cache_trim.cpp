// The frame tick and the trim pass over the texture caches.
#include "gfx/gfx.h"

namespace {

constexpr int kRetryAfter = 301;    // frames a failed load stays failed
constexpr int kRetriesPerPass = 40;  // bounds the cost of one pass
constexpr size_t kMaxFailStamps = 4000;

// Releases failed entries of one cache for a new load once they have been
// failed for long enough; `tag` keeps image and sheet stamps apart.
template <class Cache>
int releaseFailures(Cache& cache, const char* tag, std::unordered_map<std::string, int>& stamps, int frameNo,
                    int& retries) {
  int released = 0;
  for (auto it = cache.begin(); it != cache.end();) {
    if (it->second.tex) {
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

void Gfx::frameTick() {
  ++frameNo;
  if (frameNo % 30 == 0) trimCache(false);
}

void Gfx::trimCache(bool force) {
  // 1-2.
  if (texBudget == 0) texBudget = 0x14000000;
  if (failStamps.size() > kMaxFailStamps) failStamps.clear();
  // 3. Failed loads are tried again, at most 40 per pass over both caches.
  int retries = 0;
  releaseFailures(imageCache, "i:", failStamps, frameNo, retries);
  releaseFailures(sheetCache, "s:", failStamps, frameNo, retries);
  // 5.
  trimRetries += retries;
  // TODO(unbuilt): partial compositions, the texture byte budget and the
  // sound trim; `force` belongs to them.
  (void)force;
}

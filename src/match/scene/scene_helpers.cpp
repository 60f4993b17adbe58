// The art preloader, critical-hit marks and the two lookups of the match
// screen (the local player's field-item entry and the profile's emotes).
#include "match/scene/scene_helpers.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "common/common.h"
#include "match/state/state.h"

namespace {

// Draws one invisible pixel of the texture so the renderer uploads it now
// rather than on the frame that first needs it.
void forceUpload(SDL_Texture* tex) {
  const SDL_Rect one{0, 0, 1, 1};
  gfx.copy(tex, &one, one, 1);
}

void preloadOne(const PreloadItem& item) {
  if (item.kind == 1) {
    gfx.warmSfx(item.name);
    return;
  }
  if (item.image) {
    forceUpload(gfx.image(item.name, true));
    return;
  }
  Sheet* s = gfx.sheet(item.name);
  if (s) forceUpload(s->tex);
}

}  // namespace

void matchPreload() {
  // Wait out the queue's delay.
  if (preloadQueue.empty()) return;
  if (preloadDelay > 0) {
    --preloadDelay;
    return;
  }
  // A budget of three milliseconds per frame.
  const uint64_t start = SDL_GetPerformanceCounter();
  const uint64_t budget = SDL_GetPerformanceFrequency() * 3 / 1000;
  // At least one item, then as many as the budget allows.
  do {
    const PreloadItem item = preloadQueue.front();
    preloadQueue.pop_front();
    preloadOne(item);
  } while (!preloadQueue.empty() && SDL_GetPerformanceCounter() - start < budget);
}

void hitMarkAdd(float x, float y) {
  const uint32_t now = nowTicks();
  // Marks older than 1.5 s are gone.
  std::erase_if(hitMarks, [&](const CritMark& m) { return now - m.at > 1500; });
  // The newest unclaimed damage number at that spot takes it.
  for (auto it = bossMap.dmg.rbegin(); it != bossMap.dmg.rend(); ++it) {
    if (it->mine || it->amount < 0 || now - it->at > 1499) continue;
    if (std::fabs(it->x - x) <= 1.5f && std::fabs(it->y - y) <= 1.5f) {
      it->mine = true;
      return;
    }
  }
  // Its number is still on the way.
  if (hitMarks.size() < 64) hitMarks.push_back({x, y, now});
}

std::vector<std::string> myEmotes() {
  std::vector<std::string> out;
  if (!PROF.is_object()) return out;
  auto it = PROF.find("emotes");
  if (it == PROF.end() || !it->is_array()) return out;
  for (const json& e : *it)
    if (e.is_string()) out.push_back(e.get<std::string>());
  return out;
}

const json* myBossFi() {
  if (!bossMap.fi.is_array()) return nullptr;
  for (const json& e : bossMap.fi) {
    if (!e.is_object()) continue;
    auto pid = e.find("pid");
    const std::string id = pid != e.end() && pid->is_string() ? pid->get<std::string>() : std::string();
    if (id == myPid) return &e;
  }
  return nullptr;
}

// Decorations drawn around a character, behind or in front of it, and the
// head offsets that lift head pieces on tall characters.
#include <algorithm>
#include <cmath>

#include "gfx/avatar_internal.h"
#include "gfx/gfx.h"
#include "gfx/gfx_internal.h"
#include "text_util.h"

namespace {

struct HeadOffset {
  const char* id;
  int dy;
};

constexpr HeadOffset kHeadDy[] = {
    {"C14", -5},  {"C15", -6},  {"C16", -21}, {"C22", -4},  {"C23", -5},  {"C24", -10}, {"C26", -4},
    {"C27", -6},  {"C28", -5},  {"C31", -21}, {"N02", -7},  {"N05", -11}, {"N06", -13}, {"N07", -38},
    {"N08", -7},  {"N09", -10}, {"N10", -7},  {"N11", -13}, {"N12", -10}, {"N13", -14}, {"N14", -13},
    {"N15", -14}, {"N16", -14}, {"N17", -8},  {"N18", -21}, {"N19", -24}, {"N20", -11}, {"N21", -6},
    {"N22", -17}, {"N23", -5},  {"N24", -24}, {"N25", -22}, {"N26", -23}, {"N27", -4},  {"N28", -24},
};

// map[dir], else map["*"], else map["Down"]; null when none.
template <class Map>
const typename Map::mapped_type* forDir(const Map& m, const std::string& dir) {
  for (const std::string& k : {dir, std::string("*"), std::string("Down")}) {
    auto it = m.find(k);
    if (it != m.end()) return &it->second;
  }
  return nullptr;
}

}  // namespace

bool Gfx::decoBack(const std::string& id, const std::string& dir) {
  auto e = decoManifest.find(id);
  if (e == decoManifest.end()) return false;
  if (e->second.st.empty()) return e->second.z == -1 && dir != "Up";
  const DecoState* st = forDir(e->second.st, dir);
  return st && st->u;
}

float Gfx::headDy(const std::string& cid) const {
  const std::string id = cid.substr(0, cid.find('~'));
  for (const HeadOffset& h : kHeadDy) {
    if (id == h.id) return float(h.dy);
  }
  return 0;
}

int decoFrameIndex(const DecoState* st, double t) {
  if (!st || st->steps.empty()) return -1;
  const long long tick = static_cast<long long>(std::floor(t * 1000 / 30));
  long long r = tick % std::max(st->total, 1);
  if (r < 0) r += std::max(st->total, 1);
  for (const auto& [frame, duration] : st->steps) {
    r -= duration;
    if (r < 0) return frame;
  }
  return -1;
}

void Gfx::drawDeco(const std::vector<std::string>& items, int front, const std::string& dir, double t, float x,
                   float y, uint8_t alpha, float headOffset, int team) {
  // By first byte, keeping the given order among equals.
  std::vector<std::string> order = items;
  std::stable_sort(order.begin(), order.end(), [](const std::string& a, const std::string& b) {
    return (a.empty() ? 0 : uint8_t(a[0])) < (b.empty() ? 0 : uint8_t(b[0]));
  });
  // The slow frame counter for decorations without a sequence.
  const long long slow = static_cast<long long>(std::floor(8 * t));
  for (const std::string& item : order) {
    // Only decorations on the side being drawn, behind or in front.
    auto e = decoManifest.find(item);
    if (e == decoManifest.end() || (front != 0) == decoBack(item, dir)) continue;
    // The parts for this facing, the frame of the sequence, and the lift of head items.
    const std::vector<DecoPart>* parts = forDir(e->second.dirs, dir);
    if (!parts) continue;
    const int c = decoFrameIndex(forDir(e->second.st, dir), t);
    const float lift = !item.empty() && (item[0] == 'A' || item[0] == 'B') ? headOffset : 0;
    for (const DecoPart& part : *parts) {
      // The part's frame for this time.
      if (part.frames.empty()) continue;
      const long long n = static_cast<long long>(part.frames.size());
      long long idx = (c >= 0 ? c : slow) % n;
      if (idx < 0) idx += n;
      const std::array<int, 6>& f = part.frames[size_t(idx)];
      if (f[2] == 0) continue;
      // The part's image, recoloured for a team.
      const std::string path = "deco/" + part.src + ".png";
      SDL_Texture* tex = team > 0 && txt::endsWith(part.src, "LayerAdjust") ? imageTeam(path, team) : image(path, false);
      if (!tex) continue;
      // Copy it at the pack's scale, snapped to whole canvas pixels.
      auto sc = texScale.find(tex);
      const int s = sc == texScale.end() ? 1 : sc->second;
      SDL_Rect src{f[0] * s, f[1] * s, f[2] * s, f[3] * s};
      SDL_FRect dst{snapToGrid(f[4] + x, uiScale), snapToGrid(f[5] + y + lift, uiScale), float(f[2]), float(f[3])};
      // The global fade does not apply to decorations.
      SDL_SetTextureAlphaMod(tex, alpha);
      SDL_RenderCopyF(renderer, tex, &src, &dst);
    }
  }
}

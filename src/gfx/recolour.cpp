// Team colours: art is recoloured on demand in hue, saturation and
// lightness, so the packs hold one copy of each sprite for all teams.
#include <cmath>

#include "gfx/gfx.h"
#include "gfx/avatar_internal.h"
#include "gfx/gfx_internal.h"

namespace {

struct Tone {
  float h, s, l;  // hue degrees, saturation %, lightness %
};

// Index 0 is unused: team numbers start at 1.
constexpr Tone kTeamTone[8] = {{0, 0, 0},    {45, 5, 0},   {27, 5, 20}, {128, 0, -50},
                               {-178, 0, -30}, {-155, 0, 0}, {-77, 0, 0}, {-40, 0, 0}};

float hueChannel(float p, float q, float t) {
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0f / 6) return p + (q - p) * 6 * t;
  if (t < 0.5f) return q;
  if (t < 2.0f / 3) return p + (q - p) * (2.0f / 3 - t) * 6;
  return p;
}

uint32_t toByte(float c) { return static_cast<uint32_t>(std::lround(std::fmin(1.0f, std::fmax(0.0f, c)) * 255.0f)); }

}  // namespace

uint32_t teamTonePixel(uint32_t argb, int team) {
  if (team < 1 || team > 7 || (argb >> 24) == 0) return argb;
  const Tone& tone = kTeamTone[team];
  float R = ((argb >> 16) & 0xFF) / 255.0f, G = ((argb >> 8) & 0xFF) / 255.0f, B = (argb & 0xFF) / 255.0f;
  // To hue, saturation, lightness.
  float mx = std::fmax(R, std::fmax(G, B)), mn = std::fmin(R, std::fmin(G, B));
  float d = mx - mn, L = (mx + mn) / 2, H = 0, S = 0;
  if (d > 0.000001f) {
    S = L > 0.5f ? d / (2 - mx - mn) : d / (mx + mn);
    float sixth = mx == R ? (G - B) / d + (G < B ? 6 : 0) : mx == G ? (B - R) / d + 2 : (R - G) / d + 4;
    H = sixth / 6;
  }
  // Shifted back to RGB.
  float S2 = std::fmin(1.0f, std::fmax(0.0f, (1 + tone.s / 100) * S));
  float q = L < 0.5f ? L * (1 + S2) : L + S2 - L * S2;
  float p = 2 * L - q;
  float h2 = H + tone.h / 360 + 1;
  h2 -= std::floor(h2);
  float c[3] = {hueChannel(p, q, h2 + 1.0f / 3), hueChannel(p, q, h2), hueChannel(p, q, h2 - 1.0f / 3)};
  // Lightness moves toward black or white.
  for (float& v : c) v = tone.l < 0 ? v * (1 + tone.l / 100) : v + (1 - v) * tone.l / 100;
  return (argb & 0xFF000000u) | toByte(c[0]) << 16 | toByte(c[1]) << 8 | toByte(c[2]);
}

SDL_Texture* Gfx::hslTex(SDL_Texture* src, int team, bool smooth) {
  // Only the seven team colours recolour.
  if (team < 1 || team > 7 || !src) return nullptr;
  int w = 0, h = 0;
  if (SDL_QueryTexture(src, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
  std::vector<uint32_t> px;
  if (!readBackPixels(renderer, src, w, h, px)) return nullptr;
  for (uint32_t& p : px) p = teamTonePixel(p, team);
  return uploadPixels(renderer, px, w, h, smooth);
}

SDL_Texture* Gfx::imageTeam(const std::string& name, int team) {
  // No team: the plain image.
  if (team < 1 || team > 7) return image(name, false);
  // A copy already made is reused.
  const std::string key = name + "#c" + std::to_string(team);
  auto hit = imageCache.find(key);
  if (hit != imageCache.end()) {
    hit->second.lastUse = frameNo;
    return hit->second.tex ? hit->second.tex : image(name, false);
  }
  SDL_Texture* base = image(name, false);
  if (!base) return nullptr;
  // The copy keeps its source's logical size.
  auto sc = texScale.find(base);
  int s = sc == texScale.end() ? 1 : sc->second;
  SDL_Texture* tex = hslTex(base, team, s == 2);
  if (tex && s != 1) texScale[tex] = s;
  // A failure is cached too, so it is not tried every frame.
  uint64_t bytes = 0;
  int w = 0, h = 0;
  if (tex && SDL_QueryTexture(tex, nullptr, nullptr, &w, &h) == 0) bytes = uint64_t(w) * uint64_t(h) * 4;
  imageCache[key] = ImageEntry{tex, frameNo, bytes};
  return tex ? tex : base;
}

Sheet* Gfx::teamSheet(const std::string& name, int team) {
  // Avatar stills are recoloured piece by piece by the composer.
  if (name.size() >= 7 && name.compare(name.size() - 6, 6, "Static") == 0) {
    if (team < 1 || team > 7) return sheet(name);
    const std::string suffix = "#c" + std::to_string(team);
    if (name.find('~') != std::string::npos) return composeAvatar(name + suffix);
    const std::string alias = resolveAvatarSheet(name);
    return alias.empty() ? sheet(name) : composeAvatar(alias + suffix);
  }
  // The plain sheet; no team, no copy.
  Sheet* base = sheet(name);
  if (!base || team < 1 || team > 7) return base;
  // Names such as "Red#c1x" or "Red#c01" reach here without a cache hit
  // of their own: the copy is looked up under the key it is stored by.
  const std::string key = name + "#c" + std::to_string(team);
  auto stored = sheetCache.find(key);
  if (stored != sheetCache.end() && stored->second.tex) {
    stored->second.lastUse = frameNo;
    return &stored->second;
  }
  // Recolour its texture, smoothed when drawn at another scale.
  SDL_Texture* tex = hslTex(base->tex, team, base->scale == 2 || offWholeScale(uiScale));
  if (!tex) return base;
  // The base is copied before the insert, which may move it.
  Sheet s;
  s.tex = tex;
  s.frames = base->frames;
  s.scale = base->scale;
  s.lastUse = frameNo;
  int w = 0, h = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
  s.bytes = w * h * 4;
  Sheet& slot = sheetCache[key];
  if (slot.tex) retireTex(slot.tex);
  slot = std::move(s);
  return &slot;
}

// The glow dot, skin auras, blur after-images and the tile glide.
#include "match/figures/auras.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "gfx/gfx.h"
#include "match/scene/scene.h"
#include "match/state/state.h"
#include "platform/platform.h"
#include "json_num.h"

// Draws the light and ghost effects around a character and computes where a gliding position and a
// walk cycle stand. Glows come from one cached white dot that is stretched, tinted and faded per
// draw, and the aura is built wholly from such dots. After-images enter through drawTrailPoint,
// which interpolates between two trail samples and then branches on the blur kind, on riding and
// on whether the character has a row in the blur sheets. The glide and walk-frame helpers draw
// nothing, but the after-images use the walk frame to pick their pose.
SDL_Texture* glowTex = nullptr;
// Remembered beside the texture because an SDL texture works only with the renderer that made it;
// a different current renderer forces a rebuild.
SDL_Renderer* glowRenderer = nullptr;

namespace {

SDL_Texture* glowTexture() {
  if (glowTex && glowRenderer == gfx.renderer) return glowTex;
  glowTex = nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return nullptr;
  for (int i = 0; i < 64; ++i)
    for (int j = 0; j < 64; ++j) {
      // Samples at pixel centres and maps the 64 pixels to about -0.98 to 0.98, so the dot is
      // symmetric around the middle.
      const double dy = 2 * (i + 0.5) / 64 - 1, dx = 2 * (j + 0.5) / 64 - 1;
      // Alpha is the square of one minus the distance from the centre. The max keeps the corners,
      // whose distance exceeds 1, at zero; without it squaring would make them visible again. The
      // four middle pixels lie about 0.022 out and get 0.956, stored as 243.
      const double a = std::pow(std::max(1 - std::sqrt(dy * dy + dx * dx), 0.0), 2);
      auto* px = static_cast<uint8_t*>(s->pixels) + i * s->pitch + j * 4;
      // White lets the tint of each draw set the colour, so one texture serves them all.
      px[0] = px[1] = px[2] = 255;
      px[3] = static_cast<uint8_t>(std::floor(a * 255));
    }
  // SDL2 reads this hint when a texture is created, so it has to be set before the next call for
  // the dot to scale smoothly.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  glowTex = SDL_CreateTextureFromSurface(gfx.renderer, s);
  SDL_FreeSurface(s);
  // After a failed creation both globals are null, so the next call tries again.
  glowRenderer = glowTex ? gfx.renderer : nullptr;
  return glowTex;
}

// Flooring rather than truncating keeps the result at 0 or above and below 1 for negative input
// too.
double fraction(double v) { return v - std::floor(v); }

// A draw tinted in a 0xRRGGBB colour.
DrawLook lookOf(uint32_t rgb) {
  DrawLook look;
  look.tint = {static_cast<uint8_t>(rgb >> 16 & 255), static_cast<uint8_t>(rgb >> 8 & 255),
               static_cast<uint8_t>(rgb & 255), 255};
  return look;
}

}  // namespace

void drawGlow(uint32_t colour, bool additive, float x, float y, float rx, float ry, float alpha) {
  SDL_Texture* t = glowTexture();
  if (!t) return;
  DrawLook look = lookOf(colour);
  look.additive = additive;
  const SDL_FRect dst{x - rx, y - ry, 2 * rx, 2 * ry};
  // The clamp comes before the narrowing cast, so a strength above 1 gives full opacity instead of
  // an out-of-range conversion.
  gfx.copy(t, nullptr, dst, static_cast<uint8_t>(std::min(std::max(alpha * 255.f, 0.f), 255.f)), look);
}

uint32_t auraColourOf(const std::string& skin) {
  const json& m = gfx.spriteManifest;
  if (m.is_object()) {
    auto e = m.find(skin);
    if (e != m.end() && e->is_object()) {
      auto a = e->find("aura");
      // A colour that is not three numbers keeps the default.
      if (a != e->end() && a->is_array() && a->size() >= 3 && (*a)[0].is_number() && (*a)[1].is_number() &&
          (*a)[2].is_number()) {
        // Keeps just the low eight bits, so a channel cannot spill into its neighbour: 256 becomes
        // 0 rather than 255.
        auto byte = [](const json& v) { return static_cast<uint32_t>(jsonnum::numI64(v, 0)) & 255; };
        return byte((*a)[0]) << 16 | byte((*a)[1]) << 8 | byte((*a)[2]);
      }
    }
  }
  return 120u << 16 | 200u << 8 | 255u;
}

void drawAura(const Pl& p, bool behind, float x, float y, float k) {
  // Only a living player with a bomb skin wears an aura.
  if (k <= 0 || p.dead) return;
  auto skin = W.bombSkins.find(p.id);
  if (skin == W.bombSkins.end() || skin->second.empty()) return;
  // The aura's colour and its phase, different per player.
  const uint32_t c = auraColourOf(skin->second);
  // Runs in seconds. The offset comes from the length of the id, 3.5 s for five characters, so ids
  // of equal length move in step.
  const double D = p.id.size() * 0.7 + nowTicks() / 1000.0;
  if (behind) {
    // Ground glow and four rising sparks.
    const float pulse = static_cast<float>(std::sin(3.2 * D) * 0.25 + 0.75);
    const float yy = y - 3;
    drawGlow(c, false, x, yy, 30, 12, 0.95f * pulse * k);
    drawGlow(c, true, x, yy, 18, 6, 0.6f * pulse * k);
    drawGlow(c, true, x, yy - 24, 26, 36, 0.4f * pulse * k);
    for (int s = 0; s < 4; ++s) {
      // Each spark's progress runs from 0 to 1 in about 1.67 s, and the four are a quarter cycle
      // apart. Over that time it climbs 46 px, shrinks from radius 6.5 to 4 and fades out, which
      // hides the jump back to the start.
      const double phi = fraction(0.6 * D + 0.25 * s);
      const float r = static_cast<float>(2.5 * (1 - phi) + 4);
      drawGlow(c, true, static_cast<float>(x + 14 * std::sin(D + 2.3 * s)), static_cast<float>(yy - 46 * phi), r, r,
               static_cast<float>(k * (1 - phi)));
    }
    return;
  }
  // Three orbs circling the body.
  const float yy = y - 20;
  for (int j = 0; j < 3; ++j) {
    // 2.094 is about a third of a full turn, which spaces the three orbs evenly.
    const double th = 2.2 * D + 2.094 * j;
    // A negative sine is the upper, far part of the orbit. Orbs there are skipped because this
    // pass draws in front of the body.
    if (std::sin(th) < -0.2) continue;
    const float ox = static_cast<float>(x + 19 * std::cos(th));
    const float oy = static_cast<float>(yy + 7 * std::sin(th) - 8 * std::sin(1.7 * D + j));
    const float E = static_cast<float>(1.4 * std::sin(6 * D + j) + 2.8);
    // The coloured halo is three times as wide as the white core drawn over it.
    drawGlow(c, true, ox, oy, 3 * E, 3 * E, k);
    drawGlow(0xFFFFFF, true, ox, oy, E, E, k);
  }
}

bool hasBlurPlus(const Pl& p) {
  auto it = W.looks.find(p.id);
  return it != W.looks.end() && std::find(it->second.begin(), it->second.end(), "BLURPLUS") != it->second.end();
}

int facingIndex(const std::string& facing) {
  if (facing == "Left") return 0;
  if (facing == "Up") return 1;
  if (facing == "Right") return 2;
  if (facing == "Down") return 3;
  return -1;
}

int blurCharIndex(const std::string& vcid) {
  static const std::map<std::string, int> rows{{"C00", 0},  {"C01", 1},  {"C03", 2},  {"C05", 3},  {"C04", 4},
                                               {"C06", 5},  {"C02", 6},  {"C07", 7},  {"C08", 8},  {"C09", 9},
                                               {"C10", 10}, {"C11", 11}, {"C12", 12}, {"C13", 13}, {"C14", 14},
                                               {"C15", 15}, {"C17", 5},  {"C18", 8}};
  // Anything from '~' on is ignored, so "C01~x" finds row 1; without a '~' the whole id is used.
  // C17 and C18 share the rows of C06 and C08.
  auto it = rows.find(vcid.substr(0, vcid.find('~')));
  return it == rows.end() ? -1 : it->second;
}

void drawTintedSilhouette(const TrailContext& c, const std::string& sheet, int frame, float x, float y, uint32_t rgb,
                          uint8_t alpha) {
  // The tint needs the white "#w" variant to come out as a flat colour.
  gfx.drawSprite(sheet + "#w", frame, c.offX + x, c.offY + y + 20 + c.rideLift, 1, 0, 0, alpha, lookOf(rgb));
}

namespace {

const uint32_t kSide[8] = {0xEF0000, 0xFFBD08, 0xFF8400, 0x6BBD00, 0x00BDC6, 0x0063EF, 0x6B18E7, 0xF7009C};
const uint32_t kRainbow[8] = {0xFF2020, 0xFFD200, 0xFF7400, 0x00D214, 0x00E5FF, 0x0091FF, 0xB900FF, 0x9C9A9C};
const uint32_t kGrey[6] = {0, 87, 126, 173, 203, 255};
const char* const kFacings[4] = {"Left", "Up", "Right", "Down"};
const float kExtraX[4] = {-24, -32, -116, -32}, kExtraY[4] = {-44, -31, -44, -126};

uint32_t greyOf(uint32_t g) { return g << 16 | g << 8 | g; }

uint32_t tintOf(const TrailContext& c, int e) {
  // The colour moves on one entry every four units of now30, and e shifts it per image. With now30
  // at 10 and e at 1 the index is 10 / 4 + 1 = 3, which is 0x00D214.
  if (c.kind == 'r') return kRainbow[(c.now30 / 4 + uint32_t(e)) % 8];
  return greyOf(kGrey[(c.now30 / 2 + uint32_t(e)) % 6]);
}

// The pivot of a ridden figure drawn at pos.
void ridePivot(const TrailContext& c, const std::string& vcid, const std::string& face, float px, float py, float& ax,
               float& ay, int& frame) {
  const float s = gfx.uiScale > 0 ? gfx.uiScale : 1.f;
  auto R = [](float v) { return v < 0 ? -std::round(-v) : std::round(v); };
  ax = px, ay = py;
  Sheet* walk = gfx.sheet("Character/" + vcid + "-Walk" + face + "LayerAdjust");
  if (walk && !walk->frames.empty()) {
    const Frame& f = walk->frames[0];
    // Centres the first walk frame on px, snaps its edge to a whole scaled pixel, then adds that
    // frame's own pivot. At scale 1 with no map offset, px 100 and a width of 41 give 79.5, which
    // rounds to 80. Using frame 0 throughout keeps the pivot from shifting as the ride animation
    // advances.
    ax = R((c.offX + px - float(f.r - f.l) / 2) * s) / s + float(f.ax);
    ay = R((py + 20 + c.offY - float(f.b - f.t)) * s) / s + float(f.ay);
  }
  // At least 1, since the count is the divisor of the modulo below.
  const int n = std::max(gfx.frames("Character/" + vcid + "-Ride" + face + "LayerStatic"), 1);
  frame = c.player->moving ? static_cast<int>(std::floor(c.player->walkClock)) % n : 0;
}

void drawTintedRide(const TrailContext& c, const std::string& vcid, const std::string& face, float px, float py,
                    uint32_t rgb, uint8_t alpha) {
  float ax = 0, ay = 0;
  int frame = 0;
  ridePivot(c, vcid, face, px, py, ax, ay, frame);
  for (const char* layer : {"Adjust", "Static"}) {
    gfx.drawPivot("Character/" + vcid + "-Ride" + face + "Layer" + layer + "#w", frame, ax, ay, alpha, lookOf(rgb));
  }
}

void drawColouredKind(const TrailContext& c, float px, float py, bool moved, uint8_t alpha, int e) {
  const Pl& p = *c.player;
  const std::string face = kFacings[std::clamp(c.facing, 0, 3)];
  if (c.rainbowSheet && c.charIndex >= 0) {
    if (!moved) return;
    // Each character takes four consecutive frames, with the facings in reverse order: index 2 is
    // frame 8 for Down and frame 11 for Left.
    const int V = 4 * c.charIndex + 3 - c.facing;
    if (c.kind == 'r') {
      // Order matters for this kind: the team-coloured layer lies at the bottom, the untinted one
      // above it and the cycling rainbow colour on top.
      drawTintedSilhouette(c, "Blur/RainbowBlurAdjust", V, px, py, kSide[c.teamColour & 7], alpha);
      gfx.drawSprite("Blur/RainbowBlurStatic", V, c.offX + px, c.offY + py + 20 + c.rideLift, 1, 0, 0, alpha);
      drawTintedSilhouette(c, "Blur/RainbowBlur", V, px, py, kRainbow[(c.now30 / 4 + uint32_t(e)) % 8], alpha);
    } else {
      const uint32_t g = greyOf(kGrey[(c.now30 / 2 + uint32_t(e)) % 6]);
      drawTintedSilhouette(c, "Blur/StripeBlurAdjust", V, px, py, g, alpha);
      drawTintedSilhouette(c, "Blur/StripeBlurStatic", V, px, py, g, alpha);
    }
    return;
  }
  // Characters with a row but no rainbow sheet get frame 1 of their normal walk sheets, tinted.
  // This branch does not test moved, so it also draws for a standing player.
  if (c.charIndex >= 0) {
    for (const char* layer : {"Adjust", "Static"}) {
      gfx.drawSprite("Character/" + p.cid + "-Walk" + face + "Layer" + layer, 1, c.offX + px,
                     c.offY + py + 20 + c.rideLift, 1, 0, 0, alpha, lookOf(tintOf(c, e)));
    }
    return;
  }
  if (!moved) return;
  if (c.riding) {
    drawTintedRide(c, p.cid, face, px, py, tintOf(c, e), alpha);
    return;
  }
  const std::string walk = "Character/" + p.cid + "-Walk" + face + "Layer";
  // The frame is chosen once from the Static sheet and used for both layers, so they stay in the
  // same pose.
  const int frame = walkFrameOf(p, walk + "Static");
  drawTintedSilhouette(c, walk + "Adjust", frame, px, py, tintOf(c, e), alpha);
  drawTintedSilhouette(c, walk + "Static", frame, px, py, tintOf(c, e), alpha);
}

void drawPlainKind(const TrailContext& c, float px, float py, bool moved, uint8_t alpha) {
  const Pl& p = *c.player;
  const int fi = std::clamp(c.facing, 0, 3);
  const std::string face = kFacings[fi];
  if (c.riding) {
    float ax = 0, ay = 0;
    int frame = 0;
    ridePivot(c, p.cid, face, px, py, ax, ay, frame);
    gfx.drawPivot("Character/" + p.cid + "-Ride" + face + "LayerAdjust", frame, ax, ay, alpha);
    gfx.drawPivot("Character/" + p.cid + "-Ride" + face + "LayerStatic", frame, ax, ay, alpha);
  } else {
    const std::string walk = "Character/" + p.cid + "-Walk" + face + "Layer";
    const int frame = walkFrameOf(p, walk + "Static");
    gfx.drawSprite(walk + "Adjust", frame, c.offX + px, c.offY + py + 20, 1, 0, 0, alpha);
    gfx.drawSprite(walk + "Static", frame, c.offX + px, c.offY + py + 20, 1, 0, 0, alpha);
  }
  if (c.extraSheet.empty() || !moved) return;
  const int n = std::max(gfx.frames(c.extraSheet), 1);
  const int frame = static_cast<int>(c.now30 / uint32_t(std::max(c.extraDivider, 1)) % uint32_t(n));
  // Placed from the player's drawX and drawY, not from the trail point, so this sheet stays with
  // the player. It fades with the trail for kind 'a' alone and is opaque otherwise.
  gfx.drawPivot(c.extraSheet, frame, c.offX + kExtraX[fi] + p.drawX - 10, c.offY + kExtraY[fi] + p.drawY - 9 + c.rideLift,
                c.kind == 'a' ? alpha : 255);
}

}  // namespace

void drawTrailPoint(const TrailContext& c, int i, uint8_t alpha, int e) {
  // Index 0 is refused because each image needs the sample before it.
  if (i <= 0 || !c.trail || !c.player || static_cast<size_t>(i) >= c.trail->size()) return;
  // The point between this sample and the last one.
  const TrailPoint& P = (*c.trail)[static_cast<size_t>(i)];
  const TrailPoint& L = (*c.trail)[static_cast<size_t>(i - 1)];
  // f = 0 gives the earlier sample and f = 1 the later one; between 100 and 108, f = 0.25 gives
  // 102.
  const float px = L.x + c.f * (P.x - L.x), py = L.y + c.f * (P.y - L.y);
  const bool moved = P.x != L.x || P.y != L.y;
  // Coloured kinds and plain kinds draw differently.
  if (c.kind == 'r' || c.kind == 's') drawColouredKind(c, px, py, moved, alpha, e);
  else drawPlainKind(c, px, py, moved, alpha);
}

bool stepToTile(const GlidePos& g, int n, float& x, float& y) {
  // The target cell's centre and the axis of movement.
  const float tx = g.col * 40.f + 20, ty = g.row * 40.f + 20;
  x = g.x, y = g.y;
  const bool horizontal = g.dir == 0 || g.dir == 2;
  auto arrived = [&] { return std::fabs(tx - x) < 0.5f && std::fabs(ty - y) < 0.5f; };
  // Move along the axis, then settle across it.
  for (int i = 0; i < n; ++i) {
    float& along = horizontal ? x : y;
    float& across = horizontal ? y : x;
    const float target = horizontal ? tx : ty;
    // Whole pixels left along the axis. The fraction is dropped, so 0 can still mean up to a pixel
    // to go, and arrived() decides whether the glide is over.
    const int D = static_cast<int>(std::trunc(std::fabs(target - along)));
    if (D == 0 && arrived()) return true;
    // The step depends on the distance left: at 200 px it is ((199 / 8) + 1) / 8 = 3 in integer
    // division, from 152 down to 21 it is 2, and from 20 down the rest is covered at once.
    int step = D > 520 ? 5 : D >= 153 ? ((D - 1) / 8 + 1) / 8 : D >= 21 ? 2 : D;
    // Without this minimum a leftover below one pixel would give a step of 0 and never close.
    step = std::max(step, 1);
    if (std::fabs(target - along) <= step) along = target;
    else along += target > along ? step : -step;
    // The other axis jumps to its target on the first step, however far off it was.
    across = horizontal ? ty : tx;
  }
  return arrived();
}

int walkFrameOf(const Pl& p, const std::string& still) {
  if (!p.moving) return 0;
  const int n = gfx.frames(still);
  const int phase = static_cast<int>(std::floor(p.walkClock));
  if (n == 5) {
    static const int five[6] = {0, 1, 2, 0, 3, 4};
    return five[((phase % 6) + 6) % 6];
  }
  // Frame 0 is the standing pose, so walking cycles through the frames after it: with four frames,
  // phases 0 to 3 give 1, 2, 3, 1. Adding the cycle length before the second modulo keeps a
  // negative phase in range.
  return ((phase % std::max(n - 1, 1)) + std::max(n - 1, 1)) % std::max(n - 1, 1) + 1;
}

// The pieces of a rankings row: rank digits and medals, the portrait and the
// level icon.
#include <string>

#include "community/players/players.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"

namespace {

// Where each digit sits in a strip, at twice the strip's pixel scale.
constexpr int kDigit[10][4] = {{27, 32, 25, 32}, {104, 2, 15, 30}, {27, 2, 25, 30}, {53, 2, 24, 30},
                               {79, 32, 24, 32}, {104, 32, 24, 32}, {79, 2, 24, 30}, {0, 32, 26, 32},
                               {0, 2, 25, 30},  {53, 32, 25, 32}};

struct MedalStyle {
  const char* strip;
  const char* suffix;
  Color colour;
};
constexpr MedalStyle kMedal[4] = {{"dig", "", {255, 255, 255, 255}},
                                  {"diggold", "st", {255, 214, 60, 255}},
                                  {"digsilv", "nd", {222, 232, 246, 255}},
                                  {"digbron", "rd", {232, 146, 84, 255}}};

std::string digitsOf(int64_t n) { return std::to_string(n < 0 ? 0 : n); }

int digitsWidth(const std::string& s) {
  int total = 0;
  for (const char c : s) total += kDigit[c - '0'][2] / 2;
  return total - (static_cast<int>(s.size()) - 1);
}

}  // namespace

void drawRankDigits(int64_t number, int cx, int y, const char* strip) {
  SDL_Texture* tex = embeddedTexture(strip);
  if (!tex) return;
  const std::string s = digitsOf(number);
  int x = cx - digitsWidth(s) / 2;
  for (const char c : s) {
    const int* d = kDigit[c - '0'];
    const int w = (d[2] + 1) / 2, h = (d[3] + 1) / 2;
    const SDL_Rect src{d[0] / 2, d[1] / 2, w, h};
    const SDL_Rect dst{x, y + 16 - h, w, h};
    gfx.copy(tex, &src, dst);
    // Neighbours overlap by a pixel so the outlines merge.
    x += d[2] / 2 - 1;
  }
}

void drawRankMedal(int rank, int cx, int y) {
  // A rank outside 0 to 3 has no medal colours: plain digits.
  const MedalStyle& m = kMedal[rank >= 0 && rank <= 3 ? rank : 0];
  // Digits and suffix, centred together.
  const int c = digitsWidth(digitsOf(rank));
  const std::string suffix = m.suffix;
  const int d = suffix.empty() ? 0 : gfx.textW(suffix, 10, true);
  const int left = cx - (c + d + 1) / 2;
  // The digits in the medal's colours.
  drawRankDigits(rank, left + c / 2, y, m.strip);
  // A dark ring keeps the suffix legible over the bright row frames.
  if (suffix.empty()) return;
  for (int oy = -1; oy <= 1; ++oy)
    for (int ox = -1; ox <= 1; ++ox)
      if (ox != 0 || oy != 0) gfx.text(suffix, left + c + 1 + ox, y + 4 + oy, 10, {40, 20, 0, 200}, true);
  gfx.text(suffix, left + c + 1, y + 4, 10, m.colour, true);
}

void drawRankPortrait(const std::string& cid, int x, int y, uint32_t seed) {
  // The character's portrait, else its base character's.
  auto sheet = [](const std::string& id) { return "Character/" + id + "-PortraitLayerStatic"; };
  std::string id = cid;
  if (id.empty() || gfx.frames(sheet(id)) <= 0) id = avBaseCid(cid);
  // The frame.
  gfx.round({x, y, 40, 34}, 6, {6, 26, 62, 255});
  // The portrait, blinking now and then, each row at its own moment.
  if (!id.empty() && gfx.frames(sheet(id)) > 0) {
    const uint32_t p = ((seed % 97) * 30 + nowTicks()) / 30 % 190;
    const int frame = p >= 160 ? static_cast<int>((p / 5) % 2) : 0;
    SavedRenderState keep(gfx.renderer);
    SDL_Rect box{x, y, 40, 34}, clip = box;
    if (keep.clipped() && !SDL_IntersectRect(&keep.clip(), &box, &clip)) return;
    keep.clipTo(box);
    gfx.drawPivot("Character/" + id + "-PortraitLayerAdjust", frame, static_cast<float>(x - 2),
                  static_cast<float>(y + 1));
    gfx.drawPivot(sheet(id), frame, static_cast<float>(x - 2), static_cast<float>(y + 1));
    return;
  }
  // Without one, a question mark.
  gfx.missed.note("portrait", cid);
  gfx.text("?", x + 20, y + 8, 14, {159, 196, 240, 255}, true, 1, 0, true);
}

void drawRankLevel(int level, const std::string& effect, int x, int y, int offset) {
  SavedRenderState keep(gfx.renderer);
  keep.scaleTo(2 * keep.scaleX(), 2 * keep.scaleY());
  if (keep.clipped()) {
    const SDL_Rect& c = keep.clip();
    const SDL_Rect half{c.x / 2, c.y / 2, (c.w + 1) / 2, (c.h + 1) / 2};
    keep.replaceClip(half);
  }
  drawLevelIconAnimated(level, effect, offset, x * 0.5f, y * 0.5f);
}

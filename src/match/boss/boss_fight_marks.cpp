// What fighting shows on a boss stage: the local player's revive marker,
// damage numbers, the adventure stage's missiles and the heroes' buff icons.
#include <algorithm>
#include <cmath>
#include <string>

#include "gfx/gfx.h"
#include "match/boss/boss_overlay.h"
#include "match/boss/boss_overlay_parts.h"
#include "match/state/state.h"
#include "common/common.h"
#include "ui/ui.h"
#include "json_num.h"

namespace {

// Draws combat feedback over the boss map from the shared stage state. Damage numbers are first
// purged of expired entries, then each is drawn at a step derived from its age. The revive marker
// keeps its own start time in the overlay state, because the stage data gives remaining seconds
// only once it is first seen. Missiles and buff icons keep nothing between frames and are rebuilt
// from the current lists and the clock.
const char* const kDamageSheet = "V/RPG/RPG_Damage_Img";

int damageDigitCount(int64_t n) {
  int m = 1;
  while (n >= 10) n /= 10, ++m;
  return m;
}

// The decimal digits of n, most significant first.
std::string damageDigits(int64_t n) { return std::to_string(n); }

// The step e must be 0 to 7, since it indexes the tables directly. Positive amounts come in a
// large style for the player's own hits and a small one for others, each with a boss variant;
// negative amounts have their own style.
void drawDamage(const OverlayOrigin& o, const DmgNum& d, int e) {
  static const int kStrength[8] = {0, 0, 0, 0, 1, 1, 2, 2};
  static const int kRiseBoss[8] = {0, -4, -6, -8, -12, -19, -24, -29};
  static const int kRiseOther[8] = {0, -4, -6, -7, -11, -16, -21, -24};
  // Each glyph has three consecutive frames, and k picks one of them as the number ages. That is
  // why digits are spaced by 3 in the sheet.
  const int k = kStrength[e];
  const int frames = gfx.frames(kDamageSheet);
  const float x = d.x + o.mapX, y = d.y + o.mapY;
  if (d.amount < 0) {
    // Negated in 64 bits: the lowest 32-bit value has no 32-bit opposite.
    const int64_t n = std::min<int64_t>(-static_cast<int64_t>(d.amount), 9999);
    const std::string digits = damageDigits(n);
    // Negative amounts use digit frames 132 to 161 and leading frames 162 to 164. Digit 7 at k = 1
    // is 132 + 1 + 21 = 154. A shorter sheet falls back to text.
    if (frames >= 165) {
      const int w = 15 * static_cast<int>(digits.size()) + 11;
      const float left = x - w / 2, top = y - 38;
      gfx.drawPivot(kDamageSheet, 162 + k, left - 4, top, 255);
      for (size_t i = 0; i < digits.size(); ++i)
        gfx.drawPivot(kDamageSheet, 132 + k + 3 * (digits[i] - '0'), left + 11 + 15.f * i - 4, top, 255);
      return;
    }
    const uint32_t age = o.now - d.at;
    // The text is opaque for 450 ms, then fades by thirds: steps 5, 6 and 7 give 255, 170 and 85.
    const int alpha = age < 450 ? 255 : jsonnum::dblI(std::floor((8 - e) / 3.0 * 255), 0);
    gfx.text("-" + digits, static_cast<int>(x), static_cast<int>(y - 3.5f * e), 13,
             Color{255, 80, 80, static_cast<uint8_t>(std::clamp(alpha, 0, 255))}, true, 1, 0, true);
    return;
  }
  const int64_t n = std::min<int64_t>(d.amount, 9999);
  const std::string digits = damageDigits(n);
  const int m = damageDigitCount(n);
  const int b = d.boss ? 1 : 0;
  if (d.mine && frames >= 132) {
    // Leading glyph plus digits, used to centre the number: 250 takes 12 + 3 * 16 = 60 pixels, or
    // 16 + 3 * 21 = 79 on a boss. The digit spacing below must match this width.
    const int w = 12 + 4 * b + m * (16 + 5 * b);
    const float top = y - 81 + (d.boss ? kRiseBoss[e] : kRiseOther[e]);
    const float left = x - w / 2;
    gfx.drawPivot(kDamageSheet, (d.boss ? 30 : 96) + k, left, top, 255);
    for (int i = 0; i < m; ++i)
      gfx.drawPivot(kDamageSheet, (d.boss ? 0 : 66) + k + 3 * (digits[static_cast<size_t>(i)] - '0'),
                    left + 12 + 4 * b + static_cast<float>(i * (16 + 5 * b)), top, 255);
    return;
  }
  // The small style has no rise table, so it stays in place. Three digits take 10 + 3 * 14 = 52
  // pixels.
  const int w = 10 + b + 2 * m * (7 + b);
  const float left = x - w / 2.f, top = y - 81;
  gfx.drawPivot(kDamageSheet, (d.boss ? 63 : 129) + k, left - 4, top, 255);
  for (int i = 0; i < m; ++i)
    gfx.drawPivot(kDamageSheet, (d.boss ? 33 : 99) + k + 3 * (digits[static_cast<size_t>(i)] - '0'),
                  left + 10 + b + static_cast<float>(i * (14 + 2 * b)) - 4, top, 255);
}

}  // namespace

// Rises by one every 2 ms to 76, holds 77 until 3347 ms, then falls back to 0 by 3500. Ages below
// zero or past the end give 0.
int reviveDimAlpha(int64_t a) {
  if (a < 154) return static_cast<int>(std::max<int64_t>(a, 0) / 2);
  if (a < 3347) return 77;
  return static_cast<int>(std::max<int64_t>((3500 - a) / 2, 0));
}

void drawReviveMarker(const OverlayOrigin& o) {
  BossOverlayState& s = bossOverlay;
  const json* entry = nullptr;
  if (bossMap.rv.is_object()) {
    auto it = bossMap.rv.find(myPid);
    if (it != bossMap.rv.end() && it->is_array() && it->size() >= 2) entry = &*it;
  }
  if (!entry) {
    // Forgetting the start here lets the next revive begin its own fade instead of continuing the
    // last one.
    s.reviveOn = false;
    s.reviveT = 0;
    return;
  }
  int64_t a = 0;
  if (!s.reviveOn) {
    const json& sec = entry->size() >= 3 ? (*entry)[2] : json();
    // The third element is the seconds left, turned into time already run: 2 seconds left gives
    // 1500 ms. More than 3.5 seconds counts as just started.
    if (sec.is_number()) a = jsonnum::dblI64(std::clamp(3500 - 1000 * jsonnum::numD(sec, 0), 0.0, 1e9), 0);
    s.reviveOn = true;
    // The start is dated back by that amount, so later frames need only the clock and ignore new
    // values of the seconds.
    s.reviveT = o.now - static_cast<uint32_t>(a);
  } else {
    a = o.now - s.reviveT;
  }
  const int dim = reviveDimAlpha(a);
  if (dim > 0) gfx.fill({0, 0, 800, 600}, Color{0, 0, 0, static_cast<uint8_t>(dim)});
  // The frame counts down through eight images, one each 60 ms, and rests on 0 once the 3500 ms
  // are over.
  const int frame = a >= 3500 ? 0 : static_cast<int>(((3500 - a) / 60) % 8);
  const json& c = (*entry)[0];
  const json& r = (*entry)[1];
  // The dimming has already been drawn by now; only the marker needs a usable cell.
  if (!c.is_number() || !r.is_number()) return;
  const int32_t col = jsonnum::cell(c, 0), row = jsonnum::cell(r, 0);
  gfx.drawPivot("V/Game/Kill_RevivePoint", frame, o.mapX + 40.f * static_cast<float>(col) - 14,
                o.mapY + 40.f * static_cast<float>(row) - 70, 255);
}

void drawDamageNumbers(const OverlayOrigin& o) {
  // Must run before drawing: removing ages of 720 ms and more leaves at most 719 / 90 = 7, the
  // last valid step.
  std::erase_if(bossMap.dmg, [&](const DmgNum& d) { return o.now - d.at >= 720; });
  for (const DmgNum& d : bossMap.dmg) drawDamage(o, d, static_cast<int>((o.now - d.at) / 90));
}

std::string rpgMissileSheet(int kind, int dx, int dy) {
  // Horizontal movement wins over vertical, and a missile with no movement at all faces down.
  const char* dir = dx < 0 ? "Left" : dx > 0 ? "Right" : dy < 0 ? "Up" : "Down";
  const char* look = kind == 0 ? "In_" : kind == 2 ? "Flash_" : "Walking_";
  const std::string sheet = std::string("V/RPG/RPG_Missile_") + look + dir;
  // A kind without its own sheet for this direction borrows the walking one.
  if (gfx.sheet(sheet)) return sheet;
  return std::string("V/RPG/RPG_Missile_Walking_") + dir;
}

void drawRpgMissiles(const OverlayOrigin& o) {
  const uint32_t f = o.now / 60;
  for (const auto& m : bossMap.rms) {
    const std::string sheet = rpgMissileSheet(m[5], m[3], m[4]);
    const int frame = static_cast<int>(f % static_cast<uint32_t>(std::max(gfx.frames(sheet), 1)));
    gfx.drawPivot(sheet, frame, m[1] + o.mapX - 20, m[2] + o.mapY + 20, 255);
  }
}

void drawBuffIcons(const OverlayOrigin& o) {
  if (!bossMap.skl.is_object()) return;
  const uint8_t alpha = (o.now / 240) % 2 ? 255 : 170;
  const bool glow = gfx.frames("V/RPG/RPG_SkillContinueEffect") >= 5;
  for (const Pl& p : W.players) {
    if (!p.alive) continue;
    auto it = bossMap.skl.find(p.id);
    if (it == bossMap.skl.end() || !it->is_object()) continue;
    auto bf = it->find("bf");
    if (bf == it->end() || !bf->is_array()) continue;
    const int bx = jsonnum::dblI(std::floor(p.drawX + o.mapX), 0);
    const int by = jsonnum::dblI(std::floor(p.drawY + o.mapY + 20), 0);
    int j = 0;
    for (const json& name : *bf) {
      if (!name.is_string()) continue;
      const std::string& n = name.get_ref<const std::string&>();
      const char* icon = n == "miss" ? "V/Item/SkillDodge" : n == "def" ? "V/Item/SkillDefenseUp"
                         : n == "pow" ? "V/Item/SkillPowerUp" : nullptr;
      // An unknown name is skipped without advancing j, so the icons stay packed 20 pixels apart
      // with no gap.
      if (!icon) continue;
      drawSpriteFit(icon, SDL_Rect{bx + 20 * j + 12, by - 112, 18, 18}, alpha);
      // The effect is placed at the icon's centre, 9 pixels in from its corner on both axes.
      if (glow)
        gfx.drawCentered("V/RPG/RPG_SkillContinueEffect", static_cast<int>(o.now / 90 % 5),
                         static_cast<float>(bx + 20 * j + 21), static_cast<float>(by - 103), 1, 255);
      ++j;
    }
  }
}

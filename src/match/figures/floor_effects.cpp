// Map object animations of the object table, and the floor effects a
// player's blur decoration leaves: footprints or a running trail.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gfx/gfx.h"
#include "text_num.h"
#include "json.h"
#include "match/figures/auras.h"
#include "match/figures/char_anim.h"
#include "match/state/state.h"
#include "match/figures/room_figures.h"
#include "match/scene/scene.h"
#include "platform/platform.h"
#include "match/modes/modes.h"
#include "json_num.h"

namespace {

int64_t intOf(const json& v) { return jsonnum::numI64(v, 0); }

}  // namespace

bool drawFxAnim(const std::string& name, int index, uint32_t start, bool loop, bool* done, float x, float y) {
  // The named animation table.
  const json* table = omapAnim(name);
  if (!table || !table->is_array() || table->empty()) return false;
  // The row; an unknown index falls back to the default row.
  const int rows = static_cast<int>(table->size());
  if (index < 0 || index >= rows) index = rowIndexByName(*table, "Default");
  const json& row = (*table)[static_cast<size_t>(std::max(index, 0))];
  if (!row.is_array() || row.size() < 3 || !row[1].is_string()) return false;
  const json& steps = row[2];
  if (!steps.is_array() || steps.empty()) return false;
  auto delayOf = [](const json& s) { return s.is_array() && s.size() >= 2 ? intOf(s[1]) : 0; };
  auto frameOf = [](const json& s) { return s.is_array() && !s.empty() ? static_cast<int>(intOf(s[0])) : 0; };
  // Time since the start, in 30 ms ticks, against the total length.
  int64_t sum = 0;
  for (const json& s : steps) sum += delayOf(s);
  int64_t d = (nowTicks() - start) / 30;
  // Loop, or stop and report the end.
  if (loop) {
    d %= std::max<int64_t>(sum, 1);
  } else if (d >= sum) {
    if (done) *done = true;
    d = sum - 1;
  }
  // The step the tick falls in.
  int frame = frameOf(steps[0]);
  for (const json& s : steps) {
    d -= delayOf(s);
    if (d < 0) {
      frame = frameOf(s);
      break;
    }
  }
  gfx.drawPivot(row[1].get<std::string>(), frame, x, y, 255);
  return true;
}

namespace {

const char* const kFacingWords[4] = {"Left", "Up", "Right", "Down"};

void drawFootprints(const Pl& p, const std::string& name, int ox, int oy) {
  // The footprint number and this player's marks.
  int N = 0;
  const size_t at = name.find("FloorEffect");
  if (name.size() >= 11 && at != std::string::npos) N = textnum::atoI(std::string_view(name).substr(at + 11));
  auto marks = trailMarks.find(p.id);
  if (marks == trailMarks.end()) return;
  const uint32_t now = nowTicks();
  // Marks fade out over half a second.
  for (const TrailMark& m : marks->second) {
    const uint32_t age = now - m.at;
    if (age > 509) continue;
    const uint8_t alpha = static_cast<uint8_t>(255 - age / 30 * 15);
    const std::string A = "Blur/FloorEffect" + std::to_string(N) + "_" + m.dir;
    if (gfx.sheet(A)) {
      gfx.drawPivot(A, m.n % std::max(gfx.frames(A), 1), ox + m.x - 20, oy + m.y + 20, alpha);
      continue;
    }
    const std::string B = "Blur/" + name + "_" + m.dir;
    if (gfx.sheet(B)) gfx.drawPivot(B, 0, ox + m.x - 20, oy + m.y + 20, alpha);
  }
}

// The extra sheet of kinds "a" and "i": a numbered variant for faster runs.
void extraSheetOf(TrailContext& c, const std::string& name, bool longMode, float V, int fi) {
  const int J = (longMode ? 1 : 0) + (V >= 7.99f ? 1 : 0) + 1;
  std::string base = name;
  const std::string face = kFacingWords[fi];
  if (J > 1 && name.size() >= 3 && name.compare(name.size() - 2, 2, "01") == 0) {
    for (int M = J; M >= 2; --M) {
      const std::string cand = name.substr(0, name.size() - 2) + "0" + std::to_string(M);
      if (gfx.sheet("Blur/" + cand + "_" + face)) {
        base = cand;
        break;
      }
    }
  }
  c.extraSheet = "Blur/" + base + "_" + face;
  c.extraDivider = name.find("Twinkle") != std::string::npos ? 25 : name.find("Heart") != std::string::npos ? 35 : 4;
}

void drawRunningTrail(const Pl& p, char kind, const std::string& name, int ox, int oy) {
  // Only a fast player leaves a trail, and not while trapped or in a kart or tank.
  const float V = p.mpx > 0 ? 0.03f * p.mpx : static_cast<float>(p.speed);
  if (V < 5.99f || p.trapped || p.ride == "kart" || p.ride == "s2tank") return;
  // The player's trail points.
  auto found = trailPoints.find(p.id);
  if (found == trailPoints.end() || found->second.empty()) return;
  const std::deque<TrailPoint>& pts = found->second;
  const int t = static_cast<int>(pts.size());
  // How long the trail is.
  const bool longMode = kind == 'p' || hasBlurPlus(p);
  int H = 0;
  if (longMode) {
    H = V >= 7.99f ? 12 : 10;
    const TrailPoint& last = pts.back();
    bool still = true;
    for (int i = std::max(t - H, 0); i < t; ++i)
      if (pts[static_cast<size_t>(i)].x != last.x || pts[static_cast<size_t>(i)].y != last.y) still = false;
    if (still) return;
  } else {
    if (!p.moving) return;
    H = V >= 7.99f ? 4 : 3;
  }
  // Facings the trail has art for.
  const int fi = facingIndex(p.facing);
  if (fi < 0) return;
  // What every trail point needs to draw.
  const uint32_t now = nowTicks();
  static const int kTeamColour[8] = {5, 0, 1, 2, 3, 4, 6, 7};
  TrailContext c;
  c.trail = &pts;
  c.kind = kind;
  c.rainbowSheet = gfx.sheet("Blur/RainbowBlur") != nullptr;
  c.charIndex = blurCharIndex(p.cid);
  c.facing = fi;
  c.teamColour = isCoreMode(W.mode) && W.mode != "AIB" ? kTeamColour[p.team & 7] : 0;
  c.offX = ox, c.offY = oy;
  c.foot = 20;
  c.rideLift = p.ride.empty() ? 0 : -25;
  c.riding = !p.ride.empty();
  c.now30 = now / 30;
  c.player = &p;
  c.extraDivider = 4;
  if (kind == 'a' || kind == 'i') extraSheetOf(c, name, longMode, V, fi);
  c.f = std::min(static_cast<float>(now - trailTicks[p.id]) / 30.f, 1.f);
  // Fade the trail from the player back.
  if (t < 2) return;
  const int n = std::min(t - 1, H), b = t - n;
  static const uint8_t kLongS[13] = {255, 255, 255, 245, 215, 180, 140, 100, 80, 60, 40, 20, 0};
  static const uint8_t kLong[12] = {160, 128, 96, 64, 48, 32, 24, 16, 12, 8, 4, 1};
  static const uint8_t kShortS[5] = {0, 205, 170, 140, 30};
  static const uint8_t kShort[5] = {0, 128, 80, 60, 40};
  for (int i = 0; i < n; ++i) {
    if (longMode) {
      // Every second point, the oldest faintest; the newest never.
      const int j = n - 1 - i;
      if (j % 2 == 1) drawTrailPoint(c, b + i, kind == 's' ? kLongS[j] : kLong[j], i);
    } else {
      // All points, the newest brightest.
      const int j = n - i;
      drawTrailPoint(c, b + i, kind == 's' ? kShortS[j] : kShort[j], i);
    }
  }
}

}  // namespace

void drawFloorEffects(const Pl& p, int ox, int oy) {
  // Players without a blur, dead or ghosts, leave nothing.
  const std::string blur = playerBlur(p.id);
  if (blur.empty() || p.dead || p.ghost) return;
  // Footprints or a running trail.
  const char kind = blur[0];
  const std::string name = blur.size() >= 3 ? blur.substr(2) : std::string();
  if (kind == 'f') drawFootprints(p, name, ox, oy);
  else drawRunningTrail(p, kind, name, ox, oy);
}

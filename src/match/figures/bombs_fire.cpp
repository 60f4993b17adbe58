// Water bombs (standing, sliding, thrown over blocks) and blast fire.
#include <algorithm>
#include <cmath>

#include "gfx/gfx.h"
#include "match/figures/anim.h"
#include "match/state/state.h"
#include "match/modes/modes.h"
#include "match/figures/items_draw.h"
#include "platform/platform.h"
#include "match/scene/scene.h"

namespace {

const float kPi = 3.14159f;
const int kFirstHeights[15] = {33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 32, 30, 27, 23, 18};
const int kHop[12] = {35, 55, 70, 80, 85, 80, 75, 70, 60, 45, 30, 18};
const int kBounce[4] = {12, 17, 20, 17};

struct PathPoint {
  float d, h;
};

int gridCell(int col, int row) {
  if (row < 0 || row >= static_cast<int>(W.grid.size())) return 0;
  const auto& r = W.grid[static_cast<size_t>(row)];
  return col >= 0 && col < static_cast<int>(r.size()) ? r[static_cast<size_t>(col)] : 0;
}

int wrap(int64_t v, int n) { return static_cast<int>(((v % n) + n) % n); }

float wrapCell(float v, int size) {
  float m = std::fmod(v + 0.5f, static_cast<float>(size));
  if (m < 0) m += static_cast<float>(size);
  return m - 0.5f;
}

// The path of a bomb thrown in direction (fdx, fdy): distance and height points.
std::vector<PathPoint> throwPath(const Bomb& b, int C, int R) {
  const int N = b.fdx != 0 ? C : R;
  // A direction is one step; cells are summed wide, as the server may send
  // any int.
  const int64_t dx = std::clamp(b.fdx, -1, 1), dy = std::clamp(b.fdy, -1, 1);
  const int T = b.fdx != 0 ? wrap((int64_t{b.col} - b.fc) * dx, C) : wrap((int64_t{b.row} - b.fr) * dy, R);
  // The first block within six cells ahead.
  bool open = true;
  float E = 0;
  for (int k = 1; k <= 6; ++k) {
    if (gridCell(wrap(b.fc + k * dx, C), wrap(b.fr + k * dy, R)) != 1) continue;
    if (k <= 5) E = 40.f * k;
    else E = 240;
    open = false;
    break;
  }
  // The first hops, sixteen pixels apart, stopping at a block.
  std::vector<PathPoint> pts;
  float d = 0;
  for (int h : kFirstHeights) {
    const float next = d + 16;
    if (open || next < E) {
      pts.push_back({next, float(h)});
      d = next;
    } else {
      pts.push_back({E, float(h)});
      d = E;
      break;
    }
  }
  // A bomb that met a block hops over it; then twelve small bounces.
  if (!open)
    for (int h : kHop) pts.push_back({d += 10, float(h)});
  for (int i = 0; i < 12; ++i) pts.push_back({d += 10, float(kBounce[i % 4])});
  // Bounce on until it lands on a whole cell.
  float L = 40.f * T;
  while (d + 1 > L) L += 40.f * N;
  while (d < L - 0.5f)
    for (int h : kBounce) pts.push_back({d += 10, float(h)});
  pts.back() = {L, 0};
  return pts;
}

BombPos thrownPos(const Bomb& b, int C, int R) {
  const std::vector<PathPoint> pts = throwPath(b, C, R);
  // The point on the path for the share of the flight done.
  const int S = static_cast<int>(pts.size()) - 1;
  // The flight's share done, held to 0..1 (a share that is no number is none).
  const float p = (b.ft > 0.f ? std::min(b.ft, 1.f) : 0.f) * static_cast<float>(S);
  const int i = std::clamp(static_cast<int>(std::floor(p)), 0, S);
  const PathPoint& a = pts[static_cast<size_t>(i)];
  const PathPoint& z = pts[static_cast<size_t>(std::min(i + 1, S))];
  const float frac = p - static_cast<float>(i);
  const float dist = (a.d + (z.d - a.d) * frac) / 40;
  BombPos out;
  out.lift = a.h + (z.h - a.h) * frac;
  const float col = wrapCell(static_cast<float>(b.fc) + static_cast<float>(b.fdx) * dist, C);
  const float row = wrapCell(static_cast<float>(b.fr) + static_cast<float>(b.fdy) * dist, R);
  out.x = 40 * col + 20;
  out.y = 40 * (row + 1);
  return out;
}

}  // namespace

BombPos bombScreenPos(const Bomb& b) {
  const uint32_t now = nowTicks();
  BombPos out;
  // A bomb just spawned slides in from where it was thrown.
  if (b.spAt != 0 && now - b.spAt <= 479) {
    const float s = std::min(static_cast<float>(now - b.spAt) / 30.f, 15.f);
    const float f = (s - 15) * (s - 15) / 225;
    out.x = (b.spx - 40.f * b.col) * f + 40.f * b.col + 20;
    out.y = (b.spy - (40.f * b.row + 39)) * f + 40.f * b.row + 40;
    return out;
  }
  const int R = static_cast<int>(W.grid.size());
  const int C = R > 0 ? static_cast<int>(W.grid[0].size()) : 0;
  if (b.flying) {
    // A bomb in flight without a direction goes straight to its cell.
    if ((b.fdx == 0 && b.fdy == 0) || R == 0 || C == 0) {
      const float u = std::min(b.ft, 1.f);
      const bool near = std::abs(int64_t{b.col} - b.fc) <= 4 && std::abs(int64_t{b.row} - b.fr) <= 4;
      const float sc = near ? float(b.fc) : float(b.col), sr = near ? float(b.fr) : float(b.row);
      out.x = ((b.col - sc) * u + sc) * 40 + 20;
      out.y = ((b.row - sr) * u + sr + 1) * 40;
      out.lift = 34 * std::sin(kPi * u);
      return out;
    }
    // A thrown bomb follows its path.
    return thrownPos(b, C, R);
  }
  // Otherwise it stands where the server put it, or on its cell.
  if (b.hasPx) {
    out.x = b.px;
    out.y = b.py + 20;
  } else {
    out.x = 40.f * b.col + 20;
    out.y = 40.f * (b.row + 1);
  }
  return out;
}

std::string bombSpriteOf(const Bomb& b) {
  std::string name = !b.skin.empty() && gfx.sheet(b.skin) ? b.skin : "Bomb/Bomb00";
  if (b.rm && gfx.sheet("V/Bomb/BombRadio")) name = "V/Bomb/BombRadio";
  if (b.mb && gfx.sheet("V/RPG/RPG_Bomb00_M")) name = "V/RPG/RPG_Bomb00_M";
  return name;
}

int bombFrameOf(const Bomb& b, const std::string& sheet) {
  const uint32_t now = nowTicks();
  const int64_t key = b.id != 0 ? b.id : 100LL * b.col + b.row;
  if (bombFirstSeen.size() > 400) bombFirstSeen.clear();
  const uint32_t first = bombFirstSeen.emplace(key, now).first->second;
  return sheetFrameAt(sheet, static_cast<uint64_t>(key), sheet == b.skin ? b.bst : 0,
                      static_cast<float>(now - first) / 1000.f);
}

void drawBombSprite(const std::string& sheet, int frame, bool thrown, uint8_t alpha, float x, float y) {
  bool pivoted = false;
  if (Sheet* s = gfx.sheet(sheet); s && !s->frames.empty()) {
    const int n = static_cast<int>(s->frames.size());
    const Frame& f = s->frames[static_cast<size_t>(((frame % n) + n) % n)];
    pivoted = f.ax != 0 || f.ay != 0;
  }
  if (!thrown) {
    if (pivoted && sheet.rfind("BombDeco/", 0) == 0) gfx.drawPivot(sheet, frame, x - 19, y - 7, 255);
    else gfx.drawSprite(sheet, frame, x, y, 1, 0, 0, 255);
    return;
  }
  if (pivoted) {
    const bool snow = sheet.size() > 1 && sheet.find("/SnowBallEx", 1) != std::string::npos;
    gfx.drawPivot(sheet, frame, snow ? x : x - 20, snow ? y - 21 : y - 1, alpha);
  } else {
    gfx.drawSprite(sheet, frame, x - 1, y + 6, 1, 0, 0, alpha);
  }
}

namespace {

const int kTimebomb[20] = {1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
const int kEndRows[4] = {14, 16, 17, 15};

struct FireSheets {
  std::string plain;      // F
  bool adventure = false; // the adventure pair is used
  int h = 0;
};

FireSheets fireSheets() {
  FireSheets f{"Bomb/Fire00"};
  if ((bossSnowf.active || isSnowBossMap()) && gfx.frames("V/Bomb/SnowFire") >= 100) f.plain = "V/Bomb/SnowFire";
  f.adventure = bossMap.active && bossMap.rpg && !isSnowBossMap() && gfx.frames("V/RPG/RPG_Fire00_C") >= 100 &&
                gfx.frames("V/RPG/RPG_Fire00_M") >= 100;
  f.h = f.adventure ? 100 : gfx.frames(f.plain);
  return f;
}

// Frames of one blast on the full fire sheet (one or two).
std::vector<int> fullFireFrames(const Blast& b, float T, float e) {
  const int D = b.d & 3;
  if (T > 0.25f) {
    if (b.k == 2) return {(static_cast<int>(std::floor(15 * e)) % 3) * 4 + D + 4};
    if (b.k == 0) return {static_cast<int>(std::floor(15 * e)) % 4};
    return {(static_cast<int>(std::floor(24 * e)) % 11) * 4 + D + 16};
  }
  const float f = 1 - 4 * T;
  const int m = std::min(static_cast<int>(std::floor(6 * f)), 5);
  if (b.k == 1) return {4 * m + 76 + D};
  if (b.k == 2) return {4 * kEndRows[std::min(static_cast<int>(std::floor(4 * f)), 3)] + D + 4};
  return {4 * m + 76, 4 * m + 77};
}

void blastEffect(const Blast& b, uint32_t now) {
  const std::string fx = blastFxName(b.skin);
  if (fx.empty()) return;
  const bool recent = std::any_of(tileFx.begin(), tileFx.end(), [&](const TileFx& t) {
    return t.col == b.col && t.row == b.row && now - t.start < 600;
  });
  if (recent) return;
  tileFx.push_back({b.col, b.row, fx, now});
  const size_t slash = fx.find('/');
  const std::string name = slash == std::string::npos ? fx : fx.substr(slash + 1);
  if (gfx.findPack("qel/sfx/" + name + ".ogg") && now - lastBlastSound >= 30) {
    lastBlastSound = now;
    gfx.play(name);
  }
}

void drawBlast(const Blast& b, const FireSheets& fs, float fx, float fy, uint32_t now) {
  // Fire under a cover or a block still breaking is not drawn.
  if (coverFlagsAt(b.col, b.row) & 1) return;
  if (b.k != 0) {
    auto br = blockBreakAt.find({b.col, b.row});
    if (br != blockBreakAt.end() && now - br->second < 1500) return;
  }
  // The blast's age, held to a minute: an endless one is long over, and its
  // frame numbers stay in range.
  const float T = b.t > 0.f ? std::min(b.t, 60.f) : 0.f;
  const float e = static_cast<float>(0.65 - static_cast<double>(T));
  const float X = fx + 40.f * b.col + 20, Y = fy + 40.f * b.row + 20;
  const int s30 = static_cast<int>(std::floor((0.65 - static_cast<double>(T)) * 1000 / 30));
  // Stone fire is the stone effect only.
  if (b.skin == "stone") {
    if (s30 >= 0 && s30 <= 11) gfx.drawPivot("V/Monster/Stone_Effect", s30 / 2, fx + 40.f * b.col, fy + 40.f * b.row + 39);
    return;
  }
  // A time bomb's fire has its own frames.
  if (b.tb && gfx.sheet("V/Bomb/TimebombFrame")) {
    const int s = std::clamp(s30, 0, 19);
    std::string sheet = "V/Bomb/TimebombFrame";
    const std::string adv = b.mf ? "V/RPG/RPG_TimebombFrame_M" : "V/RPG/RPG_TimebombFrame_C";
    if (fs.adventure && gfx.sheet(adv)) sheet = adv;
    gfx.drawPivot(sheet, kTimebomb[s], X - 21, Y - 21);
    return;
  }
  const std::string sheet = fs.adventure ? (b.mf ? "V/RPG/RPG_Fire00_M" : "V/RPG/RPG_Fire00_C") : fs.plain;
  // Short fire shows the frame for its age.
  if (b.k < 0 || fs.h < 100) {
    const int frame = std::clamp(static_cast<int>(std::floor((1 - T / 0.6f) * 11)), 0, std::max(fs.h, 1) - 1);
    gfx.drawCentered(sheet, frame, X, Y);
    return;
  }
  // Full fire draws every frame of its reach.
  for (int frame : fullFireFrames(b, T, e)) gfx.drawCentered(sheet, frame, X, Y);
  // The centre's skin effect in the first half of the blast.
  if (b.k == 0 && !b.skin.empty() && e < 0.5f) blastEffect(b, now);
}

}  // namespace

void drawBlastRow(float fx, float fy, int row) {
  const uint32_t now = nowTicks();
  const FireSheets fs = fireSheets();
  // The blasts in this row, oldest first.
  std::vector<const Blast*> inRow;
  for (const Blast& b : W.blasts)
    if (b.row == row) inRow.push_back(&b);
  std::stable_sort(inRow.begin(), inRow.end(), [](const Blast* a, const Blast* b) { return a->t < b->t; });
  for (const Blast* b : inRow) drawBlast(*b, fs, fx, fy, now);
}

// Ground objects and the short-lived world effects: trap flashes, web
// shots, the spider's speech, the item scan, reward pops, trapped bubbles
// and their bursts, ghosts, flying ships and thrown darts.
#include "match/field/world_effects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "match/state/state.h"
#include "gfx/gfx.h"
#include "match/figures/figures.h"
#include "match/scene/scene.h"
#include "match/modes/modes.h"
#include "match/field/overlay_view.h"
#include "match/field/sight_fog.h"
#include "platform/platform.h"
#include "common/common.h"


namespace {

// The signed difference stays right when the tick counter wraps, and is negative for a tick still
// ahead. Callers that turn it into a frame or distance therefore clamp it at zero.
int32_t ageOf(uint32_t now, uint32_t tick) { return static_cast<int32_t>(now - tick); }

// A bomb in flight over the cell does not count, nor does one whose kc is zero or more.
bool bombRestsOn(int col, int row) {
  for (const Bomb& b : W.bombs)
    if (b.col == col && b.row == row && !b.flying && b.kc < 0) return true;
  return false;
}

bool itemHidesTrap(int col, int row) {
  for (const MapItem& it : W.items)
    if (it.col == col && it.row == row && it.stateT2 < 0) return true;
  return false;
}

void drawGroundObjects(int ox, int oy, uint32_t now) {
  for (const Trap& t : W.traps) {
    const float x = static_cast<float>(ox + 40 * t.col), y = static_cast<float>(oy + 40 * t.row + 40);
    if (t.kind == "pin") {
      gfx.drawPivot("V/Item/PushpinGround", 0, x, y);
    } else if (t.kind == "banana") {
      gfx.drawPivot("V/Item/BananaGround", 0, x, y);
    } else if (t.kind == "web" || t.kind == "glue") {
      gfx.drawPivot("V/Item/BondGround", static_cast<int>((now / 90) % 5), x, y);
    } else {
      const bool net = t.kind == "net" || t.kind == "trap";
      // Only nets and traps can be covered, so the bomb and item lists are not searched for other
      // kinds.
      const bool covered = net && (bombRestsOn(t.col, t.row) || itemHidesTrap(t.col, t.row));
      const int frame = groundObjectFrame(t.kind, t.variant, covered, now);
      if (frame >= 0) gfx.drawPivot("V/Item/TrapGround", frame, x, y);
    }
  }
}

void drawTrapFlashes(int ox, int oy, uint32_t now) {
  // Thirteen entries of 30 ms make 390 ms, which matches the age limit below: frame 8 once, then 9
  // to 11 four times.
  static const int kFlash[] = {8, 9, 10, 11, 9, 10, 11, 9, 10, 11, 9, 10, 11};
  std::erase_if(trapFlashes, [&](const TrapFlash& f) { return ageOf(now, f.tick) > 389; });
  for (const TrapFlash& f : trapFlashes) {
    const int step = std::clamp(ageOf(now, f.tick) / 30, 0, 12);
    gfx.drawPivot("V/Item/TrapGround", kFlash[step], static_cast<float>(ox + 40 * f.col),
                  static_cast<float>(oy + 40 * f.row + 40));
  }
}

// A shot covers one pixel per millisecond in 30 ms steps. One of 100 px is drawn at 0, 30, 60 and
// 90 px, then at its end point once 120 ms have passed, and is not kept after that.
void drawWebShots(int ox, int oy, uint32_t now) {
  // A shot is drawn on the frame it arrives, then removed.
  std::vector<WebShot> keep;
  for (const WebShot& s : webShots) {
    const int32_t age = std::max(0, ageOf(now, s.tick));
    const float len = std::hypot(s.x1 - s.x0, s.y1 - s.y0);
    const float d = static_cast<float>(age / 30 * 30);
    // A shot of no length counts as arrived, which avoids dividing by zero.
    const float p = len <= 0 ? 1.f : std::min(1.f, d / len);
    const int frame = age < 30 ? 2 : age < 120 ? 0 : 1;
    gfx.drawPivot("V/Game/Spiderpet_Effect", frame, ox + s.x0 + (s.x1 - s.x0) * p, oy + s.y0 + (s.y1 - s.y0) * p);
    if (d < len) keep.push_back(s);
  }
  webShots.swap(keep);
}

void drawPetSpeech(int ox, int oy, uint32_t now) {
  static const std::string kWords = "Nhận lấy tơ nhện của ta! Vèo-vèo!";
  std::erase_if(petSpeech, [&](const auto& e) { return ageOf(now, e.second) >= 3000; });
  for (const auto& [pid, tick] : petSpeech) {
    auto pet = petByPid.find(pid);
    // The entry stays in the list while its pet is out of sight, and its three seconds run on.
    if (pet == petByPid.end() || !pet->second.placed) continue;  // no pet out to speak
    const int w = gfx.textW(kWords, 11, false);
    // The bubble is the text width plus 7 px on either side, centred on the pet.
    const int left = static_cast<int>(pet->second.x + ox) - (w + 14) / 2;
    const int base = static_cast<int>(pet->second.y + oy + 20);
    gfx.round({left, base - 98, w + 14, 20}, 6, Color{255, 255, 255, 235});
    gfx.rect({left, base - 98, w + 14, 20}, Color{60, 90, 140, 255});
    gfx.text(kWords, left + 7, base - 95, 11, Color{20, 40, 80, 255}, false, 0, 0, true);
  }
}

void drawItemScan(int ox, int oy, uint32_t now) {
  static const char* const kSprites[] = {"Item/ItemBomb", "Item/ItemFire",     "Item/ItemRoller",
                                         "Item/ItemMaxPower", "Item/ItemShoe", "Item/ItemPunch",
                                         "Item/ItemOwl",  "Item/ItemTurtle",   "Item/ItemAirship"};
  static const char* const kPivots[] = {"V/Item/Hollow",  "V/Item/Skeleton0",     "V/Item/Skeleton1",
                                        "V/Item/RedDevil", "V/Item/Turtle1",      "V/Item/AirshipBroken",
                                        "V/Item/SuperMan", "V/Item/GreenDevil"};
  // scanUntil is the end of the scan; from that tick on nothing is drawn.
  if (ageOf(now, scanUntil) >= 0) return;
  for (const ScanCell& s : scanCells) {
    // The bounds are tested before the cell is read, since scan results may not fit the current
    // grid. Only cells that still hold 2 show their content, so a mark vanishes as soon as its
    // cell changes.
    if (s.r < 0 || s.c < 0 || static_cast<size_t>(s.r) >= W.grid.size() ||
        static_cast<size_t>(s.c) >= W.grid[s.r].size() || W.grid[s.r][s.c] != 2)
      continue;
    const float x = static_cast<float>(ox + 40 * s.c), y = static_cast<float>(oy + 40 * s.r + 40);
    // Codes 1 to 9 and 10 to 17 index the two tables above. Any other code is looked up by
    // itemSpriteOf and skipped if that gives no name.
    if (s.v >= 1 && s.v <= 9) {
      gfx.drawSprite(kSprites[s.v - 1], 0, x + 20, static_cast<float>(oy + 40 * s.r + 36), 0.8f, 0, 0, 200);
    } else if (s.v >= 10 && s.v <= 17) {
      gfx.drawPivot(kPivots[s.v - 10], 0, x, y, 200);
    } else {
      const std::string sprite = itemSpriteOf(s.v);
      if (!sprite.empty()) gfx.drawPivot(sprite, 0, x, y, 200);
    }
  }
}

void drawRewardPops(int ox, int oy, uint32_t now) {
  // Steps 0 to 24 are shown, so a pop is removed 750 ms after it was taken.
  std::erase_if(itemTakenFx, [&](const ItemTaken& p) { return ageOf(now, p.tick) / 30 > 24; });
  const bool coins = gfx.frames("V/Game/CoinEffImg") > 0;
  for (const ItemTaken& p : itemTakenFx) {
    const int f = std::max(0, ageOf(now, p.tick) / 30);
    // The pop follows a parabola. b is 32 at step 0, 0 at step 8 and 32 again at step 16; as y
    // grows downwards, the pop rises 32 px and falls back. The icon stops at step 16, while the
    // digits fall on until step 24, where b is 128.
    const float half = 4.f - f / 2.f;
    const float b = 2.f * half * half;
    const float x = static_cast<float>(ox + 40 * p.col);
    if (f <= 16) drawEventRewardFx(p.kind, x, oy + 40 * p.row + 40 + b - 32);
    if (!coins) continue;
    const float y = oy + 40 * p.row + b - 47;
    // These kinds show the fixed frame 23 in place of an amount.
    if ((p.kind >= 36 && p.kind <= 38) || p.kind >= 97) {
      gfx.drawPivot("V/Game/CoinEffImg", 23, x + 6, y);
      continue;
    }
    const int amount = rewardPopAmount(p.kind, bossZomb.active, W.mode == "AIB");
    if (amount <= 0) continue;
    const std::string digits = std::to_string(amount);
    // Digits are 9 px apart and centred on the 40 px cell: "500" starts 13.5 px left of the
    // middle.
    const float left = x + 20 - 9.f * static_cast<float>(digits.size()) / 2;
    // The sheet's frames 0 to 9 are used as the digits of the same value.
    for (size_t i = 0; i < digits.size(); ++i) gfx.drawPivot("V/Game/CoinEffImg", digits[i] - '0', left + 9.f * i, y);
  }
}

void drawTrappedBubbles(int ox, int oy) {
  if (bossSnowfActive()) return;
  const int last = gfx.frames("Bomb/Bubble00") - 1;
  if (last < 0) return;
  for (const Pl& p : W.players) {
    if (!p.alive || !p.trapped) continue;
    if (bossSeal.active && p.id == bossSeal.sid) continue;
    // Flagged players show no bubble to others, but the local player still sees their own.
    if (isFlaggedOther(p) && p.id != myPid) continue;
    int frame = 0, offset = 0;
    trappedBubbleFrame(p.trapClock, last, frame, offset);
    gfx.drawPivot("Bomb/Bubble00", frame, p.x + ox - 20, p.y + oy + 20 + offset, frame >= 6 ? 170 : 255);
  }
}

void drawBubbleBursts(int ox, int oy, uint32_t now) {
  // Pruning comes before the early returns, so the list does not grow while bursts are not drawn.
  std::erase_if(trapReleases, [&](const TrapRelease& r) { return ageOf(now, r.tick) > 360; });
  if (bossSnowfActive()) return;
  const int last = gfx.frames("Bomb/Bubble00") - 1;
  if (last < 0) return;
  for (const TrapRelease& r : trapReleases) {
    // One frame per 120 ms, from frame 6 after a death and from frame 3 otherwise, held at the
    // sheet's last frame.
    const int frame = std::min(std::max(0, ageOf(now, r.tick)) / 120 + (r.died ? 6 : 3), last);
    gfx.drawPivot("Bomb/Bubble00", frame, r.x + ox - 20, r.y + oy + 20, r.died ? 170 : 255);
  }
}

// Frame numbers from ghostPose only make sense on the sheet chosen here, so the state ranges of
// the two functions must change together.
const char* ghostSheet(int state) {
  if (state == 0 || state == 17) return "V/Game/Ghost InOut";
  if (state >= 9 && state <= 12) return "V/Game/Ghost Stop";
  if (state >= 13 && state <= 16) return "V/Game/Ghost Big";
  return "V/Game/Ghost";
}

void drawGhosts(int ox, int oy, uint32_t now) {
  const int rows = W.grid.empty() ? 13 : static_cast<int>(W.grid.size());
  const int cols = W.grid.empty() ? 15 : static_cast<int>(W.grid[0].size());
  std::vector<Ghost> keep;
  for (const Ghost& g : ghosts) {
    int x = 0, y = 0, frame = 0;
    // A ghost is dropped only when ghostPose reports its leaving run as over. One whose sheet has
    // no frames is kept but not drawn.
    if (!ghostPose(g.state, g.c, g.d, g.updatedAt, g.changedAt, now, cols, rows, x, y, frame)) continue;
    keep.push_back(g);
    const char* sheet = ghostSheet(g.state);
    if (gfx.frames(sheet) > 0) gfx.drawPivot(sheet, frame, static_cast<float>(x + ox), static_cast<float>(y + oy), 160);
  }
  ghosts.swap(keep);
}

void drawAirStrikes(int ox, int oy, uint32_t now) {
  const int n = gfx.frames("Game/AirPlane1");
  if (n <= 0) return;
  for (const AirStrike& a : airStrikes) {
    // The plane flies left, 8 px per 30 ms step, from startX.
    const int steps = std::max(0, ageOf(now, a.tick)) / 30;
    gfx.drawPivot("Game/AirPlane1", static_cast<int>((now / 60) % static_cast<uint32_t>(n)),
                  static_cast<float>(a.startX - 8 * steps + ox), static_cast<float>(oy - 40 + 40 * a.row));
  }
}

void drawDarts(int ox, int oy, uint32_t now) {
  std::vector<Dart> keep;
  for (const Dart& d : darts) {
    const float dx = d.x1 - d.x0, dy = d.y1 - d.y0;
    // ms is the time per 40 px, with one such stretch as the minimum. At 60 ms, a throw of 200 px
    // takes 300 ms and one of 10 px still takes 60.
    const float T = std::max(d.ms, d.ms * std::hypot(dx, dy) / 40.f);
    const float p = T > 0 ? static_cast<float>(std::max(0, ageOf(now, d.start)) / 30 * 30) / T : 1.f;
    // Unlike a web shot, a dart that has arrived is removed without a last drawing.
    if (p >= 1) continue;
    keep.push_back(d);
    // The longer axis picks the frame: 0 left, 1 up, 2 right, 3 down. Equal lengths count as
    // horizontal.
    const int dir = std::fabs(dx) >= std::fabs(dy) ? (dx < 0 ? 0 : 2) : (dy < 0 ? 1 : 3);
    const float cx = d.x0 + dx * p + ox, cy = d.y0 + dy * p + oy;
    if (Sheet* s = gfx.frames("Item/ThrownDart") > 0 ? gfx.sheet("Item/ThrownDart") : nullptr) {
      // The modulo keeps the index valid on a sheet with fewer than four frames.
      const Frame& fr = s->frames[static_cast<size_t>(dir) % s->frames.size()];
      float bx = (fr.r - fr.l) / 2.f, by = (fr.b - fr.t) / 2.f;
      if (fr.hasOb) bx = fr.ob[0] + fr.ob[2] / 2.f, by = fr.ob[1] + fr.ob[3] / 2.f;
      gfx.drawCell("Item/ThrownDart", dir, cx - bx, cy - by);
    } else {
      gfx.drawCentered("ItemUse/dart", 0, cx, cy, 0.9f);
    }
  }
  darts.swap(keep);
}

}  // namespace

int rewardPopAmount(int type, bool zombie, bool aib) {
  static const int kCoins[3][6] = {{10, 20, 50, 100, 200, 500}, {3, 6, 15, 30, 60, 150}, {1, 2, 5, 10, 20, 50}};
  static const int kFixed[3][3] = {{50, 100, 200}, {15, 30, 60}, {5, 10, 20}};
  static const int kEvent[] = {20, 30, 40, 50, 150, 100, 50};
  // When both modes are set, aib wins. Type 33 is worth 100 normally, 30 in zombie mode and 10 in
  // aib mode.
  const int m = aib ? 2 : zombie ? 1 : 0;
  if (type >= 30 && type <= 35) return kCoins[m][type - 30];
  if (type == 67) return kFixed[m][0];
  if (type == 68) return kFixed[m][1];
  if (type == 69 || type == 70) return kFixed[m][2];
  // These amounts are the same in every mode.
  if (type >= 90 && type <= 96) return kEvent[type - 90];
  return 0;
}

int groundObjectFrame(const std::string& kind, const std::string& state, bool covered, uint32_t now) {
  if (kind != "net" && kind != "trap") return 0;
  if (covered) return -1;
  // Four frames of 30 ms each; a state beginning with 'h' uses frames 4 to 7 instead of 0 to 3.
  return static_cast<int>((now / 30) % 4) + (!state.empty() && state[0] == 'h' ? 4 : 0);
}

void trappedBubbleFrame(float seconds, int last, int& frame, int& offset) {
  // Time is counted in 30 ms steps. The bubble forms over twelve steps with frames 0, 1 and 2,
  // four steps each, then stays on frame 6.
  const int s = static_cast<int>(seconds * 1000 / 30);
  frame = s < 12 ? s / 4 : 6;
  offset = 0;
  if (s >= 12) {
    // The bubble then bobs once every 60 steps, or 1.8 s. The offset climbs from -3 to 2 over the
    // first 30 steps, is 3 at step 30 and falls back to -2 by step 59.
    const int c = s % 60, d = c * 52 / 256;
    offset = c < 30 ? d - 3 : 9 - d;
  }
  frame = std::min(std::max(frame, 0), last);
}

namespace {

using GhostRun = std::vector<std::pair<int, int>>;  // (frame, delay in 30-ms steps)

// The table is built on first use and shared by all ghosts. It is indexed by state, so each state
// from 0 to 17 needs a run that is not empty: ghostPose reads the last entry and wraps by the
// total.
const std::array<GhostRun, 18>& ghostRuns() {
  static const std::array<GhostRun, 18> runs = [] {
    std::array<GhostRun, 18> r;
    for (int f = 0; f <= 12; ++f) r[0].push_back({f, 3});
    // After playing frames 0 to 12, the run flickers between 0 and 12 and ends on 0.
    for (int k = 0; k < 6; ++k) r[0].push_back({0, 3}), r[0].push_back({12, 3});
    r[0].push_back({0, 3});
    for (int s = 1; s <= 8; ++s) {
      // States 1 to 4 and 5 to 8 share the same frames, six per direction. State 6 gives base 6,
      // so it plays frames 6 to 11.
      const int base = 6 * ((s - 1) % 4);
      for (int f = 0; f < 6; ++f) r[s].push_back({base + f, 8});
    }
    for (int s = 9; s <= 11; ++s)
      for (int k = 0; k < 5; ++k)
        for (int f = 0; f < 4; ++f) r[s].push_back({4 * (s - 9) + f, 3});
    for (int f = 12; f <= 15; ++f) r[12].push_back({f, 3});
    // The same four frames follow four more times at a third of the delay.
    for (int k = 0; k < 4; ++k)
      for (int f = 12; f <= 15; ++f) r[12].push_back({f, 1});
    for (int s = 13; s <= 16; ++s) r[s] = {{2 * (s - 13), 2}, {2 * (s - 13) + 1, 4}};
    for (int f = 11; f >= 0; --f) r[17].push_back({f, 3});
    return r;
  }();
  return runs;
}

}  // namespace

// Position comes from the time since moveTick and the frame from the time since stateTick, so a
// ghost's movement and animation can restart separately. Nothing is stored between calls.
bool ghostPose(int state, int x, int y, uint32_t moveTick, uint32_t stateTick, uint32_t now, int cols, int rows,
               int& outX, int& outY, int& frame) {
  outX = x;
  outY = y;
  // Pixels per 30 ms step: 1 for states 5 to 8 and 11 for 13 to 16. Other states stand still.
  const int speed = state >= 5 && state <= 8 ? 1 : state >= 13 && state <= 16 ? 11 : 0;
  if (speed) {
    const int steps = std::max(0, ageOf(now, moveTick)) / 30;
    const int dir = state >= 13 ? state - 13 : state - 5;  // 0 left, 1 up, 2 right, 3 down
    // 64-bit values keep an old moveTick from overflowing before the clamp.
    const int64_t move = static_cast<int64_t>(steps) * speed;
    int64_t nx = x, ny = y;
    if (dir == 0) nx -= move;
    if (dir == 1) ny -= move;
    if (dir == 2) nx += move;
    if (dir == 3) ny += move;
    // x is a left edge and y the lowest pixel of a cell. On a map of 15 by 13 cells, x stays
    // within 0 to 560 and y within 39 to 519. The inner max keeps the bounds in order on a tiny
    // map.
    outX = static_cast<int>(std::clamp<int64_t>(nx, 0, std::max(0, 40 * cols - 40)));
    outY = static_cast<int>(std::clamp<int64_t>(ny, 39, std::max(39, 40 * rows - 1)));
  }
  const GhostRun& run = ghostRuns()[static_cast<size_t>(std::clamp(state, 0, 17))];
  int total = 0;
  for (const auto& e : run) total += e.second;
  int t = std::max(0, ageOf(now, stateTick)) / 30;
  // Past the end of the run, states 1 to 8 and 13 to 16 start over, state 17 ends the ghost, and
  // the rest hold their last frame.
  if (t >= total) {
    const bool wraps = (state >= 1 && state <= 8) || (state >= 13 && state <= 16);
    if (state == 17) return false;
    if (wraps)
      t %= total;
    else
      t = total - 1;
  }
  frame = run.back().first;
  // Takes each delay off t until the remainder falls inside an entry. State 13 has delays 2 and 4:
  // step 9 wraps to 3, passes the first entry with 1 left and shows the second, frame 1.
  for (const auto& e : run) {
    if (t < e.second) {
      frame = e.first;
      break;
    }
    t -= e.second;
  }
  return true;
}

// The caller picks the layer: phase 0 for objects and marks on the ground, 1 for effects above
// them, and any other value for darts. Within a phase the call order is the drawing order, so
// later calls cover earlier ones.
void matchWorldEffects(int phase) {
  const uint32_t now = nowTicks();
  const OverlayView v = overlayView();
  if (phase == 0) {
    drawGroundObjects(v.ox, v.oy, now);
    drawTrapFlashes(v.ox, v.oy, now);
    drawWebShots(v.ox, v.oy, now);
    drawPetSpeech(v.ox, v.oy, now);
    drawItemScan(v.ox, v.oy, now);
    drawRewardPops(v.ox, v.oy, now);
  } else if (phase == 1) {
    drawTileEffects(v.ox, v.oy);
    drawTrappedBubbles(v.ox, v.oy);
    drawBubbleBursts(v.ox, v.oy, now);
    drawGhosts(v.ox, v.oy, now);
    drawAirStrikes(v.ox, v.oy, now);
  } else {
    // Darts in flight stay on the field.
    SavedRenderState saved(gfx.renderer);
    saved.replaceClip(v.field);
    drawDarts(v.ox, v.oy, now);
  }
}

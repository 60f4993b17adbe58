// The boss stage overlay's frame (its sections in order) and its first
// section: the monsters' gauges and speech balloons.
#include "match/boss/boss_overlay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "gfx/gfx.h"
#include "match/boss/boss_overlay_parts.h"
#include "match/field/field.h"
#include "platform/platform.h"
#include "common/common.h"
#include "match/state/state.h"
#include "json_num.h"
#include "ui/ui.h"

BossOverlayState bossOverlay;
bool keysCustom = false;

namespace {
int bossShakeLibRand() { return std::rand(); }
}  // namespace
int (*bossShakeRand)() = bossShakeLibRand;

void drawVOverlay(float mapX, float mapY, float baseX, float baseY) {
  // The clock is read once, so all sections of a frame animate from the same moment.
  const OverlayOrigin o{mapX, mapY, baseX, baseY, nowTicks()};
  // Later sections paint over earlier ones, so the order of calls is also the stacking order. The
  // returned pointer refers into bossMap.objs and holds only while that list is unchanged.
  const BossObj* stageBoss = drawMonsterPass(o);
  drawStageHazards(o);
  drawSeason2Pieces(o);
  drawMoveRightArrow(o);
  if (stageBoss) drawBigBossGauge(o, *stageBoss);
  drawBossIntro(o);
  drawStageMessage(o);
  drawReviveMarker(o);
  drawDamageNumbers(o);
  if (bossMap.rpg) {
    drawRpgMissiles(o);
    drawHeroPanel(o);
    drawBuffIcons(o);
    drawStageExits(o);
    drawMonsterArrows(o);
    drawStageNumber(o);
  }
  drawMazeBanner(o);
}

// ---- pieces ------------------------------------------------------------------

void copyFramePart(Sheet* sh, int frame, int srcW, int srcH, SDL_FRect dst, uint8_t alpha, const DrawLook& look) {
  if (!sh || !sh->tex || frame < 0 || static_cast<size_t>(frame) >= sh->frames.size()) return;
  if (dst.w <= 0 || dst.h <= 0) return;
  const Frame& f = sh->frames[static_cast<size_t>(frame)];
  // Frame rectangles are in unscaled pixels while the texture may be k times as large: with k 2, a
  // 20 px cut at x 10 is read from x 20, 40 px wide.
  const int k = std::max(sh->scale, 1);
  const int fw = f.r - f.l, fh = f.b - f.t;
  // Capping at the frame's own size keeps neighbouring pictures in the same texture out of the
  // copy. dst is not reduced along with it, so a larger target stretches the picture.
  const int w = srcW > 0 ? std::min(srcW, fw) : fw;
  const int h = srcH > 0 ? std::min(srcH, fh) : fh;
  if (w <= 0 || h <= 0) return;
  const SDL_Rect src{f.l * k, f.t * k, w * k, h * k};
  gfx.copy(sh->tex, &src, dst, alpha, look);
}

void drawSlicePiece(const std::string& sheet, int frame, float x, float y, float w, float h) {
  if (w <= 0 || h <= 0) return;
  Sheet* sh = gfx.sheet(sheet);
  if (!sh || !sh->tex || frame < 0 || static_cast<size_t>(frame) >= sh->frames.size()) return;
  const float s = gfx.uiScale > 0 ? gfx.uiScale : 1.f;
  // Rounds to whole screen pixels: at scale 1.5, 10.3 becomes 15.45, then 15, and returns as 10.
  // Edges are snapped instead of sizes, so pieces sharing an edge meet exactly; a gap or overlap
  // would show in the half-transparent box.
  auto snapEdge = [s](float v) { return std::round(v * s) / s; };
  const float left = snapEdge(x), top = snapEdge(y), right = snapEdge(x + w), bottom = snapEdge(y + h);
  copyFramePart(sh, frame, 0, 0, SDL_FRect{left, top, right - left, bottom - top}, 127,
                {kWhite, false, DrawLook::Filter::Nearest});
}

int gaugeFillLength(int length, int32_t hp, int32_t mx) {
  // Equal values give the full length, even when both are 0.
  if (hp == mx) return length;
  // Computed in double so that length times hp cannot overflow. Negative hp counts as 0 and mx as
  // at least 1; for example 82 px at 50 of 120 gives 34. The next line caps hp above mx at the
  // full length.
  const double n = std::floor(static_cast<double>(length) * std::max(hp, 0) / std::max(mx, 1));
  return static_cast<int>(std::min<double>(n, length));
}

// ---- balloons ----------------------------------------------------------------

namespace {

// Both the width at which balloonLines wraps and the box width for several lines; if the two
// differed, text could leave its box.
constexpr int kBalloonW = 120;
constexpr int kBalloonText = 11;
constexpr int kCanvasW = 800, kCanvasH = 600;

// Measures at the size drawBalloon writes with, so a one-line box fits its text.
int balloonTextW(const std::string& t) { return gfx.textW(t, kBalloonText, false); }

// The first number moves the balloon's centre right, the second lifts its bottom edge. Keys match
// by exact case: "Game/MonSeal" and "Game/Monseal" are separate entries with different heights.
// The reference points to static data and stays valid.
const std::pair<int, int>& balloonSizeOf(const std::string& img) {
  static const std::map<std::string, std::pair<int, int>> monBalloonSize{
      {"Game/BigMonster", {60, 195}},          {"Game/LargeGourd", {60, 165}},
      {"Game/MonGolem", {60, 195}},            {"Game/MonPudadak1", {20, 80}},
      {"Game/MonPudadak2", {20, 80}},          {"Game/MonRobot", {60, 195}},
      {"Game/MonRobotSmall1", {30, 144}},      {"Game/MonRobotSmall2", {30, 144}},
      {"Game/MonSeal", {60, 195}},             {"Game/MonSnowBear", {60, 195}},
      {"Game/MonTurtle", {60, 165}},           {"Game/Monseal", {60, 175}},
      {"Game/PenguinMon", {60, 195}},          {"Game/RPG_Golem", {60, 195}},
      {"Game/R_MonPudadak2", {20, 80}},        {"Game/Rabbit00", {0, 0}},
      {"Game/Rabbit01", {0, 0}},               {"Game/Rabbit02", {0, 0}},
      {"Game/penguinmon", {60, 175}},          {"Monster2nd/BossMon_Fire", {60, 155}},
      {"Monster2nd/BossMon_SandKing", {60, 155}}, {"Monster2nd/Mon_Kuo", {21, 53}},
      {"Monster2nd/Mon_MKuo", {21, 58}},       {"Monster2nd/Mon_Monkey", {21, 53}},
      {"Monster2nd/Mon_RKuo", {21, 58}},       {"Monster2nd/Mon_Riguner", {21, 63}},
      {"Monster2nd/Mon_Sancho", {21, 58}}};
  static const std::pair<int, int> fallback{21, 48};
  auto it = monBalloonSize.find(img);
  return it == monBalloonSize.end() ? fallback : it->second;
}

// Where a balloon of these lines stands: its text area, the frame 10 px
// around it.
struct BalloonBox {
  float left = 0, top = 0;
  int bw = 0, bh = 0;
};

BalloonBox balloonBox(const OverlayOrigin& o, const BossObj& m, const std::vector<std::string>& lines) {
  const auto [bw0, bh0] = balloonSizeOf(m.img);
  const float ax = m.ox + o.mapX;
  // The height counts 40 px for each unit of fh, at least one.
  const float ay = m.oy + o.mapY - 20 + std::max(m.fh, 1) * 40 - 1;
  BalloonBox b;
  // One line gets a box as wide as its text; several lines take the full 120 px.
  b.bw = lines.size() == 1 ? balloonTextW(lines[0]) : kBalloonW;
  b.bh = 13 * static_cast<int>(lines.size());
  // Centres the box, with an odd width's spare pixel going left: 45 px wide starts 23 px before
  // the centre. The max keeps the text area from crossing the field's left edge, and the next line
  // does so for the top. The right and bottom have no such limit.
  b.left = std::max(o.baseX, std::floor(ax - 20 + bw0) - b.bw / 2 - b.bw % 2);
  b.top = std::max(o.baseY, std::floor(ay - bh0) - b.bh);
  return b;
}

// The 10 px border counts as part of the balloon, so one with only its border on the canvas is
// still drawn.
bool onCanvas(const BalloonBox& b) {
  return b.left + b.bw + 10 > 0 && b.left - 10 < kCanvasW && b.top + b.bh + 10 > 0 && b.top - 10 < kCanvasH;
}

void drawBalloon(const BalloonBox& b, const std::vector<std::string>& lines) {
  const float left = b.left, top = b.top;
  const std::string box = "V/Game/ChatBalloon";
  // Frames 0 to 3 are the corners, 4 to 7 the edges and 8 the middle. With fewer than nine frames
  // the text is drawn without a box.
  if (gfx.frames(box) >= 9) {
    const float fb = static_cast<float>(b.bw), fh = static_cast<float>(b.bh);
    drawSlicePiece(box, 0, left - 10, top - 10, 10, 10);
    drawSlicePiece(box, 1, left + fb, top - 10, 10, 10);
    drawSlicePiece(box, 2, left - 10, top + fh, 10, 10);
    drawSlicePiece(box, 3, left + fb, top + fh, 10, 10);
    drawSlicePiece(box, 4, left, top - 10, fb, 10);
    drawSlicePiece(box, 5, left, top + fh, fb, 10);
    drawSlicePiece(box, 6, left - 10, top, 10, fh);
    drawSlicePiece(box, 7, left + fb, top, 10, fh);
    drawSlicePiece(box, 8, left, top, fb, fh);
  }
  // Lines stand 13 px apart, the same step balloonBox uses for the height and canvasLines receives
  // for the line limit.
  for (size_t k = 0; k < lines.size(); ++k)
    gfx.text(lines[k], jsonnum::dblI(std::floor(left), 0), jsonnum::dblI(std::floor(top + 13.f * k), 0) - 1,
             kBalloonText, kWhite, false, 0, 0, false);
}

// The reference stays valid while other texts are added, since unordered_map does not move its
// elements when it grows. Clearing the map ends it.
const std::vector<std::string>& wrappedBalloon(const std::string& text) {
  auto it = bossOverlay.balloonWraps.find(text);
  if (it == bossOverlay.balloonWraps.end()) it = bossOverlay.balloonWraps.emplace(text, balloonLines(text)).first;
  return it->second;
}

// The balloons of this frame's pass, by monster: the lines to draw, or null.
// A stage holds many monsters, each saying up to a balloon as tall as the
// field. The last balloons drawn lie on top, so they are taken first, until
// the field holds as many lines as stand in full-height balloons side by
// side across it; those beneath them, and those off the canvas, are not
// drawn.
std::vector<const std::vector<std::string>*> shownBalloons(const OverlayOrigin& o) {
  constexpr size_t kMostWraps = 256;
  // Clearing is done only here, before any pointer into the cache is taken, because shown points
  // at its entries. A pass may therefore grow the cache past 256; the next one empties it. A new
  // widthEpoch means the old line breaks were measured with other widths.
  if (bossOverlay.balloonWrapEpoch != gfx.widthEpoch || bossOverlay.balloonWraps.size() > kMostWraps) {
    bossOverlay.balloonWraps.clear();
    bossOverlay.balloonWrapEpoch = gfx.widthEpoch;
  }
  // A balloon with its borders is 140 px wide: 800 / 140 gives 5, plus one makes 6 full-height
  // balloons across.
  const size_t budget = canvasLines(13) * static_cast<size_t>(kCanvasW / (kBalloonW + 20) + 1);
  std::vector<const std::vector<std::string>*> shown(bossMap.objs.size(), nullptr);
  size_t used = 0;
  // Walks from the last monster to the first; i is tested before it is lowered, so the unsigned
  // index stops cleanly at 0. The budget is checked before a balloon is taken, so the last one may
  // run past it but is never cut short.
  for (size_t i = bossMap.objs.size(); i-- > 0 && used < budget;) {
    const BossObj& m = bossMap.objs[i];
    if (!m.v || m.d || m.s.empty()) continue;
    const std::vector<std::string>& lines = wrappedBalloon(m.s);
    // Skipped before its lines are counted, so a balloon off the canvas uses none of the budget.
    if (!onCanvas(balloonBox(o, m, lines))) continue;
    shown[i] = &lines;
    used += lines.size();
  }
  return shown;
}

// ---- gauges ------------------------------------------------------------------

bool isBigGaugeKind(const BossObj& m) {
  static const std::set<std::string> bossGaugeKinds{"bossmon1",   "bossmon2",   "bossturtle",    "bossrobot",
                                                    "bossgolem",  "bossgolem2", "snowbear",      "largegourd",
                                                    "mon2ndfiremon", "mon2ndsandking", "bluemon"};
  // bs decides only when ty is empty; otherwise the name must be in the set, whatever bs says.
  return m.ty.empty() ? m.bs : bossGaugeKinds.count(m.ty) > 0;
}

void drawSpriteGauge(const OverlayOrigin& o, const BossObj& m) {
  const bool big = isBigGaugeKind(m);
  const float gx = m.ox + o.mapX - 20 + m.gpX;
  const float gy = std::max(m.fh, 1) * 40 + m.oy + o.mapY - 20 - m.gpY;
  if (!bossMap.rpg) {
    const std::string sheet = big ? "V/Monster/BM00_gagebar" : "V/Monster/mon_gagebar";
    const int fill = gaugeFillLength(big ? 82 : 38, m.hp, m.mx);
    gfx.drawPivot(sheet, 0, gx, gy, 255);
    // "bluemon" keeps frame 1. Others show frame 2 while hp is above an, with a negative an taken
    // as 0: hp 30 with an 30 already gives frame 1.
    const int frame = m.ty == "bluemon" ? 1 : m.hp > std::max(m.an, 0) ? 2 : 1;
    gfx.drawPivotW(sheet, frame, gx + 2, gy + 2, static_cast<float>(fill), 255);
    return;
  }
  const std::string sheet = "V/RPG/RPG_GameStage_Img";
  gfx.drawPivot(sheet, big ? 25 : 28, gx - 4, gy, 255);
  const int fill = gaugeFillLength(big ? 76 : 46, m.hp, m.mx);
  Sheet* sh = gfx.sheet(sheet);
  const int frame = big ? 27 : 30;
  // The frame is read on the next line, before copyFramePart makes its own check, so the index
  // must be tested here.
  if (!sh || fill < 1 || static_cast<size_t>(frame) >= sh->frames.size()) return;
  const Frame& f = sh->frames[static_cast<size_t>(frame)];
  const int h = std::min(f.b - f.t, 11);
  // Source and target have the same size, so the fill is cropped as hit points fall: a small gauge
  // at 12 of 50 shows 11 of 46 px.
  copyFramePart(sh, frame, fill, h,
                SDL_FRect{std::floor(gx - 2), std::floor(gy), static_cast<float>(fill), static_cast<float>(h)}, 255);
}

void drawSmallBar(const OverlayOrigin& o, const BossObj& m) {
  auto head = monHeadAt.find(m.id);
  // y grows downward, so the max below lets the bar start at most 38 px above m.oy, however high
  // the head is. A monster without a recorded head falls back to oy - 40 and ends at that same
  // limit.
  const float hy = head != monHeadAt.end() ? head->second.y : m.oy - 40;
  const int x = jsonnum::dblI(std::floor(m.ox + o.mapX - 16), 0);
  const int y = jsonnum::dblI(std::floor(std::max(hy, m.oy - 34) + o.mapY - 4), 0);
  gfx.fill({x, y, 32, 5}, Color{20, 20, 40, 220});
  // 64 bits, because 30 * hp would overflow a 32-bit int above about 71 million.
  const int64_t hp = m.hp, mx = std::max(m.mx, 1);
  // The fill stays inside its 30-px back even when hp runs above mx.
  const int w = static_cast<int>(std::clamp<int64_t>(30 * hp / mx, 0, 30));
  // The colour changes at a third: hp 34 of 100 gives 102 > 100 and green, 33 gives 99 and red.
  const Color c = 3 * hp > mx ? Color{90, 220, 90, 255} : Color{255, 70, 70, 255};
  gfx.fill({x + 1, y + 1, w, 3}, c);
}

}  // namespace

std::vector<std::string> balloonLines(const std::string& text) {
  // Lines end at a newline; a word too wide for the box is cut into pieces
  // ending in "-", each holding at least one character, so no glyph can
  // stall the cut. The balloon grows upward over the field: no more lines
  // than the canvas holds.
  WrapRule rule;
  rule.size = kBalloonText;
  rule.maxW = kBalloonW;
  rule.maxLines = canvasLines(13);
  rule.newlines = rule.dropCR = rule.breakWords = true;
  return wrapLines(text, rule);
}

const BossObj* drawMonsterPass(const OverlayOrigin& o) {
  const BossObj* stageBoss = nullptr;
  // Adventure sprite gauges are cut from this sheet. When it does not load, those monsters go on
  // to the small bar or the big gauge below.
  const bool stageSheet = gfx.sheet("V/RPG/RPG_GameStage_Img") != nullptr;
  // Holds one entry for each monster, matched by index, so bossMap.objs must not change during the
  // loop.
  const std::vector<const std::vector<std::string>*> balloons = shownBalloons(o);
  for (size_t i = 0; i < bossMap.objs.size(); ++i) {
    const BossObj& m = bossMap.objs[i];
    if (!m.v || m.d) continue;
    const bool stageImg = bossMap.rpg && m.hasGp && stageSheet;
    // A monster with mx below 2 gets no gauge but can still speak.
    if (m.g && m.mx >= 2) {
      // Each monster takes the first gauge that fits: the sprite gauge, then on an adventure with
      // mx under 1000 the small bar, and otherwise it competes for the single big gauge. There the
      // largest mx wins, and on a tie the earlier monster stays.
      if (!bossMap.s2on && m.hasGp && (!bossMap.rpg || stageImg)) {
        drawSpriteGauge(o, m);
      } else if (bossMap.rpg && m.mx < 1000) {
        drawSmallBar(o, m);
      } else if (!stageBoss || m.mx > stageBoss->mx) {
        stageBoss = &m;
      }
    }
    // Drawn in list order, so later balloons lie on top, which is the stacking shownBalloons
    // counts on when it chooses from the end.
    if (balloons[i]) drawBalloon(balloonBox(o, m, *balloons[i]), *balloons[i]);
  }
  return stageBoss;
}

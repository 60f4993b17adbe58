// The adventure stage's exits and progress: exit tiles and arrows, the
// stand countdown and its messages, arrows toward monsters off the field,
// the room number, and the bonus maze banner of every boss stage.
#include <algorithm>
#include <cmath>
#include <string>

#include "gfx/gfx.h"
#include "match/figures/figures.h"
#include "match/boss/boss_overlay.h"
#include "match/boss/boss_overlay_parts.h"
#include "match/state/state.h"
#include "common/common.h"
#include "json_num.h"

// Draws the adventure stage's guidance from the shared stage state: exits, arrows to monsters out
// of view, and two short announcements. The routines take their clock and their map and field
// origins from the same overlay origin. Exit and monster arrows share one pulse, so they brighten
// together. Only the exit routine writes state: it remembers the previous countdown value between
// frames to notice a cancelled passage.
uint8_t arrowPulseAlpha(uint32_t now) {
  const uint32_t v = (now / 30) % 16;
  // The pulse lasts 480 ms. Alpha climbs from 128 in steps of 18 to 254 at v = 7, then stays at
  // 255 for eight ticks. Since 18 * v stays below 128, the OR acts as an addition.
  return v >= 8 ? 255 : static_cast<uint8_t>((18 * v) | 128);
}

// The frame rises as the remaining time falls: 3.2 left gives ceil(1.8) = 2, and 0.5 left gives 5.
// A full 5 would give 0, which the clamp lifts to 1.
int passDigitFrame(float pass) { return std::clamp(jsonnum::dblI(std::ceil(5 - pass), 0), 1, 9); }

void drawStageExits(const OverlayOrigin& o) {
  static const char* const motions[4] = {"RPG/EntranceLeft", "RPG/EntranceUp", "RPG/EntranceRight", "RPG/EntranceDown"};
  static const char* const sheets[4] = {"V/RPG/RPG_Entrance_Left", "V/RPG/RPG_Entrance_UpDown",
                                        "V/RPG/RPG_Entrance_Right", "V/RPG/RPG_Entrance_UpDown"};
  static const char* const signs[4] = {"<", "^", ">", "v"};
  const uint32_t now = o.now;
  const int T = static_cast<int>(now % 1000000);
  const bool tiles = gfx.sheet("V/TileRPG/Entrance01") != nullptr;
  const bool arrow = gfx.sheet("V/RPG/RPG_ArrowEntrance01") != nullptr;
  for (const MapExit& e : bossMap.exits) {
    const int c = e.a, r = e.b, w = std::max(e.c, 1), h = std::max(e.d, 1);
    // The direction indexes four-entry tables below, so it is clamped first: 0 left, 1 up, 2
    // right, 3 down.
    const int dir = std::clamp(e.dir, 0, 3);
    if (tiles) {
      const int f = std::max(motionFrameAt("TileRPG_Ground/Entrance01", 1, T, true), 0);
      for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
          gfx.drawPivot("V/TileRPG/Entrance01", f, o.mapX + 40.f * (c + i), o.mapY + 39 + 40.f * (r + j), 255);
      const float cx = o.mapX + 40 * (c + w / 2.f), cy = o.mapY + 40 * (r + h / 2.f);
      // The entrance sign starts at the centre of the exit and moves to the middle of the edge it
      // faces. A 2-wide exit at column 3 facing right gets its sign at map x 200.
      float ax = cx, ay = cy;
      if (dir == 0) ax = o.mapX + 40.f * c;
      else if (dir == 1) ay = o.mapY + 40.f * r;
      else if (dir == 2) ax = o.mapX + 40.f * (c + w);
      else ay = o.mapY + 40.f * (r + h);
      const int f2 = motionFrameAt(motions[dir], 0, T, true);
      if (f2 >= 0 && gfx.sheet(sheets[dir])) gfx.drawPivot(sheets[dir], f2, ax, ay, 255);
      if (arrow) {
        // One cell back from the edge toward the inside of the exit, opposite to the direction it
        // faces.
        static const float inward[4][2] = {{40, 0}, {0, 40}, {-40, 0}, {0, -40}};
        gfx.drawPivot("V/RPG/RPG_ArrowEntrance01", dir, ax + inward[dir][0] - 27, ay + inward[dir][1] + 27,
                      arrowPulseAlpha(now));
      }
    } else {
      // Without the tile sheet the exit is a plain box with a text sign, switching between two
      // brightness levels every 250 ms.
      const bool b = (now / 250) % 2;
      const SDL_Rect box{static_cast<int>(o.mapX + 40.f * c), static_cast<int>(o.mapY + 40.f * r), 40 * w, 40 * h};
      gfx.round(box, 6, b ? Color{80, 255, 140, 100} : Color{80, 255, 140, 55});
      gfx.rect(box, b ? Color{120, 255, 160, 200} : Color{120, 255, 160, 110});
      gfx.text(std::string(signs[dir]) + " LỐI ĐI", static_cast<int>(o.mapX + 40.f * c + 20 * w),
               static_cast<int>(o.mapY - 8 + 40.f * r + 20 * h), 12, Color{230, 255, 230, 255}, true, 1, 0, true);
    }
  }
  BossOverlayState& s = bossOverlay;
  // With no exits or with monsters left there is no passage to announce. Clearing both values
  // keeps an old countdown from showing as a cancellation later.
  if (bossMap.exits.empty() || bossMap.mons != 0) {
    s.passPrev = 0;
    s.passCancelT = 0;
    return;
  }
  // A countdown that was running and now reads zero or less counts as cancelled. Only values under
  // 4.5 qualify, so a drop from 4.8 stays silent while one from 3 shows the notice for 1.5
  // seconds. The comparison must come before passPrev is overwritten.
  if (s.passPrev > 0 && s.passPrev < 4.5f && bossMap.pass <= 0) s.passCancelT = now;
  s.passPrev = bossMap.pass;
  const int tx = static_cast<int>(o.baseX + 20.f * gridW), ty = static_cast<int>(o.baseY + 36);
  if (bossMap.pass > 0) {
    if (gfx.sheet("V/Game/WriggleResultScoreGreen"))
      gfx.drawPivot("V/Game/WriggleResultScoreGreen", passDigitFrame(bossMap.pass), o.baseX + 274, o.baseY + 244, 255);
    gfx.text("Sắp sang màn sau — đứng yên ở lối đi!", tx, ty, 12, Color{160, 255, 180, 255}, true, 1, 0, true);
  } else if (s.passCancelT != 0 && now - s.passCancelT < 1500) {
    gfx.text("Đã huỷ sang màn (rời lối đi).", tx, ty, 12, Color{255, 210, 150, 255}, true, 1, 0, true);
  } else {
    gfx.text("Đã dọn sạch quái — tới LỐI ĐI để sang màn sau!", tx, ty, 12, Color{160, 255, 180, 255}, true, 1, 0,
             true);
  }
}

void drawMonsterArrows(const OverlayOrigin& o) {
  bool bossHere = false;
  // One living, visible boss switches the sheet and also limits the arrows to bosses, so lesser
  // monsters get none meanwhile.
  for (const BossObj& m : bossMap.objs)
    if (m.bs && m.v && !m.d) bossHere = true;
  const std::string sheet = bossHere ? "V/RPG/RPG_ArrowBM01" : "V/RPG/RPG_ArrowSM01";
  if (!gfx.sheet(sheet)) return;
  const float left = o.baseX, top = o.baseY, right = o.baseX + 40.f * gridW, bottom = o.baseY + 40.f * gridH;
  // If the local player has an entry in skl, the arrows stay 48 pixels higher at the bottom edge.
  const float margin = bossMap.skl.is_object() && bossMap.skl.contains(myPid) ? 48.f : 0.f;
  const uint8_t alpha = arrowPulseAlpha(o.now);
  int shown = 0;
  for (const BossObj& m : bossMap.objs) {
    if (shown >= 3) break;
    if (m.d || !m.v || !m.g || (bossHere && !m.bs)) continue;
    const float px = m.ox + o.mapX, py = m.oy + o.mapY;
    // Only monsters whose point lies outside the field use up one of the three arrows.
    if (px >= left && px < right && py >= top && py < bottom) continue;
    // The arrow sits at the nearest point at least 30 pixels inside the field. The inner max keeps
    // the upper bound from falling below the lower one on a tiny field, which std::clamp does not
    // allow.
    const float qx = std::clamp(px, left + 30, std::max(left + 30, right - 30));
    const float qy = std::clamp(py, top + 30, std::max(top + 30, bottom - 30 - margin));
    int frame = 0;
    // The axis with the larger overshoot picks the direction, and a tie goes to horizontal. A
    // monster 100 pixels past the left edge and level with the field differs by 130 in x and 0 in
    // y, giving frame 0.
    if (std::fabs(py - qy) <= std::fabs(px - qx)) frame = px < qx ? 0 : 2;
    else frame = py < qy ? 1 : 3;
    gfx.drawPivot(sheet, frame, qx - 28, qy + 28, alpha);
    ++shown;
  }
}

void drawStageNumber(const OverlayOrigin& o) {
  // A zero start time means no announcement is pending. The unsigned difference stays right even
  // when the tick counter wraps.
  if (bossMap.stageAt == 0 || o.now - bossMap.stageAt >= 2500) return;
  gfx.text("MÀN " + std::to_string(bossMap.stageNo) + "/" + std::to_string(bossMap.stageCount),
           static_cast<int>(o.baseX + 20.f * gridW), static_cast<int>(o.baseY + 20.f * gridH - 40), 26,
           Color{255, 225, 138, 255}, true, 1, 0, true);
}

void drawMazeBanner(const OverlayOrigin& o) {
  if (mazeStartAt == 0 || o.now - mazeStartAt >= 3000) return;
  if (!gfx.sheet("V/Dialog/DlgBonusMazeMapStart")) return;
  gfx.drawPivot("V/Dialog/DlgBonusMazeMapStart", 0, o.baseX + 20.f * gridW - 231, o.baseY + 20.f * gridH - 165, 255);
}

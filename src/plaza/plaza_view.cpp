// The plaza map: the camera, the tiles, objects, players and pets in depth
// order, the fishing marks and boards, and over every player his name,
// title, electric sign and chat balloon; a click on a player selects him.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "net/net.h"
#include "plaza/plaza.h"
#include "plaza/plaza_scene.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "json_num.h"

// Draws one frame of the scrolling map and turns clicks on it into a rank request or a selected
// player. plazaView lets sqCamera set camX and camY first, the map pixel at the window's top left
// corner, since the later steps subtract them from map positions. Tiles come next, then the
// depth-sorted things, then marks, boards and overlays. Boards run before the overlays because a
// board that takes the click clears it, which keeps the overlays from using it too.
float camX = 0, camY = 0;

namespace {

constexpr SDL_Rect kSqViewport{0, 0, 800, 566};
constexpr Color kSqSignColours[6] = {{255, 255, 255, 255}, {255, 236, 90, 255},  {120, 255, 140, 255},
                                     {120, 220, 255, 255}, {255, 150, 210, 255}, {255, 170, 90, 255}};

// index counts into omapState.omapObjects, W.players or SQS.pets according to kind, so an entry
// holds only until those vectors change.
struct SqDrawEntry {
  float key;
  int kind;  // 0 object, 1 player, 2 pet
  size_t index;
};

struct SqWindow {
  int32_t c0, c1, r0, r1;
};

// Centres the window on me, or on the middle of the map when me is null.
SqWindow sqCamera(const Pl* me) {
  const int32_t rows = static_cast<int32_t>(W.grid.size());
  if (rows == 0) {
    camX = -100;
    camY = -23;
    return {0, 15, 0, 13};
  }
  const bool emptyRow = W.grid[0].empty();
  const int32_t cols = static_cast<int32_t>(W.grid[0].size());
  const float cx = me ? me->drawX : emptyRow ? 300.0f : static_cast<float>(cols) * 40 / 2;
  const float cy = me ? me->drawY : static_cast<float>(rows) * 40 / 2;
  float x = 0, y = 0;
  // More than 20 columns scroll, stopping at the map's edges: 30 allow x from 0 to 1200 - 800 =
  // 400. 20 or fewer are centred, so x can turn negative: 15 give (600 - 800) / 2 = -100.
  if (emptyRow) x = -100;
  else if (cols > 20) x = std::max(std::min(cx - 400, static_cast<float>(cols * 40 - 800)), 0.0f);
  else x = static_cast<float>(cols * 40 - 800) / 2;
  if (rows > 14) y = std::max(std::min(cy - 283, static_cast<float>(rows * 40 - 566)), 0.0f);
  else y = static_cast<float>(rows * 40 - 566) / 2;
  // Whole pixels, so the later casts of -camX and -camY to int lose nothing and the layers shift
  // together.
  camX = std::round(x);
  camY = std::round(y);
  SqWindow w;
  w.c0 = std::max(static_cast<int32_t>(std::trunc(camX / 40)) - 1, 0);
  w.c1 = std::min(static_cast<int32_t>(std::trunc((800 + camX) / 40)) + 2, cols);
  w.r0 = std::max(static_cast<int32_t>(std::trunc(camY / 40)) - 1, 0);
  w.r1 = std::min(static_cast<int32_t>(std::trunc((566 + camY) / 40)) + 3, rows);
  return w;
}

void sqDrawObject(MapObject& o, int ox, int oy, uint32_t now) {
  const float x = static_cast<float>(o.col * 40 + ox), y = static_cast<float>(o.row * 40 + oy);
  const std::string name = o.type >= 0 && static_cast<size_t>(o.type) < omapState.tileNames.size()
                               ? omapState.tileNames[static_cast<size_t>(o.type)]
                               : std::string();
  bool done = false;
  if (!drawFxAnim(name, o.animRow, o.animAt, o.animLoop, &done, x, y + 39)) {
    gfx.drawPivot(name, 0, x, y, 255);
  } else if (done) {
    // A finished animation hands over to the queued row, which loops from now on; nextRow is used
    // up and returns to -1.
    o.animRow = o.nextRow;
    o.nextRow = -1;
    o.animLoop = true;
    o.animAt = now;
  }
}

void sqDrawPet(const PlazaPet& pet, size_t index, uint32_t now) {
  std::string name = "Pet/" + pet.sheet + "_" + (pet.moving ? "Walking" + pet.facing : std::string("Blink"));
  if (!gfx.sheet(name)) name = "Pet/" + pet.sheet + "_Blink";
  // The index shifts each pet's clock so that pets on one sheet do not move in step: pet 2 runs
  // 0.74 s ahead of pet 0.
  const int frame = animSeqFrame(name, true, static_cast<float>(now) / 1000.0f + static_cast<float>(index) * 0.37f);
  gfx.drawSprite(name, frame, pet.x - camX, pet.y - camY + 16.8f, 1, 0, 0, 255);
}

// Objects near the window, then players, then pets, stably sorted by depth.
std::vector<SqDrawEntry> sqDepthList(const SqWindow& w) {
  std::vector<SqDrawEntry> list;
  for (size_t i = 0; i < omapState.omapObjects.size(); ++i) {
    const MapObject& o = omapState.omapObjects[i];
    if (o.row < w.r0 - 3 || o.row > w.r1 + 1 || o.col < w.c0 - 4 || o.col > w.c1 + 4) continue;
    if (o.kind != 'S' && o.kind != 'B' && o.kind != 'P') continue;
    // The key is the lower edge of the row, and the fractions settle the order within it: in row 5
    // an S or B object has 240, a player 240.5 and a P object 240.9, so the player covers the
    // first two and the last covers him.
    list.push_back({static_cast<float>((o.row + 1) * 40) + (o.kind == 'P' ? 0.9f : 0.0f), 0, i});
  }
  for (size_t i = 0; i < W.players.size(); ++i)
    list.push_back({(std::floor(W.players[i].drawY / 40) + 1) * 40 + 0.5f, 1, i});
  // Pets sort by their own y, not by row: y = 219 gives 239, behind the things of row 5, and 221
  // gives 241, in front of them.
  for (size_t i = 0; i < SQS.pets.size(); ++i) list.push_back({SQS.pets[i].y + 20, 2, i});
  // Players in one row share a key; an unstable sort could swap them from frame to frame and make
  // them flicker.
  std::stable_sort(list.begin(), list.end(), [](const SqDrawEntry& a, const SqDrawEntry& b) { return a.key < b.key; });
  return list;
}

void sqDrawDepthSorted(const SqWindow& w, uint32_t now) {
  const int ox = static_cast<int>(-camX), oy = static_cast<int>(-camY);
  const std::vector<SqDrawEntry> list = sqDepthList(w);
  for (const SqDrawEntry& e : list) {
    if (e.kind == 0) {
      sqDrawObject(omapState.omapObjects[e.index], ox, oy, now);
    } else if (e.kind == 1) {
      Pl& p = W.players[e.index];
      drawFloorEffects(p, ox, oy);
      drawMatchPet(p, ox, oy, 0);
      drawCharacterAnim(p, ox, oy);
      drawMatchPet(p, ox, oy, 1);
    } else {
      sqDrawPet(SQS.pets[e.index], e.index, now);
    }
  }
}

void sqFishingMarks(uint32_t now) {
  const float ox = -camX, oy = -camY;
  for (const Pl& p : W.players) {
    if (p.id == myPid) {
      if (fishing.active) {
        drawFishingRod(p, fishing.rod, fishing.cellX, fishing.cellY, fishing.phase, true, ox, oy);
        continue;
      }
      // Unsigned, so the age stays right when the tick counter wraps. The failure mark shows for
      // one second, changing picture every 240 ms, and holds back the notice of a near spot until
      // it is over.
      const uint32_t e = now - fishing.failAt;
      if (e <= 999)
        gfx.drawSprite("V/FishingObjects/FishingCatch_Fail", static_cast<int>((e / 240) % 3), p.drawX + ox,
                       p.drawY + oy - 83.2f, 1, 0, 0, 255);
      else if (fishing.near && now - fishing.nearAt <= 2999)
        gfx.drawSprite("V/FishingObjects/FishingAbleNotice", static_cast<int>((now / 300) % 2), p.drawX + ox,
                       p.drawY + oy - 83.2f, 1, 0, 0, 255);
      continue;
    }
    auto it = fishing.others.find(p.id);
    if (it != fishing.others.end()) drawFishingRod(p, it->second.rod, it->second.x, it->second.y, it->second.st, false, ox, oy);
  }
}

void sqFishingBoards() {
  for (const json& b : fishing.boards) {
    if (!b.is_array() || b.size() < 2 || !b[0].is_number() || !b[1].is_number()) continue;
    // A board off the map by more than a screen is never under the mouse.
    const int bx = static_cast<int>(jsonnum::numIn(b[0], 0, -1000, 1000)) * 40 - static_cast<int>(camX),
              by = static_cast<int>(jsonnum::numIn(b[1], 0, -1000, 1000)) * 40 - static_cast<int>(camY);
    if (in.x < bx - 20 || in.x >= bx + 60 || in.y < by - 100 || in.y >= by + 40 || overlayOpen || panel != Panel::None)
      continue;
    gfx.text("Bảng câu cá — bấm để xem xếp hạng", bx + 20, by - 116, 10, {255, 225, 138, 255}, true, 1, 220, true);
    if (in.click) {
      net.send({{"t", "fish_rank"}});
      fishing.rankTab = 0;
      in.click = false;
      return;
    }
  }
}

// The signed difference survives a wrap of the tick counter: an until 116 ms ahead gives 116 even
// if the counter passes zero in between.
bool sqSignShown(const std::string& id, uint32_t now) {
  auto it = SQS.signs.find(id);
  return it != SQS.signs.end() && static_cast<int32_t>(it->second.until - now) > 0;
}

void sqDrawSign(const PlazaSign& s, int sx, int sy, uint32_t now) {
  const std::string sprite = "V/LobbySquare/ElecDisplay" + s.k;
  gfx.drawPivot(sprite, static_cast<int>((now / 150) % static_cast<uint32_t>(std::max(gfx.frames(sprite), 1))),
                static_cast<float>(sx - 55), static_cast<float>(sy - 118), 255);
  const int tw = gfx.textW(s.text, 11, false);
  // The text enters at the right edge and moves left one pixel every 30 ms. At width 96 a round is
  // 200 pixels, or 6 s; at offset 196 its end reaches the clip's left edge, so it has left before
  // it starts again.
  const int offset = static_cast<int>(now / 30 % static_cast<uint32_t>(tw + 104));
  SDL_Rect clip{sx - 51, sy - 115, 100, 20}, cut;
  if (SDL_IntersectRect(&clip, &kSqViewport, &cut)) {
    SavedRenderState saved(gfx.renderer);
    saved.replaceClip(cut);
    gfx.text(s.text, sx + 49 - offset, sy - 112, 11, kSqSignColours[now / 600 % 6], true, 0, 0, false);
  }
}

void sqDrawBalloon(const PlazaBubble& b, int sx, int sy, bool lifted) {
  const int tw = gfx.textW(b.text, 11, false);
  // A text 200 wide gets w = 156 and 2 lines, a box of 170 by 34; three lines are the most. The
  // lower edge stays at sy - 62 for any line count, or 34 higher above a sign.
  const int w = std::min(tw, 156), lines = std::min(tw / 156, 2) + 1, lift = lifted ? 34 : 0;
  const int left = sx - (w + 14) / 2, top = sy - 68 - 14 * lines - lift;
  gfx.round({left, top, w + 14, 14 * lines + 6}, 6, {255, 255, 255, 235});
  gfx.rect({left, top, w + 14, 14 * lines + 6}, {60, 90, 140, 255});
  drawWrappedText(b.text, left + 7, top + 3, w + 2, 11, {20, 40, 80, 255}, 14, lines);
}

void sqPlayerOverlays(uint32_t now) {
  for (const Pl& p : W.players) {
    const int sx = static_cast<int>(std::trunc(p.drawX) - camX), sy = static_cast<int>(std::trunc(p.drawY) - camY);
    const bool mine = p.id == myPid;
    gfx.text(p.name, sx, sy + 17, 11, mine ? Color{255, 207, 63, 255} : Color{191, 224, 255, 255}, false, 1, 0, true);
    auto title = W.titles.find(p.id);
    if (title != W.titles.end() && !title->second.empty())
      gfx.text("«" + std::string(lineHead(title->second)) + "»", sx, sy + 30, 9, {255, 216, 107, 255}, true, 1, 0, true);
    const bool signed_ = sqSignShown(p.id, now);
    if (signed_) sqDrawSign(SQS.signs[p.id], sx, sy, now);
    auto bubble = SQS.bubbles.find(p.id);
    if (bubble != SQS.bubbles.end() && now - bubble->second.at <= 4999) sqDrawBalloon(bubble->second, sx, sy, signed_);
    if (mine || !in.click || overlayOpen) continue;
    if (in.x < sx - 18 || in.x >= sx + 18 || in.y < sy - 46 || in.y >= sy + 20) continue;
    uiSound(1);
    clickTaken = true;
    if ((!SQS.leftPanelOpen || in.x >= 175) && in.y <= 509) {
      // The loop goes on after a hit, so where players overlap, the one later in W.players ends up
      // selected.
      SQS.selectedId = p.id;
      SQS.popupX = in.x + 6;
      SQS.popupY = in.y;
      ++sqSelectGen;
    }
  }
}

}  // namespace

// Gives the drawing order without drawing, but sqCamera still moves camX and camY on the way.
std::vector<std::pair<int, size_t>> plazaDepthOrder(const Pl* me) {
  std::vector<std::pair<int, size_t>> out;
  for (const SqDrawEntry& e : sqDepthList(sqCamera(me))) out.emplace_back(e.kind, e.index);
  return out;
}

void plazaView(const Pl* me, uint32_t now) {
  const SqWindow w = sqCamera(me);
  SavedRenderState saved(gfx.renderer);
  saved.replaceClip(kSqViewport);
  drawTiles(static_cast<int32_t>(-camX), static_cast<int32_t>(-camY), w.c0, w.c1, w.r0, w.r1);
  sqDrawDepthSorted(w, now);
  sqFishingMarks(now);
  sqFishingBoards();
  sqPlayerOverlays(now);
}

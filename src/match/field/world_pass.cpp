// The world pass of the match frame: the floor, the decoration tiles, the
// mode floor layers, then one depth-sorted list of everything standing on
// the map (blocks, boxes, bombs, fire rows, items, map objects, the boss,
// monsters and characters), the layers over it and the map-object step.
#include "match/field/world_pass.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/figures/figures.h"
#include "match/scene/scene.h"
#include "match/state/state.h"
#include "match/modes/modes.h"
#include "platform/platform.h"
#include "common/common.h"

// Draws one frame of the match world in two stages. matchWorldPass paints the floor, tiles and
// ground passes straight away, then advances the blasts and the tower boss and gathers what stands
// on the map into a list of DrawEntry. Each entry holds a sort key, a kind and an index into live
// state instead of a copy, so the state vectors must keep their order between buildDrawList and
// the drawEntry loop. The ground passes also do upkeep: they erase air strikes and vanished items
// whose time is over.
std::vector<WorldSpark> worldSparks;

namespace {

// An out-of-range village falls back to row 0. The result can be null for a column without a
// sheet, so callers test it before drawing.
const char* villageCol(int col) {
  const int v = W.village >= 0 && W.village < kVillageCount ? W.village : 0;
  return VILLAGES[v][col];
}

// Cells outside the map, or past the end of a short row, read as 0, which buildDrawList treats as
// neither block (1) nor box (2).
int gridAt(int c, int r) {
  if (r < 0 || r >= static_cast<int>(W.grid.size())) return 0;
  const auto& row = W.grid[static_cast<size_t>(r)];
  if (c < 0 || c >= static_cast<int>(row.size())) return 0;
  return row[static_cast<size_t>(c)];
}

// Floors instead of truncating, so a y just above the map gives row -1: -5 gives -1, while 79
// gives 1.
int footRow(float y) { return static_cast<int>(std::floor(y / 40.f)); }

// Both the bomb and its shadow are skipped on this test, so the two must keep sharing it.
bool bombUnderCover(const Bomb& b) {
  return !b.flying && b.kc < 0 && omapState.active && (coverFlagsAt(b.col, b.row) & 2) != 0;
}

void drawFloor(int ox, int oy) {
  if (omapState.active) return;
  const char* floor = villageCol(1);
  if (!floor) return;
  const char* floor2 = villageCol(5);
  const WorldView& v = worldView;
  Sheet* sh = gfx.sheet(floor);
  const bool fifteen = W.grid.empty() || W.grid[0].size() == 15;
  // A first frame at least as wide as the view is one whole floor picture, drawn once by its
  // bottom centre: with gridW 15 and gridH 13 that is 300 right of and 520 below the origin.
  // Narrower sheets are laid cell by cell below.
  if (sh && !sh->frames.empty() && sh->frames[0].r - sh->frames[0].l >= 40 * gridW && fifteen) {
    gfx.drawSprite(floor, 0, ox + 20.f * gridW, oy + 40.f * gridH, 1.0f, 0, 0, 255);
    return;
  }
  for (int r = v.r0; r < v.r1; ++r)
    for (int c = v.c0; c < v.c1; ++c)
      gfx.drawSprite(floor2 && c % 3 == 0 ? floor2 : floor, 0, ox + 40.f * c + 20, oy + 40.f * r + 40, 1.0f, 40, 40, 255);
}

// For blocks and boxes the entry's index is the column and extra is the row, as buildDrawList
// pushes them.
void drawBlockEntry(const DrawEntry& e, int ox, int oy) {
  const int c = e.index, r = e.extra;
  const float x = ox + 40.f * c + 20, y = oy + 40.f * r + 40;
  if (e.kind == kDrawBlock) {
    // 3 * r drops out of the modulo and 7 * c leaves c % 3, so the look depends on the column
    // alone: row 4, column 5 gives 47 % 3 = 2.
    const int m = (3 * r + 7 * c) % 3;
    const char* sheet = villageCol(2);
    bool plain = true;
    if (m == 2 && villageCol(7)) sheet = villageCol(7), plain = false;
    else if (m == 1 && villageCol(6)) sheet = villageCol(6), plain = false;
    if (sheet) gfx.drawSprite(sheet, 0, x, y, 1.0f, 44, plain ? 56 : 80, 255);
    return;
  }
  // The second box sheet, where the village has one, alternates with the first like a chessboard.
  const char* sheet = villageCol(8) && (r + c) % 2 == 1 ? villageCol(8) : villageCol(3);
  if (sheet) gfx.drawSprite(sheet, 0, x, y, 40.f / 42.f, 42, 54, 255);
}

// A bomb with an empty hb is opaque. Others are opaque for the first 480 ms after being seen and
// for the player whose id is in hb; afterwards they drop to 128 for a teammate in the core and
// BOSS modes, and to 8 in the remaining cases.
uint8_t bombAlpha(const Bomb& b, uint32_t now) {
  if (b.hb.empty()) return 255;
  // A bomb without an id is looked up by its cell, column 3 and row 7 giving 307. Whatever fills
  // bombFirstSeen must build the same key.
  const int64_t key = b.id != 0 ? b.id : 100LL * b.col + b.row;
  auto f = bombFirstSeen.find(key);
  if (f != bombFirstSeen.end() && now - f->second < 480) return 255;
  if (b.hb == myPid) return 255;
  if (isCoreMode(W.mode) || W.mode == "BOSS") {
    const Pl* me = ownMatchPlayer();
    const Pl* owner = matchPlayer(b.hb);
    return me && owner && me->team == owner->team ? 128 : 8;
  }
  return 8;
}

void drawBombEntry(const Bomb& b, int ox, int oy, uint32_t now) {
  if (bombUnderCover(b)) return;
  const BombPos p = bombScreenPos(b);
  const std::string sheet = bombSpriteOf(b);
  drawBombSprite(sheet, bombFrameOf(b, sheet), true, bombAlpha(b, now), ox + p.x, oy + p.y - p.lift);
}

void drawObjectEntry(size_t i, int ox, int oy, uint32_t now) {
  if (drawBulaRemain(i, ox, oy, now)) return;
  MapObject& o = omapState.omapObjects[i];
  if (o.type < 0 || o.type >= static_cast<int32_t>(omapState.tileNames.size())) return;
  const std::string& name = omapState.tileNames[static_cast<size_t>(o.type)];
  // The slide takes 300 ms and the offset shrinks to zero: with offX -40, the object is drawn 20
  // px left of its cell after 150 ms. A movedAt of 0 means no slide.
  const float p = o.movedAt == 0 ? 1.f : std::min((now - o.movedAt) / 300.f, 1.f);
  const float x = ox + 40.f * o.col + o.offX * (1 - p), y = oy + 40.f * o.row + o.offY * (1 - p);
  bool done = false;
  const bool drawn = o.animRow >= 0 && omapAnim(name) &&
                     drawFxAnim(name, o.animRow, o.animAt, o.animLoop, &done, x, y + 39);
  // The still picture is only for names without an animation; an animated name whose row did not
  // draw shows nothing here.
  if (!drawn && !omapAnim(name)) gfx.drawPivot(name, 0, x, y, 255);
  // A finished animation hands over to nextRow, which then loops from its first tick. Clearing
  // nextRow makes the switch happen once.
  if (done && o.nextRow >= 0) {
    o.animRow = o.nextRow;
    o.animLoop = true;
    o.animAt = now;
    o.nextRow = -1;
  }
}

// Only sets the done flag and leaves brokenAnims at its size, so indices in the current draw list
// stay valid. A sheet without a "Broken" row is done at once.
void drawBreakingEntry(size_t i, int ox, int oy) {
  BrokenAnim& b = brokenAnims[i];
  const nlohmann::json* rows = omapAnim(b.sheet);
  const int32_t row = rows ? rowIndexByName(*rows, "Broken") : -1;
  if (row < 0) {
    b.done = true;
    return;
  }
  bool done = false;
  drawFxAnim(b.sheet, row, b.tick, false, &done, ox + 40.f * b.col, oy + 40.f * b.row + 39);
  b.done = done;
}

void drawEntry(const DrawEntry& e, int ox, int oy, uint32_t now) {
  // This is a vector index only for some kinds; for a fire row e.index is the row itself, and for
  // blocks the column.
  const size_t i = static_cast<size_t>(e.index);
  switch (e.kind) {
    case kDrawBlock:
    case kDrawBox:
      drawBlockEntry(e, ox, oy);
      break;
    case kDrawBomb:
      if (i < W.bombs.size()) drawBombEntry(W.bombs[i], ox, oy, now);
      break;
    case kDrawPlayer:
      drawPlayerEntry(i, ox, oy, now);
      break;
    case kDrawBoss:
      drawBossEntry(ox, oy, now);
      break;
    case kDrawMinion:
      drawMinionEntry(i, ox, oy, now);
      break;
    case kDrawObject:
      if (i < omapState.omapObjects.size()) drawObjectEntry(i, ox, oy, now);
      break;
    case kDrawMonster:
      drawMonsterEntry(i, ox, oy, now);
      break;
    case kDrawItem:
      if (i < W.items.size()) drawMapItem(W.items[i], static_cast<float>(ox), static_cast<float>(oy), false);
      break;
    case kDrawFireRow:
      drawBlastRow(static_cast<float>(ox), static_cast<float>(oy), e.index);
      break;
    case kDrawBreaking:
      if (i < brokenAnims.size()) drawBreakingEntry(i, ox, oy);
      break;
    default:
      break;
  }
}

// The shadow of a player on the ground, or -1 for none.
int playerShadowFrame(const Pl& p) {
  // Hidden and obscured players get no shadow, which would otherwise show where they stand.
  if (!(p.alive || p.dead) || p.jump > 0 || jumpFrameOf(p) >= 0 || isHiddenFromMe(p) || isObscured(p)) return -1;
  if (p.ghost) return 14;
  if (p.ride == "tank" || p.ride == "kart" || p.ride == "s2tank") return 15;
  if (p.ride == "larva") return p.facing == "Left" || p.facing == "Right" ? 1 : 0;
  return 0;
}

// Everything drawn here lies beneath the whole sorted list, whatever its row. Items are passed to
// drawMapItem here with true and again from the list with false.
void drawGroundPasses(int ox, int oy, uint32_t now) {
  for (const MapItem& it : W.items) drawMapItem(it, static_cast<float>(ox), static_cast<float>(oy), true);
  if (bossMap.active)
    for (const WorldSpark& s : worldSparks) {
      // An expired spark is skipped but stays in worldSparks.
      if (s.end <= bossMap.clock) continue;
      const char* sheet = s.kind == 1 ? "V/Item/BlueSpark" : "V/Item/RedSpark";
      if (gfx.frames(sheet) > 0) gfx.drawPivot(sheet, static_cast<int>(now / 60 % 4), ox + 40.f * s.col, oy + 40.f * s.row + 40);
    }
  const bool shadow = gfx.frames("V/Shadow/Shadow") > 0;
  if (shadow) {
    for (const Pl& p : W.players) {
      const int f = playerShadowFrame(p);
      if (f >= 0) gfx.drawPivot("V/Shadow/Shadow", f, p.drawX + ox - 20, p.drawY + oy + 19, 128);
    }
    for (const Bomb& b : W.bombs) {
      if (b.flying || bombUnderCover(b)) continue;
      const BombPos p = bombScreenPos(b);
      const std::string sheet = bombSpriteOf(b);
      static const int kRadio[4] = {5, 4, 5, 6}, kOther[4] = {6, 4, 5, 6};
      // The second modulo keeps the table index within 0 to 3 even for a negative frame: -1
      // becomes 3.
      const int k = ((bombFrameOf(b, sheet) % 4) + 4) % 4;
      // p.lift is left out, so the shadow stays on the ground while drawBombEntry raises the bomb.
      gfx.drawPivot("V/Shadow/Shadow", sheet == "V/Bomb/BombRadio" ? kRadio[k] : kOther[k], p.x + ox - 20, p.y + oy - 1, 128);
    }
  }
  for (auto it = airStrikes.begin(); it != airStrikes.end();) {
    // Moves 8 px left per full 30 ms. From startX 600 the strike reaches -208 after 3030 ms and is
    // erased. The subtraction is unsigned, so a tick later than now would wrap and erase it at
    // once.
    const float x = it->startX - 8.f * static_cast<float>((now - it->tick) / 30);
    if (x < -200) {
      it = airStrikes.erase(it);
      continue;
    }
    gfx.drawSprite("V/Shadow/Shadow", 7, ox + x + 60, oy + 40.f * it->row + 34, 2.6f, 0, 0, 80);
    ++it;
  }
  for (auto it = vanishList.begin(); it != vanishList.end();) {
    const int a = vanishAlpha(now - it->tick);
    if (a <= 0) {
      it = vanishList.erase(it);
      continue;
    }
    MapItem tmp;
    // The key packs the kind above bit 32, the column in bits 16 to 31 and the row in the low 16:
    // 0x200030007 is kind 2, column 3, row 7.
    tmp.kind = static_cast<int32_t>(it->key >> 32);
    tmp.col = static_cast<int32_t>((it->key >> 16) & 0xFFFF);
    tmp.row = static_cast<int32_t>(it->key & 0xFFFF);
    tmp.hw = 10;
    gfx.globalAlpha = static_cast<uint8_t>(a);
    drawMapItem(tmp, static_cast<float>(ox), static_cast<float>(oy), false);
    // Put back to opaque, or everything drawn afterwards would be faded too.
    gfx.globalAlpha = 255;
    ++it;
  }
}

}  // namespace

// Falls in 30 ms steps from 63, not from 255: age 0 gives 25 * 255 / 100 = 63, age 300 gives 38,
// and age 750 gives 0, which makes the caller erase the entry.
int vanishAlpha(uint32_t age) {
  if (age > 750) return 0;
  const int n = 25 - static_cast<int>(age / 30);
  return std::max(0, (n * 255 % 65536) / 100);
}

void sortDrawList(std::vector<DrawEntry>& list) {
  std::stable_sort(list.begin(), list.end(), [](const DrawEntry& a, const DrawEntry& b) { return a.key < b.key; });
}

// Rows lie 40 apart in the key and the added parts are far smaller, so they only order things
// within one row. In row 2 an item gets 113, a block 120, a fire row 120.2, a bomb 120.3 and a
// player usually 120.5.
std::vector<DrawEntry> buildDrawList() {
  std::vector<DrawEntry> list;
  list.reserve(256);
  const WorldView& v = worldView;
  // Objects, or the blocks and boxes of the window.
  if (omapState.active) {
    for (size_t i = 0; i < omapState.omapObjects.size(); ++i) {
      // A 'B' object is listed only while its grid cell still holds 2, and kinds other than P, S
      // and B get no entry.
      const MapObject& o = omapState.omapObjects[i];
      if (o.kind == 'P')
        list.push_back({rowKey(o.row, 0.9f), kDrawObject, static_cast<int32_t>(i), 0});
      else if (o.kind == 'S')
        list.push_back({rowKey(o.row, 0), kDrawObject, static_cast<int32_t>(i), 0});
      else if (o.kind == 'B' && gridAt(o.col, o.row) == 2)
        list.push_back({rowKey(o.row, 0), kDrawObject, static_cast<int32_t>(i), 0});
    }
  } else {
    for (int r = v.r0; r < v.r1; ++r)
      for (int c = v.c0; c < v.c1; ++c) {
        const int g = gridAt(c, r);
        if (g == 1 || g == 2) list.push_back({rowKey(r, 0), g == 1 ? kDrawBlock : kDrawBox, c, r});
      }
  }
  // A flying bomb is keyed as if on row 98, giving 3960.3, so it is drawn over things on ordinary
  // map rows.
  for (size_t i = 0; i < W.bombs.size(); ++i)
    list.push_back({rowKey(W.bombs[i].flying ? 98 : W.bombs[i].row, 0.3f), kDrawBomb, static_cast<int32_t>(i), 0});
  // The player named by an active seal gets 0.95 instead of 0.5 and so covers others in the same
  // row. An empty sid matches nobody.
  const std::string sealId = bossSeal.active ? bossSeal.sid : std::string();
  for (size_t i = 0; i < W.players.size(); ++i) {
    const Pl& p = W.players[i];
    if (!p.alive && !p.dead) continue;
    list.push_back({rowKey(footRow(p.drawY), !sealId.empty() && p.id == sealId ? 0.95f : 0.5f), kDrawPlayer,
                    static_cast<int32_t>(i), 0});
  }
  for (size_t i = 0; i < W.items.size(); ++i) list.push_back({rowKey(W.items[i].row, -7), kDrawItem, static_cast<int32_t>(i), 0});
  // The set merges blasts that share a row, because one drawBlastRow call is made per row.
  std::set<int32_t> fireRows;
  for (const Blast& b : W.blasts) fireRows.insert(b.row);
  for (int32_t r : fireRows) list.push_back({rowKey(r, 0.2f), kDrawFireRow, r, 0});
  for (size_t i = 0; i < brokenAnims.size(); ++i)
    list.push_back({rowKey(brokenAnims[i].row, 0.05f), kDrawBreaking, static_cast<int32_t>(i), 0});
  if (towerBoss.active && !towerBoss.name.empty())
    list.push_back({rowKey(footRow(towerBoss.y), 0.95f), kDrawBoss, 0, 0});
  for (size_t i = 0; i < towerBoss.mobs.size(); ++i)
    list.push_back({rowKey(footRow(towerBoss.mobs[i].y), 0.93f), kDrawMinion, static_cast<int32_t>(i), 0});
  if (bossMap.active)
    for (size_t i = 0; i < bossMap.objs.size(); ++i) list.push_back({monsterKey(i), kDrawMonster, static_cast<int32_t>(i), 0});
  return list;
}

void matchWorldPass(float dt) {
  const uint32_t now = nowTicks();
  const WorldView& v = worldView;
  const int ox = worldOrigin.x, oy = worldOrigin.y;
  // A map of another size than the view leaves black around it; drawing is clipped to the field.
  const int cols = W.grid.empty() || W.grid[0].empty() ? 15 : static_cast<int>(W.grid[0].size());
  // An empty grid counts as 15 by 13; otherwise the width is taken from the first row alone.
  const int rows = W.grid.empty() ? 13 : static_cast<int>(W.grid.size());
  if (cols != gridW || rows != gridH) gfx.fill(v.field, Color{0, 0, 0, 255});
  SDL_Rect clip = v.field;
  SavedRenderState saved(gfx.renderer);
  saved.replaceClip(clip);
  drawFloor(ox, oy);
  drawTiles(ox, oy, v.c0, v.c1, v.r0, v.r1);
  drawModeFloorLayers(ox, oy, now);
  // The ground passes first; the list of what stands on the field is built after this frame's updates.
  drawGroundPasses(ox, oy, now);
  matchPreload();
  // Must precede buildDrawList, which reads W.blasts to decide which fire rows exist this frame.
  blastsTick(dt);
  towerBossEase(dt);
  if (bossMap.active) monsterCheerSounds(now);
  std::vector<DrawEntry> list = buildDrawList();
  // Everything that stands on the field, back to front.
  sortDrawList(list);
  for (const DrawEntry& e : list) drawEntry(e, ox, oy, now);
  // The boss map's monster sounds and the arrows to monsters off screen.
  if (bossMap.active) {
    saved.replaceClip(clip);
    monsterLoopSounds();
    drawMonsterArrows(ox, oy);
  }
  drawModeUpperLayers(ox, oy, now);
  // Map objects notice what changed this frame.
  mapObjectsStep(now);
}

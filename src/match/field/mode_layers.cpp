// The game modes' marks on the map: rabbit holes, bula paint dots and
// remain boxes, kart lap tiles, clovers, lava-nest ground flames and radar
// cells under the figures; bula mobs and the snowball-fight marks over them.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gfx/gfx.h"
#include "text_num.h"
#include "json_num.h"
#include "match/modes/modes.h"
#include "match/state/state.h"
#include "match/scene/scene.h"
#include "match/field/world_pass.h"
#include "common/common.h"
#include "text_util.h"

namespace {

// A colour number taken modulo 8 indexes this table, and the entry becomes the "#c" suffix of a
// tinted sheet. Entry 1 holds 0, and both users leave the suffix off for that index and draw the
// plain sheet instead.
const int kBulaColours[8] = {5, 0, 1, 2, 3, 4, 6, 7};

// Rows may differ in length, so the column is tested against its own row after the row itself has
// been checked. Outside the grid the result is 0, the same as for a cell holding 0, so a caller
// has to look at inside as well.
int layerGridAt(int c, int r, bool& inside) {
  inside = r >= 0 && r < static_cast<int>(W.grid.size()) && c >= 0 && c < static_cast<int>(W.grid[static_cast<size_t>(r)].size());
  return inside ? W.grid[static_cast<size_t>(r)][static_cast<size_t>(c)] : 0;
}

int jsonInt(const nlohmann::json& v) { return jsonnum::numI(v, 0); }
// The entries kept whole are read here, each number by its kind.
int jsonCell(const nlohmann::json& v) { return jsonnum::cell(v, 0); }
int jsonMs(const nlohmann::json& v) { return static_cast<int>(jsonnum::ms(v, 0)); }

// An entry holds its column and row at 1 and 2, the kind at 3, a time at 4 and a template name at
// 5. The kind picks the row within that template; kind 0 and malformed entries draw nothing.
void drawRabbitHoles(int ox, int oy, uint32_t now) {
  templatesLoad();
  for (const nlohmann::json& e : bossRabb.rb) {
    if (!e.is_array() || e.size() < 6 || !e[5].is_string()) continue;
    const int kind = jsonInt(e[3]);
    if (kind == 0) continue;
    auto t = templates.find(e[5].get<std::string>());
    if (t == templates.end() || !t->is_array() || kind < 0 || kind >= static_cast<int>(t->size())) continue;
    const nlohmann::json& row = (*t)[static_cast<size_t>(kind)];
    if (!row.is_array() || row.size() < 3 || !row[1].is_string()) continue;
    // Animation time counts in steps of 30 ms, and the entry's own time is added to the time since
    // rbAt. With 300 ms passed and e[4] at 600, the step is 30. The 64-bit sum lets a difference
    // below zero stay negative instead of wrapping.
    const int64_t k = (static_cast<int64_t>(now) - bossRabb.rbAt + jsonMs(e[4])) / 30;
    const bool loop = kind == 1 || kind == 4 || kind == 7 || kind == 10;
    const int frame = timelineFrameAt(row[2], k, loop);
    if (frame < 0) continue;
    // Column 3, row 2 puts the pivot at ox + 101, oy + 119: 19 px left of the cell's left edge and
    // on its bottom pixel row.
    gfx.drawPivot("V/" + row[1].get<std::string>(), frame, ox + 40.f * jsonCell(e[1]) - 19, oy + 40.f * jsonCell(e[2]) + 39);
  }
}

void drawBulaDots(int ox, int oy) {
  static const int kDx[3] = {7, 20, 33}, kDy[2] = {12, 31};
  // dots holds the positions and dd one state character per dot, matched by index. The shorter of
  // the two bounds the loop, so a length mismatch can't read past either.
  const size_t n = std::min(bossBula.dots.size(), bossBula.dd.size());
  for (size_t i = 0; i < n; ++i) {
    const char s = bossBula.dd[i];
    const BulaDot& d = bossBula.dots[i];
    // Dots lie on a finer grid, three columns and two rows to a map cell. Dot column 7 is cell 2,
    // slot 1, so x is ox + 80 + 20; dot row 3 is cell 1, slot 1, so y is oy + 40 + 31.
    const float x = static_cast<float>(ox + 40 * (d.c / 3) + kDx[((d.c % 3) + 3) % 3]);
    const float y = static_cast<float>(oy + 40 * (d.r / 2) + kDy[((d.r % 2) + 2) % 2]);
    if (s == 'x') continue;
    if (s == '0') {
      gfx.drawCentered("V/Tile15/bula_stop", 0, x, y, 1.0f, 255);
      continue;
    }
    // The tinted sheet goes down first and the static layer over it; the other way round the tint
    // would cover the static parts.
    gfx.drawCentered(bulaDotAdjustSheet(s), 0, x, y, 1.0f, 255);
    gfx.drawCentered("V/Character/bula_aniLayerStatic", 0, x, y, 1.0f, 255);
  }
}

void drawKartTiles(int ox, int oy, uint32_t now) {
  auto mine = bossKart.progress.find(myPid);
  if (mine == bossKart.progress.end()) return;
  const KartProgress& k = mine->second;
  // Drawing is also where a change of progress is noticed, by comparing with the lap and
  // checkpoint kept from the previous call. While hudLap is -9 there is nothing to compare with,
  // so the first progress seen starts no flash.
  if (bossKart.hudLap != -9 && (k.lap != bossKart.hudLap || k.cp != bossKart.hudCp)) {
    // Within a lap the tile just reached flashes. When the lap number changes, the flash goes to
    // tile ncp instead.
    bossKart.flashCp = k.lap == bossKart.hudLap ? k.cp : bossKart.ncp;
    bossKart.flashStrong = k.fin != 0 && bossKart.flashCp == 0;
    bossKart.flashAt = now;
  }
  bossKart.hudLap = k.lap, bossKart.hudCp = k.cp;
  // After the finish the target is -99, which no tile can match because tiles numbered below 0 are
  // skipped.
  const int target = k.fin != 0 ? -99 : k.cp + 1;
  const int targetRow = k.lap >= bossKart.laps && target == 0 ? 6 : 1;
  for (size_t r = 0; r < omapState.tileGrid.size(); ++r)
    for (size_t c = 0; c < omapState.tileGrid[r].size(); ++c) {
      const int32_t idx = omapState.tileGrid[r][c];
      if (idx < 0 || idx >= static_cast<int32_t>(omapState.tileNames.size())) continue;
      const std::string& name = omapState.tileNames[static_cast<size_t>(idx)];
      int n = -1;
      // The searched text is 14 characters long, so the tile number is read from what follows it:
      // "Tile12/LapTile3" gives 3. Start tiles count as number 0, and other tiles keep -1 and are
      // passed over.
      const size_t lap = name.find("Tile12/LapTile");
      if (lap != std::string::npos)
        n = textnum::atoI(std::string_view(name).substr(lap + 14));
      else if (name.find("Tile12/Start_") != std::string::npos)
        n = 0;
      if (n < 0) continue;
      int row = -1;
      uint32_t start = 0;
      // The flash is tested before the target, so a tile that is both shows the flash for its 600
      // ms. Its animation counts from flashAt and begins at step 0, while the target's runs on the
      // plain clock.
      if (n == bossKart.flashCp && now - bossKart.flashAt <= 599)
        row = bossKart.flashStrong ? 9 : 4, start = bossKart.flashAt;
      else if (n == target)
        row = targetRow;
      if (row < 0) continue;
      // A name ending in "_f8" shares the animation of the name without those three characters,
      // and its frames lie 8 further on in the sheet.
      const bool f8 = txt::endsWith(name, "_f8");
      const nlohmann::json* rows = omapAnim(f8 ? name.substr(0, name.size() - 3) : name);
      if (!rows || !rows->is_array() || row >= static_cast<int>(rows->size())) continue;
      const nlohmann::json& e = (*rows)[static_cast<size_t>(row)];
      if (!e.is_array() || e.size() < 3 || !e[1].is_string()) continue;
      const int frame = timelineFrameAt(e[2], (static_cast<int64_t>(now) - start) / 30, true);
      if (frame < 0) continue;
      gfx.drawPivot(e[1].get<std::string>(), frame + (f8 ? 8 : 0), ox + 40.f * c, oy + 40.f * r + 39);
    }
}

void drawClovers(int ox, int oy, uint32_t now) {
  // A sheet without frames would make this a modulo by zero, hence the minimum of 1.
  const int f = static_cast<int>(now / 100 % static_cast<uint32_t>(std::max(gfx.frames("V/Item/ItemClover"), 1)));
  for (const nlohmann::json& e : bossClov.cl) {
    if (!e.is_array() || e.size() < 6) continue;
    // Until e[3] ms have passed since updTick the clover is still in flight and drawCloverOverlay
    // draws it; from that moment on it lies here.
    if (static_cast<int64_t>(now) - bossClov.updTick < jsonMs(e[3])) continue;
    gfx.drawPivot("V/Item/ItemClover", f, ox + 40.f * jsonCell(e[1]), oy + 40.f * jsonCell(e[2]) + 39);
  }
}

void drawRadarCells(int ox, int oy, uint32_t now, const Pl& me) {
  // The four frames change every 60 ms while rad is below 5001, and every 240 ms from there up.
  const int frame = static_cast<int>(now / (me.rad < 5001 ? 60 : 240) % 4);
  std::vector<CellPos> cells;
  for (const Bomb& b : W.bombs)
    if (!b.flying && b.pw >= 1) radarMarkedCells(b, cells);
  for (const CellPos& c : cells) gfx.drawPivot("V/Game/Sensor", frame, ox + 40.f * c.col, oy + 40.f * c.row + 39);
}

void drawBulaMobs(int ox, int oy, uint32_t now) {
  static const char* kDirs[4] = {"Left", "Up", "Right", "Down"};
  for (const nlohmann::json& e : bossBula.mob) {
    if (!e.is_array() || e.size() < 7) continue;
    const int kind = jsonInt(e[1]), dir = jsonInt(e[4]), lit = jsonInt(e[5]), blink = jsonInt(e[6]);
    const float x = jsonnum::pxF(e[2], 0), y = jsonnum::pxF(e[3], 0);
    // Kind 2 has one set of sheets whatever lit says; for the other kinds lit chooses between the
    // N and H sets.
    const std::string sheet = std::string(kind == 2 ? "V/Game/Mst_T_" : lit == 0 ? "V/Game/Mst_N_" : "V/Game/Mst_H_") +
                              kDirs[((dir % 4) + 4) % 4];
    if (blink != 0 && (now / 120) % 2) continue;
    const int frame = static_cast<int>(now / 90 % static_cast<uint32_t>(std::max(gfx.frames(sheet), 1)));
    float dx = 0, dy = 0;
    Sheet* sh = gfx.sheet(sheet);
    // When the first frame has ax and ay both 0, the offset is made here: 13 px left, and up by
    // the frame's height less one. A frame 50 px high moves up 49.
    if (sh && !sh->frames.empty() && sh->frames[0].ax == 0 && sh->frames[0].ay == 0)
      dx = 13, dy = static_cast<float>(sh->frames[0].b - sh->frames[0].t - 1);
    gfx.drawPivot(sheet, frame, x + ox - 20 - dx, y + oy + 20 - dy);
  }
}

// Found is reported apart from the value, because a stored tick may itself be 0.
uint32_t tickOf(const std::map<std::string, uint32_t>& m, const std::string& id, bool& found) {
  auto it = m.find(id);
  found = it != m.end();
  return found ? it->second : 0;
}

void drawSnowLayers(int ox, int oy, uint32_t now) {
  for (const Pl& p : W.players) {
    if (!p.alive || p.dead) continue;
    const float lift = p.ride.empty() ? 0.f : 25.f;
    const float X = p.drawX + ox - 20, Y = p.drawY + oy + 20 - lift;
    const int n = snowfStat(p.id, 0, 3);
    bool found = false;
    if (!p.trapped && (n == 1 || n == 2)) {
      const uint32_t t = now - tickOf(bossSnowf.stTick, p.id, found);
      const uint32_t tt = found ? t : 0;
      // Frames 0 to 3 play once in the first 480 ms, then 4 to 7 repeat. At 600 ms the frame is 4
      // + 5 % 4 = 5. Without a stored tick the time stays 0 and frame 0 is held.
      gfx.drawPivot(n == 2 ? "V/Bomb/SnowHit01" : "V/Bomb/SnowHit02", static_cast<int>(tt < 480 ? tt / 120 : 4 + tt / 120 % 4), X, Y);
    }
    const uint32_t s = tickOf(bossSnowf.fastOn, p.id, found);
    if (found) {
      bool ended = false;
      const uint32_t e = tickOf(bossSnowf.fastOff, p.id, ended);
      // An end tick switches to the closing animation, four frames of 90 ms. After that both ticks
      // are erased together; an end tick left behind would be read as the end of the next cast.
      if (ended) {
        const uint32_t t = now - e;
        if (t <= 359) {
          gfx.drawPivot("V/Game/SnowBall_FastCast_End", static_cast<int>(t / 90), X, Y);
        } else {
          bossSnowf.fastOn.erase(p.id);
          bossSnowf.fastOff.erase(p.id);
        }
      } else {
        const uint32_t t = now - s;
        // The cast shows for at least its first second, and longer while value 6 is nonzero.
        // Frames 0 to 3 take 60 ms each, then 4 to 9 loop at 30 ms: at 300 ms it is (10 - 8) % 6 +
        // 4 = 6.
        if (snowfStat(p.id, 6, 0) != 0 || t <= 999)
          gfx.drawPivot("V/Game/SnowBall_FastCast", static_cast<int>(t <= 239 ? t / 60 : (t / 30 - 8) % 6 + 4), X, Y);
      }
    }
    const uint32_t h = tickOf(bossSnowf.hitTick, p.id, found);
    if (found && now - h <= 479) gfx.drawPivot("V/Game/SnowImgHit02", 0, X - 19, Y - 112);
  }
  const Pl* me = ownMatchPlayer();
  if (!me || !me->alive || me->dead) return;
  // The numbering left 0, up 1, right 2, down 3 is shared by the step tables below and by
  // snowArrowFrame, so they must change together. Any other facing counts as down.
  const int d = me->facing == "Left" ? 0 : me->facing == "Up" ? 1 : me->facing == "Right" ? 2 : 3;
  static const int kDc[4] = {-1, 0, 1, 0}, kDr[4] = {0, -1, 0, 1};
  gfx.drawPivot("V/Game/SnowArrow01", snowArrowFrame(d, now), me->drawX + ox - 20 + 40.f * kDc[d],
                me->drawY + oy + 20 + 40.f * kDr[d]);
  const int range = snowfStat(me->id, 7, 0);
  // Rounding down with floor keeps a position just below zero in cell -1; a plain cast would put
  // it in cell 0.
  int c = static_cast<int>(std::floor(me->drawX / 40)), r = static_cast<int>(std::floor(me->drawY / 40));
  for (int i = 0; i < range; ++i) {
    // The step comes before the test, so the player's own cell gets no mark. The line ends before
    // the first nonzero cell, landed bomb or grid edge: with range 3 and a wall two cells ahead,
    // one cell is marked.
    c += kDc[d], r += kDr[d];
    bool inside = false;
    // The call has to stand on the left, since it sets inside before the right-hand test reads it.
    if (layerGridAt(c, r, inside) != 0 || !inside) break;
    bool bomb = false;
    for (const Bomb& b : W.bombs)
      if (!b.flying && b.col == c && b.row == r) bomb = true;
    if (bomb) break;
    gfx.drawPivot("V/Game/SnowArrowSensor", static_cast<int>(now / 120 % 4), ox + 40.f * c, oy + 40.f * r + 39, 200);
  }
}

}  // namespace

// The character code itself gives the colour. '1' is 49, so the index is 48 % 8 = 0 and the suffix
// "#c5"; '2' is 50, which leaves 2 modulo 8 and keeps the plain name.
std::string bulaDotAdjustSheet(char s) {
  std::string name = "V/Character/bula_aniLayerAdjust";
  const int v = static_cast<unsigned char>(s);
  if (v % 8 != 2) name += "#c" + std::to_string(kBulaColours[(((v - 1) % 8) + 8) % 8]);
  return name;
}

// One round is 19 steps of 30 ms, and the four frames last 6, 5, 4 and 4 of them. For d = 2 and
// now = 360 the step is 12, so s is 2 and the frame 8 + 2 = 10.
int snowArrowFrame(int d, uint32_t now) {
  static const int kBase[4] = {12, 0, 8, 4};
  const int q = static_cast<int>(now / 30 % 19);
  const int s = q < 6 ? 0 : q < 11 ? 1 : q < 15 ? 2 : 3;
  return kBase[d & 3] + s;
}

// Adds the bomb's cell and up to pw cells along each of four arms, 9 cells for pw 2 on open
// ground. It appends without clearing, so a caller can gather several bombs in one list; a cell
// reached by two bombs is then listed twice.
void radarMarkedCells(const Bomb& b, std::vector<CellPos>& out) {
  out.push_back({b.col, b.row});
  static const int kDc[4] = {-1, 0, 1, 0}, kDr[4] = {0, -1, 0, 1};
  for (int d = 0; d < 4; ++d)
    for (int i = 1; i <= b.pw; ++i) {
      const int c = b.col + kDc[d] * i, r = b.row + kDr[d] * i;
      bool inside = false;
      // The blocking cell itself is left out. Other bombs don't stop an arm here, unlike in the
      // arrow line of drawSnowLayers.
      if (layerGridAt(c, r, inside) != 0 || !inside) break;
      out.push_back({c, r});
    }
}

// Returns true once the box has been drawn. Each false comes before the first draw call, so a
// caller that gets false knows the cell is still untouched.
bool drawBulaRemain(size_t objIndex, int ox, int oy, uint32_t now) {
  if (!bossBula.active || bossBula.own.empty() || objIndex >= omapState.omapObjects.size()) return false;
  const MapObject& o = omapState.omapObjects[objIndex];
  if (o.type < 0 || o.type >= static_cast<int32_t>(omapState.tileNames.size())) return false;
  const std::string& name = omapState.tileNames[static_cast<size_t>(o.type)];
  auto own = bossBula.own.find({o.col, o.row});
  const size_t at = name.find("remain_bf");
  if (own == bossBula.own.end() || at == std::string::npos) return false;
  auto box = bossBula.box.find({o.col, o.row});
  int count = box != bossBula.box.end() ? box->second : 0;
  // A missing count, or one outside 1 to 99, falls back on the two characters after "remain_bf",
  // held to 1 to 4. "remain_bf03" gives 3, and a name without digits there gives 1. The bound also
  // keeps the number at two digits for the sheet names.
  if (count < 1 || count > 99) count = std::clamp(std::atoi(name.substr(at + 9, 2).c_str()), 1, 4);
  char nn[8];
  std::snprintf(nn, sizeof nn, "%02d", count);
  const std::string adjust = std::string("V/Character/remain_aft") + nn + "LayerAdjust";
  const std::string still = std::string("V/Character/remain_aft") + nn + "LayerStatic";
  const int frames = gfx.frames(still);
  // Leaving here also protects the modulo below from a sheet with no frames.
  if (frames <= 0) return false;
  const int frame = static_cast<int>(now / 150 % static_cast<uint32_t>(frames));
  const int v = own->second;
  // Here the owner's value indexes the colours directly, without the shift by one used for dots: 3
  // gives "#c2" and 1 the plain sheet.
  const std::string tinted = ((v % 8) + 8) % 8 == 1 ? adjust : adjust + "#c" + std::to_string(kBulaColours[((v % 8) + 8) % 8]);
  gfx.drawPivot(tinted, frame, ox + 40.f * o.col, oy + 40.f * o.row + 40);
  gfx.drawPivot(still, frame, ox + 40.f * o.col, oy + 40.f * o.row + 40);
  return true;
}

// Later calls paint over earlier ones, so the order here is the stacking order on the floor. The
// radar depends on my own player's rad and not on a mode flag.
void drawModeFloorLayers(int ox, int oy, uint32_t now) {
  if (bossRabb.active) drawRabbitHoles(ox, oy, now);
  if (bossBula.active) drawBulaDots(ox, oy);
  if (bossKart.active && omapState.active) drawKartTiles(ox, oy, now);
  if (bossClov.active) drawClovers(ox, oy, now);
  if (bossMagn.active)
    for (const nlohmann::json& e : bossMagn.fl)
      if (e.is_array() && e.size() >= 8) drawFlameArea(e, ox, oy, now, true);
  const Pl* me = ownMatchPlayer();
  if (me && me->rad > 0) drawRadarCells(ox, oy, now, *me);
}

void drawModeUpperLayers(int ox, int oy, uint32_t now) {
  if (bossBula.active) drawBulaMobs(ox, oy, now);
  if (bossSnowf.active) drawSnowLayers(ox, oy, now);
}

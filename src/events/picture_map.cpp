// The picture game's selection screen, first half: the scrolling stage map of
// the current theme with its cleared stages, marker, previews and tooltip.
#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "events/events.h"
#include "events/picture_select.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

// Draws the scrolling stage map and turns a click on a cleared stage into a replay popup. Each
// frame hcgSingleDraw has hcgViewOf reduce the info record to an HcgView, which the drawing
// helpers read together with the shared hcgSel. Positions are kept in map pixels, and the scroll
// offset is subtracted when drawing. drawStageButtons notes the hovered stage for drawTooltip, so
// it has to run first. If the record has no theme list, a retry screen is drawn instead.
struct Pt {
  int x = 0, y = 0;
};

// Map positions of stages 1 to 20, with stage s at index s - 1; stagePos derives the later stages
// from these.
constexpr Pt kStageBase[20] = {{445, 1643}, {378, 1643}, {311, 1643}, {244, 1643}, {177, 1643},
                               {110, 1643}, {110, 1576}, {110, 1509}, {177, 1509}, {240, 1504},
                               {311, 1509}, {378, 1509}, {445, 1509}, {512, 1509}, {579, 1509},
                               {646, 1509}, {646, 1442}, {646, 1375}, {579, 1375}, {508, 1371}};

// A run of count pieces set 11 pixels apart, going down from at when vertical and left from it
// otherwise. A count of 0 draws nothing.
struct Bar {
  bool vertical = false;
  int count = 0;
  Pt at;
};

// Bars 21 to 40: the period the path repeats every 268 pixels.
constexpr Bar kBarBase[20] = {
    {false, 2, {489, 1393}}, {false, 2, {423, 1393}}, {false, 2, {356, 1393}}, {false, 2, {289, 1393}},
    {false, 2, {222, 1393}}, {false, 2, {155, 1393}}, {true, 2, {125, 1356}},  {true, 2, {125, 1289}},
    {false, 2, {155, 1259}}, {false, 2, {221, 1259}}, {false, 2, {292, 1259}}, {false, 2, {356, 1259}},
    {false, 2, {423, 1259}}, {false, 2, {490, 1259}}, {false, 2, {557, 1259}}, {false, 2, {624, 1259}},
    {true, 2, {661, 1222}},  {true, 2, {661, 1155}},  {false, 2, {624, 1125}}, {false, 2, {560, 1125}}};

// The final stage does not follow the repeating path, so its button, effect and marker have a
// fixed place per theme. These three tables are indexed by HcgView's t, which must stay within 0
// to 5.
constexpr Pt kFinalBtn[6] = {{232, 70}, {302, 122}, {302, 122}, {302, 122}, {302, 302}, {304, 157}};
constexpr Pt kFinalFx[6] = {{102, 28}, {101, 28}, {101, 28}, {101, 28}, {106, 109}, {108, 28}};
constexpr Pt kLastMarker[6] = {{397, 210}, {397, 210}, {397, 210}, {397, 210}, {397, 277}, {404, 157}};
// Reward preview places for stages 10, 20 and so on, at index stage / 10 - 1. This table serves
// themes 0 to 3, the next two themes 4 and 5; their lengths must match count in drawPreviews.
constexpr Pt kPreview03[10] = {{210, 1415}, {478, 1281}, {210, 1147}, {478, 1013}, {210, 879},
                               {478, 745},  {210, 611},  {478, 477},  {210, 343},  {340, 52}};
constexpr Pt kPreview4[3] = {{210, 808}, {478, 674}, {436, 237}};
constexpr Pt kPreview5[5] = {{210, 805}, {478, 671}, {210, 538}, {478, 403}, {500, 138}};

constexpr Color kMapInk{255, 255, 255, 255};

// The path repeats 268 pixels higher every 20 stages: stage 25 takes entry 4, {177, 1643}, and
// moves up once to {177, 1375}. Stages 97 to 99 leave the pattern, and any other number gives {0,
// 0}.
Pt stagePos(int64_t s) {
  if (s == 97) return {646, 320};
  if (s == 98) return {646, 203};
  if (s == 99) return {548, 203};
  if (s < 1 || s > 96) return {};
  const Pt b = kStageBase[(s - 1) % 20];
  return {b.x, b.y - 268 * static_cast<int>((s - 1) / 20)};
}

// Bar k is the stretch of path that arrives at stage k. Bar 45 takes entry 4, {222, 1393}, and
// moves up one period to y 1125. Numbers outside 1 to 100 return an empty bar.
Bar barOf(int k) {
  if (k == 1) return {false, 4, {490, 1661}};
  if (k == 97) return {true, 7, {661, 363}};
  if (k == 98) return {true, 7, {661, 246}};
  if (k == 99) return {false, 7, {592, 221}};
  if (k == 100) return {false, 6, {483, 221}};
  // Bars 2 to 20 are bars 22 to 40 one period lower, so they reuse the same entries with 268
  // added. Bar 1 is longer and is given on its own above.
  if (k >= 2 && k <= 20) {
    Bar b = kBarBase[k - 1];
    b.at.y += 268;
    return b;
  }
  if (k < 21 || k > 96) return {};
  Bar b = kBarBase[(k - 21) % 20];
  b.at.y -= 268 * ((k - 21) / 20);
  return b;
}

// Rank digits 1 to 6 map to D up to SS. Clamping keeps the index inside the table for any
// character, so callers must sort out '0' themselves or it would read as D.
const char* rankLetter(char c) {
  static const char* const kLetters[] = {"D", "C", "B", "A", "S", "SS"};
  return kLetters[std::clamp(c, '1', '6') - '1'];
}

std::string themeSprite(const HcgView& v, const std::string& tail) { return v.prefix + tail; }

// Stage s's position on the drawn map (before scrolling), with the theme's
// own nudges: themes above 0 sit 3 px left and up (5 up on every tenth),
// themes 4 and 5 have one background piece fewer.
Pt nudged(const HcgView& v, int64_t s) {
  Pt p = stagePos(s);
  if (v.raw > 0) {
    p.x -= 3;
    p.y -= s % 10 == 0 ? 5 : 3;
  }
  // One background piece is 600 pixels high. With theme 4, stage 10 goes from {240, 1504} to {237,
  // 1499} and ends at {237, 899}.
  if (v.t >= 4) p.y -= 600;
  return p;
}

// The size comes from frame 0 whatever frame is drawn, so the hover area does not change as the
// button changes its look. A missing or empty sheet gives a rectangle without area.
SDL_Rect frameRect(const std::string& sheet, int x, int y) {
  Sheet* s = gfx.sheet(sheet);
  if (!s || s->frames.empty()) return {x, y, 0, 0};
  const Frame& f = s->frames[0];
  return {x, y, f.r - f.l, f.b - f.t};
}
void drawNoData() {
  gfx.drawPivot("V/SpotDiff/HC_Theme1_00", 0, 0, 0);
  gfx.text(hcgState.busy ? "Đang tải Phòng giải trí…" : "Chưa nhận được dữ liệu — bấm để thử lại", 400, 290, 15,
           kMapInk, true, 1, 0, true);
  // hcgInfo sets busy, so more clicks send nothing until its reply has arrived.
  if (!hcgState.busy && in.leftPressed) hcgInfo({});
  if (sceneButton("V/SpotDiff/HC_Theme1_CloseBtn", 734, 35) || in.escape) up.goScene(Scene::Lobby);
}

void placeView(const HcgView& v) {
  // A negative scroll, as set by hcgEnter, asks for the view to be placed; otherwise the player's
  // own scrolling is kept.
  if (hcgSel.scroll >= 0) return;
  float target = 0;
  if (v.cur > v.n) {
    target = static_cast<float>(kLastMarker[v.t].y);
  } else if (v.cur == v.n) {
    target = static_cast<float>(kFinalBtn[v.t].y + 120);
  } else {
    const int64_t s = std::max<int64_t>(v.cur, 1);
    target = static_cast<float>(nudged(v, s).y);
  }
  // Subtracting 300 centres the target on the 600-pixel screen. On the first theme stage 25 at y
  // 1375 gives 1075, while stage 1 at 1643 would give 1343 and is held to 1200.
  hcgSel.scroll = std::clamp(target - 300, 0.0f, hcgMaxScroll(v));
}

// The pointer scrolls from the top or bottom 30 rows, but only within the band from x 121 to 519.
// Down wins if both directions apply.
int scrollDirection() {
  int dir = 0;
  const bool band = in.x >= 121 && in.x <= 519;
  if (keyHeld(SDL_SCANCODE_UP) || (in.y <= 29 && band)) dir = -1;
  if (keyHeld(SDL_SCANCODE_DOWN) || (in.y >= 571 && band)) dir = 1;
  return dir;
}

int mapScrollStep(const HcgView& v) {
  // Returning 0 under a popup or overlay also keeps drawArrows from showing an arrow.
  if (hcgSel.popup != 0 || overlayOpen) return 0;
  const int dir = scrollDirection();
  hcgSel.scroll -= 60.0f * static_cast<float>(in.wheel);
  // The clamp comes after both the wheel and the edge step, so neither can leave the map.
  hcgSel.scroll = std::clamp(hcgSel.scroll + 1.6f * static_cast<float>(dir), 0.0f, hcgMaxScroll(v));
  return dir;
}

void drawPath(const HcgView& v) {
  const float sc = hcgSel.scroll;
  const int64_t last = std::min<int64_t>(v.n, 100);
  for (int k = 1; k <= last; ++k) {
    const Bar b = barOf(k);
    // Bars run up to the highest stage reached, balloons stop one short of it: with n 100 and max
    // 12, bars 1 to 12 and balloons 1 to 11 are drawn.
    if (k <= v.max && b.count > 0)
      for (int i = 0; i < b.count; ++i) {
        if (b.vertical)
          gfx.drawPivot("V/SpotDiff/HC_Bar02", 0, b.at.x, b.at.y + 11 * i - sc);
        else
          gfx.drawPivot("V/SpotDiff/HC_Bar01", 0, b.at.x - 11 * i, b.at.y - sc);
      }
    if (k >= std::min(v.max, v.n)) continue;
    const Pt p = stagePos(k);
    if (k % 10 == 0)
      gfx.drawPivot("V/SpotDiff/HC_Bigballon", static_cast<int>((v.now / 120) % 9), p.x, p.y + 1 - sc);
    else
      gfx.drawPivot("V/SpotDiff/HC_ballon", static_cast<int>((v.now / 120) % 11), p.x, p.y - sc);
  }
}

void drawStageButtons(const HcgView& v) {
  // Cleared on every frame, so the tooltip goes away once the pointer leaves the button.
  hcgSel.hoverStage = 0;
  // The map has places for 100 stages; counts past them draw nothing.
  const int64_t last = std::min<int64_t>({v.n, static_cast<int64_t>(v.ranks.size()), 100});
  for (int64_t s = 1; s <= last; ++s) {
    const char c = v.ranks[static_cast<size_t>(s - 1)];
    // The current stage is left to drawMarker, and a '0' in the rank string means there is no
    // button to show.
    if (s == v.cur || c == '0') continue;
    // The final stage is tested first because its number may also be a multiple of ten, as 100 is.
    const char* kind = s == v.n ? "_FinalBtn_" : s % 10 == 0 ? "_BigBtn_" : "_SmallBtn_";
    const std::string name = themeSprite(v, kind) + rankLetter(c);
    const Pt p = s == v.n ? kFinalBtn[v.t] : nudged(v, s);
    const int y = static_cast<int>(static_cast<float>(p.y) - hcgSel.scroll);
    const SDL_Rect r = frameRect(name, p.x, y);
    // The rectangle must overlap the screen, so stages scrolled out of view cannot be hovered.
    const bool hover = hcgSel.popup == 0 && !hcgSel.themeListOpen && mouseIn(r) && r.y < 600 && r.y + r.h > 0;
    gfx.drawPivot(name, hover ? (in.leftHeld ? 1 : 3) : 0, static_cast<float>(p.x), static_cast<float>(y));
    if (!hover) continue;
    hcgSel.hoverStage = static_cast<int32_t>(s);
    if (in.leftPressed && !overlayOpen) {
      uiSound(1);
      clickTaken = true;
      hcgSel.popup = 2;
      hcgSel.replayStage = static_cast<int32_t>(s);
    }
  }
}

// The rewards of every tenth stage: the theme's own list, else the one for
// all themes.
void drawPreviews(const HcgView& v) {
  const json& ten = jsonnum::at(hcgState.info, "ten");
  // Limits the loop to the entries of the preview table chosen below.
  const int count = v.t <= 3 ? 10 : v.t == 4 ? 3 : 5;
  for (int64_t i = 10; i <= v.n && i / 10 <= count; i += 10) {
    const std::string stage = std::to_string(i);
    const json* list = &jsonnum::at(jsonnum::at(ten, std::to_string(v.t).c_str()), stage.c_str());
    // Only an absent list falls back to the shared one. A list that is present but empty shows no
    // preview for that stage.
    if (list->is_null()) list = &jsonnum::at(jsonnum::at(ten, "*"), stage.c_str());
    if (!list->is_array() || list->empty()) continue;
    const json& first = (*list)[0];
    int g = 0;
    if (jsonnum::str(first, "kind", "") != "exp") {
      const std::string id = jsonnum::str(first, "id", "");
      g = id == "item:3780" ? 1 : id == "item:hchint" ? 2 : id == "item:hccoin" ? 3 : 0;
    }
    const int j = static_cast<int>(i / 10);
    Pt p = v.t == 4 ? kPreview4[j - 1] : v.t == 5 ? kPreview5[j - 1] : kPreview03[j - 1];
    if (v.t >= 1 && v.t <= 3) p = j == 10 ? Pt{463, 79} : Pt{p.x, p.y - 7};
    // The sheet holds a second set of frames 5 further on for stages already reached: item:hchint
    // uses frame 2, then 7 once max is at least i. Experience and unlisted items use 0 or 5.
    gfx.drawPivot("V/SpotDiff/HC_Single_RewardTooltip", v.max < i ? g : g + 5, p.x, p.y - hcgSel.scroll);
  }
}

void drawMarker(const HcgView& v) {
  // A current stage past the last one has no place on the map, so no marker is drawn.
  if (v.cur > v.n) return;
  Pt p = v.cur == v.n ? kLastMarker[v.t] : nudged(v, v.cur);
  const int x = v.raw > 0 ? p.x + 2 - 17 : p.x - 17;
  gfx.drawPivot(themeSprite(v, "_PointerNormal"), static_cast<int>((v.now / 120) % 6), x, p.y - hcgSel.scroll);
}

void drawArrows(const HcgView& v, int dir) {
  const int frame = static_cast<int>((v.now / 150) % 4);
  // An arrow shows only while the view is being scrolled that way and there is map left in that
  // direction.
  if (dir < 0 && hcgSel.scroll > 0) gfx.drawPivot("V/SpotDiff/HC_Arrow_Up", frame, 368, 1);
  if (dir > 0 && hcgSel.scroll < hcgMaxScroll(v)) gfx.drawPivot("V/SpotDiff/HC_Arrow_Down", frame, 368, 541);
}

void drawTooltip(const HcgView& v) {
  const int h = hcgSel.hoverStage;
  if (h == 0) return;
  // The box is 180 by 92 and sits above the pointer; these limits keep its left and top edges 4
  // pixels inside the screen and its right edge at 790.
  const int mx = std::clamp(in.x, 94, 700), my = std::max(in.y, 114);
  gfx.round({mx - 90, my - 110, 180, 92}, 6, Color{10, 40, 90, 235});
  gfx.rect({mx - 90, my - 110, 180, 92}, Color{120, 200, 255, 255});
  const char c = static_cast<size_t>(h) <= v.ranks.size() ? v.ranks[static_cast<size_t>(h - 1)] : '0';
  const std::string rank = c >= '1' && c <= '6' ? rankLetter(c) : "-";
  gfx.text("Giai đoạn : " + std::to_string(h), mx - 80, my - 102, 12, kMapInk, true, 0, 0, true);
  gfx.text("Hạng : " + rank, mx - 80, my - 84, 12, Color{255, 225, 138, 255}, true, 0, 0, true);
  // Multiples of ten are tested before multiples of five, which include them: stage 20 reads as 9
  // pictures, 15 as 6 and 14 as 3.
  const char* size = h % 10 == 0 ? "9 tranh ngẫu nhiên" : h % 5 == 0 ? "6 tranh ngẫu nhiên" : "Giai đoạn gồm 3 tranh";
  gfx.text(size, mx - 80, my - 62, 11, Color{159, 196, 240, 255}, false, 0, 0, true);
  gfx.text("Chơi lại không tốn xu", mx - 80, my - 44, 11, Color{180, 230, 255, 255}, false, 0, 0, true);
}

}  // namespace

// Returns false without touching v if there is no theme array. raw keeps the theme number as
// received, while t is the clamped one that is fit for indexing the tables.
bool hcgViewOf(const json& info, uint32_t now, HcgView& v) {
  const json& themes = jsonnum::at(info, "themes");
  // A theme list of another type is no data: the player keeps the retry
  // text and the way out instead of a screen that fails every frame.
  if (!themes.is_array()) return false;
  v.raw = jsonnum::atI64(info, "theme", 0);
  v.t = static_cast<int32_t>(std::clamp<int64_t>(v.raw, 0, 5));
  v.prefix = "V/SpotDiff/HC_Theme" + std::to_string(v.t + 1);
  static const json kMissing;  // a theme the list lacks has every default
  const json& th = static_cast<size_t>(v.t) < themes.size() ? themes[static_cast<size_t>(v.t)] : kMissing;
  v.n = jsonnum::atI64(th, "n", 100);
  v.max = jsonnum::atI64(th, "max", 0);
  v.cur = jsonnum::atI64(th, "cur", 1);
  v.ranks = jsonnum::str(th, "r", "");
  v.pieces = v.t <= 3 ? 3 : 2;
  // The same limit as kHcgThemesKept, which bounds the list when a reply is stored; the two should
  // change together.
  v.themes = static_cast<int32_t>(std::min<size_t>(themes.size(), 1000));
  v.now = now;
  return true;
}

// The last piece stops at the top of the screen: three pieces allow 1200 pixels of scroll, two
// allow 600.
float hcgMaxScroll(const HcgView& v) { return static_cast<float>((v.pieces - 1) * 600); }

void hcgSingleDraw() {
  HcgView v;
  if (!hcgViewOf(hcgState.info, nowTicks(), v)) return drawNoData();
  // Must come before mapScrollStep, whose clamp would turn the negative scroll into 0 and lose the
  // request to place the view.
  placeView(v);
  const int dir = mapScrollStep(v);
  for (int j = 0; j < v.pieces; ++j)  // the map's pieces, one screen each
    gfx.drawPivot(v.prefix + "_0" + std::to_string(j), 0, 0, 600.0f * static_cast<float>(j) - hcgSel.scroll);
  if (v.t == 0) drawPath(v);  // the path is drawn on the first theme only
  drawStageButtons(v);
  if (v.max >= v.n) {  // the last stage reached, its effect shows
    // At least 1, since the count is a divisor in the next step and a sheet may report no frames.
    const int frames = std::max(1, gfx.frames(v.prefix + "_FinalEffect"));
    const Pt p = kFinalFx[v.t];
    gfx.drawPivot(v.prefix + "_FinalEffect", static_cast<int>((v.now / 120) % static_cast<uint32_t>(frames)), p.x,
                  p.y - hcgSel.scroll);
  }
  drawPreviews(v);
  drawMarker(v);
  drawArrows(v, dir);
  drawTooltip(v);
  hcgPanelDraw(v);
}

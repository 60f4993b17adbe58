// The adventure hero's panel on a stage: level, hit points and experience,
// portrait and name, and the bar of eight skill and item slots with their
// cooldowns and counts.
#include <algorithm>
#include <cmath>
#include <string>

#include "gfx/gfx.h"
#include "match/boss/boss_overlay.h"
#include "match/boss/boss_overlay_parts.h"
#include "match/state/state.h"
#include "match/figures/figures.h"
#include "match/scene/scene.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "records/records.h"
#include "json_num.h"

namespace {

// Frame numbers in this code index this sheet: 1 to 10 are the digits 0 to 9, 11 to 18 belong to
// the eight slots, 21 and 22 are the hit point and experience fills, 24 is the cooldown fill.
const char* const kPanelSheet = "V/RPG/RPG_GameStage_Img";

// A missing key, a value that is not a number and an obj that is not an object all give def, so
// callers can read fields without checking them first.
double heroNum(const json& obj, const char* key, double def) {
  if (!obj.is_object()) return def;
  auto it = obj.find(key);
  return it != obj.end() && it->is_number() ? it->get<double>() : def;
}

// Going through a 64-bit integer keeps std::to_string from printing the six decimals it gives a
// double.
std::string heroInt(double v) { return std::to_string(jsonnum::dblI64(v, 0)); }

// Lives for one drawHeroPanel call and keeps a reference to its origin. px and py must be set
// before a slot method runs, since every slot is placed from them; a null p selects the plain look
// without pictures.
struct HeroPanel {
  const OverlayOrigin& o;
  Sheet* p = nullptr;  // the stage picture sheet, when usable
  float px = 0, py = 0;

  // The left w x h (the frame's height when h <= 0) of a frame of P.
  void framePart(int frame, float x, float y, int w, int h) const {
    // The size_t cast makes a negative frame fail the range test too. The target has the size of
    // the requested cut, so a shorter bar is cropped and not squeezed; copyFramePart caps only the
    // source, so callers keep w within the frame's width.
    if (w <= 0 || !p || static_cast<size_t>(frame) >= p->frames.size()) return;
    const Frame& f = p->frames[static_cast<size_t>(frame)];
    const int hh = h > 0 ? h : f.b - f.t;
    copyFramePart(p, frame, w, hh, SDL_FRect{x, y, static_cast<float>(w), static_cast<float>(hh)}, 255);
  }
  // Slots are 37 px wide with a 2 px gap, so slot 7 starts 273 px right of px.
  float slotX(int s) const { return px + 39.f * s; }
  void slotFrame(int s, bool empty) const {
    if (rpgStage) return;
    const SDL_Rect r{static_cast<int>(slotX(s)), static_cast<int>(py), 37, 37};
    gfx.round(r, 4, empty ? Color{20, 30, 60, 160} : Color{20, 30, 60, 200});
    gfx.rect(r, empty ? Color{90, 120, 180, 255} : Color{120, 160, 230, 255});
  }
  void slotNumber(int s) const {
    gfx.text(std::to_string(s + 1), static_cast<int>(slotX(s) + 3), static_cast<int>(py + 1), 10, kWhite, true, 0, 0,
             true);
  }
  // s must be 0 to 7, or 11 + s leaves the slot pictures. Frame 23 lies where the cooldown fill
  // (frame 24) goes, so this must run before that fill is drawn.
  void slotBack(int s) const {
    gfx.drawPivot(kPanelSheet, 11 + s, slotX(s), py, 255);
    gfx.drawPivot(kPanelSheet, 23, slotX(s), py + 28, 255);
  }
  void emptySlot(int s) const {
    slotFrame(s, true);
    if (p) gfx.drawPivot(kPanelSheet, 11 + s, slotX(s), py, 255);
    else slotNumber(s);
  }
  void icon(const std::string& sheet, int s, uint8_t alpha) const {
    drawSpriteFit(sheet, SDL_Rect{static_cast<int>(slotX(s) + 3), static_cast<int>(py + 3), 31, 31}, alpha);
  }
  void hover(const std::string& text) const {
    const int tw = gfx.textW(text, 11, false);
    // Keeps the box on the 800 px canvas: it is tw + 16 wide, so with its left edge at most 782 -
    // tw its right edge stops at 798.
    const int bx = std::min(in.x + 12, 782 - tw);
    const SDL_Rect box{bx, in.y - 26, tw + 16, 20};
    gfx.round(box, 4, Color{255, 250, 225, 240});
    gfx.rect(box, Color{120, 90, 40, 255});
    gfx.text(text, bx + (tw + 16) / 2, in.y - 23, 11, Color{40, 30, 10, 255}, false, 1, 0, true);
  }
};

// at needs one x, y pair for each digit of level, and level must not be negative, as a minus sign
// would give no valid frame. Digit 7 uses frame 8.
void drawLevelDigits(int level, const int (*at)[2]) {
  const std::string d = std::to_string(level);
  for (size_t i = 0; i < d.size(); ++i) gfx.drawPivot(kPanelSheet, d[i] - '0' + 1, at[i][0], at[i][1], 255);
}

}  // namespace

bool drawHeroPanel(const OverlayOrigin& o) {
  if (!bossMap.skl.is_object()) return false;
  auto mine = bossMap.skl.find(myPid);
  if (mine == bossMap.skl.end()) return false;
  const json& me = *mine;
  HeroPanel hp{o};
  // The highest frame used is 31, so a sheet with fewer than 32 frames counts as absent and the
  // plain look is drawn.
  hp.p = gfx.frames(kPanelSheet) >= 32 ? gfx.sheet(kPanelSheet) : nullptr;
  // The adventure's panel stands below the field, outside its clip.
  SavedRenderState saved(gfx.renderer);
  if (rpgStage) {
    saved.clipOff();
    hp.px = 338, hp.py = 539;
  } else {
    // Placed from the base corner and not the map corner, so scrolling and shaking leave the panel
    // still.
    hp.px = o.baseX + 20.f * gridW - 156, hp.py = o.baseY + 40.f * gridH - 44;
  }
  const float PX = hp.px, PY = hp.py;
  const double lv = heroNum(me, "lv", 1);
  bool hasHp = false;
  double cur = 0, max = 1;
  if (bossMap.hp.is_object()) {
    auto h = bossMap.hp.find(myPid);
    // The entry must be an array starting with two numbers, current then maximum. With anything
    // else hasHp stays false and no hit point bar or text is drawn.
    if (h != bossMap.hp.end() && h->is_array() && h->size() >= 2 && (*h)[0].is_number() && (*h)[1].is_number()) {
      hasHp = true;
      cur = (*h)[0].get<double>();
      // A maximum of at least 1 keeps the divisions by max below from dividing by zero.
      max = std::max((*h)[1].get<double>(), 1.0);
    }
  }
  const double exp = heroNum(me, "exp", 0), exn = heroNum(me, "exn", 0);
  Pl* self = nullptr;
  // self stays null when the local player is not in the list; the portrait and name are then left
  // out.
  for (Pl& pl : W.players)
    if (pl.id == myPid) self = &pl;

  if (hp.p && rpgStage) {
    if (isRoomHost(myPid)) gfx.drawPivot(kPanelSheet, 31, 34, 535, 255);
    gfx.drawPivot(kPanelSheet, 0, 33, 553, 255);
    // The clamp to 1..999 holds the level to three digits, the longest position table below.
    const int level = static_cast<int>(std::clamp(lv, 1.0, 999.0));
    // Digits stand 14 px apart and centred on x 35: one at 35, two at 28 and 42, three at 21, 35
    // and 49.
    static const int one[1][2] = {{35, 565}}, two[2][2] = {{28, 565}, {42, 565}},
                     three[3][2] = {{21, 565}, {35, 565}, {49, 565}};
    drawLevelDigits(level, level < 10 ? one : level < 100 ? two : three);
    if (self) {
      drawPortrait(*self, SDL_Rect{70, 531, 82, 34}, 90, 533);
      gfx.text(self->name, 111, 571, 11, Color{255, 255, 0, 255}, true, 1, 80, true);
    }
    if (hasHp && cur > 0) {
      // 50 of 200 gives 32.75, drawn as 32 px. The lower bound of 1 leaves a sliver for a hero
      // barely alive: 1 of 1000 would otherwise round down to nothing.
      const int w = cur >= max ? 131 : std::clamp(jsonnum::dblI(std::floor(cur / max * 131), 0), 1, 131);
      hp.framePart(21, 188, 536, w, 26);
    }
    // exn is the divisor, so the bar needs it to be at least 1; from level 35 on no experience bar
    // is drawn. 30 of 90 gives 45 px of 137.
    if (exn >= 1 && lv < 35) {
      const int w = jsonnum::dblI(std::floor(exp / exn * 137), 0);
      if (w >= 1) hp.framePart(22, 185, 571, std::min(w, 137), 14);
    }
    // The hover areas match the full bars: 131 x 26 px for hit points, 137 x 14 px for experience.
    if (hasHp && in.x >= 188 && in.x < 319 && in.y >= 536 && in.y < 562)
      hp.hover(heroInt(cur) + " / " + heroInt(max));
    else if (exn >= 1 && in.x >= 185 && in.x < 322 && in.y >= 571 && in.y < 585)
      hp.hover(heroInt(exp) + " / " + heroInt(exn));
  } else if (hp.p) {
    gfx.round({static_cast<int>(PX - 146), static_cast<int>(PY - 29), 146, 76}, 5, Color{10, 14, 30, 170});
    gfx.drawPivot(kPanelSheet, 0, PX - 142, PY - 25, 255);
    const std::string d = std::to_string(static_cast<int>(std::clamp(lv, 0.0, 999.0)));
    for (size_t i = 0; i < d.size(); ++i) gfx.drawPivot(kPanelSheet, d[i] - '0' + 1, PX - 114 + 14.f * i, PY - 29, 255);
    if (hasHp) {
      // A wounded hero's bar is scaled to 130 px and a full one is 131, so the last pixel shows
      // only at full hit points. Half gives 65 px.
      const int w = cur >= max ? 131 : std::min(jsonnum::dblI(std::floor(cur / max * 100 * 130 / 100), 0), 131);
      if (!(cur < max && w < 1)) hp.framePart(21, PX - 142, PY - 3, w, 0);
      gfx.text(heroInt(cur) + " / " + heroInt(max), static_cast<int>(PX - 77), static_cast<int>(PY + 3), 10, kWhite,
               true, 1, 0, true);
    }
    if (exn >= 1 && lv < 35) {
      const int w = jsonnum::dblI(std::floor(exp / exn * 137), 0);
      if (w >= 1) hp.framePart(22, PX - 145, PY + 32, std::min(w, 137), 0);
    }
  } else {
    gfx.text("Lv " + heroInt(lv), static_cast<int>(PX - 8), static_cast<int>(PY + 2), 12, Color{255, 225, 138, 255},
             true, 2, 0, true);
    if (hasHp) {
      gfx.fill({static_cast<int>(PX - 140), static_cast<int>(PY + 20), 131, 12}, Color{20, 20, 30, 220});
      const int w = std::max(0, jsonnum::dblI(std::floor(129 * cur / max), 0));
      // The colour changes at a third of the maximum: 34 of 100 gives 102 > 100 and the first
      // colour, 33 gives 99 and the second.
      gfx.fill({static_cast<int>(PX - 139), static_cast<int>(PY + 21), std::min(w, 129), 10},
               3 * cur > max ? Color{230, 60, 90, 255} : Color{255, 70, 70, 255});
      gfx.text(heroInt(cur) + "/" + heroInt(max), static_cast<int>(PX - 75), static_cast<int>(PY + 19), 10, kWhite,
               true, 1, 0, true);
    }
  }

  // Skills.
  const json noSkills;
  // Both arms are const json lvalues, so sk binds to the table without copying it. The contains
  // test must come first, because operator[] on a const json needs the key to exist.
  const json& sk = me.is_object() && me.contains("sk") ? me["sk"] : noSkills;
  // Settled before anything is placed, since both the skill and the item loop choose slots by it.
  // One skill whose fifth field is a number other than 255 switches the whole bar to custom keys.
  keysCustom = false;
  if (sk.is_array())
    for (const json& s : sk)
      if (s.is_array() && s.size() >= 5 && s[4].is_number() && s[4].get<double>() != 255) keysCustom = true;
  // With custom keys slots may stay unused, so all eight are drawn empty first and the filled ones
  // are painted over them.
  if (keysCustom)
    for (int s = 0; s < 8; ++s) hp.emptySlot(s);
  static const char* const skillIcons[10] = {"SkillDirBomb",    "SkillCrossBomb",   "SkillNuclear", "SkillFallingNuclear",
                                             "SkillChargeDash", "SkillBombMissile", "SkillDodge",   "SkillDefenseUp",
                                             "SkillPowerUp",    "SkillConfuse"};
  int nextFree = 0;
  if (sk.is_array())
    for (const json& s : sk) {
      if (!s.is_array() || s.size() < 4) continue;
      int slot = 0;
      if (keysCustom) {
        if (s.size() < 5 || !s[4].is_number()) continue;
        const double k = s[4].get<double>();
        // Tested as a double, because converting one outside int's range is undefined. A skill
        // with 255 fails here and is not shown on a custom bar.
        if (k < 0 || k >= 8) continue;
        slot = static_cast<int>(k);
      } else {
        // Without custom keys skills fill slots from the left in table order; those after the
        // eighth are not shown. Malformed entries were skipped above and take no slot.
        slot = nextFree++;
        if (slot >= 8) continue;
      }
      const double id = s[0].is_number() ? s[0].get<double>() : -1;
      const double charges = s[1].is_number() ? s[1].get<double>() : 0;
      const double left = s[2].is_number() ? s[2].get<double>() : 0;
      // At least 0.1, so the divisions by length below cannot divide by zero.
      const double length = std::max(s[3].is_number() ? s[3].get<double>() : 0, 0.1);
      hp.slotFrame(slot, false);
      if (id >= 0 && id <= 9)
        hp.icon(std::string("V/Item/") + skillIcons[static_cast<int>(id)], slot, charges < 1 ? 70 : 255);
      if (hp.p) {
        hp.slotBack(slot);
        if (charges >= 1) {
          int w = 37;
          // The bar grows as the skill recovers: with 4 left of 10 it is 60% of 37, so 22 px. More
          // time left than length gives a negative width and no fill.
          if (left > 0) w = std::min(37, jsonnum::dblI(std::floor((length - left) / length * 100 * 37 / 100), 0));
          if (w > 0) hp.framePart(24, hp.slotX(slot), PY + 28, w, 0);
        }
      } else {
        // Without the sheet the cooldown is a dark veil that shrinks towards the slot's bottom: 4
        // left of 10 covers the lowest 14 of 35 px.
        if (charges >= 1 && left > 0) {
          const int h = jsonnum::dblI(std::floor(std::min(left / length, 1.0) * 35), 0);
          gfx.fill({static_cast<int>(hp.slotX(slot) + 1), static_cast<int>(PY + 36 - h), 35, h}, Color{0, 0, 0, 150});
        }
        hp.slotNumber(slot);
      }
      if (charges >= 1)
        gfx.text(heroInt(charges), static_cast<int>(hp.slotX(slot) + 34), static_cast<int>(PY + 15), 10,
                 Color{255, 230, 120, 255}, true, 2, 0, true);
    }

  // Items carried into the stage.
  if (const json* fi = myBossFi(); fi && fi->is_object()) {
    const double autoK = heroNum(*fi, "auto_k", 255);
    auto items = fi->find("it");
    if (items != fi->end() && items->is_array())
      for (const json& it : *items) {
        if (!it.is_object()) continue;
        const double k = heroNum(it, "k", 0);
        // Without custom keys, k of 0 to 2 moves to slots 5 to 7, while 3 and 4 become 8 and 9 and
        // are dropped by the next test. Items are drawn after the skills and so cover a skill in
        // the same slot.
        const double slotD = !keysCustom && k < 5 ? k + 5 : k;
        if (slotD < 0 || slotD >= 8) continue;
        const int slot = static_cast<int>(slotD);
        hp.slotFrame(slot, false);
        std::string icon = rqItemIcon(jsonnum::dblI64(heroNum(it, "sn", 0), 0));
        // When sn leads to no usable sheet, fx picks one of seven stock pictures. With fx outside
        // 0 to 6 the slot is drawn without an icon.
        if (icon.empty() || !gfx.sheet(icon)) {
          static const char* const kindIcons[7] = {
              "V/Item/NeedleRPG", "V/Item/ResurrectionItemRPG", "V/Item/ItemWildGinsengRPG",
              "V/Item/ItemStrengthPotionRPGType1Lv1", "V/Item/ItemStrengthPotionRPGType2Lv1",
              "V/Item/ItemRescueCoinRPG", "V/Item/DrillRPG"};
          const double fx = heroNum(it, "fx", -1);
          icon = fx >= 0 && fx <= 6 ? kindIcons[static_cast<int>(fx)] : "";
        }
        const double n = heroNum(it, "n", 0);
        if (!icon.empty()) hp.icon(icon, slot, n < 1 ? 70 : 255);
        if (hp.p) {
          hp.slotBack(slot);
          // Both cooldown fields count tenths. cd10 30 and cdmax10 120 become 3 of 12, which fills
          // 27 of 37 px.
          const double left = heroNum(it, "cd10", 0) / 10;
          const double length = std::max(heroNum(it, "cdmax10", 0) / 10, 0.1);
          int w = 37;
          if (left > 0) w = std::min(37, std::max(jsonnum::dblI(std::floor((length - left) / length * 37), 0), 0));
          hp.framePart(24, hp.slotX(slot), PY + 28, w, 0);
        } else {
          hp.slotNumber(slot);
        }
        gfx.text(heroInt(n), static_cast<int>(hp.slotX(slot) + 34), static_cast<int>(PY + 15), 10,
                 n < 1 ? Color{255, 120, 120, 255} : kWhite, true, 2, 0, true);
        // auto_k is compared with the slot as drawn, after any shift; the floor test rejects
        // fractions, and the default 255 matches no slot. The frame switches between two strengths
        // every 250 ms.
        if (jsonnum::dblI(autoK, -1) == slot && autoK == std::floor(autoK))
          gfx.rect({static_cast<int>(hp.slotX(slot) - 1), static_cast<int>(PY - 1), 39, 39},
                   (o.now / 250) % 2 ? Color{255, 230, 80, 255} : Color{255, 230, 80, 120});
      }
  }
  return true;
}

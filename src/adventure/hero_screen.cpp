// The adventure hero screen: portrait, equipment slots, shortcut slots, the
// four tabs with the stats body, the message line, and the item cell every
// adventure screen draws.
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "adventure/adventure.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "match/match.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"

namespace {

constexpr Color kHsWhite{255, 255, 255, 255};
constexpr Color kHsSlotLabel{150, 190, 240, 255};

struct HeroSlot {
  const char* label;
  int x, y;
};
constexpr HeroSlot kHeroSlots[3] = {{"Mũ", 82, 141}, {"Áo", 82, 198}, {"Vũ khí", 298, 141}};

struct HeroTab {
  const char* sheet;
  int x;
};
constexpr HeroTab kHeroTabs[4] = {{"V/RPGMyInfo/RPG_MP_Tab_MyInfo", 455},
                                  {"V/RPGMyInfo/RPG_MP_Tab_Deco", 522},
                                  {"V/RPGMyInfo/RPG_MP_Tab_Item", 589},
                                  {"V/RPGMyInfo/RPG_MP_Tab_Skill", 656}};

// A number of the hero data, or def for anything that is not a number.
int64_t heroNum(const char* key, int64_t def) { return jsonnum::numI64(jsonnum::at(rqState.rpg, key), def); }
// The unique id of element i of "eq", 0 when none.
uint64_t heroEqUid(size_t i) {
  const json& eq = jsonnum::at(rqState.rpg, "eq");
  if (!eq.is_array() || eq.size() <= i || !eq[i].is_number()) return 0;
  return jsonnum::idU64(eq[i]);
}

// The equipment slots; the hovered slot's description goes to tip.
void heroEquipSlots(std::vector<std::string>& tip) {
  for (size_t i = 0; i < 3; ++i) {
    const HeroSlot& slot = kHeroSlots[i];
    const uint64_t u = heroEqUid(i);
    const json* entry = u != 0 ? bagEntryOf(static_cast<int64_t>(u)) : nullptr;
    int64_t sn = 0;
    if (entry) {
      sn = jsonnum::numI64(jsonnum::at(*entry, "sn"), 0);
      rqDrawLevel({slot.x, slot.y, 67, 53}, sn, entry, 0, static_cast<int32_t>(i) == rqState.selSlot, false);
    } else {
      gfx.text(slot.label, slot.x + 33, slot.y + 19, 10, kHsSlotLabel, false, 1, 0, true);
    }
    const bool inside = mouseIn({slot.x, slot.y, 67, 53});
    if (inside && entry) tip = rpgItemInfoText(sn, *entry);
    if (!in.click || !inside) continue;
    uiSound(1);
    clickTaken = true;
    if (in.doubleClick && u != 0)
      rqOp({{"op", "unequip"}, {"slot", static_cast<int>(i)}}, [](const json&) { rqSay("Đã tháo về túi."); });
    rqState.selSlot = u != 0 ? static_cast<int32_t>(i) : -1;
    rqState.selUid = 0;
    rqState.selSn = 0;
  }
}

void heroTabs() {
  for (int t = 0; t < 4; ++t) {
    const bool enabled = t != 1;
    if (!spriteButton(kHeroTabs[t].sheet, kHeroTabs[t].x, 60, enabled, rqState.tab == t)) continue;
    rqState.tab = t;
    rqState.selUid = 0;
    rqState.selSn = 0;
    rqHero.selSkill = -1;
    if (t == 3) rqOp({{"op", "q"}}, nullptr);
  }
}

void heroStatsBody() {
  gfx.drawPivot("V/RPGMyInfo/RPG_MP_MyInfo", 0, 400, 108);
  std::string header = myCharName();
  const json& title = jsonnum::at(rqState.rpg, "title");
  if (title.is_string() && !title.get<std::string>().empty()) header += "  [" + title.get<std::string>() + "]";
  gfx.text(header, 561, 121, 13, {255, 236, 160, 255}, true, 1, 300, true);
  if (mouseIn({533, 358, 697 - 533, 380 - 358})) drawGoldCapTip(420, 381);
  const json& stat = jsonnum::at(rqState.rpg, "stat");
  auto statOf = [&stat](const char* key) { return jsonnum::numD(jsonnum::at(stat, key), 0); };
  const int64_t coins = PROF.is_object() ? jsonnum::numI64(jsonnum::at(PROF, "coins"), 0) : 0;
  const std::string rows[7][2] = {
      {"Cấp anh hùng", std::to_string(heroNum("hero_lv", 1))},
      {"Công thêm", std::string("+").append(fmtDec2(statOf("atk"))).append("%")},
      {"Thủ thêm", std::string("+").append(fmtDec2(statOf("def")))},
      {"Chí mạng", fmtDec2(statOf("crit")) + "%"},
      {"Né", fmtDec2(statOf("miss")) + "%"},
      {"Túi đồ", std::to_string(heroNum("used", 0)) + " / " + std::to_string(heroNum("slots", 48))},
      {"Vàng", fmtThousands(coins)},
  };
  for (int r = 0; r < 7; ++r) {
    const int y = 199 + 27 * r;
    gfx.text(rows[r][0], 478, y, 11, kHsWhite, true, 1, 100, true);
    gfx.text(rows[r][1], 614, y, 11, r == 0 ? Color{120, 255, 160, 255} : kHsWhite, true, 1, 160, true);
  }
  // A wider font than the art's gets a smaller size rather than a cut text.
  const std::string footer = "Chỉ số đồ chỉ có tác dụng trong Phiêu lưu";
  gfx.text(footer, 561, 400, 10, {159, 196, 240, 255}, false, 1, 200, true);
}

void heroDragIcon() {
  if (rqHero.dragKind < 0) return;
  dragDrawn(&rqHero.dragKind);
  std::string name;
  if (rqHero.dragKind == 0 && rqHero.dragSid >= 0 && rqHero.dragSid <= 9)
    name = rqSkillIcon(rqHero.dragSid);
  else
    name = rqItemIcon(rqHero.dragSn);
  if (!name.empty()) drawSpriteFit(name, {in.x - 17, in.y - 17, 34, 34}, 200);
  if (!in.leftHeld) rqHero.dragKind = -1;
}

}  // namespace

void rqSay(const std::string& text) {
  rqState.msg = text;
  rqState.msgAt = nowTicks();
}

void rqDrawIn() {
  // The screen closes when a match begins.
  if (!rqState.open) return;
  if (scene == Scene::Match) {
    rqState.open = false;
    rqHero.dragKind = -1;
    return;
  }
  // Dim the screen and draw the stage.
  gfx.fill({0, 0, 800, 600}, {0, 8, 24, 140});
  gfx.drawPivot("V/RPGMyInfo/RPG_MP_Stage", 0, 40, 27);
  // The hero with its level, or the player's character before a hero is picked.
  const json& hero = jsonnum::at(rqHero.rpgq, "hero");
  const double heroNo = hero.is_number() ? hero.get<double>() : 0;
  const std::string title = heroNo == 5 || heroNo == 6
                                ? std::string(rqHeroName(static_cast<int32_t>(heroNo))) + " · cấp " +
                                      std::to_string(heroNum("hero_lv", 1))
                                : myCharName();
  gfx.text(title, 224, 116, 11, kHsWhite, true, 1, 116, true);
  // The hero can be changed, unless the strengthen panel is open.
  if (!rqState.strengthenOpen && textButton({290, 111, 86, 21}, "ĐỔI ANH HÙNG", 0, 9, !rqState.busy, true))
    rqHeroOpen();
  // The player's figure as worn.
  drawCharLayers(myCharId(), loggedIn ? parseDeco(PROF) : DecoList{}, 166, 143, 117, 106, "Blink", "",
                 static_cast<float>(nowTicks()) / 1000.0f);
  std::vector<std::string> tip;
  heroEquipSlots(tip);
  // The shortcut bar and the tabs.
  rqKeySlots(0, 0, !rqState.strengthenOpen);
  heroTabs();
  // The tab's page, or a line until the bag has come.
  if (!rqState.rpg.is_object()) {
    gfx.text(rqState.busy ? "Đang tải túi Phiêu lưu…" : "Chưa tải được túi Phiêu lưu.", 560, 277, 12, kHsWhite,
             true, 1, 0, true);
  } else if (rqState.tab == 0) {
    heroStatsBody();
  } else if (rqState.tab == 3) {
    rqDrawSkillTab();
  } else {
    rqDrawItemTab(0, 0);
  }
  // The last message, for four seconds.
  if (!rqState.msg.empty() && nowTicks() - rqState.msgAt <= 3999)
    gfx.text(rqState.msg, 560, 501, 11, {255, 236, 150, 255}, true, 1, 330, true);
  // Exit or Esc, unless a panel over the screen has them.
  if (!rqState.strengthenOpen && !rqHero.skillListOpen) {
    if (spriteButton("V/RPGMyInfo/RPG_MP_BtExit", 612, 513) || in.escape) {
      rqState.open = false;
      rqHero.dragKind = -1;
      in.escape = false;
    }
  }
  // The tooltip, unless a panel covers it.
  if (!rqState.strengthenOpen && !rqHero.skillListOpen) drawTextListBox(tip);
}

void rqDrawStrengthenDialog() {
  if (rqState.open && rqState.strengthenOpen) rqDrawStrengthen();
}

void rqDrawSkillListDialog() {
  if (rqState.open && rqHero.skillListOpen) rqDrawSkillList();
}

void rqDrawDragIcon() {
  // The icon being dragged, over everything.
  if (rqState.open) heroDragIcon();
}

void rqDrawLevel(SDL_Rect cell, int64_t sn, const json* entry, int64_t count, bool selected, bool dim) {
  const int x = cell.x, y = cell.y, w = cell.w, h = cell.h;
  // The icon, dimmed when asked, or the name when there is none.
  const std::string icon = rqItemIcon(sn);
  if (!icon.empty() && gfx.sheet(icon))
    drawSpriteFit(icon, {x + 2, y + 2, w - 4, h - 4}, dim ? 110 : 255);
  else if (sn != 0)
    gfx.text(rqItemName(sn), x + w / 2, y + h / 2 - 7, 9, kHsWhite, false, 1, w - 4, true);
  if (entry) {
    // A piece shows its strengthening and its grade.
    const int64_t lvl = jsonnum::numI64(jsonnum::at(*entry, "lvl"), 0);
    if (lvl > 0) gfx.text(std::string("+").append(std::to_string(lvl)), x + 3, y + 1, 11, {255, 230, 90, 255}, true, 0, 0, true);
    static const char* const kGrades[5] = {"D", "C", "B", "A", "S"};
    static const Color kGradeInk[5] = {
        {200, 200, 200, 255}, {140, 230, 140, 255}, {120, 190, 255, 255}, {230, 150, 255, 255}, {255, 210, 80, 255}};
    const json& g0 = jsonnum::at(*entry, "g0");
    const double g = (g0.is_number() ? g0.get<double>() : 0) - 10;
    bool shown = false;
    for (int k = 0; k < 5 && !shown; ++k)
      if (g == k) {
        gfx.text(kGrades[k], x + w - 4, y + 1, 11, kGradeInk[k], true, 2, 0, true);
        shown = true;
      }
    if (!shown) gfx.text("-", x + w - 4, y + 1, 11, kHsWhite, true, 2, 0, true);
  } else if (count > 1 || (count == 1 && sn != 0 && rqItemCat(sn) != "equip")) {
    // A stack shows its count.
    gfx.text(std::to_string(count), x + w - 4, y + h - 15, 10, kHsWhite, true, 2, 0, true);
  }
  // The selection frame.
  if (selected) gfx.drawPivot("V/RPGMyInfo/RPG_MP_Img", 11, static_cast<float>(x), static_cast<float>(y));
}

// The hero screen's bar of eight shortcut slots: skills and field items on
// free slots, or five fixed skills and three item keys on older servers.
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "adventure/adventure.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "match/match.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "records/records.h"

namespace {

constexpr const char* kSlotImg = "V/RPGMyInfo/RPG_MP_Img";
constexpr Color kSlotCountInk{255, 255, 255, 255};
constexpr Color kSlotLevelInk{255, 230, 120, 255};
// The row comes from fixedSet() and the column is the slot, 0 to 4. Each skill id from 0 to 9
// stands in exactly one of the two rows.
constexpr int kFixedSets[2][5] = {{0, 4, 7, 1, 9}, {5, 3, 8, 6, 2}};

// Slots 0 to 4 form the upper row and 5 to 7 the lower one, 42 pixels apart both ways. Slot 6
// gives dx 42 and dy 42, so its icon lands at 167, 499.
int slotDx(int i) { return 42 * (i < 5 ? i : i - 5); }
int slotDy(int i) { return i < 5 ? 0 : 42; }
SDL_Rect slotIcon(int i) { return {125 + slotDx(i), 457 + slotDy(i), 33, 33}; }
// The box reaches two pixels past the icon on every side. At 37 pixels wide on a step of 42 the
// boxes never touch, so the pointer is over one slot at most.
bool slotHover(int i) {
  const int x = 123 + slotDx(i), y = 455 + slotDy(i);
  return mouseIn({x, y, 37, 37});
}
void slotCount(int i, int64_t n, Color ink) {
  gfx.text(std::to_string(n), 158 + slotDx(i), 478 + slotDy(i), 9, ink, true, 2, 0, true);
}
void slotHoverFrame(int i) { gfx.drawPivot(kSlotImg, 12, static_cast<float>(108 + slotDx(i)), static_cast<float>(446 + slotDy(i))); }
void slotNumber(int i) { gfx.drawPivot(kSlotImg, 18 + i, static_cast<float>(124 + slotDx(i)), static_cast<float>(456 + slotDy(i))); }

// The exact size matters: freeSlot and rqScPut index "sc" from 0 to 7 without a bounds check of
// their own and rely on this test.
bool freeLayout() {
  const json& sc = jsonnum::at(rqState.rpg, "sc");
  return sc.is_array() && sc.size() == 8;
}

// Kind 0 is a skill, 1 a field item and 2 clears the slot. For a skill, sn is the "sn" of its
// entry, not its "sid". The slot is captured by value because the reply handler outlives this
// call, and the message counts slots from 1.
void scSend(int slot, int kind, int64_t sn) {
  rqOp({{"op", "sc"}, {"slot", slot}, {"kind", kind}, {"sn", static_cast<uint32_t>(sn)}},
       [slot](const json&) { rqSay("Đã gắn vào ô tắt " + std::to_string(slot + 1) + "."); });
}

bool selFieldItem() { return rqState.selSn != 0 && rqItemCat(rqState.selSn) == "field"; }

// With live false the slot is still drawn, but tooltips, drops and clicks are all ignored.
void freeSlot(int i, bool live) {
  const json& e = jsonnum::at(rqState.rpg, "sc")[static_cast<size_t>(i)];
  const json& tv = jsonnum::at(e, "t");
  // A "t" that is missing or not a string becomes the empty string, which the rest of the function
  // treats as an empty slot.
  const std::string t = tv.is_string() ? tv.get<std::string>() : "";
  const int64_t sn = jsonnum::numI64(jsonnum::at(e, "sn"), 0);
  const int64_t sid = jsonnum::numI64(jsonnum::at(e, "sid"), -1);
  std::vector<std::string> tip;
  // A skill shows its icon and level, an item its icon and count.
  if (t == "s" && sid >= 0 && sid <= 9) {
    drawSpriteFit(rqSkillIcon(static_cast<int>(sid)), slotIcon(i), 255);
    const json& skills = jsonnum::at(rqHero.rpgq, "skills");
    if (skills.is_array() || skills.is_object())
      for (const json& s : skills) {
        const json& id = jsonnum::at(s, "sid");
        if (!id.is_number() || id.get<double>() != static_cast<double>(sid)) continue;
        slotCount(i, jsonnum::numI64(jsonnum::at(s, "lv"), 0), kSlotLevelInk);
        tip = rqSkillLines(s, 1);
      }
  } else if (t == "i" && sn != 0) {
    drawSpriteFit(rqItemIcon(sn), slotIcon(i), 255);
    slotCount(i, rqItemCount(sn), kSlotCountInk);
    tip = rpgItemInfoText(sn, json());
  }
  const bool over = live && slotHover(i);
  // Dropping a dragged skill or item here puts it in this slot.
  if (over) {
    slotHoverFrame(i);
    // A drag still set while the left button is up is the moment of release. The kind is copied
    // and cleared before sending, so the next frame does not send the same drop again.
    if (rqHero.dragKind >= 0 && !in.leftHeld) {
      const int kind = rqHero.dragKind;
      rqHero.dragKind = -1;
      scSend(i, kind, rqHero.dragSn);
    } else if (rqHero.dragKind < 0 && !tip.empty()) {
      drawTextListBox(tip);
    }
  }
  // A right click empties the slot.
  if (over && in.rightClick && !t.empty())
    rqOp({{"op", "sc"}, {"slot", i}, {"kind", 2}, {"sn", 0}}, [](const json&) { rqSay("Đã xoá ô tắt."); });
  // A click on an empty slot puts the selected skill or field item in it.
  if (over && in.click) {
    uiSound(1);
    clickTaken = true;
    if (t.empty()) {
      const json& skills = jsonnum::at(rqHero.rpgq, "skills");
      const int32_t k = rqHero.selSkill;
      // The selected skill counts only on tab 3, and only when it is a valid index and learned.
      // Otherwise the click falls through to the selected field item, then to the hint.
      if (rqState.tab == 3 && k >= 0 && skills.is_array() && skills.size() > static_cast<size_t>(k) &&
          jsonnum::at(skills[static_cast<size_t>(k)], "learned") == true)
        scSend(i, 0, jsonnum::numI64(jsonnum::at(skills[static_cast<size_t>(k)], "sn"), 0));
      else if (selFieldItem())
        scSend(i, 1, rqState.selSn);
      else
        rqSay("Kéo (hoặc bấm đúp) kỹ năng / vật phẩm sân vào ô tắt · chuột phải ô để xoá.");
    }
  }
}

// The fixed skill set of the current hero: 0 the first, 1 the second.
int fixedSet() {
  // Hero 5 has the first set and any other number the second. The character id decides only when
  // the server sent no hero number.
  const json& hero = jsonnum::at(rqHero.rpgq, "hero");
  if (hero.is_number()) return hero.get<double>() == 5 ? 0 : 1;
  const std::string cid = myCharId();
  return cid == "C06" || cid == "C17" ? 0 : 1;
}

// With no skill list at all every skill counts as learned, so the icons are not dimmed before data
// arrives. Once a list exists, a skill absent from it counts as not learned.
bool fixedLearned(int sid) {
  const json& skills = jsonnum::at(rqHero.rpgq, "skills");
  if (!skills.is_array() || skills.empty()) return true;
  for (const json& s : skills) {
    const json& id = jsonnum::at(s, "sid");
    if (id.is_number() && id.get<double>() == sid) return jsonnum::at(s, "learned") == true;
  }
  return false;
}

void fixedSlot(int i, bool live) {
  if (i < 5) {
    const int sid = kFixedSets[fixedSet()][i];
    drawSpriteFit(rqSkillIcon(sid), slotIcon(i), fixedLearned(sid) ? 230 : 70);
    return;
  }
  // Item slots 5 to 7 map to entries 0 to 2 of "key", while the player sees them as keys 6 to 8,
  // hence the j + 6 in the messages.
  const int j = i - 5;
  const json& key = jsonnum::at(rqState.rpg, "key");
  const int64_t sn = key.is_array() && key.size() > static_cast<size_t>(j) && key[static_cast<size_t>(j)].is_number()
                         ? jsonnum::numI64(key[static_cast<size_t>(j)], 0)
                         : 0;
  if (sn != 0) {
    drawSpriteFit(rqItemIcon(sn), slotIcon(i), 255);
    slotCount(i, rqItemCount(sn), kSlotCountInk);
  }
  if (!live || !slotHover(i)) return;
  slotHoverFrame(i);
  if (sn != 0) drawTextListBox(rpgItemInfoText(sn, json()));
  if (in.click) {
    uiSound(1);
    clickTaken = true;
    // A selected field item wins over what the slot holds: clicking a filled slot replaces its
    // item, and only without such a selection does the click clear it.
    if (selFieldItem())
      rqOp({{"op", "key"}, {"slot", j}, {"sn", static_cast<uint32_t>(rqState.selSn)}},
           [j](const json&) { rqSay("Đã đặt vào ô phím " + std::to_string(j + 6) + "."); });
    else if (sn != 0)
      rqOp({{"op", "key"}, {"slot", j}, {"sn", 0}}, [](const json&) { rqSay("Đã bỏ món khỏi ô phím."); });
    else
      rqSay("Chọn 1 vật phẩm sân trong túi rồi bấm ô 6 / 7 / 8.");
  }
  if (in.rightClick && sn != 0) rqOp({{"op", "key"}, {"slot", j}, {"sn", 0}}, nullptr);
}

}  // namespace

void rqKeySlots(int, int, bool active) {
  const bool free = freeLayout();
  for (int i = 0; i < 8; ++i) {
    if (free)
      freeSlot(i, active);
    else
      fixedSlot(i, active);
    // Drawn after the slot so that the number lies over the icon.
    slotNumber(i);
  }
}

void rqScPut(int kind, uint32_t sn) {
  // Only with eight free slots from the server.
  if (!freeLayout()) return rqSay("Máy chủ chưa hỗ trợ 8 ô tắt tự do.");
  const json& sc = jsonnum::at(rqState.rpg, "sc");
  // Nothing goes in twice.
  for (int i = 0; i < 8; ++i) {
    // The match is on the number alone, whatever kind the slot holds.
    const json& n = jsonnum::at(sc[static_cast<size_t>(i)], "sn");
    if (n.is_number() && static_cast<uint32_t>(jsonnum::numI64(n, 0)) == sn)
      return rqSay("Đã có ở ô tắt " + std::to_string(i + 1) + ".");
  }
  // The first empty slot takes it.
  for (int i = 0; i < 8; ++i) {
    const json& e = sc[static_cast<size_t>(i)];
    const json& t = jsonnum::at(e, "t");
    // Only an object with a non-empty "t" counts as taken, so a null entry is free as well. The
    // loop returns after the first send, so one call fills one slot.
    if (e.is_object() && t.is_string() && !t.get<std::string>().empty()) continue;
    return scSend(i, kind, sn);
  }
  rqSay("8 ô tắt đã đầy — chuột phải 1 ô để xoá.");
}

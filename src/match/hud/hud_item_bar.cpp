// The item box in the lower right (the item the use key fires, its count
// and the swap animation), the row of six hotkey slots, the 5x5 slot panel
// around the own character and the room-style emote panel.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "match/state/state.h"
#include "gfx/gfx.h"
#include "match/hud/hud_internal.h"
#include "match/hud/hud_state.h"
#include "match/scene/scene.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "match/hud/hud.h"

// These values carry the item box from frame to frame. itemShown is the last item drawn, -1 for
// none, and itemFlash falls from 100 to 0. itemSwapStep is positive while two items change places,
// negative while the second one rests small in the corner or grows back, and 0 when only one is
// shown.
int32_t itemShown = -1;
int32_t itemFlash = 0;
uint32_t itemFlashAt = 0;
int32_t itemSwapStep = 0;
uint32_t itemSwapAt = 0;

namespace {

bool flashesOnChange(int32_t kind) {
  static const char* const keys[] = {"needle", "needleplus", "needle_e", "needle_l", "oxygen", "potion",
                                     "superhedge", "spanner", "can", "revive", "revive_aib"};
  if (kind < 0 || kind >= kItemKinds) return false;
  for (const char* k : keys)
    if (std::string(ITEM_KEYS[kind]) == k) return true;
  return false;
}

// The swap animation and the item in the box.
void drawBoxItem(int32_t cur, uint32_t now) {
  // An item with none left counts as no item, so neither place shows a used-up one.
  const int32_t c = cur >= 0 && itemCount(cur) > 0 ? cur : -1;
  const int32_t p = itemPick2 >= 0 && itemCount(itemPick2) > 0 ? itemPick2 : -1;
  // The animation moves on at most once every 33 ms, so its speed does not follow the frame rate;
  // frames in between redraw the same step.
  const bool step = now - itemSwapAt >= 33;
  if (step) itemSwapAt = now;
  int32_t a = itemSwapStep;
  auto drawNormal = [&] {
    if (c >= 0) gfx.drawPivot(ITEM_SPRITES[c], 0, 674, 548);
  };
  if (p >= 0 && c >= 0 && p != c) {
    if (a == 0) a = 21;
    if (a > 0) {
      // t falls from 1 to 0. The second pick shrinks from full size in the middle to a third at
      // (710, 538), while the current item grows from nothing into the middle.
      const float t = static_cast<float>(a) / 21.f;
      drawMatchItemIcon(p, 674 + 36 * (1 - t), 548 - 10 * (1 - t), (28 * t + 14) / 42);
      drawMatchItemIcon(c, 674 + 21 * t, 548 - 34 * t, 1 - t);
      if (step) {
        // Cutting off the fraction gives 21, 14, 9, 6, 4, 2, 1, 0, fast at first and then slowing.
        // The 0 becomes -21, which holds the resting picture and prepares the way back.
        a = static_cast<int32_t>(a * 0.7);
        if (a == 0) a = -21;
      }
    } else {
      drawMatchItemIcon(p, 710, 538, 1.f / 3);
      drawNormal();
    }
    itemSwapStep = a;
    return;
  }
  // A swap broken off halfway continues as the return animation.
  if (a > 0) a = -21;
  // The second pick has become the current item, so it grows from the corner back to the middle.
  // When the step reaches 0, the branch below draws it normally.
  if (a < 0 && p >= 0 && p == c) {
    const float u = 1 + static_cast<float>(a) / 21.f;
    drawMatchItemIcon(c, 674 + 36 * (1 - u), 548 - 10 * (1 - u), (28 * u + 14) / 42);
    if (step) a = static_cast<int32_t>(a * 0.7);
  } else {
    a = 0;
    drawNormal();
  }
  itemSwapStep = a;
}

void drawItemBox(uint32_t now) {
  const int32_t cur = currentUseItem();
  // Compared with the item of the previous frame, so itemShown may only be updated after this
  // test.
  if (cur != itemShown && flashesOnChange(cur)) {
    itemFlash = 100;
    itemFlashAt = now;
  }
  itemShown = cur;
  bool highlight = false;
  if (itemFlash > 0) {
    const uint32_t e = now - itemFlashAt;
    // Loses one point every 30 ms. The light changes every 20 points: off at 100, on from 99 to
    // 80, off from 79 to 60 and so on, for about three seconds.
    itemFlash = std::max(100 - static_cast<int32_t>(std::min<uint32_t>(e / 30, 100)), 0);
    highlight = e <= 2999 && (itemFlash / 20) % 2 == 0;
  }
  if (highlight) gfx.drawPivot("V/Game/UserItemBox00", 0, 662, 481);
  gfx.drawPivot("V/Game/ItemBox00", 0, 648, 468);
  drawBoxItem(cur, now);
  const int64_t count = cur >= 0 ? itemCount(cur) : 0;
  if (count > 0) {
    // The box has room for two digits, so larger counts show as 99 and a count of 7 as 07.
    const int n = static_cast<int>(std::min<int64_t>(count, 99));
    gfx.drawPivot("V/Game/ItemCount", 12, 729, 520);
    gfx.drawPivot("V/Game/ItemCount", n / 10, 741, 520);
    gfx.drawPivot("V/Game/ItemCount", n % 10, 755, 520);
  }
  if (cur >= 0 && hudHover(660, 480, 719, 549)) gfx.text(ITEM_NAMES[cur], 690, 470, 10, kHudGold, true, 1, 0, true);
  if (highlight) {
    gfx.drawPivot("V/Game/UserItemkey00", 3, 710, 529);
    gfx.drawPivot("V/Game/UserItemkey00", 0, 710, 529);
  }
}

void drawHotkeyRow() {
  gfx.drawPivot("V/Game/GameStageItem", 0, 153, 564);
  const std::vector<int32_t> kinds = itemSlotKinds();
  for (int j = 0; j < 6; ++j) {
    const int x = 243 + 40 * j;
    // Read by position, so itemSlotKinds() must return at least six entries. A slot without an
    // item may still hold an emote; one with neither is left blank.
    const int32_t kind = kinds[static_cast<size_t>(j)];
    const std::string emote = static_cast<size_t>(j) < slotKeys.size() ? emoteKeyFromSlot(slotKeys[static_cast<size_t>(j)]) : "";
    if (kind < 0 && emote.empty()) continue;
    const int64_t count = kind >= 0 ? itemCount(kind) : 0;
    if (kind >= 0) {
      drawSpriteFit(ITEM_SPRITES[kind], {245 + 40 * j, 569, 33, 27}, count > 0 ? 255 : 128);
      // Each slot has its own frame, with a second set 12 further on for items that have run out.
      gfx.drawPivot("V/Game/GameStageItem", count > 0 ? j + 3 : j + 15, static_cast<float>(x), 568);
      std::string text = "x";
      text += std::to_string(count);
      const Color outline{0, 60, 137, 255};
      // Four dark copies, each one pixel off, form the outline, so the bright text must be drawn
      // last.
      gfx.text(text, 262 + 40 * j, 581, 10, outline, true);
      gfx.text(text, 264 + 40 * j, 581, 10, outline, true);
      gfx.text(text, 263 + 40 * j, 580, 10, outline, true);
      gfx.text(text, 263 + 40 * j, 582, 10, outline, true);
      gfx.text(text, 263 + 40 * j, 581, 10, Color{255, 196, 0, 255}, true);
    } else {
      drawSpriteFit("Emotion/icon_" + emote, {245 + 40 * j, 569, 33, 27}, 255);
      gfx.drawPivot("V/Game/GameStageItem", j + 3, static_cast<float>(x), 568);
    }
    if (hudHover(x, 568, x + 36, 596))
      gfx.text(kind >= 0 ? std::string(ITEM_NAMES[kind]) : emoteName(emote), 261 + 40 * j, 552, 10, kHudGold, true, 1,
               0, true);
    if (in.click && !overlayOpen && mouseIn({x, 568, 37, 29})) {
      uiSound(1);
      // Marks the click as used even when none of the item is left, so that matchLastLayer() does
      // not also open the profile of a player under the mouse.
      clickTaken = true;
      if (kind >= 0) {
        if (count > 0) hudUseItem(kind);
      } else {
        sendEmote(emote);
      }
    }
  }
}

}  // namespace

std::string slotPanelCaption(int32_t col, int32_t row) {
  if (col == 0 && row == 0) return "Mũi tên chọn ô · Enter/Alt chọn · Ctrl/Space chọn + dùng";
  const int32_t slot = itemPanelSlot(col, row);
  // The bounds are tested before slotKeys is read, since the panel can have more cells than the
  // player has slots.
  if (slot < 0 || static_cast<size_t>(slot) >= slotKeys.size()) return "(chưa mở — mua Slot mở rộng)";
  const int32_t kind = itemKindOf(slotKeys[static_cast<size_t>(slot)].c_str());
  if (kind >= 0) return ITEM_NAMES[kind];
  if (!emoteOfSlot(slot).empty()) return "Biểu cảm — chọn để diễn";
  return "(ô trống)";
}

void drawSlotPanel() {
  const SDL_Point corner = hudFieldCorner();
  const SDL_Point o = hudWorldOrigin();
  int px = 315, py = 215;
  if (const Pl* me = ownMatchPlayer()) {
    // The five cells of 34 pixels make 170, so 85 centres the panel on the figure. Without an own
    // player the fixed position above is used.
    px = static_cast<int>(me->drawX) + o.x - 85;
    py = static_cast<int>(me->drawY) + o.y - 10 - 85;
  }
  // Keeps the panel inside the field. On a normal field 15 cells wide the right limit is 20 + 600
  // - 172 = 448. The lower limit is applied last and wins if both cannot be met.
  const int X = std::max(std::min(corner.x + 40 * gridW - 172, px), 22);
  const int Y = std::max(std::min(corner.y + 40 * gridH - 172, py), corner.y + 2);
  const auto [selC, selR] = itemPanelCell;
  for (int r = -2; r <= 2; ++r)
    for (int c = -2; c <= 2; ++c) {
      const int x = X + 68 + 34 * c, y = Y + 68 + 34 * r;
      const bool centre = c == 0 && r == 0;
      const bool selected = c == selC && r == selR;
      const int32_t slot = itemPanelSlot(c, r);
      const bool valid = !centre && slot >= 0 && static_cast<size_t>(slot) < slotKeys.size();
      // A cell without a slot stays invisible until the selection is on it; then a paler frame
      // shows where the cursor is.
      if (!centre && !valid) {
        if (!selected) continue;
        gfx.round({x, y, 32, 32}, 5, Color{255, 207, 63, 160});
        gfx.round({x + 2, y + 2, 28, 28}, 4, Color{20, 30, 50, 200});
        continue;
      }
      gfx.round({x, y, 32, 32}, 5, selected ? Color{255, 207, 63, 255} : Color{10, 40, 90, 215});
      gfx.round({x + 2, y + 2, 28, 28}, 4, centre ? Color{40, 60, 100, 230} : Color{24, 70, 150, 230});
      if (centre) {
        gfx.text("X", x + 16, y + 7, 12, Color{200, 210, 230, 255}, true, 1, 0, true);
        continue;
      }
      const int32_t kind = itemKindOf(slotKeys[static_cast<size_t>(slot)].c_str());
      if (kind >= 0) {
        const int64_t count = itemCount(kind);
        drawSpriteFit(ITEM_SPRITES[kind], {x + 3, y + 3, 26, 26}, count == 0 ? 90 : 255);
        char buf[16];
        std::snprintf(buf, sizeof buf, "x%02d", static_cast<int>(std::min<int64_t>(count, 99)));
        gfx.text(buf, x + 30, y + 19, 9, count == 0 ? Color{255, 138, 138, 255} : kWhite, true, 2, 0, true);
      } else {
        const std::string emote = emoteOfSlot(slot);
        if (!emote.empty()) drawSpriteFit("Emotion/icon_" + emote, {x + 3, y + 3, 26, 26}, 255);
      }
      if (slot < 8) gfx.text(std::to_string(slot + 1), x + 4, y + 1, 9, kHudGold, true, 0, 0, true);
    }
  gfx.text(slotPanelCaption(selC, selR), X + 85, Y - 16, 11, kHudGold, true, 1, 0, true);
}

void matchItemBar() {
  const uint32_t now = nowTicks();
  const bool adventure = bossMap.active && bossMap.rpg;
  // Repeated each frame, so a panel opened by any route closes at once on an adventure stage.
  if (adventure) itemPanelOpen = false;
  if (!adventure && !monS2Stage && !rpgStage) {
    drawItemBox(now);
    drawHotkeyRow();
  }
  if (itemPanelOpen) drawSlotPanel();
  if (emoteBar) drawEmotePanel(160, 330);
}

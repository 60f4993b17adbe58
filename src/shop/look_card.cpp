// The look preview card of the shop: the strip with the name plate, badge,
// level and name as a waiting room shows them, the room-slot preview with
// the tried items on, and the two look-mode buttons.
#include "shop/look_card.h"

#include "platform/platform.h"

#include <algorithm>
#include <cmath>

#include "records/records.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/item_json.h"
#include "shop/shop.h"
#include "shop/shop_scene.h"

namespace {

// Builds what the player would look like with the tried items on, and draws it. lookStripOf and
// lookSlotView each copy the saved slot from the profile and lay the tried slot decorations over
// it, one for the strip and one for the room-slot preview; shopLookCard draws both from fresh
// values on each call. The two mode buttons set SHOPS.bare, which makes lookSlotView start from an
// empty slot instead of the saved one.
constexpr int kCardTopLevel = 585;

// Returns a copy that is an object even without a profile, so callers can add and erase keys
// without touching PROF.
json profSlot() {
  const json& slot = PROF.is_object() ? jsonnum::at(PROF, "slot") : PROF;
  return slot.is_object() ? slot : json::object();
}

json profLad(const char* key) {
  const json& lad = PROF.is_object() ? jsonnum::at(PROF, "lad") : PROF;
  return lad.is_object() ? jsonnum::at(lad, key) : json();
}

int profLevel() { return PROF.is_object() ? jsonnum::numI(jsonnum::at(PROF, "level"), 1) : 1; }

}  // namespace

LookStrip lookStripOf() {
  LookStrip s;
  s.slot = profSlot();
  s.sname = itemStr(s.slot, "sname");
  s.sbadge = itemStr(s.slot, "sbadge");
  s.slad = itemStr(s.slot, "slad");
  // Tried items replace the saved values; when two share a slot, the later one wins.
  for (const json& item : lookItems()) {
    if (!itemHasStr(item, "slotdeco")) continue;
    const std::string slot = itemStr(item, "slot"), deco = itemStr(item, "slotdeco");
    if (slot == "sname") {
      s.sname = deco;
    } else if (slot == "sbadge") {
      s.sbadge = deco;
    } else if (slot == "slad") {
      s.slad = deco;
      s.ladderTried = true;
    } else if (slot == "slvl") {
      s.levelEffect = deco;
    } else if (slot == "sfake") {
      // Goes into the slot copy because fakeLevelOf reads the level change from there.
      s.slot["sfake"] = deco;
    }
  }
  // Grades 1 to 10 stand. Otherwise a tried ladder decoration forces grade 1 so that it has a
  // badge to appear on: 57 becomes 1 with one tried and stays 57 without, while 500 is cut to 101.
  const int64_t g = mread::numI64(profLad("g"), 101);
  if (g >= 1 && g <= 10)
    s.grade = static_cast<int>(g);
  else
    s.grade = s.ladderTried ? 1 : static_cast<int>(std::clamp<int64_t>(g, -1, 101));
  s.badge = s.grade >= 1 && s.grade <= 10 && (s.ladderTried || !s.slad.empty());
  s.level = profLevel();
  const int fake = fakeLevelOf(s.slot);
  // Added in 64 bits so a huge offset cannot overflow before the clamp: 580 + 20 ends at 585, 5 -
  // 10 at 1.
  if (fake != 0) s.level = static_cast<int>(std::clamp<int64_t>(int64_t{s.level} + fake, 1, kCardTopLevel));
  if (s.levelEffect.empty()) s.levelEffect = itemStr(s.slot, "slvl");
  return s;
}

json lookSlotView() {
  json view = SHOPS.bare ? json::object() : profSlot();
  view.erase("sname");
  bool ladderLook = false;
  for (const json& item : lookItems()) {
    if (!itemHasStr(item, "slotdeco")) continue;
    const std::string slot = itemStr(item, "slot");
    if (slot.empty() || slot == "sname") continue;
    view[slot] = itemStr(item, "slotdeco");
    if (slot == "slad" || slot == "sbadge") ladderLook = true;
  }
  int64_t g2 = loggedIn ? mread::numI64(profLad("g"), 0) : 0;
  if (g2 < 1 || g2 > 10) g2 = 0;
  const int64_t shown = SHOPS.bare || profLad("hide") == true ? 0 : g2;
  // A tried "slad" or "sbadge" overrides both bare mode and the hide setting. Grade 4 while hidden
  // gives 0, but 4 with one tried; grade 57 gives 0, or 1 with one tried.
  view["lg"] = ladderLook ? std::max<int64_t>(g2, 1) : shown;
  view["lv"] = loggedIn ? profLevel() : 1;
  return view;
}

void shopLookCard() {
  // The strip.
  const LookStrip s = lookStripOf();
  const int plateFrames = s.sname.empty() ? 0 : gfx.frames(s.sname);
  // Also keeps the modulo below from dividing by zero. A frame lasts 150 ticks, so with 4 frames
  // tick 700 is back at frame 0.
  if (plateFrames > 0) {
    const int frame = static_cast<int>(nowTicks() / 150 % static_cast<uint32_t>(plateFrames));
    const Sheet* sh = gfx.sheet(s.sname);
    const Frame& f = sh->frames[static_cast<size_t>(frame)];
    // Subtracting the frame's own offsets holds the plate in place when frames differ in size.
    gfx.drawCell(s.sname, frame, std::round(523.f - f.ax), std::round(151.f - f.ay), 1, 255);
  }
  if (!loggedIn) {
    gfx.text("K", 535, 157, 10, {255, 225, 138, 255}, true, 1, 0, true);
  } else if (s.badge) {
    drawGradeBadge(s.grade, s.slad, false, 528, 154);
  } else if (showDeco) {
    gfx.round({526, 153, 18, 18}, 3, {28, 72, 150, 255});
    gfx.round({527, 154, 16, 16}, 2, {58, 118, 208, 255});
    const json& mark = PROF.is_object() ? jsonnum::at(PROF, "gmark") : PROF;
    if (mark.is_object()) drawGuildSymbol(mark, 535.5f, 162.5f, 1);
  }
  if (loggedIn) drawLevelIconFor(s.level, 557, 169, s.levelEffect);
  gfx.text(myName, 568, 158, 9, {234, 252, 255, 255}, true, 0, 76, true);
  // The room-slot preview; the strip already drew the plate.
  drawSlotPreview(lookSlotView(), tryOnChar(), tryOnLook(), 533, 190, 89, true, "__shopwalk");
  if (in.doubleClick && in.x >= 529 && in.x < 627 && in.y >= 186 && in.y <= 283 && !overlayOpen && loggedIn) {
    csdOpen = true;
    // Clears the press so that code reading the input later does not act on it too.
    in.doubleClick = in.click = in.leftPressed = false;
  }
}

void shopLookModeButtons() {
  // Either button also resets the try-on when its mode is already active.
  if (sceneButton("V/Shop/S_BtUndo", 528, 287, true, !SHOPS.bare)) {
    SHOPS.bare = false;
    resetTryOn();
  }
  if (sceneButton("V/Shop/S_BtHide", 528, 311, true, SHOPS.bare)) {
    SHOPS.bare = true;
    resetTryOn();
  }
}

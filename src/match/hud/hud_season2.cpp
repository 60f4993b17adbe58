// The HUD of monster season-2 stages: timer, stage title, the other
// players' list with its toggle, the item slots, the tank spanner or the
// nuclear skill, the bonus lives and the back button.
#include <algorithm>
#include <string>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/hud/hud_internal.h"
#include "match/hud/hud_state.h"
#include "match/figures/figures.h"
#include "match/scene/scene.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "match/state/state.h"
#include "match/hud/hud.h"

// Draws the season-2 HUD and handles its clicks in the same pass, testing each button's rectangle
// right where it is drawn. A handled click sets clickTaken, and clicks are ignored while an
// overlay is open. The open state of the player list is kept here between passes, so a toggle
// changes the layout from the next pass on.
bool s2UsersOpen = false;
// Must be set before drawS2Users opens the list, since calling an empty std::function throws;
// drawSeason2Hud assigns it first.
std::function<void(Pl&, int, int)> s2CardFn;

namespace {

const char* const kS2 = "V/MonsterSeason2/";

std::string s2Sheet(const char* name) { return std::string(kS2) + name; }

// Frame 0, 3 on hover, 1 on hover with the button held.
int s2ButtonFrame(bool hover) { return hover ? (in.leftHeld ? 1 : 3) : 0; }

void drawS2Users() {
  std::vector<Pl*> others;
  for (Pl& p : W.players) {
    // The panel has room for three cards, so the first three other players in list order are
    // taken.
    if (others.size() >= 3) break;
    if (p.id != myPid) others.push_back(&p);
  }
  if (others.empty()) return;
  const int n = static_cast<int>(others.size());
  if (s2UsersOpen) {
    const char* panel = n == 1 ? "UI_GameStage_User_01" : n == 2 ? "UI_GameStage_User_02" : "UI_GameStage_User";
    gfx.drawPivot(s2Sheet(panel), 0, 0, 28);
    for (int i = 0; i < n; ++i) s2CardFn(*others[static_cast<size_t>(i)], -645, 35 + 43 * i);
  }
  // The button sits below the open panel: y = 130 with two other players, and 28 when closed.
  const int y = s2UsersOpen ? 50 + 40 * n : 28;
  const bool hover = mouseIn({0, y, 146, 24});
  gfx.drawPivot(s2Sheet(s2UsersOpen ? "UI_XKStage_BtUserUp" : "UI_XKStage_BtUserDown"), s2ButtonFrame(hover), 0,
                static_cast<float>(y));
  if (hover && in.click && !overlayOpen) {
    uiSound(1);
    clickTaken = true;
    s2UsersOpen = !s2UsersOpen;
    uiSound(1);
  }
}

void drawS2Items() {
  gfx.drawPivot(s2Sheet("UI_GameStageItem"), 0, 78, 538);
  const std::vector<int32_t> kinds = itemSlotKinds();
  for (int j = 0; j < 6; ++j) {
    // Expects at least six entries from itemSlotKinds; a negative kind is an empty slot and is
    // skipped before it can index the sprite and name tables.
    const int32_t kind = kinds[static_cast<size_t>(j)];
    if (kind < 0) continue;
    const int64_t count = itemCount(kind);
    const int x = 358 + 39 * j;
    // An item with none left stays visible at half opacity and loses its slot frame, j + 3 of the
    // sheet.
    drawSpriteFit(ITEM_SPRITES[kind], {x, 553, 25, 25}, count == 0 ? 128 : 255);
    if (count > 0) gfx.drawPivot(s2Sheet("UI_GameStageItem"), j + 3, static_cast<float>(353 + 39 * j), 551);
    if (hudHover(355 + 39 * j, 550, 386 + 39 * j, 581))
      gfx.text(std::string(ITEM_NAMES[kind]) + " x" + std::to_string(count), 371 + 39 * j, 534, 10, kHudGold, true, 1,
               0, true);
    if (in.click && !overlayOpen && mouseIn({355 + 39 * j, 550, 32, 32})) {
      uiSound(1);
      // The click is taken even when the item has run out, but only a positive count uses it.
      clickTaken = true;
      if (count > 0) hudUseItem(kind);
    }
  }
}

void drawS2Skill(const Pl& me) {
  const int64_t spanner = itemCount(itemKindOf("spanner"));
  // The spanner goes first and needs all three conditions; when one fails, the nuclear skill may
  // take the same place.
  if (me.s2hp >= 0 && me.s2tk == 1 && spanner > 0) {
    gfx.drawPivot("V/Item/MonS2Spanner", 0, 596, 609);
    // The cap affects only the number shown and keeps the conversion to int in range.
    drawCountX(static_cast<int>(std::min<int64_t>(spanner, 99)));
    if (hudHover(588, 548, 643, 611))
      gfx.text(ITEM_NAMES[itemKindOf("spanner")], 616, 532, 10, kHudGold, true, 1, 0, true);
  } else if (me.s2nk >= 0) {
    // Dimmed while s2nk is above 0 and fully opaque at 0; a negative value hides the icon.
    gfx.drawPivot("V/Item/MonS2SkillNuclear", 0, 596, 609, me.s2nk > 0 ? 110 : 255);
    drawCountX(1);
  }
}

void drawS2Back() {
  const bool hover = mouseIn({750, 560, 34, 34});
  gfx.drawPivot(s2Sheet("UI_Mon2_BtBack"), s2ButtonFrame(hover), 750, 560);
  if (!hover || !in.click || overlayOpen) return;
  uiSound(1);
  // Leaving is not immediate: the click goes to matchExitAsk.
  clickTaken = true;
  matchExitAsk();
}

}  // namespace

void drawSeason2Hud(const HudTime& t) {
  s2CardFn = [](Pl& p, int x, int y) { drawPlayerCard(p, x, y); };
  const int digits[4] = {t.minutes / 10, t.minutes % 10, t.secs / 10, t.secs % 10};
  const int xs[4] = {679, 693, 711, 725};
  for (int k = 0; k < 4; ++k) gfx.drawPivot(s2Sheet("UI_Timer"), digits[k], static_cast<float>(xs[k]), 9);
  gfx.text(!bossMap.label.empty() ? bossMap.label : vmapTitle(bossMap.map), 376, 4, 11, Color{207, 228, 255, 255},
           true, 1, 440, true);
  gfx.drawPivot(s2Sheet("UI_BtMessenger"), 0, 757, 2);
  drawS2Users();
  drawS2Items();
  // Without an own player the skill and lives are left out, but the back button is still drawn.
  if (const Pl* me = ownMatchPlayer()) {
    drawS2Skill(*me);
    // Shows three lives at most, 34 px apart from x = 237; zero or a negative s2hp draws none.
    for (int k = 0; k < std::min(me->s2hp, 3); ++k)
      gfx.drawPivot(s2Sheet("UI_BonusLife"), 0, static_cast<float>(237 + 34 * k), 558);
  }
  drawS2Back();
}

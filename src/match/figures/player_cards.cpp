// Player cards and portraits of the match, and who counts as bot, ally or host.
#include "match/figures/player_cards.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/figures/layered_figures.h"
#include "match/state/state.h"
#include "match/modes/modes.h"
#include "match/figures/room_figures.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "match/scene/scene.h"
#include "json_num.h"

namespace {

// One step of a blink cycle: the frame to show and how long it lasts, in 30 ms units.
struct Step {
  int frame, ticks;
};
// The delays add up to 190 units here and 185 in the portrait list, which ends without the last
// open step. blinkFrameOf wraps its time by these same totals, so a changed delay needs its cycle
// length changed too.
const std::vector<Step> kCardBlink{{0, 160}, {1, 5}, {0, 5}, {1, 5}, {0, 5}, {1, 5}, {0, 5}};
const std::vector<Step> kPortraitBlink{{0, 160}, {1, 5}, {0, 5}, {1, 5}, {0, 5}, {1, 5}};

// Takes each step's length off pos until it goes negative; the step that does it is the current
// one. With the card list, pos 162 leaves 2 after the first step and -3 after the second, giving
// frame 1.
int stepFrame(const std::vector<Step>& steps, int64_t pos) {
  for (const Step& s : steps) {
    pos -= s.ticks;
    if (pos < 0) return s.frame;
  }
  // Reached only when pos is at or past the sum of the steps; the list must not be empty.
  return steps.back().frame;
}


// Reads an integer field; a null pointer, a value that is not an object or a missing key gives the
// fallback, so callers can pass an absent room entry directly.
int64_t intOf(const json* obj, const char* key, int64_t fallback) {
  if (!obj || !obj->is_object()) return fallback;
  auto it = obj->find(key);
  return it != obj->end() ? jsonnum::numI64(*it, fallback) : fallback;
}


// Draws the Adjust layer first and the Static layer over it, both in the team's colour. The sprite
// flag picks drawSprite placement, which the cheer uses, over the drawPivot placement of the
// portraits.
void drawLayers(const Pl& p, const char* part, int frame, float x, float y, bool sprite) {
  const std::string tag = teamColorTag(p.team);
  const std::string base = "Character/" + p.cid + part;
  if (sprite) {
    gfx.drawSprite(base + "Adjust" + tag, frame, x, y);
    gfx.drawSprite(base + "Static" + tag, frame, x, y);
  } else {
    gfx.drawPivot(base + "Adjust" + tag, frame, x, y);
    gfx.drawPivot(base + "Static" + tag, frame, x, y);
  }
}

// Empty until the match is over, even if a result text is already stored.
std::string resultOf(const std::string& id) {
  auto it = resultTextByPid.find(id);
  return W.over && it != resultTextByPid.end() ? it->second : "";
}

bool cardClickOpen() {
  return in.click && !overlayOpen && !up.windowOverMatch() && !emoteBar && !luckyCard.open;
}

}  // namespace

// Holds frame 0 for the first 210 ms, then cycles frames 1 to 3 at 150 ms each. At 400 ms, f is
// 13, (13 - 7) / 5 is 1 and the frame is 2.
int faintFrameOf(uint32_t d) {
  const uint32_t f = d / 30;
  return f < 7 ? 0 : 1 + static_cast<int>((f - 7) / 5 % 3);
}

// The id's hash shifts the cycle by 0 to 96 units, so that players do not all blink together. With
// a shift of 10 and now at 4530, the position is 161, just inside the first closed step.
int blinkFrameOf(const std::string& id, uint32_t now, bool portrait) {
  const uint64_t p = std::hash<std::string>{}(id) % 97;
  const int cycle = portrait ? 185 : 190;
  return stepFrame(portrait ? kPortraitBlink : kCardBlink, static_cast<int64_t>((p * 30 + now) / 30 % cycle));
}

// A cycle of 204 units: 66 on frame 0, then 23 table entries of 6 units each. The last position,
// 203, gives index 22, so the table length and the 204 must change together.
int cheerFrameOf(uint32_t t) {
  static const int frames[23] = {1, 0, 2, 0, 3, 0, 3, 0, 3, 0, 3, 0, 1, 0, 2, 0, 3, 0, 3, 0, 3, 3, 0};
  const uint32_t pos = t / 30 % 204;
  return pos < 66 ? 0 : frames[(pos - 66) / 6];
}

void drawPlayerCard(Pl& player, int ox, int oy) {
  const uint32_t now = nowTicks();
  // A click on another player's card opens their profile.
  if (cardClickOpen() && player.id != myPid && !isBotPlayer(player) && in.x >= ox + 654 && in.x < ox + 780 &&
      in.y >= oy && in.y < oy + 42) {
    // Uses up the click, so that code reading the input later does not act on it again.
    in.click = false;
    uiSound(1);
    up.showPlayer(player.name);
  }
  // The player's room entry and its slot.
  const json* entry = roomEntryOf(player.id);
  // Stays an empty object when the entry has no usable slot, so the lookups below need no further
  // check.
  json slot = json::object();
  if (entry && entry->contains("slot") && (*entry)["slot"].is_object()) slot = (*entry)["slot"];
  // The slot's animated card art.
  if (auto s = slot.find("sname"); s != slot.end() && s->is_string()) {
    const std::string sheet = s->get<std::string>() + "G";
    if (int n = gfx.frames(sheet); n > 0) gfx.drawPivot(sheet, static_cast<int>(now / 150 % uint32_t(n)), ox + 654.f, float(oy));
  }
  // The level icon.
  const int seed = static_cast<int>(std::hash<std::string>{}(player.id));
  auto fx = W.levelFx.find(player.id);
  drawLevelIconAnimated(jsonnum::toI32(intOf(entry, "level", 1)), fx == W.levelFx.end() ? "" : fx->second, seed,
                        ox + 708.f, oy + 6.f);
  // The ladder grade badge, outside adventure maps.
  bool badge = false;
  // Offset of the couple ring from ox + 661, widened by the badge's frame width when a ladder
  // badge is drawn.
  int badgeW = 71;
  auto lg = W.ladderGrade.find(player.id);
  if (lg != W.ladderGrade.end() && !(bossMap.active && bossMap.rpg)) {
    const int g = lg->second;
    if ((g >= 1 && g <= 10) || (g >= 101 && g <= 105)) {
      auto slad = W.slotDeco.find(player.id);
      drawGradeBadge(g, slad == W.slotDeco.end() ? "" : slad->second, g < 11, ox + 731.f, oy + 5.f);
      badge = true;
      Sheet* s = gfx.sheet(g < 11 ? "V/Ladder/Big_LD" : "V/Ladder/Small_LD");
      // Grades 1-10 map to frames 0-9 of the big sheet, grades 101-105 to frames 10-14 of the
      // small one.
      const int index = g < 11 ? g - 1 : g - 91;
      if (s && index >= 0 && index < static_cast<int>(s->frames.size()))
        badgeW = s->frames[size_t(index)].r - s->frames[size_t(index)].l + 71;
    }
  }
  // The couple ring.
  auto ccol = W.ringColor.find(player.id);
  // A negative colour means no ring; this also keeps the modulo below from going negative.
  const bool ring = ccol != W.ringColor.end() && ccol->second >= 0;
  if (ring && gfx.sheet("V/Item/ItemCoupleRing_S")) {
    auto cg = W.ringGrade.find(player.id);
    // Four colours per grade: colour 2 at grade 3 gives frame 2 + 4 * 2 = 10. A missing grade
    // counts as 1.
    const int c = std::clamp(cg == W.ringGrade.end() ? 1 : cg->second, 1, 15);
    const int x = ox + 661 + (!badge || badgeW < 77 ? 76 : badgeW);
    gfx.drawPivot("V/Item/ItemCoupleRing_S", ccol->second % 4 + 4 * (c - 1), float(x), oy + 27.f);
  }
  // The name, yellow for our own.
  const Color nameColour = player.id == myPid ? Color{255, 255, 0, 255} : Color{255, 255, 255, 255};
  gfx.text(player.name, ox + 702, oy + 27, 9, nameColour, true, 0, 78, true);
  // The couple mark after the name.
  if (ring && gfx.sheet("V/Game/IconCoupleMatch"))
    gfx.drawPivot("V/Game/IconCoupleMatch", ccol->second % 4,
                  float(std::min(ox + 781, ox + 704 + gfx.textW(player.name, 9, true))), oy + 28.f);
  // The player's result, which picks the portrait's pose.
  const std::string res = resultOf(player.id);
  const bool win = res == "win", lose = res == "lose", down = !player.alive || player.dead;
  // The portrait: an emote, or the figure by its result.
  std::string base, code;
  int frame = 0;
  // The order of these branches sets priority: an emote covers the result pose but never shows on
  // a downed player, while a winner cheers even when down. A winner without a cheer sheet falls
  // through to the faint or blink portrait.
  if (!down && emotionOf(player.id, player.cid, base, frame, code)) {
    const SDL_Rect clip{ox + 657, oy + 3, 45, 37};
    SavedRenderState saved(gfx.renderer);
    saved.replaceClip(clip);
    // Only the Adjust layer takes the team colour here. An empty base means the character has no
    // sheet for this emote, and the icon is drawn instead.
    if (!base.empty()) {
      gfx.drawPivot(base + "LayerAdjust" + teamColorTag(player.team), frame, ox + 662.f, oy + 62.f);
      gfx.drawPivot(base + "LayerStatic", frame, ox + 662.f, oy + 62.f);
    } else if (auto e = emoteShow.find(player.id); e != emoteShow.end()) {
      drawEmoteIcon(e->second.code, e->second.start, ox + 682.f, oy + 39.f);
    }
  } else if (win && gfx.sheet("Character/" + player.cid + "-HurrahLayerStatic")) {
    const SDL_Rect clip{ox + 657, oy + 3, 50, 37};
    SavedRenderState saved(gfx.renderer);
    saved.replaceClip(clip);
    drawLayers(player, "-HurrahLayer", cheerFrameOf(now - resultAt), ox + 682.f, oy + 62.f, true);
  } else if (lose || down) {
    // A downed player's faint runs on deadClock, in seconds, held at zero or above before the
    // unsigned cast; a loser still standing faints from the moment of the result.
    const uint32_t d = down ? static_cast<uint32_t>(std::max(player.deadClock, 0.f) * 1000) : now - resultAt;
    drawLayers(player, "-PortraitDieLayer", faintFrameOf(d), ox + 661.f, oy + 5.f, false);
  } else {
    drawLayers(player, "-PortraitLayer", blinkFrameOf(player.id, now, false), ox + 661.f, oy + 5.f, false);
  }
  // The imperial mark.
  if (intOf(&slot, "imp", 0) != 0 && gfx.sheet("V/Game/ImperialMark"))
    gfx.drawPivot("V/Game/ImperialMark", 0, ox + 660.f, oy + 4.f);
}

// Unlike the card, this shows neither emotes nor results, only the faint or the blink.
void drawPortrait(Pl& player, SDL_Rect clip, float x, float y) {
  // Clip to the portrait; the caller's clip comes back after.
  SavedRenderState saved(gfx.renderer);
  saved.replaceClip(clip);
  // The fainted or standing portrait.
  if (player.dead || !player.alive)
    drawLayers(player, "-PortraitDieLayer",
               faintFrameOf(static_cast<uint32_t>(std::max(player.deadClock, 0.f) * 1000)), x, y, false);
  else
    drawLayers(player, "-PortraitLayer", blinkFrameOf(player.id, nowTicks(), true), x, y, false);
}



bool isRoomHost(const std::string& id) {
  if (!room.is_object()) return false;
  auto r = room.find("room");
  if (r == room.end() || !r->is_object()) return false;
  auto host = r->find("host");
  // The type is tested before the read, since get would throw on a host that is not a string.
  return host != r->end() && host->is_string() && host->get<std::string>() == id;
}

// A room slot drawn as other players see it in the waiting room, with its
// decorations, level, fanfare, figure, emotion and pet: the shop's slot
// previews and the profile screens use it.
#include <algorithm>
#include <cmath>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "platform/platform.h"
#include "ui/ui.h"
#include "shop/item_json.h"
#include "shop/shop.h"

namespace {

// The slot art is this wide; previews of other widths scale it.
constexpr float kSlotArtW = 94.0f;
// The highest level a fake-level decoration can show.
constexpr int kTopLevel = 585;

// The frame of the fanfare now, or -1 when it is over (or none is set).
int fanfareFrame(const std::string& name, uint32_t now) {
  if (name != slotFanfareName) {
    slotFanfareName = name;
    slotFanfareAt = now;
  }
  if (name.empty()) return -1;
  const uint32_t e = now - slotFanfareAt;
  if (const SeqList* seq = slotDecoSeq(name); seq && !seq->empty()) {
    int64_t u = e / 30, sum = 0;
    for (const auto& step : *seq) sum += step.second;
    if (u >= sum) return -1;
    for (const auto& step : *seq) {
      u -= step.second;
      if (u < 0) return step.first < 0 ? -1 : step.first;
    }
    return -1;
  }
  const int n = std::max(1, gfx.frames(name));
  const int64_t f = e / 90;
  return f >= n ? -1 : static_cast<int>(f);
}

void drawFanfare(const std::string& name, int frame, float ax, float ay, float s) {
  Sheet* sh = gfx.sheet(name);
  if (!sh || sh->frames.empty()) return;
  const int n = static_cast<int>(sh->frames.size());
  const Frame& fr = sh->frames[static_cast<size_t>(frame % n)];
  gfx.drawCell(name, frame % n, ax - (fr.ax - 1) * s, ay - (fr.ay - 1) * s, s, 255);
}

}  // namespace

std::string slotFanfareName;
int slotShownLevel(const json& slot) {
  const int level = mread::i(slot, "lv", 0);
  const int fake = fakeLevelOf(slot);
  if (fake == 0) return level;
  return static_cast<int>(std::clamp<int64_t>(int64_t{level} + fake, 1, kTopLevel));
}
uint32_t slotFanfareAt = 0;

void drawSlotPreview(const json& slot, const std::string& cid, const std::vector<std::string>& look, int x,
                     int y, int w, bool fanfare, const std::string& pid) {
  const float s = w / kSlotArtW;
  const float ax = x - 3 * s, ay = y - 3 * s;
  const uint32_t now = nowTicks();
  const int T = static_cast<int>(now / 100);
  // The slot's fanfare, when asked for and playing.
  int fan = -1;
  if (fanfare) {
    fan = fanfareFrame(itemStr(slot, "sfan"), now);
    if (fan >= 0) drawFanfare(slotFanfareName, fan, ax, ay, s);
  }
  const bool fanPlays = fan >= 0;
  // Without it, the background, the flag or the default stand, and the level icon.
  if (!fanPlays) {
    drawSlotDeco(itemStr(slot, "sbg"), 0, true, ax, ay, s);
    if (slot.contains("sflag")) {
      drawSlotDeco(itemStr(slot, "sflag"), T, true, ax, ay, s);
    } else if (gfx.frames("V/Prepare/PRE_Img") > 0) {
      if (gfx.frames("V/Shadow/Shadow") > 0) gfx.drawPivot("V/Shadow/Shadow", 12, x + 53, y + 42, 128);
      gfx.drawPivot("V/Prepare/PRE_Img", 10, x + 53, y + 42, 255);
    }
    if (jsonnum::at(slot, "lv").is_number())
      drawLevelIconAnimated(slotShownLevel(slot), itemStr(slot, "slvl"), 7, static_cast<float>(x + 68),
                            static_cast<float>(y + 56));
  }
  // An emotion of the slot's player.
  std::string emoSheet, code;
  int emoFrame = 0;
  bool emoting = false;
  uint32_t emoStart = 0;
  if (!pid.empty()) {
    auto it = emoteShow.find(pid);
    if (it != emoteShow.end()) {
      const std::string vc = gfx.vcid(cid, look);
      emoStart = it->second.start;
      const uint32_t dur = emotionDurationMs(emotionSheet(vc, it->second.code));
      emoting = now - emoStart <= dur && emotionOf(pid, vc, emoSheet, emoFrame, code);
    }
  }
  // The blinking figure, unless an emotion sheet stands in for it.
  if (!(emoting && !emoSheet.empty())) {
    const int d = fanPlays ? 17 : 0;
    const SDL_Rect box = charLabelRect(cid, look, x - 4 + d, x + d, fanPlays ? y - 9 : y, w, w);
    drawCharLayers(cid, look, static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w),
                   static_cast<float>(box.h), "Blink", "", now / 1000.0f);
  }
  // The pet; nothing more during a fanfare; an emotion sheet draws its own layers.
  drawPetSprite(look, x - 4, y - 4);
  if (fanPlays) return;
  if (emoting && !emoSheet.empty()) {
    const std::string adjust = emoSheet + "LayerAdjust";
    if (Sheet* sh = gfx.sheet(adjust); sh && !sh->frames.empty()) {
      const Frame& fr = sh->frames[static_cast<size_t>(emoFrame) % sh->frames.size()];
      const float bx = (x + 8 - fr.ax) + (fr.r - fr.l) / 2.0f;
      gfx.drawSprite(adjust, emoFrame, bx, static_cast<float>(y + w - 2), 1, 0, 0, 255);
      gfx.drawSprite(emoSheet + "LayerStatic", emoFrame, bx, static_cast<float>(y + w - 2), 1, 0, 0, 255);
    }
  }
  // The prop, the effect and the ladder decoration.
  drawSlotDeco(itemStr(slot, "sprop"), T, true, ax, ay, s);
  drawSlotDeco(itemStr(slot, "sfx"), T, true, ax, ay, s);
  drawSlotLadderDeco(x - 4, y - 4, mread::i(slot, "lg", 0), slot);
  // An emote without a sheet of its own shows its icon over the head.
  if (emoting && emoSheet.empty()) {
    const SDL_Rect box = charLabelRect(cid, look, x - 4, x, y, w, w);
    drawEmoteIcon(code, emoStart, box.x + w / 2.0f, static_cast<float>(y + 22));
  }
  // The name plate, animated, except during the fanfare.
  if (!fanfare) {
    const std::string plate = itemStr(slot, "sname");
    if (Sheet* sh = gfx.sheet(plate); sh && !sh->frames.empty()) {
      const int n = static_cast<int>(sh->frames.size());
      const int f = static_cast<int>((now / 150) % static_cast<uint32_t>(n));
      const Frame& fr = sh->frames[static_cast<size_t>(f)];
      gfx.drawCell(plate, f, std::floor(x - 13 - fr.ax + 0.5f), std::floor(y + w + 4 - fr.ay + 0.5f), 1, 255);
    }
  }
}

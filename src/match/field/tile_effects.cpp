// One-shot cell effects and the frame rule of timed effects over players.
#include <algorithm>

#include "gfx/gfx.h"
#include "match/figures/figures.h"
#include "match/field/sight_fog.h"
#include "platform/platform.h"
#include "json_num.h"

// The age is counted in 30 ms steps against the sum of the sheet's "seq" delays. Without a usable
// "seq", each frame is given four steps, so a five-frame sheet ends after 600 ms.
bool tileFxDone(uint32_t now, const TileFx& e) {
  const int64_t q = static_cast<int32_t>(now - e.start) / 30;
  auto it = gfx.spriteManifest.is_object() ? gfx.spriteManifest.find(e.sheet) : gfx.spriteManifest.end();
  if (it != gfx.spriteManifest.end() && it->is_object()) {
    auto seq = it->find("seq");
    if (seq != it->end() && seq->is_array()) {
      int64_t total = 0;
      for (const json& step : *seq)
        if (step.is_array() && step.size() >= 2 && step[1].is_number()) total = jsonnum::addSat(total, jsonnum::numI64(step[1], 0));
      return q >= total;
    }
  }
  return q >= 4 * static_cast<int64_t>(gfx.frames(e.sheet));
}

void drawTileEffects(int fx, int fy) {
  const uint32_t now = nowTicks();
  // Finished effects go first, so the loop below never asks for a frame of one that has run out.
  std::erase_if(tileFx, [&](const TileFx& e) { return tileFxDone(now, e); });
  for (const TileFx& e : tileFx) {
    const int frame = animSeqFrame(e.sheet, false, static_cast<float>(static_cast<int32_t>(now - e.start)) / 1000.f);
    gfx.drawPivot(e.sheet, frame, static_cast<float>(fx + e.col * 40), static_cast<float>(fy + e.row * 40 + 40));
  }
}

int itemFxFrame(const FxEntry& e, uint32_t now) {
  const int32_t a = static_cast<int32_t>(now - e.startAt);
  // A start still ahead of the clock shows the first frame rather than a negative one.
  if (a < 0) return 0;
  if (e.sheet == "V/Item/RescueCoinEffect") {
    if (a < 1080) return a / 90;
    // The first twelve frames play twice: 1080 ms gives 12 - 12 = 0 again, and the second run goes
    // on to frame 17 at 2699 ms.
    if (a < 2700) return a / 90 - 12;
    return -1;
  }
  if (e.sheet == "V/Item/RescuedEffect") {
    static const int kLimits[] = {90, 180, 300, 390, 480, 570, 690, 780, 870, 960, 1050, 1140, 1230, 1320, 1410, 1500};
    for (int k = 0; k < 16; ++k)
      if (a < kLimits[k]) return k;
    return -1;
  }
  // The divisor is kept at one or more, so an entry without a frame time cannot divide by zero.
  const int f = (a / 30) / std::max(1, e.frameTicks);
  return f < gfx.frames(e.sheet) ? f : -1;
}

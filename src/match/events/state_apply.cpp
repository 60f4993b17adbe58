// The "state" message, applied in one fixed order: the clock, the match
// clock, the players (with the local reconciliation), the world objects, the
// mode block, the object map and finally the grid, whose old cells the
// block breaks and the object map compare against. And "pfix".
#include <algorithm>
#include <cmath>

#include "gfx/gfx.h"
#include "match/events/events.h"
#include "match/state/state.h"
#include "platform/platform.h"
#include "match/modes/modes.h"

namespace {

using namespace mread;

// The hurry-up banner starts when the clock enters its last ten seconds.
constexpr int32_t kHurrySeconds = 10;

// The match clock from the server's time left.
void matchClock(const json& ev, uint32_t now) {
  const json& tl = at(ev, "tl");
  if (!tl.is_number()) return;
  int32_t left = numI(tl, 0);
  if (W.timeLeft > kHurrySeconds && left >= 1 && left <= kHurrySeconds) {
    startFx = 1;
    startFxT = now;
    startFxN = 1;
    partBanner = false;
    stageClearBanner = false;
    if (omapState.name.starts_with("ConfusedFight")) gfx.bgm("ConfusedFight_Fast");
  }
  W.timeLeft = left;
}

}  // namespace

void bossBlockApply(const json& boss) {
  if (!boss.is_object()) return;
  if (boss.contains("ncap")) onBossNcap(boss);
  if (boss.contains("seal")) return onBossSeal(boss);
  if (boss.contains("surv")) return onBossSurv(boss);
  if (boss.contains("tb")) return onBossTb(boss);
  if (boss.contains("hg") || boss.contains("capt")) return onBossCapt(boss);
  if (boss.contains("zomb")) return onBossZomb(boss);
  if (boss.contains("kart")) return onBossKart(boss);
  if (boss.contains("rabb")) return onBossRabb(boss);
  if (boss.contains("bula")) return onBossBula(boss);
  if (boss.contains("clov")) return onBossClov(boss);
  if (boss.contains("snowf")) return onBossSnowf(boss);
  if (boss.contains("magn")) return onBossMagn(boss);
  if (boss.contains("wrig")) {
    onBossMap(boss);
    return onBossWrig(boss);
  }
  if (boss.contains("qel")) return onBossMap(boss);
  onTowerBoss(boss);
}

void stateApply(const json& ev) {
  // A state arrived: the link is alive.
  uint32_t now = nowTicks();
  lastStateAt = std::max<uint32_t>(now, 1);
  relinkAt = 0;
  // Take the server's clock and a sample of our offset to it.
  const json& ts = at(ev, "ts");
  if (ts.is_number()) serverTs = ts.get<double>();
  double srv = clockSample(ts.is_number(), numD(ts, 0));
  double recv = clockSamples.back().recv;
  matchClock(ev, now);
  statePlayers(at(ev, "players"), srv, recv);
  stateBombs(at(ev, "bombs"), srv);
  stateBlasts(at(ev, "blasts"));
  stateItems(at(ev, "items"));
  stateTraps(at(ev, "traps"));
  // The boss block, then the map's objects and the grid.
  bossBlockApply(at(ev, "boss"));
  // The map objects' updates and the grid's broken blocks.
  omapStateUpdates(ev);
  const json& grid = at(ev, "grid");
  stateBlockBreaks(grid);
  stateGrid(grid);
}

void pfixApply(const json& ev) {
  // A coordinate that is no usable number keeps the prediction's own.
  float x = pxF(at(ev, "x"), NAN);
  float y = pxF(at(ev, "y"), NAN);
  pfixFix(numI64(at(ev, "f"), 0), std::isfinite(x), x, std::isfinite(y), y);
}

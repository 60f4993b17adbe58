// The kart race block applied to its record: laps, checkpoints, the ranking
// and each player's progress; the leader's last lap speeds the music up.
#include <limits>

#include "gfx/gfx.h"
#include "match/modes/mode_records.h"
#include "match/modes/field_mode_read.h"
#include "match/state/state.h"
#include "common/common.h"

using namespace modes2;

KartState bossKart;

namespace {

// Null and empty values give zeros; an array gives its values as far as
// it reaches; any other value throws, ending the block there.
KartProgress progressOf(const json& v) {
  KartProgress p;
  if (v.is_null() || v.empty()) return p;
  if (!v.is_array()) throw json::type_error::create(302, "kart progress is not a list", &v);
  // Laps and checkpoints count, the progress is a pixel of the bar, the
  // speed a level that walks level × 100/3 px/s.
  struct Field {
    int32_t* to;
    int32_t lo, hi;
  };
  const int32_t any = std::numeric_limits<int32_t>::max();
  const int32_t levelMax = static_cast<int32_t>(jsonnum::range::kSpeedPx * 3 / 100);
  namespace rng = jsonnum::range;
  const Field fields[] = {{&p.lap, -1, rng::kCells},
                          {&p.cp, -1, rng::kCells},
                          {&p.third, -rng::kPxMargin, rng::kMapPx + rng::kPxMargin},
                          {&p.speed, 0, levelMax},
                          {&p.fin, -any - 1, any},
                          {&p.boost, -any - 1, any}};
  for (size_t i = 0; i < 6 && i < v.size(); ++i) *fields[i].to = toIn(v[i], fields[i].lo, fields[i].hi);
  return p;
}

// The last-lap music once the leader starts the final lap.
void lastLapMusic() {
  KartState& k = bossKart;
  if (k.rank.empty() || scene != Scene::Match || W.over) return;
  auto leader = k.progress.find(k.rank[0]);
  if (leader != k.progress.end() && int64_t(k.laps) - leader->second.lap == 1) gfx.bgm("Kartfast");
}

}  // namespace

void onBossKart(const json& boss) {
  KartState& k = bossKart;
  try {
    // The race's laps and checkpoints.
    k.active = true;
    k.laps = intIn(boss, "laps", 3, 0, jsonnum::range::kCells);
    k.ncp = intIn(boss, "ncp", 4, 0, jsonnum::range::kCells);
    k.rank.clear();
    k.progress.clear();
    // The ranking.
    const json& rk = jsonnum::at(boss, "rk");
    // A ranking names the match's players: a longer list is read no further.
    if (rk.is_array())
      for (size_t i = 0; i < rk.size() && i < kStatePlayersMax; ++i)
        if (rk[i].is_string()) k.rank.push_back(rk[i].get<std::string>());
    // Each racer's progress.
    const json& kk = jsonnum::at(boss, "k");
    if (kk.is_object())
      for (auto it = kk.begin(); it != kk.end(); ++it) k.progress[it.key()] = progressOf(it.value());
    lastLapMusic();
  } catch (const std::exception&) {
    // The entries before the bad one stay; the music is left alone.
  }
}

// The lucky-clover block applied to its record: clock, scores, carried
// clovers, the clovers on the field, boosted teams, clover effects and the
// notice lines of lucky pick-ups and trapped players.
#include "match/modes/mode_records.h"
#include "match/modes/mode_events.h"
#include "match/modes/field_mode_read.h"
#include "match/state/state.h"
#include "platform/platform.h"

using namespace modes2;

ClovState bossClov;

namespace {

constexpr size_t kMaxNotices = 4;

// A notice names a player by his name in the match, "?" when he has none.
std::string nameOf(const std::string& id) {
  Pl* p = matchPlayer(id);
  return p ? p->name : std::string("?");
}

void notice(std::string text, uint32_t now) { bossClov.notices.push_back({std::move(text), now}); }

// Counts merge: a player missing from the block keeps his.
void mergeCarried(const json& ps, uint32_t now) {
  if (!ps.is_object()) return;
  ClovState& c = bossClov;
  for (auto it = ps.begin(); it != ps.end(); ++it) {
    int32_t count = toInt(it.value());
    auto old = c.ps.find(it.key());
    if (old != c.ps.end() && old->second != count) c.psChange[it.key()] = {old->second, now};
    c.ps[it.key()] = count;
    c.psSeen[it.key()] = now;
    for (const std::string& id : dropOldestIds(c.psSeen, kMaxIds, [](const auto& e) { return e.second; })) {
      c.ps.erase(id);
      c.psChange.erase(id);
    }
  }
}

// A pick-up, a drop or a lucky pick-up at the player's drawn position.
void playerFx(const json& e, ClovFx& fx, uint32_t now) {
  if (e.size() < 4 || !e[3].is_string()) return;
  fx.player = e[3].get<std::string>();
  if (Pl* p = matchPlayer(fx.player)) {
    fx.x = p->drawX;
    fx.y = p->drawY;
  }
  if (fx.kind == 'D' && e.size() >= 5) fx.amount = toInt(e[4]);
  if (fx.kind == 'L') {
    if (e.size() >= 6) {
      fx.item = e[4].is_string() ? e[4].get<std::string>() : std::string();
      fx.amount = toInt(e[5]);
    }
    std::string who = nameOf(fx.player);
    if (fx.item == "sensor")
      notice(who + " gặp may: Kính dò 8 giây!", now);
    else if (fx.item == "super")
      notice(who + " gặp may: Siêu nhân 8 giây!", now);
    else
      notice(who + " gặp may: +" + std::to_string(fx.amount) + " vàng!", now);
  }
  bossClov.fx.push_back(std::move(fx));
}

// A trapped player: a notice, no effect.
void trapNotice(const json& e, uint32_t now) {
  if (e.size() < 6) return;
  std::string victim = e[3].is_string() ? e[3].get<std::string>() : std::string();
  std::string catcher = e[4].is_string() ? e[4].get<std::string>() : std::string();
  int32_t lost = e[5].is_number() ? toInt(e[5]) : 0;
  std::string text = nameOf(victim) + (catcher.empty() ? " bị nhốt" : " bị " + nameOf(catcher) + " bắt");
  text += lost >= 1 ? " — rơi " + std::to_string(lost) + " cỏ may mắn!" : std::string(" — không mất cỏ.");
  notice(std::move(text), now);
}

// A clover effect, taken once by its stamp.
void cloverEvent(const json& e, uint32_t now) {
  if (!e.is_array() || e.size() < 3 || !e[0].is_number()) return;
  if (!seqFresh(bossClov.lastFx, toInt(e[0]))) return;
  if (!e[2].is_string() || e[2].get_ref<const std::string&>().empty()) return;
  ClovFx fx;
  fx.kind = e[2].get_ref<const std::string&>()[0];
  fx.tick = now;
  switch (fx.kind) {
    case 'D':
    case 'E':
    case 'L': return playerFx(e, fx, now);
    case 'C':
      if (e.size() < 5) return;
      fx.column = toCell(e[3]);
      fx.row = toCell(e[4]);
      bossClov.fx.push_back(std::move(fx));
      return;
    case 'M': return trapNotice(e, now);
    default: return;
  }
}

// Time left, the team scores and the clovers each player carries; the first block starts the clock.
void applyScores(const json& boss, uint32_t now) {
  ClovState& c = bossClov;
  if (!c.active) {
    c.startTick = now;
    c.lastFx = 0;
  }
  c.active = true;
  c.left = intOr(boss, "left", 0);
  c.updTick = now;
  c.sc.clear();
  readTeamScores(jsonnum::at(boss, "sc"), c.sc);
  mergeCarried(jsonnum::at(boss, "ps"), now);
}

// The clovers on the field, the boosted teams and the effects.
void applyField(const json& boss, uint32_t now) {
  ClovState& c = bossClov;
  c.cl = mread::has(boss, "cl") ? listHead(jsonnum::at(boss, "cl"), kMaxCells) : json::array();
  c.bs.clear();
  const json& bs = jsonnum::at(boss, "bs");
  // There are no more teams than players: a longer list is read no further.
  if (bs.is_array())
    for (size_t i = 0; i < bs.size() && i < kStatePlayersMax; ++i)
      if (bs[i].is_number()) c.bs.insert(toInt(bs[i]));
  const json& fx = jsonnum::at(boss, "fx");
  if (!fx.is_array()) return;
  // A block carries at most 256 events; a longer list is read no further.
  for (size_t i = 0; i < fx.size() && i < kMaxFx; ++i) {
    cloverEvent(fx[i], now);
    keepNewest(c.fx, kMaxFx);
  }
}

}  // namespace

void onBossClov(const json& boss) {
  uint32_t now = nowTicks();
  try {
    applyScores(boss, now);
  } catch (const std::exception&) {
    return;  // what was set stays
  }
  try {
    applyField(boss, now);
  } catch (const std::exception&) {
    return;  // the notices are trimmed by the next whole block
  }
  keepNewest(bossClov.notices, kMaxNotices);
}

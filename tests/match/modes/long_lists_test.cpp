// A state comes every tick: each list of a mode's block, however long it is
// sent, is read and kept only as far as the field and the match can use it
// (a cell each, a player each), so a hostile server cannot make every tick
// cost what it sent.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "match/match.h"
#include "match/match_support.h"

namespace {

// Far past any field or match: a list this long, of distinct entries.
constexpr int kLong = 200000;

json ids(const std::string& prefix) {
  json out = json::array();
  for (int i = 0; i < kLong; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

// A state's members with one list grown, how much of it the match keeps, and
// the most it may keep.
struct LongList {
  const char* name;
  std::function<json()> members;
  std::function<size_t()> kept;
  std::function<size_t()> most;
};
void PrintTo(const LongList& c, std::ostream* os) { *os << c.name; }

json boss(json block) { return json{{"boss", std::move(block)}}; }

class LongModeLists : public zt::MatchTest, public ::testing::WithParamInterface<LongList> {};

TEST_P(LongModeLists, AreHeldToWhatTheMatchCanUse) {
  // A 15 x 13 field: 195 cells.
  handle({{"t", "match_start"}, {"grid", gridOf(15, 13)}});
  ASSERT_EQ(fieldCells(), 195u);
  state(GetParam().members());
  EXPECT_GT(GetParam().kept(), 0u);
  EXPECT_LE(GetParam().kept(), GetParam().most());
}

size_t players() { return kStatePlayersMax; }

// Events numbered 1, 2, … each shaped as `row` after its number: how far the
// list was read shows in the highest number taken.
json events(const json& row) {
  json out = json::array();
  for (int i = 1; i <= kLong; ++i) {
    json e = json::array({i});
    for (const json& v : row) e.push_back(v);
    out.push_back(std::move(e));
  }
  return out;
}
template <size_t N>
std::function<size_t()> upTo() {
  return [] { return N; };
}

INSTANTIATE_TEST_SUITE_P(
    Lists, LongModeLists,
    ::testing::Values(
        LongList{"Players",
                 [] {
                   json list = json::array();
                   for (int i = 0; i < kLong / 4; ++i) list.push_back({{"id", "p" + std::to_string(i)}, {"x", 60}, {"y", 80}});
                   return json{{"players", list}};
                 },
                 [] { return W.players.size(); }, players},
        LongList{"ZombieStunned", [] { return boss({{"zomb", 1}, {"st", ids("z")}}); },
                 [] { return bossZomb.st.size(); }, players},
        LongList{"KartRanking", [] { return boss({{"kart", 1}, {"rk", ids("k")}}); },
                 [] { return bossKart.rank.size(); }, players},
        LongList{"CloverBoostedTeams",
                 [] {
                   json bs = json::array();
                   for (int i = 0; i < kLong; ++i) bs.push_back(i);
                   return boss({{"clov", 1}, {"bs", bs}});
                 },
                 [] { return bossClov.bs.size(); }, players},
        LongList{"BulaBoxOwners",
                 [] {
                   json own = json::array();
                   for (int i = 0; i < kLong; ++i) own.push_back({i % 250, (i / 250) % 250, 1});
                   return boss({{"bula", 1}, {"own", own}});
                 },
                 [] { return bossBula.own.size(); }, [] { return fieldCells(); }},
        LongList{"SnowballOnePlayersState",
                 [] {
                   json p3 = json::array();
                   for (int i = 0; i < kLong; ++i) p3.push_back(i % 7);
                   return boss({{"snowf", 1}, {"st", {{"p3", p3}}}, {"fx", json::array()}});
                 },
                 [] { return bossSnowf.st["p3"].size(); }, [] { return size_t{8}; }},
        LongList{"SnowballPlayers",
                 [] {
                   json st = json::object();
                   for (int i = 0; i < kLong / 10; ++i) st["s" + std::to_string(i)] = {1, 2, 3, 4, 5, 6, 7, 8};
                   return boss({{"snowf", 1}, {"st", st}, {"fx", json::array()}});
                 },
                 // The per-player maps of the modes keep 64 players.
                 [] { return bossSnowf.st.size(); }, [] { return size_t{64}; }},
        // Event lists: a block carries at most 512 snowball events, 256 of
        // a clover or lava nest block, 128 wriggle effects.
        LongList{"SnowballEvents", [] { return boss({{"snowf", 1}, {"fx", events({0.0, "x", "p"})}}); },
                 [] { return size_t(bossSnowf.lastFx); }, upTo<512>()},
        LongList{"CloverEvents", [] { return boss({{"clov", 1}, {"fx", events({0.0, "x", "p"})}}); },
                 [] { return size_t(bossClov.lastFx); }, upTo<256>()},
        LongList{"LavaNestEvents", [] { return boss({{"magn", 1}, {"fx", events({0.0, "x", "p", 1})}}); },
                 [] { return size_t(bossMagn.lastFx); }, upTo<256>()},
        LongList{"WriggleEffects", [] { return boss({{"wrig", 1}, {"wfx", events({0.0, "x"})}}); },
                 [] { return size_t(bossWrig.lastFxStamp); }, upTo<128>()},
        LongList{"SurvivalKills", [] { return boss({{"surv", 1}, {"kl", events({"a", "b", 1, 0})}}); },
                 [] { return size_t(bossSurv.lastKillId); }, upTo<512>()},
        // Damage numbers: no more than the ids taken are remembered (400),
        // numbered here from 0.
        LongList{"StageDamageNumbers",
                 [] {
                   json dn = json::array();
                   for (int i = 0; i < kLong; ++i) dn.push_back({100, 120, 5, i});
                   return boss({{"qel", 1}, {"dn", dn}});
                 },
                 [] { return bossMap.dmgSeen.empty() ? size_t{0} : size_t(*bossMap.dmgSeen.rbegin()) + 1; },
                 upTo<400>()}),
    [](const ::testing::TestParamInfo<LongList>& info) { return std::string(info.param.name); });

}  // namespace

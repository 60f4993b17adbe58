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
                 [] { return bossSnowf.st.size(); }, [] { return size_t{64}; }}),
    [](const ::testing::TestParamInfo<LongList>& info) { return std::string(info.param.name); });

}  // namespace

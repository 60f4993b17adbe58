// The adventure party panel (its members, their hero levels and hp fill)
// and the result jingle of the banner phase.
#include <gtest/gtest.h>

#include <string>

#include "gfx/gfx.h"
#include "match/match.h"
#include "match/figure_fixture.h"
#include "records/records.h"
#include "common/common.h"

namespace zt {
namespace {

using PartyAndJingleTest = FigureTest;

TEST_F(PartyAndJingleTest, ResultJinglePlaysOnceAt780Ms) {
  startFx = 1;
  startFxT = 100000;
  resultFx = 0;
  gfx.musicName = "Stage01";
  at(100000 + 779);
  playResultJingle(26, "Win");
  EXPECT_EQ(resultFx, 0);
  EXPECT_EQ(gfx.musicName, "Stage01");
  at(100000 + 780);
  playResultJingle(26, "Win");
  EXPECT_EQ(resultFx, 1);
  EXPECT_EQ(gfx.musicName, "");  // the music stops as the jingle plays
  // Once only: later frames of the phase leave new music alone.
  gfx.musicName = "Stage02";
  at(100000 + 900);
  playResultJingle(26, "Win");
  EXPECT_EQ(gfx.musicName, "Stage02");
  gfx.musicName.clear();
  startFx = -1;
  resultFx = 0;
}

TEST_F(PartyAndJingleTest, PartyMembersLevelsAndHp) {
  myPid = "me";
  room = json{{"players", json::array({{{"id", "me"}}, {{"id", "a"}, {"rlv", 7}}, {{"id", "b"}, {"slot", {{"rlv", 4}}}},
                                       {{"id", "c"}}, {{"id", "d"}}})}};
  auto pl = [](const std::string& id) {
    Pl p;
    p.id = id;
    p.name = id;
    return p;
  };
  W.players = {pl("me"), pl("bot"), pl("a"), pl("b"), pl("c"), pl("d")};
  auto party = partyMembers();
  ASSERT_EQ(party.size(), 3u);
  EXPECT_EQ(party[0]->id, "a");
  EXPECT_EQ(party[2]->id, "c");
  bossMap.skl = {{"a", {{"lv", 12}}}};
  EXPECT_EQ(partyHeroLevel("a"), 12);
  EXPECT_EQ(partyHeroLevel("b"), 4);
  EXPECT_EQ(partyHeroLevel("c"), 1);
  bossMap.skl = {{"a", {{"lv", 1e12}}}};  // out of range: held, not undefined
  EXPECT_EQ(partyHeroLevel("a"), 2147483647);
  EXPECT_EQ(partyHpFill(1, 1000), 1);
  EXPECT_EQ(partyHpFill(0, 1000), 0);
  EXPECT_EQ(partyHpFill(2000, 1000), 69);
  W.players = {pl("me")};
  EXPECT_TRUE(partyMembers().empty());
  W = World();
  room = json();
  bossMap = BossMap();
}

}  // namespace
}  // namespace zt

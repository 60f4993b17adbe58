// One state of each mode from the test server over the real match link:
// the mode block and the zombie player bytes reach their records.
#include <gtest/gtest.h>

#include "bnet/frames/frame_records.h"
#include "frames/frames.h"
#include "match/link_support.h"
#include "match/match.h"

namespace {

// Drives a logged-in, joined client with one encoded state per fight mode and checks the global
// records that come out. send() packs the mode's bytes and one player's extra bytes into a state
// frame; the test then pumps until a record shows the new value and reads the rest of it. The
// records live on from one step to the next, so each wait must hinge on something the earlier
// steps have not already set.
class ModesOneLink : public zt::LinkedMatchTest {
 protected:
  // A state of one player "me" carrying `extra`, under the mode block.
  void send(uint16_t mode, const std::string& bytes, const std::string& extra = "") {
    bnet::StateFrame s;
    s.ts = 1000;
    s.tl = 60;
    bnet::StatePlayer p;
    p.id = "me";
    p.flags = 1u << 2;
    p.extra = extra;
    s.players = {p};
    s.mode = mode;
    s.modeData = bytes;
    proto->toMatch(0x2003, ts::write_state(s));
  }
};

TEST_F(ModesOneLink, EveryModeStateReachesItsRecord) {
  auto job = zt::logInCall("an", "secret1");
  ASSERT_TRUE(job->done.load());
  ASSERT_EQ(job->status, 200) << job->result.dump();
  proto->assignMatch("TK1");
  // The join completes while pumping, so the first state waits until the count reaches 1.
  ASSERT_TRUE(zt::pumpUntil([&] { return proto->joins() == 1; }));

  bnet::SurvivalRecord sv;
  sv.left = 75;
  sv.kills = {{"me", 4}};
  sv.lead = 1;
  // The first value of a kill row is its number: 3 here is what lastKillId must show.
  sv.killList = {{3, "x", "me", 1, 0}};
  send(0x2100, ts::write_survival(sv));
  ASSERT_TRUE(zt::pumpUntil([] { return bossSurv.active; }));
  EXPECT_EQ(bossSurv.left, 75);
  EXPECT_EQ(bossSurv.kills["me"], 4);
  EXPECT_EQ(bossSurv.lead, 1);
  EXPECT_EQ(bossSurv.lastKillId, 3);

  bnet::DarkHeroRecord dh;
  dh.left = 33;
  send(0x2150, ts::write_darkhero(dh));
  // bossSurv.active is already true from the survival step, so waiting for it would return at
  // once; the new left value of 33 proves this block arrived.
  ASSERT_TRUE(zt::pumpUntil([] { return bossSurv.left == 33; }));

  bnet::TimebombRecord tb;
  tb.phase = "spin";
  tb.cur = "me";
  tb.elapsed = 250;
  send(0x2110, ts::write_timebomb(tb));
  ASSERT_TRUE(zt::pumpUntil([] { return bossTb.active; }));
  EXPECT_EQ(bossTb.phase, "spin");
  EXPECT_EQ(bossTb.cur, "me");
  EXPECT_EQ(bossTb.elapsed, 250);

  bnet::IamBossRecord seal;
  seal.sid = "me";
  seal.hp = 80;
  seal.hpMax = 100;
  // Cooldowns travel as whole tenths: 42 arrives as 4.2 in cd2.
  seal.cd = {15, 42};
  seal.nukes = {{2, 3}};
  seal.scores = {{"me", 9}};
  send(0x21E0, ts::write_iamboss(seal));
  ASSERT_TRUE(zt::pumpUntil([] { return bossSeal.active; }));
  EXPECT_EQ(bossSeal.sid, "me");
  EXPECT_EQ(bossSeal.hpMax, 100);
  EXPECT_FLOAT_EQ(bossSeal.cd2, 4.2f);
  ASSERT_EQ(bossSeal.nukes.size(), 1u);
  EXPECT_EQ(bossSeal.nukes[0].row, 3);
  EXPECT_EQ(bossSeal.scores["me"], 9);

  bnet::CaptainRecord capt;
  capt.caps = {"me"};
  send(0x2130, ts::write_captain(capt));
  ASSERT_TRUE(zt::pumpUntil([] { return bossCapt.isCaptain; }));
  EXPECT_EQ(bossCapt.caps.count("me"), 1u);

  bnet::HedgehogRecord hg;
  hg.fk = {"me"};
  send(0x2120, ts::write_hedgehog(hg));
  // Captain and hedgehog states share bossCapt, so the wait is on the flag that the captain step
  // left unset.
  ASSERT_TRUE(zt::pumpUntil([] { return bossCapt.isHedgehog; }));
  EXPECT_EQ(bossCapt.fk.count("me"), 1u);

  bnet::NpcCaptainRecord nc;
  bnet::SurvivalRecord inner;
  inner.left = 44;
  // The survival part travels as nested bytes inside this block. Its 44 differs from the 33 left
  // by the previous step, so finding 44 in bossSurv shows that the inner bytes were applied too.
  nc.surv = ts::write_survival(inner);
  nc.npc = {"n1", "n2"};
  nc.st = {0, 5};
  nc.over = true;
  nc.win = 1;
  send(0x2140, ts::write_npccaptain(nc));
  ASSERT_TRUE(zt::pumpUntil([] { return bossNcap.active; }));
  EXPECT_EQ(bossNcap.npc2, "n2");
  EXPECT_EQ(bossNcap.team2, 5);
  EXPECT_EQ(bossNcap.win, 1);
  EXPECT_EQ(bossSurv.left, 44);

  bnet::ZombieRecord zb;
  zb.left = 20;
  zb.zs = {{"me", 2}};
  // Also in tenths: 35 becomes 3.5, while the levels in zs stay whole.
  zb.zi = {{"x", 35}};
  zb.nh = 3;
  send(0x2160, ts::write_zombie(zb), ts::write_zombie_player({"Z01", 1}));
  ASSERT_TRUE(zt::pumpUntil([] { return bossZomb.active; }));
  EXPECT_EQ(bossZomb.zs["me"], 2);
  EXPECT_FLOAT_EQ(bossZomb.zi["x"], 3.5f);
  EXPECT_EQ(bossZomb.nh, 3);
  ASSERT_EQ(W.players.size(), 1u);
  EXPECT_EQ(W.players[0].cid, "Z01");
  EXPECT_EQ(W.players[0].team, 1);
}

}  // namespace

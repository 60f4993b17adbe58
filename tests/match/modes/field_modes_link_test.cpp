// One state frame of each of the rabbit, bula, clover, lava-nest, snowball
// and kart modes from the test server over the real match link: decoded,
// dispatched by its marker and found in its mode's record.
#include <gtest/gtest.h>

#include <functional>

#include "bnet/frames/frame_records.h"
#include "frames/frames.h"
#include "match/link_support.h"
#include "match/match.h"

namespace {

// Sends one state frame per mode over the real match link and waits for the client's global record
// to show its values. modeFrames() pairs the encoded bytes of a block with a predicate on that
// record. The test logs in, joins a match, then sends the list in order on the same link, so the
// frames differ in time, mode marker and bytes.
class ModesTwoLink : public zt::LinkedMatchTest {};

struct ModeFrame {
  const char* what;
  uint16_t mode;
  std::string bytes;
  std::function<bool()> arrived;
};

std::vector<ModeFrame> modeFrames() {
  ts::RabbitBlock rabbit;
  rabbit.left = 70;
  rabbit.goal = 15;
  rabbit.rabbits = {{4, 2, 3, 1, 120, "rabbit_a"}};
  rabbit.scores = {{1, 6}};
  rabbit.pops = {{"me", 2, 0}};

  ts::BulaBlock bula;
  bula.left = 50;
  bula.hurry = 1;
  // Positions travel in tenths: the 405 here must arrive in the record as 40.5.
  bula.monsters = {{1, 2, 405, 805, 1, 0, 0}};
  bula.board = true;
  bula.colours = "x012";
  bula.owners = {{5, 3, 2}};

  ts::CloverBlock clover;
  clover.left = 60;
  clover.scores = {{1, 4}, {2, 9}};
  clover.carried = {{"me", 3}};
  clover.boosted = {1};
  clover.events = {{1, 0, "L", "me", "super", 0, 0}};

  ts::LavaBlock lava;
  lava.left = 45;
  lava.points = {{"me", 3}};
  lava.flames = {{1, 7, 4, 5, 1, 200, 0, 0}};
  // Hundredths of a second on the wire: 250 is read back as 2.5.
  lava.respawns100 = {{"me", 250}};
  lava.events = {{1, 0, "K", "me", 3}};

  ts::SnowBlock snow;
  ts::SnowPlayerRec me;
  me.id = "me";
  me.s[0] = 1;
  me.s[1] = 80;
  // Set apart from the s array, yet snowfStat() finds it at index 7.
  me.s7 = 4;
  snow.players = {me};
  snow.avalanche100 = -100;
  // An "N" event sets noBigTick only when it names the local player, whose id the fixture sets to
  // "me".
  snow.events = {{1, 0, "N", "me", {}, ""}};

  ts::KartBlock kart;
  kart.laps = 4;
  kart.ncp = 6;
  kart.rank = {"me"};
  kart.progress = {{"me", 1, 2, 0, 7, 0, 1}};

  return {
      {"rabbit", 0x2180, ts::write_rabbit(rabbit),
       [] { return bossRabb.goal == 15 && bossRabb.sc[1] == 6 && bossRabb.rb[0][5] == "rabbit_a" && bossRabb.pops.size() == 1; }},
      {"bula", 0x21A0, ts::write_bula(bula),
       [] {
         // The && order matters: mob[0] is indexed only after the other values of the block have
         // matched, not while the list may be empty.
         return bossBula.hurry && bossBula.dd == "x012" && bossBula.own[{5, 3}] == 2 && bossBula.mob[0][2] == 40.5;
       }},
      {"clover", 0x21B0, ts::write_clover(clover),
       [] {
         return bossClov.sc[2] == 9 && bossClov.ps["me"] == 3 && bossClov.bs.contains(1) && bossClov.fx.size() == 1 &&
                bossClov.notices.size() == 1;
       }},
      {"lava nest", 0x21D0, ts::write_lava(lava),
       [] {
         return bossMagn.left == 45 && bossMagn.ps["me"] == 3 && bossMagn.rv["me"] == 2.5f && bossMagn.fl.size() == 1 &&
                bossMagn.fx.size() == 1 && bossMagn.fx[0].kill;
       }},
      {"snowball fight", 0x21C0, ts::write_snow(snow),
       [] { return bossSnowf.av == -1.0f && snowfStat("me", 7, 0) == 4 && bossSnowf.noBigTick != 0; }},
      {"kart", 0x2170, ts::write_kart(kart),
       [] { return bossKart.laps == 4 && bossKart.ncp == 6 && bossKart.progress["me"].speed == 7 && bossKart.progress["me"].boost == 1; }},
  };
}

TEST_F(ModesTwoLink, EachModesStateReachesItsRecord) {
  auto job = zt::logInCall("an", "secret1");
  ASSERT_TRUE(job->done.load());
  ASSERT_EQ(job->status, 200) << job->result.dump();
  proto->assignMatch("TK1");
  // States travel on the match link, so the client must have joined before the first is sent.
  ASSERT_TRUE(zt::pumpUntil([&] { return proto->joins() == 1; }));

  // Shares its name with the namespace ts, but a name before :: is looked up among namespaces and
  // types only, so ts::write_state still resolves. The frames carry 1100 to 1600.
  uint64_t ts = 1000;
  for (const ModeFrame& m : modeFrames()) {
    SCOPED_TRACE(m.what);
    bnet::StateFrame s;
    s.ts = ts += 100;
    s.tl = 90;
    s.mode = m.mode;
    s.modeData = m.bytes;
    proto->toMatch(0x2003, ts::write_state(s));
    // EXPECT lets the remaining modes run after a failure, and the trace names the mode that
    // failed.
    EXPECT_TRUE(zt::pumpUntil(m.arrived));
  }
}

}  // namespace

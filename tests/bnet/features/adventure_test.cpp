// Adventure translator: tower, equipment and box calls with their strict
// bodies, and the stage result, bonus result and reward box pushes.
#include <gtest/gtest.h>

#include "bnet/dispatch/dispatch.h"
#include "bnet/events.h"
#include "bnet/feature_frames.h"
#include "bnet/features/features.h"
#include "bnet/hex.h"
#include "frames/frames.h"

namespace {

using namespace std::string_literals;

TEST(AdventureCalls, Frames) {
  const std::string zeros = "00 00 00 00 00 00 00 00 00 00 00";  // uid … cur, all zero
  expectFrames({
      {"GET", "/api/tower?ch=2", nullptr, 0x0A01, ""},
      {"POST", "/api/rpgeq", json::object(), 0x0A02, "03 67 65 74 " + zeros},
      {"POST", "/api/rpgeq", {{"uid", -5}, {"sn", -5}, {"slot", -5}}, 0x0A02,
       "03 67 65 74 00 09 00 00 00 00 00 00 00 00 00"},
      {"POST", "/api/rpgeq", {{"sn", 4294967297}}, 0x0A02, "03 67 65 74 00 00 01 00 00 00 00 00 00 00 00"},
      {"POST", "/api/rpgeq", {{"kind", 300}, {"cur", 2.7}, {"logic", "3"}}, 0x0A02,
       "03 67 65 74 00 00 00 00 00 00 00 2C 00 00 02"},
      {"POST", "/api/rpgeq?x=1", {{"op", "upgrade12"}, {"uid", 300}, {"n", -1}, {"protect", true}}, 0x0A02,
       "08 75 70 67 72 61 64 65 31 AC 02 00 00 00 00 00 01 00 00 01 00"},
      {"POST", "/api/rpgbox", json::object(), 0x0A03, "00"},
      {"POST", "/api/rpgbox", {{"b", true}}, 0x0A03, "01"},
      {"POST", "/api/rpgbox", {{"b", 2.9}}, 0x0A03, "02"},
      {"POST", "/api/rpgbox", {{"b", 258}}, 0x0A03, "02"},
      {"POST", "/api/rpgbox", {{"b", -1}}, 0x0A03, "FF"},
  });
  expectRefused(bnet::rest_m5, {{"POST", "/api/tower"}, {"GET", "/api/rpgeq"}, {"GET", "/api/rpgbox"},
                                {"PUT", "/api/rpgeq"}, {"GET", "/api/towers"}});
  std::string out;
  EXPECT_FALSE(bnet::ws_m5("rpgeq", {{"t", "rpgeq"}}, out));
}

// A body of the wrong shape is taken (no later translator may answer it) but
// nothing is sent: the frame comes back empty and nothing throws.
TEST(AdventureCalls, MalformedBodiesAreTakenWithoutAFrame) {
  const std::pair<const char*, json> cases[] = {
      {"/api/rpgeq", json::array()},       {"/api/rpgeq", "op"},
      {"/api/rpgeq", nullptr},             {"/api/rpgeq", {{"op", 5}}},
      {"/api/rpgeq", {{"op", nullptr}}},   {"/api/rpgeq", {{"protect", 1}}},
      {"/api/rpgeq", {{"protect", nullptr}}}, {"/api/rpgbox", {{"b", "1"}}},
      {"/api/rpgbox", {{"b", nullptr}}},   {"/api/rpgbox", json::array({1})},
  };
  for (const auto& [path, body] : cases) {
    std::string out = "old";
    EXPECT_TRUE(bnet::rest_any("POST", path, body, 3, out)) << path << " " << body.dump();
    EXPECT_EQ(out, "") << path << " " << body.dump();
  }
}

bnet::RpgResultRec stage() {
  bnet::RpgResultRec x;
  x.map = "T1";
  x.won = true;
  x.coins = -5;
  x.exp = 10;
  x.lvUp = true;
  x.level = 3;
  x.cleared = "c1";
  x.heroExp = 7;
  x.heroLv = 2;
  x.heroUp = true;
  return x;
}

TEST(AdventurePushes, StageResult) {
  EXPECT_EQ(oneEvent(0x0A80, ts::write_rpg_result(stage())),
            json({{"t", "rpg_result"}, {"map", "T1"}, {"won", true}, {"coins", -5}, {"exp", 10}, {"lvUp", true},
                  {"level", 3}, {"cleared", "c1"}, {"heroExp", 7}, {"heroLv", 2}, {"heroUp", true}}));

  bnet::RpgResultRec none = stage();
  none.cleared.reset();
  EXPECT_EQ(oneEvent(0x0A80, ts::write_rpg_result(none))["cleared"], json(nullptr));
  EXPECT_EQ(oneEvent(0x0A80, ts::write_rpg_result(none))["heroExp"], 7);

  // Cut right after the level: no hasCleared byte at all.
  std::string head;
  bnet::put_str(head, "T1", 64);
  head += "\x01\x09\x14\x01\x06"s;
  json ev = oneEvent(0x0A80, head);
  EXPECT_EQ(ev["cleared"], json(nullptr));
  EXPECT_EQ(ev["heroUp"], false);
  EXPECT_EQ(ev["level"], 3);
  // A hasCleared byte of 1 promises the text.
  EXPECT_TRUE(eventsOf(0x0A80, head + "\x01"s).empty());
}

TEST(AdventurePushes, BonusResult) {
  bnet::BonusResultRec x{"B1", true, 4, 5, 2, true, 9};
  EXPECT_EQ(oneEvent(0x0A81, ts::write_bonus_result(x)),
            json({{"t", "bonus_result"}, {"map", "B1"}, {"coins", 4}, {"exp", 5}, {"left", 2}, {"over", true}}));
  x.over = false;
  EXPECT_EQ(oneEvent(0x0A81, ts::write_bonus_result(x)),
            json({{"t", "bonus_result"}, {"map", "B1"}, {"coins", 4}, {"exp", 5}, {"left", 2}, {"lvUp", true}, {"level", 9}}));
}

bnet::RpgBoxesRec party() {
  bnet::RpgBoxesRec x;
  x.map = "T2";
  x.won = true;
  x.rank = 2;
  x.rk[0] = 1, x.rk[1] = 2, x.rk[2] = 3, x.rk[3] = 255;
  x.kill = 4;
  x.killAll = 9;
  x.hit = -1;
  x.party = 3;
  x.clearS = 61;
  x.boxes = {{"p1", "An", 70001, 2, 300, 5, -1}, {"p2", "Bo", 1, 1, 1, 0, 3}};
  x.got = {{70001, 2, 300, 5, "box"}};
  x.full = true;
  x.note = "bag";
  return x;
}

TEST(AdventurePushes, PartyBoxes) {
  json ev = oneEvent(0x0A82, ts::write_rpg_boxes(party()));
  EXPECT_EQ(ev, json({{"t", "rpg_boxes"}, {"map", "T2"}, {"won", true}, {"rank", 2}, {"rk", {1, 2, 3, 255}},
                      {"kill", 4}, {"kill_all", 9}, {"hit", -1}, {"party", 3}, {"clear_s", 61},
                      {"boxes",
                       {{{"pid", "p1"}, {"name", "An"}, {"sn", 70001}, {"n", 2}, {"uid", 300}, {"g0", 5}, {"b", -1}},
                        {{"pid", "p2"}, {"name", "Bo"}, {"sn", 1}, {"n", 1}, {"uid", 1}, {"g0", 0}, {"b", 3}}}},
                      {"got", {{{"sn", 70001}, {"n", 2}, {"uid", 300}, {"g0", 5}, {"src", "box"}}}},
                      {"full", true}, {"note", "bag"}}));
  EXPECT_EQ(ev.size(), 14u);
  EXPECT_TRUE(ev["rank"].is_number_unsigned());
  EXPECT_TRUE(ev["boxes"][0]["b"].is_number_integer() && !ev["boxes"][0]["b"].is_number_unsigned());

  // A record that ends after clear_s has empty lists.
  bnet::RpgBoxesRec bare = party();
  bare.boxes.clear();
  bare.got.clear();
  std::string cut = ts::write_rpg_boxes(bare);
  cut.resize(cut.size() - 2 - 1 - 4);  // the two counts, full and the note
  ev = oneEvent(0x0A82, cut);
  EXPECT_EQ(ev["boxes"], json::array());
  EXPECT_EQ(ev["got"], json::array());
  EXPECT_EQ(ev["full"], false);
  EXPECT_EQ(ev["note"], "");
  EXPECT_EQ(ev["rk"], json({1, 2, 3, 255}));

  // A member whose record stops after its pid.
  bnet::RpgBoxesRec shortMember = party();
  shortMember.boxes.resize(1);
  shortMember.got.clear();
  std::string b = ts::write_rpg_boxes(shortMember);
  std::string member = ts::write_rpg_box(shortMember.boxes[0]);
  std::string pidOnly;
  bnet::put_str(pidOnly, "p1", 16);
  std::string withShort = b;
  withShort.replace(withShort.find(member) - 1, member.size() + 1, "\x03"s + pidOnly);
  EXPECT_EQ(oneEvent(0x0A82, withShort)["boxes"],
            json::array({{{"pid", "p1"}, {"name", ""}, {"sn", 0}, {"n", 0}, {"uid", 0}, {"g0", 0}, {"b", 0}}}));
}

TEST(AdventurePushes, PartyBoxesOverTheirLimitsGiveNothing) {
  bnet::RpgBoxesRec five = party();
  five.boxes.resize(5);
  EXPECT_TRUE(eventsOf(0x0A82, ts::write_rpg_boxes(five)).empty());
  bnet::RpgBoxesRec items = party();
  items.got.resize(17);
  EXPECT_TRUE(eventsOf(0x0A82, ts::write_rpg_boxes(items)).empty());
  bnet::RpgBoxesRec longPid = party();
  longPid.boxes[0].pid = std::string(16, 'p');
  std::string ok = ts::write_rpg_boxes(longPid);
  EXPECT_EQ(eventsOf(0x0A82, ok).size(), 1u);
  // A member record cut inside its sn makes the whole push bad.
  bnet::RpgBoxesRec one = party();
  one.boxes.resize(1);
  std::string b = ts::write_rpg_boxes(one);
  std::string member = ts::write_rpg_box(one.boxes[0]);
  size_t at = b.find(member);
  std::string broken = b.substr(0, at - 1) + "\x08"s + member.substr(0, 8) + b.substr(at + member.size());
  EXPECT_TRUE(eventsOf(0x0A82, broken).empty());
}

TEST(AdventurePushes, BoxOpenedAndOpcodeRange) {
  EXPECT_EQ(oneEvent(0x0A83, ts::write_rpg_box_open({"p2", 3, 70001, 4, 99})),
            json({{"t", "rpg_box_open"}, {"pid", "p2"}, {"b", 3}, {"sn", 70001}, {"n", 4}, {"uid", 99}}));
  std::vector<json> events;
  EXPECT_TRUE(bnet::from_m5(0x0A83, "\x40", events));  // pid past the end
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(bnet::from_m5(0x0A84, "", events));
  EXPECT_FALSE(bnet::from_m5(0x0A02, "", events));
  EXPECT_TRUE(events.empty());
}

// One vector per push, every byte written out from the layout, so that a
// field-order or width mistake shared by the server's writers and the
// translator cannot hide.
TEST(AdventurePushes, LayoutsByHand) {
  const std::pair<uint16_t, std::string> cases[] = {
      {0x0A80, "01 6D  01  0A 03  01 0E"          // map "m", won, coins 5, exp -2, lvUp, level 7
               "01 01 63"                         // cleared present: "c"
               "06 04  00"},                      // heroExp 3, heroLv 2, heroUp off
      {0x0A81, "01 62  00  08 0C 01  01 12"},     // map "b", not over, coins 4, exp 6, left -1, lvUp, level 9
      {0x0A82, "01 6D  01  02  01 02 03 04"       // map "m", won, rank 2, rk
               "0A 12 01  03  3C"                 // kill 5, kill_all 9, hit -1, party 3, clear_s 30
               "01 10"                            // one member of 16 bytes
               "02 70 31  02 41 6E"               //   pid "p1", name "An"
               "04 03 02 01  02 00  AC 02"        //   sn (u32), n 2 (u16), uid 300
               "05 FF"                            //   g0 5, b -1 (i8)
               "01 0A"                            // one item of 10 bytes
               "07 00 00 00  01 00  09  00  01 73"  // sn 7, n 1, uid 9, g0 0, src "s"
               "01  01 6E"},                      // full, note "n"
      {0x0A83, "02 70 31  03  04 03 02 01  02 01  AC 02"},  // pid, b 3, sn (u32), n 258 (u16), uid 300
  };
  const json want[] = {
      json::parse(R"({"t":"rpg_result","map":"m","won":true,"coins":5,"exp":-2,"lvUp":true,"level":7,"cleared":"c",
          "heroExp":3,"heroLv":2,"heroUp":false})"),
      json::parse(R"({"t":"bonus_result","map":"b","coins":4,"exp":6,"left":-1,"lvUp":true,"level":9})"),
      json::parse(R"({"t":"rpg_boxes","map":"m","won":true,"rank":2,"rk":[1,2,3,4],"kill":5,"kill_all":9,"hit":-1,
          "party":3,"clear_s":30,"boxes":[{"pid":"p1","name":"An","sn":16909060,"n":2,"uid":300,"g0":5,"b":-1}],
          "got":[{"sn":7,"n":1,"uid":9,"g0":0,"src":"s"}],"full":true,"note":"n"})"),
      json::parse(R"({"t":"rpg_box_open","pid":"p1","b":3,"sn":16909060,"n":258,"uid":300})"),
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].first);
    EXPECT_EQ(oneEvent(cases[i].first, unhex(cases[i].second)), want[i]);
  }
}

}  // namespace

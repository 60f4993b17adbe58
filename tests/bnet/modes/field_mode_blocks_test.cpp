// The rabbit, bula, clover, lava-nest, snowball and kart blocks: bytes
// written out by hand against the views they must give, their limits, and
// the translator contract (own opcode taken whatever the bytes, any other
// left alone).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bnet/modes/modes.h"
#include "bnet/hex.h"

namespace {

// Hand-written records go through bnet::mode_view, and the JSON that comes back is compared as
// text with the view each case spells out. The records share one wire style: a count leads each
// list, many rows carry their own byte length, and signed numbers are zigzag varints, so wire 0E
// is 7 and wire 01 is -1. A record may stop between fields, and a row may stop early inside its
// length; what is absent becomes empty or zero. A count past its limit, or one the bytes cannot
// fill, turns the whole view into null. The last test calls the translators directly to check
// which opcodes they claim.
constexpr uint16_t kRabbit = 0x2180, kBula = 0x21A0, kClover = 0x21B0, kMagnest = 0x21D0, kSnow = 0x21C0,
                   kKart = 0x2170;

// `n` copies of `bytes` (hex), for the lists at and past their limits.
std::string rep(size_t n, const std::string& bytes) {
  // The result is raw bytes, not hex text, so callers append it after unhex of the head. Repeating
  // "00" gives rows of length zero, which lets a list reach its limit with one byte per entry.
  std::string out;
  for (size_t i = 0; i < n; ++i) out += unhex(bytes);
  return out;
}
std::string a(size_t n) { return std::string(n, 'a'); }

// A nullptr view marks a case whose result the test loop checks piece by piece. Such a case must
// not reach expectView, which parses the text.
struct BlocksTwoCase {
  const char* what;
  uint16_t op;
  std::string bytes;
  const char* view;  // JSON text; "null" for a bad block
};

// Dumps compare number kinds too: 0 and 0.0 differ there.
void expectView(const BlocksTwoCase& c) {
  // Parsing the expected text and dumping it again evens out spacing and key order, so a case may
  // list its keys in any order, as the clover cases do.
  EXPECT_EQ(bnet::mode_view(c.op, c.bytes).dump(), json::parse(c.view).dump()) << c.what << ": " << hexOf(c.bytes);
}

// The fields arrive as clock, goal, rabbits, team scores, catch counts and pops. In the clock case
// 78 28 is 120 and 40 on the wire, hence 60 and 20, and the first rabbit's 07 is -4 while its
// other numbers are read plainly.
TEST(ModeBlocksTwo, RabbitBlocks) {
  // The row length 36 is 54: five number bytes, the length byte 30 (48) and the 48 sprite bytes
  // added by the case. The refused case raises both lengths by one, so the sprite limit alone
  // makes it bad.
  const std::string sprite = "00 00 01 36 00 00 00 00 00 30";
  // Hundredths show in the pop case: F4 03 is the varint 500, zigzag 250, so 2.5. The row with
  // only an id still gets 0 and 0.0, and the second must keep its float for the text to match.
  const BlocksTwoCase cases[] = {
      {"empty", kRabbit, "", R"({"rabb":1,"left":0,"goal":0,"rb":[],"sc":{},"ct":{},"pop":[]})"},
      {"team 3 scores 7", kRabbit, unhex("00 00 00 01 02 06 0E"),
       R"({"rabb":1,"left":0,"goal":0,"rb":[],"sc":{"3":7},"ct":{},"pop":[]})"},
      {"team -1", kRabbit, unhex("00 00 00 01 02 01 0E"),
       R"({"rabb":1,"left":0,"goal":0,"rb":[],"sc":{"-1":7},"ct":{},"pop":[]})"},
      {"clock, goal, a whole rabbit and one cut after its row", kRabbit,
       unhex("78 28 02 08 05 02 03 01 07 02 61 62 03 06 04 05"),
       R"({"rabb":1,"left":60,"goal":20,"rb":[[5,2,3,1,-4,"ab"],[6,4,5,0,0,""]],"sc":{},"ct":{},"pop":[]})"},
      {"catch counts, a later name wins", kRabbit, unhex("00 00 00 00 02 04 02 70 31 02 04 02 70 31 06"),
       R"({"rabb":1,"left":0,"goal":0,"rb":[],"sc":{},"ct":{"p1":3},"pop":[]})"},
      {"pop with only an id, and one with 250 hundredths", kRabbit,
       unhex("00 00 00 00 00 02 03 02 70 31 06 02 70 32 04 F4 03"),
       R"({"rabb":1,"left":0,"goal":0,"rb":[],"sc":{},"ct":{},"pop":[["p1",0,0.0],["p2",2,2.5]]})"},
      {"64 rabbits", kRabbit, unhex("00 00 40") + rep(64, "00"), nullptr},
      {"65 rabbits", kRabbit, unhex("00 00 41") + rep(65, "00"), "null"},
      {"sprite of 48 bytes", kRabbit, unhex(sprite) + a(48), nullptr},
      {"sprite of 49 bytes", kRabbit, unhex("00 00 01 37 00 00 00 00 00 31") + a(49), "null"},
      {"list longer than its bytes", kRabbit, unhex("00 00 03 00"), "null"},
  };
  for (const BlocksTwoCase& c : cases) {
    // The two nullptr cases are the ones accepted exactly at a limit, where only the row that
    // matters is checked.
    if (c.view) {
      expectView(c);
      continue;
    }
    json v = bnet::mode_view(c.op, c.bytes);
    // A refused record gives null, so this stops the test before the view is indexed as an object.
    ASSERT_TRUE(v.is_object()) << c.what;
    // The list size tells the two cases apart: 64 rows means the count limit, where the last empty
    // row must still have all six columns, and otherwise the single row holds the long sprite.
    if (v["rb"].size() == 64) EXPECT_EQ(v["rb"][63].dump(), R"([0,0,0,0,0,""])") << c.what;
    else EXPECT_EQ(v["rb"][0][5], a(48)) << c.what;
  }
}

TEST(ModeBlocksTwo, BulaBlocks) {
  // The dd and own members are missing here, not empty: they appear only once the board flag is
  // set.
  const char* empty = R"({"bula":1,"left":0,"hurry":0,"sc":{},"mob":[]})";
  // Monster positions are in tenths: A4 13 is 2468, zigzag 1234, so 123.4. The cut monster keeps
  // 0.0 for the missing second position because that column is a float, while the later ones are
  // integer zeros. Eight empty score rows are accepted but all name team 0, so they fold into one
  // key.
  const BlocksTwoCase cases[] = {
      {"empty: no board members", kBula, "", empty},
      {"board flag 0 ends it", kBula, unhex("00 00 00 00 00"), empty},
      {"board flag as the last byte", kBula, unhex("00 00 00 00 01"),
       R"({"bula":1,"left":0,"hurry":0,"sc":{},"mob":[],"dd":"","own":[]})"},
      {"monster cut after x", kBula, unhex("00 00 00 01 04 05 02 A4 13"),
       R"({"bula":1,"left":0,"hurry":0,"sc":{},"mob":[[5,2,123.4,0.0,0,0,0]]})"},
      {"whole monster, clock, hurry, scores", kBula,
       unhex("14 01 02 02 02 06 02 04 02 01 07 0A 02 4F 02 02 01 00"),
       R"({"bula":1,"left":10,"hurry":1,"sc":{"1":3,"2":1},"mob":[[10,2,-4.0,0.1,2,1,0]]})"},
      {"a changed board", kBula, unhex("00 00 00 00 01 03 78 30 31 02 03 05 03 02 03 01 02 03"),
       R"({"bula":1,"left":0,"hurry":0,"sc":{},"mob":[],"dd":"x01","own":[[5,3,1],[1,2,-2]]})"},
      {"8 scores", kBula, unhex("00 00 08") + rep(8, "00"), R"({"bula":1,"left":0,"hurry":0,"sc":{"0":0},"mob":[]})"},
      {"9 scores", kBula, unhex("00 00 09") + rep(9, "00"), "null"},
      {"colours of 4097 bytes", kBula, unhex("00 00 00 00 01 81 20") + std::string(4097, '0'), "null"},
      {"257 owners", kBula, unhex("00 00 00 00 01 00 81 02") + rep(257, "00"), "null"},
  };
  for (const BlocksTwoCase& c : cases) expectView(c);

  // 80 20 is the varint 4096, the longest colour string accepted; 81 20 above is one more and
  // gives null.
  json big = bnet::mode_view(kBula, unhex("00 00 00 00 01 80 20") + std::string(4096, '0'));
  EXPECT_EQ(big["dd"].get<std::string>().size(), 4096u);
  json owners = bnet::mode_view(kBula, unhex("00 00 00 00 01 00 80 02") + rep(256, "00"));
  // 80 02 is 256 owners, the limit. The size is asserted first because the next line reads the
  // last row.
  ASSERT_EQ(owners["own"].size(), 256u);
  EXPECT_EQ(owners["own"][255].dump(), "[0,0,0]");
}

// The fields arrive as clock, scores, carried counts, clovers, boosted teams, timers and events. A
// case that targets a later list must therefore spell a zero for each earlier field.
TEST(ModeBlocksTwo, CloverBlocks) {
  // Six zeros skip the clock and five lists, and 01 announces a single event; the case then adds
  // the row length and the row.
  const std::string fx = "00 00 00 00 00 00 01 ";
  // Three zeros skip the clock, scores and carried counts, leaving a list of one clover.
  const std::string cl = "00 00 00 01 ";
  // The has-start flag decides number kinds as well as values: with 0 the start bytes FA 01 are
  // dropped for integer zeros, with 1 they become 12.5. Boosted teams are bare numbers without row
  // lengths. An event's kind picks its extra columns: M shows both ids and the amount, E just the
  // first id, and X or the unlisted CC nothing, even when the bytes hold more. In the D row the
  // amount is absent, so its 0 is a default.
  const BlocksTwoCase cases[] = {
      {"empty", kClover, "", R"({"bs":[],"cl":[],"clov":1,"fx":[],"left":0,"ps":{},"rv":{},"sc":{}})"},
      {"ends after the clock", kClover, unhex("14"), R"({"clov":1,"left":10,"sc":{},"ps":{},"cl":[],"bs":[],"rv":{},"fx":[]})"},
      {"team -1", kClover, unhex("00 01 02 01 0E"), R"({"clov":1,"left":0,"sc":{"-1":7},"ps":{},"cl":[],"bs":[],"rv":{},"fx":[]})"},
      {"9 scores", kClover, unhex("00 09") + rep(9, "00"), "null"},
      {"carried and timers", kClover, unhex("00 00 01 04 02 70 31 06 00 00 01 05 02 70 31 F4 03"),
       R"({"clov":1,"left":0,"sc":{},"ps":{"p1":3},"cl":[],"bs":[],"rv":{"p1":2.5},"fx":[]})"},
      {"id of 17 bytes", kClover, unhex("00 00 01 13 11") + a(17) + unhex("00"), "null"},
      {"has-start 0: integer zeros", kClover, unhex(cl + "08 09 02 03 08 00 FA 01 00"),
       R"({"clov":1,"left":0,"sc":{},"ps":{},"cl":[[9,2,3,4,0,0]],"bs":[],"rv":{},"fx":[]})"},
      {"has-start 1: tenths", kClover, unhex(cl + "08 09 02 03 08 01 FA 01 4F"),
       R"({"clov":1,"left":0,"sc":{},"ps":{},"cl":[[9,2,3,4,12.5,-4.0]],"bs":[],"rv":{},"fx":[]})"},
      {"clover cut after its row", kClover, unhex(cl + "03 09 02 03"),
       R"({"clov":1,"left":0,"sc":{},"ps":{},"cl":[[9,2,3,0,0,0]],"bs":[],"rv":{},"fx":[]})"},
      {"boosted teams", kClover, unhex("00 00 00 00 02 01 04"),
       R"({"clov":1,"left":0,"sc":{},"ps":{},"cl":[],"bs":[-1,2],"rv":{},"fx":[]})"},
      {"9 boosted teams", kClover, unhex("00 00 00 00 09") + rep(9, "00"), "null"},
      {"C", kClover, unhex(fx + "09 05 F4 03 01 43 00 00 06 0E"),
       R"({"clov":1,"left":0,"sc":{},"ps":{},"cl":[],"bs":[],"rv":{},"fx":[[5,2.5,"C",3,7]]})"},
      {"D, E, L and M", kClover,
       unhex("00 00 00 00 00 00 04 08 01 00 01 44 02 70 31 00 08 02 00 01 45 02 70 31 00"
             " 0E 03 00 01 4C 02 70 31 05 73 75 70 65 72 64 0B 04 00 01 4D 02 70 31 02 70 32 06"),
       R"({"clov":1,"left":0,"sc":{},"ps":{},"cl":[],"bs":[],"rv":{},"fx":[[1,0.0,"D","p1",0],[2,0.0,"E","p1"],)"
       R"([3,0.0,"L","p1","super",50],[4,0.0,"M","p1","p2",3]]})"},
      {"X carries nothing", kClover, unhex(fx + "07 05 00 01 58 02 70 31"),
       R"({"clov":1,"left":0,"sc":{},"ps":{},"cl":[],"bs":[],"rv":{},"fx":[[5,0.0,"X"]]})"},
      {"two-letter kind carries nothing", kClover, unhex(fx + "08 05 00 02 43 43 00 00 06"),
       R"({"clov":1,"left":0,"sc":{},"ps":{},"cl":[],"bs":[],"rv":{},"fx":[[5,0.0,"CC"]]})"},
      {"kind of 3 bytes", kClover, unhex(fx + "06 05 00 03 41 42 43"), "null"},
  };
  for (const BlocksTwoCase& c : cases) expectView(c);
}

TEST(ModeBlocksTwo, LavaNestBlocks) {
  // The second flame has eight bytes for nine wire positions' worth of view: C8 01 is one number,
  // 200 on the wire and 100 after zigzag, so the eighth column is absent and reads 0.
  const BlocksTwoCase cases[] = {
      {"empty", kMagnest, "", R"({"fl":[],"fx":[],"left":0,"magn":1,"ps":{},"rv":{},"sc":{}})"},
      {"16 team scores", kMagnest, unhex("00 10") + rep(16, "00"),
       R"({"fl":[],"fx":[],"left":0,"magn":1,"ps":{},"rv":{},"sc":{"0":0}})"},
      {"17 team scores", kMagnest, unhex("00 11") + rep(17, "00"), "null"},
      {"points, a flame cut after its row and a whole one", kMagnest,
       unhex("78 01 02 02 0C 01 04 02 70 31 06 02 04 07 08 02 03 08 09 04 05 01 C8 01 04 06"), nullptr},
      {"respawn 250", kMagnest, unhex("00 00 00 00 01 05 02 70 31 F4 03"),
       R"({"fl":[],"fx":[],"left":0,"magn":1,"ps":{},"rv":{"p1":2.5},"sc":{}})"},
      {"event cut after its kind, and a whole one", kMagnest,
       unhex("00 00 00 00 00 02 04 09 00 01 4B 0A 0A F4 03 02 4B 4B 02 70 31 06"),
       R"({"fl":[],"fx":[[9,0.0,"K","",0],[10,2.5,"KK","p1",3]],"left":0,"magn":1,"ps":{},"rv":{},"sc":{}})"},
      {"513 flames", kMagnest, unhex("00 00 00 81 04") + rep(513, "00"), "null"},
  };
  for (const BlocksTwoCase& c : cases) {
    // Only the points and flames case has no view text; its clock, scores, points and flames are
    // checked one by one below.
    if (c.view) {
      expectView(c);
      continue;
    }
    json v = bnet::mode_view(c.op, c.bytes);
    EXPECT_EQ(v["left"], 60);
    EXPECT_EQ(v["sc"].dump(), R"({"1":6})");
    EXPECT_EQ(v["ps"].dump(), R"({"p1":3})");
    // The first flame stops after four numbers, and its other four columns must be zeros without
    // shifting the flame that follows.
    EXPECT_EQ(v["fl"].dump(), "[[7,8,2,3,0,0,0,0],[9,4,5,1,100,2,6,0]]");
  }
  // 80 04 is 512, the most flames accepted; the 513 case above differs by one row and gives null.
  json flames = bnet::mode_view(kMagnest, unhex("00 00 00 80 04") + rep(512, "00"));
  ASSERT_EQ(flames["fl"].size(), 512u);
  EXPECT_EQ(flames["fl"][511].dump(), "[0,0,0,0,0,0,0,0]");
}

TEST(ModeBlocksTwo, SnowballBlocks) {
  // Wraps one event in a record with no players and a zero clock, and works out the row length so
  // the cases need not count bytes. The length is written as one byte, so an event must stay under
  // 128 bytes to remain a valid varint.
  auto one = [](const std::string& event) {
    std::string e = unhex(event);
    return unhex("00 00 01") + std::string(1, static_cast<char>(e.size())) + e;
  };
  // In the whole player the seventh value FF is a plain byte, 255; read as a varint it would
  // swallow the 08 after it, which must give 4. The clock is in hundredths, so C7 01 is -100 and
  // gives -1.0. Events carry a counted value list: X needs two values and R five, and with fewer
  // they keep just the player, while H falls back to 0. R scales only its first two values by ten.
  const BlocksTwoCase cases[] = {
      {"empty", kSnow, "", R"({"av":0.0,"fx":[],"snowf":1,"st":{}})"},
      {"player cut after the id, a whole one, the clock", kSnow,
       unhex("02 03 02 70 31 0B 02 70 32 01 02 03 04 05 06 FF 08 F4 03"),
       R"({"av":2.5,"fx":[],"snowf":1,"st":{"p1":[0,0,0,0,0,0,0,0],"p2":[-1,1,-2,2,-3,3,255,4]}})"},
      {"negative clock", kSnow, unhex("00 C7 01"), R"({"av":-1.0,"fx":[],"snowf":1,"st":{}})"},
      {"H without values", kSnow, one("01 00 01 48 02 70 31 00 02 70 32"),
       R"({"av":0.0,"fx":[[1,0.0,"H","p1",0,"p2"]],"snowf":1,"st":{}})"},
      {"H with a value", kSnow, one("01 00 01 48 02 70 31 01 0A 02 70 32"),
       R"({"av":0.0,"fx":[[1,0.0,"H","p1",5,"p2"]],"snowf":1,"st":{}})"},
      {"X with one value", kSnow, one("01 00 01 58 02 70 31 01 FA 01"),
       R"({"av":0.0,"fx":[[1,0.0,"X","p1"]],"snowf":1,"st":{}})"},
      {"X with 125 and -40", kSnow, one("01 00 01 58 02 70 31 02 FA 01 4F"),
       R"({"av":0.0,"fx":[[1,0.0,"X","p1",12.5,-4.0]],"snowf":1,"st":{}})"},
      {"R with 4 values", kSnow, one("01 00 01 52 02 70 31 04 02 04 06 08"),
       R"({"av":0.0,"fx":[[1,0.0,"R","p1"]],"snowf":1,"st":{}})"},
      {"R with 5 values", kSnow, one("01 00 01 52 02 70 31 05 02 04 06 08 0A"),
       R"({"av":0.0,"fx":[[1,0.0,"R","p1",0.1,0.2,3,4,5]],"snowf":1,"st":{}})"},
      {"A with everything set", kSnow, one("01 00 01 41 02 70 31 01 02 02 70 32"),
       R"({"av":0.0,"fx":[[1,0.0,"A"]],"snowf":1,"st":{}})"},
      {"other kinds carry the player", kSnow, one("01 00 02 48 48 02 70 31 01 02"),
       R"({"av":0.0,"fx":[[1,0.0,"HH","p1"]],"snowf":1,"st":{}})"},
      {"9 values", kSnow, one("01 00 01 48 02 70 31 09 00 00 00 00 00 00 00 00 00"), "null"},
      {"513 events", kSnow, unhex("00 00 81 04") + rep(513, "00"), "null"},
      {"17 players", kSnow, unhex("11") + rep(17, "00"), "null"},
  };
  for (const BlocksTwoCase& c : cases) expectView(c);
  // The limit itself must pass: 512 empty events stay 512 rows, while 513 give null.
  EXPECT_EQ(bnet::mode_view(kSnow, unhex("00 00 80 04") + rep(512, "00"))["fx"].size(), 512u);
}

TEST(ModeBlocksTwo, KartBlocks) {
  // Laps and checkpoints are plain numbers, whereas the six progress values are zigzag, so wire 3
  // is -2. When an id comes twice the later row replaces the earlier one whole: a ends as 5 and
  // five zeros, with nothing kept from its first six values.
  const BlocksTwoCase cases[] = {
      {"empty", kKart, "", R"({"kart":1,"laps":0,"ncp":0,"rk":[],"k":{}})"},
      {"laps and checkpoints only", kKart, unhex("03 05"), R"({"kart":1,"laps":3,"ncp":5,"rk":[],"k":{}})"},
      {"progress cut after two values", kKart, unhex("03 05 00 01 04 01 61 04 02"),
       R"({"kart":1,"laps":3,"ncp":5,"rk":[],"k":{"a":[2,1,0,0,0,0]}})"},
      {"wire 3 reads -2, only the id gives zeros", kKart, unhex("00 00 00 02 03 01 61 03 02 01 62"),
       R"({"kart":1,"laps":0,"ncp":0,"rk":[],"k":{"a":[-2,0,0,0,0,0],"b":[0,0,0,0,0,0]}})"},
      {"ranking, and the later of one id wins", kKart,
       unhex("03 04 02 01 62 01 61 02 08 01 61 02 04 06 08 01 01 03 01 61 0A"),
       R"({"kart":1,"laps":3,"ncp":4,"rk":["b","a"],"k":{"a":[5,0,0,0,0,0]}})"},
      {"17 in the ranking", kKart, unhex("03 04 11") + rep(17, "00"), "null"},
      {"ranking name of 17 bytes", kKart, unhex("03 04 01 11") + a(17), "null"},
      {"17 progress entries", kKart, unhex("03 04 00 11") + rep(17, "00"), "null"},
  };
  for (const BlocksTwoCase& c : cases) expectView(c);
}

// Each translator takes its own opcode whatever the bytes, leaves any other
// untouched, and claims no player bytes or frames.
TEST(ModeBlocksTwo, TranslatorsKeepTheContract) {
  using View = bool (*)(uint16_t, std::string_view, json&);
  using Pmx = bool (*)(uint16_t, std::string_view, json&);
  using From = bool (*)(uint16_t, std::string_view, std::vector<json>&);
  // View and Pmx have the same signature, so the compiler would not notice the two swapped in a
  // row of the table below.
  struct Mode {
    uint16_t op;
    View view;
    Pmx pmx;
    From from;
  };
  const Mode modes[] = {{kRabbit, bnet::view_rabbit, bnet::pmx_rabbit, bnet::from_rabbit},
                        {kBula, bnet::view_bula, bnet::pmx_bula, bnet::from_bula},
                        {kClover, bnet::view_clover, bnet::pmx_clover, bnet::from_clover},
                        {kMagnest, bnet::view_magnest, bnet::pmx_magnest, bnet::from_magnest},
                        {kSnow, bnet::view_snowfight, bnet::pmx_snowfight, bnet::from_snowfight},
                        {kKart, bnet::view_kart, bnet::pmx_kart, bnet::from_kart}};
  // The FF asks for another varint byte that never comes, which makes the record bad for each of
  // the six modes.
  const std::string bad = unhex("01 01 FF");
  for (const Mode& m : modes) {
    // The same value goes through both calls: the refused opcode must leave it as it was, so the
    // null seen later can only come from the call that claimed the record.
    json out = "kept";
    EXPECT_FALSE(m.view(uint16_t(m.op + 1), "", out));
    EXPECT_EQ(out, "kept");
    // A bad record is still claimed, so true means the opcode matched and null tells the caller
    // that the bytes were unusable.
    EXPECT_TRUE(m.view(m.op, bad, out)) << std::hex << m.op;
    EXPECT_TRUE(out.is_null()) << std::hex << m.op;
    json player = {{"id", "p1"}};
    // Even for its own opcode the player hook must return false and leave the object unchanged.
    EXPECT_FALSE(m.pmx(m.op, "\x01", player));
    EXPECT_EQ(player.dump(), R"({"id":"p1"})");
    std::vector<json> events;
    EXPECT_FALSE(m.from(m.op, "", events));
    EXPECT_TRUE(events.empty());
  }
}

}  // namespace

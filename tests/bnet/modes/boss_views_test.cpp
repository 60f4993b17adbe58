// The boss-map, wriggle and adventure views and the season-2 records: the
// JSON each block gives from hand-written bytes, the limits that make a
// block null, and the player bytes of a boss-map match.
#include <gtest/gtest.h>

#include <string>

#include "bnet/modes/mode_views.h"
#include "bnet/modes/modes.h"
#include "bnet/hex.h"

namespace {

// Block opcodes that choose the decoder in viewOf: the first two are matched by name there, and
// the rest go to view_rpg.
constexpr uint16_t kQel = 0x2200, kWrig = 0x2190, kRpg = 0x2300;

// Runs one view on raw block bytes. A true return means only that the view takes this opcode; a
// malformed block also returns true, with null in the result. The starting string makes a view
// that returns without writing its result show up in the comparisons.
json viewOf(uint16_t op, const std::string& bytes) {
  json out = "untouched";
  bool took = op == kQel ? bnet::view_qel(op, bytes, out)
              : op == kWrig ? bnet::view_wriggle(op, bytes, out)
                            : bnet::view_rpg(op, bytes, out);
  EXPECT_TRUE(took);
  return out;
}

// A string field: its byte count (below 128), then the bytes.
std::string str(const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; }

// What a block with no bytes decodes to: a field past the end of the block takes its default. That
// is why the tests below can stop their bytes right after the field they study.
const json kQelDefaults = json::parse(R"({"qel":1,"map":"","name":"","label":"","bgm":"","rfin":0,"bk":[],
    "mons":0,"left":0,"objs":[],"area":null,"msg":"","fx":"","ms":[],"stop":0.0,"s2":null,"zn":[],"mx":[],
    "dn":[],"kf":[],"rv":{},"rk":[],"stn":[],"av":0})");

TEST(BossMapView, EmptyBlockGivesEveryDefault) {
  json v = viewOf(kQel, "");
  EXPECT_EQ(v, kQelDefaults);
  // JSON equality treats 0 and 0.0 as equal, so the comparison above would not notice "stop"
  // becoming an integer.
  EXPECT_TRUE(v["stop"].is_number_float());
  // The dispatcher reaches the same view.
  EXPECT_EQ(bnet::mode_view(kQel, ""), kQelDefaults);
}

TEST(BossMapView, LimitsMakeTheWholeViewNull) {
  // The 24 fields before `drop` left empty, then the drop list.
  std::string beforeDrop = zeros(24);
  struct Case {
    const char* what;
    std::string bytes;
    bool null;
  };
  // Each zero byte stands for one empty or zero field, so zeros(8) passes map through left and
  // reaches the object count. C9 01 is 0x49 + 128 = 201. The 201 zero bytes after it are that many
  // empty elements, all present, so the refusal comes from the count and not from missing bytes.
  // In the last case 0x80 promises another varint byte that never comes.
  const Case cases[] = {
      {"map of 49 bytes", str(std::string(49, 'a')), true},
      {"map of 48 bytes", str(std::string(48, 'a')), false},
      {"201 objects", zeros(8) + unhex("C9 01") + zeros(201), true},
      {"200 objects", zeros(8) + unhex("C8 01") + zeros(200), false},
      {"objects counted past the end", zeros(8) + unhex("05") + zeros(4), true},
      {"drop key of 9 bytes", beforeDrop + "\x01" + str("abcdefghi"), true},
      {"drop key of 8 bytes", beforeDrop + "\x01" + str("abcdefgh"), false},
      {"area flag as the last byte", zeros(9) + "\x01", true},
      {"s2 flag as the last byte", zeros(14) + "\x01", true},
      {"varint running off the end", zeros(6) + "\x80", true},
  };
  for (const Case& c : cases) {
    json v = viewOf(kQel, c.bytes);
    EXPECT_EQ(v.is_null(), c.null) << c.what;
  }
  EXPECT_EQ(viewOf(kQel, str(std::string(48, 'a')))["map"], std::string(48, 'a'));
  EXPECT_EQ(viewOf(kQel, zeros(8) + unhex("C8 01") + zeros(200))["objs"].size(), 200u);
}

// Both elements carry the same gp and ty bytes and differ only in g, which shows that g alone
// decides whether the two members are filled or null.
TEST(BossMapView, ObjectsInTenthsWithTheirGroupOnlyWhenGrouped) {
  // i, img, a, t, f empty; x = 125 tenths; y … v zero except g; gp 1, 2; ty "z".
  auto element = [](uint8_t g) {
    std::string e = unhex("00 00 00 00 00 FA 01 00 00 00") + std::string(1, char(g)) +
                    unhex("00 00 00 00 00 02 04 01 7A");
    // List elements are preceded by their byte count, here 20.
    return std::string(1, static_cast<char>(e.size())) + e;
  };
  json loose = viewOf(kQel, zeros(8) + "\x01" + element(0))["objs"][0];
  EXPECT_EQ(loose["x"], 12.5);
  EXPECT_TRUE(loose["x"].is_number_float());
  EXPECT_FALSE(loose["g"].get<bool>());
  EXPECT_TRUE(loose["gp"].is_null());
  EXPECT_TRUE(loose["ty"].is_null());
  EXPECT_EQ(loose["s"], "");
  EXPECT_EQ(loose["st"], 0);
  json grouped = viewOf(kQel, zeros(8) + "\x01" + element(1))["objs"][0];
  EXPECT_EQ(grouped["gp"], json::array({1, 2}));
  EXPECT_EQ(grouped["ty"], "z");
  EXPECT_EQ(grouped.size(), 23u);
}

// Plain varints and zigzag ones share the same bytes: in bk the byte 01 is first the unsigned 1
// and at the end the signed -1. The block of 3 zeros passes mons, left and the objects, and the 9
// zeros pass msg through kf.
TEST(BossMapView, RowsKeepTheirWireKinds) {
  // bk [1, 2, "s", -1]; area [1, -1, 0, 2]; rv "k" -> [1, 2, 2.5].
  std::string b = zeros(5) + unhex("01 05 01 02 01 73 01") + zeros(3) + unhex("01 04 02 01 00 04") + zeros(9);
  // One entry of 6 bytes: key "k", zigzag 02 and 04 for 1 and 2, then F4 03 = 0x74 + 3 * 128 =
  // 500, which is zigzag for 250 hundredths, so 2.5.
  b += unhex("01 06 01 6B 02 04 F4 03");
  json v = viewOf(kQel, b);
  ASSERT_TRUE(v.is_object());
  EXPECT_EQ(v["bk"], json::parse(R"([[1,2,"s",-1]])"));
  EXPECT_TRUE(v["bk"][0][0].is_number_unsigned());
  EXPECT_EQ(v["area"], json::array({1, -1, 0, 2}));
  EXPECT_EQ(v["rv"], json::parse(R"({"k":[1,2,2.5]})"));
}

// On the wire extra precedes drop, but the drops are applied first and extra is merged last, so
// extra can restore a dropped member or replace a decoded one.
TEST(BossMapView, DropComesBeforeExtra) {
  std::string beforeExtra = zeros(23);
  struct Case {
    const char* what;
    std::string tail;  // extra, then drop
    const char* key;
    json want;  // null: the member is gone
  };
  // Extra that is not a JSON object is ignored without spoiling the view, unlike a broken record
  // field, which makes the whole view null.
  const Case cases[] = {
      {"drop the marker", str("") + "\x01" + str("qel"), "qel", nullptr},
      {"extra puts back a dropped member", str(R"({"bgm":"x"})") + "\x01" + str("bgm"), "bgm", "x"},
      {"extra wins over the record", str(R"({"left":5})"), "left", 5},
      {"an array in extra changes nothing", str("[1]"), "left", 0},
      {"extra that does not parse changes nothing", str("{left"), "left", 0},
      {"dropping a key that is not there", str("") + "\x01" + str("nokey"), "qel", 1},
  };
  for (const Case& c : cases) {
    json v = viewOf(kQel, beforeExtra + c.tail);
    ASSERT_TRUE(v.is_object()) << c.what;
    // Null in the table means the key must be absent, so this table cannot express a member that
    // is present with the value null.
    if (c.want.is_null())
      EXPECT_FALSE(v.contains(c.key)) << c.what;
    else
      EXPECT_EQ(v[c.key], c.want) << c.what;
  }
}

// A season-2 decoder that notes what it was given.
size_t s2Calls = 0, s2Size = 99;
// Replaces the season-2 view decoder. It shares its counters with spyPlayer, so a test that counts
// calls should install just one of the two.
bool spyView(const uint8_t*, size_t size, json& out) {
  ++s2Calls;
  s2Size = size;
  out = "spied";
  return true;
}
bool spyPlayer(const uint8_t*, size_t size, json& player) {
  ++s2Calls;
  s2Size = size;
  player["spied"] = true;
  return true;
}
// Writes a partial result before failing, so that a caller which kept the output despite the false
// return would be caught.
bool failingView(const uint8_t*, size_t, json& out) {
  out = "half";
  return false;
}

// The decoder pointers are globals that tests overwrite. The member initializers save them when
// the fixture is built, before the test body runs, and TearDown puts them back, so later tests get
// the real decoders again.
class SeasonTwoPointers : public ::testing::Test {
 protected:
  // 99 is a size no spy call here receives, so a recorded 0 proves a call with no bytes.
  void SetUp() override { s2Calls = 0, s2Size = 99; }
  void TearDown() override {
    bnet::qel_s2_view = view;
    bnet::qel_s2_pmx = pmx;
  }
  bnet::S2ViewFn view = bnet::qel_s2_view;
  bnet::S2PlayerFn pmx = bnet::qel_s2_pmx;
};

// Checks the values saved by the fixture; no set-up call is made here, so the pointers must
// already hold the real decoders.
TEST_F(SeasonTwoPointers, AreSetBeforeAnyFrame) {
  EXPECT_EQ(view, &bnet::view_s2);
  EXPECT_EQ(pmx, &bnet::pmx_s2);
}

TEST_F(SeasonTwoPointers, SeasonTwoMemberByItsFirstByte) {
  std::string beforeS2 = zeros(14);
  EXPECT_TRUE(viewOf(kQel, beforeS2 + "\x00")["s2"].is_null());
  // Bytes that start with "{" are parsed as JSON; others, an empty string included, go through the
  // decoder pointer.
  EXPECT_EQ(viewOf(kQel, beforeS2 + "\x01" + str(R"({"a":1})"))["s2"], json::parse(R"({"a":1})"));
  // Broken season-2 JSON costs only the s2 member; the rest of the boss map is still given.
  json bad = viewOf(kQel, beforeS2 + "\x01" + str("{x"));
  EXPECT_TRUE(bad["s2"].is_null());
  EXPECT_EQ(bad["qel"], 1);
  // The real decoder on no bytes: four empty lists.
  EXPECT_EQ(viewOf(kQel, beforeS2 + "\x01" + str(""))["s2"], json::parse(R"({"sh":[],"sx":[],"sw":[],"ea":[]})"));

  bnet::qel_s2_view = spyView;
  EXPECT_EQ(viewOf(kQel, beforeS2 + "\x01" + str(""))["s2"], "spied");
  EXPECT_EQ(s2Calls, 1u);
  EXPECT_EQ(s2Size, 0u);
  bnet::qel_s2_view = failingView;
  EXPECT_TRUE(viewOf(kQel, beforeS2 + "\x01" + str("x"))["s2"].is_null());
  // With no decoder installed the member is null and nothing is called.
  bnet::qel_s2_view = nullptr;
  EXPECT_TRUE(viewOf(kQel, beforeS2 + "\x01" + str("x"))["s2"].is_null());
}

TEST_F(SeasonTwoPointers, PlayerBytesMergeJsonOrGoToTheDecoder) {
  bnet::qel_s2_pmx = spyPlayer;
  json p = {{"id", "a"}, {"team", 1}};
  // The object is merged key by key: team is replaced, x is added and id stays.
  EXPECT_TRUE(bnet::pmx_qel(kQel, R"({"team":3,"x":[1]})", p));
  EXPECT_EQ(p, json::parse(R"({"id":"a","team":3,"x":[1]})"));
  json before = p;
  // The opcode is still taken when the JSON is broken, but the player must stay exactly as it was.
  EXPECT_TRUE(bnet::pmx_qel(kQel, "{bad", p));
  EXPECT_EQ(p, before);
  // Proves that neither JSON text, good or broken, reached the decoder.
  EXPECT_EQ(s2Calls, 0u);
  EXPECT_TRUE(bnet::pmx_qel(kQel, "\x0A", p));
  EXPECT_EQ(s2Calls, 1u);
  EXPECT_EQ(s2Size, 1u);
  bnet::qel_s2_pmx = nullptr;
  json q = {{"id", "b"}};
  EXPECT_TRUE(bnet::pmx_qel(kQel, "\x0A", q));
  EXPECT_EQ(q, json::parse(R"({"id":"b"})"));
}

TEST(BossViews, OtherOpcodesAreNotTaken) {
  json out = "untouched", player = {{"id", "a"}};
  std::vector<json> events;
  for (uint16_t op : {uint16_t(0x2100), uint16_t(0x2190), uint16_t(0x2300), uint16_t(0x23F0)}) {
    EXPECT_FALSE(bnet::view_qel(op, "", out));
    EXPECT_FALSE(bnet::pmx_qel(op, "{\"x\":1}", player));
  }
  EXPECT_FALSE(bnet::view_wriggle(kQel, "", out));
  EXPECT_FALSE(bnet::view_rpg(kQel, "", out));
  EXPECT_FALSE(bnet::pmx_rpg(kQel, "x", player));
  EXPECT_FALSE(bnet::pmx_wriggle(kWrig, "x", player));
  // The three event functions decline even their own opcode, as pmx_wriggle does above, and must
  // leave the event list empty.
  EXPECT_FALSE(bnet::from_qel(kQel, "", events));
  EXPECT_FALSE(bnet::from_wriggle(kWrig, "", events));
  EXPECT_FALSE(bnet::from_rpg(kRpg, "", events));
  EXPECT_EQ(out, "untouched");
  EXPECT_EQ(player, json::parse(R"({"id":"a"})"));
  EXPECT_TRUE(events.empty());
}

// ---- wriggle --------------------------------------------------------------

TEST(WriggleView, EmptyBlockIsTheBossMapWithTheWriggleMembers) {
  // The wriggle members are laid over the boss map, so "name" changes from the empty default to
  // the wriggle one.
  json want = kQelDefaults;
  want.update(json::parse(R"({"wrig":1,"name":"Sâu","tl":0,"sc":[],"gg":[],"gm":0,"cb":[],"dm":{},
      "dt":[null,null],"wfx":[],"ld":null})"));
  EXPECT_EQ(viewOf(kWrig, ""), want);
}

TEST(WriggleView, BadRecordsAndABadNestedMap) {
  // E1 DA 01 is 97 + 90 * 128 + 16384 = 28001, the byte count of the nested boss map. All those
  // bytes are present, so it is refused for its length.
  EXPECT_TRUE(viewOf(kWrig, unhex("E1 DA 01") + zeros(28001)).is_null());
  // Three sc values, all complete, are one too many for the record.
  EXPECT_TRUE(viewOf(kWrig, unhex("00 00 03 02 02 02")).is_null());
  EXPECT_TRUE(viewOf(kWrig, zeros(7) + "\x01").is_null());  // dt0 announced, then the end
  // wfx whose nums count 9.
  EXPECT_TRUE(viewOf(kWrig, zeros(9) + unhex("01 0E 07 00 01 73 09") + zeros(9)).is_null());
  // 0x32 is 50: the nested block is a count byte plus a 49-byte map name, which the boss map
  // refuses. The wriggle view survives that with just its own 11 members, whereas the adventure
  // view becomes null.
  json onlyWrig = viewOf(kWrig, "\x32" + str(std::string(49, 'a')));
  ASSERT_TRUE(onlyWrig.is_object());
  EXPECT_FALSE(onlyWrig.contains("qel"));
  EXPECT_FALSE(onlyWrig.contains("map"));
  EXPECT_EQ(onlyWrig["wrig"], 1);
  EXPECT_EQ(onlyWrig.size(), 11u);
}

TEST(WriggleView, SidesTeamsAndEffects) {
  // boss "", tl -1, sc [5], gg [1, 2], gm 3, cb [], dm a->1, a->0, dt0 7, dt1 absent,
  // wfx [7, 2.5, "s", 1] and [8, -0.01, "w", text "hi"], ld 2.
  std::string b = unhex("00 01 01 0A 02 02 04 06 00 02 03 01 61 01 03 01 61 00 01 0E 00");
  // The second effect has a nums count of 0 and then a text flag, so its last value is the text
  // "hi" where the first effect gives its number.
  b += unhex("02 08 07 F4 03 01 73 01 02 00 09 08 01 01 77 00 01 02 68 69 01 04");
  json v = viewOf(kWrig, b);
  ASSERT_TRUE(v.is_object());
  EXPECT_EQ(v["tl"], -1);
  EXPECT_EQ(v["sc"], json::array({5}));
  EXPECT_EQ(v["gg"], json::array({1, 2}));
  EXPECT_EQ(v["gm"], 3);
  // The key "a" is sent twice and the later value wins.
  EXPECT_EQ(v["dm"], json::parse(R"({"a":0})"));
  EXPECT_EQ(v["dt"], json::parse("[7,null]"));
  EXPECT_EQ(v["wfx"], json::parse(R"([[7,2.5,"s",1],[8,-0.01,"w","hi"]])"));
  EXPECT_EQ(v["ld"], 2);
  EXPECT_EQ(v["qel"], 1);
}

// ---- adventure ------------------------------------------------------------

TEST(AdventureView, EmptyBlockIsTheBossMapWithTheAdventureMembers) {
  json want = kQelDefaults;
  want.update(json::parse(R"({"rpg":1,"stage":[0,0],"skl":{},"rms":[],"hp":{},"pass":0.0,"fi":[],"rk":[],
      "kill_all":0})"));
  json v = viewOf(kRpg, "");
  EXPECT_EQ(v, want);
  EXPECT_FALSE(v.contains("exit"));
}

TEST(AdventureView, ElementsWithTheirDefaults) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* key;
    const char* want;
  };
  // Elements may end early, and the fields left out take their defaults, which are not all zero:
  // the last value of a skill row and "rank" become 255. The leading zeros again skip whole
  // fields: 5 to skl, 7 to hp, 9 to fi, 10 to rk.
  const Case cases[] = {
      {"exits when flagged", unhex("00 01 01 06 02 04 06 08 01 4E"), "exit", R"([[1,2,3,4,"N"]])"},
      {"two-byte skill", zeros(5) + unhex("01 07 01 6B 03 01 02 04 05"), "skl",
       R"({"k":{"lv":3,"sk":[[4,5,0.0,0.0,255]],"bf":[],"exp":0,"exn":0}})"},
      {"the later level of one key", zeros(5) + unhex("02 03 01 6B 01 03 01 6B 02"), "skl",
       R"({"k":{"lv":2,"sk":[],"bf":[],"exp":0,"exn":0}})"},
      {"rank with a pid only", zeros(10) + unhex("01 02 01 70"), "rk",
       R"([{"pid":"p","kill":0,"hit":0,"dmg":0,"rank":255}])"},
      {"item of its slot only", zeros(9) + unhex("01 06 01 70 00 01 01 02"), "fi",
       R"([{"pid":"p","auto_k":0,"it":[{"k":2,"sn":0,"fx":0,"n":0,"cd10":0,"cdmax10":0,"used":0}]}])"},
      {"hit points and pass", zeros(7) + unhex("01 04 01 61 02 03 0F"), "hp", R"({"a":[1,-2]})"},
  };
  for (const Case& c : cases) {
    json v = viewOf(kRpg, c.bytes);
    ASSERT_TRUE(v.is_object()) << c.what;
    EXPECT_EQ(v[c.key], json::parse(c.want)) << c.what;
  }
  // The pass value follows the hit-point list: 0F is zigzag for -8 tenths.
  EXPECT_EQ(viewOf(kRpg, zeros(7) + unhex("01 04 01 61 02 03 0F"))["pass"], -0.8);
  // The same exit bytes with the flag at 0: the list is there, yet the member is left out.
  EXPECT_FALSE(viewOf(kRpg, unhex("00 00 01 06 02 04 06 08 01 4E")).contains("exit"));
}

TEST(AdventureView, BadRecordsAndABadMapGiveNull) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // An item may stop after its slot, but one that goes on and breaks off inside the later fields
  // is refused. The exits and the 4 items are empty elements that fit their bytes, so it is their
  // number that fails.
  const Case cases[] = {
      {"item slot and 3 more bytes", zeros(9) + unhex("01 09 01 70 00 01 04 02 AA BB CC")},
      {"17 exits", unhex("00 01 11") + zeros(17)},
      {"4 items of one owner", zeros(9) + unhex("01 08 01 70 00 04 00 00 00 00")},
      {"a bad boss map inside", "\x32" + str(std::string(49, 'a'))},
  };
  for (const Case& c : cases) EXPECT_TRUE(viewOf(kRpg, c.bytes).is_null()) << c.what;
}

TEST(SeasonTwo, StateRecord) {
  // sh [1,-1,2,3,4,5,0.5]; sx [1,2,"x",0.01]; sw one empty element; ea [1,-1,2].
  std::string b = unhex("01 07 01 01 04 03 04 05 64 01 05 02 04 01 78 02 01 00 01 03 02 01 04");
  json out;
  ASSERT_TRUE(bnet::view_s2(reinterpret_cast<const uint8_t*>(b.data()), b.size(), out));
  EXPECT_EQ(out, json::parse(R"({"sh":[[1,-1,2,3,4,5,0.5]],"sx":[[1,2,"x",0.01]],"sw":[[0,0]],"ea":[[1,-1,2]]})"));
  // 0x51 announces 81 elements, and all are present, so the count is what fails. A direct call
  // leaves the output as it was; turning the failure into null is left to the caller.
  std::string tooMany = unhex("51") + zeros(81);
  json kept = "kept";
  EXPECT_FALSE(bnet::view_s2(reinterpret_cast<const uint8_t*>(tooMany.data()), tooMany.size(), kept));
  EXPECT_EQ(kept, "kept");
}

TEST(SeasonTwo, PlayerRecord) {
  auto pmx = [](const std::string& b, json& p) {
    return bnet::pmx_s2(reinterpret_cast<const uint8_t*>(b.data()), b.size(), p);
  };
  // The stale s2lv must be overwritten by its default 0 when the record ends before it, while id,
  // which is not part of the record, stays.
  json p = {{"id", "a"}, {"s2lv", 9}};
  ASSERT_TRUE(pmx(unhex("0A"), p));
  EXPECT_EQ(p, json::parse(R"({"id":"a","s2hp":5,"s2lv":0,"s2lg":0,"s2tk":0,"s2f":0})"));
  json q = json::object();
  // After five zero fields, 01 64 is a present s2iv of 50 hundredths; three absent options follow,
  // then 01 03 gives s2dd as -2 hundredths, and last comes a list of three.
  ASSERT_TRUE(pmx(zeros(5) + unhex("01 64 00 00 00 01 03 03 02 04 06"), q));
  EXPECT_EQ(q["s2iv"], 0.5);
  EXPECT_EQ(q["s2dd"], -0.02);
  EXPECT_FALSE(q.contains("s2cl"));
  EXPECT_EQ(q["s2kb"], json::array({1, 2, 3}));
  json two = json::object();
  // A list of two is accepted but gives no s2kb; a list of four, below, fails the record and
  // leaves the player untouched.
  ASSERT_TRUE(pmx(zeros(10) + unhex("02 02 04"), two));
  EXPECT_FALSE(two.contains("s2kb"));
  json four = json::object();
  EXPECT_FALSE(pmx(zeros(10) + unhex("04 02 02 02 02"), four));
  EXPECT_EQ(four, json::object());
}

}  // namespace

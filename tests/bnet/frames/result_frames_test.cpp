// Match result rows and their conditional members, and the single match
// happenings: event names, item use, position fix, the raw dart, scan and
// emote.
#include <gtest/gtest.h>

#include "bnet/events.h"
#include "bnet/frames/frame_records.h"
#include "bnet/hex.h"
#include "frames/frames.h"

namespace {

constexpr uint16_t kResult = 0x2019;

// The event's object for one result row.
json rowOf(const bnet::ResultRowRec& row) {
  // The row takes the whole way through the writer and the frame reader, inside a result whose
  // other fields keep their defaults.
  bnet::ResultRec r;
  r.rows = {row};
  json ev = oneEvent(kResult, ts::write_result(r));
  // Anything but an event with exactly one row becomes null, so the caller's comparison fails
  // instead of indexing a row that is not there.
  return ev.is_object() && ev["rows"].size() == 1 ? ev["rows"][0] : json();
}

// The members of `o` among `keys`.
json pick(const json& o, std::initializer_list<const char*> keys) {
  // Starting from an object and not from null lets a pick that finds nothing equal json::object().
  // A key that is present with a null value is kept, so absent and null stay distinct.
  json out = json::object();
  for (const char* k : keys)
    if (o.contains(k)) out[k] = o[k];
  return out;
}

TEST(MatchResult, EmptyPayload) {
  EXPECT_EQ(oneEvent(kResult, ""), json::parse(R"({"t":"match_result","winner":null,"winnerTeam":null,"mode":"",
      "rows":[],"practice":false})"));
}

TEST(MatchResult, WinnerPresenceBytes) {
  // Each of the two values has a presence byte in front, and any non-zero byte means present. In
  // "05 00 00" the 05 announces a winner, the first 00 is its empty string and the last 00 says
  // there is no team, so winner is "" and not null. A value announced but cut off gives no event,
  // which a bare null marks here.
  const std::pair<std::string, json> cases[] = {
      {"00 01 02", {{"winner", nullptr}, {"winnerTeam", 2}}},
      {"01 02 41 42 00", {{"winner", "AB"}, {"winnerTeam", nullptr}}},
      {"05 00 00", {{"winner", ""}, {"winnerTeam", nullptr}}},
      {"00 00 03 46 46 41 00 01 02 6E 72", {{"winner", nullptr}, {"winnerTeam", nullptr}}},
      {"01", nullptr},
      {"00 01", nullptr},
      {"01 03 41", nullptr},
  };
  for (const auto& [bytes, want] : cases) {
    SCOPED_TRACE(bytes);
    std::vector<json> ev = eventsOf(kResult, unhex(bytes));
    if (want.is_null()) {
      EXPECT_TRUE(ev.empty());
      continue;
    }
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(pick(ev[0], {"winner", "winnerTeam"}), want);
  }
  // After the two absent winners come the mode "FFA", a row count of zero, the practice byte and
  // the string "nr".
  json tail = oneEvent(kResult, unhex("00 00 03 46 46 41 00 01 02 6E 72"));
  EXPECT_EQ(tail["mode"], "FFA");
  EXPECT_EQ(tail["practice"], true);
  EXPECT_EQ(tail["norew"], "nr");
}

TEST(MatchResult, RowAlwaysMembers) {
  bnet::ResultRowRec r;
  r.pid = "p1";
  r.name = "An";
  r.team = 1;
  r.res = "win";
  r.kills = 3;
  r.saves = 2;
  r.lv = 10;
  r.lvUp = true;
  r.gold = -5;
  r.gpts = 7;
  r.bot = false;
  r.cid = "C01";
  r.grade = "S";
  r.gmark = R"({"m":1})";
  r.sbadge = "sb";
  r.rank = 1;
  r.combo = 4;
  // Comparing the whole object also proves that none of the conditional members appears when its
  // field is unset.
  EXPECT_EQ(rowOf(r), json::parse(R"({"pid":"p1","name":"An","team":1,"res":"win","kills":3,"saves":2,"lv":10,
      "lvUp":true,"gold":-5,"gpts":7,"bot":false,"cid":"C01","grade":"S","gmark":{"m":1},"sbadge":"sb","rank":1,
      "combo":4})"));
  // Empty text is not treated alike: gmark and sbadge turn into null, while grade, cid and the
  // other strings stay "".
  EXPECT_EQ(rowOf({}), json::parse(R"({"pid":"","name":"","team":0,"res":"","kills":0,"saves":0,"lv":0,
      "lvUp":false,"gold":0,"gpts":0,"bot":false,"cid":"","grade":"","gmark":null,"sbadge":null,"rank":0,
      "combo":0})"));
  r.gmark = "{";  // does not parse: no mark
  EXPECT_TRUE(rowOf(r)["gmark"].is_null());
}

TEST(MatchResult, RowConditionalMembers) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing. It changes a
    // default row, so a case names only the fields it is about.
    void (*set)(bnet::ResultRowRec&);
    json want;  // the conditional members the row has
  };
  // Two members act as gates. The four ladder values appear only with a non-zero lgrade, and dexp
  // and bexp only when pexp is present, with 0 for whichever is missing. The pet and couple values
  // each stand alone, and a present 0 is still shown, as petExp is.
  const Case cases[] = {
      {"none", [](bnet::ResultRowRec&) {}, json::object()},
      {"ladder values without a grade",
       [](bnet::ResultRowRec& r) { r.lwp = 5; r.ldelta = -2; r.lgud = 1; }, json::object()},
      {"ladder grade",
       [](bnet::ResultRowRec& r) { r.lwp = 5; r.ldelta = -2; r.lgrade = 3; r.lgud = 1; },
       {{"lwp", 5}, {"ldelta", -2}, {"lgrade", 3}, {"lgud", 1}}},
      {"pet and couple values", [](bnet::ResultRowRec& r) { r.petGold = -1; r.petExp = 0; r.cplExp = 4; r.cplGold = 5; },
       {{"petGold", -1}, {"petExp", 0}, {"cplExp", 4}, {"cplGold", 5}}},
      {"dexp without pexp", [](bnet::ResultRowRec& r) { r.dexp = 9; r.bexp = 8; }, json::object()},
      {"pexp without dexp", [](bnet::ResultRowRec& r) { r.pexp = 7; }, {{"dexp", 0}, {"bexp", 0}, {"pexp", 7}}},
      {"all three", [](bnet::ResultRowRec& r) { r.dexp = 9; r.bexp = -8; r.pexp = 7; },
       {{"dexp", 9}, {"bexp", -8}, {"pexp", 7}}},
      {"slad", [](bnet::ResultRowRec& r) { r.slad = "s"; }, {{"slad", "s"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bnet::ResultRowRec r;
    c.set(r);
    // Only the conditional members are compared; the ones a row always has are covered by the test
    // above.
    EXPECT_EQ(pick(rowOf(r), {"petGold", "petExp", "cplExp", "cplGold", "lwp", "ldelta", "lgrade", "lgud", "slad",
                              "dexp", "bexp", "pexp"}),
              c.want);
  }
}

TEST(MatchResult, BrokenRowsGiveNoEvent) {
  bnet::ResultRec r;
  // Nine rows are refused and eight accepted, so the two checks pin both sides of the limit.
  r.rows.resize(9);
  EXPECT_TRUE(eventsOf(kResult, ts::write_result(r)).empty());
  r.rows.resize(8);
  EXPECT_EQ(oneEvent(kResult, ts::write_result(r))["rows"].size(), 8u);

  // A row whose pexp is announced as its last byte.
  std::string row = ts::write_result_row({});
  // The last byte of a default row is the presence byte of pexp. Set to 1 it promises a value, and
  // the row ends before one comes.
  row.back() = 1;
  // No winner, no winner team, an empty mode and a count of one row; the row itself follows with
  // its length in front.
  std::string b = unhex("00 00 00 01");
  bnet::put_str(b, row, 1000);
  EXPECT_TRUE(eventsOf(kResult, b).empty());
  // A res of six bytes.
  std::string raw;
  bnet::put_str(raw, "p", 16);
  bnet::put_str(raw, "n", 32);
  bnet::put_byte(raw, 0);
  // The limit of 64 lets all six bytes be written, so it is the reader that has to refuse them.
  bnet::put_str(raw, "winner", 64);
  b = unhex("00 00 00 01");
  bnet::put_str(b, raw, 1000);
  EXPECT_TRUE(eventsOf(kResult, b).empty());
}

TEST(MatchFrames, EventNames) {
  // One frame gives one event per name, in the order written, and an empty name still counts.
  std::vector<json> ev = eventsOf(0x2004, ts::write_event_names({"a", "", "c"}));
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0], json({{"t", "event"}, {"name", "a"}}));
  EXPECT_EQ(ev[1], json({{"t", "event"}, {"name", ""}}));
  EXPECT_EQ(ev[2], json({{"t", "event"}, {"name", "c"}}));
  // The first name is valid, yet no event comes out: one name of 97 bytes discards the whole
  // frame, not just itself.
  std::string long97;
  bnet::put_varint(long97, 2);
  bnet::put_str(long97, "a", 96);
  bnet::put_str(long97, std::string(97, 'x'), 200);
  EXPECT_TRUE(eventsOf(0x2004, long97).empty());
  // Having no names means no events, so an empty payload gives nothing here, whereas most frames
  // in these tests answer it with an event of defaults.
  EXPECT_TRUE(eventsOf(0x2004, "").empty());
  EXPECT_TRUE(eventsOf(0x2004, unhex("00")).empty());
  EXPECT_TRUE(eventsOf(0x2004, ts::write_event_names(std::vector<std::string>(129, ""))).empty());
}

TEST(MatchFrames, ItemUse) {
  // Keys and counts pair up by position as far as the shorter list goes: here the third count has
  // no key and is dropped, and in the next check "needle" has no count and is left out.
  EXPECT_EQ(oneEvent(0x2015, ts::write_useres({true, "C01", {"dart", "needle"}, {3, 4, 5}})),
            json::parse(R"({"t":"useres","ok":true,"cid":"C01","remaining":{"dart":3,"needle":4}})"));
  EXPECT_EQ(oneEvent(0x2015, ts::write_useres({false, "EMPTY", {"dart", "needle"}, {3}})),
            json::parse(R"({"t":"useres","ok":false,"cid":"EMPTY","remaining":{"dart":3}})"));
  EXPECT_EQ(oneEvent(0x2015, ""), json::parse(R"({"t":"useres","ok":false,"cid":"","remaining":{}})"));
  // A count needs both its bytes.
  EXPECT_TRUE(eventsOf(0x2015, unhex("01 00 00 01 05")).empty());
}

TEST(MatchFrames, PositionFix) {
  // Positions travel as whole tenths, so -25 becomes -2.5 and 4005 becomes 400.5.
  EXPECT_EQ(oneEvent(0x2016, ts::write_pfix({7, -25, 4005})),
            json::parse(R"({"t":"pfix","f":7,"x":-2.5,"y":400.5})"));
  // 0E is ZigZag for 7. The payload ends exactly between two fields, so the rest take their
  // defaults.
  json afterF = oneEvent(0x2016, unhex("0E"));
  EXPECT_EQ(afterF, json::parse(R"({"t":"pfix","f":7,"x":0.0,"y":0.0})"));
  EXPECT_TRUE(afterF["x"].is_number_float());
  // The byte 80 has its continuation bit set with nothing after it. A value cut in the middle
  // fails the frame, unlike one that is missing altogether.
  EXPECT_TRUE(eventsOf(0x2016, unhex("0E 80")).empty());
}

TEST(MatchFrames, DartIsReadRaw) {
  const std::string full = ts::write_dart(-1, 2, 3, 4, 10000);
  // The time is a little-endian u16: 10000 is 0x2710 and goes out as 10 27. The cases below cut
  // this string at fixed offsets, so they rely on its being six bytes long.
  ASSERT_EQ(hexOf(full), "FF 02 03 04 10 27");
  auto dart = [](int c0, int r0, int c1, int r1, unsigned ms) {
    return json({{"t", "dart"}, {"c0", c0}, {"r0", r0}, {"c1", c1}, {"r1", r1}, {"ms", ms}});
  };
  // Fields that are missing whole read as zero and bytes after the sixth are ignored. Only half a
  // time value fails: five bytes give no event, while four give ms 0. The coordinates are signed
  // bytes, so 80 is -128 and 7F is 127.
  const std::pair<std::string, json> cases[] = {
      {full, dart(-1, 2, 3, 4, 10000)},
      {full + "xyz", dart(-1, 2, 3, 4, 10000)},
      {full.substr(0, 5), nullptr},
      {full.substr(0, 4), dart(-1, 2, 3, 4, 0)},
      {full.substr(0, 2), dart(-1, 2, 0, 0, 0)},
      {"", dart(0, 0, 0, 0, 0)},
      {unhex("80 7F 00 00 FF FF"), dart(-128, 127, 0, 0, 65535)},
  };
  for (const auto& [bytes, want] : cases) {
    SCOPED_TRACE(hexOf(bytes));
    std::vector<json> ev = eventsOf(0x2017, bytes);
    if (want.is_null()) {
      EXPECT_TRUE(ev.empty());
    } else {
      ASSERT_EQ(ev.size(), 1u);
      EXPECT_EQ(ev[0], want);
      // Equality ignores the kind of number, so the unsigned type is checked apart from the value.
      EXPECT_TRUE(ev[0]["ms"].is_number_unsigned());
    }
  }
}

TEST(MatchFrames, Scan) {
  // The flat list is cut into groups of three and an incomplete last group is dropped: seven
  // values give two cells and the 7 is lost.
  EXPECT_EQ(oneEvent(0x2018, ts::write_scan({{1, 2, 3, 4, 5, 6, 7}, 9})),
            json::parse(R"({"t":"scan","cells":[[1,2,3],[4,5,6]],"secs":9})"));
  EXPECT_EQ(oneEvent(0x2018, ts::write_scan({{1, 2}, 3})), json::parse(R"({"t":"scan","cells":[],"secs":3})"));
  EXPECT_EQ(oneEvent(0x2018, ""), json::parse(R"({"t":"scan","cells":[],"secs":0})"));
  // The limit counts values and not cells: 3001 are refused, while 3000 pass and make 1000 cells.
  EXPECT_TRUE(eventsOf(0x2018, ts::write_scan({std::vector<uint16_t>(3001), 1})).empty());
  EXPECT_EQ(oneEvent(0x2018, ts::write_scan({std::vector<uint16_t>(3000), 1}))["cells"].size(), 1000u);
  EXPECT_TRUE(eventsOf(0x2018, unhex("02 01 00 02")).empty());  // the second value lacks a byte
}

TEST(MatchFrames, Emote) {
  EXPECT_EQ(oneEvent(0x2020, ts::write_emote({"p1", "An", "e01", 2, "chào"})),
            json::parse(R"({"t":"emote","pid":"p1","name":"An","code":"e01","st":2,"words":"chào"})"));
  EXPECT_EQ(oneEvent(0x2020, ""), json::parse(R"({"t":"emote","pid":"","name":"","code":"","st":0,"words":""})"));
  std::string longCode;
  bnet::put_str(longCode, "p1", 16);
  bnet::put_str(longCode, "An", 32);
  // Nine bytes are too long for a code. They are written under a wider limit so that the refusal
  // comes from the reader.
  bnet::put_str(longCode, "123456789", 64);
  EXPECT_TRUE(eventsOf(0x2020, longCode).empty());
}

// One vector per record, every byte written out from the layout, so that a
// field-order or width mistake shared by the server's writers and the
// readers cannot hide.
TEST(MatchFrames, LayoutsByHand) {
  // Neighbouring literals join without a space, as in "4201", so unhex has to take digit pairs
  // with or without gaps. The row's length byte 34 is hexadecimal for 52 and must change with any
  // byte added to or removed from the row.
  const std::string result = unhex(
      "01 02 41 42"          // winner present: "AB"
      "01 02"                // winnerTeam present: 2
      "03 46 46 41"          // mode "FFA"
      "01 34"                // one row of 52 bytes
      "02 70 31  02 41 6E"   //   pid "p1", name "An"
      "01  03 77 69 6E"      //   team 1, res "win"
      "03 00  02 00  0A 00"  //   kills 3, saves 2, lv 10 (u16)
      "01  09  07 00  00"    //   lvUp, gold -5, gpts 7, not a bot
      "03 43 30 31"          //   cid "C01"
      "01 01  00"            //   petGold present: -1; petExp absent
      "01 53  00  02 73 62"  //   grade "S", gmark "", sbadge "sb"
      "01"                   //   rank 1
      "0A 03 03 02"          //   lwp 5, ldelta -2, lgrade 3, lgud 1
      "04 00"                //   combo 4
      "01 08  00"            //   cplExp present: 4; cplGold absent
      "01 73"                //   slad "s"
      "00  01 0F  01 0E"     //   dexp absent, bexp present: -8, pexp present: 7
      "01  02 6E 72");       // practice, norew "nr"
  struct Case {
    uint16_t opcode;
    std::string payload;
    std::vector<json> want;
  };
  // Some values to follow by hand: 0F is ZigZag for -8, and dexp is absent from the bytes but
  // shows as 0 because pexp is present. In the position fix, 31 is 49 and so -25, while CA 3E is
  // the varint 8010 and so 4005. The u16 pairs are low byte first: 04 01 is 260 and 03 01 is 259.
  const Case cases[] = {
      {kResult, result,
       {json::parse(R"({"t":"match_result","winner":"AB","winnerTeam":2,"mode":"FFA","rows":[{"pid":"p1","name":"An",
           "team":1,"res":"win","kills":3,"saves":2,"lv":10,"lvUp":true,"gold":-5,"gpts":7,"bot":false,"cid":"C01",
           "grade":"S","gmark":null,"sbadge":"sb","rank":1,"combo":4,"petGold":-1,"lwp":5,"ldelta":-2,"lgrade":3,
           "lgud":1,"cplExp":4,"slad":"s","dexp":0,"bexp":-8,"pexp":7}],"practice":true,"norew":"nr"})")}},
      {0x2004, unhex("02  01 61  00"), {{{"t", "event"}, {"name", "a"}}, {{"t", "event"}, {"name", ""}}}},
      {0x2015,
       unhex("01  03 43 30 31"     // ok, cid "C01"
             "02 01 64 01 6E"      // keys ["d", "n"]
             "02 03 00 04 01"),    // counts [3, 260], u16
       {json::parse(R"({"t":"useres","ok":true,"cid":"C01","remaining":{"d":3,"n":260}})")}},
      {0x2016, unhex("0E 31 CA 3E"), {json::parse(R"({"t":"pfix","f":7,"x":-2.5,"y":400.5})")}},
      {0x2018, unhex("03  01 00 02 00 03 01  09"), {json::parse(R"({"t":"scan","cells":[[1,2,259]],"secs":9})")}},
      {0x2020, unhex("02 70 31  02 41 6E  03 65 30 31  02  02 68 69"),
       {json::parse(R"({"t":"emote","pid":"p1","name":"An","code":"e01","st":2,"words":"hi"})")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opcode);
    // The whole list is compared, so an extra, missing or reordered event fails as well as a wrong
    // member.
    EXPECT_EQ(eventsOf(c.opcode, c.payload), c.want);
  }
}

}  // namespace

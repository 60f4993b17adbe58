// Match start, adventure map and loadout frames: their events and what they
// leave in the match cache for the state frames.
#include <gtest/gtest.h>

#include "bnet/codec/codec.h"
#include "bnet/hex.h"
#include "bnet/dispatch/dispatch.h"
#include "bnet/frames/frames.h"

namespace {

// One player entry, every field written.
std::string player(const std::string& id, const std::string& name, const std::string& cid, uint8_t team) {
  // The puts follow the order in which the reader takes the fields, so moving one shifts every
  // value after it. The result has no length of its own; Start::bytes() adds that when it writes
  // the entry as a string.
  std::string p;
  bnet::put_str(p, id, 64);
  bnet::put_str(p, name, 64);
  bnet::put_str(p, cid, 64);
  bnet::put_varint(p, 2);  // deco
  bnet::put_str(p, "d1", 64);
  bnet::put_str(p, "d2", 64);
  bnet::put_byte(p, team);
  bnet::put_byte(p, 1);  // bot
  bnet::put_str(p, "bomb1", 64);
  bnet::put_str(p, "title1", 64);
  bnet::put_varint(p, 1);  // the list that is read past
  bnet::put_str(p, "skip", 64);
  // ZigZag keeps small negatives short: -3 is written as 5 and 4 as 8. They come back as "ccol"
  // and "cgr".
  bnet::put_zigzag(p, -3);
  bnet::put_zigzag(p, 4);
  bnet::put_byte(p, 9);
  bnet::put_str(p, "sl", 64);
  bnet::put_str(p, "lv", 64);
  return p;
}

struct Start {
  std::string theme = "forest";
  uint8_t w = 3, h = 2;
  // The length is passed explicitly because a plain C string would end at the leading zero byte.
  // Two bytes for a 3×2 grid leave four cells unwritten, and those come back as 1.
  std::string grid = std::string("\0\2", 2);
  std::string omap = R"({"o":1})";
  uint32_t cd = 3500;
  std::string mode = "FFA";
  uint8_t chain = 2;
  std::vector<std::string> players;
  uint16_t modeId = 0;

  // The theme's limit of 64 is wider than what the reader accepts, so a 25-character theme is
  // written in full and refused only on reading.
  std::string bytes() const {
    std::string b;
    bnet::put_str(b, theme, 64);
    bnet::put_byte(b, w);
    bnet::put_byte(b, h);
    bnet::put_str(b, grid, 5000);
    bnet::put_str(b, omap, 300000);
    bnet::put_fixed(b, cd);
    bnet::put_str(b, mode, 64);
    bnet::put_byte(b, chain);
    bnet::put_varint(b, players.size());
    // The length in front of each entry lets the reader stop at the entry's end, default the
    // fields it lacks and pass over extra bytes.
    for (const std::string& p : players) bnet::put_str(b, p, 1000);
    // The argument's type sets the width: two bytes here, four for cd. Neither this value nor the
    // empty string after it has a member in the event.
    bnet::put_fixed(b, modeId);
    bnet::put_str(b, "", 10);
    return b;
  }
};

// Both members live across calls to frame(), so a test can send several frames and see what an
// earlier one left behind. Events pile up until the test clears them.
struct Decoded {
  bnet::MatchCache cache;
  std::vector<json> events;
  void frame(uint16_t op, std::string_view payload) { bnet::from_frame(op, payload, cache, events); }
};

// A cache holding a 3×2 match with the one player p1 "An", and no events.
Decoded afterMatchStart() {
  Start s;
  s.players = {player("p1", "An", "c1", 1)};
  Decoded d;
  d.frame(0x2001, s.bytes());
  d.events.clear();
  return d;
}

TEST(MatchStart, EventAndCacheFromAFullRecord) {
  Start s;
  s.players = {player("p1", "An", "c1", 1), player("p2", "Binh", "c2", 2)};
  Decoded d;
  d.frame(0x2001, s.bytes());
  ASSERT_EQ(d.events.size(), 1u);
  const json& ev = d.events[0];
  // Nine members in all, which also pins that the mode id and the last string of the record stay
  // out of the event.
  EXPECT_EQ(ev.size(), 9u);
  EXPECT_EQ(ev["t"], "match_start");
  EXPECT_EQ(ev["theme"], "forest");
  // Cells fill row by row: the bytes 0 and 2 take the first two places and the four missing ones
  // become 1.
  EXPECT_EQ(ev["grid"], json::parse("[[0,2,1],[1,1,1]]"));
  EXPECT_EQ(ev["omap"], json({{"o", 1}}));
  EXPECT_DOUBLE_EQ(ev["cd"].get<double>(), 3.5);
  EXPECT_EQ(ev["mode"], "FFA");
  EXPECT_EQ(ev["boss"], json(nullptr));
  EXPECT_EQ(ev["chain"], 2);
  ASSERT_EQ(ev["players"].size(), 2u);
  EXPECT_EQ(ev["players"][0], json::parse(R"({"id":"p1","name":"An","cid":"c1","deco":["d1","d2"],"team":1,
      "bot":true,"bomb":"bomb1","title":"title1","ccol":-3,"cgr":4,"lgrade":9,"slad":"sl","slvl":"lv"})"));
  // json equality compares numbers by value across signed, unsigned and float, so the stored
  // number type needs its own check.
  EXPECT_TRUE(ev["players"][0]["team"].is_number_unsigned());
  EXPECT_TRUE(ev["players"][0]["ccol"].is_number_integer());

  EXPECT_EQ(d.cache.w, 3);
  EXPECT_EQ(d.cache.h, 2);
  // The size is asserted before the lookup because operator[] would add a missing key instead of
  // failing.
  ASSERT_EQ(d.cache.players.size(), 2u);
  EXPECT_EQ(d.cache.players["p2"], json({{"name", "Binh"}, {"cid", "c2"}, {"team", 2}}));
}

TEST(MatchStart, EmptyPayloadIsARecordOfDefaults) {
  Decoded d;
  // A leftover player shows that a new match replaces the cached players instead of adding to
  // them.
  d.cache.players["old"] = json::object();
  d.frame(0x2001, "");
  ASSERT_EQ(d.events.size(), 1u);
  EXPECT_EQ(d.events[0], json::parse(R"({"t":"match_start","theme":"","grid":[],"omap":null,"cd":0.0,
      "mode":"","boss":null,"chain":0,"players":[]})"));
  EXPECT_TRUE(d.events[0]["cd"].is_number_float());
  EXPECT_EQ(d.cache.w, 0);
  EXPECT_EQ(d.cache.h, 0);
  EXPECT_TRUE(d.cache.players.empty());
}

TEST(MatchStart, FailedRecordKeepsThePreviousMatch) {
  Decoded d = afterMatchStart();

  Start nine;
  // The width differs from the cached 3, so a reader that stored the size before it met the
  // refused list of nine players would be caught.
  nine.w = 9;
  for (int i = 0; i < 9; ++i) nine.players.push_back(player("q" + std::to_string(i), "x", "c", 0));
  Start longTheme;
  longTheme.theme = std::string(25, 't');
  Start badEntry;  // the second entry claims more bytes than it has
  badEntry.players = {player("p9", "x", "c", 0), unhex("05 61")};
  // All three records go through the same cache, so each must leave it untouched for the next
  // round to pass.
  for (const Start* s : {&nine, &longTheme, &badEntry}) {
    d.frame(0x2001, s->bytes());
    EXPECT_TRUE(d.events.empty());
    EXPECT_EQ(d.cache.w, 3);
    ASSERT_EQ(d.cache.players.size(), 1u);
    EXPECT_EQ(d.cache.players["p1"]["name"], "An");
  }
}

TEST(MatchStart, PlayerEntries) {
  std::string shortEntry;  // ends after its name
  bnet::put_str(shortEntry, "p1", 16);
  bnet::put_str(shortEntry, "An", 32);
  // Bytes past the last field of an entry are skipped, not read as the next.
  Start s;
  // Two entries share the id "p2". The event lists both in order, while the cache is keyed by id
  // and ends up with the later one.
  s.players = {shortEntry, player("p2", "B1", "c1", 1) + "trailing", player("p2", "B2", "c2", 3)};
  Decoded d;
  d.frame(0x2001, s.bytes());
  ASSERT_EQ(d.events.size(), 1u);
  const json& ps = d.events[0]["players"];
  ASSERT_EQ(ps.size(), 3u);
  EXPECT_EQ(ps[0], json::parse(R"({"id":"p1","name":"An","cid":"","deco":[],"team":0,"bot":false,
      "bomb":"","title":"","ccol":0,"cgr":0,"lgrade":0,"slad":"","slvl":""})"));
  EXPECT_EQ(ps[1]["name"], "B1");
  EXPECT_EQ(ps[2]["name"], "B2");
  EXPECT_EQ(d.cache.players["p1"], json({{"name", "An"}, {"cid", ""}, {"team", 0}}));
  EXPECT_EQ(d.cache.players["p2"], json({{"name", "B2"}, {"cid", "c2"}, {"team", 3}}));
}

TEST(MatchStart, OmapAndCountdownValues) {
  Start s;
  // Text that does not parse costs only the omap, not the event.
  s.omap = "{";
  // The largest countdown, in thousandths, must be widened to double before the division:
  // 4294967295 / 1000 gives 4294967.295.
  s.cd = 0xFFFFFFFF;
  Decoded d;
  d.frame(0x2001, s.bytes());
  ASSERT_EQ(d.events.size(), 1u);
  EXPECT_TRUE(d.events[0]["omap"].is_null());
  EXPECT_DOUBLE_EQ(d.events[0]["cd"].get<double>(), 4294967.295);
}

TEST(MatchStart, GridCells) {
  EXPECT_EQ(bnet::grid_json(std::string("\0\2", 2), 3, 2), json::parse("[[0,2,1],[1,1,1]]"));
  // Bytes are read as unsigned, so FF is 255 and not -1, and the fifth byte is dropped because 2×2
  // needs four.
  EXPECT_EQ(bnet::grid_json("\xFF\x01\x02\x03\x04", 2, 2), json::parse("[[255,1],[2,3]]"));
  // A width of zero or less still gives one empty row per unit of height, while a height of zero
  // or less gives no rows at all.
  EXPECT_EQ(bnet::grid_json("abc", 0, 2), json::parse("[[],[]]"));
  EXPECT_EQ(bnet::grid_json("abc", -1, 2), json::parse("[[],[]]"));
  EXPECT_EQ(bnet::grid_json("abc", 3, 0), json::array());
  EXPECT_EQ(bnet::grid_json("abc", 3, -5), json::array());
}

std::string rpgMap(uint8_t part, uint8_t parts, uint32_t cd) {
  std::string b = unhex("04 05 00 00");  // w 4, h 5, no grid, no omap
  bnet::put_byte(b, part);
  bnet::put_byte(b, parts);
  bnet::put_fixed(b, cd);
  return b;
}

TEST(AdventureMap, PartsAndCountdownOnlyWhenSet) {
  Decoded d = afterMatchStart();

  // With zero parts and a zero countdown the event has none of the three members, even though part
  // itself is 3.
  d.frame(0x2005, rpgMap(3, 0, 0));
  d.frame(0x2005, rpgMap(1, 4, 2500));
  ASSERT_EQ(d.events.size(), 2u);
  EXPECT_EQ(d.events[0], json::parse(R"({"t":"rpg_map","grid":[[1,1,1,1],[1,1,1,1],[1,1,1,1],[1,1,1,1],
      [1,1,1,1]],"omap":null})"));
  EXPECT_EQ(d.events[1]["part"], 1);
  EXPECT_EQ(d.events[1]["parts"], 4);
  EXPECT_DOUBLE_EQ(d.events[1]["cd"].get<double>(), 2.5);
  // The map replaces the cached size but, unlike a match start, keeps the players.
  EXPECT_EQ(d.cache.w, 4);
  EXPECT_EQ(d.cache.h, 5);
  EXPECT_EQ(d.cache.players.count("p1"), 1u);

  d.frame(0x2005, unhex("07 07 05 61"));  // grid claims more than is left
  EXPECT_EQ(d.events.size(), 2u);
  EXPECT_EQ(d.cache.w, 4);
}

// Keys and counts are two separate lists, each with its own length, so a case can make them
// differ. They are matched by position.
struct Loadout {
  std::vector<std::string> keys;
  std::vector<uint16_t> counts;
  std::string you;
  std::vector<std::string> slots;
  bool hasSlots = false;
  bool withField = true;  // false: the record ends before the field item

  std::string bytes() const {
    std::string b;
    bnet::put_varint(b, keys.size());
    for (const auto& k : keys) bnet::put_str(b, k, 16);
    bnet::put_varint(b, counts.size());
    for (uint16_t c : counts) bnet::put_fixed(b, c);
    bnet::put_str(b, you, 16);
    bnet::put_varint(b, slots.size());
    for (const auto& s : slots) bnet::put_str(b, s, 16);
    bnet::put_byte(b, hasSlots);
    if (withField) {
      bnet::put_str(b, "web", 16);
      // A value above the signed 32-bit range: it must come back as 4294967280, not as a negative
      // number.
      bnet::put_fixed(b, uint32_t(0xFFFFFFF0));
    }
    return b;
  }
};

json loadoutEvent(const Loadout& l) {
  // Each case gets a fresh cache. When no event comes out the result is a null json, which cannot
  // equal a wanted object.
  Decoded d;
  d.frame(0x2002, l.bytes());
  return d.events.empty() ? json() : d.events[0];
}

TEST(Loadout, Events) {
  struct Case {
    const char* what;
    Loadout in;
    const char* want;
  };
  // A non-empty "you" leaves out the field item even though the record has it; an empty one drops
  // "you" and gives "field" and "fseq" instead. Slots follow the flag and not the list, so {"s1"}
  // without the flag is ignored and an empty list with it gives [].
  const Case cases[] = {
      {"surplus key unused", {{"dart", "needle"}, {3}, "p1", {}, false, true}, R"({"t":"loadout","remaining":{"dart":3},"you":"p1"})"},
      {"repeated key keeps the later count", {{"dart", "dart"}, {1, 2}, "p1", {}, false, true},
       R"({"t":"loadout","remaining":{"dart":2},"you":"p1"})"},
      {"slots only when meant", {{}, {}, "p1", {"s1"}, false, true}, R"({"t":"loadout","remaining":{},"you":"p1"})"},
      {"meant but none", {{}, {}, "p1", {}, true, true}, R"({"t":"loadout","remaining":{},"you":"p1","slots":[]})"},
      {"no player: the field item", {{}, {}, "", {"a", "b"}, true, true},
       R"({"t":"loadout","remaining":{},"slots":["a","b"],"field":"web","fseq":4294967280})"},
      {"no player, record ends early", {{}, {}, "", {}, false, false},
       R"({"t":"loadout","remaining":{},"field":null,"fseq":0})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(loadoutEvent(c.in), json::parse(c.want));
  }
  Decoded d;
  d.frame(0x2002, unhex("01 01 61 02 05 00"));  // the second count lacks a byte
  EXPECT_TRUE(d.events.empty());
}

}  // namespace

// The match state frame: its "state" event, the player flag bits and units,
// the optional fields, and the frames that must give no event.
#include <gtest/gtest.h>

#include "bnet/events.h"
#include "bnet/frames/frame_records.h"
#include "bnet/hex.h"
#include "frames/frames.h"

namespace {

constexpr uint16_t kState = 0x2003;

// A state payload whose player list holds these raw elements; it ends there.
std::string withPlayers(const std::vector<std::string>& players, uint64_t count) {
  std::string b;
  bnet::put_fixed(b, uint64_t{1000});
  bnet::put_zigzag(b, 60);
  bnet::put_varint(b, count);
  for (const std::string& p : players) bnet::put_str(b, p, 100000);
  return b;
}

// The event's object for one player record, decoded with `cache`.
json playerOf(const bnet::StatePlayer& p, bnet::MatchCache cache = {}) {
  bnet::StateFrame s;
  s.players = {p};
  json ev = oneEvent(kState, ts::write_state(s), std::move(cache));
  return ev.is_object() && ev["players"].size() == 1 ? ev["players"][0] : json();
}

// The keys of `o` whose values differ from `base`, with `o`'s values.
json changed(const json& o, const json& base) {
  json out = json::object();
  for (auto it = o.begin(); it != o.end(); ++it)
    if (!base.contains(it.key()) || base[it.key()] != it.value()) out[it.key()] = it.value();
  for (auto it = base.begin(); it != base.end(); ++it)
    if (!o.contains(it.key())) out[it.key()] = "<gone>";
  return out;
}

TEST(StateFrame, EmptyPayloadGivesTheBareEvent) {
  json ev = oneEvent(kState, "");
  EXPECT_EQ(ev, json::parse(R"({"t":"state","ts":0.0,"tl":0,"players":[],"traps":[],"bombs":[],
      "blasts":[],"items":[]})"));
  EXPECT_TRUE(ev["ts"].is_number_float());
}

TEST(StateFrame, BrokenFramesGiveNoEvent) {
  std::string onlyId;
  bnet::put_str(onlyId, "p1", 16);
  std::string aqCut = onlyId + unhex("00 00 00 00 00 00 00 00 00 00 00 01");  // aq announced, then the end
  struct Case {
    const char* what;
    std::string payload;
  };
  const Case cases[] = {
      {"1 byte of ts", unhex("01")},
      {"7 bytes of ts", unhex("01 02 03 04 05 06 07")},
      {"tl runs off the end", unhex("00 00 00 00 00 00 00 00 80")},
      {"9 players", withPlayers(std::vector<std::string>(9, onlyId), 9)},
      {"more players than bytes left", withPlayers({onlyId}, 50)},
      {"a player's byte count past the end", withPlayers({}, 1) + unhex("09 01")},
      {"aq presence byte set as the player's last byte", withPlayers({aqCut}, 1)},
      {"player id over 16 bytes", withPlayers({unhex("11") + std::string(17, 'a')}, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(eventsOf(kState, c.payload).empty());
  }
  // The same record with aq announced as absent reads.
  std::string aqAbsent = onlyId + unhex("00 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(eventsOf(kState, withPlayers({aqAbsent}, 1)).size(), 1u);
}

TEST(StateFrame, PlayerOfOnlyAnIdHasTheDefaults) {
  std::string onlyId;
  bnet::put_str(onlyId, "p1", 16);
  json ev = oneEvent(kState, withPlayers({onlyId}, 1));
  EXPECT_EQ(ev["ts"], 1.0);
  EXPECT_EQ(ev["tl"], 60);
  ASSERT_EQ(ev["players"].size(), 1u);
  EXPECT_EQ(ev["players"][0], json::parse(R"({"id":"p1","cid":"C00","name":"","team":0,"x":0.0,"y":0.0,
      "facing":"Left","moving":false,"trapped":false,"alive":false,"dead":false,"maxBombs":0,"power":0,
      "speed":0,"mpx":0.0,"kick":false,"punch":false,"ride":null,"inv":false,"shield":false,"shT":0,
      "jump":0.0,"jt":0.0,"aq":null,"hg":0})"));
}

TEST(StateFrame, PlayerFlagBits) {
  const json base = playerOf({});
  struct Case {
    int bit;
    json want;  // what the bit changes in the player object
  };
  const Case cases[] = {
      {0, {{"moving", true}}},  {1, {{"trapped", true}}}, {2, {{"alive", true}}},  {3, {{"dead", true}}},
      {4, {{"kick", true}}},    {5, {{"punch", true}}},   {6, {{"inv", true}}},    {7, {{"shield", true}}},
      {8, {{"hg", 1}}},         {9, {{"gh", 1}}},         {10, {{"dev", 1}}},      {11, {{"hid", 1}}},
      {12, {{"root", 1}}},      {13, {{"slw", 1}}},       {14, {{"gin", 1}}},      {15, {{"sup", 1}}},
      {16, {{"thr", 1}}},       {17, json::object()},     {18, {{"dri", 1}}},      {19, {{"chg", 1}}},
      {20, {{"gof", 1}}},       {21, {{"mw", 1}}},        {22, {{"camo", 1}}},     {23, {{"dive", 1}}},
      {24, json::object()},     {25, json::object()},     {26, json::object()},    {27, json::object()},
      {28, {{"tg", 1}}},        {29, json::object()},     {40, json::object()},    {63, json::object()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bit);
    bnet::StatePlayer p;
    p.flags = uint64_t{1} << c.bit;
    json o = playerOf(p);
    EXPECT_EQ(changed(o, base), c.want);
    // The keys given only when set are the signed integer 1; "hg" is 0 or 1,
    // never a boolean.
    for (auto it = c.want.begin(); it != c.want.end(); ++it)
      if (!it->is_boolean()) {
        EXPECT_TRUE(o[it.key()].is_number_integer() && !o[it.key()].is_number_unsigned());
      }
  }
  EXPECT_TRUE(base["hg"].is_number_integer() && !base["hg"].is_number_unsigned());
}

TEST(StateFrame, SharkRide) {
  const uint64_t eat = uint64_t{1} << 17;
  struct Case {
    std::string ride;
    uint64_t flags;
    uint8_t se;
    json want;  // "ride", "se" and "eat" of the player, absent ones omitted
  };
  const Case cases[] = {
      {"shark", 0, 0, {{"ride", "shark"}, {"se", 0}}},
      {"shark", eat, 7, {{"ride", "shark"}, {"se", 7}, {"eat", 1}}},
      {"horse", eat, 7, {{"ride", "horse"}}},
      {"Shark", eat, 7, {{"ride", "Shark"}}},
      {"", eat, 7, {{"ride", nullptr}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ride);
    bnet::StatePlayer p;
    p.ride = c.ride;
    p.flags = c.flags;
    p.se = c.se;
    json o = playerOf(p);
    json got = json::object();
    for (const char* k : {"ride", "se", "eat"})
      if (o.contains(k)) got[k] = o[k];
    EXPECT_EQ(got, c.want);
    EXPECT_TRUE(!o.contains("se") || o["se"].is_number_unsigned());
  }
}

TEST(StateFrame, PlayerValuesAndUnits) {
  bnet::StatePlayer p;
  p.id = "p1";
  p.x = -25;
  p.y = 4005;
  p.facing = 2;
  p.maxBombs = 3;
  p.power = 4;
  p.speed = 5;
  p.mpx = 150;
  p.shT = 12;
  p.jump = 250;
  p.jt = 7;
  p.aq = -4;
  p.cur = "c1";
  p.rad = 3;
  json o = playerOf(p);
  EXPECT_EQ(o["x"], -2.5);
  EXPECT_EQ(o["y"], 400.5);
  EXPECT_TRUE(o["x"].is_number_float());
  EXPECT_EQ(o["facing"], "Right");
  EXPECT_EQ(o["maxBombs"], 3);
  EXPECT_TRUE(o["maxBombs"].is_number_unsigned());
  EXPECT_EQ(o["power"], 4);
  EXPECT_EQ(o["speed"], 5);
  EXPECT_EQ(o["mpx"], 1.5);
  EXPECT_EQ(o["shT"], 12);
  EXPECT_EQ(o["jump"], 2.5);
  EXPECT_EQ(o["jt"], 0.07);
  EXPECT_EQ(o["aq"], -4);
  EXPECT_EQ(o["cur"], "c1");
  EXPECT_EQ(o["rad"], 3);
}

TEST(StateFrame, FacingAndSlip) {
  const std::pair<uint8_t, const char*> facings[] = {{0, "Left"}, {1, "Up"}, {2, "Right"}, {3, "Down"},
                                                      {9, "Down"}, {255, "Down"}};
  for (auto [code, name] : facings) {
    bnet::StatePlayer p;
    p.facing = code;
    EXPECT_EQ(playerOf(p)["facing"], name) << int(code);
  }
  const std::pair<int16_t, json> slips[] = {
      {0, {-1, -1}}, {4, {0, 0}}, {5, {0, 1}}, {8, {1, 1}}, {-1, {-1, -2}}, {7, {1, 0}}};
  for (const auto& [v, want] : slips) {
    bnet::StatePlayer p;
    p.slip = v;
    EXPECT_EQ(playerOf(p)["slip"], want) << v;
  }
}

TEST(StateFrame, IdentityComesFromTheMatchCache) {
  bnet::MatchCache cache;
  cache.players["p1"] = {{"name", "An"}, {"cid", "C07"}, {"team", 2u}};
  bnet::StatePlayer known, unknown;
  known.id = "p1";
  unknown.id = "P1";  // ids match exactly
  json a = playerOf(known, cache), b = playerOf(unknown, cache);
  EXPECT_EQ(a["name"], "An");
  EXPECT_EQ(a["cid"], "C07");
  EXPECT_EQ(a["team"], 2);
  EXPECT_TRUE(a["team"].is_number_integer() && !a["team"].is_number_unsigned());
  EXPECT_EQ(b["name"], "");
  EXPECT_EQ(b["cid"], "C00");
  EXPECT_EQ(b["team"], 0);
}

TEST(StateFrame, TimeLeft) {
  bnet::StateFrame s;
  s.ts = 1500;
  s.tl = -1;
  json ev = oneEvent(kState, ts::write_state(s));
  EXPECT_EQ(ev["ts"], 1.5);
  EXPECT_FALSE(ev.contains("tl"));
  s.tl = 0;
  EXPECT_EQ(oneEvent(kState, ts::write_state(s))["tl"], 0);
  s.ts = ~uint64_t{0};  // unsigned milliseconds, never negative
  EXPECT_GT(oneEvent(kState, ts::write_state(s))["ts"].get<double>(), 1.8e16);
}

TEST(StateFrame, BombKeys) {
  auto flags = [](std::initializer_list<int> bits) {
    uint64_t f = 0;
    for (int b : bits) f |= uint64_t{1} << b;
    return f;
  };
  struct Case {
    const char* what;
    uint64_t flags;
    json want;  // the bomb object beyond "c", "r", "id" and "pw"
  };
  const Case cases[] = {
      {"no flags", 0, json::object()},
      {"removed, second, marked", flags({0, 1, 5}), {{"rm", 1}, {"s2", 1}, {"mb", 1}}},
      {"position", flags({2}), {{"x", -0.5}, {"y", 12.5}}},
      {"flight", flags({3}), {{"fc", 6}, {"fr", 7}, {"ft", 0.25}}},
      {"flight with direction", flags({3, 12}) | (uint64_t{2} << 8) | (uint64_t{0} << 10),
       {{"fc", 6}, {"fr", 7}, {"ft", 0.25}, {"fdx", 1}, {"fdy", -1}}},
      {"direction without flight", flags({12}) | (uint64_t{3} << 8), json::object()},
      {"kick target", flags({13}), {{"kc", 6}, {"kr", 7}}},
      {"flight wins over kick", flags({3, 13}), {{"fc", 6}, {"fr", 7}, {"ft", 0.25}}},
      {"slide", flags({4}), {{"spx", -3}, {"spy", 4}, {"spt", 1.5}}},
      {"unknown bits", flags({6, 7, 14, 40}), json::object()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bnet::StateBomb b;
    b.id = 77;
    b.c = 1;
    b.r = 2;
    b.pw = 3;
    b.flags = c.flags;
    b.x = -5;
    b.y = 125;
    b.tc = 6;
    b.tr = 7;
    b.ft = 250;
    b.spx = -3;
    b.spy = 4;
    b.spt = 1500;
    bnet::StateFrame s;
    s.bombs = {b};
    json want = {{"c", 1}, {"r", 2}, {"id", 77}, {"pw", 3}};
    want.update(c.want);
    EXPECT_EQ(oneEvent(kState, ts::write_state(s))["bombs"], json::array({want}));
  }

  bnet::StateBomb b;
  b.st = {"a", "b"};
  b.sk = "skin";
  b.hb = "hb";
  b.bst = 9;
  bnet::StateFrame s;
  s.bombs = {b};
  json got = oneEvent(kState, ts::write_state(s))["bombs"][0];
  EXPECT_EQ(got, json::parse(R"({"c":0,"r":0,"id":0,"pw":0,"st":["a","b"],"sk":"skin","hb":"hb","bst":9})"));
}

TEST(StateFrame, BlastsItemsTrapsAndLabels) {
  bnet::StateFrame s;
  s.blasts = {{1, 2, 150, 3, 4, 0, "skin"}, {1, 2, 5, 3, 4, 0xF, "skin"}, {1, 2, 0, 3, 4, 4, ""}};
  s.items = {{4, 5, 300, std::nullopt, std::nullopt}, {4, 5, 300, bnet::StateItemFx{-15, 20, 3}, bnet::StateItemEx{1, -2, 3}}};
  s.traps = {{1, 2, "a", "bb", "c"}};
  s.labels = {{3, 4, "nhãn"}};
  json ev = oneEvent(kState, ts::write_state(s));
  EXPECT_EQ(ev["blasts"], json::parse(R"([{"c":1,"r":2,"t":1.5},
      {"c":1,"r":2,"t":0.05,"tb":1,"nt":1,"k":3,"d":4,"sk":"skin","mf":1},
      {"c":1,"r":2,"t":0.0,"k":3,"d":4}])"));
  EXPECT_EQ(ev["items"], json::parse(R"([{"c":4,"r":5,"kind":300},
      {"c":4,"r":5,"kind":300,"fx":[-1.5,2.0,3],"ex":[1,-2,3]}])"));
  EXPECT_EQ(ev["traps"], json::parse(R"([[1,2,"a","bb","c"]])"));
  EXPECT_EQ(ev["bh"], json::parse(R"([[3,4,"nhãn"]])"));
}

// Every value of `v` with its kind, so that equal numbers of another kind
// differ.
std::string stateKinds(const json& v) {
  std::string out = v.type_name();
  if (v.is_number_unsigned()) out += "+";
  if (v.is_structured())
    for (auto it = v.begin(); it != v.end(); ++it) out += "(" + (v.is_object() ? it.key() : "") + stateKinds(*it) + ")";
  return out;
}

// Objects of the same keys further down a list are built from the first
// one's: each must come out as it does alone in its frame, whatever the
// objects before it were.
TEST(StateFrame, ObjectsAmongManyAsAlone) {
  bnet::StateFrame all;
  for (int i = 0; i < 64; ++i) {
    bnet::StateBomb b;
    b.id = 1000 + i;
    b.c = i % 15;
    b.r = i % 13;
    b.pw = i % 7;
    // Mostly a few sets of flags, each met many times with other values.
    b.flags = i % 3 == 0 ? 0 : i % 3 == 1 ? (0x4 | 0x8 | 0x1000 | (uint64_t(i % 4) << 8)) : (0x2000 | 0x10 | 0x21);
    if (i % 16 == 5) b.flags = uint64_t(i) * 0x9E3779B97F4A7C15ull;  // any bits at all
    b.x = -i * 7;
    b.y = i * 11;
    b.tc = i % 5;
    b.tr = i % 6;
    b.ft = 10 * i;
    b.spx = -i;
    b.spy = i;
    b.spt = 100 + i;
    b.bst = i % 5 == 0 ? i : 0;
    if (i % 4 == 1) b.sk = "skin" + std::to_string(i);
    if (i % 6 == 2) b.hb = "hb" + std::to_string(i);
    if (i % 9 == 3) b.st = {"s" + std::to_string(i)};
    all.bombs.push_back(b);
  }
  for (int i = 0; i < 96; ++i) {
    const uint8_t flags = i % 5 == 0 ? static_cast<uint8_t>(i % 16) : (i % 2 ? 4 : 0);
    all.blasts.push_back({static_cast<uint8_t>(i % 15), static_cast<uint8_t>(i % 13), static_cast<uint16_t>(i * 3),
                          static_cast<uint8_t>(i % 4), static_cast<uint8_t>(i % 3), flags,
                          i % 3 == 0 ? "" : "sk" + std::to_string(i)});
  }
  for (int i = 0; i < 40; ++i) {
    bnet::StateItem it{static_cast<uint8_t>(i % 15), static_cast<uint8_t>(i % 13), static_cast<uint16_t>(100 + i),
                       std::nullopt, std::nullopt};
    if (i % 7 == 3) it.fx = bnet::StateItemFx{-i, i, static_cast<uint64_t>(i)};
    if (i % 11 == 4) it.ex = bnet::StateItemEx{static_cast<uint8_t>(i), -i, i};
    all.items.push_back(it);
  }
  const json ev = oneEvent(kState, ts::write_state(all));
  ASSERT_EQ(ev["bombs"].size(), all.bombs.size());
  ASSERT_EQ(ev["blasts"].size(), all.blasts.size());
  ASSERT_EQ(ev["items"].size(), all.items.size());
  auto same = [](const json& got, const json& alone) {
    EXPECT_EQ(got, alone);
    EXPECT_EQ(stateKinds(got), stateKinds(alone));
  };
  for (size_t i = 0; i < all.bombs.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "bomb " << i);
    bnet::StateFrame one;
    one.bombs = {all.bombs[i]};
    same(ev["bombs"][i], oneEvent(kState, ts::write_state(one))["bombs"][0]);
  }
  for (size_t i = 0; i < all.blasts.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "blast " << i);
    bnet::StateFrame one;
    one.blasts = {all.blasts[i]};
    same(ev["blasts"][i], oneEvent(kState, ts::write_state(one))["blasts"][0]);
  }
  for (size_t i = 0; i < all.items.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "item " << i);
    bnet::StateFrame one;
    one.items = {all.items[i]};
    same(ev["items"][i], oneEvent(kState, ts::write_state(one))["items"][0]);
  }
}

// The kind of number each member of bombs, blasts and items carries: equal
// values of another kind would compare equal above, yet the match code
// reads them with kind-checking accessors.
TEST(StateFrame, WorldObjectValueKinds) {
  auto kindOf = [](const json& v) {
    if (v.is_number_unsigned()) return 'u';
    if (v.is_number_integer()) return 'i';
    if (v.is_number_float()) return 'f';
    if (v.is_string()) return 's';
    return v.is_array() ? 'a' : '?';
  };
  auto kinds = [&](const json& o) {
    std::string k;
    for (auto it = o.begin(); it != o.end(); ++it) k += it.key() + ":" + kindOf(it.value()) + " ";
    return k;
  };
  bnet::StateBomb flying;
  flying.flags = 0x3F | (1u << 12) | (2u << 8);
  flying.st = {"a"};
  flying.sk = "s";
  flying.hb = "h";
  flying.bst = 2;
  bnet::StateBomb kicked;
  kicked.flags = 1u << 13;
  bnet::StateFrame s;
  s.bombs = {flying, kicked};
  s.blasts = {{1, 2, 3, 4, 5, 0xF, "sk"}};
  s.items = {{1, 2, 3, bnet::StateItemFx{1, 2, 3}, bnet::StateItemEx{1, 2, 3}}};
  json ev = oneEvent(kState, ts::write_state(s));
  EXPECT_EQ(kinds(ev["bombs"][0]),
            "bst:u c:u fc:u fdx:i fdy:i fr:u ft:f hb:s id:u mb:i pw:u r:u rm:i s2:i sk:s spt:f spx:i spy:i st:a "
            "x:f y:f ");
  EXPECT_EQ(kinds(ev["bombs"][1]), "c:u id:u kc:u kr:u pw:u r:u ");
  EXPECT_EQ(kinds(ev["blasts"][0]), "c:u d:u k:u mf:i nt:i r:u sk:s t:f tb:i ");
  EXPECT_EQ(kinds(ev["items"][0]), "c:u ex:a fx:a kind:u r:u ");
  std::string fx, ex;
  for (const json& v : ev["items"][0]["fx"]) fx += kindOf(v);
  for (const json& v : ev["items"][0]["ex"]) ex += kindOf(v);
  EXPECT_EQ(fx, "ffu");
  EXPECT_EQ(ex, "uii");
}

TEST(StateFrame, ItemSubRecordsReadFromTheEnd) {
  // fx present with an empty sub-record, ex present with only "a".
  std::string item = unhex("01 02 03 00 01 00 01 01 07");
  std::string b;
  bnet::put_fixed(b, uint64_t{0});
  b += unhex("00 00 00 00 00 01");
  bnet::put_str(b, item, 100);
  json ev = oneEvent(kState, b);
  EXPECT_EQ(ev["items"], json::parse(R"([{"c":1,"r":2,"kind":3,"fx":[0.0,0.0,0],"ex":[7,0,0]}])"));
  EXPECT_TRUE(ev["items"][0]["fx"][0].is_number_float());
  // fx announced and then missing fails the frame.
  b.resize(b.size() - item.size() - 1);
  bnet::put_str(b, unhex("01 02 03 00 01"), 100);
  EXPECT_TRUE(eventsOf(kState, b).empty());
}

TEST(StateFrame, ExtraBytesInsideAnElementAreSkipped) {
  std::string first = ts::write_state_trap({1, 2, "a", "", ""}) + "junk";
  std::string b;
  bnet::put_fixed(b, uint64_t{0});
  b += unhex("00 00");  // tl, no players
  bnet::put_varint(b, 2);
  bnet::put_str(b, first, 100);
  bnet::put_str(b, ts::write_state_trap({3, 4, "b", "", ""}), 100);
  EXPECT_EQ(oneEvent(kState, b)["traps"], json::parse(R"([[1,2,"a","",""],[3,4,"b","",""]])"));
}

TEST(StateFrame, MovesAndPops) {
  struct Case {
    std::string moves, pops;
    json mv, pb;  // null: the key is absent
  };
  const Case cases[] = {
      {"", "", nullptr, nullptr},
      {unhex("01 02 03 04 05 06"), unhex("07 08 09"), json::parse("[[1,2,3,4]]"), json::parse("[[7,8]]")},
      {unhex("01 02 03"), unhex("07"), json::array(), json::array()},
      {unhex("01 02 03 04 FF FE FD FC"), unhex("07 08 09 0A"), json::parse("[[1,2,3,4],[255,254,253,252]]"),
       json::parse("[[7,8],[9,10]]")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(hexOf(c.moves));
    bnet::StateFrame s;
    s.moves = c.moves;
    s.pops = c.pops;
    json ev = oneEvent(kState, ts::write_state(s));
    EXPECT_EQ(ev.contains("mv") ? ev["mv"] : json(), c.mv);
    EXPECT_EQ(ev.contains("pb") ? ev["pb"] : json(), c.pb);
  }
}

TEST(StateFrame, GridAndMode) {
  bnet::MatchCache cache;
  cache.w = 3;
  cache.h = 2;
  bnet::StateFrame s;
  json ev = oneEvent(kState, ts::write_state(s), cache);
  EXPECT_FALSE(ev.contains("grid"));
  EXPECT_FALSE(ev.contains("boss"));

  s.grid = "";
  s.mode = 0xFFFF;  // no game mode claims it
  ev = oneEvent(kState, ts::write_state(s), cache);
  EXPECT_EQ(ev["grid"], json::parse("[[1,1,1],[1,1,1]]"));
  ASSERT_TRUE(ev.contains("boss"));
  EXPECT_TRUE(ev["boss"].is_null());

  s.grid = std::string("\x05\x00\x07\x08", 4);
  EXPECT_EQ(oneEvent(kState, ts::write_state(s), cache)["grid"], json::parse("[[5,0,7],[8,1,1]]"));
  // Before any match start the cache holds the default 15 × 13.
  json dflt = oneEvent(kState, ts::write_state(s))["grid"];
  ASSERT_EQ(dflt.size(), 13u);
  EXPECT_EQ(dflt[0].size(), 15u);
}

TEST(StateFrame, FullTickFromTheWriter) {
  bnet::StateFrame s;
  for (int i = 0; i < 8; ++i) {
    bnet::StatePlayer p;
    p.id = "p" + std::to_string(i);
    p.x = i * 10;
    s.players.push_back(p);
  }
  s.bombs.resize(200);
  s.blasts.resize(1000);
  s.items.resize(300);
  json ev = oneEvent(kState, ts::write_state(s));
  EXPECT_EQ(ev["players"].size(), 8u);
  EXPECT_EQ(ev["players"][7]["id"], "p7");
  EXPECT_EQ(ev["players"][7]["x"], 7.0);
  EXPECT_EQ(ev["bombs"].size(), 200u);
  EXPECT_EQ(ev["blasts"].size(), 1000u);
  EXPECT_EQ(ev["items"].size(), 300u);
}

// A whole state frame with every field written out by hand from the
// layout, so that a mistake shared by the server's writers and the readers
// cannot hide.
const std::string& stateByHand() {
  static const std::string payload = unhex(
      "DC 05 00 00 00 00 00 00"  // ts 1500 ms, u64
      "78"                       // tl 60
      "01 26"                    // one player of 38 bytes
      "02 70 31"                 //   id "p1"
      "31  CA 3E"                //   x -25, y 4005 (tenths)
      "02"                       //   facing: right
      "85 86 88 80 01"           //   flags: bits 0, 2, 8, 9, 17, 28
      "03 04 05"                 //   maxBombs, power, speed
      "96 01"                    //   mpx 150
      "05 73 68 61 72 6B"        //   ride "shark"
      "0C  FA 01"                //   shT 12, jump 250
      "01 07"                    //   aq present: -4
      "02 63 31"                 //   cur "c1"
      "01 05 00"                 //   slip present: 5
      "03 07 00 07"              //   rad 3, se 7, extra "", jt 7
      "01 09"                    // one trap of 9 bytes
      "01 02  01 61  02 62 62  01 63"
      "01 18"                    // one bomb of 24 bytes
      "4D  01 02 03"             //   id 77, c, r, pw
      "89 64"                    //   flags: rm, flight, direction 2 and 0 present, kick target
      "01 01 73  01 6B  00"      //   st ["s"], sk "k", hb ""
      "09  FA 01"                //   x -5, y 125
      "06 07  FA 00"             //   target 6 7, ft 250
      "05 08  DC 0B  09"         //   spx -3, spy 4, spt 1500, bst 9
      "01 09"                    // one blast of 9 bytes
      "01 02  96 00  03 04  0F  01 73"
      "01 0E"                    // one item of 14 bytes
      "04 05  2C 01"             //   c, r, kind 300
      "01  03 1D 28 03"          //   fx: x -15, y 20, n 3
      "01  03 01 03 06"          //   ex: a 1, b -2, c 3
      "04 01 02 03 04"           // move bytes
      "02 07 08"                 // pop bytes
      "01 04  03 04 01 78"       // one label: 3 4 "x"
      "01  02 05 00"             // grid present: 2 tiles
      "FF FF  00");              // a mode nobody claims, its empty bytes
  return payload;
}

TEST(StateFrame, LayoutByHand) {
  const std::string& payload = stateByHand();
  bnet::MatchCache cache;
  cache.w = 3;
  cache.h = 1;
  EXPECT_EQ(oneEvent(kState, payload, cache), json::parse(R"({"t":"state","ts":1.5,"tl":60,
      "players":[{"id":"p1","cid":"C00","name":"","team":0,"x":-2.5,"y":400.5,"facing":"Right","moving":true,
        "trapped":false,"alive":true,"dead":false,"maxBombs":3,"power":4,"speed":5,"mpx":1.5,"kick":false,
        "punch":false,"ride":"shark","inv":false,"shield":false,"shT":12,"jump":2.5,"jt":0.07,"aq":-4,"hg":1,"gh":1,
        "cur":"c1","slip":[0,1],"rad":3,"se":7,"eat":1,"tg":1}],
      "traps":[[1,2,"a","bb","c"]],
      "bombs":[{"c":1,"r":2,"id":77,"pw":3,"st":["s"],"sk":"k","rm":1,"bst":9,"fc":6,"fr":7,"ft":0.25,"fdx":1,
        "fdy":-1}],
      "blasts":[{"c":1,"r":2,"t":1.5,"tb":1,"nt":1,"k":3,"d":4,"sk":"s","mf":1}],
      "items":[{"c":4,"r":5,"kind":300,"fx":[-1.5,2.0,3],"ex":[1,-2,3]}],
      "mv":[[1,2,3,4]],"pb":[[7,8]],"bh":[[3,4,"x"]],"grid":[[5,0,1]],"boss":null})"));
}

// The event is built while the bomb, blast and item lists are read, so a
// frame that breaks anywhere, those lists included, must still give no
// event at all, and one that ends at a field boundary gives its event:
// exactly the frames the record reader accepts.
TEST(StateFrame, GivesAnEventExactlyWhenTheRecordReads) {
  const std::string& whole = stateByHand();
  auto check = [](const std::string& payload) {
    bnet::StateFrame s;
    bnet::Reader r = bnet::reader(payload);
    const bool reads = bnet::read_state(s, r);
    EXPECT_EQ(eventsOf(kState, payload).size(), reads ? 1u : 0u);
    return reads;
  };
  size_t read = 0;
  for (size_t n = 0; n <= whole.size(); ++n) {
    SCOPED_TRACE(testing::Message() << "the first " << n << " bytes");
    read += check(whole.substr(0, n));
  }
  // Prefixes that end inside a list element never read; a few end between
  // the frame's own fields.
  EXPECT_GT(read, 3u);
  EXPECT_LT(read, whole.size() / 2);
  // Each byte set to 0xFF in turn: counts and lengths past the end, cut
  // varints and failing elements at every place.
  for (size_t i = 0; i < whole.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "byte " << i << " set to FF");
    std::string bad = whole;
    bad[i] = '\xFF';
    check(bad);
  }
}

}  // namespace

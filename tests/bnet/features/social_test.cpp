// Social translator: calls and messages with their character-safe cuts, the
// pushes, and the friend list kept between presence pushes.
#include <gtest/gtest.h>

#include "bnet/dispatch/dispatch.h"
#include "bnet/events.h"
#include "bnet/feature_frames.h"
#include "bnet/features/features.h"
#include "bnet/hex.h"
#include "frames/frames.h"

namespace {

TEST(SocialCalls, Frames) {
  expectFrames({
      {"GET", "/api/user", nullptr, 0x0440, "00"},
      {"GET", "/api/user?name=B%C3%A9&x=1", nullptr, 0x0440, "03 42 C3 A9"},
      {"POST", "/api/block", {{"op", "list"}}, 0x0450, "04 6C 69 73 74 00 00"},
      {"POST", "/api/block?x", {{"op", "blocked"}, {"name", 5}, {"pid", "p1"}}, 0x0450, "07 62 6C 6F 63 6B 65 64 00 02 70 31"},
      // A name of 63 letters and a two-byte character loses the whole character.
      {"POST", "/api/report", {{"name", std::string(63, 'a') + "\xC3\xA9"}}, 0x0451,
       "3F " + hexRun("61", 63) + " 00 00 00 00"},
      {"POST", "/api/report", {{"reason", "spam"}, {"scope", "chat"}, {"note", std::string(900, 'n')}}, 0x0451,
       "00 00 04 73 70 61 6D 04 63 68 61 74 A0 06 " + hexRun("6E", 800)},
  });
  expectRefused(bnet::rest_social, {{"POST", "/api/user"}, {"GET", "/api/block"}, {"GET", "/api/report"},
                                    {"DELETE", "/api/block"}, {"GET", "/api/users"}});
}

TEST(SocialMessages, Frames) {
  const std::tuple<json, int, std::string> cases[] = {
      {{{"t", "friends"}}, 0x0401, ""},
      {{{"t", "look"}, {"x", 1}}, 0x0430, ""},
      {{{"t", "friend"}, {"op", "accept"}, {"name", "Bo"}}, 0x0403, "06 61 63 63 65 70 74 02 42 6F"},
      {{{"t", "friend"}, {"op", 1}}, 0x0403, "00 00"},
      {{{"t", "pm"}, {"to", "Bo"}, {"text", std::string(500, 'a')}}, 0x0410, "02 42 6F 90 03 " + hexRun("61", 400)},
      {{{"t", "invite"}, {"to", 5}}, 0x0420, "00"},
  };
  for (const auto& [message, opcode, rest] : cases) {
    SplitFrame f = wsCall(message);
    EXPECT_EQ(f.opcode, opcode) << message.dump();
    EXPECT_EQ(f.rest, rest) << message.dump();
  }
  std::string out;
  EXPECT_FALSE(bnet::ws_social("mega", {{"t", "mega"}}, out));
}

TEST(SocialValues, Utf8Cut) {
  const std::tuple<std::string, size_t, std::string> cases[] = {
      {"abc", 5, "abc"},
      {"abc", 3, "abc"},
      {"abc", 2, "ab"},
      {"a\xC3\xA9", 2, "a"},              // would split é
      {"a\xC3\xA9", 3, "a\xC3\xA9"},
      {"\xE2\x82\xAC" "x", 2, ""},      // € cannot fit at all
      {"\xE2\x82\xAC" "x", 3, "\xE2\x82\xAC"},
      {"\x80\x80\x80", 2, "\x80\x80"},   // a stray byte is a character of its own
      {"", 0, ""},
  };
  for (const auto& [text, n, want] : cases) EXPECT_EQ(bnet::utf8_cut(text, n), want) << hexOf(text) << " " << n;
}

TEST(SocialPushes, Events) {
  const std::tuple<uint16_t, std::string, json> cases[] = {
      {0x0404, ts::write_friend_ok({"request", "Bo"}), {{"t", "friend_ok"}, {"op", "request"}, {"name", "Bo"}}},
      {0x0405, ts::write_friend_event({"accepted", "Cy"}), {{"t", "friend_event"}, {"kind", "accepted"}, {"name", "Cy"}}},
      {0x0411, ts::write_whisper({"Bo", "An", "chào", -2}),
       {{"t", "pm"}, {"from", "Bo"}, {"to", "An"}, {"text", "chào"}, {"ts", -2}}},
      {0x0421, ts::write_invite({"Bo", "R12", "Phòng", "FFA", 255, 3, "m1"}),
       {{"t", "invite"}, {"from", "Bo"}, {"code", "R12"}, {"rname", "Phòng"}, {"mode", "FFA"},
        {"cap", 255u}, {"count", 3u}, {"map", "m1"}}},
      {0x0422, "", {{"t", "invite_ok"}, {"name", ""}}},
      {0x0422, ts::write_invite_ok("Bo"), {{"t", "invite_ok"}, {"name", "Bo"}}},
      // A record that ends early keeps the rest at zero.
      {0x0411, ts::write_whisper({"Bo", "", "", 0}).substr(0, 3), {{"t", "pm"}, {"from", "Bo"}, {"to", ""}, {"text", ""}, {"ts", 0}}},
  };
  for (const auto& [opcode, payload, want] : cases) {
    json ev = oneEvent(opcode, payload);
    EXPECT_EQ(ev, want) << opcode;
    if (ev.contains("cap")) {
      EXPECT_TRUE(ev["cap"].is_number_unsigned());
    }
  }
}

// One vector per push, every byte written out from the layout, so that a
// field-order or width mistake shared by the server's writers and the
// translator cannot hide.
TEST(SocialPushes, LayoutsByHand) {
  const std::tuple<uint16_t, const char*, json> cases[] = {
      {0x0404, "03 61 64 64  02 42 6F", {{"t", "friend_ok"}, {"op", "add"}, {"name", "Bo"}}},
      {0x0405, "03 72 65 71  02 43 79", {{"t", "friend_event"}, {"kind", "req"}, {"name", "Cy"}}},
      {0x0411,
       "02 42 6F  02 41 6E  02 68 69"   // from "Bo", to "An", text "hi"
       "FE FF FF FF FF FF FF FF",       // ts -2, i64
       {{"t", "pm"}, {"from", "Bo"}, {"to", "An"}, {"text", "hi"}, {"ts", -2}}},
      {0x0421,
       "02 42 6F  03 52 31 32  01 50"   // from "Bo", code "R12", rname "P"
       "03 46 46 41  FF 03  02 6D 31",  // mode "FFA", cap 255, count 3, map "m1"
       {{"t", "invite"}, {"from", "Bo"}, {"code", "R12"}, {"rname", "P"}, {"mode", "FFA"}, {"cap", 255u},
        {"count", 3u}, {"map", "m1"}}},
      {0x0422, "02 42 6F", {{"t", "invite_ok"}, {"name", "Bo"}}},
  };
  for (const auto& [opcode, hex, want] : cases) {
    SCOPED_TRACE(opcode);
    EXPECT_EQ(oneEvent(opcode, unhex(hex)), want);
  }
}

TEST(SocialPushes, BadRecordsAreTakenWithoutEvent) {
  std::string longName;
  bnet::put_str(longName, std::string(65, 'x'), 65);  // over the cap of 64
  const std::pair<uint16_t, std::string> cases[] = {
      {0x0404, "\x02" "op" + longName},
      {0x0405, "\x05" "ab"},                                 // string past the end
      {0x0411, ts::write_whisper({"Bo", "An", "hi", 5}).substr(0, 10)},  // ts cut short
      {0x0421, std::string("\x01" "B" "\x00\x00" "\x09" "FFA", 8)},  // mode past the end
      {0x0422, std::string("\x21") + std::string(33, 'n')},  // name over 32
  };
  for (const auto& [opcode, payload] : cases) {
    std::vector<json> events;
    EXPECT_TRUE(bnet::from_social(opcode, payload, events)) << opcode;
    EXPECT_TRUE(events.empty()) << opcode;
  }
  std::vector<json> events;
  EXPECT_FALSE(bnet::from_social(0x0401, "", events));
  EXPECT_FALSE(bnet::from_social(0x0410, "", events));
}

TEST(FriendOrder, Less) {
  auto f = [](const char* name, bool online, int64_t lastSeen) {
    return json{{"name", name}, {"zedire", online}, {"lastSeen", lastSeen}};
  };
  // Online before offline whatever the names.
  EXPECT_TRUE(bnet::friend_less(f("zed", true, 0), f("amy", false, 900)));
  EXPECT_FALSE(bnet::friend_less(f("amy", false, 900), f("zed", true, 0)));
  // Offline: the most recently seen first.
  EXPECT_TRUE(bnet::friend_less(f("b", false, 200), f("a", false, 100)));
  // Online: lastSeen is not looked at; names fold ASCII capitals.
  EXPECT_TRUE(bnet::friend_less(f("alice", true, 1), f("Bob", true, 9)));
  EXPECT_FALSE(bnet::friend_less(f("Bob", true, 9), f("alice", true, 1)));
  EXPECT_TRUE(bnet::friend_less(f("al", false, 5), f("alice", false, 5)));
  EXPECT_FALSE(bnet::friend_less(f("Ann", true, 0), f("ann", true, 0)));
  EXPECT_FALSE(bnet::friend_less(f("ann", true, 0), f("Ann", true, 0)));
  // Missing members read as offline, never seen, no name.
  EXPECT_TRUE(bnet::friend_less(f("x", false, 1), json::object()));
  EXPECT_TRUE(bnet::friend_less(json::object(), f("a", false, 0)));

  json list = {f("ann", true, 0), f("Bob", true, 0), f("Ann", true, 0), f("c", false, 1), f("d", false, 2)};
  bnet::sort_friends(list);
  std::vector<std::string> names;
  for (const json& e : list) names.push_back(e["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"ann", "Ann", "Bob", "d", "c"}));
  json notArray = {{"a", 1}};
  bnet::sort_friends(notArray);
  EXPECT_EQ(notArray, json({{"a", 1}}));
}

class FriendCache : public ::testing::Test {
 protected:
  void SetUp() override { bnet::forget_friends(); }
  void TearDown() override { bnet::forget_friends(); }

  std::vector<json> list(const std::string& text) { return decode(0x0402, ts::write_friend_list(text)); }
  std::vector<json> presence(const bnet::PresenceRec& rec) { return decode(0x0406, ts::write_presence(rec)); }
  std::vector<json> decode(uint16_t opcode, const std::string& payload) {
    std::vector<json> events;
    EXPECT_TRUE(bnet::from_any(opcode, payload, events));
    return events;
  }
  static std::vector<std::string> names(const json& ev) {
    std::vector<std::string> out;
    for (const json& f : ev["friends"]) out.push_back(f.value("name", "?"));
    return out;
  }

  // Server order, not display order.
  const std::string kList = R"({"t":"x","friends":[
      {"name":"Cy","zedire":false,"lastSeen":100,"status":"old"},
      {"name":"Bob","zedire":true},
      {"name":"Di","zedire":false,"lastSeen":200},
      {"name":"alice","zedire":true}],
    "incoming":["Ed"]})";
};

TEST_F(FriendCache, ListIsPassedOnInServerOrderAndKept) {
  auto events = list(kList);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["t"], "friends");
  EXPECT_EQ(names(events[0]), (std::vector<std::string>{"Cy", "Bob", "Di", "alice"}));
  EXPECT_EQ(events[0]["incoming"], json::array({"Ed"}));
  // The cache holds the list as the server sent it.
  EXPECT_EQ(bnet::friend_cache["t"], "x");
}

TEST_F(FriendCache, ListsThatAreNotObjectsKeepTheOldList) {
  list(kList);
  const json before = bnet::friend_cache;
  for (const std::string& text : {std::string("[1,2]"), std::string("{oops"), std::string()}) {
    EXPECT_TRUE(list(text).empty()) << text;
    EXPECT_EQ(bnet::friend_cache, before) << text;
  }
  EXPECT_TRUE(decode(0x0402, "").empty());
  EXPECT_TRUE(decode(0x0402, "\x05{}").empty());  // length past the end
  EXPECT_EQ(bnet::friend_cache, before);
}

TEST_F(FriendCache, PresenceMergesAndSendsTheListInDisplayOrder) {
  list(kList);
  auto events = presence({"Cy", false, "", "", false, "", 300});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(names(events[0]), (std::vector<std::string>{"alice", "Bob", "Cy", "Di"}));
  EXPECT_EQ(events[0]["t"], "friends");
  EXPECT_EQ(events[0]["incoming"], json::array({"Ed"}));
  const json& cy = events[0]["friends"][2];
  EXPECT_EQ(cy, json({{"name", "Cy"}, {"zedire", false}, {"lastSeen", 300}, {"status", ""},
                      {"room", nullptr}, {"locked", false}, {"channel", nullptr}}));

  events = presence({"Di", true, "đang chơi", "R7", true, "c2", 5});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(names(events[0]), (std::vector<std::string>{"alice", "Bob", "Di", "Cy"}));
  EXPECT_EQ(events[0]["friends"][2], json({{"name", "Di"}, {"zedire", true}, {"lastSeen", 5}, {"status", "đang chơi"},
                                           {"room", "R7"}, {"locked", true}, {"channel", "c2"}}));
  // The kept list is in display order now; the server's "t" stays in it.
  EXPECT_EQ(names(bnet::friend_cache), names(events[0]));
  EXPECT_EQ(bnet::friend_cache["t"], "x");
}

// The list and a presence push with every byte written out from the layout.
TEST_F(FriendCache, LayoutsByHand) {
  const std::string text = R"({"friends":[{"name":"Cy"}]})";
  ASSERT_EQ(text.size(), 0x1Bu);
  auto events = decode(0x0402, "\x1B" + text);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], json::parse(R"({"t":"friends","friends":[{"name":"Cy"}]})"));

  events = decode(0x0406, unhex("02 43 79  01"    // name "Cy", online
                                "02 6F 6B  02 52 37  00"  // status "ok", room "R7", not locked
                                "02 63 32"                // channel "c2"
                                "2C 01 00 00 00 00 00 00"));  // lastSeen 300, i64
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["friends"], json::parse(R"([{"name":"Cy","zedire":true,"status":"ok","room":"R7",
      "locked":false,"channel":"c2","lastSeen":300}])"));
}

TEST_F(FriendCache, PresenceThatCannotApplyChangesNothing) {
  // Before any list, and after a list without a friend array.
  EXPECT_TRUE(presence({"Bob", true, "", "", false, "", 0}).empty());
  list(R"({"incoming":[]})");
  EXPECT_TRUE(presence({"Bob", true, "", "", false, "", 0}).empty());
  EXPECT_EQ(bnet::friend_cache, json({{"incoming", json::array()}}));
  // A name not in the list.
  list(kList);
  const json before = bnet::friend_cache;
  EXPECT_TRUE(presence({"Zed", true, "", "", false, "", 0}).empty());
  EXPECT_TRUE(presence({"bob", true, "", "", false, "", 0}).empty());  // names match byte for byte
  EXPECT_EQ(bnet::friend_cache, before);
  // Records cut one to seven bytes into lastSeen are bad.
  const std::string whole = ts::write_presence({"Bob", false, "", "", false, "", 7});
  for (size_t cut = 1; cut <= 7; ++cut) EXPECT_TRUE(decode(0x0406, whole.substr(0, whole.size() - cut)).empty()) << cut;
  EXPECT_EQ(bnet::friend_cache, before);
}

TEST_F(FriendCache, ShortPresenceMarksOfflineAndEveryTwinIsUpdated) {
  list(R"({"friends":[{"name":"Bob","zedire":true,"status":"hi","room":"R1","channel":"c"},
                      {"name":"alice","zedire":false,"lastSeen":50}, 7,
                      {"name":"Bob","zedire":true}]})");
  std::string nameOnly;
  bnet::put_str(nameOnly, "Bob", 32);
  auto events = decode(0x0406, nameOnly);
  ASSERT_EQ(events.size(), 1u);
  const json offline = {{"name", "Bob"}, {"zedire", false}, {"status", ""}, {"room", nullptr},
                        {"locked", false}, {"channel", nullptr}, {"lastSeen", 0}};
  int bobs = 0;
  for (const json& f : events[0]["friends"])
    if (f.is_object() && f["name"] == "Bob") {
      EXPECT_EQ(f, offline);
      ++bobs;
    }
  EXPECT_EQ(bobs, 2);
  // A record that ends exactly before lastSeen is complete.
  std::string noLastSeen = ts::write_presence({"alice", true, "", "", false, "", 0});
  EXPECT_EQ(decode(0x0406, noLastSeen.substr(0, noLastSeen.size() - 8)).size(), 1u);
}

TEST_F(FriendCache, ForgettingDropsTheList) {
  list(kList);
  bnet::forget_friends();
  EXPECT_TRUE(bnet::friend_cache.is_null());
  EXPECT_TRUE(presence({"Bob", false, "", "", false, "", 1}).empty());
}

TEST_F(FriendCache, KeptForItsOwnAccountAndDroppedForAnother) {
  list(kList);  // before any login: nobody's list
  bnet::friends_for("P1");
  EXPECT_TRUE(bnet::friend_cache.is_null());
  list(kList);
  bnet::friends_for("P1");  // the same account again (a reconnect)
  EXPECT_EQ(presence({"Bob", false, "", "", false, "", 1}).size(), 1u);
  bnet::friends_for("P2");
  EXPECT_TRUE(bnet::friend_cache.is_null());
  EXPECT_TRUE(presence({"Bob", false, "", "", false, "", 1}).empty());
}

}  // namespace

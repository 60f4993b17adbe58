// Lobby frames: errors, the raw pong, channels and their users, chat lines
// with the world prefix, the megaphone style and the profile push.
#include <gtest/gtest.h>

#include "bnet/events.h"
#include "bnet/frames/frame_records.h"
#include "bnet/hex.h"
#include "frames/frames.h"

namespace {

// Checks a table of payloads against the one event each must give (null:
// no event at all).
void expectEvents(uint16_t opcode, const std::vector<std::pair<std::string, json>>& cases) {
  for (const auto& [payload, want] : cases) {
    SCOPED_TRACE(hexOf(payload.substr(0, 24)));
    std::vector<json> ev = eventsOf(opcode, payload);
    if (want.is_null()) {
      EXPECT_TRUE(ev.empty());
    } else {
      ASSERT_EQ(ev.size(), 1u);
      EXPECT_EQ(ev[0], want);
    }
  }
}

TEST(LobbyFrames, PongCounterByLength) {
  std::string sixteen = unhex("2A 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF");
  expectEvents(0x0005, {
                           {"", {{"t", "pong"}, {"c", 0}}},
                           {unhex("2A 00 00 00 00 00 00 00"), {{"t", "pong"}, {"c", 42}}},
                           {unhex("FF FF FF FF FF FF FF FF"), {{"t", "pong"}, {"c", ~uint64_t{0}}}},
                           {sixteen, {{"t", "pong"}, {"c", 42}}},
                           {sixteen + "x", {{"t", "pong"}, {"c", 42}}},
                           {unhex("01"), nullptr},
                           {unhex("2A 00 00 00"), nullptr},
                           {unhex("2A 00 00 00 00 00 00"), nullptr},
                           {sixteen.substr(0, 9), nullptr},
                           {sixteen.substr(0, 12), nullptr},
                           {sixteen.substr(0, 15), nullptr},
                       });
}

// An error record: code, message, then the unused 4-byte integer.
std::string errorRec(const std::string& code, const std::string& msg) {
  std::string b;
  bnet::put_str(b, code, 64);
  bnet::put_str(b, msg, 256);
  bnet::put_fixed(b, int32_t{9});
  return b;
}

TEST(LobbyFrames, Errors) {
  std::string longText;
  bnet::put_str(longText, "CODE", 64);
  bnet::put_str(longText, std::string(257, 'x'), 1000);
  std::string cutInt = errorRec("CODE", "m");
  cutInt.resize(cutInt.size() - 2);
  expectEvents(0x0003, {
                           {errorRec("FULL", "Phòng đầy"), {{"t", "error"}, {"code", "FULL"}, {"msg", "Phòng đầy"}}},
                           {errorRec("FULL", ""), {{"t", "error"}, {"code", "FULL"}}},
                           {"", {{"t", "error"}, {"code", ""}}},
                           {cutInt, nullptr},
                           {longText, nullptr},
                       });
  expectEvents(0x0006, {
                           {"", {{"t", "error"}, {"code", ""}}},
                           {ts::write_error_short({"BANNED", "text"}), {{"t", "error"}, {"code", "BANNED"}}},
                           {longText, nullptr},
                       });
}

TEST(LobbyFrames, ChannelList) {
  std::vector<bnet::ChannelRec> list = {{"c1", "t1", "Kênh 1", 200, 17, true}, {"c2", "", "", 0, 0, false}};
  json ev = oneEvent(0x0202, ts::write_channels(list));
  EXPECT_EQ(ev, json::parse(R"({"t":"channel_list","channels":[
      {"id":"c1","tab":"t1","name":"Kênh 1","cap":200,"count":17,"off":true},
      {"id":"c2","tab":"","name":"","cap":0,"count":0,"off":false}]})"));

  std::string endsAfterName;
  bnet::put_str(endsAfterName, "c1", 16);
  bnet::put_str(endsAfterName, "t", 16);
  bnet::put_str(endsAfterName, "n", 64);
  std::string shortList = unhex("01");
  bnet::put_str(shortList, endsAfterName, 100);
  std::string capCut = unhex("01");
  bnet::put_str(capCut, endsAfterName + unhex("05"), 100);
  expectEvents(0x0202, {
                           {"", {{"t", "channel_list"}, {"channels", json::array()}}},
                           {shortList, json::parse(R"({"t":"channel_list","channels":[
                                {"id":"c1","tab":"t","name":"n","cap":0,"count":0,"off":false}]})")},
                           {capCut, nullptr},
                           {ts::write_channels(std::vector<bnet::ChannelRec>(65)), nullptr},
                       });
  EXPECT_EQ(oneEvent(0x0202, ts::write_channels(std::vector<bnet::ChannelRec>(64)))["channels"].size(), 64u);
}

TEST(LobbyFrames, ChannelOk) {
  EXPECT_EQ(oneEvent(0x0204, ts::write_channel_ok({"c1", "t", "Kênh"})),
            json::parse(R"({"t":"channel_ok","id":"c1","tab":"t","name":"Kênh"})"));
  EXPECT_EQ(oneEvent(0x0204, ""), json::parse(R"({"t":"channel_ok","id":"","tab":"","name":""})"));
}

TEST(LobbyFrames, ChannelUsersNullRules) {
  bnet::ChannelUsersRec c;
  c.channel = "c1";
  c.count = 300;
  bnet::ChannelUserRec empty;
  bnet::ChannelUserRec full{"An", 12, "C01", true, "title", "R1", "p1", "sn", "sb", "guild", R"({"m":1})",
                            3, "sl", "lv"};
  bnet::ChannelUserRec badMark;
  badMark.gmark = "{";
  c.users = {empty, full, badMark};
  json ev = oneEvent(0x0208, ts::write_channel_users(c));
  EXPECT_EQ(ev["channel"], "c1");
  EXPECT_EQ(ev["count"], 300);
  ASSERT_EQ(ev["users"].size(), 3u);
  EXPECT_EQ(ev["users"][0], json::parse(R"({"name":"","level":0,"cid":"","guest":false,"title":"","room":null,
      "pid":"","sname":null,"sbadge":null,"guild":"","gmark":null,"lgrade":0,"slad":null,"slvl":null})"));
  EXPECT_EQ(ev["users"][1], json::parse(R"({"name":"An","level":12,"cid":"C01","guest":true,"title":"title",
      "room":"R1","pid":"p1","sname":"sn","sbadge":"sb","guild":"guild","gmark":{"m":1},"lgrade":3,"slad":"sl",
      "slvl":"lv"})"));
  // Mark text that does not parse is no mark, never a failed frame.
  EXPECT_TRUE(ev["users"][2]["gmark"].is_null());

  c.users.resize(201);
  EXPECT_TRUE(eventsOf(0x0208, ts::write_channel_users(c)).empty());
}

TEST(LobbyFrames, ChatLineFrom) {
  struct Case {
    std::string scope;
    bool system;
    const char* wantScope;
    const char* wantFrom;
  };
  const Case cases[] = {
      {"world", false, "lobby", "[Chung] Nam"},
      {"world", true, "lobby", "HỆ THỐNG"},
      {"room", false, "room", "Nam"},
      {"room", true, "room", "HỆ THỐNG"},
      {"World", false, "World", "Nam"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scope);
    bnet::ChatItemRec item{c.scope, "Nam", "p1", true, "xin chào", 1234567890123, c.system, "tag"};
    EXPECT_EQ(oneEvent(0x020A, ts::write_chat_line(item)),
              json({{"t", "chat"}, {"scope", c.wantScope}, {"from", c.wantFrom}, {"pid", "p1"},
                    {"guest", true}, {"text", "xin chào"}, {"ts", 1234567890123u}}));
  }
}

TEST(LobbyFrames, ChatLineRecord) {
  std::string item = ts::write_chat_item({"room", "Nam", "p1", false, "hi", 5, false, ""});
  std::string trailing;
  bnet::put_str(trailing, item + "junk", 1000);
  trailing += "after";
  const json defaults = json::parse(R"({"t":"chat","scope":"","from":"","pid":"","guest":false,"text":"","ts":0})");
  expectEvents(0x020A, {
                           {"", defaults},
                           {unhex("00"), defaults},
                           {trailing, json::parse(R"({"t":"chat","scope":"room","from":"Nam","pid":"p1",
                                "guest":false,"text":"hi","ts":5})")},
                           {unhex("05 00"), nullptr},
                           {unhex("80"), nullptr},
                           {unhex("02 09 41"), nullptr},  // scope over 8 bytes inside the item
                       });
}

TEST(LobbyFrames, ChatHistory) {
  bnet::ChatItemRec a{"world", "An", "p1", false, "1", 1, false, ""};
  bnet::ChatItemRec b{"room", "Binh", "p2", true, "2", 2, true, ""};
  bnet::ChatHistoryRec h{"world", {a, b, a}};
  std::vector<json> ev = eventsOf(0x020B, ts::write_chat_history(h));
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0]["from"], "[Chung] An");
  EXPECT_EQ(ev[0]["scope"], "lobby");
  EXPECT_EQ(ev[1]["from"], "HỆ THỐNG");
  EXPECT_EQ(ev[1]["scope"], "room");
  EXPECT_EQ(ev[2]["t"], "chat");

  h.scope = "guild";
  EXPECT_EQ(oneEvent(0x020B, ts::write_chat_history(h)), json::parse(R"({"t":"chat_history","scope":"guild",
      "items":[{"from":"An","pid":"p1","guest":false,"text":"1","ts":1},
               {"from":"Binh","pid":"p2","guest":true,"text":"2","ts":2},
               {"from":"An","pid":"p1","guest":false,"text":"1","ts":1}]})"));
  h.items.clear();
  EXPECT_EQ(oneEvent(0x020B, ts::write_chat_history(h)), json::parse(R"({"t":"chat_history","scope":"guild","items":[]})"));
  h.items.resize(201);
  EXPECT_TRUE(eventsOf(0x020B, ts::write_chat_history(h)).empty());
  h.scope = "world";
  EXPECT_TRUE(eventsOf(0x020B, ts::write_chat_history(h)).empty());
}

TEST(LobbyFrames, MegaphoneStyle) {
  const std::pair<std::string, int64_t> cases[] = {
      {"12", 12}, {"-3", -3}, {"", 0}, {"abc", 0}, {" 7x", 7}, {"+4", 4},
      {"99999999999999999999999", INT64_MAX}, {"-99999999999999999999999", INT64_MIN},
  };
  for (const auto& [style, want] : cases) {
    SCOPED_TRACE(style);
    json ev = oneEvent(0x020C, ts::write_mega({"An", "loa", style, "item1"}));
    EXPECT_EQ(ev, json({{"t", "mega"}, {"from", "An"}, {"text", "loa"}, {"style", want}}));
    EXPECT_TRUE(ev["style"].is_number_integer());
  }
}

TEST(LobbyFrames, ProfilePush) {
  auto profile = [](const std::string& text) {
    std::string b;
    bnet::put_str(b, text, 60000);
    return b;
  };
  std::string overMax;
  bnet::put_varint(overMax, 60001);
  overMax += std::string(60001, ' ');
  std::string atMax;
  bnet::put_varint(atMax, 60000);
  atMax += "[1]" + std::string(60000 - 3, ' ');
  expectEvents(0x020E, {
                           {profile("[1,2]"), json::parse(R"({"t":"profile","profile":[1,2]})")},
                           {profile(R"({"name":"An"})"), json::parse(R"({"t":"profile","profile":{"name":"An"}})")},
                           {profile("null"), json::parse(R"({"t":"profile","profile":null})")},
                           {atMax, json::parse(R"({"t":"profile","profile":[1]})")},
                           {overMax, nullptr},
                           {profile("{"), nullptr},
                           {"", nullptr},
                           {unhex("05 5B 5D"), nullptr},
                       });
}

// One vector per record, every byte written out from the layout, so that a
// field-order or width mistake shared by the server's writers and the
// readers cannot hide.
TEST(LobbyFrames, LayoutsByHand) {
  struct Case {
    uint16_t opcode;
    std::string payload;
    json want;
  };
  const std::string chatItem = unhex(
      "1B"                         // the item's byte count
      "04 72 6F 6F 6D"             // scope "room"
      "03 4E 61 6D"                // name "Nam"
      "02 70 31"                   // pid "p1"
      "01"                         // guest
      "02 68 69"                   // text "hi"
      "08 07 06 05 04 03 02 01"    // ts, u64
      "00"                         // system
      "01 67");                    // tag "g"
  const Case cases[] = {
      {0x0006, unhex("03 42 41 4E  01 78"), json::parse(R"({"t":"error","code":"BAN"})")},
      {0x0202,
       unhex("01"                  // one channel
             "0D"                  // its byte count
             "02 63 31  02 74 31"  // id "c1", tab "t1"
             "01 4B"               // name "K"
             "C8 00  11 00"        // cap 200, count 17
             "01"),                // off
       json::parse(R"({"t":"channel_list","channels":[{"id":"c1","tab":"t1","name":"K","cap":200,"count":17,
           "off":true}]})")},
      {0x0204, unhex("02 63 31  01 74  01 4B"), json::parse(R"({"t":"channel_ok","id":"c1","tab":"t","name":"K"})")},
      {0x0208,
       unhex("02 63 31"            // channel "c1"
             "2C 01"               // count 300
             "01 20"               // one user of 32 bytes
             "02 41 6E  0C 00"     // name "An", level 12
             "03 43 30 31  01"     // cid "C01", guest
             "01 54  02 52 31"     // title "T", room "R1"
             "02 70 31  00"        // pid "p1", sname ""
             "01 62  01 47"        // sbadge "b", guild "G"
             "03 5B 31 5D  03"     // gmark "[1]", lgrade 3
             "01 73  01 76"),      // slad "s", slvl "v"
       json::parse(R"({"t":"channel_users","channel":"c1","count":300,"users":[{"name":"An","level":12,"cid":"C01",
           "guest":true,"title":"T","room":"R1","pid":"p1","sname":null,"sbadge":"b","guild":"G","gmark":[1],
           "lgrade":3,"slad":"s","slvl":"v"}]})")},
      {0x020A, chatItem,
       json::parse(R"({"t":"chat","scope":"room","from":"Nam","pid":"p1","guest":true,"text":"hi",
           "ts":72623859790382856})")},
      {0x020B, unhex("05 67 75 69 6C 64  01") + chatItem,
       json::parse(R"({"t":"chat_history","scope":"guild","items":[{"from":"Nam","pid":"p1","guest":true,"text":"hi",
           "ts":72623859790382856}]})")},
      {0x020C, unhex("02 41 6E  03 6C 6F 61  02 2D 33  01 69"),
       json::parse(R"({"t":"mega","from":"An","text":"loa","style":-3})")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opcode);
    EXPECT_EQ(oneEvent(c.opcode, c.payload), c.want);
  }
}

}  // namespace

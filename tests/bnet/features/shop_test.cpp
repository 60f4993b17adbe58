// Shop translator: which calls it takes, the frame of every call with its
// value rules, and the loudspeaker message.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "bnet/feature_frames.h"
#include "bnet/features/features.h"

namespace {


TEST(ShopCalls, WholeFrameCarriesHeaderAndRequestId) {
  std::string out;
  ASSERT_TRUE(bnet::rest_shop("GET", "/api/inventory", nullptr, 0x01020304, out));
  EXPECT_EQ(hexOf(out), "07 00 00 00 02 05 00 04 03 02 01");
}

TEST(ShopCalls, OnlyListedMethodAndPathPairsAreTaken) {
  expectRefused(bnet::rest_shop, {{"POST", "/api/shop"}, {"GET", "/api/shop/buy"}, {"PUT", "/api/shop"},
                                  {"get", "/api/shop"}, {"POST", "/api/shop/buy/x"}, {"GET", "/api/inventory/"}});
  // The path is compared before its query string.
  EXPECT_EQ(restCall("POST", "/api/shop/buy?x=1", json::object()).opcode, 0x0504);
  for (uint16_t op = 0x0501; op <= 0x0512; ++op) {
    std::vector<json> events;
    EXPECT_FALSE(bnet::from_shop(op, "\x01\x02", events));
    EXPECT_TRUE(events.empty());
  }
}

TEST(ShopCalls, ShopListFromQuery) {
  expectFrames({
      {"GET", "/api/shop?type=hat&offset=20&limit=10", nullptr, 0x0501, "03 68 61 74 00 14 28 00 00"},
      {"GET", "/api/shop?limit=abc", nullptr, 0x0501, "00 00 78 00 00 01"},
      {"GET", "/api/shop?limit=", nullptr, 0x0501, "00 00 78 00 00 01"},
      {"GET", "/api/shop?offset=x&limit=5", nullptr, 0x0501, "00 00 0A 00 00 01"},
      {"GET", "/api/shop", nullptr, 0x0501, "00 00 78 00 00 00"},
      {"GET", "/api/shop?limit=1_000", nullptr, 0x0501, "00 00 D0 0F 00 00 00"},
      {"GET", "/api/shop?limit=-2&char=C01", nullptr, 0x0501, "00 00 03 00 03 43 30 31 00"},
      {"GET", "/api/shop?q=" + std::string(128, 'a'), nullptr, 0x0501, "00 80 01 " + hexRun("61", 128) + " 78 00 00 00"},
      {"GET", "/api/shop?q=" + std::string(200, 'a'), nullptr, 0x0501, "00 80 01 " + hexRun("61", 128) + " 78 00 00 00"},
  });
}

TEST(ShopCalls, BuyQuantityCurrencyAndGift) {
  auto buy = [](json body, std::string rest) { return RestCase{"POST", "/api/shop/buy", std::move(body), 0x0504, rest}; };
  expectFrames({
      // qty: not truthy gives 1; otherwise its integer value, -1 when it has none
      buy(json::object(), "00 02 00 00 00"),
      buy({{"qty", 0}}, "00 02 00 00 00"),
      buy({{"qty", ""}}, "00 02 00 00 00"),
      buy({{"qty", false}}, "00 02 00 00 00"),
      buy({{"qty", "3"}}, "00 06 00 00 00"),
      buy({{"qty", 2.9}}, "00 04 00 00 00"),
      buy({{"qty", "abc"}}, "00 01 00 00 00"),
      buy({{"qty", {{"a", 1}}}}, "00 01 00 00 00"),
      buy({{"qty", true}}, "00 02 00 00 00"),
      // cur: Xu only for a number whose integer value is 1
      buy({{"cur", 1}}, "00 02 01 00 00"),
      buy({{"cur", 1.7}}, "00 02 01 00 00"),
      buy({{"cur", "1"}}, "00 02 00 00 00"),
      buy({{"cur", true}}, "00 02 00 00 00"),
      buy({{"cur", 2}}, "00 02 00 00 00"),
      // itemId by the id rule
      buy({{"itemId", 42}}, "03 3F 34 32 02 00 00 00"),
      buy({{"itemId", nullptr}}, "00 02 00 00 00"),
      buy({{"itemId", "h1"}, {"to", "Bo"}, {"msg", 5}}, "02 68 31 02 00 02 42 6F 00"),
      buy({{"msg", std::string(400, 'a')}}, "00 02 00 00 C0 02 " + hexRun("61", 320)),
  });
}

TEST(ShopCalls, ItemEquipAndSlotCalls) {
  expectFrames({
      {"POST", "/api/shop/sell", {{"itemId", "it1"}}, 0x0505, "03 69 74 31"},
      {"POST", "/api/item/use", {{"itemId", 7}}, 0x0506, "02 3F 37"},
      {"POST", "/api/item/discard", json::array(), 0x050F, "00"},
      {"POST", "/api/daily/claim", {{"itemId", std::string(40, 'a')}}, 0x0509, "20 " + hexRun("61", 32)},
      {"GET", "/api/consumables", nullptr, 0x0503, ""},
      // equip: the item id only when given and not null
      {"POST", "/api/equip", {{"slot", "hat"}}, 0x0507, "03 68 61 74 00"},
      {"POST", "/api/equip", {{"slot", "hat"}, {"itemId", nullptr}}, 0x0507, "03 68 61 74 00"},
      {"POST", "/api/equip", {{"itemId", 3}}, 0x0507, "00 01 02 3F 33"},
      // item slot: idx when it converts; cid when truthy
      {"POST", "/api/itemslot", {{"idx", "3"}, {"cid", "C01"}}, 0x0508, "01 06 03 43 30 31"},
      {"POST", "/api/itemslot", {{"idx", "x"}, {"cid", 0}}, 0x0508, "00 00"},
      {"POST", "/api/itemslot", {{"idx", -1}, {"cid", 5}}, 0x0508, "01 01 02 3F 35"},
      // bomb list: a and b are -1 when they do not convert
      {"POST", "/api/bomblist", json::object(), 0x050E, "00 01 01 00"},
      {"POST", "/api/bomblist", {{"act", "set"}, {"a", 2}, {"b", "3"}, {"itemId", "k"}}, 0x050E,
       "03 73 65 74 04 06 01 01 6B"},
      {"POST", "/api/password", {{"old", "a"}, {"new", "b"}}, 0x050C, "01 61 01 62"},
      {"POST", "/api/profile/nick", {{"nick", "n"}}, 0x0511, "01 6E"},
  });
}

TEST(ShopCalls, EmoteSlotNumber) {
  const std::pair<json, std::string> cases[] = {
      {300, "FF"}, {-1, "FF"}, {"x", "FF"}, {nullptr, "FF"}, {255, "FF"}, {"7", "07"}, {254, "FE"}, {0, "00"},
  };
  for (const auto& [st, want] : cases) {
    json body = {{"code", "e1"}, {"words", "hey"}};
    if (!st.is_null()) body["st"] = st;
    EXPECT_EQ(restCall("POST", "/api/emoslot", body).rest, want + " 02 65 31 03 68 65 79") << st.dump();
  }
}

TEST(ShopCalls, ProfileFields) {
  expectFrames({
      {"POST", "/api/profile/bio", {{"bio", "hi"}}, 0x050A, "01 02 68 69"},
      {"POST", "/api/profile/bio", {{"bio", 5}}, 0x050A, "00"},
      {"POST", "/api/profile/bio", {{"bio", std::string(900, 'b')}}, 0x050A, "01 A0 06 " + hexRun("62", 800)},
      {"POST", "/api/profile/info", {{"birthday", true}}, 0x050B, "01 04 54 72 75 65 00 00"},
      {"POST", "/api/profile/info", {{"birthday", 19}}, 0x050B, "01 02 31 39 00 00"},
      {"POST", "/api/profile/info", {{"gender", 1}}, 0x050B, "00 01 01 3F 00"},
      {"POST", "/api/profile/info", {{"gender", "f"}}, 0x050B, "00 01 01 66 00"},
      {"POST", "/api/profile/info", {{"showBio", ""}}, 0x050B, "00 00 01 00"},
      {"POST", "/api/profile/info", {{"showBio", "yes"}}, 0x050B, "00 00 01 01"},
      {"POST", "/api/profile/info", json::object(), 0x050B, "00 00 00"},
      {"POST", "/api/profile/info", {{"birthday", nullptr}, {"gender", nullptr}, {"showBio", nullptr}}, 0x050B,
       "00 00 00"},
  });
}

TEST(ShopCalls, BulkIds) {
  json many = json::array();
  for (int i = 0; i < 150; ++i) many.push_back("x");
  std::string first120;
  for (int i = 0; i < 120; ++i) first120 += " 01 78";
  expectFrames({
      {"POST", "/api/item/bulk", {{"act", "sell"}, {"ids", many}}, 0x0512, "04 73 65 6C 6C 78" + first120},
      {"POST", "/api/item/bulk", {{"ids", {1, "a", nullptr, "b"}}}, 0x0512, "00 02 01 61 01 62"},
      {"POST", "/api/item/bulk", {{"ids", "abc"}}, 0x0512, "00 00"},
      {"POST", "/api/item/bulk", {{"ids", {std::string(70, 'i')}}}, 0x0512, "00 01 40 " + hexRun("69", 64)},
  });
}

TEST(ShopMessages, Loudspeaker) {
  SplitFrame f = wsCall({{"t", "mega"}, {"text", "hi"}, {"itemId", 7}});
  EXPECT_EQ(f.opcode, 0x020C);
  EXPECT_EQ(f.rest, "00 02 68 69 00 00");
  EXPECT_EQ(wsCall({{"t", "mega"}, {"text", std::string(500, 'a')}, {"itemId", "m1"}}).rest,
            "00 90 03 " + hexRun("61", 400) + " 00 02 6D 31");
  std::string out;
  EXPECT_FALSE(bnet::ws_shop("look", {{"t", "look"}}, out));
  EXPECT_FALSE(bnet::ws_shop("megaphone", json::object(), out));
}

TEST(ShopValues, ParseInt) {
  const std::pair<const char*, int64_t> good[] = {
      {" 1_000 ", 1000}, {"-5", -5}, {"+7", 7}, {"\t42\n\r\v\f", 42}, {"0", 0}, {"1_2_3", 123},
  };
  for (auto [text, want] : good) {
    int64_t v = -99;
    EXPECT_TRUE(bnet::parse_int(text, v)) << text;
    EXPECT_EQ(v, want) << text;
  }
  for (const char* bad : {"", "   ", "+", "-", "1__0", "_1", "1_", "1.5", "12a", "- 1", "+-1", "0x10"}) {
    int64_t v = -99;
    EXPECT_FALSE(bnet::parse_int(bad, v)) << bad;
  }
}

TEST(ShopValues, ToIntAndInfoText) {
  const std::pair<json, int64_t> good[] = {
      {true, 1}, {false, 0}, {5, 5}, {-5, -5}, {json(uint64_t(9)), 9}, {2.9, 2}, {-2.9, -2}, {" 12 ", 12},
  };
  for (const auto& [v, want] : good) {
    int64_t out = 0;
    EXPECT_TRUE(bnet::to_int(v, out)) << v.dump();
    EXPECT_EQ(out, want) << v.dump();
  }
  const json bad[] = {nullptr, json::array(), json::object(), "x",
                      std::numeric_limits<double>::infinity(), std::nan("")};
  for (const json& v : bad) {
    int64_t out = 0;
    EXPECT_FALSE(bnet::to_int(v, out)) << v.dump();
  }
  EXPECT_EQ(bnet::info_text(true), "True");
  EXPECT_EQ(bnet::info_text(false), "False");
  EXPECT_EQ(bnet::info_text("1990-01-02"), "1990-01-02");
  EXPECT_EQ(bnet::info_text({{"d", 2}}), "{\"d\":2}");
}

}  // namespace

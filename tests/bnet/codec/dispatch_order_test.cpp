// The dispatchers ask the feature translators in their fixed order: for each
// step an input that its translator takes, which every earlier translator
// declines, and which the dispatcher therefore hands to that step. Steps
// whose translator takes nothing decline every input of the table.
#include <gtest/gtest.h>

#include "bnet/hex.h"
#include "bnet/modes/modes.h"
#include "bnet/codec/translators.h"
#include "bnet/dispatch/dispatch.h"
#include "bnet/features/features.h"

namespace {

using RestFn = bool (*)(const std::string&, const std::string&, const json&, uint32_t, std::string&);
using WsFn = bool (*)(const std::string&, const json&, std::string&);
using FromFn = bool (*)(uint16_t, std::string_view, std::vector<json>&);

struct RestStep {
  const char* name;
  RestFn fn;
  const char* method;  // null: this step takes nothing
  const char* path;
  uint16_t opcode;
};

struct WsStep {
  const char* name;
  WsFn fn;
  const char* type;  // null: this step takes nothing
  uint16_t opcode;
};

struct FromStep {
  const char* name;
  FromFn fn;
  uint16_t opcode;    // 0: this step takes nothing
  std::string event;  // the "t" of the event the step's input gives
};

const RestStep kRest[] = {
    {"rest_social", bnet::rest_social, "GET", "/api/user?name=Lan", 0x0440},
    {"rest_shop", bnet::rest_shop, "GET", "/api/shop", 0x0501},
    {"rest_quest", bnet::rest_quest, "GET", "/api/quests", 0x0601},
    {"rest_pet", bnet::rest_pet, "POST", "/api/pet/feed", 0x0701},
    {"rest_basket", bnet::rest_basket, "POST", "/api/basket", 0x0B01},
    {"rest_gacha", bnet::rest_gacha, "POST", "/api/gacha", 0x0F01},
    {"rest_hc", bnet::rest_hc, "POST", "/api/hc", 0x0901},
    {"rest_gift", bnet::rest_gift, "GET", "/api/gifts", 0x0C01},
    {"rest_note", bnet::rest_note, "GET", "/api/notes", 0x0D01},
    {"rest_guild", bnet::rest_guild, nullptr, nullptr, 0},
    {"rest_m5", bnet::rest_m5, "GET", "/api/tower", 0x0A01},
    {"rest_ladder", bnet::rest_ladder, "POST", "/api/ladder", 0x0E02},
};

const WsStep kWs[] = {
    {"ws_social", bnet::ws_social, "look", 0x0430},
    {"ws_shop", bnet::ws_shop, "mega", 0x020C},
    {"ws_quest", bnet::ws_quest, nullptr, 0},
    {"ws_pet", bnet::ws_pet, nullptr, 0},
    {"ws_guild", bnet::ws_guild, "guild", 0x0801},
    {"ws_bot", bnet::ws_bot, "room_add_bot", 0x0330},
    {"ws_m5", bnet::ws_m5, nullptr, 0},
    {"ws_bonuskey", bnet::ws_bonuskey, "bonus_enter", 0x21F2},
};

// Payloads are empty: each of these pushes still gives its event.
const FromStep kFrom[] = {
    {"from_social", bnet::from_social, 0x0422, "invite_ok"},
    {"from_shop", bnet::from_shop, 0, ""},
    {"from_quest", bnet::from_quest, 0x0680, "quest_done"},
    {"from_pet", bnet::from_pet, 0, ""},
    {"from_guild", bnet::from_guild, 0x0882, "guild_view"},
    {"from_m5", bnet::from_m5, 0x0A80, "rpg_result"},
    {"from_gift", bnet::from_gift, 0x0C02, ""},  // an empty notice gives no event
    {"from_gacha", bnet::from_gacha, 0x0F02, ""},
    {"from_note", bnet::from_note, 0x0D02, "note_new"},
    {"from_ladder", bnet::from_ladder, 0x0E01, "ladder_wait"},
};

uint16_t opcodeOf(const std::string& frame) {
  return frame.size() < 7 ? 0 : uint16_t(uint8_t(frame[4]) | uint8_t(frame[5]) << 8);
}

TEST(DispatchOrder, RestCalls) {
  for (size_t k = 0; k < std::size(kRest); ++k) {
    const RestStep& s = kRest[k];
    if (!s.method) continue;
    const json body = json::object();
    for (size_t j = 0; j < k; ++j) {
      std::string out = "untouched";
      EXPECT_FALSE(kRest[j].fn(s.method, s.path, body, 5, out)) << kRest[j].name << " took " << s.path;
      EXPECT_EQ(out, "untouched");
    }
    std::string own, any;
    EXPECT_TRUE(s.fn(s.method, s.path, body, 5, own)) << s.name << " " << s.path;
    ASSERT_TRUE(bnet::rest_any(s.method, s.path, body, 5, any)) << s.path;
    EXPECT_EQ(any, own) << s.path;
    EXPECT_EQ(opcodeOf(any), s.opcode) << s.path;
    EXPECT_EQ(hexOf(any.substr(7, 4)), "05 00 00 00") << s.path;
  }
  // The guild's REST translator takes none of them.
  for (const RestStep& s : kRest) {
    if (!s.method) continue;
    std::string out;
    EXPECT_FALSE(bnet::rest_guild(s.method, s.path, json::object(), 5, out)) << s.path;
  }
}

TEST(DispatchOrder, Messages) {
  for (size_t k = 0; k < std::size(kWs); ++k) {
    const WsStep& s = kWs[k];
    if (!s.type) continue;
    const json message = {{"t", s.type}};
    for (size_t j = 0; j < k; ++j) {
      std::string out = "untouched";
      EXPECT_FALSE(kWs[j].fn(s.type, message, out)) << kWs[j].name << " took " << s.type;
      EXPECT_EQ(out, "untouched");
    }
    std::string own, any;
    const bool taken = s.fn(s.type, message, own);
    // The last step belongs to the game modes, whose translator may not be
    // in yet; the dispatcher must still answer as it does.
    if (s.fn != bnet::ws_bonuskey) {
      EXPECT_TRUE(taken) << s.name;
    }
    EXPECT_EQ(bnet::ws_any(s.type, message, any), taken) << s.type;
    EXPECT_EQ(any, own) << s.type;
    if (taken) {
      EXPECT_EQ(opcodeOf(any), s.opcode) << s.type;
    }
  }
  for (const WsStep& s : kWs) {
    if (!s.type) continue;
    std::string out;
    for (WsFn none : {bnet::ws_quest, bnet::ws_pet, bnet::ws_m5})
      EXPECT_FALSE(none(s.type, {{"t", s.type}}, out)) << s.type;
  }
}

TEST(DispatchOrder, Pushes) {
  for (size_t k = 0; k < std::size(kFrom); ++k) {
    const FromStep& s = kFrom[k];
    if (!s.opcode) continue;
    for (size_t j = 0; j < k; ++j) {
      std::vector<json> events;
      EXPECT_FALSE(kFrom[j].fn(s.opcode, "", events)) << kFrom[j].name << " took " << s.opcode;
      EXPECT_TRUE(events.empty());
    }
    std::vector<json> own, any;
    EXPECT_TRUE(s.fn(s.opcode, "", own)) << s.name;
    ASSERT_TRUE(bnet::from_any(s.opcode, "", any)) << s.name;
    EXPECT_EQ(any, own) << s.name;
    if (s.event.empty()) {
      EXPECT_TRUE(any.empty()) << s.name;
    } else {
      ASSERT_EQ(any.size(), 1u) << s.name;
      EXPECT_EQ(any[0].value("t", ""), s.event) << s.name;
    }
  }
  for (const FromStep& s : kFrom) {
    if (!s.opcode) continue;
    std::vector<json> events;
    EXPECT_FALSE(bnet::from_shop(s.opcode, "", events)) << s.opcode;
    EXPECT_FALSE(bnet::from_pet(s.opcode, "", events)) << s.opcode;
    EXPECT_TRUE(events.empty());
  }
}

}  // namespace

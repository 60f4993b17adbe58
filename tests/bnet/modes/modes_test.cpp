// The game-mode dispatchers' own rules: the translators are asked in one
// fixed order and the first claim wins; mode 0, empty player bytes and
// opcodes outside the mode range never reach a mode translator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bnet/codec/codec.h"
#include "bnet/modes/modes.h"
#include "bnet/dispatch/dispatch.h"

namespace {

// Test translators. Each notes its name when asked; "a" takes 0x2101 and
// 0x2104, "b" takes 0x2101 and 0x2102, "greedy" takes anything, 0 included.
std::vector<std::string> asked;

// The name is noted before the opcode is compared, so a translator that declines still shows up in
// `asked`. That lets the tests see who was asked as well as who claimed.
bool takes(const char* name, uint16_t op, std::initializer_list<uint16_t> own) {
  asked.push_back(name);
  for (uint16_t o : own)
    if (o == op) return true;
  return false;
}

// `out` is written only after the claim. For 0x2104 it returns true with a null result, so
// "claimed" and "has a view" can be told apart.
bool viewA(uint16_t op, std::string_view bytes, json& out) {
  if (!takes("a", op, {0x2101, 0x2104})) return false;
  out = op == 0x2104 ? json(nullptr) : json({{"by", "a"}, {"n", bytes.size()}});  // 0x2104: a bad record
  return true;
}
bool viewB(uint16_t op, std::string_view, json& out) {
  if (!takes("b", op, {0x2101, 0x2102})) return false;
  out = {{"by", "b"}};
  return true;
}
// The empty list makes takes() return false; the result is dropped because the call is wanted only
// for its note in `asked`.
bool viewGreedy(uint16_t op, std::string_view, json& out) {
  takes("greedy", op, {});
  out = {{"by", "greedy"}};
  return true;
}
// The player translators add one member to the object they are given and do not replace it, so
// members already there, such as "id", must survive the dispatch.
bool pmxA(uint16_t op, std::string_view, json& player) {
  if (!takes("a", op, {0x2101})) return false;
  player["a"] = 1;
  return true;
}
bool pmxB(uint16_t op, std::string_view, json& player) {
  if (!takes("b", op, {0x2101, 0x2102})) return false;
  player["b"] = 1;
  return true;
}
bool pmxGreedy(uint16_t op, std::string_view, json& player) {
  takes("greedy", op, {});
  player["greedy"] = 1;
  return true;
}
// The frame translators append, so events already in the vector stay in front of the new one.
bool fromA(uint16_t op, std::string_view, std::vector<json>& events) {
  if (!takes("a", op, {0x2101})) return false;
  events.push_back({{"t", "a"}});
  return true;
}
bool fromB(uint16_t op, std::string_view, std::vector<json>& events) {
  if (!takes("b", op, {0x2101, 0x2102})) return false;
  events.push_back({{"t", "b"}});
  return true;
}
bool fromGreedy(uint16_t op, std::string_view, std::vector<json>& events) {
  takes("greedy", op, {});
  events.push_back({{"t", "greedy"}});
  return true;
}

// Array order is asking order. "greedy" has to stand last: placed earlier it would claim every
// opcode and "b" could never be seen to answer. The three arrays keep the same order so that one
// expected name list fits all three dispatchers.
constexpr bnet::ModeViewFn kViews[] = {viewA, viewB, viewGreedy};
constexpr bnet::ModePlayerFn kPlayers[] = {pmxA, pmxB, pmxGreedy};
constexpr bnet::ModeFrameFn kFrames[] = {fromA, fromB, fromGreedy};
const bnet::ModeTranslators kTest{kViews, kPlayers, kFrames};

// `asked` is shared by the whole file, so it is cleared around each test; names left by an earlier
// test would otherwise break the exact list comparisons.
class ModeDispatchSeam : public ::testing::Test {
 protected:
  void SetUp() override { asked.clear(); }
  void TearDown() override { asked.clear(); }
  using Names = std::vector<std::string>;
};

TEST_F(ModeDispatchSeam, AskedInOrderFirstClaimWins) {
  // `by` serves three checks: the "by" value of the view, the member added to the player, and the
  // "t" of the event.
  struct Case {
    uint16_t op;
    Names asked;
    const char* by;
  };
  // For 0x2102, "a" is asked and declines, "b" claims, and "greedy" is not asked although it would
  // accept. 0x2103 belongs to neither "a" nor "b", so it falls through to "greedy".
  const Case cases[] = {
      {0x2101, {"a"}, "a"},
      {0x2102, {"a", "b"}, "b"},
      {0x2103, {"a", "b", "greedy"}, "greedy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    asked.clear();
    EXPECT_EQ(bnet::mode_view(c.op, "xyz", kTest)["by"], c.by);
    EXPECT_EQ(asked, c.asked);

    // Each dispatcher appends to the same list, so it is emptied before the next one; otherwise
    // 0x2101 would show "a" twice here.
    asked.clear();
    json player = {{"id", "p1"}};
    bnet::mode_player(c.op, "x", player, kTest);
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(player, json({{"id", "p1"}, {c.by, 1}}));

    asked.clear();
    std::vector<json> events = {{{"t", "old"}}};
    // An empty payload is still offered to the translators here, unlike empty player bytes, which
    // mode_player drops before asking.
    EXPECT_TRUE(bnet::from_mode(c.op, "", events, kTest));
    EXPECT_EQ(asked, c.asked);
    // The old event must still come first, which shows that the dispatcher neither clears nor
    // reorders the vector.
    EXPECT_EQ(events, (std::vector<json>{{{"t", "old"}}, {{"t", c.by}}}));
  }
  // The bytes reach the translator unchanged.
  EXPECT_EQ(bnet::mode_view(0x2101, std::string_view("\0\0", 2), kTest)["n"], 2);
}

TEST_F(ModeDispatchSeam, ClaimWithABadRecordStillEndsTheDispatch) {
  // Null is also the answer when nobody claims, so this line alone proves little. The next one
  // does: had the null been taken for a refusal, "b" and "greedy" would have been asked too.
  EXPECT_TRUE(bnet::mode_view(0x2104, "x", kTest).is_null());
  EXPECT_EQ(asked, Names{"a"});
}

TEST_F(ModeDispatchSeam, NoTranslatorClaims) {
  // Spans over the first two entries leave "greedy" out, so 0x2103 has no taker.
  const bnet::ModeTranslators twoOnly{std::span(kViews, 2), std::span(kPlayers, 2), std::span(kFrames, 2)};
  EXPECT_TRUE(bnet::mode_view(0x2103, "x", twoOnly).is_null());
  json player = {{"id", "p1"}};
  bnet::mode_player(0x2103, "x", player, twoOnly);
  EXPECT_EQ(player, json({{"id", "p1"}}));
  std::vector<json> events;
  EXPECT_FALSE(bnet::from_mode(0x2103, "", events, twoOnly));
  EXPECT_TRUE(events.empty());
  // The list is not cleared between the three calls, so it holds one "a", "b" pair each for the
  // view, the player and the frame.
  EXPECT_EQ(asked, (Names{"a", "b", "a", "b", "a", "b"}));
}

TEST_F(ModeDispatchSeam, GuardsKeepTranslatorsFromBeingAsked) {
  // Mode 0 has no view and no player extras, whatever a translator would say.
  EXPECT_TRUE(bnet::mode_view(0, "xyz", kTest).is_null());
  json player = {{"id", "p1"}};
  bnet::mode_player(0, "x", player, kTest);
  // Empty player bytes carry no extras.
  bnet::mode_player(0x2101, "", player, kTest);
  EXPECT_EQ(player, json({{"id", "p1"}}));
  // Since "greedy" accepts opcode 0 as well, an empty list means the guards themselves stopped the
  // three calls above.
  EXPECT_TRUE(asked.empty());

  // Only 0x2100-0x2FFF is offered to the modes.
  for (uint16_t op : {0x0000, 0x0003, 0x20FF, 0x3000, 0xFFFF}) {
    SCOPED_TRACE(op);
    std::vector<json> events;
    EXPECT_FALSE(bnet::from_mode(op, "x", events, kTest));
    EXPECT_TRUE(events.empty());
  }
  EXPECT_TRUE(asked.empty());
  // Both ends of the range are inclusive.
  for (uint16_t op : {0x2100, 0x2FFF}) {
    SCOPED_TRACE(op);
    std::vector<json> events;
    EXPECT_TRUE(bnet::from_mode(op, "x", events, kTest));
  }
  // Neither opcode belongs to "a" or "b", so each one asks all three translators: 2 x 3 = 6.
  EXPECT_EQ(asked.size(), 6u);
}

// This pins the real table by comparing function pointers. The order is part of the behaviour
// because the first claim wins, so a new mode has to be entered at the same place in all three
// lists here.
TEST(ModeDispatch, GameTranslatorsInTheOneOrder) {
  const bnet::ModeTranslators& t = bnet::mode_translators();
  const std::vector<bnet::ModeViewFn> views = {
      bnet::view_survival,  bnet::view_timebomb, bnet::view_rabbit,   bnet::view_wriggle, bnet::view_snowfight,
      bnet::view_magnest,   bnet::view_hedgehog, bnet::view_captain,  bnet::view_npccaptain,
      bnet::view_darkhero,  bnet::view_iamboss,  bnet::view_stage,    bnet::view_zombie,  bnet::view_kart,
      bnet::view_bula,      bnet::view_clover,   bnet::view_qel,      bnet::view_bonuskey, bnet::view_rpg};
  const std::vector<bnet::ModePlayerFn> players = {
      bnet::pmx_survival, bnet::pmx_timebomb, bnet::pmx_rabbit,  bnet::pmx_wriggle,    bnet::pmx_snowfight,
      bnet::pmx_magnest,  bnet::pmx_hedgehog, bnet::pmx_captain, bnet::pmx_npccaptain, bnet::pmx_darkhero,
      bnet::pmx_iamboss,  bnet::pmx_stage,    bnet::pmx_zombie,  bnet::pmx_kart,       bnet::pmx_bula,
      bnet::pmx_clover,   bnet::pmx_qel,      bnet::pmx_bonuskey, bnet::pmx_rpg};
  const std::vector<bnet::ModeFrameFn> frames = {
      bnet::from_survival, bnet::from_timebomb, bnet::from_rabbit,  bnet::from_wriggle,    bnet::from_snowfight,
      bnet::from_magnest,  bnet::from_hedgehog, bnet::from_captain, bnet::from_npccaptain, bnet::from_darkhero,
      bnet::from_iamboss,  bnet::from_stage,    bnet::from_zombie,  bnet::from_kart,       bnet::from_bula,
      bnet::from_clover,   bnet::from_qel,      bnet::from_bonuskey, bnet::from_rpg};
  // Copying into a vector allows one comparison of length and order; std::span has no equality
  // operator.
  EXPECT_EQ(std::vector<bnet::ModeViewFn>(t.views.begin(), t.views.end()), views);
  EXPECT_EQ(std::vector<bnet::ModePlayerFn>(t.players.begin(), t.players.end()), players);
  EXPECT_EQ(std::vector<bnet::ModeFrameFn>(t.frames.begin(), t.frames.end()), frames);
}

// With no table passed, these calls go through the default translators, so the guards are checked
// on the real set too.
TEST(ModeDispatch, NoModeAndOutsideTheRange) {
  EXPECT_EQ(bnet::mode_view(0, "\x01\x02"), json(nullptr));

  json player = {{"id", "p1"}, {"cid", "c"}};
  const json before = player;
  bnet::mode_player(0, "\x01", player);
  bnet::mode_player(0x2160, "", player);
  EXPECT_EQ(player, before);

  std::vector<json> events = {{{"t", "old"}}};
  for (uint16_t op : {0x0000, 0x20FF, 0x3000, 0xFFFF}) EXPECT_FALSE(bnet::from_mode(op, "", events)) << op;
  EXPECT_EQ(events.size(), 1u);
}

TEST(ModeDispatch, MatchStartWithoutModeHasNullBoss) {
  bnet::MatchCache cache;
  std::vector<json> events;
  bnet::from_frame(0x2001, "", cache, events);
  ASSERT_EQ(events.size(), 1u);
  // The member must be checked first: operator[] on a non-const json object inserts null for a
  // missing key, so the null check alone would pass without any "boss".
  ASSERT_TRUE(events[0].contains("boss"));
  EXPECT_TRUE(events[0]["boss"].is_null());
}

}  // namespace

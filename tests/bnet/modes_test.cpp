// The game-mode dispatchers' own rules: mode 0, empty player bytes and
// opcodes outside the mode range never reach a mode translator.
#include <gtest/gtest.h>

#include "bnet/codec.h"
#include "bnet/modes.h"

namespace {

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
  ASSERT_TRUE(events[0].contains("boss"));
  EXPECT_TRUE(events[0]["boss"].is_null());
}

}  // namespace

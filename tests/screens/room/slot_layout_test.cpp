// Which slots are closed and who stands in which slot.
#include <gtest/gtest.h>

#include "screens/room/room.h"

namespace {

TEST(SlotLayout, ClosedSlotsFollowTheMaskOnlyWhileItAgreesWithTheCapacity) {
  struct Case {
    int64_t closed, cap;
    int mask;
  } cases[] = {
      {0, 4, 0xF0},           // no bit set yet four places: slots 4-7 closed
      {0x0F, 4, 0x0F},        // four closed bits leave four open: the mask holds
      {0x22, 6, 0x22},        // closed in the middle of the rows
      {0x22, 8, 0},           // eight places open everything whatever the mask
      {0xFF, 12, 0},
      {0, 0, 0xFF},           // no places: all closed
      {0, 1, 0xFE},
      {0, -3, 0xFF},          // a negative size closes all, like 0
      {int64_t(-1), 0, 0xFF},  // a negative mask counts by its low eight bits
      {0x1F0, 4, 0xF0},       // bits above 7 play no part
  };
  for (const Case& c : cases)
    EXPECT_EQ(closedSlotMask(c.closed, c.cap), c.mask) << "closed " << c.closed << " cap " << c.cap;
}

json person(const std::string& id) { return {{"id", id}, {"name", id}}; }
json bot(const std::string& id) { return {{"id", id}, {"name", id}, {"bot", true}}; }

TEST(SlotLayout, PlayersFillTheOpenSlotsInListOrder) {
  json players = {person("a"), person("b"), person("c")};
  EXPECT_EQ(assignSlots(players, 0x02, false), (std::vector<int>{0, -1, 1, 2, -1, -1, -1, -1}));
  EXPECT_EQ(assignSlots(players, 0xFF, false), std::vector<int>(8, -1));
  EXPECT_EQ(assignSlots(json::array(), 0, false), std::vector<int>(8, -1));
}

TEST(SlotLayout, AiBattleKeepsBotsBelowAndPeopleAbove) {
  // Five bots: only four are shown; people never stand in slots 4-7.
  json players = {bot("b1"), person("a"), bot("b2"), bot("b3"), person("b"), bot("b4"), bot("b5"),
                  person("c"), person("d"), person("e")};
  // Slot 1 closed: the people take 0, 2 and 3, the fourth and fifth person stay out.
  EXPECT_EQ(assignSlots(players, 0x02, true), (std::vector<int>{1, -1, 4, 7, 0, 2, 3, 5}));
}

TEST(SlotLayout, MonsterRoomsSitEighteenPixelsLower) {
  EXPECT_EQ(slotAnchor(0, false).x, 31);
  EXPECT_EQ(slotAnchor(3, false).x, 349);
  EXPECT_EQ(slotAnchor(5, false).x, 137);
  EXPECT_EQ(slotAnchor(5, false).y, 243);
  EXPECT_EQ(slotAnchor(2, true).y, 116);
  EXPECT_EQ(slotLabelY(1, false), 197);
  EXPECT_EQ(slotLabelY(6, false), 342);
  EXPECT_EQ(slotLabelY(1, true), 215);
}

}  // namespace

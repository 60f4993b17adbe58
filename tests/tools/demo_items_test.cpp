// The items the demo's test server hands out, as the bag and its card show them.
#include <gtest/gtest.h>

#include "demo/games/games.h"
#include "demo/player/player.h"
#include "json_num.h"

namespace {

TEST(DemoItems, EveryItemTheDemoHandsOutHasItsName) {
  json profile = {{"inventory", ts::demoInventory()}};
  ts::DemoBag().overlay("demo", profile);
  ts::DemoEvents().overlay("demo", profile);
  // What the attendance card, the quests and the games give.
  for (const char* key : {"item:3778", "item:3787", "prem:lucci50:1", "item:egghammer", "cons:ginseng", "item:3897",
                          "item:cloudticket", "item:nickcard", "item:hccoin", "item:hchint", "item:jellycandy",
                          "item:stripehat", "item:woodhammer", "item:6459"})
    profile["inventory"][key] = 1;
  const json reply = ts::demoInventoryReply(profile);
  ASSERT_GT(reply["items"].size(), 20u);
  for (const json& item : reply["items"])
    EXPECT_FALSE(jsonnum::str(item, "name").empty()) << jsonnum::str(item, "id");
}

}  // namespace

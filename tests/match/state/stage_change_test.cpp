// The stage-change banner, AI-battle pickups, the adventure reward boxes and
// the bonus keys, as the dispatcher hands their messages over.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "match/match.h"
#include "match/match_support.h"
#include "app/app.h"

namespace {

using StageChange = zt::MatchTest;

TEST_F(StageChange, BannerByTheMapsMonsterWord) {
  struct Case {
    const char* map;
    const char* sheet;
    int32_t phase, x, y;
  };
  // The word after "Mon" picks the sheet, and it need not start the name, as "BossMonSeal" shows.
  // A word without a sheet of its own, or an empty name, gets the general monster banner. Only the
  // big-boss banner starts in phase 2 and at its own position.
  const Case cases[] = {
      {"MonBigBoss2", "V/StageClear/StageChangeMonBig", 2, 146, 99},
      {"MonSnowBear01", "V/StageClear/StageChangeMonSnow_01", 0, 79, 119},
      {"MonRobot3", "V/StageClear/StageChangeMonRobot", 0, 79, 119},
      {"BossMonSeal", "V/StageClear/StageChangeMonster", 0, 79, 119},
      {"", "V/StageClear/StageChangeMonster", 0, 79, 119},
  };
  for (const Case& c : cases) {
    stageState.step = 7;
    stageState.ticksDone = 3;  // a banner already running starts over
    omapState.name = c.map;
    at(4321);
    monStageChange();
    EXPECT_TRUE(stageState.active) << c.map;
    EXPECT_EQ(stageState.sheet, c.sheet) << c.map;
    EXPECT_EQ(stageState.phase, c.phase) << c.map;
    EXPECT_EQ(stageState.x, c.x) << c.map;
    EXPECT_EQ(stageState.y, c.y) << c.map;
    EXPECT_EQ(stageState.step, 0) << c.map;
    EXPECT_EQ(stageState.ticksDone, 0) << c.map;
    EXPECT_EQ(stageState.startTicks, 4321u) << c.map;
  }
}

TEST_F(StageChange, PickupsAndTheLocalPlayersNotice) {
  myPid = "abc";
  // The chat is compared with its length before the event, so lines already in it do not matter.
  size_t lines = chatRoom.size();
  // The text after "RPK:" is the player's id, a comma and the item id.
  handle({{"t", "event"}, {"name", "RPK:abc,301012"}});
  ASSERT_EQ(pickupFx.size(), 1u);
  EXPECT_EQ(pickupFx[0].pid, "abc");
  EXPECT_EQ(pickupFx[0].icon, "V/Item/ItemArmor_01");
  ASSERT_EQ(chatRoom.size(), lines + 1);
  EXPECT_EQ(chatRoom.back().text, "Nhặt được Áo 1 cái!");
  EXPECT_EQ(chatRoom.back().sender, "");
  // Another player's pickup is only shown.
  handle({{"t", "event"}, {"name", "RPK:xyz,302007"}});
  EXPECT_EQ(pickupFx.size(), 2u);
  EXPECT_EQ(chatRoom.size(), lines + 1);
  // Without a comma nothing happens.
  handle({{"t", "event"}, {"name", "RPK:abc"}});
  EXPECT_EQ(pickupFx.size(), 2u);
}

TEST_F(StageChange, FallbackItemNames) {
  myPid = "me";
  struct Case {
    const char* id;
    const char* text;
  };
  // The names go by item id. 301035 is still a weapon, but 301036 has no name and is shown by its
  // number. An id that is not a number reads as 0, hence "#0".
  const Case cases[] = {
      {"302007", "Nhặt được Đá vỡ vàng 1 cái!"}, {"302003", "Nhặt được Đá vỡ xanh lá 1 cái!"},
      {"301011", "Nhặt được Mũ 1 cái!"},         {"301035", "Nhặt được Vũ khí 1 cái!"},
      {"301036", "Nhặt được #301036 1 cái!"},    {"x", "Nhặt được #0 1 cái!"},
  };
  for (const Case& c : cases) {
    onAiBattleReward(std::string("RPK:me,") + c.id);
    EXPECT_EQ(chatRoom.back().text, c.text) << c.id;
  }
}

TEST_F(StageChange, PickupsKeepTheSixteenNewest) {
  // Seventeen pickups, p0 to p16, go into a list of sixteen, so p0 is the one dropped.
  for (int i = 0; i < 17; ++i) onAiBattleReward("RPK:p" + std::to_string(i) + ",1");
  ASSERT_EQ(pickupFx.size(), 16u);
  EXPECT_EQ(pickupFx.front().pid, "p1");
  EXPECT_EQ(pickupFx.back().pid, "p16");
}

TEST_F(StageChange, RewardBoxes) {
  // Both values are set beforehand so that the checks below prove the message clears them.
  rqBoxAsked = {1, 2};
  rqState.boxAuto = true;
  at(2500);
  // The list mixes in a string and an entry without "b" to show that neither stops the reading of
  // the others.
  handle(json::parse(R"({"t":"rpg_boxes","note":"n","boxes":[{"pid":"me","b":2},{"pid":"p2","b":-1},
      {"pid":"me","b":-1},"junk",{"pid":"p3"}]})"));
  EXPECT_TRUE(rqState.boxOpen);
  EXPECT_EQ(rqState.boxMine, 2);  // a later entry of -1 does not take it back
  EXPECT_EQ(rqState.boxAt, 2500u);
  // The arrival time is taken from the message, while the time of showing stays 0 at this point.
  EXPECT_EQ(rqState.boxShownAt, 0u);
  EXPECT_FALSE(rqState.boxAuto);
  EXPECT_TRUE(rqBoxAsked.empty());
  EXPECT_EQ(rqState.boxMsg["note"], "n");

  // Another player's box: its entry changes, the local box stays. A
  // malformed entry is passed over and the entries after it still change.
  handle({{"t", "rpg_box_open"}, {"pid", "p3"}, {"b", 1}});
  // This entry had no "b" before; the opening adds it. It lies behind the string at index 3.
  EXPECT_EQ(rqState.boxMsg["boxes"][4]["b"], 1);
  EXPECT_EQ(rqState.boxMine, 2);
  handle({{"t", "rpg_box_open"}, {"pid", "me"}, {"b", 3}});
  // Each entry with the player's id changes, here 0 and 2, not just the first match.
  EXPECT_EQ(rqState.boxMsg["boxes"][0]["b"], 3);
  EXPECT_EQ(rqState.boxMsg["boxes"][2]["b"], 3);
  EXPECT_EQ(rqState.boxMine, 3);

  // A new list starts over: box 3 from the last round is not carried into boxMine.
  handle({{"t", "rpg_boxes"}, {"boxes", {{{"pid", "me"}, {"b", -1}}}}});
  EXPECT_EQ(rqState.boxMine, -1);
}

TEST_F(StageChange, BoxOpenedWithoutBoxes) {
  // An opening before any list must not create one: boxMsg stays null and the local box stays -1.
  handle({{"t", "rpg_box_open"}, {"pid", "me"}, {"b", 1}});
  EXPECT_TRUE(rqState.boxMsg.is_null());
  EXPECT_EQ(rqState.boxMine, -1);
  // A "boxes" that is not an array is stored as it came, and a later opening leaves it alone.
  handle({{"t", "rpg_boxes"}, {"boxes", "none"}});
  handle({{"t", "rpg_box_open"}, {"pid", "me"}, {"b", 1}});
  EXPECT_EQ(rqState.boxMsg["boxes"], "none");
  EXPECT_EQ(rqState.boxMine, -1);
}

TEST_F(StageChange, BonusKeys) {
  // The handler has to turn this null into an object before it can store the count.
  towerInfo = nullptr;
  at(800);
  handle({{"t", "bonus_key"}, {"n", 3}});
  EXPECT_EQ(towerInfo, json::parse(R"({"bonusKeys":3})"));
  // Without "msg" there is no notice to time. The next message shows that an empty "msg" does
  // count: its presence decides, not its length.
  EXPECT_EQ(bonusKeyMsgAt, 0u);
  handle({{"t", "bonus_key"}, {"n", 2}, {"msg", ""}});
  EXPECT_EQ(towerInfo["bonusKeys"], 2);
  EXPECT_EQ(bonusKeyMsg, "");
  EXPECT_EQ(bonusKeyMsgAt, 800u);
  // The offer adds its count to what is already there, so "rpg" must survive. It names the count
  // "keys", where bonus_key uses "n".
  towerInfo = {{"rpg", {1}}};
  json offer = {{"t", "bonus_offer"}, {"keys", 2}, {"vmap", "b1"}};
  handle(offer);
  EXPECT_EQ(towerInfo, json::parse(R"({"rpg":[1],"bonusKeys":2})"));
  EXPECT_EQ(bonusOffer, offer);
}

}  // namespace

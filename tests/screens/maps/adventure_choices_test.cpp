// Adventure stage rows with their lock reasons, the tower catalogue walks and
// the bonus-stage keys.
#include <gtest/gtest.h>

#include "records/records.h"
#include "net/net.h"
#include "support/room_map_fixture.h"
#include "screens/maps/room_map.h"

namespace {

// Checks the texts and flags of an adventure stage row, the walks over the tower catalogue, and
// the conditions for entering adventure channels and bonus stages. Stage rows are built from a
// catalogue entry plus an RpgMapProgress, whose fields decide the lock and its reason. The other
// functions read the globals towerInfo, chTab and channels, so the tests set those first and
// replace them to move from one case to the next. Badly typed catalogue data must give empty
// results.
class AdventureChoices : public zt::RoomMapTest {};

TEST_F(AdventureChoices, StarsLevelsAndRecommendedLevels) {
  json e = {{"id", "RPG04"}, {"name", "Bốn"}, {"level", 0}, {"maps", 5}};
  RpgMapProgress p;
  MapChoice c = adventureStageChoice(e, p, 3, 2);
  // The key is "R:" followed by the stage id, "@" and the difficulty; the request carries the same
  // text without "R:".
  EXPECT_EQ(c.key, "R:RPG04@2");
  EXPECT_EQ(c.request, json({{"vmap", "RPG04@2"}}));
  EXPECT_EQ(c.label, "Độ khó: Khó");
  EXPECT_EQ(c.difficultyName, "Khó");
  EXPECT_EQ(c.title, "Phiêu lưu");
  EXPECT_EQ(c.playersText, "1 - 4 người");
  EXPECT_EQ(c.stars, 4);
  EXPECT_EQ(c.level, 1);  // a level below 1 reads as 1
  EXPECT_FALSE(c.locked);
  // The text shows the entry's raw level 0, although the row's level field was raised to 1.
  EXPECT_EQ(c.description, "Cấp quái 0 · 5 màn tới Boss cuối chương.");
  EXPECT_EQ(adventureStageChoice(e, p, 6, 3).stars, 5);

  p.needHeroLv = 20;
  p.heroLv = 25;
  // Equal bounds are printed as one number, 12, while 30 and 40 are printed as a range.
  p.levelRange[1] = {12, 12};
  p.levelRange[3] = {30, 40};
  c = adventureStageChoice({{"id", "RPG01"}}, p, 0, 1);
  // The entry names no level, so the row takes the required hero level 20; the description still
  // falls back to monster level 1 and 3 maps.
  EXPECT_EQ(c.level, 20);
  EXPECT_EQ(c.recLevelLo, 12);
  EXPECT_EQ(c.description,
            "Cấp quái 1 · 3 màn tới Boss cuối chương. Cần anh hùng cấp 20 (bạn: cấp 25). Cấp anh hùng hợp: 12.");
  c = adventureStageChoice({{"id", "RPG01"}}, p, 0, 3);
  EXPECT_EQ(c.recLevelHi, 40);
  EXPECT_NE(c.description.find(" Cấp anh hùng hợp: 30–40."), std::string::npos);
}

TEST_F(AdventureChoices, LockedDifficultiesSayWhy) {
  RpgMapProgress p;
  p.hasProgress = true;
  // Only difficulty 0 is open, so asking for 1 gives a locked row whose reason names the
  // difficulty before it.
  p.openDiffs = {0};
  p.diffs = {0, 1, 2, 3};
  p.done = 0;
  MapChoice c = adventureStageChoice({{"id", "RPG02"}, {"diffs", {0, 1, 2, 3}}}, p, 1, 1);
  EXPECT_TRUE(c.locked);
  EXPECT_EQ(c.description, "Cấp quái 1 · 3 màn tới Boss cuối chương. Chưa mở: qua độ khó Thường của chương này trước.");
  EXPECT_EQ(chapterLockText(p, 3), "Chưa mở: qua độ khó Khó của chương này trước.");
  // Without the list of difficulties the one before cannot be named, so the wording becomes
  // general.
  p.diffs.clear();
  EXPECT_EQ(chapterLockText(p, 1), "Chưa mở: qua độ khó trước của chương này trước.");

  struct Case {
    bool noneOpen, inOrder;
    int done, prevDone, need, hero;
    std::string prevName, text;
  };
  // The reason is put together from two parts. A closed chapter whose predecessor is not passed
  // (-1) names that chapter, or uses general words when the name is empty or chapters need no
  // order. The hero part joins when the hero is below the need, as with 3 against 10. With
  // prevDone 0 and level 5 of 5 neither part applies, so the general text remains. Once done is 0
  // or more, the level alone is named.
  const Case cases[] = {
      {true, true, -1, -1, 0, 0, "Rừng Xanh", "Chưa mở: qua Rừng Xanh trước."},
      {true, true, -1, -1, 10, 3, "", "Chưa mở: qua chương trước trước và cần anh hùng cấp 10 (đang cấp 3)."},
      {true, false, -1, -1, 0, 0, "Rừng", "Chưa mở: qua chương trước để mở."},
      {true, true, -1, 0, 5, 5, "Rừng", "Chưa mở: qua chương trước để mở."},
      {true, true, 2, -1, 10, 3, "Rừng", "Chưa mở: cần anh hùng cấp 10 (đang cấp 3)."},
      {false, true, 1, 1, 10, 3, "Rừng", "Chưa mở: cần anh hùng cấp 10 (đang cấp 3)."},
  };
  for (const Case& k : cases) {
    RpgMapProgress q;
    q.locked = k.noneOpen;
    q.inOrder = k.inOrder;
    q.done = k.done;
    q.prevDone = k.prevDone;
    q.needHeroLv = k.need;
    q.heroLv = k.hero;
    q.prevName = k.prevName;
    EXPECT_EQ(chapterLockText(q, 0), k.text) << k.text;
  }
}

TEST_F(AdventureChoices, DifficultiesOfferedByDiffs) {
  EXPECT_TRUE(vmapHasDiff(json::object(), 3));
  // "diffs" that is missing or is no array does not restrict anything.
  EXPECT_TRUE(vmapHasDiff({{"diffs", "0,1"}}, 1));
  EXPECT_TRUE(vmapHasDiff({{"diffs", {0, 2}}}, 2));
  EXPECT_FALSE(vmapHasDiff({{"diffs", {0, 2}}}, 1));
  // Neither 0.5 nor the text "1" may be rounded or converted into difficulty 1.
  EXPECT_FALSE(vmapHasDiff({{"diffs", {0.5, "1"}}}, 1));
}

TEST_F(AdventureChoices, CatalogueWalks) {
  // "MonBig" appears twice to show that the first entry wins, and "XBonus" has text where its maps
  // should be, so it adds nothing to the bonus list.
  towerInfo = json::parse(R"({"vmaps":[
    {"fam":"MonBig","maps":[{"map":"MonBig05","chain":3}]},
    {"fam":"MonBig","maps":[{"map":"Other"}]},
    {"fam":"BonusA","maps":[{"map":"B1"}]},
    {"fam":"XBonus","maps":"none"},
    {"fam":"MonS2Fire","name":"Hang lửa","maps":[{"map":"MonS2Fire01"}]},
    {"fam":"MonNovice","name":"Tân thủ","maps":[{"map":"MonNovice01"}]},
    {"fam":"MonBonus2","maps":[{"map":"B2"}]}]})");
  EXPECT_EQ(vmapFamilyMaps("MonBig"), json::parse(R"([{"map":"MonBig05","chain":3}])"));
  // An unknown family gives an empty array and not null, so a caller can loop over it directly.
  EXPECT_EQ(vmapFamilyMaps("Nope"), json::array());
  EXPECT_EQ(vmapBonusMaps(), json::parse(R"([{"map":"B1"},{"map":"B2"}])"));
  chTab = "free";
  EXPECT_EQ(vmapSeason2Maps(), json::parse(R"([{"map":"MonS2Fire01","fname":"Hang lửa"}])"));
  // The novice tab adds the "MonNovice" family after the fire one; each map carries its family's
  // name as "fname".
  chTab = "novice";
  EXPECT_EQ(vmapSeason2Maps().size(), 2u);
  EXPECT_EQ(vmapSeason2Maps()[1]["fname"], "Tân thủ");
  towerInfo = "oops";
  EXPECT_EQ(vmapFamilyMaps("MonBig"), json::array());
  EXPECT_EQ(vmapBonusMaps(), json::array());
}

TEST_F(AdventureChoices, AdventureChannelsOpen) {
  channels = nullptr;
  EXPECT_FALSE(rpgChannelOpen());
  channels = {{{"tab", "free"}}, {{"tab", "rpg"}, {"off", true}}};
  EXPECT_FALSE(rpgChannelOpen());
  // One open adventure channel is enough, even with a closed one before it.
  channels.push_back({{"tab", "rpg"}, {"off", 0}});
  EXPECT_TRUE(rpgChannelOpen());
  // A flag the binary link sends as a number means the same to every reader.
  channels = {{{"tab", "rpg"}, {"off", 1}}};
  EXPECT_FALSE(rpgChannelOpen());
  EXPECT_TRUE(channelTabOff("rpg"));
  channels = {{{"tab", "rpg"}, {"off", 0}}};
  EXPECT_TRUE(rpgChannelOpen());
  EXPECT_FALSE(channelTabOff("rpg"));
}

TEST_F(AdventureChoices, BonusStagesNeedAKey) {
  towerInfo = nullptr;
  EXPECT_FALSE(hasBonusKeys());
  EXPECT_EQ(bonusKeyText(), "Mỗi lượt tốn 1 chìa · đang có 0 chìa");
  towerInfo = {{"bonusKeys", 0}};
  // With no keys the call returns false and sends nothing.
  EXPECT_FALSE(bonusEnter({{"t", "room_monsel"}, {"vmap", "Bonus01"}}, true));
  EXPECT_TRUE(netSentLog.empty());
  towerInfo["bonusKeys"] = 3;
  EXPECT_TRUE(hasBonusKeys());
  EXPECT_EQ(bonusKeyText(), "Mỗi lượt tốn 1 chìa · đang có 3 chìa");
  EXPECT_TRUE(bonusEnter({{"t", "room_monsel"}, {"vmap", "Bonus01"}}, true));
  // The last argument picks the message: true sends the given one as it is, false sends
  // "bonus_enter" with just the "vmap" taken from it.
  EXPECT_TRUE(bonusEnter({{"t", "room_monsel"}, {"vmap", "Bonus02"}}, false));
  // A message without "vmap" is still sent, with an empty name in its place.
  EXPECT_TRUE(bonusEnter(json::object(), false));
  ASSERT_EQ(sent("room_monsel").size(), 1u);
  EXPECT_EQ(sent("room_monsel")[0]["vmap"], "Bonus01");
  ASSERT_EQ(sent("bonus_enter").size(), 2u);
  EXPECT_EQ(sent("bonus_enter")[0], json({{"t", "bonus_enter"}, {"vmap", "Bonus02"}}));
  EXPECT_EQ(sent("bonus_enter")[1]["vmap"], "");
}

}  // namespace

// The room's map thumbnail and information lines, and the openers of the
// two map dialogs.
#include <gtest/gtest.h>

#include "records/records.h"
#include "screens/maps/map_dialogs.h"
#include "support/room_map_fixture.h"
#include "screens/maps/room_map.h"
#include "input/input.h"
#include "common/common.h"

namespace {

class MapBox : public zt::RoomMapTest {};


TEST_F(MapBox, InformationLinesByRoomKind) {
  mapStars["IamBoss03"] = 3;
  mapStars["MonPen13"] = 3;
  // The random room below has "vrand" "MonPen" and takes its one star from this key.
  mapStars["MonPenRandom"] = 1;
  // Deliberately above the limit: the Camp02 case expects 5 stars, not 9.
  mapStars["Camp02"] = 9;
  // "np" runs parallel to "maps": Camp02 is at index 1, so its room shows 6 players.
  omapsCat = {{{"id", "Camp"}, {"maps", {"Camp01", "Camp02"}}, {"np", {4, 6}}}};
  towerInfo = {{"rpg", json::array()}};
  for (int i = 0; i < 7; ++i) towerInfo["rpg"].push_back({{"id", "RPG0" + std::to_string(i + 1)}, {"level", 7}});
  struct Case {
    json roomRec;
    std::string family, players;
    int level, stars;
  };
  const Case cases[] = {
      {{{"mode", "SEAL"}, {"vmap", "IamBoss03"}}, "", "8", 0, 3},
      {{{"mode", "SEAL"}, {"vmap", nullptr}}, "", "8", 0, 0},
      {{{"mode", "BOSS"}, {"vmap", "MonPen13"}}, "", "4", 5, 3},
      {{{"mode", "BOSS"}, {"vmap", "MonFoo01"}}, "", "4", 1, 0},
      {{{"mode", "BOSS"}, {"vmap", "MonPen*"}, {"vrand", "MonPen"}}, "", "??", 0, 1},
      {{{"mode", "BOSS"}, {"vmap", "RPG07@1"}}, "", "4", 7, 4},
      {{{"mode", "BOSS"}, {"vmap", "RPG07@9"}}, "", "4", 7, 5},
      {{{"mode", "BOSS"}, {"vmap", "RPG01@-3"}}, "", "4", 7, 1},
      {{{"mode", "BOSS"}, {"vmap", "RPG99@1"}}, "", "??", 0, 0},
      {{{"mode", "FFA"}, {"omap", "Camp02"}}, "Camp", "6", 0, 5},
      {{{"mode", "FFA"}, {"omap", "Camp02"}}, "*", "??", 0, 0},
      {{{"mode", "TEAM"}, {"omap", "Camp09"}}, "Camp", "??", 0, 1},  // rated by the built-in table
  };
  for (const Case& c : cases) {
    RoomMapInfo info = roomMapInfo(c.roomRec, c.family);
    EXPECT_EQ(info.players, c.players) << c.roomRec.dump();
    EXPECT_EQ(info.level, c.level) << c.roomRec.dump();
    EXPECT_EQ(info.stars, c.stars) << c.roomRec.dump();
  }
}

TEST_F(MapBox, TheBoxDrawsPlayersLevelAndStars) {
  const SDL_Color star{250, 200, 20, 255};
  // Frame 11 alone has the star colour, so finding that colour proves the right frame was picked.
  std::vector<SDL_Color> frames(12, SDL_Color{1, 1, 1, 255});
  frames[11] = star;
  loadArt({{"V/Prepare/PRE_Img", 14, 14, frames}});
  mapStars["IamBoss02"] = 3;
  drawRoomMapInfo({{"mode", "SEAL"}, {"vmap", "IamBoss02"}}, "");
  EXPECT_TRUE(zt::textCached("8", 11, kWhite, true));
  EXPECT_TRUE(zt::textCached("??", 11, kWhite, true));
  EXPECT_TRUE(zt::textCached("Người", 11, {216, 234, 255, 255}, true));
  // Stars are 16 px apart, at x = 695, 711 and 727. The place of a fourth, x = 743, must stay
  // without one.
  for (int j = 0; j < 3; ++j) EXPECT_EQ(pixel(695 + 16 * j, 410), zt::argbOf(star)) << j;
  EXPECT_NE(pixel(695 + 16 * 3, 410), zt::argbOf(star));
}

TEST_F(MapBox, ThumbnailsWithTheRandomBadge) {
  const SDL_Color red{200, 30, 30, 255};
  // Ladder02 gets no picture on purpose, for the fallback further down.
  loadArt({}, {{"omm/Ladder01.png", 148, 128, red}});
  omapsCat = {{{"id", "Ladder"}, {"maps", {"Ladder01", "Ladder02"}}}};
  // An empty map name means a random map: the picture of the family's first map stands in, with
  // the "?" badge on top.
  drawOmapThumb("Ladder", "", {100, 100, 148, 128});
  EXPECT_EQ(pixel(110, 200), zt::argbOf(red));
  // x = 232, 16 px in from the right edge and near the top, where the badge lies. The picture's
  // red of 200 has to fall below 100 there.
  uint32_t badge = pixel(100 + 148 - 16, 110);
  EXPECT_LT(zt::redOf(badge), 100);  // darkened by the badge
  EXPECT_TRUE(zt::textCached("?", 11, {255, 225, 138, 255}, true));

  // A box of half the size shows the picture halved and centred; 40 px wide gets no badge.
  drawOmapThumb("Ladder", "", {300, 300, 40, 128});
  // The middle of the box's height, where a centred picture shows however far it is scaled down,
  // and 2 px from its right edge.
  EXPECT_EQ(pixel(300 + 38, 300 + 64), zt::argbOf(red));
  drawOmapThumb("Ladder", "Ladder02", {500, 100, 148, 128});
  EXPECT_EQ(pixel(510, 200), 0xFF061634u);  // no picture for Ladder02: the filled box

  // With the family "*" there is no first map to borrow a picture from, so the box is filled and
  // carries a large "?".
  drawOmapThumb("*", "", {100, 300, 148, 128});
  EXPECT_EQ(pixel(110, 400), 0xFF061634u);
  EXPECT_TRUE(zt::textCached("?", 64, {159, 196, 240, 255}, true));
}

TEST_F(MapBox, TheCatalogueIsAskedForOncePerRun) {
  // The first call sets omapsAsked, which makes the second one send nothing.
  sendOmaps();
  sendOmaps();
  EXPECT_EQ(sent("omaps").size(), 1u);
  EXPECT_TRUE(omapsAsked);
}

TEST_F(MapBox, SelectMapOpensOnTheCurrentChoiceGroup) {
  struct Case {
    std::string key, group;
  };
  // The group comes from the map name without its number: "MM:MonPen13" opens "C:MonPen". A random
  // choice such as "MR:MonGolem:*" opens its family the same way, while MonBig has the group "B"
  // of its own. Keys that name no monster family, including a bare "MM:", open nothing.
  const Case cases[] = {{"MM:MonBig05", "B"},      {"MM:MonPen13", "C:MonPen"}, {"MR:MonGolem:*", "C:MonGolem"},
                        {"MR:MonSeal", "C:MonSeal"}, {"MR:MonBig:*", "B"},       {"R:RPG01@2", ""},
                        {"S:4", ""},               {"MM:", ""}};
  for (const Case& c : cases) {
    // Opening the dialog adds to the open groups without closing others, so each case has to start
    // from an empty set.
    selMapOpen.clear();
    // The opener must use up the click, or the press that opened the dialog would also count
    // inside it.
    in.click = true;
    openSelMap(true, c.key);
    EXPECT_EQ(selMapOpen.size(), c.group.empty() ? 0u : 1u) << c.key;
    if (!c.group.empty()) {
      EXPECT_EQ(selMapOpen.count(c.group), 1u) << c.key;
    }
    EXPECT_EQ(modal, Dialog::SelectMap);
    EXPECT_EQ(selMapKey, c.key);
    EXPECT_FALSE(in.click);
  }
  EXPECT_TRUE(selMapMon);
  EXPECT_FALSE(selMapRpg);
  // The monster list needs the tower data, and its reply is stored as towerInfo. The object map
  // catalogue is not asked for.
  EXPECT_EQ(requested().back(), "/api/tower");
  answer({{"ok", true}, {"stage", 3}});
  EXPECT_EQ(towerInfo["stage"], 3);
  EXPECT_TRUE(sent("omaps").empty());

  rpgChannel = true;
  // Leftovers of an earlier visit: reopening has to reset both the scroll position and the "all"
  // switch.
  selMapScroll = 9;
  selMapAll = true;
  openSelMap(true, "R:RPG01@2");
  EXPECT_TRUE(selMapRpg);
  EXPECT_TRUE(selMapJump);
  EXPECT_EQ(selMapScroll, 0);
  EXPECT_FALSE(selMapAll);
  // The adventure list needs the monster side as well as the channel: rpgChannel is still true
  // here, yet selMapRpg turns false.
  openSelMap(false, "*");
  EXPECT_FALSE(selMapRpg);
  EXPECT_FALSE(selMapMon);
}

TEST_F(MapBox, SelectMapOpensTheFamiliesOfTheCurrentObjectMap) {
  // Camp02 belongs to two families, and both open. "Camp021" merely starts with the same letters,
  // so Other must stay closed.
  omapsCat = json::parse(R"([{"id":"Camp","maps":["Camp01","Camp02"]},{"id":"Best","maps":["Camp02"]},
                             {"id":"Other","maps":["Camp021"]}])");
  openSelMap(false, "M:Camp02");
  EXPECT_EQ(selMapOpen, (std::unordered_set<std::string>{"F:Camp", "F:Best"}));
  EXPECT_EQ(sent("omaps").size(), 1u);
  EXPECT_TRUE(requested().empty());
  // Camp is open already, so the count stays at 2; it also shows that Best, opened before, is
  // kept.
  openSelMap(false, "F:Camp:*");
  EXPECT_EQ(selMapOpen.size(), 2u);
}

TEST_F(MapBox, ChooseMapOpensOnTheFamilyOrTheList) {
  omapsCat = json::parse(R"([{"id":"Camp"},{"id":"Forest"}])");
  // Values from an earlier use, which the opener has to overwrite.
  omapFamSel = 5;
  terrainView = true;
  in.click = true;
  chooseMapOpen(true, "Forest");
  EXPECT_EQ(modal, Dialog::ChooseMap);
  EXPECT_TRUE(pickForCreate);
  EXPECT_FALSE(terrainView);
  EXPECT_EQ(terrainSel, -1);
  // The index of Forest in the catalogue. An unknown family gives -1 below, which is the list of
  // families.
  EXPECT_EQ(omapFamSel, 1);
  EXPECT_FALSE(in.click);
  chooseMapOpen(false, "Nowhere");
  EXPECT_FALSE(pickForCreate);
  EXPECT_EQ(omapFamSel, -1);
}

}  // namespace

// The select-map list: which rows each kind of room gets, the unlock rules
// of the tower list, and the family chooser's pick.
#include <gtest/gtest.h>

#include "records/records.h"
#include "screens/maps/map_dialogs.h"
#include "support/room_map_fixture.h"
#include "screens/maps/room_map.h"
#include "input/input.h"
#include "common/common.h"

namespace {

// Builds the select-map list for different rooms and catalogues and checks which rows appear, in
// what order, and what each would send. build() sets the room's mode and calls buildMapChoices;
// keys() and find() then read the result. The outcome depends on shared globals: the catalogues
// omapsCat and towerInfo, the expanded groups in selMapOpen, and the selMap flags. They persist
// between builds, so a test can change one input and build again. TowerChoices adds the monster
// list, and the last test sends a family pick.
class MapChoices : public zt::RoomMapTest {
 protected:
  void SetUp() override {
    RoomMapTest::SetUp();
    sessionPath = (home / "session.txt").string();
  }
  // Replaces the whole room but leaves the selection flags and catalogues untouched, so two builds
  // differ just by what the test changed between them.
  std::vector<MapChoice> build(const std::string& mode) {
    room = {{"room", {{"mode", mode}}}, {"players", json::array()}};
    std::vector<MapChoice> list;
    buildMapChoices(list);
    return list;
  }
  // Keeps list order and repeated keys, so a comparison also covers sorting and duplicates.
  static std::vector<std::string> keys(const std::vector<MapChoice>& list) {
    std::vector<std::string> out;
    for (const MapChoice& c : list) out.push_back(c.key);
    return out;
  }
  // Returns the first match, or nullptr when there is none. The pointer leads into the given list,
  // so with a temporary list it may be used only within the same expression, as the presence
  // checks do.
  static const MapChoice* find(const std::vector<MapChoice>& list, const std::string& key) {
    for (const MapChoice& c : list)
      if (c.key == key) return &c;
    return nullptr;
  }
};

using Keys = std::vector<std::string>;

TEST_F(MapChoices, SealRoomsGetTheNineBossMapsWithoutAskingForTheCatalogue) {
  std::vector<MapChoice> list = build("SEAL");
  EXPECT_EQ(keys(list), (Keys{"SEAL:*", "SEAL:IamBoss01", "SEAL:IamBoss02", "SEAL:IamBoss03", "SEAL:IamBoss04",
                              "SEAL:IamBoss05", "SEAL:IamBoss06", "SEAL:IamBoss07", "SEAL:IamBoss08"}));
  EXPECT_EQ(list[0].request, json({{"vmap", ""}}));
  EXPECT_EQ(list[0].image, "V/Theme/IamBoss");
  EXPECT_EQ(list[0].playersText, "2 - 8 người");
  // Row 0 is the random choice, so index 8 is the eighth boss map.
  EXPECT_EQ(list[8].label, "Tôi là Boss 8");
  EXPECT_EQ(list[8].mapName, "IamBoss08");
  EXPECT_EQ(list[8].request, json({{"vmap", "IamBoss08"}}));
  EXPECT_EQ(list[8].playersText, "8 người");
  EXPECT_EQ(list[8].stars, 3);
  EXPECT_TRUE(list[8].image.empty());
  // These rows are built in, so neither the catalogue nor the favourites may be touched.
  EXPECT_TRUE(sent("omaps").empty());
  EXPECT_FALSE(favoritesLoaded);
}

TEST_F(MapChoices, AnEmptyCatalogueLeavesTheTwoRandomRowsAndAsksOnce) {
  omapsCat = json::array();
  std::vector<MapChoice> list = build("FFA");
  EXPECT_EQ(keys(list), (Keys{"*", "FAV"}));
  EXPECT_EQ(list[0].request, json({{"ofam", "*"}, {"omap", ""}}));
  EXPECT_EQ(list[0].family, "*");
  // Unlike the random row above it, the favourites row carries no message of its own.
  EXPECT_TRUE(list[1].request.is_null());
  EXPECT_EQ(list[1].image, "V/Theme/BookMarkRandom");
  // The second build still finds an empty catalogue, but the request already made must not be
  // repeated.
  build("FFA");
  EXPECT_EQ(sent("omaps").size(), 1u);
  EXPECT_TRUE(favoritesLoaded);
}

TEST_F(MapChoices, FamiliesListTheirMapsWhenExpandedAndHideByMode) {
  // A rating in mapStars beats the built-in table: Camp01 gets 2 from here, while Camp04 has no
  // entry.
  mapStars["Camp01"] = 2;
  // The number 7 stands in the third place of "maps", and "np" covers just the first two. Camp01
  // therefore takes 4 players, Camp02 takes 6, and Camp04, in the fourth place, has no count of
  // its own.
  omapsCat = json::parse(R"([
    {"id":"Camp","name":"Trại","maps":["Camp01","Camp02",7,"Camp04"],"np":[4,6]},
    {"id":"Gtx","maps":["Gtx01"]},
    {"id":"Ai","maps":[]}])");
  gtxMaps = {"Gtx"};
  aibxMaps = {"Ai"};
  selMapOpen = {"F:Camp"};
  std::vector<MapChoice> list = build("FFA");
  EXPECT_EQ(keys(list), (Keys{"*", "FAV", "F:Camp", "F:Camp:*", "M:Camp01", "M:Camp02", "M:Camp04", "F:Gtx", "F:Ai"}));
  const MapChoice& head = list[2];
  EXPECT_TRUE(head.header);
  EXPECT_TRUE(head.expanded);
  // The count is the length of the raw array, so the skipped number is included.
  EXPECT_EQ(head.label, "Trại (4)");
  EXPECT_EQ(list[3].label, "Trại - chọn ngẫu nhiên");
  EXPECT_EQ(list[3].request, json({{"ofam", "Camp"}, {"omap", ""}}));
  EXPECT_EQ(list[3].description, "Ngẫu nhiên một bản đồ Trại.");
  EXPECT_EQ(list[4].label, "Trại 1");
  EXPECT_EQ(list[4].maxPlayers, 4);
  EXPECT_EQ(list[4].playersText, "4 người");
  EXPECT_EQ(list[4].stars, 2);
  EXPECT_TRUE(list[4].favourable);
  // A single map's row leaves its request empty; choiceRequest builds it from the row's family and
  // map name.
  EXPECT_TRUE(list[4].request.is_null());
  EXPECT_EQ(choiceRequest(list[4]), json({{"ofam", "Camp"}, {"omap", "Camp01"}}));
  EXPECT_EQ(list[5].maxPlayers, 6);
  // Past the end of "np" a map takes 8 players; the index counts the skipped number.
  EXPECT_EQ(list[6].label, "Trại 4");
  EXPECT_EQ(list[6].maxPlayers, 8);
  EXPECT_EQ(list[6].stars, 1);  // the built-in table's rating
  EXPECT_FALSE(list[7].expanded);
  EXPECT_EQ(list[7].label, "Gtx (1)");

  // Families in aibxMaps disappear in "AIB" rooms, and those in gtxMaps in the four modes below;
  // the two sets do not affect each other.
  EXPECT_EQ(find(build("AIB"), "F:Ai"), nullptr);
  EXPECT_NE(find(build("AIB"), "F:Gtx"), nullptr);
  for (const char* mode : {"SURV", "TBOMB", "HEDGE", "CAPT"}) EXPECT_EQ(find(build(mode), "F:Gtx"), nullptr) << mode;
}

TEST_F(MapChoices, MistypedCatalogueEntriesReadAsDefaults) {
  // Both objects end up with an empty id, the first because 5 is no string, the second because it
  // has none. They share the key "F:", so one entry in selMapOpen expands both.
  omapsCat = json::parse(R"([3, {"id":5,"maps":"x","np":{}}, {"name":"Không tên","maps":["A"],"np":["a"]}])");
  selMapOpen = {"F:"};
  std::vector<MapChoice> list = build("FFA");
  // A number is no family; a family's mistyped members read as their defaults.
  EXPECT_EQ(keys(list), (Keys{"*", "FAV", "F:", "F::*", "F:", "F::*", "M:A"}));
  EXPECT_EQ(list[2].label, " (0)");
  EXPECT_EQ(list[4].label, "Không tên (1)");
  // The count is present but is text, so it reads as 0; the default of 8 is for places past the
  // end of "np".
  EXPECT_EQ(list[6].maxPlayers, 0);
  // Players past the int range read as its end, never as a wrapped count.
  omapsCat = json::parse(R"([{"id":"Camp","name":"Trại","maps":["Camp01","Camp02"],"np":[9223372036854775808,-9223372036854775808]}])");
  selMapOpen = {"F:Camp"};
  list = build("FFA");
  const MapChoice* one = find(list, "M:Camp01");
  const MapChoice* two = find(list, "M:Camp02");
  ASSERT_TRUE(one && two);
  // The first count is 2^63, one past the signed 64-bit range, and is cut to the largest int. The
  // second, at the negative end, becomes INT32_MIN.
  EXPECT_EQ(one->playersText, "2147483647 người");
  EXPECT_EQ(two->maxPlayers, INT32_MIN);
}

// Adds the monster list of a "BOSS" room. Its rows come from towerInfo, and the tests vary whether
// that holds the unlock data "ul", since the two cases follow different rules.
class TowerChoices : public MapChoices {
 protected:
  std::vector<MapChoice> tower() {
    selMapMon = true;
    return build("BOSS");
  }
  // Three entries that make two chains: A1 and A2 are parts 0 and 1 of stage 1, and A3 is stage 2
  // on its own.
  static json threeEntries() {
    return json::parse(R"([
      {"fam":"A","part":0,"stage":1,"map":"A1"},
      {"fam":"A","part":1,"stage":1,"map":"A2","boss":true},
      {"fam":"A","part":0,"stage":2,"map":"A3"}])");
  }
};

TEST_F(TowerChoices, NoTowerReplyGivesNoRows) {
  // Both null and an array count as no reply, as the tower data must be an object.
  towerInfo = nullptr;
  EXPECT_TRUE(tower().empty());
  towerInfo = json::array();
  EXPECT_TRUE(tower().empty());
}

TEST_F(TowerChoices, WithoutUnlockDataTheBestStageOpensChains) {
  // Entries are counted from 0 and compared with "mbest". With 1, the chain starting at A1 (entry
  // 0) is open, while A3 (entry 2) is not.
  towerInfo = {{"mmaps", threeEntries()}, {"mbest", 1}, {"chapters", {{{"fam", "A"}, {"name", "Họ A"}}}}};
  selMapOpen = {"C:A"};
  std::vector<MapChoice> list = tower();
  ASSERT_GE(list.size(), 3u);
  EXPECT_EQ(keys(list).front(), "C:A");
  EXPECT_EQ(list[0].label, "Họ A");
  EXPECT_EQ(list[1].key, "MR:A:*");
  EXPECT_FALSE(list[1].locked);
  EXPECT_EQ(list[1].request, json({{"vmap", "A*"}}));
  EXPECT_EQ(list[1].description, "Mỗi trận ngẫu nhiên một map Họ A đã mở.");
  EXPECT_EQ(list[2].key, "MM:A1");
  EXPECT_EQ(list[2].title, "Boss");
  EXPECT_EQ(list[2].level, 1);
  EXPECT_EQ(list[2].description, "A1: 2 map liên tiếp, thắng map nào tự sang map kế (map cuối có Boss).");
  // A2 has no row of its own because it is played as the second part of A1's chain. A3 is left out
  // because it is locked.
  EXPECT_EQ(find(list, "MM:A2"), nullptr);
  EXPECT_EQ(find(list, "MM:A3"), nullptr);
  // Without unlock data there is no "all families" row, and the big boss group is open.
  EXPECT_EQ(find(list, "MR:ALL:*"), nullptr);
  EXPECT_NE(find(list, "B"), nullptr);

  // Listing all maps shows locked rows too, with the reason added in brackets at the end of the
  // description.
  selMapAll = true;
  list = tower();
  const MapChoice* a3 = find(list, "MM:A3");
  ASSERT_NE(a3, nullptr);
  EXPECT_TRUE(a3->locked);
  EXPECT_EQ(a3->title, "Đánh quái");
  EXPECT_EQ(a3->description, "A3: diệt hết quái để qua map. (chưa mở: qua chuỗi trước để mở)");
}

TEST_F(TowerChoices, ClearedAndClosedFamiliesWithoutUnlockData) {
  json mm = threeEntries();
  mm.push_back({{"fam", "B"}, {"map", "B1"}});
  // With 2, both entries of the A1 chain (0 and 1) lie behind the best stage, so the chain is
  // marked as passed.
  towerInfo = {{"mmaps", mm}, {"mbest", 2}};
  selMapOpen = {"C:A", "C:B"};
  std::vector<MapChoice> list = tower();
  EXPECT_EQ(find(list, "MM:A1")->description,
            "A1: 2 map liên tiếp, thắng map nào tự sang map kế (map cuối có Boss). (đã qua)");
  EXPECT_EQ(find(list, "C:B"), nullptr);  // its first entry (3) is past the best stage
  selMapAll = true;
  list = tower();
  ASSERT_NE(find(list, "C:B"), nullptr);
  EXPECT_EQ(find(list, "C:B")->label, "B");
  // The family's random row is locked along with it, because none of its maps is open yet.
  EXPECT_TRUE(find(list, "MR:B:*")->locked);
  EXPECT_EQ(find(list, "MR:B:*")->description, "Mỗi trận ngẫu nhiên một map B đã mở. (chưa mở: qua map trước để mở)");
}

TEST_F(TowerChoices, UnlockDataOpensFamiliesChainsAndGroups) {
  json mm = json::array();
  for (int i = 0; i < 3; ++i) mm.push_back({{"fam", "A"}, {"part", 0}, {"stage", i}, {"map", "A" + std::to_string(i)}});
  mm.push_back({{"fam", "Z"}, {"map", "Z0"}});
  // With A's counts at 1, stage 0 is passed, stage 1 is the open one, and stage 2 gets no row. Z
  // has no count, and the closed gate keeps its family out, as it does the big boss group.
  towerInfo = {{"mmaps", mm},
               {"ul", {{"v", 1}, {"gate", false}, {"gfams", json::array()}, {"fc", {{"A", 1}}}, {"rfc", {{"A", 1}}}}}};
  selMapOpen = {"C:A", "C:Z", "B"};
  selMapAll = true;  // has no effect with unlock data
  std::vector<MapChoice> list = tower();
  EXPECT_EQ(keys(list), (Keys{"MR:ALL:*", "C:A", "MR:A:*", "MM:A0", "MM:A1"}));
  // Searching from position 0 and expecting 0 tests the beginning of the text, so the rest of the
  // sentence may vary.
  EXPECT_EQ(list[0].description.rfind("Mỗi trận ngẫu nhiên ải 1 của một họ quái chưa qua: ", 0), 0u);
  EXPECT_EQ(list[3].description, "A0: diệt hết quái để qua map. (đã qua)");
  EXPECT_EQ(list[4].description, "A1: diệt hết quái để qua map.");

  // A family outside "gfams" follows the gate; the gate opens only the listed groups.
  towerInfo["ul"]["gfams"] = {"A"};
  towerInfo["ul"]["gate"] = true;
  towerInfo["ul"]["open"] = {"MonBig"};
  list = tower();
  EXPECT_NE(find(list, "C:Z"), nullptr);
  EXPECT_NE(find(list, "B"), nullptr);
  EXPECT_EQ(list[0].description.rfind("Mỗi trận ngẫu nhiên ải 1 của một trong 9 họ: ", 0), 0u);
}

// Follows one group through growing unlock data. Without "ul" it is open; with version 1 it needs
// both a true "gate" and its name in "open".
TEST_F(TowerChoices, GateOpenFollowsTheUnlockData) {
  towerInfo = json::object();
  EXPECT_TRUE(gateOpen("MonBig"));
  towerInfo["ul"] = {{"v", 1}};
  EXPECT_FALSE(gateOpen("MonBig"));
  towerInfo["ul"]["gate"] = true;
  EXPECT_FALSE(gateOpen("MonBig"));
  // The number 3 in the list is passed over and does not spoil the match beside it.
  towerInfo["ul"]["open"] = {"MonBig", 3};
  EXPECT_TRUE(gateOpen("MonBig"));
  towerInfo["ul"]["v"] = 2;
  // The version 1 rules are not applied to version 2, so even an unlisted name is open.
  EXPECT_TRUE(gateOpen("Anything"));
}

TEST_F(TowerChoices, RunMapsNeedTheirUnlock) {
  towerInfo = {{"mmaps", json::array()}, {"rmaps", {{{"map", "GolemRun01"}, {"fam", "GolemRun"}, {"label", "Chạy"}}}}};
  selMapOpen = {"C:GolemRun"};
  std::vector<MapChoice> list = tower();
  const MapChoice* run = find(list, "MM:GolemRun01");
  ASSERT_NE(run, nullptr);
  // The label joins the entry's text with the number at the end of the map name: "Chạy" and
  // "GolemRun01" give "Chạy 01".
  EXPECT_EQ(run->label, "Chạy 01");
  EXPECT_EQ(run->title, "Chạy ải");
  towerInfo["ul"] = {{"v", 1}, {"run", json::array()}};
  // An empty "run" list removes the family's heading as well as its maps.
  EXPECT_EQ(find(tower(), "C:GolemRun"), nullptr);
  towerInfo["ul"]["run"] = {"GolemRun01"};
  EXPECT_NE(find(tower(), "MM:GolemRun01"), nullptr);
}

TEST_F(TowerChoices, ChaptersListReachedStages) {
  // The chapters cover stages 1 to 10, 11 to 13, 14 to 15, and none. With stage 11 cleared, 12 is
  // the last open one, so the chapter starting at 14 is closed.
  towerInfo = {{"stage", 11},
               {"chapters",
                {{{"name", "Rừng"}, {"start", 1}, {"count", 10}, {"bosses", {5, 10}}, {"runs", {json::array(), {1, 2, 3}}}},
                 {{"name", "Biển"}, {"start", 11}, {"count", 3}},
                 {{"name", "Núi"}, {"start", 14}, {"count", 2}},
                 {{"name", "Trống"}, {"start", 1}, {"count", 0}}}}};
  selMapOpen = {"C:0", "C:1", "C:2"};
  std::vector<MapChoice> list = tower();
  EXPECT_NE(find(list, "C:0"), nullptr);
  EXPECT_EQ(find(list, "C:0")->label, "Chương 1 · Rừng");
  EXPECT_EQ(find(list, "C:2"), nullptr);
  EXPECT_EQ(find(list, "C:3"), nullptr);
  const MapChoice* s2 = find(list, "S:2");
  ASSERT_NE(s2, nullptr);
  // The first number is the chapter, the second the stage within it.
  EXPECT_EQ(s2->label, "Màn 1-2");
  EXPECT_EQ(s2->request, json({{"stage", 2}}));
  // "runs" is indexed by the stage's place in its chapter: stage 2 takes the second array, whose
  // three members make three maps.
  EXPECT_EQ(s2->description, "Rừng. Gồm 3 map liên tiếp.");
  EXPECT_EQ(find(list, "S:5")->label, "Màn 1-5 · BOSS");
  EXPECT_EQ(find(list, "S:5")->description, "Rừng. Màn có Boss.");
  EXPECT_EQ(find(list, "S:1")->description, "Rừng. Hạ hết quái để qua màn.");
  EXPECT_NE(find(list, "S:12"), nullptr);  // one past the cleared stage is open
  EXPECT_EQ(find(list, "S:13"), nullptr);
  selMapAll = true;
  list = tower();
  ASSERT_NE(find(list, "S:13"), nullptr);
  EXPECT_TRUE(find(list, "S:13")->locked);
  EXPECT_EQ(find(list, "S:13")->description, "Biển. Hạ hết quái để qua màn. (chưa mở: qua màn trước để mở)");
  // Stage 15 is the second of the chapter that starts at 14.
  EXPECT_EQ(find(list, "S:15")->stars, 2);  // chapter index 2
  EXPECT_NE(find(list, "C:3"), nullptr);    // closed chapters are listed too
}

// Stage numbers at the ends of the number range: the stage after the
// cleared one, and a chapter's stages, are still counted without overflow.
TEST_F(TowerChoices, StageNumbersFromTheEndsOfTheRange) {
  // Adding 1 to the largest signed 64-bit number would overflow, which C++ leaves undefined, so
  // the values must be limited before any arithmetic. The checks below show the cleared stage
  // being read as 1000000.
  towerInfo = json::parse(R"({"stage":9223372036854775807,"chapters":[{"name":"Xa","start":9.2e18,"count":1e300}]})");
  selMapOpen = {"C:0"};
  // Locked stages have to be listed too, or the row count below would cover just the open ones.
  selMapAll = true;
  const std::vector<MapChoice> list = tower();
  ASSERT_NE(find(list, "C:0"), nullptr);
  EXPECT_FALSE(find(list, "S:1000001")->locked);  // the stage after the cleared one
  EXPECT_TRUE(find(list, "S:1000002")->locked);
  const auto stages = std::count_if(list.begin(), list.end(), [](const MapChoice& c) { return c.key.rfind("S:", 0) == 0; });
  EXPECT_EQ(stages, 1000);  // as many as the list can hold
}

TEST_F(TowerChoices, BigBossesWithAndWithoutTheChain) {
  towerInfo = {{"mmaps", json::array()}};
  selMapOpen = {"B"};
  std::vector<MapChoice> list = tower();
  Keys bosses;
  for (const MapChoice& c : list)
    if (c.key.starts_with("MM:MonBig") || c.key == "MR:MonBig:*") bosses.push_back(c.key);
  // The random row is one of the 12; the others are single boss maps.
  ASSERT_EQ(bosses.size(), 12u);
  EXPECT_EQ(find(list, "MM:MonBig03")->label, "4 Boss cùng lúc 3");
  EXPECT_EQ(find(list, "MM:MonBig07")->label, "Robot");
  EXPECT_EQ(find(list, "MM:MonBig07")->image, "V/Theme/MonRobot");
  EXPECT_EQ(find(list, "MM:MonBig07")->stars, 3);
  EXPECT_EQ(find(list, "MM:MonBig08")->stars, 4);
  EXPECT_EQ(find(list, "MM:MonBig11")->label, "6 Boss cùng lúc");
  EXPECT_EQ(find(list, "MM:MonBig11")->stars, 5);

  // Once the catalogue lists the "MonBig" family, its maps take the place of the built-in rows:
  // MonBig05 is labelled from its chain of 7, and MonBig06 is gone.
  towerInfo["vmaps"] = {{{"fam", "MonBig"}, {"maps", {{{"map", "MonBig05"}, {"chain", 7}}}}}};
  list = tower();
  EXPECT_EQ(list.back().key, "MM:MonBig05");
  EXPECT_EQ(list.back().label, "7 Boss liên tiếp");
  EXPECT_EQ(list.back().request, json({{"vmap", "MonBig05"}}));
  EXPECT_EQ(find(list, "MM:MonBig06"), nullptr);
}

TEST_F(TowerChoices, BonusRowsFollowKeysAndUnlocks) {
  towerInfo = {{"mmaps", json::array()},
               {"bonusKeys", 0},
               {"vmaps",
                {{{"fam", "MonBonusA"}, {"maps", {{{"map", "Bonus01"}}}}},
                 {{"fam", "MonUnlimited"}, {"maps", {{{"map", "MonUnlimited01"}, {"chain", 3}}, {{"map", "MonNovice01"}}}}},
                 {{"fam", "MonS2"}, {"name", "Mùa 2"},
                  {"maps", {{{"map", "MonS2Fire01"}}, {{"map", "MonS2Fire02"}}, {{"map", "MonS2SandBoss"}}, {{"map", "MonNovice02"}}}}}}}};
  selMapOpen = {"U", "N", "S2"};
  std::vector<MapChoice> list = tower();
  // The bonus group needs at least one key, even though its map is in the catalogue and its
  // section is expanded.
  EXPECT_EQ(find(list, "N"), nullptr);
  const MapChoice* u = find(list, "U:MonUnlimited01");
  ASSERT_NE(u, nullptr);
  // Compares just the end of the label. Both lengths are counted in bytes, so the multi-byte
  // letters in the suffix do not shift the cut.
  EXPECT_EQ(u->label.substr(u->label.size() - std::string(" · 3 màn").size()), " · 3 màn");
  EXPECT_EQ(u->description, "Hạ Boss trong 2 phút, quái ra liên tục, nhặt vàng. Gồm 3 map liền nhau, thắng map nào tự sang map kế.");
  EXPECT_EQ(u->image, "V/Theme/MonUnlimited");
  EXPECT_EQ(u->stars, 2);
  EXPECT_NE(find(list, "S2:MonS2SandBoss"), nullptr);

  towerInfo["bonusKeys"] = 2;
  // With unlock data, limited-time and season maps are judged by the group their own name belongs
  // to, and "MonS2Fire" is the one group opened here.
  towerInfo["ul"] = {{"v", 1}, {"gate", true}, {"open", {"MonS2Fire"}}, {"vf", {{"MonS2Fire", 0}}}};
  list = tower();
  ASSERT_NE(find(list, "N:Bonus01"), nullptr);  // never filtered by the unlock data
  EXPECT_EQ(find(list, "N:Bonus01")->description, "40 giây nhặt tiền / EXP. Mở bằng chìa khoá báu vật (đang có 2).");
  EXPECT_EQ(find(list, "U:MonUnlimited01"), nullptr);  // "MonUnlimited" is not open
  // This map stays although it is listed under the closed "MonUnlimited" family, just as
  // MonNovice02 stays under "MonS2" below.
  EXPECT_NE(find(list, "U:MonNovice01"), nullptr);
  EXPECT_NE(find(list, "S2:MonS2Fire01"), nullptr);    // the first of its family: 0 >= 0
  EXPECT_EQ(find(list, "S2:MonS2Fire02"), nullptr);    // the second needs vf 1
  EXPECT_EQ(find(list, "S2:MonS2SandBoss"), nullptr);
  EXPECT_NE(find(list, "S2:MonNovice02"), nullptr);
}

TEST_F(TowerChoices, AdventureRowsAndTheAdventureChannel) {
  towerInfo = {{"mmaps", json::array()},
               {"rpg", {{{"id", "RPG01"}, {"name", "Một"}, {"diffs", {0, 2}}}, {{"id", "RPG02"}, {"name", "Hai"}}}}};
  selMapOpen = {"R:RPG01"};
  std::vector<MapChoice> list = tower();
  ASSERT_NE(find(list, "R:RPG01"), nullptr);
  EXPECT_EQ(find(list, "R:RPG01")->label, "Phiêu lưu · Một");
  EXPECT_NE(find(list, "R:RPG01@0"), nullptr);
  EXPECT_EQ(find(list, "R:RPG01@1"), nullptr);
  EXPECT_NE(find(list, "R:RPG01@2"), nullptr);

  rpgChannel = true;
  list = tower();
  for (const MapChoice& c : list) EXPECT_TRUE(c.key.starts_with("R:")) << c.key;

  selMapRpg = true;
  // The flat adventure list has no headings and runs backwards, from the last chapter and the
  // hardest difficulty: four rows for RPG02, then two for RPG01.
  EXPECT_EQ(keys(tower()), (Keys{"R:RPG02@3", "R:RPG02@2", "R:RPG02@1", "R:RPG02@0", "R:RPG01@2", "R:RPG01@0"}));

  // Closed difficulties stay out unless listed all or selected.
  towerInfo["ul"] = {{"v", 1}, {"rpg", true}, {"rpgo", {{"RPG02", {0}}, {"RPG01", {0}}}}};
  // Difficulty 2 of RPG01 is closed, as "rpgo" holds just 0 for it, but it remains listed because
  // it is the current selection.
  selMapKey = "R:RPG01@2";
  EXPECT_EQ(keys(tower()), (Keys{"R:RPG02@0", "R:RPG01@2", "R:RPG01@0"}));
  towerInfo["ul"]["rpg"] = false;
  // With adventures switched off, even the selected row goes.
  EXPECT_TRUE(tower().empty());

  // Adventure channels exist but this is not one: no adventure rows.
  towerInfo["ul"]["rpg"] = true;
  rpgChannel = false;
  selMapRpg = false;
  channels = {{{"tab", "rpg"}}};
  EXPECT_EQ(find(tower(), "R:RPG01"), nullptr);
}

TEST_F(MapChoices, TheFamilyChooserPickGoesToTheRoomOrTheCreateDialog) {
  openDialog(Dialog::ChooseMap);
  omapFamSel = 2;
  // The click that made the pick must be used up, or whatever lies beneath the closing dialog
  // could receive it in the same frame.
  in.click = true;
  sendRoomMap("Camp", "Camp02");
  ASSERT_EQ(sent("room_map").size(), 1u);
  EXPECT_EQ(sent("room_map")[0], json({{"t", "room_map"}, {"ofam", "Camp"}, {"omap", "Camp02"}}));
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(omapFamSel, -1);
  EXPECT_FALSE(in.click);

  // The pick now belongs to a room not yet created: it is stored for the create dialog, which is
  // shown again, and the count of sent messages stays at 1.
  pickForCreate = true;
  omapFamSel = 1;
  sendRoomMap("*", "");
  EXPECT_EQ(sent("room_map").size(), 1u);
  EXPECT_EQ(createOfam, "*");
  EXPECT_EQ(createOmap, "");
  EXPECT_EQ(modal, Dialog::RoomCreate);
  EXPECT_EQ(omapFamSel, -1);
}

}  // namespace

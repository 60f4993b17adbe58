// The room-list pieces: which rooms are listed, theme banners, room
// numbers, the practice room and its tip marker, the character's name.
#include <gtest/gtest.h>

#include "records/records.h"
#include "support/lobby_fixture.h"
#include "net/net.h"
#include "screens/lobby/lobby.h"
#include "common/common.h"
#include "shop/shop.h"
#include "support/fixture.h"
#include "screens/maps/maps.h"

namespace {

using zt::LobbyTest;

// Adds nothing to LobbyTest; the name groups tests that call the lobby's helper functions
// directly, without drawing a whole scene or list frame.
class RoomPieces : public LobbyTest {};

TEST_F(RoomPieces, RoomVisibleFollowsTheFiltersAndTheAdventureChannel) {
  struct Case {
    bool waiting, rpg;
    int filter;
    json room;
    bool shown;
  };
  // The mode must match exactly, so "SURVX" fails the filter that lists "SURV". In the adventure
  // channel a room needs both mode BOSS and a vmap starting with "RPG", and a null vmap must be
  // survived. The last row shows that waitingOnly still applies there.
  const Case cases[] = {
      {false, false, 0, {{"mode", "SEAL"}}, true},
      {true, false, 0, json::object(), true},  // no state counts as waiting
      {true, false, 0, {{"state", "PLAYING"}}, false},
      {false, false, 2, {{"mode", "TEAM"}}, true},  // BASIC
      {false, false, 2, {{"mode", "FFA"}}, true},
      {false, false, 2, {{"mode", "SEAL"}}, false},
      {false, false, 5, {{"mode", "SURV"}}, true},
      {false, false, 5, {{"mode", "SURVX"}}, false},
      {false, true, 5, {{"mode", "BOSS"}, {"vmap", "RPG01@2"}}, true},  // the filter is not consulted
      {false, true, 0, {{"mode", "BOSS"}, {"vmap", "MonBig07"}}, false},
      {false, true, 0, {{"mode", "BOSS"}, {"vmap", nullptr}}, false},
      {false, true, 0, {{"mode", "FFA"}, {"vmap", "RPG01@0"}}, false},
      {true, true, 0, {{"mode", "BOSS"}, {"vmap", "RPG01@0"}, {"state", "PLAYING"}}, false},
  };
  for (const Case& c : cases) {
    // Each row sets all three globals, so no filter leaks in from the row before.
    waitingOnly = c.waiting;
    rpgChannel = c.rpg;
    roomModeFilter = c.filter;
    EXPECT_EQ(roomVisible(c.room), c.shown) << c.room.dump() << " filter " << c.filter;
  }
}

TEST_F(RoomPieces, PictureGameChannelRefusesRoomActionsWithTheCodeAsText) {
  EXPECT_FALSE(hcCreateBlocked());
  EXPECT_TRUE(toastText.empty());
  channel = {{"id", "9"}, {"tab", "hc"}, {"name", "Tìm hình"}};
  EXPECT_TRUE(hcCreateBlocked());
  EXPECT_EQ(toastText, "Lỗi: HC_ROOM_LATER");
  // toastUntil is an absolute tick count, so this holds only while nothing advances the test clock
  // earlier in the test.
  EXPECT_EQ(toastUntil, 100000u + 3200u);
}

TEST_F(RoomPieces, ThemeKeysMapByAliasOrLongestThemeName) {
  struct Case {
    std::vector<std::string> keys;
    const char* banner;
  };
  // Keys are tried in order: "pirate01" matches nothing, so "ice2" decides. The alias "pirate"
  // counts only as the whole key, while theme names are also found inside longer keys. "ExForest3"
  // contains "Forest" too, and the longer name must win.
  const Case cases[] = {
      {{"Fm_Forest12"}, "V/Theme/Forest"},   {{"ExForest3"}, "V/Theme/ExForest"},
      {{"MonBig05"}, "V/Theme/MonBig"},      {{"pirate01"}, "V/Theme/ThemeDefault"},
      {{"pirate01", "ice2"}, "V/Theme/Ice"}, {{"pirate"}, "V/Theme/Patrit"},
      {{"*"}, "V/Theme/Random"},             {{"QVCL_Fm_desert"}, "V/Theme/Desert"},
      {{"", "village"}, "V/Theme/Village"},  {{"DODOZUZ"}, "V/Theme/ThemeDefault"},
      {{}, "V/Theme/ThemeDefault"},
  };
  // For the row without keys the count is 0 and data() may be null, so themeSprite must not read a
  // key before checking the count.
  for (const Case& c : cases)
    EXPECT_EQ(themeSprite(c.keys.data(), static_cast<int>(c.keys.size())), c.banner) << c.keys.size();
}

TEST_F(RoomPieces, RoomBannersByModeMapAndFamily) {
  // Loaded sheets steer the result: an RPG stage gets its own banner only if that art exists,
  // otherwise the plain "V/Theme/RPG".
  loadSheets({{"V/Theme/RPG_DesertOcto", 4, 4, {{1, 2, 3, 255}}}, {"V/Theme/RPG_PatritOcto", 4, 4, {{1, 2, 3, 255}}}});
  struct Case {
    const char *mode, *vmap, *sfam, *ofam, *omap, *map, *banner;
  };
  // Every BOSS row passes "village" as the map and none gets its banner; with vmap and sfam both
  // empty the answer is MonBig. A vmap that matches nothing, "golem3", ends at ThemeDefault
  // instead. For FFA, omap "Tomb3" beats ofam "Fm_Desert", and the map itself counts only when
  // both are empty.
  const Case cases[] = {
      {"SEAL", "", "", "", "", "village", "V/Theme/IamBoss"},
      {"BOSS", "MonBig07", "", "", "", "village", "V/Theme/MonRobot"},
      {"BOSS", "RPG0501@2", "", "", "", "village", "V/Theme/RPG_DesertOcto"},
      {"BOSS", "RPG0601@1", "", "", "", "village", "V/Theme/RPG_PatritOcto"},  // its own art first
      {"BOSS", "RPG0701", "", "", "", "village", "V/Theme/RPG"},               // no art at all
      {"BOSS", "", "ALL", "", "", "village", "V/Theme/Random"},
      {"BOSS", "golem3", "", "", "", "village", "V/Theme/ThemeDefault"},
      {"BOSS", "", "Fm_Mine2", "", "", "village", "V/Theme/Mine"},
      {"BOSS", "", "", "", "", "village", "V/Theme/MonBig"},
      {"FFA", "", "", "*", "x", "village", "V/Theme/Random"},
      {"FFA", "", "", "Fm_Desert", "Tomb3", "village", "V/Theme/Tomb"},
      {"FFA", "", "", "Fm_Desert", "", "village", "V/Theme/Desert"},
      {"TEAM", "", "", "", "", "snowtown", "V/Theme/SnowyFields"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(roomThemeBanner(c.mode, c.vmap, c.sfam, c.ofam, c.omap, c.map), c.banner) << c.mode << " " << c.vmap;
}

TEST_F(RoomPieces, SubStageFallsBackToItsParentsBanner) {
  // DesertOcto is left out on purpose: with it loaded, "RPG0501" would get that banner, as in the
  // test above, and the fallback to "RPG05" would not be reached.
  loadSheets({{"V/Theme/RPG_PatritOcto", 4, 4, {{1, 2, 3, 255}}}});
  EXPECT_EQ(rpgThemeSprite("RPG0501"), "V/Theme/RPG_PatritOcto");
  EXPECT_EQ(rpgThemeSprite("RPG05"), "V/Theme/RPG_PatritOcto");
  EXPECT_EQ(rpgThemeSprite("RPG03"), "V/Theme/RPG");
  EXPECT_EQ(rpgThemeSprite(""), "V/Theme/RPG");
}

// Digit d of set b is a 4 x 4 cell of colour (10 * d + b / 10, 100, 200).
std::vector<SDL_Color> digitColours() {
  std::vector<SDL_Color> out;
  // Cell 24 is digit 4 of set 20 and gets red 42. The highest red is 92, so Uint8 holds it, and no
  // two cells share a colour.
  for (int i = 0; i < 30; ++i) out.push_back({Uint8(10 * (i % 10) + i / 10), 100, 200, 255});
  return out;
}

// The digits drawn at x, x + step, … on row y, as "d" characters.
std::string digitsAt(LobbyTest& t, int x, int y, int step, int n, int set) {
  std::string out;
  for (int i = 0; i < n; ++i) {
    uint32_t p = t.pixel(x + i * step + 1, y + 1);
    // Green 100 marks a digit cell. Anything else, such as the cleared background, ends the string
    // with "?", so a missing digit fails the comparison.
    if (zt::greenOf(p) != 100) return out + "?";
    // Taking off the set's share leaves ten times the digit: red 42 in set 20 gives 42 - 2 = 40,
    // hence "4".
    int v = zt::redOf(p) - set / 10;
    out += static_cast<char>('0' + v / 10);
  }
  return out;
}

TEST_F(RoomPieces, RoomNumbersPadToThreeKeepFourAndMarkSpecialRooms) {
  loadSheets({{"V/Etc/Room_Num", 4, 4, digitColours()}});
  struct Case {
    const char* code;
    int set;
    const char* digits;
    int step;
  };
  // Three digits stand 13 pixels apart, four only 10. Longer codes keep their last four, and a
  // code without digits reads as zero.
  const Case cases[] = {
      {"12", 10, "012", 13}, {"12345", 0, "2345", 10}, {"S-0789", 20, "0789", 10}, {"abc", 10, "000", 13},
  };
  for (const Case& c : cases) {
    // All cases draw at the same spot, so digits left from the previous one could be read as this
    // one's.
    clear();
    drawRoomNo(c.code, c.set, 100, 50);
    EXPECT_EQ(digitsAt(*this, 100, 50, c.step, static_cast<int>(std::string(c.digits).size()), c.set), c.digits)
        << c.code;
  }
}

TEST_F(RoomPieces, SpecialRoomShowsTheMarkerAndItsLastTwoDigits) {
  std::vector<zt::LobbySheet> sheets = {{"V/Etc/Room_Num", 4, 4, digitColours()},
                                        {"V/Etc/SpecialRoomChar", 4, 4, {{250, 0, 0, 255}}}};
  loadSheets(sheets);
  // The marker takes the first digit's place at x 100, so the two digits start one step of 13
  // further, at 113.
  drawRoomNo("S-0789", 10, 100, 50);
  EXPECT_EQ(pixel(101, 51), 0xFFFA0000u);
  EXPECT_EQ(digitsAt(*this, 113, 50, 13, 2, 10), "89");
  clear();
  drawRoomNo("S", 10, 100, 50);  // no digits: the marker and two zeros
  EXPECT_EQ(digitsAt(*this, 113, 50, 13, 2, 10), "00");
}

TEST_F(RoomPieces, PracticeRoomAsksForAnFfaRoomOnAVillageAndArmsTheAutoStart) {
  sendRoomCreate();
  ASSERT_EQ(sent("room_create").size(), 1u);
  json m = sent("room_create")[0];
  EXPECT_TRUE(practiceAfterJoin);
  EXPECT_EQ(m["name"], "__practice");
  EXPECT_EQ(m["mode"], "FFA");
  // Checked apart from the value because the JSON comparison below would also accept 4.0.
  EXPECT_TRUE(m["cap"].is_number_integer());
  EXPECT_EQ(m["cap"], 4);
  EXPECT_TRUE(m.contains("password"));  // the sent log hides its value
  EXPECT_EQ(m["ofam"], "*");
  bool known = false;
  // Any village will do; the map sent is compared with the first element of each entry.
  for (const auto& v : VILLAGES) known = known || m["map"] == v[0];
  EXPECT_TRUE(known) << m["map"];
}

TEST_F(RoomPieces, PracticeTipMarkerLivesBesideTheSessionFile) {
  sessionPath = (settingsDir() / "session.txt").string();
  EXPECT_EQ(practiceTipPath(), (settingsDir() / "practice_tip_off").string());
  EXPECT_FALSE(practiceTipOff());
  zt::writeText(settingsDir() / "practice_tip_off", "");  // any content switches it off
  EXPECT_TRUE(practiceTipOff());
  sessionPath = "session.txt";
  EXPECT_EQ(practiceTipPath(), "practice_tip_off");
  // Backslashes must count as separators on every platform, also where the system's own path rules
  // treat them as ordinary characters.
  sessionPath = "C:\\x\\session.txt";
  EXPECT_EQ(practiceTipPath(), "C:\\x\\practice_tip_off");
}

TEST_F(RoomPieces, CharacterNameComesFromTheCatalogueAskedForOnce) {
  myCid = "C07";
  EXPECT_EQ(myCharName(), "Taffo");
  // Until the catalogue arrives the fallback name is returned, and this second call must not send
  // another request.
  EXPECT_EQ(myCharName(), "Taffo");
  std::vector<std::string> asked = requested();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "/api/shop?type=character&limit=100");
  ASSERT_EQ(pendingCalls.size(), 1u);
  // The reply carries no "ok" field and is still accepted; the explicit false further down is what
  // gets refused.
  pendingCalls[0].callback(
      {{"items", {{{"id", "char:C07"}, {"name", "Tí Nị"}}, {{"id", "char:C02"}, {"name", 5}}, {{"name", "?"}}}}});
  EXPECT_EQ(myCharName(), "Tí Nị");
  myCid = "C02";  // a name that is not a string is read as an empty one
  EXPECT_EQ(myCharName(), "");
  myCid = "C99";
  EXPECT_EQ(myCharName(), "Taffo");
  EXPECT_EQ(charCatalog[""], "?");  // an element without "id" stores under the empty key
  // A failed reply adds nothing and older names stay.
  pendingCalls[0].callback({{"ok", false}, {"error", "NET_ERROR"}});
  myCid = "C07";
  EXPECT_EQ(myCharName(), "Tí Nị");
  EXPECT_EQ(requested().size(), 1u);
}

TEST_F(RoomPieces, LadderLabelsNameTheSideSizes) {
  struct Case {
    int lad, mask;
    const char* label;
  };
  // Bit n of the mask stands for side size n + 1: 5 is bits 0 and 2, so "1,3", while an unbroken
  // run such as 6 reads "2~3". For lad 2 both masks give "2:2", even 0, and lad 0 has no label
  // whatever its mask.
  const Case cases[] = {{1, 3, "1~2"}, {1, 5, "1,3"}, {1, 7, "1~3"}, {2, 2, "2:2"},
                        {2, 0, "2:2"}, {3, 6, "2~3"}, {0, 7, ""}};
  for (const Case& c : cases) EXPECT_EQ(ladderLabel(c.lad, c.mask), c.label) << c.lad << " " << c.mask;
}

}  // namespace

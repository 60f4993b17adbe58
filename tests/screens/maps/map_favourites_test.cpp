// The favourite maps file and the grade marks of the tower list.
#include <gtest/gtest.h>

#include "records/records.h"
#include "support/room_map_fixture.h"
#include "screens/maps/room_map.h"
#include "common/common.h"

namespace {

// Points sessionPath into a cfg folder under the fixture's home. The tests write the favourites
// file by hand, load or toggle through the map code, then compare both the in-memory set and the
// bytes on disk.
class MapFavourites : public zt::RoomMapTest {
 protected:
  void SetUp() override {
    RoomMapTest::SetUp();
    sessionPath = (home / "cfg" / "session.txt").string();
    file = home / "cfg" / "map_favorites.txt";
    std::filesystem::create_directories(home / "cfg");
  }
  std::filesystem::path file;
};

TEST_F(MapFavourites, TheFileSitsBesideTheSessionFile) {
  EXPECT_EQ(mapFavoritesPath(), (home / "cfg" / "map_favorites.txt").string());
  sessionPath = "C:\\data\\session.txt";
  EXPECT_EQ(mapFavoritesPath(), "C:\\data\\map_favorites.txt");
  // A session path with no folder part gives the bare file name, not one with a leading separator.
  sessionPath = "session.txt";
  EXPECT_EQ(mapFavoritesPath(), "map_favorites.txt");
}

TEST_F(MapFavourites, LinesAreTrimmedAtTheEndOnly) {
  // Blank lines are dropped, and so is a line holding just a carriage return. The last line needs
  // no newline, and its mixed run of spaces and carriage returns goes completely.
  zt::writeText(file, "Camp01 \r\n\r\n  Lead\r\nForest02\n\r\nTail \r \r");
  loadMapFavorites();
  EXPECT_EQ(mapFavorites, (std::set<std::string>{"Camp01", "  Lead", "Forest02", "Tail"}));
  // Read once per run: later changes of the file are not seen.
  zt::writeText(file, "Other\r\n");
  loadMapFavorites();
  EXPECT_EQ(mapFavorites.count("Other"), 0u);
}

TEST_F(MapFavourites, AMissingFileMeansNoFavouritesAndIsNotReadAgain) {
  loadMapFavorites();
  EXPECT_TRUE(favoritesLoaded);
  EXPECT_TRUE(mapFavorites.empty());
  zt::writeText(file, "Camp01\r\n");
  loadMapFavorites();
  EXPECT_TRUE(mapFavorites.empty());
}

TEST_F(MapFavourites, BookmarkingRewritesTheWholeSetInByteOrder) {
  zt::writeText(file, "Zeta\n");
  loadMapFavorites();
  toggleMapFavorite("camp");
  toggleMapFavorite("Camp");
  toggleMapFavorite("Alpha");
  // Capitals sort before small letters, so "camp" comes after "Zeta". The loaded entry survives
  // the rewrite, and its LF ending becomes CRLF.
  EXPECT_EQ(zt::readText(file), "Alpha\r\nCamp\r\nZeta\r\ncamp\r\n");
  toggleMapFavorite("Camp");
  EXPECT_EQ(zt::readText(file), "Alpha\r\nZeta\r\ncamp\r\n");
  EXPECT_EQ(mapFavorites.count("Camp"), 0u);
}

TEST_F(MapFavourites, IdsThatWouldBreakTheFileAreRefused) {
  for (const char* bad : {"Camp01\r\nEvil", "Tab\tbed", "", "Nul\x7F"}) {
    toggleMapFavorite(bad);
    EXPECT_TRUE(mapFavorites.empty()) << bad;
  }
  // A refused id must not even create the file.
  EXPECT_FALSE(std::filesystem::exists(file));
  toggleMapFavorite("Camp01");
  EXPECT_EQ(zt::readText(file), "Camp01\r\n");
}

TEST_F(MapFavourites, GradeMarks) {
  EXPECT_EQ(mapRankMark("MonPen01"), "-");
  // A grade counts when it is an integer from 0 to 5: 0 gives "SS", 1 gives "S" and 5 gives "D".
  // The fraction 2.5 and the string "1" give "-", as do missing ids.
  towerInfo = {{"mrank", {{"A", 0}, {"B", 5}, {"C", 6}, {"D", -1}, {"E", 2.5}, {"F", "1"}, {"G", 1}}}};
  const std::pair<const char*, const char*> cases[] = {{"A", "SS"}, {"B", "D"}, {"C", "-"}, {"D", "-"},
                                                       {"E", "-"},  {"F", "-"}, {"G", "S"}, {"H", "-"},
                                                       {"", "-"}};
  for (auto [id, mark] : cases) EXPECT_EQ(mapRankMark(id), mark) << id;
  towerInfo = {{"mrank", {1, 2}}};
  EXPECT_EQ(mapRankMark("A"), "-");
}

}  // namespace

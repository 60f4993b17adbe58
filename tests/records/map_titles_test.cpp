// Map titles from ids and the tower catalogue, and village rows by key.
#include "records/records.h"
#include "dispatch_support.h"

namespace {

// Begins each test without a catalogue and with no request counted. Both matter: a loaded
// catalogue stops the requests, and earlier ones would use up their limit.
class MapTitles : public zt::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    netRequestLog.clear();
    forgetTowerRequests();
    towerInfo = nullptr;
  }
  void TearDown() override {
    towerInfo = nullptr;
    forgetTowerRequests();
    // Catalogue requests left unanswered by a test are dropped, so a later test that takes the
    // front call does not get an old one.
    pendingCalls.clear();
    netRequestLog.clear();
    DispatchTest::TearDown();
  }
  static int towerRequests() {
    int n = 0;
    // Each comparison adds 0 or 1. The empty defaults let entries without a method or url count as
    // no match.
    for (const json& r : netRequestLog) n += r.value("method", "") == "GET" && r.value("url", "") == "/api/tower";
    return n;
  }
};

TEST_F(MapTitles, TitlesWithoutCatalogue) {
  struct Case {
    const char* id;
    // The difficulty after "@" is held between 0 and 3, so 9 reads as 3 and -4 as 0. Odd fire
    // stages from 3 up are bosses numbered by half, rounded down: 5 gives 2, while 4 and 1 stay
    // caves. Huge numbers are chosen so that wrapping would show: 4294967297 would turn into 1.
    const char* title;
  } cases[] = {
      {"MonBig07", "Boss lớn · Robot"},
      {"MonBig05", "Boss lớn · Mực Ống"},
      {"MonBig10", "Boss lớn · Thạch Nhân"},
      {"MonBig07x", "MonBig07x"},  // only begins with a boss id
      {"RPG01@2", "Phiêu lưu · Khó"},
      {"RPG01", "Phiêu lưu · Thường"},
      {"RPG01@9", "Phiêu lưu · Anh hùng"},
      {"RPG01@-4", "Phiêu lưu · Thường"},
      {"MonUnlimited07", "Vô tận 07"},
      {"MonHorde3", "Bầy quái 3"},
      {"MonS2SandBoss2", "Mùa 2 · Vua cát 0"},  // no number right after the prefix
      {"MonS2Sand12Boss", "Mùa 2 · Vua cát 12"},
      {"MonS2Sand12", "MonS2Sand12"},
      {"MonS2Fire5", "Mùa 2 · Hỏa thần 2"},
      {"MonS2Fire3", "Mùa 2 · Hỏa thần 1"},
      {"MonS2Fire4", "Mùa 2 · Hang lửa 4"},
      {"MonS2Fire1", "Mùa 2 · Hang lửa 1"},
      // Numbers past the int range stick at its ends.
      {"RPG01@4294967297", "Phiêu lưu · Anh hùng"},
      {"RPG01@-4294967295", "Phiêu lưu · Thường"},
      {"MonS2Sand4294967297Boss", "Mùa 2 · Vua cát 2147483647"},
      {"MonS2Fire4294967299", "Mùa 2 · Hỏa thần 1073741823"},
      {"MonS2Fire-4294967296", "Mùa 2 · Hang lửa -2147483648"},
      {"Village01", "Village01"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(vmapTitle(c.id), c.title) << c.id;
}

TEST_F(MapTitles, CatalogueNamesStagesAndFamilies) {
  // Duplicates follow opposite rules: for adventure ids the last entry counts, for maps the first
  // family. Elements of the wrong type are passed over without spoiling the rest.
  towerInfo = json::parse(R"({
    "rpg": [{"id": "RPG01", "name": "Rừng xanh"}, {"id": "RPG02", "name": "Hang tối"},
            {"id": "RPG01", "name": "Rừng thẳm"}, "bad", {"id": 5}],
    "vmaps": [{"name": "Tháp gió", "maps": [{"map": "T10", "name": "Cửa"}, {"map": "T11", "name": "Đỉnh"}]},
              {"name": "Tháp lửa", "maps": "bad"},
              {"name": "Tháp băng", "maps": [{"map": "T11", "name": "Khác"}]}]
  })");
  EXPECT_EQ(vmapTitle("RPG01@1"), "Phiêu lưu · Rừng thẳm · Vừa") << "the last entry wins";
  EXPECT_EQ(vmapTitle("RPG02@3"), "Phiêu lưu · Hang tối · Anh hùng");
  EXPECT_EQ(vmapTitle("RPG03"), "Phiêu lưu · Thường");
  // The number is the map's place within its family, counted from one; T11 is second in its list.
  EXPECT_EQ(vmapTitle("T11"), "Tháp gió 2 · Đỉnh") << "the first family holding the map wins";
  EXPECT_EQ(vmapTitle("T10"), "Tháp gió 1 · Cửa");
  EXPECT_EQ(vmapTitle("MonBig08"), "Boss lớn · Nữ Chúa Tuyết");
  EXPECT_EQ(towerRequests(), 0) << "a loaded catalogue is not asked for";
}

TEST_F(MapTitles, MissingCatalogueIsAskedForTwiceAtMost) {
  vmapTitle("Village01");
  // A single title for a plain id already uses up both requests, so the two calls after it add
  // none.
  EXPECT_EQ(towerRequests(), 2);
  vmapTitle("Village02");
  vmapTitle("RPG01");
  EXPECT_EQ(towerRequests(), 2);

  // A big boss is named before any request; an adventure id stops after the first.
  forgetTowerRequests();
  // Forgetting the requests lifts the limit but leaves the log alone, so the log is emptied
  // separately.
  netRequestLog.clear();
  vmapTitle("MonBig06");
  EXPECT_EQ(towerRequests(), 0);
  vmapTitle("RPG01");
  EXPECT_EQ(towerRequests(), 1);
}

TEST_F(MapTitles, ArrivingCatalogueChangesTheTitle) {
  EXPECT_EQ(vmapTitle("T10"), "T10");
  ASSERT_FALSE(pendingCalls.empty());
  // Answering the first of the waiting calls is enough. The title is worked out anew on each call,
  // so the same id gives a different text afterwards.
  pendingCalls.front().callback(json::parse(R"({"vmaps":[{"name":"Tháp","maps":[{"map":"T10","name":"A"}]}]})"));
  EXPECT_EQ(vmapTitle("T10"), "Tháp 1 · A");
}

TEST(Villages, IndexByExactKey) {
  struct Case {
    const char* key;
    // An unknown key, an empty one or one in the wrong case gives row 0, which is also the real
    // row of "village"; a caller cannot tell them apart.
    int row;
  } cases[] = {{"village", 0}, {"desert", 1}, {"swamp", 34}, {"army", 24}, {"Village", 0}, {"", 0}, {"moon", 0}};
  for (const Case& c : cases) EXPECT_EQ(villageIndex(c.key), c.row) << c.key;
  EXPECT_STREQ(VILLAGES[24][4], "Camp");
  EXPECT_STREQ(VILLAGES[24][8], "Tile16/ArmyBlock02");
  // This column may be null even where the next one is filled, as in row 28, so each has to be
  // checked by itself. Only the first five columns are filled in every row.
  EXPECT_EQ(VILLAGES[28][5], nullptr);
  EXPECT_STREQ(VILLAGES[28][6], "Tile26/S_Tree03");
  EXPECT_EQ(VILLAGES[0][5], nullptr);
  for (int i = 0; i < kVillageCount; ++i)
    for (int c = 0; c < 5; ++c) EXPECT_NE(VILLAGES[i][c], nullptr) << i << " " << c;
}

}  // namespace

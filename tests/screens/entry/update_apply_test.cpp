// Moving downloaded files into place with a way back, and the start-up
// repair of a swap that was cut short.
#include "common/common.h"
#include "update_fixture.h"

namespace {

// These tests call applyUpdate() and recoverInterruptedUpdate() directly on hand-made files, so no
// web server is started. The base SetUp() runs first because it creates the pack folder and resets
// the updater.
class ApplyTest : public zt::UpdateTest {
 protected:
  void SetUp() override {
    UpdateTest::SetUp();
    setupLogs();
  }
  // Leaves what a finished download leaves: the part, its digest file and the list entry. The
  // digest is taken from the same bytes, so all three agree even when the content is no valid
  // pack.
  void downloaded(const std::string& name, const std::string& bytes) {
    put(name + ".part", bytes);
    put(name + ".part.sha", zt::sha256Hex(bytes));
    updFiles.push_back({name, zt::sha256Hex(bytes), static_cast<int64_t>(bytes.size())});
  }
  bool bootLogHas(const std::string& s) {
    return zt::readText(settingsDir() / "boot.txt").find(s) != std::string::npos;
  }
};

TEST_F(ApplyTest, SwapKeepsOldCopiesWritesMarkerAndReloads) {
  put("taffo.dat", zt::mainPackBytes("old"));
  // The swap has to replace this leftover with the copy it sets aside, or the way back would lead
  // to the wrong bytes.
  put("taffo.dat.old", "leftover of an earlier update");
  downloaded("taffo.dat", zt::mainPackBytes("new"));
  downloaded("extra.dat", "new file");
  // Starts false so that the true expected below can only come from the reload after the swap.
  mainPackOk = false;
  updNewVersion = "2.9.7";
  updState = 2;
  applyUpdate();
  EXPECT_EQ(get("taffo.dat"), zt::mainPackBytes("new"));
  EXPECT_EQ(get("taffo.dat.old"), zt::mainPackBytes("old"));
  EXPECT_EQ(get("extra.dat"), "new file");
  EXPECT_FALSE(has("extra.dat.old"));  // nothing was there before it
  for (const char* gone : {"taffo.dat.part", "taffo.dat.part.sha", "extra.dat.part", "extra.dat.part.sha"})
    EXPECT_FALSE(has(gone)) << gone;
  EXPECT_EQ(get("update_ok.txt"), "2.9.7");
  EXPECT_TRUE(mainPackOk);
  // mainPackBytes("new") names its one sprite "V/Etc/Tag" + "new", so finding this sheet shows
  // that the new pack was loaded, not just moved.
  EXPECT_NE(gfx.sheet("V/Etc/Tagnew"), nullptr);
  EXPECT_EQ(scene, Scene::Login);
  // extra.dat is no real pack: the secondary packs that failed are named.
  EXPECT_NE(packErrors.find("extra.dat (hỏng)"), std::string::npos) << packErrors;
}

TEST_F(ApplyTest, ManifestOfTheGameLinkWritesNoMarker) {
  downloaded("taffo.dat", zt::mainPackBytes("new"));
  updRelative = true;
  applyUpdate();
  EXPECT_FALSE(has("update_ok.txt"));
  EXPECT_EQ(scene, Scene::Login);
}

TEST_F(ApplyTest, MainPackThatStillFailsShowsThePanel) {
  // The digest matches these bytes, so the failure comes from loading the pack after the move.
  downloaded("taffo.dat", "not a pack");
  applyUpdate();
  EXPECT_FALSE(mainPackOk);
  EXPECT_EQ(scene, Scene::Update);
  EXPECT_EQ(updState, 3);
  EXPECT_EQ(updError, "Thiếu hoặc hỏng taffo.dat và chưa tải được bản mới.");
}

TEST_F(ApplyTest, LiveFileThatCannotMoveAsideRollsBack) {
  put("a.dat", "old a");
  put("b.dat", "old b");
  // a.dat is listed ahead of b.dat, so there is already a swap to undo when b.dat fails.
  downloaded("a.dat", "new a");
  downloaded("b.dat", "new b");
  // b.dat's ".old" place is taken by a folder that holds something.
  put("b.dat.old/keep", "x");
  applyUpdate();
  EXPECT_EQ(updState, 3);
  EXPECT_EQ(updError, "Không ghi được vào thư mục app (b.dat). Hãy giải nén app ra Desktop rồi chạy lại.");
  EXPECT_EQ(get("a.dat"), "old a");
  EXPECT_EQ(get("b.dat"), "old b");
  // The part not yet moved stays for the next attempt.
  EXPECT_EQ(get("b.dat.part"), "new b");
  EXPECT_TRUE(has("b.dat.part.sha"));
  EXPECT_FALSE(has("update_ok.txt"));
}

TEST_F(ApplyTest, NewFileThatCannotMoveInPutsEverythingBack) {
  put("a.dat", "old a");
  put("b.dat", "old b");
  downloaded("a.dat", "new a");
  // Pushed by hand because downloaded() would also write the part. The old b.dat can still move
  // aside here, so it is the second move that fails.
  updFiles.push_back({"b.dat", std::string(64, 'c'), 5});  // its ".part" is gone
  applyUpdate();
  EXPECT_EQ(updState, 3);
  EXPECT_EQ(updError, "Không thay được file b.dat.");
  EXPECT_EQ(get("a.dat"), "old a");
  EXPECT_EQ(get("b.dat"), "old b");
  EXPECT_FALSE(has("b.dat.old"));
}

TEST_F(ApplyTest, RepairPutsBackOnlyWhatIsMissing) {
  put("taffo.dat", "new");
  put("taffo.dat.old", "old");
  put("update_ok.txt", "2.9.5");
  // The result counts files put back. With the live file present the ".old" is only a spare: it is
  // deleted, not counted, and the marker stays.
  EXPECT_EQ(recoverInterruptedUpdate(), 0);
  EXPECT_EQ(get("taffo.dat"), "new");
  EXPECT_FALSE(has("taffo.dat.old"));
  EXPECT_TRUE(has("update_ok.txt"));
  EXPECT_FALSE(bootLogHas("khôi phục"));

  // Now the state of a swap cut between its two moves: the old copy is aside and no live file
  // exists.
  put("taffo.dat.old", "old");
  std::filesystem::remove(at("taffo.dat"));
  // Taking ".old" off this name leaves nothing to restore to, so it is deleted and the count stays
  // 1.
  put(".old", "no target name left");
  EXPECT_EQ(recoverInterruptedUpdate(), 1);
  EXPECT_EQ(get("taffo.dat"), "old");
  // The marker must go with a restore, since the pack in place is the old one again.
  EXPECT_FALSE(has("update_ok.txt"));
  EXPECT_FALSE(has(".old"));
  EXPECT_TRUE(bootLogHas("cập nhật lần trước bị dở: đã khôi phục 1 file, sẽ kiểm lại\r\n"));
}

TEST_F(ApplyTest, RepairKeepsOnlyPartsThatCanResume) {
  put("a.dat.part", "half");
  // Not the digest of "half", yet the part stays: the repair needs only a digest file beside it.
  // partResumeOffset() compares the digest later.
  put("a.dat.part.sha", "abc");
  put("b.dat.part", "half");
  recoverInterruptedUpdate();
  EXPECT_TRUE(has("a.dat.part"));
  EXPECT_FALSE(has("b.dat.part"));
}

// A name that another path convention would read as a path must not reach
// outside the pack folder.
TEST_F(ApplyTest, RepairNeverReachesOutsideThePackFolder) {
  const std::filesystem::path outside = dataDir().parent_path();
  zt::writeText(outside / "victim.old", "outside");
  zt::writeText(outside / "other.part", "outside");
  std::filesystem::create_directories(at("a"));
  // Where a backslash is an ordinary character this is one file inside the pack folder. Read as
  // separators, it goes into "a", up to the pack folder, then up to its parent, and hits the
  // outside victim.old.
  put("a\\..\\..\\victim.old", "inside");
  put("a\\..\\..\\other.part", "inside");
  EXPECT_EQ(recoverInterruptedUpdate(), 0);
  EXPECT_EQ(zt::readText(outside / "victim.old"), "outside");
  EXPECT_FALSE(std::filesystem::exists(outside / "victim"));
  EXPECT_EQ(zt::readText(outside / "other.part"), "outside");
  EXPECT_TRUE(has("a\\..\\..\\victim.old"));
}

}  // namespace

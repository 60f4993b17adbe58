// The data manifest: whether it calls for a check, which entries it may
// name, the marker file, the file check on its worker thread, and how the
// manifest is fetched (time-out and the second try through the game link).
#include <chrono>
#include <thread>

#include "net/net.h"
#include "platform/platform.h"
#include "common/common.h"
#include "update_fixture.h"

namespace {

// Most tests here hand takeManifest a JSON manifest directly, without any server, and read the
// result from the updater's globals. updList holds the entries accepted from the manifest;
// updFiles holds those whose file on disk must be fetched, and is read once checkDone has seen the
// worker thread finish. In updState, 1 means the file check is running and 3 that the update
// failed with the text in updError. Tests with several rounds call updaterReset between them,
// since this state is global. The last two tests serve the manifest over the loopback server and
// let frames fetch it.
const std::string kDigest(64, 'a');

// Leaving out `opt` gives a manifest with no "opt" key at all, not one holding null.
json manifestWith(json files, json opt = nullptr) {
  json m = {{"version", "2.9.6"}, {"files", std::move(files)}};
  if (!opt.is_null()) m["opt"] = std::move(opt);
  return m;
}

class ManifestTest : public zt::UpdateTest {
 protected:
  // Runs frames until the worker thread reports its end through the atomic updCheckDone; false if
  // runUntil's time limit passes first. Wait for it before reading updFiles.
  bool checkDone() {
    return zt::UpdateTest::runUntil([] { return updCheckDone.load(); });
  }
};

// One bad entry fails the whole manifest with state 3, whether it stands in "files" or in "opt".
TEST_F(ManifestTest, EntryRulesRejectTheWholeManifest) {
  struct Case {
    const char* what;
    json entry;
    bool inOpt;
  } cases[] = {
      {"leading dot", {{"name", ".hidden"}, {"sha256", kDigest}}, false},
      {"slash", {{"name", "a/b.dat"}, {"sha256", kDigest}}, false},
      {"backslash", {{"name", "a\\b.dat"}, {"sha256", kDigest}}, false},
      {"space", {{"name", "a b.dat"}, {"sha256", kDigest}}, false},
      {"two dots", {{"name", "a..dat"}, {"sha256", kDigest}}, true},
      {"65 bytes", {{"name", std::string(65, 'n')}, {"sha256", kDigest}}, false},
      {"empty name", {{"sha256", kDigest}}, false},
      {"name not a string", {{"name", 5}, {"sha256", kDigest}}, false},
      {"63-digit digest", {{"name", "a.dat"}, {"sha256", std::string(63, 'a')}}, true},
      // A digest goes into a URL: only hex digits are let in.
      {"digest not hex", {{"name", "a.dat"}, {"sha256", std::string(63, 'a') + "/"}}, false},
      {"digest with query", {{"name", "a.dat"}, {"sha256", std::string(62, 'a') + "?x"}}, false},
  };
  // Each round starts from a reset updater, so that state 3 and the one-entry list can come from
  // this manifest alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    updaterReset();
    json good = {{"name", "good.dat"}, {"sha256", kDigest}, {"size", 1}};
    // The good entry is always read first: with inOpt it is in "files" and the bad one in "opt",
    // otherwise it stands before the bad one in the same list.
    json m = c.inOpt ? manifestWith({good}, {c.entry}) : manifestWith({good, c.entry});
    takeManifest(m);
    EXPECT_EQ(updState, 3);
    EXPECT_EQ(updError, "Danh sách cập nhật không hợp lệ.");
    ASSERT_EQ(updList.size(), 1u);  // what was taken before the bad entry
    EXPECT_EQ(updList[0].name, "good.dat");
  }
}

// Unlike a malformed name, a name on the skip list is no error: the state goes on to 1. Of the
// eight names in "files" just taffo.dat is kept. BAN_THU.TXT shows that letter case does not
// matter, and hd_taffo.dat is dropped because no high-resolution window is open.
TEST_F(ManifestTest, EntriesTheUpdaterNeverWritesAreSkipped) {
  json files = json::array();
  for (const char* name : {"taffo.dat", "notes.txt", "a.txt.dat", "BAN_THU.TXT", "Korvane.exe", "Korvane", "korvane",
                           "hd_taffo.dat"})
    files.push_back({{"name", name}, {"sha256", kDigest}, {"size", 3}});
  // A fractional size is cut, not rounded: 2.9 is stored as 2.
  takeManifest(manifestWith(files, json::array({{{"name", "extra.dat"}, {"sha256", kDigest}, {"size", 2.9}}})));
  EXPECT_EQ(updState, 1);
  ASSERT_TRUE(checkDone());
  ASSERT_EQ(updList.size(), 2u);
  EXPECT_EQ(updList[0].name, "taffo.dat");
  EXPECT_EQ(updList[1].name, "extra.dat");
  EXPECT_EQ(updList[1].size, 2);
}

// A size that is a string, null, negative, beyond the int64 range or an array does not reject the
// entry, as a bad name or digest would; it is stored as 0.
TEST_F(ManifestTest, SizesOfOtherTypesReadAsZero) {
  json files = json::array();
  json sizes[] = {"12", nullptr, -5, 1e300, json::array()};
  for (size_t i = 0; i < std::size(sizes); ++i)
    files.push_back({{"name", "f" + std::to_string(i)}, {"sha256", kDigest}, {"size", sizes[i]}});
  takeManifest(manifestWith(files));
  ASSERT_TRUE(checkDone());
  ASSERT_EQ(updList.size(), std::size(sizes));
  for (const UpdFile& f : updList) EXPECT_EQ(f.size, 0) << f.name;
}

// "old bytes" and "new bytes" are both 9 bytes long, so changed.dat can be found stale by its
// digest alone. upper.dat has its right digest in capitals and must count as current, so digests
// are compared without regard to case.
TEST_F(ManifestTest, FileCheckKeepsOnlyStaleFilesInOrder) {
  put("same.dat", "same");
  put("upper.dat", "upper");
  put("changed.dat", "old bytes");
  std::string upper = zt::sha256Hex("upper");
  for (char& c : upper) c = static_cast<char>(toupper(c));
  json files = {zt::entryFor("missing.dat", "x"), zt::entryFor("same.dat", "same"),
                {{"name", "upper.dat"}, {"sha256", upper}, {"size", 5}}, zt::entryFor("changed.dat", "new bytes")};
  takeManifest(manifestWith(files));
  ASSERT_TRUE(checkDone());
  ASSERT_EQ(updFiles.size(), 2u);
  EXPECT_EQ(updFiles[0].name, "missing.dat");
  EXPECT_EQ(updFiles[1].name, "changed.dat");
  // An empty list is an empty check.
  updaterReset();
  takeManifest(manifestWith(json::array()));
  ASSERT_TRUE(checkDone());
  EXPECT_TRUE(updFiles.empty());
}

// A file named again is checked once, in the letter case of its first
// entry; a list of more files than any release names is no manifest.
TEST_F(ManifestTest, EachFileIsListedOnceAndTheListIsHeld) {
  // The loop makes 42000 entries but two distinct files, and the manifest is accepted: the limit
  // tested below counts files, not entries. At i = 0 the name is "gone.dat", so that spelling
  // stays and "Gone.dat" is taken as the same file.
  put("same.dat", "same");
  json files = json::array();
  for (int i = 0; i < 21000; ++i) {
    files.push_back(zt::entryFor("same.dat", "same"));
    files.push_back(zt::entryFor(i % 2 ? "Gone.dat" : "gone.dat", "x"));
  }
  // SAME.dat in "opt" has a digest that does not match the file on disk. It is dropped as a repeat
  // of same.dat, whose first digest does match, so updFiles lists gone.dat alone.
  takeManifest(manifestWith(files, json::array({zt::entryFor("SAME.dat", "other")})));
  EXPECT_EQ(updState, 1);
  ASSERT_TRUE(checkDone());
  ASSERT_EQ(updList.size(), 2u);
  EXPECT_EQ(updList[0].name, "same.dat");
  EXPECT_EQ(updList[1].name, "gone.dat");
  ASSERT_EQ(updFiles.size(), 1u);
  EXPECT_EQ(updFiles[0].name, "gone.dat");

  // Both sides of the limit: 1024 distinct files pass, and one more fails the whole manifest.
  // These entries carry no "size", which is allowed.
  for (const int count : {1024, 1025}) {
    SCOPED_TRACE(count);
    updaterReset();
    files = json::array();
    for (int i = 0; i < count; ++i) files.push_back({{"name", "p" + std::to_string(i) + ".dat"}, {"sha256", kDigest}});
    takeManifest(manifestWith(files));
    if (count == 1024) {
      EXPECT_EQ(updState, 1);
      ASSERT_TRUE(checkDone());
      EXPECT_EQ(updList.size(), 1024u);
    } else {
      EXPECT_EQ(updState, 3);
      EXPECT_EQ(updError, "Danh sách cập nhật không hợp lệ.");
    }
  }
}

// Quitting while the check still hashes: the exit destroys the updater's
// list, its result and the folder's name, none of which the check thread
// may still be using.
using ManifestExitDeathTest = ManifestTest;
// GoogleTest runs suites whose names end in DeathTest before the others.
TEST_F(ManifestExitDeathTest, QuittingMidCheckLeavesTheThreadNothingThatTheExitDestroys) {
  // The "threadsafe" style starts the test program afresh for the child instead of just forking,
  // which suits code that starts threads. The flag is global, so the former style is put back at
  // the end.
  std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child calls std::exit while the check may be running, so static objects are destroyed
  // without a wait for the thread. A crash there would end the child with something other than
  // code 0 and fail the test.
  EXPECT_EXIT(
      {
        put("kho.dat", "dữ liệu cũ");
        json files = json::array();
        for (int i = 0; i < 4000; ++i) files.push_back(zt::entryFor("kho.dat", "dữ liệu mới"));
        takeManifest(manifestWith(files));
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}

// Reading stops at a NUL byte, drops trailing blanks and line ends, and keeps at most 31 bytes, so
// forty sevens come back as 31. The explicit length 10 is needed to get the NUL and "junk" into
// the string.
TEST_F(ManifestTest, MarkerIsReadTrimmedAndWrittenBare) {
  struct Case {
    std::string content, read;
  } cases[] = {
      {"2.9.5", "2.9.5"},
      {"2.9.5 \r\n", "2.9.5"},
      {std::string("2.9.5\0junk", 10), "2.9.5"},
      {std::string(40, '7'), std::string(31, '7')},
  };
  // A missing marker file reads as an empty string.
  EXPECT_EQ(readUpdateMarker(), "");
  for (const Case& c : cases) {
    put("update_ok.txt", c.content);
    EXPECT_EQ(readUpdateMarker(), c.read);
  }
  updNewVersion = "3.0";
  writeUpdateMarker();
  EXPECT_EQ(get("update_ok.txt"), "3.0");
}

// The rows are judged against an installed version of 2.9.5. A broken pack calls for a check
// whatever the version; with intact packs, an older manifest never does, and an equal or newer one
// does unless the marker already holds the manifest's version.
TEST_F(ManifestTest, CheckDecision) {
  struct Case {
    const char* what;
    const char* version;
    const char* marker;  // null: no marker file
    bool mainOk;
    const char* errors;
    bool needed;
  } cases[] = {
      {"older, intact", "2.9.4", nullptr, true, "", false},
      {"older, marker of another version", "2.9.4", "1.0", true, "", false},
      {"no version reads as 0", nullptr, nullptr, true, "", false},
      {"equal, no marker", "2.9.5", nullptr, true, "", true},
      {"equal, marker holds it", "2.9.5", "2.9.5", true, "", false},
      {"equal, marker of another", "2.9.5", "2.9.4", true, "", true},
      {"newer, marker holds ours", "2.9.6", "2.9.5", true, "", true},
      {"older, main pack broken", "2.9.4", nullptr, false, "", true},
      {"older, secondary pack broken", "2.9.4", nullptr, true, "qel.dat (thiếu)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The marker of the row before must go, or a row with a null marker would still find it.
    std::filesystem::remove(at("update_ok.txt"));
    if (c.marker) put("update_ok.txt", c.marker);
    mainPackOk = c.mainOk;
    packErrors = c.errors;
    json m = {{"files", json::array()}};
    if (c.version) m["version"] = c.version;
    EXPECT_EQ(updateCheckNeeded(m), c.needed);
  }
}

// The marker holds the manifest's version, so the window size alone decides whether a check is
// needed. Of the sizes tried, 920 x 690 and 1600 x 1200 want the HD packs; 2000 x 1500 does not,
// nor does 1200 x 600, which is wider but no taller than 800 x 600.
TEST_F(ManifestTest, HighResolutionWindowForcesCheckAndTakesHdEntries) {
  put("update_ok.txt", "2.9.5");
  json m = manifestWith({{{"name", "hd_taffo.dat"}, {"sha256", kDigest}, {"size", 1}}});
  m["version"] = "2.9.5";
  struct Case {
    int w, h;
    bool hd;
  } cases[] = {{800, 600, false}, {920, 690, true}, {1600, 1200, true}, {2000, 1500, false}, {1200, 600, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    window = SDL_CreateWindow("t", 0, 0, c.w, c.h, 0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(wantHdPacks(), c.hd);
    EXPECT_EQ(updateCheckNeeded(m), c.hd);
    updaterReset();
    takeManifest(m);
    ASSERT_TRUE(checkDone());
    EXPECT_EQ(updList.size(), c.hd ? 1u : 0u);
    // wantHdPacks goes by the global `window`, so it must not be left pointing at a destroyed
    // window.
    SDL_DestroyWindow(window);
    window = nullptr;
  }
}

// The update host that answers nothing: each try is given up after 8 s.
TEST_F(ManifestTest, HungHostFallsBackToTheGameLinkThenLeaves) {
  // The route accepts the request but sends no byte of its answer, so the updater can end this try
  // by its own time limit only.
  ts::WebServer& web = serve();
  web.route("/manifest.json", [](const ts::WebRequest&) {
    ts::WebReply r = ts::WebReply::make(200, "{}");
    r.stallAfter = 0;
    return r;
  });
  frame();
  // The request travels over a real socket in real time, so the test waits for its arrival before
  // it moves the test clock.
  ASSERT_TRUE(web.waitFor([&] { return web.requests().size() == 1; }, 3000));
  EXPECT_EQ(web.requests()[0].target, "/manifest.json");
  // Exactly 8000 ms is still within the limit: the job goes on and the checking text is drawn. The
  // next millisecond ends the try.
  platform::advanceTestTicks(8000);
  frame();
  EXPECT_FALSE(updRelative);
  EXPECT_TRUE(drawn("Đang kiểm tra bản mới…", 14, Color{255, 255, 255, 255}, true));
  platform::advanceTestTicks(1);  // 8001 ms after the request
  frame();
  EXPECT_TRUE(updRelative);
  EXPECT_EQ(updManifestJob, nullptr);
  // The game link is down here, so the second try fails at once: with an
  // intact pack the player goes on to the login screen.
  ASSERT_TRUE(runUntil([] { return scene == Scene::Login; }));
  EXPECT_EQ(updState, 0);
  EXPECT_EQ(web.requests().size(), 1u);  // the second try went to the game link
}

// In turn the bodies are "files" as an object, "files" as a string, an array at the top level, and
// text that is no JSON. Each must lead to the second try just as an unanswered request does.
TEST_F(ManifestTest, UnusableManifestCountsAsMissing) {
  ts::WebServer& web = serve();
  std::string body;
  // The handler holds `body` by reference, so each round changes the answer without a new route.
  web.route("/manifest.json", [&body](const ts::WebRequest&) { return ts::WebReply::make(200, body); });
  for (const char* b : {R"({"files":{}})", R"({"files":"x"})", "[]", "not json"}) {
    SCOPED_TRACE(b);
    body = b;
    updaterReset();
    scene = Scene::Update;
    // With a working main pack the updater would go on to the login screen instead of stopping in
    // state 3.
    mainPackOk = false;
    ASSERT_TRUE(runUntil([] { return updRelative; }));
    // Neither source gave a manifest and the main pack is broken.
    ASSERT_TRUE(runUntil([] { return updState == 3; }));
    EXPECT_EQ(scene, Scene::Update);
    EXPECT_EQ(updError, "Thiếu hoặc hỏng taffo.dat và chưa tải được bản mới.");
  }
}

}  // namespace

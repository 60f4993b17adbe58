// The application update: the "mac.json" check and what it accepts, the
// bundle and folder rules, the panel's states and buttons, and the image
// download with its reuse, digest check and installer start.
#include <sys/stat.h>
#include <unistd.h>

#include "app_update_fixture.h"
#include "common/common.h"
#include "input/input.h"
#include "net/http.h"
#include "net/net.h"
#include "platform/platform.h"
#include "web/web.h"

namespace fs = std::filesystem;

namespace {

const Color kGold{255, 225, 138, 255};
// Has the length and alphabet of a SHA-256 in hex, which is enough where no file is compared with
// it.
const std::string kSha(64, 'a');

// Repeatable test content. 13 * i alone would give just 'A' and 'N' in turn, since it is 0 or 13
// modulo 26; i / 7 shifts the letters by one every seven bytes. Byte 7 is (91 + 1) % 26 = 14, an
// 'O'.
std::string imageBytes(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += static_cast<char>('A' + (i * 13 + i / 7) % 26);
  return s;
}

using AppUpdateTest = zt::AppUpdateTest;

// The running build is 2.9.5, as the panel test shows. 2.9.10 must count as newer, so the groups
// are compared as numbers: as text, "2.9.10" would sort before "2.9.5".
TEST_F(AppUpdateTest, ManifestIsAcceptedOnlyForANewerBuildOverHttps) {
  struct Case {
    const char* what;
    json manifest;
    bool accepted;
  } cases[] = {
      {"newer", {{"version", "2.9.10"}, {"url", "https://h/x.dmg"}}, true},
      {"same", {{"version", "2.9.5"}, {"url", "https://h/x.dmg"}}, false},
      {"older", {{"version", "2.9.4"}, {"url", "https://h/x.dmg"}}, false},
      {"no version", {{"url", "https://h/x.dmg"}}, false},
      {"version not a string", {{"version", 3}, {"url", "https://h/x.dmg"}}, false},
      {"plain http", {{"version", "3.0"}, {"url", "http://h/x.dmg"}}, false},
      {"one slash", {{"version", "3.0"}, {"url", "https:/h/x.dmg"}}, false},
      {"no url", {{"version", "3.0"}}, false},
      {"not an object", json::array({"3.0"}), false},
      {"error reply", {{"ok", false}, {"error", "NET_ERROR"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both are globals that an accepted case leaves set. Starting from 0 and an empty version
    // shows that a refused manifest changes neither.
    appUpdState = 0;
    appUpdVersion.clear();
    EXPECT_EQ(appUpdTakeManifest(c.manifest), c.accepted);
    EXPECT_EQ(appUpdState, c.accepted ? 1 : 0);
    if (!c.accepted) {
      EXPECT_EQ(appUpdVersion, "");
    }
  }
}

// A bad optional member does not refuse the manifest: the version and the address are proper in
// each case, so it is accepted and the odd member falls back to 0 or false.
TEST_F(AppUpdateTest, ManifestMembersOfTheWrongTypeReadAsDefaults) {
  struct Case {
    const char* what;
    json size, force;
    // 1500.7 is cut to 1500, not rounded. 1e300 and 2^63 (one past the largest int64_t) do not fit
    // and read as 0, as negative sizes do. For the force flag, neither the number 1 nor the text
    // "true" counts as a boolean true.
    int64_t wantSize;
    bool wantForce;
  } cases[] = {
      {"proper", 1234, true, 1234, true},
      {"float size", 1500.7, false, 1500, false},
      {"size as text", "1234", "true", 0, false},
      {"absurd size", 1e300, 1, 0, false},
      {"absurd negative size", -1e300, false, 0, false},
      {"size past int64", json(uint64_t{1} << 63), false, 0, false},
      {"negative size", json(INT32_MIN), false, 0, false},
      {"null", nullptr, nullptr, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json m = {{"version", "3.0"}, {"url", "https://h/x.dmg"}, {"sha256", kSha}, {"notes", "Ghi chú"}};
    m["size"] = c.size;
    m["force"] = c.force;
    ASSERT_TRUE(appUpdTakeManifest(m));
    EXPECT_EQ(appUpdSize, c.wantSize);
    EXPECT_EQ(appUpdForce, c.wantForce);
    EXPECT_EQ(appUpdNotes, "Ghi chú");
    EXPECT_EQ(appUpdSha256, kSha);
    // No bundle to replace on this system: the browser route is offered.
    EXPECT_FALSE(appUpdCanInstall);
  }
}

TEST_F(AppUpdateTest, CheckGoesOutOnceOnTheFirstFrameOutsideTheUpdater) {
  serve().route("/dl/mac.json", [this](const ts::WebRequest&) {
    return ts::WebReply::make(200, json{{"version", "3.0.0"}, {"url", server->url("/dl/a.dmg")}}.dump());
  });
  appUpdRequested = false;
  // In the updater scene the frame leaves the flag down, so the check is put off to the next scene
  // and not lost.
  scene = Scene::Update;
  frame();
  EXPECT_FALSE(appUpdRequested);
  scene = Scene::Login;
  ASSERT_TRUE(ticksUntil([] { return appUpdState == 1; }));
  EXPECT_EQ(appUpdVersion, "3.0.0");
  // An ASSERT, because the next line indexes the request list and needs at least one entry.
  ASSERT_EQ(requestsFor("/dl/mac.json"), 1);
  EXPECT_FALSE(server->requests()[0].has("Authorization"));
  appUpdState = 0;  // put off: never asked again in this run
  for (int i = 0; i < 5; ++i) frame();
  // Going back to state 0 does not lower appUpdRequested, and it is that flag which holds back a
  // second request.
  EXPECT_EQ(requestsFor("/dl/mac.json"), 1);
  EXPECT_EQ(appUpdState, 0);
}

TEST_F(AppUpdateTest, NoAnswerShowsNothingAndIsNotRetried) {
  serve();  // "/dl/mac.json" is not there: 404
  appUpdRequested = false;
  // Both conditions are needed. ticksUntil() asks before its first frame, when there is no check
  // job yet either, so an empty job alone would end the wait before anything was sent.
  ASSERT_TRUE(ticksUntil([] { return appUpdRequested && !appUpdCheckJob; }));
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(appUpdState, 0);
  EXPECT_EQ(requestsFor("/dl/mac.json"), 1);
}

// The result is what stands before "/Contents/Resources/", and it has to end in ".app" with a name
// in front of it. "/x/Z.app/Contents/Resources/" gives "/x/Z.app", while a bare ".app" or a path
// through "MacOS" gives an empty string, as a null base does.
TEST(AppBundlePath, FoundOnlyFromTheResourcesFolderOfAnApp) {
  struct Case {
    const char* base;
    const char* want;
  } cases[] = {
      {"/Applications/Zindra Zedire.app/Contents/Resources/", "/Applications/Zindra Zedire.app"},
      {"/x/Z.app/Contents/Resources/", "/x/Z.app"},
      {"/x/Z/Contents/Resources/", ""},
      {".app/Contents/Resources/", ""},
      {"/Contents/Resources/", ""},
      {"/opt/zindra/", ""},
      {"/x/Z.app/Contents/MacOS/", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(appBundlePathOf(c.base), c.want) << c.base;
  EXPECT_EQ(appBundlePathOf(nullptr), "");
}

// The version becomes part of a file name and of a shell command line, so nothing but digits and
// single dots between them may pass. "../../x" would lead out of the folder, and a trailing space
// or line break is refused as well.
TEST(AppVersionSafe, DigitsInOneToFourGroups) {
  for (const char* ok : {"3", "2.9.10", "10.0.0.1"}) EXPECT_TRUE(appVersionSafe(ok)) << ok;
  for (const char* bad : {"", "3.", ".3", "3..1", "1.2.3.4.5", "3.0-beta", "../../x", "3/0", "3.0 ", "3.0\n"})
    EXPECT_FALSE(appVersionSafe(bad)) << bad;
}

TEST_F(AppUpdateTest, InPlaceInstallNeedsDigestWritableBundleAndPlainVersion) {
  fs::path app = tmp / "Apps" / "Zindra.app";
  fs::create_directories(app);
  std::string a = app.string();
  // The one accepted call. Each refusal below changes a single argument or the folder's
  // permissions, so the cause of a failure is plain. kSha.substr(1) is a digest one digit short,
  // 63 instead of 64.
  EXPECT_TRUE(appUpdInstallable(kSha, a, "3.0.1"));
  EXPECT_FALSE(appUpdInstallable(kSha.substr(1), a, "3.0.1"));
  EXPECT_FALSE(appUpdInstallable(kSha, "", "3.0.1"));
  // On macOS an app opened from a mounted disk image or moved aside by translocation runs from
  // paths like these two. Replacing it there would not update an installed copy.
  EXPECT_FALSE(appUpdInstallable(kSha, "/Volumes/Zindra/Zindra.app", "3.0.1"));
  EXPECT_FALSE(appUpdInstallable(kSha, "/private/var/folders/AppTranslocation/X/Zindra.app", "3.0.1"));
  EXPECT_FALSE(appUpdInstallable(kSha, (tmp / "missing" / "Zindra.app").string(), "3.0.1"));
  EXPECT_FALSE(appUpdInstallable(kSha, a, "3.0.1/../../x"));
  if (geteuid() != 0) {  // the superuser may write anywhere
    // Write permission is taken from the folder that holds the bundle, not from the bundle:
    // swapping the bundle means adding and removing entries in that folder.
    fs::permissions(app.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(appUpdInstallable(kSha, a, "3.0.1"));
    // Given back so that the folder's contents can be removed when the test's files are cleaned
    // up.
    fs::permissions(app.parent_path(), fs::perms::owner_all);
  }
}

// ---- the panel ------------------------------------------------------------

void accept(bool force, const std::string& sha = "") {
  json m = {{"version", "3.1"}, {"url", "https://h/z.dmg"}, {"force", force}, {"notes", "Sửa lỗi"}};
  // With no digest the member is left out altogether, which rules out the in-place install and
  // leaves the browser route.
  if (!sha.empty()) m["sha256"] = sha;
  // A failing ASSERT returns from this helper but not from the test that called it.
  ASSERT_TRUE(appUpdTakeManifest(m));
}

TEST_F(AppUpdateTest, OfferWithoutInPlaceInstallOpensTheBrowser) {
  accept(false);
  frame();
  EXPECT_TRUE(drawn("Có bản mới 3.1", 20, kGold, true));
  EXPECT_TRUE(drawn("Máy bạn đang dùng bản 2.9.5.", 13, kWhite, false));
  EXPECT_TRUE(drawn("Bấm TẢI BẢN MỚI để tải tệp cài (.dmg),", 13, kWhite, false));
  EXPECT_TRUE(drawn("mở ra rồi kéo app vào thư mục Applications.", 13, kWhite, false));
  EXPECT_TRUE(drawn("Sửa lỗi", 11, Color{159, 196, 240, 255}, false));
  clickAt(315, 385);  // "TẢI BẢN MỚI"
  ASSERT_EQ(opened, std::vector<std::string>{"https://h/z.dmg"});
  // The browser takes over from here, so an offer that is not forced closes with the click.
  EXPECT_EQ(appUpdState, 0);
}

TEST_F(AppUpdateTest, PutOffClosesTheOfferForGood) {
  accept(false);
  clickAt(485, 385);  // "ĐỂ SAU"
  EXPECT_EQ(appUpdState, 0);
  EXPECT_TRUE(opened.empty());
}

TEST_F(AppUpdateTest, ForcedOfferHasOneCentredButtonAndStays) {
  accept(true);
  clickAt(485, 385);  // where "ĐỂ SAU" would be: outside the centred button
  EXPECT_EQ(appUpdState, 1);
  clickAt(330, 385);  // the centred button starts at 325
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(appUpdState, 1);  // forced: the offer stays
}

TEST_F(AppUpdateTest, FailedStateButtonsFollowForce) {
  for (bool force : {false, true}) {
    SCOPED_TRACE(force);
    accept(force, kSha);
    appUpdState = 3;
    appUpdMessage = "Tệp tải về bị hỏng. Hãy thử lại.";
    frame();
    EXPECT_TRUE(drawn("Chưa cập nhật được", 20, kGold, true));
    EXPECT_TRUE(drawn(appUpdMessage, 13, kWhite, false));
    // Without force there are three buttons starting at x 195; with force there are two, starting
    // at 260. The click at x0 + 300 is then at 495, on the third button, or at 560, to the right
    // of the pair, where nothing may happen.
    int x0 = force ? 260 : 195;
    clickAt(x0 + 300, 385);  // "ĐỂ SAU" only when not forced
    EXPECT_EQ(appUpdState, force ? 3 : 0);
    // The click before this has closed the offer when it was not forced, so the failed state is
    // put back for the second button. The address list is emptied too, since it still holds the
    // one from the first pass.
    appUpdState = 3;
    opened.clear();
    clickAt(x0 + 10, 385);  // "TẢI THỦ CÔNG"
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(appUpdState, force ? 3 : 0);
  }
}

// Hiding depends on the scene alone and leaves the state at 1, which is why the panel is back in
// the lobby without a new check. State 0 removes it there as well.
TEST_F(AppUpdateTest, PanelHidesInMatchAndUpdaterAndComesBack) {
  accept(false);
  for (Scene s : {Scene::Match, Scene::Update}) {
    scene = s;
    EXPECT_FALSE(appUpdPanelShown());
  }
  scene = Scene::Lobby;
  EXPECT_TRUE(appUpdPanelShown());
  appUpdState = 0;
  EXPECT_FALSE(appUpdPanelShown());
}

TEST_F(AppUpdateTest, ProgressBarUsesAnnouncedSizeUntilTheJobKnowsItsTotal) {
  accept(false);
  appUpdState = 2;
  // A job made by hand, with no transfer behind it, lets the test choose the exact byte counts.
  // 1048576 bytes are shown as 1.0 MB, and the manifest gave no size, hence 0.0.
  appUpdDlJob = std::make_shared<DlJob>();
  appUpdDlJob->received = 1048576;
  frame();
  EXPECT_TRUE(drawn("1.0 / 0.0 MB", 12, kWhite, false));
  // No total: the bar stays at 16 px, not at nothing.
  EXPECT_EQ(pixel(200 + 8, 279), pixel(200 + 10, 279));
  EXPECT_NE(pixel(200 + 8, 279), pixel(200 + 20, 279));
  EXPECT_EQ(pixel(200 + 20, 279), pixel(200 + 100, 279));
  // The job's own total now takes over. The bar is 400 px wide from x 200, so one of four
  // megabytes puts its edge at 300, between the two sampled pixels at 290 and 310.
  appUpdDlJob->total = 4194304;
  frame();
  EXPECT_TRUE(drawn("1.0 / 4.0 MB", 12, kWhite, false));
  EXPECT_NE(pixel(200 + 90, 279), pixel(200 + 110, 279));  // a quarter: 100 px
  // Dropped here, as no download stands behind it for TearDown to release.
  appUpdDlJob.reset();
}

// ---- download and installer start ----------------------------------------------

TEST_F(AppUpdateTest, UpdateFolderIsPrivateAndJoinedWithASeparator) {
  std::string want = tmp.string() + "/ZindraUpd/";
  EXPECT_EQ(appUpdFolder(), want);  // TMPDIR has no trailing "/"
  struct stat st {};
  ASSERT_EQ(stat(want.c_str(), &st), 0);
  // st_mode carries the file type as well; the mask keeps the permission bits.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  chmod(want.c_str(), 0755);  // a folder an older build made open
  // The second call finds the folder there and must narrow it again, not just return its name.
  EXPECT_EQ(appUpdFolder(), want);
  ASSERT_EQ(stat(want.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(AppUpdateTest, PlantedLinkForTheFolderIsNotFollowed) {
  fs::create_directories(tmp / "elsewhere");
  // The first argument is the target and the second the link, so the update folder's usual name
  // now leads to "elsewhere".
  fs::create_directory_symlink(tmp / "elsewhere", tmp / "ZindraUpd");
  std::string dir = appUpdFolder();
  EXPECT_NE(dir, tmp.string() + "/ZindraUpd/");
  // Searching backwards from position 0 can match at the start alone, so this asks whether the
  // path begins with the usual name and a dot, followed by some ending of its own.
  EXPECT_EQ(dir.rfind(tmp.string() + "/ZindraUpd.", 0), 0u) << dir;
  EXPECT_EQ(appUpdFolder(), dir);  // the same folder for the whole run
  EXPECT_TRUE(fs::is_empty(tmp / "elsewhere"));
}

TEST_F(AppUpdateTest, DownloadedImageIsCheckedAndTheInstallerStarted) {
  std::string image = imageBytes(300000);
  offerImage(image);
  // A session cookie is set so that the loop over the requests shows it being held back; without
  // one there would be nothing to leak and the check would prove little.
  net.cookie = "sid=secret";
  clickAt(315, 385);  // "CẬP NHẬT"
  EXPECT_EQ(appUpdState, 2);
  // Failure shows as a state other than 2 and success as quitForUpdate. Waiting for either ends a
  // failing test at once, not after the 10-second limit.
  ASSERT_TRUE(ticksUntil([] { return appUpdState != 2 || quitForUpdate; }));
  EXPECT_TRUE(quitForUpdate);
  std::string dir = tmp.string() + "/ZindraUpd/";
  EXPECT_EQ(zt::readText(dir + "ZindraZedire-3.0.1.dmg"), image);
  struct stat st {};
  // lstat reports on the entry itself, so a link under this name would not pass for the script.
  ASSERT_EQ(lstat((dir + "install.sh").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0755u);
  EXPECT_EQ(zt::readText(dir + "install.sh"), installerScript());
  ASSERT_EQ(commands.size(), 1u);
  // The script gets this process's id, the image, the bundle to replace, the version and the
  // digest, in that order. The paths are quoted because they may hold spaces, and nohup with the
  // closing "&" lets the script outlive the game.
  EXPECT_EQ(commands[0], "/usr/bin/nohup /bin/bash '" + dir + "install.sh' " + std::to_string(getpid()) + " '" + dir +
                             "ZindraZedire-3.0.1.dmg' '" + appUpdAppPath + "' '3.0.1' '" + zt::sha256Hex(image) +
                             "' >> '" + dir + "update.log' 2>&1 &");
  for (const auto& r : server->requests()) {
    EXPECT_FALSE(r.has("Authorization")) << r.target;
    EXPECT_FALSE(r.has("Cookie")) << r.target;
  }
  EXPECT_EQ(net.cookie, "sid=secret");
}

TEST_F(AppUpdateTest, VerifiedImageIsReusedWithoutDownloading) {
  std::string image = imageBytes(5000);
  offerImage(image);
  // Placed under the name the download would use, with bytes that match the announced digest.
  zt::writeText(appUpdFolder() + "ZindraZedire-3.0.1.dmg", image);
  prepareUpdatePackage();
  EXPECT_EQ(appUpdState, 2);
  // One frame is enough, as there is no transfer to wait for.
  frame();
  EXPECT_TRUE(quitForUpdate);
  EXPECT_EQ(requestsFor("/dl/img.dmg"), 0);
}

TEST_F(AppUpdateTest, DigestMismatchDeletesTheImageAndRetryStartsOver) {
  std::string image = imageBytes(5000);
  offerImage(image);
  // The manifest keeps the digest of the proper image, so one extra byte is enough for a mismatch.
  server->file("/dl/img.dmg", image + "x");  // the host sends other bytes
  prepareUpdatePackage();
  ASSERT_TRUE(ticksUntil([] { return appUpdState != 2; }));
  EXPECT_EQ(appUpdState, 3);
  EXPECT_EQ(appUpdMessage, "Tệp tải về bị hỏng. Hãy thử lại.");
  // The bad file has to go: left in place, it could be taken up again by the retry. The absence of
  // a Range header further down shows that the retry asks for the whole image.
  EXPECT_FALSE(fs::exists(appUpdDmg));
  EXPECT_FALSE(quitForUpdate);
  server->file("/dl/img.dmg", image);
  clickAt(195 + 150, 385);  // "THỬ LẠI"
  ASSERT_TRUE(ticksUntil([] { return appUpdState != 2 || quitForUpdate; }));
  EXPECT_TRUE(quitForUpdate);
  for (const auto& r : server->requests()) EXPECT_FALSE(r.has("Range")) << "from offset 0";
}

TEST_F(AppUpdateTest, DownloadErrorShowsTheNetworkText) {
  offerImage(imageBytes(100));
  // Changed after the manifest was accepted, so the offer stands but the address answers 404.
  appUpdUrl = server->url("/dl/missing.dmg");
  prepareUpdatePackage();
  ASSERT_TRUE(ticksUntil([] { return appUpdState != 2; }));
  EXPECT_EQ(appUpdState, 3);
  EXPECT_EQ(appUpdMessage, "Tải bản mới bị lỗi. Kiểm tra mạng rồi thử lại.");
}

TEST_F(AppUpdateTest, StalledDownloadTimesOutOrIsStopped) {
  std::string image = imageBytes(200000);
  offerImage(image);
  server->route("/dl/img.dmg", [image](const ts::WebRequest&) {
    ts::WebReply r = ts::WebReply::make(200, image);
    // Half of the reply goes out and then the connection goes quiet without closing, so nothing
    // but the read limit or the player can end the transfer.
    r.stallAfter = r.bytes.size() / 2;
    return r;
  });
  // Short enough to make the first attempt fail quickly, well inside the 10 seconds ticksUntil()
  // allows.
  httpLimits().readMs = 300;
  prepareUpdatePackage();
  ASSERT_TRUE(ticksUntil([] { return appUpdState != 2; }));
  EXPECT_EQ(appUpdMessage, "Tải bản mới bị lỗi. Kiểm tra mạng rồi thử lại.");
  // With the usual limit the player stops it from the panel.
  httpLimits().readMs = 30000;
  clickAt(195 + 150, 385);  // "THỬ LẠI"
  ASSERT_EQ(appUpdState, 2);
  // Waits for the first bytes, so that the stop below hits a running transfer and not one still
  // connecting.
  ASSERT_TRUE(ticksUntil([] { return appUpdDlJob && appUpdDlJob->received > 0; }));
  frame();
  EXPECT_TRUE(drawn("Đang tải bản 3.0.1…", 20, kGold, true));
  clickAt(400, 385);  // "HỦY"
  // Stopping leads to the failed state and not to 0, so the player can still try again.
  EXPECT_EQ(appUpdState, 3);
  EXPECT_FALSE(appUpdDlJob);
  EXPECT_FALSE(quitForUpdate);
}

TEST_F(AppUpdateTest, InstallerThatCannotBeWrittenOrStartedFails) {
  std::string image = imageBytes(5000);
  offerImage(image);
  std::string dir = appUpdFolder();
  zt::writeText(dir + "ZindraZedire-3.0.1.dmg", image);
  fs::create_directory(dir + "install.sh");  // in the way and not removable as a file
  prepareUpdatePackage();
  frame();
  EXPECT_EQ(appUpdState, 3);
  EXPECT_EQ(appUpdMessage, "Không ghi được tệp cài đặt tạm.");
  // The image has passed its digest check and the fault lies with the script, so the next attempt
  // can use it without a download; the request count at the end is 0.
  EXPECT_TRUE(fs::exists(dir + "ZindraZedire-3.0.1.dmg"));  // kept for the retry
  fs::remove(dir + "install.sh");
  // The shell hook now reports failure. The folder in the way is gone, so the script can be
  // written and starting it is the step that fails.
  commandResult = 1;
  prepareUpdatePackage();
  frame();
  EXPECT_EQ(appUpdMessage, "Không chạy được bước cài đặt.");
  EXPECT_FALSE(quitForUpdate);
  EXPECT_EQ(requestsFor("/dl/img.dmg"), 0);
}

// Runs the whole chain against what the test server publishes: the check, the offer, the download,
// the digest and the installer start.
TEST_F(AppUpdateTest, TestServerAnnouncementIsOfferedAndItsImageVerifies) {
  ts::UpdateOptions o;
  o.appVersion = "3.2.0";
  ts::publishAppUpdate(serve(), o, [](const std::string&) {});
  appUpdRequested = false;
  ASSERT_TRUE(ticksUntil([] { return appUpdState == 1; }));
  EXPECT_EQ(appUpdVersion, "3.2.0");
  EXPECT_FALSE(appUpdForce);
  EXPECT_GT(appUpdSize, 0);
  // The bundle is set up by hand after the check, as offerImage() does, because that helper would
  // announce its own image.
  fs::create_directories(tmp / "Apps" / "Zindra.app");
  appUpdAppPath = (tmp / "Apps" / "Zindra.app").string();
  appUpdCanInstall = true;
  prepareUpdatePackage();
  ASSERT_TRUE(ticksUntil([] { return appUpdState != 2 || quitForUpdate; }));
  EXPECT_TRUE(quitForUpdate) << appUpdMessage;
  EXPECT_EQ(zt::sha256Hex(zt::readText(appUpdDmg)), appUpdSha256);
}

TEST_F(AppUpdateTest, LeftoverInstallerLinkIsReplacedNotFollowed) {
  std::string image = imageBytes(5000);
  offerImage(image);
  std::string dir = appUpdFolder();
  zt::writeText(dir + "ZindraZedire-3.0.1.dmg", image);
  zt::writeText(tmp / "victim.txt", "keep");
  // The script's name now leads to victim.txt. Opening it for writing would overwrite that file,
  // so the entry itself has to be removed first and a new file made in its place.
  fs::create_symlink(tmp / "victim.txt", dir + "install.sh");
  prepareUpdatePackage();
  frame();
  EXPECT_TRUE(quitForUpdate);
  EXPECT_EQ(zt::readText(tmp / "victim.txt"), "keep");
  EXPECT_FALSE(fs::is_symlink(dir + "install.sh"));
}

}  // namespace

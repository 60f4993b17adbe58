// The updater screen: its texts and bar in each state, the failure panel's
// buttons, and whole updates against the loopback update host, one of them
// cut off mid-file and resumed by the next start, one whose sizes add up
// past the int64 range.
#include <algorithm>
#include <cstdint>

#include "mkpack/mkpack.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "update_fixture.h"

namespace {


// Checks the update screen in two ways. Some tests set the updater's globals by hand (updState 1
// for checking, 2 for downloading, 3 for failed), run one frame, and look for the texts and pixels
// it drew. The others serve a manifest and files, then run frames until the scene leaves
// Scene::Update or updState becomes 3, and compare the pack folder with what was served. Stopping
// on both outcomes lets a failed update show its updError at once instead of running into the time
// limit.
class SceneTest : public zt::UpdateTest {
 protected:
  // Places the mouse in canvas coordinates with the click flag set, then runs the one frame that
  // handles it.
  void click(int x, int y) {
    in.x = x;
    in.y = y;
    in.click = true;
    frame();
  }
  // Serves a manifest of these files at "/manifest.json" and each file under
  // "/client/update/files/" + digest.
  void publish(const std::string& version, const std::vector<std::pair<std::string, std::string>>& files) {
    // A server that is already running is kept, so its routes and request log survive.
    if (!server) serve();
    json list = json::array();
    for (auto& [name, bytes] : files) {
      list.push_back(zt::entryFor(name, bytes));
      server->file("/client/update/files/" + zt::sha256Hex(bytes), bytes);
    }
    server->file("/manifest.json", json{{"version", version}, {"files", list}}.dump());
  }
  // rfind with position 0 matches at the start of the target alone, so requests for the manifest
  // are not counted.
  size_t fileRequests() {
    size_t n = 0;
    for (auto& r : server->requests()) n += r.target.rfind("/client/update/files/", 0) == 0;
    return n;
  }
};

TEST_F(SceneTest, FailurePanelOffersSkipOnlyWithAWorkingMainPack) {
  // The order matters: the last round leaves mainPackOk true, so the skip button exists for the
  // click after the loop.
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    // drawn looks in the text cache, so texts left from the previous round would be found again,
    // among them a skip button that should be absent.
    gfx.textCache.clear();
    mainPackOk = ok;
    packErrors = "qel.dat (thiếu)";
    updState = 3;
    updError = "Danh sách cập nhật không hợp lệ.";
    frame();
    EXPECT_TRUE(drawn("Chưa cập nhật được", 15, Color{255, 138, 138, 255}, true));
    EXPECT_TRUE(drawn(updError, 12, Color{234, 252, 255, 255}, false));
    EXPECT_TRUE(drawn("Thiếu/hỏng: qel.dat (thiếu)", 10, Color{255, 225, 138, 255}, false));
    EXPECT_TRUE(drawn("THỬ LẠI", 13, kWhite, true));
    EXPECT_TRUE(drawn("TẢI TRÊN WEB", 12, kWhite, true));
    EXPECT_EQ(drawn("BỎ QUA", 12, kWhite, true), ok);
  }
  // (516, 356) lies on the skip button, which leads to the login screen without an update. (270,
  // 356) below lies on the retry button, which stays on this screen and clears the state and the
  // error.
  click(466 + 50, 338 + 18);
  EXPECT_EQ(scene, Scene::Login);
  scene = Scene::Update;
  click(220 + 50, 338 + 18);
  EXPECT_EQ(scene, Scene::Update);
  EXPECT_EQ(updState, 0);
  EXPECT_TRUE(updError.empty());
}

// Either a broken main pack or any text in packErrors is enough for the repair title, even though
// updNewVersion is set.
TEST_F(SceneTest, TitlesNameTheVersionOnlyForIntactPacks) {
  updNewVersion = "3.1";
  struct Case {
    bool mainOk;
    const char* errors;
    const char* check;
  } cases[] = {
      {true, "", "Có bản mới 3.1 — đang kiểm tra file…"},
      {false, "", "Đang kiểm tra file của app…"},
      {true, "qel.dat (hỏng)", "Đang kiểm tra file của app…"},
  };
  for (const Case& c : cases) {
    gfx.textCache.clear();
    mainPackOk = c.mainOk;
    packErrors = c.errors;
    updState = 1;
    // The check is held as unfinished, so that the frame draws state 1 and does not move on.
    updCheckDone = false;
    frame();
    EXPECT_TRUE(drawn(c.check, 14, kWhite, true)) << c.check;
  }
}

// The answer is delayed by 1500 ms, so the frame draws the bar with 0 of 1000 bytes received. A
// bar in plain proportion would have no width; the filled colour at x = 236 and the empty track at
// x = 250 show the least width.
TEST_F(SceneTest, BarIsNeverNarrowerThanTwelvePixels) {
  serve();
  std::string a(1000, 'x');
  server->route("/client/update/files/" + zt::sha256Hex(a), [a](const ts::WebRequest&) {
    ts::WebReply r = ts::WebReply::make(200, a);
    r.delayMs = 1500;
    return r;
  });
  put("taffo.dat", "broken");
  mainPackOk = false;
  // Filling the globals by hand enters state 2 directly, with no manifest or check. The file is
  // requested at updBase followed by its digest.
  updBase = "/client/update/files/";
  updFiles = {{"a.dat", zt::sha256Hex(a), 1000}};
  updTotal = 1000;
  updState = 2;
  frame();
  EXPECT_TRUE(drawn("Đang tải lại file thiếu/hỏng (1/1)", 14, kWhite, true));
  EXPECT_TRUE(drawn("a.dat · 0.0 / 0.0 MB", 12, Color{234, 252, 255, 255}, false));
  // The mask drops the alpha byte, so the colour alone is compared.
  EXPECT_EQ(pixel(236, 322) & 0xFFFFFF, 0xFFB531u);
  EXPECT_EQ(pixel(250, 322) & 0xFFFFFF, 0x06122Cu);
}

// The first run has no marker and a broken main pack. The packs must arrive byte for byte and be
// loaded at once, which the button sheet proves.
TEST_F(SceneTest, FirstRunFetchesThePacksAndLaterRunsFindNothingToDo) {
  std::vector<std::pair<std::string, std::string>> packs;
  for (auto& [file, entries] : mkpack::demoPacks()) packs.emplace_back(file, mkpack::build(entries));
  publish("2.9.5", packs);
  mainPackOk = false;
  ASSERT_TRUE(runUntil([] { return scene != Scene::Update || updState == 3; }));
  ASSERT_EQ(scene, Scene::Login) << updError;
  for (auto& [file, bytes] : packs) EXPECT_EQ(get(file), bytes) << file;
  EXPECT_EQ(get("update_ok.txt"), "2.9.5");
  EXPECT_TRUE(mainPackOk);
  EXPECT_EQ(packErrors, "");
  Sheet* button = gfx.sheet("V/Etc/BtOk");  // the failure panel's buttons
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->frames.size(), 4u);
  // One request per pack: nothing was fetched twice.
  EXPECT_EQ(fileRequests(), packs.size());
  EXPECT_EQ(server->requests()[0].target, "/manifest.json");

  // The next start: the marker holds the version and the packs are intact.
  recoverInterruptedUpdate();
  EXPECT_FALSE(has("taffo.dat.old"));
  updaterReset();
  scene = Scene::Update;
  ASSERT_TRUE(runUntil([] { return scene != Scene::Update || updState == 3; }));
  EXPECT_EQ(scene, Scene::Login);
  // The count has not grown since the first run, so the second start downloaded no file.
  EXPECT_EQ(fileRequests(), packs.size());
  EXPECT_EQ(updState, 0);  // no check was even needed
}

// Two sizes of 5e18 each fit an int64_t, but their sum of 1e19 does not: the largest value is
// about 9.22e18. The total must stop at INT64_MAX rather than wrap to a negative number.
TEST_F(SceneTest, SizesThatSumPastTheInt64RangeStillUpdate) {
  serve();
  const std::string pack = mkpack::build(mkpack::demoEntries()), extra = "thêm";
  json list = json::array();
  for (const auto& [name, bytes] : {std::pair{"taffo.dat", pack}, std::pair{"bonus.dat", extra}}) {
    json e = zt::entryFor(name, bytes);
    e["size"] = 5e18;  // sizes play no part in the check, only in the bar
    list.push_back(e);
    server->file("/client/update/files/" + zt::sha256Hex(bytes), bytes);
  }
  server->file("/manifest.json", json{{"version", "2.9.7"}, {"files", list}}.dump());
  mainPackOk = false;
  int64_t total = 0, done = 0;
  ASSERT_TRUE(runUntil([&] {
    // Total and progress are sampled in every frame and their peaks kept, so the test does not
    // rely on what the globals hold once the update has ended.
    total = std::max(total, updTotal);
    done = std::max(done, updDone);
    return scene != Scene::Update || updState == 3;
  }));
  ASSERT_EQ(scene, Scene::Login) << updError;
  EXPECT_EQ(total, INT64_MAX);
  EXPECT_GE(done, 5'000'000'000'000'000'000);
  EXPECT_EQ(get("taffo.dat"), pack);
  EXPECT_EQ(get("bonus.dat"), extra);
}

TEST_F(SceneTest, UpdateCutOffMidFileResumesAtTheNextStart) {
  serve();
  std::string pack = mkpack::build(mkpack::demoEntries());
  std::string digest = zt::sha256Hex(pack);
  const size_t half = pack.size() / 2;
  server->route("/client/update/files/" + digest, [&](const ts::WebRequest&) {
    ts::WebReply r = ts::WebReply::make(200, pack);
    // stallAfter counts from the start of the whole answer, headers included. The difference of
    // the two sizes is the header length: with 200 header bytes and a pack of 1000, the answer
    // stops after 700 bytes, 500 of them file content.
    r.stallAfter = r.bytes.size() - pack.size() + half;  // then silence until the client leaves
    return r;
  });
  server->file("/manifest.json", json{{"version", "2.9.6"}, {"files", {zt::entryFor("taffo.dat", pack)}}}.dump());
  mainPackOk = false;
  // The job pointer is tested first because no download exists in the early frames.
  ASSERT_TRUE(runUntil([&] { return updDlJob && updDlJob->received == static_cast<int64_t>(half); }));

  // The client is stopped here; the next start repairs, then updates again.
  updaterReset();
  recoverInterruptedUpdate();
  // The half is kept in the .part file, and the digest beside it tells which file content it
  // belongs to.
  ASSERT_EQ(zt::readText(at("taffo.dat.part")), pack.substr(0, half));
  ASSERT_EQ(get("taffo.dat.part.sha"), digest);
  // This replaces the stalling route. The client must ask from the first byte it lacks, and the
  // answer names the last byte by index: for a pack of 1000 bytes, "bytes=500-" is answered with
  // "bytes 500-999/1000".
  server->route("/client/update/files/" + digest, [&](const ts::WebRequest& req) {
    EXPECT_EQ(req.header("Range"), "bytes=" + std::to_string(half) + "-");
    return ts::WebReply::make(206, pack.substr(half),
                              "Content-Range: bytes " + std::to_string(half) + "-" + std::to_string(pack.size() - 1) +
                                  "/" + std::to_string(pack.size()) + "\r\n");
  });
  scene = Scene::Update;
  ASSERT_TRUE(runUntil([] { return scene != Scene::Update || updState == 3; }));
  ASSERT_EQ(scene, Scene::Login) << updError;
  // The joined halves must equal the whole pack.
  EXPECT_EQ(get("taffo.dat"), pack);
  EXPECT_EQ(get("update_ok.txt"), "2.9.6");
}

}  // namespace

// The picture pack against the loopback update host: opened without a
// download when current, fetched and installed when not, with the manifest's
// errors, the progress bar, cancel and resume, retries and the digest check.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/common.h"
#include "events/events.h"
#include "input/input.h"
#include "net/net.h"
#include "picture_fixture.h"
#include "platform/platform.h"
#include "support/calls.h"
#include "support/fixture.h"
#include "ui/ui.h"
#include "web/web.h"

namespace {

// Runs hcPackFetch against the loopback host and steps frames on the test clock until the pack is
// open or packError is set. Results are read from hcgState, the pack folder, the drawn texts and
// the host's request log, which tells a download from a copy opened in place. A test calls serve()
// before it publishes or counts anything, since `server` is null until then.
constexpr Color kPackErrorInk{255, 138, 138, 255};
const char* const kManifestError = "Máy chủ tải chưa có gói tranh Tìm điểm khác nhau. Hãy thử lại sau.";

class PicturePack : public zt::PictureTest {
 protected:
  json entry(const std::string& bytes) {
    return {{"name", "hc.dat"}, {"sha256", zt::pictureSha(bytes)}, {"size", bytes.size()}};
  }
  // Counts every transfer attempt, retries and resumes included, but not manifest requests. The
  // log is never emptied here, so tests with several rounds compare against an earlier count.
  size_t fileRequests() {
    size_t n = 0;
    for (auto& r : server->requests()) n += r.target.rfind("/client/update/files/", 0) == 0;
    return n;
  }
  // Sub 1 is the pack step, which ends by moving on or by an error that stays on it. This is
  // already true while sub is 0, so it says something only after hcPackFetch.
  bool settled() { return hcgState.sub != 1 || !hcgState.packError.empty(); }
};

TEST_F(PicturePack, UpdateHostListsThePackAsLazyAndACurrentCopyOpensWithoutDownload) {
  serve();
  // The update host's own manifest: hc.dat goes under "lazy", never "files".
  const std::filesystem::path folder = home / "published";
  zt::writeText(folder / "hc.dat", zt::picturePackBytes());
  zt::writeText(folder / "a.dat", "other pack");
  ts::UpdateOptions o;
  o.folder = folder.string();
  std::string error;
  ASSERT_TRUE(ts::publishUpdate(*server, o, [](const std::string&) {}, error)) << error;

  // An older copy is replaced through a download, then installed.
  zt::writeText(packFile("hc.dat"), "an older picture pack");
  hcPackFetch();
  ASSERT_TRUE(runUntil([&] { return settled(); }));
  EXPECT_EQ(hcgState.packError, "");
  EXPECT_EQ(hcgState.sub, 2);
  EXPECT_EQ(fileRequests(), 1u);
  EXPECT_EQ(zt::readText(packFile("hc.dat")), zt::picturePackBytes());
  EXPECT_FALSE(std::filesystem::exists(packFile("hc.dat.part")));
  EXPECT_FALSE(std::filesystem::exists(packFile("hc.dat.part.sha")));
  // This key appears in the sprite manifest once the pack has been loaded, not merely saved.
  EXPECT_TRUE(gfx.spriteManifest.contains("V/SpotDiff/__hcpack"));

  // The current copy: the game opens at once.
  hcgState = HcgState{};
  hcPackFetch();
  ASSERT_TRUE(runUntil([&] { return settled(); }));
  EXPECT_EQ(hcgState.sub, 2);
  // Still the one transfer from the first entry, so the copy on disk was accepted by itself.
  EXPECT_EQ(fileRequests(), 1u);
  EXPECT_EQ(zt::requestsTo("/api/hc").size(), 2u) << "each entry asks for the game's state";
}

TEST_F(PicturePack, ManifestWithoutAUsableEntryShowsTheError) {
  const std::string digest = zt::pictureSha("x");
  // Each entry has a single fault, so no other check can hide the one under test. The "not hex"
  // digest has the right 64 characters and fails only by its last one.
  struct Case {
    const char* what;
    json manifest;
  } cases[] = {
      {"63 digits", {{"lazy", {{{"name", "hc.dat"}, {"sha256", digest.substr(1)}, {"size", 1}}}}}},
      {"not hex", {{"lazy", {{{"name", "hc.dat"}, {"sha256", std::string(63, 'a') + "g"}, {"size", 1}}}}}},
      {"other names only", {{"lazy", {{{"name", "hd.dat"}, {"sha256", digest}, {"size", 1}}}}}},
      {"no lazy list", {{"files", json::array()}}},
      {"not an object", json::array({1, 2})},
  };
  serve();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server->file("/manifest.json", c.manifest.dump());
    hcPackFetch();
    ASSERT_TRUE(runUntil([&] { return settled(); }));
    EXPECT_EQ(hcgState.packError, kManifestError);
    EXPECT_EQ(fileRequests(), 0u);
    frame();
    // Two sizes smaller at most, then cut: one text within 370 pixels.
    std::vector<std::pair<int, std::string>> shown;
    // The search starts below the smallest allowed size, so a text shrunk to 8 or 9 is found and
    // fails the check for 10.
    for (int size = 8; size <= 12; ++size)
      for (const std::string& t : zt::cachedTexts(size, kPackErrorInk, true)) shown.push_back({size, t});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_GE(shown[0].first, 10);
    EXPECT_LE(gfx.textW(shown[0].second, shown[0].first, true), 370);
    // Only the start is compared, because the end may have been cut to fit.
    EXPECT_EQ(shown[0].second.rfind("Máy chủ tải chưa có gói tranh", 0), 0u) << shown[0].second;
  }
  // "QUAY LẠI" leaves for the channel screen.
  click(420 + 60, 338 + 18);
  EXPECT_EQ(hcgState.sub, 0);
  EXPECT_EQ(scene, Scene::Channel);
}

TEST_F(PicturePack, SizeZeroShowsTheNarrowestBarAndNoTotal) {
  serve();
  const std::string bytes = zt::picturePackBytes();
  json e = entry(bytes);
  e["size"] = 0;
  publishLazy(e);
  server->route("/client/update/files/" + zt::pictureSha(bytes), [bytes](const ts::WebRequest&) {
    ts::WebReply r = ts::WebReply::make(200, bytes);
    // The delay keeps the transfer open long enough for a frame to draw its progress.
    r.delayMs = 1500;
    return r;
  });
  hcPackFetch();
  // Stopping on settled() as well ends the wait early if the fetch fails before a job exists.
  ASSERT_TRUE(runUntil([&] { return hcgState.dlJob != nullptr || settled(); }));
  frame();
  EXPECT_TRUE(drawn("hc.dat · 0.0 / 0.0 MB", 12, Color{234, 252, 255, 255}, false));
  // The mask drops the top byte and leaves the colour. The fill covers x = 236 but not x = 250, so
  // a total of 0 gives a sliver, neither a full bar nor a division by zero.
  EXPECT_EQ(pixel(236, 314) & 0xFFFFFF, 0xFFB531u);
  EXPECT_EQ(pixel(250, 314) & 0xFFFFFF, 0x06122Cu);
  ASSERT_TRUE(runUntil([&] { return settled(); }));
  EXPECT_EQ(hcgState.sub, 2);
}

TEST_F(PicturePack, CancelKeepsThePartAndTheNextTryResumes) {
  serve();
  const std::string bytes = zt::picturePackBytes();
  publishLazy(entry(bytes));
  server->route("/client/update/files/" + zt::pictureSha(bytes), [bytes](const ts::WebRequest& req) {
    const std::string range = req.header("Range");
    if (range.rfind("bytes=", 0) == 0) {
      // The number parse stops at the dash, so "bytes=50-" gives 50.
      const size_t from = std::stoul(range.substr(6));
      // The last position in Content-Range is inclusive: for a 100-byte pack resumed at 50 the
      // header reads "bytes 50-99/100".
      return ts::WebReply::make(206, bytes.substr(from),
                                "Content-Range: bytes " + std::to_string(from) + "-" +
                                    std::to_string(bytes.size() - 1) + "/" + std::to_string(bytes.size()) + "\r\n");
    }
    ts::WebReply r = ts::WebReply::make(200, bytes);
    // Counting back from the end of the reply holds back half of the body, whatever stands before
    // it.
    r.stallAfter = r.bytes.size() - bytes.size() / 2;  // half the body, then silence
    return r;
  });
  hcPackFetch();
  // Some bytes must have arrived before the cancel, or there would be no part to resume; the stall
  // keeps the transfer from finishing first.
  ASSERT_TRUE(runUntil([&] { return hcgState.dlJob && hcgState.dlJob->received > 0; }));
  click(340 + 60, 346 + 16);  // "HUỶ"
  EXPECT_EQ(hcgState.dlJob, nullptr);
  EXPECT_EQ(hcgState.sub, 0);
  EXPECT_EQ(scene, Scene::Channel);
  EXPECT_TRUE(std::filesystem::exists(packFile("hc.dat.part")));

  // The cancel left for the channel screen, so the scene is set back before the next try.
  scene = Scene::Picture;
  hcPackFetch();
  ASSERT_TRUE(runUntil([&] { return settled(); }));
  EXPECT_EQ(hcgState.sub, 2) << hcgState.packError;
  EXPECT_EQ(zt::readText(packFile("hc.dat")), bytes);
  // The last request in the log is the second transfer; its Range header shows that it did not
  // start over.
  const auto& got = server->requests();
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back().header("Range").rfind("bytes=", 0), 0u) << "the second transfer resumes";
}

TEST_F(PicturePack, FailuresAreRetriedEightTimesUnlessTheServerRefuses) {
  // Nine tries are the first one plus eight retries. Status 416 is retried and ends as a network
  // error, while 404 counts as the server's refusal and ends at once.
  struct Case {
    int status;
    size_t tries;
    const char* error;
  } cases[] = {
      {416, 9, "Tải gói tranh lỗi (mạng). Kiểm tra mạng rồi thử lại."},
      {404, 1, "Tải gói tranh lỗi (máy chủ). Kiểm tra mạng rồi thử lại."},
  };
  serve();
  const std::string bytes = zt::picturePackBytes();
  publishLazy(entry(bytes));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    size_t before = fileRequests();
    server->route("/client/update/files/" + zt::pictureSha(bytes),
                  [status = c.status](const ts::WebRequest&) { return ts::WebReply::make(status, ""); });
    hcPackFetch();
    // Steps of 1 ms stop right after the first failure, so the retry time can be checked exactly:
    // 2000 ms less the one step. The text rounds the remaining 1999 ms up to 2 seconds.
    ASSERT_TRUE(runUntil([&] { return hcgState.dlRetries > 0 || settled(); }, 1));
    if (c.tries > 1) {
      // The frame after the failure has stepped the clock by 1 ms.
      EXPECT_EQ(hcgState.dlRetryAt - nowTicks(), 1999u);
      frame();
      EXPECT_TRUE(drawn("Mạng chập chờn, 2 giây nữa tải tiếp…", 13, Color{255, 255, 255, 255}, true));
    }
    // Longer steps pass the waits between the remaining retries in fewer frames.
    ASSERT_TRUE(runUntil([&] { return settled(); }, 100));
    EXPECT_EQ(hcgState.packError, c.error);
    EXPECT_EQ(fileRequests() - before, c.tries);
    EXPECT_FALSE(std::filesystem::exists(packFile("hc.dat.part")));
  }
}

TEST_F(PicturePack, WrongDigestIsReportedAndNeverInstalled) {
  serve();
  const std::filesystem::path folder = home / "published";
  zt::writeText(folder / "hc.dat", zt::picturePackBytes());
  ts::UpdateOptions o;
  o.folder = folder.string();
  // The manifest then carries a digest that the served bytes do not match, so the transfer
  // succeeds and only the check after it fails.
  o.wrongDigest = true;
  std::string error;
  ASSERT_TRUE(ts::publishUpdate(*server, o, [](const std::string&) {}, error)) << error;
  hcPackFetch();
  ASSERT_TRUE(runUntil([&] { return settled(); }));
  EXPECT_EQ(hcgState.packError, "Gói tranh tải về bị hỏng. Hãy thử lại.");
  EXPECT_FALSE(std::filesystem::exists(packFile("hc.dat")));
  // Unlike after a cancel, the part is removed too, so the next try cannot resume from damaged
  // bytes.
  EXPECT_FALSE(std::filesystem::exists(packFile("hc.dat.part")));
  EXPECT_FALSE(gfx.spriteManifest.contains("V/SpotDiff/__hcpack"));
}

}  // namespace

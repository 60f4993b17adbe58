// Downloading stale files: where a ".part" resumes, the transfer against
// the loopback update host (206 resume, 200 restart, 416), verification,
// the retry count and its texts, and a folder that cannot be written.
#include "net/net.h"
#include "platform/platform.h"
#include "common/common.h"
#include "update_fixture.h"

namespace {

std::string bytesOf(size_t n, char seed) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += static_cast<char>(seed + (i * 7 + i / 13) % 26);
  return s;
}

UpdFile fileOf(const std::string& name, const std::string& bytes) {
  return {name, zt::sha256Hex(bytes), static_cast<int64_t>(bytes.size())};
}

class DownloadTest : public zt::UpdateTest {
 protected:
  // Puts the updater in state 2 with these files, served by the web server
  // under "/files/" + digest.
  void start(const std::vector<std::pair<std::string, std::string>>& files, bool ranges = true) {
    if (!server) serve();
    updBase = "/files/";
    updFiles.clear();
    updTotal = 0;
    for (auto& [name, bytes] : files) {
      UpdFile f = fileOf(name, bytes);
      server->file("/files/" + f.sha256, bytes, ranges);
      updFiles.push_back(f);
      updTotal += f.size;
    }
    updState = 2;
    updIndex = 0;
    updDone = 0;
  }
  bool leftState2() {
    return runUntil([] { return updState != 2 || scene != Scene::Update; });
  }
};

TEST_F(DownloadTest, ResumeOffsetFollowsThePartAndItsDigest) {
  UpdFile e = fileOf("a.dat", bytesOf(100, 'a'));
  struct Case {
    const char* what;
    int partSize;  // -1: no ".part"
    std::string sha;
    int64_t offset;
  } cases[] = {
      {"nothing yet", -1, "", 0},
      {"half, same digest", 40, e.sha256, 40},
      {"half, other digest", 40, std::string(64, 'b'), 0},
      {"half, no digest file", 40, "", 0},
      {"empty part", 0, e.sha256, 0},
      {"whole size is never resumed", 100, e.sha256, 0},
      {"longer than the file", 120, e.sha256, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearPartFiles(e);
    if (c.partSize >= 0) put("a.dat.part", bytesOf(static_cast<size_t>(c.partSize), 'a'));
    if (!c.sha.empty()) put("a.dat.part.sha", c.sha);
    EXPECT_EQ(partResumeOffset(e), c.offset);
    EXPECT_EQ(has("a.dat.part"), c.offset > 0);
    EXPECT_EQ(get("a.dat.part.sha"), e.sha256);  // always ready before the first byte
  }
  clearPartFiles(e);
  EXPECT_FALSE(has("a.dat.part.sha"));
}

TEST_F(DownloadTest, FilesArriveInTurnAndResumeWhereTheyStopped) {
  std::string a = bytesOf(3000, 'a'), b = bytesOf(5000, 'k');
  start({{"a.dat", a}, {"b.dat", b}});
  // b.dat was half fetched by an earlier run.
  put("b.dat.part", b.substr(0, 2000));
  put("b.dat.part.sha", zt::sha256Hex(b));
  mainPackOk = false;  // nothing to load after the swap: the panel shows
  ASSERT_TRUE(leftState2());
  EXPECT_EQ(get("a.dat"), a);
  EXPECT_EQ(get("b.dat"), b);
  EXPECT_FALSE(has("a.dat.part.sha"));
  EXPECT_FALSE(has("b.dat.part"));
  auto reqs = server->requests();
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_FALSE(reqs[0].has("Range"));
  EXPECT_EQ(reqs[1].header("Range"), "bytes=2000-");
  EXPECT_EQ(updDone, 8000);
  EXPECT_EQ(updRetries, 0);
}

TEST_F(DownloadTest, ServerIgnoringTheRangeRestartsTheFile) {
  std::string a = bytesOf(4000, 'c');
  start({{"a.dat", a}}, false);
  put("a.dat.part", a.substr(0, 1000));
  put("a.dat.part.sha", zt::sha256Hex(a));
  mainPackOk = false;
  ASSERT_TRUE(leftState2());
  EXPECT_EQ(get("a.dat"), a);
}

TEST_F(DownloadTest, VerifiedPartIsKeptAndCountsAsComplete) {
  std::string a = bytesOf(2000, 'd');
  start({{"a.dat", a}});
  // A client stopped after the download but before the swap.
  put("a.dat.part", a);
  put("a.dat.part.sha", zt::sha256Hex(a));
  mainPackOk = false;
  ASSERT_TRUE(leftState2());
  EXPECT_EQ(get("a.dat"), a);
  EXPECT_TRUE(server->requests().empty());
}

TEST_F(DownloadTest, AWholePartIsHashedOffTheFrame) {
  std::string a = bytesOf(3000, 'f'), b = bytesOf(3000, 'g');
  start({{"a.dat", a}, {"b.dat", b}});
  put("a.dat.part", a);
  put("a.dat.part.sha", zt::sha256Hex(a));
  // b.dat's part is whole in size but holds other bytes.
  put("b.dat.part", a);
  put("b.dat.part.sha", zt::sha256Hex(b));
  updDownloadStep(nowTicks());
  EXPECT_EQ(updIndex, 0u) << "the frame goes on while a worker hashes the part";
  EXPECT_TRUE(updPartCheck);
  mainPackOk = false;
  ASSERT_TRUE(leftState2());
  EXPECT_EQ(get("a.dat"), a);
  EXPECT_EQ(get("b.dat"), b);
  EXPECT_FALSE(updPartCheck);
  auto reqs = server->requests();
  ASSERT_EQ(reqs.size(), 1u) << "only the part that failed its check is fetched, from the start";
  EXPECT_FALSE(reqs[0].has("Range"));
}

TEST_F(DownloadTest, ProgressIsShownInMegabytes) {
  std::string a = bytesOf(3 * 1048576 / 2, 'e');  // 1.5 MB
  serve();
  server->route("/files/" + zt::sha256Hex(a), [a](const ts::WebRequest&) {
    ts::WebReply r = ts::WebReply::make(200, a);
    r.stallAfter = r.bytes.size() - a.size() + a.size() / 3;  // a third, then silence
    r.resumeMs = 800;
    return r;
  });
  start({{"a.dat", a}});
  mainPackOk = false;
  ASSERT_TRUE(runUntil([] { return updDlJob && updDlJob->received >= 524288; }));
  frame();
  const Color label{234, 252, 255, 255};
  EXPECT_TRUE(drawn("a.dat · 0.5 / 1.5 MB", 12, label, false));
  EXPECT_TRUE(drawn("Đang tải dữ liệu game (1/1)", 14, Color{255, 255, 255, 255}, true));
  // About a third of the bar is orange.
  uint32_t filled = zt::UpdateTest::pixel(230 + 100, 322), empty = zt::UpdateTest::pixel(230 + 150, 322);
  EXPECT_EQ(filled & 0xFFFFFF, 0xFFB531u);
  EXPECT_EQ(empty & 0xFFFFFF, 0x06122Cu);
  ASSERT_TRUE(leftState2());
  EXPECT_EQ(get("a.dat"), a);
}

// Nine transport failures in a row end the update on the ninth; between
// them the status counts the retries of this file.
TEST_F(DownloadTest, RetriesAreCountedPerFileAndEndAfterEight) {
  serve();
  std::string a = bytesOf(500, 'f');
  UpdFile e = fileOf("a.dat", a);
  int calls = 0;
  server->route("/files/" + e.sha256, [&calls](const ts::WebRequest&) {
    ++calls;
    ts::WebReply r;
    r.bytes = "garbage";  // no HTTP head: a transport failure
    return r;
  });
  updBase = "/files/";
  updFiles = {e};
  updTotal = e.size;
  updState = 2;
  for (int retry = 1; retry <= 8; ++retry) {
    // The retry armed by the previous failure has to start and fail first.
    ASSERT_TRUE(runUntil([retry] { return !updDlJob && updRetryAt != 0 && updRetries == retry; }, 1)) << retry;
    EXPECT_EQ(updRetries, retry);
    EXPECT_EQ(updStatus, "Mạng chập chờn, 2 giây nữa tải tiếp (lần " + std::to_string(retry) + "/8)…");
    EXPECT_EQ(updRetryAt - nowTicks(), 2000u - 1u);  // from the frame that saw it
    frame();
    EXPECT_TRUE(drawn("a.dat · chờ tải tiếp…", 12, Color{234, 252, 255, 255}, false));
    platform::advanceTestTicks(updRetryAt - nowTicks());
  }
  ASSERT_TRUE(leftState2());
  EXPECT_EQ(updState, 3);
  EXPECT_EQ(calls, 9);
  EXPECT_EQ(updError.rfind("Tải a.dat lỗi (", 0), 0u) << updError;
  EXPECT_NE(updError.find("). Kiểm tra mạng rồi thử lại."), std::string::npos);
}

TEST_F(DownloadTest, RetryTitleAndCountGoBackToZeroOnTheNextFile) {
  serve();
  std::string a = bytesOf(700, 'g'), b = bytesOf(900, 'h');
  UpdFile fa = fileOf("a.dat", a);
  int calls = 0;
  server->route("/files/" + fa.sha256, [&calls, a](const ts::WebRequest&) {
    if (++calls == 1) {
      ts::WebReply r;
      r.bytes = "x";
      return r;
    }
    ts::WebReply r = ts::WebReply::make(200, a);
    r.delayMs = 300;  // long enough to see the retry title
    return r;
  });
  start({{"b.dat", b}});
  updFiles.insert(updFiles.begin(), fa);
  updTotal += fa.size;
  mainPackOk = false;
  ASSERT_TRUE(runUntil([] { return updRetries == 1; }, 1));
  platform::advanceTestTicks(2000);
  ASSERT_TRUE(runUntil([] { return updDlJob != nullptr; }, 1));
  frame();
  EXPECT_TRUE(drawn("Mạng chập chờn, đang tải tiếp (lần 1) (1/2)", 14, Color{255, 255, 255, 255}, true));
  ASSERT_TRUE(runUntil([] { return updIndex == 1; }, 1));
  EXPECT_EQ(updRetries, 0);
  ASSERT_TRUE(leftState2());
  EXPECT_EQ(get("a.dat"), a);
  EXPECT_EQ(get("b.dat"), b);
}

TEST_F(DownloadTest, HttpErrorsEndOrWipe) {
  std::string a = bytesOf(800, 'i');
  UpdFile e = fileOf("a.dat", a);
  serve();
  int status = 0;
  server->route("/files/" + e.sha256, [&status](const ts::WebRequest&) { return ts::WebReply::make(status, ""); });
  // Any status but 416 ends the update at once.
  status = 404;
  start({});
  updFiles = {e};
  updTotal = e.size;
  ASSERT_TRUE(leftState2());
  EXPECT_EQ(updState, 3);
  EXPECT_EQ(updRetries, 0);
  EXPECT_EQ(updError, "Tải a.dat lỗi (HTTP_404). Kiểm tra mạng rồi thử lại.");
  // 416 throws the part away and tries again from 0.
  updaterReset();
  status = 416;
  updBase = "/files/";
  updFiles = {e};
  updTotal = e.size;
  updState = 2;
  put("a.dat.part", a.substr(0, 100));
  put("a.dat.part.sha", e.sha256);
  ASSERT_TRUE(runUntil([] { return updRetries == 1; }, 1));
  EXPECT_FALSE(has("a.dat.part"));
  EXPECT_FALSE(has("a.dat.part.sha"));
}

TEST_F(DownloadTest, WrongDigestWipesAndEndsAfterTheRetries) {
  std::string a = bytesOf(600, 'j');
  UpdFile e = fileOf("a.dat", a);
  serve();
  server->file("/files/" + e.sha256, bytesOf(600, 'z'));
  updBase = "/files/";
  updFiles = {e};
  updTotal = e.size;
  updState = 2;
  ASSERT_TRUE(runUntil([] { return updRetries == 1; }, 1));
  EXPECT_FALSE(has("a.dat.part"));  // the next try starts from 0
  ASSERT_TRUE(runUntil([] { return updState != 2; }, 500));
  EXPECT_EQ(updState, 3);
  EXPECT_EQ(updError, "File a.dat tải về bị hỏng. Hãy thử lại.");
  EXPECT_EQ(server->requests().size(), 9u);
}

TEST_F(DownloadTest, UnwritableFolderEndsAtOnceWithAdvice) {
  std::string a = bytesOf(600, 'k');
  start({{"a.dat", a}});
  // A folder where the ".part" must go: it cannot be opened for writing.
  std::filesystem::create_directories(at("a.dat.part"));
  ASSERT_TRUE(leftState2());
  EXPECT_EQ(updState, 3);
  EXPECT_EQ(updError,
            "Không ghi được a.dat (đĩa đầy hoặc thư mục không cho ghi?). Hãy giải nén app ra Desktop / dọn đĩa "
            "rồi thử lại.");
  EXPECT_FALSE(has("a.dat.part.sha"));
}

}  // namespace

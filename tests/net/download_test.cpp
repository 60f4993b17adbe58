// Resumable downloads against the loopback web server: fresh and resumed
// transfers, servers that ignore or refuse the range, write failures,
// progress fields, and letting go of a transfer.
#include <algorithm>

#include "net/web_fixture.h"

namespace {

std::string resource(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += static_cast<char>('a' + (i * 7 + i / 26) % 26);
  return s;
}

class DownloadTest : public zt::WebTest {
 protected:
  std::string target() const { return (dir / "pack.part").string(); }
  std::shared_ptr<DlJob> fetch(const std::string& path, int64_t offset) {
    auto job = net.download(server->url(path), target(), offset);
    EXPECT_TRUE(finished(job));
    return job;
  }
  std::string saved() const { return zt::readText(target()); }
};

TEST_F(DownloadTest, FreshAndResumedTransfers) {
  serve();
  const std::string full = resource(1500);
  server->file("/ranged", full, true);
  server->file("/whole", full, false);
  struct Case {
    const char* name;
    const char* path;
    int64_t offset;
    bool ok;
    std::string error;
    int64_t received, total;
    std::string file;
  } cases[] = {
      {"fresh", "/ranged", 0, true, "", 1500, 1500, full},
      {"negative offset is fresh", "/ranged", -5, true, "", 1500, 1500, full},
      {"resumed with 206", "/ranged", 1000, true, "", 1500, 1500, full},
      {"range ignored: starts over", "/whole", 1000, true, "", 1500, 1500, full},
      {"range past the end: 416", "/ranged", 1500, false, "HTTP_416", 0, 0, full.substr(0, 1500)},
      {"missing resource: 404", "/nothing", 0, false, "HTTP_404", 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A partial file whose kept part is right, as left by an earlier try.
    zt::writeText(target(), full.substr(0, c.offset > 0 ? static_cast<size_t>(c.offset) : 0));
    auto job = fetch(c.path, c.offset);
    EXPECT_EQ(job->ok, c.ok);
    EXPECT_EQ(job->error, c.error);
    EXPECT_EQ(job->received, c.received);
    EXPECT_EQ(job->total, c.total);
    EXPECT_EQ(saved(), c.file);
    ts::WebRequest r = server->requests().back();
    EXPECT_EQ(r.has("Range"), c.offset > 0);
    if (c.offset > 0) {
      EXPECT_EQ(r.header("Range"), "bytes=" + std::to_string(c.offset) + "-");
    }
    EXPECT_FALSE(r.has("Authorization"));
    EXPECT_FALSE(r.has("Content-Type"));
  }
}

TEST_F(DownloadTest, ProgressStartsAtTheKeptOffset) {
  serve();
  const std::string full = resource(300000);
  server->file("/big", full);
  zt::writeText(target(), full.substr(0, 1000));
  auto job = net.download(server->url("/big"), target(), 1000);
  int64_t lowest = INT64_MAX;
  while (!job->done) {
    if (job->total > 0) lowest = std::min<int64_t>(lowest, job->received);
    std::this_thread::yield();
  }
  EXPECT_TRUE(job->ok) << job->error;
  EXPECT_GE(lowest, 1000);
  EXPECT_EQ(job->received, 300000);
  EXPECT_EQ(job->total, 300000);
  EXPECT_EQ(saved(), full);
}

TEST_F(DownloadTest, AnswersThatDoNotFitTheRequestLeaveTheFileAlone) {
  serve();
  struct Case {
    const char* name;
    std::string reply;
    int64_t offset;
    std::string error;
  } cases[] = {
      {"206 from the wrong start", "HTTP/1.1 206 P\r\nContent-Range: bytes 0-4/10\r\nContent-Length: 5\r\n\r\nXXXXX", 5,
       "HTTP_206"},
      {"206 without Content-Range", "HTTP/1.1 206 P\r\nContent-Length: 5\r\n\r\nXXXXX", 5, "HTTP_206"},
      {"206 to a fresh request", "HTTP/1.1 206 P\r\nContent-Range: bytes 0-4/5\r\nContent-Length: 5\r\n\r\nXXXXX", 0,
       "HTTP_206"},
      {"cut short", "HTTP/1.1 206 P\r\nContent-Range: bytes 5-9/10\r\nContent-Length: 5\r\n\r\nfg", 5, "SHORT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->route("/r", [&](const ts::WebRequest&) {
      ts::WebReply r;
      r.bytes = c.reply;
      return r;
    });
    zt::writeText(target(), "abcde");
    auto job = fetch("/r", c.offset);
    EXPECT_FALSE(job->ok);
    EXPECT_EQ(job->error, c.error);
    // A failed resume keeps what it had; a cut-short one keeps what came.
    EXPECT_EQ(saved(), c.offset == 0 ? "" : c.error == "SHORT" ? "abcdefg" : "abcde");
  }
}

TEST_F(DownloadTest, UnsizedAndOverlongBodies) {
  serve();
  server->route("/unsized", [](const ts::WebRequest&) {
    ts::WebReply r;
    r.bytes = "HTTP/1.1 200 OK\r\n\r\n" + resource(5000);
    return r;
  });
  server->route("/long", [](const ts::WebRequest&) {
    ts::WebReply r;
    r.bytes = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nabcdEXTRA";
    return r;
  });
  auto job = fetch("/unsized", 0);
  EXPECT_TRUE(job->ok) << job->error;
  EXPECT_EQ(job->total, 0);
  EXPECT_EQ(job->received, 5000);
  EXPECT_EQ(saved(), resource(5000));
  job = fetch("/long", 0);
  EXPECT_TRUE(job->ok) << job->error;
  EXPECT_EQ(saved(), "abcd");
  EXPECT_EQ(job->received, 4);
}

TEST_F(DownloadTest, UnwritableTargetFailsBeforeAnyTraffic) {
  serve();
  server->file("/f", "x");
  auto job = net.download(server->url("/f"), (dir / "missing" / "f.part").string(), 0);
  ASSERT_TRUE(finished(job));
  EXPECT_FALSE(job->ok);
  EXPECT_EQ(job->error, "WRITE_FAIL");
  EXPECT_EQ(server->connections(), 0);
}

TEST_F(DownloadTest, ReleasedTransferStopsWritingBeforeTheNextOneOpensTheFile) {
  serve();
  const std::string full = resource(4000);
  // The first answer sends 1000 bytes, pauses, then sends the rest of a
  // different resource: a worker still writing would spoil the file.
  server->route("/stall", [&](const ts::WebRequest&) {
    ts::WebReply r = ts::WebReply::make(200, full.substr(0, 1000) + std::string(3000, '#'));
    r.stallAfter = r.bytes.size() - 3000;
    r.resumeMs = 400;
    return r;
  });
  server->file("/f", full);
  auto first = net.download(server->url("/stall"), target(), 0);
  ASSERT_TRUE(server->waitFor([&] { return first->received >= 1000; }, 5000));
  auto held = first;
  releaseDownload(first);
  EXPECT_EQ(first, nullptr);
  EXPECT_TRUE(held->cancel);
  // Resuming at once waits for the released worker to let go of the file.
  auto second = net.download(server->url("/f"), target(), 1000);
  ASSERT_TRUE(finished(second));
  EXPECT_TRUE(second->ok) << second->error;
  EXPECT_EQ(saved(), full);
  // The released job's outcome is untouched, and its worker wrote nothing
  // more after the pause.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_EQ(saved(), full);
  EXPECT_FALSE(held->done);
  EXPECT_FALSE(held->ok);
  EXPECT_EQ(held->error, "");
}

}  // namespace

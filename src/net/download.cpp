// Resumable downloads: one URL into one file on a detached worker, with a
// range request to resume, progress in the shared job, and one worker at a
// time per target file.
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <set>
#include <thread>

#include "net/http.h"
#include "net/net.h"
#include "common/common.h"

namespace {

// The files the downloads hold. Never freed: a worker may finish its file
// while the process exits.
struct Targets {
  std::mutex mu;
  std::condition_variable freed;
  std::set<std::string> held;
};

Targets& targets() {
  static Targets* t = new Targets;
  return *t;
}

// Holds a target file for one worker: a worker whose job was let go may
// still be inside its last read, and two workers appending to one partial
// file would corrupt it, so the next one waits until the file is closed.
class TargetHold {
 public:
  explicit TargetHold(std::string key) : key(std::move(key)) {
    Targets& t = targets();
    std::unique_lock<std::mutex> hold(t.mu);
    t.freed.wait(hold, [&] { return !t.held.count(this->key); });
    t.held.insert(this->key);
  }
  ~TargetHold() {
    Targets& t = targets();
    {
      std::lock_guard<std::mutex> hold(t.mu);
      t.held.erase(key);
    }
    t.freed.notify_all();
  }
  TargetHold(const TargetHold&) = delete;
  TargetHold& operator=(const TargetHold&) = delete;

 private:
  std::string key;
};

// One name per file, however the caller spelled the path.
std::string targetKey(const std::string& file) {
  std::string p = file;
  for (char& c : p)
    if (c == '\\') c = '/';
  std::error_code ec;
  std::filesystem::path abs = std::filesystem::absolute(p, ec);
  return (ec ? std::filesystem::path(p) : abs).lexically_normal().string();
}

struct DlTask {
  std::shared_ptr<DlJob> job;
  std::string path, file, extra;
  NetEndpoint ep;
  int64_t offset = 0;
};

class DlWorker {
 public:
  explicit DlWorker(DlTask t) : t(std::move(t)) {}

  void run() {
    TargetHold hold(targetKey(t.file));
    DlJob& job = *t.job;
    if (job.cancel) return;  // let go before it began: nothing is touched
    f = wfopen(widen(t.file), t.offset > 0 ? L"ab" : L"wb");
    if (!f) return finish("WRITE_FAIL");
    std::string error;
    HttpExtras extras{&head, &job.cancel};
    bool ok = tlsHttp(narrow(t.ep.host), t.ep.port, t.ep.tls, "GET", t.path, httpBaseHeaders(t.ep) + t.extra, "",
                      status, &length, [this](const char* d, size_t n) { return piece(d, n); }, error, extras);
    // An empty answer still decides what the file holds: a restart empties it.
    if (ok && first && acceptable()) start();
    if (f) std::fclose(f);
    f = nullptr;
    if (job.cancel) return;
    if (status != 0 && !acceptable()) return finish("HTTP_" + std::to_string(status));
    if (writeFailed) return finish("WRITE_FAIL");
    if (!ok) return finish(error.empty() ? "NET_ERROR" : error);
    job.ok = true;
    job.done = true;
  }

 private:
  bool acceptable() const {
    return status == 200 || (status == 206 && t.offset > 0 && httpRangeStartsAt(head, t.offset));
  }

  void finish(std::string error) {
    t.job->error = std::move(error);
    t.job->done = true;
  }

  // The first piece (or an empty body) settles the start: a server that
  // ignored the range sends the whole resource, so the file starts over.
  bool start() {
    first = false;
    if (status == 200 && t.offset > 0) {
      std::fclose(f);
      f = wfopen(widen(t.file), L"wb");
      if (!f) {
        writeFailed = true;
        return false;
      }
    }
    int64_t kept = status == 206 && t.offset > 0 ? t.offset : 0;
    t.job->received = kept;
    if (length > 0) t.job->total = length + kept;
    return true;
  }

  bool piece(const char* data, size_t n) {
    if (t.job->cancel) return false;
    if (!acceptable()) return false;
    if (first && !start()) return false;
    // Each piece reaches the file before it is counted, so what a stopped
    // or killed client received is there to resume from.
    if (std::fwrite(data, 1, n, f) != n || std::fflush(f) != 0) {
      writeFailed = true;
      return false;
    }
    t.job->received += static_cast<int64_t>(n);
    return true;
  }

  DlTask t;
  FILE* f = nullptr;
  std::string head;
  int status = 0;
  int64_t length = -1;
  bool first = true;
  bool writeFailed = false;
};

}  // namespace

// A 206 answer must start where the kept part of the file ends, or the file
// would be stitched together from the wrong pieces.
bool httpRangeStartsAt(const std::string& head, int64_t offset) {
  std::string range = httpHeaderValue(head, "Content-Range");
  const std::string unit = "bytes ";
  if (range.compare(0, unit.size(), unit) != 0) return false;
  std::string from = range.substr(unit.size());
  size_t dash = from.find('-');
  if (dash == 0 || dash == std::string::npos || from.find_first_not_of("0123456789") != dash) return false;
  return from.substr(0, dash) == std::to_string(offset);
}

std::shared_ptr<DlJob> Net::download(const std::string& url, const std::string& file, int64_t offset) {
  DlTask t;
  t.job = std::make_shared<DlJob>();
  bool full = false;
  t.ep = webEndpoint(*this, url, t.path, full);
  if (offset > 0) t.extra = "Range: bytes=" + std::to_string(offset) + "-\r\n";
  t.file = file;
  t.offset = offset > 0 ? offset : 0;
  auto job = t.job;
  std::thread([t = std::move(t)]() mutable { DlWorker(std::move(t)).run(); }).detach();
  return job;
}

void releaseDownload(std::shared_ptr<DlJob>& job) {
  if (job) job->cancel = true;
  job.reset();
}

namespace {

// The ".part.sha" names the digest the ".part" belongs to.
bool partShaNames(const UpdFile& e) {
  std::string sha;
  FILE* f = std::fopen((partPathOf(e) + ".sha").c_str(), "rb");
  if (f) {
    char buf[128];
    sha.assign(buf, std::fread(buf, 1, sizeof buf, f));
    std::fclose(f);
  }
  return sha == e.sha256;
}

}  // namespace

std::string partPathOf(const UpdFile& e) { return packDir + e.name + ".part"; }

// A ".part" already whole (the client stopped before moving it in) needs no
// transfer once its digest matches: asking for the bytes past its end would
// only get a 416 and throw it away.
bool partWhole(const UpdFile& e) {
  return e.size > 0 && fileSizeOf(partPathOf(e)) == e.size && partShaNames(e);
}

int64_t partResumeOffset(const UpdFile& e) {
  const std::string part = partPathOf(e), sha = part + ".sha";
  int64_t n = fileSizeOf(part);
  if (n > 0 && n < e.size && partShaNames(e)) return n;
  unlink(part.c_str());
  if (FILE* f = std::fopen(sha.c_str(), "wb")) {
    std::fwrite(e.sha256.data(), 1, e.sha256.size(), f);
    std::fclose(f);
  }
  return 0;
}

void clearPartFiles(const UpdFile& e) {
  unlink(partPathOf(e).c_str());
  unlink((partPathOf(e) + ".sha").c_str());
}

std::string updateHostUrl(const std::string& path) {
  std::string host = narrow(net.host);
  if (host.find(':') != std::string::npos) host = "[" + host + "]";
  std::string url = "https://" + host;
  if (net.port != 443) url.append(":").append(std::to_string(net.port));
  return url.append(path);
}

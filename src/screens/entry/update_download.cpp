// Downloading the stale files one after the other into ".part" files, with
// resume, verification and retries of network trouble.
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <thread>

#include "net/net.h"
#include "screens/entry/entry.h"
#include "common/common.h"
#include "json_num.h"

namespace {

bool sameDigest(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The digest check of the ".part": -1 while the worker hashes it (started on
// the first call), then 1 when it matches and 0 when it does not.
int partDigestCheck(const UpdFile& e) {
  if (!updPartCheck) {
    auto check = std::make_shared<PartCheck>();
    updPartCheck = check;
    std::thread([check, path = partPathOf(e), want = e.sha256] {
      check->match = sameDigest(sha256FileHex(path), want);
      check->done = true;
    }).detach();
    return -1;
  }
  if (!updPartCheck->done) return -1;
  const bool match = updPartCheck->match;
  updPartCheck.reset();
  return match ? 1 : 0;
}

void fail(const std::string& text) {
  updError = text;
  updState = 3;
}

void failHttp(const UpdFile& e, const std::string& err) {
  fail("Tải " + e.name + " lỗi (" + err + "). Kiểm tra mạng rồi thử lại.");
}

// The current file is in its ".part": count it and go on to the next.
void fileVerified() {
  // The ".part.sha" stays until applyUpdate moves the file in, so a client
  // stopped before that keeps the finished download.
  updDone = jsonnum::addSat(updDone, updFiles[updIndex].size);
  releaseDownload(updDlJob);
  updRetries = 0;
  updIndex += 1;
  if (updIndex >= updFiles.size()) applyUpdate();
}

void jobFailed(uint32_t now, const UpdFile& e, const std::string& err) {
  if (err == "WRITE_FAIL") {
    clearPartFiles(e);
    return fail("Không ghi được " + e.name +
                " (đĩa đầy hoặc thư mục không cho ghi?). Hãy giải nén app ra Desktop / dọn đĩa rồi thử lại.");
  }
  bool wipe = err == "HTTP_416";
  if (!wipe && err.compare(0, 5, "HTTP_") == 0) return failHttp(e, err);
  if (!scheduleRetry(now, e, wipe)) failHttp(e, err);
}

}  // namespace

bool scheduleRetry(uint32_t now, const UpdFile& e, bool wipe) {
  if (updRetries > 7) return false;
  updRetries += 1;
  releaseDownload(updDlJob);
  updRetryAt = now + 2000;
  updStatus = "Mạng chập chờn, 2 giây nữa tải tiếp (lần " + std::to_string(updRetries) + "/8)…";
  if (wipe) clearPartFiles(e);
  return true;
}

void updDownloadStep(uint32_t now) {
  const UpdFile& e = updFiles[updIndex];
  if (!updDlJob && updRetryAt != 0 && now < updRetryAt) return;  // waiting to retry
  if (!updDlJob) {
    updRetryAt = 0;
    if (partWhole(e)) {
      const int check = partDigestCheck(e);
      if (check < 0) return;
      if (check > 0) return fileVerified();
    }
    int64_t offset = partResumeOffset(e);
    updDlJob = net.download(updBase + e.sha256, partPathOf(e), offset);
  }
  if (!updDlJob->done) return;
  if (updDlJob->ok) {  // a finished download is only kept once its digest matches
    const int check = partDigestCheck(e);
    if (check < 0) return;
    if (check > 0) return fileVerified();
    if (!scheduleRetry(now, e, true)) fail("File " + e.name + " tải về bị hỏng. Hãy thử lại.");
    return;
  }
  std::string err = updDlJob->error;
  jobFailed(now, e, err);
}

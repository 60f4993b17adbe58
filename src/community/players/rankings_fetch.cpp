// The rankings file from the maker's web host: one HTTPS download at most
// every five minutes, on a worker thread that shares only its job with the
// main thread, and the board's hand-over of the result.
#include <chrono>
#include <thread>

#include "community/players/players.h"
#include "net/net.h"
#include "platform/platform.h"

std::shared_ptr<BxJob> bxJob;
uint32_t bxJobAt = 0;
std::string bxhHost;
int32_t bxhPort = 0;
uint32_t bxhLimitMs = 15000;

namespace {

constexpr uint32_t kThrottleMs = 300000;
const char* const kPath = "/client/bxh/data/bxh.json";
const char* const kHeaders = "User-Agent: KorvaneApp\r\nAccept: application/json\r\n";

// Lets the worker go: a silent host notices the flag between its waits.
void dropJob(std::shared_ptr<BxJob>& job) {
  if (job) job->cancel.store(true);
  job.reset();
}

void download(std::shared_ptr<BxJob> job, std::string host, int port, uint32_t limitMs) {
  std::string body, error;
  bool overflow = false;
  int status = 0;
  int64_t length = -1;
  // A host that trickles the body a byte at a time never falls silent long
  // enough for the read limit: the whole transfer has a deadline of its own.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  HttpExtras extras;
  extras.cancel = &job->cancel;
  extras.headBy = deadline;
  // A body past the limit stops the transfer and fails it.
  const bool done = tlsHttp(host, port, true, "GET", kPath, kHeaders, "", status, &length,
                            [&](const char* data, size_t n) {
                              if (body.size() + n > kBxhBodyMax) {
                                overflow = true;
                                return false;
                              }
                              if (job->cancel.load() || std::chrono::steady_clock::now() >= deadline) return false;
                              body.append(data, n);
                              return true;
                            },
                            error, extras);
  // Only a whole answer with status 200 is kept; the main thread then reads it.
  job->status = status;
  job->ok = done && !overflow && status == 200;
  if (job->ok) job->body = std::move(body);
  job->done.store(true);
}

// Failure keeps what the board had; without earlier tables the caller
// falls back to the game server's list.
bool fail() {
  rankBoard.failed = true;
  return !rankBoard.data.is_object();
}

}  // namespace

void bxhFetch() {
  const uint32_t now = nowTicks();
  // Not again too soon, nor while the last fetch is still within its time.
  if (rankBoard.fetchAt != 0 && now - rankBoard.fetchAt < kThrottleMs + 1) return;
  if (bxJob && !bxJob->done.load() && now - bxJobAt < bxhLimitMs) return;
  // A worker still holding the previous job is told to stop; it finishes
  // on its own copy.
  rankBoard.fetchAt = now != 0 ? now : 1;
  rankBoard.failed = false;
  dropJob(bxJob);
  bxJob = std::make_shared<BxJob>();
  bxJobAt = now;
  rankBoard.loading = true;
  const NetSettings& s = netSettings();
  std::string host = bxhHost.empty() ? s.webHost : bxhHost;
  int port = bxhPort > 0 ? bxhPort : s.webPort;
  std::thread(download, bxJob, std::move(host), port, bxhLimitMs).detach();
}

bool bxhTake() {
  if (!bxJob) return false;
  if (!bxJob->done.load()) {
    // The worker's late result is lost.
    if (nowTicks() - bxJobAt <= bxhLimitMs) return false;
    dropJob(bxJob);
    rankBoard.loading = false;
    return fail();
  }
  std::shared_ptr<BxJob> job = std::move(bxJob);
  rankBoard.loading = false;
  if (!job->ok) return fail();
  json data = json::parse(job->body, nullptr, false);
  if (!data.is_object() || !jsonnum::at(data, "sc").is_object() || !jsonnum::at(data, "lv").is_object()) return fail();
  // Nothing of the file is trusted: every text and number is cleaned first.
  rankSanitize(data, rankBoard.data);
  ++rankStores;
  return false;
}

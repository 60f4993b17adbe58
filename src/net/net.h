// Network client and transport: the facade `net` and REST calls with
// callbacks.
#pragma once
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "json.h"
#include "common/common.h"
#include "net/settings.h"  // endpoint and protocol settings: defaults the environment may replace


// A REST call or HTTPS request in flight. The producer writes `status` and
// `result` before it stores true into `done`.
struct HttpJob {
  std::atomic<bool> done{false};
  int status = 0;
  json result;
};

// One queued REST call: its job, the callback the frame loop runs on the
// main thread once the job is done (may be empty), and what was asked.
struct PendingCall {
  std::shared_ptr<HttpJob> job;
  std::function<void(const json&)> callback;
  std::string method = {}, path = {};
};

// Queued calls, drained by the frame loop on the main thread.
extern std::vector<PendingCall> pendingCalls;

// A file download (Net::download). The worker writes the file and the job;
// the main thread reads `received` and `total` at any time and `ok` and
// `error` once `done` reads true.
struct DlJob {
  std::atomic<bool> done{false};
  std::atomic<bool> ok{false};
  std::atomic<int64_t> received{0};
  std::atomic<int64_t> total{0};
  std::string error;
  // Set when the owner lets go of the job. Two workers appending to one
  // partial file would corrupt it, so a cancelled worker writes nothing more
  // and a new transfer of the same file waits until it has closed it.
  std::atomic<bool> cancel{false};
};

// Lets go of a download: cancels its worker, then drops the handle.
void releaseDownload(std::shared_ptr<DlJob>& job);

// Where an HTTPS request goes and what it says about the client; copied into
// every worker, which never reads `net` again.
struct NetEndpoint {
  std::wstring host;
  int port = 443;
  bool tls = true;
  std::string cookie;  // empty: no Cookie header
  std::wstring userAgent;
};

// Splits a full URL into `endpoint` (scheme, host, port) and the request
// target `path`; false, with `path` the whole text and `endpoint` untouched,
// when the text has no "://".
bool parseUrl(const std::string& url, NetEndpoint& endpoint, std::string& path);
// The User-Agent and Cookie header lines of `endpoint`.
std::string httpBaseHeaders(const NetEndpoint& endpoint);
// Full URLs are fetched over TLS.
bool netUseTls();

class Net;
// The endpoint and request target of `url` for an HTTPS worker: parseUrl on
// the default endpoint of `n`; `full` tells whether the text had "://". The
// cookie goes with every HTTPS request, whatever host the URL names, and
// with no plain-HTTP one.
NetEndpoint webEndpoint(const Net& n, const std::string& url, std::string& path, bool& full);

// Optional extras of tlsHttp: the response head, and a flag that abandons a
// transfer while it waits for data.
struct HttpExtras {
  std::string* head = nullptr;
  const std::atomic<bool>* cancel = nullptr;
  // The response head must be complete by then, however it trickles in.
  std::chrono::steady_clock::time_point headBy = std::chrono::steady_clock::time_point::max();
};
// One HTTP/1.1 request on the calling thread; every body byte goes to `sink`
// in order (false aborts). `status` is 0 until a head was read; on failure
// `error` holds the stage ("CONNECT", "CA", "RNG", "CONF", "SETUP", "TLS " +
// description, "CERT", "SEND", "HEAD", "SINK", "SHORT", "CHUNK").
bool tlsHttp(const std::string& host, int port, bool tls, const std::string& method, const std::string& path,
             const std::string& headers, const std::string& body, int& status, int64_t* contentLength,
             const std::function<bool(const char*, size_t)>& sink, std::string& error,
             const HttpExtras& extras = {});

class BNet;
struct BNetEndpoint;
struct TlsWs;

// An error from the server or a kick out of the room: the event that says
// why a session or a room ended, which outlives the session that queued it.
bool saysWhyItEnded(const json& ev);

class Net {
 public:
  // The endpoints of the settings.
  Net();
  // The binary links at `endpoint` (tests point them at their own server).
  explicit Net(const BNetEndpoint& endpoint);
  ~Net();
  Net(const Net&) = delete;
  Net& operator=(const Net&) = delete;

  // Starts a REST call (relative path, over the lobby link) or an HTTPS
  // request (full URL, on a worker thread); returns at once.
  std::shared_ptr<HttpJob> request(const std::string& method, const std::string& url, const json& body);
  // Hands one client message {"t":…} to the realtime link; false when no
  // link took it.
  bool send(const json& msg);
  // Moves the oldest server event into `out`; false when none is queued.
  bool poll(json& out);
  // Marks the lobby link as wanted and starts connecting it.
  void wsConnect();
  // Marks the lobby link as not wanted and closes both links; what the
  // closed session left queued goes with it.
  void wsClose();
  // The same for a lobby link that was lost: the server's reasons for the
  // end (errors, a kick) stay queued, to be read after the loss.
  void wsCloseAfterLoss();
  // Stops the link I/O thread for good (at exit); nothing is sent after it.
  void stopLinks();
  // Fetches `url` into `file` on a worker thread, resuming at `offset`
  // bytes with a range request when it is above 0; returns at once.
  std::shared_ptr<DlJob> download(const std::string& url, const std::string& file, int64_t offset);

  // Without a protocol client: the realtime link is the JSON WebSocket at
  // "/ws" of the default host (tests).
  struct Legacy {};
  explicit Net(Legacy);

  // The default endpoint with the cookie it carries.
  NetEndpoint endpoint() const;

  std::wstring host;
  int port = 443;
  bool tls = true;
  std::string cookie;
  // kAppVersion's own macro, so that the wide text is one literal.
  std::wstring userAgent = L"KorvaneApp/" ZX_APP_VERSION " (Windows)";
  std::string token;  // session token; never logged
  size_t replyMax = 0;  // largest full-URL reply body taken, in bytes

  // The legacy WebSocket link, used only without a protocol client.
  TlsWs* ws = nullptr;     // guarded by wsMutex
  std::thread rxThread;    // its receive thread
  std::mutex rxMutex;      // guards events
  std::mutex wsMutex;      // guards ws
  std::deque<json> events;  // inbound events of the legacy link

  std::atomic<bool> connected{false};  // level: the realtime link is usable
  std::atomic<bool> linkLost{false};   // one-shot: a usable link went down
  std::atomic<bool> linkUp{false};     // one-shot: the link became usable
  std::atomic<bool> stop{false};

  // The protocol client behind the realtime link and relative-path calls.
  std::unique_ptr<BNet> bnet;

 private:
  // A full URL fetched over HTTPS on a worker thread.
  std::shared_ptr<HttpJob> fetchUrl(const std::string& method, const std::string& url, const json& body);
  // The legacy link's receive thread.
  void wsRxThread();
};

// The one network facade. Its link thread starts with the first link opened
// and stops before the globals are destroyed.
extern Net net;
// Makes sure the link thread of `net` stops at exit, before any global goes.
void netStopAtExit();
// Test builds only (ZX_TEST_LOGS): the last 64 messages handed to Net::send,
// oldest first, with session tokens and passwords hidden.
extern std::deque<json> netSentLog;
// Test builds only: the last 64 calls handed to Net::request as {"method",
// "url", "body"}, oldest first, with passwords and tokens in the body hidden.
extern std::deque<json> netRequestLog;

// Test builds only: with the environment variable ZX_RECORD_MESSAGES naming
// a file, each server event polled ("event") and each REST reply handed to
// its callback ("reply", with its path) is appended to it as one JSON line
// together with the scene, dialog and panel it met. Nothing otherwise.
void recordIncoming(const char* kind, const std::string& path, const json& msg);

// Frees a spent value on a worker thread of its own, in the order given: a
// reply of megabytes takes longer to free than a frame may last. The worker
// frees what is left when the process exits.
void releaseOffFrame(json&& value);
// Returns once every value handed to releaseOffFrame so far is freed.
void waitReleased();

// Net::request plus a PendingCall whose callback runs on the main thread.
void apiRequest(const std::string& method, const std::string& path, const json& body,
                std::function<void(const json&)> callback);

// ---- resumable downloads of manifest files into the pack folder --------------

// One file of the data manifest.
struct UpdFile {
  std::string name;    // bare file name inside packDir
  std::string sha256;  // 64 hex digits as published
  int64_t size = 0;
};
// The update host's URL of `path` (the configured web host over HTTPS).
std::string updateHostUrl(const std::string& path);
// The ".part" file in the pack folder a manifest entry downloads into.
std::string partPathOf(const UpdFile& e);
// The ".part" is already whole (the client stopped before moving it in) and
// its ".part.sha" names the entry's digest: no transfer is needed once the
// digest matches.
bool partWhole(const UpdFile& e);
// The offset to resume `e` from; leaves its ".part.sha" naming its digest.
int64_t partResumeOffset(const UpdFile& e);
// Deletes the ".part" and ".part.sha" of `e`.
void clearPartFiles(const UpdFile& e);

// REST calls with callbacks, and full-URL requests over HTTPS on detached
// worker threads that share only their job.
#include <condition_variable>
#include <cstdlib>
#include <thread>

#include "bnet/codec/codec.h"
#include "net/bnet_client.h"
#include "net/http.h"
#include "net/net.h"
#include "net/tls.h"
#include "text_num.h"

std::vector<PendingCall> pendingCalls;

namespace {

// The HTTPS worker of one full-URL request. A reply past `cap` bytes is
// dropped unread: the worker would otherwise hold whatever a server sends.
void fetchWorker(std::shared_ptr<HttpJob> job, std::string method, std::string path, std::string body,
                 std::string token, NetEndpoint ep, size_t cap) {
  std::string headers = httpBaseHeaders(ep) + "Content-Type: application/json\r\n";
  if (!token.empty()) headers += "Authorization: Bearer " + token + "\r\n";
  std::string response, error;
  int status = 0;
  bool tooLarge = false;
  bool ok = tlsHttp(narrow(ep.host), ep.port, ep.tls, method, path, headers, body, status, nullptr,
                    [&](const char* data, size_t n) {
                      if (n > cap - response.size()) {
                        tooLarge = true;
                        return false;
                      }
                      response.append(data, n);
                      return true;
                    },
                    error);
  tls::wipe(token);
  finishJob(*job, status, httpReplyResult(ok, status, response, tooLarge ? "TOO_LARGE" : error));
}

// The worker behind releaseOffFrame. It starts on first use and, at exit,
// frees what is still queued before it stops.
class Releaser {
 public:
  Releaser() : worker([this] { run(); }) {}
  ~Releaser() {
    {
      std::lock_guard<std::mutex> lock(m);
      stopping = true;
    }
    wake.notify_all();
    worker.join();
  }
  Releaser(const Releaser&) = delete;
  Releaser& operator=(const Releaser&) = delete;

  void add(json&& value) {
    {
      std::lock_guard<std::mutex> lock(m);
      queue.push_back(std::move(value));
      ++added;
    }
    wake.notify_all();
  }

  void waitAll() {
    std::unique_lock<std::mutex> lock(m);
    const uint64_t target = added;
    wake.wait(lock, [&] { return freed >= target; });
  }

 private:
  void run() {
    std::unique_lock<std::mutex> lock(m);
    for (;;) {
      wake.wait(lock, [this] { return stopping || !queue.empty(); });
      if (queue.empty()) return;
      json value = std::move(queue.front());
      queue.pop_front();
      lock.unlock();
      value = nullptr;  // the freeing itself, outside the lock
      lock.lock();
      ++freed;
      wake.notify_all();
    }
  }

  std::mutex m;
  std::condition_variable wake;
  std::deque<json> queue;
  uint64_t added = 0, freed = 0;
  bool stopping = false;
  std::thread worker;  // last: it starts once the members above are made
};

Releaser& releaser() {
  static Releaser r;
  return r;
}

}  // namespace

void releaseOffFrame(json&& value) {
  // Nothing held elsewhere: no need to wake the worker.
  if (!value.is_object() && !value.is_array() && !value.is_string()) {
    value = nullptr;
    return;
  }
  releaser().add(std::move(value));
}

void waitReleased() { releaser().waitAll(); }

json httpReplyResult(bool ok, int status, const std::string& response, const std::string& error) {
  if (!ok) return {{"ok", false}, {"error", "NET_ERROR"}, {"detail", error}};
  // Nesting as deep as a peer likes would overflow the stack of whoever
  // copies the result, as with the JSON text inside frames.
  json result;
  if (!bnet::parse_json(response, result)) return {{"ok", false}, {"error", "HTTP_" + std::to_string(status)}};
  return result;
}

bool parseUrl(const std::string& url, NetEndpoint& endpoint, std::string& path) {
  size_t scheme = url.find("://");
  if (scheme == std::string::npos) {
    path = url;
    return false;
  }
  endpoint.tls = url.compare(0, 5, "https") == 0;
  endpoint.port = endpoint.tls ? 443 : 80;
  size_t from = scheme + 3;
  size_t slash = url.find('/', from);
  std::string authority = url.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
  path = slash == std::string::npos ? "/" : url.substr(slash);
  std::string host = authority;
  if (size_t colon = authority.find(':'); colon != std::string::npos) {
    endpoint.port = textnum::atoI(authority.c_str() + colon + 1);
    host = authority.substr(0, colon);
  }
  endpoint.host = widen(host);
  return true;
}

std::string httpBaseHeaders(const NetEndpoint& endpoint) {
  std::string h = "User-Agent: " + narrow(endpoint.userAgent) + "\r\n";
  if (!endpoint.cookie.empty()) h += "Cookie: " + endpoint.cookie + "\r\n";
  return h;
}

bool netUseTls() { return true; }

NetEndpoint Net::endpoint() const { return {host, port, tls, cookie, userAgent}; }

// The cookie goes with every HTTPS request, to the default host or any other
// a full URL names, and never in the clear over plain HTTP.
NetEndpoint webEndpoint(const Net& n, const std::string& url, std::string& path, bool& full) {
  NetEndpoint ep = n.endpoint();
  full = parseUrl(url, ep, path);
  if (!ep.tls) ep.cookie.clear();
  return ep;
}

std::shared_ptr<HttpJob> Net::fetchUrl(const std::string& method, const std::string& url, const json& body) {
  auto job = std::make_shared<HttpJob>();
  // A text that is not UTF-8 goes as U+FFFD instead of throwing out of the
  // action that sent it.
  std::string text = body.is_null() ? std::string() : body.dump(-1, ' ', false, json::error_handler_t::replace);
  std::string tok = token, path;
  bool full = false;
  NetEndpoint ep = webEndpoint(*this, url, path, full);
  // The bearer token never leaves for a full URL, nor for any text that
  // starts like one: only a relative path of the default host gets it.
  if (full || url.compare(0, 4, "http") == 0) tok.clear();
  std::thread(fetchWorker, job, method, path, std::move(text), std::move(tok), std::move(ep), replyMax).detach();
  return job;
}

void apiRequest(const std::string& method, const std::string& path, const json& body,
                std::function<void(const json&)> callback) {
#ifdef ZX_TEST_LOGS
  if (const char* out = std::getenv("ZX_RECORD_MESSAGES"); out && *out) {
    callback = [path, inner = std::move(callback)](const json& reply) {
      recordIncoming("reply", path, reply);
      if (inner) inner(reply);
    };
  }
#endif
  pendingCalls.push_back({net.request(method, path, body), std::move(callback), method, path});
}

// The network facade: routes relative-path calls, client messages, events
// and link control to the protocol client, and full URLs to HTTPS.
#include "net/net.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "net/bnet_client.h"
#include "net/settings.h"
#include "net/ws.h"
#include "common/common.h"

#ifdef ZX_TEST_LOGS
std::deque<json> netSentLog;
std::deque<json> netRequestLog;
#endif
Net net;

namespace {

#ifdef ZX_TEST_LOGS
constexpr size_t kTestLogSize = 64;

// The logs hold no secret: a session token or a typed password is
// replaced before the entry is kept.
void hide(json& j, std::initializer_list<const char*> keys) {
  if (!j.is_object()) return;
  for (const char* k : keys)
    // An empty value gives nothing away, and tests read that it was empty.
    if (j.contains(k) && !(j[k].is_string() && j[k].get_ref<const std::string&>().empty())) j[k] = "(hidden)";
}

void keep(std::deque<json>& log, json entry) {
  log.push_back(std::move(entry));
  if (log.size() > kTestLogSize) log.pop_front();
}
#endif

void recordSent(const json& msg) {
#ifdef ZX_TEST_LOGS
  json entry = msg;
  hide(entry, {"token", "password"});
  keep(netSentLog, std::move(entry));
#else
  (void)msg;
#endif
}

void recordRequest(const std::string& method, const std::string& url, const json& body) {
#ifdef ZX_TEST_LOGS
  json entry = {{"method", method}, {"url", url}, {"body", body}};
  hide(entry["body"], {"password", "old", "new", "token"});
  keep(netRequestLog, std::move(entry));
#else
  (void)method, (void)url, (void)body;
#endif
}

}  // namespace

void recordIncoming(const char* kind, const std::string& path, const json& msg) {
#ifdef ZX_TEST_LOGS
  static const char* const out = std::getenv("ZX_RECORD_MESSAGES");
  if (!out || !*out) return;
  json line = {{"kind", kind},
               {"scene", static_cast<int>(scene)},
               {"modal", static_cast<int>(modal)},
               {"panel", static_cast<int>(panel)},
               {"msg", msg}};
  if (!path.empty()) line["path"] = path;
  if (FILE* f = std::fopen(out, "ab")) {
    const std::string text = line.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
#else
  (void)kind, (void)path, (void)msg;
#endif
}

void netStopAtExit() {
  // Registered once the thread runs, that is after every global was built,
  // so it runs before any of them is destroyed (the friend cache among
  // them, which the thread's frames touch).
  static std::once_flag once;
  std::call_once(once, [] { std::atexit([] { net.stopLinks(); }); });
}

Net::Net() : Net(defaultEndpoint()) {}

Net::Net(const BNetEndpoint& endpoint) : Net(Legacy{}) { bnet = std::make_unique<BNet>(*this, endpoint); }

Net::Net(Legacy) {
  const NetSettings& s = netSettings();
  host = widen(s.webHost);
  port = s.webPort;
  cookie = s.cookie;
  replyMax = s.replyMax;
}

void Net::stopLinks() {
  if (bnet)
    bnet->shutdown();
  else
    wsClose();
}

Net::~Net() {
  if (!bnet) {
    wsClose();
    return;
  }
  bnet->wsClose();
  bnet.reset();
}

std::shared_ptr<HttpJob> Net::request(const std::string& method, const std::string& url, const json& body) {
  recordRequest(method, url, body);
  if (bnet && url.compare(0, 4, "http") != 0) return bnet->request(method, url, body);
  return fetchUrl(method, url, body);
}

bool Net::send(const json& msg) {
  recordSent(msg);
  if (bnet) return bnet->send(msg);
  std::lock_guard<std::mutex> hold(wsMutex);
  return connected && ws && tlsWsSend(ws, msg.dump(-1, ' ', false, json::error_handler_t::replace));
}

bool Net::poll(json& out) {
  bool got = false;
  if (bnet) {
    got = bnet->poll(out);
  } else {
    std::lock_guard<std::mutex> hold(rxMutex);
    if (!events.empty()) {
      out = std::move(events.front());
      events.pop_front();
      got = true;
    }
  }
  if (got) recordIncoming("event", "", out);
  return got;
}

void Net::wsConnect() {
  if (bnet) return bnet->wsConnect();
  if (connected || rxThread.joinable()) return;
  stop = false;
  rxThread = std::thread(&Net::wsRxThread, this);
}

void Net::wsCloseAfterLoss() {
  if (bnet) return bnet->wsCloseAfterLoss();
  wsClose();  // the legacy link keeps nothing past a close
}

void Net::wsClose() {
  if (bnet) return bnet->wsClose();
  stop = true;
  {
    std::lock_guard<std::mutex> hold(wsMutex);
    if (ws) tlsWsClose(ws);
  }
  if (rxThread.joinable()) rxThread.join();
  connected = false;
  std::lock_guard<std::mutex> hold(rxMutex);
  events.clear();  // the closed session's, as on the protocol link
}

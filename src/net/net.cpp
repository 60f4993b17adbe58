// The network facade: routes relative-path calls, client messages, events
// and link control to the protocol client, and full URLs to HTTPS.
#include "net/net.h"

#include "net/bnet_client.h"
#include "net/settings.h"
#include "net/ws.h"

std::deque<json> netSentLog;
std::deque<json> netRequestLog;
Net net;

namespace {

constexpr size_t kTestLogSize = 64;

// Kept for tests; a typed password is not kept past its call.
void hidePassword(json& j) {
  if (j.is_object() && j.contains("password")) j["password"] = "(hidden)";
}

void record(std::deque<json>& log, json entry) {
  hidePassword(entry);
  if (entry.is_object() && entry.contains("body")) hidePassword(entry["body"]);
  log.push_back(std::move(entry));
  if (log.size() > kTestLogSize) log.pop_front();
}

}  // namespace

Net::Net() : Net(defaultEndpoint()) {}

Net::Net(const BNetEndpoint& endpoint) : Net(Legacy{}) { bnet = std::make_unique<BNet>(*this, endpoint); }

Net::Net(Legacy) {
  const NetSettings& s = netSettings();
  host = widen(s.webHost);
  port = s.webPort;
  cookie = s.cookie;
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
  record(netRequestLog, {{"method", method}, {"url", url}, {"body", body}});
  if (bnet && url.compare(0, 4, "http") != 0) return bnet->request(method, url, body);
  return fetchUrl(method, url, body);
}

bool Net::send(const json& msg) {
  record(netSentLog, msg);
  if (bnet) return bnet->send(msg);
  std::lock_guard<std::mutex> hold(wsMutex);
  return connected && ws && tlsWsSend(ws, msg.dump(-1, ' ', false, json::error_handler_t::replace));
}

bool Net::poll(json& out) {
  if (bnet) return bnet->poll(out);
  std::lock_guard<std::mutex> hold(rxMutex);
  if (events.empty()) return false;
  out = std::move(events.front());
  events.pop_front();
  return true;
}

void Net::wsConnect() {
  if (bnet) return bnet->wsConnect();
  if (connected || rxThread.joinable()) return;
  stop = false;
  rxThread = std::thread(&Net::wsRxThread, this);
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
}

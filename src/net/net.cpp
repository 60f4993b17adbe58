// The network facade: routes relative-path calls, client messages, events
// and link control to the protocol client, and full URLs to HTTPS.
#include "net/net.h"

#include "net/bnet_client.h"
#include "net/settings.h"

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

Net::Net(const BNetEndpoint& endpoint) {
  const NetSettings& s = netSettings();
  host = widen(s.webHost);
  port = s.webPort;
  cookie = s.cookie;
  bnet = std::make_unique<BNet>(*this, endpoint);
}

Net::~Net() {
  if (!bnet) return;
  bnet->wsClose();
  bnet.reset();
}

std::shared_ptr<HttpJob> Net::request(const std::string& method, const std::string& url, const json& body) {
  record(netRequestLog, {{"method", method}, {"url", url}, {"body", body}});
  if (url.compare(0, 4, "http") != 0) return bnet->request(method, url, body);
  return fetchUrl(method, url, body);
}

bool Net::send(const json& msg) {
  record(netSentLog, msg);
  return bnet->send(msg);
}

bool Net::poll(json& out) { return bnet->poll(out); }

void Net::wsConnect() { bnet->wsConnect(); }

void Net::wsClose() { bnet->wsClose(); }

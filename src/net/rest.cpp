// REST calls with callbacks, and full-URL requests over HTTPS on detached
// worker threads that share only their job.
#include <cwctype>
#include <thread>

#include "net/bnet_client.h"
#include "net/http.h"
#include "net/net.h"
#include "net/tls.h"

std::vector<PendingCall> pendingCalls;

namespace {

bool sameHost(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i]))) return false;
  return true;
}

// The HTTPS worker of one full-URL request.
void fetchWorker(std::shared_ptr<HttpJob> job, std::string method, std::string path, std::string body,
                 std::string token, NetEndpoint ep) {
  std::string headers = httpBaseHeaders(ep) + "Content-Type: application/json\r\n";
  if (!token.empty()) headers += "Authorization: Bearer " + token + "\r\n";
  std::string response, error;
  int status = 0;
  bool ok = tlsHttp(narrow(ep.host), ep.port, ep.tls, method, path, headers, body, status, nullptr,
                    [&](const char* data, size_t n) {
                      response.append(data, n);
                      return true;
                    },
                    error);
  tls::wipe(token);
  finishJob(*job, status, httpReplyResult(ok, status, response, error));
}

}  // namespace

json httpReplyResult(bool ok, int status, const std::string& response, const std::string& error) {
  if (!ok) return {{"ok", false}, {"error", "NET_ERROR"}, {"detail", error}};
  json result = json::parse(response, nullptr, false);
  if (result.is_discarded()) return {{"ok", false}, {"error", "HTTP_" + std::to_string(status)}};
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
    endpoint.port = std::atoi(authority.c_str() + colon + 1);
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

// Credentials stay with the default host: a full URL to any other host, or
// without TLS, does not get the cookie.
NetEndpoint webEndpoint(const Net& n, const std::string& url, std::string& path, bool& full) {
  NetEndpoint ep = n.endpoint();
  full = parseUrl(url, ep, path);
  if (full && !(sameHost(ep.host, n.host) && ep.tls)) ep.cookie.clear();
  return ep;
}

std::shared_ptr<HttpJob> Net::fetchUrl(const std::string& method, const std::string& url, const json& body) {
  auto job = std::make_shared<HttpJob>();
  std::string text = body.is_null() ? std::string() : body.dump();
  std::string tok = token, path;
  bool full = false;
  NetEndpoint ep = webEndpoint(*this, url, path, full);
  if (full) tok.clear();  // a full URL never carries the bearer token
  std::thread(fetchWorker, job, method, path, std::move(text), std::move(tok), std::move(ep)).detach();
  return job;
}

void apiRequest(const std::string& method, const std::string& path, const json& body,
                std::function<void(const json&)> callback) {
  pendingCalls.push_back({net.request(method, path, body), std::move(callback)});
}

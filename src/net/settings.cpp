// Compiled-in endpoint and protocol settings and their environment overrides.
// None of the defaults is a real secret; deployments override them.
#include "net/settings.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Placeholder values of our own; a real deployment sets the KORVANE_*
// variables (the README lists them).
const char* const kLobby = "lobby.korvane.example";
const int kLobbyPort = 9760;
const char* const kPin = "iL7vUCzHsgYvGaGk7e5vyK+PtiwGmkmhigrXZoiL310=";
const char* const kServerName = "lobby.korvane.example";
const char* const kWeb = "cdn.korvane.example";
const int kWebPort = 443;
const char* const kCookie = "qzk=9dfd6239b7f5ec264d3e6a8c";
const size_t kReplyMax = 16u << 20;
// A larger reply would be kept whole in memory; no call of the client needs
// one near this size.
const size_t kReplyMaxTop = 1u << 30;
const char* const kDigestPrefix = "kvn-dev01";
const char* const kChallengeTag = "korvane-client-1";
const char* const kHmacKeyHex = "dbc5e984273e8d3b9380c10407583e4788e1d1aeefd30b202a2004b0a03387d6";

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Exactly 64 hexadecimal digits to 32 bytes.
bool parseKey(const std::string& text, std::string& out) {
  if (text.size() != 64) return false;
  std::string key;
  for (size_t i = 0; i < text.size(); i += 2) {
    int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    key += static_cast<char>(hi * 16 + lo);
  }
  out = std::move(key);
  return true;
}

void ignored(const char* var, const char* why) {
  std::fprintf(stderr, "%s ignored: %s\n", var, why);
}

}  // namespace

bool splitHostPort(const std::string& text, int defPort, std::string& host, int& port) {
  std::string h = text, p;
  if (!text.empty() && text[0] == '[') {
    size_t close = text.find(']');
    if (close == std::string::npos) return false;
    h = text.substr(1, close - 1);
    std::string rest = text.substr(close + 1);
    if (!rest.empty()) {
      if (rest[0] != ':') return false;
      p = rest.substr(1);
    }
  } else if (size_t colon = text.rfind(':'); colon != std::string::npos) {
    h = text.substr(0, colon);
    p = text.substr(colon + 1);
    if (h.find(':') != std::string::npos) return false;  // bare IPv6 needs brackets
  }
  if (h.empty()) return false;
  int n = defPort;
  if (!text.empty() && (text.back() == ':')) return false;
  if (!p.empty()) {
    if (p.size() > 5 || p.find_first_not_of("0123456789") != std::string::npos) return false;
    n = std::atoi(p.c_str());
  }
  if (n < 1 || n > 65535) return false;
  host = h;
  port = n;
  return true;
}

NetSettings readNetSettings(const std::function<const char*(const char*)>& env) {
  NetSettings s;
  s.lobbyHost = kLobby;
  s.lobbyPort = kLobbyPort;
  s.pin = kPin;
  s.serverName = kServerName;
  s.webHost = kWeb;
  s.webPort = kWebPort;
  s.cookie = kCookie;
  s.replyMax = kReplyMax;
  s.digestPrefix = kDigestPrefix;
  s.challengeTag = kChallengeTag;
  parseKey(kHmacKeyHex, s.hmacKey);

  auto get = [&](const char* name) -> std::string {
    const char* v = env(name);
    return v ? v : "";
  };
  if (std::string v = get("KORVANE_LOBBY"); !v.empty() &&
      !splitHostPort(v, kLobbyPort, s.lobbyHost, s.lobbyPort))
    ignored("KORVANE_LOBBY", "expected host:port");
  // A malformed pin is kept: the links refuse it at open, which is the
  // clear failure, rather than quietly trusting the default.
  if (std::string v = get("KORVANE_PIN"); !v.empty()) s.pin = v;
  if (std::string v = get("KORVANE_SERVER_NAME"); !v.empty()) s.serverName = v;
  if (std::string v = get("KORVANE_WEB"); !v.empty() && !splitHostPort(v, kWebPort, s.webHost, s.webPort))
    ignored("KORVANE_WEB", "expected host[:port]");
  s.caFile = get("KORVANE_CA");
  // The value goes into a header line as it stands, so line breaks and other
  // control characters are refused.
  if (std::string v = get("KORVANE_COOKIE"); !v.empty()) {
    bool printable = true;
    for (unsigned char c : v) printable = printable && c >= 0x20 && c < 0x7F;
    if (printable)
      s.cookie = v;
    else
      ignored("KORVANE_COOKIE", "expected printable ASCII");
  }
  if (std::string v = get("KORVANE_REPLY_MAX"); !v.empty()) {
    bool digits = v.size() <= 10 && v.find_first_not_of("0123456789") == std::string::npos;
    unsigned long long n = digits ? std::strtoull(v.c_str(), nullptr, 10) : 0;
    if (n >= 1 && n <= kReplyMaxTop)
      s.replyMax = static_cast<size_t>(n);
    else
      ignored("KORVANE_REPLY_MAX", "expected a byte count from 1 to 1073741824");
  }
  if (std::string v = get("KORVANE_HMAC_KEY"); !v.empty() && !parseKey(v, s.hmacKey))
    ignored("KORVANE_HMAC_KEY", "expected 64 hexadecimal digits");
  return s;
}

const NetSettings& netSettings() {
  // Never freed: a request's detached worker may still read it while the
  // process exits.
  static const NetSettings* s = new NetSettings(readNetSettings([](const char* n) { return std::getenv(n); }));
  return *s;
}

// Endpoint and protocol settings: compiled-in defaults that environment
// variables override (KORVANE_LOBBY, KORVANE_PIN, KORVANE_SERVER_NAME,
// KORVANE_WEB, KORVANE_CA, KORVANE_COOKIE, KORVANE_REPLY_MAX,
// KORVANE_HMAC_KEY).
#pragma once
#include <cstddef>
#include <functional>
#include <string>

struct NetSettings {
  std::string lobbyHost;     // lobby server host
  int lobbyPort = 0;         // lobby server port
  std::string pin;           // server-key pin of both links (44 characters)
  std::string serverName;    // name sent in the links' TLS handshake
  std::string webHost;       // default HTTPS host
  int webPort = 0;           // default HTTPS port
  std::string caFile;        // PEM of an extra trusted authority, or empty
  std::string cookie;        // Cookie header value of HTTPS requests
  size_t replyMax = 0;       // largest full-URL reply body, in bytes
  std::string digestPrefix;  // 9 characters hashed before device data
  std::string challengeTag;  // 16 characters sent with a challenge answer
  std::string hmacKey;       // 32 raw bytes keying the challenge answer
};

// The settings in force, read once from the environment on first use.
const NetSettings& netSettings();
// The defaults with the overrides that `env` (a getenv-like lookup) gives;
// a malformed override is reported on stderr and the default kept.
NetSettings readNetSettings(const std::function<const char*(const char*)>& env);
// Splits "host:port" or "[v6]:port"; a missing port gives `defPort`. False
// when the host is empty or the port is not 1..65535.
bool splitHostPort(const std::string& text, int defPort, std::string& host, int& port);

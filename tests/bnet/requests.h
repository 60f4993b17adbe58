// REST calls through the whole translator chain in a test.
#pragma once
#include <string>

#include "bnet/translators.h"
#include "hex.h"

// The frame of one call as spaced hex, or "none" when no translator took it.
inline std::string restHex(const std::string& method, const std::string& path, const json& body, uint32_t id = 1) {
  std::string out;
  if (!bnet::rest_any(method, path, body, id, out)) return "none";
  return hexOf(out);
}

// The frame of one call as bytes; empty when no translator took it.
inline std::string restFrame(const std::string& method, const std::string& path, const json& body, uint32_t id = 1) {
  std::string out;
  bnet::rest_any(method, path, body, id, out);
  return out;
}

// REST calls and feature pushes through the whole translator chain in a
// test.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bnet/codec/translators.h"
#include "hex.h"
#include "bnet/dispatch/dispatch.h"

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

// Pushes whose opcode a translator must take while giving no event.
inline void expectNoEvent(uint16_t opcode, const std::vector<std::string>& payloads) {
  for (const std::string& payload : payloads) {
    std::vector<json> events;
    EXPECT_TRUE(bnet::from_any(opcode, payload, events)) << hexOf(payload.substr(0, 8));
    EXPECT_TRUE(events.empty()) << hexOf(payload.substr(0, 8));
  }
}

// The frame a translator writes, split for comparison: whether it was taken,
// its opcode, and its payload (past the request id of REST frames) as hex.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bnet/codec/translators.h"
#include "hex.h"
#include "bnet/dispatch/dispatch.h"

struct SplitFrame {
  bool taken = false;
  int opcode = -1;
  std::string rest;  // spaced hex
};

inline SplitFrame splitFrame(bool taken, const std::string& frame, size_t skip) {
  SplitFrame f;
  f.taken = taken;
  if (!taken || frame.size() < 7 + skip) return f;
  f.opcode = uint8_t(frame[4]) | uint8_t(frame[5]) << 8;
  f.rest = hexOf(std::string_view(frame).substr(7 + skip));
  return f;
}

// One REST call through every translator; the payload after the request id.
inline SplitFrame restCall(const std::string& method, const std::string& path, const json& body) {
  std::string out;
  bool taken = bnet::rest_any(method, path, body, 1, out);
  return splitFrame(taken, out, 4);
}

// One client message through every translator; the whole payload.
inline SplitFrame wsCall(const json& message) {
  std::string out;
  bool taken = bnet::ws_any(message.value("t", ""), message, out);
  return splitFrame(taken, out, 0);
}

// `n` copies of one hex byte, spaced.
inline std::string hexRun(const char* byte, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    if (i) out += ' ';
    out += byte;
  }
  return out;
}

// One REST call and the frame it must give.
struct RestCase {
  std::string method, path;
  json body;
  int opcode;
  std::string rest;  // payload after the request id, hex
};

inline void expectFrames(const std::vector<RestCase>& cases) {
  for (const RestCase& c : cases) {
    SplitFrame f = restCall(c.method, c.path, c.body);
    EXPECT_TRUE(f.taken) << c.method << " " << c.path << " " << c.body.dump();
    EXPECT_EQ(f.opcode, c.opcode) << c.method << " " << c.path;
    EXPECT_EQ(f.rest, c.rest) << c.method << " " << c.path << " " << c.body.dump();
  }
}

// Calls one translator must leave alone, with `out` untouched.
using RestFn = bool (*)(const std::string&, const std::string&, const json&, uint32_t, std::string&);
inline void expectRefused(RestFn rest, const std::vector<std::pair<std::string, std::string>>& calls) {
  std::string out = "untouched";
  for (const auto& [method, path] : calls) EXPECT_FALSE(rest(method, path, json::object(), 1, out)) << method << " " << path;
  EXPECT_EQ(out, "untouched");
}

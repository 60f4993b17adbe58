// The frame a translator writes, split for comparison: whether it was taken,
// its opcode, and its payload (past the request id of REST frames) as hex.
#pragma once
#include <string>

#include "bnet/translators.h"
#include "hex.h"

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
  for (size_t i = 0; i < n; ++i) out += (i ? " " : "") + std::string(byte);
  return out;
}

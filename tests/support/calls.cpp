/*
 * Reads the client's request log and answers its waiting calls.
 */
#include "support/calls.h"

#include <gtest/gtest.h>

#include "net/net.h"

namespace zt {

std::vector<json> requestsTo(const std::string& url) {
  std::vector<json> out;
  for (const json& c : netRequestLog)
    if (c["url"] == url) out.push_back(c);
  return out;
}

void answerNewestCall(const json& reply) {
  ASSERT_FALSE(pendingCalls.empty());
  auto cb = pendingCalls.back().callback;
  // Dropped before the callback runs, which may queue a new call.
  pendingCalls.pop_back();
  cb(reply);
}

}  // namespace zt

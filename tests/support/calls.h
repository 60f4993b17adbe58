// The REST calls a test's code made, as the client's request log keeps them,
// and answers given to them as the server would.
#pragma once
#include <string>
#include <vector>

#include "json.h"
#include "net/net.h"

namespace zt {

// The logged requests to `url`, oldest first.
std::vector<json> requestsTo(const std::string& url);
// Answers the newest waiting call with `reply` and drops it.
void answerNewestCall(const json& reply);
// The messages of type `t` handed to Net::send, oldest first.
inline std::vector<json> sentOfType(const std::string& t) {
  std::vector<json> out;
  for (const json& m : netSentLog)
    if (m.value("t", std::string()) == t) out.push_back(m);
  return out;
}

}  // namespace zt

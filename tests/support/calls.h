// The REST calls a test's code made, as the client's request log keeps them,
// and answers given to them as the server would.
#pragma once
#include <string>
#include <vector>

#include "json.h"

namespace zt {

// The logged requests to `url`, oldest first.
std::vector<json> requestsTo(const std::string& url);
// Answers the newest waiting call with `reply` and drops it.
void answerNewestCall(const json& reply);

}  // namespace zt

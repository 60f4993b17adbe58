// The rankings file that the maker's web host publishes, served by the
// loopback web host at "/client/bxh/data/bxh.json".
#pragma once
#include <functional>
#include <string>

#include "web/web.h"

namespace ts {

void publishRankings(WebServer& web, const std::function<void(const std::string&)>& log);

}  // namespace ts

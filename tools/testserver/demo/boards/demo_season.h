// The seasonal decoration feed the update host publishes at
// "/dl/event.json": snow through the winter months, cherry petals the rest
// of the year, always a span that holds today, on every screen that can
// show it, with the waiting room's greeting.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "json.h"
#include "web/web.h"

namespace ts {

// The feed for the local date of `unixTime`.
json seasonFeedDocument(int64_t unixTime);
// Serves seasonFeedDocument of the request's time at "/dl/event.json".
void publishSeasonFeed(WebServer& web, const std::function<void(const std::string&)>& log);

}  // namespace ts

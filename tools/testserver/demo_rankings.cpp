/*
 * Serves fixed ranking tables as JSON over the web server. The body is built once and captured by
 * the route, so each request gets the same text and is logged.
 */
#include "demo_rankings.h"

#include "json.h"

namespace ts {

namespace {

// Ranks follow the order of the rows, starting at 1; nothing is sorted, so list the highest value
// first.
json table(std::initializer_list<std::pair<const char*, int>> rows) {
  json out = json::array();
  int rank = 1;
  for (const auto& [name, value] : rows) out.push_back({{"rank", rank++}, {"name", name}, {"value", value}});
  return out;
}

}  // namespace

void publishRankings(WebServer& web, const std::function<void(const std::string&)>& log) {
  const std::string body =
      json{{"sc", {{"week", table({{"Hoàng Long", 15820}, {"Mai Anh", 14210}, {"demo", 9050}})}}},
           {"lv", {{"all", table({{"Mai Anh", 64}, {"Hoàng Long", 61}, {"Tuấn Kiệt", 58}})}}}}
          .dump();
  web.route("/client/bxh/data/bxh.json", [body, log](const WebRequest&) {
    log("web GET /client/bxh/data/bxh.json -> 200");
    return WebReply::make(200, body, "Content-Type: application/json\r\n");
  });
}

}  // namespace ts

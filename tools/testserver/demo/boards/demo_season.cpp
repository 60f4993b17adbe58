/*
 * Builds the decoration feed from a local date and serves it afresh on each request. Two spans
 * cover the whole year, so the date given falls inside the span returned.
 */
#include "demo/boards/demo_season.h"

#include <cstdio>
#include <ctime>

namespace ts {

namespace {

std::string day(int year, int month, int dayOfMonth) {
  char text[40];  // room for any three ints, so the text is never cut
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, dayOfMonth);
  return text;
}

bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

json seasonFeedDocument(int64_t unixTime) {
  time_t t = static_cast<time_t>(unixTime);
  struct tm local {};
  // The month is taken in the server's own time zone, so a change of season follows local
  // midnight.
  localtime_r(&t, &local);
  const int year = local.tm_year + 1900, month = local.tm_mon + 1;
  json doc = {{"tooltip", true}, {"scenes", {"login", "lobby", "room"}}};
  if (month >= 11 || month <= 2) {
    // Winter runs from November into the next year's February.
    const int first = month >= 11 ? year : year - 1;
    doc["fx"] = "snow";
    doc["from"] = day(first, 11, 1);
    // The end lies in the year after first: January 2028 gives first 2027 and a span from
    // 2027-11-01 to 2028-02-29.
    doc["to"] = day(first + 1, 2, leap(first + 1) ? 29 : 28);
    // December alone gets the Christmas line; November, January and February get the new year one.
    doc["msg"] = month == 12 ? "Giáng sinh an lành!" : "Chúc mừng năm mới!";
  } else {
    doc["fx"] = "sakura";
    doc["from"] = day(year, 3, 1);
    doc["to"] = day(year, 10, 31);
    doc["msg"] = "Hoa anh đào nở rộ!";
  }
  return doc;
}

void publishSeasonFeed(WebServer& web, const std::function<void(const std::string&)>& log) {
  web.route("/dl/event.json", [log](const WebRequest&) {
    log("web GET /dl/event.json -> 200");
    return WebReply::make(200, seasonFeedDocument(static_cast<int64_t>(std::time(nullptr))).dump(),
                          "Content-Type: application/json\r\n");
  });
}

}  // namespace ts

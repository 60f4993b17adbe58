/*
 * Answers one web path with a JSON document that holds a season table and a level table. Both are
 * computed from row numbers, so repeated requests give the same rows and just the time stamp
 * moves. Each table is filled with regular rows first and then spoiled in chosen places with
 * control characters, extreme numbers and broken UTF-8.
 */
#include "demo/boards/demo_rankings.h"

#include <chrono>
#include <cstdint>

#include "json.h"

namespace ts {

namespace {

constexpr int kRows = 220;

// Two-syllable names made up from short lists: enough for a long table.
std::string madeUpName(int i) {
  static const char* const kFirst[] = {"Mây", "Gió", "Sóng", "Lửa", "Đá", "Trăng", "Nắng", "Sương", "Cát", "Lá",
                                       "Suối", "Đèo", "Hạc", "Én"};
  static const char* const kSecond[] = {"Bạc", "Xanh", "Hồng", "Tím", "Vàng", "Ngàn", "Xa", "Nhỏ", "Mới",
                                        "Sớm", "Chiều", "Đêm", "Biếc", "Trong", "Lam", "Thu"};
  // The lists give 14 * 16 = 224 different pairs, and from 224 on the number is appended to keep
  // names distinct. Index 30 gives "Sóng Hồng".
  return std::string(kFirst[i % 14]) + " " + kSecond[(i / 14) % 16] + (i >= 224 ? std::to_string(i) : "");
}

const char* const kCids[] = {"C01", "C02", "C03", "C04", "C05", "C06", "C07", "C00"};

json seasonRows() {
  json rows = json::array();
  for (int i = 0; i < kRows; ++i) {
    std::string name = i == 11 ? "demo" : i == 56 ? "demo2" : madeUpName(i);
    // The first 40 rows go from grade 10 down to 1, four rows each; the other 180 go from 101 up
    // to 105, 36 rows each.
    const int grade = i < 40 ? 10 - i / 4 : 101 + (i - 40) * 5 / (kRows - 40);
    rows.push_back({{"n", name}, {"c", kCids[i % 8]}, {"r", i + 1}, {"g", grade}, {"wp", 5200 - 21 * i},
                    {"w", 90 - i / 3}, {"l", 10 + i / 5}});
  }
  // Rows a careless ranking run could write: all are cleaned or dropped.
  rows[3]["n"] = "Bão\x01\x1b[31mĐỏ";
  rows[7]["wp"] = 1e20;
  rows[8]["c"] = "C-07_x../../";
  rows[9]["n"] = "Rất Rất Dài Tên Người Chơi Quá Mức Cho Phép Ở Đây";
  rows[20]["w"] = -40;
  // Insertions come after the edits by index, because they shift every later row by three.
  rows.insert(rows.begin() + 30, json("không phải dòng"));
  rows.insert(rows.begin() + 31, json{{"n", ""}, {"r", 31}});
  rows.insert(rows.begin() + 32, json{{"n", "\xC3"}, {"r", 32}});
  return rows;
}

json levelRows() {
  json rows = json::array();
  for (int i = 0; i < kRows; ++i) {
    const std::string name = i == 39 ? "demo" : i == 80 ? "demo2" : madeUpName(i + 37);
    rows.push_back({{"n", name}, {"c", kCids[(i + 3) % 8]}, {"r", i + 1}, {"lv", 99 - i / 3},
                    {"exp", 98765432100LL - 123456789LL * i}});
  }
  rows[5]["lv"] = 123456;
  rows[6]["exp"] = -1;
  // The name ends in the first two bytes of a three-byte UTF-8 character.
  rows[10]["n"] = "\x7f\x1f" "Tuyết\xE1\xBA";
  return rows;
}

}  // namespace

void publishRankings(WebServer& web, const std::function<void(const std::string&)>& log) {
  web.route("/client/bxh/data/bxh.json", [log](const WebRequest&) {
    const int64_t at = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    // The replace handler is needed for the broken names: by default dump throws on invalid UTF-8.
    const std::string body = json{{"at", at},
                                  {"sc", {{"label", "Mùa 3 · Thu 2026"}, {"rows", seasonRows()}}},
                                  {"lv", {{"rows", levelRows()}}}}
                                 .dump(-1, ' ', false, json::error_handler_t::replace);
    log("web GET /client/bxh/data/bxh.json -> 200");
    return WebReply::make(200, body, "Content-Type: application/json\r\n");
  });
}

}  // namespace ts

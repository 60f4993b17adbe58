/*
 * Plays the server's side of the square and its fishing inside the test process: it takes the
 * client's plaza messages out of netSentLog and passes replies to the client through handle. join
 * or enterTown puts the client in an area, answer replies to what it has sent since, and bite,
 * land, stroll and crowd raise events it did not ask for. Basket, points and coins last between
 * calls, so a landed fish shows up in the next box message and in what a release pays.
 */
#include "support/plaza_peer.h"

#include "records/records.h"
#include "net/net.h"
#include "platform/platform.h"
#include "common/common.h"
#include "app/app.h"

namespace zt {

namespace {

// A message that is not an object counts as type "", which matches neither prefix, so it stays in
// the log.
bool plazaType(const json& m) {
  const std::string t = m.is_object() ? m.value("t", std::string()) : std::string();
  return t.starts_with("sq_") || t.starts_with("fish");
}

// Rod keys in the order of their level.
const char* const kPeerRods[] = {"item:25", "item:15", "item:5", "item:8", "item:12", "item:13", "item:14", "item:26"};

// The level is the position in the table plus one: "item:5" is third and gives 3. An unknown or
// empty key falls back to level 1.
int rodLevel(const std::string& key) {
  for (int i = 0; i < 8; ++i)
    if (key == kPeerRods[i]) return i + 1;
  return 1;
}

}  // namespace

void PlazaPeer::push(const json& ev) { handle(ev); }

void PlazaPeer::join(const json& extra) {
  json grid = json::array();
  for (int r = 0; r < 8; ++r) {
    json row = json::array();
    // A 12 x 8 area with 1 around the edge and 0 inside.
    for (int c = 0; c < 12; ++c) row.push_back(r == 0 || c == 0 || c == 11 || r == 7 ? 1 : 0);
    grid.push_back(row);
  }
  json ev = {{"t", "sq_join"},
             {"area", 2},
             {"name", "Bến Lau Sậy"},
             {"nusers", 14},
             {"counts", {0, 1, 0, 2}},
             {"doors", json::array({{{"from", {1, 7, 2, 1}}, {"to", 0}}})},
             {"areas", {"Cổng Đá", "Chợ Phiên", "Bến Lau Sậy", "Đồi Gió"}},
             {"grid", grid},
             {"x", 220},
             {"y", 140},
             {"fish", json::array({{6, 3}, {7, 3}, {6, 4}})},
             {"boards", json::array({{9, 2}})},
             {"users", json::array({{{"id", "p-hoa"}, {"name", "Hoa Sen Nhỏ"}, {"cid", "C05"}, {"x", 300}, {"y", 180},
                                     {"fish", {{"rod", 2}, {"cell", {7, 3}}, {"st", "wait"}}}}})}};
  // Replaces whole top-level fields without merging: an extra "users" drops the default user, and
  // an extra "x" overrides 220.
  for (auto it = extra.begin(); it != extra.end(); ++it) ev[it.key()] = it.value();
  push(ev);
}

std::vector<json> PlazaPeer::take() {
  std::vector<json> out;
  for (auto it = netSentLog.begin(); it != netSentLog.end();) {
    if (plazaType(*it)) {
      out.push_back(*it);
      // erase returns the element after the removed one, so only the other branch advances.
      // Messages of other types keep their order for the test to check.
      it = netSentLog.erase(it);
    } else {
      ++it;
    }
  }
  return out;
}

std::vector<json> PlazaPeer::answer() {
  // The batch is copied out and removed before any reply is pushed, so whatever the client sends
  // in reaction waits in netSentLog for the next answer().
  std::vector<json> sent = take();
  for (const json& m : sent) {
    const std::string t = m.value("t", std::string());
    if (t == "fish_cast")
      push({{"t", "fish"}, {"k", "cast"}, {"cell", {cellX, cellY}}, {"rod", rodLevel(m.value("rod", std::string()))}});
    else if (t == "fish_rank")
      push({{"t", "fish_rank"},
            {"month", "202511"},
            {"king", json::array({{"Hoa Sen Nhỏ", 42}, {"Cò Trắng", 30}, {"Lục Bình", 12}, {"Gió Bấc", 3}})},
            {"chep", json::array({{"Cò Trắng", 64}, {"Hoa Sen Nhỏ", 51}})},
            {"map", json::array({{"Gió Bấc", 215}})}});
    else if (t == "fish_box")
      push(boxMessage());
    else if (t == "fish_release")
      release(m.value("i", json()));
    else if (t == "sq_items")
      push({{"t", "sq_items"}, {"name", "Hoa Sen Nhỏ"}, {"cid", "C00"}, {"items", worn}});
    else if (t == "sq_elec")
      push({{"t", "sq_user"},
            {"u", {{"id", myPid}, {"name", myName}, {"elec", {{"k", "2"}, {"text", m.value("text", std::string())},
                                                          {"until", static_cast<double>(nowUnix()) + 600}}}}}});
    else if (t == "sq_door")
      enterTown(townCols, townRows, (townArea + 1) % 9);
    else if (t == "sq_area")
      enterTown(townCols, townRows, m.value("area", 0));
  }
  return sent;
}

void PlazaPeer::bite() { push({{"t", "fish"}, {"k", "bite"}}); }

void PlazaPeer::land(const std::string& sp, int size) {
  basket.push_back(json::array({sp, size}));
  // A "map" scores 15, "luon" 6, "chep" 3 and any other kind 1. Coins do not change here; release
  // pays them.
  points += sp == "map" ? 15 : sp == "luon" ? 6 : sp == "chep" ? 3 : 1;
  push({{"t", "fish"}, {"k", "fish"}, {"sp", sp}, {"size", size}, {"coins", coins}});
}

json PlazaPeer::boxMessage() const {
  return {{"t", "fish_box"}, {"box", basket}, {"gold", gold}, {"max", 100}, {"pts", points}};
}

void PlazaPeer::release(const json& i) {
  long long got = 0;
  int n = 0;
  json kept = json::array();
  for (size_t k = 0; k < basket.size(); ++k) {
    // Null releases the whole basket, and answer passes null when the message has no "i". An
    // integer releases just that index; one out of range, or a value of another type, releases
    // nothing and the reply carries n 0.
    const bool goes = i.is_null() || (i.is_number_integer() && i.get<long long>() == static_cast<long long>(k));
    if (!goes) {
      kept.push_back(basket[k]);
      continue;
    }
    // The kind's price plus one coin per full 20 of size: a size of 45 adds 2. A kind without a
    // price counts as 0.
    got += gold.value(basket[k][0].get<std::string>(), 0) + basket[k][1].get<int>() / 20;
    ++n;
  }
  basket = kept;
  coins += got;
  json ev = boxMessage();
  ev["got"] = got;
  ev["n"] = n;
  ev["coins"] = coins;
  push(ev);
}

namespace {

const char* const kTownNames[] = {"Cổng Đá",    "Chợ Phiên",  "Bến Lau Sậy", "Đồi Gió",    "Sân Đình",
                                  "Vườn Mai",   "Phố Đèn",    "Bãi Cát",     "Gác Chuông", "Quán Gốm",
                                  "Quán Chè",   "Quán Sách",  "Quán Trà",    "Quán Bánh",  "Tiệm Ngọc",
                                  "Tiệm Bạc",   "Chuồng Mèo", "Tổ Chim",     "Tiệm Áo",    "Tiệm Nón"};

}  // namespace

// Needs at least 13 columns and 12 rows for the fixed users to stand inside the wall: cells are 40
// wide, so (460, 380) is column 11, row 9 and (300, 420) is column 7, row 10.
void PlazaPeer::enterTown(int cols, int rows, int area) {
  // The pond takes three columns right of the middle, rows 3 to 5.
  const int pondC = cols / 2 + 2;
  auto pond = [&](int r, int c) { return r >= 3 && r <= 5 && c >= pondC && c < pondC + 3; };
  auto tree = [&](int r, int c) { return r == rows - 3 && c == cols - 3; };
  json grid = json::array(), tiles = json::array(), fish = json::array();
  for (int r = 0; r < rows; ++r) {
    json row = json::array(), trow = json::array();
    for (int c = 0; c < cols; ++c) {
      const bool wall = r == 0 || c == 0 || r == rows - 1 || c == cols - 1;
      row.push_back(wall || pond(r, c) || tree(r, c) ? 1 : 0);
      // Indexes the picture names in omap's "t": 3 hedge, 2 water, 1 stone, 0 grass. The wall is
      // tested first, so the path along row 6 and column 5 stops at the hedge.
      trow.push_back(wall ? 3 : pond(r, c) ? 2 : (r == 6 || c == 5) ? 1 : 0);
      // Column first, the reverse of the row, column order pond takes.
      if (pond(r, c)) fish.push_back({c, r});
    }
    grid.push_back(row);
    tiles.push_back(trow);
  }
  json areas = json::array();
  for (const char* n : kTownNames) areas.push_back(n);
  const json omap = {{"t", {"O/SqGrass", "O/SqStone", "O/SqWater", "O/SqHedge", "O/SqLamp", "O/SqBench", "O/SqTree"}},
                     {"g", tiles},
                     {"o", json::array({{2, 3, 4, "P"}, {7, pondC - 1, 4, "P"}, {7, 3, 5, "S"}, {rows - 3, cols - 3, 6, "B"}})}};
  const double sign = static_cast<double>(nowUnix()) + 600;
  const json users = json::array(
      {{{"id", "p-hoa"}, {"name", "Hoa Sen Nhỏ"}, {"cid", "C00"}, {"title", "Ngư Ông"}, {"x", (pondC - 1) * 40 + 20},
        {"y", 4 * 40 + 20}, {"f", "Right"}, {"fish", {{"rod", 2}, {"cell", {pondC, 4}}, {"st", "wait"}}}},
       {{"id", "p-lau"}, {"name", "Lau Sậy"}, {"cid", "C00"}, {"x", 460}, {"y", 380},
        {"elec", {{"k", "1"}, {"text", "Bán cá tươi mỗi sáng!"}, {"until", sign}}}},
       {{"id", "p-gio"}, {"name", "Gió Bấc"}, {"cid", "C00"}, {"title", "Khách Quen"}, {"x", 300}, {"y", 420}}});
  push({{"t", "sq_join"},
        {"area", area},
        {"name", kTownNames[area % 20]},
        {"nusers", 3},
        {"counts", {0, 1, 0, 2, 0, 0, 1, 0, 0, 0, 0, 2, 1}},
        {"doors", json::array({{{"from", {1, rows - 2, 1, 1}}, {"to", (area + 1) % 9}}})},
        {"areas", areas},
        {"grid", grid},
        {"omap", omap},
        {"x", 220},
        {"y", 260},
        {"fish", fish},
        {"boards", json::array({{pondC + 1, 2}})},
        {"pets", json::array({{{"type", 7}, {"area", {2, 8, 4, 2}}}})},
        {"users", users}});
  // Restarts the walks from their first step, then keeps the size and area that door and area
  // answers build the next town from.
  strolled = 0;
  townCols = cols, townRows = rows, townArea = area;
}

void PlazaPeer::stroll() {
  ++strolled;
  // The direction flips every 8 calls: calls 1 to 7 put p-gio at x 310 to 370, call 8 back at 300
  // facing left, and calls 9 to 15 at 290 down to 230.
  const int dx = (strolled / 8) % 2 ? -10 : 10;
  push({{"t", "sq_move"}, {"id", "p-gio"}, {"x", 300 + dx * (strolled % 8)}, {"y", 420}, {"f", dx < 0 ? "Left" : "Right"},
        {"m", 1}});
  push({{"t", "sq_move"}, {"id", "p-lau"}, {"x", 460}, {"y", 380 - 5 * (strolled % 6)}, {"f", "Up"}, {"m", 1}});
  if (strolled % 3 == 0) {
    static const char* const kLines[] = {"Hôm nay cá cắn câu ghê!", "Ai đi chợ phiên không?",
                                         "Mình vừa câu được con chép dài bốn mươi lăm phân, to chưa từng thấy luôn đó cả nhà ơi"};
    static const char* const kWho[][2] = {{"p-hoa", "Hoa Sen Nhỏ"}, {"p-gio", "Gió Bấc"}, {"p-hoa", "Hoa Sen Nhỏ"}};
    // The first chat, on call 3, uses entry 1; call 6 uses entry 2 and call 9 entry 0. Both tables
    // share the index, so each line keeps its speaker.
    const int k = (strolled / 3) % 3;
    push({{"t", "chat"}, {"scope", "square"}, {"pid", kWho[k][0]}, {"from", kWho[k][1]}, {"text", kLines[k]}});
  }
}

void PlazaPeer::crowd(int n) {
  // Rows of eight, 40 apart across and 60 down: visitor 9 stands at (300, 360). Ids restart at
  // p-k0, so a second call sends the same ids again.
  for (int i = 0; i < n; ++i)
    push({{"t", "sq_user"},
          {"u", {{"id", "p-k" + std::to_string(i)}, {"name", "Khách Dạo " + std::to_string(i + 1)}, {"cid", "C00"},
                 {"x", 260 + 40 * (i % 8)}, {"y", 300 + 60 * (i / 8)}}}});
  push({{"t", "sq_counts"}, {"counts", {0, 1, 0, 2, 0, 0, 1, 0, 0, 0, 0, 2, 1}}, {"nusers", n + 4}});
}

}  // namespace zt

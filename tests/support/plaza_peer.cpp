#include "support/plaza_peer.h"

#include "dispatch/dispatch.h"
#include "net/net.h"

namespace zt {

namespace {

bool plazaType(const json& m) {
  const std::string t = m.is_object() ? m.value("t", std::string()) : std::string();
  return t.starts_with("sq_") || t.starts_with("fish");
}

// Rod keys in the order of their level.
const char* const kPeerRods[] = {"item:25", "item:15", "item:5", "item:8", "item:12", "item:13", "item:14", "item:26"};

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
  for (auto it = extra.begin(); it != extra.end(); ++it) ev[it.key()] = it.value();
  push(ev);
}

std::vector<json> PlazaPeer::take() {
  std::vector<json> out;
  for (auto it = netSentLog.begin(); it != netSentLog.end();) {
    if (plazaType(*it)) {
      out.push_back(*it);
      it = netSentLog.erase(it);
    } else {
      ++it;
    }
  }
  return out;
}

std::vector<json> PlazaPeer::answer() {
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
  }
  return sent;
}

void PlazaPeer::bite() { push({{"t", "fish"}, {"k", "bite"}}); }

void PlazaPeer::land(const std::string& sp, int size) {
  basket.push_back(json::array({sp, size}));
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
    const bool goes = i.is_null() || (i.is_number_integer() && i.get<long long>() == static_cast<long long>(k));
    if (!goes) {
      kept.push_back(basket[k]);
      continue;
    }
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

}  // namespace zt

// A scripted plaza server inside the test process. The link has no encoding
// of the plaza and fishing messages yet, so the peer hands its messages to
// the client's `handle` itself and reads what the client gave Net::send.
#pragma once
#include <string>
#include <vector>

#include "json.h"

namespace zt {

class PlazaPeer {
 public:
  // Applies one server message, as the frame loop does with the link's events.
  void push(const json& ev);
  // Puts the client into area 2 of a small pond map; `extra` members replace
  // the peer's own in the "sq_join".
  void join(const json& extra = json::object());
  // Puts the client into area `area` of the town square: cols x rows tiles
  // with ground art, a pond, lamps, a bench and a tree, a door in the
  // bottom-left corner, a fishing board, three players (one with a title and
  // his line out, one with an electric sign) and a wandering cat.
  void enterTown(int cols = 15, int rows = 13, int area = 4);
  // The three players take a step each; every third step one of them talks.
  void stroll();
  // `n` more players standing about.
  void crowd(int n);
  // Takes the client's plaza and fishing messages sent since the last take,
  // oldest first.
  std::vector<json> take();
  // Answers every plaza and fishing message the client sent since the last
  // take as the server would, and returns them.
  std::vector<json> answer();
  // The server's side of a cast: the fish bites, then the catch lands.
  void bite();
  void land(const std::string& sp, int size);

  // What the server keeps of the player: the basket as [species, cm] oldest
  // first, the base prices, the month's points and the gold balance.
  json basket = json::array({json::array({"tue", 30}), json::array({"chep", 45}), json::array({"luon", 120})});
  json gold = {{"tue", 5}, {"chep", 30}, {"luon", 60}, {"map", 200}};
  int points = 7;
  long long coins = 125000;
  // The cell of the last cast.
  int cellX = 6, cellY = 3;
  // What Hoa Sen wears, for "sq_items".
  json worn = json::array({{{"id", "av:41"}, {"name", "Nón Lá Sen"}, {"price", 1200}},
                           {{"id", "av:42"}, {"name", "Áo Bà Ba Xanh"}, {"price", 2500}},
                           {{"id", "av:43"}, {"name", "Quần Lụa"}, {"price", 1800}},
                           {{"id", "av:44"}, {"name", "Guốc Mộc"}, {"price", 600}},
                           {{"id", "av:45"}, {"name", "Khăn Rằn"}, {"price", 400}},
                           {{"id", "av:46"}, {"name", "Giỏ Tre"}, {"price", 900}},
                           {{"id", "av:47"}, {"name", "Cần Câu Trúc"}, {"price", 3000}}});

 private:
  void release(const json& i);
  int strolled = 0;
  int townCols = 15, townRows = 13, townArea = 4;
  json boxMessage() const;
};

}  // namespace zt

// Other shapes of the scripted match: the wide map of 40 columns that the
// room's people watch from outside while bots play it.
#include "demo/rooms/demo_match_world.h"

namespace ts {

void worldWide(DemoWorld& w) {
  std::vector<DemoPlayer> people = w.players;
  for (DemoPlayer& p : people) p.out = !p.bot;
  const char* names[4] = {"Bot Sóc", "Bot Mèo", "Bot Gấu", "Bot Thỏ"};
  for (int i = 0; i < 4; ++i) {
    DemoPlayer b;
    b.id = "wide-bot-" + std::to_string(i);
    b.name = names[i];
    b.bot = true;
    b.team = static_cast<uint8_t>(i);
    b.botBombIn = 4 + i;
    people.push_back(b);
  }
  w.kW = 40;
  w.kH = 13;
  // The bots take the corners; the watchers stand where they fell, mid-map.
  std::vector<DemoPlayer> order;
  for (const DemoPlayer& p : people)
    if (!p.out) order.push_back(p);
  worldInit(w, order);
  int i = 0;
  for (DemoPlayer& p : people)
    if (p.out) {
      p.x = 40.0f * (18 + 2 * i++) + 20;
      p.y = 6 * 40 + 20;
      w.players.push_back(p);
    }
}

}  // namespace ts

// The demo's bear key game and treasure-island board, kept per account as a
// real server keeps them: bear keys paid per hit, the luck gauge, the paid
// three-hit challenge and the lucky board of twelve; dice, the ring of 22
// cells, chests and the three reward boxes.
#include <algorithm>

#include "demo/games/demo_events.h"
#include "demo/player/player.h"

namespace ts {

namespace {

// Indexed by the hits already made in the round, so three hits cost 1 + 1 + 2 = 4 keys, the sum
// that bstart takes in advance.
constexpr int kBearCost[3] = {1, 1, 2};
constexpr int kLuckyHit = 300, kLuckyPreview = 100, kLuckyRegen = 150;
constexpr int kBearGadd = 25;
constexpr int kBoxNeed[3] = {3, 6, 10};
// Rolls walk this list in order, so the dice are predictable: a fresh board moves 3 cells, then 5,
// and the six faces add up to 21.
constexpr int kFaces[6] = {3, 5, 2, 6, 1, 4};

const char* const kCellNames[22] = {
    "Bến cảng",   "Rừng dừa", "Hang dơi",    "Suối ngọc", "Đồi gió",   "Làng chài", "Thác bạc", "Đầm sen",
    "Mỏm đá",     "San hô",   "Cây đa cổ",   "Giếng cạn", "Chợ phiên", "Hải đăng",  "Vịnh êm",  "Đèo mây",
    "Xưởng gỗ",   "Vườn xoài", "Bãi rùa",    "Hầm mỏ",    "Cầu treo",  "Cồn cát"};

json bearErr(const std::string& code) { return {{"ok", false}, {"error", code}}; }

// The key as the shop sells it, for the game's MUA NGAY.
const json& bearKey() {
  static const json key = demoShopItem("item:bearkey");
  return key;
}

}  // namespace

json DemoEvents::bear(Account& a) {
  const Bear& b = a.bear;
  return {{"gauge", b.gauge}, {"gmax", b.gmax},     {"mode", b.mode},      {"blood", b.blood},
          {"hits", b.hits},   {"pvLeft", b.pvLeft}, {"keyItem", bearKey()}, {"lucky", b.lucky}};
}

// The prize of a closed slot is left out, so a client learns it only through a preview or by
// opening the slot.
json DemoEvents::luckyList(Account& a) {
  json lk = json::array();
  for (int i = 0; i < 12; ++i) {
    json e = {{"open", a.bear.luckyOpen[i]}};
    if (a.bear.luckyOpen[i]) e["got"] = a.bear.luckyGot[i];
    lk.push_back(e);
  }
  return lk;
}

// All twelve prizes are drawn when the board is laid out, not when a slot opens, so a preview and
// the later opening of the same slot show the same prize.
void DemoEvents::newLuckyBoard(Account& a) {
  for (int i = 0; i < 12; ++i) {
    a.bear.luckyOpen[i] = false;
    a.bear.luckyGot[i] = prize(a);
  }
}

json DemoEvents::bearOp(Account& a, const std::string& op, int idx, int flag) {
  Bear& b = a.bear;
  // Reads the state at the moment it is called, so an operation must finish its changes first.
  // Keys in extra replace those of the state.
  auto reply = [&](json extra) {
    json o = bear(a);
    for (auto it = extra.begin(); it != extra.end(); ++it) o[it.key()] = it.value();
    return json{{"ok", true}, {"bear", o}};
  };
  if (op == "open" || op == "close") return reply(json::object());
  if (op == "hit") {
    // The valid range depends on the board in play: twelve lucky slots, or the count still
    // standing, which shrinks with each hit.
    if (idx < 0 || idx >= (b.lucky ? 12 : b.count)) return bearErr("BAD_OP");
    if (b.lucky) {
      if (b.luckyOpen[idx]) return bearErr("BEAR_OPENED");
      // A preview costs 100 gauge and one of the three looks, and the slot stays closed. Opening
      // costs 300, so a full gauge of 500 allows one opening and then two previews.
      if (flag == 1) {
        if (b.pvLeft < 1) return bearErr("BEAR_PREVIEW_MAX");
        if (b.gauge < kLuckyPreview) return bearErr("BEAR_NO_GAUGE");
        b.gauge -= kLuckyPreview;
        --b.pvLeft;
        return reply({{"got", b.luckyGot[idx]}, {"preview", true}});
      }
      if (b.gauge < kLuckyHit) return bearErr("BEAR_NO_GAUGE");
      b.gauge -= kLuckyHit;
      b.luckyOpen[idx] = true;
      return reply({{"got", b.luckyGot[idx]}});
    }
    if (b.mode == 1 && !b.blood) return bearErr("BEAR_BLOOD_FIRST");
    // Also keeps the index into kBearCost within its three entries.
    if (b.hits >= 3) return bearErr("BEAR_FULL");
    // A challenge round paid its four keys in bstart, so its hits take none.
    if (!b.blood) {
      if (a.bearKeys < kBearCost[b.hits]) return bearErr("BEAR_NO_KEY");
      a.bearKeys -= kBearCost[b.hits];
    }
    ++b.hits;
    const int gadd = b.blood ? 2 * kBearGadd : kBearGadd;
    // The gauge stops at gmax: from the starting 450, two plain hits or one challenge hit fill it
    // to 500.
    b.gauge = std::min(b.gmax, b.gauge + gadd);
    json others = json::array();
    for (int i = 0; i < b.count; ++i) others.push_back(prize(a));
    const int next = std::max(1, b.count - 1);
    json extra = {{"got", prize(a)}, {"others", others}, {"gadd", gadd}, {"r", next}};
    // The reply counts 5, 4 and 3 over a round's hits, while the stored count goes back to 6 after
    // the third, ready for the next round.
    b.count = b.hits >= 3 ? 6 : next;
    // Tells the client that the challenge is over and that refund, refused until now, will be
    // accepted.
    if (b.blood && b.hits >= 3) extra["ask"] = true;
    return reply(extra);
  }
  if (op == "regen") {
    if (b.blood) return bearErr("BEAR_REGEN_LOCK");
    if (b.lucky) {
      if (b.gauge < kLuckyRegen) return bearErr("BEAR_NO_GAUGE");
      b.gauge -= kLuckyRegen;
      newLuckyBoard(a);
      return reply({{"lucky", true}, {"r", 12}, {"lk", luckyList(a)}});
    }
    b.hits = 0;
    b.count = 6;
    return reply({{"lucky", false}, {"r", 6}});
  }
  if (op == "mode") {
    // The mode is fixed once a round has begun. Otherwise a player could switch after hits that
    // were paid for under the other rule.
    if (b.blood || b.hits > 0 || b.lucky || (flag != 0 && flag != 1)) return bearErr("BEAR_MODE_LOCK");
    b.mode = flag;
    b.hits = 0;
    b.count = 6;
    return reply(json::object());
  }
  if (op == "lucky") {
    if (flag == 1) {
      if (b.blood) return bearErr("BEAR_MODE_LOCK");
      // A full gauge is the condition for entering, not the price: nothing is taken here, and the
      // lucky board's own operations spend it.
      if (b.gauge < b.gmax) return bearErr("BEAR_NO_GAUGE");
      b.lucky = true;
      b.pvLeft = 3;
      newLuckyBoard(a);
      return reply({{"lk", luckyList(a)}});
    }
    b.lucky = false;
    b.hits = 0;
    b.count = 6;
    return reply({{"r", 6}});
  }
  if (op == "bstart") {
    if (b.mode != 1 || b.blood) return bearErr("BEAR_MODE_LOCK");
    if (a.bearKeys < 4) return bearErr("BEAR_NO_KEY");
    a.bearKeys -= 4;
    b.blood = true;
    b.hits = 0;
    b.count = 6;
    return reply(json::object());
  }
  if (op == "refund") {
    if (!b.blood || b.hits < 3) return bearErr("BEAR_BLOOD_FIRST");
    // Flag 0 gives back two of the four keys; another flag gives none. The round ends either way,
    // and as mode stays 1, the next hit needs a new bstart.
    if (flag == 0) a.bearKeys += 2;
    b.blood = false;
    b.hits = 0;
    b.count = 6;
    return reply({{"lucky", false}, {"r", 6}});
  }
  return bearErr("BAD_OP");
}

json DemoEvents::marble(Account& a) {
  const Board& m = a.board;
  json slots = json::array(), can = json::array(), need = json::array(), names = json::array();
  for (int i = 0; i < 3; ++i) {
    slots.push_back(m.slots[i]);
    // The same test that the slot operation makes, so the client can offer just the boxes that
    // would be granted.
    can.push_back(m.slots[i] == 0 && m.chests >= kBoxNeed[i]);
    need.push_back(kBoxNeed[i]);
  }
  for (const char* n : kCellNames) names.push_back(n);
  return {{"on", true},         {"plantOn", true},  {"dice", m.dice},     {"chests", m.chests},
          {"pos", m.pos},       {"rounds", m.rounds}, {"rmax", 10},       {"played", m.played},
          {"perMatch", 3},      {"nopop", m.nopop}, {"slots", slots},     {"can", can},
          {"need", need},       {"names", names}};
}

json DemoEvents::marbleOp(Account& a, const std::string& op, int idx) {
  Board& m = a.board;
  if (op == "open") return {{"ok", true}, {"marble", marble(a)}};
  if (op == "nopop") {
    m.nopop = idx == 1;
    return {{"ok", true}, {"marble", marble(a)}};
  }
  if (op == "slot") {
    if (idx < 0 || idx > 2) return bearErr("BAD_OP");
    if (m.slots[idx] != 0) return bearErr("MARBLE_SLOT_DONE");
    // Chests are a threshold and are not spent: with 10 of them, all three boxes can be claimed.
    if (m.chests < kBoxNeed[idx]) return bearErr("MARBLE_SLOT_NEED");
    m.slots[idx] = 1;
    json o = marble(a);
    o["gotList"] = json::array({prize(a), prize(a)});
    return {{"ok", true}, {"marble", o}};
  }
  if (op != "roll") return bearErr("MG_SOON");
  if (m.dice <= 0) return bearErr("MARBLE_NO_DICE");
  if (m.rounds >= 10) return bearErr("MARBLE_ROUND_MAX");
  --m.dice;
  const int face = kFaces[m.rolls++ % 6];
  const int from = m.pos;
  int to = from;
  for (int k = 0; k < face; ++k) {
    // Position 0 is the start before the ring and is never entered again; the cells run from 1 to
    // 22. From 20 with a 5 the path is 21, 22, 1, 2, 3, which adds one round.
    to = to >= 22 ? 1 : to + 1;
    // The first step from 0 onto cell 1 is not a lap, hence the test on from.
    if (to == 1 && from > 0) ++m.rounds;
  }
  m.pos = to;
  // Every fourth cell gives a die, the next a chest, then an item, then two chests.
  json gain = json::object(), list = json::array();
  switch (to % 4) {
    case 0:
      gain["dice"] = 1;
      ++m.dice;
      break;
    case 1:
      gain["chest"] = 1;
      ++m.chests;
      break;
    case 2:
      list.push_back(prize(a));
      break;
    default:
      gain["chest"] = 2;
      m.chests += 2;
      break;
  }
  // Cells count from 1 but the names from 0. A first roll of 3 lands on the third name and gives
  // two chests.
  json roll = {{"face", face}, {"from", from}, {"to", to}, {"gotList", list}, {"cell", kCellNames[to - 1]}};
  if (!gain.empty()) roll["gain"] = gain;
  // Built after the gains are booked, so the counts sent already include them.
  json o = marble(a);
  o["roll"] = roll;
  return {{"ok", true}, {"marble", o}};
}

}  // namespace ts

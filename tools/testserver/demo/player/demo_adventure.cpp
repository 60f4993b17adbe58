/*
 * Plays the service behind the adventure requests: op takes one named request, locks mu, looks up
 * the account and lets a method change the current hero. A method that refuses does so before it
 * changes the hero and sets code, which op turns into an error reply; the others answer with the
 * hero's whole new state. The item list and the strengthen table at the top feed both these rules
 * and the catalogue. Gold is kept elsewhere and is reached through the addCoins hook. Until a hero
 * is chosen with "hero", only "q" and "get" are carried out.
 */
#include "demo/player/demo_adventure.h"

#include <algorithm>
#include <iterator>
#include <vector>
#include <utility>

namespace ts {

namespace {

// cat decides which requests take the item: "equip" can be worn, "field" can go on keys and
// shortcuts, "mat" can be crafted. The rules read just lv and grade from extra; the rest is only
// passed on to the catalogue.
struct AdvItem {
  int sn;
  const char* name;
  const char* cat;
  json extra;
};

// The items of the heroes' bags and of the quest rewards.
std::vector<AdvItem> advItems() {
  return {
      {300000, "Kim Bạc Nhỏ", "field", {{"fx", "needle"}, {"lim", 3}, {"gold", 200}, {"sell", true}, {"icon", "Item/AdvNeedle"}}},
      {300003, "Bình Nước Mát", "field", {{"fx", "hp"}, {"v", 30}, {"lim", 5}, {"gold", 150}, {"sell", true}, {"icon", "Item/AdvWater"}}},
      {300009, "Mũi Khoan Đồng", "field", {{"fx", "drill"}, {"lim", 9999}, {"icon", "Item/AdvDrill"}}},
      {301000, "Mũ Lá Sen", "equip", {{"lv", 1}, {"icon", "Item/AdvHelmet"}}},
      {301012, "Áo Vảy Cá Chép", "equip", {{"lv", 5}, {"icon", "Item/AdvArmor"}}},
      {301024, "Gậy Bọt Biển", "equip", {{"lv", 10}, {"icon", "Item/AdvStaff"}}},
      {302003, "Vỏ Ốc Bạc", "mat", {{"grade", 0}, {"color", 0}, {"icon", "Item/AdvShell"}}},
      {302004, "Ngọc Sóng Nhạt", "mat", {{"grade", 1}, {"color", 0}, {"icon", "Item/AdvGem"}}},
      {304000, "Ngọc Sửa Nhỏ", "retry", {{"icon", "Item/AdvGemRetry"}}},
      {304100, "Ngọc Chúc Phúc Nhỏ", "protect", {{"icon", "Item/AdvGemKeep"}}},
      {302007, "Ngọc Sóng Biếc", "mat", {{"grade", 2}, {"color", 1}, {"gold", 1500}, {"sell", true}, {"icon", "Item/AdvGem"}}},
      {302010, "Ngọc Sửa Mờ", "retry", {{"icon", "Item/AdvGemRetry"}}},
      {302011, "Ngọc Giữ Cấp", "protect", {{"icon", "Item/AdvGemKeep"}}},
  };
}

// st drives accept and claim: 0 is locked, 1 open to accept, 2 taken, 3 done and ready to claim, 4
// claimed. kind goes through std::string because comparing it directly with a literal would
// compare addresses, not text.
json quest(int id, int st, const char* name, const char* kind, const char* type, int need, int prog, json reward) {
  return {{"id", id},       {"st", st},     {"name", name}, {"kind", kind},  {"key", kind == std::string("main") ? "Cốt truyện" : "Bến cảng"},
          {"type", type},   {"need", need}, {"prog", prog}, {"reward", std::move(reward)},
          {"story", std::string("Bà lão bán cá ở Bến Mây kể rằng ") + name +
                        " là việc đầu tiên mà mọi anh hùng trẻ đều phải làm. Hãy chuẩn bị thật kỹ trước khi lên đường, "
                        "và đừng quên mang theo nước uống."},
          {"done", "Cả bến cảng đã nghe chuyện của bạn. Người dân gửi lời cảm ơn."},
          {"mission", std::string("Hoàn thành: ") + name + " trong một phòng Phiêu lưu bất kỳ."}};
}

// The chain starts with all five states present: 101 is claimed, 102 can be claimed, 103 and 108
// can be accepted, 104 is running, and 105 to 107 are locked.
json questChain() {
  json list = json::array();
  list.push_back(quest(101, 4, "Bước chân đầu tiên", "main", "enter", 1, 1, {{"exp", 50}}));
  list.push_back(quest(102, 3, "Dọn ổ Sứa Xanh", "main", "kill", 5, 7,
                       {{"items", json::array({json::array({300003, 3})})}, {"exp", 120}, {"gold", 500}}));
  list.push_back(quest(103, 1, "Thu gom Vỏ Ốc Bạc", "side", "have", 5, 0,
                       {{"items", json::array({json::array({302007, 1})})}, {"gold", 300}}));
  list.back()["lv"] = 1;
  list.push_back(quest(104, 2, "Chạy đua với thủy triều", "side", "time", 1, 0, {{"exp", 80}, {"gold", 200}}));
  list.push_back(quest(105, 0, "Hang Cua Khổng Lồ", "main", "kill", 3, 0, {{"exp", 300}}));
  // claim looks for prev: claiming 102 moves 105 from state 0 to 1. why is text that no rule here
  // reads, and 106 and 107 have no prev, so claiming another quest does not open them.
  list.back()["prev"] = 102;
  list.back()["why"] = "Làm xong Dọn ổ Sứa Xanh";
  list.push_back(quest(106, 0, "Đảo Sương Mù", "main", "enter", 1, 0, {{"exp", 400}}));
  list.back()["why"] = "Cần anh hùng cấp 10";
  list.push_back(quest(107, 0, "Bí mật ngọn hải đăng", "side", "enter", 1, 0, {{"gold", 100}}));
  list.back()["why"] = "Làm xong Đảo Sương Mù";
  list.push_back(quest(108, 1, "Quà của thợ rèn", "side", "enter", 1, 0,
                       {{"items", json::array({json::array({303005, 1}), json::array({300000, 2}),
                                               json::array({301000, 1}), json::array({302011, 1})})},
                        {"exp", 90},
                        {"gold", 90}}));
  const char* const kDone[] = {"Làm quen Bến Cảng", "Chào thợ lặn", "Nhặt rong biển",  "Đếm thuyền",
                               "Tìm mái chèo",      "Thả lưới",     "Gọi hải âu",      "Canh đèn",
                               "Sửa cầu gỗ",        "Tắm nắng"};
  // The ten finished quests take the ids 120 to 129. They must not meet the ids above, because
  // questById returns the first match.
  int id = 120;
  for (const char* name : kDone) list.push_back(quest(id++, 4, name, "side", "have", 2, 2, {{"gold", 50}}));
  return list;
}

// A refusal: `why` goes to the caller's code, and the reply is empty.
json advRefuse(std::string& code, const char* why) {
  // The null returned with it is not sent: op looks at code first and builds its own error body.
  code = why;
  return {};
}

// The pointer leads into the array itself, so it holds only while the list neither grows nor is
// replaced. accept and claim change quests in place and keep to that.
json* questById(json& list, uint32_t sn) {
  for (json& q : list)
    if (q.value("id", 0) == static_cast<int>(sn)) return &q;
  return nullptr;
}

}  // namespace

// Both heroes get the same chain and the same bag, three pieces and seven stacks, which fill 10 of
// the 30 slots. Only the level and the first skill differ: hero 6 starts at level 3 with skill
// 505, hero 5 at level 1 with skill 500.
DemoAdventure::Hero DemoAdventure::newHero(int hero) {
  Hero h;
  h.created = true;
  h.lv = hero == 6 ? 3 : 1;
  h.quests = questChain();
  // The five 302003 are exactly what quest 103 needs, so accepting it with this bag finishes it at
  // once.
  h.it = {{"300000", 2}, {"300003", 4}, {"302003", 5}};
  // Ids come from nextUid, which starts at 1: 0 is kept for an empty slot in eq and means "a
  // stack, not a piece" in del and give.
  h.bag.push_back({{"u", h.nextUid++}, {"sn", 301000}, {"lvl", 2}, {"g0", 12}, {"atk", 3}, {"def", 1.5}, {"nN", 2}});
  h.bag.push_back({{"u", h.nextUid++}, {"sn", 301012}, {"lvl", 0}, {"g0", 10}, {"def", 4}});
  // A weapon above the new hero's level, numbered past 32 bits.
  h.bag.push_back({{"u", uint64_t{5000000001}}, {"sn", 301024}, {"lvl", 0}, {"g0", 14}, {"atk", 6}});
  h.it["302010"] = 10;
  h.it["302004"] = 12;  // enough to take one piece to +5 and try once more
  h.it["304000"] = 2;
  h.it["304100"] = 1;
  const int first = hero == 6 ? 5 : 0;
  h.skills = json::array({{{"sid", first}, {"sn", 500 + first}, {"learned", true}, {"lv", 2}, {"max", 7}, {"next", 5}, {"up", true}},
                          {{"sid", 4}, {"sn", 504}, {"learned", true}, {"lv", 0}, {"max", 6}},
                          {{"sid", 1}, {"sn", 501}, {"learned", true}, {"lv", 3}, {"max", 3}},
                          {{"sid", 7}, {"sn", 507}, {"learned", false}, {"req", 3}}});
  return h;
}

// Creates the account on first use, with hero 5 current but none chosen. std::map does not move
// its nodes, so the reference survives the adding of other accounts, but mu must be held for as
// long as it is used.
DemoAdventure::Account& DemoAdventure::account(const std::string& user) { return accounts[user]; }

json DemoAdventure::rpgOf(const Account& a) {
  const Hero& h = a.current();
  // A stack takes one slot whatever its count, which is why stacks that run out are erased and not
  // left at 0.
  int64_t used = static_cast<int64_t>(h.bag.size()) + static_cast<int64_t>(h.it.size());
  json out = {{"hero", a.hero}, {"hero_lv", h.lv}, {"title", "Tân binh Bến Mây"},
          {"stat", {{"atk", 20 + 5 * h.lv}, {"def", 10 + 3 * h.lv}, {"crit", 2}, {"miss", 1}}},
          {"eq", h.eq}, {"bag", h.bag}, {"it", h.it}, {"slots", h.slots}, {"used", used},
          {"key", h.key}};
  // An account with fixed keys gets no sc at all, not eight empty slots; shortcut refuses every
  // slot for it as well.
  if (!a.fixedKeys) out["sc"] = h.sc;
  return out;
}

// The heroes are numbered 5 and 6 for the indices 0 and 1, and only a created one shows a level.
// The quest list stays empty until a hero is chosen.
json DemoAdventure::rpgqOf(const Account& a) {
  const Hero& h = a.current();
  json heroes = json::array();
  for (int i = 0; i < 2; ++i) {
    json e = {{"hero", 5 + i}, {"created", a.heroes[i].created}};
    if (a.heroes[i].created) e["lv"] = a.heroes[i].lv;
    heroes.push_back(e);
  }
  json rpgq = {{"hero", a.hero}, {"hero_set", a.heroSet}, {"heroes", heroes}, {"lv", h.lv},
               {"skills", h.skills}, {"list", a.heroSet ? h.quests : json::array()}};
  return rpgq;
}

json DemoAdventure::accept(Account& a, uint32_t sn, std::string& code) {
  Hero& h = a.current();
  json* q = questById(h.quests, sn);
  if (!q) return advRefuse(code, "NO_QUEST");
  const int st = q->value("st", 0);
  if (st == 0) return advRefuse(code, "QUEST_LOCKED");
  if (st != 1) return advRefuse(code, "QUEST_TAKEN");
  (*q)["st"] = 2;
  // Quests that count what the hero carries are done at once when it has enough.
  if (q->value("type", "") == "have") {
    // The count is taken from the stack 302003, the same one claim takes from, so the two must
    // name the same item. With 5 carried and 5 needed the quest goes straight to state 3; with 4
    // it stays at 2 with prog 4.
    const int need = q->value("need", 1);
    const int64_t have = h.it.value("302003", int64_t{0});
    (*q)["prog"] = have;
    if (have >= need) (*q)["st"] = 3;
  }
  // Accepting such a quest already completes it, so the next request can claim it.
  if (q->value("type", "") == "enter") (*q)["st"] = 3, (*q)["prog"] = 1;
  return {{"ok", true}, {"rpgq", rpgqOf(a)}, {"rpg", rpgOf(a)}};
}

json DemoAdventure::claim(Account& a, uint32_t sn, std::string& code, int64_t& gold) {
  Hero& h = a.current();
  json* q = questById(h.quests, sn);
  if (!q) return advRefuse(code, "NO_QUEST");
  const int st = q->value("st", 0);
  if (st == 4) return advRefuse(code, "QUEST_CLAIMED");
  if (st != 3) return advRefuse(code, "QUEST_NOT_DONE");
  const json reward = q->value("reward", json::object());
  const json items = reward.value("items", json::array());
  // Room is checked before anything is taken or given, so a refused claim leaves the quest at 3
  // and can be repeated. A reward of only exp and gold passes even with a full bag.
  const int64_t used = static_cast<int64_t>(h.bag.size() + h.it.size());
  if (!items.empty() && used >= h.slots) return advRefuse(code, "BAG_FULL");
  if (q->value("type", "") == "have") {
    const int64_t left = h.it.value("302003", int64_t{0}) - q->value("need", 1);
    if (left > 0)
      h.it["302003"] = left;
    else
      h.it.erase("302003");
  }
  for (const json& pair : items) {
    const int64_t id = pair[0].get<int64_t>();
    const int64_t n = pair[1].get<int64_t>();
    // Ids from 301000 to 301999 are equipment, and each copy becomes a piece with its own id.
    // Everything else adds to a stack: quest 108 gives one new 301000 and raises a stack of two
    // 300000 to four.
    if (id >= 301000 && id < 302000) {
      for (int64_t k = 0; k < n; ++k) h.bag.push_back({{"u", h.nextUid++}, {"sn", id}, {"lvl", 0}, {"g0", 10}});
    } else {
      const std::string key = std::to_string(id);
      h.it[key] = h.it.value(key, int64_t{0}) + n;
    }
  }
  // A level costs 100 times its number, and one reward may pay for several. A level 1 hero without
  // exp who gains 300 pays 100, then 200, and ends at level 3 with 0 left.
  h.exp += reward.value("exp", int64_t{0});
  while (h.exp >= 100 * h.lv) h.exp -= 100 * h.lv++;
  (*q)["st"] = 4;
  for (json& next : h.quests)
    if (next.value("st", -1) == 0 && next.contains("prev") && next["prev"] == static_cast<int>(sn)) next["st"] = 1;
  gold = reward.value("gold", int64_t{0});
  return {{"ok", true}, {"rpgq", rpgqOf(a)}, {"rpg", rpgOf(a)}};
}

namespace {

// The strengthen and repair rules of the demo catalogue.
json upRules() {
  // Entry i is the cost of going from +i to +(i+1), so the tables need seven entries for the limit
  // of +7. A mat pair is an offset from item 302003 and a count: reaching +5 from 0 takes
  // 1+1+2+2+2 = 8 gems. up does not read rate or protect_from; it compares with 6 itself, so a
  // change of protect_from must be made there too.
  return {{"mat", json::array({json::array({1, 1}), json::array({1, 1}), json::array({1, 2}), json::array({1, 2}),
                               json::array({1, 2}), json::array({1, 3}), json::array({1, 3})})},
          {"gold", json::array({100, 200, 300, 500, 800, 1200, 2000})},
          {"rate", json::array({100, 90, 80, 60, 40, 30, 20})},
          {"protect_from", 6},
          {"retry_need", json::array({1, 1, 1, 2, 2, 2, 3})},
          {"retry_gold", 500}};
}

json* advPiece(json& bag, uint64_t uid) {
  for (json& e : bag)
    if (e.value("u", uint64_t{0}) == uid) return &e;
  return nullptr;
}

// The table is built once, on the first call, and lives as long as the program, so the returned
// pointers stay valid. An unknown number gives null, which callers test before they read cat.
const AdvItem* advItem(uint32_t sn) {
  static const std::vector<AdvItem> items = advItems();
  for (const AdvItem& it : items)
    if (it.sn == static_cast<int>(sn)) return &it;
  return nullptr;
}

}  // namespace

json DemoAdventure::equip(Account& a, uint64_t uid, std::string& code) {
  Hero& h = a.current();
  const json* piece = advPiece(h.bag, uid);
  if (!piece) return advRefuse(code, "NO_ITEM");
  const uint32_t sn = piece->value("sn", 0u);
  const AdvItem* item = advItem(sn);
  if (!item || std::string(item->cat) != "equip") return advRefuse(code, "NOT_EQUIP");
  // The staff 301024 asks for level 10, so a new hero of either kind is refused here.
  if (item->extra.value("lv", 0) > h.lv) return advRefuse(code, "LEVEL_LOW");
  // Caps, coats and weapons are numbered in runs of twelve.
  const size_t slot = std::min<size_t>((sn - 301000) / 12, 2);
  // Only the id is stored and the piece stays in the bag, still using its slot. Wearing another
  // piece of the same sort just replaces the id.
  h.eq[slot] = uid;
  return {{"ok", true}, {"rpg", rpgOf(a)}};
}

json DemoAdventure::unequip(Account& a, int64_t slot, std::string& code) {
  Hero& h = a.current();
  if (slot < 0 || slot > 2) return advRefuse(code, "BAD_SLOT");
  if (h.eq[static_cast<size_t>(slot)] == 0) return advRefuse(code, "EMPTY_SLOT");
  h.eq[static_cast<size_t>(slot)] = 0;
  return {{"ok", true}, {"rpg", rpgOf(a)}};
}

// The item must be carried at the moment it is put on a key; shortcut checks only that it is a
// field item.
json DemoAdventure::key(Account& a, int64_t slot, uint32_t sn, std::string& code) {
  Hero& h = a.current();
  const AdvItem* item = advItem(sn);
  if (slot < 0 || slot > 2) {
    code = "BAD_SLOT";
  } else if (!item || std::string(item->cat) != "field") {
    code = "NOT_FIELD_ITEM";
  } else if (h.it.value(std::to_string(sn), int64_t{0}) <= 0) {
    code = "NO_ITEM";
  } else {
    h.key[static_cast<size_t>(slot)] = sn;
    return {{"ok", true}, {"rpg", rpgOf(a)}};
  }
  return {};
}

json DemoAdventure::craft(Account& a, uint32_t sn, std::string& code) {
  Hero& h = a.current();
  const AdvItem* item = advItem(sn);
  // Only grade 0 material can be crafted, five pieces into one 302004. With 7 pieces, 2 remain;
  // 302004 itself has grade 1 and is refused.
  if (!item || std::string(item->cat) != "mat" || item->extra.value("grade", -1) != 0)
    return advRefuse(code, "CRAFT_OFF");
  const std::string from = std::to_string(sn);
  const int64_t have = h.it.value(from, int64_t{0});
  if (have < 5) return advRefuse(code, "NOT_ENOUGH_PIECE");
  if (have == 5)
    h.it.erase(from);
  else
    h.it[from] = have - 5;
  h.it["302004"] = h.it.value("302004", int64_t{0}) + 1;
  return {{"ok", true}, {"rpg", rpgOf(a)}, {"craft", {{"n", 1}, {"to", 302004}}}};
}

json DemoAdventure::del(Account& a, uint64_t uid, uint32_t sn, int64_t n, std::string& code) {
  Hero& h = a.current();
  json out = {{"ok", true}, {"op", "del"}};
  if (uid != 0) {
    // A worn piece must be taken off first, or eq would name an id that is no longer in the bag.
    for (const json& worn : h.eq)
      if (worn == uid) return advRefuse(code, "EQUIPPED");
    auto at = std::find_if(h.bag.begin(), h.bag.end(), [uid](const json& e) { return e.value("u", uint64_t{0}) == uid; });
    if (at == h.bag.end()) return advRefuse(code, "NO_ITEM");
    h.bag.erase(at);
    out["del_uid"] = uid;
    if (!noDeleteCount) out["del_n"] = 1;
  } else {
    const std::string k = std::to_string(sn);
    const int64_t have = h.it.value(k, int64_t{0});
    if (have <= 0) return advRefuse(code, "NO_ITEM");
    if (n < 1) return advRefuse(code, "BAD_QTY");
    // Asking for more than there is deletes the whole stack: 10 out of 4 removes 4, and the reply
    // reports 4.
    const int64_t gone = std::min(n, have);
    if (gone == have)
      h.it.erase(k);
    else
      h.it[k] = have - gone;
    out["del_sn"] = sn;
    if (!noDeleteCount) out["del_n"] = gone;
  }
  out["rpg"] = rpgOf(a);
  return out;
}

json DemoAdventure::shortcut(Account& a, int64_t slot, int64_t kind, uint32_t sn, std::string& code) {
  Hero& h = a.current();
  if (a.fixedKeys || slot < 0 || slot > 7) return advRefuse(code, "BAD_SLOT");
  json& e = h.sc[static_cast<size_t>(slot)];
  // Kind 2 empties the slot, kind 0 puts in a skill the hero has learned, and any other kind is
  // taken as an item. e refers to the slot itself, so each refusal has to come before the
  // assignment.
  if (kind == 2) {
    e = json::object();
  } else if (kind == 0) {
    const auto s = std::find_if(h.skills.begin(), h.skills.end(), [sn](const json& k) {
      return k.value("sn", 0u) == sn && k.value("learned", false);
    });
    if (s == h.skills.end()) return advRefuse(code, "NO_SKILL");
    e = {{"t", "s"}, {"sn", sn}, {"sid", (*s)["sid"]}};
  } else {
    const AdvItem* item = advItem(sn);
    if (!item || std::string(item->cat) != "field") return advRefuse(code, "NOT_FIELD_ITEM");
    e = {{"t", "i"}, {"sn", sn}};
  }
  return {{"ok", true}, {"rpg", rpgOf(a)}};
}

json DemoAdventure::up(Account& a, const std::string& user, uint64_t uid, int64_t kind, int64_t logic, bool protect,
                       std::string& code) {
  Hero& h = a.current();
  json* piece = advPiece(h.bag, uid);
  if (!piece) return advRefuse(code, "NO_ITEM");
  const json rules = upRules();
  const int64_t lvl = piece->value("lvl", int64_t{0});
  // Each kind has its own grade and stat on the piece, while both share the one lvl.
  const char* gradeKey = kind == 1 ? "gS" : "gN";
  const char* statKey = kind == 1 ? "crit" : "def";
  auto take = [&h](const std::string& id, int64_t n) {
    const int64_t left = h.it.value(id, int64_t{0}) - n;
    if (left > 0)
      h.it[id] = left;
    else
      h.it.erase(id);
  };
  json res;
  // Logic 1 raises only the grade and leaves lvl alone; any other value tries for the next level.
  // In both, all checks come before the first take, so a refusal costs nothing.
  if (logic == 1) {
    // A piece gets this grade from its first successful strengthening, so a new one is refused.
    // That sets at least 10, which leaves four retries up to the limit of 14.
    const int64_t g = piece->value(gradeKey, int64_t{0});
    if (g <= 0) return advRefuse(code, "NO_RETRY");
    if (g >= 14) return advRefuse(code, "GRADE_MAX");
    // Levels 0 and 1 share the first entry: +3 reads entry 2 and costs 1 stone, +7 reads the last
    // and costs 3.
    const int64_t need = rules["retry_need"][static_cast<size_t>(std::max<int64_t>(lvl, 1) - 1)].get<int64_t>();
    if (h.it.value("304000", int64_t{0}) < need) return advRefuse(code, "NOT_ENOUGH_RETRY");
    const int64_t gold = rules["retry_gold"].get<int64_t>();
    // A delta of 0 just reads the balance. The hook runs while op holds mu, which is not
    // recursive, so it must not call back into this object. Without a hook no gold is asked for.
    if (addCoins && addCoins(user, 0) < gold) return advRefuse(code, "NOT_ENOUGH_COINS");
    take("304000", need);
    if (addCoins) addCoins(user, -gold);
    const double oldInc = piece->value(statKey, 0.0);
    (*piece)[gradeKey] = g + 1;
    (*piece)[statKey] = oldInc + 0.5;
    res = {{"ret", "retry"}, {"lv", lvl}, {"old_grade", g}, {"grade", g + 1}, {"stat", statKey},
           {"old_inc", oldInc}, {"inc", oldInc + 0.5}};
  } else {
    if (lvl >= 7) return advRefuse(code, "MAX_LEVEL");
    const json& mat = rules["mat"][static_cast<size_t>(lvl)];
    const std::string gem = std::to_string(302003 + mat[0].get<int64_t>() + (kind == 1 ? 4 : 0));
    const int64_t count = mat[1].get<int64_t>();
    const int64_t gold = rules["gold"][static_cast<size_t>(lvl)].get<int64_t>();
    if (h.it.value(gem, int64_t{0}) < count) return advRefuse(code, "NOT_ENOUGH_GEM");
    // Protection is accepted only for attempts at +6 or higher, so the first piece that can use it
    // is at +5.
    if (protect && (lvl + 1 < 6 || h.it.value("304100", int64_t{0}) < 1))
      return advRefuse(code, lvl + 1 < 6 ? "PROTECT_NOT_ALLOWED" : "NO_PROTECT");
    if (addCoins && addCoins(user, 0) < gold) return advRefuse(code, "NOT_ENOUGH_COINS");
    take(gem, count);
    if (protect) take("304100", 1);
    if (addCoins) addCoins(user, -gold);
    // The demo's dice: below +5 every attempt holds, from +5 on every one fails.
    if (lvl < 5) {
      // For a new 301000 at +2 with def 1.5 and kind 0, this gives +3, grade 10 and def 2.5.
      const int64_t g = std::max<int64_t>(piece->value(gradeKey, int64_t{0}), 10);
      const double inc = piece->value(statKey, 0.0) + 1;
      (*piece)["lvl"] = lvl + 1;
      (*piece)[gradeKey] = g;
      (*piece)[statKey] = inc;
      res = {{"ret", "ok"}, {"lv", lvl + 1}, {"grade", g}, {"stat", statKey}, {"inc", inc}};
    } else if (protect) {
      res = {{"ret", "protect"}, {"lv", lvl}};
    } else if (lvl >= 6) {
      (*piece)["lvl"] = lvl - 1;
      res = {{"ret", "rollback"}, {"lv", lvl - 1}};
    } else {
      res = {{"ret", "fail"}, {"lv", lvl}};
    }
  }
  return {{"ok", true}, {"rpg", rpgOf(a)}, {"res", res}};
}

void DemoAdventure::fixedKeys(const std::string& user) {
  std::lock_guard<std::mutex> hold(mu);
  account(user).fixedKeys = true;
}

void DemoAdventure::omitDeleteCount(bool omit) {
  std::lock_guard<std::mutex> hold(mu);
  noDeleteCount = omit;
}

// The hero must be chosen first: "hero" builds an uncreated one anew and drops what was put here.
// nextUid is not moved on, so uid must differ from ids handed out before or later.
void DemoAdventure::give(const std::string& user, uint64_t uid, uint32_t sn, int64_t n) {
  std::lock_guard<std::mutex> hold(mu);
  Account& a = account(user);
  Hero& h = a.current();
  if (uid != 0)
    h.bag.push_back({{"u", uid}, {"sn", sn}, {"lvl", 0}, {"g0", 10}});
  else
    h.it[std::to_string(sn)] = h.it.value(std::to_string(sn), int64_t{0}) + n;
}

std::optional<json> DemoAdventure::op(const std::string& user, const std::string& op, uint32_t sn, int64_t n,
                                      uint64_t uid, int64_t slot, int64_t kind, int64_t logic, bool protect) {
  static const char* const kOps[] = {"q", "get", "hero", "qacc", "qok", "equip", "unequip", "key", "craft", "del", "sc", "up"};
  // An unknown name leaves before the lock, so it creates no account and does not use up a code
  // set by failNext.
  if (std::none_of(std::begin(kOps), std::end(kOps), [&op](const char* o) { return op == o; })) return std::nullopt;
  // The shop's coins are kept under the shop's own lock: add them after ours.
  std::string code;
  json out;
  int64_t gold = 0;
  {
    std::lock_guard<std::mutex> hold(mu);
    // exchange empties failCode as it reads it, so just one request is refused.
    if (!failCode.empty()) return json{{"ok", false}, {"error", std::exchange(failCode, std::string())}};
    Account& a = account(user);
    if (op == "q") {
      out = {{"ok", true}, {"rpgq", rpgqOf(a)}};
    } else if (op == "get") {
      out = {{"ok", true}, {"rpg", rpgOf(a)}};
    } else if (op == "hero") {
      if (n != 5 && n != 6) return json{{"ok", false}, {"error", "BAD_HERO"}};
      Hero& h = a.heroes[n == 6 ? 1 : 0];
      // The first choice builds the hero; choosing it again later only switches to it and keeps
      // its progress.
      if (!h.created) h = newHero(static_cast<int>(n));
      a.hero = static_cast<int>(n);
      a.heroSet = true;
      out = {{"ok", true}, {"rpg", rpgOf(a)}, {"rpgq", rpgqOf(a)}};
    } else if (!a.heroSet) {
      code = "NO_QUEST";
    } else if (op == "qacc") {
      out = accept(a, sn, code);
    } else if (op == "equip") {
      out = equip(a, uid, code);
    } else if (op == "unequip") {
      out = unequip(a, slot, code);
    } else if (op == "key") {
      out = key(a, slot, sn, code);
    } else if (op == "craft") {
      out = craft(a, sn, code);
    } else if (op == "del") {
      out = del(a, uid, sn, n, code);
    } else if (op == "sc") {
      out = shortcut(a, slot, kind, sn, code);
    } else if (op == "up") {
      out = up(a, user, uid, kind, logic, protect, code);
    } else {
      // Only "qok" gets this far. A name added to kOps without its own branch above would be
      // treated as a claim.
      out = claim(a, sn, code, gold);
    }
  }
  if (!code.empty()) return json{{"ok", false}, {"error", code}};
  // claim has already marked the quest as claimed, so this gold is paid once. The reply then
  // carries the new balance.
  if (gold > 0 && addCoins) out["coins"] = addCoins(user, gold);
  return out;
}

json DemoAdventure::catalogue(json shopCatalogue) const {
  if (!shopCatalogue.is_object()) shopCatalogue = json::object();
  json& items = shopCatalogue["items"];
  if (!items.is_object()) items = json::object();
  for (const AdvItem& it : advItems()) {
    json def = it.extra;
    def["name"] = it.name;
    def["cat"] = it.cat;
    const std::string key = std::to_string(it.sn);
    // An item the shop already defines keeps the shop's entry, while slots and up below replace
    // whatever was there.
    if (!items.contains(key)) items[key] = def;
  }
  shopCatalogue["slots"] = 30;
  shopCatalogue["up"] = upRules();
  return shopCatalogue;
}

void DemoAdventure::failNext(const std::string& code) {
  std::lock_guard<std::mutex> hold(mu);
  // The code waits for the next known request of whichever account comes first; a second call
  // before that replaces it.
  failCode = code;
}

void DemoAdventure::fillBag(const std::string& user) {
  std::lock_guard<std::mutex> hold(mu);
  Account& a = account(user);
  Hero& h = a.current();
  // Pieces and stacks count together, so a new hero with 10 slots in use gets 20 staffs.
  while (static_cast<int64_t>(h.bag.size() + h.it.size()) < h.slots)
    h.bag.push_back({{"u", h.nextUid++}, {"sn", 301024}, {"lvl", 0}, {"g0", 10}});
}

}  // namespace ts

/*
 * Edits ten-slot bomb lists, one per account, and shows them in profiles. A request is decoded in
 * the frame hook and passed with the account's profile to the list object, which works out the
 * owned bombs and lets a pure function accept or refuse the change. The stored lists are also laid
 * over profiles in the finishing step, so an accepted edit appears in the next profile built. Both
 * paths lock the same non-recursive mutex, so a profile getter that runs the finishing step must
 * be called before that lock is taken, as the hook does.
 */
#include "demo/player/demo_bomblist.h"

#include <ctime>
#include <vector>

#include "bnet/codec/bnet.h"
#include "bnet/codec/fields.h"
#include "demo/player/demo_bag.h"
#include "json_num.h"

namespace ts {

namespace {

constexpr int kBombSlots = 10;
constexpr int64_t kBombDay = 86400;

// An empty `name` means the item keeps whatever name it already has.
struct ListBomb {
  const char* key;
  const char* name;
  const char* kind;
};
// Kinds with five, four and three pictures, one with a single picture, one
// whose name marks it single whatever its sheet says, and the shop's plain one.
const ListBomb kListBombs[] = {
    {"bomb:bl01", "Bóng Chữ Sao Mai", "Bomb/BombWordStar"}, {"bomb:bl02", "Bóng Nối Mây Hồng", "Bomb/BombChainCloud"},
    {"bomb:bl03", "Bóng Ba Sắc", "Bomb/BombTriColor"},      {"bomb:bl04", "Bóng Dừa Xiêm", "Bomb/BombCoconut"},
    {"bomb:bl05", "Bóng Kẹo Quế", "Bomb/CandyBomb135"},     {"bomb:skin04", "", "Bomb/Bomb00"},
};
const char* const kBombCardKey = "prem:bombslot:1";

// An empty string marks a free slot. The list is an array of ten strings from the start, so slots
// can be assigned by index.
json emptyBombList() {
  json list = json::array();
  for (int i = 0; i < kBombSlots; ++i) list.push_back("");
  return list;
}

// A list that is no array, an index outside it and an entry that is no string all read as a free
// slot.
std::string bombIdAt(const json& list, int64_t i) {
  return list.is_array() && i >= 0 && i < static_cast<int64_t>(list.size()) && list[i].is_string()
             ? list[i].get<std::string>()
             : std::string();
}

// Slots count from 0 here, so 0 and 1 are open to everyone and 2 to 9 need the card.
bool bombSlotUsable(int64_t i, bool cardOn) { return i < 2 || cardOn; }

}  // namespace

json demoBombListAfter(const json& list, const std::string& act, int64_t a, int64_t b,
                       const std::optional<std::string>& itemId, bool cardOn, const std::map<std::string, std::string>& bombs,
                       std::string& code) {
  // Work on a copy padded or cut to ten strings, so an index checked against kBombSlots is valid
  // however short the incoming list was. A refusal returns the incoming list as it came, not this
  // copy.
  json out = emptyBombList();
  for (int i = 0; i < kBombSlots; ++i) out[i] = bombIdAt(list, i);
  code.clear();
  const auto inRange = [](int64_t i) { return i >= 0 && i < kBombSlots; };
  if (act == "swap") {
    // The range test has to come first: bombSlotUsable only compares with 2, so it would accept
    // -1.
    if (!inRange(a) || !inRange(b) || a == b)
      code = "BAD_SLOT";
    else if (!bombSlotUsable(a, cardOn) || !bombSlotUsable(b, cardOn))
      code = "BOMBSLOT_LOCKED";
    else
      std::swap(out[a], out[b]);
    return code.empty() ? out : json(list);
  }
  // -1 is let through for "set" alone, where it asks for the first free slot.
  if (act != "set" || (a != -1 && !inRange(a))) {
    code = "BAD_SLOT";
    return list;
  }
  if (!itemId || itemId->empty()) {
    // Emptying a slot is always allowed: an expired card must not trap a bomb.
    if (a < 0) code = "BAD_SLOT";
    else out[a] = "";
    return code.empty() ? out : json(list);
  }
  // Only ids in `bombs` may be set, so an item the account does not own is refused like one that
  // is no bomb.
  if (bombs.find(*itemId) == bombs.end()) {
    code = "NOT_A_BOMB";
    return list;
  }
  // Leaving out slot `a` lets a bomb be set again where it already is. With a = -1 no slot is left
  // out, so a bomb listed anywhere, even in a locked slot, is a duplicate.
  for (int i = 0; i < kBombSlots; ++i)
    if (out[i] == *itemId && i != a) code = "BOMBLIST_DUP";
  if (!code.empty()) return list;
  if (a < 0) {
    // Without the card, a bomb in slot 0 and nothing in slot 1 gives a = 1; with both taken the
    // answer is BOMBLIST_FULL, even if slots 2 to 9 are empty.
    for (int i = 0; i < kBombSlots && a < 0; ++i)
      if (bombSlotUsable(i, cardOn) && out[i] == "") a = i;
    if (a < 0) {
      code = "BOMBLIST_FULL";
      return list;
    }
  } else if (!bombSlotUsable(a, cardOn)) {
    code = "BOMBSLOT_LOCKED";
    return list;
  }
  out[a] = *itemId;
  return out;
}

bool demoBombItemFields(const std::string& key, json& item) {
  for (const ListBomb& d : kListBombs) {
    if (key != d.key) continue;
    item["bomb"] = d.kind;
    if (*d.name) item["name"] = d.name;
    return true;
  }
  // The card also returns true but gets no "bomb" member, which is how change() keeps it out of
  // the bombs.
  if (key == kBombCardKey) {
    item["prem"] = "bombslot";
    item["type"] = "premium";
    item["name"] = "Thẻ mở Bóng (30 ngày)";
    item["days"] = 30;
    item["desc"] = "Mở ô 3–10 của Danh sách bóng trong 30 ngày.";
    return true;
  }
  return false;
}

// Card times count from this moment, so they stay put from one profile to the next.
DemoBombLists::DemoBombLists() : startedAt(static_cast<int64_t>(std::time(nullptr))) {}

void DemoBombLists::finish(const std::string& user, json& profile) {
  std::lock_guard<std::mutex> hold(mu);
  if (!profile["inventory"].is_object()) profile["inventory"] = json::object();
  for (const ListBomb& d : kListBombs) profile["inventory"][d.key] = 1;
  const bool owns = user == "demo" || user == "demo2";
  // For "demo" this is 20 * 86400 + 18000 = 1746000 seconds after the start, for "demo2" two days
  // before it. Other users get no card, so their value goes unused.
  const int64_t end = user == "demo" ? startedAt + 20 * kBombDay + 5 * 3600 : startedAt - 2 * kBombDay;
  if (owns) profile["inventory"][kBombCardKey] = 1;
  // Start from the premium record already there, so its other members survive.
  json premium = profile["premium"].is_object() ? profile["premium"] : json::object();
  if (owns) premium["bombslot"] = end;
  profile["premium"] = premium;
  // Compared with the clock on each call, so the slots lock once the card runs out while the
  // server is up.
  profile["bombslot"] = owns && end > static_cast<int64_t>(std::time(nullptr));
  auto it = lists.find(user);
  // The first profile of an account seeds its list. "demo2" gets bombs in slots 2 and 3 although
  // its card has run out: they can be emptied there, but not set or swapped.
  if (it == lists.end()) {
    json list = emptyBombList();
    list[0] = "bomb:bl01";
    list[1] = "bomb:bl02";
    if (owns) list[2] = "bomb:bl03", list[3] = "bomb:bl04";
    it = lists.emplace(user, list).first;
  }
  profile["bomblist"] = it->second;
  profile["bags"] = user == "demo2" ? 0 : 2;
}

void DemoBombLists::change(const std::string& user, const json& profile, const std::string& act, int64_t a,
                           int64_t b, const std::optional<std::string>& itemId, bool inMatch, std::string& code) {
  if (inMatch) {
    code = "CHANGE_IN_MATCH";
    return;
  }
  // Owned means a count above zero. Known demo bombs bring their own kind, and any other "bomb:"
  // key falls back to the plain one.
  std::map<std::string, std::string> bombs;
  const json inv = profile.value("inventory", json::object());
  if (inv.is_object())
    for (auto& [key, n] : inv.items()) {
      json item;
      if (jsonnum::numI64(n, 0) > 0 && demoBombItemFields(key, item) && item.contains("bomb"))
        bombs[key] = item["bomb"].get<std::string>();
      else if (key.rfind("bomb:", 0) == 0 && jsonnum::numI64(n, 0) > 0)
        bombs[key] = "Bomb/Bomb00";
    }
  std::lock_guard<std::mutex> hold(mu);
  json& list = lists[user];
  // A user not seen before gets a null entry from the map, which is filled from the profile's list
  // before the change is tried.
  if (!list.is_array()) list = profile.value("bomblist", emptyBombList());
  json after = demoBombListAfter(list, act, a, b, itemId, profile.value("bombslot", false) == true, bombs, code);
  if (code.empty()) list = std::move(after);
}

WardrobeHooks withDemoBombLists(WardrobeHooks hooks, std::shared_ptr<DemoBombLists> lists) {
  // The earlier finish runs first, so the list, card and bombs written here have the last word.
  hooks.finish = [finish = std::move(hooks.finish), lists](const std::string& user, json& profile) {
    if (finish) finish(user, profile);
    lists->finish(user, profile);
  };
  return hooks;
}

void addDemoBombLists(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                      std::function<json(const std::string& user)> profileOf, std::function<bool(int peer)> inMatch,
                      std::shared_ptr<DemoBombLists> lists) {
  auto next = opts.before;
  opts.before = [=](Peer& p, const Frame& f) {
    // Hooks added earlier see the frame first, and true means it has been answered.
    if (next && next(p, f)) return true;
    if (f.opcode != op::BombList) return false;
    const std::string who = userOf(p.id());
    uint32_t id = 0;
    std::string act;
    int64_t a = -1, b = -1;
    std::optional<std::string> itemId;
    bnet::Reader r = bnet::reader(f.payload);
    if (who.empty() || !bnet::Fields(r).fixed(id).str(act, 8).zigzag(a).zigzag(b).opt_str(itemId, 64).ok())
      return false;
    std::string code;
    lists->change(who, profileOf(who), act, a, b, itemId, inMatch && inMatch(p.id()), code);
    // The profile is fetched again after the change, so the reply shows the new list.
    const json body = code.empty() ? json{{"ok", true}, {"profile", profileOf(who)}} : json::object();
    p.send(op::RequestReply, wire::reply(id, code.empty(), code, body.dump()));
    return true;
  };
}

std::function<json(const std::string& user)> addDemoBombListServices(ProtocolOptions& opts,
                                                                      std::function<std::string(int peer)> userOf,
                                                                      std::function<bool(const std::string&)> accountExists) {
  // The bag's overlay is the inner hook, so the bomb lists are laid on after it. Both objects are
  // shared between the profile hooks and the request hooks, which is what makes an edit visible in
  // later profiles.
  auto lists = std::make_shared<DemoBombLists>();
  auto bag = std::make_shared<DemoBag>();
  auto profileOf =
      addDemoWardrobe(opts, userOf, std::move(accountExists), {}, withDemoBombLists(withDemoBag({}, bag), lists));
  addDemoBag(opts, userOf, profileOf, bag);
  addDemoBombLists(opts, userOf, profileOf, [](int) { return false; }, lists);
  return profileOf;
}

}  // namespace ts

/*
 * Lets a demo account look through the characters, put one on and see it in its profile.
 * addDemoWardrobe wraps the responder's `before` hook: an earlier hook goes first, then the opcode
 * decides, and false passes the frame on. The character list is answered for guests too, while
 * equipping, gear views and profiles need a logged-in name. Equipping stores the character under
 * the account name in a shared map, and later profile requests read it from there. Both paths
 * build the profile with wardrobeProfile, so they agree.
 */
#include "demo_wardrobe.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "bnet/codec/bnet.h"
#include "bnet/codec/fields.h"
#include "demo_entry.h"
#include "json.h"

namespace ts {

namespace {

constexpr uint16_t kReply = 0x0007, kProfileAsk = 0x020D, kProfile = 0x020E;
constexpr uint16_t kShopList = 0x0501, kEquip = 0x0507, kRpgEq = 0x0A02;

struct CatalogueEntry {
  const char* id;
  const char* name;
};

// What the shop sells: more than one grid page, names long and short.
const CatalogueEntry kCatalogue[] = {
    {"char:C00", "Tí Nị"},        {"char:C01", "Mai Lém"},       {"char:C02", "Bống"},
    {"char:C03", "Lúa"},          {"char:C04", "Cò Con Tinh Nghịch"}, {"char:C05", "Mít"},
    {"char:C06", "Sen"},          {"char:C07", "Ốc"},            {"char:C08", "Tép Rồng Lửa"},
    {"char:C09", "Khoai"},        {"char:C10", "Lạc Đà Bông"},   {"char:C11", "Mây Công Chúa Sương Giá"},
    {"char:C13", "Bi Bi"},        {"char:C18", "Cánh Diều"},
};

// Owned by every demo account; C00 comes free.
const char* const kOwned[] = {"char:C01", "char:C02", "char:C04", "char:C05", "char:C08",  "char:C09",
                              "char:C10", "char:C11", "char:C13", "char:C18", "char:C06", "char:C03"};

// One instance is shared by every connection through the hook, and mu must be held for each access
// to wearing. The choice is kept by account, so it survives a reconnect but not the end of the
// server.
struct Wardrobe {
  std::mutex mu;
  std::map<std::string, std::string> wearing;  // account -> character id
};

// C00 is accepted here because it is not listed in kOwned. The catalogue also sells C07, which is
// in neither place, so equipping it shows the NOT_OWNED reply.
bool owns(const std::string& key) {
  if (key == "char:C00") return true;
  for (const char* k : kOwned)
    if (key == k) return true;
  return false;
}

// id must be the one read from the request, so the client can match the answer to its question.
void reply(Peer& p, uint32_t id, bool ok, const std::string& code, const json& body) {
  p.send(kReply, wire::reply(id, ok, code, body.dump()));
}

json catalogue() {
  json items = json::array();
  for (const CatalogueEntry& c : kCatalogue)
    items.push_back({{"id", c.id}, {"name", c.name}, {"price", 1200}, {"ab", json::array({3, 2, 4})}});
  return {{"ok", true}, {"items", items}};
}

// Another player's adventure gear as a real server would show it.
json gearView(uint64_t uid) {
  json eq = json::array({{{"u", 11}, {"sn", 310001}, {"lvl", 3}}, {{"u", 12}, {"sn", 320004}, {"lvl", 0}},
                         {{"u", 13}, {"sn", 330002}, {"lvl", 5}}});
  return {{"hero_lv", 17}, {"name", "Người chơi " + std::to_string(uid)}, {"cid", "C06"}, {"eq", eq},
          {"room", "1"}, {"title", "Thợ săn"}, {"exp", 5400}, {"exp_lo", 5000}, {"exp_hi", 6200}, {"hero", 5},
          {"stat", {{"atk", 120}, {"def", 80}, {"crit", 6}, {"miss", 4}}}, {"hp", 960}};
}

bool onShopList(Peer& p, const Frame& f) {
  uint32_t id = 0;
  std::string type;
  bnet::Reader r = bnet::reader(f.payload);
  // Other shop types return false without a reply, which leaves the frame to whatever handles it
  // next. Replying here first would give the client two answers.
  if (!bnet::Fields(r).fixed(id).str(type, 48).ok() || type != "character") return false;
  reply(p, id, true, "", catalogue());
  return true;
}

bool onEquip(Wardrobe& w, Peer& p, const Frame& f, const std::string& user) {
  uint32_t id = 0;
  std::string slot;
  std::optional<std::string> item;
  bnet::Reader r = bnet::reader(f.payload);
  if (!bnet::Fields(r).fixed(id).str(slot, 32).opt_str(item, 64).ok() || slot != "character") return false;
  // A missing item becomes the empty string, then "char:", which nobody owns, so it ends as
  // NOT_OWNED. Both "C04" and "char:C04" lead to the same key.
  std::string key = item.value_or("");
  if (key.rfind("char:", 0) != 0) key = "char:" + key;
  if (!owns(key)) {
    reply(p, id, false, "NOT_OWNED", json::object());
    return true;
  }
  // Drops the five characters of "char:"; the prefix is certain to be there after the step above.
  std::string cid = key.substr(5);
  {
    // The lock covers the map write alone; building the profile and sending it happen after it is
    // released.
    std::lock_guard<std::mutex> hold(w.mu);
    w.wearing[user] = cid;
  }
  // wardrobeProfile returns text, so it is parsed again to stand in the reply as an object and not
  // as a quoted string.
  reply(p, id, true, "", {{"ok", true}, {"profile", json::parse(wardrobeProfile(user, cid))}});
  return true;
}

bool onGearView(Peer& p, const Frame& f) {
  uint32_t id = 0;
  std::string op;
  uint64_t uid = 0;
  bnet::Reader r = bnet::reader(f.payload);
  if (!bnet::Fields(r).fixed(id).str(op, 8).varint(uid).ok() || op != "view") return false;
  // A zero uid is a normal reply whose body says ok false, unlike the equip refusal, which fails
  // the reply itself.
  if (uid == 0)
    reply(p, id, true, "", {{"ok", false}, {"error", "NO_USER"}});
  else
    reply(p, id, true, "", {{"ok", true}, {"view", gearView(uid)}});
  return true;
}

}  // namespace

// Starts from the account's demo profile and replaces its inventory, equipped and emotes entries
// whole, so whatever demoProfile put under those names is lost. The caller must have checked that
// cid is owned.
std::string wardrobeProfile(const std::string& user, const std::string& cid) {
  json profile = json::parse(demoProfile(user));
  json inventory = json::object();
  for (const char* k : kOwned) inventory[k] = 1;
  profile["inventory"] = inventory;
  profile["equipped"] = {{"character", cid}};
  // The emotes the demo pack draws icons for.
  profile["emotes"] = {"H065", "H066", "H067", "H068", "H069", "H070", "H071", "H072", "H073", "H074"};
  return profile.dump();
}

void addDemoWardrobe(ProtocolOptions& opts, std::function<std::string(int peer)> userOf) {
  auto state = std::make_shared<Wardrobe>();
  // Copied before opts.before is replaced; reading it inside the lambda would find the new hook
  // and call itself without end. Hooks added earlier therefore see each frame first and can keep
  // it from this one.
  auto next = opts.before;
  opts.before = [state, next, userOf](Peer& p, const Frame& f) {
    if (next && next(p, f)) return true;
    if (f.opcode == kShopList) return onShopList(p, f);
    const std::string who = userOf(p.id());
    // Guests have no name to store a choice under, so their frames pass on untouched.
    if (who.empty()) return false;
    switch (f.opcode) {
      case kEquip:
        return onEquip(*state, p, f, who);
      case kRpgEq:
        return onGearView(p, f);
      case kProfileAsk: {
        std::string cid;
        {
          std::lock_guard<std::mutex> hold(state->mu);
          auto it = state->wearing.find(who);
          // An account that has not equipped anything yet wears the free C00. The id is copied out
          // so that the lock ends before the profile is built.
          cid = it == state->wearing.end() ? "C00" : it->second;
        }
        p.send(kProfile, wire::profile(wardrobeProfile(who, cid)));
        return true;
      }
      default:
        return false;
    }
  };
}

}  // namespace ts

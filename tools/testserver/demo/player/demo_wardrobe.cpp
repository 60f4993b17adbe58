/*
 * Connects the shop, the wardrobe and the adventure service to the link's requests.
 * addDemoWardrobe creates one shared Wardrobe and puts a handler in front of the existing ones; it
 * answers shop lists for anyone, and needs a known account for the rest. Handlers read their
 * fields in wire order and return false when a frame doesn't parse, which passes it on. Profiles
 * start in wardrobeProfile, get the overlay, then the shop's own state, and last the finishing
 * hook, so replies should use Wardrobe::profile and not the shop's.
 */
#include "demo/player/demo_wardrobe.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ctime>

#include "bnet/codec/bnet.h"
#include "bnet/codec/fields.h"
#include "demo/entry/entry.h"
#include "demo/player/demo_adventure.h"
#include "demo/player/demo_fishing.h"
#include "demo/player/demo_shop.h"
#include "json.h"

namespace ts {

namespace {

// A character on sale. A price of 0 means it can't be bought, as for C00 and C12.
struct CatalogueEntry {
  const char* id;
  const char* name;
  int64_t price;
};

// What the shop sells: more than one grid page, names long and short, a
// price on each side of every tab's bounds, a free character and one that
// only exists as another's upgrade ("char_up" of the profile).
const CatalogueEntry kCatalogue[] = {
    {"char:C00", "Tí Nị", 0},         {"char:C01", "Mai Lém", 800},      {"char:C02", "Bống", 801},
    {"char:C03", "Lúa", 2000},        {"char:C04", "Cò Con Tinh Nghịch", 2001}, {"char:C05", "Mít", 1200},
    {"char:C06", "Sen", 1200},        {"char:C07", "Ốc", 1500},          {"char:C08", "Tép Rồng Lửa", 2500},
    {"char:C09", "Khoai", 1200},      {"char:C10", "Lạc Đà Bông", 1200}, {"char:C11", "Mây Công Chúa Sương Giá", 3000},
    {"char:C12", "Hạt Dẻ", 0},        {"char:C13", "Bi Bi", 1200},       {"char:C14", "Bi Bi Hoàng Kim", 5000},
    {"char:C15", "Gió Nồm", 600},     {"char:C18", "Cánh Diều", 1200},
};
// Listed by the shop but owned only through an upgrade of C13.
constexpr const char* kUpgradeOnly = "char:C14";

// Owned by every demo account; C00 comes free.
const char* const kOwned[] = {"char:C01", "char:C02", "char:C04", "char:C05", "char:C08",  "char:C09",
                              "char:C10", "char:C11", "char:C13", "char:C18", "char:C06", "char:C03"};

// The demo accounts' belongings; the character worn is kept here too.
struct Wardrobe {
  // The hooks are moved into the member first, and the later initialisers read `hooks`, not `h`,
  // which has been emptied by then.
  Wardrobe(std::function<bool(const std::string&)> exists, ProfileOverlay overlay, WardrobeHooks h)
      : hooks(std::move(h)),
        shop(
            [overlay = std::move(overlay)](const std::string& user) {
              // Runs on each profile read, with the shop's mutex held, so the overlay must not
              // call the shop. C00 is the starting character; once the account exists, the shop
              // puts the one worn over it.
              json p = json::parse(wardrobeProfile(user, "C00"));
              if (overlay) overlay(user, p);
              return p;
            },
            std::move(exists), hooks.kept),
        adventure(hooks.adventure ? hooks.adventure : std::make_shared<DemoAdventure>()) {
    // Holds a plain `this`, so the Wardrobe must stay at its address and outlive the use of this
    // callback.
    adventure->addCoins = [this](const std::string& user, int64_t delta) { return shop.addCoins(user, delta); };
  }
  // The finishing hook runs after the shop has released its lock, so unlike the overlay it may
  // call the shop.
  json profile(const std::string& user) {
    json p = shop.profile(user);
    if (hooks.finish) hooks.finish(user, p);
    return p;
  }
  // Members are initialised in this order, whatever the constructor says: `shop` and `adventure`
  // both read `hooks`, so it has to stay first.
  WardrobeHooks hooks;
  DemoShop shop;
  std::shared_ptr<DemoAdventure> adventure;
};

// The key includes the "char:" prefix. Null means the shop doesn't know the character.
const CatalogueEntry* characterOf(const std::string& key) {
  for (const CatalogueEntry& c : kCatalogue)
    if (key == c.id) return &c;
  return nullptr;
}

// The fixed characters, and those bought since, which sit in the inventory.
bool owns(const json& profile, const std::string& key) {
  // C00 is free and isn't in the inventory, so it is answered before the lookup.
  if (key == "char:C00") return true;
  const json inv = profile.is_object() ? profile.value("inventory", json::object()) : json::object();
  return inv.is_object() && inv.contains(key) && inv[key].is_number() && inv[key].get<double>() > 0;
}

// `ok` and `code` are given separately; callers pass an empty code with true.
void reply(Peer& p, uint32_t id, bool ok, const std::string& code, const json& body) {
  p.send(op::RequestReply, wire::reply(id, ok, code, body.dump()));
}

json catalogue() {
  json items = json::array();
  for (const CatalogueEntry& c : kCatalogue)
    items.push_back({{"id", c.id}, {"name", c.name}, {"price", c.price}, {"ab", json::array({2, 6, 1, 7, 3, 8})}});
  return {{"ok", true}, {"items", items}};
}

// Another player's adventure gear as a real server would show it.
json gearView(uint64_t uid) {
  // The same gear for any player; just the name in the result depends on `uid`.
  json eq = json::array({{{"u", 11}, {"sn", 310001}, {"lvl", 3}}, {{"u", 12}, {"sn", 320004}, {"lvl", 0}},
                         {{"u", 13}, {"sn", 330002}, {"lvl", 5}}});
  return {{"hero_lv", 17}, {"name", "Người chơi " + std::to_string(uid)}, {"cid", "C06"}, {"eq", eq},
          {"room", "1"}, {"title", "Thợ săn"}, {"exp", 5400}, {"exp_lo", 5000}, {"exp_hi", 6200}, {"hero", 5},
          {"stat", {{"atk", 120}, {"def", 80}, {"crit", 6}, {"miss", 4}}}, {"hp", 960}};
}

bool onShopList(Peer& p, const Frame& f) {
  uint32_t id = 0;
  std::string type, q, ch;
  int64_t limit = 0, offset = 0;
  uint8_t badNumber = 0;
  bnet::Reader r = bnet::reader(f.payload);
  if (!bnet::Fields(r).fixed(id).str(type, 48).str(q, 128).zigzag(limit).zigzag(offset).str(ch, 16).byte(badNumber).ok())
    return false;
  // Comes before the number check, as the character list isn't paged and makes no use of limit or
  // offset.
  if (type == "character") {
    reply(p, id, true, "", catalogue());
    return true;
  }
  if (badNumber) {
    reply(p, id, false, "BAD_REQUEST", json::object());
    return true;
  }
  bool ok = true;
  // The "use" list takes its own path, which includes the fishing gear; other types go straight to
  // the shop's catalogue.
  const json page = type == "use" ? demoUseListWithGear(q, limit, offset, ok) : demoShopList(type, q, limit, offset, ch, ok);
  // A failed list must carry an "error" string, since it becomes the reply's code.
  reply(p, id, ok, ok ? "" : page["error"].get<std::string>(), page);
  return true;
}

bool onEquip(Wardrobe& w, Peer& p, const Frame& f, const std::string& user) {
  uint32_t id = 0;
  std::string slot;
  std::optional<std::string> item;
  bnet::Reader r = bnet::reader(f.payload);
  if (!bnet::Fields(r).fixed(id).str(slot, 32).opt_str(item, 64).ok()) return false;
  // The hook is asked first and returns true when it has dealt with the slot, whether it accepted
  // or refused. An empty code then means success.
  if (std::string code; w.hooks.equip && w.hooks.equip(user, slot, item, code)) {
    reply(p, id, code.empty(), code, code.empty() ? json{{"ok", true}, {"profile", w.profile(user)}} : json::object());
    return true;
  }
  if (slot != "character") {
    std::string code;
    json body = w.shop.equip(user, slot, item, code);
    // Replaces the profile from the shop, which hasn't been through the finishing hook.
    if (code.empty()) body["profile"] = w.profile(user);
    reply(p, id, code.empty(), code, body);
    return true;
  }
  // Accepts "C05" and "char:C05" alike. With no item the key is just "char:", which the demo
  // inventory doesn't hold, so the character can't be taken off.
  std::string key = item.value_or("");
  if (key.rfind("char:", 0) != 0) key = "char:" + key;
  if (!owns(w.profile(user), key)) {
    reply(p, id, false, "NOT_OWNED", json::object());
    return true;
  }
  // Drops the five characters of "char:", because the worn character is stored as a bare id such
  // as "C05".
  w.shop.wear(user, key.substr(5));
  reply(p, id, true, "", {{"ok", true}, {"profile", w.profile(user)}});
  return true;
}

bool onBuy(Wardrobe& w, Peer& p, const Frame& f, const std::string& user) {
  uint32_t id = 0;
  std::string itemId, to, msg;
  int64_t qty = 0;
  uint8_t cur = 0;
  bnet::Reader r = bnet::reader(f.payload);
  if (!bnet::Fields(r).fixed(id).str(itemId, 64).zigzag(qty).byte(cur).str(to, 64).str(msg, 320).ok()) return false;
  std::string code;
  if (itemId.rfind("char:", 0) == 0) {
    const CatalogueEntry* c = characterOf(itemId);
    // The null test has to be first, as later tests read the price. C14 is listed yet refused here
    // as unknown. Characters can't be bought with Xu or as gifts.
    if (!c || itemId == kUpgradeOnly)
      code = "ITEM_UNKNOWN";
    else if (cur != 0 || !to.empty() || c->price <= 0)
      code = "NOT_ON_SALE";
    else if (owns(w.profile(user), itemId))
      code = "ALREADY_OWNED";
    // Price and ownership are settled before this, as buyOnce checks just the balance, and may set
    // the code itself. With the default 125000 coins, buying C07 for 1500 leaves 123500.
    json body = code.empty() ? w.shop.buyOnce(user, itemId, c->price, code) : json::object();
    if (code.empty()) body["profile"] = w.profile(user);
    reply(p, id, code.empty(), code, body);
    return true;
  }
  json body = w.shop.buy(user, itemId, qty, cur != 0, to, msg, code);
  if (code.empty() && body.contains("profile")) body["profile"] = w.profile(user);
  reply(p, id, code.empty(), code, body);
  return true;
}

bool onGifts(Wardrobe& w, Peer& p, const Frame& f, const std::string& user) {
  uint32_t id = 0;
  bnet::Reader r = bnet::reader(f.payload);
  if (!bnet::Fields(r).fixed(id).ok()) return false;
  // The handler has already run pushGifts for this frame, so the list holds what arrived since
  // then.
  reply(p, id, true, "", {{"ok", true}, {"gifts", w.shop.takeGifts(user)}});
  return true;
}

// Gifts reach a receiver who is online with the next frame of its link.
void pushGifts(Wardrobe& w, Peer& p, const std::string& user) {
  // takeGifts empties the queue before anything is sent, so a gift is pushed once.
  for (const json& g : w.shop.takeGifts(user)) {
    std::string b;
    bnet::put_str(b, g.dump(), 8000);
    p.send(op::GiftNotice, b);
  }
}

bool onAdventure(Wardrobe& w, Peer& p, const Frame& f, const std::string& user) {
  uint32_t id = 0, sn = 0;
  std::string op;
  uint64_t uid = 0;
  int64_t slot = 0, n = 0;
  uint8_t kind = 0, logic = 0, protect = 0, cur = 0;
  bnet::Reader r = bnet::reader(f.payload);
  // These fields open all adventure requests; the rest is read below, for operations other than
  // "cat" and "view".
  if (!bnet::Fields(r).fixed(id).str(op, 8).varint(uid).ok()) return false;
  if (op == "cat") {
    reply(p, id, true, "", {{"ok", true}, {"cat", w.adventure->catalogue(w.shop.adventureCatalogue())}});
    return true;
  }
  if (op != "view") {
    // Goes on from where the first read stopped, so the order of fields here must match the wire.
    if (!bnet::Fields(r).zigzag(slot).fixed(sn).zigzag(n).byte(kind).byte(logic).byte(protect).byte(cur).ok())
      return false;
  }
  // The adventure service gets the operation first. An empty result means it leaves it to the code
  // below; for "view" the unread fields are passed as 0.
  if (std::optional<json> body = w.adventure->op(user, op, sn, n, uid, slot, kind, logic, protect != 0)) {
    reply(p, id, true, "", *body);
    return true;
  }
  if (op == "buy") {
    std::string code;
    const json body = w.shop.adventureBuy(user, sn, n, cur == 1, code);
    // A refused purchase still goes out as a successful reply, with the refusal inside the body as
    // "ok" false and "error".
    reply(p, id, true, "", code.empty() ? body : json{{"ok", false}, {"error", code}});
    return true;
  }
  if (op != "view") return false;
  if (uid == 0)
    reply(p, id, true, "", {{"ok", false}, {"error", "NO_USER"}});
  else
    reply(p, id, true, "", {{"ok", true}, {"view", gearView(uid)}});
  return true;
}

}  // namespace

std::string wardrobeProfile(const std::string& user, const std::string& cid) {
  // Builds on the entry screen's profile and overwrites the fields the shop and wardrobe need.
  json profile = json::parse(demoProfile(user));
  // The balances the shop reads, in place of the entry screen's own names.
  profile.erase("gold");
  profile.erase("xu");
  // Starting balances. The shop copies them once per account, so later calls don't refill what was
  // spent.
  profile["coins"] = 125000;
  profile["cash"] = 340;
  json inventory = demoInventory();
  // Characters sit in the inventory like goods, which is where owns() looks for them.
  for (const char* k : kOwned) inventory[k] = 1;
  profile["inventory"] = inventory;
  profile["equipped"] = {{"character", cid}, {"dhead", "deco:h01"}, {"pet", "pet:P01"}};
  profile["deco"] = json::array({"h01", "PET:P01", "BLUR:f:tr02"});
  profile["slot"] = {{"sbg", "Slot/sbg01"}, {"lv", 12}};
  // Maps the upgraded character to the one it comes from.
  profile["char_up"] = {{kUpgradeOnly, "char:C13"}};
  profile["pets"] = json::array({{{"id", "P01"}, {"name", "Thú Sao Biển"}, {"lv", 3}}});
  profile["emoSlots"] = json::array({"H065", "H066", nullptr, nullptr});
  profile["itemslots"] = json::array({"cons:radar", nullptr, nullptr, nullptr, nullptr});
  profile["bags"] = 1;
  // Old enough and of the level the demo asks of a giver.
  profile["createdAt"] = static_cast<int64_t>(std::time(nullptr)) - 60 * 86400;
  // Must agree with kGiftLevel and kGiftDays in the shop, which does the actual check.
  profile["giftReq"] = {{"level", 10}, {"days", 7}};
  profile["premium"] = json::array({{{"kind", "exp50"}, {"left", 5}}});
  // The emotes the demo pack draws icons for.
  profile["emotes"] = {"H065", "H066", "H067", "H068", "H069", "H070", "H071", "H072", "H073", "H074"};
  return profile.dump();
}

std::function<json(const std::string& user)> addDemoWardrobe(ProtocolOptions& opts,
                                                             std::function<std::string(int peer)> userOf,
                                                             std::function<bool(const std::string&)> accountExists,
                                                             ProfileOverlay overlay, WardrobeHooks hooks) {
  // Without a check from the caller, any name that isn't empty counts as an account and can
  // receive gifts.
  if (!accountExists) accountExists = [](const std::string& name) { return !name.empty(); };
  // Shared by the handler and the returned function, so both see the same accounts, and it lives
  // as long as either does.
  auto state = std::make_shared<Wardrobe>(std::move(accountExists), std::move(overlay), std::move(hooks));
  auto next = opts.before;
  opts.before = [state, next, userOf](Peer& p, const Frame& f) {
    if (next && next(p, f)) return true;
    // Answered before the account is looked up, so the catalogue can be read without one.
    if (f.opcode == op::ShopList) return onShopList(p, f);
    const std::string who = userOf(p.id());
    if (who.empty()) return false;
    // Runs for any frame of a known account that gets this far, even one passed on below, so
    // waiting gifts go out ahead of the reply. Frames taken by an earlier handler don't trigger
    // it.
    pushGifts(*state, p, who);
    switch (f.opcode) {
      case op::Equip:
        return onEquip(*state, p, f, who);
      case op::Buy:
        return onBuy(*state, p, f, who);
      case op::Gifts:
        return onGifts(*state, p, f, who);
      case op::RpgEquip:
        return onAdventure(*state, p, f, who);
      case op::ProfileAsk:
        p.send(op::Profile, wire::profile(state->profile(who).dump()));
        return true;
      default:
        return false;
    }
  };
  // Gives other services the same finished profile the replies carry.
  return [state](const std::string& user) { return state->profile(user); };
}

}  // namespace ts

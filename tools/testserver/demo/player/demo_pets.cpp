/*
 * Keeps each demo account's pets, pet items and skin card in memory, and applies the feeding,
 * upgrading, unsealing and equipping rules to them. Requests reach it through a frame hook, which
 * sends back a success or refusal code, and through the wardrobe's equip hook. The finishing hook
 * writes the resulting state into the profile. The public operations lock one mutex and then fetch
 * the account, which is created with its starting stock on first use.
 */
#include "demo/player/demo_pets.h"

#include <algorithm>
#include <ctime>

#include "bnet/codec/bnet.h"
#include "bnet/codec/fields.h"
#include "demo/entry/entry.h"

namespace ts {

namespace {

// Love runs from 0, which means sealed, up to this full value.
constexpr int64_t kPetLoveMax = 10;
constexpr const char* kPetUnsealKey = "item:6459";
constexpr const char* kPetLimitlessKey = "item:6460";
constexpr const char* kPetFood = "item:6464";
// The card the demo accounts start with: a little over three hours.
constexpr int64_t kPetCardSeconds = 3 * 3600 + 5 * 60 + 30;

int64_t petClockNow() { return static_cast<int64_t>(std::time(nullptr)); }

// Tickets go by the current level: level 0 needs item:6461, level 2 needs item:6463.
std::string petTicketFor(int64_t lv) { return "item:" + std::to_string(6461 + lv); }

// Takes one of a pet item; false when the account has none.
bool usePetStock(std::map<std::string, int64_t>& items, const std::string& id) {
  auto it = items.find(id);
  if (it == items.end() || it->second <= 0) return false;
  // The entry stays in the map at zero, so that finish() can remove the item from the profile's
  // inventory.
  --it->second;
  return true;
}

}  // namespace

// Call with `mu` held. The reference stays valid when other accounts are added, since map nodes do
// not move.
DemoPets::Account& DemoPets::account(const std::string& user) {
  auto found = accounts.find(user);
  if (found != accounts.end()) return found->second;
  Account& a = accounts[user];
  auto pet = [](const char* sprite, const char* name, int64_t lv, int64_t love, int64_t inf, json next, json abil) {
    return Pet{std::string("pet:") + sprite, sprite, name, lv, love, inf, std::move(next), std::move(abil)};
  };
  // The set covers the different cases: P02 is sealed, P03 is limitless and at top level, P04 has
  // no next step, and P05 needs the level 2 ticket that the starting stock lacks.
  a.pets = {pet("P01", "Mèo Mây", 0, 7, 0, {{"exp", 10}, {"col", 2}}, {"Thưởng EXP +5%", "Hút vàng 1 ô quanh chủ"}),
            pet("P02", "Cún Bông", 1, 0, 0, {{"lucci", 8}}, {"Thưởng vàng +4%"}),
            pet("P03", "Rồng Lửa Nhỏ", 3, 10, 1, json::object(), {"Thưởng EXP +20%", "Thưởng vàng +15%"}),
            pet("P04", "Thỏ Trăng", 0, 3, 0, json::object(), {"Chỉ để ngắm"}),
            pet("P05", "Cú Đêm", 2, 10, 0, {{"exp", 20}}, {"Thưởng EXP +12%"}),
            pet("P06", "Sóc Nâu", 0, 5, 0, {{"col", 1}}, json::array())};
  a.taken = "pet:P01";
  a.cardExpiry = petClockNow() + kPetCardSeconds;
  a.items = {{kPetUnsealKey, 2}, {kPetLimitlessKey, 1}, {"item:6461", 1}, {"item:6462", 1}, {kPetFood, 5}};
  return a;
}

// Null for an unknown or empty id. The pointer leads into the account's vector, so use it only
// while the lock is held.
DemoPets::Pet* DemoPets::find(Account& a, const std::string& petId) {
  for (Pet& p : a.pets)
    if (p.id == petId) return &p;
  return nullptr;
}

// Tells whether a next step is defined, not whether it can be taken now: sealed P02 counts as
// upgradable here, yet upgrade() refuses it until it is unsealed.
bool DemoPets::canUp(const Pet& p) {
  if (p.lv >= 3) return false;
  for (const char* k : {"exp", "lucci", "col"})
    if (p.next.value(k, 0) != 0) return true;
  return false;
}

void DemoPets::finish(const std::string& user, json& profile) {
  std::lock_guard<std::mutex> hold(mu);
  Account& a = account(user);
  json pets = json::array();
  for (const Pet& p : a.pets)
    pets.push_back({{"id", p.id}, {"pet", p.sprite}, {"name", p.name}, {"lv", p.lv}, {"lvMax", 3}, {"love", p.love},
                    {"inf", p.inf}, {"canUp", canUp(p)}, {"abil", p.abil}, {"next", p.next}});
  profile["pets"] = pets;
  profile["petLoveMax"] = kPetLoveMax;
  profile["pskinCfg"] = {{"on", true}};
  if (!profile["equipped"].is_object()) profile["equipped"] = json::object();
  if (a.taken.empty())
    profile["equipped"].erase("pet");
  else
    profile["equipped"]["pet"] = a.taken;
  // An expired card hides the skin but leaves the choice in `a.skin`, so it shows again once the
  // card's expiry is moved ahead.
  const bool cardOn = a.cardExpiry > petClockNow();
  profile["pskin"] = a.skin;
  profile["premium"] = {{"petskin", a.cardExpiry}};
  const Pet* skin = find(a, a.skin);
  profile["pskinShow"] = skin && cardOn ? skin->sprite + "@" + std::to_string(skin->lv) : "";
  if (!profile["inventory"].is_object()) profile["inventory"] = json::object();
  // Zero counts are erased rather than written, so a used-up item also disappears from an
  // inventory that already listed it.
  for (const auto& [id, n] : a.items) {
    if (n > 0)
      profile["inventory"][id] = n;
    else
      profile["inventory"].erase(id);
  }
  // The look the others see: the pet taken along, and the skin over it.
  json deco = json::array();
  // Drop earlier pet entries first, or a profile that already has some would list them twice. The
  // "PSKIN" prefix also catches "PSKINI".
  if (profile["deco"].is_array())
    for (const json& e : profile["deco"])
      if (!e.is_string() || (e.get<std::string>().rfind("PET", 0) != 0 && e.get<std::string>().rfind("PSKIN", 0) != 0))
        deco.push_back(e);
  // P01 at level 0 becomes "PET:P01@0". The skin entries depend on a pet being taken along, so a
  // skin alone adds nothing.
  if (const Pet* taken = find(a, a.taken)) {
    deco.push_back("PET:" + taken->sprite + "@" + std::to_string(taken->lv));
    if (skin && cardOn) {
      deco.push_back("PSKIN:" + skin->sprite + "@" + std::to_string(skin->lv));
      deco.push_back("PSKINI");
    }
  }
  profile["deco"] = deco;
}

bool DemoPets::equip(const std::string& user, const std::string& slot, const std::optional<std::string>& item,
                     std::string& code) {
  // False means the slot is not handled here. True means it was, even when `code` carries a
  // refusal.
  if (slot != "pet" && slot != "pskin") return false;
  std::lock_guard<std::mutex> hold(mu);
  Account& a = account(user);
  code.clear();
  // A refusal leaves the previous choice in place, and clearing either slot works without a
  // running card.
  std::string& target = slot == "pet" ? a.taken : a.skin;
  if (!item || item->empty()) {
    target.clear();
  } else if (!find(a, *item)) {
    code = "NOT_PET";
  } else if (slot == "pskin" && a.cardExpiry <= petClockNow()) {
    code = "SKIN_CARD_NEED";
  } else {
    target = *item;
  }
  return true;
}

void DemoPets::feed(const std::string& user, const std::string& petId, std::string& code) {
  std::lock_guard<std::mutex> hold(mu);
  Account& a = account(user);
  // The food check comes last because usePetStock takes the item as it checks, so a feeding
  // refused for another reason costs nothing. A sealed pet has to be unsealed first; food does not
  // wake it.
  Pet* p = find(a, petId);
  code.clear();
  if (!p)
    code = "NOT_PET";
  else if (p->inf != 0)
    code = "PET_LIMITLESS";
  else if (p->love <= 0)
    code = "PET_SEALED";
  else if (p->love >= kPetLoveMax)
    code = "PET_FULL";
  else if (!usePetStock(a.items, kPetFood))
    code = "NEED_PET_FOOD";
  else
    ++p->love;
}

void DemoPets::upgrade(const std::string& user, const std::string& petId, std::string& code) {
  std::lock_guard<std::mutex> hold(mu);
  Account& a = account(user);
  // The ticket is taken last, once every other condition holds. From the starting stock P01 can go
  // from level 0 to 1 with item:6461 and to 2 with item:6462, and then stops at PET_NEED_TICKET.
  // The amounts in `next` are not deducted here.
  Pet* p = find(a, petId);
  code.clear();
  if (!p)
    code = "NOT_PET";
  else if (p->id != a.taken)
    code = "PET_NOT_EQUIPPED";
  else if (p->love <= 0)
    code = "PET_SEALED";
  else if (p->lv >= 3)
    code = "PET_MAX_LEVEL";
  else if (!canUp(*p))
    code = "PET_CANT_UPGRADE";
  else if (!usePetStock(a.items, petTicketFor(p->lv)))
    code = "PET_NEED_TICKET";
  else
    ++p->lv;
}

void DemoPets::unseal(const std::string& user, const std::string& petId, bool forever, std::string& code) {
  std::lock_guard<std::mutex> hold(mu);
  Account& a = account(user);
  Pet* p = find(a, petId);
  code.clear();
  if (!p) {
    code = "NOT_PET";
  } else if (forever) {
    // The limitless key works on sealed and awake pets alike and fills the love, so a limitless
    // pet is never left sealed by it. The ordinary key below is accepted only at love 0.
    if (p->inf != 0)
      code = "PET_ALREADY_LIMITLESS";
    else if (!usePetStock(a.items, kPetLimitlessKey))
      code = "NEED_PET_KEY_INF";
    else
      p->inf = 1, p->love = kPetLoveMax;
  } else if (p->love > 0) {
    code = "PET_NOT_SEALED";
  } else if (!usePetStock(a.items, kPetUnsealKey)) {
    code = "NEED_PET_KEY";
  } else {
    p->love = kPetLoveMax;
  }
}

void DemoPets::setCardExpiry(const std::string& user, int64_t at) {
  std::lock_guard<std::mutex> hold(mu);
  // An account not seen yet is created with its usual start first, and then only this value is
  // replaced.
  account(user).cardExpiry = at;
}

void DemoPets::setItemCount(const std::string& user, const std::string& itemId, int64_t n) {
  std::lock_guard<std::mutex> hold(mu);
  // A count of zero or less acts as none: using the item fails and the next finish() removes it
  // from the inventory.
  account(user).items[itemId] = n;
}

void addDemoPets(ProtocolOptions& opts, std::shared_ptr<DemoPets> pets, std::function<std::string(int peer)> userOf) {
  auto next = opts.before;
  // The shared pointer is captured by value, so the pets live as long as the hook does.
  opts.before = [pets, next, userOf](Peer& p, const Frame& f) {
    if (next && next(p, f)) return true;
    if (f.opcode != op::PetFeed && f.opcode != op::PetUpgrade && f.opcode != op::PetUnseal) return false;
    const std::string who = userOf(p.id());
    if (who.empty()) return false;
    uint32_t id = 0;
    std::string petId;
    uint8_t forever = 0;
    bnet::Reader r = bnet::reader(f.payload);
    bnet::Fields fields(r);
    fields.fixed(id).str(petId, 64);
    // Only the unseal request carries this extra byte; reading it for the other two would ask for
    // data they do not have.
    if (f.opcode == op::PetUnseal) fields.byte(forever);
    if (!fields.ok()) return false;
    std::string code;
    if (f.opcode == op::PetFeed)
      pets->feed(who, petId, code);
    else if (f.opcode == op::PetUpgrade)
      pets->upgrade(who, petId, code);
    else
      pets->unseal(who, petId, forever != 0, code);
    // The reply holds no profile; the change shows in the next one that finish() completes.
    p.send(op::RequestReply, wire::reply(id, code.empty(), code, code.empty() ? json{{"ok", true}}.dump() : "{}"));
    return true;
  };
}

void petItemFields(const std::string& key, json& item) {
  struct PetItem {
    const char *id, *name, *sprite;
  };
  static const PetItem kItems[] = {{"item:6459", "Chìa khóa giải phong ấn", "Item/PetKey"},
                                   {"item:6460", "Chìa khóa mở phong ấn vô hạn", "Item/PetKeyInf"},
                                   {"item:6461", "Vé nâng cấp Pet lần 1", "Item/PetTicket1"},
                                   {"item:6462", "Vé nâng cấp Pet lần 2", "Item/PetTicket2"},
                                   {"item:6463", "Vé nâng cấp Pet lần 3", "Item/PetTicket3"},
                                   {"item:6464", "Thức ăn Pet", "Item/PetFood"}};
  // Keys outside the table leave the item as it was.
  for (const PetItem& p : kItems)
    if (key == p.id) {
      item["name"] = p.name;
      item["vspr"] = p.sprite;
    }
}

// Both hooks hold the same object, so a pet equipped through one shows in the profile finished by
// the other.
WardrobeHooks petHooks(std::shared_ptr<DemoPets> pets) {
  WardrobeHooks h;
  h.equip = [pets](const std::string& user, const std::string& slot, const std::optional<std::string>& item,
                   std::string& code) { return pets->equip(user, slot, item, code); };
  h.finish = [pets](const std::string& user, json& profile) { pets->finish(user, profile); };
  return h;
}

}  // namespace ts

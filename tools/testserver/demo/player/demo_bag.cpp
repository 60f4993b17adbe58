/*
 * Lays a per-account record of used and discarded items over profiles that come from elsewhere.
 * use, discard and bulk do not touch the profile; they add to the counts in gone, and overlay
 * subtracts these when a profile is finished. addDemoBag reads the bag requests, fetches the
 * profile and passes it to these methods. That profile must already have been through overlay, or
 * items used up would still count as owned. The record of each account is guarded by mu.
 */
#include "demo/player/demo_bag.h"

#include "bnet/codec/bnet.h"
#include "bnet/codec/fields.h"
#include "demo/player/demo_profile.h"
#include "json_num.h"

namespace ts {

namespace {

// The gold cap is the base plus one step per card used: two cards give 7,000,000, and the limit of
// five would give 10,000,000.
constexpr int64_t kCapStep = 1000000, kCapBase = 5000000, kCapMax = 5;

// The bag's own demo items: a megaphone, a gold-cap card and a chest.
struct BagExtra {
  const char* key;
  const char* name;
  const char* use;
  int64_t count;
  const char* sprite;
};
const BagExtra kExtras[] = {
    {"use:mega", "Loa Phường", "mega", 2, "Icon/BagMega"},
    {"use:goldcap", "Thẻ Nâng Trần Vàng", "goldcap", 2, "Icon/BagGoldCap"},
    {"use:chest", "Rương Gỗ Lim", "misc", 3, "Icon/BagChest"},
};

// A set code marks the reply as failed and drops the body, so details of a failure cannot travel
// this way.
void answerBag(Peer& p, uint32_t id, const std::string& code, const json& body) {
  p.send(op::RequestReply, wire::reply(id, code.empty(), code, code.empty() ? body.dump() : json::object().dump()));
}

}  // namespace

void demoBagItemFields(const std::string& key, json& item) {
  for (const BagExtra& e : kExtras)
    if (key == e.key) {
      item["name"] = e.name;
      item["vspr"] = e.sprite;
    }
}

int64_t DemoBag::owned(const json& profile, const std::string& key) {
  const json inv = profile.value("inventory", json::object());
  return inv.is_object() && inv.contains(key) ? jsonnum::numI64(inv[key], 0) : 0;
}

// The extras are put in before the subtraction, so using them up works as for any other item: of 2
// gold-cap cards, one use leaves 1 and a second erases the entry. Run it once on a fresh profile,
// as a second run would subtract again.
void DemoBag::overlay(const std::string& user, json& profile) {
  json& inv = profile["inventory"];
  if (!inv.is_object()) inv = json::object();
  for (const BagExtra& e : kExtras)
    if (!inv.contains(e.key)) inv[e.key] = e.count;
  std::lock_guard<std::mutex> hold(mu);
  const Account& a = accounts[user];
  for (const auto& [key, n] : a.gone) {
    if (!inv.contains(key)) continue;
    const int64_t left = jsonnum::numI64(inv[key], 1) - n;
    if (left > 0)
      inv[key] = left;
    else
      inv.erase(key);
  }
  // Until the account first changes a slot, the profile's own slots stay as they are.
  if (!a.itemslots.is_null()) profile["itemslots"] = a.itemslots;
  profile["gcap"] = kCapBase + a.capCards * kCapStep;
  profile["gcap_n"] = a.capCards;
  profile["gcap_max"] = kCapMax;
}

json DemoBag::use(const std::string& user, const json& profile, const std::string& itemId, std::string& code) {
  code.clear();
  if (owned(profile, itemId) <= 0) {
    code = "NO_ITEM";
    return json::object();
  }
  std::lock_guard<std::mutex> hold(mu);
  Account& a = accounts[user];
  if (itemId == "use:goldcap") {
    // This comes before the card is counted as gone, so a card refused at the limit is not lost.
    if (a.capCards >= kCapMax) {
      code = "CAP_MAX";
      return json::object();
    }
    ++a.gone[itemId];
    ++a.capCards;
    return {{"ok", true}, {"gcap", kCapBase + a.capCards * kCapStep}, {"gcap_n", a.capCards}, {"gcap_max", kCapMax},
            {"got", json::array({"Trần vàng +1.000.000"})}};
  }
  ++a.gone[itemId];
  // rfind with position 0 tests for a prefix. Such items are used up but bring nothing, while the
  // rest give the same fixed gifts.
  if (itemId.rfind("prem:", 0) == 0) return {{"ok", true}, {"got", json::array()}};
  return {{"ok", true}, {"got", json::array({"Vàng x500", "Bình Gió x1"})}};
}

// Removes the whole stack, however many pieces it holds.
void DemoBag::discard(const std::string& user, const json& profile, const std::string& itemId, std::string& code) {
  const int64_t n = owned(profile, itemId);
  code = n > 0 ? "" : "NO_ITEM";
  if (n <= 0) return;
  std::lock_guard<std::mutex> hold(mu);
  accounts[user].gone[itemId] += n;
}

int64_t DemoBag::bulk(const std::string& user, const json& profile, const std::vector<std::string>& ids,
                      std::string& bad, std::string& code) {
  int64_t pieces = 0;
  // The first pass only checks and counts, so one missing id stops the call before anything is
  // removed. Two megaphones and three chests give 5 pieces; an empty list gives 0 and no error.
  for (const std::string& id : ids) {
    const int64_t n = owned(profile, id);
    if (n <= 0) {
      bad = id;
      code = "NO_ITEM";
      return 0;
    }
    pieces += n;
  }
  std::lock_guard<std::mutex> hold(mu);
  for (const std::string& id : ids) accounts[user].gone[id] += owned(profile, id);
  code.clear();
  return pieces;
}

void DemoBag::itemSlot(const std::string& user, const json& profile, int64_t idx, const std::string& cid,
                       std::string& code) {
  std::lock_guard<std::mutex> hold(mu);
  Account& a = accounts[user];
  json slots = a.itemslots.is_array() ? a.itemslots : profile.value("itemslots", json::array());
  if (!slots.is_array() || idx < 0 || idx >= static_cast<int64_t>(slots.size())) {
    code = "BAD_SLOT";
    return;
  }
  code.clear();
  // An item already in another slot changes places with the one here: putting B into slot 0 of [A,
  // B] gives [B, A]. An empty cid clears the slot.
  if (!cid.empty()) {
    const json here = slots[idx];
    for (json& s : slots)
      if (s == cid) s = here;
  }
  slots[idx] = cid.empty() ? json(nullptr) : json(cid);
  a.itemslots = slots;
}

json demoBagInventory(const json& profile) {
  json reply = demoInventoryReply(profile);
  for (json& item : reply["items"]) {
    const std::string id = item.value("id", "");
    for (const BagExtra& e : kExtras)
      if (id == e.key) item["name"] = e.name, item["use"] = e.use;
    // One copy of the stack bought with Xu may be given away.
    if (id == "item:use2") item["ulk"] = 1;
    // Seconds left, 7200, which is two hours.
    if (id == "deco:b03") item["exp_s"] = 2 * 3600;
    // Decorations name the slot they are worn in, so they can be put on.
    if (id.rfind("deco:h", 0) == 0) item["slot"] = "dhead";
    if (id.rfind("deco:b", 0) == 0) item["slot"] = "dback";
    if (id.rfind("blur:", 0) == 0) item["slot"] = "dblur";
    if (id.rfind("pet:", 0) == 0) item["slot"] = "pet";
  }
  return reply;
}

// The earlier finish hook runs first, so the subtraction applies to the inventory it leaves. It is
// moved into the new function before hooks.finish is replaced, and the shared pointer keeps the
// bag alive.
WardrobeHooks withDemoBag(WardrobeHooks hooks, std::shared_ptr<DemoBag> bag) {
  hooks.finish = [finish = std::move(hooks.finish), bag](const std::string& user, json& profile) {
    if (finish) finish(user, profile);
    bag->overlay(user, profile);
  };
  return hooks;
}

void addDemoBag(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                std::function<json(const std::string& user)> profileOf, std::shared_ptr<DemoBag> bag) {
  // Handlers set earlier go first, and true means the frame was answered. Unknown users,
  // unreadable fields and other opcodes return false without a reply.
  auto next = opts.before;
  opts.before = [=](Peer& p, const Frame& f) {
    if (next && next(p, f)) return true;
    if (f.opcode != op::Inventory && f.opcode != op::ItemUse && f.opcode != op::ItemSlot &&
        f.opcode != op::ItemDiscard && f.opcode != op::ItemBulk)
      return false;
    const std::string who = userOf(p.id());
    uint32_t id = 0;
    // One reader goes through the payload, so the fields below must be read in the order they were
    // written, starting with the request id.
    bnet::Reader r = bnet::reader(f.payload);
    if (who.empty() || !bnet::Fields(r).fixed(id).ok()) return false;
    const json profile = profileOf(who);
    std::string code;
    switch (f.opcode) {
      case op::Inventory:
        answerBag(p, id, "", demoBagInventory(profile));
        return true;
      case op::ItemUse:
      case op::ItemDiscard: {
        std::string item;
        if (!bnet::Fields(r).str(item, 64).ok()) return false;
        json body = {{"ok", true}};
        if (f.opcode == op::ItemUse)
          body = bag->use(who, profile, item, code);
        else
          bag->discard(who, profile, item, code);
        answerBag(p, id, code, body);
        return true;
      }
      case op::ItemSlot: {
        uint8_t hasIdx = 0;
        // Without an index in the request this stays -1, which itemSlot answers with BAD_SLOT.
        int64_t idx = -1;
        std::string cid;
        if (!bnet::Fields(r).byte(hasIdx).ok()) return false;
        if (hasIdx && !bnet::Fields(r).zigzag(idx).ok()) return false;
        if (!bnet::Fields(r).str(cid, 32).ok()) return false;
        bag->itemSlot(who, profile, idx, cid, code);
        answerBag(p, id, code, {{"ok", true}});
        return true;
      }
      // The opcode check above leaves only ItemBulk for this branch.
      default: {
        std::string act;
        uint64_t n = 0;
        // The count is limited to 200 before it sizes the vector, so a huge number in the frame
        // allocates nothing.
        if (!bnet::Fields(r).str(act, 8).varint(n).ok() || n > 200) return false;
        std::vector<std::string> ids(n);
        for (std::string& s : ids)
          if (!bnet::Fields(r).str(s, 64).ok()) return false;
        if (act != "discard") {
          answerBag(p, id, "BAD_ACT", json::object());
          return true;
        }
        std::string bad;
        const int64_t pieces = bag->bulk(who, profile, ids, bad, code);
        // The failing id travels in the body (a failed frame carries only its
        // code) so the player learns which item stopped the deletion.
        if (!code.empty())
          p.send(op::RequestReply,
                 wire::reply(id, true, "", json({{"ok", false}, {"error", code}, {"bad", bad}}).dump()));
        else
          answerBag(p, id, "", {{"ok", true}, {"n", pieces}});
        return true;
      }
    }
  };
}

}  // namespace ts

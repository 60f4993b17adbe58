/*
 * Serves the inventory, consumables, profile info, rename and password requests of a logged-in
 * peer, and keeps what each account changed as a layer of edits beside the profile built
 * elsewhere. A request goes through the hook set by addDemoProfile, which finds the account,
 * decodes the payload, calls the book and sends a reply. The book's setters check and store edits
 * under one mutex, and overlay writes them over a profile on demand. So a reply that carries a
 * profile must fetch it after the edit is stored.
 */
#include "demo/player/demo_profile.h"

#include <cstdio>
#include <optional>

#include "bnet/codec/bnet.h"
#include "bnet/codec/fields.h"
#include "demo/player/demo_bag.h"
#include "demo/player/demo_bomblist.h"
#include "demo/player/demo_pets.h"
#include "demo/player/demo_shop.h"
#include "demo/player/demo_titles.h"
#include "json_num.h"
#include "text_util.h"

namespace ts {

namespace {

// Inventory key of the rename card; overlay takes spent cards off it and the rename request counts
// the held ones by it, so both must use the same key.
constexpr const char* kNickCard = "item:nickcard";

struct ConsumableName {
  const char* id;
  const char* name;
};
const ConsumableName kConsumableNames[] = {
    {"radar", "Ra-đa dò đường"}, {"dart", "Phi tiêu gỗ"}, {"shield", "Khiên bong bóng"}, {"needle", "Kim thoát bẫy"}};

// An empty `code` is what marks success. Refusals still carry a body, for which the callers pass
// an empty object.
void answer(Peer& p, uint32_t id, const std::string& code, const json& body) {
  p.send(op::RequestReply, wire::reply(id, code.empty(), code, body.dump()));
}

// Accepts "" (no birthday) or five characters of day, slash, month, such as "05/11".
bool demoBirthdayValid(const std::string& b) {
  if (b.empty()) return true;
  int d = 0, m = 0;
  char tail = 0;
  // The trailing %c catches leftovers: "1/2/3" also has five characters, but sscanf then fills
  // three values instead of two and the text is refused.
  if (b.size() != 5 || std::sscanf(b.c_str(), "%2d/%2d%c", &d, &m, &tail) != 2) return false;
  return m >= 1 && m <= 12 && d >= 1 && d <= 31;
}

// Code points, as the name rules count them.
size_t nameLetters(const std::string& s) {
  size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "Kẹo" takes five bytes but
  // counts as 3.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// The names of the items the demo hands out that its shop does not sell:
// rewards, cards and the bag's own items.
struct ItemName {
  const char* key;
  const char* name;
};
const ItemName kOtherNames[] = {
    {"cons:ginseng", "Nhân Sâm"},          {"prem:exp50:1", "Bùa Kinh Nghiệm x2"}, {"prem:lucci50:1", "Bùa Vàng x2"},
    {"item:guildname", "Thẻ đổi tên hội"}, {"item:nickcard", "Thẻ đổi tên"},       {"item:3778", "Phi Tiêu"},
    {"item:3787", "Lò Xo"},                {"item:3897", "Hộp Quà Mây"},           {"item:egghammer", "Búa Đập Trứng"},
    {"item:cloudticket", "Vé Mây Bay"},    {"item:feather", "Lông Vũ Xanh"},       {"item:kim", "Kim"},
    {"item:hccoin", "Xu Tranh Ghép"},      {"item:hchint", "Gợi Ý Tranh Ghép"},   {"item:ironhammer", "Búa sắt"},
    {"item:woodhammer", "Búa gỗ"},         {"item:jellycandy", "Kẹo dẻo"},         {"item:stripehat", "Mũ len sọc"},
    {"item:eggbasket", "Giỏ trứng"}};

// An item's name where the shop has none: a consumable by its own name, an
// emote by the shop's emote of that id, the bag's items by theirs.
std::string otherItemName(const std::string& key, const std::string& kind, const std::string& rest) {
  // The whole key is compared here, before the kind is looked at, so "cons:ginseng" gets its name
  // from this table and never reaches the consumables below.
  for (const ItemName& n : kOtherNames)
    if (key == n.key) return n.name;
  if (kind == "cons" || kind == "consumable")
    for (const ConsumableName& c : kConsumableNames)
      if (rest == c.id) return c.name;
  // Inventory keys may say "emo:" where the shop lists "emote:", so the shop is asked again under
  // its own prefix.
  if (kind == "emo") return jsonnum::str(demoShopItem("emote:" + rest), "name");
  return {};
}

// The screen's fields of one inventory key.
json inventoryItemOf(const std::string& key, int64_t count) {
  // Builds the entry in layers: the shop's name and sprite, then the pet and bag fields, then
  // members chosen by the key's kind, and a fallback name last.
  json item = {{"id", key}, {"count", count}};
  const json shop = demoShopItem(key);
  if (shop.is_object() && shop.contains("name")) item["name"] = shop["name"];
  if (shop.is_object() && shop.contains("vspr")) item["vspr"] = shop["vspr"];
  petItemFields(key, item);
  demoBagItemFields(key, item);
  // Splits at the first colon only: "prem:exp50:1" gives kind "prem" and rest "exp50:1". A key
  // without a colon is all kind, with an empty rest.
  const size_t colon = key.find(':');
  const std::string kind = colon == std::string::npos ? key : key.substr(0, colon);
  const std::string rest = colon == std::string::npos ? std::string() : key.substr(colon + 1);
  if (kind == "cons") {
    item["cons"] = rest;
  } else if (kind == "char") {
    item["playable"] = true;
    item["sprite"] = rest;
  } else if (kind == "deco") {
    item["deco"] = rest;
  } else if (kind == "pet") {
    item["pet"] = rest;
  } else if (kind == "emote" || kind == "emo") {
    item["emote"] = rest;
  } else if (kind == "slot") {
    item["slot"] = "sbg";
    item["slotdeco"] = "Slot/" + rest;
  } else if (kind == "prem") {
    // Drops what follows the second colon, so "exp50:1" becomes "exp50"; with no further colon,
    // find gives npos and the whole rest is kept.
    item["prem"] = rest.substr(0, rest.find(':'));
    // A card that runs out: the screen reloads once the profile drops it.
    item["exp_s"] = 7 * 86400;
  }
  demoBombItemFields(key, item);
  // Runs after every step that could have set a name, so the fallback tables fill a gap and do not
  // replace a name. An item still unknown goes out without one.
  if (jsonnum::str(item, "name").empty()) {
    const std::string name = otherItemName(key, kind, rest);
    if (!name.empty()) item["name"] = name;
  }
  return item;
}

// Copies only the members that were sent, since setInfo stores each member it receives; adding an
// unsent one here would overwrite the account's earlier choice.
json infoFields(const std::optional<std::string>& birthday, const std::optional<std::string>& gender,
                uint8_t hasShowBio, uint8_t showBio) {
  json fields = json::object();
  if (birthday) fields["birthday"] = *birthday;
  if (gender) fields["gender"] = *gender;
  if (hasShowBio) fields["showBio"] = showBio != 0;
  return fields;
}

}  // namespace

// Defaults come first and only where a member is missing, so values from other services stay; the
// account's edits come after and replace what is there. Call it once on a freshly built profile,
// because the spent cards are subtracted on each call.
void DemoProfiles::overlay(const std::string& user, json& profile) {
  std::lock_guard<std::mutex> hold(mu);
  if (!profile.contains("nickFree")) profile["nickFree"] = true;
  // A record for the card's win-rate bar.
  if (!profile.contains("stats")) profile["stats"] = {{"wins", 37}, {"played", 80}};
  // What the info page's record box and match table show.
  if (!profile.contains("mstats"))
    profile["mstats"] = {{"FFA", {{"w", 20}, {"d", 3}, {"l", 18}}}, {"TEAM", {{"w", 12}, {"d", 1}, {"l", 9}}},
                         {"BOSS", {{"w", 3}, {"l", 4}}}, {"STAGE", {{"w", 2}, {"l", 8}}}};
  if (!profile.contains("createdAt")) profile["createdAt"] = 1767225600;
  if (!profile.contains("brank")) profile["brank"] = {{"g", 2}, {"n", {0, 0, 14}}};
  if (!profile.contains("aib")) profile["aib"] = {{"w", 7}, {"l", 5}, {"d", 1}};
  if (!profile.contains("lad")) profile["lad"] = {{"hide", false}};
  if (!profile.contains("titles")) profile["titles"] = demoOwnedTitles();
  // Looks up with find rather than [], so reading a profile does not create an edit record for an
  // account that changed nothing.
  auto it = edits.find(user);
  if (it == edits.end()) return;
  const Edits& e = it->second;
  // Nick, free-rename flag and card count are written after these fields, so they win over a
  // stored field of the same name.
  for (auto& [k, v] : e.fields.items()) profile[k] = v;
  if (!e.nick.empty()) profile["username"] = e.nick;
  if (e.usedFreeRename) profile["nickFree"] = false;
  if (e.cardsUsed > 0 && profile["inventory"].is_object()) {
    json& inv = profile["inventory"];
    // The inventory handed in still holds the spent cards: 3 held and 2 used leaves 1, while 2
    // held and 2 used removes the key rather than showing a zero.
    const int64_t left = jsonnum::numI64(inv.value(kNickCard, json(0)), 0) - e.cardsUsed;
    if (left > 0)
      inv[kNickCard] = left;
    else
      inv.erase(kNickCard);
  }
}

// Checks everything before storing anything, so one bad member rejects the whole request. If both
// are bad, the gender's code is the one reported. "birthday" and "gender" must be JSON strings, or
// get throws.
void DemoProfiles::setInfo(const std::string& user, const json& fields, std::string& code) {
  code.clear();
  if (fields.contains("birthday") && !demoBirthdayValid(fields["birthday"].get<std::string>())) code = "BAD_BIRTHDAY";
  if (fields.contains("gender")) {
    const std::string g = fields["gender"].get<std::string>();
    // "" is accepted and stored, which lets an account clear its gender.
    if (g != "" && g != "m" && g != "f") code = "BAD_GENDER";
  }
  if (!code.empty()) return;
  std::lock_guard<std::mutex> hold(mu);
  for (auto& [k, v] : fields.items()) edits[user].fields[k] = v;
}

// Stores the value unchecked; a later setInfo or setField of the same key replaces it.
void DemoProfiles::setField(const std::string& user, const std::string& key, json value) {
  std::lock_guard<std::mutex> hold(mu);
  edits[user].fields[key] = std::move(value);
}

// `cards` must be the number still left, with spent ones already taken off, because it is compared
// with zero and not with cardsUsed. `taken` runs while the mutex is held, so it must not call back
// into this object.
void DemoProfiles::rename(const std::string& user, const std::string& nick,
                          const std::function<bool(const std::string&)>& taken, int64_t cards, std::string& code) {
  std::lock_guard<std::mutex> hold(mu);
  Edits& e = edits[user];
  const std::string now = e.nick.empty() ? user : e.nick;
  code.clear();
  const std::string low = txt::lowerAscii(nick);
  // The account's own original name is exempt, so a renamed account can go back to it. Case is
  // ignored for ASCII letters.
  bool used = taken(nick) && low != txt::lowerAscii(user);
  // `taken` is asked about accounts; names chosen through renames live only in `edits`, so they
  // are searched here too.
  for (const auto& [other, oe] : edits)
    if (other != user && txt::lowerAscii(oe.nick) == low) used = true;
  // The first failing rule gives the code, so a name that is both too long and taken reports
  // NICK_LONG. NICK_SAME needs an exact match, so changing only the letter case counts as a
  // rename.
  if (nick.empty())
    code = "NICK_EMPTY";
  else if (nameLetters(nick) < 2)
    code = "NICK_SHORT";
  else if (nameLetters(nick) > 12)
    code = "NICK_LONG";
  else if (nick == now)
    code = "NICK_SAME";
  else if (used)
    code = "NICK_TAKEN";
  else if (e.usedFreeRename && cards <= 0)
    code = "NICK_NEED_CARD";
  if (!code.empty()) return;
  // Reached only when every rule passed, so a refused rename costs neither the free change nor a
  // card.
  if (e.usedFreeRename)
    ++e.cardsUsed;
  else
    e.usedFreeRename = true;
  e.nick = nick;
}

void DemoProfiles::changePassword(const std::string& user, const std::string& current, const std::string& oldPassword,
                                  const std::string& newPassword, std::string& code) {
  std::lock_guard<std::mutex> hold(mu);
  Edits& e = edits[user];
  // Once a password is changed here, `current` is ignored. Empty can mean "unchanged" because the
  // length rule below keeps an empty password from being stored.
  const std::string& now = e.password.empty() ? current : e.password;
  code.clear();
  if (oldPassword != now)
    code = "BAD_OLD_PASSWORD";
  else if (nameLetters(newPassword) < 6 || nameLetters(newPassword) > 12)
    code = "BAD_PASSWORD";
  else
    e.password = newPassword;
}

json demoInventoryReply(const json& profile) {
  json items = json::array();
  // The default covers a missing inventory; one that is present but null comes through as null,
  // which the object check turns into an empty list.
  const json inv = profile.value("inventory", json::object());
  if (inv.is_object())
    for (auto& [key, count] : inv.items()) items.push_back(inventoryItemOf(key, jsonnum::numI64(count, 1)));
  return {{"ok", true}, {"items", items}, {"equipped", profile.value("equipped", json::object())}};
}

json demoConsumables() {
  json list = json::array();
  for (const ConsumableName& c : kConsumableNames) list.push_back({{"id", c.id}, {"name", c.name}});
  return {{"ok", true}, {"items", list}};
}

void addDemoProfile(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                    std::function<json(const std::string& user)> profileOf,
                    std::function<std::string(const std::string& user)> passwordOf,
                    std::function<bool(const std::string& user)> accountExists, std::shared_ptr<DemoProfiles> book) {
  // The hook already set is kept and asked first; if it handles the frame, this one does nothing.
  // The lambda copies its captures, so it shares ownership of the book for as long as the hook
  // exists.
  auto next = opts.before;
  opts.before = [=](Peer& p, const Frame& f) {
    if (next && next(p, f)) return true;
    if (f.opcode != op::Inventory && f.opcode != op::Consumables && f.opcode != op::ProfileInfo &&
        f.opcode != op::Nickname && f.opcode != op::Password)
      return false;
    const std::string who = userOf(p.id());
    uint32_t id = 0;
    bnet::Reader r = bnet::reader(f.payload);
    // Each payload starts with the request id, which the reply repeats. The cases below read on
    // from the same reader, so fields must be decoded in wire order.
    if (who.empty() || !bnet::Fields(r).fixed(id).ok()) return false;
    std::string code;
    switch (f.opcode) {
      case op::Inventory:
        answer(p, id, "", demoInventoryReply(profileOf(who)));
        return true;
      case op::Consumables:
        answer(p, id, "", demoConsumables());
        return true;
      case op::ProfileInfo: {
        std::optional<std::string> birthday, gender;
        uint8_t hasShowBio = 0, showBio = 0;
        if (!bnet::Fields(r).opt_str(birthday, 64).opt_str(gender, 16).byte(hasShowBio).ok()) return false;
        // The switch's value follows only when the flag byte before it is nonzero; reading it
        // regardless would fail on a payload that ends at the flag.
        if (hasShowBio && !bnet::Fields(r).byte(showBio).ok()) return false;
        book->setInfo(who, infoFields(birthday, gender, hasShowBio, showBio), code);
        answer(p, id, code, code.empty() ? json{{"ok", true}, {"profile", profileOf(who)}} : json::object());
        return true;
      }
      case op::Nickname: {
        std::string nick;
        if (!bnet::Fields(r).str(nick, 64).ok()) return false;
        // Read before the rename for the card count, and again after it so that the reply shows
        // the new name and flag. Both calls happen outside the book's lock, which leaves profileOf
        // free to call overlay.
        const json before = profileOf(who);
        const int64_t cards = jsonnum::numI64(before.value("inventory", json::object()).value(kNickCard, json(0)), 0);
        book->rename(who, nick, accountExists, cards, code);
        const json after = profileOf(who);
        answer(p, id, code,
              code.empty() ? json{{"ok", true}, {"nick", nick}, {"nickFree", after.value("nickFree", false)},
                                  {"profile", after}}
                           : json::object());
        return true;
      }
      // Only the password request gets here, because the opcode test above lets five through and
      // four have cases. An opcode added to that test needs its own case, or it would be decoded
      // as a password change.
      default: {
        std::string oldPassword, newPassword;
        if (!bnet::Fields(r).str(oldPassword, 128).str(newPassword, 128).ok()) return false;
        book->changePassword(who, passwordOf(who), oldPassword, newPassword, code);
        answer(p, id, code, code.empty() ? json{{"ok", true}} : json::object());
        return true;
      }
    }
  };
}

}  // namespace ts

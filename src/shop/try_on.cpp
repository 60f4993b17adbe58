// The shop's try-on list: several items worn at once before buying, the
// hovered entry worn as well, the character the preview shows and the look
// list built from the player's own look with the tried entries on top.
#include <algorithm>
#include <cctype>
#include <functional>

#include "records/records.h"
#include "match/match.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"

namespace {

std::string idOf(const json& item) { return jsonnum::str(item, "id", ""); }
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

void eraseIf(std::vector<std::string>& list, const std::function<bool(const std::string&)>& drop) {
  std::erase_if(list, drop);
}

// The run trail of the look: the last tried trail, the trail-plus card and
// the trail already worn make one "BLUR:" entry, with "BLURPLUS" after it
// when the card shows on a trail of its own kind.
void putTrail(std::vector<std::string>& list, const json& items) {
  const json* t = nullptr;
  bool plus = false;
  for (const json& it : items) {
    if (jsonnum::at(it, "blur").is_string()) t = &it;
    if (jsonnum::at(it, "prem") == "blurplus") plus = true;
  }
  if (!t && !plus) return;
  std::string old;
  for (const std::string& e : list) {
    if (e == "BLURPLUS") plus = true;
    if (startsWith(e, "BLUR:")) {
      old = e.substr(5);
      if (startsWith(old, "p:")) plus = true;
    }
  }
  std::string v = t ? (*t)["blur"].get<std::string>() : (!old.empty() ? old : "n:");
  if (startsWith(v, "p:")) {
    v = "n:";
    plus = true;
  }
  if (plus && startsWith(v, "n:")) v = "p:";
  eraseIf(list, [](const std::string& e) { return startsWith(e, "BLUR:") || e == "BLURPLUS"; });
  list.push_back("BLUR:" + v);
  if (plus && v != "p:") list.push_back("BLURPLUS");
}

}  // namespace

bool isTriedOn(const json& item) {
  const std::string id = idOf(item);
  if (id.empty()) return false;
  for (const json& e : SHOPS.tried)
    if (idOf(e) == id) return true;
  return false;
}

void addTryOn(json& list, const json& item) {
  const std::string key = tryOnSlotKey(item), ch = itemCharOf(item), id = idOf(item);
  json out = json::array();
  if (list.is_array())
    for (const json& e : list) {
      if (idOf(e) == id || tryOnSlotKey(e) == key) continue;
      const std::string ech = itemCharOf(e);
      if (!ch.empty() && !ech.empty() && ch != ech) continue;
      out.push_back(e);
    }
  out.push_back(item);
  list = std::move(out);
}

void toggleTryOn(const json& item) {
  // What cannot be worn is only selected.
  if (tryOnSlotKey(item).empty()) {
    SHOPS.sel = item;
    return;
  }
  // A click on an item tried on takes it off again.
  if (isTriedOn(item)) {
    const std::string id = idOf(item);
    json kept = json::array();
    for (const json& e : SHOPS.tried)
      if (idOf(e) != id) kept.push_back(e);
    SHOPS.tried = std::move(kept);
    SHOPS.sel = nullptr;
    SHOPS.preview = nullptr;
    SHOPS.untriedId = id;
    uiSound(3);
    return;
  }
  // Otherwise it is tried on, replacing what shares its slot or belongs to another character.
  addTryOn(SHOPS.tried, item);
  SHOPS.sel = item;
  SHOPS.untriedId.clear();
  uiSound(2);
}

void selectItem(const json& item) {
  SHOPS.hovered = true;
  // The entry just taken off is not shown again while the mouse stays on it.
  if (idOf(item) == SHOPS.untriedId) {
    SHOPS.preview = nullptr;
    return;
  }
  SHOPS.untriedId.clear();
  SHOPS.preview = item;
}

json lookItems() {
  json copy = SHOPS.tried.is_array() ? SHOPS.tried : json::array();
  if (SHOPS.preview.is_object() && !tryOnSlotKey(SHOPS.preview).empty() && !isTriedOn(SHOPS.preview))
    addTryOn(copy, SHOPS.preview);
  return copy;
}

void resetTryOn() {
  SHOPS.tried = json::array();
  SHOPS.preview = nullptr;
  SHOPS.sel = nullptr;
  SHOPS.untriedId.clear();
}

void dropTriedOfOtherChars(const std::string& cid) {
  const std::string base = avBaseCid(cid);
  json kept = json::array();
  for (const json& e : SHOPS.tried) {
    const std::string ch = itemCharOf(e);
    if (ch.empty() || ch == base) kept.push_back(e);
  }
  SHOPS.tried = std::move(kept);
}

std::string tryOnChar() {
  const json items = lookItems();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (jsonnum::at(*it, "playable") == true) return normCharId(jsonnum::str(*it, "sprite", idOf(*it)));
    if (jsonnum::at(*it, "av").is_string()) return jsonnum::str(*it, "char", myCharId());
  }
  if (startsWith(SHOPS.cat, "av:") && SHOPS.search.empty() && !SHOPS.avChar.empty()) return SHOPS.avChar;
  if (!SHOPS.pickChar.empty()) return SHOPS.pickChar;
  return myCharId();
}

std::vector<std::string> putAvPart(std::vector<std::string> list, const std::string& shown,
                                   const std::string& owner, const std::string& part) {
  const std::string layer = part.empty() ? "" : avLayerOf(part);
  eraseIf(list, [&](const std::string& e) {
    if (!startsWith(e, "AV:")) return false;
    if (shown != owner) return true;
    return !layer.empty() && avLayerOf(e.substr(3)) == layer;
  });
  if (!part.empty()) list.push_back("AV:" + part);
  return list;
}

std::vector<std::string> tryOnLook() {
  // What the player wears, unless the figure is shown bare.
  std::vector<std::string> list = !SHOPS.bare && loggedIn ? parseDeco(PROF) : std::vector<std::string>{};
  const json items = lookItems();
  const std::string cid = tryOnChar();
  // The player's own avatar parts go when another character is shown.
  list = putAvPart(std::move(list), cid, myCharId(), "");
  // The avatar parts tried on.
  for (const json& it : items)
    if (jsonnum::at(it, "av").is_string()) list = putAvPart(std::move(list), cid, cid, it["av"].get<std::string>());
  // The pet tried on replaces the player's.
  for (const json& it : items)
    if (jsonnum::at(it, "pet").is_string()) {
      eraseIf(list, [](const std::string& e) { return startsWith(e, "PET:"); });
      list.push_back("PET:" + it["pet"].get<std::string>());
    }
  // The trail.
  putTrail(list, items);
  // One decoration per first letter.
  for (const json& it : items) {
    const std::string deco = jsonnum::str(it, "deco", "");
    if (deco.empty()) continue;
    eraseIf(list, [&deco](const std::string& e) {
      return e.find(':') == std::string::npos && !e.empty() && e[0] == deco[0];
    });
    list.push_back(deco);
  }
  return list;
}

int fakeLevelOf(const json& deco) {
  const std::string s = jsonnum::str(deco, "sfake", "");
  if (s.size() < 12 || s.compare(0, 12, "LevelChanger") != 0) return 0;
  size_t i = 12;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  int64_t v = 0;
  for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
    v = std::min<int64_t>(v * 10 + (s[i] - '0'), INT32_MAX);
  return static_cast<int>(neg ? -v : v);
}

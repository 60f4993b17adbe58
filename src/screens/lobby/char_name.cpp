// The display name of the player's current character, from the character
// catalogue of the shop, asked for once per run.
#include "match/match.h"
#include "net/net.h"
#include "screens/lobby/lobby.h"
#include "shop/shop.h"

namespace {

// Before the catalogue answers, and for characters it lacks.
const char* const kDefaultCharName = "Taffo";

// The catalogue reply, whatever its status: a failed request carries no
// "items" and adds nothing.
void storeCatalog(const json& reply) {
  const json& items = jsonAt(reply, "items");
  if (!items.is_array()) return;
  if (!charCatalog.is_object()) charCatalog = json::object();
  for (const json& item : items) {
    if (!item.is_object()) continue;
    // A name of another kind is kept as it came; the lookup reads only texts.
    const json& name = jsonAt(item, "name");
    charCatalog[jsonStr(item, "id", "")] = name.is_null() ? json("") : name;
  }
}

}  // namespace

std::string myCharName() {
  // 1. One request per run; a failed one is not retried.
  if (!charCatalogLoaded) {
    charCatalogLoaded = true;
    apiRequest("GET", "/api/shop?type=character&limit=100", nullptr, storeCatalog);
  }
  // 2-3.
  std::string key = "char:" + myCharId();
  const json& name = jsonAt(charCatalog, key.c_str());
  return name.is_string() ? name.get<std::string>() : kDefaultCharName;
}

// The display name of the player's current character, from the character
// catalogue of the shop, asked for once per run.
#include "match/match.h"
#include "net/net.h"
#include "shop/shop.h"

namespace {

// Before the catalogue answers, and for characters it lacks.
const char* const kDefaultCharName = "Taffo";


}  // namespace

std::string myCharName() {
  // One request per run; a failed one is not retried.
  if (!charCatalogLoaded) {
    charCatalogLoaded = true;
    apiRequest("GET", kCharCatalogPath, nullptr, charCatalogReply);
  }
  // The name from the catalogue once it has come, or the default.
  std::string key = "char:" + myCharId();
  const json& name = jsonnum::at(charCatalog, key.c_str());
  return name.is_string() ? name.get<std::string>() : kDefaultCharName;
}

// The look list of a player record, in the one form every drawing call takes.
#include "records/records.h"

DecoList parseDeco(const json& player) {
  // 1. The player's decorations.
  DecoList out;
  // 2. Whatever is not a string cannot name a part, a pet or a decoration.
  if (player.is_object()) {
    auto deco = player.find("deco");
    if (deco != player.end() && deco->is_array()) {
      for (const json& e : *deco)
        if (e.is_string()) out.push_back(e.get<std::string>());
    }
  }
  // 3. A pet skin replaces the pet it covers.
  applyPetSkin(out);
  return out;
}

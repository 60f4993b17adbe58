// The look list of a player record, in the one form every drawing call takes.
#include <algorithm>

#include "records/records.h"

DecoList parseDeco(const json& player) {
  DecoList out;
  // Whatever is not a string cannot name a part, a pet or a decoration.
  // Every entry is drawn as a layer of the figure, in every frame the
  // figure shows, so the list is read only as far as a look can go.
  if (player.is_object()) {
    auto deco = player.find("deco");
    if (deco != player.end() && deco->is_array()) {
      const size_t n = std::min(deco->size(), kLookMaxEntries);
      for (size_t i = 0; i < n; ++i)
        if ((*deco)[i].is_string()) out.push_back((*deco)[i].get<std::string>());
    }
  }
  // A pet skin replaces the pet it covers.
  applyPetSkin(out);
  return out;
}

// Characters that borrow the art of a base character.
#include "gfx/gfx.h"

#include <array>
#include <utility>

// Finds the character whose art an id borrows by exact match, and returns an id outside the table
// unchanged. The lookup takes one step: no base is itself a key, so repeating it changes nothing.
// C18 and C32 share C08.
std::string avBaseCid(const std::string& cid) {
  // Keep the size equal to the rows: unfilled entries would hold null pointers, which the string
  // comparison below cannot take.
  static const std::array<std::pair<const char*, const char*>, 9> kBase = {{{"C17", "C06"},
                                                                           {"C18", "C08"},
                                                                           {"C25", "C09"},
                                                                           {"C27", "C22"},
                                                                           {"C28", "C26"},
                                                                           {"C29", "C19"},
                                                                           {"C12", "C02"},
                                                                           {"C31", "C16"},
                                                                           {"C32", "C08"}}};
  for (const auto& [from, to] : kBase) {
    if (cid == from) return to;
  }
  return cid;
}

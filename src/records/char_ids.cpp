// Character ids as the plaza and the room records carry them.

#include <string>

std::string normCharId(const std::string& id) {
  if (id.empty()) return "C00";
  if (id.starts_with("char:")) return id.substr(5);
  return id;
}

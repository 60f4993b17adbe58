/*
 * True only for mode "BOSS" with an '@' in the room's vmap; missing or mistyped fields give false.
 */
#include "records/records.h"

bool isRpgRoom() {
  if (!room.is_object()) return false;
  auto r = room.find("room");
  if (r == room.end() || !r->is_object()) return false;
  auto mode = r->find("mode"), vmap = r->find("vmap");
  return mode != r->end() && *mode == "BOSS" && vmap != r->end() && vmap->is_string() &&
         vmap->get<std::string>().find('@') != std::string::npos;
}

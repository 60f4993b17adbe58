// The zombie block and each player's zombie-mode bytes.
#include "bnet/codec/codec.h"
#include "bnet/modes/fight_mode_records.h"
#include "bnet/modes/modes.h"

namespace bnet {

namespace {

// Turns four lists into objects keyed by id. A repeated id keeps its last entry, and an empty list
// gives an empty object, not null.
json zombie_json(const ZombieRecord& rec) {
  json zs = json::object(), zi = json::object(), bo = json::object(), bc = json::object();
  for (const ZombLevel& e : rec.zs) zs[e.id] = e.level;
  // Values arrive in tenths: 25 becomes 2.5. The cast keeps the fraction that integer division
  // would drop.
  for (const IdCount& e : rec.zi) zi[e.id] = static_cast<double>(e.value) / 10.0;
  for (const ZombBooster& e : rec.bo) bo[e.id] = e.state;
  for (const IdCount& e : rec.bc) bc[e.id] = e.value;
  return {{"zomb", 1}, {"left", rec.left}, {"zs", std::move(zs)}, {"zi", std::move(zi)},
          {"st", rec.st}, {"bo", std::move(bo)}, {"nh", rec.nh},   {"bc", std::move(bc)}};
}

}  // namespace

bool view_zombie(uint16_t opcode, std::string_view bytes, json& out) {
  if (opcode != op::Zombie) return false;
  ZombieRecord rec;
  out = read_payload(bytes, rec, read_zombie) ? zombie_json(rec) : json(nullptr);
  return true;
}

// cid and team are written together or not at all, replacing what the player already has.
bool pmx_zombie(uint16_t opcode, std::string_view bytes, json& player) {
  if (opcode != op::Zombie) return false;
  ZombiePlayerRec rec;
  // An empty id would leave the player without a character to draw.
  if (read_payload(bytes, rec, read_zombie_player) && !rec.cid.empty()) {
    player["cid"] = rec.cid;
    player["team"] = rec.team;
  }
  // True even when nothing was written, so mode_player stops at this translator.
  return true;
}

bool from_zombie(uint16_t, std::string_view, std::vector<json>&) { return false; }

}  // namespace bnet

// The seal-boss block.
#include "bnet/codec/codec.h"
#include "bnet/modes/fight_mode_records.h"
#include "bnet/modes/modes.h"

namespace bnet {

namespace {

// Turns a seal-boss payload into its JSON view: view_iamboss checks the opcode, has the record
// read and passes it here, or sets out to null when reading fails.
json iamboss_json(const IamBossRecord& rec) {
  json cd = json::array();
  // Sent in tenths, so 35 becomes 3.5, the same unit as the full values under cdm.
  for (int64_t v : rec.cd) cd.push_back(static_cast<double>(v) / 10.0);
  json nukes = json::array();
  for (const BytePair& c : rec.nukes) nukes.push_back({{"c", c.a}, {"r", c.b}});
  // Keyed by id, so a repeated id keeps its last score; with no scores the view still holds an
  // empty object.
  json scores = json::object();
  for (const IdCount& e : rec.scores) scores[e.id] = e.value;
  return {{"seal", 1},
          {"sid", rec.sid ? json(*rec.sid) : json(nullptr)},
          {"hp", rec.hp},
          {"mx", rec.hpMax},
          {"left", rec.left},
          {"cd", std::move(cd)},
          // The full cooldowns are the game's own, not the server's.
          {"cdm", {10.0, 6.0}},
          {"tr", rec.tr},
          {"a", rec.action},
          {"inv", rec.inv},
          {"nukes", std::move(nukes)},
          {"scores", std::move(scores)}};
}

}  // namespace

bool view_iamboss(uint16_t opcode, std::string_view bytes, json& out) {
  if (opcode != op::IamBoss) return false;
  IamBossRecord rec;
  out = read_payload(bytes, rec, read_iamboss) ? iamboss_json(rec) : json(nullptr);
  return true;
}
bool pmx_iamboss(uint16_t, std::string_view, json&) { return false; }
bool from_iamboss(uint16_t, std::string_view, std::vector<json>&) { return false; }

}  // namespace bnet

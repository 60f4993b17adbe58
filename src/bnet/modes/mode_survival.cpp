// Survival, dark hero and NPC captain: one survival block, the last two
// filling it their own way.
#include "bnet/codec/codec.h"
#include "bnet/modes/fight_mode_records.h"
#include "bnet/modes/modes.h"

namespace bnet {

namespace {

// Player id -> value; a later entry for the same id wins.
json id_values(const std::vector<IdCount>& list) {
  json out = json::object();
  for (const IdCount& e : list) out[e.id] = e.value;
  return out;
}

json survival_json(const SurvivalRecord& rec) {
  json revives = json::object();
  for (const SurvReviveEntry& e : rec.revives) revives[e.id] = {e.col, e.row, static_cast<double>(e.time) / 100.0};
  json kills = json::array();
  for (const SurvKillEntry& e : rec.killList) kills.push_back({e.seq, e.first, e.second, e.count, e.extra});
  return {{"surv", 1},
          {"left", rec.left},
          {"k", id_values(rec.kills)},
          {"d", id_values(rec.tally)},
          {"rv", std::move(revives)},
          {"pr", rec.blink},
          {"lead", rec.lead ? json(*rec.lead) : json(nullptr)},
          {"kl", std::move(kills)}};
}

json darkhero_json(const DarkHeroRecord& rec) {
  SurvivalRecord clock;
  clock.left = rec.left;
  json out = survival_json(clock);
  out["dh"] = 1;
  out["npc"] = rec.npc;
  out["key"] = rec.key ? json(*rec.key) : json(nullptr);
  out["drop"] = rec.drop ? json({rec.drop->a, rec.drop->b}) : json(nullptr);
  out["res"] = rec.res ? json(*rec.res) : json(nullptr);
  return out;
}

}  // namespace

bool view_survival(uint16_t opcode, std::string_view bytes, json& out) {
  if (opcode != op::Survival) return false;
  SurvivalRecord rec;
  out = read_payload(bytes, rec, read_survival) ? survival_json(rec) : json(nullptr);
  return true;
}
bool pmx_survival(uint16_t, std::string_view, json&) { return false; }
bool from_survival(uint16_t, std::string_view, std::vector<json>&) { return false; }

bool view_darkhero(uint16_t opcode, std::string_view bytes, json& out) {
  if (opcode != op::DarkHero) return false;
  DarkHeroRecord rec;
  out = read_payload(bytes, rec, read_darkhero) ? darkhero_json(rec) : json(nullptr);
  return true;
}
bool pmx_darkhero(uint16_t, std::string_view, json&) { return false; }
bool from_darkhero(uint16_t, std::string_view, std::vector<json>&) { return false; }

bool view_npccaptain(uint16_t opcode, std::string_view bytes, json& out) {
  if (opcode != op::NpcCaptain) return false;
  // A record that does not read gives no block at all.
  NpcCaptainRecord rec;
  if (!read_payload(bytes, rec, read_npccaptain)) {
    out = nullptr;
    return true;
  }
  // The survival block underneath; none if it does not read.
  json view;
  view_survival(op::Survival, rec.surv, view);
  if (view.is_null()) {
    out = nullptr;
    return true;
  }
  // The captain NPCs and the teams on top.
  view["ncap"] = 1;
  view["npc"] = rec.npc;
  json teams = json::array();
  for (uint8_t t : rec.st) teams.push_back(t);
  view["st"] = std::move(teams);
  if (rec.over) {
    view["win"] = rec.win ? json(*rec.win) : json(nullptr);
    view["rw"] = id_values(rec.rw);
  }
  out = std::move(view);
  return true;
}
bool pmx_npccaptain(uint16_t, std::string_view, json&) { return false; }
bool from_npccaptain(uint16_t, std::string_view, std::vector<json>&) { return false; }

}  // namespace bnet

// The stage block 0x23F0 (the floor's boss and its monsters) and the stage
// result 0x23F8.
#include "bnet/codec/codec.h"
#include "bnet/modes/mode_view_records.h"
#include "bnet/modes/modes.h"

namespace bnet {

namespace {

const char* facing(uint8_t f) {
  static const char* const names[] = {"Left", "Up", "Right", "Down"};
  return names[f > 3 ? 3 : f];
}

json mobJson(const StageMob& m) {
  return {{"k", m.k}, {"x", m.x / 10.0}, {"y", m.y / 10.0}, {"f", facing(m.f)}, {"d", m.d}};
}

// A boss without a kind places itself on whole pixels, cut toward zero.
json bossCoord(const StageRecord& s, int64_t tenths) {
  return s.kind.empty() ? json(tenths / 10) : json(tenths / 10.0);
}

}  // namespace

bool view_stage(uint16_t opcode, std::string_view bytes, json& out) {
  if (opcode != op::Stage) return false;
  // A record that does not read gives no block at all.
  StageRecord s;
  if (!read_payload(bytes, s, read_stage)) {
    out = nullptr;
    return true;
  }
  // The stage's monsters.
  json mobs = json::array();
  for (const StageMob& m : s.mobs) mobs.push_back(mobJson(m));
  // The stage boss block.
  out = {{"kind", s.kind},   {"name", s.name},   {"floor", s.floor},        {"x", bossCoord(s, s.x)},
         {"y", bossCoord(s, s.y)}, {"hp", s.hp}, {"max", s.max},            {"st", s.st},
         {"f", facing(s.f)}, {"inv", s.inv},     {"angry", s.angry},        {"mobs", std::move(mobs)},
         {"stage", s.stage}, {"label", s.label}, {"left", s.left},          {"time", s.time}};
  return true;
}

bool pmx_stage(uint16_t, std::string_view, json&) { return false; }

bool from_stage(uint16_t opcode, std::string_view payload, std::vector<json>& events) {
  if (opcode != op::StageResult) return false;
  // A result that does not read is dropped.
  StageResultRecord s;
  if (!read_payload(payload, s, read_stage_result)) return true;
  // The result event; a stage flag stands in place of the stage number.
  json ev = {{"t", "stage_result"},
             {"stage", s.stageFlag ? json(true) : json(s.stage)},
             {"label", s.label},
             {"reward", s.reward}};
  if (!s.map.empty()) ev["map"] = s.map;
  if (s.first) ev["first"] = *s.first != 0;
  if (s.best) ev["best"] = *s.best;
  if (s.mbest) ev["mbest"] = *s.mbest;
  if (s.coins) ev["coins"] = *s.coins;
  if (s.lost) ev["lost"] = *s.lost != 0;
  events.push_back(std::move(ev));
  return true;
}

}  // namespace bnet

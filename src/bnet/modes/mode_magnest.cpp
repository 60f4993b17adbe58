// The lava nest block: the clock, team and player points, the lava pools and
// flame areas, respawn countdowns and the score events.
#include "bnet/codec/codec.h"
#include "bnet/modes/mode_lists.h"
#include "bnet/modes/modes.h"

namespace bnet {

namespace {

// Turns one lava-nest payload into the JSON view of the block. view_magnest checks the opcode,
// read_magnest_rec fills a MagnestRec through the nested readers, and magnest_view builds the
// object. Scores, points and respawns become objects keyed by team or player, while flames and
// events stay lists in wire order. Each call starts from an empty record.
struct Flame {
  uint64_t id = 0;
  uint8_t kind = 0, column = 0, row = 0;
  int64_t state = 0, age = 0;
  uint8_t fromColumn = 0, fromRow = 0;
};

struct ScoreEvent {
  uint64_t seq = 0;
  int64_t time = 0;  // hundredths
  std::string kind, player;
  int64_t points = 0;
};

struct MagnestRec {
  int64_t left = 0;
  std::vector<TeamScore> scores;
  std::vector<IdValue> points;
  std::vector<Flame> flames;
  std::vector<IdValue> respawns;  // hundredths of a second
  std::vector<ScoreEvent> events;
};

// The calls must keep the wire order: the state and age lie between the two pairs of cells, not
// after them.
bool read_flame(Flame& f, Reader& r) {
  return Fields(r)
      .varint(f.id)
      .byte(f.kind)
      .byte(f.column)
      .byte(f.row)
      .zigzag(f.state)
      .zigzag(f.age)
      .byte(f.fromColumn)
      .byte(f.fromRow)
      .ok();
}

bool read_score_event(ScoreEvent& e, Reader& r) {
  return Fields(r).varint(e.seq).zigzag(e.time).str(e.kind, 2).str(e.player, 16).zigzag(e.points).ok();
}

bool read_magnest_rec(MagnestRec& rec, Reader& r) {
  // The numbers are upper limits on the lists; one that breaks its limit fails the whole record,
  // not just that list.
  return Fields(r)
      .zigzag(rec.left)
      .subs(rec.scores, 16, read_team_score)
      .subs(rec.points, 16, read_id_value)
      .subs(rec.flames, 512, read_flame)
      .subs(rec.respawns, 16, read_id_value)
      .subs(rec.events, 256, read_score_event)
      .ok();
}

json magnest_view(const MagnestRec& rec) {
  json fl = json::array();
  for (const Flame& f : rec.flames)
    fl.push_back(json::array({f.id, f.kind, f.column, f.row, f.state, f.age, f.fromColumn, f.fromRow}));
  json fx = json::array();
  // An event with seq 4, time 325, kind "a", player "p1" and 10 points becomes [4, 3.25, "a",
  // "p1", 10].
  for (const ScoreEvent& e : rec.events)
    fx.push_back(json::array({e.seq, static_cast<double>(e.time) / 100.0, e.kind, e.player, e.points}));
  // Of the two per-player objects only the respawns are scaled: 300 is shown as 3.0.
  return {{"magn", 1},
          {"left", rec.left},
          {"sc", team_scores_json(rec.scores)},
          {"ps", id_values_json(rec.points)},
          {"fl", std::move(fl)},
          {"rv", id_values_json(rec.respawns, true)},
          {"fx", std::move(fx)}};
}

}  // namespace

bool view_magnest(uint16_t opcode, std::string_view bytes, json& out) {
  if (opcode != op::Magnest) return false;
  MagnestRec rec;
  out = read_payload(bytes, rec, read_magnest_rec) ? magnest_view(rec) : json();
  return true;
}
bool pmx_magnest(uint16_t, std::string_view, json&) { return false; }
bool from_magnest(uint16_t, std::string_view, std::vector<json>&) { return false; }

}  // namespace bnet

// The lucky-clover block: the clock, team scores, the clovers each player
// carries, the clovers on the field, the boosted teams, player timers and
// the clover events.
#include "bnet/codec/codec.h"
#include "bnet/modes/mode_lists.h"
#include "bnet/modes/modes.h"

namespace bnet {

namespace {

// Turns one clover payload into the JSON view of the block. view_clover checks the opcode,
// read_clover_rec fills a CloverRec, and clover_view assembles the object, leaving clovers and
// events to their own row builders. Rows are positional arrays, so the order of their elements is
// part of the format. No state outlives a call.
struct Clover {
  uint64_t id = 0;
  uint8_t column = 0, row = 0;
  int64_t flight = 0;
  // Says whether startX and startY mean anything; they are read from the record either way.
  bool hasStart = false;
  int64_t startX = 0, startY = 0;  // tenths of a pixel
};

struct CloverEvent {
  uint64_t seq = 0;
  int64_t time = 0;  // hundredths
  std::string kind, str1, str2;
  int64_t num1 = 0, num2 = 0;
};

struct CloverRec {
  int64_t left = 0;
  std::vector<TeamScore> scores;
  std::vector<IdValue> carried;
  std::vector<Clover> clovers;
  std::vector<int64_t> boosted;
  std::vector<IdValue> timers;  // hundredths
  std::vector<CloverEvent> events;
};

bool read_clover(Clover& c, Reader& r) {
  return Fields(r)
      .varint(c.id)
      .byte(c.column)
      .byte(c.row)
      .zigzag(c.flight)
      .flag(c.hasStart)
      .zigzag(c.startX)
      .zigzag(c.startY)
      .ok();
}

bool read_clover_event(CloverEvent& e, Reader& r) {
  return Fields(r)
      .varint(e.seq)
      .zigzag(e.time)
      .str(e.kind, 2)
      .str(e.str1, 16)
      .str(e.str2, 16)
      .zigzag(e.num1)
      .zigzag(e.num2)
      .ok();
}

// The boosted teams are a plain list between nested ones, so the record is
// read in two runs around it.
bool read_clover_rec(CloverRec& rec, Reader& r) {
  if (!Fields(r)
           .zigzag(rec.left)
           .subs(rec.scores, 8, read_team_score)
           .subs(rec.carried, 16, read_id_value)
           .subs(rec.clovers, 256, read_clover)
           .ok())
    return false;
  // Has to stay between the two runs, since the list lies after the clovers and before the timers
  // on the wire. If the record has already ended, boosted is left empty and reading goes on.
  if (!read_zigzags(r, rec.boosted, 8)) return false;
  return Fields(r).subs(rec.timers, 16, read_id_value).subs(rec.events, 256, read_clover_event).ok();
}

json clover_json(const Clover& c) {
  // A clover without a start still gets two zeros, so the row has six elements in both cases. With
  // a start, 255 becomes 25.5.
  json start_x = 0, start_y = 0;
  if (c.hasStart) {
    start_x = static_cast<double>(c.startX) / 10.0;
    start_y = static_cast<double>(c.startY) / 10.0;
  }
  return json::array({c.id, c.column, c.row, c.flight, std::move(start_x), std::move(start_y)});
}

// Only a kind of exactly one character carries values.
json clover_event_json(const CloverEvent& e) {
  json a = json::array({e.seq, static_cast<double>(e.time) / 100.0, e.kind});
  // The reader admits an empty kind or one of two characters; such an event keeps just its
  // sequence number, time and kind.
  if (e.kind.size() != 1) return a;
  switch (e.kind[0]) {
    case 'C':
      a.push_back(e.num1);
      a.push_back(e.num2);
      break;
    // With seq 7, time 250, str1 "p1" and num1 3, this kind gives [7, 2.5, "D", "p1", 3].
    case 'D':
      a.push_back(e.str1);
      a.push_back(e.num1);
      break;
    case 'E': a.push_back(e.str1); break;
    case 'L':
    case 'M':
      a.push_back(e.str1);
      a.push_back(e.str2);
      a.push_back(e.num1);
      break;
    // An unknown letter is not an error: the event goes out with its three leading elements and
    // its values are dropped.
    default: break;
  }
  return a;
}

json clover_view(const CloverRec& rec) {
  json cl = json::array();
  for (const Clover& c : rec.clovers) cl.push_back(clover_json(c));
  json fx = json::array();
  for (const CloverEvent& e : rec.events) fx.push_back(clover_event_json(e));
  // Timers are divided by 100, so 150 shows as 1.5, while carried values stay whole. Both are
  // keyed by player id.
  return {{"clov", 1},
          {"left", rec.left},
          {"sc", team_scores_json(rec.scores)},
          {"ps", id_values_json(rec.carried)},
          {"cl", std::move(cl)},
          {"bs", rec.boosted},
          {"rv", id_values_json(rec.timers, true)},
          {"fx", std::move(fx)}};
}

}  // namespace

bool view_clover(uint16_t opcode, std::string_view bytes, json& out) {
  if (opcode != op::Clover) return false;
  CloverRec rec;
  // An unreadable record gives null, yet the opcode still counts as handled.
  out = read_payload(bytes, rec, read_clover_rec) ? clover_view(rec) : json();
  return true;
}
bool pmx_clover(uint16_t, std::string_view, json&) { return false; }
bool from_clover(uint16_t, std::string_view, std::vector<json>&) { return false; }

}  // namespace bnet

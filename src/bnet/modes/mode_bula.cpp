// The bula block: the clock, the hurry flag, team scores, the roaming
// monsters and, only when the board changed, the stone colours and the
// owners of the treasure boxes.
#include "bnet/codec/codec.h"
#include "bnet/modes/mode_lists.h"
#include "bnet/modes/modes.h"

namespace bnet {

namespace {

// Turns one bula payload into the JSON view of the block. view_bula checks the opcode,
// read_bula_rec fills a BulaRec through the readers of its nested records, and bula_view builds
// the object from that record. Nothing is kept between calls, so a view depends on its own payload
// alone. The pmx and from hooks decline everything.
struct Monster {
  uint64_t id = 0;
  uint8_t kind = 0;
  int64_t x = 0, y = 0;  // tenths of a pixel
  uint8_t facing = 0, state = 0, blink = 0;
};

struct BoxOwner {
  uint8_t column = 0, row = 0;
  int64_t team = 0;
};

struct BulaRec {
  int64_t left = 0;
  uint8_t hurry = 0;
  std::vector<TeamScore> scores;
  std::vector<Monster> monsters;
  // Decides whether colours and owners reach the view; the reader takes both from the record
  // whatever this says.
  bool board = false;
  std::string colours;
  std::vector<BoxOwner> owners;
};

bool read_monster(Monster& m, Reader& r) {
  return Fields(r).varint(m.id).byte(m.kind).zigzag(m.x).zigzag(m.y).byte(m.facing).byte(m.state).byte(m.blink).ok();
}

bool read_box_owner(BoxOwner& o, Reader& r) { return Fields(r).byte(o.column).byte(o.row).zigzag(o.team).ok(); }

// The chain follows the wire order, so a field moved here would shift all the ones after it.
bool read_bula_rec(BulaRec& rec, Reader& r) {
  return Fields(r)
      .zigzag(rec.left)
      .byte(rec.hurry)
      .subs(rec.scores, 8, read_team_score)
      .subs(rec.monsters, 64, read_monster)
      .flag(rec.board)
      .str(rec.colours, 4096)
      .subs(rec.owners, 256, read_box_owner)
      .ok();
}

json bula_view(const BulaRec& rec) {
  json mob = json::array();
  // Positions travel as whole tenths, so an x of 1234 is shown as 123.4.
  for (const Monster& m : rec.monsters)
    mob.push_back(json::array({m.id, m.kind, static_cast<double>(m.x) / 10.0, static_cast<double>(m.y) / 10.0,
                               m.facing, m.state, m.blink}));
  json out = {{"bula", 1}, {"left", rec.left}, {"hurry", rec.hurry}, {"sc", team_scores_json(rec.scores)},
              {"mob", std::move(mob)}};
  // Without the flag the two keys are absent, not empty, which keeps "no board sent" apart from a
  // board without owners.
  if (rec.board) {
    json own = json::array();
    for (const BoxOwner& o : rec.owners) own.push_back(json::array({o.column, o.row, o.team}));
    out["dd"] = rec.colours;
    out["own"] = std::move(own);
  }
  return out;
}

}  // namespace

bool view_bula(uint16_t opcode, std::string_view bytes, json& out) {
  if (opcode != op::Bula) return false;
  BulaRec rec;
  out = read_payload(bytes, rec, read_bula_rec) ? bula_view(rec) : json();
  return true;
}
bool pmx_bula(uint16_t, std::string_view, json&) { return false; }
bool from_bula(uint16_t, std::string_view, std::vector<json>&) { return false; }

}  // namespace bnet

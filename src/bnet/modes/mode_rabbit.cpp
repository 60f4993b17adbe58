// The rabbit-catch block: the clock, the goal, the rabbits out of their
// holes, team scores, catch counts and the score pop-ups.
#include "bnet/codec/codec.h"
#include "bnet/modes/mode_lists.h"
#include "bnet/modes/modes.h"

namespace bnet {

namespace {

// Turns one rabbit-catch payload into the JSON view of the block. view_rabbit checks the opcode,
// read_rabbit_rec fills a RabbitRec, and rabbit_view turns it into an object. A failed read gives
// null instead of a partly filled view, and the function still returns true because the opcode was
// its own.
struct Rabbit {
  uint64_t id = 0;
  uint8_t column = 0, row = 0, motion = 0;
  int64_t elapsed = 0;
  std::string sprite;
};

struct Pop {
  std::string id;
  int64_t points = 0;
  int64_t hundredths = 0;
};

struct RabbitRec {
  int64_t left = 0, goal = 0;
  std::vector<Rabbit> rabbits;
  std::vector<TeamScore> scores;
  std::vector<IdValue> catches;
  std::vector<Pop> pops;
};

bool read_rabbit(Rabbit& b, Reader& r) {
  return Fields(r).varint(b.id).byte(b.column).byte(b.row).byte(b.motion).zigzag(b.elapsed).str(b.sprite, 48).ok();
}

bool read_pop(Pop& p, Reader& r) { return Fields(r).str(p.id, 16).zigzag(p.points).zigzag(p.hundredths).ok(); }

// Both clock and goal come before the lists, and the chain must keep that order to match the wire.
bool read_rabbit_rec(RabbitRec& rec, Reader& r) {
  return Fields(r)
      .zigzag(rec.left)
      .zigzag(rec.goal)
      .subs(rec.rabbits, 64, read_rabbit)
      .subs(rec.scores, 16, read_team_score)
      .subs(rec.catches, 16, read_id_value)
      .subs(rec.pops, 64, read_pop)
      .ok();
}

json rabbit_view(const RabbitRec& rec) {
  json rb = json::array();
  // Elapsed goes out as the raw integer, unlike the time of a pop-up, which is scaled.
  for (const Rabbit& b : rec.rabbits) rb.push_back(json::array({b.id, b.column, b.row, b.motion, b.elapsed, b.sprite}));
  json pop = json::array();
  // Pop-ups stay a list, so one player may have several at once; 150 hundredths show as 1.5.
  for (const Pop& p : rec.pops) pop.push_back(json::array({p.id, p.points, static_cast<double>(p.hundredths) / 100.0}));
  // Catches are keyed by player, so a repeated id keeps its last count.
  return {{"rabb", 1},
          {"left", rec.left},
          {"goal", rec.goal},
          {"rb", std::move(rb)},
          {"sc", team_scores_json(rec.scores)},
          {"ct", id_values_json(rec.catches)},
          {"pop", std::move(pop)}};
}

}  // namespace

bool view_rabbit(uint16_t opcode, std::string_view bytes, json& out) {
  if (opcode != op::Rabbit) return false;
  RabbitRec rec;
  out = read_payload(bytes, rec, read_rabbit_rec) ? rabbit_view(rec) : json();
  return true;
}
bool pmx_rabbit(uint16_t, std::string_view, json&) { return false; }
bool from_rabbit(uint16_t, std::string_view, std::vector<json>&) { return false; }

}  // namespace bnet

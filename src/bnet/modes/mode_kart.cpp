// The kart race block: laps, checkpoints per lap, the ranking and each
// player's progress.
#include "bnet/codec/codec.h"
#include "bnet/modes/modes.h"

namespace bnet {

namespace {

// Turns one kart payload into the JSON view of the race. view_kart checks the opcode,
// read_kart_rec fills a KartRec with one nested record per player, and kart_view builds the
// object. A payload that does not read gives null but still counts as handled.
struct KartProgressRec {
  std::string id;
  int64_t lap = 0, cp = 0, third = 0, speed = 0;
  uint8_t fin = 0, boost = 0;
};

struct KartRec {
  uint8_t laps = 0, ncp = 0;
  std::vector<std::string> rank;
  std::vector<KartProgressRec> progress;
};

bool read_kart_progress(KartProgressRec& p, Reader& r) {
  return Fields(r).str(p.id, 16).zigzag(p.lap).zigzag(p.cp).zigzag(p.third).zigzag(p.speed).byte(p.fin).byte(p.boost).ok();
}

bool read_kart_rec(KartRec& rec, Reader& r) {
  return Fields(r).byte(rec.laps).byte(rec.ncp).strs(rec.rank, 16, 16).subs(rec.progress, 16, read_kart_progress).ok();
}

json kart_view(const KartRec& rec) {
  // Progress is looked up by player id, so its order carries no meaning and a repeated id keeps
  // the last entry. The race order is in rk, which stays a list.
  json k = json::object();
  for (const KartProgressRec& p : rec.progress) k[p.id] = json::array({p.lap, p.cp, p.third, p.speed, p.fin, p.boost});
  return {{"kart", 1}, {"laps", rec.laps}, {"ncp", rec.ncp}, {"rk", rec.rank}, {"k", std::move(k)}};
}

}  // namespace

bool view_kart(uint16_t opcode, std::string_view bytes, json& out) {
  if (opcode != op::Kart) return false;
  KartRec rec;
  out = read_payload(bytes, rec, read_kart_rec) ? kart_view(rec) : json();
  return true;
}
bool pmx_kart(uint16_t, std::string_view, json&) { return false; }
bool from_kart(uint16_t, std::string_view, std::vector<json>&) { return false; }

}  // namespace bnet

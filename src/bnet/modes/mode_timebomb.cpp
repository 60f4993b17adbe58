// The time-bomb block.
#include "bnet/codec/codec.h"
#include "bnet/modes/fight_mode_records.h"
#include "bnet/modes/modes.h"

namespace bnet {

namespace {

// A missing string goes out as null and an empty one as "", so the two stay distinct.
json opt_text(const std::optional<std::string>& s) { return s ? json(*s) : json(nullptr); }

json timebomb_json(const TimebombRecord& rec) {
  return {{"tb", 1},
          {"ph", rec.phase},
          {"cur", opt_text(rec.cur)},
          {"h", opt_text(rec.holder)},
          {"e", rec.elapsed},
          {"np", rec.np},
          {"nb", rec.nb},
          {"bx", rec.bx ? json({rec.bx->a, rec.bx->b}) : json(nullptr)}};
}

}  // namespace

bool view_timebomb(uint16_t opcode, std::string_view bytes, json& out) {
  if (opcode != op::Timebomb) return false;
  TimebombRecord rec;
  // A bad record gives null but still answers true: the opcode is claimed, and mode_view stops
  // here instead of asking the next translator.
  out = read_payload(bytes, rec, read_timebomb) ? timebomb_json(rec) : json(nullptr);
  return true;
}
// False lets mode_player go on to the next translator.
bool pmx_timebomb(uint16_t, std::string_view, json&) { return false; }
bool from_timebomb(uint16_t, std::string_view, std::vector<json>&) { return false; }

}  // namespace bnet

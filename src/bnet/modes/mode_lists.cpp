// Team scores, per-player values and plain value lists of the mode blocks.
#include "bnet/modes/mode_lists.h"

#include "bnet/codec/codec.h"

namespace bnet {

// Reads the small nested records and lists shared by the mode blocks and turns them into JSON
// objects keyed by team number or player id.
bool read_team_score(TeamScore& t, Reader& r) { return Fields(r).zigzag(t.team).zigzag(t.score).ok(); }

json team_scores_json(const std::vector<TeamScore>& list) {
  json out = json::object();
  // JSON keys are text, so team 2 is stored under "2" and team -1 under "-1".
  for (const TeamScore& t : list) out[std::to_string(t.team)] = t.score;
  return out;
}

bool read_id_value(IdValue& v, Reader& r) { return Fields(r).str(v.id, 16).zigzag(v.value).ok(); }

json id_values_json(const std::vector<IdValue>& list, bool hundredths) {
  json out = json::object();
  for (const IdValue& v : list) {
    if (hundredths)
      out[v.id] = static_cast<double>(v.value) / 100.0;
    else
      out[v.id] = v.value;
  }
  return out;
}

bool read_zigzags(Reader& r, std::vector<int64_t>& out, uint64_t max) {
  // Cleared first so that a reused vector cannot keep old values when the record has already
  // ended.
  out.clear();
  return Fields(r).zigzags(out, max).ok();
}

}  // namespace bnet

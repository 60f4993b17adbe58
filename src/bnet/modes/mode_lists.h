// Pieces the rabbit, bula, clover, lava-nest, snowball and kart blocks share:
// team scores, per-player values and plain value lists, read from their
// records and turned into the objects of their views.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bnet/codec/codec.h"
#include "json.h"

namespace bnet {

// One team's score: a nested {team, score} of two ZigZag values.
struct TeamScore {
  int64_t team = 0;
  int64_t score = 0;
};
bool read_team_score(TeamScore& t, Reader& r);
// {"<team in decimal>": score}; a later team of the same number wins.
json team_scores_json(const std::vector<TeamScore>& list);

// One player's value: a nested {player id (16), ZigZag value}.
struct IdValue {
  std::string id;
  int64_t value = 0;
};
bool read_id_value(IdValue& v, Reader& r);
// {id: value}, or {id: value / 100.0} when `hundredths`; later ids win.
json id_values_json(const std::vector<IdValue>& list, bool hundredths = false);

// A counted list of plain ZigZag values at the reader's position, read only
// while the record has bytes left (an ended record leaves `out` empty);
// false when the count or a value breaks the record.
bool read_zigzags(Reader& r, std::vector<int64_t>& out, uint64_t max);

}  // namespace bnet

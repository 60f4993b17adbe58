#include "match/modes/mode_events.h"

bool seqFresh(int64_t& highest, int64_t seq) {
  if (seq <= highest) return false;
  highest = seq;
  return true;
}

bool seqFresh(int32_t& highest, int64_t seq) {
  // Numbers past the record's range count as its top, so the first of them
  // applies and the rest, which could not be told apart, do not.
  const int64_t s = std::min<int64_t>(seq, INT32_MAX);
  if (s <= highest) return false;
  highest = static_cast<int32_t>(s);
  return true;
}

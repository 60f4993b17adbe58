// The list fields of the record-reading steps.
#include "bnet/codec/fields.h"

namespace bnet {

Fields& Fields::strs(std::vector<std::string>& out, uint64_t maxCount, size_t maxLen) {
  if (!next()) return *this;
  uint64_t n = 0;
  if (!read_len(r, n, maxCount)) return step(false);
  out.assign(n, std::string());
  // Elements have no end-of-record check: a list holds all it announced.
  for (std::string& s : out)
    if (!read_str(r, s, maxLen)) return step(false);
  return *this;
}

Fields& Fields::u16s(std::vector<uint16_t>& out, uint64_t maxCount) {
  if (!next()) return *this;
  uint64_t n = 0;
  if (!read_len(r, n, maxCount)) return step(false);
  out.assign(n, 0);
  for (uint16_t& v : out)
    if (!read_fixed(r, v)) return step(false);
  return *this;
}

Fields& Fields::zigzags(std::vector<int64_t>& out, uint64_t maxCount) {
  if (!next()) return *this;
  uint64_t n = 0;
  if (!read_len(r, n, maxCount)) return step(false);
  out.assign(n, 0);
  for (int64_t& v : out)
    if (!read_zigzag(r, v)) return step(false);
  return *this;
}

}  // namespace bnet

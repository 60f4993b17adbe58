// Writers of the nested records and lists the frame writers share.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bnet/codec/bnet.h"

namespace ts {

// A nested record: its byte count, then its bytes.
inline void put_sub(std::string& b, const std::string& rec) {
  bnet::put_varint(b, rec.size());
  b += rec;
}

// A list of nested records, each written by `write`.
template <class T>
void put_subs(std::string& b, const std::vector<T>& list, std::string (*write)(const T&)) {
  bnet::put_varint(b, list.size());
  for (const T& e : list) put_sub(b, write(e));
}

inline void put_strs(std::string& b, const std::vector<std::string>& list, size_t maxLen) {
  bnet::put_varint(b, list.size());
  for (const std::string& s : list) bnet::put_str(b, s, maxLen);
}

inline void put_u16s(std::string& b, const std::vector<uint16_t>& list) {
  bnet::put_varint(b, list.size());
  for (uint16_t v : list) bnet::put_fixed(b, v);
}

}  // namespace ts

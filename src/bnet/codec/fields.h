// Record reading step by step: every record reader of the codec and of the
// translators walks its fields through one `Fields`, so the rules that hold
// for all records live here once (a record that ends at a field boundary
// leaves the rest at their defaults; a field cut short fails the record).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "bnet/codec/bnet.h"

namespace bnet {

// Reads the fields of one record in order from `r`. Each call reads its
// field only while the record has neither ended nor failed; `ok()` is the
// record's result.
struct Fields {
  explicit Fields(Reader& r) : r(r) {}

  // A text, made well-formed UTF-8.
  Fields& str(std::string& out, size_t max) { return step(next() && read_str(r, out, max)); }
  // Bytes laid out as a string that are not a text (cells, a mode's data).
  Fields& bytes(std::string& out, size_t max) { return step(next() && read_bytes(r, out, max)); }
  Fields& byte(uint8_t& out) { return step(next() && read_byte(r, out)); }
  Fields& flag(bool& out) {
    uint8_t b = 0;
    step(next() && read_byte(r, b));
    if (state == Reading) out = b != 0;
    return *this;
  }
  Fields& varint(uint64_t& out) { return step(next() && read_varint(r, out)); }
  Fields& zigzag(int64_t& out) { return step(next() && read_zigzag(r, out)); }
  template <class T>
  Fields& fixed(T& out) { return step(next() && read_fixed(r, out)); }

  // A list of strings of at most `maxLen` bytes each.
  Fields& strs(std::vector<std::string>& out, uint64_t maxCount, size_t maxLen);
  // A list of u16 values; each element must have its two bytes.
  Fields& u16s(std::vector<uint16_t>& out, uint64_t maxCount);
  // A list of ZigZag varints.
  Fields& zigzags(std::vector<int64_t>& out, uint64_t maxCount);
  // A list of nested records, each read by `elem` from a reader confined to
  // its own bytes; bytes an element leaves unread are skipped.
  template <class T>
  Fields& subs(std::vector<T>& out, uint64_t maxCount, bool (*elem)(T&, Reader&)) {
    if (!next()) return *this;
    uint64_t n = 0;
    if (!read_len(r, n, maxCount)) return step(false);
    out.assign(n, T{});
    for (T& e : out) {
      Reader sub;
      if (!read_sub(r, sub) || !elem(e, sub)) return step(false);
    }
    return *this;
  }
  // A list of nested records handed one by one to `sink`: `sink.start(n)`
  // hears the count, then `sink.read(sub)` reads each element from a reader
  // confined to its bytes (false fails the record). The checks of `subs`.
  template <class Sink>
  Fields& each(uint64_t maxCount, Sink&& sink) {
    if (!next()) return *this;
    uint64_t n = 0;
    if (!read_len(r, n, maxCount)) return step(false);
    sink.start(n);
    for (uint64_t i = 0; i < n; ++i) {
      Reader sub;
      if (!read_sub(r, sub) || !sink.read(sub)) return step(false);
    }
    return *this;
  }
  // One nested record read by `rec`.
  template <class T>
  Fields& sub(T& out, bool (*rec)(T&, Reader&)) {
    Reader s;
    return step(next() && read_sub(r, s) && rec(out, s));
  }

  // Middle optional fields: a presence byte, then, when it is not zero, the
  // value at once. A value that has been announced must be there, so no
  // end-of-record check stands between the two.
  Fields& opt_byte(std::optional<uint8_t>& out) { return present() ? step(read_byte(r, out.emplace())) : *this; }
  Fields& opt_zigzag(std::optional<int64_t>& out) { return present() ? step(read_zigzag(r, out.emplace())) : *this; }
  Fields& opt_str(std::optional<std::string>& out, size_t max) {
    return present() ? step(read_str(r, out.emplace(), max)) : *this;
  }
  Fields& opt_bytes(std::optional<std::string>& out, size_t max) {
    return present() ? step(read_bytes(r, out.emplace(), max)) : *this;
  }
  template <class T>
  Fields& opt_fixed(std::optional<T>& out) { return present() ? step(read_fixed(r, out.emplace())) : *this; }
  // An optional nested record behind a presence byte.
  template <class T>
  Fields& opt_sub(std::optional<T>& out, bool (*rec)(T&, Reader&)) {
    Reader s;
    return present() ? step(read_sub(r, s) && rec(out.emplace(), s)) : *this;
  }

  // True when the record was read, shortened by its optional tail included.
  bool ok() const { return state != Failed && !r.bad; }

 private:
  enum State { Reading, Ended, Failed };

  // Whether the next field is to be read: false once the record failed or
  // its bytes are used up (then the remaining fields keep their defaults).
  bool next() {
    if (state == Reading && at_end(r)) state = Ended;
    return state == Reading;
  }
  // Reads a presence byte; true when the value it announces follows.
  bool present() {
    uint8_t b = 0;
    return next() && read_byte(r, b) && b != 0;
  }
  Fields& step(bool readOk) {
    if (state == Reading && !readOk) state = Failed;
    return *this;
  }

  Reader& r;
  State state = Reading;
};

// Reads the record of a whole frame payload with `read`.
template <class T>
bool read_payload(std::string_view payload, T& rec, bool (*read)(T&, Reader&)) {
  Reader r = reader(payload);
  return read(rec, r);
}

}  // namespace bnet

// Binary frame codec: the frame layout shared by both links and the record
// primitives every frame reader and writer is built from.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace bnet {

// ---- frames ---------------------------------------------------------------

// Bytes before the payload: u32 length, u16 opcode, one flag byte.
constexpr size_t kFrameHead = 7;
// Bounds of the length field on receipt (payload size + 3).
constexpr uint32_t kMinFrameLen = 3;
constexpr uint32_t kMaxFrameLen = 0x800000;

// The whole frame for `payload`: length, opcode, flag 0, payload.
std::string make_frame(uint16_t opcode, std::string_view payload);

// Outcome of cutting one frame off the front of a byte stream.
enum class Cut { Need, Frame, Bad };

// One frame found in a stream; `payload` views the stream's bytes.
struct FrameView {
  uint16_t opcode = 0;
  std::string_view payload;
  size_t size = 0;  // bytes the whole frame takes in the stream
};

// Looks at the front of `stream`: a complete frame (Frame, `out` filled), too
// few bytes yet (Need), or a length outside 3..8,388,608 (Bad).
Cut cut_frame(std::string_view stream, FrameView& out);

// ---- reading --------------------------------------------------------------

// A view over a record's bytes. `bad` is set by any failed read and never
// cleared; the bytes are not owned.
struct Reader {
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t pos = 0;
  bool bad = false;
};

// A reader over a frame payload (or any record's bytes).
Reader reader(std::string_view bytes);
// True once every byte was read: the remaining fields keep their defaults.
inline bool at_end(const Reader& r) { return r.pos >= r.size; }

// The readers below run for every field of every frame, so their common
// cases are inline here; whatever those do not cover goes to the complete
// readers in records.cpp, which give the same result and the same errors.
namespace detail {
// A varint read byte by byte from `p` with `left` bytes there: its value
// (the bits gathered so far when it fails), the bytes it took and whether
// it is whole. Values travel by register, so a caller's Reader never has
// to live in memory for this call's sake.
struct Varint {
  uint64_t value;
  uint32_t used;
  bool ok;
};
Varint varint_slow(const uint8_t* p, size_t left);
inline bool fail(Reader& r) {
  r.bad = true;
  return false;
}
// Copies n bytes, sizeof(W) <= n <= 2 * sizeof(W), as its first and last
// words (which may overlap).
template <class W>
inline void copy_ends(char* d, const uint8_t* s, size_t n) {
  W a, b;
  std::memcpy(&a, s, sizeof a);
  std::memcpy(&b, s + n - sizeof b, sizeof b);
  std::memcpy(d, &a, sizeof a);
  std::memcpy(d + n - sizeof b, &b, sizeof b);
}
// Copies `n` bytes between buffers that do not overlap: strings of a
// record are short, and a call to memcpy costs more than the copy itself,
// so up to 64 bytes go as a few overlapping word moves.
__attribute__((always_inline)) inline void copy_bytes(char* d, const uint8_t* s, size_t n) {
  if (n > 64) {
    std::memcpy(d, s, n);
  } else if (n > 16) {
    for (size_t i = 0; i + 16 < n; i += 16) std::memcpy(d + i, s + i, 16);
    std::memcpy(d + n - 16, s + n - 16, 16);
  } else if (n >= 8) {
    copy_ends<uint64_t>(d, s, n);
  } else if (n >= 4) {
    copy_ends<uint32_t>(d, s, n);
  } else if (n > 0) {
    d[0] = static_cast<char>(s[0]);
    d[n / 2] = static_cast<char>(s[n / 2]);
    d[n - 1] = static_cast<char>(s[n - 1]);
  }
}
// Stores `len` bytes into a string shorter than that. Growing may allocate;
// keeping that out of line leaves read_str small enough to be inlined at
// every field, which the compiler otherwise declines in longer readers.
void store_str(std::string& out, const uint8_t* src, size_t len);
// Where the first byte above 0x7F lies among the n bytes at s, looking from
// i on, eight bytes at a time (n when there is none).
__attribute__((always_inline)) inline size_t ascii_end(const uint8_t* s, size_t n, size_t i = 0) {
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, s + i, sizeof w);
    if (const uint64_t high = w & 0x8080808080808080ull) {
      if constexpr (std::endian::native == std::endian::little)
        return i + static_cast<size_t>(std::countr_zero(high) / 8);
      else
        return i + static_cast<size_t>(std::countl_zero(high) / 8);
    }
  }
  for (; i < n; ++i)
    if (s[i] >= 0x80) return i;
  return n;
}
// How far from `from` the n bytes at p hold only plain letters and the two-
// and three-byte letters Vietnamese is written in, well-formed: n when that
// is all they hold, else where a sequence starts before the first that is
// not one of those.
size_t common_utf8_end(const uint8_t* p, size_t from, size_t n);
// Replaces what is not well-formed UTF-8 with U+FFFD, one for each longest
// start of a sequence that breaks off; a well-formed text stays as it is.
// `s` holds a copy of the s.size() bytes at `src`, which are the ones read;
// those before `from` are known to be well-formed.
void mend_utf8(std::string& s, const uint8_t* src, size_t from);
inline size_t left(const Reader& r) { return r.pos < r.size ? r.size - r.pos : 0; }
template <class T>
inline bool read_le(Reader& r, T& out) {
  if (left(r) < sizeof(T)) return fail(r);
  const uint8_t* p = r.data + r.pos;
  uint64_t v = 0;
  for (size_t i = 0; i < sizeof(T); ++i) v |= uint64_t(p[i]) << (8 * i);
  out = static_cast<T>(v);
  r.pos += sizeof(T);
  return true;
}
}  // namespace detail

// LEB128, at most 10 bytes; the tenth byte adds only bit 63. Values below
// two to the 21st (up to three bytes, with room for three) are read inline,
// longer ones and the last bytes of a record byte by byte. A varint that
// was read leaves pos within size, so the readers below may take size - pos
// as the bytes left.
inline bool read_varint(Reader& r, uint64_t& out) {
  const size_t pos = r.pos, size = r.size;
  if (pos >= size) {
    out = 0;
    return detail::fail(r);
  }
  const uint8_t* p = r.data + pos;
  if (p[0] < 0x80) {
    out = p[0];
    r.pos = pos + 1;
    return true;
  }
  if (size - pos >= 3) {
    if (p[1] < 0x80) {
      out = uint64_t(p[0] & 0x7F) | uint64_t(p[1]) << 7;
      r.pos = pos + 2;
      return true;
    }
    if (p[2] < 0x80) {
      out = uint64_t(p[0] & 0x7F) | uint64_t(p[1] & 0x7F) << 7 | uint64_t(p[2]) << 14;
      r.pos = pos + 3;
      return true;
    }
  }
  const detail::Varint v = detail::varint_slow(p, size - pos);
  out = v.value;
  r.pos = pos + v.used;
  return v.ok ? true : detail::fail(r);
}
// ZigZag-coded signed varint.
inline bool read_zigzag(Reader& r, int64_t& out) {
  uint64_t u;
  bool ok = read_varint(r, u);
  out = static_cast<int64_t>((u >> 1) ^ (~(u & 1) + 1));
  return ok;
}
// Varint byte count (at most `max` and no more than is left), then the bytes
// as they are, for what is not a text (a challenge's random bytes).
// Always inlined: called out of line, the reader has to live in memory and
// each field waits on the store of the one before it.
__attribute__((always_inline)) inline bool read_bytes(Reader& r, std::string& out, size_t max) {
  uint64_t n;
  if (!read_varint(r, n)) return false;
  if (n > max || n > r.size - r.pos) return detail::fail(r);
  const uint8_t* src = r.data + r.pos;
  const size_t len = static_cast<size_t>(n);
  r.pos += len;
  if (len <= out.size()) {
    // A string read again (a record reused) already has the room: the
    // bytes are copied without a call, and the length set only when it
    // changes (resize is not inlined).
    detail::copy_bytes(out.data(), src, len);
    if (len != out.size()) out.resize(len);
  } else {
    detail::store_str(out, src, len);
  }
  return true;
}
// A text: read as read_bytes, and made well-formed UTF-8 here, as the JSON
// path's texts are, so that no screen meets a stray byte. The frame's bytes
// are the ones looked at, not the copy just written: loads of bytes stored
// a moment before wait for the stores to land.
__attribute__((always_inline)) inline bool read_str(Reader& r, std::string& out, size_t max) {
  if (!read_bytes(r, out, max)) return false;
  const uint8_t* src = r.data + r.pos - out.size();
  const size_t n = out.size();
  if (const size_t high = detail::ascii_end(src, n); high != n)
    if (const size_t common = detail::common_utf8_end(src, high, n); common != n) detail::mend_utf8(out, src, common);
  return true;
}
// A list count: at most `max` and no more than the bytes left.
inline bool read_len(Reader& r, uint64_t& count, uint64_t max) {
  if (!read_varint(r, count)) return false;
  // Every element takes at least one byte, so this also bounds the
  // allocation a hostile count could ask for.
  if (count > max || count > r.size - r.pos) return detail::fail(r);
  return true;
}
// A nested record: `sub` views its bytes and `r` moves past them.
inline bool read_sub(Reader& r, Reader& sub) {
  uint64_t n;
  if (!read_varint(r, n)) return false;
  if (n > r.size - r.pos) return detail::fail(r);
  sub = Reader{r.data + r.pos, static_cast<size_t>(n), 0, false};
  r.pos += static_cast<size_t>(n);
  return true;
}
// One byte (a bool, a small number or a presence byte).
inline bool read_byte(Reader& r, uint8_t& out) {
  if (detail::left(r) < 1) return detail::fail(r);
  out = r.data[r.pos++];
  return true;
}
// Little-endian fixed integers of 2, 4 or 8 bytes.
inline bool read_fixed(Reader& r, uint16_t& out) { return detail::read_le(r, out); }
inline bool read_fixed(Reader& r, int16_t& out) { return detail::read_le(r, out); }
inline bool read_fixed(Reader& r, uint32_t& out) { return detail::read_le(r, out); }
inline bool read_fixed(Reader& r, int32_t& out) { return detail::read_le(r, out); }
inline bool read_fixed(Reader& r, uint64_t& out) { return detail::read_le(r, out); }
inline bool read_fixed(Reader& r, int64_t& out) { return detail::read_le(r, out); }

// ---- writing (appending to `b`; never fails) ------------------------------

// Shortest LEB128 form.
void put_varint(std::string& b, uint64_t v);
// ZigZag then varint.
void put_zigzag(std::string& b, int64_t v);
// Varint count then the bytes, cut to `max` bytes.
void put_str(std::string& b, std::string_view s, size_t max);
// One byte.
void put_byte(std::string& b, uint8_t v);
// Little-endian fixed integers of 2, 4 or 8 bytes.
void put_fixed(std::string& b, uint16_t v);
void put_fixed(std::string& b, int16_t v);
void put_fixed(std::string& b, uint32_t v);
void put_fixed(std::string& b, int32_t v);
void put_fixed(std::string& b, uint64_t v);
void put_fixed(std::string& b, int64_t v);

}  // namespace bnet

// Record primitives: in-place readers over a view and writers that append.
#include "bnet/codec/bnet.h"

namespace bnet {

namespace {

template <class T>
void putLe(std::string& b, T v) {
  auto u = static_cast<uint64_t>(v);
  for (size_t i = 0; i < sizeof(T); ++i) b += static_cast<char>((u >> (8 * i)) & 0xFF);
}

}  // namespace

Reader reader(std::string_view bytes) {
  return Reader{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 0, false};
}

namespace detail {

// The complete reader, byte by byte: it stops at the end of the bytes and
// after ten bytes.
Varint varint_slow(const uint8_t* p, size_t left) {
  uint64_t out = 0;
  for (uint32_t i = 0; i < 10; ++i) {
    if (i == left) return {out, i, false};
    uint8_t b = p[i];
    // Only one bit of the tenth byte fits in 64 bits; the rest is dropped.
    if (i < 9)
      out |= uint64_t(b & 0x7F) << (7 * i);
    else
      out |= uint64_t(b & 1) << 63;
    if (!(b & 0x80)) return {out, i + 1, true};
  }
  return {out, 10, false};
}

void store_str(std::string& out, const uint8_t* src, size_t len) {
  out.assign(reinterpret_cast<const char*>(src), len);
}

namespace {

// The length of the well-formed UTF-8 sequence at p, with n bytes there; 0
// when there is none, and `bad` then gets the bytes of its longest start
// that could still have been one (at least 1), which stand for one U+FFFD.
size_t utf8_seq(const uint8_t* p, size_t n, size_t& bad) {
  const uint8_t c = p[0];
  bad = 1;
  if (c < 0x80) return 1;
  size_t len;
  uint8_t lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    if (c == 0xE0) lo = 0xA0;  // overlong forms
    if (c == 0xED) hi = 0x9F;  // surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    if (c == 0xF0) lo = 0x90;  // overlong forms
    if (c == 0xF4) hi = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  for (size_t k = 1; k < len; ++k) {
    if (k >= n || p[k] < (k == 1 ? lo : 0x80) || p[k] > (k == 1 ? hi : 0xBF)) {
      bad = k;
      return 0;
    }
  }
  return len;
}

}  // namespace

void mend_utf8(std::string& s) {
  const auto* p = reinterpret_cast<const uint8_t*>(s.data());
  const size_t n = s.size();
  size_t i = 0, bad = 0;
  while (i < n && utf8_seq(p + i, n - i, bad) != 0) i += utf8_seq(p + i, n - i, bad);
  if (i == n) return;
  std::string out(s, 0, i);
  while (i < n) {
    const size_t len = utf8_seq(p + i, n - i, bad);
    if (len != 0) {
      out.append(s, i, len);
      i += len;
    } else {
      out += "\xEF\xBF\xBD";
      i += bad;
    }
  }
  s = std::move(out);
}

}  // namespace detail

void put_varint(std::string& b, uint64_t v) {
  while (v >= 128) {
    b += static_cast<char>((v & 0x7F) | 0x80);
    v >>= 7;
  }
  b += static_cast<char>(v);
}

void put_zigzag(std::string& b, int64_t v) {
  // Shift as unsigned so that negative values do not overflow.
  auto u = (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63);
  put_varint(b, u);
}

void put_str(std::string& b, std::string_view s, size_t max) {
  size_t n = std::min(s.size(), max);
  put_varint(b, n);
  b.append(s.data(), n);
}

void put_byte(std::string& b, uint8_t v) { b += static_cast<char>(v); }

void put_fixed(std::string& b, uint16_t v) { putLe(b, v); }
void put_fixed(std::string& b, int16_t v) { putLe(b, v); }
void put_fixed(std::string& b, uint32_t v) { putLe(b, v); }
void put_fixed(std::string& b, int32_t v) { putLe(b, v); }
void put_fixed(std::string& b, uint64_t v) { putLe(b, v); }
void put_fixed(std::string& b, int64_t v) { putLe(b, v); }

}  // namespace bnet

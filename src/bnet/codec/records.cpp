// Record primitives: in-place readers over a view and writers that append.
#include "bnet/codec/bnet.h"

#include <cstring>

#include "text_util.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
inline __m128i each(uint8_t b) { return _mm_set1_epi8(static_cast<char>(b)); }
// One bit for each of the 16 bytes, from the top bit of each.
inline uint32_t bits(__m128i m) { return static_cast<uint32_t>(_mm_movemask_epi8(m)); }
#endif

}  // namespace

// Sixteen bytes are checked at once, by where their leads and continuation
// bytes stand, with no walk from one sequence to the next. A block with
// anything else (a four-byte letter, a lead whose second byte has a
// narrower range, a broken sequence) stops the check; what it gives then is
// the start of a block no sequence runs into, where the walk byte by byte
// takes over. Without the vector instructions the walk does it all.
size_t common_utf8_end(const uint8_t* p, size_t from, size_t n) {
#if defined(__SSE2__)
  uint32_t carry = 0;   // the continuation bytes the block before left to this one
  size_t clean = from;  // the last block start no sequence ran over
  for (size_t i = from; i < n; i += 16) {
    __m128i v;
    unsigned drop = 0;  // bytes of the block before i, checked already
    if (n - i >= 16) {
      v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    } else if (n >= 16) {
      v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16));
      drop = static_cast<unsigned>(16 - (n - i));
    } else {
      alignas(16) uint8_t tail[16] = {};
      std::memcpy(tail, p + i, n - i);
      v = _mm_load_si128(reinterpret_cast<const __m128i*>(tail));
    }
    if (carry == 0) clean = i;
    const uint32_t high = bits(v) >> drop;
    if ((high | carry) == 0) continue;
    const uint32_t cont = bits(_mm_cmpeq_epi8(_mm_and_si128(v, each(0xC0)), each(0x80))) >> drop;
    const uint32_t lead = high & ~cont;
    // The compares are signed: of the leads, those above 0xDF start three
    // bytes or more, and those above 0xEF four or are no lead at all.
    const uint32_t lead3 = lead & (bits(_mm_cmpgt_epi8(v, each(0xDF))) >> drop);
    // C0 and C1 start overlong forms; after E0 and ED the second byte has a
    // narrower range: the walk reads those.
    const __m128i odd = _mm_or_si128(
        _mm_or_si128(_mm_cmpgt_epi8(v, each(0xEF)), _mm_cmpeq_epi8(_mm_and_si128(v, each(0xFE)), each(0xC0))),
        _mm_or_si128(_mm_cmpeq_epi8(v, each(0xE0)), _mm_cmpeq_epi8(v, each(0xED))));
    // Every lead wants the next byte to continue it, a three-byte one the
    // byte after too; exactly those bytes may be continuation bytes.
    const uint32_t want = (lead << 1) | (lead3 << 2) | carry;
    if ((((want & 0xFFFF) ^ cont) | (lead & (bits(odd) >> drop))) != 0) return clean;
    carry = want >> 16;
  }
  return carry == 0 ? n : clean;
#else
  (void)p;
  (void)n;
  return from;
#endif
}

void mend_utf8(std::string& s, const uint8_t* p, size_t from) {
  const size_t n = s.size();
  // Each sequence is decoded once, and the first that is not well-formed
  // stops the walk.
  size_t i = ascii_end(p, n, from), bad = 0, len = 0;
  if (i == n) return;
  for (;;) {
    len = txt::wellFormedLen(p + i, n - i, bad);
    if (len == 0) break;
    i = ascii_end(p, n, i + len);
    if (i == n) return;
  }
  // From there the text is copied, the stray bytes replaced; the sequence
  // at i is already known to be broken.
  const auto* bytes = reinterpret_cast<const char*>(p);
  std::string out;
  out.reserve(n + 2 * (n - i));
  out.append(bytes, i);
  for (;;) {
    if (len == 0) {
      out += "\xEF\xBF\xBD";
      i += bad;
    } else {
      out.append(bytes + i, len);
      i += len;
    }
    const size_t run = ascii_end(p, n, i);
    out.append(bytes + i, run - i);
    i = run;
    if (i == n) break;
    len = txt::wellFormedLen(p + i, n - i, bad);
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

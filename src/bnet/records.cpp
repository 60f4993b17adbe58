// Record primitives: in-place readers over a view and writers that append.
#include "bnet/bnet.h"

namespace bnet {

namespace {

// Marks the reader as failed and returns false, so a caller can write "return fail(r)". Nothing
// here clears the flag again: after a run of reads, one look at bad tells whether any of them
// failed.
bool fail(Reader& r) {
  r.bad = true;
  return false;
}

// Bytes not yet read. The comparison comes first because the subtraction is unsigned: a position
// past the end would otherwise wrap to a huge count instead of giving 0.
size_t left(const Reader& r) { return r.pos < r.size ? r.size - r.pos : 0; }

// Reads sizeof(T) bytes, lowest byte first, whatever the byte order of the machine. Too few bytes
// leave both the position and out unchanged. The bytes 2C 01 read as uint16_t give 0x2C + 0x01 *
// 256 = 300.
template <class T>
bool readLe(Reader& r, T& out) {
  if (left(r) < sizeof(T)) return fail(r);
  uint64_t v = 0;
  for (size_t i = 0; i < sizeof(T); ++i) v |= uint64_t(r.data[r.pos + i]) << (8 * i);
  out = static_cast<T>(v);
  r.pos += sizeof(T);
  return true;
}

template <class T>
void putLe(std::string& b, T v) {
  // A negative value is sign-extended here, but only its low sizeof(T) bytes are written: int16_t
  // -2 becomes FE FF, which readLe turns back into -2.
  auto u = static_cast<uint64_t>(v);
  for (size_t i = 0; i < sizeof(T); ++i) b += static_cast<char>((u >> (8 * i)) & 0xFF);
}

}  // namespace

// The reader keeps a pointer into the caller's bytes and copies nothing, so those bytes must
// outlive it and any sub-reader made from it.
Reader reader(std::string_view bytes) {
  return Reader{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 0, false};
}

// Seven bits per byte, lowest group first, with the top bit saying that more follow: AC 02 gives
// 0x2C + 2 * 128 = 300. On failure the bytes already taken stay consumed and out holds the bits
// gathered so far.
bool read_varint(Reader& r, uint64_t& out) {
  out = 0;
  for (int i = 0; i < 10; ++i) {
    if (r.pos >= r.size) return fail(r);
    uint8_t b = r.data[r.pos++];
    // Only one bit of the tenth byte fits in 64 bits; the rest is dropped.
    if (i < 9)
      out |= uint64_t(b & 0x7F) << (7 * i);
    else
      out |= uint64_t(b & 1) << 63;
    if (!(b & 0x80)) return true;
  }
  // Reached when the tenth byte still announces another one. Nine bytes carry 63 bits and the
  // tenth the last, so no longer form is accepted.
  return fail(r);
}

bool read_zigzag(Reader& r, int64_t& out) {
  uint64_t u;
  bool ok = read_varint(r, u);
  // The lowest bit is the sign: ~(u & 1) + 1 is all ones when it is set and 0 otherwise, so the
  // xor flips every bit or none. 3 gives 1 with all bits flipped, -2; 4 gives 2.
  out = static_cast<int64_t>((u >> 1) ^ (~(u & 1) + 1));
  return ok;
}

bool read_str(Reader& r, std::string& out, size_t max) {
  uint64_t n;
  if (!read_varint(r, n)) return false;
  // The length is compared with what is left rather than added to the position, where a huge value
  // could wrap around. A refused string leaves out untouched, but its length prefix has been
  // consumed.
  if (n > max || n > left(r)) return fail(r);
  out.assign(reinterpret_cast<const char*>(r.data + r.pos), n);
  r.pos += n;
  return true;
}

// Reads only the element count; the elements are left for the caller to read. A count of 5 with 3
// bytes left fails, and count then still holds the refused 5, so use it only after true.
bool read_len(Reader& r, uint64_t& count, uint64_t max) {
  if (!read_varint(r, count)) return false;
  // Every element takes at least one byte, so this also bounds the
  // allocation a hostile count could ask for.
  if (count > max || count > left(r)) return fail(r);
  return true;
}

// Splits off a length-prefixed block as its own reader over the same bytes. The parent moves past
// the whole block at once, so it stays in step however much of the block is read. The sub-reader
// has its own bad flag: a failure inside it does not mark the parent.
bool read_sub(Reader& r, Reader& sub) {
  uint64_t n;
  if (!read_varint(r, n)) return false;
  if (n > left(r)) return fail(r);
  sub = Reader{r.data + r.pos, static_cast<size_t>(n), 0, false};
  r.pos += n;
  return true;
}

bool read_byte(Reader& r, uint8_t& out) {
  if (left(r) < 1) return fail(r);
  out = r.data[r.pos++];
  return true;
}

// The type of out selects the overload and with it the width: a uint32_t consumes 4 bytes, an
// int16_t 2.
bool read_fixed(Reader& r, uint16_t& out) { return readLe(r, out); }
bool read_fixed(Reader& r, int16_t& out) { return readLe(r, out); }
bool read_fixed(Reader& r, uint32_t& out) { return readLe(r, out); }
bool read_fixed(Reader& r, int32_t& out) { return readLe(r, out); }
bool read_fixed(Reader& r, uint64_t& out) { return readLe(r, out); }
bool read_fixed(Reader& r, int64_t& out) { return readLe(r, out); }

// Inverse of read_varint, in the fewest bytes: 300 leaves AC, then 02. Zero skips the loop and
// still writes one byte, 00.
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
  // Small magnitudes of either sign stay short: v >> 63 is all ones for a negative value, so -2
  // becomes 3 and takes a single byte.
  put_varint(b, u);
}

void put_str(std::string& b, std::string_view s, size_t max) {
  // The limit counts bytes, and the prefix is written from the shortened length so that the two
  // agree: "hello" with a max of 3 gives 03 and then "hel".
  size_t n = std::min(s.size(), max);
  put_varint(b, n);
  b.append(s.data(), n);
}

void put_byte(std::string& b, uint8_t v) { b += static_cast<char>(v); }

// The argument's type decides how many bytes are appended, so it must match the type passed to
// read_fixed on the other side; a changed variable type changes the record's layout.
void put_fixed(std::string& b, uint16_t v) { putLe(b, v); }
void put_fixed(std::string& b, int16_t v) { putLe(b, v); }
void put_fixed(std::string& b, uint32_t v) { putLe(b, v); }
void put_fixed(std::string& b, int32_t v) { putLe(b, v); }
void put_fixed(std::string& b, uint64_t v) { putLe(b, v); }
void put_fixed(std::string& b, int64_t v) { putLe(b, v); }

}  // namespace bnet

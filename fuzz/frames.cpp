// Fuzzes frame cutting and the record primitives: any byte stream must cut
// into frames without reading outside it, any payload must read without
// going past its end, and what the writers write must read back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bnet/codec/bnet.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// Reads `payload` with a sequence of operations chosen by `ops`, the way
// record readers walk a record; nested records recurse on their sub-reader.
void readByProgram(bnet::Reader& r, std::string_view ops, int depth) {
  for (size_t i = 0; i < ops.size(); ++i) {
    if (bnet::at_end(r)) return;
    size_t before = r.pos;
    bool ok = true;
    switch (static_cast<uint8_t>(ops[i]) % 8) {
      case 0: { uint64_t v; ok = bnet::read_varint(r, v); break; }
      case 1: { int64_t v; ok = bnet::read_zigzag(r, v); break; }
      case 2: { std::string s; ok = bnet::read_str(r, s, static_cast<uint8_t>(ops[i]) * 4u); break; }
      case 3: {
        uint64_t n;
        ok = bnet::read_len(r, n, 1000);
        for (uint64_t k = 0; ok && k < n; ++k) {
          uint8_t b;
          ok = bnet::read_byte(r, b);
        }
        break;
      }
      case 4: {
        bnet::Reader sub;
        ok = bnet::read_sub(r, sub);
        if (ok) {
          check(sub.data + sub.size <= r.data + r.size);
          if (depth < 8) readByProgram(sub, ops.substr(i + 1), depth + 1);
        }
        break;
      }
      case 5: { uint16_t v; ok = bnet::read_fixed(r, v); break; }
      case 6: { int32_t v; ok = bnet::read_fixed(r, v); break; }
      case 7: { uint64_t v; ok = bnet::read_fixed(r, v); break; }
    }
    check(r.pos <= r.size);
    if (ok) check(!r.bad);
    if (!ok) {
      check(r.bad);
      return;
    }
    check(r.pos > before);
  }
}

void roundTrip(const uint8_t* data, size_t size) {
  if (size < 8) return;
  uint64_t u = 0;
  for (int i = 0; i < 8; ++i) u = (u << 8) | data[i];
  std::string b;
  bnet::put_varint(b, u);
  bnet::put_zigzag(b, static_cast<int64_t>(u));
  std::string_view text(reinterpret_cast<const char*>(data + 8), size - 8);
  size_t max = u % 300;
  bnet::put_str(b, text, max);
  bnet::put_fixed(b, static_cast<uint32_t>(u));
  std::string frame = bnet::make_frame(static_cast<uint16_t>(u), b);

  bnet::FrameView f;
  check(bnet::cut_frame(frame, f) == bnet::Cut::Frame);
  check(f.size == frame.size() && f.opcode == static_cast<uint16_t>(u) && f.payload == b);
  bnet::Reader r = bnet::reader(f.payload);
  uint64_t v1 = 0;
  int64_t v2 = 0;
  std::string s;
  uint32_t v3 = 0;
  check(bnet::read_varint(r, v1) && v1 == u);
  check(bnet::read_zigzag(r, v2) && v2 == static_cast<int64_t>(u));
  // The bytes as they were written; read as a text they would be mended.
  check(bnet::read_bytes(r, s, max) && s == text.substr(0, max));
  check(bnet::read_fixed(r, v3) && v3 == static_cast<uint32_t>(u));
  check(bnet::at_end(r) && !r.bad);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);

  // The first byte splits the input into a read program and a stream.
  size_t split = size ? std::min<size_t>(data[0], size - 1) : 0;
  std::string_view ops = in.substr(size ? 1 : 0, split);
  std::string_view stream = in.substr(size ? 1 + split : 0);

  std::string_view rest = stream;
  for (;;) {
    bnet::FrameView f;
    bnet::Cut cut = bnet::cut_frame(rest, f);
    if (cut != bnet::Cut::Frame) break;
    check(f.size >= bnet::kFrameHead && f.size <= rest.size());
    check(f.payload.data() == rest.data() + bnet::kFrameHead && f.payload.size() == f.size - bnet::kFrameHead);
    bnet::Reader r = bnet::reader(f.payload);
    readByProgram(r, ops, 0);
    rest.remove_prefix(f.size);
  }
  // Whole streams read as one payload too (records need not be framed).
  bnet::Reader whole = bnet::reader(stream);
  readByProgram(whole, ops, 0);

  roundTrip(data, size);
  return 0;
}

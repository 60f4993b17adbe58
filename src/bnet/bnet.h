// Binary frame codec: the frame layout shared by both links and the record
// primitives every frame reader and writer is built from.
#pragma once
#include <cstddef>
#include <cstdint>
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

// LEB128, at most 10 bytes; the tenth byte adds only bit 63.
bool read_varint(Reader& r, uint64_t& out);
// ZigZag-coded signed varint.
bool read_zigzag(Reader& r, int64_t& out);
// Varint byte count (at most `max` and no more than is left), then the bytes.
bool read_str(Reader& r, std::string& out, size_t max);
// A list count: at most `max` and no more than the bytes left.
bool read_len(Reader& r, uint64_t& count, uint64_t max);
// A nested record: `sub` views its bytes and `r` moves past them.
bool read_sub(Reader& r, Reader& sub);
// One byte (a bool, a small number or a presence byte).
bool read_byte(Reader& r, uint8_t& out);
// Little-endian fixed integers of 2, 4 or 8 bytes.
bool read_fixed(Reader& r, uint16_t& out);
bool read_fixed(Reader& r, int16_t& out);
bool read_fixed(Reader& r, uint32_t& out);
bool read_fixed(Reader& r, int32_t& out);
bool read_fixed(Reader& r, uint64_t& out);
bool read_fixed(Reader& r, int64_t& out);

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

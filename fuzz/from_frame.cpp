// Server frames of any opcode and payload through the decoder. The input is
// a run of frames ([u16 opcode][u16 length][payload] each, little-endian)
// sharing one match cache, so frames that read the cache see what earlier
// ones left there. Every event is copied and printed the way the main thread
// later uses it.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "bnet/codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  bnet::MatchCache cache;
  std::string_view in(reinterpret_cast<const char*>(data), size);
  while (in.size() >= 4) {
    uint16_t opcode = uint16_t(uint8_t(in[0]) | uint8_t(in[1]) << 8);
    size_t len = uint8_t(in[2]) | uint8_t(in[3]) << 8;
    in.remove_prefix(4);
    std::string_view payload = in.substr(0, len);
    in.remove_prefix(payload.size());

    std::vector<json> events;
    bnet::from_frame(opcode, payload, cache, events);
    for (const json& ev : events) {
      json copy = ev;
      (void)bnet::compact_text(copy);
    }
  }
  return 0;
}

// Frame layout: writing one frame and cutting frames off a byte stream.
#include "bnet/codec/bnet.h"

namespace bnet {

std::string make_frame(uint16_t opcode, std::string_view payload) {
  std::string f;
  f.reserve(kFrameHead + payload.size());
  put_fixed(f, static_cast<uint32_t>(payload.size() + 3));
  put_fixed(f, opcode);
  put_byte(f, 0);
  f.append(payload);
  return f;
}

Cut cut_frame(std::string_view stream, FrameView& out) {
  if (stream.size() < kFrameHead) return Cut::Need;
  Reader r = reader(stream);
  uint32_t len = 0;
  uint16_t opcode = 0;
  read_fixed(r, len);
  read_fixed(r, opcode);
  // The length is checked before waiting for the body, so a hostile length
  // can never make the receiver buffer more than one maximal frame.
  if (len < kMinFrameLen || len > kMaxFrameLen) return Cut::Bad;
  size_t whole = size_t(len) + 4;
  if (stream.size() < whole) return Cut::Need;
  out.opcode = opcode;
  out.payload = stream.substr(kFrameHead, len - 3);  // flag byte not passed on
  out.size = whole;
  return Cut::Frame;
}

}  // namespace bnet

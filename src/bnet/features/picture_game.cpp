// The picture game: every call of the picture scene (theme list, stage start, clicks,
// hints, leaving) as one fixed-layout request frame.
#include "bnet/codec/codec.h"

namespace bnet {

bool rest_hc(const std::string&, const std::string& path, const json& body, uint32_t id, std::string& out) {
  if (path != "/api/hc") return false;
  std::string op = string_field(body, "op");
  if (op.empty()) op = "info";
  // Numbers of any kind are cut toward zero and sent by their low bits, so
  // a stray -1 becomes the field's largest value rather than an error.
  auto n = [&](std::string_view key) { return any_number(body, key, 0); };
  std::string p;
  put_fixed(p, id);
  put_str(p, op, 12);
  put_byte(p, static_cast<uint8_t>(n("theme")));
  put_fixed(p, static_cast<uint16_t>(n("stage")));
  put_fixed(p, static_cast<uint32_t>(n("gid")));
  put_byte(p, static_cast<uint8_t>(n("pic")));
  put_fixed(p, static_cast<uint16_t>(n("x")));
  put_fixed(p, static_cast<uint16_t>(n("y")));
  out = make_frame(op::PictureGame, p);
  return true;
}

}  // namespace bnet

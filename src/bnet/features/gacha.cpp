// The event mini-games (lottery, luck box, plant, pet care, marble board):
// one call whose body names the game and the operation, and the service's
// pushes, which carry their own event type.
#include "bnet/features/feature_frames.h"
#include "bnet/codec/codec.h"

namespace bnet {

// Exact path: a query string is not a mini-game call.
bool rest_gacha(const std::string&, const std::string& path, const json& body, uint32_t id, std::string& out) {
  if (path != "/api/gacha") return false;
  // The games open with "open", so a call that names no operation opens.
  std::string op = string_field(body, "op");
  if (op.empty()) op = "open";
  std::string b = request_payload(id);
  put_str(b, string_field(body, "game"), 8);
  put_str(b, op, 12);
  // Narrow fields keep the low byte of the number.
  put_byte(b, static_cast<uint8_t>(int_only(body, "idx", 0)));
  put_byte(b, static_cast<uint8_t>(int_only(body, "n", 0)));
  put_byte(b, static_cast<uint8_t>(int_only(body, "flag", 0)));
  put_str(b, string_field(body, "itemId"), 32);
  out = make_frame(op::Gacha, b);
  return true;
}

bool from_gacha(uint16_t opcode, std::string_view payload, std::vector<json>& events) {
  if (opcode != op::GachaPush) return false;
  json push = json_object_push(payload, 4000);
  if (push.is_object()) events.push_back(std::move(push));
  return true;
}

}  // namespace bnet

// The egg basket and its coupon shop: one REST path whose body names the
// operation, packed into one request frame.
#include "bnet/codec/codec.h"

namespace bnet {

bool rest_basket(const std::string&, const std::string& path, const json& body, uint32_t id, std::string& out) {
  // Exact match: a query string means a call this feature does not make.
  if (path != "/api/basket") return false;
  std::string p;
  put_fixed(p, id);
  // An empty op is the server's to judge; only a missing one means "open".
  put_str(p, string_field(body, "op", "open"), 8);
  put_byte(p, static_cast<uint8_t>(int_only(body, "idx", 0)));
  put_str(p, string_field(body, "itemId"), 64);
  put_str(p, string_field(body, "to"), 64);
  put_str(p, string_field(body, "msg"), 400);
  out = make_frame(op::Basket, p);
  return true;
}

}  // namespace bnet

// The gift mailbox: asking for the pending gifts and the server's notice of
// a new one. Gifts themselves are bought through the shop.
#include "bnet/features/feature_frames.h"
#include "bnet/codec/codec.h"

namespace bnet {

// Exact path: a query string means some other call, which nobody takes.
bool rest_gift(const std::string&, const std::string& path, const json&, uint32_t id, std::string& out) {
  if (path != "/api/gifts") return false;
  out = make_frame(op::Gifts, request_payload(id));
  return true;
}

bool from_gift(uint16_t opcode, std::string_view payload, std::vector<json>& events) {
  if (opcode != op::GiftNotice) return false;
  json notice = json_object_push(payload, 8000);
  if (notice.is_object()) {
    // The rest of the notice is the server's and reaches the dispatcher as sent.
    notice["t"] = "gift_notice";
    events.push_back(std::move(notice));
  }
  return true;
}

}  // namespace bnet

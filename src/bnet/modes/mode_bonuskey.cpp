// Bonus keys: the key count 0x21F0 and the bonus-map offer 0x21F1 as events,
// and the client's request to enter the offered map, 0x21F2.
#include <algorithm>

#include "bnet/codec/codec.h"
#include "bnet/modes/mode_view_records.h"
#include "bnet/modes/modes.h"

namespace bnet {

bool view_bonuskey(uint16_t, std::string_view, json&) { return false; }
bool pmx_bonuskey(uint16_t, std::string_view, json&) { return false; }

bool from_bonuskey(uint16_t opcode, std::string_view payload, std::vector<json>& events) {
  // A key earned, with its notice when the server sends one.
  if (opcode == op::BonusKey) {
    BonusKeyRecord k;
    if (!read_payload(payload, k, read_bonus_key)) return true;
    json ev = {{"t", "bonus_key"}, {"n", k.n}};
    if (k.msg) ev["msg"] = *k.msg;
    events.push_back(std::move(ev));
    return true;
  }
  // An offer to enter the bonus map.
  if (opcode == op::BonusOffer) {
    BonusOfferRecord o;
    if (!read_payload(payload, o, read_bonus_offer)) return true;
    events.push_back({{"t", "bonus_offer"}, {"keys", o.keys}, {"vmap", o.vmap}});
    return true;
  }
  return false;
}

bool ws_bonuskey(const std::string& type, const json& message, std::string& out) {
  // Only the request to enter the bonus map.
  if (type != "bonus_enter") return false;
  std::string key = string_or(message, "vmap", "");
  // A longer key is cut to the field's room, not refused.
  size_t n = std::min(key.size(), kBonusMapMax);
  std::string payload(1, static_cast<char>(n));
  payload.append(key, 0, n);
  // Framed under its opcode.
  out = make_frame(op::BonusEnter, payload);
  return true;
}

}  // namespace bnet

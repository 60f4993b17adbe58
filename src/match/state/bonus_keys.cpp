// The bonus keys held and the bonus-map offer: the map picker shows the
// count, the frame loop the notice and the offer panel.
#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "json_num.h"

json bonusOffer;
std::string bonusKeyMsg;
uint32_t bonusKeyMsgAt = 0;

namespace {

// A member read as an integer, 0 when absent; a member of another kind
// raises the library's type error for the dispatcher's guard.
int64_t intOr0(const json& ev, const char* key) {
  if (!ev.is_object() || !ev.contains(key)) return 0;
  const json& v = ev[key];
  return v.is_number() ? jsonnum::numI64(v, 0) : v.get<int64_t>();
}

}  // namespace

void onBonusKey(const std::string& t, const json& ev) {
  // The tower record is an object.
  if (!towerInfo.is_object()) towerInfo = json::object();
  // A key earned, with its message.
  if (t == "bonus_key") {
    towerInfo["bonusKeys"] = intOr0(ev, "n");
    if (ev.is_object() && ev.contains("msg")) {
      bonusKeyMsg = ev["msg"].get<std::string>();
      bonusKeyMsgAt = nowTicks();
      gfx.play("ItemEaten");
    }
    return;
  }
  // An offer to spend a key.
  if (t == "bonus_offer") {
    towerInfo["bonusKeys"] = intOr0(ev, "keys");
    bonusOffer = ev;
  }
}

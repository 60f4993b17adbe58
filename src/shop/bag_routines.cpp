// The bag's reload, item lifetimes and quick-slot lookups.
#include <SDL2/SDL.h>

#include "records/records.h"
#include "net/net.h"
#include "platform/platform.h"
#include "common/common.h"
#include "shop/shop.h"
#include "json_num.h"

void bagReload() {
  myLoad();
  apiRequest("GET", "/api/profile", nullptr, nullptr);
}

int64_t itemExpiry(const json& item) {
  const json& e = jsonnum::at(item, "exp_s");
  if (!e.is_number()) return -1;
  // The server counted from when it answered; time spent since then is gone.
  const int64_t gone = static_cast<int64_t>(nowTicks() - invLoadedAt) / 1000;
  const int64_t left = jsonnum::subSat(jsonnum::numI64(e, -1), gone);
  return left > 0 ? left : 0;
}

bool inItemSlots(const std::string& value) {
  const json& slots = jsonnum::at(PROF, "itemslots");
  if (!slots.is_array()) return false;
  for (const json& s : slots)
    if (s.is_string() && s.get_ref<const std::string&>() == value) return true;
  return false;
}

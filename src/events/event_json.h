// What the event replies need beside the shared readers of server JSON
// (json_num.h), which give a missing member or one of another type its
// default, so that no reply can throw halfway through.
#pragma once
#include <cstdint>
#include <string>

#include "json.h"
#include "json_num.h"

namespace evjson {

// "[Phiếu n tấm] " before a prize that brought n coupons; empty for none.
inline std::string couponPrefix(const json& got) {
  const int64_t coupons = jsonnum::atI64(got, "coupons", 0);
  return coupons > 0 ? "[Phiếu " + std::to_string(coupons) + " tấm] " : std::string();
}

}  // namespace evjson

// Pets (feeding, upgrades, unsealing) and couples (proposals, answers and
// their management). Every call is a POST; the answers are generic replies,
// and neither feature has client messages or pushes of its own.
#include "bnet/codec/codec.h"
#include "bnet/features/feature_frames.h"
#include "text_limits.h"

namespace bnet {

namespace {

void item_fields(std::string& b, const json& body) { put_str(b, id_text(jsonnum::at(body, "itemId")), 64); }

void unseal_fields(std::string& b, const json& body) {
  item_fields(b, body);
  put_byte(b, truthy(jsonnum::at(body, "forever")) ? 1 : 0);
}

// The couple service expects a name that is "not set" for every falsy value
// and spells a bare true the way its own scripts print it.
std::string couple_name(const json& v) {
  if (!truthy(v)) return {};
  if (v.is_boolean()) return "True";
  if (v.is_string()) return v.get<std::string>();
  return compact_text(v);
}

void couple_fields(std::string& b, const json& body) {
  put_str(b, string_field(body, "op"), 16);
  put_str(b, couple_name(jsonnum::at(body, "name")), textmax::kNameBytes);
  put_str(b, string_field(body, "msg"), textmax::kCoupleWordsBytes);
}

constexpr RestCall kPetCalls[] = {
    {"POST", "/api/pet/feed", op::PetFeed, item_fields},
    {"POST", "/api/pet/upgrade", op::PetUpgrade, item_fields},
    {"POST", "/api/pet/unseal", op::PetUnseal, unseal_fields},
    {"POST", "/api/couple", op::Couple, couple_fields},
};

}  // namespace

bool rest_pet(const std::string& method, const std::string& path, const json& body, uint32_t id, std::string& out) {
  return rest_by_path(kPetCalls, method, path, body, id, out);
}

bool ws_pet(const std::string&, const json&, std::string&) { return false; }

bool from_pet(uint16_t, std::string_view, std::vector<json>&) { return false; }

}  // namespace bnet

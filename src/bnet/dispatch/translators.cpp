// The feature translators' dispatch: each REST call, client message and
// server push is offered to the features in a fixed order.
#include "bnet/dispatch/dispatch.h"
#include "bnet/codec/codec.h"
#include "bnet/features/features.h"
#include "bnet/modes/modes.h"

namespace bnet {

namespace {

using RestFn = bool (*)(const std::string&, const std::string&, const json&, uint32_t, std::string&);
using WsFn = bool (*)(const std::string&, const json&, std::string&);
using FromFn = bool (*)(uint16_t, std::string_view, std::vector<json>&);

// The features accept disjoint inputs; the order is fixed all the same.
constexpr RestFn kRest[] = {
    rest_social, rest_shop, rest_quest, rest_pet,   rest_basket, rest_gacha,
    rest_hc,     rest_gift, rest_note,  rest_guild, rest_m5,     rest_ladder,
};

// The bonus-key mode's one client message comes last.
constexpr WsFn kWs[] = {
    ws_social, ws_shop, ws_quest, ws_pet, ws_guild, ws_bot, ws_m5, ws_bonuskey,
};

constexpr FromFn kFrom[] = {
    from_social, from_shop, from_quest, from_pet,  from_guild,
    from_m5,     from_gift, from_gacha, from_note, from_ladder,
};

}  // namespace

bool rest_any(const std::string& method, const std::string& path, const json& body, uint32_t id,
              std::string& out) {
  for (RestFn rest : kRest)
    if (rest(method, path, body, id, out)) return true;
  return false;
}

bool ws_any(const std::string& type, const json& message, std::string& out) {
  for (WsFn ws : kWs)
    if (ws(type, message, out)) return true;
  return false;
}

bool from_any(uint16_t opcode, std::string_view payload, std::vector<json>& events) {
  for (FromFn from : kFrom)
    if (from(opcode, payload, events)) return true;
  return false;
}

}  // namespace bnet

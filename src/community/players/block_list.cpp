// The player's block list: loaded once per login when the server turns the
// block-and-report feature on, and rebuilt from every reply that carries it.
#include <cmath>

#include "community/players/players.h"
#include "community/state/state.h"
#include "records/records.h"
#include "net/net.h"
#include "common/common.h"

namespace {

bool blockReplyOk(const json& reply) {
  const json& ok = jsonnum::at(reply, "ok");
  return ok.is_boolean() && ok.get<bool>();
}

}  // namespace

void brLoad() {
  blockListAsked = true;
  apiRequest("POST", "/api/block", {{"op", "list"}}, [](const json& reply) {
    // A failed load keeps the names already blocked.
    if (blockReplyOk(reply)) onBlockList(reply);
  });
}

void onBlockList(const json& reply) {
  brState.blocks = jsonnum::at(reply, "blocks");
  blockedNames.clear();
  if (!brState.blocks.is_array() && !brState.blocks.is_object()) return;
  for (const json& entry : brState.blocks)
    if (entry.is_object()) blockedNames.insert(jsonnum::str(entry, "name", ""));
}

void onProfileBlockrep(const json& profile) {
  if (!profile.is_object()) return;
  const json& on = jsonnum::at(profile, "blockrep");
  if (on.is_boolean())
    blockRepOn = on.get<bool>();
  else if (on.is_number_integer())
    blockRepOn = on.get<int64_t>() != 0;
  else if (on.is_number_float())
    blockRepOn = std::trunc(on.get<double>()) != 0;
  else
    blockRepOn = false;
  if (blockRepOn && !blockListAsked) brLoad();
}

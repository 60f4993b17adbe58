// The two ladder requests with their replies, and the player's equipped
// grade-badge decoration.
#include "community/players/players.h"
#include "community/state/state.h"
#include "records/records.h"
#include "net/net.h"
#include "platform/platform.h"

namespace {

// The most entries a kept ladder list holds: the ranking shows at most 200
// rows, as the downloaded tables do, and the seasons and rewards lists far
// fewer; the rest is never shown and would be looked through every frame.
constexpr size_t kLadderMaxRows = 200;

bool replyOk(const json& reply) {
  const json& ok = jsonnum::at(reply, "ok");
  return ok.is_boolean() && ok.get<bool>();
}

}  // namespace

void ladderInfoReq() {
  ladder.infoAt = nowTicks();
  apiRequest("POST", "/api/ladder", {{"op", "info"}}, [](const json& reply) {
    // A failed request keeps the standing shown; the next poll asks again.
    if (!replyOk(reply)) return;
    ladder.info = jsonnum::heldCopy(reply, kLadderMaxRows);
    const json& lad = jsonnum::at(reply, "lad");
    if (PROF.is_object() && lad.is_object()) PROF["lad"] = lad;
  });
}

void ladderTopReq() {
  ladder.topAt = nowTicks();
  apiRequest("POST", "/api/ladder", {{"op", "top"}}, [](const json& reply) {
    if (!replyOk(reply)) return;
    ladder.top = jsonnum::heldCopy(reply, kLadderMaxRows);
    ++rankStores;
  });
}

std::string mySlad() { return jsonnum::str(jsonnum::at(PROF, "slot"), "slad", ""); }

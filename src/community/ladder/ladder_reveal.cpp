// The ladder grade's visibility switch, shared by the slot decoration page
// and the ladder page, so that both show the same "hide".
#include "community/ladder/ladder.h"
#include "community/state/state.h"
#include "net/net.h"
#include "records/records.h"
#include "ui/ui.h"

void ladderRevealDone(const json& result) {
  const json& ok = jsonnum::at(result, "ok");
  if (!ok.is_boolean() || !ok.get<bool>()) return;
  ladder.info = result;
  // A "lad" that is not an object would wipe the record every reader expects.
  const json& lad = jsonnum::at(result, "lad");
  if (PROF.is_object() && lad.is_object()) PROF["lad"] = lad;
}

void ladderReveal(bool hiddenNow) {
  apiRequest("POST", "/api/ladder", json{{"op", "reveal"}, {"arg", hiddenNow ? 1 : 0}}, ladderRevealDone);
}

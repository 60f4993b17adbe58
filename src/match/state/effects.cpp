// Timed effects on players, the counters over them and the emote slots.
#include "match/state/effects.h"

#include "records/records.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "common/common.h"
#include "ui/ui.h"
#include "match/state/state.h"

std::vector<FxEntry> fxList;
std::vector<ComboEntry> comboList;
std::vector<TileFx> tileFx;

namespace {
// The profile keeps eight emote slots.
constexpr int32_t kEmoteSlots = 8;
// A frame length from the server can keep an effect for the whole match, so
// the list is bounded like the other effect lists, oldest out.
constexpr size_t kFxListMax = 256;
}  // namespace

void fxSpawn(const std::string& anchor, const std::string& sheet, int32_t frameTicks) {
  if (!gfx.sheet(sheet)) return;
  fxList.push_back({anchor, sheet, nowTicks(), frameTicks});
  if (fxList.size() > kFxListMax) fxList.erase(fxList.begin());
}

void comboSet(const std::string& pid, int32_t value) {
  uint32_t now = nowTicks();
  for (ComboEntry& e : comboList) {
    if (e.pid != pid) continue;
    e.code = value;
    e.at = now;
    return;
  }
  comboList.push_back({pid, value, now});
}

void emoteSlotSend(int32_t slot) {
  if (slot < 0 || slot >= kEmoteSlots || !loggedIn) return;
  std::string code = jsonnum::str(emoSlotAt(slot), "code", "");
  if (code.empty()) return;
  std::string cid = myPid.empty() ? myCharId() : playerCid(myPid);
  if (!hasEmotion(cid, code)) return;
  net.send({{"t", "emote"}, {"code", code}, {"st", slot + 1}});
}

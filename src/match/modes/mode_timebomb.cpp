// The time-bomb block, and the caution loop that runs while somebody holds
// the bomb.
#include "gfx/gfx.h"
#include "match/modes/fight_mode_read.h"
#include "platform/platform.h"
#include "match/modes/modes.h"

using namespace moderead;

TbState bossTb;

void onBossTb(const json& boss) {
  try {
    const bool wasActive = bossTb.active;
    bossTb.active = true;
    // The phase, the player the roulette points at, and the holder.
    bossTb.phase = textAt(boss, "ph", "idle");
    const json& cur = at(boss, "cur");
    bossTb.cur = cur.is_string() ? cur.get<std::string>() : std::string();
    const json& h = at(boss, "h");
    std::string holder = h.is_string() ? h.get<std::string>() : std::string();
    // One loop per holder: a new holder restarts it, nobody stops it.
    if (holder != bossTb.holder) {
      if (bossTb.cautionChannel >= 0) {
        gfx.stopChannel(bossTb.cautionChannel);
        bossTb.cautionChannel = -1;
      }
      if (!holder.empty()) bossTb.cautionChannel = gfx.playLoop("Ntc_TimebombCaution");
    }
    // The holder and how long they have held the bomb.
    bossTb.holder = std::move(holder);
    bossTb.elapsed = intAt(boss, "e", 0);
    bossTb.elapsedTicks = nowTicks();
    if (!wasActive) bossTb.startTicks = nowTicks();
  } catch (const std::exception&) {
  }
}

void resetBossTb() {
  if (bossTb.cautionChannel >= 0) {
    gfx.stopChannel(bossTb.cautionChannel);
    bossTb.cautionChannel = -1;
  }
  bossTb = TbState{};
}

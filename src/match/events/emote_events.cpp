// A player shows an emote over the character, with its sound.
#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "match/state/state.h"
#include "json_num.h"

void onEmote(const json& ev) {
  std::string pid = ev.value("pid", std::string());
  std::string code = ev.value("code", std::string());
  uint32_t now = nowTicks();
  // A repeat while the same emote still plays does not restart it.
  auto shown = emoteShow.find(pid);
  if (shown != emoteShow.end() && shown->second.code == code &&
      now - shown->second.start <= emotionDurationMs(emotionSheet(playerCid(pid), code)))
    return;
  // The newest emote replaces the one the player was showing.
  emoteShow[pid] = EmoteShow{code, now, jsonnum::valueI(ev, "st", 0)};
  // One emote sound per player at a time.
  auto sfx = emoteSfx.find(pid);
  if (sfx != emoteSfx.end()) gfx.stopChannel(sfx->second);
  emoteSfx[pid] = gfx.playOnce("Emotion" + code);
}

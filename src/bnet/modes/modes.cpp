// The game-mode dispatchers: mode data goes to one translator per mode, in
// one fixed order for all three, and the first that claims it wins.
#include "bnet/modes/modes.h"

namespace bnet {

namespace {

constexpr ModeViewFn kViews[] = {
    view_survival, view_timebomb,   view_rabbit,   view_wriggle, view_snowfight,
    view_magnest,  view_hedgehog,   view_captain,  view_npccaptain, view_darkhero,
    view_iamboss,  view_stage,      view_zombie,   view_kart,    view_bula,
    view_clover,   view_qel,        view_bonuskey, view_rpg,
};

constexpr ModePlayerFn kPlayers[] = {
    pmx_survival, pmx_timebomb,  pmx_rabbit,   pmx_wriggle, pmx_snowfight,
    pmx_magnest,  pmx_hedgehog,  pmx_captain,  pmx_npccaptain, pmx_darkhero,
    pmx_iamboss,  pmx_stage,     pmx_zombie,   pmx_kart,    pmx_bula,
    pmx_clover,   pmx_qel,       pmx_bonuskey, pmx_rpg,
};

constexpr ModeFrameFn kFrames[] = {
    from_survival, from_timebomb,  from_rabbit,   from_wriggle, from_snowfight,
    from_magnest,  from_hedgehog,  from_captain,  from_npccaptain, from_darkhero,
    from_iamboss,  from_stage,     from_zombie,   from_kart,    from_bula,
    from_clover,   from_qel,       from_bonuskey, from_rpg,
};

// Mode event frames live in this range; nothing else is asked of the modes.
constexpr uint16_t kModeFirst = 0x2100;
constexpr uint16_t kModeLast = 0x2FFF;

}  // namespace

const ModeTranslators& mode_translators() {
  static const ModeTranslators game{kViews, kPlayers, kFrames};
  return game;
}

json mode_view(uint16_t mode, std::string_view bytes, const ModeTranslators& t) {
  if (mode == 0) return nullptr;
  for (ModeViewFn view : t.views) {
    json out;
    if (view(mode, bytes, out)) return out;
  }
  return nullptr;
}

void mode_player(uint16_t mode, std::string_view bytes, json& player, const ModeTranslators& t) {
  if (mode == 0 || bytes.empty()) return;
  for (ModePlayerFn pmx : t.players)
    if (pmx(mode, bytes, player)) return;
}

bool from_mode(uint16_t opcode, std::string_view payload, std::vector<json>& events, const ModeTranslators& t) {
  if (opcode < kModeFirst || opcode > kModeLast) return false;
  for (ModeFrameFn from : t.frames)
    if (from(opcode, payload, events)) return true;
  return false;
}

}  // namespace bnet

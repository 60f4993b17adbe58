// The game-mode dispatchers: mode data goes to one translator per mode, in
// one fixed order for all three, and the first that claims it wins.
#include "bnet/modes.h"

namespace bnet {

namespace {

using ViewFn = bool (*)(uint16_t, std::string_view, json&);
using PlayerFn = bool (*)(uint16_t, std::string_view, json&);
using FrameFn = bool (*)(uint16_t, std::string_view, std::vector<json>&);

constexpr ViewFn kViews[] = {
    view_survival, view_timebomb,   view_rabbit,   view_wriggle, view_snowfight,
    view_magnest,  view_hedgehog,   view_captain,  view_npccaptain, view_darkhero,
    view_iamboss,  view_stage,      view_zombie,   view_kart,    view_bula,
    view_clover,   view_qel,        view_bonuskey, view_rpg,
};

constexpr PlayerFn kPlayers[] = {
    pmx_survival, pmx_timebomb,  pmx_rabbit,   pmx_wriggle, pmx_snowfight,
    pmx_magnest,  pmx_hedgehog,  pmx_captain,  pmx_npccaptain, pmx_darkhero,
    pmx_iamboss,  pmx_stage,     pmx_zombie,   pmx_kart,    pmx_bula,
    pmx_clover,   pmx_qel,       pmx_bonuskey, pmx_rpg,
};

constexpr FrameFn kFrames[] = {
    from_survival, from_timebomb,  from_rabbit,   from_wriggle, from_snowfight,
    from_magnest,  from_hedgehog,  from_captain,  from_npccaptain, from_darkhero,
    from_iamboss,  from_stage,     from_zombie,   from_kart,    from_bula,
    from_clover,   from_qel,       from_bonuskey, from_rpg,
};

// Mode event frames live in this range; nothing else is asked of the modes.
constexpr uint16_t kModeFirst = 0x2100;
constexpr uint16_t kModeLast = 0x2FFF;

}  // namespace

json mode_view(uint16_t mode, std::string_view bytes) {
  if (mode == 0) return nullptr;
  for (ViewFn view : kViews) {
    json out;
    if (view(mode, bytes, out)) return out;
  }
  return nullptr;
}

void mode_player(uint16_t mode, std::string_view bytes, json& player) {
  if (mode == 0 || bytes.empty()) return;
  for (PlayerFn pmx : kPlayers)
    if (pmx(mode, bytes, player)) return;
}

bool from_mode(uint16_t opcode, std::string_view payload, std::vector<json>& events) {
  if (opcode < kModeFirst || opcode > kModeLast) return false;
  for (FrameFn from : kFrames)
    if (from(opcode, payload, events)) return true;
  return false;
}

}  // namespace bnet

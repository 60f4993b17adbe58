// The demo art of the dialogs and overlays over every scene: the questions,
// help and global menu, the options and chat macros, the lucky card, the
// friend window and the invitation box, the loudspeaker and the tooltips.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "json.h"
#include "mkpack/pack/pack.h"

namespace mkpack {

// The lucky card, the friend window and the invitation box (demo_overlays_first.cpp).
void addOverlaysFirstDemo(std::vector<Entry>& out, json& manifest);
// The loudspeaker, bonus-key and tooltip art (demo_overlays_second.cpp).
void addOverlaysSecondDemo(std::vector<Entry>& out, json& manifest);
// The questions, help, global menu, giftcode and ability tooltip (demo_modals.cpp).
void addModalsDemo(std::vector<Entry>& out, json& manifest);
// The options and chat macros dialogs (demo_settings.cpp).
void addSettingsDemo(std::vector<Entry>& out, json& manifest);

}  // namespace mkpack

// The demo accounts' emote slots: POST "/api/emoslot" binds an owned emote
// and a speech line to one of the eight match situations, kept per account
// so the next profile shows it.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "demo/player/demo_profile.h"
#include "json.h"
#include "link/link.h"

namespace ts {

// The eight slots after setting slot `st`: the profile's list made into
// {"code", "words"} records (a bare code string counts as one without
// words). `code` says why it was refused, "" on success.
json demoEmoSlotsAfter(const json& profile, uint8_t st, const std::string& emote, const std::string& words,
                       std::string& code);

// Hooks the emote-slot request (0x0510) into a responder's options.
void addDemoEmoSlots(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                     std::function<json(const std::string& user)> profileOf, std::shared_ptr<DemoProfiles> book);

}  // namespace ts

// Guilds as a real server keeps them for one run: founded, joined, applied
// to, managed and chatted in by the demo accounts, every operation checked
// by the asker's role, fee, cards and the guild's capacity.
#pragma once
#include <functional>
#include <string>

#include "link/link.h"

namespace ts {

// Hooks the guild frames (0x0801 to 0x080C) in front of any `before` hook
// set later. `userOf` names a connection's account ("" for a guest, whose
// asks fall through) and `post` runs a step on every connection, so that
// a change reaches every member online.
void addDemoGuilds(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                   std::function<void(std::function<void(Peer&)>)> post);

}  // namespace ts

// Mail, blocking, reports and whisper delivery between the demo accounts,
// kept as a real server keeps them: per account, across connections.
#pragma once
#include <functional>
#include <string>

#include "link/link.h"

namespace ts {

// Hooks notes (0x0D01), block (0x0450) and report (0x0451) requests and
// delivers whispers (0x0410) to the addressee's connections, in front of
// any `before` hook already set; a whisper still falls through so that the
// sender gets its echo. `userOf` names a connection's account, `exists`
// tells whether an account exists and `post` runs a step on every
// connection (it reaches the addressee).
void addDemoMail(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                 std::function<bool(const std::string&)> exists,
                 std::function<void(std::function<void(Peer&)>)> post);

}  // namespace ts

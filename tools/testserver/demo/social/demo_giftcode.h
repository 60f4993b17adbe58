// The service account "code" of the demo: a private message to it redeems a
// giftcode, answered by a system line in the lobby chat instead of an echo.
#pragma once
#include <set>
#include <string>

#include "link/link.h"

namespace ts {

// The account name that giftcodes are sent to.
inline constexpr const char* kGiftcodeAccount = "code";
// The one code the demo accepts, once per account.
inline constexpr const char* kDemoGiftcode = "QUAVUI2026";

// Answers the giftcode `code` that account `user` sent on `p`; `redeemed`
// holds the accounts that already used the demo code.
void answerGiftcode(Peer& p, const std::string& user, const std::string& code, std::set<std::string>& redeemed);

}  // namespace ts

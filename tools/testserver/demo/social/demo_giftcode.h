// The service account "code" of the demo: a private message to it redeems a
// giftcode, answered by a system line in the lobby chat instead of an echo.
#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "json.h"
#include "link/link.h"

namespace ts {

// The account name that giftcodes are sent to.
inline constexpr const char* kGiftcodeAccount = "code";
// The one code the demo accepts, once per account, and the gold it brings.
inline constexpr const char* kDemoGiftcode = "QUAVUI2026";
inline constexpr int64_t kDemoGiftcodeGold = 500;

// Adds `gold` to the account's balance and gives its profile as it then stands.
using CreditGold = std::function<json(const std::string& user, int64_t gold)>;

// Answers the giftcode `code` that account `user` sent on `p`; `redeemed`
// holds the accounts that already used the demo code. A code redeemed is
// credited through `credit`, and the changed profile is pushed before the
// line, so the balance has moved when the player reads it. The line goes
// to the chat the player is in: the room's with `inRoom`, else the lobby's.
void answerGiftcode(Peer& p, const std::string& user, const std::string& code, std::set<std::string>& redeemed,
                    const CreditGold& credit, bool inRoom = false);

}  // namespace ts
